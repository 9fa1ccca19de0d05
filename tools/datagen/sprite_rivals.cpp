// The licence auction house and the sabotage shop: the auction hall with its stage, the bidding
// board's pieces, the back-room shop with its saboteur, its three tools and its animated corner.
#include <cmath>
#include <string>

#include "art.h"
#include "art_kit.h"
#include "sprites.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Wood panelling: vertical boards with a darker seam every `board` pixels.
void panelling(Canvas& c, double l, double t, double r, double b, Color wood, double board) {
  rect(c, l, t, r, b, linear({0, t}, shade(wood, 0.12), {0, b}, shade(wood, -0.18)));
  for (double x = l; x < r; x += board) {
    rect(c, x, t, x + 1.5, b, shade(wood, -0.35));
    rect(c, x + 1.5, t, x + 2.5, b, shade(wood, 0.2).withAlpha(120));
  }
}

// A chair seen from behind, its seat at (cx, seatY).
void chairBack(Canvas& c, double cx, double seatY, double w, Color col) {
  rect(c, cx - w / 2, seatY - w * 1.1, cx + w / 2, seatY, shade(col, 0.05));
  rect(c, cx - w / 2, seatY - w * 1.1, cx + w / 2, seatY - w * 0.95, shade(col, 0.3));
  rect(c, cx - w / 2 + 2, seatY, cx - w / 2 + 5, seatY + w * 0.7, shade(col, -0.4));
  rect(c, cx + w / 2 - 5, seatY, cx + w / 2 - 2, seatY + w * 0.7, shade(col, -0.4));
}

// A bidder seen from behind, facing the auctioneer: shoulders with a collar, the neck, the ears
// either side of the head and the hair on the back of it.
void bidderBack(Canvas& c, double cx, double seatY, double s, Color coat, Color hair) {
  const Color skin = Color::hex(0xe2b48e);
  c.fill(RoundRect(cx - 4 * s, seatY - 38 * s, cx + 4 * s, seatY - 30 * s, 2 * s), shade(skin, -0.15));
  c.fill(RoundRect(cx - 13 * s, seatY - 34 * s, cx + 13 * s, seatY - 8 * s, 8 * s), coat);
  c.fill(Polygon({{cx - 6 * s, seatY - 34 * s}, {cx + 6 * s, seatY - 34 * s}, {cx, seatY - 28 * s}}),
         shade(coat, 0.35));
  c.fill(Ellipse(cx - 8 * s, seatY - 42 * s, 2.2 * s, 3 * s), skin);
  c.fill(Ellipse(cx + 8 * s, seatY - 42 * s, 2.2 * s, 3 * s), skin);
  c.fill(Ellipse(cx, seatY - 42 * s, 8 * s, 9 * s), hair);
  c.fill(Ellipse(cx - 2.5 * s, seatY - 46 * s, 3 * s, 2 * s), shade(hair, 0.25));
}

// The auctioneer's gavel, its head centred at (x, y).
void gavel(Canvas& c, double x, double y, double s, double angle) {
  const double ca = std::cos(angle), sa = std::sin(angle);
  auto at = [&](double u, double v) { return Pt{x + (u * ca - v * sa) * s, y + (u * sa + v * ca) * s}; };
  c.fill(Stroke({at(0, 0), at(0, 26)}, 2.2 * s), Color::hex(0x7a4a22));
  c.fill(quad(at(-12, -5), at(12, -5), at(12, 5), at(-12, 5)), Color::hex(0x5a3214));
  c.fill(quad(at(-12, -5), at(-8, -5), at(-8, 5), at(-12, 5)), Color::hex(0xc9a357));
  c.fill(quad(at(8, -5), at(12, -5), at(12, 5), at(8, 5)), Color::hex(0xc9a357));
}

