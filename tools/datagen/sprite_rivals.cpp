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
void Panelling(Canvas& c, double l, double t, double r, double b, Color wood, double board) {
  FilledRect(c, l, t, r, b, Linear({0, t}, Shade(wood, 0.12), {0, b}, Shade(wood, -0.18)));
  for (double x = l; x < r; x += board) {
    FilledRect(c, x, t, x + 1.5, b, Shade(wood, -0.35));
    FilledRect(c, x + 1.5, t, x + 2.5, b, Shade(wood, 0.2).WithAlpha(120));
  }
}

// A chair seen from behind, its seat at (cx, seatY).
void ChairBack(Canvas& c, double cx, double seatY, double w, Color col) {
  FilledRect(c, cx - w / 2, seatY - w * 1.1, cx + w / 2, seatY, Shade(col, 0.05));
  FilledRect(c, cx - w / 2, seatY - w * 1.1, cx + w / 2, seatY - w * 0.95, Shade(col, 0.3));
  FilledRect(c, cx - w / 2 + 2, seatY, cx - w / 2 + 5, seatY + w * 0.7, Shade(col, -0.4));
  FilledRect(c, cx + w / 2 - 5, seatY, cx + w / 2 - 2, seatY + w * 0.7, Shade(col, -0.4));
}

// A bidder seen from behind, facing the auctioneer: shoulders with a collar, the neck, the ears
// either side of the head and the hair on the back of it.
void BidderBack(Canvas& c, double cx, double seatY, double s, Color coat, Color hair) {
  const Color skin = Color::Hex(0xe2b48e);
  c.Fill(RoundRect(cx - 4 * s, seatY - 38 * s, cx + 4 * s, seatY - 30 * s, 2 * s), Shade(skin, -0.15));
  c.Fill(RoundRect(cx - 13 * s, seatY - 34 * s, cx + 13 * s, seatY - 8 * s, 8 * s), coat);
  c.Fill(Polygon({{cx - 6 * s, seatY - 34 * s}, {cx + 6 * s, seatY - 34 * s}, {cx, seatY - 28 * s}}),
         Shade(coat, 0.35));
  c.Fill(Ellipse(cx - 8 * s, seatY - 42 * s, 2.2 * s, 3 * s), skin);
  c.Fill(Ellipse(cx + 8 * s, seatY - 42 * s, 2.2 * s, 3 * s), skin);
  c.Fill(Ellipse(cx, seatY - 42 * s, 8 * s, 9 * s), hair);
  c.Fill(Ellipse(cx - 2.5 * s, seatY - 46 * s, 3 * s, 2 * s), Shade(hair, 0.25));
}

// The auctioneer's gavel, its head centred at (x, y).
void Gavel(Canvas& c, double x, double y, double s, double angle) {
  const double ca = std::cos(angle), sa = std::sin(angle);
  auto at = [&](double u, double v) { return Pt{x + (u * ca - v * sa) * s, y + (u * sa + v * ca) * s}; };
  c.Fill(Stroke({at(0, 0), at(0, 26)}, 2.2 * s), Color::Hex(0x7a4a22));
  c.Fill(Quad(at(-12, -5), at(12, -5), at(12, 5), at(-12, 5)), Color::Hex(0x5a3214));
  c.Fill(Quad(at(-12, -5), at(-8, -5), at(-8, 5), at(-12, 5)), Color::Hex(0xc9a357));
  c.Fill(Quad(at(8, -5), at(12, -5), at(12, 5), at(8, 5)), Color::Hex(0xc9a357));
}

