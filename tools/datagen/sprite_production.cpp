// The production building: the hall with its three ways (machine room, packing
// gallery, warehouse gate), the machine room's control desk and its lamps,
// switches and buttons, the packing table with its shelf, the box parts and the
// title boxes, and the warehouse with its stock board and sell-off panel.
#include <cmath>
#include <string>
#include <vector>

#include "art.h"
#include "art_kit.h"
#include "sprites.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

const Color kSteel = Color::hex(0x8e9aa8);
const Color kSteelDark = Color::hex(0x47505e);
const Color kTruss = Color::hex(0x343b47);
const Color kConcrete = Color::hex(0x9a968c);
const Color kConcreteDark = Color::hex(0x6c6962);
const Color kHazard = Color::hex(0xe8b923);
const Color kCardboard = Color::hex(0xc49a62);
const Color kCardboardDark = Color::hex(0x8c6638);
const Color kPanel = Color::hex(0x4a5668);
const Color kPanelDark = Color::hex(0x2b3340);
const Color kDisplay = Color::hex(0x0f1a14);
const Color kLampGreen = Color::hex(0x52e05a);
const Color kLampAmber = Color::hex(0xffb43a);
const Color kWood = Color::hex(0x9a6a3e);
const Color kWoodDark = Color::hex(0x6a4424);

void line(Canvas& c, Pt a, Pt b, double width, Color col) { c.fill(Capsule(a, b, width / 2), col); }

// A sign: a plate with a border and its words.
void sign(Canvas& c, Rect r, const std::string& s, Color face, Color ink, int size) {
  c.fill(RoundRect(r.left + 2, r.top + 2, r.right + 2, r.bottom + 2, 3), Color{0, 0, 0, 90});
  panel(c, r, shade(face, 0.12), shade(face, -0.12), shade(face, -0.6), 3, 1);
  words(c, r, s, size, ink);
}

// Yellow and black stripes across a rectangle.
void hazardStripes(Canvas& c, Rect r) {
  c.pushClip(r);
  rect(c, r.left, r.top, r.right, r.bottom, kHazard);
  for (int x = r.left - r.Height(); x < r.right; x += 16)
    c.fill(Polygon({{double(x), double(r.bottom)},
                    {double(x + 8), double(r.bottom)},
                    {double(x + 8 + r.Height()), double(r.top)},
                    {double(x + r.Height()), double(r.top)}}),
           Color::hex(0x1c1c1c));
  c.popClip();
}

// A closed cardboard box seen from the front and a little from above.
void carton(Canvas& c, double l, double t, double w, double h) {
  const double lid = h * 0.28;
  rect(c, l, t + lid, l + w, t + h, linear({l, 0}, kCardboard, {l + w, 0}, shade(kCardboard, -0.18)));
  c.fill(Polygon({{l, t + lid}, {l + w * 0.15, t}, {l + w * 1.0, t}, {l + w, t + lid}}), shade(kCardboard, 0.18));
  rect(c, l + w * 0.44, t + lid, l + w * 0.56, t + h, Color{200, 170, 120, 180});
  c.frameRect({int(l), int(t + lid), int(l + w), int(t + h)}, kCardboardDark);
}

// ---------------------------------------------------------------------------------------------
// The production hall

// The machine room: an enclosure standing in the hall, its wide door open on a press.
void machineRoomEnclosure(Canvas& c) {
  const double l = 410, t = 186, r = 612, b = 434;
  rect(c, l + 6, b - 4, r + 10, b + 6, Color{0, 0, 0, 70});
  rect(c, l, t, r, b, linear({0, t}, Color::hex(0x7c8796), {0, b}, Color::hex(0x5c6674)));
  for (double x = l + 8; x < r; x += 12) rect(c, x, t + 30, x + 2, b, Color{255, 255, 255, 25});
  rect(c, l - 4, t - 6, r + 4, t + 4, kSteelDark);
  // The door's opening, the machines lit inside.
  const double dl = 440, dt = 246, dr = 584, db = 432;
  rect(c, dl - 6, dt - 6, dr + 6, db, kSteelDark);
  rect(c, dl, dt, dr, db, linear({0, dt}, Color::hex(0x2c3a34), {0, db}, Color::hex(0x18201c)));
  // A press inside: its frame, ram and the lamps of its panel.
  rect(c, 462, 262, 540, 420, Color::hex(0x3d6a8e));
  rect(c, 470, 270, 532, 300, Color::hex(0x2a4b66));
  rect(c, 478, 300, 524, 350, Color::hex(0xa9b4bf));
  rect(c, 466, 376, 536, 392, Color::hex(0x54616e));
  carton(c, 486, 356, 28, 20);
  rect(c, 548, 300, 576, 360, Color::hex(0x25303a));
  for (int i = 0; i < 3; ++i) c.fill(Ellipse(556 + 9 * i, 312, 3, 3), i == 1 ? kLampAmber : kLampGreen);
  rect(c, 552, 326, 572, 352, Color::hex(0x0f1a14));
  // The open door slid to the right, with a window.
  rect(c, dr - 2, dt, dr + 22, db, Color::hex(0x9aa6b4));
  rect(c, dr + 4, dt + 18, dr + 16, dt + 70, Color::hex(0x6d8fb0));
  hazardStripes(c, {int(dl - 6), int(db - 10), int(dr + 6), int(db)});
  sign(c, {434, 206, 590, 232}, "MACHINE ROOM", Color::hex(0x2d5c8a), pal::white, 15);
}