void hourglass(Canvas& c, const Rect& r, bool lit) {
  UnitMap m(r);
  const Color frame = lit ? Color::hex(0xf2c14e) : Color::hex(0x9c6d16);
  c.fill(RoundRect(m(0.2, 0.08).x, m(0.2, 0.08).y, m(0.8, 0.16).x, m(0.8, 0.16).y, 3), frame);
  c.fill(RoundRect(m(0.2, 0.84).x, m(0.2, 0.84).y, m(0.8, 0.92).x, m(0.8, 0.92).y, 3), frame);
  const Color glass = lit ? Color{220, 240, 255, 200} : Color{170, 190, 210, 170};
  c.fill(Polygon({m(0.28, 0.16), m(0.72, 0.16), m(0.53, 0.5), m(0.72, 0.84), m(0.28, 0.84), m(0.47, 0.5)}), glass);
  const Color sand = lit ? Color::hex(0xf7d77a) : Color::hex(0xc8a24a);
  c.fill(Polygon({m(0.36, 0.28), m(0.64, 0.28), m(0.5, 0.48)}), sand);
  c.fill(Polygon({m(0.5, 0.6), m(0.68, 0.82), m(0.32, 0.82)}), sand);
  c.fill(Stroke({m(0.5, 0.5), m(0.5, 0.78)}, 1.0), sand);
  for (double u : {0.24, 0.76}) c.fill(Stroke({m(u, 0.16), m(u, 0.84)}, 2.0), frame);
}

void bomb(Canvas& c, const Rect& r, bool lit) {
  UnitMap m(r);
  const Pt centre = m(0.46, 0.58);
  const double rad = m.s(0.32);
  c.fill(Ellipse(centre.x, centre.y, rad, rad), radial({centre.x - rad * 0.35, centre.y - rad * 0.35}, rad * 1.3,
                                                       Color::hex(lit ? 0x6a7488 : 0x4a5060), Color::hex(0x10121a)));
  c.fill(RoundRect(m(0.56, 0.2).x, m(0.56, 0.2).y, m(0.74, 0.32).x, m(0.74, 0.32).y, 2), Color::hex(0x2a2e38));
  c.fill(Stroke({m(0.68, 0.22), m(0.76, 0.1), m(0.86, 0.12)}, 1.6), Color::hex(0xb08a5a));
  const Color spark = lit ? Color::hex(0xffe070) : Color::hex(0xd08a30);
  c.fill(starShape(m(0.88, 0.1), m.s(lit ? 0.12 : 0.08), m.s(0.03), 6), spark);
  c.fill(Ellipse(centre.x - rad * 0.4, centre.y - rad * 0.4, rad * 0.18, rad * 0.12), Color{255, 255, 255, 90});
}

void magnet(Canvas& c, const Rect& r, bool lit) {
  UnitMap m(r);
  const Color red = lit ? Color::hex(0xf0564a) : Color::hex(0xb8342c);
  // A horseshoe: the outer half ring less the inner one, with two legs.
  const Pt centre = m(0.5, 0.42);
  const double outer = m.s(0.34), inner = m.s(0.16);
  c.fill(Difference(Ellipse(centre.x, centre.y, outer, outer), Ellipse(centre.x, centre.y, inner, inner)), red);
  rect(c, centre.x - outer, centre.y, centre.x + outer, m(0, 0.92).y, Color{0, 0, 0, 0});
  rect(c, centre.x - outer, centre.y, centre.x - inner, m(0, 0.72).y, red);
  rect(c, centre.x + inner, centre.y, centre.x + outer, m(0, 0.72).y, red);
  const Color steel = lit ? Color::hex(0xe8eef6) : Color::hex(0xaab4c0);
  rect(c, centre.x - outer, m(0, 0.72).y, centre.x - inner, m(0, 0.86).y, steel);
  rect(c, centre.x + inner, m(0, 0.72).y, centre.x + outer, m(0, 0.86).y, steel);
  if (lit) {
    for (int k = 0; k < 3; ++k) {
      const double y = m(0, 0.9).y + 3 * k;
      c.fill(Stroke({{centre.x - outer * 0.6, y}, {centre.x + outer * 0.6, y}}, 0.8), Color{255, 240, 150, 160});
    }
  }
}

}  // namespace

