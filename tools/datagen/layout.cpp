/*
 * Turns the text of sheet and groups files into lists of elements and paints such a list onto a
 * canvas. Both parsers walk their text through ForEachStatement and share ParseElement,
 * CheckInside and PlaceGroup, so an element follows the same rules on a sheet and in a group.
 * Groups must be parsed first, because a `place` statement copies the group's elements into the
 * sheet at once and painting knows nothing of groups. Errors in the sources are thrown with their
 * file and, where one is at fault, the line.
 */
#include "layout.h"

#include <sstream>
#include <stdexcept>

#include "art.h"
#include "sprites.h"

std::string SheetLayout::OutputPath() const { return PackPath(fileName); }

namespace {

// Splits a line into words; "double quoted" parts keep their spaces (no escapes).
std::vector<std::string> Words(const std::string& line, const std::string& where) {
  std::vector<std::string> out;
  std::string cur;
  // `any` tells an empty quoted word from no word at all: `""` gives one empty word, while a run
  // of spaces gives none.
  bool inQuote = false, any = false;
  for (char ch : line) {
    if (ch == '"') {
      // A quote may open in the middle of a word, so text="Two words" stays a single word, with
      // the quotes dropped.
      inQuote = !inQuote;
      any = true;
    } else if ((ch == ' ' || ch == '\t') && !inQuote) {
      if (any) out.push_back(cur);
      cur.clear();
      any = false;
    } else {
      cur += ch;
      any = true;
    }
  }
  if (inQuote) throw std::runtime_error(where + ": unterminated quote");
  if (any) out.push_back(cur);
  return out;
}

int ToInt(const std::string& s, const std::string& where) {
  try {
    size_t used = 0;
    int v = std::stoi(s, &used);
    // The whole word must be used up, so "12px" is refused although std::stoi would read 12 from
    // it. That case, a word without digits and a number too large for int all end in the one
    // message below.
    if (used == s.size()) return v;
  } catch (const std::exception&) {}
  throw std::runtime_error(where + ": expected a whole number, found '" + s + "'");
}

// repeat=CxR with step=DX,DY paints the element C times across and R times down.
void RepeatOf(const Params& p, int& cols, int& rows, int& dx, int& dy) {
  cols = rows = 1;
  dx = dy = 0;
  std::string rep = p.Str("repeat");
  // Without a repeat the element is painted once, and a step given alone has no effect.
  if (rep.empty()) return;
  size_t x = rep.find('x');
  std::string step = p.Str("step");
  size_t comma = step.find(',');
  try {
    // Thrown only to reach the handler below, so that a missing 'x' or comma gives the same
    // message as a bad number.
    if (x == std::string::npos || comma == std::string::npos) throw std::invalid_argument("");
    cols = std::stoi(rep.substr(0, x));
    rows = std::stoi(rep.substr(x + 1));
    dx = std::stoi(step.substr(0, comma));
    dy = std::stoi(step.substr(comma + 1));
  } catch (const std::exception&) {
    p.Fail("repeat=CxR needs step=DX,DY");
  }
  if (cols < 1 || rows < 1) p.Fail("repeat counts must be at least 1");
}

// Both parsers accept exactly these words as elements. A new kind needs a branch in PaintElement
// as well, or it would parse and then paint nothing.
bool IsElementKind(const std::string& k) {
  return k == "fill" || k == "gradient" || k == "frame" || k == "bevel" || k == "panel" || k == "label" ||
         k == "copy" || k == "sprite";
}

// Calls `statement` with the words of each line of a layout or groups file that is neither empty
// nor a comment, and its "file:line".
template <typename Statement>
void ForEachStatement(const std::string& text, const std::string& source, Statement statement) {
  std::istringstream in(text);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    // Blank lines and comments count too, so that the number in a message is the line's place in
    // the file.
    ++n;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string where = source + ":" + std::to_string(n);
    size_t first = line.find_first_not_of(" \t");
    // A '#' starts a comment only as the first character after the indentation; further along it
    // is part of a word. The lines that pass hold at least one word, which is why the statements
    // may read w[0] unchecked.
    if (first == std::string::npos || line[first] == '#') continue;
    statement(Words(line, where), where);
  }
}

