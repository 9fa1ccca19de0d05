// The sound bank: loading the 19 slots, the one-shot players, the loops of the scenes and the
// general stops, on the device without output (buffers play by the virtual clock).
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/limiter.h"
#include "street/street.h"
#include "tests/support/sound_fixture.h"

using namespace support;

namespace {

using Slots = std::set<int32_t>;

const Slots kAll = [] {
  Slots all;
  for (int32_t slot = 0; slot < kSoundSlotCount; ++slot) all.insert(slot);
  return all;
}();

// 22,050 Hz mono 16-bit: a millisecond is 22.05 frames.
uint32_t BytesAfterMs(uint32_t ms) { return ms * 22050 / 1000 * 2; }

class SoundBankTest : public testing::Test {
 protected:
  void SetUp() override {
    InstallHeadlessBackend();
    previous_ = std::filesystem::current_path();
    WriteSoundFiles(folder_, {{"Sound\\klick.wav", 50}, {"Sound\\geld.wav", 300}, {"Sound\\buero.wav", 1000}});
    std::filesystem::current_path(folder_);
    bank_.emplace(CreateTimedSoundDevice(nullptr));
    g_soundEffectsOn = 1;
    g_musicOn = 1;
  }
  void TearDown() override {
    bank_.reset();
    std::filesystem::current_path(previous_);
  }

  void Load() { ASSERT_EQ(LoadSoundEffects(), 1); }

  static bool Playing(int32_t slot) {
    uint32_t status = 0;
    GetSoundBufferStatus(g_soundBuffers[slot], &status);
    return (status & kSoundStatusPlaying) != 0;
  }
  static Slots PlayingSlots() {
    Slots playing;
    for (int32_t slot = 0; slot < kSoundSlotCount; ++slot) {
      if (Playing(slot)) playing.insert(slot);
    }
    return playing;
  }
  static uint32_t Position(int32_t slot) {
    uint32_t position = 0;
    GetSoundBufferPosition(g_soundBuffers[slot], &position);
    return position;
  }
  static void LoopAll() {
    for (int32_t slot = 0; slot < kSoundSlotCount; ++slot) KeepSoundSlotLooping(slot);
  }

