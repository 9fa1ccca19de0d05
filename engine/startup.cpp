#include "engine/startup.h"

#include <cstdio>
#include <new>
#include <string>
#include <system_error>
#include <vector>

#include "engine/controls.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/scene_ids.h"
#include "engine/scene_table_types.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "engine/uses_from_above.h"

HWND g_videoWindow = nullptr;
int32_t g_displayWidth = 800;
int32_t g_displayHeight = 600;
int32_t g_displayBitsPerPixel = 16;
int32_t g_appActive = 0;
uint32_t g_frameStartTime = 0;
uint32_t g_frameEndTime = 0;
int32_t g_framesPerSecond = 0;
int32_t g_quitRequested = 0;
int32_t g_spareVideoFlag = 0;

namespace {

// The status WinMain returns when set-up fails.
constexpr int kSetupFailed = 1;

struct FixedSheet {
  const char* file;
  Surface** global;
};

// The fixed sheets in their load order.
FixedSheet kFixedSheets[] = {
    {"Grafik\\Standard.bmp", &g_commonSheet},
    {"Grafik\\loading.bmp", &g_sceneBackground},
    {"Grafik\\maus2.bmp", &g_pointerSheet},
    {"Grafik\\debug.bmp", &g_debugSheet},
    {"Grafik\\schrift.bmp", &g_sceneButtons},
    {"Grafik\\infoleiste.bmp", &g_infoBarSheet},
    {"Grafik\\schrift.bmp", &g_sceneSheetA},
    {"Grafik\\schrift.bmp", &g_sceneSheetB},
    {"Grafik\\schrift.bmp", &g_bitmapFontSheets[0]},
    {"Grafik\\schrift2.bmp", &g_bitmapFontSheets[1]},
    {"Grafik\\schrift3.bmp", &g_bitmapFontSheets[2]},
    {"Grafik\\schrift4.bmp", &g_bitmapFontSheets[3]},
    {"Grafik\\schrift5.bmp", &g_bitmapFontSheets[4]},
    {"Grafik\\schrift6.bmp", &g_bitmapFontSheets[5]},
    {"Grafik\\maus2.bmp", &g_sceneExtra},
    {"Grafik\\personen1.bmp", &g_figureSheets[0]},
    {"Grafik\\personen2.bmp", &g_figureSheets[1]},
    {"Grafik\\personen3.bmp", &g_figureSheets[2]},
    {"Grafik\\personen4.bmp", &g_figureSheets[3]},
    {"Grafik\\personen5.bmp", &g_figureSheets[4]},
    {"Grafik\\personen6.bmp", &g_figureSheets[5]},
    {"Grafik\\personen7.bmp", &g_figureSheets[6]},
    {"Grafik\\personen8.bmp", &g_figureSheets[7]},
    {"Grafik\\personen9.bmp", &g_figureSheets[8]},
    {"Grafik\\personen10.bmp", &g_figureSheets[9]},
    {"Grafik\\personen11.bmp", &g_figureSheets[10]},
    {"Grafik\\personen12.bmp", &g_figureSheets[11]},
    {"Grafik\\personen13.bmp", &g_figureSheets[12]},
    {"Grafik\\personen14.bmp", &g_figureSheets[13]},
    {"Grafik\\personen15.bmp", &g_figureSheets[14]},
    {"Grafik\\alien.bmp", &g_figureSheets[15]},
};

}  // namespace

const char* FixedSheetFile(int32_t surfaceId) {
  Surface** slot = SurfaceSlot(surfaceId);
  const char* file = nullptr;
  for (const FixedSheet& sheet : kFixedSheets) {
    if (slot && sheet.global == slot) file = sheet.file;
  }
  return file;
}