// One element line: KIND left top right bottom name=value ...
Element ParseElement(const std::vector<std::string>& w, const std::string& where) {
  const std::string& k = w[0];
  if (w.size() < 5) throw std::runtime_error(where + ": " + k + " needs left top right bottom");
  Element e;
  e.kind = k;
  e.rect = {ToInt(w[1], where), ToInt(w[2], where), ToInt(w[3], where), ToInt(w[4], where)};
  if (e.rect.Empty()) throw std::runtime_error(where + ": empty rectangle");
  e.params = Params(where);
  for (size_t i = 5; i < w.size(); ++i) {
    // The first '=' divides name and value, so a value may hold more of them, and "name=" sets an
    // empty value.
    size_t eq = w[i].find('=');
    if (eq == std::string::npos || eq == 0)
      throw std::runtime_error(where + ": expected name=value, found '" + w[i] + "'");
    e.params.Set(w[i].substr(0, eq), w[i].substr(eq + 1));
  }
  // Checking the sprite here puts the file and line into the message and lets PaintElement call
  // the function it looks up without testing it.
  if (k == "sprite" && !FindSprite(e.params.Str("kind")))
    throw std::runtime_error(where + ": unknown sprite kind '" + e.params.Str("kind") + "'");
  return e;
}

// Every copy of a repeated element must lie inside the sheet (or the group) it is painted on.
void CheckInside(const Element& e, int width, int height, const std::string& where, const char* what) {
  int cols = 1, rows = 1, dx = 0, dy = 0;
  RepeatOf(e.params, cols, rows, dx, dy);
  // For a rectangle 10 10 30 20 with repeat=3x2 and step=25,15 the last copy is moved by 50 and
  // 15, so its right edge 80 and bottom edge 35 are held against the size.
  Rect last = e.rect.Offset((cols - 1) * dx, (rows - 1) * dy);
  if (e.rect.left < 0 || e.rect.top < 0 || last.right > width || last.bottom > height)
    throw std::runtime_error(where + ": rectangle lies outside the " + what);
}

// `place NAME left top`: the group's elements moved to (left, top), each inside the sheet or group
// of size width x height. Only the rectangles move; a parameter that names a point is the group's
// own.
void PlaceGroup(const std::vector<std::string>& w, const std::string& where, const GroupLibrary& groups, int width,
                int height, const char* what, std::vector<Element>& out) {
  if (w.size() != 4) throw std::runtime_error(where + ": place takes a group name, left and top");
  auto it = groups.find(w[1]);
  if (it == groups.end()) throw std::runtime_error(where + ": no group named '" + w[1] + "'");
  const int left = ToInt(w[2], where), top = ToInt(w[3], where);
  const ElementGroup& g = it->second;
  // Testing the group's own rectangle is enough, as its elements were held to the group's size
  // when it was read.
  if (left < 0 || top < 0 || left + g.width > width || top + g.height > height)
    throw std::runtime_error(where + ": group '" + w[1] + "' lies outside the " + what);
  for (const Element& e : g.elements) {
    // Works on a copy, so the group in the library stays as it was and can be placed again
    // elsewhere.
    Element moved = e;
    moved.rect = e.rect.Offset(left, top);
    // Messages about a placed element name both its line in the groups file and the line that
    // placed it.
    moved.params.SetWhere(e.params.Where() + " (placed at " + where + ")");
    out.push_back(std::move(moved));
  }
}

}  // namespace

