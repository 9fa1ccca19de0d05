// The three staff groups' persons are named by fixed tables: a person's name follows from its group
// and its index 1..100 and is never stored.
#include "office/person_names.h"

#include "engine/colours.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/textblock.h"

// Turns a staff group and a 1-based person index into a fixed name and draws that name on the
// screen. DrawPersonName picks the drawer by group, and the three drawers meet in DrawGroupName,
// which settles the colour and takes the string from PersonName. The colour depends on the current
// scene and tab and on the global below, which a caller sets before it draws. Nothing here resets
// that global, so a value set for one name holds for the next ones too. It starts at 0, and the
// scene decides the colour only while it is neither 0 nor 1.
int32_t g_nameTextColour = 0;

namespace {

// A table with more entries than this does not compile, but one with fewer does: its last slots
// become null pointers, and those persons are drawn without a name.
constexpr int kNamesPerGroup = 100;

// The position is the person: slot 0 is person 1, and the sixth name, first in the second row, is
// person 6. As names are not stored, moving, inserting or removing an entry renames persons in
// games already saved.
constexpr const char* kGroupANames[kNamesPerGroup] = {
    "Rae Thistle",    "Vic Gallow",      "Dana Wolstan",      "Eli Voss",         "Tamsin Hartigan",
    "Imogen Colby",   "Arlo Lamb",       "Zoe Fenwick",       "Cole Finch",       "Edda Abernathy",
    "Zeno Hartigan",  "Rhea Pellow",     "Lea Hartigan",      "Silas Crane",      "Bea Draycott",
    "Ben Blackwood",  "Gil Merriman",    "Yana Saltmarsh",    "Nils Pellow",      "Silas Oakes",
    "Pascal Yarrow",  "Emil Darrow",     "Jon Whitlock",      "Eli Abernathy",    "Cole Copperfield",
    "Cara Birch",     "Hattie Wolstan",  "Zeno Penrose",      "Delia Kimball",    "Tess Nightingale",
    "Max Yarrow",     "Max Kettering",   "Silas Nightingale", "Leander Pryce",    "Rosa Jarrow",
    "Olaf Jessop",    "Faye Sallow",     "Yana Vance",        "Rosa Thistle",     "Gideon Fenwick",
    "Ben Jessop",     "Pascal Darrow",   "Quin Sterling",     "Sami Pryce",       "Tamsin Kimball",
    "Cole Lamb",      "Nico Moss",       "Cole Hartigan",     "Pia Darrow",       "Berit Lockwood",
    "Vera Tamworth",  "Alma Lowther",    "Sara Vance",        "Yvette Orwin",     "Hattie Hartigan",
    "Lars Lockwood",  "Finn Grange",     "Vic Crane",         "Hattie Kettering", "Ida Jarrow",
    "Wade Abernathy", "Noor Redfern",    "Zoe Abernathy",     "Noor Fenwick",     "Sara Aldous",
    "Lino Thistle",   "Dex Wexley",      "Hal Emberly",       "Lino Bellweather", "Gideon Yarrow",
    "Nell Lockwood",  "Ada Saltmarsh",   "Yana Wolstan",      "Theo Copperfield", "Quin Quarry",
    "Jasper Gallow",  "Cyrus Blackwood", "Wade Crane",        "Emil Norcott",     "Wade Hartigan",
    "Jon Ingleby",    "Kira Ibbotson",   "Hana Orwin",        "Rosa Gallow",      "Emil Ambrose",
    "Rhea Thistle",   "Marta Marlow",    "Tess Dunmore",      "Dana Birch",       "Yvette Aldous",
    "Hal Holloway",   "Sami Voss",       "Elmer Pellow",      "Ena Ormsby",       "Delia Norcott",
    "Flora Oakes",    "Dex Saltmarsh",   "Emil Sterling",     "Nell Norcott",     "Hana Tolliver",
};
// The rows hold six names here, so person 7 opens the second row; sixteen full rows and a last one
// of four make the 100.
constexpr const char* kGroupBNames[kNamesPerGroup] = {
    "Alma Birch",      "Leander Voss",      "Greta Yeardley",  "Anton Vickery",   "Otto Lamb",      "Nell Tolliver",
    "Tess Vance",      "Sara Draycott",     "Marta Yeardley",  "Imogen Rookwood", "Lea Zell",       "Mae Dorsey",
    "Lino Ashdown",    "Karin Pryce",       "Sara Dunmore",    "Anton Kestrel",   "Elmer Iverson",  "Jon Tamworth",
    "Berit Tamworth",  "Tess Kettering",    "Lea Netherby",    "Lino Moss",       "Kai Sterling",   "Kira Norcott",
    "Zora Ambrose",    "Flora Tamworth",    "Dex Pellow",      "Vera Ashdown",    "Flora Wexley",   "Zoe Rookwood",
    "Edda Crane",      "Delia Dorsey",      "Dex Underhill",   "Ida Quarry",      "Anton Thistle",  "Ulric Lowther",
    "Greta Moss",      "Sami Thistle",      "Odile Abernathy", "Finn Carrow",     "Alan Netherby",  "Leander Redfern",
    "Zoe Zell",        "Lars Dunmore",      "Mira Colby",      "Opal Rains",      "Mae Quill",      "Nell Yeardley",
    "Yana Quarry",     "Cara Upton",        "Cyrus Tolliver",  "Yana Rains",      "Finn Wolstan",   "Hal Vickery",
    "Jasper Carrow",   "Ansel Yarrow",      "Walter Ambrose",  "Hal Wexley",      "Zora Pellow",    "Pascal Hartigan",
    "Rae Tolliver",    "Leander Blackwood", "Flora Netherby",  "Max Zell",        "Noor Fairbank",  "Eli Rains",
    "Berit Blackwood", "Anton Ingleby",     "Ansel Quill",     "Yvette Rains",    "Walter Sallow",  "Kai Kestrel",
    "Berit Sallow",    "Marta Norcott",     "Imogen Grange",   "Karin Iverson",   "Pascal Ashdown", "Berit Redfern",
    "Yana Pellow",     "Vic Ibbotson",      "Quin Jessop",     "Mae Goldsmith",   "Dana Colby",     "Otto Pellow",
    "Hal Voss",        "Greta Holloway",    "Gil Lowther",     "Lea Marlow",      "Vic Ormsby",     "Hana Draycott",
    "Hana Haverly",    "Jasper Dorsey",     "Rosa Fenwick",    "Kai Upton",       "Quin Lamb",      "Tess Carrow",
    "Rosa Abernathy",  "Cyrus Ibbotson",    "Alma Brackett",   "Remy Tolliver",
};
constexpr const char* kGroupCNames[kNamesPerGroup] = {
    "Zora Merriman",  "Jasper Ingleby", "Ena Emberly",        "Emil Kettering",   "Nell Juniper",     "Ben Yarrow",
    "Nico Quarry",    "Zeno Iverson",   "Wade Thistle",       "Marta Sallow",     "Silas Pryce",      "Rae Lamb",
    "Noor Hartigan",  "Jade Goldsmith", "Dana Juniper",       "Alma Lamb",        "Nell Kettering",   "Walter Draycott",
    "Cole Iverson",   "Faye Kimball",   "Alan Sterling",      "Odile Fenwick",    "Ben Vickery",      "Mae Orwin",
    "Hana Iverson",   "Bea Yarrow",     "Kai Oakes",          "Pia Vickery",      "Kira Merriman",    "Berit Rains",
    "Ivo Juniper",    "Sami Carrow",    "Mira Elwick",        "Alan Carrow",      "Imogen Abernathy", "Jon Sallow",
    "Elmer Grange",   "Berit Netherby", "Zoe Pryce",          "Nils Crane",       "Imogen Oakes",     "Lars Emberly",
    "Rosa Ashdown",   "Gil Dorsey",     "Sami Gallow",        "Finn Bellweather", "Dana Holloway",    "Zoe Underhill",
    "Cara Kettering", "Uma Rains",      "Olaf Grange",        "Opal Fairbank",    "Cyrus Yarrow",     "Hana Juniper",
    "Berit Ambrose",  "Nell Voss",      "Remy Abernathy",     "Rae Grange",       "Arlo Oakes",       "Lars Upton",
    "Jade Ambrose",   "Remy Aldous",    "Dex Moss",           "Noor Rains",       "Kai Grange",       "Imogen Ambrose",
    "Edda Iverson",   "Edda Saltmarsh", "Wade Fairbank",      "Vic Carrow",       "Otto Nightingale", "Lino Kettering",
    "Tamsin Vickery", "Hal Brackett",   "Rae Pryce",          "Hal Lockwood",     "Zora Saltmarsh",   "Ben Sallow",
    "Zeno Rains",     "Gil Vickery",    "Imogen Copperfield", "Alma Emberly",     "Dex Dunmore",      "Ben Redfern",
    "Tess Netherby",  "Uma Jarrow",     "Pascal Gallow",      "Alma Wolstan",     "Max Ormsby",       "Nell Ambrose",
    "Cyrus Ingleby",  "Imogen Wolstan", "Edda Vickery",       "Cole Moss",        "Mira Jessop",      "Nell Finch",
    "Kira Emberly",   "Cyrus Pryce",    "Uma Jessop",         "Flora Lockwood",
};

// Subscripted with the group value itself, so the order must follow the staff group constants,
// which have to run 0, 1, 2.
constexpr const char* const* kGroupNames[3] = {kGroupANames, kGroupBNames, kGroupCNames};

constexpr COLORREF kNameBlack = Rgb(0, 0, 0);
constexpr COLORREF kNameWhite = Rgb(255, 255, 255);

// The colour is settled by a chain of assignments in which the last match wins, so the order of
// the tests is their priority.
void DrawGroupName(int32_t group, int32_t index, int32_t x, int32_t y) {
  TextBlock text(kNameBlack, g_fontArial16);
  COLORREF colour = kNameBlack;
  if (g_sceneId == SceneLaptop) colour = kNameWhite;
  // The scene is tested along with the tab because g_sceneTab is shared: on the laptop's staff
  // application the value 1 means the second group's tab.
  if (g_sceneId == ScenePersonnelOffice && g_sceneTab == 1) colour = kNameWhite;
  // These two tests come last so that the caller's choice beats the scene: on the laptop a value
  // of 0 turns the white back to black. The bonus and holiday panels rely on this for their
  // shadow, drawing the name with 0 and then with 1 one pixel right and down.
  if (g_nameTextColour == 0) colour = kNameBlack;
  if (g_nameTextColour == 1) colour = kNameWhite;
  text.Colour(colour);
  // The null result for a bad group or index is caught here, so callers may pass an index without
  // checking it first.
  if (const char* name = PersonName(group, index)) text.Text(x, y, name);
}

}  // namespace

