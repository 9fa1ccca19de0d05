// The four rooms of the company building where the sabotage tools are used: a text, one slot for a
// tool, a use and a leave button.
#include "dialogs/rooms.h"

#include "clock/letters.h"
#include "clock/shares.h"
#include "clock/statusbar.h"
#include "dialogs/dialog_kit.h"
#include "dialogs/dialogs.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/random.h"
#include "engine/surfaces.h"
#include "generated/letters/customers_won_over.h"
#include "generated/letters/nothing_to_take.h"
#include "generated/letters/rival_delayed.h"
#include "generated/letters/rival_reviews_suffer.h"
#include "state/market_rules.h"
#include "state/records.h"
#include "street/street.h"

int32_t g_objectDialogItem = 0;
int32_t g_objectDialogUsed = 0;

namespace {

// The room's pictures on the common sheet: its frame with the slot and the use and leave buttons
// printed on it, and the two buttons pressed.
enum RoomPicture : int32_t {
  kRoomFrame,
  kUsePressed,
  kLeavePressed,
};
constexpr SheetRegion kRoomRegions[] = {
    {kRoomFrame, "room frame", SurfaceCommon, {819, 313, 1163, 475}, BlitKeyed},
    {kUsePressed, "room use pressed", SurfaceCommon, {923, 259, 970, 304}, BlitOpaque},
    {kLeavePressed, "room leave pressed", SurfaceCommon, {972, 255, 1022, 304}, BlitOpaque},
};
static_assert(RegionsInOrder(kRoomRegions));
constexpr int32_t kRoomFrameX = 228, kRoomFrameY = 150;

constexpr HitArea kSlotArea{XRange{466, 535}, YRange{196, 263}};
constexpr PictureButton kUseButton{HitArea{XRange{238, 274}, YRange{255, 294}}, 237, 258, &kRoomRegions[kUsePressed]};
constexpr PictureButton kLeaveButton{HitArea{XRange{283, 323}, YRange{255, 294}}, 282, 254,
                                     &kRoomRegions[kLeavePressed]};

const PictureControl kRoomControls[] = {
    {"the room's slot", &kRoomRegions[kRoomFrame], kRoomFrameX, kRoomFrameY, kSlotArea, true},
    {"the room's use", &kRoomRegions[kRoomFrame], kRoomFrameX, kRoomFrameY, kUseButton.area, true},
    {"the room's leave", &kRoomRegions[kRoomFrame], kRoomFrameX, kRoomFrameY, kLeaveButton.area, true},
};

// The rival whose release a delay postpones, whose next game a penalty hurts and whose share a
// theft takes (0 rival 1, 1 rival 2).
struct RoomTargets {
  int32_t delayedRival;
  int32_t penalisedRival;
  int32_t robbedRival;
};

struct RoomRow {
  int32_t id;
  int32_t tools[2];  // accepted, in the order the slot tries them; 0 = none
  int32_t* doorFlag;
  int32_t leaveCode;        // FigureRecord.buildingRoute of the way out
  int32_t lastLetterEntry;  // mailbox entries 0..this take the letter
  RoomTargets targets;
};

const RoomRow kRooms[] = {
    {DialogSabotageRoomA, {ItemSabotageDelay, 0}, &g_doorOpenLowerRight, 15, 17, {0, -1, -1}},
    {DialogSabotageRoomB, {ItemSabotageDelay, 0}, &g_doorOpenUpperRight, 18, 179, {1, -1, -1}},
    {DialogSabotageRoomC, {ItemSabotagePenalty, ItemSabotageShare}, &g_doorOpenUpperMiddle, 21, 179, {-1, 1, 0}},
    {DialogSabotageRoomD, {ItemSabotagePenalty, ItemSabotageShare}, &g_doorOpenLowerLeft, 12, 179, {-1, 0, 1}},
};

const RoomRow* FindRoom(int32_t id) {
  for (const RoomRow& room : kRooms) {
    if (room.id == id) return &room;
  }
  return nullptr;
}

bool Accepts(const RoomRow& room, int32_t item) {
  return item != ItemNone && (room.tools[0] == item || room.tools[1] == item);
}

// The slot on a press: a tool the room takes goes from the hand into the empty slot, or back into
// the empty hand. The tools carry no value.
void UpdateSlot(const RoomRow& room) {
  if (g_popupClick != 1 || !PointerIn(kSlotArea)) return;
  for (int32_t tool : room.tools) {
    if (tool == 0) continue;
    if (g_carriedItem == tool && g_objectDialogItem == ItemNone) {
      g_objectDialogItem = tool;
      g_carriedItem = ItemNone;
      g_popupClick = 0;
      return;
    }
    if (g_carriedItem == ItemNone && g_objectDialogItem == tool) {
      g_carriedItem = tool;
      g_objectDialogItem = ItemNone;
      g_popupClick = 0;
      return;
    }
  }
}

// The tool in the slot spent on its rival, with the letter that reports it.
void UseTool(const RoomRow& room, int32_t tool) {
  const RoomTargets& t = room.targets;
  switch (tool) {
    case ItemSabotageDelay:
      PostLetter(kLetterRivalDelayed, 0, room.lastLetterEntry);
      g_rivals[t.delayedRival].releaseCountdown += GameRand() % 50;
      break;
    case ItemSabotagePenalty:
      g_rivalRatingPenalties[t.penalisedRival] += GameRand() % 11;
      PostLetter(kLetterRivalReviewsSuffer, 0, room.lastLetterEntry);
      break;
    case ItemSabotageShare: {
      int32_t& robbed = g_marketShares[t.robbedRival + 1];
      if (robbed >= kMagnetSharePoints) {
        PostLetter(kLetterCustomersWonOver, 0, room.lastLetterEntry);
        g_marketShares[0] += kMagnetSharePoints;
        robbed -= kMagnetSharePoints;
      } else {
        PostLetter(kLetterNothingToTake, 0, room.lastLetterEntry);
      }
      break;
    }
    default: break;
  }
}

// A button of the room: its pressed picture while the left button is held over it, true on the
// release over it. The room's buttons make no sound.
bool RoomButtonReleased(const PictureButton& button) {
  if (!PointerIn(button.area)) return false;
  if (g_popupClick == 1) DrawRegion(*button.picture, button.x, button.y);
  return g_popupClick == 2;
}

void RunRoom(const RoomRow& room, int32_t firstLine) {
  DrawRegion(kRoomRegions[kRoomFrame], kRoomFrameX, kRoomFrameY);
  DrawDialogText(firstLine, 210);
  UpdateSlot(room);
  // Only a tool this room takes counts as lying in its slot; another waits for a room that does.
  const int32_t tool = Accepts(room, g_objectDialogItem) ? g_objectDialogItem : ItemNone;
  if (tool != ItemNone) {
    if (const SheetRegion* icon = ItemIcon(tool, 0)) DrawRegion(*icon, 491, 220);
  }
  const bool usePressed = RoomButtonReleased(kUseButton);
  const bool leavePressed = RoomButtonReleased(kLeaveButton);
  const bool doorShut = *room.doorFlag == 0;
  if (usePressed && tool != ItemNone && doorShut) {
    g_figures[kPlayerFigure].buildingRoute = room.leaveCode;
    UseTool(room, tool);
    g_objectDialogUsed = 1;
    g_objectDialogItem = ItemNone;
    g_openDialog = 0;
    g_popupClick = 0;
  }
  if (leavePressed && tool == ItemNone && doorShut) {
    g_openDialog = 0;
    g_popupClick = 0;
    g_figures[kPlayerFigure].buildingRoute = room.leaveCode;
  }
}

}  // namespace

const SceneLayout kRoomLayout{"Company building rooms", {}, kRoomRegions, kRoomControls};

bool IsRoomDialog(int32_t id) { return FindRoom(id) != nullptr; }

void RunRoomDialog(int32_t id, int32_t firstLine) {
  if (const RoomRow* room = FindRoom(id)) RunRoom(*room, firstLine);
}
