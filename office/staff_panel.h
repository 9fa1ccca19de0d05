#pragma once

// The staff panel the job centre and the personnel office share: the paging through one staff
// group's applicants or employees, the skill rating and the stars, the panel's tabs, page buttons
// and close button, its fixed texts and the person card, each in the two scenes' layouts. The
// laptop's staff sheets page and rate the same way.
#include <cstdint>
#include <span>

#include "engine/colours.h"
#include "engine/controls.h"
#include "engine/surfaces.h"
#include "state/records.h"

// Whom a staff list shows: the job centre's applicants or the company's employees.
enum class StaffFilter { Applicant, Employee };
// The two layouts of the panel, which differ in a few places.
enum class StaffLayout { JobCentre, PersonnelOffice };

// Person 1..100 of a staff group; nullptr for any other group or index (records 0 and 101 are no
// persons and are never written).
PersonRecord* StaffPerson(int32_t group, int32_t index);
// The person passes the filter: an applicant is listed by the job market and not employed.
bool PassesStaffFilter(const PersonRecord& person, StaffFilter filter);
bool StaffPersonPasses(int32_t group, int32_t index, StaffFilter filter);

// One pass over the group's persons 1..100 in index order: `count` of those that pass the filter,
// and the candidate at `position`, taken before the count rises. For a position below the count it
// is the (position+1)-th passing person; past the end it is a person who fails the filter, or 0, so
// the callers test it. Leaves g_loopI at 101.
struct PagedPerson {
  int32_t count;
  int32_t candidate;
};
PagedPerson FindPagedPerson(int32_t group, StaffFilter filter, int32_t position);

// The page rules on g_scenePage: back by one down to 0; on by one while more persons pass than the
// next position (a pass of its own, also leaving g_loopI at 101).
void PreviousStaffPage();
void NextStaffPage(int32_t group, StaffFilter filter);

// The skill rating's text 0..3 of the sum of the four skills (0..5, 6..10, 11..15, 16..20); -1, no
// text, for any other sum.
int32_t SkillRatingText(const PersonRecord& person);
// Star n (1..5) of a skill is lit at skill n or more.
constexpr bool StarLit(int32_t skill, int32_t star) { return skill >= star; }

// The colour of a mood on the personnel office's card: above 66 black, 34..66 orange, else red.
constexpr COLORREF kMoodBlack = Rgb(0, 0, 0);
constexpr COLORREF kMoodOrange = Rgb(255, 180, 30);
constexpr COLORREF kStaffRed = Rgb(255, 0, 0);
constexpr COLORREF MoodColour(int32_t mood) { return mood > 66 ? kMoodBlack : mood >= 34 ? kMoodOrange : kStaffRed; }

// The panel's pictures on the scene's button sheet (the same places on both scenes' sheets) and the
// star of the common sheet; the scenes' tables begin with these rows.
enum StaffPanelPicture : int32_t {
  kStaffTabALit,
  kStaffTabBLit,
  kStaffTabCLit,
  kStaffPreviousPressed,
  kStaffNextPressed,
  kStaffClosePressed,
  kStaffStar,
  kStaffPanelPictureCount,
};
inline constexpr SheetRegion kStaffPanelRegions[kStaffPanelPictureCount] = {
    {kStaffTabALit, "first staff tab lit", SurfaceSceneButtons, {592, 64, 698, 85}, BlitKeyed},
    {kStaffTabBLit, "second staff tab lit", SurfaceSceneButtons, {592, 88, 652, 109}, BlitKeyed},
    {kStaffTabCLit, "third staff tab lit", SurfaceSceneButtons, {592, 112, 667, 132}, BlitKeyed},
    {kStaffPreviousPressed, "previous staff page pressed", SurfaceSceneButtons, {590, 0, 623, 20}, BlitKeyed},
    {kStaffNextPressed, "next staff page pressed", SurfaceSceneButtons, {590, 21, 623, 41}, BlitKeyed},
    {kStaffClosePressed, "staff panel close pressed", SurfaceSceneButtons, {590, 43, 623, 61}, BlitKeyed},
    {kStaffStar, "skill star", SurfaceCommon, {110, 194, 127, 210}, BlitKeyed},
};
static_assert(RegionsInOrder(kStaffPanelRegions));

// The tabs of the three groups (each highlight drawn where its tab is hit), the page buttons and
// the close button, with their pressed pictures.
inline constexpr PictureButton kStaffTabs[3] = {
    {HitArea{XRange{198, 300}, YRange{70, 86}}, 198, 70, &kStaffPanelRegions[kStaffTabALit]},
    {HitArea{XRange{304, 362}, YRange{70, 86}}, 304, 70, &kStaffPanelRegions[kStaffTabBLit]},
    {HitArea{XRange{364, 436}, YRange{70, 86}}, 364, 70, &kStaffPanelRegions[kStaffTabCLit]},
};
inline constexpr PictureButton kStaffPreviousPage{HitArea{XRange{547, 576}, YRange{457, 473}}, 547, 457,
                                                  &kStaffPanelRegions[kStaffPreviousPressed]};
inline constexpr PictureButton kStaffNextPage{HitArea{XRange{580, 609}, YRange{457, 473}}, 580, 457,
                                              &kStaffPanelRegions[kStaffNextPressed]};
inline constexpr PictureButton kStaffClose{HitArea{XRange{613, 643}, YRange{457, 473}}, 613, 458,
                                           &kStaffPanelRegions[kStaffClosePressed]};
// The group whose tab holds the pointer; -1 for none. The tabs are tested in the order A, B, C.
int32_t StaffTabUnderPointer();
// A button's pressed picture while the left button is held over it.
void DrawPressedWhileHeld(const PictureButton& button);

// A scene's table of regions: the panel's rows first, then the scene's own, whose ids follow on.
template <size_t N>
struct StaffSceneRegions {
  SheetRegion rows[kStaffPanelPictureCount + N];
};
template <size_t N>
constexpr StaffSceneRegions<N> WithStaffPanelRegions(const SheetRegion (&own)[N]) {
  StaffSceneRegions<N> table{};
  for (int32_t i = 0; i < kStaffPanelPictureCount; ++i) table.rows[i] = kStaffPanelRegions[i];
  for (size_t i = 0; i < N; ++i) table.rows[kStaffPanelPictureCount + i] = own[i];
  return table;
}

// The first frame of a staff scene: its sheets loaded, the clicks and a pending exit cleared, and
// the panel, tab, page and sub-panel back at 0.
void EnterStaffScene(const SceneLayout& layout);

// The highlight of the shown group's tab and the panel's fixed texts (text\entwicklung.txt
// 20..33), black, read in one opening.
void DrawStaffPanelTexts(int32_t group, StaffLayout layout);
// The card of a person who passes the scene's filter: its name, group, age, mood, skill rating,
// daily wage, the page counter (position counted from 1, a slash and the count) and its four arcs
// of stars; in the personnel office the mood coloured and, in red, the holiday with its days left
// and the work on its schedule.
void DrawStaffCard(int32_t group, int32_t person, int32_t position, int32_t count, StaffLayout layout);
