// The staff panel: the project plan on the left, one employee of the chosen staff group on the
// right with the card and the schedule; task blocks move whole between the plan, the pointer and the
// schedules.
#include <cstdint>
#include <span>

#include "concept/task_bars.h"
#include "concept/tasks.h"
#include "development/development.h"
#include "development/room.h"
#include "engine/colours.h"
#include "engine/controls.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "engine/text.h"
#include "engine/textblock.h"
#include "generated/text_lines/entwicklung.h"
#include "generated/text_lines/sonstiges.h"
#include "office/office_room.h"
#include "office/staff_panel.h"
#include "state/records.h"

namespace {

// Draws and runs the screen where task blocks are moved between the project plan, the pointer and
// the schedules of one staff group's employees. UpdateStaffPanel is the entry. It draws back to
// front and handles input in between, so a handler that uses up a click sets g_leftClick to 0 and
// hides it from the later ones. The chosen group and page live in g_staffTab and g_staffPage, and
// g_selectedStaff is worked out from them before schedule presses are handled. A block in transit
// exists only as g_carriedItem and g_carriedItemValue: PickBlock fills them, and a successful drop
// empties them.
constexpr const char* kDevelopmentText = "text\\entwicklung.txt";
constexpr const char* kOtherText = "text\\sonstiges.txt";

constexpr int32_t kScheduleCells = 30;
constexpr int32_t kScheduleCellsPerRow = 15;
constexpr int32_t kCellWidth = 16, kCellHeight = 26;
// A schedule takes the base block only with at least this many empty cells.
constexpr int32_t kBaseBlockScheduleRoom = 8;

// The card's texts of text\sonstiges.txt: the professions (164 + group), the rating words (167 +
// rating) and the page label.
constexpr int32_t kProfessionLine = kLineStaffFirstProfession, kRatingLine = kLineStaffFirstRating,
                  kPageLine = kLineStaffPageLabel;
constexpr int32_t kValueX = 520;
// The first six entries of kFieldLabels use these same heights, so a row of the card moves only if
// both are changed.
constexpr int32_t kNameY = 139, kProfessionY = 156, kAgeY = 191, kMoodY = 208, kRatingY = 225, kWageY = 242;

constexpr int32_t kPageY = 471, kPageLabelX = 403, kPagePositionX = 446, kPageSlashX = 468, kPageCountX = 483;

// The panel's labels of text\entwicklung.txt: the tab names (heavy), then the card's fields and the
// skills' names.
constexpr int32_t kFirstTabLine = kLineFirstStaffTab;
// Indexed by staff group, as are the tab headers and their spots below; a further group needs an
// entry in each.
constexpr int32_t kTabLabelX[3] = {414, 531, 609};
constexpr int32_t kTabLabelY = 112;
struct Label {
  int32_t line, x, y;
};
// The last entry also sets where DrawLabels stops reading the text file, so the line numbers of
// all the others must not lie beyond it.
constexpr Label kFieldLabels[] = {{kLineStaffNameLabel, 405, 139},       {kLineStaffJobLabel, 405, 156},
                                  {kLineStaffAgeLabel, 405, 191},        {kLineStaffMoodLabel, 405, 208},
                                  {kLineStaffSkillLevelLabel, 405, 225}, {kLineStaffDailyWageLabel, 405, 242},
                                  {kLineStaffCraftLabel, 443, 315},      {kLineStaffSpeedLabel, 584, 315},
                                  {kLineStaffIdeasLabel, 441, 395},      {kLineStaffStaminaLabel, 580, 395}};

constexpr DevelopmentPicture kTabHeaders[3] = {kStaffTabHeaderA, kStaffTabHeaderB, kStaffTabHeaderC};
struct Spot {
  int32_t x, y;
};
constexpr Spot kTabHeaderSpots[3] = {{409, 109}, {527, 109}, {604, 109}};

// Four arcs of five stars, one per skill: the arc's origin and each star's place on it.
constexpr Spot kStarOrigins[4] = {{415, 260}, {552, 260}, {415, 339}, {552, 339}};
// Added to an arc's origin: the third star of the second skill goes to (552 + 41, 260 + 0) = (593,
// 260).
constexpr Spot kStarOffsets[5] = {{0, 23}, {17, 6}, {41, 0}, {66, 6}, {86, 23}};

constexpr PictureButton kCloseButton{kStaffCloseArea, 587, 469, nullptr};
constexpr int32_t kNextPressedX = 651, kPreviousPressedX = 619, kButtonPressedY = 469;

// g_staffTab indexes the three-entry tables here without further checks, so this has to hold
// before any of them is read.
bool ValidTab() { return g_staffTab >= StaffGroupA && g_staffTab <= kLastStaffTab; }

// Callers must test for null, which an invalid tab gives.
PersonRecord* ShownPerson() { return ValidTab() ? StaffPerson(g_staffTab, g_selectedStaff) : nullptr; }

std::span<int32_t> ScheduleOf(PersonRecord& person) { return person.schedule; }

// Guards the index into both g_concepts and g_conceptPlans.
bool ProjectConceptValid() { return g_projectConcept >= 0 && g_projectConcept < kConceptRecordCount; }

// Group A lists the employees who are not on holiday, groups B and C every employee.
bool Listed(const PersonRecord& person, int32_t group) {
  return person.employed == 1 && (group != StaffGroupA || person.holidayDaysLeft == 0);
}

// Sets g_selectedStaff to the person listed at g_staffPage (0 when there is none) and gives the
// number listed.
int32_t ListShownGroup() {
  g_selectedStaff = 0;
  int32_t listed = 0;
  PersonRecord* persons = ValidTab() ? PersonsOfGroup(g_staffTab) : nullptr;
  if (!persons) return 0;
  for (int32_t i = kFirstPerson; i <= kLastPerson; ++i) {
    if (!Listed(persons[i], g_staffTab)) continue;
    // The page counts listed persons, not record numbers: if records 3, 7 and 9 are listed, page 1
    // selects record 7. The loop still runs to the end, because the card shows the full count.
    if (listed == g_staffPage) g_selectedStaff = i;
    ++listed;
  }
  return listed;
}

int32_t EmployedInGroup(int32_t group) {
  const PersonRecord* persons = PersonsOfGroup(group);
  int32_t employed = 0;
  // A null group ends the loop before its first step and gives 0.
  for (int32_t i = kFirstPerson; persons && i <= kLastPerson; ++i) employed += persons[i].employed == 1;
  return employed;
}

void DrawPlanSide() {
  DrawDevelopmentPicture(kStaffPanelPicture, kStaffPanelX, kStaffPanelY);
  for (int32_t r = 0; r < kPlanRows; ++r) {
    // Nine rows of 26 pixels cover y 184 to 417, the last one starting at 184 + 8 * 26 = 392.
    DrawDevelopmentPicture(r % 2 == 0 ? kPlanRowEven : kPlanRowOdd, kPlanRowsX, kPlanRowsY + kCellHeight * r);
  }
  DrawProjectPlanBars();
  DrawProjectPlanLabels();
  DrawDevelopmentPicture(kPlanRightEdge, kPlanEdgeX, kPlanEdgeY);
}

void UpdateTabs() {
  // Tabs react to the press (1), while the close and page buttons wait for the release (2) and
  // show their pressed picture until then.
  if (g_leftClick != 1) return;
  for (int32_t group = StaffGroupA; group <= kLastStaffTab; ++group) {
    if (!PointerIn(kStaffTabAreas[group])) continue;
    g_staffTab = group;
    // Person and page belong to the old group. ListShownGroup runs later in the same pass and
    // selects the new group's first listed person.
    g_selectedStaff = 0;
    g_staffPage = 0;
    g_leftClick = 0;
    PlayClickSound();
    return;
  }
}

void UpdateCloseButton() {
  if (!PointerIn(kCloseButton.area)) return;
  if (g_leftClick == 1) DrawDevelopmentPicture(kCardClosePressed, kCloseButton.x, kCloseButton.y);
  // The panel stays open while anything is carried, so a block in the hand has to be put down
  // first.
  if (g_leftClick != 2 || g_carriedItem != ItemNone) return;
  g_leftClick = 0;
  g_rightClick = 0;
  g_scenePanel = DevelopmentPanelHub;
  PlayClickSound();
}

// A page button's pressed picture while it is held, and true on its release, which it uses up.
bool PageButtonReleased(const HitArea& area, DevelopmentPicture pressed, int32_t x) {
  if (!PointerIn(area)) return false;
  if (g_leftClick == 1) DrawDevelopmentPicture(pressed, x, kButtonPressedY);
  if (g_leftClick != 2) return false;
  PlayClickSound();
  g_leftClick = 0;
  return true;
}

void DrawStars(const PersonRecord& person) {
  for (int32_t s = 0; s < 4; ++s) {
    const int32_t skill = person.skills[s];
    for (int32_t k = 1; k <= 5; ++k) {
      // Stars one to four light up from their own number upwards, the fifth only at exactly 5: a
      // skill of 3 lights the first three.
      const bool lit = k < 5 ? skill >= k : skill == 5;
      if (!lit) continue;
      DrawDevelopmentPicture(kSkillStar, kStarOrigins[s].x + kStarOffsets[k - 1].x,
                             kStarOrigins[s].y + kStarOffsets[k - 1].y);
    }
  }
}

void DrawCard(const PersonRecord& person, int32_t listed) {
  const FileLines lines(kOtherText, kProfessionLine, kPageLine);
  {
    TextBlock text(kBlack, g_fontArial16);
    text.Line(kValueX, kProfessionY, lines[kProfessionLine + g_staffTab]);
    text.Line(kPageLabelX, kPageY, lines[kPageLine]);
    text.Text(kPageSlashX, kPageY, "/");
    text.Number(kPagePositionX, kPageY, g_staffPage + 1);
    text.Number(kPageCountX, kPageY, listed);
    text.Money(kValueX, kWageY, person.dailyWage);
    const int32_t rating = SkillRatingText(person);
    // A negative rating means there is no word for it, and the row stays empty.
    if (rating >= 0) text.Line(kValueX, kRatingY, lines[kRatingLine + rating]);
    text.Number(kValueX, kAgeY, person.age);
    // Set last because the colour holds for what follows in the block; only the mood figure is to
    // have it.
    text.Colour(MoodColour(person.mood));
    text.Number(kValueX, kMoodY, person.mood);
  }
  g_nameTextColour = 0;
  constexpr void (*kNames[3])(int32_t, int32_t, int32_t) = {DrawPersonNameA, DrawPersonNameB, DrawPersonNameC};
  constexpr void (*kBars[3])() = {DrawStaffScheduleBarsA, DrawStaffScheduleBarsB, DrawStaffScheduleBarsC};
  kNames[g_staffTab](g_selectedStaff, kValueX, kNameY);
  kBars[g_staffTab]();
  DrawStars(person);
}

void UpdateShownPerson() {
  DrawDevelopmentPicture(kTabHeaders[g_staffTab], kTabHeaderSpots[g_staffTab].x, kTabHeaderSpots[g_staffTab].y);
  const int32_t listed = ListShownGroup();
  const PersonRecord* person = ShownPerson();
  if (!person || person->employed != 1) return;
  // Groups B and C list people on holiday too, so such a person takes up a page, but only the tab
  // header is drawn for it.
  if (g_staffTab != StaffGroupA && person->holidayDaysLeft != 0) return;
  DrawCard(*person, listed);
}

void DrawLabels() {
  const FileLines lines(kDevelopmentText, kFirstTabLine, kFieldLabels[std::size(kFieldLabels) - 1].line);
  TextBlock text(kBlack, g_fontArial16Heavy);
  for (int32_t group = StaffGroupA; group <= kLastStaffTab; ++group) {
    // The chosen tab's name sits one pixel lower, at 113 instead of 112.
    text.Line(kTabLabelX[group], kTabLabelY + (group == g_staffTab ? 1 : 0), lines[kFirstTabLine + group]);
  }
  text.Font(g_fontArial16);
  for (const Label& label : kFieldLabels) text.Line(label.x, label.y, lines[label.line]);
}

// The block of `task` out of a sequence onto the pointer: the base block with its cell count, a
// task as its item, freed in the project's concept.
void PickBlock(std::span<int32_t> cells, int32_t task) {
  g_leftClick = 0;
  PlayClickSound();
  if (task == kPlanBaseTask) {
    // Counted before the cells are removed below, since the base block's size is kept nowhere else
    // while it is carried. Finished cells hold another value and are not counted.
    int32_t count = 0;
    for (int32_t cell : cells) count += cell == kPlanBaseTask;
    g_carriedItem = ItemBaseBlock;
    g_carriedItemValue = count;
  } else {
    g_carriedItem = kTaskCatalogue[task].carriedItem;
    g_carriedItemValue = 0;
    if (ProjectConceptValid()) g_concepts[g_projectConcept].taskStates[task - kFirstFeatureTask] = TaskFree;
  }
  RemoveTaskCells(cells, task);
}

// Finished cells hold the task number plus kTaskDoneOffset and empty ones 0; both fall outside
// this range and so cannot be picked up.
bool IsTask(int32_t value) { return value >= kPlanBaseTask && value <= kLastTaskId; }

// One finished cell in the active plan is enough: task 5 counts as worked on once the plan holds
// 105. RunStaffDay's work step writes that value.
bool TaskWorkedOn(int32_t task) {
  for (int32_t cell : g_activePlan.cells) {
    if (cell == task + kTaskDoneOffset) return true;
  }
  return false;
}

// The schedule cell under the pointer: cells of 16 x 26 pixels from (420, 415), read one pixel to
// the left and up for the hover name; -1 off the schedule.
int32_t ScheduleCellAt(int32_t x, int32_t y, int32_t originX, int32_t originY) {
  // Tested before dividing, because division rounds towards zero: 5 pixels left of the origin
  // would give -5 / 16 = 0 and pass as column 0.
  if (x < originX || y < originY) return -1;
  // From origin (420, 415) the point (460, 445) gives column 40 / 16 = 2 and row 30 / 26 = 1,
  // which is cell 17.
  const int32_t column = (x - originX) / kCellWidth, row = (y - originY) / kCellHeight;
  if (column >= kScheduleCellsPerRow || row >= kScheduleCells / kScheduleCellsPerRow) return -1;
  return row * kScheduleCellsPerRow + column;
}

void UpdatePlanPress() {
  if (g_leftClick != 1 || !PointerIn(kPlanArea) || !ProjectConceptValid()) return;
  if (CarriedTask(g_carriedItem) != 0) {
    PlayClickSound();
    // A refused drop leaves the block in the hand, and the click is not used up.
    if (DropCarriedBlockIntoPlan()) g_leftClick = 0;
    return;
  }
  // Some other item is in the hand; picking a block would overwrite it.
  if (g_carriedItem != ItemNone) return;
  const int32_t cell = PlanCellAt(g_mouseX, g_mouseY);
  if (cell < 0) return;
  std::span<int32_t> plan = g_conceptPlans[g_projectConcept].cells;
  if (IsTask(plan[cell])) PickBlock(plan, plan[cell]);
}

void DrawHoverName() {
  if (g_carriedItem != ItemNone) return;
  int32_t value = 0;
  if (PointerIn(kPlanArea) && ProjectConceptValid()) {
    const int32_t cell = PlanCellAt(g_mouseX, g_mouseY);
    if (cell >= 0) value = g_conceptPlans[g_projectConcept].cells[cell];
  } else if (PointerIn(kScheduleArea) && ValidTab()) {
    // The shifted origin matters at cell borders: at x = 436 the name shown is column 0's (15 /
    // 16), while a press there takes column 1 (16 / 16).
    const int32_t cell = ScheduleCellAt(g_mouseX, g_mouseY, kScheduleX + 1, kScheduleY + 1);
    const PersonRecord* persons = PersonsOfGroup(g_staffTab);
    if (cell >= 0 && g_selectedStaff >= 0 && g_selectedStaff < kPersonRecordCount) {
      value = persons[g_selectedStaff].schedule[cell];
    }
  }
  DrawHoverTaskName(value);
}

}  // namespace

