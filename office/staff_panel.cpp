// The staff panel of the job centre and the personnel office: paging, rating, stars, the panel's
// fixed texts and the person card.
#include "office/staff_panel.h"
#include "generated/text_lines/entwicklung.h"
#include "generated/text_lines/sonstiges.h"
#include "generated/text_lines/startup.h"

#include "engine/colours.h"
#include "engine/input.h"
#include "engine/scene_values.h"
#include "engine/scratch.h"
#include "engine/text.h"
#include "engine/textblock.h"
#include "office/office_room.h"
#include "office/person_names.h"

namespace {

constexpr COLORREF kPanelBlack = Rgb(0, 0, 0);
// One more than the highest text SkillRatingText returns (0..3), so DrawStaffCard can test a
// result before it indexes the file's lines with it.
constexpr int32_t kRatingTexts = 4;

// A label of the panel: its line of text\entwicklung.txt and where it stands in each layout.
struct PanelLabel {
  int32_t line;
  int32_t jobCentreX, jobCentreY;
  int32_t officeX, officeY;
};
// The layouts differ only in the x of the craft label (329 or 317) and the ideas label (326 or
// 321). A label added here needs a line within the range DrawStaffPanelTexts opens.
constexpr PanelLabel kFieldLabels[] = {
    {kLineStaffNameLabel, 214, 140, 214, 140},       {kLineStaffJobLabel, 214, 157, 214, 157},
    {kLineStaffAgeLabel, 214, 174, 214, 174},        {kLineStaffMoodLabel, 214, 208, 214, 208},
    {kLineStaffSkillLevelLabel, 214, 225, 214, 225}, {kLineStaffDailyWageLabel, 214, 260, 214, 260},
    {kLineStaffCraftLabel, 329, 361, 317, 361},      {kLineStaffSpeedLabel, 469, 361, 469, 361},
    {kLineStaffIdeasLabel, 326, 442, 321, 442},      {kLineStaffStaminaLabel, 464, 442, 464, 442},
};
constexpr int32_t kTitleLine = kLinePersonnelFileTitle;
constexpr int32_t kFirstTabLine = kLineFirstStaffTab;
// A tab's label: where it stands while its group is shown, and else.
struct TabLabel {
  int32_t shownX, otherX;
};
// Indexed by LayoutIndex, then by group. The shown tab's label stands one pixel further right and
// one lower than the others.
constexpr TabLabel kTabLabels[2][3] = {
    {{204, 203}, {309, 308}, {370, 369}},  // job centre
    {{203, 202}, {309, 308}, {370, 369}},  // personnel office
};
constexpr int32_t kTabShownY = 72, kTabOtherY = 71;

// The card's values: one x for the job centre and one for the personnel office where they differ.
constexpr int32_t kValueX = 328;
constexpr int32_t kGroupY = 157, kAgeY = 174, kMoodY = 208, kRatingY = 225, kWageY = 260;
constexpr int32_t kNameX = 328, kNameY = 140;
constexpr int32_t kPageY = 461;
struct PageCounter {
  int32_t labelX, positionX, slashX, countX;
};
// In LayoutIndex order. The personnel office's counter is the job centre's moved 84 pixels left,
// as 287 becomes 203 and 367 becomes 283.
constexpr PageCounter kPageCounters[2] = {{287, 330, 352, 367}, {203, 246, 268, 283}};
constexpr int32_t kNoticeX = 454, kNoticeY = 208, kHolidayDaysX = 558;
constexpr int32_t kGroupNameLine = kLineStaffFirstProfession, kRatingLine = kLineStaffFirstRating,
                  kPageLine = kLineStaffPageLabel;
constexpr int32_t kHolidayLine = kLineOnHolidayLabel;  // of text\sonstiges.txt
constexpr int32_t kWorkLine = kLineHasWorkScheduled;   // of text\startup.txt

// The four arcs of five stars, one per skill.
struct StarPoint {
  int32_t x, y;
};
// Rows follow the order of PersonRecord::skills, and star n stands in column n - 1. The right arcs
// lie 137 pixels beside the left ones, the lower arcs 79 below the upper.
constexpr StarPoint kStarArcs[4][5] = {
    {{300, 328}, {317, 311}, {341, 305}, {366, 311}, {386, 328}},
    {{437, 328}, {454, 311}, {478, 305}, {503, 311}, {523, 328}},
    {{300, 407}, {317, 390}, {341, 384}, {366, 390}, {386, 407}},
    {{437, 407}, {454, 390}, {478, 384}, {503, 390}, {523, 407}},
};

// The result is the row in kTabLabels and kPageCounters, so their rows must keep this order.
int32_t LayoutIndex(StaffLayout layout) { return layout == StaffLayout::JobCentre ? 0 : 1; }

}  // namespace

