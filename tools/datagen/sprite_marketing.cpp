// The advertising agency and the market survey: the agency's hall with its wall of screens and the
// planner at the flip chart, the campaign's order form with the five media, and the survey's board
// of the genres with its bars.
#include <cmath>
#include <string>

#include "art.h"
#include "art_kit.h"
#include "genres.h"
#include "sprites.h"

namespace {

// The agency's hall: a bright studio with a glass front, its wall of screens under the ceiling
// (64, 0)-(538, 140) and the planner's corner (0, 231)-(132, 374), whose moving parts the
// animation sheet draws over it.
void PaintAgency(Canvas& c) {
  const double W = 800, H = 530;
  FilledRect(c, 0, 0, W, 380, Linear({0, 0}, Color::Hex(0xf4f1ea), {0, 380}, Color::Hex(0xdcd6c8)));
  FilledRect(c, 0, 380, W, H, Linear({0, 380}, Color::Hex(0x5a6470), {0, H}, Color::Hex(0x343a44)));
  for (double x = 0; x < W; x += 80) c.Fill(Stroke({{x + 40, 380}, {x - 60, H}}, 0.7), Color{255, 255, 255, 40});
  // The glass front with the town behind it.
  FilledRect(c, 560, 60, 790, 370, Linear({0, 60}, Color::Hex(0xbfe0f6), {0, 370}, Color::Hex(0xeaf4fb)));
  for (int i = 0; i < 6; ++i) {
    const double x = 570 + i * 38, h = 60 + (i * 37) % 90;
    FilledRect(c, x, 370 - h, x + 30, 370, Color::Hex(0x9ab0c4));
    for (double y = 380 - h; y < 362; y += 14) FilledRect(c, x + 5, y, x + 11, y + 6, Color::Hex(0xe8f0f6));
  }
  for (double x = 560; x <= 790; x += 76) FilledRect(c, x, 60, x + 4, 370, Color::Hex(0x505a66));
  FilledRect(c, 556, 56, 794, 62, Color::Hex(0x505a66));
  FilledRect(c, 556, 368, 794, 374, Color::Hex(0x505a66));
  // The screens' rail and their dark frames (the animation fills the screens).
  FilledRect(c, 40, 0, 560, 12, Color::Hex(0x2a2e36));
  for (int k = 0; k < 4; ++k)
    Panel(c, {70 + k * 117, 20, 180 + k * 117, 132}, Color::Hex(0x2a2e36), Color::Hex(0x15181e), Color::Hex(0x0a0c10),
          4, 2);
  // The agency's name on the wall.
  Words(c, {140, 150, 480, 190}, "BRIGHT IDEAS AGENCY", 26, Color::Hex(0xd0453c));
  Words(c, {140, 190, 480, 212}, "Newspaper  *  Radio  *  Posters  *  Magazines  *  TV", 13, Color::Hex(0x5d6b80),
        Align::Center, false);
  // Posters of campaigns on the wall.
  const Color posters[] = {Color::Hex(0x3b7fd9), Color::Hex(0xf2c14e), Color::Hex(0x4bb45a)};
  for (int k = 0; k < 3; ++k) {
    const double x = 170 + k * 120;
    FilledRect(c, x, 236, x + 90, 330, Shade(posters[k], -0.1));
    c.FrameRect({int(x), 236, int(x) + 90, 330}, pal::white, 3);
    c.Fill(StarShape({x + 45, 272}, 22, 9, 5), pal::white);
    FilledRect(c, x + 12, 306, x + 78, 312, Color{255, 255, 255, 200});
  }
  // The reception desk and the planner's corner with its flip chart stand.
  // The receptionist, an office worker, stands behind the desk, which hides him below the chest.
  DrawKind("figure", c, {452, 282, 497, 356}, {{"look", "0"}, {"pose", "9"}, {"dir", "3"}});
  FilledRect(c, 400, 330, 552, 420, Linear({0, 330}, Color::Hex(0x3a4250), {0, 420}, Color::Hex(0x22272f)));
  FilledRect(c, 396, 326, 556, 334, Color::Hex(0xd0453c));
  FilledRect(c, 0, 372, 132, 380, Color::Hex(0x3a3f48));
  // A plant and the way out.
  c.Fill(Ellipse(530, 402, 20, 8), Color::Hex(0x2a2e36));
  for (int i = 0; i < 7; ++i) c.Fill(Ellipse(530 + std::cos(i) * 14, 372 - i * 4, 12, 5), Color::Hex(0x2f7d45));
}

void SpriteAgencyHall(const SpriteArgs& a) {
  Canvas hall(800, 530, Color::Hex(0x000000));
  PaintAgency(hall);
  DrawView(a, hall);
}

// The wall of screens, frame f of five: a commercial runs across the four screens, its star
// sliding from one to the next, the last screen counting the viewers.
void SpriteScreenWall(const SpriteArgs& a) {
  Canvas& c = a.c;
  const int f = a.p.Integer("frame");
  const int l = a.r.left, t = a.r.top;
  const Color sky[] = {Color::Hex(0x1f3f8a), Color::Hex(0x8a1f5a), Color::Hex(0x1f7a5a), Color::Hex(0x7a5a1f)};
  for (int k = 0; k < 4; ++k) {
    const Rect s{l + 12 + k * 117, t + 26, l + 110 + k * 117, t + 126};
    FilledRect(c, s.left, s.top, s.right, s.bottom,
               Linear({0, double(s.top)}, sky[(k + f) % 4], {0, double(s.bottom)}, Shade(sky[(k + f) % 4], 0.4)));
    c.PushClip(s);
    const double cx = s.left + std::fmod(f * 24.0 + k * 20, s.Width() + 20.0) - 10;
    c.Fill(StarShape({cx, s.top + 44.0}, 18, 8, 5, f * 0.3), pal::gold);
    Words(c, {s.left, s.bottom - 26, s.right, s.bottom - 6}, k % 2 ? "BUY IT!" : "NEW!", 15, pal::white);
    c.PopClip();
    c.Fill(Ellipse(s.right - 6, s.top + 6, 3, 3), (k + f) % 2 ? Color::Hex(0xff4040) : Color::Hex(0x602020));
  }
}

// The planner at the flip chart, frame f of six: the rising curve of the sales grows a step a frame.
void SpritePlanner(const SpriteArgs& a) {
  Canvas& c = a.c;
  const int f = a.p.Integer("frame");
  const double l = a.r.left, t = a.r.top;
  // The chart on its stand.
  c.Fill(Stroke({{l + 30, t + 60}, {l + 18, t + 142}}, 2), Color::Hex(0x3a3f48));
  c.Fill(Stroke({{l + 90, t + 60}, {l + 102, t + 142}}, 2), Color::Hex(0x3a3f48));
  FilledRect(c, l + 18, t + 6, l + 102, t + 84, Color::Hex(0xfdfdf8));
  c.FrameRect({int(l) + 18, int(t) + 6, int(l) + 102, int(t) + 84}, Color::Hex(0x8a8a80), 2);
  FilledRect(c, l + 24, t + 76, l + 96, t + 77, Color::Hex(0x5a5a5a));
  FilledRect(c, l + 24, t + 14, l + 25, t + 77, Color::Hex(0x5a5a5a));
  std::vector<Pt> curve;
  for (int i = 0; i <= f + 1; ++i) curve.push_back({l + 26 + i * 11.0, t + 72 - i * i * 1.6 - i * 2});
  if (curve.size() >= 2) c.Fill(Stroke(curve, 1.8), Color::Hex(0xd0453c));
  // The planner beside it, his arm raised from the shoulder towards the chart: the hand at its end
  // holds the pointer stick, whose tip follows the curve's end.
  DrawKind("figure", c, {int(l) + 84, int(t) + 64, int(l) + 129, int(t) + 138},
           {{"look", "3"}, {"pose", "9"}, {"dir", "1"}});
  const Pt end = curve.back();
  // The arm reaches forwards and up, the hand before his face, left of his cap.
  const Pt shoulder{l + 101, t + 100}, hand{l + 90, t + 93};
  c.Fill(Stroke({shoulder, hand}, 3.0), Color::Hex(0xf2c14e));
  c.Fill(Stroke({hand, {end.x + 4, end.y + 4}}, 1.4), Color::Hex(0x4a3322));
  c.Fill(Ellipse(hand.x, hand.y, 1.8, 1.8), Color::Hex(0x8d5a3b));
}

// A medium's picture, 70 x 70: medium=1 newspaper, 2 radio, 3 posters, 4 magazines, 5 television;
// lit=yes the chosen one on its gold ground.
void SpriteAdMedium(const SpriteArgs& a) {
  Canvas& c = a.c;
  const Rect r = a.r;
  const bool lit = a.p.Flag("lit");
  FilledRect(c, r.left, r.top, r.right, r.bottom, Color::Hex(0xf5eedb));  // the form's paper in the corners
  Panel(c, r, lit ? Color::Hex(0xffe08a) : Color::Hex(0xe8e2d2), lit ? Color::Hex(0xf2b83e) : Color::Hex(0xd4ccb8),
        lit ? Color::Hex(0xd0453c) : Color::Hex(0x9a8e74), 6, lit ? 3 : 1);
  UnitMap m(r.Inset(10));
  const Color ink = Color::Hex(0x2a3440);
  switch (a.p.Integer("medium")) {
    case 1:  // newspaper
      FilledRect(c, m(0.05, 0.1).x, m(0, 0.1).y, m(0.95, 0).x, m(0, 0.92).y, pal::white);
      FilledRect(c, m(0.1, 0).x, m(0, 0.16).y, m(0.9, 0).x, m(0, 0.3).y, ink);
      for (int i = 0; i < 6; ++i)
        FilledRect(c, m(0.1, 0).x, m(0, 0.4 + i * 0.09).y, m(i % 2 ? 0.48 : 0.9, 0).x, m(0, 0.44 + i * 0.09).y,
                   Color::Hex(0x8a94a0));
      FilledRect(c, m(0.55, 0).x, m(0, 0.58).y, m(0.9, 0).x, m(0, 0.86).y, Color::Hex(0x3b7fd9));
      break;
    case 2:  // radio
      c.Fill(RoundRect(m(0.05, 0.3).x, m(0.05, 0.3).y, m(0.95, 0.92).x, m(0.95, 0.92).y, 5), Color::Hex(0x8a3a2a));
      c.Fill(Ellipse(m(0.32, 0.62).x, m(0.32, 0.62).y, m.S(0.2), m.S(0.2)), Color::Hex(0x2a1a10));
      FilledRect(c, m(0.6, 0).x, m(0, 0.45).y, m(0.88, 0).x, m(0, 0.58).y, Color::Hex(0xf2c14e));
      c.Fill(Stroke({m(0.2, 0.3), m(0.7, 0.04)}, 1.4), ink);
      break;
    case 3:  // poster on its stand
      FilledRect(c, m(0.08, 0.05).x, m(0, 0.05).y, m(0.92, 0).x, m(0, 0.7).y, Color::Hex(0x4bb45a));
      c.Fill(StarShape(m(0.5, 0.36), m.S(0.2), m.S(0.08), 5), pal::white);
      FilledRect(c, m(0.46, 0).x, m(0, 0.7).y, m(0.54, 0).x, m(0, 0.98).y, ink);
      break;
    case 4:  // magazines
      for (int k = 2; k >= 0; --k) {
        const double d = k * 0.1;
        FilledRect(c, m(0.15 + d, 0).x, m(0, 0.05 + d * 0.5).y, m(0.75 + d, 0).x, m(0, 0.9 + d * 0.5 - 0.1).y,
                   k == 0 ? Color::Hex(0xd0453c) : Shade(Color::Hex(0x7a3fa0), k * 0.2));
      }
      FilledRect(c, m(0.2, 0).x, m(0, 0.1).y, m(0.7, 0).x, m(0, 0.22).y, pal::white);
      c.Fill(Ellipse(m(0.45, 0.5).x, m(0.45, 0.5).y, m.S(0.16), m.S(0.16)), Color::Hex(0xf2c14e));
      break;
    default:  // television
      c.Fill(RoundRect(m(0.02, 0.12).x, m(0.02, 0.12).y, m(0.98, 0.82).x, m(0.98, 0.82).y, 5), Color::Hex(0x2a2e36));
      FilledRect(c, m(0.1, 0).x, m(0, 0.2).y, m(0.78, 0).x, m(0, 0.74).y, Color::Hex(0x3b7fd9));
      c.Fill(StarShape(m(0.44, 0.47), m.S(0.16), m.S(0.07), 5), pal::gold);
      c.Fill(Stroke({m(0.35, 0.12), m(0.22, -0.02)}, 1.2), ink);
      c.Fill(Stroke({m(0.55, 0.12), m(0.7, -0.02)}, 1.2), ink);
      FilledRect(c, m(0.3, 0).x, m(0, 0.82).y, m(0.7, 0).x, m(0, 0.92).y, ink);
      break;
  }
}

// The campaign's order form over the hall: a sheet of paper whose outside is the key, with the
// place of each medium, its day buttons, the reach meter, the total, the buy button, the list of
// the company's games with its scroll buttons, and the leave button.
void SpriteCampaignForm(const SpriteArgs& a) {
  Canvas& c = a.c;
  Panel(c, {150, 92, 672, 494}, Color::Hex(0xfbf6e8), Color::Hex(0xefe6cf), Color::Hex(0x6a5a3a), 8, 3);
  FilledRect(c, 320, 125, 500, 126, Color::Hex(0xb8a987));  // the line the game's title stands on
  const int litX[5] = {187, 277, 367, 457, 547};
  for (int k = 0; k < 5; ++k)
    DrawKind("ad_medium", c, {litX[k], 137, litX[k] + 70, 207}, {{"medium", std::to_string(k + 1)}});
  const int minusL[5] = {221, 312, 403, 494, 585};
  const int daysX[5] = {184, 275, 365, 455, 546};
  for (int k = 0; k < 5; ++k) {
    FilledRect(c, daysX[k] - 4, 224, minusL[k] - 1, 243, pal::white);
    c.FrameRect({daysX[k] - 4, 224, minusL[k] - 1, 243}, Color::Hex(0xb8a987), 1);
    for (int b = 0; b < 2; ++b) {
      const Rect face{minusL[k] + 1 + b * 21, 223, minusL[k] + 20 + b * 21, 242};
      ButtonFace(c, face, Color::Hex(0x45608f), false);
      Icon(c, b == 0 ? "minus" : "plus", face.Inset(4), pal::white);
    }
  }
  // The reach meter's slot, the total's box and the buy button (a cash stamp).
  FilledRect(c, 264, 257, 424, 274, Color::Hex(0x3a3f48));
  FilledRect(c, 262, 290, 420, 312, pal::white);
  c.FrameRect({262, 290, 420, 312}, Color::Hex(0xb8a987), 1);
  ButtonFace(c, {174, 331, 212, 371}, Color::Hex(0x4bb45a), false, 5);
  Words(c, {174, 331, 212, 371}, "BUY", 13, pal::white);
  // The game list, its scroll buttons and the leave button.
  Panel(c, {474, 256, 638, 372}, Color::Hex(0x5f87a8), Color::Hex(0x4a7090), Color::Hex(0x2c3d5c), 4, 2);
  for (int k = 0; k < 2; ++k) {
    const Rect face{454, k == 0 ? 326 : 347, 473, k == 0 ? 346 : 367};
    ButtonFace(c, face, Color::Hex(0x45608f), false);
    const double cx = face.left + face.Width() / 2.0, y0 = face.top + 6, y1 = face.bottom - 6;
    c.Fill(k == 0 ? Polygon({{cx, y0}, {face.right - 5.0, y1}, {face.left + 5.0, y1}})
                  : Polygon({{face.left + 5.0, y0}, {face.right - 5.0, y0}, {cx, y1}}),
           pal::white);
  }
  // The list's heading, between the day fields (to y 243) and the list (from y 256).
  Words(c, {474, 244, 638, 256}, "Your games", 11, Color::Hex(0x2c3d5c));
  ButtonFace(c, {615, 457, 645, 474}, Color::Hex(0x4d6fa8), false, 4);
  Icon(c, "close", {623, 459, 637, 473}, pal::white);
}

// The pressed pieces of the form: piece=minus|plus|buy|up|down, drawn opaque where they are.
void SpriteCampaignPressed(const SpriteArgs& a) {
  Canvas& c = a.c;
  const std::string piece = a.p.Need("piece");
  FilledRect(c, a.r.left, a.r.top, a.r.right, a.r.bottom, Color::Hex(0xf4eddb));
  if (piece == "buy") {
    ButtonFace(c, a.r, Color::Hex(0x2f8a3e), true, 5);
    Words(c, a.r.Offset(1, 1), "BUY", 13, pal::white);
  } else if (piece == "minus" || piece == "plus") {
    ButtonFace(c, a.r, Color::Hex(0x2c3d5c), true);
    Icon(c, piece, a.r.Inset(4).Offset(1, 1), pal::white);
  } else {
    FilledRect(c, a.r.left, a.r.top, a.r.right, a.r.bottom, Color::Hex(0x5f87a8));
    ButtonFace(c, a.r, Color::Hex(0x2c3d5c), true);
    const Rect f = a.r;
    const double cx = f.left + f.Width() / 2.0 + 1, y0 = f.top + 7, y1 = f.bottom - 5;
    c.Fill(piece == "up" ? Polygon({{cx, y0}, {f.right - 4.0, y1}, {f.left + 6.0, y1}})
                         : Polygon({{f.left + 6.0, y0}, {f.right - 4.0, y0}, {cx, y1}}),
           pal::white);
  }
}

// The survey's board: a hall wall with the big table of the fifteen genres (their names at the
// left of the rows, the price tag and the bar's track at the right) and the leave button.
void SpriteSurveyBoard(const SpriteArgs& a) {
  Canvas& c = a.c;
  FilledRect(c, 0, 0, 800, 420, Linear({0, 0}, Color::Hex(0x3a4a5e), {0, 420}, Color::Hex(0x2a3646)));
  FilledRect(c, 0, 420, 800, 600, Linear({0, 420}, Color::Hex(0x5a4a3a), {0, 600}, Color::Hex(0x2e261e)));
  FilledRect(c, 0, 416, 800, 422, Color::Hex(0x1a2230));
  // The pollsters with their clipboards beside the board.
  DrawKind("figure", c, {92, 372, 137, 446}, {{"look", "6"}, {"pose", "9"}, {"dir", "2"}});
  DrawKind("figure", c, {718, 372, 763, 446}, {{"look", "9"}, {"pose", "9"}, {"dir", "1"}});
  for (double x : {132.0, 716.0}) {
    FilledRect(c, x, 400, x + 14, 418, Color::Hex(0x9a7a50));
    FilledRect(c, x + 2, 403, x + 12, 416, pal::white);
  }
  Words(c, {20, 30, 200, 56}, "TOWN SURVEY", 18, Color::Hex(0xf2c14e));
  Panel(c, {216, 84, 690, 500}, Color::Hex(0xfbf6e8), Color::Hex(0xeee4cc), Color::Hex(0x6a5a3a), 8, 3);
  Words(c, {216, 92, 690, 124}, "WHAT THE TOWN LIKES BEST", 22, Color::Hex(0x2c3d5c));
  for (const genres::Genre& genre : genres::kGenres) {
    const int g = genre.number;
    const int top = 139 + 17 * (g - 1);
    FilledRect(c, 245, top, 664, top + 16, g % 2 ? Color::Hex(0xf2ead4) : Color::Hex(0xe6dcc0));
    Words(c, {252, top, 430, top + 16}, std::string(genre.name), 12, Color::Hex(0x2a3440), Align::Left);
    FilledRect(c, 432, top, 499, top + 15, Color::Hex(0x9aa4b0));
    Words(c, {432, top, 499, top + 15}, "$5,000", 11, pal::white);
    const int barTop = g == 1 ? 141 : 157 + 17 * (g - 2);
    FilledRect(c, 505, barTop, 655, barTop + 13, Color::Hex(0xd8cfb4));
  }
  Words(c, {216, 404, 690, 424}, "Point at a genre and click: we ask the people in the street.", 12,
        Color::Hex(0x5d6b80), Align::Center, false);
  ButtonFace(c, {648, 457, 681, 477}, Color::Hex(0x4d6fa8), false, 4);
  Icon(c, "close", {657, 460, 671, 474}, pal::white);
}

// The survey's pieces: piece=bar (the count's bar), lit (a row's price tag lit) or leave (pressed).
void SpriteSurveyPiece(const SpriteArgs& a) {
  Canvas& c = a.c;
  const std::string piece = a.p.Need("piece");
  if (piece == "bar") {
    c.GradientRect(a.r, Color::Hex(0xd0453c), Color::Hex(0xf2c14e), false);
  } else if (piece == "lit") {
    FilledRect(c, a.r.left, a.r.top, a.r.right, a.r.bottom, Color::Hex(0x2f8a3e));
    Words(c, a.r, "$5,000", 11, pal::white);
  } else {
    FilledRect(c, a.r.left, a.r.top, a.r.right, a.r.bottom, Color::Hex(0xfbf6e8));
    ButtonFace(c, a.r, Color::Hex(0x4d6fa8), true, 4);
    Icon(c, "close", {a.r.left + 10, a.r.top + 4, a.r.left + 24, a.r.top + 18}, pal::white);
  }
}

// The job centre's board of the market survey, the way into it: a notice board with a bar chart.
void SpriteSurveyNotice(const SpriteArgs& a) {
  Canvas& c = a.c;
  const Rect r = a.r;
  Panel(c, r, Color::Hex(0x2c3d5c), Color::Hex(0x1b2536), Color::Hex(0x0a0e16), 5, 3);
  Words(c, {r.left, r.top + 8, r.right, r.top + 30}, "MARKET SURVEY", 15, pal::gold);
  const Rect chart{r.left + 16, r.top + 40, r.right - 16, r.bottom - 40};
  FilledRect(c, chart.left, chart.top, chart.right, chart.bottom, Color::Hex(0xfbf6e8));
  const double heights[6] = {0.5, 0.8, 0.35, 0.65, 0.95, 0.45};
  const Color cols[3] = {Color::Hex(0xd0453c), Color::Hex(0x3b7fd9), Color::Hex(0x4bb45a)};
  const double w = (chart.Width() - 14) / 6.0;
  for (int i = 0; i < 6; ++i) {
    const double x = chart.left + 7 + i * w;
    FilledRect(c, x + 2, chart.bottom - 4 - (chart.Height() - 12) * heights[i], x + w - 2, chart.bottom - 4,
               cols[i % 3]);
  }
  Words(c, {r.left, r.bottom - 34, r.right, r.bottom - 10}, "$5,000 a question", 13, pal::white);
}

const SpriteKinds kMarketingKinds{
    {"agency_hall", SpriteAgencyHall},
    {"screen_wall", SpriteScreenWall},
    {"planner", SpritePlanner},
    {"ad_medium", SpriteAdMedium},
    {"campaign_form", SpriteCampaignForm},
    {"campaign_pressed", SpriteCampaignPressed},
    {"survey_board", SpriteSurveyBoard},
    {"survey_piece", SpriteSurveyPiece},
    {"survey_notice", SpriteSurveyNotice},
};

}  // namespace
