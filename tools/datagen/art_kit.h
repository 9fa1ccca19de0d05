// The small drawing helpers that the sprite files share: shapes on a unit square mapped onto a
// box (a polygon, a rounded rectangle, a disc), a quadrilateral of screen points, a line of words
// in a rectangle and a rectangle parameter. A rectangle in pixels is sprites.h's rect.
#pragma once

#include <initializer_list>
#include <string>

#include "art.h"
#include "sprites.h"

// A polygon through unit-square points, filled with a paint or a colour.
void Poly(Canvas& c, const UnitMap& m, std::initializer_list<Pt> uv, const Paint& p);
void Poly(Canvas& c, const UnitMap& m, std::initializer_list<Pt> uv, Color col);
// A rounded rectangle from (u0, v0) to (u1, v1) with corners of radius rad (in units).
void Rrect(Canvas& c, const UnitMap& m, double u0, double v0, double u1, double v1, double rad, const Paint& p);
void Rrect(Canvas& c, const UnitMap& m, double u0, double v0, double u1, double v1, double rad, Color col);
// A disc of radius rad (in units) about (u, v).
void Disc(Canvas& c, const UnitMap& m, double u, double v, double rad, const Paint& p);
void Disc(Canvas& c, const UnitMap& m, double u, double v, double rad, Color col);

// A quadrilateral from four corners.
Polygon Quad(Pt a, Pt b, Pt c, Pt d);

// One line of text placed by alignment inside r, in the default family.
void Words(Canvas& c, Rect r, const std::string& s, int size, Color col, Align al = Align::Center, bool bold = true);

// A rectangle parameter "l,t,r,b" in sheet pixels, which the element must give.
Rect RectParam(const SpriteArgs& a, const std::string& key);
