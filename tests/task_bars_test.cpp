// The task bar painters and their labels: which tile each cell shows, where the labels go, and
// what the painters leave behind in the shared loop index, the blit source and the text file.
#include "concept/task_bars.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "concept/uses_from_above.h"
#include "engine/scratch.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "state/records.h"
#include "tests/support/drawing_support.h"

using namespace support;

namespace {

// A sequence written as runs of (value, count) from cell 0.
using Runs = std::vector<std::pair<int32_t, int>>;
template <size_t N>
void Fill(int32_t (&cells)[N], const Runs& runs) {
  std::memset(cells, 0, sizeof cells);
  size_t at = 0;
  for (const auto& [value, count] : runs) {
    for (int i = 0; i < count; ++i) cells[at++] = value;
  }
}

// The plans, the staff and the desk's concept as a fresh game holds them.
void ClearPlansAndStaff() {
  std::memset(g_conceptPlans, 0, sizeof g_conceptPlans);
  std::memset(&g_activePlan, 0, sizeof g_activePlan);
  std::memset(g_groupAPersons, 0, sizeof g_groupAPersons);
  std::memset(g_groupBPersons, 0, sizeof g_groupBPersons);
  g_editedConcept = kNoConcept;
  g_projectConcept = 0;
  g_selectedStaff = 0;
  g_staffTab = 0;
}

// The button sheets of the two scenes, with only the top-left pixel of each tile painted in a
// colour that names it ("A<" the left end of group A, "D=" a done middle); a drawn tile so leaves
// one pixel at its cell's corner. The draw list of a painter is read back from those corners.
class TaskBarsTest : public ::testing::Test {
 protected:
  TaskBarsTest() : buttons_(&g_sceneButtons, MakeKeyedSheet(480, 520)) {
    const char groups[] = {'A', 'B', 'C'};
    const char shapes[] = {'<', '>', '='};
    for (int s = 0; s < 3; ++s) {
      for (int g = 0; g < 3; ++g) {
        Mark(std::string{groups[g], shapes[s]} + "c", 325 + 51 * g + 17 * s, 487);
        Mark(std::string{groups[g], shapes[s]}, 241 + 51 * g + 17 * s, 0);
      }
      Mark(std::string{'D', shapes[s]}, 172 + 17 * s, 68);
    }
    g_editedConcept = 2;
    g_projectConcept = 4;
    g_selectedStaff = 3;
    g_staffTab = 0;
  }
  ~TaskBarsTest() override { ClearPlansAndStaff(); }

  void Mark(const std::string& name, int x, int y) {
    const uint16_t colour = MarkColour(static_cast<int>(names_.size()));
    PaintRect(g_sceneButtons, x, y, x + 1, y + 1, colour);
    names_[colour] = name;
  }

  // The tiles on screen as (cell, tile name), for a sequence of `cells` cells from (x0, y0); fails
  // when any other pixel was drawn.
  std::vector<std::pair<int, std::string>> DrawList(int x0, int y0, int cells) const {
    std::vector<std::pair<int, std::string>> list;
    for (int k = 0; k < cells; ++k) {
      const uint16_t p = ScreenPixel(x0 + 16 * (k % 15), y0 + 26 * (k / 15));
      if (p == kBackground565) continue;
      auto it = names_.find(p);
      list.emplace_back(k, it == names_.end() ? "?" : it->second);
    }
    size_t drawn = 0;
    for (uint16_t p : g_backBuffer->pixels) drawn += p != kBackground565;
    EXPECT_EQ(drawn, list.size()) << "pixels drawn away from the cells' corners";
    return list;
  }

