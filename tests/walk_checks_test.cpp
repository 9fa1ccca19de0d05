// The walks' own checks, which a walk that passes never shows failing: how a value shown meets the
// one wanted, how a look at the frames is read from its line, what it sees in a picture, and where
// a save differs from the one kept.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "state/save_file.h"
#include "tests/support/walk_pictures.h"
#include "tests/support/walk_probes.h"

namespace {

TEST(WalkChecks, AValueMeetsTheOneWanted) {
  const struct {
    const char* shown;
    const char* wanted;
    bool meets;
  } cases[] = {
      {"12", "12", true},       {"12", "13", false},     {"Street view", "Street view", true},
      {"6", ">5", true},        {"5", ">5", false},      {"4", "<5", true},
      {"5", "<5", false},       {"-3", ">-4", true},     {"abc", ">5", false},
      {"", "<5", false},        {"3", "3..7", true},     {"7", "3..7", true},
      {"2", "3..7", false},     {"8", "3..7", false},    {"5x", "3..7", false},
      {"1 1 2", "1 1 2", true}, {"1 1 2", "1 1", false}, {">5", ">5", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(support::Meets(c.shown, c.wanted), c.meets) << c.shown << " against " << c.wanted;
  }
}

TEST(WalkChecks, ALookIsReadFromItsLineOrNamesItsFault) {
  const struct {
    const char* directive;
    const char* words;
    bool reads;
  } cases[] = {
      {"#pixel", "20 300 250 Standard.bmp@196,184", true},
      {"#pixel", "20 300 250 00FF00", true},
      {"#pixel", "20 300 250 14@1,2", true},
      {"#pixel", "20 300 250 Standard.bmp", false},  // a sheet needs its place
      {"#pixel", "20 300 250 GREEN", false},
      {"#count", "14 216 330 700 346 000000 >40", true},
      {"#count", "14 216 330 216 346 000000 >40", false},  // an empty rectangle
      {"#count", "14 216 330 700 346 000000", false},      // no count
      {"#differ", "141 0 300 240 500 41@500,300 <801 figures", true},
      {"#differ", "60 0 0 800 200 50 >10000", true},
      {"#differ", "14 308 76 504 237 rpg.bmp@1,1 0", true},
      {"#differ", "14 308 76 504 237 rpg.bmp@1,1 0 figures", false},  // a sheet has no figures
      {"#differ", "141 0 300 240 500 41 0 people", false},
      {"#differ", "0 0 300 240 500 41 0", false},
      {"#size", "20 512 384", true},
      {"#size", "20 512", false},
  };
  for (const auto& c : cases) {
    std::istringstream words(c.words);
    support::PictureCheck check;
    EXPECT_EQ(support::ReadPictureCheck(c.directive, words, &check).empty(), c.reads) << c.directive << " " << c.words;
  }
}

TEST(WalkChecks, ALookCountsWhatItSees) {
  // Two 4 x 2 pictures: the second's right half is shifted and differs in one pixel.
  support::Picture first{4, 2, {0x000000, 0x102030, 0x000000, 0xFFFFFF, 0x000000, 0x000000, 0x000000, 0x000000}};
  support::Picture second = first;
  second.pixels[3] = 0xFFFFFE;  // the same on the 16-bit screen
  second.pixels[7] = 0x00FF00;
  const auto frame = [&](uint64_t at) -> const support::Picture* {
    return at == 1 ? &first : at == 2 ? &second : nullptr;
  };
  const auto look = [&](const std::string& directive, const std::string& words) {
    std::istringstream line(words);
    support::PictureCheck check;
    EXPECT_EQ(support::ReadPictureCheck(directive, line, &check), "") << words;
    return support::LookAt(check, frame, {}, "");
  };
  EXPECT_EQ(look("#count", "1 0 0 4 2 000000 0").shown, "6");
  EXPECT_EQ(look("#differ", "1 0 0 4 2 2 0").shown, "1");
  EXPECT_EQ(look("#differ", "2 0 0 2 1 1@2,1 0").shown, "1");  // (0,0) 000000 and (1,0) 102030 on 000000
  const support::Seen pixel = look("#pixel", "1 1 0 2@3,0");
  EXPECT_EQ(pixel.shown, "102030");
  EXPECT_EQ(pixel.wanted, "F8FCF8");
  EXPECT_EQ(look("#size", "2 4 2").shown, "4 2");
  EXPECT_NE(look("#differ", "1 0 0 5 2 2 0").fault, "") << "a rectangle beyond the picture";
  EXPECT_NE(look("#differ", "1 0 0 4 2 3 0").fault, "") << "a frame never drawn";
}

// A save that differs names the values that differ by the rows of the save-block table, at their
// places in a slot file or in the autosave with its date in front.
TEST(WalkChecks, ASaveThatDiffersNamesItsValues) {
  const struct {
    size_t bytes;
    std::vector<size_t> changed;
    const char* says;
  } cases[] = {
      {kSaveFileBytes, {}, ""},
      {kSaveFileBytes, {1644}, "1 bytes differ, in 1 values: g_money at byte 1644"},
      {kSaveFileBytes, {1646, 1645, 0}, "3 bytes differ, in 2 values: g_freePlay at byte 0, g_money at byte 1645"},
      {kSaveFileBytes, {kSaveFileBytes - 1}, "1 bytes differ, in 1 values: g_rivals at byte 473271"},
      {kAutosaveFileBytes, {1652, 0}, "2 bytes differ, in 2 values: g_autosaveYear at byte 0, g_money at byte 1652"},
      {kAutosaveFileBytes, {8}, "1 bytes differ, in 1 values: g_freePlay at byte 8"},
      {kSaveFileBytes,
       {0, 4, 8, 12, 16},
       "5 bytes differ, in 5 values: g_freePlay at byte 0, g_startCapital at byte 4, "
       "g_magazineNewsLines[0] at byte 8, g_magazineNewsLines[1] at byte 12, ..."},
  };
  for (const auto& c : cases) {
    const std::string wanted(c.bytes, '\x05');
    std::string got = wanted;
    for (size_t at : c.changed) got[at] = '\x06';
    EXPECT_EQ(support::SaveFileDifference(got, wanted), c.says)
        << c.bytes << " bytes, " << c.changed.size() << " changed";
  }
  EXPECT_EQ(support::SaveFileDifference(std::string(kSaveFileBytes, 0), std::string(kAutosaveFileBytes, 0)),
            "a file of 473272 bytes, not 473280");
  EXPECT_EQ(support::SaveFileDifference("abc", "abd"), "files of 3 bytes, no save's size");
}

}  // namespace