void PlaceScheduleBlock() {
  // Both tests are needed: an item that is no block has group -1, which would match a tab of -1.
  // The caller checks the click and the pointer's place.
  if (CarriedBlockGroup(g_carriedItem) != g_staffTab || !ValidTab()) return;
  PlayClickSound();
  PersonRecord* person = ShownPerson();
  if (!person) return;
  const int32_t task = CarriedTask(g_carriedItem);
  const int32_t size = task == kPlanBaseTask ? g_carriedItemValue : TaskBlockSize(task);
  // The minimum holds whatever the block's size: a base block of 5 cells is refused by a schedule
  // with 7 free.
  if (task == kPlanBaseTask && CountFreeCells(person->schedule) < kBaseBlockScheduleRoom) return;
  if (!PlaceTaskCells(ScheduleOf(*person), task, size)) return;
  g_leftClick = 0;
  g_carriedItem = ItemNone;
  g_carriedItemValue = 0;
}

void TakeScheduleBlock() {
  if (g_carriedItem != ItemNone || g_leftClick != 1) return;
  PersonRecord* person = ShownPerson();
  if (!person) return;
  const int32_t cell = ScheduleCellAt(g_mouseX, g_mouseY, kScheduleX, kScheduleY);
  if (cell < 0) return;
  const int32_t task = person->schedule[cell];
  // A task already begun stays put. The plan is shared, so a single finished base cell in it holds
  // the base blocks in everybody's schedule.
  if (!IsTask(task) || TaskWorkedOn(task)) return;
  PickBlock(ScheduleOf(*person), task);
}