// The packing gallery high up on the right: its floor, railing, table and boxes.
void packingGallery(Canvas& c) {
  rect(c, 556, 96, 800, 108, kSteelDark);
  rect(c, 556, 108, 800, 114, kTruss);
  for (double x = 566; x < 800; x += 60) rect(c, x, 114, x + 8, 300, kTruss);
  // The packing table with a box being packed, a tape roll and flat boxes.
  rect(c, 592, 62, 676, 70, kWood);
  rect(c, 596, 70, 602, 96, kWoodDark);
  rect(c, 666, 70, 672, 96, kWoodDark);
  carton(c, 606, 40, 30, 22);
  c.fill(Ellipse(650, 56, 8, 6), Color::hex(0xc9b98a));
  c.fill(Ellipse(650, 56, 3, 2), Color::hex(0x7c6a40));
  for (int i = 0; i < 3; ++i) rect(c, 690, 80 - 4 * i, 740, 84 - 4 * i, i % 2 ? kCardboard : shade(kCardboard, -0.1));
  carton(c, 748, 62, 30, 34);
  // The railing.
  rect(c, 556, 70, 800, 73, kHazard);
  for (double x = 560; x < 800; x += 22) rect(c, x, 73, x + 3, 96, kHazard);
  rect(c, 556, 84, 800, 86, shade(kHazard, -0.2));
  sign(c, {596, 8, 670, 28}, "PACKING", Color::hex(0x2f7d45), pal::white, 13);
  // The stairs down to the hall's floor.
  for (int i = 0; i < 11; ++i) {
    const double y = 114 + 20 * i, x = 712 + 4 * i;
    rect(c, x, y, x + 70, y + 4, kSteelDark);
  }
  line(c, {710, 108}, {758, 330}, 4, kHazard);
  line(c, {786, 108}, {796, 330}, 4, kHazard);
}

// The roller gate of the warehouse, half raised on the stacked pallets behind.
void warehouseGate(Canvas& c) {
  const double l = 670, t = 338, r = 798, b = 500;
  hazardStripes(c, {int(l - 6), int(t), int(l), int(b)});
  hazardStripes(c, {int(r), int(t), 800, int(b)});
  rect(c, l, t, r, b, Color::hex(0x1d2128));
  // Pallets of boxes inside.
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col) carton(c, 676 + 30 * col, 444 - 24 * row, 28, 22);
  rect(c, l, 466, r, 476, kWoodDark);
  // The gate's slats above.
  for (double y = t + 22; y < 410; y += 8) {
    rect(c, l, y, r, y + 7, linear({0, y}, Color::hex(0xb4bcc6), {0, y + 7}, Color::hex(0x7c8692)));
  }
  rect(c, l, 406, r, 412, Color::hex(0x4d5560));
  sign(c, {int(l) + 8, int(t) + 2, int(r) - 8, int(t) + 20}, "WAREHOUSE", Color::hex(0x8a3a22), pal::white, 13);
}

// A forklift with a pallet of boxes on its forks.
void forklift(Canvas& c, double x, double y) {
  rect(c, x + 6, y + 70, x + 130, y + 80, Color{0, 0, 0, 60});
  rect(c, x + 40, y + 30, x + 120, y + 66, kHazard);
  rect(c, x + 60, y, x + 64, y + 34, kTruss);
  rect(c, x + 100, y, x + 104, y + 34, kTruss);
  rect(c, x + 58, y - 4, x + 108, y + 2, kTruss);
  rect(c, x + 20, y - 10, x + 26, y + 70, kTruss);
  rect(c, x + 0, y + 60, x + 40, y + 64, kTruss);
  carton(c, x + 0, y + 20, 36, 40);
  c.fill(Ellipse(x + 56, y + 68, 12, 12), Color::hex(0x1a1a1a));
  c.fill(Ellipse(x + 106, y + 68, 12, 12), Color::hex(0x1a1a1a));
  c.fill(Ellipse(x + 56, y + 68, 5, 5), Color::hex(0x888888));
  c.fill(Ellipse(x + 106, y + 68, 5, 5), Color::hex(0x888888));
}

void paintHall(Canvas& c) {
  const double W = 800, H = 530;
  // The roof's trusses and skylight, the corrugated back wall and its high windows.
  rect(c, 0, 0, W, 70, linear({0, 0}, Color::hex(0x262c36), {0, 70}, Color::hex(0x3c4452)));
  for (double x = -40; x < W; x += 80) {
    line(c, {x, 70}, {x + 40, 6}, 3, kTruss);
    line(c, {x + 40, 6}, {x + 80, 70}, 3, kTruss);
  }
  rect(c, 0, 4, W, 8, kTruss);
  rect(c, 0, 66, W, 72, kTruss);
  rect(c, 0, 72, W, 300, linear({0, 72}, kSteel, {0, 300}, shade(kSteel, -0.15)));
  for (double x = 0; x < W; x += 10) rect(c, x, 72, x + 3, 300, Color{255, 255, 255, 22});
  for (int i = 0; i < 5; ++i) {
    const double x = 24 + 76 * i;
    rect(c, x - 3, 87, x + 63, 143, kSteelDark);
    rect(c, x, 90, x + 60, 140, linear({0, 90}, Color::hex(0xd6ecff), {0, 140}, Color::hex(0x8fb6d8)));
    rect(c, x + 29, 90, x + 31, 140, kSteelDark);
    rect(c, x, 114, x + 60, 116, kSteelDark);
  }
  // Hanging lamps.
  for (int i = 0; i < 4; ++i) {
    const double x = 70 + 110 * i;
    rect(c, x, 8, x + 2, 40, kTruss);
    c.fill(Polygon({{x - 14, 52}, {x - 6, 40}, {x + 8, 40}, {x + 16, 52}}), Color::hex(0x55606c));
    c.fill(Ellipse(x + 1, 53, 9, 3), Color::hex(0xfff2c0));
    c.fill(Polygon({{x - 14, 54}, {x + 16, 54}, {x + 50, 180}, {x - 48, 180}}), Color{255, 240, 190, 26});
  }
  // The floor: concrete with its joints and the painted walkway.
  rect(c, 0, 300, W, H, linear({0, 300}, kConcreteDark, {0, H}, kConcrete));
  for (int i = 0; i < 12; ++i)
    line(c, {400.0 + (i - 6) * 60, 300}, {400.0 + (i - 6) * 160, H}, 1, Color{60, 58, 52, 90});
  for (double y : {330.0, 370.0, 420.0, 480.0}) rect(c, 0, y, W, y + 1, Color{60, 58, 52, 90});
  rect(c, 0, 296, W, 302, kSteelDark);
  c.fill(Polygon({{300, 530}, {330, 530}, {470, 436}, {456, 436}}), kHazard);
  c.fill(Polygon({{560, 436}, {574, 436}, {716, 530}, {686, 530}}), kHazard);
  // A wall clock and a safety notice.
  c.fill(Ellipse(340, 180, 18, 18), Color::hex(0xf2f2ea));
  c.fill(Difference(Ellipse(340, 180, 19, 19), Ellipse(340, 180, 16, 16)), Color::hex(0x2b2b2b));
  line(c, {340, 180}, {340, 168}, 2, Color::hex(0x1a1a1a));
  line(c, {340, 180}, {349, 184}, 2, Color::hex(0x1a1a1a));
  sign(c, {240, 206, 330, 244}, "SAFETY FIRST", Color::hex(0x2f7d45), pal::white, 11);
  // The conveyor along the left with boxes on it, and its rollers.
  rect(c, 0, 336, 392, 352, Color::hex(0x2b2f36));
  rect(c, 0, 332, 392, 338, Color::hex(0x5d6570));
  for (double x = 8; x < 392; x += 40) rect(c, x, 352, x + 6, 392, kTruss);
  for (int i = 0; i < 6; ++i) carton(c, 14 + 64 * i, 300, 36, 32);
  // A robot arm over the belt.
  rect(c, 320, 270, 352, 332, Color::hex(0xd8701c));
  line(c, {336, 274}, {300, 236}, 12, Color::hex(0xe8802a));
  line(c, {300, 236}, {270, 286}, 10, Color::hex(0xe8802a));
  c.fill(Ellipse(300, 236, 9, 9), Color::hex(0x3a3a3a));
  rect(c, 262, 284, 280, 292, Color::hex(0x3a3a3a));
  // Pallets waiting on the floor.
  for (int i = 0; i < 2; ++i) {
    rect(c, 220 + 90 * i, 470, 300 + 90 * i, 478, kWoodDark);
    for (int k = 0; k < 2; ++k) carton(c, 224 + 90 * i + 38 * k, 436, 34, 34);
  }
  forklift(c, 30, 420);
  packingGallery(c);
  machineRoomEnclosure(c);
  warehouseGate(c);
}

