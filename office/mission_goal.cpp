// The mission-goal note: the office with a note on the desk that says what the mission asks.
#include "engine/colours.h"
#include "engine/scene_values.h"
#include "engine/text.h"
#include "engine/textblock.h"
#include "generated/text_lines.h"
#include "office/office.h"
#include "office/office_room.h"
#include "state/missions.h"

namespace {

constexpr int32_t kTitleLine = kLineMissionGoalTitle;  // of text\sonstiges.txt
// Each mission has a block of 21 lines; the first 20 are shown.
constexpr int32_t kBlockLines = 21;
constexpr int32_t kShownLines = 20;
constexpr int32_t kNoteX = 312;
constexpr int32_t kNoteY = 160;

}  // namespace

void RunMissionGoalScene() {
  if (g_sceneLoaded == 0) LoadOfficeSheets();
  DrawOfficeRoom();
  DrawOfficePicture(kNotePaper, kNoteX, kNoteY);

  {
    char title[kTextLineBytes];
    ReadFileLine("text\\sonstiges.txt", kTitleLine, title);
    TextBlock text(kBlack, g_fontArial20Bold);
    text.Line(430, 183, title);
  }
  {
    const int32_t first = g_mission >= 1 && g_mission <= kLastMission ? kBlockLines * g_mission + 1 : 1;
    const FileLines goal("text\\missionsziel.txt", first, first + kShownLines - 1);
    TextBlock text(kBlack, g_fontArial16);
    for (int32_t k = 0; k < kShownLines; ++k) text.Line(346, 220 + 15 * k, goal[first + k]);
  }

  ReturnToOfficeOnRightPress();
}