void Hourglass(Canvas& c, const Rect& r, bool lit) {
  UnitMap m(r);
  const Color frame = lit ? Color::Hex(0xf2c14e) : Color::Hex(0x9c6d16);
  c.Fill(RoundRect(m(0.2, 0.08).x, m(0.2, 0.08).y, m(0.8, 0.16).x, m(0.8, 0.16).y, 3), frame);
  c.Fill(RoundRect(m(0.2, 0.84).x, m(0.2, 0.84).y, m(0.8, 0.92).x, m(0.8, 0.92).y, 3), frame);
  const Color glass = lit ? Color{220, 240, 255, 200} : Color{170, 190, 210, 170};
  c.Fill(Polygon({m(0.28, 0.16), m(0.72, 0.16), m(0.53, 0.5), m(0.72, 0.84), m(0.28, 0.84), m(0.47, 0.5)}), glass);
  const Color sand = lit ? Color::Hex(0xf7d77a) : Color::Hex(0xc8a24a);
  c.Fill(Polygon({m(0.36, 0.28), m(0.64, 0.28), m(0.5, 0.48)}), sand);
  c.Fill(Polygon({m(0.5, 0.6), m(0.68, 0.82), m(0.32, 0.82)}), sand);
  c.Fill(Stroke({m(0.5, 0.5), m(0.5, 0.78)}, 1.0), sand);
  for (double u : {0.24, 0.76}) c.Fill(Stroke({m(u, 0.16), m(u, 0.84)}, 2.0), frame);
}

void Bomb(Canvas& c, const Rect& r, bool lit) {
  UnitMap m(r);
  const Pt centre = m(0.46, 0.58);
  const double rad = m.S(0.32);
  c.Fill(Ellipse(centre.x, centre.y, rad, rad), Radial({centre.x - rad * 0.35, centre.y - rad * 0.35}, rad * 1.3,
                                                       Color::Hex(lit ? 0x6a7488 : 0x4a5060), Color::Hex(0x10121a)));
  c.Fill(RoundRect(m(0.56, 0.2).x, m(0.56, 0.2).y, m(0.74, 0.32).x, m(0.74, 0.32).y, 2), Color::Hex(0x2a2e38));
  c.Fill(Stroke({m(0.68, 0.22), m(0.76, 0.1), m(0.86, 0.12)}, 1.6), Color::Hex(0xb08a5a));
  const Color spark = lit ? Color::Hex(0xffe070) : Color::Hex(0xd08a30);
  c.Fill(StarShape(m(0.88, 0.1), m.S(lit ? 0.12 : 0.08), m.S(0.03), 6), spark);
  c.Fill(Ellipse(centre.x - rad * 0.4, centre.y - rad * 0.4, rad * 0.18, rad * 0.12), Color{255, 255, 255, 90});
}

void Magnet(Canvas& c, const Rect& r, bool lit) {
  UnitMap m(r);
  const Color red = lit ? Color::Hex(0xf0564a) : Color::Hex(0xb8342c);
  // A horseshoe: the outer half ring less the inner one, with two legs.
  const Pt centre = m(0.5, 0.42);
  const double outer = m.S(0.34), inner = m.S(0.16);
  c.Fill(Difference(Ellipse(centre.x, centre.y, outer, outer), Ellipse(centre.x, centre.y, inner, inner)), red);
  FilledRect(c, centre.x - outer, centre.y, centre.x + outer, m(0, 0.92).y, Color{0, 0, 0, 0});
  FilledRect(c, centre.x - outer, centre.y, centre.x - inner, m(0, 0.72).y, red);
  FilledRect(c, centre.x + inner, centre.y, centre.x + outer, m(0, 0.72).y, red);
  const Color steel = lit ? Color::Hex(0xe8eef6) : Color::Hex(0xaab4c0);
  FilledRect(c, centre.x - outer, m(0, 0.72).y, centre.x - inner, m(0, 0.86).y, steel);
  FilledRect(c, centre.x + inner, m(0, 0.72).y, centre.x + outer, m(0, 0.86).y, steel);
  if (lit) {
    for (int k = 0; k < 3; ++k) {
      const double y = m(0, 0.9).y + 3 * k;
      c.Fill(Stroke({{centre.x - outer * 0.6, y}, {centre.x + outer * 0.6, y}}, 0.8), Color{255, 240, 150, 160});
    }
  }
}

}  // namespace

