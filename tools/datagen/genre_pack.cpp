/*
 * Walks the genre table to produce name lines for the text files and one parsed layout per
 * screenshot sheet, so both follow the table's numbers and names.
 */
#include "genre_pack.h"

#include "genres.h"

std::vector<textsource::SuppliedLine> GenreNameLines(const std::string& textFile) {
  std::vector<textsource::SuppliedLine> lines;
  for (const genres::Genre& g : genres::kGenres) {
    // The two files place the same name on different lines. Another file name yields an empty
    // list.
    if (textFile == "sonstiges.txt")
      lines.push_back({genres::SharedNameLine(g.number), std::string(g.name), "the genre table"});
    else if (textFile == "konzeptentwicklung.txt")
      lines.push_back({genres::DescriptionLine(g.number), std::string(g.name), "the genre table"});
  }
  return lines;
}

std::vector<SheetLayout> GenreSheetLayouts() {
  std::vector<SheetLayout> layouts;
  for (const genres::Genre& g : genres::kGenres) {
    const std::string n = std::to_string(g.number);
    // The size follows from the grid: 1 + 5 * 197 = 986 and 1 + 5 * 162 = 811. Change the step,
    // repeat and size together.
    const std::string layout = "sheet \"" + std::string(g.sheet) +
                               "\"\n"
                               "size 986 811\n"
                               "key none\n"
                               "background #000000\n"
                               "sprite 1 1 197 162 kind=screenshot genre=" +
                               n + " repeat=5x5 step=197,162\n";
    layouts.push_back(ParseLayout(layout, "the genre table, genre " + n));
  }
  return layouts;
}
