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

const Color kSteel = Color::Hex(0x8e9aa8);
const Color kSteelDark = Color::Hex(0x47505e);
const Color kTruss = Color::Hex(0x343b47);
const Color kConcrete = Color::Hex(0x9a968c);
const Color kConcreteDark = Color::Hex(0x6c6962);
const Color kHazard = Color::Hex(0xe8b923);
const Color kCardboard = Color::Hex(0xc49a62);
const Color kCardboardDark = Color::Hex(0x8c6638);
const Color kPanel = Color::Hex(0x4a5668);
const Color kPanelDark = Color::Hex(0x2b3340);
const Color kDisplay = Color::Hex(0x0f1a14);
const Color kLampGreen = Color::Hex(0x52e05a);
const Color kLampAmber = Color::Hex(0xffb43a);
const Color kWood = Color::Hex(0x9a6a3e);
const Color kWoodDark = Color::Hex(0x6a4424);

void Line(Canvas& c, Pt a, Pt b, double width, Color col) { c.Fill(Capsule(a, b, width / 2), col); }

// A sign: a plate with a border and its words.
void Sign(Canvas& c, Rect r, const std::string& s, Color face, Color ink, int size) {
  c.Fill(RoundRect(r.left + 2, r.top + 2, r.right + 2, r.bottom + 2, 3), Color{0, 0, 0, 90});
  Panel(c, r, Shade(face, 0.12), Shade(face, -0.12), Shade(face, -0.6), 3, 1);
  Words(c, r, s, size, ink);
}

// Yellow and black stripes across a rectangle.
void HazardStripes(Canvas& c, Rect r) {
  c.PushClip(r);
  FilledRect(c, r.left, r.top, r.right, r.bottom, kHazard);
  for (int x = r.left - r.Height(); x < r.right; x += 16)
    c.Fill(Polygon({{double(x), double(r.bottom)},
                    {double(x + 8), double(r.bottom)},
                    {double(x + 8 + r.Height()), double(r.top)},
                    {double(x + r.Height()), double(r.top)}}),
           Color::Hex(0x1c1c1c));
  c.PopClip();
}

// A closed cardboard box seen from the front and a little from above.
void Carton(Canvas& c, double l, double t, double w, double h) {
  const double lid = h * 0.28;
  FilledRect(c, l, t + lid, l + w, t + h, Linear({l, 0}, kCardboard, {l + w, 0}, Shade(kCardboard, -0.18)));
  c.Fill(Polygon({{l, t + lid}, {l + w * 0.15, t}, {l + w * 1.0, t}, {l + w, t + lid}}), Shade(kCardboard, 0.18));
  FilledRect(c, l + w * 0.44, t + lid, l + w * 0.56, t + h, Color{200, 170, 120, 180});
  c.FrameRect({int(l), int(t + lid), int(l + w), int(t + h)}, kCardboardDark);
}

// ---------------------------------------------------------------------------------------------
// The production hall

// The machine room: an enclosure standing in the hall, its wide door open on a press.
void MachineRoomEnclosure(Canvas& c) {
  const double l = 410, t = 186, r = 612, b = 434;
  FilledRect(c, l + 6, b - 4, r + 10, b + 6, Color{0, 0, 0, 70});
  FilledRect(c, l, t, r, b, Linear({0, t}, Color::Hex(0x7c8796), {0, b}, Color::Hex(0x5c6674)));
  for (double x = l + 8; x < r; x += 12) FilledRect(c, x, t + 30, x + 2, b, Color{255, 255, 255, 25});
  FilledRect(c, l - 4, t - 6, r + 4, t + 4, kSteelDark);
  // The door's opening, the machines lit inside.
  const double dl = 440, dt = 246, dr = 584, db = 432;
  FilledRect(c, dl - 6, dt - 6, dr + 6, db, kSteelDark);
  FilledRect(c, dl, dt, dr, db, Linear({0, dt}, Color::Hex(0x2c3a34), {0, db}, Color::Hex(0x18201c)));
  // A press inside: its frame, ram and the lamps of its panel.
  FilledRect(c, 462, 262, 540, 420, Color::Hex(0x3d6a8e));
  FilledRect(c, 470, 270, 532, 300, Color::Hex(0x2a4b66));
  FilledRect(c, 478, 300, 524, 350, Color::Hex(0xa9b4bf));
  FilledRect(c, 466, 376, 536, 392, Color::Hex(0x54616e));
  Carton(c, 486, 356, 28, 20);
  FilledRect(c, 548, 300, 576, 360, Color::Hex(0x25303a));
  for (int i = 0; i < 3; ++i) c.Fill(Ellipse(556 + 9 * i, 312, 3, 3), i == 1 ? kLampAmber : kLampGreen);
  FilledRect(c, 552, 326, 572, 352, Color::Hex(0x0f1a14));
  // The open door slid to the right, with a window.
  FilledRect(c, dr - 2, dt, dr + 22, db, Color::Hex(0x9aa6b4));
  FilledRect(c, dr + 4, dt + 18, dr + 16, dt + 70, Color::Hex(0x6d8fb0));
  HazardStripes(c, {int(dl - 6), int(db - 10), int(dr + 6), int(db)});
  Sign(c, {434, 206, 590, 232}, "MACHINE ROOM", Color::Hex(0x2d5c8a), pal::white, 15);
}

// The packing gallery high up on the right: its floor, railing, table and boxes.
void PackingGallery(Canvas& c) {
  FilledRect(c, 556, 96, 800, 108, kSteelDark);
  FilledRect(c, 556, 108, 800, 114, kTruss);
  for (double x = 566; x < 800; x += 60) FilledRect(c, x, 114, x + 8, 300, kTruss);
  // The packing table with a box being packed, a tape roll and flat boxes.
  FilledRect(c, 592, 62, 676, 70, kWood);
  FilledRect(c, 596, 70, 602, 96, kWoodDark);
  FilledRect(c, 666, 70, 672, 96, kWoodDark);
  Carton(c, 606, 40, 30, 22);
  c.Fill(Ellipse(650, 56, 8, 6), Color::Hex(0xc9b98a));
  c.Fill(Ellipse(650, 56, 3, 2), Color::Hex(0x7c6a40));
  for (int i = 0; i < 3; ++i)
    FilledRect(c, 690, 80 - 4 * i, 740, 84 - 4 * i, i % 2 ? kCardboard : Shade(kCardboard, -0.1));
  Carton(c, 748, 62, 30, 34);
  // The railing.
  FilledRect(c, 556, 70, 800, 73, kHazard);
  for (double x = 560; x < 800; x += 22) FilledRect(c, x, 73, x + 3, 96, kHazard);
  FilledRect(c, 556, 84, 800, 86, Shade(kHazard, -0.2));
  Sign(c, {596, 8, 670, 28}, "PACKING", Color::Hex(0x2f7d45), pal::white, 13);
  // The stairs down to the hall's floor.
  for (int i = 0; i < 11; ++i) {
    const double y = 114 + 20 * i, x = 712 + 4 * i;
    FilledRect(c, x, y, x + 70, y + 4, kSteelDark);
  }
  Line(c, {710, 108}, {758, 330}, 4, kHazard);
  Line(c, {786, 108}, {796, 330}, 4, kHazard);
}