namespace {

// The loading screen and its bar, copied straight onto the visible screen.
enum LoadingPicture : int32_t {
  kLoadingScreen,
  kLoadingBarFrame,
  kLoadingBarSegment,
};
constexpr SheetRegion kLoadingRegions[] = {
    {kLoadingScreen, "loading screen", SurfaceBackgroundToPrimary, {0, 0, 800, 600}, BlitOpaque},
    {kLoadingBarFrame, "loading-bar frame", SurfaceCommonToPrimary, {0, 749, 311, 768}, BlitOpaque},
    {kLoadingBarSegment, "loading-bar segment", SurfaceCommonToPrimary, {313, 751, 320, 766}, BlitOpaque},
};
static_assert(RegionsInOrder(kLoadingRegions));

bool LoadFixedSheet(int index) {
  const FixedSheet& sheet = kFixedSheets[index];
  BeginStartupStep("the picture %s cannot be loaded", sheet.file);
  *sheet.global = LoadBitmapSurface(g_directDraw, sheet.file, 0, 0);
  if (!*sheet.global) {
    ReportStartupRefusal(PictureLoadFailure(sheet.file).c_str(), stderr);
    return false;
  }
  return true;
}

void SetFixedSheetKeys() {
  SetSurfaceColorKey(g_pointerSheet, kKeyMagenta);
  SetSurfaceColorKey(g_debugSheet, kKeyMagenta);
  SetSurfaceColorKey(g_sceneBackground, kKeyBlack);
  SetSurfaceColorKey(g_infoBarSheet, kKeyMagenta);
  SetSurfaceColorKey(g_sceneSheetB, kKeyBlack);
  SetSurfaceColorKey(g_sceneSheetA, kKeyBlack);
  SetSurfaceColorKey(g_sceneButtons, kKeyBlack);
  for (Surface* font : g_bitmapFontSheets) SetSurfaceColorKey(font, kKeyMagenta);
  SetSurfaceColorKey(g_sceneExtra, kKeyBlack);
  SetSurfaceColorKey(g_commonSheet, kKeyMagenta);
  for (Surface* figures : g_figureSheets) SetSurfaceColorKey(figures, kKeyMagenta);
}

void ReleaseSheet(Surface** sheet) {
  if (*sheet) {
    ReleaseSurface(*sheet);
    *sheet = nullptr;
  }
}

}  // namespace

const SceneLayout kLoadingLayout{"Loading", {}, kLoadingRegions};

void DrawLoadingSegment(int32_t x) { DrawRegion(kLoadingRegions[kLoadingBarSegment], x, 582); }

uint32_t FramePacingMs(int32_t sceneId) { return sceneId == SceneStreetView ? 11u : 19u; }

int FailDisplayInit(HWND window) {
  const bool outOfMemory = StartupMemoryRanShort();  // before the releases below touch errno
  ReleaseDisplay();
  if (outOfMemory) {
    ReportStartupOutOfMemory(nullptr, stderr);
  } else {
    ShowMessageBox(window, "DirectDraw Init FAILED", "Vantoric");
  }
  DestroyWindow(window);
  return kSetupFailed;
}

void ReleaseDisplay() {
  if (!g_directDraw) return;
  g_primarySurface = nullptr;  // the back buffer goes with it
  g_backBuffer = nullptr;
  for (Surface** s : {&g_commonSheet, &g_sceneBackground, &g_pointerSheet, &g_debugSheet, &g_sceneButtons,
                      &g_infoBarSheet, &g_sceneSheetA, &g_sceneSheetB, &g_sceneExtra}) {
    ReleaseSheet(s);
  }
  for (Surface*& s : g_bitmapFontSheets) ReleaseSheet(&s);
  for (Surface*& s : g_figureSheets) ReleaseSheet(&s);
  delete g_palette;
  g_palette = nullptr;
  ReleaseDisplayDevice(g_directDraw);
  g_directDraw = nullptr;
}

void ShutdownDisplay() {
  for (Surface*& s : g_bitmapFontSheets) ReleaseSheet(&s);
  ReleaseSheet(&g_commonSheet);
  ReleaseSheet(&g_debugSheet);
  g_backBuffer = nullptr;
  g_primarySurface = nullptr;
  ReleaseSheet(&g_pointerSheet);
  for (Surface** s : {&g_sceneBackground, &g_sceneSheetA, &g_sceneSheetB, &g_sceneButtons, &g_sceneExtra}) {
    ReleaseSheet(s);
  }
  ReleaseSheet(&g_infoBarSheet);
  for (Surface*& s : g_figureSheets) ReleaseSheet(&s);
  delete g_palette;
  g_palette = nullptr;
  if (g_directDraw) {
    ReleaseDisplayDevice(g_directDraw);
    g_directDraw = nullptr;
  }
}

