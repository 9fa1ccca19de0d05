#include "state/frontend.h"

#include "engine/frame.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/random.h"
#include "engine/sound.h"
#include "engine/startup.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "state/missions.h"
#include "state/records.h"
#include "state/services.h"
#include "state/small_files.h"

int32_t g_logoVideoDone = 0;
int32_t g_logoVideoSkippable = 1;

namespace {

// The whole background picture of the scene, opaque.
void DrawSceneBackground() {
  g_blitSurfaceId = SurfaceSceneBackground;
  DrawSurfaceRect(0, 0, 0, 0, 800, 600, 0);
}

void SetDisplay(int32_t width, int32_t height) {
  g_displayWidth = width;
  g_displayHeight = height;
  g_displayBitsPerPixel = 16;
  SetDisplayMode(g_displayWidth, g_displayHeight, g_displayBitsPerPixel);
}

// A menu button of a button sheet: its rectangle (x left..right, y top..bottom) and the picture of
// its highlight, drawn opaque at (x, y) while the pointer is over the button.
struct MenuButton {
  int32_t left, right, top, bottom;
  int32_t srcLeft, srcTop, srcRight, srcBottom;
  int32_t x, y;
};

bool HoverMenuButton(const MenuButton& b) {
  if (!MouseInArea(b.left, b.right, b.top, b.bottom)) return false;
  g_blitSurfaceId = SurfaceSceneButtons;
  DrawSurfaceRect(b.x, b.y, b.srcLeft, b.srcTop, b.srcRight, b.srcBottom, 0);
  return true;
}

void SwitchWithClick(int32_t target) {
  SwitchScene(target);
  PlayClickSound();
}

}  // namespace

void RunStartScene() {
  if (g_sceneLoaded == 0) {
    LoadSceneSurface(&g_sceneBackground, "Grafik\\startup.bmp");
    g_sceneLoaded = 1;
    g_soundEffectsOn = 1;
    g_cameraX = 64;
  }
  DrawSceneBackground();

  static const TextLinePlacement kLabels[] = {{1, 333, 446}, {2, 340, 476}, {3, 365, 506}};
  DrawTextFileLines("text\\startup.txt", g_fontArial16, kLabels, 3);

  if (g_leftClick != 1) return;
  if (MouseInArea(310, 470, 440, 465)) {
    SwitchScene(SceneTitle);
    g_logoVideoDone = 1;
    SendVideoMessage(g_videoWindow, MCI_STOP, 0, 0);
    SendVideoMessage(g_videoWindow, MCI_CLOSE, 0, 0);
  } else if (MouseInArea(310, 470, 470, 495)) {
    SwitchScene(SceneLogoVideo);
  } else if (MouseInArea(310, 470, 500, 525)) {
    // The press is not consumed: this repeats every frame while the button is held.
    g_quitRequested = 1;
    PlayClickSound();
  }
}

// The film plays in the video window, which shows its pictures by itself: this scene draws and
// flips nothing. Enter or Space (the window procedure) ends it.
void RunLogoVideoScene() {
  if (g_sceneLoaded == 0) {
    g_sceneLoaded = 1;
    if (g_logoVideoDone == 0) {
      static const char kFilm[] = "avi\\orvelle.avi";
      SendVideoMessage(g_videoWindow, MCIWNDM_OPEN, 0, reinterpret_cast<LPARAM>(kFilm));
      SendVideoMessage(g_videoWindow, MCI_PLAY, 0, 0);
    }
    SetDisplay(512, 384);
  }
  if (g_logoVideoDone == 1) {
    SendVideoMessage(g_videoWindow, MCI_STOP, 0, 0);
    SendVideoMessage(g_videoWindow, MCI_CLOSE, 0, 0);
    SetDisplay(800, 600);
    SwitchScene(SceneTitle);
  }
}

