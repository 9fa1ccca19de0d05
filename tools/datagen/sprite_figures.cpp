// Walking figures of the street: sixteen looks, each in four directions
// (right, left, away from the viewer, towards the viewer) with nine walking
// poses and a standing pose.
#include <cmath>

#include "art.h"
#include "sprites.h"

namespace {

// Paints one cell of a sheet of walking people, taking colours and clothes from a look number and
// the limb angles from a pose number. SpriteFigure reads the parameters, gets a Look from LookOf,
// builds a Pose and hands both to DrawSide or DrawFront, which paint on a scratch canvas. Both
// work like a painter, with y growing downwards: each shape covers what was painted before it, so
// the order of the calls decides what stands in front. They scale the body from the look's height
// and call DrawHat once the hair is done. SpriteFigure then outlines the finished shape and puts
// shadow, outline and figure into the cell in that order.
constexpr double kPi = 3.14159265358979323846;

// Short, Messy and Spiky share one base shape in both view functions. Spiky adds its points in
// every view, while Messy adds tufts only in DrawFront.
enum class Hair { Short, Long, Mohawk, Bald, Messy, Ponytail, Spiky };
enum class Hat { None, Cap, Helmet, Brim, Beanie, Peaked, Headband, Antennae };

// LookOf fills this by position, so the order of the members up to the shoes is part of its
// contract: moving or inserting one there shifts the values of all sixteen looks. The flags after
// them default to false, and nearly all looks set them by name.
struct Look {
  double height;  // head top to sole, pixels
  Color skin, hair;
  Hair hairStyle;
  Hat hat;
  Color hatColour;
  // The accent also colours the bag and the backpack, slightly darkened, so a new trim colour
  // changes those as well. A look with no trim, bag or backpack does not show it.
  Color top, topAccent;  // shirt or jacket, and its trim (tie, stripes, vest)
  Color legs, shoes;
  bool skirt = false;  // a dress or coat over the legs
  bool tie = false;
  bool stripes = false;  // side stripes of a tracksuit / reflective bands
  bool vest = false;     // an open vest over the shirt
  bool glasses = false;
  bool beard = false;
  bool bag = false;  // a bag in the front hand
  bool backpack = false;
  bool dots = false;  // a patterned shirt
  // Raises the head radius from 0.10 to 0.14 of the height, which also pushes the neck down, and
  // switches DrawFront to large eyes without a mouth.
  bool bigHead = false;
};

// Every number other than 0 to 14 ends in the default branch, so the caller has to check the range
// first.
Look LookOf(int k) {
  const Color light = Color::Hex(0xf1c9a5), tan = Color::Hex(0xd9a06e), brown = Color::Hex(0x8d5a3b),
              dark = Color::Hex(0x5b3a26);
  switch (k) {
    // The only look that goes on by position into the flags: the last two values are skirt (false)
    // and tie (true).
    case 0:
      return {64,
              light,
              Color::Hex(0x5a3a1e),
              Hair::Short,
              Hat::None,
              {},
              Color::Hex(0x4a5160),
              Color::Hex(0xc0392b),
              Color::Hex(0x363b47),
              Color::Hex(0x15161a),
              false,
              true};
    case 1: {
      Look l{63,
             tan,
             Color::Hex(0x2a1c12),
             Hair::Messy,
             Hat::None,
             {},
             Color::Hex(0x3b6fc0),
             Color::Hex(0x2c528f),
             Color::Hex(0x33507a),
             Color::Hex(0xf2f2f2)};
      l.backpack = true;
      return l;
    }
    case 2: {
      // The leg colour is the same value as the light skin, so the legs below the dress look bare.
      Look l{61,
             light,
             Color::Hex(0xe8c25a),
             Hair::Long,
             Hat::None,
             {},
             Color::Hex(0xc0392b),
             Color::Hex(0xf0d0c0),
             Color::Hex(0xf1c9a5),
             Color::Hex(0x7a1f1a)};
      l.skirt = true;
      l.bag = true;
      return l;
    }
    case 3: {
      // At 50 pixels this is the shortest look. Head, limbs and stride shrink with the height (the
      // head radius is 5 here against 6.4 at 64), but eyes, hands and shoes keep their fixed pixel
      // sizes.
      Look l{50,
             brown,
             Color::Hex(0x1c130c),
             Hair::Short,
             Hat::Cap,
             Color::Hex(0xd63a2f),
             Color::Hex(0xf2c14e),
             Color::Hex(0xffffff),
             Color::Hex(0x3158a8),
             Color::Hex(0xe8e8e8)};
      l.backpack = true;
      return l;
    }
    case 4: {
      // The skirt flag serves as a long coat here. The hair colour does not reach the picture,
      // because Bald paints nothing and the look has no beard.
      Look l{60,
             light,
             Color::Hex(0xd8d8d8),
             Hair::Bald,
             Hat::Brim,
             Color::Hex(0x5a4632),
             Color::Hex(0x8a6a45),
             Color::Hex(0x6a5034),
             Color::Hex(0xbfae8a),
             Color::Hex(0x3a2a1c)};
      l.skirt = true;
      l.glasses = true;
      return l;
    }
    case 5: {
      Look l{64,
             light,
             Color::Hex(0x3fd44a),
             Hair::Mohawk,
             Hat::None,
             {},
             Color::Hex(0x202226),
             Color::Hex(0xb0b4bc),
             Color::Hex(0x2a3650),
             Color::Hex(0x101010)};
      return l;
    }
    case 6: {
      Look l{63,
             dark,
             Color::Hex(0x120c08),
             Hair::Short,
             Hat::Headband,
             Color::Hex(0xffffff),
             Color::Hex(0x7b3fb8),
             Color::Hex(0xffffff),
             Color::Hex(0x5b2c8f),
             Color::Hex(0xf2f2f2)};
      l.stripes = true;
      return l;
    }
    case 7: {
      Look l{62,
             light,
             Color::Hex(0x141414),
             Hair::Messy,
             Hat::None,
             {},
             Color::Hex(0x2e8b57),
             Color::Hex(0xf2c14e),
             Color::Hex(0x4a4a52),
             Color::Hex(0x6a3a2a)};
      l.glasses = true;
      return l;
    }
    case 8: {
      Look l{63,
             Color::Hex(0xf4b894),
             Color::Hex(0x8a5a2a),
             Hair::Short,
             Hat::Brim,
             Color::Hex(0xf0e0b0),
             Color::Hex(0xf08a24),
             Color::Hex(0xfff1a0),
             Color::Hex(0xc8b48a),
             Color::Hex(0x8a5a3a)};
      l.dots = true;
      l.bag = true;
      return l;
    }
    case 9: {
      Look l{65,
             tan,
             Color::Hex(0x3a2a1a),
             Hair::Short,
             Hat::Helmet,
             Color::Hex(0xf5c518),
             Color::Hex(0x3a5a8a),
             Color::Hex(0xff8a1e),
             Color::Hex(0x25324a),
             Color::Hex(0x4a3020)};
      l.vest = true;
      return l;
    }
    case 10: {
      Look l{64,
             light,
             Color::Hex(0x6a4424),
             Hair::Short,
             Hat::Beanie,
             Color::Hex(0x4a6a4a),
             Color::Hex(0xb3302a),
             Color::Hex(0x1c1c1c),
             Color::Hex(0x2c3a5a),
             Color::Hex(0x6a4a2a)};
      l.beard = true;
      l.stripes = true;
      return l;
    }
    case 11: {
      Look l{65,
             brown,
             Color::Hex(0x1c130c),
             Hair::Short,
             Hat::Peaked,
             Color::Hex(0x1f2f5a),
             Color::Hex(0x24386a),
             Color::Hex(0xf2c14e),
             Color::Hex(0x1c2a4a),
             Color::Hex(0x0c0c0c)};
      l.tie = true;
      return l;
    }
    case 12: {
      Look l{61,
             light,
             Color::Hex(0x7a4a2a),
             Hair::Ponytail,
             Hat::Brim,
             Color::Hex(0x5a2c6a),
             Color::Hex(0x7a3f8f),
             Color::Hex(0xe0c0f0),
             Color::Hex(0x3a2a40),
             Color::Hex(0x2a1a2a)};
      l.skirt = true;
      l.bag = true;
      return l;
    }
    case 13: {
      // Top and legs share one colour, so the clothes read as a single suit under the vest.
      Look l{63,
             Color::Hex(0xe2b08a),
             Color::Hex(0x3a3a3a),
             Hair::Short,
             Hat::Cap,
             Color::Hex(0x2a6a6a),
             Color::Hex(0x2f8f8a),
             Color::Hex(0xf2c14e),
             Color::Hex(0x2f8f8a),
             Color::Hex(0x2a2020)};
      l.vest = true;
      return l;
    }
    case 14: {
      Look l{65,
             light,
             Color::Hex(0x7a3a12),
             Hair::Spiky,
             Hat::None,
             {},
             Color::Hex(0x1f8f8a),
             Color::Hex(0xffffff),
             Color::Hex(0x2a2f3a),
             Color::Hex(0x6a2a1a)};
      l.vest = true;
      return l;
    }
    default: {
      // Look 15. Skin and hair are the same green, and the antennae take their stalks from the
      // skin and their tips from the hat colour.
      Look l{60,
             Color::Hex(0x8be06a),
             Color::Hex(0x8be06a),
             Hair::Bald,
             Hat::Antennae,
             Color::Hex(0xff5fa8),
             Color::Hex(0xb9c3d4),
             Color::Hex(0x6f7ea0),
             Color::Hex(0xb9c3d4),
             Color::Hex(0x4a5570)};
      l.bigHead = true;
      return l;
    }
  }
}

// The phase counts only while walking is true; a standing figure has neither swing nor bob,
// whatever its phase.
struct Pose {
  double phase;  // walking phase in radians
  bool walking;
};

// The width w is the full thickness of the limb; Capsule is given half of it as its radius.
void Limb(Canvas& c, Pt a, Pt b, double w, Color col) { c.Fill(Capsule(a, b, w / 2), col); }

// The hat over a head of radius headR centred at (hx, hy), seen from the side (facing right), from
// the front or from the back. The views differ in a few sizes: the crown sits a little wider from
// the front, and the visor, the badge and the alien's big eye show only where they face the viewer.
enum class View { Side, Front, Back };
// Has to run after the hair, so that the hat covers the crown. Hats are cut from ellipses or boxes
// that end above the middle of the head, or close to it, which leaves the face visible.
void DrawHat(Canvas& c, const Look& L, double hx, double hy, double headR, View view) {
  const bool side = view == View::Side;
  const bool back = view == View::Back;
  switch (L.hat) {
    case Hat::Cap:
    case Hat::Peaked:
      // The rectangle keeps only the part of the circle that lies more than a quarter of the
      // radius above the head's centre: with a radius of 6.5 the cap ends about 1.6 pixels above
      // it.
      c.Fill(Intersection(Ellipse(hx, hy - 1, headR + (side ? 0.6 : 0.7), headR + (side ? 0.6 : 0.7)),
                          RectShape(hx - headR - 2, hy - headR - 3, hx + headR + 2, hy - headR * 0.25)),
             L.hatColour);
      if (side)
        c.Fill(RoundRect(hx + headR * 0.3, hy - headR * 0.45, hx + headR + 4, hy - headR * 0.15, 1),
               Shade(L.hatColour, -0.3));
      else if (!back)
        c.Fill(Ellipse(hx, hy - headR * 0.25, headR * 0.85, 1.8), Shade(L.hatColour, -0.3));
      if (L.hat == Hat::Peaked && view == View::Front)
        c.Fill(Ellipse(hx, hy - headR * 0.65, 1.4, 1.4), Color::Hex(0xf2c14e));
      break;
    case Hat::Helmet: {
      const double crown = side ? 1.2 : 1.4;
      c.Fill(Intersection(Ellipse(hx, hy - 1, headR + crown, headR + crown),
                          RectShape(hx - headR - 3, hy - headR - 3, hx + headR + 3, hy - headR * 0.1)),
             L.hatColour);
      if (side)
        c.Fill(RectShape(hx - headR - 2, hy - headR * 0.25, hx + headR + 3, hy), Shade(L.hatColour, -0.2));
      else
        c.Fill(RectShape(hx - headR - 2.5, hy - headR * 0.25, hx + headR + 2.5, hy + 0.5), Shade(L.hatColour, -0.2));
      break;
    }
    case Hat::Brim:
      c.Fill(RoundRect(hx - headR * 0.8, hy - headR - 3, hx + headR * 0.8, hy - headR * 0.3, 2), L.hatColour);
      c.Fill(Ellipse(hx, hy - headR * 0.35, headR + (side ? 3 : 3.5), side ? 1.5 : 1.6), Shade(L.hatColour, -0.2));
      break;
    case Hat::Beanie:
      c.Fill(Intersection(Ellipse(side ? hx - 0.5 : hx, hy - 2, headR + (side ? 0.8 : 0.9), headR + 1.8),
                          RectShape(hx - headR - 2, hy - headR - 4, hx + headR + 2, hy - headR * 0.3)),
             L.hatColour);
      break;
    case Hat::Headband:
      c.Fill(RectShape(hx - headR, hy - headR * 0.55, hx + headR, hy - headR * 0.25), L.hatColour);
      break;
    case Hat::Antennae: {
      // From the side the far antenna leans less, so its tip stands nearer the head.
      const double root = side ? 2 : 3, leftTip = side ? 5 : 6, rightTip = side ? 4 : 6;
      c.Fill(Stroke({{hx - root, hy - headR + 1}, {hx - leftTip, hy - headR - 6}}, 0.7), Shade(L.skin, -0.3));
      c.Fill(Stroke({{hx + root, hy - headR + 1}, {hx + rightTip, hy - headR - 6}}, 0.7), Shade(L.skin, -0.3));
      c.Fill(Ellipse(hx - leftTip, hy - headR - 6.5, 1.6, 1.6), L.hatColour);
      c.Fill(Ellipse(hx + rightTip, hy - headR - 6.5, 1.6, 1.6), L.hatColour);
      // Sits on the same centre as the small eye that DrawSide has already painted and is larger
      // both ways, so it hides that eye. From the front the large eyes depend on bigHead instead,
      // so a look needs both settings to match in all views.
      if (side) c.Fill(Ellipse(hx + headR * 0.45, hy - 1, 2.2, 1.6), pal::ink);
      break;
    }
    case Hat::None: break;
  }
}

// Side view facing right (the caller mirrors it for the left).
void DrawSide(Canvas& c, double cx, double foot, const Look& L, const Pose& p) {
  // The body is laid out down from the top of the head. For a height of 64 the head radius is 6.4,
  // the head's centre lies 6.9 below the top, the neck 13.8 and the hip 35.84.
  const double H = L.height, top = foot - H;
  const double headR = L.bigHead ? H * 0.14 : H * 0.1;
  const double headY = top + headR + 0.5;
  const double neckY = top + headR * 2 + 1;
  const double hipY = top + H * 0.56;
  // The 2 pixels taken off leave room for the shoe: a straight, standing leg ends at foot - 2, and
  // the shoe reaches 2.5 pixels below the ankle.
  const double legLen = foot - hipY - 2;
  double swing = p.walking ? std::sin(p.phase) : 0;
  // Negative is up. The body stands 1.2 pixels higher when the legs pass each other (sine 0) and
  // sinks to its normal height at full stride (cosine 0). Whatever hangs on the body must add this
  // value, or it comes loose from it during the walk.
  double bob = p.walking ? -std::fabs(std::cos(p.phase)) * 1.2 : 0;
  // Paints one leg as thigh and shin, each half of the leg's length. With s = 1 both lean 0.42
  // radians forward, so the leg is straight; with s = -1 the thigh leans 0.42 back and the shin
  // 0.92, so the foot trails. The shoe reaches further towards +x, the way the figure faces.
  auto legAt = [&](double s, Color col, bool front) {
    double ang = 0.42 * s;  // forward is +x
    Pt hip{cx, hipY + bob};
    double bend = s < 0 ? -s * 0.5 : 0;  // the back leg bends at the knee
    Pt knee{hip.x + std::sin(ang) * legLen * 0.5, hip.y + std::cos(ang) * legLen * 0.5};
    Pt ankle{knee.x + std::sin(ang - bend) * legLen * 0.5, knee.y + std::cos(ang - bend) * legLen * 0.5};
    if (ankle.y > foot - 2) ankle.y = foot - 2;
    Limb(c, hip, knee, H * 0.1, col);
    Limb(c, knee, ankle, H * 0.085, col);
    Color sh = front ? L.shoes : Shade(L.shoes, -0.2);
    c.Fill(RoundRect(ankle.x - 2.5, ankle.y - 1.5, ankle.x + 5.5, ankle.y + 2.5, 2), sh);
  };
  // A positive s swings the arm back, whereas in legAt it swings the leg forward. The forearm is
  // always turned 0.25 radians further forward than the upper arm, so the elbow stays slightly
  // bent even when standing.
  auto armAt = [&](double s, Color col, bool bag) {
    Pt sh{cx + 0.5, neckY + 3 + bob};
    double ang = -0.55 * s;
    Pt elbow{sh.x + std::sin(ang) * H * 0.15, sh.y + std::cos(ang) * H * 0.15};
    Pt hand{elbow.x + std::sin(ang + 0.25) * H * 0.14, elbow.y + std::cos(ang + 0.25) * H * 0.14};
    Limb(c, sh, elbow, H * 0.085, col);
    Limb(c, elbow, hand, H * 0.075, col);
    c.Fill(Ellipse(hand.x, hand.y, 2, 2), L.skin);
    if (bag) {
      c.Fill(RoundRect(hand.x - 4, hand.y + 1, hand.x + 4, hand.y + 9, 1.5), Shade(L.topAccent, -0.2));
      c.Fill(Stroke({{hand.x - 2, hand.y + 1.5}, {hand.x, hand.y - 0.5}, {hand.x + 2, hand.y + 1.5}}, 0.6), pal::ink);
    }
  };
  Color legBack = Shade(L.legs, -0.25), topBack = Shade(L.top, -0.25);
  // Far limbs first.
  if (!L.skirt) legAt(-swing, legBack, false);
  armAt(swing, topBack, false);
  // Painted before the torso, which covers its front edge, so the pack seems to hang behind the
  // back.
  if (L.backpack) c.Fill(RoundRect(cx - 9, neckY + 3 + bob, cx - 2, hipY - 2 + bob, 2.5), Shade(L.topAccent, -0.1));
  // Torso.
  double tw = H * 0.12;
  Pt t0{cx - tw, neckY + 1 + bob}, t1{cx + tw, hipY + 3 + bob};
  // In this view a look with a skirt gets none of the stripes, vest, tie or dots; DrawFront does
  // paint them over a skirt.
  if (L.skirt) {
    // Both legs go under the dress and use half the swing, which keeps the stride short. The hem
    // is measured from the ground and not from the bobbing body, so it stays level: at a height of
    // 61 it lies about 9.8 pixels above the sole.
    legAt(-swing * 0.5, legBack, false);
    legAt(swing * 0.5, L.legs, true);
    c.Fill(Polygon({{t0.x + 1, t0.y}, {t1.x - 1, t0.y}, {t1.x + 4, foot - H * 0.16}, {t0.x - 4, foot - H * 0.16}}),
           L.top);
    c.Fill(RectShape(t0.x - 3, foot - H * 0.17, t1.x + 4, foot - H * 0.16 + 0.5), Shade(L.top, -0.3));
  } else {
    c.Fill(RoundRect(t0.x, t0.y, t1.x, t1.y, 3), L.top);
    if (L.stripes) c.Fill(RectShape(cx - 1, t0.y + 2, cx + 1, t1.y - 1), L.topAccent);
    // The figure faces +x, so the right half of the torso is its front; the vest fills that half
    // and the tie is a narrow strip at its edge.
    if (L.vest) c.Fill(RoundRect(cx + 1, t0.y + 1, t1.x, t1.y - 2, 2), L.topAccent);
    if (L.tie) c.Fill(RectShape(t1.x - 2, t0.y + 1, t1.x - 0.5, t0.y + 8), L.topAccent);
    if (L.dots)
      for (int i = 0; i < 4; ++i) c.Fill(Ellipse(cx - 2 + (i % 2) * 5, t0.y + 4 + i * 3.5, 1.2, 1.2), L.topAccent);
    // Comes after the torso, so the near thigh overlaps its lower edge.
    legAt(swing, L.legs, true);
  }
  // Head.
  double hx = cx + 1, hy = headY + bob;
  c.Fill(RectShape(cx - 1.5, neckY - 2 + bob, cx + 2.5, neckY + 2 + bob), Shade(L.skin, -0.1));
  c.Fill(Ellipse(hx, hy, headR, headR * 1.05), L.skin);
  c.Fill(Ellipse(hx + headR * 0.95, hy + 1, 1.3, 1.6), L.skin);    // nose
  c.Fill(Ellipse(hx + headR * 0.45, hy - 1, 0.9, 1.1), pal::ink);  // eye
  if (L.glasses) c.Fill(Stroke({{hx + headR * 0.2, hy - 1.2}, {hx + headR * 0.85, hy - 1.2}}, 0.9), pal::ink);
  if (L.beard) c.Fill(Ellipse(hx + 1, hy + headR * 0.6, headR * 0.75, headR * 0.45), L.hair);
  switch (L.hairStyle) {
    case Hair::Short:
    case Hair::Spiky:
    case Hair::Messy:
      // The right side of the rectangle, at 0.7 of the head radius, keeps the hair off the
      // forehead, and the ellipse after it carries the hair down the back of the head.
      c.Fill(Intersection(Ellipse(hx - 0.5, hy - 1, headR + 0.8, headR + 0.3),
                          RectShape(hx - headR - 2, hy - headR - 3, hx + headR * 0.7, hy - headR * 0.2)),
             L.hair);
      c.Fill(Ellipse(hx - headR * 0.55, hy, headR * 0.5, headR * 0.6), L.hair);
      if (L.hairStyle == Hair::Spiky)
        for (int i = 0; i < 3; ++i)
          c.Fill(Polygon({{hx - 5 + i * 3.5, hy - headR},
                          {hx - 3 + i * 3.5, hy - headR - 4},
                          {hx - 1.5 + i * 3.5, hy - headR}}),
                 L.hair);
      break;
    case Hair::Long:
    case Hair::Ponytail:
      c.Fill(Intersection(Ellipse(hx - 0.5, hy - 1, headR + 1, headR + 0.5),
                          RectShape(hx - headR - 2, hy - headR - 3, hx + headR * 0.7, hy - headR * 0.2)),
             L.hair);
      if (L.hairStyle == Hair::Long)
        c.Fill(RoundRect(hx - headR - 1, hy - 2, hx - 1, hy + headR + 6, 3), L.hair);
      else
        c.Fill(Ellipse(hx - headR - 1.5, hy + 1, 2.5, 4), L.hair);
      break;
    case Hair::Mohawk:
      c.Fill(
          Polygon({{hx - headR, hy - 2}, {hx - 2, hy - headR - 5}, {hx + 2, hy - headR - 3}, {hx + 3, hy - headR + 1}}),
          L.hair);
      break;
    case Hair::Bald: break;
  }
  DrawHat(c, L, hx, hy, headR, View::Side);
  // Painted last, so that the near arm and its bag pass in front of the torso, the near leg and
  // the head.
  armAt(-swing, L.top, L.bag);
}

// Front (towards the viewer) or back view.
void DrawFront(Canvas& c, double cx, double foot, const Look& L, const Pose& p, bool back) {
  const double H = L.height, top = foot - H;
  const double headR = L.bigHead ? H * 0.14 : H * 0.1;
  const double headY = top + headR + 0.5;
  const double neckY = top + headR * 2 + 1;
  const double hipY = top + H * 0.56;
  double s = p.walking ? std::sin(p.phase) : 0;
  double bob = p.walking ? -std::fabs(std::cos(p.phase)) * 1.0 : 0;
  double tw = H * 0.15;
  // Legs: the lifted leg is a little shorter.
  for (int side = -1; side <= 1; side += 2) {
    // Only one foot leaves the ground at a time: with s = 1 the right leg on the canvas rises by
    // 3.5 pixels and the left gets max(0, -1) = 0.
    double lift = std::max(0.0, side * s) * 3.5;
    double x = cx + side * H * 0.06;
    Pt hip{x, hipY + bob}, ankle{x + side * 0.5, foot - 2 - lift};
    Limb(c, hip, ankle, H * 0.095, L.skirt ? L.legs : L.legs);
    c.Fill(RoundRect(ankle.x - 3, ankle.y - 1.5, ankle.x + 3, ankle.y + 2.5, 2), L.shoes);
  }
  // Arms swing forward and back: seen from the front they move up and down a little.
  for (int side = -1; side <= 1; side += 2) {
    // With s = 1 the hand on the right of the canvas, above the lifted leg, drops by 2.5 pixels
    // and the other rises by 2.5.
    double fwd = -side * s;
    Pt sh{cx + side * (tw - 1), neckY + 3 + bob};
    Pt hand{cx + side * (tw + 1.5), neckY + 3 + H * 0.27 - fwd * 2.5 + bob};
    Limb(c, sh, hand, H * 0.085, Shade(L.top, -0.08));
    c.Fill(Ellipse(hand.x, hand.y + 1, 2, 2), L.skin);
    if (L.bag && side == 1)
      c.Fill(RoundRect(hand.x - 3, hand.y + 2, hand.x + 4, hand.y + 10, 1.5), Shade(L.topAccent, -0.2));
  }
  // The torso follows legs and arms, so that it covers the hips and the inner edges of the
  // shoulders.
  Pt t0{cx - tw, neckY + 1 + bob}, t1{cx + tw, hipY + 3 + bob};
  if (L.skirt) {
    c.Fill(Polygon({{t0.x + 1, t0.y}, {t1.x - 1, t0.y}, {t1.x + 3, foot - H * 0.16}, {t0.x - 3, foot - H * 0.16}}),
           L.top);
  } else {
    c.Fill(RoundRect(t0.x, t0.y, t1.x, t1.y, 3.5), L.top);
  }
  // From the front the pack is left out altogether; from the back it must follow the torso to lie
  // on top of it.
  if (back && L.backpack)
    c.Fill(RoundRect(cx - tw + 2, t0.y + 2, cx + tw - 2, hipY - 1 + bob, 3), Shade(L.topAccent, -0.1));
  if (!back) {
    if (L.vest) {
      c.Fill(Polygon({{t0.x, t0.y + 1}, {cx - 2, t0.y + 1}, {cx - 2, t1.y - 2}, {t0.x, t1.y - 2}}), L.topAccent);
      c.Fill(Polygon({{cx + 2, t0.y + 1}, {t1.x, t0.y + 1}, {t1.x, t1.y - 2}, {cx + 2, t1.y - 2}}), L.topAccent);
    }
    if (L.tie) {
      c.Fill(Polygon({{cx - 3, t0.y}, {cx + 3, t0.y}, {cx, t0.y + 3}}), Color::Hex(0xf2f2f2));
      c.Fill(Polygon({{cx - 1.2, t0.y + 2},
                      {cx + 1.2, t0.y + 2},
                      {cx + 1.8, t0.y + 11},
                      {cx, t0.y + 13},
                      {cx - 1.8, t0.y + 11}}),
             L.topAccent);
    }
    if (L.dots)
      for (int i = 0; i < 6; ++i) c.Fill(Ellipse(cx - 5 + (i % 3) * 5, t0.y + 4 + (i / 3) * 7, 1.3, 1.3), L.topAccent);
  }
  // Stands outside the test for the front because the stripes run down both sides and show from
  // behind too.
  if (L.stripes) {
    c.Fill(RectShape(t0.x, t0.y + 3, t0.x + 1.5, t1.y - 1), L.topAccent);
    c.Fill(RectShape(t1.x - 1.5, t0.y + 3, t1.x, t1.y - 1), L.topAccent);
  }
  // Head.
  double hx = cx, hy = headY + bob;
  c.Fill(RectShape(cx - 2, neckY - 2 + bob, cx + 2, neckY + 2 + bob), Shade(L.skin, -0.1));
  c.Fill(Ellipse(hx, hy, headR, headR * 1.05), L.skin);
  if (!back) {
    if (L.bigHead) {
      c.Fill(Ellipse(hx - headR * 0.4, hy, 2.4, 1.8), pal::ink);
      c.Fill(Ellipse(hx + headR * 0.4, hy, 2.4, 1.8), pal::ink);
    } else {
      c.Fill(Ellipse(hx - headR * 0.38, hy - 0.5, 0.9, 1.1), pal::ink);
      c.Fill(Ellipse(hx + headR * 0.38, hy - 0.5, 0.9, 1.1), pal::ink);
      c.Fill(RectShape(hx - 1.5, hy + headR * 0.45, hx + 1.5, hy + headR * 0.45 + 0.9), Shade(L.skin, -0.45));
    }
    if (L.glasses) {
      c.Fill(Stroke({{hx - headR * 0.7, hy - 0.8}, {hx + headR * 0.7, hy - 0.8}}, 0.6), pal::ink);
      // Taking the smaller ellipse out of the larger leaves a ring, centred on the eye painted
      // before it, so the eye is not covered.
      c.Fill(Difference(Ellipse(hx - headR * 0.38, hy - 0.5, 2, 1.8), Ellipse(hx - headR * 0.38, hy - 0.5, 1.2, 1.0)),
             pal::ink);
      c.Fill(Difference(Ellipse(hx + headR * 0.38, hy - 0.5, 2, 1.8), Ellipse(hx + headR * 0.38, hy - 0.5, 1.2, 1.0)),
             pal::ink);
    }
    // Starts 0.3 of the radius below the head's centre, above the mouth at 0.45, and so hides the
    // mouth.
    if (L.beard)
      c.Fill(Intersection(Ellipse(hx, hy + 1, headR + 0.5, headR + 0.5),
                          RectShape(hx - headR - 1, hy + headR * 0.3, hx + headR + 1, hy + headR + 2)),
             L.hair);
  }
  // Hair: over the crown from the front, over the whole head from the back.
  double cover = back ? headR * 0.75 : -headR * 0.35;
  switch (L.hairStyle) {
    case Hair::Short:
    case Hair::Messy:
    case Hair::Spiky:
      c.Fill(Intersection(Ellipse(hx, hy - 0.5, headR + 0.8, headR + 0.6),
                          RectShape(hx - headR - 2, hy - headR - 3, hx + headR + 2, hy + cover)),
             L.hair);
      if (L.hairStyle == Hair::Spiky)
        for (int i = 0; i < 4; ++i)
          c.Fill(Polygon({{hx - 6 + i * 3.5, hy - headR + 1},
                          {hx - 4.5 + i * 3.5, hy - headR - 4},
                          {hx - 2.5 + i * 3.5, hy - headR + 1}}),
                 L.hair);
      if (L.hairStyle == Hair::Messy)
        for (int i = 0; i < 3; ++i) c.Fill(Ellipse(hx - 4 + i * 4, hy - headR + 0.5, 2.2, 1.6), L.hair);
      break;
    case Hair::Long:
      c.Fill(Intersection(Ellipse(hx, hy - 0.5, headR + 1, headR + 0.8),
                          RectShape(hx - headR - 2, hy - headR - 3, hx + headR + 2, hy + cover)),
             L.hair);
      c.Fill(RoundRect(hx - headR - 1.5, hy - 2, hx - headR + 2.5, hy + headR + 6, 2), L.hair);
      c.Fill(RoundRect(hx + headR - 2.5, hy - 2, hx + headR + 1.5, hy + headR + 6, 2), L.hair);
      // Fills the gap between the two side strands, which from the front has to stay open for the
      // face.
      if (back) c.Fill(RoundRect(hx - headR, hy, hx + headR, hy + headR + 6, 3), L.hair);
      break;
    case Hair::Ponytail:
      c.Fill(Intersection(Ellipse(hx, hy - 0.5, headR + 0.8, headR + 0.6),
                          RectShape(hx - headR - 2, hy - headR - 3, hx + headR + 2, hy + cover)),
             L.hair);
      if (back) c.Fill(RoundRect(hx - 2, hy, hx + 2, hy + headR + 5, 2), L.hair);
      break;
    case Hair::Mohawk: c.Fill(RoundRect(hx - 1.8, hy - headR - 5, hx + 1.8, hy - headR * 0.3, 1.5), L.hair); break;
    case Hair::Bald: break;
  }
  DrawHat(c, L, hx, hy, headR, back ? View::Back : View::Front);
}

}  // namespace

