#pragma once

// Shared helpers of the tests: temporary folders, small BMP and WAV fixtures, a fixture data folder
// the game can start from, the headless runner as a child process, and an in-process display.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "tests/support/films.h"
#include "tests/support/folders.h"

namespace support {

void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);
// Writes a 24-bit BMP whose pixel (x, y) gets colour(x, y) as 0xRRGGBB.
void WriteBmp24(const std::string& path, int width, int height, const std::function<uint32_t(int, int)>& colour);
// A valid PCM WAV file of 16-bit mono silence.
void WriteSilentWav(const std::string& path, int samples);

// The colours the fixture's pictures are filled with (0xRRGGBB).
constexpr uint32_t kFixtureLoadingColour = 0x204080;
constexpr uint32_t kFixtureBarFrameColour = 0xC0C0C0;
constexpr uint32_t kFixtureBarSegmentColour = 0x20E020;
constexpr uint32_t kFixtureStartColour = 0x803020;
// The front end's pictures: each scene's background and the button sheets, one flat colour each.
constexpr uint32_t kFixtureTitleColour = 0x2050A0;
constexpr uint32_t kFixtureMenuButtonsColour = 0xE0C040;
constexpr uint32_t kFixtureOptionsColour = 0x305030;
constexpr uint32_t kFixtureCreditsColour = 0x402060;
constexpr uint32_t kFixtureGameOverColour = 0x600000;
constexpr uint32_t kFixtureEndColour = 0x006060;
constexpr uint32_t kFixtureEndButtonColour = 0xF0F0F0;
constexpr uint32_t kFixtureSlotScreenColour = 0x504030;

// A data folder with every file start-up reads: the fixed sheets (small, flat colours), the
// loading and start screens, the 17 sound files and the start screen's text lines. Files named in
// `leaveOut` (as the game names them, e.g. "Grafik/infoleiste.bmp") are not written.
void WriteFixtureDataDir(const std::string& dir, const std::vector<std::string>& leaveOut = {});

// A film (support::AviBytes) at `fps`, each picture one flat colour (0xRRGGBB).
void WriteFlatAvi(const std::string& path, int width, int height, int fps, const std::vector<uint32_t>& colours);
// The same with pictures of up to 256 colours in all: colour(picture, x, y) as 0x00RRGGBB, y from
// the top.
void WriteAvi(const std::string& path, int width, int height, int fps, int pictures,
              const std::function<uint32_t(int picture, int x, int y)>& colour);

// The bytes of a slot 1..5 save file whose state is all zeros but the given values (each the
// address of a global that is saved as a block of its own, and its value).
std::vector<uint8_t> SaveImageWith(const std::vector<std::pair<const int32_t*, int32_t>>& values);

// The state a --dump-state file of the headless runner holds, taken into the globals of this
// process; false when it does not load.
bool LoadDumpedState(const std::string& path);

// The headless runner's script from the start screen into the street of a new game of mission 1,
// named "Vantoric", the pointer left at (600, 440) on the start button, whose click in frame 29
// ends the mission select: the walk tests/scripts/new_game.txt.
inline const std::string kNewGameScript = ReadFile(VANTORIC_SOURCE_DIR "/tests/scripts/new_game.txt");

// Save slot 1 of the folder `dir` holds the state as it stands (its save image, without the
// autosave's date).
void WriteStateAsSave(const std::string& dir);
// Save slot 1 of a pack working folder holds a new game's state (the new-game reset, run in the
// folder) as `change` leaves it; a failure when it cannot be written.
void SaveNewGameIn(const std::string& dir, const std::function<void()>& change);
// A pack working folder (support::MakePackWorkingFolder with the town's figures only) with such a
// save (SaveNewGameIn); empty, with a failure, when the folder cannot be made.
std::string PackFolderWithNewGameSave(const std::function<void()>& change);

struct RunResult {
  int exitCode = -1;
  std::string errors;  // what the program wrote on stderr
  std::string output;  // and on stdout
};
// Runs a program of the build with the given arguments, and the headless game.
RunResult RunProgram(const std::string& program, const std::vector<std::string>& args);
RunResult RunHeadless(const std::vector<std::string>& args);

// Every persisted block of the game state set to 0 (the scene id included).
void ZeroPersistedState();

// Opens every row of the click blockers' list (engine/input.h): the dialog, the letter, the
// popups and the notice, as a game may leave them.
void OpenEveryClickBlocker();
// The name of the first row of that list that is still open; empty when all are closed.
std::string FirstOpenClickBlocker();

// Puts the program's generator at the first state, counting from 1, from which `draws` (drawing
// with GameRand) returns true; fails the test when none of the first million states does.
void SetGeneratorWhere(const std::function<bool()>& draws);
// The game's draws taken from a script for the life of the object (the generator's seam), in order:
// each is a raw draw, so a value below n is what random(n) gives. A draw past the script's end
// fails the test and gives 0.
class ScriptedDraws {
 public:
  explicit ScriptedDraws(std::vector<int32_t> draws);
  ~ScriptedDraws();
  ScriptedDraws(const ScriptedDraws&) = delete;
  ScriptedDraws& operator=(const ScriptedDraws&) = delete;
  // The draws taken so far.
  size_t taken() const;
};

// The two draws of the daily events when neither random event table fires.
bool NoRandomEventDraws();

// Reads a PNG as 0xRRGGBB pixels; false when it cannot be read.
bool ReadPng(const std::string& path, int* width, int* height, std::vector<uint32_t>* pixels);

// In-process display for unit tests: the headless backend, the display device with its two buffers,
// the clipper, and the engine's input and scene state at their start values.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace support
