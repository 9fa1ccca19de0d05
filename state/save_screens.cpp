#include "state/save_screens.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/bitmapfont.h"
#include "engine/colours.h"
#include "engine/controls.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "generated/text_lines/sonstiges.h"
#include "platform/save_folder.h"
#include "state/frontend.h"
#include "state/records.h"
#include "state/save_file.h"
#include "state/small_files.h"
#include "state/uses_from_above.h"

namespace {

// The two screens' tables: the same background with the buttons sheet each names its own way, the
// regions they draw from them, and the back button.
enum SlotScreenPicture : int32_t {
  kBackground,
  kLoadHeading,
  kSaveHeading,
  kBackPressed,
};
constexpr SceneSheet kLoadSheets[] = {
    {SurfaceSceneBackground, "Grafik\\Laden.bmp", kNoColorKey},
    {SurfaceSceneButtons, "Grafik\\optionen b1.bmp", kNoColorKey},
};
constexpr SceneSheet kSaveSheets[] = {
    {SurfaceSceneBackground, "Grafik\\Laden.bmp", kNoColorKey},
    {SurfaceSceneButtons, "Grafik\\Optionen b1.bmp", kNoColorKey},
};
constexpr SheetRegion kSlotScreenRegions[] = {
    {kBackground, "slot screen", SurfaceSceneBackground, {0, 0, 800, 600}, BlitOpaque},
    {kLoadHeading, "load heading", SurfaceSceneButtons, {0, 269, 348, 315}, BlitOpaque},
    {kSaveHeading, "save heading", SurfaceSceneButtons, {160, 225, 590, 266}, BlitOpaque},
    {kBackPressed, "slot screen back pressed", SurfaceSceneButtons, {0, 317, 276, 362}, BlitOpaque},
};
static_assert(RegionsInOrder(kSlotScreenRegions));
constexpr PictureButton kBackButton{HitArea{XRange{279, 556}, YRange{465, 511}}, 280, 466,
                                    &kSlotScreenRegions[kBackPressed]};

void Draw(SlotScreenPicture picture, int32_t x, int32_t y) { DrawRegion(kSlotScreenRegions[picture], x, y); }

// The rows of the two screens: where each slot's name is drawn and the row's rectangle.
struct SlotRow {
  int32_t nameX, nameY;  // on the load screen; the save screen draws row 5 one pixel lower
  int32_t top, bottom;   // x 270..572
};
const SlotRow kSlotRows[kSaveSlotCount] = {
    {277, 241, 235, 256}, {277, 281, 275, 298}, {277, 321, 315, 338},
    {277, 361, 355, 379}, {277, 401, 395, 419}, {355, 441, 435, 459},
};

bool MouseInRow(int slot) {
  return PointerIn(HitArea{XRange{270, 572}, YRange{kSlotRows[slot - 1].top, kSlotRows[slot - 1].bottom}});
}

// Elements 0..19 of a slot's name buffer with a bitmap font.
void DrawSlotName(int slot, int32_t y, int32_t fontSurface) {
  DrawBitmapTitle(g_saveSlotNames[slot - 1], kSlotRows[slot - 1].nameX, y, fontSurface);
}

// The month of a day of the year as "01." .. "12."; nullptr for a day outside 1..366.
const char* MonthText(int32_t day) {
  static const int32_t kMonthStarts[12] = {1, 32, 61, 92, 122, 153, 183, 214, 245, 275, 306, 336};
  static const char* const kMonths[12] = {"01.", "02.", "03.", "04.", "05.", "06.",
                                          "07.", "08.", "09.", "10.", "11.", "12."};
  if (day < 1 || day > 366) return nullptr;
  int month = 0;
  while (month < 11 && day >= kMonthStarts[month + 1]) ++month;
  return kMonths[month];
}

// The heading plate and the save screen's hint, each centred on the panel (x 180..620).
constexpr int32_t kLoadHeadingX = 226;
constexpr int32_t kSaveHintX = 185;

// The autosave's date in the default font: the first of its month, the month and the year; nothing
// while there is no autosave (no game has reached a month start in this folder).
void DrawAutosaveDate(COLORREF colour) {
  if (g_autosaveYear <= 0) return;
  if (!GetSurfaceDC(g_backBuffer, &g_backBufferDC)) return;
  SetTextColor(g_backBufferDC, colour);
  SetBkMode(g_backBufferDC, TRANSPARENT);
  TextOutA(g_backBufferDC, 277, 440, "01.", 3);
  if (const char* month = MonthText(g_autosaveDay)) TextOutA(g_backBufferDC, 295, 440, month, 3);
  DrawNumberText(g_backBufferDC, 315, 440, g_autosaveYear);
  ReleaseSurfaceDC(g_backBuffer, g_backBufferDC);
  g_backBufferDC = nullptr;
}

// The name files of slots 1..count not read yet during this visit.
void ReadSlotNames(int count) {
  for (int slot = 1; slot <= count; ++slot) {
    if (g_slotFilesRead[slot - 1] != 0) continue;
    g_slotFilesRead[slot - 1] = 1;
    ReadSlotNameFile(slot);  // a missing file leaves the buffer as it is
  }
}

// The back button (and a right press anywhere): true when it was used.
bool BackPressed() {
  if (HoverPicture(kBackButton) && g_leftClick == 1) return true;
  return g_rightClick == 1;
}

void LeaveSlotScreen(int32_t target) {
  SwitchScene(target);
  PlayClickSound();
}

}  // namespace

const SceneLayout kLoadGameLayout{"Load game", kLoadSheets, kSlotScreenRegions};
const SceneLayout kSaveGameLayout{"Save game", kSaveSheets, kSlotScreenRegions};