// The auction hall seen from the back rows: panelled walls, a stage with a lectern and the
// auctioneer under a banner, the board with the month's licence, and rows of bidders.
void spriteAuctionHall(const SpriteArgs& a) {
  Canvas& c = a.c;
  const double W = a.r.right, H = a.r.bottom;
  panelling(c, 0, 0, W, 330, Color::hex(0x6b3f22), 40);
  rect(c, 0, 0, W, 24, Color::hex(0x2a1a10));
  rect(c, 0, 24, W, 28, Color::hex(0xc9a357));
  // The stage and its curtain.
  rect(c, 150, 40, 650, 300, linear({0, 40}, Color::hex(0x7a1620), {0, 300}, Color::hex(0x3e0a10)));
  for (double x = 150; x < 650; x += 26) {
    rect(c, x, 40, x + 9, 300, Color{0, 0, 0, 50});
    rect(c, x + 13, 40, x + 16, 300, Color{255, 200, 200, 30});
  }
  rect(c, 140, 34, 660, 44, Color::hex(0xc9a357));
  rect(c, 120, 300, 680, 318, Color::hex(0x5a3214));
  rect(c, 120, 300, 680, 303, Color::hex(0xd8b070));
  c.fill(quad({120, 318}, {680, 318}, {720, 350}, {80, 350}), Color::hex(0x3e2312));
  // The board beside the lectern with the month's lot: a licence deed, rolled at both ends and
  // sealed; what it holds and how it is rated the bidding board tells.
  rect(c, 470, 90, 630, 220, Color::hex(0x1b3a2a));
  c.frameRect({466, 86, 634, 224}, Color::hex(0xc9a357), 4);
  const Color parchment = Color::hex(0xf0e2bc), parchmentDark = Color::hex(0xc9b284);
  rect(c, 508, 116, 592, 172, linear({0, 116}, parchment, {0, 172}, shade(parchment, -0.08)));
  for (double x : {508.0, 592.0}) {
    c.fill(Ellipse(x, 144, 6, 30), linear({x - 6, 0}, parchmentDark, {x + 6, 0}, parchment));
    c.fill(Ellipse(x, 144, 2, 27), shade(parchmentDark, -0.2));
  }
  for (double y = 128; y < 160; y += 7) rect(c, 522, y, y < 150 ? 578 : 556, y + 1.5, Color::hex(0x8a7650));
  c.fill(Stroke({{568, 160}, {562, 182}}, 2.2), Color::hex(0x9c1d2a));
  c.fill(Stroke({{574, 160}, {580, 182}}, 2.2), Color::hex(0x9c1d2a));
  c.fill(Ellipse(571, 160, 10, 10), radial({568, 157}, 12, Color::hex(0xd8454a), Color::hex(0x8a1520)));
  c.fill(Ellipse(571, 160, 6, 6), Color::hex(0xb02a32));
  // The lectern and the auctioneer behind it.
  drawKind("figure", c, {258, 128, 318, 228}, {{"look", "4"}, {"pose", "9"}, {"dir", "3"}});
  c.fill(quad({240, 210}, {336, 210}, {326, 300}, {250, 300}), Color::hex(0x5a3214));
  rect(c, 234, 204, 342, 214, Color::hex(0x7a4a22));
  rect(c, 270, 232, 306, 262, Color::hex(0xc9a357));
  // The gavel lies on the lectern by its sound block: its head rests on the block, its handle
  // slopes down from it to the lectern's top, where its end lies.
  rect(c, 308, 200, 326, 204, Color::hex(0x3e2312));
  rect(c, 308, 200, 326, 201.5, Color::hex(0x9c6d3a));
  gavel(c, 319, 191, 0.75, -0.85);
  // The floor and the rows of chairs with the bidders.
  rect(c, 0, 330, W, H, linear({0, 330}, Color::hex(0x4a2a18), {0, H}, Color::hex(0x24140a)));
  for (double y = 360; y < H; y += 36) rect(c, 0, y, W, y + 1.5, Color{0, 0, 0, 70});
  Rng rng(11);
  const Color coats[] = {Color::hex(0x2c3d5c), Color::hex(0x4a4a52), Color::hex(0x5c2c2c), Color::hex(0x2c4a3a),
                         Color::hex(0x3a2c4a)};
  const Color hair[] = {Color::hex(0x2a1a10), Color::hex(0x6b4a2a), Color::hex(0x1a1a1a), Color::hex(0xb09060)};
  for (int row = 0; row < 3; ++row) {
    const double seatY = 400 + row * 58, s = 1.0 + row * 0.22, w = 30 + row * 7;
    for (double x = 60 + row * 10; x < W - 40; x += 68 + row * 10) {
      if (x > 360 && x < 440) continue;  // the aisle
      // Seen from behind, a bidder sits in front of the chair's back: the back hides the coat
      // below the shoulders.
      if (rng.unit() < 0.7) bidderBack(c, x, seatY - w * 0.3, s, coats[rng.range(0, 4)], hair[rng.range(0, 3)]);
      chairBack(c, x, seatY, w, Color::hex(0x7a1620));
    }
  }
  // One bidder raises a paddle.
  c.fill(Stroke({{548, 360}, {560, 318}}, 2.0), Color::hex(0x7a4a22));
  c.fill(Ellipse(562, 310, 12, 12), Color::hex(0xf4eedf));
  // Lamps on the side walls.
  for (double x : {60.0, 740.0}) {
    c.fill(Ellipse(x, 120, 60, 60), Color{255, 220, 150, 30});
    c.fill(Ellipse(x, 120, 10, 14), Color::hex(0xffe7a6));
    rect(c, x - 8, 132, x + 8, 138, Color::hex(0xc9a357));
  }
}