// The auction hall seen from the back rows: panelled walls, a stage with a lectern and the
// auctioneer under a banner, the board with the month's licence, and rows of bidders.
void SpriteAuctionHall(const SpriteArgs& a) {
  Canvas& c = a.c;
  const double W = a.r.right, H = a.r.bottom;
  Panelling(c, 0, 0, W, 330, Color::Hex(0x6b3f22), 40);
  FilledRect(c, 0, 0, W, 24, Color::Hex(0x2a1a10));
  FilledRect(c, 0, 24, W, 28, Color::Hex(0xc9a357));
  // The stage and its curtain.
  FilledRect(c, 150, 40, 650, 300, Linear({0, 40}, Color::Hex(0x7a1620), {0, 300}, Color::Hex(0x3e0a10)));
  for (double x = 150; x < 650; x += 26) {
    FilledRect(c, x, 40, x + 9, 300, Color{0, 0, 0, 50});
    FilledRect(c, x + 13, 40, x + 16, 300, Color{255, 200, 200, 30});
  }
  FilledRect(c, 140, 34, 660, 44, Color::Hex(0xc9a357));
  FilledRect(c, 120, 300, 680, 318, Color::Hex(0x5a3214));
  FilledRect(c, 120, 300, 680, 303, Color::Hex(0xd8b070));
  c.Fill(Quad({120, 318}, {680, 318}, {720, 350}, {80, 350}), Color::Hex(0x3e2312));
  // The board beside the lectern with the month's lot: a licence deed, rolled at both ends and
  // sealed; what it holds and how it is rated the bidding board tells.
  FilledRect(c, 470, 90, 630, 220, Color::Hex(0x1b3a2a));
  c.FrameRect({466, 86, 634, 224}, Color::Hex(0xc9a357), 4);
  const Color parchment = Color::Hex(0xf0e2bc), parchmentDark = Color::Hex(0xc9b284);
  FilledRect(c, 508, 116, 592, 172, Linear({0, 116}, parchment, {0, 172}, Shade(parchment, -0.08)));
  for (double x : {508.0, 592.0}) {
    c.Fill(Ellipse(x, 144, 6, 30), Linear({x - 6, 0}, parchmentDark, {x + 6, 0}, parchment));
    c.Fill(Ellipse(x, 144, 2, 27), Shade(parchmentDark, -0.2));
  }
  for (double y = 128; y < 160; y += 7) FilledRect(c, 522, y, y < 150 ? 578 : 556, y + 1.5, Color::Hex(0x8a7650));
  c.Fill(Stroke({{568, 160}, {562, 182}}, 2.2), Color::Hex(0x9c1d2a));
  c.Fill(Stroke({{574, 160}, {580, 182}}, 2.2), Color::Hex(0x9c1d2a));
  c.Fill(Ellipse(571, 160, 10, 10), Radial({568, 157}, 12, Color::Hex(0xd8454a), Color::Hex(0x8a1520)));
  c.Fill(Ellipse(571, 160, 6, 6), Color::Hex(0xb02a32));
  // The lectern and the auctioneer behind it.
  DrawKind("figure", c, {258, 128, 318, 228}, {{"look", "4"}, {"pose", "9"}, {"dir", "3"}});
  c.Fill(Quad({240, 210}, {336, 210}, {326, 300}, {250, 300}), Color::Hex(0x5a3214));
  FilledRect(c, 234, 204, 342, 214, Color::Hex(0x7a4a22));
  FilledRect(c, 270, 232, 306, 262, Color::Hex(0xc9a357));
  // The gavel lies on the lectern by its sound block: its head rests on the block, its handle
  // slopes down from it to the lectern's top, where its end lies.
  FilledRect(c, 308, 200, 326, 204, Color::Hex(0x3e2312));
  FilledRect(c, 308, 200, 326, 201.5, Color::Hex(0x9c6d3a));
  Gavel(c, 319, 191, 0.75, -0.85);
  // The floor and the rows of chairs with the bidders.
  FilledRect(c, 0, 330, W, H, Linear({0, 330}, Color::Hex(0x4a2a18), {0, H}, Color::Hex(0x24140a)));
  for (double y = 360; y < H; y += 36) FilledRect(c, 0, y, W, y + 1.5, Color{0, 0, 0, 70});
  Rng rng(11);
  const Color coats[] = {Color::Hex(0x2c3d5c), Color::Hex(0x4a4a52), Color::Hex(0x5c2c2c), Color::Hex(0x2c4a3a),
                         Color::Hex(0x3a2c4a)};
  const Color hair[] = {Color::Hex(0x2a1a10), Color::Hex(0x6b4a2a), Color::Hex(0x1a1a1a), Color::Hex(0xb09060)};
  // The bidder of the front row's seat at x 536 raises a paddle.
  constexpr double kBiddingX = 536;
  bool bidding = false;
  Color biddingCoat;
  double biddingY = 0;
  for (int row = 0; row < 3; ++row) {
    const double seatY = 400 + row * 58, s = 1.0 + row * 0.22, w = 30 + row * 7;
    for (double x = 60 + row * 10; x < W - 40; x += 68 + row * 10) {
      if (x > 360 && x < 440) continue;  // the aisle
      // Seen from behind, a bidder sits in front of the chair's back: the back hides the coat
      // below the shoulders.
      if (rng.Unit() < 0.7) {
        const Color coat = coats[rng.Range(0, 4)];
        BidderBack(c, x, seatY - w * 0.3, s, coat, hair[rng.Range(0, 3)]);
        if (row == 0 && x == kBiddingX) {
          bidding = true;
          biddingCoat = coat;
          biddingY = seatY - w * 0.3;
        }
      }
      ChairBack(c, x, seatY, w, Color::Hex(0x7a1620));
    }
  }
  // The paddle's bidder raises his right arm from the shoulder, bent at the elbow, and holds the
  // paddle's handle up in his hand.
  if (bidding) {
    const Pt shoulder{kBiddingX + 10, biddingY - 31}, elbow{kBiddingX + 19, biddingY - 43},
        hand{kBiddingX + 21, biddingY - 58};
    c.Fill(Stroke({shoulder, elbow, hand}, 5.0), biddingCoat);
    c.Fill(Stroke({{hand.x, hand.y - 2}, {hand.x + 2, hand.y - 26}}, 2.0), Color::Hex(0x7a4a22));
    c.Fill(Ellipse(hand.x, hand.y, 3.2, 3.6), Color::Hex(0xe2b48e));
    c.Fill(Ellipse(hand.x + 3, hand.y - 36, 12, 12), Color::Hex(0xf4eedf));
  }
  // Lamps on the side walls.
  for (double x : {60.0, 740.0}) {
    c.Fill(Ellipse(x, 120, 60, 60), Color{255, 220, 150, 30});
    c.Fill(Ellipse(x, 120, 10, 14), Color::Hex(0xffe7a6));
    FilledRect(c, x - 8, 132, x + 8, 138, Color::Hex(0xc9a357));
  }
}

