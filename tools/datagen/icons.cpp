// Small vector icons, each drawn into a unit square mapped onto its box.
#include <cmath>
#include <map>

#include "art.h"
#include "art_kit.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

using IconFn = void (*)(Canvas&, const UnitMap&, Color);

// The capsule's radius is half of w, and its round ends reach that far past both end points: the
// minus sign, from u 0.22 to 0.78 with w 0.2, covers 0.12 to 0.88 in a square box.
void Line(Canvas& c, const UnitMap& m, double u0, double v0, double u1, double v1, double w, Color col) {
  c.Fill(Capsule(m(u0, v0), m(u1, v1), m.S(w) / 2), col);
}

void IconPlay(Canvas& c, const UnitMap& m, Color col) { Poly(c, m, {{0.28, 0.18}, {0.82, 0.5}, {0.28, 0.82}}, col); }

void IconFast(Canvas& c, const UnitMap& m, Color col) {
  Poly(c, m, {{0.1, 0.22}, {0.5, 0.5}, {0.1, 0.78}}, col);
  // The second triangle starts at u 0.5, where the tip of the first one ends, so the two touch
  // without overlapping.
  Poly(c, m, {{0.5, 0.22}, {0.9, 0.5}, {0.5, 0.78}}, col);
}

void IconChart(Canvas& c, const UnitMap& m, Color col) {
  Rrect(c, m, 0.14, 0.55, 0.32, 0.86, 0.02, col);
  Rrect(c, m, 0.41, 0.32, 0.59, 0.86, 0.02, col);
  Rrect(c, m, 0.68, 0.14, 0.86, 0.86, 0.02, col);
}

void IconPerson(Canvas& c, const UnitMap& m, Color col) {
  Disc(c, m, 0.5, 0.3, 0.17, col);
  Pt a = m(0.2, 0.56), b = m(0.8, 1.05);
  c.Fill(RoundRect(a.x, a.y, b.x, b.y, m.S(0.22)), col);
}

void IconQuestion(Canvas& c, const UnitMap& m, Color col) {
  // An arc from the left round over the top and down into the stem, then the dot.
  std::vector<Pt> pts;
  for (int i = 0; i <= 16; ++i) {
    // The angle runs from 1.1 pi down to -0.35 pi. The sine is subtracted because v grows
    // downwards, so the arc starts at about (0.29, 0.38), passes over the top and ends at about
    // (0.60, 0.50), from where the next two points lead it into the stem.
    double a = kPi * (1.1 - 1.45 * i / 16.0);
    pts.push_back(m(0.5 + 0.22 * std::cos(a), 0.32 - 0.2 * std::sin(a)));
  }
  pts.push_back(m(0.5, 0.58));
  pts.push_back(m(0.5, 0.64));
  c.Fill(Stroke(pts, m.S(0.07)), col);
  Disc(c, m, 0.5, 0.82, 0.075, col);
}

void IconGear(Canvas& c, const UnitMap& m, Color col) {
  std::vector<Pt> pts;
  int teeth = 8;
  for (int i = 0; i < teeth * 4; ++i) {
    double a = 2 * kPi * i / (teeth * 4);
    // Each tooth takes four of the 32 points, 11.25 degrees apart: two on the outer radius 0.42
    // and two on the inner radius 0.31. The modulus here and the factor 4 in the loop must change
    // together.
    double rad = (i % 4 == 0 || i % 4 == 1) ? 0.42 : 0.31;
    pts.push_back(m(0.5 + rad * std::cos(a), 0.5 + rad * std::sin(a)));
  }
  Polygon g(pts);
  Pt ctr = m(0.5, 0.5);
  Ellipse hole(ctr.x, ctr.y, m.S(0.13), m.S(0.13));
  // The hole is cut out of the shape instead of being painted over it, so whatever lies behind the
  // icon shows through.
  c.Fill(Difference(g, hole), col);
}

void IconClose(Canvas& c, const UnitMap& m, Color col) {
  Line(c, m, 0.25, 0.25, 0.75, 0.75, 0.16, col);
  Line(c, m, 0.75, 0.25, 0.25, 0.75, 0.16, col);
}