  std::map<uint16_t, std::string> names_;
  ScreenFixture screen_;
  SheetSlot buttons_;
};

using DrawnTiles = std::vector<std::pair<int, std::string>>;

// Cells a..b each showing `tile`.
void Span(DrawnTiles* list, int a, int b, const std::string& tile) {
  for (int k = a; k <= b; ++k) list->emplace_back(k, tile);
}

TEST_F(TaskBarsTest, ConceptPlanBarsFollowTheCellsAcrossRowEnds) {
  struct Case {
    const char* name;
    Runs plan;
    DrawnTiles expected;
  };
  DrawnTiles packed{{0, "A<c"}};
  Span(&packed, 1, 8, "A=c");
  packed.emplace_back(9, "A>c");
  packed.emplace_back(10, "A<c");
  packed.emplace_back(11, "A=c");
  packed.emplace_back(12, "A>c");
  packed.emplace_back(13, "B<c");
  Span(&packed, 14, 21, "B=c");  // cells 14 and 15 continue the bar over the row end
  packed.emplace_back(22, "B>c");
  packed.emplace_back(23, "C<c");
  Span(&packed, 24, 27, "C=c");
  packed.emplace_back(28, "C>c");
  const Case cases[] = {
      {"an empty plan", {}, {}},
      {"the base, a group A block after it, then B and C", {{1, 10}, {2, 3}, {25, 10}, {33, 6}}, packed},
      {"a run of one draws nothing", {{0, 5}, {3, 1}, {0, 3}, {7, 1}, {8, 1}}, {}},
      {"a bar on the last two cells", {{0, 133}, {40, 2}}, {{133, "C<c"}, {134, "C>c"}}},
      {"the removal mark closes the bars beside it",
       {{1, 2}, {999, 1}, {1, 2}},
       {{0, "A<c"}, {1, "A>c"}, {3, "A<c"}, {4, "A>c"}}},
      {"finished and unknown values draw nothing here", {{105, 3}, {43, 2}, {-1, 2}, {0, 1}, {999, 2}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    screen_.Clear();
    Fill(g_conceptPlans[2].cells, c.plan);
    g_blitSurfaceId = SurfaceCommon;
    DrawConceptPlanBars();
    EXPECT_EQ(DrawList(110, 184, 135), c.expected);
    EXPECT_EQ(g_loopI, 135);
    EXPECT_EQ(g_blitSurfaceId, SurfaceSceneButtons);
  }
  // The last cell's tile lies at (334, 392).
  screen_.Clear();
  Fill(g_conceptPlans[2].cells, {{0, 133}, {40, 2}});
  DrawConceptPlanBars();
  EXPECT_NE(ScreenPixel(334, 392), kBackground565);
}

TEST_F(TaskBarsTest, ThePreviewShowsTheBaseAloneAndLooksPastItsLastCell) {
  // A base of 21 cells and a feature after it: only the base, over the row end.
  Fill(g_conceptPlans[2].cells, {{1, 21}, {2, 3}});
  DrawBasePreviewBars();
  DrawnTiles base{{0, "A<c"}};
  Span(&base, 1, 19, "A=c");
  base.emplace_back(20, "A>c");
  EXPECT_EQ(DrawList(110, 370, 30), base);
  EXPECT_EQ(g_loopI, 30);

  // The preview's cell 29 has the plan's cell 30 as its successor.
  screen_.Clear();
  Fill(g_conceptPlans[2].cells, {{0, 28}, {1, 3}});
  DrawBasePreviewBars();
  EXPECT_EQ(DrawList(110, 370, 30), (DrawnTiles{{28, "A<c"}, {29, "A=c"}}));
}

TEST_F(TaskBarsTest, FinishedCellsJoinTheirTasksBarInTheActivePlanAndSchedules) {
  struct Case {
    const char* name;
    Runs cells;
    DrawnTiles plan;     // DrawActivePlanBars
    DrawnTiles project;  // DrawProjectPlanBars, the same cells in the plan on the desk
  };
  const Case cases[] = {
      {"two of five cells finished",
       {{105, 2}, {5, 3}},
       {{0, "D<"}, {1, "D="}, {2, "A="}, {3, "A="}, {4, "A>"}},
       {{2, "A<"}, {3, "A="}, {4, "A>"}}},
      {"a task finished whole",
       {{1, 2}, {122, 3}},
       {{0, "A<"}, {1, "A>"}, {2, "D<"}, {3, "D="}, {4, "D>"}},
       {{0, "A<"}, {1, "A>"}}},
      {"a finished task of one cell", {{107, 1}, {32, 2}}, {{1, "C<"}, {2, "C>"}}, {{1, "C<"}, {2, "C>"}}},
      {"a done left end and an open right end on the last cells",
       {{0, 133}, {142, 1}, {42, 1}},
       {{133, "D<"}, {134, "C>"}},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fill(g_activePlan.cells, c.cells);
    Fill(g_conceptPlans[4].cells, c.cells);
    screen_.Clear();
    DrawActivePlanBars();
    EXPECT_EQ(DrawList(110, 184, 135), c.plan);
    EXPECT_EQ(g_loopI, 135);
    screen_.Clear();
    DrawProjectPlanBars();
    EXPECT_EQ(DrawList(110, 184, 135), c.project);
  }
}

TEST_F(TaskBarsTest, ASchedulePainterDrawsItsOwnGroupOnly) {
  // Person 3 of group B: task 22 with two cells finished, a task of group A, task 23 on the last
  // two cells.
  Fill(g_groupBPersons[3].schedule, {{122, 2}, {22, 3}, {2, 3}, {0, 20}, {23, 2}});
  Fill(g_groupAPersons[3].schedule, {{122, 2}, {22, 3}, {2, 3}, {0, 20}, {23, 2}});
  g_blitSurfaceId = SurfaceCommon;
  DrawStaffScheduleBarsB();
  EXPECT_EQ(DrawList(420, 415, 30),
            (DrawnTiles{{0, "D<"}, {1, "D="}, {2, "B="}, {3, "B="}, {4, "B>"}, {28, "B<"}, {29, "B>"}}));
  EXPECT_EQ(g_loopI, 50);
  EXPECT_EQ(g_blitSurfaceId, SurfaceSceneButtons);
  // The Part's example positions: a done left end at (420, 415), an open right end at (484, 415),
  // the last cell at (644, 441).
  EXPECT_NE(ScreenPixel(420, 415), kBackground565);
  EXPECT_NE(ScreenPixel(484, 415), kBackground565);
  EXPECT_NE(ScreenPixel(644, 441), kBackground565);

  screen_.Clear();
  DrawStaffScheduleBarsA();
  EXPECT_EQ(DrawList(420, 415, 30), (DrawnTiles{{5, "A<"}, {6, "A="}, {7, "A>"}}));

  screen_.Clear();
  DrawStaffScheduleBarsC();
  EXPECT_EQ(DrawList(420, 415, 30), DrawnTiles{});

  // A person index a damaged save could hold draws nothing.
  for (int32_t index : {-1, 102, 5000}) {
    g_selectedStaff = index;
    screen_.Clear();
    DrawStaffScheduleBarsB();
    EXPECT_EQ(DrawList(420, 415, 30), DrawnTiles{}) << index;
    EXPECT_EQ(g_loopI, 50);
  }
}

// ---- labels ----

// The labels' text file: line 31 + t reads "Tt" (the base "Core"), the rest of each line never shows.
std::string ShortNames() {
  std::string out;
  for (int n = 1; n <= 80; ++n) {
    std::string text = "line" + std::to_string(n);
    if (n == 32) text = "Core";
    if (n > 32 && n <= 73) text = "T" + std::to_string(n - 31);
    if (n == 45) text = "";  // task 14: a line of its two fillers and line end alone
    out += text + "xx\n";
  }
  return out;
}

class TaskLabelsTest : public ::testing::Test {
 protected:
  TaskLabelsTest() {
    dir_.Write("text/sonstiges.txt", ShortNames());
    g_editedConcept = 2;
    g_projectConcept = 4;
    g_selectedStaff = 3;
  }
  ~TaskLabelsTest() override { ClearPlansAndStaff(); }

  // True when the screen holds exactly these texts, each in white in the device context's own font
  // with a transparent background, and nothing else.
  bool Shows(const std::vector<std::pair<std::pair<int, int>, std::string>>& labels) {
    const std::vector<uint16_t> shown = g_backBuffer->pixels;
    screen_.Clear();
    for (const auto& [at, text] : labels) {
      HDC dc = nullptr;
      GetSurfaceDC(g_backBuffer, &dc);
      SetTextColor(dc, 0xFFFFFF);
      SetBkMode(dc, TRANSPARENT);
      TextOutA(dc, at.first, at.second, text.c_str(), static_cast<int>(text.size()));
      ReleaseSurfaceDC(g_backBuffer, dc);
    }
    const bool same = shown == g_backBuffer->pixels;
    screen_.Clear();
    return same;
  }

  support::TempFolder dir_;
  ScreenFixture screen_;
};

TEST_F(TaskLabelsTest, ConceptPlanLabelsGoOnEveryBarsFirstCell) {
  struct Case {
    const char* name;
    Runs plan;
    std::vector<std::pair<std::pair<int, int>, std::string>> labels;
    std::string lastLine = "";  // the last label's whole line where it is not all drawn
  };
  const Case cases[] = {
      {"an empty plan", {}, {}},
      {"the base, then a block, then one over the row end",
       {{1, 10}, {2, 3}, {33, 6}},
       {{{115, 189}, "Core"}, {{275, 189}, "T2"}, {{323, 189}, "T33"}}},
      // A label keeps the letters that fit in its row of cells (to x 350), the rest would stand
      // in the gap beside the plan.
      {"one in column 14, and runs of one", {{0, 14}, {21, 10}, {5, 1}, {6, 1}}, {{{339, 189}, "T"}}, "T21"},
      {"a two-cell bar on the last cells", {{0, 133}, {40, 2}}, {{{323, 397}, "T40"}}},
      {"after the removal mark", {{1, 1}, {999, 1}, {8, 4}}, {{{147, 189}, "T8"}}},
      {"a line too short to draw", {{14, 6}, {2, 3}}, {{{211, 189}, "T2"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fill(g_conceptPlans[2].cells, c.plan);
    std::strcpy(g_textLines[0], "untouched");
    g_blitSurfaceId = SurfaceCommon;
    DrawConceptPlanLabels();
    EXPECT_TRUE(Shows(c.labels));
    EXPECT_EQ(g_loopI, 135);
    EXPECT_EQ(g_blitSurfaceId, SurfaceSceneButtons);
    EXPECT_EQ(g_textFile, nullptr);
    // The first line buffer holds the last label's line, and is left alone without a label.
    const std::string last = c.lastLine.empty() && !c.labels.empty() ? c.labels.back().second : c.lastLine;
    const std::string expectedBuffer = c.labels.empty() ? "untouched" : last + "xx\n";
    EXPECT_EQ(std::string(g_textLines[0]), expectedBuffer);
  }
}

TEST_F(TaskLabelsTest, DevelopmentLabelsReadTheNamesOnEveryCall) {
  // The active plan: a task whose first cells are finished has one label on its first cell; a
  // finished task of one cell none. The plan on the desk labels no finished value.
  Fill(g_activePlan.cells, {{105, 2}, {5, 3}, {107, 1}, {122, 3}});
  Fill(g_conceptPlans[4].cells, {{105, 2}, {5, 3}, {107, 1}, {122, 3}});
  DrawActivePlanLabels();
  EXPECT_TRUE(Shows({{{115, 189}, "T5"}, {{211, 189}, "T22"}}));
  EXPECT_EQ(g_textFile, nullptr);
  EXPECT_EQ(std::string(g_textLines[0]), "Corexx\n");
  EXPECT_EQ(std::string(g_textLines[41]), "T42xx\n");
  DrawProjectPlanLabels();
  EXPECT_TRUE(Shows({{{147, 189}, "T5"}}));

  // A schedule: the tab's group alone, two runs of one task each labelled, the base in tab 0 only.
  Fill(g_groupBPersons[3].schedule, {{22, 2}, {23, 2}, {22, 2}, {2, 2}});
  Fill(g_groupAPersons[3].schedule, {{1, 2}, {22, 2}, {0, 10}, {3, 2}});
  g_staffTab = 1;
  DrawStaffScheduleLabels();
  EXPECT_TRUE(Shows({{{425, 420}, "T22"}, {{457, 420}, "T23"}, {{489, 420}, "T22"}}));
  EXPECT_EQ(g_loopI, 50);
  g_staffTab = 0;
  DrawStaffScheduleLabels();
  // None where it goes on at 15; the label in column 14 keeps what fits before the row's end at
  // x 660.
  EXPECT_TRUE(Shows({{{425, 420}, "Core"}, {{649, 420}, "T"}}));

  // Another tab labels nothing, and still reads the names afresh.
  g_staffTab = 3;
  std::strcpy(g_textLines[41], "old");
  g_blitSurfaceId = SurfaceCommon;
  DrawStaffScheduleLabels();
  EXPECT_TRUE(Shows({}));
  EXPECT_EQ(std::string(g_textLines[41]), "T42xx\n");
  EXPECT_EQ(g_blitSurfaceId, SurfaceSceneButtons);
  EXPECT_EQ(g_textFile, nullptr);
}

}  // namespace
