#pragma once

// The control kit of the scenes: the one rectangle, hit areas with the game's hit rule, drawing a
// region of a sheet, the table a scene opens with (its sheets and the regions it draws from them),
// and the buttons the scenes share. A scene names each region once, in its table; its code draws
// from the table, and the data-pack test reads every table (SceneRow.layout, OverlayLayouts,
// PickedSheetLayouts) to check the pack's pictures against it.
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <utility>

#include "engine/colours.h"
#include "engine/textblock.h"
#include "platform/platform.h"

// Rect (platform/platform.h) is the one rectangle: as a sheet region the source of a copy, right
// and bottom exclusive. A control's hit area is a HitArea, a Rect made only from an x range and a
// y range, each of a type of its own, so that the two cannot change places without a compile
// error (nor can four bare numbers or a plain Rect stand for them):
//   HitArea{XRange{left, right}, YRange{top, bottom}}
// reads "x left..right, y top..bottom" and holds the pointer when left < x <= right and
// top < y <= bottom (the game's hit rule). With kBothEndsIn, for an area written with both ends
// included ("x 468..493, y 258..331": the office's objects, the street's places, the concept
// editor), its left and top edges belong to it as well.
struct XRange {
  constexpr explicit XRange(int32_t left, int32_t right) : left(left), right(right) {}
  int32_t left, right;
};
struct YRange {
  constexpr explicit YRange(int32_t top, int32_t bottom) : top(top), bottom(bottom) {}
  int32_t top, bottom;
};
// Which ends of a hit area's ranges belong to it: the right and bottom ones (the game's rule), or
// both.
enum class HitEnds { FarEndsIn, BothEndsIn };
constexpr HitEnds kBothEndsIn = HitEnds::BothEndsIn;
struct HitArea : Rect {
  constexpr HitArea(XRange x, YRange y, HitEnds ends = HitEnds::FarEndsIn)
      : Rect{ends == HitEnds::BothEndsIn ? x.left - 1 : x.left, ends == HitEnds::BothEndsIn ? y.top - 1 : y.top,
             x.right, y.bottom} {}
};
// The game's hit rule: left < x <= right and top < y <= bottom.
constexpr bool Contains(const HitArea& area, int32_t x, int32_t y) {
  return x > area.left && x <= area.right && y > area.top && y <= area.bottom;
}
// The pointer is in the area.
bool PointerIn(const HitArea& area);
// Counts what the screen offered under the pointer since it was last set to 0: the hit tests that
// found the pointer in their area and the hints shown beside it. The game never reads it; a tool
// that plays the game (the soak's monkey) does, to tell where there is something to click.
extern uint32_t g_pointerOffers;

// How DrawSurfaceRect copies: opaque, or leaving out the sheet's key colour.
enum BlitMode : int32_t {
  BlitOpaque = 0,
  BlitKeyed = 1,
};

// Copies `source` of the sheet of a SurfaceId with its top-left at (x, y).
void DrawSheetRect(int32_t surfaceId, int32_t x, int32_t y, const Rect& source, BlitMode mode);

// A named region of a sheet: the row's place in its table (checked by RegionsInOrder), its name, the
// surface it is copied from, its source rectangle and how it is copied.
struct SheetRegion {
  int32_t id;
  const char* name;
  int32_t surfaceId;
  Rect source;
  BlitMode mode;
};
// Draws a region with its top-left at (x, y).
void DrawRegion(const SheetRegion& region, int32_t x, int32_t y);

// True when every row of a region table stands at the place of its id, so that a table indexed by
// an enum of its regions cannot drift from it: static_assert(RegionsInOrder(kXxxRegions)).
template <size_t N>
constexpr bool RegionsInOrder(const SheetRegion (&regions)[N]) {
  for (size_t i = 0; i < N; ++i) {
    if (regions[i].id != static_cast<int32_t>(i)) return false;
  }
  return true;
}

// A sheet a scene loads into one of the per-scene surfaces on its first frame; `key` is its colour
// key (kNoColorKey for none).
constexpr COLORREF kNoColorKey = 0xFFFFFFFF;
struct SceneSheet {
  int32_t surfaceId;
  const char* file;
  COLORREF key;
};

// A control that is part of a bigger picture (a button printed on a dialog's frame, a slot of a
// room): the region of its table that carries it, where that picture's top-left goes on the
// screen, and the control's hit area there. `plainAround`: the picture is plain around the
// control, so that it shows where the control ends. The data-pack test checks that the picture
// shows the control over its area. `edges`: JoinTheRoom for a place of a room's picture, whose
// furniture joins the room around it, so that nothing of the picture shows where the control
// ends (the check that the picture is centred in its area leaves it out).
enum class PictureEdges { Seen, JoinTheRoom };
struct PictureControl {
  const char* name;
  const SheetRegion* picture;
  int32_t x, y;
  HitArea area;
  bool plainAround;
  PictureEdges edges = PictureEdges::Seen;
};

// A control the scene draws itself over the pictures (a text button's label, a minus and plus
// drawn beside a figure), which no picture of its table shows: its name and its hit area, so that
// the tests press it where the scene puts it.
struct DrawnControl {
  const char* name;
  HitArea area;
};

// Where a place's hint stands while the pointer is on it: left or right of the pointer
// (ShowHintLeft, ShowHintRight); at the place's help point (a button of a row, whose hint stands
// beside the row, where a bubble at the pointer would cover the row's other buttons); or in a
// bubble the scene draws itself, with more than the line in it.
enum class HintSide { Left, Right, AtHelpPoint, OwnBubble };
// The help point of a place whose hint the help button does not show.
constexpr int32_t kNoHelpPoint = INT32_MIN;