PersonRecord* StaffPerson(int32_t group, int32_t index) {
  PersonRecord* persons = PersonsOfGroup(group);
  // The index is used directly, without subtracting 1, so the bounds also keep callers off records
  // 0 and 101.
  if (!persons || index < kFirstPerson || index > kLastPerson) return nullptr;
  return &persons[index];
}

bool PassesStaffFilter(const PersonRecord& person, StaffFilter filter) {
  return filter == StaffFilter::Applicant ? IsApplicant(person) : person.employed == 1;
}

bool StaffPersonPasses(int32_t group, int32_t index, StaffFilter filter) {
  const PersonRecord* person = StaffPerson(group, index);
  // A missing record counts as not passing, so paging through a group without records finds a
  // count of 0.
  return person && PassesStaffFilter(*person, filter);
}

PagedPerson FindPagedPerson(int32_t group, StaffFilter filter, int32_t position) {
  PagedPerson found{0, 0};
  for (g_loopI = kFirstPerson; g_loopI <= kLastPerson; ++g_loopI) {
    LOOP_HOLDS(g_loopI);
    // Must come before the count rises. If persons 3, 7 and 9 pass and position is 1, the
    // candidate moves through 4, 5, 6 and 7, then stays at 7 because person 7 raises the count to
    // 2. Position 3 would end on person 100, and position 4 leaves 0.
    if (found.count == position) found.candidate = g_loopI;
    if (StaffPersonPasses(group, g_loopI, filter)) ++found.count;
  }
  return found;
}

void PreviousStaffPage() {
  if (g_scenePage >= 1) --g_scenePage;
}

void NextStaffPage(int32_t group, StaffFilter filter) {
  int32_t count = 0;
  for (g_loopI = kFirstPerson; g_loopI <= kLastPerson; ++g_loopI) {
    LOOP_HOLDS(g_loopI);
    if (StaffPersonPasses(group, g_loopI, filter)) ++count;
  }
  // g_scenePage counts from 0. With three passing persons page 1 goes on to 2 (3 > 2), but page 2
  // stays (3 > 3 fails); an empty list never leaves page 0.
  if (count > g_scenePage + 1) ++g_scenePage;
}

int32_t SkillRatingText(const PersonRecord& person) {
  // The first term is widened, so the whole sum is formed in 64 bits. Skills 3, 4, 2 and 2 give
  // 11, which is text 2.
  const int64_t sum = int64_t{person.skills[0]} + person.skills[1] + person.skills[2] + person.skills[3];
  if (sum >= 0 && sum <= 5) return 0;
  if (sum >= 6 && sum <= 10) return 1;
  if (sum >= 11 && sum <= 15) return 2;
  if (sum >= 16 && sum <= 20) return 3;
  return -1;
}

int32_t StaffTabUnderPointer() {
  for (int32_t group = StaffGroupA; group <= StaffGroupC; ++group) {
    if (PointerIn(kStaffTabs[group].area)) return group;
  }
  // Reached between tabs too: x 302 lies in the gap between the first and second.
  return -1;
}

void EnterStaffScene(const SceneLayout& layout) { EnterScene(layout, SceneEntry::Page); }

void DrawPressedWhileHeld(const PictureButton& button) {
  // Only draws; g_leftClick is left as it is for the code that acts on the button.
  if (g_leftClick == 1 && PointerIn(button.area)) DrawRegion(*button.picture, button.x, button.y);
}