// A marker of the bidder who leads: mark=player a gavel on a gold disc, mark=rival1 or rival2 a
// round seal in the rival's colour.
void SpriteLeaderMark(const SpriteArgs& a) {
  const Rect r = a.r;
  const std::string mark = a.p.Str("mark", "player");
  const double cx = r.left + r.Width() / 2.0, cy = r.top + r.Height() / 2.0;
  const double rad = std::min(r.Width(), r.Height()) / 2.0 - 1;
  Color disc = Color::Hex(0xf2c14e);
  if (mark == "rival1") disc = Color::Hex(0x3b7fd9);
  if (mark == "rival2") disc = Color::Hex(0xd0453c);
  a.c.Fill(Ellipse(cx, cy, rad, rad), pal::ink);
  a.c.Fill(Ellipse(cx, cy, rad - 2, rad - 2),
           Radial({cx - rad / 3, cy - rad / 3}, rad * 1.4, Shade(disc, 0.5), Shade(disc, -0.3)));
  if (mark == "player") {
    Gavel(a.c, cx - 2, cy - 4, rad / 18.0, -0.7);
  } else {
    a.c.Fill(StarShape({cx, cy}, rad * 0.6, rad * 0.26, 5), Color{255, 255, 255, 220});
  }
}

// The tools of the sabotage shop: tool=hourglass, bomb or magnet; lit=yes for the chosen one, on
// its glowing tile.
void SpriteSabotageTool(const SpriteArgs& a) {
  const Rect r = a.r;
  const bool lit = a.p.Flag("lit");
  if (a.p.Flag("tile")) {
    Panel(a.c, r, lit ? Color::Hex(0x6a5a2a) : Color::Hex(0x2e2a28), lit ? Color::Hex(0x3a300e) : Color::Hex(0x1a1816),
          lit ? Color::Hex(0xf2c14e) : Color::Hex(0x5a5048), 8, lit ? 3 : 1);
  }
  const Rect art = r.Inset(r.Width() / 8);
  const std::string tool = a.p.Need("tool");
  if (tool == "hourglass") {
    Hourglass(a.c, art, lit);
  } else if (tool == "bomb") {
    Bomb(a.c, art, lit);
  } else if (tool == "magnet") {
    Magnet(a.c, art, lit);
  } else {
    a.p.Fail("tool must be hourglass, bomb or magnet");
  }
}

