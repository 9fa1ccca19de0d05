// The new game's part of the generated data pack: the town's figures, the missions' briefings and
// goal notes, and the sizes of the new-game and mission-select sheets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "state/mission_rules.h"
#include "state/records.h"
#include "tests/support/pack_texts.h"

namespace fs = std::filesystem;

namespace {

const fs::path kPack = VANTORIC_DATA_DIR;

std::string ReadAll(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Line n (1-based) of a pack text file as the game shows it (without its last three bytes).
class TextFile {
 public:
  explicit TextFile(const std::string& name) {
    std::istringstream in(ReadAll(kPack / "text" / (name + ".txt")));
    for (std::string line; std::getline(in, line);)
      lines_.push_back(line.size() >= 2 ? line.substr(0, line.size() - 2) : "");
  }
  std::string Line(int n) const { return n >= 1 && n <= static_cast<int>(lines_.size()) ? lines_[n - 1] : ""; }
  std::string Block(int first, int count) const {
    std::string all;
    for (int k = 0; k < count; ++k) all += Line(first + k) + "\n";
    return all;
  }

 private:
  std::vector<std::string> lines_;
};

TEST(TownFigures, FileMakesALivingTown) {
  const std::string bytes = ReadAll(kPack / "save" / "Personen.dat");
  ASSERT_EQ(bytes.size(), sizeof(FigureRecord) * kFigureRecordCount);
  FigureRecord figures[kFigureRecordCount];
  std::memcpy(figures, bytes.data(), bytes.size());

  const int32_t presetX[3] = {544, 640, 736};
  for (int i = 0; i <= 2; ++i) {
    SCOPED_TRACE("figure " + std::to_string(i));
    EXPECT_EQ(figures[i].x, presetX[i]);
    EXPECT_EQ(figures[i].y, 352);
    EXPECT_EQ(figures[i].targetX, presetX[i]);
    EXPECT_EQ(figures[i].targetY, 352);
    EXPECT_EQ(figures[i].active, 1);
    EXPECT_EQ(figures[i].pedestrian, 0);
    EXPECT_EQ(figures[i].stepInterval, 1);
    // No walk is under way: an inactive record, a route or a ride would hold the figure.
    EXPECT_EQ(figures[i].errand, 0);
    EXPECT_EQ(figures[i].streetRoute, 0);
    EXPECT_EQ(figures[i].buildingRoute, 0);
    EXPECT_EQ(figures[i].liftTrip, 0);
    EXPECT_EQ(figures[i].inLiftCabin, 0);
    EXPECT_EQ(figures[i].hidden, 0);
  }
  std::set<std::pair<int32_t, int32_t>> cells;
  std::set<int32_t> looks;
  for (int i = kFirstPedestrianFigure; i <= kLastPedestrianFigure; ++i) {
    SCOPED_TRACE("figure " + std::to_string(i));
    const FigureRecord& f = figures[i];
    EXPECT_TRUE(f.y == 384 || f.y == 416 || f.y == 448 || f.y == 480);
    EXPECT_EQ(f.x % 32, 0);
    EXPECT_GE(f.x, 0);
    EXPECT_LT(f.x, 3072);
    EXPECT_EQ(f.targetX, f.x);
    EXPECT_EQ(f.targetY, f.y);
    EXPECT_EQ(f.errand, 0);
    EXPECT_TRUE(cells.insert({f.x, f.y}).second) << "two figures in one cell";
    EXPECT_GE(f.look, 0);
    EXPECT_LE(f.look, kLastPeopleLook);
    looks.insert(f.look);
  }
  EXPECT_GE(looks.size(), 10u);
  for (int i = kFirstParkedFigure; i <= kLastParkedFigure; ++i) {
    EXPECT_EQ(figures[i].x, -100) << i;
    EXPECT_EQ(figures[i].y, -100) << i;
    EXPECT_GE(figures[i].look, 0) << i;
    EXPECT_LE(figures[i].look, kLastPeopleLook) << i;
  }
  EXPECT_EQ(std::memcmp(&figures[kPlayerMirrorFigure], &figures[kPlayerFigure], sizeof(FigureRecord)), 0);
}

// The lines of a block as drawn, fields filled in, one after another.
std::string Shown(const std::vector<std::string>& lines, int first, int count, const MissionFields& fields) {
  std::string all;
  for (const std::string& line : support::FilledLines(lines, first, count, fields.Fields())) all += line + "\n";
  return all;
}

// Each briefing and goal note names the mission's start and deadline of the missions' rules; every
// mission has its name for the tooltip.
TEST(MissionTexts, BriefingsStateStartAndDeadline) {
  const std::vector<std::string> missions = support::PackLines("missionen.txt");
  const std::vector<std::string> notes = support::PackLines("missionsziel.txt");
  ASSERT_GE(missions.size(), 11u * kLastMission + 26);
  ASSERT_GE(notes.size(), 21u * kLastMission + 20);
  for (int m = 0; m <= kLastMission; ++m) {
    SCOPED_TRACE("mission " + std::to_string(m));
    const MissionGoalRule& goal = kMissionGoalRules[static_cast<size_t>(m)];
    const std::string deadline =
        (goal.deadlineAfterDay2 ? "1 February " : "1 January ") + std::to_string(goal.deadlineYear);
    const std::string start = "1 January " + std::to_string(kMissionSetups[static_cast<size_t>(m)].startYear);
    EXPECT_FALSE(missions[static_cast<size_t>(m)].empty());
    EXPECT_FALSE(missions[static_cast<size_t>(11 * m + 16)].empty());
    const std::string briefing = Shown(missions, 11 * m + 17, 10, MissionBriefingFields(m));
    EXPECT_NE(briefing.find(start), std::string::npos) << briefing;
    EXPECT_NE(briefing.find(deadline), std::string::npos) << briefing;
    EXPECT_FALSE(notes[static_cast<size_t>(21 * m)].empty());
    const std::string note = Shown(notes, 21 * m + 1, 20, MissionGoalNoteFields(m));
    EXPECT_NE(note.find(deadline), std::string::npos) << note;
  }
}

// The genre missions name the genres their goals take, as the game calls them.
TEST(MissionTexts, GenreGoalsNameTheirGenres) {
  const TextFile missions("missionen");
  const TextFile notes("missionsziel");
  const TextFile shared("sonstiges");
  const struct {
    int mission;
    int firstGenre;
  } kGenreMissions[] = {{7, 14}, {13, 13}};
  for (const auto& g : kGenreMissions) {
    const std::string briefing = missions.Block(11 * g.mission + 17, 10);
    const std::string note = notes.Block(21 * g.mission + 1, 20);
    for (int genre = g.firstGenre; genre <= 15; ++genre) {
      const std::string name = shared.Line(genre + 4);
      ASSERT_FALSE(name.empty()) << "genre " << genre;
      EXPECT_NE(briefing.find(name), std::string::npos) << g.mission << ": " << name;
      EXPECT_NE(note.find(name), std::string::npos) << g.mission << ": " << name;
    }
  }
}

TEST(MissionSheets, SheetsHoldEveryRectangleTheScreensTake) {
  const struct {
    const char* file;
    int32_t width, height;
  } kSheets[] = {
      {"neues spiel.bmp", 800, 600},
      {"neuesspielb1.bmp", 210, 187},
      {"missionen.bmp", 800, 600},
      {"missionen B1.bmp", 648, 278},
  };
  for (const auto& s : kSheets) {
    SCOPED_TRACE(s.file);
    const std::string b = ReadAll(kPack / "Grafik" / s.file);
    ASSERT_GE(b.size(), 26u);
    int32_t width = 0, height = 0;
    std::memcpy(&width, b.data() + 18, 4);
    std::memcpy(&height, b.data() + 22, 4);
    EXPECT_GE(width, s.width);
    EXPECT_GE(std::abs(height), s.height);  // a negative height is a picture stored top-down
  }
}

}  // namespace
