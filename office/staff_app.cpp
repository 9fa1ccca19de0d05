// The laptop's staff application: a sheet a page for each employee of the group of its tab, with
// name, group, wage, age, skill rating, mood and four rows of skill stars.
#include <algorithm>
#include <cstdint>

#include "engine/input.h"
#include "engine/scene_values.h"
#include "engine/scratch.h"
#include "engine/sound.h"
#include "engine/text.h"
#include "engine/textblock.h"
#include "generated/text_lines/laptop.h"
#include "office/laptop.h"
#include "office/office.h"
#include "office/office_room.h"
#include "office/person_names.h"
#include "office/staff_panel.h"

namespace {

// The sheet stands in the middle of the page (x 124..800, y 83..505): X and Y move it there from
// the page's upper-left corner.
constexpr int32_t X = g_laptopOriginX + 192;
constexpr int32_t Y = 97;

// The tabs in the order they are tested: their icons, lit while shown, and their hit areas.
struct StaffTab {
  LaptopPicture icon, lit;
  int32_t x;
  HitArea area;
};
constexpr StaffTab kTabs[3] = {
    {kTabProgrammer, kTabProgrammerLit, 131, LaptopTabArea(0)},
    {kTabArtist, kTabArtistLit, 166, LaptopTabArea(1)},
    {kTabMusician, kTabMusicianLit, 201, LaptopTabArea(2)},
};
constexpr int32_t kTabY = 47;

// The stripes behind the sheet's rows.
struct Stripe {
  LaptopPicture picture;
  int32_t x, y;
};
constexpr Stripe kStripes[] = {
    {kHeading273, X + 123, Y + 96},  {kLight126, X + 123, Y + 113}, {kLight126, X + 123, Y + 143},
    {kLight126, X + 123, Y + 173},   {kDark126, X + 123, Y + 128},  {kDark126, X + 123, Y + 158},
    {kHeading273, X + 123, Y + 193}, {kLight146, X + 250, Y + 113}, {kLight146, X + 250, Y + 143},
    {kLight146, X + 250, Y + 173},   {kDark146, X + 250, Y + 128},  {kDark146, X + 250, Y + 158},
    {kHeading273, X + 123, Y + 284},
};

constexpr int32_t kLabelX = X + 128, kValueX = X + 255;
constexpr int32_t kFirstSheetLine = kLineStaffSheetJob;
constexpr int32_t kLastSheetLine = kLineStaffSheetFirstSkill + 3;  // the four skills
constexpr int32_t kFirstTitleLine = kLineStaffAppFirstTitle;

void DrawSheet(int32_t group, const PersonRecord& person, int32_t position, int32_t count) {
  const FileLines lines("text\\laptop.txt", kFirstSheetLine, kLastSheetLine);
  TextBlock text(kLaptopBlack, g_fontArial16);
  text.Line(kLabelX, Y + 112, lines[kLineStaffSheetJob]);
  text.Line(kValueX, Y + 112, lines[kLineStaffSheetFirstGroup + group]);
  text.Line(kLabelX, Y + 127, lines[kLineStaffSheetDailyWage]);
  text.Money(kValueX, Y + 127, person.dailyWage);
  text.Line(kLabelX, Y + 142, lines[kLineStaffSheetAge]);
  text.Number(kValueX, Y + 142, person.age);
  text.Line(kLabelX, Y + 157, lines[kLineStaffSheetSkillLevel]);
  const int32_t rating = SkillRatingText(person);
  if (rating >= 0) text.Line(kValueX, Y + 157, lines[kLineStaffSheetFirstSkillLevel + rating]);
  text.Line(kLabelX, Y + 172, lines[kLineStaffSheetMood]);
  text.Number(kValueX, Y + 172, person.mood);
  for (int32_t skill = 0; skill < 4; ++skill)
    text.Line(kLabelX, Y + 210 + 18 * skill, lines[kLineStaffSheetFirstSkill + skill]);
  text.Colour(kLaptopWhite);
  text.Line(kLabelX, Y + 192, lines[kLineStaffSheetSkills]);
  text.Line(kLabelX, Y + 283, lines[kLineStaffSheetPage]);
  text.Number(X + 165, Y + 283, position + 1);
  text.Text(X + 185, Y + 283, "/");
  text.Number(X + 200, Y + 283, count);
}

void DrawStars(const PersonRecord& person) {
  for (int32_t skill = 0; skill < 4; ++skill) {
    for (int32_t n = 1; n <= 5; ++n) {
      if (StarLit(person.skills[skill], n))
        DrawLaptopPicture(kAppealStar, kValueX + 20 * (n - 1), Y + 211 + 18 * skill);
    }
  }
}

}  // namespace

void DrawStaffApp() {
  for (const StaffTab& tab : kTabs) DrawLaptopPicture(tab.icon, tab.x, kTabY);
  DrawLaptopPicture(kStaffAppLit, 12, 224);
  const int32_t shown = g_sceneTab >= StaffGroupA && g_sceneTab <= StaffGroupC ? g_sceneTab : StaffGroupA;
  DrawLaptopPicture(kTabs[shown].lit, kTabs[shown].x, kTabY);
  {
    char title[kTextLineBytes];
    // A tab past the file's lines (a damaged save's) reads no line, and stays in the range.
    ReadFileLine("text\\laptop.txt",
                 static_cast<int32_t>(std::min<int64_t>(int64_t{kFirstTitleLine} + g_sceneTab, INT32_MAX)), title);
    TextBlock text(kLaptopBlack, g_fontArial16);
    text.Line(128, 18, title);
  }
  for (int32_t group = StaffGroupA; group <= StaffGroupC; ++group) {
    if (g_leftClick != 1 || !PointerIn(kTabs[group].area)) continue;
    g_leftClick = 0;
    g_sceneTab = group;
    g_scenePage = 0;
    PlayClickSound();
  }

  const int32_t group = g_sceneTab;
  DrawLaptopPicture(kPageButtons, kPageButtonsX, kPageButtonsY);
  if (SmallButton(kLeftPageButton)) PreviousStaffPage();
  if (SmallButton(kRightPageButton)) NextStaffPage(group, StaffFilter::Employee);

  const PagedPerson found = FindPagedPerson(group, StaffFilter::Employee, g_scenePage);
  g_scratchB = found.count;
  g_scratchC = found.candidate;
  const PersonRecord* person = StaffPerson(group, g_scratchC);
  if (!person || person->employed != 1) {
    // No sheet without a person to fill it: the page says that the group has nobody.
    char nobody[kTextLineBytes];
    ReadFileLine("text\\laptop.txt", kLineStaffAppNobody, nobody);
    TextBlock text(kLaptopBlack, g_fontArial16);
    text.Line(462 - MeasureText(g_fontArial16, nobody, DrawnLineLength(nobody)) / 2, 286, nobody);
    return;
  }
  for (const Stripe& stripe : kStripes) DrawLaptopPicture(stripe.picture, stripe.x, stripe.y);
  g_nameTextColour = 1;
  DrawPersonName(group, g_scratchC, X + 128, Y + 95);
  DrawSheet(group, *person, g_scenePage, g_scratchB);
  DrawStars(*person);
}
