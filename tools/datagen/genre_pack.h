// What the generator writes from the genre table (genres.h) besides the drawings that read it:
// the name lines of the text files and the layouts of the fifteen screenshot sheets.
#pragma once

#include <string>
#include <vector>

#include "layout.h"
#include "textsource.h"

// The genre names that a text file of text/ (named as "sonstiges.txt") takes from the table.
std::vector<textsource::SuppliedLine> GenreNameLines(const std::string& textFile);

// The screenshot sheet of every genre: 25 pictures of 196 x 161 in 5 columns and 5 rows, one
// pixel apart, numbered 1..25 row by row (picture n at x 1 + 197 ((n - 1) mod 5),
// y 1 + 162 ((n - 1) div 5)), the higher the number the later the technique; drawn opaque by the
// testing room and the magazine's review.
std::vector<SheetLayout> GenreSheetLayouts();