// A marker of the bidder who leads: mark=player a gavel on a gold disc, mark=rival1 or rival2 a
// round seal in the rival's colour.
void spriteLeaderMark(const SpriteArgs& a) {
  const Rect r = a.r;
  const std::string mark = a.p.str("mark", "player");
  const double cx = r.left + r.Width() / 2.0, cy = r.top + r.Height() / 2.0;
  const double rad = std::min(r.Width(), r.Height()) / 2.0 - 1;
  Color disc = Color::hex(0xf2c14e);
  if (mark == "rival1") disc = Color::hex(0x3b7fd9);
  if (mark == "rival2") disc = Color::hex(0xd0453c);
  a.c.fill(Ellipse(cx, cy, rad, rad), pal::ink);
  a.c.fill(Ellipse(cx, cy, rad - 2, rad - 2),
           radial({cx - rad / 3, cy - rad / 3}, rad * 1.4, shade(disc, 0.5), shade(disc, -0.3)));
  if (mark == "player") {
    gavel(a.c, cx - 2, cy - 4, rad / 18.0, -0.7);
  } else {
    a.c.fill(starShape({cx, cy}, rad * 0.6, rad * 0.26, 5), Color{255, 255, 255, 220});
  }
}

// The tools of the sabotage shop: tool=hourglass, bomb or magnet; lit=yes for the chosen one, on
// its glowing tile.
void spriteSabotageTool(const SpriteArgs& a) {
  const Rect r = a.r;
  const bool lit = a.p.flag("lit");
  if (a.p.flag("tile")) {
    panel(a.c, r, lit ? Color::hex(0x6a5a2a) : Color::hex(0x2e2a28), lit ? Color::hex(0x3a300e) : Color::hex(0x1a1816),
          lit ? Color::hex(0xf2c14e) : Color::hex(0x5a5048), 8, lit ? 3 : 1);
  }
  const Rect art = r.Inset(r.Width() / 8);
  const std::string tool = a.p.need("tool");
  if (tool == "hourglass") {
    hourglass(a.c, art, lit);
  } else if (tool == "bomb") {
    bomb(a.c, art, lit);
  } else if (tool == "magnet") {
    magnet(a.c, art, lit);
  } else {
    a.p.fail("tool must be hourglass, bomb or magnet");
  }
}

