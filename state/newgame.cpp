#include "state/newgame.h"

#include <cstring>

#include "engine/bitmapfont.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "state/records.h"
#include "state/services.h"

int32_t g_difficulty = 0;
int32_t g_companyLogo = 0;

namespace {

void ZeroInts(void* first, int count) { std::memset(first, 0, sizeof(int32_t) * count); }

}  // namespace

void BeginCompanyNameEntry() {
  g_openDialog = DialogModalLock;
  g_textEntryTarget = 2;
  g_textEntryCursor = 0;
  ZeroInts(g_textEntry, kTextEntryTextLength);
  ZeroInts(g_companyName, kTextEntryTextLength);
  g_companyName[0] = kTypingMarkerCode;
}

// ---------------------------------------------------------------------------------------------
// The screen

namespace {

struct Rect {
  int32_t left, top, right, bottom;
};

void DrawButtonsSheet(int32_t x, int32_t y, const Rect& src) {
  g_blitSurfaceId = SurfaceSceneButtons;
  DrawSurfaceRect(x, y, src.left, src.top, src.right, src.bottom, 0);
}

void ShowHintLeft(int32_t line) {
  OpenTextAtLine("text\\hints.txt", line, g_textLines[0]);
  ShowTooltipLeft();
}

void DrawTexts() {
  const TextLinePlacement heading[] = {{1, 310, 216}};
  DrawTextFileLines("text\\neuesspiel.txt", g_fontArial20Bold, heading, 1);
  const TextLinePlacement lines[] = {
      {2, 293, 254},
      {3, g_difficulty == 0 ? 251 : 249, g_difficulty == 0 ? 306 : 302},
      {4, g_difficulty == 1 ? 393 : 391, g_difficulty == 1 ? 305 : 302},
      {5, g_difficulty == 2 ? 527 : 525, g_difficulty == 2 ? 305 : 302},
      {6, 308, 351},
  };
  DrawTextFileLines("text\\neuesspiel.txt", g_fontArial16, lines, 5);
}

void RunLogoButtons() {
  if (MouseInArea(323, 358, 384, 419)) {
    if (g_leftClick == 1) DrawButtonsSheet(316, 375, {143, 0, 199, 56});
    if (g_leftClick == 2 && g_companyLogo > 0) {
      g_leftClick = 0;
      --g_companyLogo;
      PlayClickSound();
    }
  }
  if (MouseInArea(452, 487, 384, 419)) {
    if (g_leftClick == 1) DrawButtonsSheet(440, 371, {143, 58, 209, 124});
    if (g_leftClick == 2 && g_companyLogo < kLastCompanyLogo) {
      g_leftClick = 0;
      ++g_companyLogo;
      PlayClickSound();
    }
  }
  static const Rect kLogoTiles[kLastCompanyLogo + 1] = {
      {0, 31, 57, 93},    {0, 94, 57, 156},   {0, 157, 57, 219},  {0, 220, 57, 282},  {0, 283, 57, 345},
      {0, 346, 57, 408},  {0, 409, 57, 471},  {0, 472, 57, 534},  {58, 32, 115, 93},  {58, 94, 115, 156},
      {58, 220, 115, 282}, {58, 283, 115, 345}, {58, 346, 115, 408},
  };
  // A logo from a damaged save outside 0..12 shows no tile.
  if (g_companyLogo >= 0 && g_companyLogo <= kLastCompanyLogo) {
    const Rect& tile = kLogoTiles[g_companyLogo];
    g_blitSurfaceId = SurfaceCommon;
    DrawSurfaceRect(377, 373, tile.left, tile.top, tile.right, tile.bottom, 0);
  }
}

void RunNameFieldAndDifficulty() {
  if (MouseInArea(254, 553, 273, 293) && g_leftClick == 1) {
    PlayClickSound();
    BeginCompanyNameEntry();
    g_textEntryOpen = 1;
    g_leftClick = 0;
    g_rightClick = 0;
  }
  static const int32_t kDifficultyLeft[3] = {207, 347, 487};
  for (int32_t d = 0; d < 3; ++d) {
    if (g_leftClick == 1 && MouseInArea(kDifficultyLeft[d], kDifficultyLeft[d] + 118, 301, 320)) {
      PlayClickSound();
      g_difficulty = d;
      g_leftClick = 0;
      g_rightClick = 0;
    }
  }
}

void DrawCompanyName() {
  for (int i = 0; i < kTextEntryTextLength; ++i) g_bitmapText[i] = g_companyName[i];
  g_blitSurfaceId = SurfaceBitmapFont5;
  g_bitmapTextX = 259;
  g_bitmapTextY = 277;
  DrawBitmapText();
}

bool CompanyNamePresent() {
  for (int i = 0; i <= 20; ++i) {
    if (g_companyName[i] > 0) return true;
  }
  return false;
}

void RunBackAndOk() {
  if (MouseInArea(538, 573, 420, 455)) {
    if (g_leftClick == 1) DrawButtonsSheet(528, 411, {0, 135, 53, 186});
    if (g_leftClick == 2) {
      SwitchScene(SceneTitle);
      PlayClickSound();
    }
    ShowHintLeft(66);
  }
  if (MouseInArea(580, 615, 420, 455)) {
    const bool named = CompanyNamePresent();
    if (g_leftClick == 1) DrawButtonsSheet(579, 413, {54, 135, 97, 184});
    if (g_leftClick == 2) {
      if (named) {
        SwitchScene(SceneMissionSelect);
      } else {
        g_leftClick = 0;
        g_popupClick = 0;
        g_openDialog = DialogCompanyNameMissing;
      }
      PlayClickSound();
    }
    ShowHintLeft(67);
  }
}

}  // namespace

void RunNewGameScene() {
  if (g_sceneLoaded == 0) {
    LoadSceneSurface(&g_sceneBackground, "Grafik\\neues spiel.bmp");
    LoadSceneSurface(&g_sceneButtons, "Grafik\\neuesspielb1.bmp");
    g_sceneLoaded = 1;
    g_leftClick = 0;
    g_rightClick = 0;
    ResetGameState();
  }
  g_blitSurfaceId = SurfaceSceneBackground;
  DrawSurfaceRect(0, 0, 0, 0, 800, 600, 0);
  static const Rect kChosen[3] = {{0, 0, 142, 43}, {0, 49, 142, 89}, {0, 90, 140, 134}};
  static const int32_t kChosenX[3] = {198, 340, 479};
  static const int32_t kChosenY[3] = {296, 296, 293};
  if (g_difficulty >= 0 && g_difficulty <= 2) DrawButtonsSheet(kChosenX[g_difficulty], kChosenY[g_difficulty], kChosen[g_difficulty]);
  DrawTexts();
  RunLogoButtons();
  RunNameFieldAndDifficulty();
  DrawCompanyName();
  RunBackAndOk();
}
