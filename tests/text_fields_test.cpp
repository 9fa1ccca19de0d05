// The fields ("{}") of the pack's texts against what the code fills into them: every block of lines
// that the code fills from a list holds as many fields as the list, and no field stands where no
// code fills one. A text with a field too few shifts every later figure, one too many draws a
// literal "{}"; either is named by its source file and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "clock/bank.h"
#include "clock/event_days.h"
#include "clock/letters.h"
#include "dialogs/dialog_kit.h"
#include "dialogs/dialog_table.h"
#include "engine/text.h"
#include "generated/letters/last_letter.h"
#include "market/market.h"
#include "office/office.h"
#include "rivals/rivals.h"
#include "state/mission_rules.h"
#include "tests/support/pack_texts.h"
#include "tools/datagen/textsource.h"

namespace {

// A block of a pack text's lines and the number of fields its code fills in.
struct FieldUse {
  std::string file;  // of the pack's text folder: "briefe.txt"
  int32_t first, last;
  size_t fields;
  std::string by;  // what fills it
};

// "text\\bank.txt" -> "bank.txt"
std::string PackName(const char* gameFile) {
  const std::string name = gameFile;
  return name.substr(name.rfind('\\') + 1);
}

// Every block of the pack's texts that the code fills with fields, as the code fills it.
std::vector<FieldUse> FieldUses() {
  std::vector<FieldUse> uses;
  const auto add = [&](const FilledTextBlock& block, const std::string& by) {
    uses.push_back({PackName(block.file), block.first, block.last, block.fields.size(), by});
  };
  for (const DialogRow& row : DialogTable()) {
    if (row.layout != DialogLayout::Notice && row.layout != DialogLayout::Question) continue;
    add({"text\\infos.txt", row.firstLine, row.firstLine + kDialogTextLines - 1, DialogTextFields(row.id)}, row.name);
  }
  for (int32_t letter = 1; letter <= kLastLetterId; ++letter) {
    const LetterFields fields = LetterTextFields(letter);
    add({"text\\briefe.txt", LetterFirstLine(letter), LetterFirstLine(letter) + kLetterTextLines - 1, fields.Fields()},
        "letter " + std::to_string(letter));
  }
  for (int32_t mission = 0; mission <= kLastMission; ++mission) {
    const MissionFields briefing = MissionBriefingFields(mission), note = MissionGoalNoteFields(mission);
    const int32_t b = MissionBriefingFirstLine(mission), n = MissionGoalNoteFirstLine(mission);
    add({"text\\missionen.txt", b, b + kMissionBriefingLines - 1, briefing.Fields()},
        "the briefing of mission " + std::to_string(mission));
    add({"text\\missionsziel.txt", n, n + kMissionGoalNoteLines - 1, note.Fields()},
        "the goal note of mission " + std::to_string(mission));
  }
  add(MachineLabelBlock(), "the machine panel");
  for (const FilledTextBlock& block : DepositSummaryBlocks()) add(block, "a fixed deposit's summary");
  for (const FilledTextBlock& block : HallHintBlocks()) add(block, "the job centre's hint");
  add(AuctionRaiseTagBlock(), "the auction's bid tab");
  return uses;
}

// The fields of a line as the game reads it.
size_t FieldsOf(const std::string& line) {
  size_t count = 0;
  for (size_t at = line.find("{}"); at != std::string::npos; at = line.find("{}", at + 2)) ++count;
  return count;
}

// Where a pack text's line comes from: "data/text/bank.txt:23 (line 13)".
class Sources {
 public:
  std::string Of(const std::string& file, int32_t line) {
    auto [it, added] = lines_.try_emplace(file);
    if (added) {
      std::ifstream in(std::string(VANTORIC_SOURCE_DIR) + "/data/text/" + file, std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      textsource::Compile(text.str(), file, {}, nullptr, &it->second);
    }
    const auto at = it->second.find(line);
    return "data/text/" + file + ":" + (at == it->second.end() ? "?" : std::to_string(at->second)) + " (line " +
           std::to_string(line) + ")";
  }

 private:
  std::map<std::string, std::map<int, int>> lines_;
};

TEST(TextFields, EveryTextHoldsTheFieldsItsCodeFills) {
  Sources sources;
  const std::vector<FieldUse> uses = FieldUses();
  std::map<std::string, std::vector<bool>> covered;  // the lines of each file some code fills
  for (const FieldUse& use : uses) {
    const std::vector<std::string> lines = support::PackLines(use.file);
    ASSERT_GE(lines.size(), static_cast<size_t>(use.last)) << use.file << " for " << use.by;
    std::vector<bool>& filled = covered[use.file];
    filled.resize(lines.size() + 1);
    size_t found = 0;
    int32_t lastField = use.first;
    for (int32_t n = use.first; n <= use.last; ++n) {
      const size_t here = FieldsOf(lines[static_cast<size_t>(n) - 1]);
      found += here;
      if (here > 0) lastField = n;
      filled[static_cast<size_t>(n)] = true;
    }
    EXPECT_EQ(found, use.fields) << sources.Of(use.file, lastField) << ": the lines " << use.first << ".." << use.last
                                 << " hold " << found << " fields; " << use.by << " fills " << use.fields;
  }
  // No field where no code fills one, in any text of the pack.
  int fields = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(VANTORIC_DATA_DIR) + "/text")) {
    const std::string file = entry.path().filename().string();
    const std::vector<std::string> lines = support::PackLines(file);
    const std::vector<bool>& filled = covered[file];
    for (size_t n = 1; n <= lines.size(); ++n) {
      if (FieldsOf(lines[n - 1]) == 0) continue;
      ++fields;
      EXPECT_TRUE(n < filled.size() && filled[n])
          << sources.Of(file, static_cast<int32_t>(n)) << ": a field that no code fills: " << lines[n - 1];
    }
  }
  EXPECT_GT(fields, 100);
}

}  // namespace