// The back room of the sabotage shop: a brick wall with a barred window, shelves of crates, a bare
// bulb, a worn counter and a stained floor.
void spriteShadyShop(const SpriteArgs& a) {
  Canvas& c = a.c;
  const double W = a.r.right, H = a.r.bottom;
  rect(c, 0, 0, W, 400, Color::hex(0x3a2420));
  Rng rng(5);
  for (int row = 0; row * 16 < 400; ++row) {
    const double y = row * 16, off = row % 2 ? 0 : 22;
    for (double x = -off; x < W; x += 44) {
      const Color brick = mix(Color::hex(0x6a3428), Color::hex(0x4a2a22), rng.unit());
      rect(c, x + 1, y + 1, x + 43, y + 15, brick);
    }
  }
  rect(c, 0, 0, W, 400, linear({400, 140}, Color{0, 0, 0, 0}, {0, 0}, Color{0, 0, 0, 150}));
  // The barred window, night outside.
  rect(c, 60, 70, 200, 190, Color::hex(0x0d1238));
  c.fill(Ellipse(170, 100, 12, 12), Color::hex(0xf4eedf));
  for (double x = 76; x < 200; x += 22) rect(c, x, 70, x + 4, 190, Color::hex(0x2a2a2e));
  c.frameRect({56, 66, 204, 194}, Color::hex(0x2a1a14), 5);
  // Shelves of crates at the left and the right.
  for (double y : {250.0, 320.0}) {
    rect(c, 20, y, 300, y + 8, Color::hex(0x4a3020));
    rect(c, 520, y - 40, 790, y - 32, Color::hex(0x4a3020));
    for (double x = 30; x < 290; x += 64) {
      rect(c, x, y - 44, x + 54, y, Color::hex(0x8a6a3a));
      c.frameRect({static_cast<int>(x), static_cast<int>(y - 44), static_cast<int>(x + 54), static_cast<int>(y)},
                  Color::hex(0x4a3418), 2);
      c.fill(Stroke({{x + 4, y - 40}, {x + 50, y - 4}}, 1.5), Color::hex(0x5a4424));
    }
  }
  // A crate of dynamite on the right shelf, a pile of hourglasses beside it.
  rect(c, 540, 236, 620, 280, Color::hex(0x7a4a22));
  for (double x = 548; x < 612; x += 12) c.fill(RoundRect(x, 226, x + 9, 250, 3), Color::hex(0xc0302c));
  hourglass(c, {640, 236, 676, 280}, false);
  hourglass(c, {684, 240, 716, 280}, false);
  // The floor and the counter in front.
  rect(c, 0, 400, W, H, linear({0, 400}, Color::hex(0x3a322c), {0, H}, Color::hex(0x1a1614)));
  for (int i = 0; i < 9; ++i) {
    c.fill(Ellipse(rng.unit() * W, 430 + rng.unit() * 150, 20 + rng.unit() * 30, 5 + rng.unit() * 5),
           Color{0, 0, 0, 60});
  }
  c.fill(quad({220, 380}, {580, 380}, {620, 430}, {180, 430}), Color::hex(0x5a3a24));
  rect(c, 180, 430, 620, 520, linear({0, 430}, Color::hex(0x4a2e1c), {0, 520}, Color::hex(0x2a1a10)));
  rect(c, 180, 428, 620, 434, Color::hex(0x8a6040));
  // A bare bulb over the counter, casting its cone.
  c.fill(Stroke({{300, 0}, {300, 60}}, 1.0), Color::hex(0x1a1a1a));
  c.fill(Polygon({{292, 72}, {308, 72}, {420, 430}, {180, 430}}), Color{255, 230, 160, 28});
  c.fill(Ellipse(300, 68, 9, 11), Color::hex(0xfff0b8));
  c.fill(Ellipse(300, 68, 30, 30), Color{255, 230, 160, 40});
}