// The pointer leads to a string literal: it stays valid for the whole run and must not be freed or
// written to.
const char* PersonName(int32_t group, int32_t index) {
  // Both ends of both ranges are tested before any subscript, since the values are signed and a
  // negative one would read in front of the tables.
  if (group < StaffGroupA || group > StaffGroupC || index < kFirstPerson || index > kLastPerson) return nullptr;
  // Index 1 reads slot 0 and index 100 reads slot 99.
  return kGroupNames[group][index - 1];
}

void DrawPersonNameA(int32_t index, int32_t x, int32_t y) { DrawGroupName(StaffGroupA, index, x, y); }
void DrawPersonNameB(int32_t index, int32_t x, int32_t y) { DrawGroupName(StaffGroupB, index, x, y); }
void DrawPersonNameC(int32_t index, int32_t x, int32_t y) { DrawGroupName(StaffGroupC, index, x, y); }

void DrawPersonName(int32_t group, int32_t index, int32_t x, int32_t y) {
  switch (group) {
    case StaffGroupA: DrawPersonNameA(index, x, y); break;
    case StaffGroupB: DrawPersonNameB(index, x, y); break;
    case StaffGroupC: DrawPersonNameC(index, x, y); break;
    // A value such as -1, which the personnel office keeps while no panel person is set, ends here
    // without drawing.
    default: break;
  }
}