// The back room of the sabotage shop: a brick wall with a barred window, shelves of crates, a bare
// bulb, a worn counter and a stained floor.
void SpriteShadyShop(const SpriteArgs& a) {
  Canvas& c = a.c;
  const double W = a.r.right, H = a.r.bottom;
  FilledRect(c, 0, 0, W, 400, Color::Hex(0x3a2420));
  Rng rng(5);
  for (int row = 0; row * 16 < 400; ++row) {
    const double y = row * 16, off = row % 2 ? 0 : 22;
    for (double x = -off; x < W; x += 44) {
      const Color brick = Mix(Color::Hex(0x6a3428), Color::Hex(0x4a2a22), rng.Unit());
      FilledRect(c, x + 1, y + 1, x + 43, y + 15, brick);
    }
  }
  FilledRect(c, 0, 0, W, 400, Linear({400, 140}, Color{0, 0, 0, 0}, {0, 0}, Color{0, 0, 0, 150}));
  // The barred window, night outside.
  FilledRect(c, 60, 70, 200, 190, Color::Hex(0x0d1238));
  c.Fill(Ellipse(170, 100, 12, 12), Color::Hex(0xf4eedf));
  for (double x = 76; x < 200; x += 22) FilledRect(c, x, 70, x + 4, 190, Color::Hex(0x2a2a2e));
  c.FrameRect({56, 66, 204, 194}, Color::Hex(0x2a1a14), 5);
  // Shelves of crates at the left and the right.
  for (double y : {250.0, 320.0}) {
    FilledRect(c, 20, y, 300, y + 8, Color::Hex(0x4a3020));
    FilledRect(c, 520, y - 40, 790, y - 32, Color::Hex(0x4a3020));
    for (double x = 30; x < 290; x += 64) {
      FilledRect(c, x, y - 44, x + 54, y, Color::Hex(0x8a6a3a));
      c.FrameRect({static_cast<int>(x), static_cast<int>(y - 44), static_cast<int>(x + 54), static_cast<int>(y)},
                  Color::Hex(0x4a3418), 2);
      c.Fill(Stroke({{x + 4, y - 40}, {x + 50, y - 4}}, 1.5), Color::Hex(0x5a4424));
    }
  }
  // A crate of dynamite on the right shelf, a pile of hourglasses beside it.
  FilledRect(c, 540, 236, 620, 280, Color::Hex(0x7a4a22));
  for (double x = 548; x < 612; x += 12) c.Fill(RoundRect(x, 226, x + 9, 250, 3), Color::Hex(0xc0302c));
  Hourglass(c, {640, 236, 676, 280}, false);
  Hourglass(c, {684, 240, 716, 280}, false);
  // The floor and the counter in front.
  FilledRect(c, 0, 400, W, H, Linear({0, 400}, Color::Hex(0x3a322c), {0, H}, Color::Hex(0x1a1614)));
  for (int i = 0; i < 9; ++i) {
    c.Fill(Ellipse(rng.Unit() * W, 430 + rng.Unit() * 150, 20 + rng.Unit() * 30, 5 + rng.Unit() * 5),
           Color{0, 0, 0, 60});
  }
  c.Fill(Quad({220, 380}, {580, 380}, {620, 430}, {180, 430}), Color::Hex(0x5a3a24));
  FilledRect(c, 180, 430, 620, 520, Linear({0, 430}, Color::Hex(0x4a2e1c), {0, 520}, Color::Hex(0x2a1a10)));
  FilledRect(c, 180, 428, 620, 434, Color::Hex(0x8a6040));
  // A bare bulb over the counter, casting its cone.
  c.Fill(Stroke({{300, 0}, {300, 60}}, 1.0), Color::Hex(0x1a1a1a));
  c.Fill(Polygon({{292, 72}, {308, 72}, {420, 430}, {180, 430}}), Color{255, 230, 160, 28});
  c.Fill(Ellipse(300, 68, 9, 11), Color::Hex(0xfff0b8));
  c.Fill(Ellipse(300, 68, 30, 30), Color{255, 230, 160, 40});
}