void RunTitleScene() {
  if (g_sceneLoaded == 0) {
    // Whatever an ended game left open would keep the menu from taking clicks.
    CloseClickBlockers();
    LoadSceneSurface(&g_sceneBackground, "Grafik\\titel.bmp");
    LoadSceneSurface(&g_sceneButtons, "Grafik\\optionen b1.bmp");
    g_sceneLoaded = 1;
    g_rightClick = 0;
    g_leftClick = 0;
    g_blitSurfaceId = SurfaceBackgroundToPrimary;
    DrawSurfaceRect(0, 0, 0, 0, 800, 600, 0);
    ReadMissionFile();  // a missing file keeps the flags as they are
    g_rainFramesLeft = 0;
    for (RainDropRecord& drop : g_rainDrops) {
      drop.x = GameRand() % 800;
      drop.y = GameRand() % 570;
    }
  }
  if (g_musicOn == 1) KeepSoundSlotLooping(SoundMusic2);
  DrawSceneBackground();

  static const MenuButton kNewGame{299, 499, 229, 269, 270, 0, 469, 39, 300, 230};
  static const MenuButton kLoad{254, 541, 269, 305, 222, 43, 508, 78, 255, 270};
  static const MenuButton kOptions{318, 476, 305, 343, 260, 81, 417, 118, 319, 306};
  static const MenuButton kQuit{325, 471, 380, 412, 148, 192, 293, 223, 326, 381};
  static const MenuButton kCredits{293, 502, 343, 374, 261, 120, 469, 150, 294, 344};
  if (HoverMenuButton(kNewGame) && g_leftClick == 2) {
    PlayClickSound();
    SwitchScene(SceneNewGame);
  }
  if (HoverMenuButton(kLoad) && g_leftClick == 2) {
    PlayClickSound();
    SwitchScene(SceneLoadGame);
    g_returnScene = SceneTitle;
  }
  if (HoverMenuButton(kOptions) && g_leftClick == 2) {
    PlayClickSound();
    SwitchScene(SceneOptions);
    g_returnScene = SceneTitle;
  }
  if (HoverMenuButton(kQuit) && g_leftClick == 2) {
    PlayClickSound();
    g_leftClick = 0;
    g_popupClick = 0;
    g_openDialog = DialogQuitProgram;
  }
  if (HoverMenuButton(kCredits) && g_leftClick == 2) {
    SwitchScene(SceneCredits);
    g_returnScene = SceneTitle;
    PlayClickSound();
  }
}

// The credits rise one pixel every sixth frame from just below the screen; a press of either
// button leaves for the scene that opened them.
void RunCreditsScene() {
  if (g_sceneLoaded == 0) {
    LoadSceneSurface(&g_sceneBackground, "Grafik\\credits.bmp");
    g_sceneLoaded = 1;
    g_scratchA = 605;
    g_scratchF = 0;
  }
  DrawSceneBackground();
  if (g_scratchA < -30000) g_scratchA = 605;
  if (g_scratchF > 5) {
    --g_scratchA;
    g_scratchF = 0;
  }
  ++g_scratchF;

  OpenTextFile("text\\credits.txt");
  for (int k = 0; k < kTextLineCount; ++k) ReadTextLine(g_textLines[k]);
  if (GetSurfaceDC(g_backBuffer, &g_backBufferDC)) {
    SetBkMode(g_backBufferDC, TRANSPARENT);
    SelectObject(g_backBufferDC, g_fontCourier20Heavy);
    for (int pass = 0; pass < 2; ++pass) {
      SetTextColor(g_backBufferDC, pass == 0 ? 0x000000 : 0xFFFFFF);
      for (int k = 0; k < kTextLineCount; ++k) {
        const int32_t n = DrawnLineLength(g_textLines[k]);
        TextOutA(g_backBufferDC, 400 - 6 * n + pass, g_scratchA + 15 * k + pass, g_textLines[k], n);
      }
    }
    ReleaseSurfaceDC(g_backBuffer, g_backBufferDC);
    g_backBufferDC = nullptr;
  }
  CloseTextFile();

  if (g_leftClick == 1 || g_rightClick == 1) {
    g_sceneLoaded = 0;
    ReleaseSceneSurfaces();
    g_sceneId = g_returnScene;
    PlayClickSound();
    g_leftClick = 0;
    g_rightClick = 0;
  }
}

void FinishMenuFirstFrame() {
  g_sceneLoaded = 1;
  g_rightClick = 0;
  g_leftClick = 0;
  g_scenePanel = 0;
  g_listScroll = 0;
  g_sceneTab = 0;
}