  std::optional<support::SoundBankSwap> bank_;
  std::filesystem::path previous_;
  const support::TempFolder temp_{support::FilesOnly{}};
  const std::filesystem::path folder_ = temp_.path();
};

TEST_F(SoundBankTest, EverySlotGetsItsOwnBuffer) {
  Load();
  std::set<SoundBuffer*> buffers(std::begin(g_soundBuffers), std::end(g_soundBuffers));
  EXPECT_EQ(buffers.count(nullptr), 0u);
  EXPECT_EQ(buffers.size(), static_cast<size_t>(kSoundSlotCount)) << "the three click slots hold separate copies";
  EXPECT_EQ(PlayingSlots(), Slots{});
}

// The one-shot players never restart a sound that still plays; the two click players have
// separate buffers, so their clicks can sound together.
TEST_F(SoundBankTest, OneShotsAreNotRestartedWhilePlaying) {
  Load();
  PlayClickSound();
  PacingWait(20);
  PlayClickSound();
  EXPECT_EQ(Position(SoundClick), BytesAfterMs(20)) << "the second click left the first alone";
  PlayClickSound2();
  EXPECT_EQ(PlayingSlots(), (Slots{SoundClick, SoundClick2}));
  PacingWait(30);  // the first click's 50 ms are over
  EXPECT_EQ(PlayingSlots(), Slots{SoundClick2});
  PlayClickSound();
  EXPECT_TRUE(Playing(SoundClick));
  EXPECT_EQ(Position(SoundClick), 0u) << "a click that ended starts from the beginning";

  PlayPaperSound();
  PlayMoneySound();
  PlayReminderSound(1);
  EXPECT_EQ(PlayingSlots(), (Slots{SoundClick, SoundClick2, SoundPaper, SoundMoney, SoundReminder}));
}

TEST_F(SoundBankTest, EffectsOffSilenceThePlayers) {
  Load();
  PlayReminderSound(0);
  EXPECT_EQ(PlayingSlots(), Slots{}) << "only the flag 1 sounds the reminder";
  PlayMoneySound();
  PlayClickSound();
  PacingWait(10);
  g_soundEffectsOn = 0;
  PlayClickSound();
  PlayClickSound2();
  PlayPaperSound();
  PlayReminderSound(1);
  EXPECT_EQ(PlayingSlots(), (Slots{SoundMoney, SoundClick})) << "a one-shot already sounding runs on";
  EXPECT_EQ(Position(SoundClick), BytesAfterMs(10));
  PlayMoneySound();
  EXPECT_EQ(PlayingSlots(), Slots{SoundClick}) << "the money player cuts off its sound";
}

TEST_F(SoundBankTest, GeneralStops) {
  Load();
  struct Stop {
    const char* name;
    int32_t musicOn;
    void (*run)();
    Slots left;
  };
  const Stop stops[] = {
      {"laptop", 1, StopSoundsEnteringLaptop, {0, 11, 12, 13, 14, 15, 16, 17, 18}},
      {"options", 1, StopSoundsEnteringOptions, {0, 6, 11, 12, 13, 14, 15, 16, 17, 18}},
      {"options button, music on", 1, PlayMenuMusicAlone, {SoundMusic2}},
      {"options button, music off", 0, PlayMenuMusicAlone, kAll},
      {"music switched off", 0, StopMusicLoops,
       [] {
         Slots s = kAll;
         s.erase(SoundMusic1);
         s.erase(SoundMusic2);
         return s;
       }()},
  };
  for (const Stop& stop : stops) {
    SCOPED_TRACE(stop.name);
    LoopAll();
    g_musicOn = stop.musicOn;
    stop.run();
    EXPECT_EQ(PlayingSlots(), stop.left);
  }
  // The menu music keeps going where it was: the options button does not restart it.
  g_musicOn = 1;
  StopSoundSlot(SoundMusic2);
  KeepSoundSlotLooping(SoundMusic2);
  PacingWait(30);
  PlayMenuMusicAlone();
  EXPECT_EQ(Position(SoundMusic2), BytesAfterMs(30));
}

TEST_F(SoundBankTest, AmbientLoopsFollowTheSceneAndTheSwitches) {
  Load();
  struct Row {
    int32_t scene;
    int32_t effectsOn;
    int32_t musicOn;
    Slots playing;
  };
  const Row rows[] = {
      {SceneStreetView, 1, 1, {SoundMusic1, SoundBirds, SoundBackground}},
      {SceneMarketing, 1, 1, {SoundMusic1, SoundBirds, SoundBackground}},
      {SceneOffice, 1, 1, {SoundMusic1, SoundOffice}},
      {SceneGameTesting, 1, 1, {SoundMusic1, SoundOffice}},
      {SceneResearch, 1, 1, {SoundMusic1, SoundResearch}},
      {SceneBank, 1, 1, {SoundMusic1, SoundGameShop}},
      {SceneCharts, 1, 1, {SoundMusic1, SoundGameShop}},
      {SceneJobCentre, 1, 1, {SoundMusic1, SoundGamesHall}},
      {SceneSurvey, 1, 1, {SoundMusic1, SoundGamesHall}},
      {SceneSabotage, 1, 1, {SoundMusic1, SoundGunShop}},
      {SceneMachines, 1, 1, {SoundMusic1, SoundProduction}},
      {SceneMagazine, 1, 1, {SoundMusic1}},
      {ScenePersonnelOffice, 1, 1, {SoundMusic1}},
      {SceneLicenceAuction, 1, 1, {SoundMusic1}},
      {SceneStreetView, 0, 1, {SoundMusic1}},
      {SceneStreetView, 1, 0, {SoundBirds, SoundBackground}},
  };
  const Slots loops = {SoundMusic1,    SoundMusic2,  SoundOffice,     SoundResearch, SoundGameShop,
                       SoundGamesHall, SoundGunShop, SoundProduction, SoundBirds,    SoundBackground};
  for (const Row& row : rows) {
    SCOPED_TRACE("scene " + std::to_string(row.scene) + " effects " + std::to_string(row.effectsOn) + " music " +
                 std::to_string(row.musicOn));
    LoopAll();
    g_sceneId = row.scene;
    g_soundEffectsOn = row.effectsOn;
    g_musicOn = row.musicOn;
    UpdateAmbientSounds();
    Slots expected = row.playing;
    for (int32_t slot = 0; slot < kSoundSlotCount; ++slot) {
      if (!loops.count(slot)) expected.insert(slot);  // the one-shots are not its business
    }
    EXPECT_EQ(PlayingSlots(), expected);
  }
}

// A loop wanted in both scenes plays on across the change; one no longer wanted stops at once.
TEST_F(SoundBankTest, AmbientLoopPlaysOnAcrossScenesThatShareIt) {
  Load();
  g_sceneId = SceneOffice;
  UpdateAmbientSounds();
  PacingWait(100);
  g_sceneId = SceneConcept;
  UpdateAmbientSounds();
  EXPECT_EQ(Position(SoundOffice), BytesAfterMs(100));
  g_sceneId = SceneMagazine;
  UpdateAmbientSounds();
  EXPECT_FALSE(Playing(SoundOffice));
}

// A reload replaces every buffer with a new, silent one.
TEST_F(SoundBankTest, RestoreReloadsTheBank) {
  Load();
  LoopAll();
  PacingWait(30);
  for (int32_t slot = 0; slot < kSoundSlotCount; ++slot) StopSoundSlot(slot);
  ASSERT_EQ(Position(SoundOffice), BytesAfterMs(30));
  ASSERT_EQ(RestoreSoundEffects(), 1);
  EXPECT_EQ(PlayingSlots(), Slots{});
  for (int32_t slot = 0; slot < kSoundSlotCount; ++slot) EXPECT_EQ(Position(slot), 0u) << "slot " << slot;
  KeepSoundSlotLooping(SoundOffice);
  EXPECT_EQ(PlayingSlots(), Slots{SoundOffice});
}

// On a mixing device a sound of more than ten seconds plays from its file: the in-game music comes
// out sample for sample from its file's data chunk, keeps its place while stopped and loops to its
// start; a short one is filled.
TEST_F(SoundBankTest, LongSoundsPlayFromTheirFiles) {
  constexpr int kFrames = 240000;  // 10.9 s
  std::vector<int16_t> music(kFrames);
  for (int i = 0; i < kFrames; ++i) music[static_cast<size_t>(i)] = static_cast<int16_t>(i % 20000 - 10000);
  WriteBytes(GamePath(folder_, "Sound\\musik1.wav"),
             Riff("WAVE", {Chunk("fmt ", FormatData(1, 22050, 16)), Chunk("LIST", Bytes(7, 1)),
                           Chunk("data", Samples16(music)), Chunk("cue ", Bytes(4, 2))}));
  SoundDevice* mixing = CreateMixingSoundDevice(22050, 1);
  const support::SoundBankSwap onTheMixing(mixing);
  Load();
  // What the output lets out, gathered beside what it should hold: it comes the limiter's
  // look-ahead late, so the two are compared once the last block is out.
  std::vector<int16_t> heard, expected;
  auto mix = [&](int frames, const std::vector<int16_t>& expect) {
    for (; frames > 0; frames -= 1000) {
      ReadSoundStreamsAhead(mixing);
      std::vector<int16_t> block(1000);
      MixSoundDevice(mixing, block.data(), 1000);
      heard.insert(heard.end(), block.begin(), block.end());
    }
    expected.insert(expected.end(), expect.begin(), expect.end());
  };
  auto from = [&music](int first, int count) {
    std::vector<int16_t> v;
    for (int i = 0; i < count; ++i) v.push_back(music[static_cast<size_t>((first + i) % kFrames)]);
    return v;
  };
  KeepSoundSlotLooping(SoundMusic1);
  mix(200000, from(0, 200000));
  StopSoundSlot(SoundMusic1);
  mix(3000, std::vector<int16_t>(3000, 0));
  KeepSoundSlotLooping(SoundMusic1);
  mix(60000, from(200000, 60000));  // on from where it stopped, and round to its start
  EXPECT_EQ(Position(SoundMusic1), 20000u * 2);
  StopSoundSlot(SoundMusic1);
  const size_t lag = OutputLimiter::LookaheadFrames(22050, 1);
  ASSERT_EQ(heard.size(), expected.size());
  EXPECT_EQ(std::vector<int16_t>(heard.begin(), heard.begin() + static_cast<long>(lag)), std::vector<int16_t>(lag, 0));
  EXPECT_TRUE(std::equal(heard.begin() + static_cast<long>(lag), heard.end(), expected.begin()));
  PlayClickSound();
  mix(1000, {});
  EXPECT_EQ(heard[expected.size() + lag], -100 * (SoundClick2 + 1))
      << "the click's file (written last for slot 11), filled";
}

// A file that is missing or unusable ends the load at its slot and names the file; the slots before
// it keep their buffers.
TEST_F(SoundBankTest, AnUnusableFileEndsTheLoadAtItsSlot) {
  struct Damage {
    const char* name;
    Bytes image;  // empty: no file at all
  };
  const Damage damages[] = {
      {"no data chunk", Riff("WAVE", {Chunk("fmt ", FormatData(1, 22050, 16))})},
      {"empty data chunk", Riff("WAVE", {Chunk("fmt ", FormatData(1, 22050, 16)), Chunk("data", {})})},
      {"24-bit samples", Riff("WAVE", {Chunk("fmt ", FormatData(1, 22050, 24)), Chunk("data", Bytes(30, 1))})},
      {"no WAVE form", Chunk("data", Bytes(30, 1))},
      {"missing", {}},
  };
  const std::filesystem::path thunder = GamePath(folder_, "Sound\\Thunder.wav");
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    const support::SoundBankSwap bank(CreateTimedSoundDevice(nullptr));
    std::filesystem::remove(thunder);
    if (!damage.image.empty()) WriteBytes(thunder, damage.image);

    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadSoundEffects(), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Sound\\Thunder.wav"), std::string::npos);
    for (int32_t slot = 0; slot < kSoundSlotCount; ++slot) {
      EXPECT_EQ(g_soundBuffers[slot] != nullptr, slot < SoundThunder) << "slot " << slot;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(thunder)) << "no file is made in place of a missing one";
}

}  // namespace
