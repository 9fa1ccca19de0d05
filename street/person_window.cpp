// The pick-a-person mode and the person window of the street: in pick mode a press on a passer-by
// opens a window with its kind, favourite genre, platform and errand; the right button drags the
// window and its close box closes it.
#include <cstdint>

#include "engine/controls.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "engine/text.h"
#include "generated/text_lines/sonstiges.h"
#include "state/records.h"
#include "street/street.h"
#include "street/street_regions.h"
#include "street/street_steps.h"

namespace {

constexpr int32_t kFirstPickedFigure = 3;
constexpr int32_t kLastPickedFigure = 99;
constexpr char kTextFile[] = "text\\sonstiges.txt";
constexpr int32_t kGenreLabelLine = kLineFavouriteGenreLabel;
constexpr int32_t kPlatformLabelLine = kLineFavouritePlatformLabel;
constexpr int32_t kFirstCaptionLine = kLineFirstLookCaption;  // looks 0..10
constexpr int32_t kLadyCaptionLine = kLineLadyCaption;        // look 12
constexpr int32_t kLastGenreTile = 14;
constexpr int32_t kLastPlatformPicture = 1;

// The caption's line of a look; 0 for the looks that have none (the patrol figures, the player and
// the alien).
int32_t CaptionLine(int32_t look) {
  if (look >= 0 && look <= 10) return kFirstCaptionLine + look;
  if (look == 12) return kLadyCaptionLine;
  return 0;
}

bool PointerOnFigure(const FigureRecord& f) {
  const int64_t wx = int64_t{g_mouseX} + g_cameraX;
  const int64_t wy = g_mouseY;
  return wx - 32 <= f.x && f.x <= wx && wy - 32 <= f.y && f.y <= wy + 32;
}

void DrawAt(int32_t picture, int32_t wx, int32_t wy, WindowPoint at) {
  DrawRegion(StreetRegion(picture), wx + at.x, wy + at.y);
}

void DrawPersonPictures(const FigureRecord& f, int32_t wx, int32_t wy) {
  if (f.favouriteGenre >= 1 && f.favouriteGenre <= kLastGenreTile) {
    DrawAt(StreetFirstGenreTile + f.favouriteGenre - 1, wx, wy, kPersonWindowGenreAt);
  }
  if (f.preferredPlatform >= 0 && f.preferredPlatform <= kLastPlatformPicture) {
    DrawAt(StreetFirstPlatformPicture + f.preferredPlatform, wx, wy, kPersonWindowPlatformAt);
  }
  // The standing pose facing the viewer, from the look's own sheet; the alien shows none.
  if (f.look >= 0 && f.look <= kLastPeopleLook) {
    DrawSheetRect(FigureLookSurface(f.look), wx + kPersonWindowSpriteAt.x, wy + kPersonWindowSpriteAt.y,
                  FigureCell(kStandingPose, FigureSpriteRow(FacingDown)), BlitKeyed);
  }
  if (f.errand >= 1 && f.errand <= kLastErrand) {
    DrawAt(StreetFirstErrandIcon + f.errand - 1, wx, wy, kPersonWindowErrandAt);
  }
}

}  // namespace

// Leaving the street ends pick mode. In it the lowest figure under the pointer takes a press, every
// figure under it shows the person pointer, and no press reaches the street.
void UpdatePersonPick() {
  if (g_sceneId != SceneStreetView) g_pickPersonMode = 0;
  if (g_sceneId == SceneStreetView && g_pickPersonMode == 1) {
    for (int32_t i = kFirstPickedFigure; i <= kLastPickedFigure; ++i) {
      if (!PointerOnFigure(g_figures[i])) continue;
      g_pointerShape = 1;
      if (g_leftClick == 1) {
        g_leftClick = 0;
        g_personWindowOpen = 1;
        g_personWindowFigure = i;
        PlayClickSound();
      }
    }
  }
  if (g_pickPersonMode == 1) g_leftClick = 0;
}

void UpdatePersonWindow() {
  // Only a damaged save names another figure: the window closes.
  if (g_personWindowFigure < kFirstPickedFigure || g_personWindowFigure > kLastPickedFigure) {
    g_personWindowOpen = 0;
    return;
  }
  // Held with the right button, the window is centred on the pointer and so follows it.
  if (g_rightClick == 1 && g_mouseX >= g_personWindowX && g_mouseX <= int64_t{g_personWindowX} + kPersonWindowWidth &&
      g_mouseY >= g_personWindowY && g_mouseY <= int64_t{g_personWindowY} + kPersonWindowHeight) {
    g_personWindowX = g_mouseX - kPersonWindowWidth / 2;
    g_personWindowY = g_mouseY - kPersonWindowHeight / 2;
  }
  if (g_personWindowX < 0) g_personWindowX = 0;
  if (g_personWindowX > kPersonWindowMaxX) g_personWindowX = kPersonWindowMaxX;
  if (g_personWindowY < 0) g_personWindowY = 0;
  if (g_personWindowY > kPersonWindowMaxY) g_personWindowY = kPersonWindowMaxY;
  const int32_t wx = g_personWindowX;
  const int32_t wy = g_personWindowY;
  DrawRegion(StreetRegion(StreetPersonWindow), wx, wy);

  // The close box shows pressed while the button is down on it and closes at the release there;
  // the rest of the window is still drawn in that frame.
  if (Contains(kPersonWindowCloseArea, g_mouseX - wx, g_mouseY - wy)) {
    if (g_personWindowClick == 1) {
      g_leftClick = 0;
      DrawAt(StreetPersonWindowClosePressed, wx, wy, kPersonWindowClosePressedAt);
    } else if (g_personWindowClick == 2) {
      g_personWindowClick = 0;
      g_personWindowOpen = 0;
      PlayClickSound();
    }
  }

  const TextLinePlacement labels[] = {
      {kGenreLabelLine, wx + kPersonWindowGenreLabelAt.x, wy + kPersonWindowGenreLabelAt.y},
      {kPlatformLabelLine, wx + kPersonWindowPlatformLabelAt.x, wy + kPersonWindowPlatformLabelAt.y},
  };
  DrawTextFileLines(kTextFile, g_fontArial16, labels, 2);
  const FigureRecord& f = g_figures[g_personWindowFigure];
  if (const int32_t line = CaptionLine(f.look); line != 0) {
    const TextLinePlacement caption{line, wx + kPersonWindowCaptionAt.x, wy + kPersonWindowCaptionAt.y};
    DrawTextFileLines(kTextFile, g_fontArial16, &caption, 1);
  }
  DrawPersonPictures(f, wx, wy);
}