void RunOptionsScene() {
  if (g_sceneLoaded == 0) {
    LoadSceneSurface(&g_sceneBackground, "Grafik\\Optionen.bmp");
    LoadSceneSurface(&g_sceneButtons, "Grafik\\Optionen b1.bmp");
    FinishMenuFirstFrame();
    StopSoundsEnteringOptions();
  }
  DrawSceneBackground();
  g_blitSurfaceId = SurfaceSceneButtons;
  if (g_soundEffectsOn == 0) DrawSurfaceRect(519, 342, 0, 230, 73, 267, 0);
  if (g_musicOn == 0) DrawSurfaceRect(519, 379, 75, 230, 148, 267, 0);

  static const MenuButton kEffects{321, 476, 342, 374, 0, 119, 154, 151, 322, 343};
  static const MenuButton kMusic{344, 448, 379, 413, 156, 119, 259, 152, 345, 380};
  static const MenuButton kLoad{287, 507, 269, 304, 0, 43, 220, 79, 288, 269};
  static const MenuButton kSave{268, 527, 305, 342, 0, 81, 258, 117, 269, 306};
  static const MenuButton kBack{263, 532, 227, 269, 0, 0, 268, 41, 264, 228};
  static const MenuButton kCredits{293, 504, 414, 452, 0, 153, 210, 190, 294, 415};
  static const MenuButton kTitle{324, 471, 452, 489, 0, 192, 146, 228, 325, 453};
  // Saving is offered only during a game, not when the options were opened from the title; there
  // the background's grey button stays, during a game the live one covers it.
  const bool saving = g_returnScene != SceneTitle;
  if (saving) DrawSurfaceRect(kSave.x, kSave.y, 300, 320, 558, 356, 0);
  if (HoverMenuButton(kEffects) && g_leftClick == 1) {
    g_leftClick = 0;
    if (g_soundEffectsOn == 0) {
      g_soundEffectsOn = 1;
      PlaySoundSlotOnce(SoundClick);  // the click sounds in the effects just switched on
    } else {
      g_soundEffectsOn = 0;
    }
  }
  if (HoverMenuButton(kMusic) && g_leftClick == 1) {
    if (g_musicOn == 0) {
      PlayClickSound();
      g_leftClick = 0;
      g_musicOn = 1;
      KeepSoundSlotLooping(SoundMusic2);
    } else {
      g_leftClick = 0;
      g_musicOn = 0;
      StopMusicLoops();
    }
  }
  if (HoverMenuButton(kLoad) && g_leftClick == 1) SwitchWithClick(SceneLoadGame);
  if (saving && HoverMenuButton(kSave) && g_leftClick == 1) SwitchWithClick(SceneSaveGame);
  if (HoverMenuButton(kBack) && g_leftClick == 1) SwitchWithClick(g_returnScene);
  if (HoverMenuButton(kCredits) && g_leftClick == 1) SwitchWithClick(SceneCredits);
  if (HoverMenuButton(kTitle) && g_leftClick == 1) {
    g_leftClick = 0;
    g_rightClick = 0;
    g_popupClick = 0;
    g_openDialog = DialogQuitToTitle;
    PlayClickSound();
  }
  if (g_rightClick == 1) SwitchWithClick(g_returnScene);
}

void RunGameOverScene() {
  if (g_sceneLoaded == 0) {
    // The lost game may have left a dialog, a letter, a popup or a name entry open, which would
    // keep the title from taking clicks.
    CloseClickBlockers();
    LoadSceneSurface(&g_sceneBackground, "Grafik\\gameover.bmp");
    g_sceneLoaded = 1;
    g_rightClick = 0;
    g_leftClick = 0;
  }
  DrawSceneBackground();
  if (g_rightClick == 1 && g_mouseY < 530) SwitchScene(SceneTitle);
}

namespace {

// A button of the end screen: the left button counts as a scene click or as a popup click, so it
// works while a popup of the ended game still blocks scene clicks. True on the release.
bool EndButtonReleased(int32_t top, int32_t pictureY) {
  if (!MouseInArea(319, 480, top, top + 26)) return false;
  if (g_leftClick == 1 || g_popupClick == 1) {
    g_blitSurfaceId = SurfaceSceneButtons;
    DrawSurfaceRect(320, pictureY, 0, 0, 160, 25, 0);
  }
  if (g_leftClick != 2 && g_popupClick != 2) return false;
  g_leftClick = 0;
  g_popupClick = 0;
  g_sceneLoaded = 0;
  ReleaseSceneSurfaces();
  return true;
}

}  // namespace

void RunEndScene() {
  if (g_sceneLoaded == 0) {
    LoadSceneSurface(&g_sceneBackground, "Grafik\\ende.bmp");
    LoadSceneSurface(&g_sceneButtons, "Grafik\\missionbutton.bmp");
    g_sceneLoaded = 1;
    g_rightClick = 0;
    g_leftClick = 0;
  }
  DrawSceneBackground();
  // Playing on is offered only while the calendar has years left.
  if (g_year <= 2004 && EndButtonReleased(467, 468)) {
    g_sceneId = g_returnScene;
    CloseDialogLetterAndPopups();
    g_freePlay = 1;
  }
  if (EndButtonReleased(497, 498)) {
    g_sceneId = SceneTitle;
    CloseDialogLetterAndPopups();
    g_carriedItem = 0;
    g_carriedItemValue = 0;
    g_freePlay = 0;
  }
  static const TextLinePlacement kLabels[] = {{224, 353, 471}, {225, 356, 501}};
  DrawTextFileLines("text\\sonstiges.txt", g_fontArial16, kLabels, 2);
}
