#include "app/monkey.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <tuple>

namespace {

// The keys a player types into a name: letters, digits, the space and the signs of the key table.
constexpr int kTypedKeys[] = {65,       66,       67,       68,       69,       70,       71,           72,
                              73,       74,       75,       76,       77,       78,       79,           80,
                              81,       82,       83,       84,       85,       86,       87,           88,
                              89,       90,       48,       49,       50,       51,       52,           53,
                              54,       55,       56,       57,       VK_SPACE, VK_OEM_1, VK_OEM_MINUS, VK_OEM_PERIOD,
                              VK_OEM_3, VK_OEM_4, VK_OEM_5, VK_OEM_7, VK_OTHER};

// A change of the screen within this many frames after a click's release (or after what the click
// set going has stopped) is the click's doing.
constexpr uint32_t kCreditFrames = 12;
// Clicks that go back to a remembered place, in percent of the left clicks on a screen that has
// any: from the least, where every screen they lead to is well known, to the most, where one is new.
constexpr uint64_t kLeastGoBackPercent = 15;
constexpr uint64_t kMostGoBackPercent = 80;
// The weight of a place that leads to a screen never entered; it falls with each entry.
constexpr uint64_t kNew = 1u << 20;
// The weight of a place borrowed from another screen of the family, never tried on this one; it
// falls with the clicks tried there.
constexpr uint64_t kBorrowed = kNew / 8;
// The most places weighed for one click.
constexpr size_t kMostCandidates = 256;
// While busy, the chance of acting anyway is one in this many frames.
constexpr uint32_t kPatience = 150;
// Two clicks within this many pixels of each other are at one place.
constexpr int32_t kSamePlace = 8;
// The longest scroll towards a remembered place out of view, in frames.
constexpr uint32_t kSeekFrames = 400;
// A scroll that has not moved for this many frames is given up.
constexpr uint32_t kStillFrames = 30;
// A remembered place is clicked when it lies this far inside the display's sides.
constexpr int32_t kInView = 40;
// A screen with fewer clicks tried on it than this is looked over before the monkey goes back to
// the places learnt on it.
constexpr uint64_t kLookOverClicks = 16;
// A hint under the pointer draws a click while its cell has had fewer clicks than this.
constexpr uint32_t kHintClicks = 3;

}  // namespace

// ---------------------------------------------------------------------------------------------
// The memory

void MonkeyMemory::Learn(int64_t from, int32_t x, int32_t y, int64_t to) {
  if (to == kQuit) ++screens[from].quits;
  std::vector<Place>& places = screens[from].places;
  for (Place& place : places) {
    if (place.leadsTo == to && std::abs(place.x - x) <= kSamePlace && std::abs(place.y - y) <= kSamePlace) {
      ++place.times;
      return;
    }
  }
  if (places.size() < kPlacesPerScreen) {
    places.push_back({x, y, to, 1});
    return;
  }
  // The place that led somewhere least often gives way.
  *std::min_element(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.times < b.times; }) = {
      x, y, to, 1};
}

size_t MonkeyMemory::CellOf(int32_t x, int32_t y) {
  return static_cast<size_t>(std::clamp(x, 0, kWidest - 1) / kCell * kRows + std::clamp(y, 0, 599) / kCell);
}

void MonkeyMemory::Tried(int64_t id, int32_t x, int32_t y) {
  Screen& screen = screens[id];
  const size_t cell = CellOf(x, y);
  if (cell >= screen.tried.size()) screen.tried.resize((cell / kRows + 1) * kRows, 0);
  ++screen.tried[cell];
}

uint64_t MonkeyMemory::Screen::Clicks() const {
  uint64_t clicks = 0;
  for (const uint32_t times : tried) clicks += times;
  return clicks;
}

uint32_t MonkeyMemory::Screen::TriedAt(int32_t x, int32_t y) const {
  const size_t cell = CellOf(x, y);
  return cell < tried.size() ? tried[cell] : 0;
}

std::string MonkeyMemory::Write() const {
  std::ostringstream out;
  for (const auto& [id, screen] : screens) {
    out << "screen " << id << ' ' << screen.entered << ' ' << (screen.inGame ? 1 : 0) << ' ' << screen.width << ' '
        << screen.quits << ' ' << screen.family << '\n';
    for (const Place& place : screen.places) {
      out << "place " << place.x << ' ' << place.y << ' ' << place.leadsTo << ' ' << place.times << '\n';
    }
    for (size_t cell = 0; cell < screen.tried.size(); ++cell) {
      if (screen.tried[cell] != 0) out << "tried " << cell << ' ' << screen.tried[cell] << '\n';
    }
  }
  return out.str();
}