// The saboteur behind his counter: a tall figure in a trench coat and a low hat, dark glasses and a
// grin, one hand on the counter.
void SpriteSaboteur(const SpriteArgs& a) {
  Canvas& c = a.c;
  UnitMap m(a.r);
  const Color coat = Color::Hex(0x6a5a3a), coatDark = Color::Hex(0x44381e), skin = Color::Hex(0xd8a27a);
  // The coat with its raised collar.
  c.Fill(Polygon({m(0.14, 0.3), m(0.86, 0.3), m(0.98, 0.98), m(0.02, 0.98)}), coat);
  c.Fill(Polygon({m(0.5, 0.3), m(0.62, 0.98), m(0.5, 0.98)}), coatDark);
  c.Fill(Polygon({m(0.18, 0.22), m(0.4, 0.3), m(0.3, 0.46), m(0.12, 0.34)}), coatDark);
  c.Fill(Polygon({m(0.82, 0.22), m(0.6, 0.3), m(0.7, 0.46), m(0.88, 0.34)}), coatDark);
  c.Fill(Stroke({m(0.3, 0.62), m(0.7, 0.62)}, m.S(0.03)), Color::Hex(0x2a2012));
  // Head, hat, glasses and grin.
  c.Fill(Ellipse(m(0.5, 0.2).x, m(0.5, 0.2).y, m.Sx(0.17), m.Sy(0.08)), skin);
  c.Fill(Ellipse(m(0.5, 0.11).x, m(0.5, 0.11).y, m.Sx(0.36), m.Sy(0.022)), Color::Hex(0x2a2420));
  c.Fill(RoundRect(m(0.3, 0.03).x, m(0.3, 0.03).y, m(0.7, 0.11).x, m(0.7, 0.11).y, 6), Color::Hex(0x3a3228));
  FilledRect(c, m(0.3, 0.09).x, m(0.3, 0.09).y, m(0.7, 0.11).x, m(0.7, 0.11).y, Color::Hex(0x7a1620));
  c.Fill(RoundRect(m(0.34, 0.17).x, m(0.34, 0.17).y, m(0.49, 0.2).x, m(0.49, 0.2).y, 3), pal::ink);
  c.Fill(RoundRect(m(0.51, 0.17).x, m(0.51, 0.17).y, m(0.66, 0.2).x, m(0.66, 0.2).y, 3), pal::ink);
  c.Fill(Stroke({m(0.4, 0.245), m(0.5, 0.255), m(0.6, 0.24)}, 1.4), Color::Hex(0x5a2a1a));
  // The hand on the counter, a banknote under it.
  c.Fill(Quad(m(0.56, 0.84), m(0.96, 0.84), m(0.92, 0.92), m(0.52, 0.92)), Color::Hex(0x7aa86a));
  c.Fill(Ellipse(m(0.74, 0.86).x, m(0.74, 0.86).y, m.Sx(0.12), m.Sy(0.035)), skin);
}