int AttachScreenClipper(const int32_t* rectangles, int32_t count) {
  delete g_clipper;
  g_clipper = nullptr;
  if (count >= 1) g_clipper = new Rect{rectangles[0], rectangles[1], rectangles[2], rectangles[3]};
  return 1;
}

std::vector<std::string> SaveFolderFiles() {
  // The six slots' saves and names (the sixth the month-start autosave) and the missions won.
  std::vector<std::string> files;
  for (int slot = 1; slot <= 6; ++slot) {
    files.push_back("save" + std::to_string(slot) + ".dat");
    files.push_back("name" + std::to_string(slot) + ".dat");
  }
  files.push_back("missionen.dat");
  return files;
}

namespace {

// The start-up up to the first frame, a step at a time (BeginStartupStep): false when it cannot go
// on, said once.
bool StartUp(HWND* window) {
  BeginStartupStep("the main window cannot be opened");
  *window = CreateMainWindow("Vantoric", WindowProc);
  if (!*window) {
    // The backend says why it has no window; this is for one that does not.
    if (!StartupRefused()) ReportStartupRefusal("the main window could not be created", stderr);
    return false;
  }
  ShowMainWindow(*window);

  BeginStartupStep("the display cannot be set up");
  g_directDraw = CreateDisplayDevice();
  if (!g_directDraw || !SetDisplayMode(g_displayWidth, g_displayHeight, g_displayBitsPerPixel)) {
    FailDisplayInit(*window);
    return false;
  }
  g_primarySurface = GetFrontBuffer();
  g_backBuffer = GetBackBuffer();
  if (!g_primarySurface || !g_backBuffer) {
    FailDisplayInit(*window);
    return false;
  }
  g_palette = LoadBitmapPalette(g_directDraw, "Grafik\\standard.bmp");

  // A missing save folder is made here, so that saving can work on a fresh data folder. A save that
  // a crash left part way is finished, and its temporary files go.
  BeginStartupStep("the save folder cannot be put in order");
  MakeGameDirectory("save");
  RecoverGameFiles("save", SaveFolderFiles());

  if (!LoadFixedSheet(0) || !LoadFixedSheet(1)) return false;
  DrawRegion(kLoadingRegions[kLoadingScreen], 0, 0);
  DrawRegion(kLoadingRegions[kLoadingBarFrame], 244, 580);

  int segment = 0;
  for (int index = 2; index < static_cast<int>(sizeof kFixedSheets / sizeof kFixedSheets[0]); ++index) {
    if (!LoadFixedSheet(index)) return false;
    // A segment after sheets 3, 4, 6, 8, ..., 28 of the load order (numbered from 1).
    const int number = index + 1;
    if ((number == 3 || number == 4 || (number % 2 == 0 && number >= 6 && number <= 28))) {
      DrawLoadingSegment(246 + 8 * segment);
      ++segment;
    }
  }
  SetFixedSheetKeys();
  DrawLoadingSegment(358);

  // The sound device fails only for lack of memory (a machine without sound gets silent buffers);
  // a sound file that is missing or unusable ends the start-up, named on stderr.
  BeginStartupStep("the sound device cannot be opened");
  g_directSound = CreateSoundDevice();
  if (!g_directSound) {
    ReportStartupOutOfMemory(nullptr, stderr);
    return false;
  }
  BeginStartupStep("the sounds cannot be loaded");
  if (!LoadSoundEffects()) return false;

  // The room that the line and the box need should memory run out in play.
  BeginStartupStep("the memory kept for a message cannot be had");
  if (!KeepMemoryReserve()) {
    ReportStartupOutOfMemory(nullptr, stderr);
    return false;
  }
  BeginStartupStep("the film window cannot be made");
  g_videoWindow = CreateVideoWindow(*window);
  g_screenClipRect[0] = 0;
  g_screenClipRect[1] = 0;
  g_screenClipRect[2] = 800;
  g_screenClipRect[3] = 600;
  AttachScreenClipper(g_screenClipRect, 1);
  return true;
}

// Runs a step of the start: memory that runs out in it (or a thread that cannot be had) ends the
// start with that said, never with an abort.
template <typename Step>
bool RunStartupStep(const Step& step) {
  try {
    return step();
  } catch (const std::bad_alloc&) {
    ReportStartupOutOfMemory(nullptr, stderr);
  } catch (const std::system_error& error) {
    ReportStartupRefusal((std::string("the game cannot start: ") + error.what()).c_str(), stderr);
  }
  return false;
}

// Runs a step of the main loop in play (a frame, a message, the frame's end): memory that it needs
// and cannot have ends the game with that said (RunFrameWithinMemory); false then.
template <typename Step>
bool PlayStepWithinMemory(const Step& step) {
  try {
    step();
    return true;
  } catch (const std::bad_alloc& error) {
    // A picture names itself; anything else is named by the scene it ran in.
    char what[256];
    if (dynamic_cast<const NamedOutOfMemory*>(&error)) {
      std::snprintf(what, sizeof what, "%s", error.what());
    } else {
      const SceneRow* row = FindSceneRow(g_sceneId);
      std::snprintf(what, sizeof what, "the scene %s cannot run on", row ? row->name : "of the game");
    }
    ReportOutOfMemoryInPlay(what, SavedGameNote(), stderr);
  }
  return false;
}

}  // namespace