void RunLoadGameScene() {
  if (g_sceneLoaded == 0) {
    EnterMenuScene(kLoadGameLayout);
    for (int32_t& read : g_slotFilesRead) read = 0;
  }
  Draw(kBackground, 0, 0);
  Draw(kLoadHeading, kLoadHeadingX, 186);

  ReadSlotNames(kSaveSlotCount);
  if (g_slotFilesRead[6] == 0) {
    g_slotFilesRead[6] = 1;
    ReadAutosaveDate();  // a missing autosave leaves the date as it is
  }
  for (int slot = 1; slot <= kSaveSlotCount; ++slot) DrawSlotName(slot, kSlotRows[slot - 1].nameY, SurfaceBitmapFont5);
  DrawAutosaveDate(kWhite);

  // Hovering a row leaves free play alone: it belongs to the game in memory, and a loaded game
  // brings its own value.
  for (int slot = 1; slot <= kSaveSlotCount; ++slot) {
    if (!MouseInRow(slot)) continue;
    DrawSlotName(slot, kSlotRows[slot - 1].nameY, SurfaceBitmapFont6);
    if (slot == kAutosaveSlot) DrawAutosaveDate(kYellow);
    if (g_leftClick != 1) continue;
    PlayClickSound();
    if (!LoadGameSlot(slot)) {
      // Nothing was loaded: the game in memory goes on, and the screen says so.
      ShowFailureNotice(kLineLoadFailed);
      g_leftClick = 0;
      g_rightClick = 0;
      continue;
    }
    // The game that ran before, or the title's menu music when the loaded game has music off,
    // goes silent: the options after a load play at most the menu music.
    StopSoundsOfTheGameButMenuMusic();
    SwitchScene(SceneOptions);
    g_textEntryOpen = 0;
    if (slot == kAutosaveSlot) g_openDialog = 0;
  }

  if (BackPressed()) LeaveSlotScreen(g_returnScene == SceneTitle ? SceneTitle : SceneOptions);
}

void RunSaveGameScene() {
  if (g_sceneLoaded == 0) {
    EnterMenuScene(kSaveGameLayout);
    for (int i = 0; i < kSaveSlotCount - 1; ++i) g_slotFilesRead[i] = 0;
  }
  Draw(kBackground, 0, 0);
  Draw(kSaveHeading, kSaveHintX, 428);

  ReadSlotNames(kSaveSlotCount - 1);
  // Row 5 of this screen lies one pixel lower than on the load screen.
  auto nameY = [](int slot) { return kSlotRows[slot - 1].nameY + (slot == 5 ? 1 : 0); };
  for (int slot = 1; slot < kSaveSlotCount; ++slot) DrawSlotName(slot, nameY(slot), SurfaceBitmapFont5);
  for (int slot = 1; slot < kSaveSlotCount; ++slot) {
    if (!MouseInRow(slot)) continue;
    DrawSlotName(slot, nameY(slot), SurfaceBitmapFont6);
    if (g_leftClick != 1) continue;
    PlayClickSound();
    BeginSlotNameEntry(slot);
    g_textEntryOpen = 1;
    g_leftClick = 0;
    g_rightClick = 0;
  }

  if (BackPressed()) LeaveSlotScreen(SceneOptions);
}

void BeginSlotNameEntry(int slot) {
  if (slot < 1 || slot > kSaveSlotCount - 1) return;
  g_openDialog = DialogModalLock;
  g_textEntryTarget = slot + 3;
  g_textEntryCursor = 0;
  for (int i = 0; i < kTextEntryTextLength; ++i) g_textEntry[i] = 0;
  int32_t* name = g_saveSlotNames[slot - 1];
  for (int i = 0; i < kTextEntryTextLength; ++i) name[i] = 0;
  name[0] = kTypingMarkerCode;
}

void BeginSlotNameEntry1() { BeginSlotNameEntry(1); }
void BeginSlotNameEntry2() { BeginSlotNameEntry(2); }
void BeginSlotNameEntry3() { BeginSlotNameEntry(3); }
void BeginSlotNameEntry4() { BeginSlotNameEntry(4); }
void BeginSlotNameEntry5() { BeginSlotNameEntry(5); }

int32_t SaveFailureCauseLine(int error) {
  switch (error) {
    case 0: return kLineSaveCauseInTheWay;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return kLineSaveCauseDiskFull;
    case EMFILE:
    case ENFILE: return kLineSaveCauseTooManyFiles;
    case EACCES:
    case EPERM:
    case EROFS: return kLineSaveCauseNoPermission;
    default: return kLineSaveCauseFault;
  }
}

bool SaveSlotWithName(int slot) {
  const bool saved = SaveGameSlotWithName(slot);
  if (!saved) {
    // The cause, on the screen after the notice's line and in the system's words on stderr.
    std::fprintf(stderr, "vantoric: the game could not be saved in slot %d: %s\n", slot,
                 GameFileWriteFailure().empty() ? "the slot takes no save" : GameFileWriteFailure().c_str());
    ShowFailureNotice(kLineSaveFailed, SaveFailureCauseLine(GameFileWriteError()));
    // The slot keeps its old game under its old name: the row shows the name its file holds (none
    // when it has no file), not the one just typed.
    if (IsSlot(slot)) {
      for (int32_t& code : g_saveSlotNames[slot - 1]) code = 0;
      ReadSlotNameFile(slot);
    }
  }
  return saved;
}

void WriteMonthlyAutosave() {
  g_returnScene = g_sceneId;
  for (int i = 0; i < kTextEntryTextLength; ++i) g_saveSlotNames[kAutosaveSlot - 1][i] = g_companyName[i];
  SaveSlotWithName(kAutosaveSlot);
}
