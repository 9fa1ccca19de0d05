/*
 * Finds a rival game's name in the title file and draws it. The drawing routine turns title number
 * and genre into a line, reads it into the shared g_textLines[0], overwriting what was there, and
 * takes the style from the current scene.
 */
#include "rivals/titles.h"

#include "engine/colours.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/text.h"
#include "engine/textblock.h"
#include "state/genres.h"

namespace {

constexpr const char* kTitleFile = "text\\spiele.txt";
constexpr int32_t kGenreBlockLines = 51;
constexpr int32_t kLastTitleGenre = GenreInteractiveMovie;

}  // namespace

// Title 7 of genre 3 gives 7 + 2 + 102 = 111. The title number is not checked: 51 would land on
// the next genre's first title.
int32_t RivalTitleLine(int32_t titleIndex, int32_t genre) {
  if (genre < 1 || genre > kLastTitleGenre) return 0;
  return titleIndex + 2 + kGenreBlockLines * (genre - 1);
}

RivalTitleStyle RivalTitleStyleIn(int32_t sceneId, int32_t nameTextColour) {
  RivalTitleStyle style{g_fontArial16, kBlack};
  switch (sceneId) {
    case SceneMagazine:
    case SceneCharts:
    case SceneAllTimeCharts:
    case SceneAssortment: style = {g_fontArial16Heavy, kWhite}; break;
    case SceneMagazineReview: style = {g_fontArial16Heavy, kBlack}; break;
    default: break;
  }
  // Applied after the scene's choice, so it changes the colour but keeps the font; values other
  // than 0 and 1 leave both.
  if (nameTextColour == 0) style.colour = kBlack;
  if (nameTextColour == 1) style.colour = kWhite;
  return style;
}

// The file is opened, read and closed on every call: nothing is kept between calls.
void DrawRivalGameTitle(int32_t titleIndex, int32_t x, int32_t y, int32_t genre) {
  const int32_t line = RivalTitleLine(titleIndex, genre);
  OpenTextFile(kTitleFile);
  if (line > 0) {
    SkipTextLines(line);
    ReadTextLine(g_textLines[0]);
    const RivalTitleStyle style = RivalTitleStyleIn(g_sceneId, g_nameTextColour);
    TextBlock text(style.colour, style.font);
    text.Line(x, y, g_textLines[0]);
  }
  CloseTextFile();
}