bool MonkeyMemory::Read(const std::string& text) {
  std::map<int64_t, Screen> read;
  std::istringstream in(text);
  Screen* current = nullptr;
  for (std::string word; in >> word;) {
    if (word == "screen") {
      int64_t id = 0;
      int inGame = 0;
      Screen screen;
      if (!(in >> id >> screen.entered >> inGame >> screen.width >> screen.quits >> screen.family) ||
          read.count(id) != 0 || screen.width < 800 || screen.width > kWidest) {
        return false;
      }
      screen.inGame = inGame != 0;
      current = &(read[id] = screen);
    } else if (word == "tried" && current) {
      size_t cell = 0;
      uint32_t times = 0;
      if (!(in >> cell >> times) || cell >= static_cast<size_t>(kWidest / kCell) * kRows) return false;
      if (cell >= current->tried.size()) current->tried.resize((cell / kRows + 1) * kRows, 0);
      current->tried[cell] = times;
    } else if (word == "place" && current && current->places.size() < kPlacesPerScreen) {
      Place place;
      if (!(in >> place.x >> place.y >> place.leadsTo >> place.times)) return false;
      current->places.push_back(place);
    } else {
      return false;
    }
  }
  screens.swap(read);
  return true;
}

// ---------------------------------------------------------------------------------------------
// The input

uint32_t MonkeyInput::Next() {
  // splitmix64: the game's own generator stays untouched.
  state_ += 0x9E3779B97F4A7C15ull;
  uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<uint32_t>((z ^ (z >> 31)) >> 16);
}

void MonkeyInput::See(const MonkeyView& view) {
  const bool changed = view.screen != view_.screen || (view.leaving && !view_.leaving);
  if (changed) {
    if (creditFrames_ > 0)
      memory_.Learn(clickScreen_, clickX_, clickY_, view.leaving ? MonkeyMemory::kQuit : view.screen);
    creditFrames_ = 0;
    seekFrames_ = 0;
  } else if (view.busy && creditFrames_ > 0) {
    creditFrames_ = kCreditFrames;
  } else if (creditFrames_ > 0) {
    --creditFrames_;
  }
  if (!view.leaving) {
    MonkeyMemory::Screen& screen = memory_.screens[view.screen];
    if (changed) ++screen.entered;
    screen.inGame = view.inGame;
    screen.family = view.family;
    screen.width = std::max(screen.width, std::min(view.scrollX + 800, MonkeyMemory::kWidest));
    const int32_t x = x_ + view.scrollX;
    if (view.hint && screen.TriedAt(x, y_) < kHintClicks) {
      hintedX_ = x;
      hintedY_ = y_;
      hintedScreen_ = view.screen;
    }
  }
  view_ = view;
}

