#include "fuzz/contracts.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "clock/clock.h"
#include "clock/uses_from_above.h"
#include "dialogs/uses_from_above.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/wave.h"
#include "fuzz/support.h"
#include "platform/platform.h"
#include "research/research.h"
#include "research/research_items.h"
#include "rivals/rivals.h"
#include "state/missions.h"
#include "state/newgame.h"
#include "state/records.h"
#include "state/save_blocks.h"
#include "state/save_file.h"
#include "state/small_files.h"
#include "state/uses_from_above.h"
#include "street/street.h"

namespace fuzz {

namespace {

// A game in progress with something going on everywhere: the project in the given state on its
// record, a game in the shop, one being produced on the first line with the second loaded and
// standing, research running and a licence auction with the rivals' bids in; shown in `scene`.
void SetUpBusyGame(int32_t projectState, int32_t scene) {
  constexpr int32_t kProjectGame = 7, kShopGame = 8, kProducedGame = 9, kProjectSlot = 3;
  auto name = [](int32_t* title, const char* text) {
    for (int i = 0; text[i] != '\0'; ++i) title[i] = text[i];
  };
  ConceptRecord& design = g_concepts[kProjectSlot];
  design = ConceptRecord{};
  name(design.title, "FUZZ");
  design.finished = 1;
  design.genre = 4;
  design.platform = 1;
  design.basicsConfirmed = 1;
  design.inDevelopment = projectState >= ProjectInDevelopment ? 1 : 0;
  g_projectConcept = kProjectSlot;
  g_projectState = projectState;
  g_developmentDurationMode = 0;
  g_hudButtonsLocked = projectState == ProjectFinished ? 1 : 0;
  g_activePlan = PlanRecord{};
  for (int k = 0; k < 12; ++k) g_activePlan.cells[k] = 1 + k * 3 + (k < 5 ? kTaskDoneOffset : 0);

  GameRecord& project = g_games[kProjectGame];
  project = GameRecord{};
  g_currentGame = kProjectGame;
  if (projectState >= ProjectInDevelopment) {
    name(project.title, "FUZZ");
    project.owner = OwnerPlayer;
    project.occupied = 1;
    project.genre = 4;
    project.platform = 1;
    project.stage = projectState == ProjectFinished ? GameStageFinished : GameStageInDevelopment;
    project.daysLeft = projectState == ProjectInDevelopment ? 25 : 0;
    project.daysInDevelopment = 35;
    if (projectState == ProjectFinished) {
      project.scoreA = project.scoreB = project.scoreC = project.rating = project.appeal = 61;
      project.screenshotIndex = 4;
    }
  }
  for (int32_t index : {kShopGame, kProducedGame}) {
    GameRecord& game = g_games[index];
    game = GameRecord{};
    name(game.title, index == kShopGame ? "SOLD" : "MADE");
    game.owner = OwnerPlayer;
    game.occupied = 1;
    game.stage = GameStageFinished;
    game.genre = 2 + index % 5;
    game.platform = index % 3;
    game.scoreA = game.scoreB = game.scoreC = game.rating = game.appeal = 55 + index;
    game.screenshotIndex = index;
    game.completedYear = game.releaseYear = g_year;
    game.completedDay = game.releaseDay = 1;
    game.daysFinished = game.daysFinishedCapped = 20;
    game.productionStarted = 1;
    game.unitCost = 9;
    game.price = 39;
  }
  g_games[kShopGame].stock = 4000;
  g_games[kShopGame].inAssortment = 1;
  g_games[kShopGame].unitsSold = g_games[kShopGame].unitsThisMonth = 2500;
  g_productionLines[0] = ProductionLineRecord{1, kProducedGame, 2, 3, 20000, 1, {}};
  g_productionLines[1] = ProductionLineRecord{1, kShopGame, 1, 1, -1, 0, {}};
  g_productionLines[2] = ProductionLineRecord{};

  g_researchItems[0] = 11;
  g_researchActive[0] = 1;
  g_researchDailyRates[0] = 500;
  g_researchRemaining[0] = ResearchPrice(11) / 2;
  g_auctionLicence = 8;
  g_auctionBids[0] = 0;
  g_auctionBids[1] = 140000;
  g_auctionBids[2] = 150000;
  g_sceneId = scene;
}

// The games a busy base shows, by the form's bits 1..3: every project state in the development
// room, and the production hall, the laboratory and the auction house.
struct BusyBase {
  int32_t projectState;
  int32_t scene;
};
constexpr BusyBase kBusyBases[] = {
    {ProjectConceptOnDesk, SceneDevelopment},    {ProjectInDevelopment, SceneDevelopment},
    {ProjectTimeUp, SceneDevelopment},           {ProjectFinished, SceneDevelopment},
    {ProjectInDevelopment, SceneProductionHall}, {ProjectNone, SceneResearch},
    {ProjectFinished, SceneLicenceAuction},
};

// The games the edits start from, made once: a new game, the same game forty days on, and the busy
// games made from that one.
struct SaveBases {
  std::vector<uint8_t> newGame;
  std::vector<uint8_t> inProgress;
  std::vector<std::vector<uint8_t>> busy;
};

const SaveBases& Bases() {
  static const SaveBases bases = [] {
    const std::vector<uint8_t> before = BuildSaveImage(true);
    SaveBases made;
    ResetGameState();
    g_sceneId = SceneStreetView;
    made.newGame = BuildSaveImage(true);
    for (int day = 0; day < 40; ++day) RunDayChange();
    made.inProgress = BuildSaveImage(true);
    for (const BusyBase& base : kBusyBases) {
      ApplySaveImage(made.inProgress.data(), made.inProgress.size(), true);
      SetUpBusyGame(base.projectState, base.scene);
      const std::string outOfRange = FindStateValueOutOfRange();
      if (!outOfRange.empty()) {
        std::fprintf(stderr, "a busy game to fuzz from holds %s\n", outOfRange.c_str());
        std::abort();
      }
      made.busy.push_back(BuildSaveImage(true));
    }
    ApplySaveImage(before.data(), before.size(), true);
    return made;
  }();
  return bases;
}

// The file the input describes: the second byte picks the raw file (the rest of the input as it
// stands) or edits (an offset of three bytes, a length of 1..8 and the bytes) over a base game: bit
// 0 the game in progress (else the new one), bits 1..3 a busy game instead. The buffers keep their
// room from one input to the next: a fresh half megabyte for every input would cost more than the
// reader itself.
void SaveFileOf(InputReader& in, int slot, std::vector<uint8_t>* file) {
  const bool autosave = slot == kAutosaveSlot;
  const uint8_t form = in.Byte();
  if ((form & 0xF0) == 0xF0) {
    file->assign(in.Rest(), in.Rest() + in.Left());
    return;
  }
  const size_t busy = (form >> 1) & 7;
  const std::vector<uint8_t>& base = busy != 0  ? Bases().busy[(busy - 1) % Bases().busy.size()]
                                     : form & 1 ? Bases().inProgress
                                                : Bases().newGame;
  file->assign(base.begin() + (autosave ? 0 : 8), base.end());
  while (in.Left() >= 4) {
    const uint32_t offset = (in.Byte() | in.Byte() << 8 | in.Byte() << 16) % file->size();
    const int length = 1 + in.Byte() % 8;
    for (int i = 0; i < length && offset + i < file->size(); ++i) (*file)[offset + i] = in.Byte();
  }
}

// The bytes of `after` are `data` as far as `taken` reaches and `before` past it.
bool FilledAsFarAsTheFile(const void* after, const void* data, size_t taken, const void* before, size_t bytes) {
  const auto* a = static_cast<const uint8_t*>(after);
  const auto* b = static_cast<const uint8_t*>(before);
  return std::memcmp(a, data, taken) == 0 && std::memcmp(a + taken, b + taken, bytes - taken) == 0;
}

}  // namespace

void MakeSaveGameBases() { Bases(); }

bool CheckSaveGameLoad(const uint8_t* data, size_t size) {
  Bases();
  InputReader in(data, size);
  const int slot = 1 + in.Byte() % kSaveSlotCount;
  const bool autosave = slot == kAutosaveSlot;
  static std::vector<uint8_t> file, before, after;
  SaveFileOf(in, slot, &file);
  const std::string name = "save\\save" + std::to_string(slot) + ".dat";
  WriteGameFile(name.c_str(), file);

  BuildSaveImageInto(&before, true);
  if (!LoadGameSlot(slot)) {
    BuildSaveImageInto(&after, true);
    FUZZ_CHECK(after == before);
    return false;
  }
  FUZZ_CHECK(file.size() == (autosave ? kAutosaveFileBytes : kSaveFileBytes));
  BuildSaveImageInto(&after, autosave);
  FUZZ_CHECK(after == file);
  FUZZ_CHECK(FindStateValueOutOfRange().empty());
  FUZZ_CHECK(g_walkStep == (g_framesPerClockStep == kFastFramesPerClockStep ? kFastWalkStep : kNormalWalkStep));
  return true;
}

void CheckSlotNameRead(const uint8_t* data, size_t size) {
  InputReader in(data, size);
  const int slot = 1 + in.Byte() % kSaveSlotCount;
  const size_t fileBytes = in.Left();
  const std::string name = "save\\name" + std::to_string(slot) + ".dat";
  WriteGameFile(name.c_str(), in.Rest(), fileBytes);
  WriteGameFile("save\\save6.dat", in.Rest(), fileBytes);

  for (int s = 0; s < kSaveSlotCount; ++s) {
    for (int i = 0; i < kNameLength; ++i) g_saveSlotNames[s][i] = 0x41 + s;
  }
  int32_t before[kSaveSlotCount][kNameLength];
  std::memcpy(before, g_saveSlotNames, sizeof before);
  FUZZ_CHECK(ReadSlotNameFile(slot));
  FUZZ_CHECK(FilledAsFarAsTheFile(g_saveSlotNames[slot - 1], in.Rest(), std::min(fileBytes, kSlotNameFileBytes),
                                  before[slot - 1], kSlotNameFileBytes));
  for (int s = 0; s < kSaveSlotCount; ++s) {
    if (s != slot - 1) FUZZ_CHECK(std::memcmp(g_saveSlotNames[s], before[s], sizeof before[s]) == 0);
  }
  g_autosaveYear = g_autosaveDay = 0x5A5A5A5A;
  const bool dated = ReadAutosaveDate();
  FUZZ_CHECK(dated == (fileBytes >= 8));
  if (dated) {
    FUZZ_CHECK(std::memcmp(&g_autosaveYear, in.Rest(), 4) == 0 && std::memcmp(&g_autosaveDay, in.Rest() + 4, 4) == 0);
  } else {
    FUZZ_CHECK(g_autosaveYear == 0x5A5A5A5A && g_autosaveDay == 0x5A5A5A5A);
  }
}

void CheckMissionFileRead(const uint8_t* data, size_t size) {
  WriteGameFile("save\\Missionen.dat", data, size);
  for (int32_t& flag : g_missionDone) flag = 7;
  int32_t before[kMissionFlagCount];
  std::memcpy(before, g_missionDone, sizeof before);
  FUZZ_CHECK(ReadMissionFile());
  FUZZ_CHECK(FilledAsFarAsTheFile(g_missionDone, data, std::min(size, kMissionFileBytes), before, kMissionFileBytes));
  FUZZ_CHECK(MissionOpen(1));
  for (int32_t mission = 2; mission <= kLastMission; ++mission) {
    FUZZ_CHECK(MissionOpen(mission) == (g_missionDone[mission - 2] != 0));
  }
}

void CheckTownFiguresRead(const uint8_t* data, size_t size) {
  WriteGameFile("save\\Personen.dat", data, size);
  for (int i = 0; i < kFigureRecordCount; ++i) {
    g_figures[i] = FigureRecord{};
    g_figures[i].x = i;
    g_figures[i].look = i % (kAlienLook + 1);
  }
  FigureRecord before[kFigureRecordCount];
  std::memcpy(before, g_figures, sizeof before);
  FUZZ_CHECK(ReadTownFigures());

  // Each record is the file's as far as the file reaches, unless the file gives it a look without
  // a sheet: then it is the record before, parked.
  FigureRecord file[kFigureRecordCount];
  std::memcpy(file, before, sizeof file);
  std::memcpy(file, data, std::min(size, kTownFiguresFileBytes));
  for (int i = 0; i < kFigureRecordCount; ++i) {
    const FigureRecord& got = g_figures[i];
    FUZZ_CHECK(got.look >= 0 && got.look <= kAlienLook);
    if (file[i].look >= 0 && file[i].look <= kAlienLook) {
      FUZZ_CHECK(std::memcmp(&got, &file[i], sizeof got) == 0);
      continue;
    }
    FigureRecord parked = before[i];
    parked.x = parked.y = parked.targetX = parked.targetY = -100;
    FUZZ_CHECK(std::memcmp(&got, &parked, sizeof got) == 0);
  }
}

void CheckWaveRead(const uint8_t* data, size_t size) {
  WriteGameFile(kWaveInputFile, data, size);
  WaveData wave;
  FUZZ_CHECK(wave.LoadFile(kWaveInputFile) == (size > 0 ? 1 : 0));
  const int held = wave.GetDataSize();
  FUZZ_CHECK(held >= 0 && static_cast<size_t>(held) <= size);
  SoundFormat format;
  wave.GetFormat(&format);

  // The data read is the chunk's start, as far as the maximum and the file allow.
  std::vector<uint8_t> all(static_cast<size_t>(held) + 16, 0xA5);
  FUZZ_CHECK(wave.ReadData(all.data(), static_cast<uint32_t>(held) + 16) == held);
  FUZZ_CHECK(std::all_of(all.begin() + held, all.end(), [](uint8_t b) { return b == 0xA5; }));
  for (uint32_t maximum : {0u, 1u, static_cast<uint32_t>(held) / 2, 0xFFFFFFFFu}) {
    std::vector<uint8_t> part(std::min<size_t>(maximum, static_cast<size_t>(held)) + 1, 0x5A);
    const int copied = wave.ReadData(part.data(), maximum);
    FUZZ_CHECK(copied == std::min(static_cast<int64_t>(maximum), static_cast<int64_t>(held)));
    FUZZ_CHECK(std::equal(part.begin(), part.begin() + copied, all.begin()));
    FUZZ_CHECK(part[static_cast<size_t>(copied)] == 0x5A);
  }
  FUZZ_CHECK(wave.Free() == (size > 0 ? 1 : 0));
  FUZZ_CHECK(wave.GetDataSize() == 0 && wave.GetFormat(&format) == 0);
}

}  // namespace fuzz