// The roller gate of the warehouse, half raised on the stacked pallets behind.
void WarehouseGate(Canvas& c) {
  const double l = 670, t = 338, r = 798, b = 500;
  HazardStripes(c, {int(l - 6), int(t), int(l), int(b)});
  HazardStripes(c, {int(r), int(t), 800, int(b)});
  FilledRect(c, l, t, r, b, Color::Hex(0x1d2128));
  // Pallets of boxes inside.
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col) Carton(c, 676 + 30 * col, 444 - 24 * row, 28, 22);
  FilledRect(c, l, 466, r, 476, kWoodDark);
  // The gate's slats above.
  for (double y = t + 22; y < 410; y += 8) {
    FilledRect(c, l, y, r, y + 7, Linear({0, y}, Color::Hex(0xb4bcc6), {0, y + 7}, Color::Hex(0x7c8692)));
  }
  FilledRect(c, l, 406, r, 412, Color::Hex(0x4d5560));
  Sign(c, {int(l) + 8, int(t) + 2, int(r) - 8, int(t) + 20}, "WAREHOUSE", Color::Hex(0x8a3a22), pal::white, 13);
}

// A forklift with a pallet of boxes on its forks.
void Forklift(Canvas& c, double x, double y) {
  FilledRect(c, x + 6, y + 70, x + 130, y + 80, Color{0, 0, 0, 60});
  FilledRect(c, x + 40, y + 30, x + 120, y + 66, kHazard);
  FilledRect(c, x + 60, y, x + 64, y + 34, kTruss);
  FilledRect(c, x + 100, y, x + 104, y + 34, kTruss);
  FilledRect(c, x + 58, y - 4, x + 108, y + 2, kTruss);
  FilledRect(c, x + 20, y - 10, x + 26, y + 70, kTruss);
  FilledRect(c, x + 0, y + 60, x + 40, y + 64, kTruss);
  Carton(c, x + 0, y + 20, 36, 40);
  c.Fill(Ellipse(x + 56, y + 68, 12, 12), Color::Hex(0x1a1a1a));
  c.Fill(Ellipse(x + 106, y + 68, 12, 12), Color::Hex(0x1a1a1a));
  c.Fill(Ellipse(x + 56, y + 68, 5, 5), Color::Hex(0x888888));
  c.Fill(Ellipse(x + 106, y + 68, 5, 5), Color::Hex(0x888888));
}

void PaintHall(Canvas& c) {
  const double W = 800, H = 530;
  // The roof's trusses and skylight, the corrugated back wall and its high windows.
  FilledRect(c, 0, 0, W, 70, Linear({0, 0}, Color::Hex(0x262c36), {0, 70}, Color::Hex(0x3c4452)));
  for (double x = -40; x < W; x += 80) {
    Line(c, {x, 70}, {x + 40, 6}, 3, kTruss);
    Line(c, {x + 40, 6}, {x + 80, 70}, 3, kTruss);
  }
  FilledRect(c, 0, 4, W, 8, kTruss);
  FilledRect(c, 0, 66, W, 72, kTruss);
  FilledRect(c, 0, 72, W, 300, Linear({0, 72}, kSteel, {0, 300}, Shade(kSteel, -0.15)));
  for (double x = 0; x < W; x += 10) FilledRect(c, x, 72, x + 3, 300, Color{255, 255, 255, 22});
  for (int i = 0; i < 5; ++i) {
    const double x = 24 + 76 * i;
    FilledRect(c, x - 3, 87, x + 63, 143, kSteelDark);
    FilledRect(c, x, 90, x + 60, 140, Linear({0, 90}, Color::Hex(0xd6ecff), {0, 140}, Color::Hex(0x8fb6d8)));
    FilledRect(c, x + 29, 90, x + 31, 140, kSteelDark);
    FilledRect(c, x, 114, x + 60, 116, kSteelDark);
  }
  // Hanging lamps.
  for (int i = 0; i < 4; ++i) {
    const double x = 70 + 110 * i;
    FilledRect(c, x, 8, x + 2, 40, kTruss);
    c.Fill(Polygon({{x - 14, 52}, {x - 6, 40}, {x + 8, 40}, {x + 16, 52}}), Color::Hex(0x55606c));
    c.Fill(Ellipse(x + 1, 53, 9, 3), Color::Hex(0xfff2c0));
    c.Fill(Polygon({{x - 14, 54}, {x + 16, 54}, {x + 50, 180}, {x - 48, 180}}), Color{255, 240, 190, 26});
  }
  // The floor: concrete with its joints and the painted walkway.
  FilledRect(c, 0, 300, W, H, Linear({0, 300}, kConcreteDark, {0, H}, kConcrete));
  for (int i = 0; i < 12; ++i)
    Line(c, {400.0 + (i - 6) * 60, 300}, {400.0 + (i - 6) * 160, H}, 1, Color{60, 58, 52, 90});
  for (double y : {330.0, 370.0, 420.0, 480.0}) FilledRect(c, 0, y, W, y + 1, Color{60, 58, 52, 90});
  FilledRect(c, 0, 296, W, 302, kSteelDark);
  c.Fill(Polygon({{300, 530}, {330, 530}, {470, 436}, {456, 436}}), kHazard);
  c.Fill(Polygon({{560, 436}, {574, 436}, {716, 530}, {686, 530}}), kHazard);
  // A wall clock and a safety notice.
  c.Fill(Ellipse(340, 180, 18, 18), Color::Hex(0xf2f2ea));
  c.Fill(Difference(Ellipse(340, 180, 19, 19), Ellipse(340, 180, 16, 16)), Color::Hex(0x2b2b2b));
  Line(c, {340, 180}, {340, 168}, 2, Color::Hex(0x1a1a1a));
  Line(c, {340, 180}, {349, 184}, 2, Color::Hex(0x1a1a1a));
  Sign(c, {240, 206, 330, 244}, "SAFETY FIRST", Color::Hex(0x2f7d45), pal::white, 11);
  // The conveyor along the left with boxes on it, and its rollers.
  FilledRect(c, 0, 336, 392, 352, Color::Hex(0x2b2f36));
  FilledRect(c, 0, 332, 392, 338, Color::Hex(0x5d6570));
  for (double x = 8; x < 392; x += 40) FilledRect(c, x, 352, x + 6, 392, kTruss);
  for (int i = 0; i < 6; ++i) Carton(c, 14 + 64 * i, 300, 36, 32);
  // A robot arm over the belt.
  FilledRect(c, 320, 270, 352, 332, Color::Hex(0xd8701c));
  Line(c, {336, 274}, {300, 236}, 12, Color::Hex(0xe8802a));
  Line(c, {300, 236}, {270, 286}, 10, Color::Hex(0xe8802a));
  c.Fill(Ellipse(300, 236, 9, 9), Color::Hex(0x3a3a3a));
  FilledRect(c, 262, 284, 280, 292, Color::Hex(0x3a3a3a));
  // Pallets waiting on the floor.
  for (int i = 0; i < 2; ++i) {
    FilledRect(c, 220 + 90 * i, 470, 300 + 90 * i, 478, kWoodDark);
    for (int k = 0; k < 2; ++k) Carton(c, 224 + 90 * i + 38 * k, 436, 34, 34);
  }
  Forklift(c, 30, 420);
  PackingGallery(c);
  MachineRoomEnclosure(c);
  WarehouseGate(c);
}