bool MonkeyInput::PlaceToGoBackTo(int32_t* x, int32_t* y) {
  const auto found = memory_.screens.find(view_.screen);
  if (found == memory_.screens.end()) return false;
  const MonkeyMemory::Screen& screen = found->second;
  struct Candidate {
    int32_t x, y;
    uint64_t weight;
  };
  std::vector<Candidate> candidates;
  uint64_t sum = 0;
  for (const MonkeyMemory::Place& place : screen.places) {
    uint64_t weight = 1;
    if (place.leadsTo != MonkeyMemory::kQuit) {
      const auto to = memory_.screens.find(place.leadsTo);
      const uint64_t entered = to == memory_.screens.end() ? 0 : to->second.entered;
      weight = kNew / (1 + std::min<uint64_t>(entered, kNew));
      if (to != memory_.screens.end()) {
        // Leaving the game is for a front end it has not looked over yet.
        if (view_.inGame && !to->second.inGame && to->second.Clicks() >= kLookOverClicks) weight /= 64;
        weight /= 1 + 8 * std::min(to->second.quits, 1u << 16);
      }
      weight = std::max<uint64_t>(weight, 2);
    }
    candidates.push_back({place.x, place.y, weight});
    sum += weight;
  }
  // The places that led somewhere from the family's other screens and are not known here yet: the
  // fewer clicks tried at one here, the likelier. Only screens that scroll as this one does lend
  // theirs: a place of the scrolled street means nothing on the still picture of a window open
  // over it.
  const auto knownHere = [&candidates](int32_t x, int32_t y) {
    return std::any_of(candidates.begin(), candidates.end(), [x, y](const Candidate& c) {
      return std::abs(c.x - x) <= kSamePlace && std::abs(c.y - y) <= kSamePlace;
    });
  };
  for (const auto& [id, other] : memory_.screens) {
    if (id == view_.screen || other.family != screen.family || (other.width > 800) != (screen.width > 800) ||
        candidates.size() >= kMostCandidates) {
      continue;
    }
    for (const MonkeyMemory::Place& place : other.places) {
      if (place.leadsTo == MonkeyMemory::kQuit || knownHere(place.x, place.y)) continue;
      const uint64_t tried = screen.TriedAt(place.x, place.y);
      const uint64_t weight = std::max<uint64_t>(2, kBorrowed / ((1 + tried) * (1 + tried)));
      candidates.push_back({place.x, place.y, weight});
      sum += weight;
    }
  }
  if (candidates.empty()) return false;
  // The newer the screens the places lead to, the likelier the monkey goes back to one; where all
  // of them are well known it mostly tries something else. A screen it has clicked on only a few
  // times it looks over first, as a player reads a new screen before he picks one of its ways out.
  uint64_t goBack = kLeastGoBackPercent + std::min<uint64_t>(kMostGoBackPercent - kLeastGoBackPercent,
                                                             (kMostGoBackPercent - kLeastGoBackPercent) * sum / kNew);
  const uint64_t clicksHere = screen.Clicks();
  if (clicksHere < kLookOverClicks) goBack = goBack * (1 + clicksHere) / (1 + kLookOverClicks);
  if (Below(100) >= goBack) return false;
  const uint64_t high = Next();
  uint64_t pick = ((high << 32) | Next()) % sum;
  for (const Candidate& candidate : candidates) {
    if (pick < candidate.weight) {
      *x = candidate.x;
      *y = candidate.y;
      return true;
    }
    pick -= candidate.weight;
  }
  *x = candidates.back().x;
  *y = candidates.back().y;
  return true;
}

void MonkeyInput::Post(HeadlessControl* control, uint64_t frame, uint32_t message, uintptr_t wParam) {
  control->AddInput(frame, MSG{nullptr, message, wParam, message == WM_MOUSEMOVE ? MakePointerParam(x_, y_) : 0});
}

void MonkeyInput::MoveTo(HeadlessControl* control, uint64_t frame, int32_t x, int32_t y) {
  x_ = std::clamp(x, 0, 799);
  y_ = std::clamp(y, 0, 599);
  Post(control, frame, WM_MOUSEMOVE);
}

int32_t MonkeyInput::Spread(int32_t reach) {
  return static_cast<int32_t>(Below(static_cast<uint32_t>(2 * reach + 1))) - reach;
}

void MonkeyInput::Drift(HeadlessControl* control, uint64_t frame, int32_t reach) {
  const int32_t dx = Spread(reach);
  MoveTo(control, frame, x_ + dx, y_ + Spread(reach));
}

void MonkeyInput::JumpWithin(HeadlessControl* control, uint64_t frame, int32_t left, int32_t width) {
  const int32_t x = left + static_cast<int32_t>(Below(static_cast<uint32_t>(width)));
  MoveTo(control, frame, x, static_cast<int32_t>(Below(600)));
}

void MonkeyInput::Click(HeadlessControl* control, uint64_t frame, int32_t x, int32_t y) {
  MoveTo(control, frame, x, y);
  clickX_ = x_ + view_.scrollX;
  clickY_ = y_;
  clickScreen_ = view_.screen;
  Post(control, frame, WM_LBUTTONDOWN);
  releaseMessage_ = WM_LBUTTONUP;
  const uint32_t kind = Below(20);
  holdFrames_ = kind < 17 ? 1 + Below(3) : 10 + Below(80);
  dragging_ = kind == 19;
  creditFrames_ = holdFrames_ + kCreditFrames;
  memory_.Tried(clickScreen_, clickX_, clickY_);
}