SheetLayout ParseLayout(const std::string& text, const std::string& source, const GroupLibrary& groups) {
  SheetLayout s;
  s.source = source;
  // None is also the default key, so only a flag can tell that the file really has a key
  // statement.
  bool keySeen = false, bgSeen = false;
  ForEachStatement(text, source, [&](const std::vector<std::string>& w, const std::string& where) {
    const std::string& k = w[0];
    if (k == "sheet") {
      if (w.size() != 2) throw std::runtime_error(where + ": sheet takes one file name");
      s.fileName = w[1];
    } else if (k == "size") {
      if (w.size() != 3) throw std::runtime_error(where + ": size takes width and height");
      s.width = ToInt(w[1], where);
      s.height = ToInt(w[2], where);
      if (s.width <= 0 || s.height <= 0 || s.width > 4096 || s.height > 4096)
        throw std::runtime_error(where + ": size out of range");
    } else if (k == "key") {
      if (w.size() != 2) throw std::runtime_error(where + ": key takes magenta, black or none");
      if (w[1] == "magenta")
        s.key = KeyKind::Magenta;
      else if (w[1] == "black")
        s.key = KeyKind::Black;
      else if (w[1] == "none")
        s.key = KeyKind::None;
      else
        throw std::runtime_error(where + ": key must be magenta, black or none");
      keySeen = true;
    } else if (k == "background") {
      if (w.size() != 2) throw std::runtime_error(where + ": background takes one colour");
      try {
        s.background = ParseColor(w[1]);
      } catch (const std::invalid_argument& e) {
        // ParseColor's own message does not know the line, so it is thrown again with the place in
        // front.
        throw std::runtime_error(where + ": " + e.what());
      }
      bgSeen = true;
    } else if (k == "antialias") {
      if (w.size() != 2 || (w[1] != "on" && w[1] != "off"))
        throw std::runtime_error(where + ": antialias takes on or off");
      s.antialias = w[1] == "on";
    } else if (IsElementKind(k)) {
      // A width of 0 means that no size has been read, since the size statement refuses 0. Without
      // a size there would be nothing to hold the rectangle against.
      if (s.width == 0) throw std::runtime_error(where + ": size must come before the elements");
      Element e = ParseElement(w, where);
      CheckInside(e, s.width, s.height, where, "sheet");
      s.elements.push_back(std::move(e));
    } else if (k == "place") {
      if (s.width == 0) throw std::runtime_error(where + ": size must come before the elements");
      PlaceGroup(w, where, groups, s.width, s.height, "sheet", s.elements);
    } else {
      throw std::runtime_error(where + ": unknown statement '" + k + "'");
    }
  });
  if (s.fileName.empty()) throw std::runtime_error(source + ": no sheet name");
  if (s.width == 0) throw std::runtime_error(source + ": no size");
  if (!keySeen) throw std::runtime_error(source + ": no key (magenta, black or none)");
  // Settled after the last line, because key and background may come in either order. Without a
  // background statement a sheet with no key starts opaque black and one with a key starts fully
  // transparent.
  if (!bgSeen) s.background = s.key == KeyKind::None ? Color{0, 0, 0, 255} : Color{0, 0, 0, 0};
  return s;
}

void ParseGroups(const std::string& text, const std::string& source, GroupLibrary& groups) {
  std::string open;  // the name of the group being read
  // Points at the open group's entry in the library, so elements go straight into it; null between
  // groups.
  ElementGroup* group = nullptr;
  ForEachStatement(text, source, [&](const std::vector<std::string>& w, const std::string& where) {
    const std::string& k = w[0];
    if (k == "group") {
      if (group) throw std::runtime_error(where + ": group '" + open + "' has no end");
      if (w.size() != 4) throw std::runtime_error(where + ": group takes a name, width and height");
      ElementGroup g;
      g.where = where;
      g.width = ToInt(w[2], where);
      g.height = ToInt(w[3], where);
      if (g.width <= 0 || g.height <= 0 || g.width > 4096 || g.height > 4096)
        throw std::runtime_error(where + ": size out of range");
      auto [it, fresh] = groups.emplace(w[1], std::move(g));
      // The library is shared by all groups files, so this also catches a name used in two of
      // them, and the message gives the place of the first.
      if (!fresh) throw std::runtime_error(where + ": group '" + w[1] + "' is defined already at " + it->second.where);
      open = w[1];
      group = &it->second;
    } else if (k == "end") {
      if (!group) throw std::runtime_error(where + ": end without a group");
      if (w.size() != 1) throw std::runtime_error(where + ": end takes nothing");
      if (group->elements.empty()) throw std::runtime_error(where + ": group '" + open + "' is empty");
      group = nullptr;
    } else if (!group) {
      throw std::runtime_error(where + ": '" + k + "' outside a group");
    } else if (IsElementKind(k)) {
      Element e = ParseElement(w, where);
      CheckInside(e, group->width, group->height, where, "group");
      group->elements.push_back(std::move(e));
    } else if (k == "place") {
      // The open group is in the library already and would be found. Placing it in itself would
      // append to the very list PlaceGroup is walking through, which can invalidate the walk.
      if (w.size() > 1 && w[1] == open) throw std::runtime_error(where + ": group '" + open + "' places itself");
      PlaceGroup(w, where, groups, group->width, group->height, "group", group->elements);
    } else {
      throw std::runtime_error(where + ": unknown statement '" + k + "'");
    }
  });
  // A missing end is noticed here for the last group; for an earlier one the next `group`
  // statement finds it.
  if (group) throw std::runtime_error(source + ": group '" + open + "' has no end");
}