void DrawStaffPanelTexts(int32_t group, StaffLayout layout) {
  // For any other group no highlight is drawn, and all three labels below take their unshown
  // places.
  if (group >= StaffGroupA && group <= StaffGroupC) {
    const PictureButton& tab = kStaffTabs[group];
    // Drawn before the texts so that the tab's label lands on top of the highlight.
    DrawRegion(*tab.picture, tab.x, tab.y);
  }
  const FileLines lines("text\\entwicklung.txt", kFirstTabLine, kTitleLine);
  const int32_t l = LayoutIndex(layout);
  TextBlock text(kPanelBlack, g_fontArial20Bold);
  text.Line(212, 118, lines[kTitleLine]);
  text.Font(g_fontArial16Heavy);
  for (int32_t g = StaffGroupA; g <= StaffGroupC; ++g) {
    const bool shown = g == group;
    text.Line(shown ? kTabLabels[l][g].shownX : kTabLabels[l][g].otherX, shown ? kTabShownY : kTabOtherY,
              lines[kFirstTabLine + g]);
  }
  text.Font(g_fontArial16);
  for (const PanelLabel& label : kFieldLabels) {
    text.Line(l == 0 ? label.jobCentreX : label.officeX, l == 0 ? label.jobCentreY : label.officeY, lines[label.line]);
  }
}

void DrawStaffCard(int32_t group, int32_t person, int32_t position, int32_t count, StaffLayout layout) {
  const PersonRecord* p = StaffPerson(group, person);
  // Leaves before anything is drawn. Past this point the group is valid, so it can be added to a
  // line number below.
  if (!p) return;
  g_nameTextColour = 0;
  DrawPersonName(group, person, kNameX, kNameY);

  const bool office = layout == StaffLayout::PersonnelOffice;
  if (office) {
    TextBlock notice(kStaffRed, g_fontArial16Heavy);
    if (p->holidayDaysLeft > 0) {
      char line[kTextLineBytes];
      ReadFileLine("text\\sonstiges.txt", kHolidayLine, line);
      notice.Line(kNoticeX, kNoticeY, line);
      notice.Number(kHolidayDaysX, kNoticeY, p->holidayDaysLeft);
    }
    if (HasScheduledWork(*p)) {
      char line[kTextLineBytes];
      ReadFileLine("text\\startup.txt", kWorkLine, line);
      notice.Line(kNoticeX, kNoticeY, line);
    }
  }

  {
    // One opening covers the group names, the ratings and the page label, so the lines used here
    // must lie between these two.
    const FileLines lines("text\\sonstiges.txt", kGroupNameLine, kPageLine);
    const PageCounter& counter = kPageCounters[LayoutIndex(layout)];
    TextBlock text(kPanelBlack, g_fontArial16);
    text.Line(kValueX, kGroupY, lines[kGroupNameLine + group]);
    text.Line(counter.labelX, kPageY, lines[kPageLine]);
    text.Text(counter.slashX, kPageY, "/");
    // position is the same zero-based number FindPagedPerson takes, so the first person reads 1.
    text.Number(counter.positionX, kPageY, position + 1);
    text.Number(counter.countX, kPageY, count);
    text.Money(kValueX, kWageY, p->dailyWage);
    const int32_t rating = SkillRatingText(*p);
    // A sum without a text gives -1; the test leaves the rating blank instead of taking the line
    // before the first rating.
    if (rating >= 0 && rating < kRatingTexts) text.Line(kValueX, kRatingY, lines[kRatingLine + rating]);
    text.Number(kValueX, kAgeY, p->age);
    // Set last because the colour holds for what the block draws next: only the mood may take it.
    // A mood of 50 turns orange here, while the job centre keeps it black.
    if (office) text.Colour(MoodColour(p->mood));
    text.Number(kValueX, kMoodY, p->mood);
  }

  const SheetRegion& star = kStaffPanelRegions[kStaffStar];
  for (int32_t skill = 0; skill < 4; ++skill) {
    for (int32_t n = 1; n <= 5; ++n) {
      // Skill 3 lights stars 1 to 3, a skill of 0 or less none, and one above 5 just the five
      // there are.
      if (StarLit(p->skills[skill], n)) DrawRegion(star, kStarArcs[skill][n - 1].x, kStarArcs[skill][n - 1].y);
    }
  }
}