bool RunFrameWithinMemory() { return PlayStepWithinMemory(RunFrame); }

int WinMain(void*, void*, const char*, int) {
  HWND window = nullptr;
  const bool started = RunStartupStep([&] { return StartUp(&window); });
  if (!started) {
    EndStartupSteps();
    return kSetupFailed;
  }
  // The first frame, which loads the start screen's pictures, is the start's last step.
  BeginStartupStep("the start screen cannot be shown");
  bool starting = true;
  // Every step of the loop under one guard: memory it cannot have ends the start, or the game.
  const auto withinMemory = [&starting](const auto& step) {
    return starting ? RunStartupStep([&] {
      step();
      return true;
    })
                    : PlayStepWithinMemory(step);
  };

  MSG msg;
  for (;;) {
    g_frameStartTime = timeGetTime();
    if (PeekMessageA(&msg)) {
      if (!GetMessageA(&msg)) {
        EndStartupSteps();
        return static_cast<int>(msg.wParam);
      }
      TranslateMessage(&msg);
      if (!withinMemory([&msg] { DispatchMessageA(&msg); })) {
        EndStartupSteps();
        return kSetupFailed;
      }
      continue;
    }
    if (g_appActive == 0) continue;
    if (!withinMemory(RunFrame)) {
      EndStartupSteps();
      return kSetupFailed;
    }
    if (starting) {
      EndStartupSteps();
      starting = false;
    }
    if (!withinMemory(NotifyFrameRan)) return kSetupFailed;
    // A quit asked for in the frame (the title's question answered yes) ends the program now: the
    // window procedure would only see it at the next message, which may not come before the player
    // moves the mouse. The start screen's button asks while it is held, and its release ends it.
    if (g_quitRequested == 1 && g_leftClick != 1) {
      ShutdownDisplay();
      DestroyWindow(window);
      return 0;
    }
    g_frameEndTime = timeGetTime();
    const uint32_t period = FramePacingMs(g_sceneId);
    while (g_frameEndTime - g_frameStartTime < period) {
      PacingWait(period - (g_frameEndTime - g_frameStartTime));
      g_frameEndTime = timeGetTime();
    }
    g_framesPerSecond = static_cast<int32_t>(1000 / (g_frameEndTime - g_frameStartTime));
  }
}
