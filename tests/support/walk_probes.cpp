// The probes of the walks: each shows a value of the state as text, numbers side by side apart by
// spaces, and "-" for an empty name or list.
#include "tests/support/walk_probes.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>

#include "clock/bank.h"
#include "clock/clock.h"
#include "clock/statements.h"
#include "clock/uses_from_above.h"
#include "concept/uses_from_above.h"
#include "dialogs/uses_from_above.h"
#include "engine/pointer.h"
#include "engine/scene_table_types.h"
#include "engine/scene_values.h"
#include "engine/scratch.h"
#include "engine/uses_from_above.h"
#include "market/market.h"
#include "office/office.h"
#include "rating/uses_from_above.h"
#include "rivals/awards.h"
#include "rivals/rivals.h"
#include "state/missions.h"
#include "state/records.h"
#include "state/uses_from_above.h"
#include "street/street.h"
#include "testing/testing.h"

namespace support {
namespace {

std::string Number(int32_t value) { return std::to_string(value); }

std::string SceneName(int32_t scene) {
  const SceneRow* row = FindSceneRow(scene);
  return row ? row->name : "scene " + Number(scene);
}

// A name as the player typed it: the game keeps a capital as 97..122 and a small letter as 65..90,
// and a space as 0, which also fills the places after the name.
std::string TypedName(const int32_t* codes, int length) {
  int end = length;
  while (end > 0 && codes[end - 1] == 0) --end;
  std::string name;
  for (int i = 0; i < end; ++i) {
    const int32_t c = codes[i];
    if (c >= 97 && c <= 122) {
      name += static_cast<char>(c - 32);
    } else if (c >= 65 && c <= 90) {
      name += static_cast<char>(c + 32);
    } else if (c == 0) {
      name += ' ';
    } else {
      name += "<" + Number(c) + ">";
    }
  }
  return name.empty() ? "-" : name;
}

// Values side by side, as "1 2 3".
std::string Numbers(std::initializer_list<int32_t> values) {
  std::string text;
  for (int32_t v : values) text += (text.empty() ? "" : " ") + Number(v);
  return text;
}

// The cells of a list up to the last one in use, "-" when none is.
std::string UsedCells(const int32_t* cells, int count) {
  while (count > 0 && cells[count - 1] == 0) --count;
  std::string text;
  for (int k = 0; k < count; ++k) text += (k ? " " : "") + Number(cells[k]);
  return text.empty() ? "-" : text;
}

int32_t StaffEmployed() {
  int32_t count = 0;
  for (int32_t group = StaffGroupA; group <= StaffGroupC; ++group) {
    for (int i = kFirstPerson; i <= kLastPerson; ++i) count += PersonsOfGroup(group)[i].employed == 1;
  }
  return count;
}

// The persons listed at the job centre, of every group.
int32_t Applicants() {
  int32_t count = 0;
  for (int32_t group = StaffGroupA; group <= StaffGroupC; ++group) {
    for (int i = kFirstPerson; i <= kLastPerson; ++i) count += PersonsOfGroup(group)[i].jobMarketRoll == 1;
  }
  return count;
}

// The player's newest game: the highest record the player owns (an empty record when none).
const GameRecord& PlayerGame() {
  static const GameRecord kNone{};
  for (int i = kGameSlotCount - 1; i >= 0; --i) {
    if (g_games[i].owner == OwnerPlayer) return g_games[i];
  }
  return kNone;
}

std::string MissionsWon() {
  std::string won;
  for (int n = 1; n <= kLastMission; ++n) {
    if (g_missionDone[n - 1] != 0) won += (won.empty() ? "" : " ") + Number(n);
  }
  return won.empty() ? "none" : won;
}

// The licences in the cupboard, column by column, as "-" when it holds none.
std::string CupboardLicences() {
  std::string text;
  for (int column = 0; column < kCupboardSize; ++column) {
    for (int row = 0; row < kCupboardSize; ++row) {
      if (g_cupboardKinds[column][row] + kGridKindOffset != ItemLicence) continue;
      text += (text.empty() ? "" : " ") + Number(g_cupboardValues[column][row]);
    }
  }
  return text.empty() ? "-" : text;
}

const FigureRecord& Player() { return g_figures[kPlayerFigure]; }

const std::map<std::string, std::function<std::string()>> kProbes = {
    {"scene", [] { return SceneName(g_sceneId); }},
    {"returnScene", [] { return SceneName(g_returnScene); }},
    {"year", [] { return Number(g_year); }},
    {"day", [] { return Number(g_dayOfYear); }},
    {"hour", [] { return Number(g_hour); }},
    {"minute", [] { return Number(g_minute); }},
    {"money", [] { return Number(g_money); }},
    {"startCapital", [] { return Number(g_startCapital); }},
    {"mission", [] { return Number(g_mission); }},
    {"freePlay", [] { return Number(g_freePlay); }},
    {"companyName", [] { return TypedName(g_companyName, kNameLength); }},
    {"panel", [] { return Number(g_scenePanel); }},
    {"tab", [] { return Number(g_sceneTab); }},
    {"page", [] { return Number(g_scenePage); }},
    {"subPanel", [] { return Number(g_subPanelOpen); }},
    {"listScroll", [] { return Number(g_listScroll); }},
    // What a scene's list shows: "scratchC" its person or entry, "scratchB" the list's length.
    {"scratchB", [] { return Number(g_scratchB); }},
    {"scratchC", [] { return Number(g_scratchC); }},
    {"dialog", [] { return Number(g_openDialog); }},
    {"carried", [] { return Number(g_carriedItem); }},
    {"carriedValue", [] { return Number(g_carriedItemValue); }},
    {"loan", [] { return Number(g_loan); }},
    {"depositA",
     [] {
       return Numbers({g_depositAPayout, g_depositADaysLeft});
     }},
    // The licence on the auction's board and the bids of the player, rival 1 and rival 2.
    {"auctionLicence", [] { return Number(g_auctionLicence); }},
    {"bids",
     [] {
       return Numbers({g_auctionBids[0], g_auctionBids[1], g_auctionBids[2]});
     }},
    {"cupboardLicences", CupboardLicences},
    // The market shares of the player, rival 1 and rival 2.
    {"shares",
     [] {
       return Numbers({g_marketShares[0], g_marketShares[1], g_marketShares[2]});
     }},
    {"marketShareView", [] { return Number(g_marketShareView); }},
    // The town came from the pack's file: a pedestrian of it stands on a row of the street.
    {"townLoaded", [] { return Number(g_figures[40].y % 32 == 0 && g_figures[40].x != 0); }},
    {"camera", [] { return Number(g_cameraX); }},
    {"doorUpperLeft", [] { return Number(g_doorOpenUpperLeft); }},
    {"liftY", [] { return Number(g_liftY); }},
    // The player's figure: where he stands, his street route, building route and lift trip.
    {"player",
     [] {
       return Numbers({Player().x, Player().y, Player().streetRoute, Player().buildingRoute, Player().liftTrip});
     }},
    {"playerAt",
     [] {
       return Numbers({Player().x, Player().y});
     }},
    {"playerStreetRoute", [] { return Number(Player().streetRoute); }},
    {"playerBuildingRoute", [] { return Number(Player().buildingRoute); }},
    {"playerLift", [] { return Number(Player().liftTrip); }},
    {"playerFacing", [] { return Number(Player().facing); }},
    {"playerLook", [] { return Number(Player().look); }},
    {"officeOverlay", [] { return Number(g_officeOverlayOn); }},
    {"editedConcept", [] { return Number(g_editedConcept); }},
    {"conceptPage", [] { return Number(g_conceptPage); }},
    {"discardBoxKind", [] { return Number(g_discardBoxFirstKind); }},
    {"discardBoxValue", [] { return Number(g_discardBoxFirstValue); }},
    {"staff", [] { return Number(StaffEmployed()); }},
    {"applicants", [] { return Number(Applicants()); }},
    {"staffTab", [] { return Number(g_staffTab); }},
    {"selectedStaff", [] { return Number(g_selectedStaff); }},
    {"personToHire", [] { return Number(g_personToHire); }},
    {"personToDismiss", [] { return Number(g_personToDismiss); }},
    {"bonusAmount", [] { return Number(g_bonusAmount); }},
    {"holidayDays", [] { return Number(g_holidayDays); }},
    {"project", [] { return Number(g_projectState); }},
    {"activePlan", [] { return UsedCells(g_activePlan.cells, kPlanCellCount); }},
    {"gameTitle", [] { return TypedName(PlayerGame().title, 20); }},
    {"gameStage", [] { return Number(PlayerGame().stage); }},
    {"gameRating", [] { return Number(PlayerGame().rating); }},
    {"gameOnSale", [] { return Number(PlayerGame().inAssortment); }},
    {"gamePrice", [] { return Number(PlayerGame().price); }},
    {"gameStock", [] { return Number(PlayerGame().stock); }},
    {"gameSold", [] { return Number(PlayerGame().unitsSold); }},
    {"selectedGame", [] { return Number(g_selectedGame); }},
    {"firstListingLetter", [] { return Number(g_firstListingLetterSent); }},
    {"reviewedGame", [] { return Number(g_reviewedGame); }},
    {"reviewFromList", [] { return Number(g_reviewFromList); }},
    {"missionsWon", MissionsWon},
};

// The probes of a table: the sizes of its indexes, and its cell.
using Cell = std::vector<int>;
struct TableProbe {
  std::vector<int> sizes;
  std::function<std::string(const Cell&)> cell;
};

// A field of the concept records, "NAME:CONCEPT".
TableProbe ConceptField(int32_t ConceptRecord::*field) {
  return {{kConceptRecordCount}, [field](const Cell& at) { return Number(g_concepts[at[0]].*field); }};
}
// An element of a list of the concept records, "NAME:CONCEPT:ELEMENT".
template <size_t N>
TableProbe ConceptList(int32_t (ConceptRecord::*list)[N]) {
  return {{kConceptRecordCount, static_cast<int>(N)},
          [list](const Cell& at) { return Number((g_concepts[at[0]].*list)[at[1]]); }};
}
// A field of the game records, "NAME:RECORD".
TableProbe GameField(int32_t GameRecord::*field) {
  return {{kGameSlotCount}, [field](const Cell& at) { return Number(g_games[at[0]].*field); }};
}
// A field of the persons, "NAME:GROUP:PERSON" with the groups A, B and C as 0, 1 and 2.
TableProbe PersonField(int32_t PersonRecord::*field) {
  return {{3, kPersonRecordCount}, [field](const Cell& at) { return Number(PersonsOfGroup(at[0])[at[1]].*field); }};
}
// How far the furthest of a game's four reviews lies from the game's own score.
std::string ReviewSpread(const GameRecord& game) {
  const int32_t scores[4] = {game.scoreA, game.scoreB, game.scoreC, game.rating};
  int32_t spread = 0;
  for (const auto& review : game.reviews) {
    for (int k = 0; k < 4; ++k) spread = std::max(spread, std::abs(review[k] - scores[k]));
  }
  return Number(spread);
}
// The three places of the awards of the games released in a year, as the year's end gives them:
// each place's owner (1 the player, 2 and 3 the rivals, "-" for a place nobody takes) or rating.
std::string AwardPlaces(int32_t year, bool ratings) {
  ChooseAwardWinners(year);
  std::string text;
  for (int32_t winner : g_awardWinners) {
    const std::string place = winner < 0 ? "-" : Number(ratings ? g_games[winner].rating : g_games[winner].owner);
    text += (text.empty() ? "" : " ") + place;
  }
  ClearAwardMarks();
  return text;
}
// The letters of an id in the mailbox.
std::string Letters(int32_t id) {
  int32_t count = 0;
  for (const MailEntry& entry : g_mailbox) count += entry.used == 1 && entry.letterId == id;
  return Number(count);
}

const std::map<std::string, TableProbe> kTableProbes = {
    {"cupboardKind",
     {{kCupboardSize, kCupboardSize}, [](const Cell& at) { return Number(g_cupboardKinds[at[0]][at[1]]); }}},
    {"cupboardValue",
     {{kCupboardSize, kCupboardSize}, [](const Cell& at) { return Number(g_cupboardValues[at[0]][at[1]]); }}},
    {"conceptFinished", ConceptField(&ConceptRecord::finished)},
    {"conceptGenre", ConceptField(&ConceptRecord::genre)},
    {"conceptBaseSize", ConceptField(&ConceptRecord::baseSize)},
    {"conceptBasicsConfirmed", ConceptField(&ConceptRecord::basicsConfirmed)},
    {"conceptTitle", {{kConceptRecordCount}, [](const Cell& at) { return TypedName(g_concepts[at[0]].title, 20); }}},
    {"conceptTask", ConceptList(&ConceptRecord::taskStates)},
    {"conceptSlider", ConceptList(&ConceptRecord::sliders)},
    {"conceptLicence", ConceptField(&ConceptRecord::licenceId)},
    {"conceptExtra", ConceptList(&ConceptRecord::extras)},
    // A concept's plan: its cells up to the last one in use.
    {"conceptPlan",
     {{kConceptRecordCount}, [](const Cell& at) { return UsedCells(g_conceptPlans[at[0]].cells, kPlanCellCount); }}},
    {"activePlanCell", {{kPlanCellCount}, [](const Cell& at) { return Number(g_activePlan.cells[at[0]]); }}},
    // A game record's fields; "gameStage", "gameRating", "gamePrice", "gameOnSale" and "gameSold"
    // without a record are the player's newest game's.
    {"gameStage", GameField(&GameRecord::stage)},
    {"gameDaysLeft", GameField(&GameRecord::daysLeft)},
    {"gameScoreA", GameField(&GameRecord::scoreA)},
    {"gameScoreB", GameField(&GameRecord::scoreB)},
    {"gameScoreC", GameField(&GameRecord::scoreC)},
    {"gameRating", GameField(&GameRecord::rating)},
    {"gameAppeal", GameField(&GameRecord::appeal)},
    {"gamePrice", GameField(&GameRecord::price)},
    {"gameSold", GameField(&GameRecord::unitsSold)},
    {"gameOnSale", GameField(&GameRecord::inAssortment)},
    {"gameMarketingSpend", GameField(&GameRecord::marketingSpend)},
    {"gameAdDays", {{kGameSlotCount, 5}, [](const Cell& at) { return Number(g_games[at[0]].adDays[at[1]]); }}},
    {"gameBox", GameField(&GameRecord::boxVariant)},
    {"gameScreenshot", GameField(&GameRecord::screenshotIndex)},
    {"gameLowStockNotice", GameField(&GameRecord::lowStockNoticeSent)},
    // The quality points of task T of a record as "gameQuality:RECORD:T-2".
    {"gameQuality", {{kGameSlotCount, 41}, [](const Cell& at) { return Number(g_games[at[0]].taskQuality[at[1]]); }}},
    {"gameCompleted",
     {{kGameSlotCount},
      [](const Cell& at) {
        return Numbers({g_games[at[0]].completedYear, g_games[at[0]].completedDay});
      }}},
    {"gameReviewSpread", {{kGameSlotCount}, [](const Cell& at) { return ReviewSpread(g_games[at[0]]); }}},
    // The ratings of the player's last games, newest first.
    {"lastRating", {{3}, [](const Cell& at) { return Number(g_lastGameRatings[at[0]]); }}},
    // The testing room's preview: A, B, C and the rating as 0..3.
    {"testScore",
     {{4},
      [](const Cell& at) {
        return Number(std::vector{g_testScoreA, g_testScoreB, g_testScoreC, g_testRating}[at[0]]);
      }}},
    // The awards of the games released in a year: "awardOwners:YEAR", "awardRatings:YEAR".
    {"awardOwners", {{kFinalYear + 1}, [](const Cell& at) { return AwardPlaces(at[0], false); }}},
    {"awardRatings", {{kFinalYear + 1}, [](const Cell& at) { return AwardPlaces(at[0], true); }}},
    {"personEmployed", PersonField(&PersonRecord::employed)},
    {"personListed", PersonField(&PersonRecord::jobMarketRoll)},
    {"personMood", PersonField(&PersonRecord::mood)},
    {"personHoliday", PersonField(&PersonRecord::holidayDaysLeft)},
    {"personSchedule",
     {{3, kPersonRecordCount}, [](const Cell& at) { return UsedCells(PersonsOfGroup(at[0])[at[1]].schedule, 30); }}},
    // The month's running account of a kind (clock/statements.h).
    {"account", {{kAccountCount}, [](const Cell& at) { return Number(g_runningAccounts[at[0]]); }}},
    // The bids of the player, rival 1 and rival 2 as 0..2.
    {"bid", {{3}, [](const Cell& at) { return Number(g_auctionBids[at[0]]); }}},
    {"closedAccount", {{kAccountCount}, [](const Cell& at) { return Number(g_closedAccounts[at[0]]); }}},
    {"marketingDaysRest", {{4}, [](const Cell& at) { return Number(g_marketingDaysRest[at[0]]); }}},
    // The pedestrians the market survey counted of a genre, 1..15 as 0..14.
    {"surveyCount", {{15}, [](const Cell& at) { return Number(g_surveyCounts[at[0]]); }}},
    {"lineMachines",
     {{kProductionLineCount}, [](const Cell& at) { return Number(g_productionLines[at[0]].machines); }}},
    // The letter in a place of the mailbox, "-" when the place is free; and the letters of an id.
    {"mail",
     {{kMailEntryCount},
      [](const Cell& at) { return g_mailbox[at[0]].used == 1 ? Number(g_mailbox[at[0]].letterId) : "-"; }}},
    {"letters", {{100}, [](const Cell& at) { return Letters(at[0]); }}},
};

bool IsNumber(const std::string& text, long long* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  *value = std::strtoll(text.c_str(), &end, 10);
  return *end == '\0';
}

}  // namespace

const char kFileProbe[] = "missionsWon";

std::function<std::string()> FindProbe(const std::string& name) {
  if (const auto plain = kProbes.find(name); plain != kProbes.end()) return plain->second;
  std::istringstream parts(name);
  std::string table;
  std::getline(parts, table, ':');
  const auto found = kTableProbes.find(table);
  if (found == kTableProbes.end()) return {};
  Cell at;
  for (std::string index; std::getline(parts, index, ':');) {
    if (index.empty() || !std::all_of(index.begin(), index.end(), ::isdigit)) return {};
    at.push_back(std::atoi(index.c_str()));
  }
  const std::vector<int>& sizes = found->second.sizes;
  if (at.size() != sizes.size()) return {};
  for (size_t k = 0; k < at.size(); ++k) {
    if (at[k] >= sizes[k]) return {};
  }
  return [cell = found->second.cell, at] { return cell(at); };
}

bool Meets(const std::string& shown, const std::string& wanted) {
  long long value = 0, low = 0, high = 0;
  if (wanted.size() > 1 && (wanted[0] == '>' || wanted[0] == '<')) {
    if (!IsNumber(shown, &value) || !IsNumber(wanted.substr(1), &low)) return false;
    return wanted[0] == '>' ? value > low : value < low;
  }
  if (const size_t dots = wanted.find(".."); dots != std::string::npos) {
    if (!IsNumber(shown, &value) || !IsNumber(wanted.substr(0, dots), &low) ||
        !IsNumber(wanted.substr(dots + 2), &high))
      return false;
    return low <= value && value <= high;
  }
  return shown == wanted;
}

}  // namespace support