void PaintElement(Canvas& c, const Element& e, KeyKind key) {
  int cols = 1, rows = 1, dx = 0, dy = 0;
  RepeatOf(e.params, cols, rows, dx, dy);
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < cols; ++col) {
      Rect r = e.rect.Offset(col * dx, row * dy);
      // Each copy gets its own parameters, so its position never reaches the element, which stays
      // constant. In a repeat=3x2 the copy in column 2 of row 1 has the index 1 * 3 + 2 = 5.
      Params p = e.params;
      p.Set("col", std::to_string(col));
      p.Set("row", std::to_string(row));
      p.Set("index", std::to_string(row * cols + col));
      c.PushClip(r);
      if (e.kind == "fill") {
        Color col0 = p.Colour("color", Color{0, 0, 0, 0});
        // A fill without a colour, or with alpha 0, clears its rectangle, since a fully
        // transparent colour laid over the old pixels would change nothing; `replace` asks for the
        // same with any colour.
        if (col0.a == 0 || p.Flag("replace"))
          c.ClearRect(r, col0);
        else
          c.FillRect(r, col0);
      } else if (e.kind == "gradient") {
        c.DitheredGradientRect(r, p.Colour("from"), p.Colour("to"), p.Str("dir", "v") != "h");
      } else if (e.kind == "frame") {
        c.FrameRect(r, p.Colour("color"), p.Integer("width", 1));
      } else if (e.kind == "bevel") {
        Color light = p.Colour("light", Color::Hex(0xffffff)), dark = p.Colour("dark", Color::Hex(0x404040));
        if (p.Flag("sunken")) std::swap(light, dark);
        c.Bevel(r, light, dark, p.Integer("width", 1));
      } else if (e.kind == "panel") {
        DrawPanel(c, r, p);
      } else if (e.kind == "label") {
        DrawLabel(c, r, p);
      } else if (e.kind == "copy") {
        std::string from = p.Need("from");
        size_t comma = from.find(',');
        if (comma == std::string::npos) p.Fail("copy needs from=X,Y");
        int sx = std::stoi(from.substr(0, comma)), sy = std::stoi(from.substr(comma + 1));
        // The source is this same canvas as painted so far, so the copied part must come earlier
        // in the list. `from` is not moved with the repeat: each copy takes the same source.
        c.Copy({sx, sy, sx + r.Width(), sy + r.Height()}, r.left, r.top);
      } else if (e.kind == "sprite") {
        SpriteFn fn = FindSprite(p.Str("kind"));
        SpriteArgs args{c, r, p, key};
        fn(args);
      }
      c.PopClip();
    }
}

Canvas PaintLayout(const SheetLayout& layout) {
  Canvas c(layout.width, layout.height, layout.background);
  c.SetAntialias(layout.antialias);
  // The order of the file is the order of painting: later elements lie over earlier ones.
  for (const Element& e : layout.elements) PaintElement(c, e, layout.key);
  return c;
}