void MonkeyInput::GoTo(HeadlessControl* control, uint64_t frame, int32_t x, int32_t y) {
  const int32_t shown = x - view_.scrollX;
  const bool scrolls = memory_.screens[view_.screen].width > 800;
  if (!scrolls || (shown >= kInView && shown <= 799 - kInView)) {
    const int32_t dx = Spread(4);
    Click(control, frame, shown + dx, y + Spread(4));
    return;
  }
  // Out of view: the pointer goes to the edge on its side, which scrolls the screen.
  soughtX_ = x;
  soughtScreen_ = view_.screen;
  seekFrames_ = kSeekFrames;
  stillFrames_ = 0;
  lastScrollX_ = view_.scrollX;
  MoveTo(control, frame, shown < kInView ? 1 : 798, y);
}

std::pair<int32_t, int32_t> MonkeyInput::PlaceToTry() {
  const MonkeyMemory::Screen& screen = memory_.screens[view_.screen];
  const int32_t columns = (screen.width + MonkeyMemory::kCell - 1) / MonkeyMemory::kCell;
  std::vector<uint32_t> weights(static_cast<size_t>(columns * MonkeyMemory::kRows));
  uint64_t sum = 0;
  for (size_t cell = 0; cell < weights.size(); ++cell) {
    const uint64_t times = cell < screen.tried.size() ? screen.tried[cell] : 0;
    weights[cell] = static_cast<uint32_t>(std::max<uint64_t>(1, (1u << 16) / ((1 + times) * (1 + times))));
  }
  // Around a place that quit the game nothing is tried.
  for (const MonkeyMemory::Place& place : screen.places) {
    if (place.leadsTo != MonkeyMemory::kQuit) continue;
    for (int32_t dx = -1; dx <= 1; ++dx) {
      for (int32_t dy = -1; dy <= 1; ++dy) {
        const int32_t column = place.x / MonkeyMemory::kCell + dx, row = place.y / MonkeyMemory::kCell + dy;
        if (column >= 0 && column < columns && row >= 0 && row < MonkeyMemory::kRows) {
          weights[static_cast<size_t>(column) * MonkeyMemory::kRows + static_cast<size_t>(row)] = 0;
        }
      }
    }
  }
  for (uint32_t weight : weights) sum += weight;
  if (sum == 0) {
    weights.assign(weights.size(), 1);
    sum = weights.size();
  }
  // At most 200 columns of 15 cells of 2^16: the sum stays below 2^28.
  uint32_t pick = Below(static_cast<uint32_t>(sum));
  size_t cell = 0;
  while (cell + 1 < weights.size() && pick >= weights[cell]) pick -= weights[cell++];
  const int32_t column = static_cast<int32_t>(cell) / MonkeyMemory::kRows,
                row = static_cast<int32_t>(cell) % MonkeyMemory::kRows;
  return {column * MonkeyMemory::kCell + static_cast<int32_t>(Below(MonkeyMemory::kCell)),
          row * MonkeyMemory::kCell + static_cast<int32_t>(Below(MonkeyMemory::kCell))};
}

void MonkeyInput::QueueFrame(uint64_t frame, HeadlessControl* control) {
  if (holdFrames_ > 0) {
    if (dragging_) Drift(control, frame, 20);
    if (--holdFrames_ == 0) Post(control, frame, releaseMessage_);
    return;
  }
  if (keyFrames_ > 0) {
    if (--keyFrames_ == 0) Post(control, frame, WM_KEYUP, heldKey_);
    return;
  }
  if (keysToType_ > 0) {
    const bool shifted = Below(6) == 0;
    const uint32_t key = static_cast<uint32_t>(kTypedKeys[Below(sizeof kTypedKeys / sizeof kTypedKeys[0])]);
    if (shifted) Post(control, frame, WM_KEYDOWN, VK_SHIFT);
    Post(control, frame, WM_KEYDOWN, key);
    Post(control, frame, WM_KEYUP, key);
    if (shifted) Post(control, frame, WM_KEYUP, VK_SHIFT);
    if (--keysToType_ == 0 && enterAfterTyping_) {
      Post(control, frame, WM_KEYDOWN, VK_RETURN);
      Post(control, frame, WM_KEYUP, VK_RETURN);
    }
    return;
  }
  if (seekFrames_ > 0) {
    // The pointer rests at the edge until the place is in view; then it is clicked.
    const int32_t x = soughtX_ - view_.scrollX;
    // A screen that has stopped scrolling will not bring the place any nearer.
    stillFrames_ = view_.scrollX == lastScrollX_ ? stillFrames_ + 1 : 0;
    lastScrollX_ = view_.scrollX;
    if (view_.screen != soughtScreen_ || --seekFrames_ == 0 || stillFrames_ > kStillFrames) {
      seekFrames_ = 0;
      MoveTo(control, frame, 400, y_);
    } else if (x >= kInView && x <= 799 - kInView) {
      seekFrames_ = 0;
      GoTo(control, frame, soughtX_, y_);
    }
    return;
  }
  if (idleFrames_ > 0) {
    --idleFrames_;
    if (Below(4) == 0) Drift(control, frame, 10);
    return;
  }
  if (view_.busy && Below(kPatience) != 0) {
    // Waiting, the pointer wanders and now and then looks somewhere else, where a hint may show.
    if (Below(32) == 0) {
      JumpWithin(control, frame, kInView, 800 - 2 * kInView);
    } else if (Below(16) == 0) {
      Drift(control, frame, 10);
    }
    return;
  }
  StartAction(control, frame);
  // Mostly the next action soon; now and then a pause, as when reading.
  idleFrames_ = Below(8) == 0 ? 10 + Below(60) : Below(4);
}