// ---------------------------------------------------------------------------------------------
// The machine room: the pieces drawn the same in the room and on its button sheet

// A round lamp on a square plate filling r.
void LampPlate(Canvas& c, Rect r, Color glow, bool lit) {
  FilledRect(c, r.left, r.top, r.right, r.bottom, kPanelDark);
  c.Bevel(r, Shade(kPanelDark, 0.35), Shade(kPanelDark, -0.5), 1);
  const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
  const double rad = std::min(r.Width(), r.Height()) / 2.0 - 3;
  c.Fill(Ellipse(cx, cy, rad + 1.5, rad + 1.5), Color::Hex(0x9aa4b0));
  if (lit) {
    c.Fill(Ellipse(cx, cy, rad, rad),
           Radial({cx - rad * 0.3, cy - rad * 0.3}, rad * 1.3, Shade(glow, 0.6), Shade(glow, -0.2)));
  } else {
    c.Fill(Ellipse(cx, cy, rad, rad),
           Radial({cx - rad * 0.3, cy - rad * 0.3}, rad * 1.3, Shade(glow, -0.55), Shade(glow, -0.85)));
  }
  c.Fill(Ellipse(cx - rad * 0.35, cy - rad * 0.4, rad * 0.3, rad * 0.2),
         Color{255, 255, 255, static_cast<uint8_t>(lit ? 200 : 60)});
}

// A button face filling r; `mark` is drawn on it ("+", "-" or nothing).
void KeyButton(Canvas& c, Rect r, Color face, bool pressed, const std::string& mark) {
  FilledRect(c, r.left, r.top, r.right, r.bottom, kPanelDark);
  ButtonFace(c, r, face, pressed, 2);
  if (mark.empty()) return;
  const double cx = (r.left + r.right) / 2.0 + (pressed ? 1 : 0), cy = (r.top + r.bottom) / 2.0 + (pressed ? 1 : 0);
  Line(c, {cx - 4.5, cy}, {cx + 4.5, cy}, 2.4, pal::white);
  if (mark == "+") Line(c, {cx, cy - 4.5}, {cx, cy + 4.5}, 2.4, pal::white);
}

// The run switch filling r: a long rocker with its knob left (off) or right (on).
void RunSwitch(Canvas& c, Rect r, bool on, bool pressed) {
  FilledRect(c, r.left, r.top, r.right, r.bottom, kPanelDark);
  const Color face = on ? Color::Hex(0x2f7d45) : Color::Hex(0x8a2f2a);
  ButtonFace(c, r, face, pressed, 3);
  const double kx = on ? r.right - 22 : r.left + 4;
  const Rect knob{int(kx) + (pressed ? 1 : 0), r.top + 3 + (pressed ? 1 : 0), int(kx) + 18 + (pressed ? 1 : 0),
                  r.bottom - 3 + (pressed ? 1 : 0)};
  Panel(c, knob, Color::Hex(0xe6e9ee), Color::Hex(0x9aa2ac), pal::ink, 3, 1);
}

// A line's tab filling r, lit when it is the line shown.
void LineTab(Canvas& c, Rect r, bool lit) {
  FilledRect(c, r.left, r.top, r.right, r.bottom, kPanelDark);
  const Color face = lit ? Color::Hex(0xd99a2b) : Color::Hex(0x56667c);
  Panel(c, r, Shade(face, 0.2), Shade(face, -0.2), pal::ink, 3, 1, Shade(face, 0.5));
}

// The no-limit sign over the quantity's display.
void UnlimitedSign(Canvas& c, Rect r) {
  FilledRect(c, r.left, r.top, r.right, r.bottom, kPanelDark);
  Panel(c, r.Inset(1), Color::Hex(0x2a5c8a), Color::Hex(0x1c3f61), pal::ink, 3, 1);
  const double cy = (r.top + r.bottom) / 2.0, cx = r.left + 22;
  c.Fill(Difference(Ellipse(cx - 6, cy, 7, 6), Ellipse(cx - 6, cy, 3.5, 3)), pal::white);
  c.Fill(Difference(Ellipse(cx + 6, cy, 7, 6), Ellipse(cx + 6, cy, 3.5, 3)), pal::white);
  Words(c, {r.left + 36, r.top, r.right - 4, r.bottom}, "NO LIMIT", 13, pal::white);
}

// A recessed display for the numbers of the bitmap font.
void Display(Canvas& c, Rect r) {
  FilledRect(c, r.left, r.top, r.right, r.bottom, kDisplay);
  c.Bevel(r, Shade(kPanelDark, -0.5), Shade(kPanel, 0.4), 1);
  for (int y = r.top + 2; y < r.bottom - 1; y += 3)
    FilledRect(c, r.left + 1, y, r.right - 1, y + 1, Color{40, 80, 50, 60});
}

