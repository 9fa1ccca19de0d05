#pragma once

// Random but plausible input for a soak of the game: the pointer jumps and drifts over the whole
// screen, the left button clicks and holds (sometimes dragging), the right button clicks, names
// are typed (with Shift now and then) and ended with Enter, and Space, Backspace and the arrow
// keys are pressed. The same seed gives the same input, frame for frame.
//
// Told what the screen shows after every frame, the monkey learns as a player does: it tries the
// parts of each screen it has tried least, and a click that led to another screen (a scene, a
// dialog, a letter, the name entry) is remembered for the screen it was made on, with where it
// led; later clicks on that screen mostly go back to such places, to those whose screens it has
// seen least most often. A screen it has not learnt much of yet borrows the places learnt on the
// other screens of its family (the same scene with something else open or in the hand), as a
// player tries the doors he knows with a new thing in hand. It rarely goes back to a place that quit
// the game, or from a game in progress to one that left it. While what a click set going still
// goes on (the company's figure walking to a place) it mostly waits, and in a screen wider than the
// display (the street) it points at the edge until a remembered place is in view. A place to try
// it mostly looks at first; what offers itself under the pointer (it lights up, a hint names it)
// and has seldom been clicked, it mostly clicks next, and where nothing offered itself it now and
// then clicks all the same (a close box that does not light up).
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless.h"

// What the monkey is told of the game after a frame.
struct MonkeyView {
  int64_t screen = 0;    // any number that tells one screen from another, what is open on it included
  int64_t family = 0;    // any number shared by the screens of one scene
  bool typing = false;   // a name is being typed in
  bool busy = false;     // what the last click set going still goes on
  bool inGame = false;   // the screen belongs to a game in progress, not to the front end
  bool leaving = false;  // the game quits
  bool hint = false;     // something offers itself under the pointer (it lights up, a hint names it)
  int32_t scrollX = 0;   // the display's left edge in a screen wider than it, else 0
};

// What the monkey has learnt: the places that led somewhere, by screen, and how often each screen
// was entered. It goes from one session of the game to the next as text.
struct MonkeyMemory {
  // A remembered place: x in the screen's own coordinates (the display's plus scrollX), y on the
  // display, where it led and how often it did.
  struct Place {
    int32_t x = 0;
    int32_t y = 0;
    int64_t leadsTo = 0;
    uint32_t times = 0;
  };
  struct Screen {
    uint64_t entered = 0;
    int64_t family = 0;
    bool inGame = false;
    std::vector<Place> places;
    // The clicks tried in each cell of kCell pixels, column by column of kRows cells, as far as
    // the screen reaches to the right; and the widest the screen was seen.
    std::vector<uint32_t> tried;
    int32_t width = 800;
    // The clicks on it that quit the game.
    uint32_t quits = 0;
    // The clicks tried in the cell of (x, y).
    uint32_t TriedAt(int32_t x, int32_t y) const;
    // The clicks tried on it in all.
    uint64_t Clicks() const;
  };
  static constexpr int32_t kCell = 40;
  static constexpr int32_t kWidest = 8000;
  static constexpr int32_t kRows = 600 / kCell;
  // The screen a click leads to when it quits the game.
  static constexpr int64_t kQuit = -1;
  static constexpr size_t kPlacesPerScreen = 24;

  std::map<int64_t, Screen> screens;

  // Notes that a click at (x, y) on `from` led to `to`.
  void Learn(int64_t from, int32_t x, int32_t y, int64_t to);
  // Notes a click at (x, y) on a screen.
  void Tried(int64_t screen, int32_t x, int32_t y);
  // The cell of `tried` that holds (x, y).
  static size_t CellOf(int32_t x, int32_t y);
  std::string Write() const;
  // Takes text written by Write; false (and nothing taken) when it cannot be read.
  bool Read(const std::string& text);
};