// ---------------------------------------------------------------------------------------------
// The machine room: the pieces drawn the same in the room and on its button sheet

// A round lamp on a square plate filling r.
void lampPlate(Canvas& c, Rect r, Color glow, bool lit) {
  rect(c, r.left, r.top, r.right, r.bottom, kPanelDark);
  c.bevel(r, shade(kPanelDark, 0.35), shade(kPanelDark, -0.5), 1);
  const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
  const double rad = std::min(r.Width(), r.Height()) / 2.0 - 3;
  c.fill(Ellipse(cx, cy, rad + 1.5, rad + 1.5), Color::hex(0x9aa4b0));
  if (lit) {
    c.fill(Ellipse(cx, cy, rad, rad),
           radial({cx - rad * 0.3, cy - rad * 0.3}, rad * 1.3, shade(glow, 0.6), shade(glow, -0.2)));
  } else {
    c.fill(Ellipse(cx, cy, rad, rad),
           radial({cx - rad * 0.3, cy - rad * 0.3}, rad * 1.3, shade(glow, -0.55), shade(glow, -0.85)));
  }
  c.fill(Ellipse(cx - rad * 0.35, cy - rad * 0.4, rad * 0.3, rad * 0.2),
         Color{255, 255, 255, static_cast<uint8_t>(lit ? 200 : 60)});
}

// A button face filling r; `mark` is drawn on it ("+", "-" or nothing).
void keyButton(Canvas& c, Rect r, Color face, bool pressed, const std::string& mark) {
  rect(c, r.left, r.top, r.right, r.bottom, kPanelDark);
  buttonFace(c, r, face, pressed, 2);
  if (mark.empty()) return;
  const double cx = (r.left + r.right) / 2.0 + (pressed ? 1 : 0), cy = (r.top + r.bottom) / 2.0 + (pressed ? 1 : 0);
  line(c, {cx - 4.5, cy}, {cx + 4.5, cy}, 2.4, pal::white);
  if (mark == "+") line(c, {cx, cy - 4.5}, {cx, cy + 4.5}, 2.4, pal::white);
}

// The run switch filling r: a long rocker with its knob left (off) or right (on).
void runSwitch(Canvas& c, Rect r, bool on, bool pressed) {
  rect(c, r.left, r.top, r.right, r.bottom, kPanelDark);
  const Color face = on ? Color::hex(0x2f7d45) : Color::hex(0x8a2f2a);
  buttonFace(c, r, face, pressed, 3);
  const double kx = on ? r.right - 22 : r.left + 4;
  const Rect knob{int(kx) + (pressed ? 1 : 0), r.top + 3 + (pressed ? 1 : 0), int(kx) + 18 + (pressed ? 1 : 0),
                  r.bottom - 3 + (pressed ? 1 : 0)};
  panel(c, knob, Color::hex(0xe6e9ee), Color::hex(0x9aa2ac), pal::ink, 3, 1);
}

// A line's tab filling r, lit when it is the line shown.
void lineTab(Canvas& c, Rect r, bool lit) {
  rect(c, r.left, r.top, r.right, r.bottom, kPanelDark);
  const Color face = lit ? Color::hex(0xd99a2b) : Color::hex(0x56667c);
  panel(c, r, shade(face, 0.2), shade(face, -0.2), pal::ink, 3, 1, shade(face, 0.5));
}

// The no-limit sign over the quantity's display.
void unlimitedSign(Canvas& c, Rect r) {
  rect(c, r.left, r.top, r.right, r.bottom, kPanelDark);
  panel(c, r.Inset(1), Color::hex(0x2a5c8a), Color::hex(0x1c3f61), pal::ink, 3, 1);
  const double cy = (r.top + r.bottom) / 2.0, cx = r.left + 22;
  c.fill(Difference(Ellipse(cx - 6, cy, 7, 6), Ellipse(cx - 6, cy, 3.5, 3)), pal::white);
  c.fill(Difference(Ellipse(cx + 6, cy, 7, 6), Ellipse(cx + 6, cy, 3.5, 3)), pal::white);
  words(c, {r.left + 36, r.top, r.right - 4, r.bottom}, "NO LIMIT", 13, pal::white);
}

// A recessed display for the numbers of the bitmap font.
void display(Canvas& c, Rect r) {
  rect(c, r.left, r.top, r.right, r.bottom, kDisplay);
  c.bevel(r, shade(kPanelDark, -0.5), shade(kPanel, 0.4), 1);
  for (int y = r.top + 2; y < r.bottom - 1; y += 3) rect(c, r.left + 1, y, r.right - 1, y + 1, Color{40, 80, 50, 60});
}