void DeskPanel(Canvas& c, Rect r) {
  c.Fill(RoundRect(r.left + 3, r.top + 4, r.right + 3, r.bottom + 4, 6), Color{0, 0, 0, 110});
  Panel(c, r, Shade(kPanel, 0.12), Shade(kPanel, -0.15), pal::ink, 6, 1, Shade(kPanel, 0.5));
  for (int corner = 0; corner < 4; ++corner) {
    const double x = corner % 2 ? r.right - 8 : r.left + 8, y = corner / 2 ? r.bottom - 8 : r.top + 8;
    c.Fill(Ellipse(x, y, 2.5, 2.5), Color::Hex(0xb4bcc6));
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

void PaintMachineRoom(Canvas& c, FloorShows shows) {
  const double W = 800, H = 530;
  // The factory floor seen through the control room's window, and the room's wall.
  FilledRect(c, 0, 0, W, H, Linear({0, 0}, Color::Hex(0x3a4352), {0, H}, Color::Hex(0x222831)));
  FilledRect(c, 0, 276, W, H, Linear({0, 276}, Color::Hex(0x2a313c), {0, H}, Color::Hex(0x1a1f26)));
  // Windows onto the production lines below the desk.
  for (int w = 0; w < 2; ++w) {
    const double l = w == 0 ? 16 : 530, r = w == 0 ? 270 : 784, t = 300, b = 516;
    FilledRect(c, l - 4, t - 4, r + 4, b + 4, kTruss);
    FilledRect(c, l, t, r, b, Linear({0, t}, Color::Hex(0x5a6a7a), {0, b}, Color::Hex(0x39434e)));
    // A production line: belt, boxes and a press.
    FilledRect(c, l, b - 70, r, b - 56, Color::Hex(0x1e2228));
    if (shows.boxes) {
      for (double x = l + 6; x < r - 30; x += 46) Carton(c, x, b - 96, 30, 26);
    }
    const double px = (l + r) / 2 - 30;
    if (shows.press) {
      FilledRect(c, px, t + 20, px + 60, b - 100, Color::Hex(0x3d6a8e));
      FilledRect(c, px + 10, t + 30, px + 50, t + 60, Color::Hex(0x2a4b66));
      FilledRect(c, px + 22, t + 60, px + 38, b - 104, Color::Hex(0xa9b4bf));
      c.Fill(Ellipse(px + 72, t + 30, 4, 4), shows.lampLit ? kLampGreen : Shade(kLampGreen, -0.7));
    } else {
      // The empty bay: the press's footing on the floor.
      FilledRect(c, px - 4, b - 104, px + 64, b - 100, Color::Hex(0x2e363f));
    }
    FilledRect(c, l, b - 40, r, b, Color::Hex(0x4a4f58));
    HazardStripes(c, {int(l), int(b - 44), int(r), int(b - 40)});
    FilledRect(c, l + (r - l) / 2 - 1, t, l + (r - l) / 2 + 1, b, kTruss);
    c.Fill(Polygon({{l, t}, {l + 60, t}, {l + 10, b}, {l, b}}), Color{255, 255, 255, 18});
  }
  // The master reader at the top: its slot and the title display.
  DeskPanel(c, {262, 8, 540, 70});
  Display(c, {274, 31, 482, 55});
  FilledRect(c, 484, 22, 524, 62, kPanelDark);
  c.Bevel({484, 22, 524, 62}, Shade(kPanelDark, -0.4), Shade(kPanel, 0.4), 2);
  FilledRect(c, 488, 26, 520, 58, Color::Hex(0x161a20));
  FilledRect(c, 492, 52, 516, 55, Color::Hex(0x5a626e));
  Words(c, {274, 12, 482, 30}, "MASTER", 11, Color::Hex(0xc6d0dc), Align::Left);
  // The three panels.
  DeskPanel(c, {4, 94, 256, 276});
  DeskPanel(c, {266, 78, 526, 286});
  DeskPanel(c, {536, 94, 796, 276});
  // The order panel: the quantity's buttons and display, the stock, the switch and its lamp.
  KeyButton(c, {35, 153, 54, 174}, Color::Hex(0x3e7d4a), false, "+");
  KeyButton(c, {59, 153, 78, 174}, Color::Hex(0x8a3a32), false, "-");
  // The two displays start right of the quantity's label, which stands over the buttons and would
  // reach into a display from x 82; the figures end at x 244 in both.
  Display(c, {126, 146, 251, 171});
  Display(c, {126, 187, 251, 210});
  RunSwitch(c, {15, 236, 195, 257}, false, false);
  LampPlate(c, {206, 226, 248, 267}, kLampGreen, false);
  // The line panel: the speed lamps and buttons, the output, unit cost and daily cost.
  for (int i = 1; i <= 5; ++i) LampPlate(c, {262 + 18 * i, 138, 276 + 18 * i, 152}, kLampAmber, false);
  KeyButton(c, {465, 117, 484, 138}, Color::Hex(0x3e7d4a), false, "+");
  KeyButton(c, {487, 117, 506, 138}, Color::Hex(0x8a3a32), false, "-");
  Display(c, {346, 181, 518, 204});
  Display(c, {346, 216, 518, 239});
  Display(c, {346, 251, 518, 274});
  // The machine panel: the count, the buy and sell buttons, the monthly cost.
  Display(c, {700, 142, 790, 165});
  KeyButton(c, {545, 191, 663, 212}, Color::Hex(0x3e6a9a), false, "");
  KeyButton(c, {671, 191, 789, 212}, Color::Hex(0x3e6a9a), false, "");
  Display(c, {660, 228, 790, 251});
  // The lines' panel: a lamp and a tab for each line.
  DeskPanel(c, {296, 294, 510, 410});
  for (int k = 0; k < 3; ++k) {
    LampPlate(c, {322 + 60 * k, 331, 364 + 60 * k, 372}, kLampGreen, false);
    LineTab(c, {322 + 60 * k, 379, 364 + 60 * k, 402}, false);
  }
}

// ---------------------------------------------------------------------------------------------
// The packing table

// The cardboard box lying open on the table, its inside at (181, 61)-(488, 461).
void OpenBox(Canvas& c) {
  const double l = 181, t = 61, r = 489, b = 462;
  c.Fill(RoundRect(l - 26, t - 22, r + 34, b + 34, 4), Color{0, 0, 0, 80});
  // The four flaps opened out.
  c.Fill(Polygon({{l, t}, {r, t}, {r - 20, t - 40}, {l + 20, t - 40}}), Shade(kCardboard, 0.1));
  c.Fill(Polygon({{l, b}, {r, b}, {r - 20, b + 40}, {l + 20, b + 40}}), Shade(kCardboard, -0.05));
  c.Fill(Polygon({{l, t}, {l, b}, {l - 22, b - 16}, {l - 22, t + 16}}), Shade(kCardboard, -0.1));
  c.Fill(Polygon({{r, t}, {r, b}, {r + 26, b - 16}, {r + 26, t + 16}}), Shade(kCardboard, 0.02));
  // The inside, darker towards its walls.
  FilledRect(c, l, t, r, b, Linear({l, t}, Shade(kCardboard, -0.3), {r, b}, Shade(kCardboard, -0.42)));
  FilledRect(c, l + 10, t + 10, r - 10, b - 10, Shade(kCardboard, -0.22));
  c.FrameRect({int(l), int(t), int(r), int(b)}, kCardboardDark, 2);
  Words(c, {int(l) + 10, int(b) + 8, int(r) - 10, int(b) + 30}, "THIS SIDE UP", 12, Shade(kCardboard, -0.5));
}

// A shelf cubby with a small picture of its part.
void Cubby(Canvas& c, Rect r) {
  FilledRect(c, r.left, r.top, r.right, r.bottom,
             Linear({0, double(r.top)}, Color::Hex(0x2e2a26), {0, double(r.bottom)}, Color::Hex(0x4a423a)));
  c.Bevel(r, Color::Hex(0x1c1814), Color::Hex(0x8a7a66), 2);
}

void DrawPart(Canvas& c, int part, Rect r);
void DrawTitleBox(Canvas& c, const std::string& look, Rect r);

void PaintPackingTable(Canvas& c, const std::string& pressed) {
  const double W = 800, H = 530;
  // The table's wooden top.
  FilledRect(c, 0, 0, W, H, Linear({0, 0}, kWood, {W, H}, Shade(kWood, -0.2)));
  for (double y = 6; y < H; y += 34) FilledRect(c, 0, y, W, y + 1, Color{60, 36, 18, 90});
  for (int i = 0; i < 40; ++i) {
    const double y = 12 + 13 * i;
    Line(c, {0, y}, {W, y + 8 * std::sin(i * 1.7)}, 1, Color{255, 230, 190, 18});
  }
  // The title strip above the box, tape and scissors to the left.
  Panel(c, {250, 8, 470, 34}, Color::Hex(0x26303e), Color::Hex(0x1a212c), pal::ink, 4, 1);
  OpenBox(c);
  c.Fill(Ellipse(70, 90, 34, 34), Color::Hex(0xd9c48c));
  c.Fill(Ellipse(70, 90, 16, 16), Shade(kWood, -0.1));
  FilledRect(c, 36, 86, 70, 94, Color{230, 210, 160, 200});
  Line(c, {40, 220}, {120, 300}, 5, Color::Hex(0xb4bcc6));
  Line(c, {40, 300}, {120, 220}, 5, Color::Hex(0xb4bcc6));
  c.Fill(Difference(Ellipse(34, 308, 12, 12), Ellipse(34, 308, 6, 6)), Color::Hex(0xc8342c));
  c.Fill(Difference(Ellipse(34, 212, 12, 12), Ellipse(34, 212, 6, 6)), Color::Hex(0xc8342c));
  for (int i = 0; i < 4; ++i)
    FilledRect(c, 18 + 3 * i, 380 - 6 * i, 150 + 3 * i, 440 - 6 * i, i % 2 ? kCardboard : Shade(kCardboard, -0.08));
  Words(c, {20, 390, 150, 420}, "BOXES", 14, Shade(kCardboard, -0.5));
  // The shelf on the right: a metal rack with its cubbies, the price and the buttons.
  Panel(c, {654, 4, 796, 524}, Color::Hex(0x4a5462), Color::Hex(0x2c333d), pal::ink, 6, 1, Color::Hex(0x8894a4));
  const Rect cubbies[8] = {{725, 183, 783, 249}, {725, 47, 783, 113},  {663, 115, 723, 181}, {725, 115, 783, 181},
                           {663, 47, 723, 113},  {663, 183, 723, 249}, {725, 282, 783, 348}, {662, 282, 723, 348}};
  for (int part = 0; part < 8; ++part) {
    Cubby(c, cubbies[part]);
    DrawPart(c, part, cubbies[part].Inset(6));
  }
  // The price and unit cost read-outs, the price buttons.
  Display(c, {668, 370, 729, 390});
  Display(c, {668, 406, 782, 426});
  KeyButton(c, {757, 367, 779, 389}, Color::Hex(0x3e7d4a), pressed == "up", "+");
  KeyButton(c, {732, 367, 754, 389}, Color::Hex(0x8a3a32), pressed == "down", "-");
  const Rect buttons[3] = {{668, 441, 778, 463}, {668, 466, 778, 488}, {668, 491, 778, 513}};
  const char* names[3] = {"take back", "clear", "finish"};
  for (int i = 0; i < 3; ++i) {
    const Color face = i == 2 ? Color::Hex(0x2f7d45) : Color::Hex(0x3e6a9a);
    KeyButton(c, buttons[i], face, pressed == names[i], "");
  }
}

// ---------------------------------------------------------------------------------------------
// Box parts and title boxes

// A little book: the manual.
void Manual(Canvas& c, Rect r) {
  const UnitMap m(r);
  c.Fill(RoundRect(r.left, r.top, r.right, r.bottom, 3), Color::Hex(0xf0ead8));
  c.Fill(RoundRect(r.left, r.top, r.right - m.Sx(0.04), r.bottom - m.Sy(0.04), 3), Color::Hex(0x2d5c8a));
  FilledRect(c, r.left, r.top, r.left + m.Sx(0.1), r.bottom - m.Sy(0.04), Color::Hex(0x1d3e60));
  Words(c, {int(r.left + m.Sx(0.12)), int(r.top + m.Sy(0.12)), int(r.right - m.Sx(0.04)), int(r.top + m.Sy(0.42))},
        "MANUAL", std::max(7, int(m.Sy(0.2))), pal::white);
  for (int i = 0; i < 3; ++i) {
    const double y = r.top + m.Sy(0.55 + 0.12 * i);
    FilledRect(c, r.left + m.Sx(0.22), y, r.right - m.Sx(0.16), y + std::max(1.0, m.Sy(0.04)), Color::Hex(0x9cb8d6));
  }
}

void Stickers(Canvas& c, Rect r) {
  const UnitMap m(r);
  c.Fill(RoundRect(r.left, r.top, r.right, r.bottom, 4), Color::Hex(0xfafafa));
  const Color colours[4] = {Color::Hex(0xd0453c), Color::Hex(0xf2c14e), Color::Hex(0x3b7fd9), Color::Hex(0x4bb45a)};
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 2; ++col) {
      const Pt p = m(0.28 + 0.44 * col, 0.28 + 0.44 * row);
      if ((row + col) % 2)
        c.Fill(StarShape(p, m.S(0.19), m.S(0.09), 5, -kPi / 2), colours[row * 2 + col]);
      else
        c.Fill(Ellipse(p.x, p.y, m.S(0.17), m.S(0.17)), colours[row * 2 + col]);
    }
  c.FrameRect(r, Color::Hex(0xc0c0c0));
}

void Poster(Canvas& c, Rect r) {
  const UnitMap m(r);
  const double cx = (r.left + r.right) / 2.0;
  FilledRect(c, r.left + m.Sx(0.15), r.top + m.Sy(0.04), r.right - m.Sx(0.15), r.bottom - m.Sy(0.04),
             Linear({double(r.left), 0}, Color::Hex(0xd8701c), {double(r.right), 0}, Color::Hex(0x8a3e0c)));
  for (int i = 0; i < 2; ++i) {
    const double y = i == 0 ? r.top + m.Sy(0.04) : r.bottom - m.Sy(0.04);
    c.Fill(Ellipse(cx, y, m.Sx(0.36), std::max(2.0, m.Sy(0.03))), Color::Hex(0xf0e0c0));
  }
  c.Fill(Polygon({{cx - m.Sx(0.35), r.top + m.Sy(0.5)},
                  {cx + m.Sx(0.35), r.top + m.Sy(0.47)},
                  {cx + m.Sx(0.35), r.top + m.Sy(0.53)},
                  {cx - m.Sx(0.35), r.top + m.Sy(0.56)}}),
         Color::Hex(0xf2c14e));
}

void WorldMap(Canvas& c, Rect r) {
  const UnitMap m(r);
  c.Fill(RectShape(r.left, r.top, r.right, r.bottom), Color::Hex(0xe8dcb0));
  for (int i = 1; i < 4; ++i)
    FilledRect(c, r.left, r.top + m.Sy(0.25 * i), r.right, r.top + m.Sy(0.25 * i) + 1, Color::Hex(0xb8a878));
  FilledRect(c, (r.left + r.right) / 2.0, r.top, (r.left + r.right) / 2.0 + 1, r.bottom, Color::Hex(0xb8a878));
  c.Fill(Ellipse(m(0.4, 0.3).x, m(0.4, 0.3).y, m.Sx(0.25), m.Sy(0.1)), Color::Hex(0x78a858));
  c.Fill(Ellipse(m(0.6, 0.65).x, m(0.6, 0.65).y, m.Sx(0.28), m.Sy(0.14)), Color::Hex(0x78a858));
  c.Fill(Stroke({m(0.2, 0.15), m(0.5, 0.4), m(0.3, 0.6), m(0.7, 0.85)}, std::max(1.0, m.S(0.03))),
         Color::Hex(0xc8342c));
  const Pt x = m(0.7, 0.85);
  Line(c, {x.x - m.S(0.08), x.y - m.S(0.08)}, {x.x + m.S(0.08), x.y + m.S(0.08)}, std::max(1.5, m.S(0.04)),
       Color::Hex(0x8a1c14));
  Line(c, {x.x - m.S(0.08), x.y + m.S(0.08)}, {x.x + m.S(0.08), x.y - m.S(0.08)}, std::max(1.5, m.S(0.04)),
       Color::Hex(0x8a1c14));
  c.FrameRect(r, Color::Hex(0x8a7a50));
}

void Tshirt(Canvas& c, Rect r) {
  const UnitMap m(r);
  const Color cloth = Color::Hex(0x2b2b33);
  c.Fill(Polygon({m(0.3, 0.02), m(0.42, 0.08), m(0.58, 0.08), m(0.7, 0.02), m(1.0, 0.2), m(0.88, 0.38), m(0.8, 0.32),
                  m(0.8, 0.98), m(0.2, 0.98), m(0.2, 0.32), m(0.12, 0.38), m(0.0, 0.2)}),
         cloth);
  c.Fill(Ellipse(m(0.5, 0.05).x, m(0.5, 0.05).y, m.Sx(0.09), m.Sy(0.05)), Shade(cloth, -0.4));
  const Pt centre = m(0.5, 0.48);
  c.Fill(StarShape(centre, m.S(0.2), m.S(0.09), 5, -kPi / 2), Color::Hex(0xf2c14e));
  Words(c, {int(r.left + m.Sx(0.2)), int(r.top + m.Sy(0.7)), int(r.right - m.Sx(0.2)), int(r.top + m.Sy(0.82))},
        "GAMER", std::max(7, int(m.Sy(0.08))), Color::Hex(0xf2c14e));
}

void ReferenceCard(Canvas& c, Rect r) {
  const UnitMap m(r);
  c.Fill(RoundRect(r.left, r.top, r.right, r.bottom, 3), Color::Hex(0xf4eedf));
  FilledRect(c, r.left, r.top, r.right, r.top + m.Sy(0.2), Color::Hex(0x8a3a22));
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 5; ++col) {
      const Pt p = m(0.1 + 0.17 * col, 0.3 + 0.2 * row);
      c.Fill(RoundRect(p.x, p.y, p.x + m.Sx(0.13), p.y + m.Sy(0.15), 1.5), Color::Hex(0x5d6b80));
    }
  c.FrameRect(r, Color::Hex(0xb8a987));
}

