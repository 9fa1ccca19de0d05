#pragma once

// Shared by the fuzz programs: a private working folder (optionally with the generated data pack
// linked in), the input written as a game file, the in-process display, and the contract check
// that ends the program so that libFuzzer keeps the input.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/game_start.h"

namespace fuzz {

// For LLVMFuzzerInitialize: makes a fresh working folder below the temporary folder, with empty
// Grafik, Sound, text, avi and save folders or, with the data pack, links to the pack's pictures,
// sounds, texts and films and a save folder holding the pack's own; makes it the working directory
// (removed when the program ends). The paths among the arguments (corpus folders, files to run,
// the artifact prefix) are made absolute first, since libFuzzer reads them after this.
int Initialize(int* argc, char*** argv, bool withDataPack);
// With the data pack: the text folder as a copy of the pack's, so that the program can replace a
// text file by an input (and put the pack's back) without touching the pack.
void CopyPackTexts();

// Writes bytes as a game file ("Grafik\\fuzz.bmp") below the working folder in one write, as a new
// file in place of the one (or the link) that was there.
void WriteGameFile(const char* gameFileName, const uint8_t* data, size_t size);
void WriteGameFile(const char* gameFileName, const std::vector<uint8_t>& bytes);
void RemoveGameFile(const char* gameFileName);
// Makes a game file a link to another one (made once, for programs whose input is read under many
// names), so that writing the one file gives every name its bytes.
void LinkGameFile(const char* gameFileName, const char* targetGameFileName);

// The headless backend with the 800 x 600 display, its buffers and the screen clipper, as the
// program has them after start-up (made once).
void OpenDisplay();
// OpenDisplay and the fixed sheets of the data pack (the common sheet, the pointer, the fonts and
// figures), as start-up loads them, and the sound bank without output.
void StartLikeTheGame();

// After StartLikeTheGame: back to the state the game had after its first frame before each input,
// so that every input starts alike and a kept input does alone what it did in the run: the values
// a save holds and those outside the save that frames and days read (the random generator, the
// scenes' timers, the street's lamps and rain, the popups that are not saved, ...) and the pixels
// of the display's two buffers, which a frame draws over. The scene's sheets are released and no
// click is pending, as support::PutStateBack leaves them. Frames are run with
// support::RunGameFrames. scripts/check-fuzz-reset checks that nothing else carries over: with
// VANTORIC_FUZZ_STATE_FILE set, a program writes what the last input left into that file when it
// ends.
void ResetToStartState();
// The same for a state a program sets up once on top of the start (KeepAsBaseState, before the
// first input) and goes back to before each input (ResetToBaseState).
void KeepAsBaseState();
void ResetToBaseState();

// Scenes made ready once, for the programs that draw what an input gave: the first time a scene is
// shown, its first frame runs as the game runs it, from a fixed state (the front end's scenes from
// the state after start-up, the others from a new game in the street; the input's state is put
// back afterwards), and loads the scene's sheets; the program keeps them with the scene, and every
// showing puts them back in place and runs one frame of the scene as a frame after its first, so
// that no input loads a sheet and no scene's first frame depends on the inputs before. The sheets
// are in their slots only during that frame, so nothing else the program runs releases them; a
// frame that leaves the scene takes its sheets with it (the game released them; the next showing
// makes the scene ready again), and one that loads other sheets into the scene keeps those. A
// scene whose first frame leaves it from the fixed state is entered by every input that shows it,
// its sheets released afterwards. What a scene's first frame alone does is done from the fixed
// state: a sheet it picks by the game (a genre's screenshots) stays the one of that frame, and the
// scene's own set-up from the game is left to programs that enter it (savegame_entry). After
// StartLikeTheGame; the pointer is at (x, y).
void RunPreparedFrame(int32_t scene, int32_t x = 0, int32_t y = 0);

// Reads an input as a little stream of values; past its end every value is 0.
class InputReader {
 public:
  InputReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  uint32_t Word() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(Byte()) << (8 * i);
    return v;
  }
  size_t Left() const { return size_ - at_; }
  const uint8_t* Rest() const { return data_ + at_; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

[[noreturn]] void Fail(const char* what, const char* file, int line);

}  // namespace fuzz

// A contract of the reader: when it does not hold the program ends with the condition's text.
#define FUZZ_CHECK(condition) ((condition) ? (void)0 : fuzz::Fail(#condition, __FILE__, __LINE__))