// A place of a scene that names itself: its hit area, its line of text\hints.txt (its fields
// filled from `fields`), where the hint stands while the pointer is on it, and its help point: the
// bubble's top-left corner while the help button is held (ShowHintAt), and for AtHelpPoint also
// while the pointer is on the place. A scene keeps its places in its table and shows them from
// there, so that the tests take them from the table too.
struct HintPlace {
  HitArea area;
  int32_t line;
  HintSide side;
  int32_t helpX = kNoHelpPoint, helpY = kNoHelpPoint;
  std::span<const TextField> fields = {};
};
// The place's hint where it stands while the pointer is on it (a place of OwnBubble shows
// nothing here); the scene has found the pointer on the place.
void ShowPlaceHint(const HintPlace& place);
// The help button's hints of the places that have a help point, each there, in the table's order.
void ShowHelpHints(std::span<const HintPlace> places);
// The places of a table whose rows carry one as `hint`, for the scene's layout.
template <const auto& kRows, std::size_t... I>
constexpr std::array<HintPlace, sizeof...(I)> HintPlacesOf(std::index_sequence<I...>) {
  return {kRows[I].hint...};
}
template <const auto& kRows>
constexpr auto HintPlacesOf() {
  return HintPlacesOf<kRows>(std::make_index_sequence<std::size(kRows)>());
}

// The table a scene (or a part drawn over every scene) opens with: its name, the sheets it loads,
// the regions it draws, the controls its pictures carry and those it draws itself, and its places
// that name themselves; regions of a fixed sheet (SurfaceCommon, SurfacePointer, ...) name the
// fixed sheet's surface and need no row in `sheets`.
struct SceneLayout {
  const char* name;
  std::span<const SceneSheet> sheets;
  std::span<const SheetRegion> regions;
  std::span<const PictureControl> controls = {};
  std::span<const DrawnControl> drawnControls = {};
  std::span<const HintPlace> hints = {};
};
// The first frame's loading: each sheet of the table into its surface, with its key.
void LoadSceneSheets(const SceneLayout& layout);

// What a scene resets on its first frame, each step adding to the one before: the clicks that led
// into it; the request to leave it; the panel, tab and sub-panel it shows; the page it shows.
enum class SceneEntry { Clicks, LeaveRequest, Panels, Page };
// A scene's first frame: its sheets loaded (LoadSceneSheets), the scene marked loaded and what
// `entry` names reset; the scene sets up the rest of its own state after it.
void EnterScene(const SceneLayout& layout, SceneEntry entry = SceneEntry::Clicks);
// The file of the sheet a region of a layout is drawn from: its scene sheet, or the fixed sheet the
// start-up loads into that surface; nullptr when there is none.
const char* RegionSheetFile(const SceneLayout& layout, const SheetRegion& region);

// ---------------------------------------------------------------------------------------------
// Buttons

// A button drawn from a sheet region: the pointer hits it in `area`, and its picture is drawn with
// its top-left at (x, y).
struct PictureButton {
  HitArea area;
  int32_t x, y;
  const SheetRegion* picture;
};

// A text button: its label drawn with the block's colour at (x, y), and a second time in `hover`
// while the pointer is in `area`; true on the left button's release there (the release is used
// up). The block's colour is `normal` again afterwards.
bool TextButton(TextBlock& text, int32_t x, int32_t y, const char* label, const HitArea& area, COLORREF normal = kBlack,
                COLORREF hover = kBlue);

// A button that acts once, on the left button's release over it, with its pressed picture drawn
// while the button is held over it; the release is used up.
bool SmallButton(const PictureButton& button);

// A hold-repeat button: it acts on the first frame of a press and, once g_holdFrames has counted to
// kHoldRepeatFrames, on every frame the press lasts; its pressed picture shows while it is held.
// The counter is shared with every other repeat button and starts again only while the pointer
// rests on this one with the button up. The release is used up and plays the click, unless silent.
// A button printed on the scene's picture has no pressed picture (nullptr).
constexpr int32_t kHoldRepeatFrames = 20;
enum class HoldStep { None, First, Repeat };
enum class HoldRelease { Click, Silent };
HoldStep HoldRepeatButton(const PictureButton& button, HoldRelease release = HoldRelease::Click);

// A button whose scene decides what its release does: true while the pointer is on its area, with
// its pressed picture drawn while the left button is held there.
bool HeldPicture(const PictureButton& button);

// A picture that lights up while the pointer is on its area (the menus' highlights): drawn, and
// true, while the pointer is in the area.
bool HoverPicture(const PictureButton& button);

// ---------------------------------------------------------------------------------------------
// Halls

// A scene whose hall opens its one panel with a press: the marketing agency, the licence auction
// and the sabotage shop. The hall is page 0 of g_scenePage, the panel page 1.
struct HallPage {
  HintPlace hint;  // where a press opens the panel, and the hall's hint
};

// A frame of such a scene after the scene has drawn its pictures. While the hall shows: the hint
// at the help spot while the help button is held, the hint beside the pointer over the area, and
// a left press there uses up the clicks, plays the click and opens the panel. Then `panel` runs
// while the panel shows (already on the frame of that press; the panel itself closes on a right
// press), and otherwise a right press above the status bar runs `leave`.
void RunHallPage(const HallPage& hall, void (*panel)(), void (*leave)());