void deskPanel(Canvas& c, Rect r) {
  c.fill(RoundRect(r.left + 3, r.top + 4, r.right + 3, r.bottom + 4, 6), Color{0, 0, 0, 110});
  panel(c, r, shade(kPanel, 0.12), shade(kPanel, -0.15), pal::ink, 6, 1, shade(kPanel, 0.5));
  for (int corner = 0; corner < 4; ++corner) {
    const double x = corner % 2 ? r.right - 8 : r.left + 8, y = corner / 2 ? r.bottom - 8 : r.top + 8;
    c.fill(Ellipse(x, y, 2.5, 2.5), Color::hex(0xb4bcc6));
  }
}

// What the machine sheet shows of the room's pieces, all of them in the room's places.
// What the windows onto the production floor show: its bays empty (the control desk's own picture),
// or a press standing in each bay, its lamp lit and boxes on the belt (the pieces the game draws
// over a bay while its line has a machine, and while that line runs).
struct FloorShows {
  bool press = false;
  bool lampLit = false;
  bool boxes = false;
};

void paintMachineRoom(Canvas& c, FloorShows shows) {
  const double W = 800, H = 530;
  // The factory floor seen through the control room's window, and the room's wall.
  rect(c, 0, 0, W, H, linear({0, 0}, Color::hex(0x3a4352), {0, H}, Color::hex(0x222831)));
  rect(c, 0, 276, W, H, linear({0, 276}, Color::hex(0x2a313c), {0, H}, Color::hex(0x1a1f26)));
  // Windows onto the production lines below the desk.
  for (int w = 0; w < 2; ++w) {
    const double l = w == 0 ? 16 : 530, r = w == 0 ? 270 : 784, t = 300, b = 516;
    rect(c, l - 4, t - 4, r + 4, b + 4, kTruss);
    rect(c, l, t, r, b, linear({0, t}, Color::hex(0x5a6a7a), {0, b}, Color::hex(0x39434e)));
    // A production line: belt, boxes and a press.
    rect(c, l, b - 70, r, b - 56, Color::hex(0x1e2228));
    if (shows.boxes) {
      for (double x = l + 6; x < r - 30; x += 46) carton(c, x, b - 96, 30, 26);
    }
    const double px = (l + r) / 2 - 30;
    if (shows.press) {
      rect(c, px, t + 20, px + 60, b - 100, Color::hex(0x3d6a8e));
      rect(c, px + 10, t + 30, px + 50, t + 60, Color::hex(0x2a4b66));
      rect(c, px + 22, t + 60, px + 38, b - 104, Color::hex(0xa9b4bf));
      c.fill(Ellipse(px + 72, t + 30, 4, 4), shows.lampLit ? kLampGreen : shade(kLampGreen, -0.7));
    } else {
      // The empty bay: the press's footing on the floor.
      rect(c, px - 4, b - 104, px + 64, b - 100, Color::hex(0x2e363f));
    }
    rect(c, l, b - 40, r, b, Color::hex(0x4a4f58));
    hazardStripes(c, {int(l), int(b - 44), int(r), int(b - 40)});
    rect(c, l + (r - l) / 2 - 1, t, l + (r - l) / 2 + 1, b, kTruss);
    c.fill(Polygon({{l, t}, {l + 60, t}, {l + 10, b}, {l, b}}), Color{255, 255, 255, 18});
  }
  // The master reader at the top: its slot and the title display.
  deskPanel(c, {262, 8, 540, 70});
  display(c, {274, 31, 482, 55});
  rect(c, 484, 22, 524, 62, kPanelDark);
  c.bevel({484, 22, 524, 62}, shade(kPanelDark, -0.4), shade(kPanel, 0.4), 2);
  rect(c, 488, 26, 520, 58, Color::hex(0x161a20));
  rect(c, 492, 52, 516, 55, Color::hex(0x5a626e));
  words(c, {274, 12, 482, 30}, "MASTER", 11, Color::hex(0xc6d0dc), Align::Left);
  // The three panels.
  deskPanel(c, {4, 94, 256, 276});
  deskPanel(c, {266, 78, 526, 286});
  deskPanel(c, {536, 94, 796, 276});
  // The order panel: the quantity's buttons and display, the stock, the switch and its lamp.
  keyButton(c, {35, 153, 54, 174}, Color::hex(0x3e7d4a), false, "+");
  keyButton(c, {59, 153, 78, 174}, Color::hex(0x8a3a32), false, "-");
  display(c, {82, 146, 251, 171});
  display(c, {82, 187, 251, 210});
  runSwitch(c, {15, 236, 195, 257}, false, false);
  lampPlate(c, {206, 226, 248, 267}, kLampGreen, false);
  // The line panel: the speed lamps and buttons, the output, unit cost and daily cost.
  for (int i = 1; i <= 5; ++i) lampPlate(c, {262 + 18 * i, 138, 276 + 18 * i, 152}, kLampAmber, false);
  keyButton(c, {465, 117, 484, 138}, Color::hex(0x3e7d4a), false, "+");
  keyButton(c, {487, 117, 506, 138}, Color::hex(0x8a3a32), false, "-");
  display(c, {346, 181, 518, 204});
  display(c, {346, 216, 518, 239});
  display(c, {346, 251, 518, 274});
  // The machine panel: the count, the buy and sell buttons, the monthly cost.
  display(c, {700, 142, 790, 165});
  keyButton(c, {545, 191, 663, 212}, Color::hex(0x3e6a9a), false, "");
  keyButton(c, {671, 191, 789, 212}, Color::hex(0x3e6a9a), false, "");
  display(c, {660, 228, 790, 251});
  // The lines' panel: a lamp and a tab for each line.
  deskPanel(c, {296, 294, 510, 410});
  for (int k = 0; k < 3; ++k) {
    lampPlate(c, {322 + 60 * k, 331, 364 + 60 * k, 372}, kLampGreen, false);
    lineTab(c, {322 + 60 * k, 379, 364 + 60 * k, 402}, false);
  }
}

// ---------------------------------------------------------------------------------------------
// The packing table