// One cell of a figure sheet: look=0..15; the pose is the repeat column
// (0..8 walking, 9 standing) and the direction the repeat row (0 right,
// 1 left, 2 away, 3 towards the viewer).
void SpriteFigure(const SpriteArgs& a) {
  int lookIndex = a.p.Integer("look");
  // LookOf would quietly turn a wrong number into its default figure, so the range is tested
  // before the call.
  if (lookIndex < 0 || lookIndex > 15) a.p.Fail("look must be 0..15");
  Look L = LookOf(lookIndex);
  // An explicit pose or dir wins over the cell's column or row. The fallback is an argument, so it
  // is read even when the explicit value is present.
  int pose = a.p.Integer("pose", a.p.Integer("col"));
  int dir = a.p.Integer("dir", a.p.Integer("row"));
  // Nine steps of 40 degrees make a full cycle: pose 8 stands at 320 degrees and the next step is
  // pose 0 again, so the loop has no doubled frame. Pose 9 and above stand still. Pose 0 also has
  // no swing, but it is raised by the bob, so it differs from standing.
  Pose p{2 * kPi * pose / 9.0, pose < 9};
  // Paint the figure on a scratch canvas, give it a dark one-pixel rim so it
  // reads on any street, then put it into its cell over a soft ground shadow.
  Canvas fig(a.r.Width(), a.r.Height());
  // Leaves three pixels under the sole for the shoe's lower edge, the rim and the shadow.
  double foot = fig.Height() - 3;
  double cx = fig.Width() / 2.0;
  if (dir == 0) {
    DrawSide(fig, cx, foot, L, p);
  } else if (dir == 1) {
    // Painting the right-facing figure and copying it reversed saves a second set of side shapes:
    // in a cell 40 wide, column 0 takes column 39. The centre is half the width, so the mirrored
    // figure stays centred. This comes before the rim, which is then worked out from the mirrored
    // shape.
    Canvas right(fig.Width(), fig.Height());
    DrawSide(right, cx, foot, L, p);
    for (int y = 0; y < fig.Height(); ++y)
      for (int x = 0; x < fig.Width(); ++x) fig.Set(x, y, right.Get(fig.Width() - 1 - x, y));
  } else {
    DrawFront(fig, cx, foot, L, p, dir == 2);
  }
  // The rim has a canvas of its own because the test reads fig: rim pixels written into fig would
  // count as solid for the pixels visited next, and the line would spread.
  Canvas rim(fig.Width(), fig.Height());
  // The bounds are tested before Get, so neighbours beyond the edge count as empty and are not
  // read. Pixels of a smoothed edge count as solid from alpha 128, about half covered.
  auto solidAt = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < fig.Width() && y < fig.Height() && fig.Get(x, y).a >= 128;
  };
  for (int y = 0; y < fig.Height(); ++y)
    for (int x = 0; x < fig.Width(); ++x)
      if (!solidAt(x, y) && (solidAt(x - 1, y) || solidAt(x + 1, y) || solidAt(x, y - 1) || solidAt(x, y + 1)))
        rim.Set(x, y, Color::Hex(0x1a1420));
  // The shadow goes straight into the cell and not onto fig, where its alpha of 150 would pass the
  // test for solid pixels and get a rim too. The figure follows the rim, so its faint edge pixels
  // blend over the dark line.
  a.c.Fill(Ellipse(a.r.left + cx, a.r.top + foot + 1, 10, 2.2), Color{0, 0, 0, 150});
  a.c.Draw(rim, a.r.left, a.r.top);
  a.c.Draw(fig, a.r.left, a.r.top);
}

namespace {

// The kinds this file draws.
const SpriteKinds kFigureKinds{
    {"figure", SpriteFigure},
};

}  // namespace