// An inlay with holes for two disks: card (part 6) or foam (part 7).
void Inlay(Canvas& c, Rect r, bool foam) {
  const UnitMap m(r);
  const Color base = foam ? Color::Hex(0x5a5e66) : Color::Hex(0xd8c8a0);
  c.Fill(RoundRect(r.left, r.top, r.right, r.bottom, 4), base);
  c.FrameRect(r, Shade(base, -0.4), 2);
  for (int i = 0; i < 2; ++i) {
    const Rect hole{int(r.left + m.Sx(0.12)), int(r.top + m.Sy(0.08 + 0.46 * i)), int(r.right - m.Sx(0.12)),
                    int(r.top + m.Sy(0.46 + 0.46 * i))};
    FilledRect(c, hole.left, hole.top, hole.right, hole.bottom, Shade(base, -0.35));
    // A disk lying in the hole.
    FilledRect(c, hole.left + 4, hole.top + 4, hole.right - 4, hole.bottom - 4, Color::Hex(0x1f2a44));
    FilledRect(c, hole.left + m.Sx(0.2), hole.top + 4, hole.right - m.Sx(0.2), hole.top + m.Sy(0.12),
               Color::Hex(0xb4bcc6));
    FilledRect(c, hole.left + 10, hole.bottom - m.Sy(0.14), hole.right - 10, hole.bottom - 8, Color::Hex(0xf4eedf));
  }
  if (foam)
    for (int i = 0; i < 60; ++i) {
      const Pt p = m(0.05 + 0.9 * std::fmod(i * 0.618, 1.0), 0.03 + 0.94 * std::fmod(i * 0.377, 1.0));
      c.Fill(Ellipse(p.x, p.y, 1.2, 1.2), Color{0, 0, 0, 50});
    }
}