// The cardboard box lying open on the table, its inside at (181, 61)-(488, 461).
void openBox(Canvas& c) {
  const double l = 181, t = 61, r = 489, b = 462;
  c.fill(RoundRect(l - 26, t - 22, r + 34, b + 34, 4), Color{0, 0, 0, 80});
  // The four flaps opened out.
  c.fill(Polygon({{l, t}, {r, t}, {r - 20, t - 40}, {l + 20, t - 40}}), shade(kCardboard, 0.1));
  c.fill(Polygon({{l, b}, {r, b}, {r - 20, b + 40}, {l + 20, b + 40}}), shade(kCardboard, -0.05));
  c.fill(Polygon({{l, t}, {l, b}, {l - 22, b - 16}, {l - 22, t + 16}}), shade(kCardboard, -0.1));
  c.fill(Polygon({{r, t}, {r, b}, {r + 26, b - 16}, {r + 26, t + 16}}), shade(kCardboard, 0.02));
  // The inside, darker towards its walls.
  rect(c, l, t, r, b, linear({l, t}, shade(kCardboard, -0.3), {r, b}, shade(kCardboard, -0.42)));
  rect(c, l + 10, t + 10, r - 10, b - 10, shade(kCardboard, -0.22));
  c.frameRect({int(l), int(t), int(r), int(b)}, kCardboardDark, 2);
  words(c, {int(l) + 10, int(b) + 8, int(r) - 10, int(b) + 30}, "THIS SIDE UP", 12, shade(kCardboard, -0.5));
}

// A shelf cubby with a small picture of its part.
void cubby(Canvas& c, Rect r) {
  rect(c, r.left, r.top, r.right, r.bottom,
       linear({0, double(r.top)}, Color::hex(0x2e2a26), {0, double(r.bottom)}, Color::hex(0x4a423a)));
  c.bevel(r, Color::hex(0x1c1814), Color::hex(0x8a7a66), 2);
}

void drawPart(Canvas& c, int part, Rect r);
void drawTitleBox(Canvas& c, const std::string& look, Rect r);

void paintPackingTable(Canvas& c, const std::string& pressed) {
  const double W = 800, H = 530;
  // The table's wooden top.
  rect(c, 0, 0, W, H, linear({0, 0}, kWood, {W, H}, shade(kWood, -0.2)));
  for (double y = 6; y < H; y += 34) rect(c, 0, y, W, y + 1, Color{60, 36, 18, 90});
  for (int i = 0; i < 40; ++i) {
    const double y = 12 + 13 * i;
    line(c, {0, y}, {W, y + 8 * std::sin(i * 1.7)}, 1, Color{255, 230, 190, 18});
  }
  // The title strip above the box, tape and scissors to the left.
  panel(c, {250, 8, 470, 34}, Color::hex(0x26303e), Color::hex(0x1a212c), pal::ink, 4, 1);
  openBox(c);
  c.fill(Ellipse(70, 90, 34, 34), Color::hex(0xd9c48c));
  c.fill(Ellipse(70, 90, 16, 16), shade(kWood, -0.1));
  rect(c, 36, 86, 70, 94, Color{230, 210, 160, 200});
  line(c, {40, 220}, {120, 300}, 5, Color::hex(0xb4bcc6));
  line(c, {40, 300}, {120, 220}, 5, Color::hex(0xb4bcc6));
  c.fill(Difference(Ellipse(34, 308, 12, 12), Ellipse(34, 308, 6, 6)), Color::hex(0xc8342c));
  c.fill(Difference(Ellipse(34, 212, 12, 12), Ellipse(34, 212, 6, 6)), Color::hex(0xc8342c));
  for (int i = 0; i < 4; ++i)
    rect(c, 18 + 3 * i, 380 - 6 * i, 150 + 3 * i, 440 - 6 * i, i % 2 ? kCardboard : shade(kCardboard, -0.08));
  words(c, {20, 390, 150, 420}, "BOXES", 14, shade(kCardboard, -0.5));
  // The shelf on the right: a metal rack with its cubbies, the price and the buttons.
  panel(c, {654, 4, 796, 524}, Color::hex(0x4a5462), Color::hex(0x2c333d), pal::ink, 6, 1, Color::hex(0x8894a4));
  const Rect cubbies[8] = {{725, 183, 783, 249}, {725, 47, 783, 113},  {663, 115, 723, 181}, {725, 115, 783, 181},
                           {663, 47, 723, 113},  {663, 183, 723, 249}, {725, 282, 783, 348}, {662, 282, 723, 348}};
  for (int part = 0; part < 8; ++part) {
    cubby(c, cubbies[part]);
    drawPart(c, part, cubbies[part].Inset(6));
  }
  // The price and unit cost read-outs, the price buttons.
  display(c, {668, 370, 729, 390});
  display(c, {668, 406, 782, 426});
  keyButton(c, {757, 367, 779, 389}, Color::hex(0x3e7d4a), pressed == "up", "+");
  keyButton(c, {732, 367, 754, 389}, Color::hex(0x8a3a32), pressed == "down", "-");
  const Rect buttons[3] = {{668, 441, 778, 463}, {668, 466, 778, 488}, {668, 491, 778, 513}};
  const char* names[3] = {"take back", "clear", "finish"};
  for (int i = 0; i < 3; ++i) {
    const Color face = i == 2 ? Color::hex(0x2f7d45) : Color::hex(0x3e6a9a);
    keyButton(c, buttons[i], face, pressed == names[i], "");
  }
}

// ---------------------------------------------------------------------------------------------
// Box parts and title boxes

// A little book: the manual.
void manual(Canvas& c, Rect r) {
  const UnitMap m(r);
  c.fill(RoundRect(r.left, r.top, r.right, r.bottom, 3), Color::hex(0xf0ead8));
  c.fill(RoundRect(r.left, r.top, r.right - m.sx(0.04), r.bottom - m.sy(0.04), 3), Color::hex(0x2d5c8a));
  rect(c, r.left, r.top, r.left + m.sx(0.1), r.bottom - m.sy(0.04), Color::hex(0x1d3e60));
  words(c, {int(r.left + m.sx(0.12)), int(r.top + m.sy(0.12)), int(r.right - m.sx(0.04)), int(r.top + m.sy(0.42))},
        "MANUAL", std::max(7, int(m.sy(0.2))), pal::white);
  for (int i = 0; i < 3; ++i) {
    const double y = r.top + m.sy(0.55 + 0.12 * i);
    rect(c, r.left + m.sx(0.22), y, r.right - m.sx(0.16), y + std::max(1.0, m.sy(0.04)), Color::hex(0x9cb8d6));
  }
}

