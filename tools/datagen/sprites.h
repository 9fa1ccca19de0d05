// The library of named procedural drawings that layouts place with
// `sprite L T R B kind=NAME ...`. Each sprite_*.cpp registers the kinds it
// draws with one SpriteKinds table of its own; a new kind is a drawing
// function and one row in its file's table.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "bmp.h"
#include "canvas.h"
#include "params.h"

struct SpriteArgs {
  Canvas& c;
  Rect r{};         // the element's rectangle; drawing is clipped to it
  const Params& p;  // the element's parameters (with col, row, index of a repeat)
  KeyKind key;      // the sheet's colour key
};

using SpriteFn = void (*)(const SpriteArgs&);

// A kind's name as the layouts write it and its drawing.
struct SpriteKind {
  const char* name;
  SpriteFn draw;
};

// Registers a file's kinds when the program starts, one object a file:
//   const SpriteKinds kBankKinds{{"bank_room", SpriteBankRoom}, ...};
// A name registered twice stops the program at its start.
struct SpriteKinds {
  SpriteKinds(std::initializer_list<SpriteKind> kinds);
};

// The drawing of a kind, or nullptr when no such kind exists.
SpriteFn FindSprite(const std::string& kind);
// Every registered kind, in name order.
std::vector<std::string> SpriteKindNames();
// Draws a registered kind inside a rectangle of a canvas, clipped to it, with
// the given parameters, as a layout's element would (no colour key); a kind
// that does not exist is a fault of the calling drawing and throws.
void DrawKind(const std::string& kind, Canvas& c, Rect r,
              std::initializer_list<std::pair<const char*, std::string>> values);

// A rectangle (left, top, right, bottom in pixels) filled with a colour or a paint.
inline void FilledRect(Canvas& c, double l, double t, double r, double b, Color col) {
  c.Fill(RectShape(l, t, r, b), col);
}
inline void FilledRect(Canvas& c, double l, double t, double r, double b, const Paint& p) {
  c.Fill(RectShape(l, t, r, b), p);
}
// Two numbers "x,y" of a parameter; def when it is not given.
Pt PointParam(const SpriteArgs& a, const std::string& key, Pt def);
// A whole painted picture drawn so that its point view=X,Y (default 0,0) lies at the element's
// top-left: the piece of it the element shows.
void DrawView(const SpriteArgs& a, const Canvas& whole);