// Part k's picture fitted to r.
void DrawPart(Canvas& c, int part, Rect r) {
  switch (part) {
    case 0: Manual(c, r); break;
    case 1: Stickers(c, r); break;
    case 2: Poster(c, r); break;
    case 3: WorldMap(c, r); break;
    case 4: Tshirt(c, r); break;
    case 5: ReferenceCard(c, r); break;
    case 6: Inlay(c, r, false); break;
    default: Inlay(c, r, true); break;
  }
}

// A game box's front: computer (standing box), large (big box), console (flat cartridge box) or
// cd (jewel case), each with its cover art; the game's title is written by the game above it.
void DrawTitleBox(Canvas& c, const std::string& look, Rect r) {
  const UnitMap m(r);
  Color cover = Color::Hex(0x2d5c8a);
  if (look == "large") cover = Color::Hex(0x6a2d8a);
  if (look == "console") cover = Color::Hex(0x8a2d2d);
  if (look == "cd") cover = Color::Hex(0x1f6a5a);
  if (look == "cd") {
    c.Fill(RoundRect(r.left, r.top, r.right, r.bottom, 3), Color::Hex(0xc8d4dc));
    FilledRect(c, r.left, r.top, r.left + m.Sx(0.1), r.bottom, Color::Hex(0x6a7480));
    FilledRect(c, r.left + m.Sx(0.14), r.top + m.Sy(0.06), r.right - m.Sx(0.05), r.bottom - m.Sy(0.06), cover);
  } else {
    c.Fill(RoundRect(r.left, r.top, r.right, r.bottom, 3), Shade(cover, -0.4));
    FilledRect(c, r.left + 3, r.top + 3, r.right - 3, r.bottom - 3,
               Linear({0, double(r.top)}, Shade(cover, 0.25), {0, double(r.bottom)}, Shade(cover, -0.2)));
  }
  // The cover art: a planet, a star and a ribbon with the word GAME.
  const Pt planet = m(0.62, 0.42);
  c.Fill(Ellipse(planet.x, planet.y, m.S(0.22), m.S(0.22)),
         Radial({planet.x - m.S(0.08), planet.y - m.S(0.08)}, m.S(0.3), Color::Hex(0xffd07a), Color::Hex(0xc8602a)));
  c.Fill(Difference(Ellipse(planet.x, planet.y, m.S(0.34), m.S(0.08)),
                    Ellipse(planet.x, planet.y - m.S(0.02), m.S(0.24), m.S(0.05))),
         Color{255, 255, 255, 200});
  c.Fill(StarShape(m(0.25, 0.25), m.S(0.09), m.S(0.04), 5, -kPi / 2), pal::white);
  FilledRect(c, r.left + 3, r.top + m.Sy(0.72), r.right - 3, r.top + m.Sy(0.88), Color{0, 0, 0, 120});
  Words(c, {r.left + 3, int(r.top + m.Sy(0.72)), r.right - 3, int(r.top + m.Sy(0.88))}, "GAME",
        std::max(8, int(m.Sy(0.13))), pal::gold);
}