// One picture of the shop's animated corner (frame=0..4): a ceiling fan turning and a neon sign
// that flickers.
void SpriteShopCorner(const SpriteArgs& a) {
  Canvas& c = a.c;
  const Rect r = a.r;
  const int frame = a.p.Integer("frame");
  const double l = r.left, t = r.top;
  FilledRect(c, l, t, r.right, r.bottom, Linear({0, t}, Color::Hex(0x1e1412), {0, t + 140.0}, Color::Hex(0x3a2420)));
  for (int row = 0; row < 9; ++row) {
    const double y = t + row * 16 + 8, off = row % 2 ? 0 : 22;
    for (double x = l - off; x < r.right; x += 44) FilledRect(c, x + 1, y + 1, x + 43, y + 15, Color{110, 52, 40, 90});
  }
  // The fan: four blades a fifth of a quarter turn further each frame.
  const Pt hub{l + 96, t + 34};
  c.Fill(Stroke({{hub.x, t}, {hub.x, hub.y}}, 1.5), Color::Hex(0x1a1a1a));
  for (int b = 0; b < 4; ++b) {
    const double angle = kPi / 2 * b + kPi / 10 * frame;
    const double ca = std::cos(angle), sa = std::sin(angle);
    c.Fill(Ellipse(hub.x + ca * 34, hub.y + sa * 9, 30, 6), Color::Hex(0x5a4030));
  }
  c.Fill(Ellipse(hub.x, hub.y, 9, 6), Color::Hex(0x2a2420));
  // The neon sign: lit in frames 0, 1, 3; dark in 2; half in 4.
  const Rect sign{static_cast<int>(l) + 180, static_cast<int>(t) + 36, static_cast<int>(l) + 370,
                  static_cast<int>(t) + 100};
  Panel(c, sign, Color::Hex(0x141018), Color::Hex(0x0a080c), Color::Hex(0x3a3040), 6, 2);
  const bool lit = frame != 2;
  FontSpec f;
  f.size = 20;
  f.bold = true;
  const Color neon = lit ? (frame == 4 ? Color::Hex(0xa04070) : Color::Hex(0xff4fa0)) : Color::Hex(0x4a2030);
  if (lit)
    c.Fill(Ellipse(sign.left + sign.Width() / 2.0, sign.top + sign.Height() / 2.0, 110, 40), Color{255, 80, 160, 40});
  Text(c, sign, "NO QUESTIONS", f, neon, Align::Center);
}

const SpriteKinds kRivalKinds{
    {"auction_hall", SpriteAuctionHall}, {"leader_mark", SpriteLeaderMark}, {"sabotage_tool", SpriteSabotageTool},
    {"shady_shop", SpriteShadyShop},     {"saboteur", SpriteSaboteur},      {"shop_corner", SpriteShopCorner},
};