void stickers(Canvas& c, Rect r) {
  const UnitMap m(r);
  c.fill(RoundRect(r.left, r.top, r.right, r.bottom, 4), Color::hex(0xfafafa));
  const Color colours[4] = {Color::hex(0xd0453c), Color::hex(0xf2c14e), Color::hex(0x3b7fd9), Color::hex(0x4bb45a)};
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 2; ++col) {
      const Pt p = m(0.28 + 0.44 * col, 0.28 + 0.44 * row);
      if ((row + col) % 2)
        c.fill(starShape(p, m.s(0.19), m.s(0.09), 5, -kPi / 2), colours[row * 2 + col]);
      else
        c.fill(Ellipse(p.x, p.y, m.s(0.17), m.s(0.17)), colours[row * 2 + col]);
    }
  c.frameRect(r, Color::hex(0xc0c0c0));
}

void poster(Canvas& c, Rect r) {
  const UnitMap m(r);
  const double cx = (r.left + r.right) / 2.0;
  rect(c, r.left + m.sx(0.15), r.top + m.sy(0.04), r.right - m.sx(0.15), r.bottom - m.sy(0.04),
       linear({double(r.left), 0}, Color::hex(0xd8701c), {double(r.right), 0}, Color::hex(0x8a3e0c)));
  for (int i = 0; i < 2; ++i) {
    const double y = i == 0 ? r.top + m.sy(0.04) : r.bottom - m.sy(0.04);
    c.fill(Ellipse(cx, y, m.sx(0.36), std::max(2.0, m.sy(0.03))), Color::hex(0xf0e0c0));
  }
  c.fill(Polygon({{cx - m.sx(0.35), r.top + m.sy(0.5)},
                  {cx + m.sx(0.35), r.top + m.sy(0.47)},
                  {cx + m.sx(0.35), r.top + m.sy(0.53)},
                  {cx - m.sx(0.35), r.top + m.sy(0.56)}}),
         Color::hex(0xf2c14e));
}

void worldMap(Canvas& c, Rect r) {
  const UnitMap m(r);
  c.fill(RectShape(r.left, r.top, r.right, r.bottom), Color::hex(0xe8dcb0));
  for (int i = 1; i < 4; ++i)
    rect(c, r.left, r.top + m.sy(0.25 * i), r.right, r.top + m.sy(0.25 * i) + 1, Color::hex(0xb8a878));
  rect(c, (r.left + r.right) / 2.0, r.top, (r.left + r.right) / 2.0 + 1, r.bottom, Color::hex(0xb8a878));
  c.fill(Ellipse(m(0.4, 0.3).x, m(0.4, 0.3).y, m.sx(0.25), m.sy(0.1)), Color::hex(0x78a858));
  c.fill(Ellipse(m(0.6, 0.65).x, m(0.6, 0.65).y, m.sx(0.28), m.sy(0.14)), Color::hex(0x78a858));
  c.fill(Stroke({m(0.2, 0.15), m(0.5, 0.4), m(0.3, 0.6), m(0.7, 0.85)}, std::max(1.0, m.s(0.03))),
         Color::hex(0xc8342c));
  const Pt x = m(0.7, 0.85);
  line(c, {x.x - m.s(0.08), x.y - m.s(0.08)}, {x.x + m.s(0.08), x.y + m.s(0.08)}, std::max(1.5, m.s(0.04)),
       Color::hex(0x8a1c14));
  line(c, {x.x - m.s(0.08), x.y + m.s(0.08)}, {x.x + m.s(0.08), x.y - m.s(0.08)}, std::max(1.5, m.s(0.04)),
       Color::hex(0x8a1c14));
  c.frameRect(r, Color::hex(0x8a7a50));
}

void tshirt(Canvas& c, Rect r) {
  const UnitMap m(r);
  const Color cloth = Color::hex(0x2b2b33);
  c.fill(Polygon({m(0.3, 0.02), m(0.42, 0.08), m(0.58, 0.08), m(0.7, 0.02), m(1.0, 0.2), m(0.88, 0.38), m(0.8, 0.32),
                  m(0.8, 0.98), m(0.2, 0.98), m(0.2, 0.32), m(0.12, 0.38), m(0.0, 0.2)}),
         cloth);
  c.fill(Ellipse(m(0.5, 0.05).x, m(0.5, 0.05).y, m.sx(0.09), m.sy(0.05)), shade(cloth, -0.4));
  const Pt centre = m(0.5, 0.48);
  c.fill(starShape(centre, m.s(0.2), m.s(0.09), 5, -kPi / 2), Color::hex(0xf2c14e));
  words(c, {int(r.left + m.sx(0.2)), int(r.top + m.sy(0.7)), int(r.right - m.sx(0.2)), int(r.top + m.sy(0.82))},
        "GAMER", std::max(7, int(m.sy(0.08))), Color::hex(0xf2c14e));
}

void referenceCard(Canvas& c, Rect r) {
  const UnitMap m(r);
  c.fill(RoundRect(r.left, r.top, r.right, r.bottom, 3), Color::hex(0xf4eedf));
  rect(c, r.left, r.top, r.right, r.top + m.sy(0.2), Color::hex(0x8a3a22));
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 5; ++col) {
      const Pt p = m(0.1 + 0.17 * col, 0.3 + 0.2 * row);
      c.fill(RoundRect(p.x, p.y, p.x + m.sx(0.13), p.y + m.sy(0.15), 1.5), Color::hex(0x5d6b80));
    }
  c.frameRect(r, Color::hex(0xb8a987));
}