// ---------------------------------------------------------------------------------------------
// The warehouse

void Rack(Canvas& c, double l, double t, double r, double b) {
  for (double y = t + 50; y <= b; y += 70) {
    FilledRect(c, l, y, r, y + 6, Color::Hex(0xd8701c));
    for (double x = l + 6; x + 40 < r; x += 46) {
      FilledRect(c, x, y - 6, x + 40, y, kWoodDark);
      Carton(c, x + 2, y - 48, 36, 42);
    }
  }
  for (double x = l; x <= r; x += (r - l) / 2) FilledRect(c, x - 3, t, x + 3, b + 20, Color::Hex(0x2f5c9a));
}

// A small arrow button filling r, pointing up or down.
void ArrowButton(Canvas& c, Rect r, bool up, bool pressed) {
  KeyButton(c, r, Color::Hex(0x3e6a9a), pressed, "");
  const double cx = (r.left + r.right) / 2.0 + (pressed ? 1 : 0), cy = (r.top + r.bottom) / 2.0 + (pressed ? 1 : 0);
  if (up)
    c.Fill(Polygon({{cx - 6, cy + 3}, {cx + 6, cy + 3}, {cx, cy - 4}}), pal::white);
  else
    c.Fill(Polygon({{cx - 6, cy - 3}, {cx + 6, cy - 3}, {cx, cy + 4}}), pal::white);
}

void PaintWarehouse(Canvas& c) {
  const double W = 800, H = 530;
  FilledRect(c, 0, 0, W, H, Linear({0, 0}, Color::Hex(0x2c323c), {0, H}, Color::Hex(0x4a4840)));
  FilledRect(c, 0, 440, W, H, Linear({0, 440}, kConcreteDark, {0, H}, kConcrete));
  Rack(c, 0, 20, 110, 440);
  Rack(c, 664, 20, 800, 440);
  for (int i = 0; i < 3; ++i) c.Fill(Ellipse(200 + 200 * i, 12, 30, 6), Color::Hex(0xfff2c0));
  // The stock board on its stand: a header row and seven rows 40 pixels apart.
  FilledRect(c, 180, 408, 186, 470, kTruss);
  FilledRect(c, 556, 408, 562, 470, kTruss);
  c.Fill(RoundRect(118, 76, 662, 440, 6), Color{0, 0, 0, 100});
  Panel(c, {112, 70, 656, 434}, Color::Hex(0x3a4452), Color::Hex(0x2a323e), pal::ink, 6, 1, Color::Hex(0x7a8698));
  Sign(c, {260, 76, 508, 100}, "STOCK IN THE WAREHOUSE", Color::Hex(0x8a3a22), pal::white, 13);
  FilledRect(c, 120, 106, 648, 130, Color::Hex(0x1e2530));
  for (int k = 0; k < 7; ++k) {
    const double y = 134 + 40 * k;
    FilledRect(c, 120, y, 648, y + 36, k % 2 ? Color::Hex(0xc4d0de) : Color::Hex(0xb2c0d2));
    FilledRect(c, 336, y, 337, y + 36, Color::Hex(0x8898ac));
    FilledRect(c, 490, y, 491, y + 36, Color::Hex(0x8898ac));
  }
  ArrowButton(c, {584, 409, 615, 427}, true, false);
  ArrowButton(c, {617, 410, 648, 427}, false, false);
  // A pallet truck and boxes in front.
  FilledRect(c, 300, 480, 460, 488, kWoodDark);
  for (int i = 0; i < 4; ++i) Carton(c, 304 + 38 * i, 446, 36, 34);
  FilledRect(c, 460, 476, 520, 484, Color::Hex(0xc8342c));
  Line(c, {516, 480}, {540, 440}, 4, Color::Hex(0xc8342c));
}

