// Nothing on a screen looks as if it should hold something and stands empty: every field the game
// draws holds what is true (a figure, a dash, a line of the pack's texts), and where nothing is
// written there is no empty furniture (a ruled row, a face's silhouette). One row of the table a
// place: the scene shown by its handler alone on the generated data pack, a rectangle of it, and
// what must be there. With VANTORIC_SHOT_DIR set each scene is kept there as empty-NAME.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "concept/concept.h"
#include "development/development.h"
#include "engine/colours.h"
#include "engine/input.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/uses_from_above.h"
#include "market/market.h"
#include "office/office.h"
#include "platform/backend.h"
#include "platform/platform.h"
#include "research/lab_layout.h"
#include "research/research.h"
#include "state/records.h"
#include "tests/support/drawing_support.h"
#include "tests/support/game_suite.h"

namespace {

// The card's rules and the frame and figure of the photograph box the staff cards had.
const uint16_t kRule = ColorTo565(Rgb(0xe0, 0xda, 0xc8));
const uint16_t kPhotoBox = ColorTo565(Rgb(0xd9, 0xdf, 0xe4));
const uint16_t kSilhouette = ColorTo565(Rgb(0x87, 0x96, 0xa3));

struct Rect {
  int left, top, right, bottom;  // right and bottom exclusive
};

int CountOf(const Rect& r, uint16_t colour) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) n += support::ScreenPixel(x, y) == colour;
  return n;
}

// The pixels of a rectangle that are not its commonest colour: what is written or drawn on a field
// of one colour.
int MarksIn(const Rect& r) {
  std::map<uint16_t, int> counts;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) ++counts[support::ScreenPixel(x, y)];
  int most = 0, all = 0;
  for (const auto& [colour, n] : counts) {
    most = std::max(most, n);
    all += n;
  }
  return all - most;
}

// The light pixels of a rectangle, each channel three quarters up or more: the figures of a dark
// display, whose glass is dark and dotted.
int LightIn(const Rect& r) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      const uint16_t c = support::ScreenPixel(x, y);
      n += (c >> 11) >= 24 && ((c >> 5) & 0x3F) >= 48 && (c & 0x1F) >= 24;
    }
  }
  return n;
}

void Frames(int32_t scene, void (*run)(), const std::function<void()>& after, int count = 2) {
  g_sceneId = scene;
  g_sceneLoaded = 0;
  g_mouseX = 5;
  g_mouseY = 5;
  g_leftClick = g_rightClick = 0;
  run();
  after();
  for (int i = 1; i < count; ++i) run();
}

PersonRecord& Person(int32_t group, int32_t index) { return PersonsOfGroup(group)[index]; }

void SkilledPerson(PersonRecord& person) {
  person.age = 30;
  person.mood = 80;
  person.dailyWage = 120;
  for (int32_t& skill : person.skills) skill = 3;
}

// The scenes, each set up as a player finds it.
void JobCentreCard() {
  for (int32_t i = 0; i < kPersonRecordCount; ++i) Person(StaffGroupA, i).jobMarketRoll = 0;
  SkilledPerson(Person(StaffGroupA, 5));
  Person(StaffGroupA, 5).jobMarketRoll = 1;
  Frames(SceneJobCentre, RunJobCentreScene, [] { g_scenePanel = 1; });
}
void PersonnelCard() {
  SkilledPerson(Person(StaffGroupA, 4));
  Person(StaffGroupA, 4).employed = 1;
  Frames(ScenePersonnelOffice, RunPersonnelOfficeScene, [] {});
}
void DevelopmentCard() {
  SkilledPerson(Person(StaffGroupA, 4));
  Person(StaffGroupA, 4).employed = 1;
  g_currentGame = 0;
  g_projectState = ProjectInDevelopment;
  Frames(SceneDevelopment, RunDevelopmentScene, [] { g_scenePanel = DevelopmentPanelStaff; });
}
void EmptyLine() {
  g_selectedProductionLine = 1;
  g_productionLines[1] = ProductionLineRecord{};
  Frames(SceneMachines, RunMachinesScene, [] {});
}
void CampaignForm() {
  Frames(SceneMarketing, RunMarketingScene, [] { g_scenePage = 1; });
}
void IdleLab() {
  g_researchActive[0] = 0;
  g_researchRemaining[0] = 0;
  Frames(SceneResearch, RunResearchScene, [] { g_scenePanel = ResearchPanelGroupA; });
}
void LicencePage() {
  Frames(SceneConcept, RunConceptScene, [] {
    g_conceptPage = 2;
    g_concepts[g_editedConcept].licenceId = 0;
  });
}

