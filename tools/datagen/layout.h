// Sheet layouts: one declarative file per bitmap of the pack (format in
// data/README.md). A layout names the output file, its size and colour key,
// and lists rectangles with what each one holds.
#pragma once

#include <string>
#include <vector>

#include "bmp.h"
#include "canvas.h"
#include "params.h"

struct Element {
    std::string kind;   // fill, gradient, frame, bevel, panel, label, copy, sprite
    IRect rect;
    Params params;
};

struct SheetLayout {
    std::string source;       // layout file, for messages
    std::string fileName;     // as the game names it, e.g. Grafik\Standard.bmp
    int width = 0, height = 0;
    KeyKind key = KeyKind::None;
    Color background{0, 0, 0, 0};
    bool antialias = true;
    std::vector<Element> elements;

    // Relative output path with forward slashes.
    std::string outputPath() const;
};

// Parses a layout file; throws std::runtime_error naming file and line.
SheetLayout parseLayout(const std::string& text, const std::string& source);
// Paints every element of the layout.
Canvas paintLayout(const SheetLayout& layout);
// Paints one element (with its repeats) onto the canvas.
void paintElement(Canvas& c, const Element& e, KeyKind key);