// The sell-off panel's inside: a title strip, room for the question and the strip of the value.
void SellOffPanel(Canvas& c, Rect r) {
  Panel(c, r, Color::Hex(0x46546a), Color::Hex(0x2e3848), pal::ink, 4, 1, Color::Hex(0x7a8aa4));
  FilledRect(c, r.left + 24, r.top + 14, r.right - 24, r.top + 36, Color::Hex(0x1e2530));
  FilledRect(c, r.left + 24, r.top + 92, r.left + 190, r.top + 116, Color::Hex(0x1e2530));
}

// The shop's mark: a little shop front on a round badge.
void ShopMark(Canvas& c, Rect r) {
  const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0, rad = r.Width() / 2.0 - 0.5;
  c.Fill(Ellipse(cx, cy, rad, rad), Color::Hex(0x2f7d45));
  c.Fill(Difference(Ellipse(cx, cy, rad, rad), Ellipse(cx, cy, rad - 1.5, rad - 1.5)), pal::white);
  // A small shop front: the game is on the shop's shelves (a padlock would read as locked).
  Icon(c, "shop",
       {static_cast<int>(cx - 6), static_cast<int>(cy - 6), static_cast<int>(cx + 6), static_cast<int>(cy + 6)},
       pal::white);
}

}  // namespace

void SpriteProductionHall(const SpriteArgs& a) {
  Canvas hall(800, 530, Color::Hex(0x000000));
  PaintHall(hall);
  DrawView(a, hall);
}

// Parameters: press, lamp and boxes (yes: the floor's bays show them), and view (the room's point at
// the element's corner), so that a piece of the floor is painted as the room paints it.
void SpriteMachineRoom(const SpriteArgs& a) {
  Canvas room(800, 530, Color::Hex(0x000000));
  FloorShows shows;
  shows.press = a.p.Flag("press");
  shows.lampLit = a.p.Flag("lamp");
  shows.boxes = a.p.Flag("boxes");
  PaintMachineRoom(room, shows);
  DrawView(a, room);
}

// One piece of the machine room: piece=lamp|key|switch|tab|unlimited with its state.
void SpriteMachinePiece(const SpriteArgs& a) {
  const std::string piece = a.p.Need("piece");
  const bool on = a.p.Flag("on"), pressed = a.p.Flag("pressed");
  if (piece == "lamp") {
    LampPlate(a.c, a.r, a.p.Str("glow", "green") == "amber" ? kLampAmber : kLampGreen, on);
  } else if (piece == "key") {
    const std::string mark = a.p.Str("mark", "");
    const Color face = mark == "+" ? Color::Hex(0x3e7d4a) : mark == "-" ? Color::Hex(0x8a3a32) : Color::Hex(0x3e6a9a);
    KeyButton(a.c, a.r, face, pressed, mark);
  } else if (piece == "switch") {
    RunSwitch(a.c, a.r, on, pressed);
  } else if (piece == "tab") {
    LineTab(a.c, a.r, on);
  } else if (piece == "unlimited") {
    UnlimitedSign(a.c, a.r);
  } else {
    a.p.Fail("piece must be lamp, key, switch, tab or unlimited");
  }
}

// The packing table, or the piece of it seen from view=X,Y, with pressed=NAME of its buttons
// (take back, clear, finish, up, down) held down.
void SpritePackingTable(const SpriteArgs& a) {
  Canvas table(800, 530, Color::Hex(0x000000));
  PaintPackingTable(table, a.p.Str("pressed", ""));
  DrawView(a, table);
}

// Box part part=0..7 fitted to the element.
void SpriteBoxPart(const SpriteArgs& a) {
  const int part = a.p.Integer("part", -1);
  if (part < 0 || part > 7) a.p.Fail("part must be 0..7");
  DrawPart(a.c, part, a.r);
}

// A title box: look=computer|large|console|cd.
void SpriteTitleBox(const SpriteArgs& a) {
  const std::string look = a.p.Need("look");
  if (look != "computer" && look != "large" && look != "console" && look != "cd")
    a.p.Fail("look must be computer, large, console or cd");
  DrawTitleBox(a.c, look, a.r);
}

void SpriteWarehouse(const SpriteArgs& a) {
  Canvas store(800, 530, Color::Hex(0x000000));
  PaintWarehouse(store);
  DrawView(a, store);
}

// The warehouse's small pieces: piece=panel|up|down|shop with pressed=yes for the arrows.
void SpriteWarehousePiece(const SpriteArgs& a) {
  const std::string piece = a.p.Need("piece");
  if (piece == "panel") {
    SellOffPanel(a.c, a.r);
  } else if (piece == "up" || piece == "down") {
    ArrowButton(a.c, a.r, piece == "up", a.p.Flag("pressed"));
  } else if (piece == "shop") {
    ShopMark(a.c, a.r);
  } else {
    a.p.Fail("piece must be panel, up, down or shop");
  }
}

namespace {

// The kinds this file draws.
const SpriteKinds kProductionKinds{
    {"production_hall", SpriteProductionHall},
    {"machine_room", SpriteMachineRoom},
    {"machine_piece", SpriteMachinePiece},
    {"packing_table", SpritePackingTable},
    {"box_part", SpriteBoxPart},
    {"title_box", SpriteTitleBox},
    {"warehouse", SpriteWarehouse},
    {"warehouse_piece", SpriteWarehousePiece},
};

}  // namespace