// What a rectangle must hold: marks on its one colour, figures on a dark display, or none of a
// colour.
enum class Must { Marks, Figures, NoColour };

struct Place {
  const char* name;
  void (*show)();
  Rect rect;
  Must must;
  uint16_t colour = 0;  // of NoColour
};

class EmptyPlacesTest : public support::PackGameSuite {};

TEST_F(EmptyPlacesTest, EveryPlaceHoldsWhatIsTrueOrIsNotDrawn) {
  const Place places[] = {
      // The job centre's and the personnel office's cards: no ruled row under the age and the
      // skill level, where nothing is written, and no silhouette where a face would be.
      {"jobcentre", JobCentreCard, {480, 189, 634, 209}, Must::NoColour, kRule},
      {"jobcentre", JobCentreCard, {480, 240, 634, 260}, Must::NoColour, kRule},
      {"jobcentre", JobCentreCard, {319, 192, 326, 206}, Must::NoColour, kRule},
      {"jobcentre", JobCentreCard, {319, 243, 326, 257}, Must::NoColour, kRule},
      {"jobcentre", JobCentreCard, {560, 140, 632, 205}, Must::NoColour, kPhotoBox},
      {"jobcentre", JobCentreCard, {560, 140, 632, 205}, Must::NoColour, kSilhouette},
      {"personnel", PersonnelCard, {480, 189, 634, 209}, Must::NoColour, kRule},
      {"personnel", PersonnelCard, {480, 240, 634, 260}, Must::NoColour, kRule},
      {"personnel", PersonnelCard, {560, 140, 632, 205}, Must::NoColour, kPhotoBox},
      {"personnel", PersonnelCard, {560, 140, 632, 205}, Must::NoColour, kSilhouette},
      // The development room's staff card: no ruled row between the job and the age.
      {"development", DevelopmentCard, {620, 173, 675, 193}, Must::NoColour, kRule},
      {"development", DevelopmentCard, {512, 176, 519, 190}, Must::NoColour, kRule},
      // A line without a master: units to make, stock, units a day, cost a unit and cost a day.
      {"machines", EmptyLine, {130, 150, 248, 168}, Must::Figures},
      {"machines", EmptyLine, {130, 189, 248, 206}, Must::Figures},
      {"machines", EmptyLine, {350, 184, 516, 201}, Must::Figures},
      {"machines", EmptyLine, {350, 219, 516, 236}, Must::Figures},
      {"machines", EmptyLine, {350, 254, 516, 271}, Must::Figures},
      // The campaign form before a game is chosen: the five media's fields of days.
      {"marketing", CampaignForm, {182, 226, 219, 242}, Must::Marks},
      {"marketing", CampaignForm, {273, 226, 310, 242}, Must::Marks},
      {"marketing", CampaignForm, {363, 226, 400, 242}, Must::Marks},
      {"marketing", CampaignForm, {453, 226, 490, 242}, Must::Marks},
      {"marketing", CampaignForm, {544, 226, 581, 242}, Must::Marks},
      // The lab's panel without research under way: the days left.
      {"lab", IdleLab, {454, 273, 496, 288}, Must::Marks},
      // The concept editor's licence page without a licence: the box of the licence's lines.
      {"licence", LicencePage, {432, 359, 700, 396}, Must::Marks},
  };
  for (const Place& place : places) {
    SCOPED_TRACE(testing::Message() << place.name << " (" << place.rect.left << ", " << place.rect.top << ")-("
                                    << place.rect.right << ", " << place.rect.bottom << ")");
    ASSERT_TRUE(support::PutStateBack(support::NewGameState()));
    place.show();
    if (const char* dir = std::getenv("VANTORIC_SHOT_DIR")) {
      WriteSurfacePng((std::string(dir) + "/empty-" + place.name + ".png").c_str(), *g_backBuffer, 800, 600);
    }
    if (place.must == Must::Marks) {
      EXPECT_GT(MarksIn(place.rect), 8) << "the field stands empty";
    } else if (place.must == Must::Figures) {
      EXPECT_GT(LightIn(place.rect), 8) << "the display stands empty";
    } else {
      EXPECT_EQ(CountOf(place.rect, place.colour), 0) << "the empty art is drawn";
    }
  }
}

}  // namespace