// An inlay with holes for two disks: card (part 6) or foam (part 7).
void inlay(Canvas& c, Rect r, bool foam) {
  const UnitMap m(r);
  const Color base = foam ? Color::hex(0x5a5e66) : Color::hex(0xd8c8a0);
  c.fill(RoundRect(r.left, r.top, r.right, r.bottom, 4), base);
  c.frameRect(r, shade(base, -0.4), 2);
  for (int i = 0; i < 2; ++i) {
    const Rect hole{int(r.left + m.sx(0.12)), int(r.top + m.sy(0.08 + 0.46 * i)), int(r.right - m.sx(0.12)),
                    int(r.top + m.sy(0.46 + 0.46 * i))};
    rect(c, hole.left, hole.top, hole.right, hole.bottom, shade(base, -0.35));
    // A disk lying in the hole.
    rect(c, hole.left + 4, hole.top + 4, hole.right - 4, hole.bottom - 4, Color::hex(0x1f2a44));
    rect(c, hole.left + m.sx(0.2), hole.top + 4, hole.right - m.sx(0.2), hole.top + m.sy(0.12), Color::hex(0xb4bcc6));
    rect(c, hole.left + 10, hole.bottom - m.sy(0.14), hole.right - 10, hole.bottom - 8, Color::hex(0xf4eedf));
  }
  if (foam)
    for (int i = 0; i < 60; ++i) {
      const Pt p = m(0.05 + 0.9 * std::fmod(i * 0.618, 1.0), 0.03 + 0.94 * std::fmod(i * 0.377, 1.0));
      c.fill(Ellipse(p.x, p.y, 1.2, 1.2), Color{0, 0, 0, 50});
    }
}

// Part k's picture fitted to r.
void drawPart(Canvas& c, int part, Rect r) {
  switch (part) {
    case 0: manual(c, r); break;
    case 1: stickers(c, r); break;
    case 2: poster(c, r); break;
    case 3: worldMap(c, r); break;
    case 4: tshirt(c, r); break;
    case 5: referenceCard(c, r); break;
    case 6: inlay(c, r, false); break;
    default: inlay(c, r, true); break;
  }
}

// A game box's front: computer (standing box), large (big box), console (flat cartridge box) or
// cd (jewel case), each with its cover art; the game's title is written by the game above it.
void drawTitleBox(Canvas& c, const std::string& look, Rect r) {
  const UnitMap m(r);
  Color cover = Color::hex(0x2d5c8a);
  if (look == "large") cover = Color::hex(0x6a2d8a);
  if (look == "console") cover = Color::hex(0x8a2d2d);
  if (look == "cd") cover = Color::hex(0x1f6a5a);
  if (look == "cd") {
    c.fill(RoundRect(r.left, r.top, r.right, r.bottom, 3), Color::hex(0xc8d4dc));
    rect(c, r.left, r.top, r.left + m.sx(0.1), r.bottom, Color::hex(0x6a7480));
    rect(c, r.left + m.sx(0.14), r.top + m.sy(0.06), r.right - m.sx(0.05), r.bottom - m.sy(0.06), cover);
  } else {
    c.fill(RoundRect(r.left, r.top, r.right, r.bottom, 3), shade(cover, -0.4));
    rect(c, r.left + 3, r.top + 3, r.right - 3, r.bottom - 3,
         linear({0, double(r.top)}, shade(cover, 0.25), {0, double(r.bottom)}, shade(cover, -0.2)));
  }
  // The cover art: a planet, a star and a ribbon with the word GAME.
  const Pt planet = m(0.62, 0.42);
  c.fill(Ellipse(planet.x, planet.y, m.s(0.22), m.s(0.22)),
         radial({planet.x - m.s(0.08), planet.y - m.s(0.08)}, m.s(0.3), Color::hex(0xffd07a), Color::hex(0xc8602a)));
  c.fill(Difference(Ellipse(planet.x, planet.y, m.s(0.34), m.s(0.08)),
                    Ellipse(planet.x, planet.y - m.s(0.02), m.s(0.24), m.s(0.05))),
         Color{255, 255, 255, 200});
  c.fill(starShape(m(0.25, 0.25), m.s(0.09), m.s(0.04), 5, -kPi / 2), pal::white);
  rect(c, r.left + 3, r.top + m.sy(0.72), r.right - 3, r.top + m.sy(0.88), Color{0, 0, 0, 120});
  words(c, {r.left + 3, int(r.top + m.sy(0.72)), r.right - 3, int(r.top + m.sy(0.88))}, "GAME",
        std::max(8, int(m.sy(0.13))), pal::gold);
}

// ---------------------------------------------------------------------------------------------
// The warehouse

void rack(Canvas& c, double l, double t, double r, double b) {
  for (double y = t + 50; y <= b; y += 70) {
    rect(c, l, y, r, y + 6, Color::hex(0xd8701c));
    for (double x = l + 6; x + 40 < r; x += 46) {
      rect(c, x, y - 6, x + 40, y, kWoodDark);
      carton(c, x + 2, y - 48, 36, 42);
    }
  }
  for (double x = l; x <= r; x += (r - l) / 2) rect(c, x - 3, t, x + 3, b + 20, Color::hex(0x2f5c9a));
}

// A small arrow button filling r, pointing up or down.
void arrowButton(Canvas& c, Rect r, bool up, bool pressed) {
  keyButton(c, r, Color::hex(0x3e6a9a), pressed, "");
  const double cx = (r.left + r.right) / 2.0 + (pressed ? 1 : 0), cy = (r.top + r.bottom) / 2.0 + (pressed ? 1 : 0);
  if (up)
    c.fill(Polygon({{cx - 6, cy + 3}, {cx + 6, cy + 3}, {cx, cy - 4}}), pal::white);
  else
    c.fill(Polygon({{cx - 6, cy - 3}, {cx + 6, cy - 3}, {cx, cy + 4}}), pal::white);
}

void paintWarehouse(Canvas& c) {
  const double W = 800, H = 530;
  rect(c, 0, 0, W, H, linear({0, 0}, Color::hex(0x2c323c), {0, H}, Color::hex(0x4a4840)));
  rect(c, 0, 440, W, H, linear({0, 440}, kConcreteDark, {0, H}, kConcrete));
  rack(c, 0, 20, 110, 440);
  rack(c, 664, 20, 800, 440);
  for (int i = 0; i < 3; ++i) c.fill(Ellipse(200 + 200 * i, 12, 30, 6), Color::hex(0xfff2c0));
  // The stock board on its stand: a header row and seven rows 40 pixels apart.
  rect(c, 180, 408, 186, 470, kTruss);
  rect(c, 556, 408, 562, 470, kTruss);
  c.fill(RoundRect(118, 76, 662, 440, 6), Color{0, 0, 0, 100});
  panel(c, {112, 70, 656, 434}, Color::hex(0x3a4452), Color::hex(0x2a323e), pal::ink, 6, 1, Color::hex(0x7a8698));
  sign(c, {260, 76, 508, 100}, "STOCK IN THE WAREHOUSE", Color::hex(0x8a3a22), pal::white, 13);
  rect(c, 120, 106, 648, 130, Color::hex(0x1e2530));
  for (int k = 0; k < 7; ++k) {
    const double y = 134 + 40 * k;
    rect(c, 120, y, 648, y + 36, k % 2 ? Color::hex(0xc4d0de) : Color::hex(0xb2c0d2));
    rect(c, 336, y, 337, y + 36, Color::hex(0x8898ac));
    rect(c, 490, y, 491, y + 36, Color::hex(0x8898ac));
  }
  arrowButton(c, {584, 409, 615, 427}, true, false);
  arrowButton(c, {617, 410, 648, 427}, false, false);
  // A pallet truck and boxes in front.
  rect(c, 300, 480, 460, 488, kWoodDark);
  for (int i = 0; i < 4; ++i) carton(c, 304 + 38 * i, 446, 36, 34);
  rect(c, 460, 476, 520, 484, Color::hex(0xc8342c));
  line(c, {516, 480}, {540, 440}, 4, Color::hex(0xc8342c));
}

