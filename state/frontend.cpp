#include "state/frontend.h"

#include "engine/frame.h"
#include "engine/input.h"
#include "engine/sound.h"
#include "engine/startup.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "street/street.h"

int32_t g_logoVideoDone = 0;
int32_t g_logoVideoSkippable = 1;

void RunStartScene() {
  if (g_sceneLoaded == 0) {
    ReleaseSurface(g_sceneBackground);
    g_sceneBackground = LoadBitmapSurface(g_directDraw, "Grafik\\startup.bmp", 0, 0);
    g_sceneLoaded = 1;
    g_soundEffectsOn = 1;
    g_cameraX = 64;
  }
  g_blitSurfaceId = SurfaceSceneBackground;
  DrawSurfaceRect(0, 0, 0, 0, 800, 600, 0);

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

// Still to come with the front end: the film in the video window at 512 x 384, skipped by Enter or
// Space. Until then the scene goes straight on to the title.
void RunLogoVideoScene() {
  if (g_sceneLoaded == 0) g_sceneLoaded = 1;
  g_logoVideoDone = 1;
  SwitchScene(SceneTitle);
}

// Still to come with the front end: the title picture, the mission file, the rain seeding and the
// five menu buttons. The menu music already plays while the music is on.
void RunTitleScene() {
  if (g_musicOn == 1) KeepSoundSlotLooping(SoundMusic2);
  RunPlaceholderScene("Title", SceneStreetView);
}
// Still to come: the scrolling credits.
void RunCreditsScene() { RunPlaceholderScene("Credits", SceneTitle); }
// Still to come: the sound and music switches, loading, saving and the way back. The first frame
// already stops the effects and ambient loops it silences.
void RunOptionsScene() {
  if (g_sceneLoaded == 0) StopSoundsEnteringOptions();
  RunPlaceholderScene("Options", SceneTitle);
}
// Still to come: the game-over picture and the way back to the title.
void RunGameOverScene() { RunPlaceholderScene("Game over", SceneTitle); }
// Still to come: the end picture with "go on playing" and "to the title".
void RunEndScene() { RunPlaceholderScene("The end", SceneTitle); }
