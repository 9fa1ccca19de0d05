// Sheet layouts: one declarative file per bitmap of the pack (format in
// data/README.md). A layout names the output file, its size and colour key,
// and lists rectangles with what each one holds.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bmp.h"
#include "canvas.h"
#include "params.h"

struct Element {
  std::string kind;  // fill, gradient, frame, bevel, panel, label, copy, sprite
  Rect rect{};
  Params params;
};

struct SheetLayout {
  std::string source;    // layout file, for messages
  std::string fileName;  // as the game names it, e.g. Grafik\Standard.bmp
  int width = 0, height = 0;
  KeyKind key = KeyKind::None;
  Color background{0, 0, 0, 0};
  bool antialias = true;
  std::vector<Element> elements;

  // Relative output path with forward slashes.
  std::string OutputPath() const;
};

// A named group of elements (a desk with its clerk, a plant, a sign) that any
// sheet places with `place NAME left top`: its size, and its elements with
// rectangles relative to its top-left corner.
struct ElementGroup {
  std::string where;  // file and line of its `group` statement, for messages
  int width = 0, height = 0;
  std::vector<Element> elements;
};
using GroupLibrary = std::map<std::string, ElementGroup>;

// Parses a groups file into the library (a group may place groups defined
// before it); throws std::runtime_error naming file and line, also for a name
// the library holds already.
void ParseGroups(const std::string& text, const std::string& source, GroupLibrary& groups);
// Parses a layout file, its `place` statements taking their groups from
// `groups`; throws std::runtime_error naming file and line.
SheetLayout ParseLayout(const std::string& text, const std::string& source, const GroupLibrary& groups = {});
// Paints every element of the layout.
Canvas PaintLayout(const SheetLayout& layout);
// Paints one element (with its repeats) onto the canvas.
void PaintElement(Canvas& c, const Element& e, KeyKind key);