void IconMail(Canvas& c, const UnitMap& m, Color col) {
  Rrect(c, m, 0.08, 0.22, 0.92, 0.78, 0.04, col);
  // The fold needs a shade of its own, since in the plain colour it would vanish into the
  // envelope.
  Color fold = Shade(col, -0.35);
  c.Fill(Stroke({m(0.1, 0.26), m(0.5, 0.56), m(0.9, 0.26)}, m.S(0.04)), fold);
}

void IconArrowLeft(Canvas& c, const UnitMap& m, Color col) {
  Poly(c, m, {{0.08, 0.5}, {0.48, 0.14}, {0.48, 0.34}, {0.92, 0.34}, {0.92, 0.66}, {0.48, 0.66}, {0.48, 0.86}}, col);
}

// This is the left arrow mirrored, each u replaced by 1 - u (0.48 becomes 0.52), so a change to
// one arrow belongs in the other too.
void IconArrowRight(Canvas& c, const UnitMap& m, Color col) {
  Poly(c, m, {{0.92, 0.5}, {0.52, 0.14}, {0.52, 0.34}, {0.08, 0.34}, {0.08, 0.66}, {0.52, 0.66}, {0.52, 0.86}}, col);
}

void IconStar(Canvas& c, const UnitMap& m, Color col) {
  Pt ctr = m(0.5, 0.54);
  c.Fill(StarShape(ctr, m.S(0.5), m.S(0.21), 5), col);
}

void IconDollar(Canvas& c, const UnitMap& m, Color col) {
  std::vector<Pt> pts;
  // The upper bow of the S runs from 18 degrees over the top and the left side to 270 degrees,
  // ending at (0.5, 0.48).
  for (int i = 0; i <= 12; ++i) {
    double a = kPi * (0.1 + 1.4 * i / 12.0);
    pts.push_back(m(0.5 + 0.2 * std::cos(a), 0.34 - 0.14 * std::sin(a)));
  }
  // The lower bow begins at (0.5, 0.52), just below that end, and turns the other way, over the
  // right side and the bottom to about (0.31, 0.70). Both bows share one list of points, so the
  // stroke joins them into a single line; their order matters.
  for (int i = 0; i <= 12; ++i) {
    double a = kPi * (0.5 - 1.4 * i / 12.0);
    pts.push_back(m(0.5 + 0.2 * std::cos(a), 0.66 - 0.14 * std::sin(a)));
  }
  c.Fill(Stroke(pts, m.S(0.065)), col);
  Line(c, m, 0.5, 0.1, 0.5, 0.9, 0.07, col);
}

void IconFlask(Canvas& c, const UnitMap& m, Color col) {
  Poly(c, m, {{0.4, 0.1}, {0.6, 0.1}, {0.6, 0.38}, {0.86, 0.86}, {0.14, 0.86}, {0.4, 0.38}}, col);
  // The liquid keeps inside the slanting walls: at v 0.62 the glass begins at u 0.27 and the
  // liquid at 0.3, which leaves a rim of the plain colour.
  Poly(c, m, {{0.3, 0.62}, {0.7, 0.62}, {0.8, 0.82}, {0.2, 0.82}}, Shade(col, -0.3));
}

void IconFactory(Canvas& c, const UnitMap& m, Color col) {
  // One outline goes round the whole building: up the left wall, along three roof teeth, each
  // sloping down to the right, then up and over the chimney and down its right side.
  Poly(c, m,
       {{0.08, 0.88},
        {0.08, 0.45},
        {0.32, 0.6},
        {0.32, 0.45},
        {0.56, 0.6},
        {0.56, 0.45},
        {0.7, 0.54},
        {0.7, 0.12},
        {0.84, 0.12},
        {0.84, 0.88}},
       col);
}

void IconGavel(Canvas& c, const UnitMap& m, Color col) {
  Line(c, m, 0.38, 0.42, 0.82, 0.86, 0.1, col);
  Pt a = m(0.1, 0.25), b = m(0.42, 0.12), d = m(0.6, 0.42), e = m(0.28, 0.55);
  c.Fill(Polygon({a, b, d, e}), col);
  Rrect(c, m, 0.08, 0.86, 0.52, 0.94, 0.02, col);
}

void IconMegaphone(Canvas& c, const UnitMap& m, Color col) {
  Poly(c, m, {{0.12, 0.4}, {0.32, 0.4}, {0.78, 0.14}, {0.78, 0.86}, {0.32, 0.6}, {0.12, 0.6}}, col);
  Poly(c, m, {{0.26, 0.6}, {0.38, 0.6}, {0.44, 0.86}, {0.32, 0.86}}, col);
  Line(c, m, 0.86, 0.38, 0.86, 0.62, 0.06, col);
}