// The sell-off panel's inside: a title strip, room for the question and the strip of the value.
void sellOffPanel(Canvas& c, Rect r) {
  panel(c, r, Color::hex(0x46546a), Color::hex(0x2e3848), pal::ink, 4, 1, Color::hex(0x7a8aa4));
  rect(c, r.left + 24, r.top + 14, r.right - 24, r.top + 36, Color::hex(0x1e2530));
  rect(c, r.left + 24, r.top + 92, r.left + 190, r.top + 116, Color::hex(0x1e2530));
}

// The shop's mark: a little shop front on a round badge.
void shopMark(Canvas& c, Rect r) {
  const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0, rad = r.Width() / 2.0 - 0.5;
  c.fill(Ellipse(cx, cy, rad, rad), Color::hex(0x2f7d45));
  c.fill(Difference(Ellipse(cx, cy, rad, rad), Ellipse(cx, cy, rad - 1.5, rad - 1.5)), pal::white);
  // A small shop front: the game is on the shop's shelves (a padlock would read as locked).
  icon(c, "shop",
       {static_cast<int>(cx - 6), static_cast<int>(cy - 6), static_cast<int>(cx + 6), static_cast<int>(cy + 6)},
       pal::white);
}

}  // namespace

void spriteProductionHall(const SpriteArgs& a) {
  Canvas hall(800, 530, Color::hex(0x000000));
  paintHall(hall);
  drawView(a, hall);
}

// Parameters: press, lamp and boxes (yes: the floor's bays show them), and view (the room's point at
// the element's corner), so that a piece of the floor is painted as the room paints it.
void spriteMachineRoom(const SpriteArgs& a) {
  Canvas room(800, 530, Color::hex(0x000000));
  FloorShows shows;
  shows.press = a.p.flag("press");
  shows.lampLit = a.p.flag("lamp");
  shows.boxes = a.p.flag("boxes");
  paintMachineRoom(room, shows);
  drawView(a, room);
}

// One piece of the machine room: piece=lamp|key|switch|tab|unlimited with its state.
void spriteMachinePiece(const SpriteArgs& a) {
  const std::string piece = a.p.need("piece");
  const bool on = a.p.flag("on"), pressed = a.p.flag("pressed");
  if (piece == "lamp") {
    lampPlate(a.c, a.r, a.p.str("glow", "green") == "amber" ? kLampAmber : kLampGreen, on);
  } else if (piece == "key") {
    const std::string mark = a.p.str("mark", "");
    const Color face = mark == "+" ? Color::hex(0x3e7d4a) : mark == "-" ? Color::hex(0x8a3a32) : Color::hex(0x3e6a9a);
    keyButton(a.c, a.r, face, pressed, mark);
  } else if (piece == "switch") {
    runSwitch(a.c, a.r, on, pressed);
  } else if (piece == "tab") {
    lineTab(a.c, a.r, on);
  } else if (piece == "unlimited") {
    unlimitedSign(a.c, a.r);
  } else {
    a.p.fail("piece must be lamp, key, switch, tab or unlimited");
  }
}

// The packing table, or the piece of it seen from view=X,Y, with pressed=NAME of its buttons
// (take back, clear, finish, up, down) held down.
void spritePackingTable(const SpriteArgs& a) {
  Canvas table(800, 530, Color::hex(0x000000));
  paintPackingTable(table, a.p.str("pressed", ""));
  drawView(a, table);
}

// Box part part=0..7 fitted to the element.
void spriteBoxPart(const SpriteArgs& a) {
  const int part = a.p.integer("part", -1);
  if (part < 0 || part > 7) a.p.fail("part must be 0..7");
  drawPart(a.c, part, a.r);
}

// A title box: look=computer|large|console|cd.
void spriteTitleBox(const SpriteArgs& a) {
  const std::string look = a.p.need("look");
  if (look != "computer" && look != "large" && look != "console" && look != "cd")
    a.p.fail("look must be computer, large, console or cd");
  drawTitleBox(a.c, look, a.r);
}

void spriteWarehouse(const SpriteArgs& a) {
  Canvas store(800, 530, Color::hex(0x000000));
  paintWarehouse(store);
  drawView(a, store);
}

// The warehouse's small pieces: piece=panel|up|down|shop with pressed=yes for the arrows.
void spriteWarehousePiece(const SpriteArgs& a) {
  const std::string piece = a.p.need("piece");
  if (piece == "panel") {
    sellOffPanel(a.c, a.r);
  } else if (piece == "up" || piece == "down") {
    arrowButton(a.c, a.r, piece == "up", a.p.flag("pressed"));
  } else if (piece == "shop") {
    shopMark(a.c, a.r);
  } else {
    a.p.fail("piece must be panel, up, down or shop");
  }
}

namespace {

// The kinds this file draws.
const SpriteKinds kProductionKinds{
    {"production_hall", spriteProductionHall},
    {"machine_room", spriteMachineRoom},
    {"machine_piece", spriteMachinePiece},
    {"packing_table", spritePackingTable},
    {"box_part", spriteBoxPart},
    {"title_box", spriteTitleBox},
    {"warehouse", spriteWarehouse},
    {"warehouse_piece", spriteWarehousePiece},
};

}  // namespace