class MonkeyInput {
 public:
  explicit MonkeyInput(uint64_t seed, MonkeyMemory memory = {}) : state_(seed), memory_(std::move(memory)) {}

  // Queues the input of the given frame (call it once for every frame, in order).
  void QueueFrame(uint64_t frame, HeadlessControl* control);
  // Tells what the screen shows after the last frame (call it between the frames).
  void See(const MonkeyView& view);

  const MonkeyMemory& memory() const { return memory_; }

 private:
  uint32_t Next();
  // 0 .. n - 1.
  uint32_t Below(uint32_t n) { return Next() % n; }
  void Post(HeadlessControl* control, uint64_t frame, uint32_t message, uintptr_t wParam = 0);
  void MoveTo(HeadlessControl* control, uint64_t frame, int32_t x, int32_t y);
  // The draws of one move are taken one statement after the other: as the arguments of one call
  // they would come in whatever order the compiler picks, and a seed would play differently in
  // each build. -reach .. reach.
  int32_t Spread(int32_t reach);
  // The pointer a little way off, at most reach pixels each way.
  void Drift(HeadlessControl* control, uint64_t frame, int32_t reach);
  // The pointer anywhere between left and left + width - 1 across, anywhere down.
  void JumpWithin(HeadlessControl* control, uint64_t frame, int32_t left, int32_t width);
  void StartAction(HeadlessControl* control, uint64_t frame);
  void Click(HeadlessControl* control, uint64_t frame, int32_t x, int32_t y);

  // A remembered place of this screen to go back to, the less seen its screen the likelier, or a
  // place of its family not yet tried here; false when none is known or the monkey explores
  // instead.
  bool PlaceToGoBackTo(int32_t* x, int32_t* y);
  // A place to explore: in a cell of the screen tried least often, anywhere in its width.
  std::pair<int32_t, int32_t> PlaceToTry();
  // Clicks at a place of the screen (x in its own coordinates), or points at the edge on its side
  // until it is in view.
  void GoTo(HeadlessControl* control, uint64_t frame, int32_t x, int32_t y);

  uint64_t state_;
  MonkeyMemory memory_;
  MonkeyView view_;
  // The click that may have led somewhere: where it was, on which screen, and for how many more
  // frames a change of the screen is taken as its doing.
  int32_t clickX_ = 0;
  int32_t clickY_ = 0;
  int64_t clickScreen_ = 0;
  uint32_t creditFrames_ = 0;
  int32_t x_ = 400;
  int32_t y_ = 300;
  uint32_t idleFrames_ = 0;
  // The press in progress: the button's release message, the frames until it, and whether the
  // pointer wanders meanwhile.
  uint32_t releaseMessage_ = 0;
  uint32_t holdFrames_ = 0;
  bool dragging_ = false;
  // Keys still to type, one a frame, ending with Enter when asked.
  uint32_t keysToType_ = 0;
  bool enterAfterTyping_ = false;
  // An arrow key held down: its code and the frames until it is let go.
  uint32_t heldKey_ = 0;
  uint32_t keyFrames_ = 0;
  // A remembered place out of view being scrolled to: its x on its screen and the frames left to
  // bring it into view (0: none sought).
  int32_t soughtX_ = 0;
  int64_t soughtScreen_ = 0;
  uint32_t seekFrames_ = 0;
  // The frames the screen has not scrolled while seeking, and its scroll the frame before.
  uint32_t stillFrames_ = 0;
  int32_t lastScrollX_ = 0;
  // A place that named itself under the pointer and has seldom been clicked: its x on its screen,
  // its y and the screen (0: none).
  int32_t hintedX_ = 0;
  int32_t hintedY_ = 0;
  int64_t hintedScreen_ = 0;
  // The place to try that was looked at last, on its screen (0: none), clicked next now and then
  // though nothing offered itself there.
  int32_t lookedX_ = 0;
  int32_t lookedY_ = 0;
  int64_t lookedScreen_ = 0;
};