// The saboteur behind his counter: a tall figure in a trench coat and a low hat, dark glasses and a
// grin, one hand on the counter.
void spriteSaboteur(const SpriteArgs& a) {
  Canvas& c = a.c;
  UnitMap m(a.r);
  const Color coat = Color::hex(0x6a5a3a), coatDark = Color::hex(0x44381e), skin = Color::hex(0xd8a27a);
  // The coat with its raised collar.
  c.fill(Polygon({m(0.14, 0.3), m(0.86, 0.3), m(0.98, 0.98), m(0.02, 0.98)}), coat);
  c.fill(Polygon({m(0.5, 0.3), m(0.62, 0.98), m(0.5, 0.98)}), coatDark);
  c.fill(Polygon({m(0.18, 0.22), m(0.4, 0.3), m(0.3, 0.46), m(0.12, 0.34)}), coatDark);
  c.fill(Polygon({m(0.82, 0.22), m(0.6, 0.3), m(0.7, 0.46), m(0.88, 0.34)}), coatDark);
  c.fill(Stroke({m(0.3, 0.62), m(0.7, 0.62)}, m.s(0.03)), Color::hex(0x2a2012));
  // Head, hat, glasses and grin.
  c.fill(Ellipse(m(0.5, 0.2).x, m(0.5, 0.2).y, m.sx(0.17), m.sy(0.08)), skin);
  c.fill(Ellipse(m(0.5, 0.11).x, m(0.5, 0.11).y, m.sx(0.36), m.sy(0.022)), Color::hex(0x2a2420));
  c.fill(RoundRect(m(0.3, 0.03).x, m(0.3, 0.03).y, m(0.7, 0.11).x, m(0.7, 0.11).y, 6), Color::hex(0x3a3228));
  rect(c, m(0.3, 0.09).x, m(0.3, 0.09).y, m(0.7, 0.11).x, m(0.7, 0.11).y, Color::hex(0x7a1620));
  c.fill(RoundRect(m(0.34, 0.17).x, m(0.34, 0.17).y, m(0.49, 0.2).x, m(0.49, 0.2).y, 3), pal::ink);
  c.fill(RoundRect(m(0.51, 0.17).x, m(0.51, 0.17).y, m(0.66, 0.2).x, m(0.66, 0.2).y, 3), pal::ink);
  c.fill(Stroke({m(0.4, 0.245), m(0.5, 0.255), m(0.6, 0.24)}, 1.4), Color::hex(0x5a2a1a));
  // The hand on the counter, a banknote under it.
  c.fill(quad(m(0.56, 0.84), m(0.96, 0.84), m(0.92, 0.92), m(0.52, 0.92)), Color::hex(0x7aa86a));
  c.fill(Ellipse(m(0.74, 0.86).x, m(0.74, 0.86).y, m.sx(0.12), m.sy(0.035)), skin);
}

// One picture of the shop's animated corner (frame=0..4): a ceiling fan turning and a neon sign
// that flickers.
void spriteShopCorner(const SpriteArgs& a) {
  Canvas& c = a.c;
  const Rect r = a.r;
  const int frame = a.p.integer("frame");
  const double l = r.left, t = r.top;
  rect(c, l, t, r.right, r.bottom, linear({0, t}, Color::hex(0x1e1412), {0, t + 140.0}, Color::hex(0x3a2420)));
  for (int row = 0; row < 9; ++row) {
    const double y = t + row * 16 + 8, off = row % 2 ? 0 : 22;
    for (double x = l - off; x < r.right; x += 44) rect(c, x + 1, y + 1, x + 43, y + 15, Color{110, 52, 40, 90});
  }
  // The fan: four blades a fifth of a quarter turn further each frame.
  const Pt hub{l + 96, t + 34};
  c.fill(Stroke({{hub.x, t}, {hub.x, hub.y}}, 1.5), Color::hex(0x1a1a1a));
  for (int b = 0; b < 4; ++b) {
    const double angle = kPi / 2 * b + kPi / 10 * frame;
    const double ca = std::cos(angle), sa = std::sin(angle);
    c.fill(Ellipse(hub.x + ca * 34, hub.y + sa * 9, 30, 6), Color::hex(0x5a4030));
  }
  c.fill(Ellipse(hub.x, hub.y, 9, 6), Color::hex(0x2a2420));
  // The neon sign: lit in frames 0, 1, 3; dark in 2; half in 4.
  const Rect sign{static_cast<int>(l) + 180, static_cast<int>(t) + 36, static_cast<int>(l) + 370,
                  static_cast<int>(t) + 100};
  panel(c, sign, Color::hex(0x141018), Color::hex(0x0a080c), Color::hex(0x3a3040), 6, 2);
  const bool lit = frame != 2;
  FontSpec f;
  f.size = 20;
  f.bold = true;
  const Color neon = lit ? (frame == 4 ? Color::hex(0xa04070) : Color::hex(0xff4fa0)) : Color::hex(0x4a2030);
  if (lit)
    c.fill(Ellipse(sign.left + sign.Width() / 2.0, sign.top + sign.Height() / 2.0, 110, 40), Color{255, 80, 160, 40});
  text(c, sign, "NO QUESTIONS", f, neon, Align::Center);
}

const SpriteKinds kRivalKinds{
    {"auction_hall", spriteAuctionHall}, {"leader_mark", spriteLeaderMark}, {"sabotage_tool", spriteSabotageTool},
    {"shady_shop", spriteShadyShop},     {"saboteur", spriteSaboteur},      {"shop_corner", spriteShopCorner},
};