void MonkeyInput::StartAction(HeadlessControl* control, uint64_t frame) {
  if (view_.typing && Below(5) != 0) {
    keysToType_ = 1 + Below(14);
    enterAfterTyping_ = Below(4) != 0;
    return;
  }
  const bool lookedHere = lookedScreen_ != 0 && lookedScreen_ == view_.screen;
  lookedScreen_ = 0;
  if (hintedScreen_ != 0) {
    const bool here = hintedScreen_ == view_.screen;
    hintedScreen_ = 0;
    if (here && Below(10) < 7) {
      GoTo(control, frame, hintedX_, hintedY_);
      return;
    }
  }
  // What offered nothing where the monkey looked may still take a click (a close box that does
  // not light up).
  if (lookedHere && Below(2) == 0) {
    GoTo(control, frame, lookedX_, lookedY_);
    return;
  }
  const uint32_t roll = Below(100);
  if (roll < 12) {  // the pointer somewhere else
    JumpWithin(control, frame, 0, 800);
  } else if (roll < 72) {  // a left click, back to a place that led somewhere or to try another
    int32_t x = 0, y = 0;
    if (PlaceToGoBackTo(&x, &y)) {
      GoTo(control, frame, x, y);
      return;
    }
    std::tie(x, y) = PlaceToTry();
    // A place to try that is in view is mostly looked at first: what offers itself there is
    // clicked next, as a hint.
    const int32_t shown = x - view_.scrollX;
    if (shown >= 0 && shown <= 799 && Below(4) != 0) {
      MoveTo(control, frame, shown, y);
      lookedX_ = x;
      lookedY_ = y;
      lookedScreen_ = view_.screen;
      return;
    }
    GoTo(control, frame, x, y);
  } else if (roll < 76) {  // a right click (it mostly leaves a room)
    if (Below(2) == 0) JumpWithin(control, frame, 0, 800);
    Post(control, frame, WM_RBUTTONDOWN);
    releaseMessage_ = WM_RBUTTONUP;
    holdFrames_ = 1 + Below(3);
    dragging_ = false;
    creditFrames_ = 0;
  } else if (roll < 84) {  // a name typed, often ended with Enter
    keysToType_ = 1 + Below(14);
    enterAfterTyping_ = Below(3) != 0;
    creditFrames_ = 0;
  } else if (roll < 90) {  // Enter or Space alone
    const uint32_t key = Below(2) == 0 ? VK_RETURN : VK_SPACE;
    Post(control, frame, WM_KEYDOWN, key);
    Post(control, frame, WM_KEYUP, key);
    creditFrames_ = 0;
  } else if (roll < 93) {  // Backspace
    Post(control, frame, WM_KEYDOWN, VK_BACK);
    Post(control, frame, WM_KEYUP, VK_BACK);
    creditFrames_ = 0;
  } else {  // an arrow key held a while: long where the screen scrolls (the street), else briefly
    heldKey_ = Below(2) == 0 ? VK_LEFT : VK_RIGHT;
    keyFrames_ = memory_.screens[view_.screen].width > 800 ? 5 + Below(120) : 1 + Below(4);
    Post(control, frame, WM_KEYDOWN, heldKey_);
    creditFrames_ = 0;
  }
}
