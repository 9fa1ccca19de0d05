// The mission-goal note: the office with a note on the desk that says what the mission asks.
#include <cstdio>

#include "engine/colours.h"
#include "engine/scene_values.h"
#include "engine/text.h"
#include "engine/textblock.h"
#include "generated/text_lines/sonstiges.h"
#include "office/office.h"
#include "office/office_room.h"
#include "state/mission_rules.h"
#include "state/missions.h"

namespace {

constexpr int32_t kTitleLine = kLineMissionGoalTitle;  // of text\sonstiges.txt
constexpr int32_t kShownLines = kMissionGoalNoteLines;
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
    const int32_t first = MissionGoalNoteFirstLine(g_mission);
    const FileLines goal("text\\missionsziel.txt", first, first + kShownLines - 1);
    // The note's fields take the goal's figures one after another down the note.
    const MissionFields fields = MissionGoalNoteFields(g_mission);
    size_t field = 0;
    TextBlock text(kBlack, g_fontArial16);
    for (int32_t k = 0; k < kShownLines; ++k) {
      char line[kTextLineBytes];
      std::snprintf(line, sizeof line, "%s", goal[first + k]);
      FillTextFields(line, fields.Fields(), field);
      text.Line(346, 220 + 15 * k, line);
    }
  }

  ReturnToOfficeOnRightPress();
}