void UpdateStaffPanel() {
  if (g_projectState == ProjectInDevelopment && ValidTab()) {
    DrawPlanSide();
    UpdateTabs();
    UpdateCloseButton();
    // Has to follow the tabs and precede the schedule presses, which act on the person selected
    // here.
    UpdateShownPerson();
    // The button is asked first, so its picture, sound and click also happen on the last page.
    // With 3 employed, page 1 may advance (3 > 2) and page 2 may not. The new page's card appears
    // on the next pass.
    if (PageButtonReleased(kStaffNextArea, kCardNextPressed, kNextPressedX) &&
        EmployedInGroup(g_staffTab) > g_staffPage + 1) {
      ++g_staffPage;
    }
    if (PageButtonReleased(kStaffPreviousArea, kCardPreviousPressed, kPreviousPressedX) && g_staffPage > 0) {
      --g_staffPage;
    }
    DrawLabels();
    // Person 0 stands for nobody selected.
    if (g_leftClick == 1 && PointerIn(kScheduleArea) && g_selectedStaff > 0) {
      PlaceScheduleBlock();
      // Cannot lift the block just placed: a successful drop has cleared g_leftClick, and a
      // refused one leaves the hand full.
      TakeScheduleBlock();
    }
    UpdatePlanPress();
  }
  DrawStaffScheduleLabels();
  // Drawn after the schedule's labels so that it covers the ends of those that run past the last
  // cell.
  DrawDevelopmentPicture(kScheduleRightEdge, kScheduleEdgeX, kScheduleEdgeY);
  DrawHoverName();
}