void IconShop(Canvas& c, const UnitMap& m, Color col) {
  Poly(c, m, {{0.06, 0.36}, {0.16, 0.12}, {0.84, 0.12}, {0.94, 0.36}}, col);
  Rrect(c, m, 0.12, 0.36, 0.88, 0.9, 0.0, Shade(col, -0.2));
  Rrect(c, m, 0.22, 0.48, 0.52, 0.78, 0.02, Shade(col, 0.5));
  Rrect(c, m, 0.6, 0.48, 0.78, 0.9, 0.02, Shade(col, -0.45));
}

void IconBriefcase(Canvas& c, const UnitMap& m, Color col) {
  Rrect(c, m, 0.1, 0.32, 0.9, 0.86, 0.08, col);
  // The handle is a rounded block with a smaller one cut out of it. Both end at v 0.34, so the
  // loop is open below, and its legs overlap the case, which starts at 0.32, leaving no gap.
  c.Fill(Difference(RoundRect(m(0.34, 0.14).x, m(0.34, 0.14).y, m(0.66, 0.34).x, m(0.66, 0.34).y, m.S(0.06)),
                    RectShape(m(0.42, 0.2).x, m(0.42, 0.2).y, m(0.58, 0.34).x, m(0.58, 0.34).y)),
         col);
  Rrect(c, m, 0.1, 0.52, 0.9, 0.58, 0.0, Shade(col, -0.35));
}

void IconHat(Canvas& c, const UnitMap& m, Color col) {
  // A spy's brimmed hat with dark glasses under it.
  Poly(c, m, {{0.26, 0.5}, {0.32, 0.14}, {0.5, 0.22}, {0.68, 0.14}, {0.74, 0.5}}, col);
  Pt b = m(0.5, 0.52);
  c.Fill(Ellipse(b.x, b.y, m.Sx(0.44), m.Sy(0.08)), col);
  Rrect(c, m, 0.26, 0.64, 0.46, 0.78, 0.05, col);
  Rrect(c, m, 0.54, 0.64, 0.74, 0.78, 0.05, col);
  Line(c, m, 0.44, 0.68, 0.56, 0.68, 0.04, col);
}

void IconBank(Canvas& c, const UnitMap& m, Color col) {
  Poly(c, m, {{0.06, 0.34}, {0.5, 0.08}, {0.94, 0.34}}, col);
  for (int i = 0; i < 4; ++i) {
    // The columns start at u 0.16, 0.37, 0.58 and 0.79, each 0.1 wide, so the last one ends at
    // 0.89, still under the roof.
    double u = 0.16 + i * 0.21;
    Rrect(c, m, u, 0.38, u + 0.1, 0.78, 0.0, col);
  }
  Rrect(c, m, 0.06, 0.8, 0.94, 0.92, 0.0, col);
}

void IconHome(Canvas& c, const UnitMap& m, Color col) {
  Poly(c, m, {{0.1, 0.5}, {0.5, 0.12}, {0.9, 0.5}, {0.8, 0.5}, {0.8, 0.9}, {0.2, 0.9}, {0.2, 0.5}}, col);
  Rrect(c, m, 0.42, 0.6, 0.58, 0.9, 0.0, Shade(col, -0.4));
}

void IconJoystick(Canvas& c, const UnitMap& m, Color col) {
  Rrect(c, m, 0.14, 0.62, 0.86, 0.9, 0.08, col);
  Line(c, m, 0.5, 0.66, 0.5, 0.26, 0.1, Shade(col, -0.3));
  // The knob and the button stay red whatever colour the caller asks for.
  Disc(c, m, 0.5, 0.22, 0.14, pal::red);
  Disc(c, m, 0.74, 0.7, 0.06, pal::red);
}

void IconLock(Canvas& c, const UnitMap& m, Color col) {
  Rrect(c, m, 0.2, 0.45, 0.8, 0.9, 0.06, col);
  Pt a = m(0.3, 0.12), b = m(0.7, 0.6);
  RoundRect outer(a.x, a.y, b.x, b.y, m.S(0.2));
  Pt a2 = m(0.4, 0.22), b2 = m(0.6, 0.6);
  RoundRect inner(a2.x, a2.y, b2.x, b2.y, m.S(0.1));
  // Cutting the inner shape from the outer one leaves a shackle 0.1 wide. Both reach down to v
  // 0.6, well below the body's top edge at 0.45, so the legs run into the body.
  c.Fill(Difference(outer, inner), col);
}

void IconClock(Canvas& c, const UnitMap& m, Color col) {
  Pt ctr = m(0.5, 0.5);
  Ellipse o(ctr.x, ctr.y, m.S(0.42), m.S(0.42)), i(ctr.x, ctr.y, m.S(0.33), m.S(0.33));
  c.Fill(Difference(o, i), col);
  // The hands point to twelve and to about four o'clock.
  Line(c, m, 0.5, 0.5, 0.5, 0.26, 0.07, col);
  Line(c, m, 0.5, 0.5, 0.68, 0.6, 0.07, col);
}

void IconSlow(Canvas& c, const UnitMap& m, Color col) {
  // A snail-paced turtle-like dome: the "keep speed" toggle.
  Pt ctr = m(0.5, 0.62);
  Ellipse shell(ctr.x, ctr.y, m.Sx(0.34), m.Sy(0.3));
  // The cut starts at the ellipse's own centre line and spans the full width, so only the upper
  // half of the shell is left; the bar painted next covers the straight edge.
  RectShape cut(m(0, 0.62).x, m(0, 0.62).y, m(1, 1).x, m(1, 1).y);
  c.Fill(Difference(shell, cut), col);
  Rrect(c, m, 0.1, 0.6, 0.9, 0.7, 0.04, col);
  Disc(c, m, 0.84, 0.5, 0.08, col);
}

void IconDocument(Canvas& c, const UnitMap& m, Color col) {
  Poly(c, m, {{0.2, 0.08}, {0.64, 0.08}, {0.8, 0.24}, {0.8, 0.92}, {0.2, 0.92}}, col);
  Color l = Shade(col, -0.4);
  // The text lines lie at v 0.36, 0.49, 0.62 and 0.75, below the slanted corner, which ends at
  // 0.24.
  for (int i = 0; i < 4; ++i) Line(c, m, 0.3, 0.36 + i * 0.13, 0.7, 0.36 + i * 0.13, 0.05, l);
}

void IconMinus(Canvas& c, const UnitMap& m, Color col) { Line(c, m, 0.22, 0.5, 0.78, 0.5, 0.2, col); }

void IconPlus(Canvas& c, const UnitMap& m, Color col) {
  Line(c, m, 0.22, 0.5, 0.78, 0.5, 0.2, col);
  Line(c, m, 0.5, 0.22, 0.5, 0.78, 0.2, col);
}

// The map is built on the first call and only read afterwards, so icons can be looked up from
// several threads at once. An icon function can be reached by name only through its entry here.
const std::map<std::string, IconFn>& Table() {
  static const std::map<std::string, IconFn> t = {
      {"play", IconPlay},
      {"fast", IconFast},
      {"chart", IconChart},
      {"person", IconPerson},
      {"question", IconQuestion},
      {"gear", IconGear},
      {"close", IconClose},
      {"mail", IconMail},
      {"arrow_left", IconArrowLeft},
      {"arrow_right", IconArrowRight},
      {"star", IconStar},
      {"dollar", IconDollar},
      {"flask", IconFlask},
      {"factory", IconFactory},
      {"gavel", IconGavel},
      {"megaphone", IconMegaphone},
      {"shop", IconShop},
      {"briefcase", IconBriefcase},
      {"hat", IconHat},
      {"bank", IconBank},
      {"home", IconHome},
      {"joystick", IconJoystick},
      {"lock", IconLock},
      {"clock", IconClock},
      {"slow", IconSlow},
      {"document", IconDocument},
      {"minus", IconMinus},
      {"plus", IconPlus},
  };
  return t;
}

}  // namespace

bool IconExists(const std::string& name) { return Table().count(name) != 0; }

// The unit square is stretched over r. A name the table does not hold draws nothing and reports
// nothing, so a caller that wants an error must ask IconExists first; names match exactly, case
// included.
void Icon(Canvas& c, const std::string& name, const Rect& r, Color colour) {
  auto it = Table().find(name);
  if (it == Table().end()) return;
  it->second(c, UnitMap(r), colour);
}
