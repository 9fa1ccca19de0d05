#include "app_icon.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "art.h"
#include "platform/backend.h"

const std::vector<int>& AppIconSizes() {
  static const std::vector<int> sizes = {16, 24, 32, 48, 64, 128, 256};
  return sizes;
}

// A monitor with the sales of a game rising on its screen and a gold coin before it: a company
// that makes games and sells them. Small sizes keep only the tile, the screen, the bars and the
// coin.
Canvas DrawAppIcon(int size) {
  Canvas c(size, size);
  const UnitMap u(0, 0, size, size);
  const bool small = size < 32;
  auto box = [&](double l, double t, double r, double b, double radius) {
    return RoundRect(u(l, t).x, u(l, t).y, u(r, b).x, u(r, b).y, u.S(radius));
  };
  // The tile.
  c.Fill(box(0.02, 0.02, 0.98, 0.98, 0.2), Linear(u(0, 0), pal::uiLight, u(0, 1), pal::uiDark));
  // The monitor: its frame, stand and screen.
  if (!small) {
    c.Fill(Polygon({u(0.43, 0.66), u(0.57, 0.66), u(0.6, 0.79), u(0.4, 0.79)}), pal::steel);
    c.Fill(box(0.28, 0.77, 0.72, 0.84, 0.03), Shade(pal::steel, -0.25));
  }
  c.Fill(box(0.1, 0.14, 0.9, 0.7, 0.06), Linear(u(0, 0.14), Shade(pal::steel, 0.35), u(0, 0.7), pal::steel));
  const double inset = small ? 0.07 : 0.05;
  c.Fill(box(0.1 + inset, 0.14 + inset, 0.9 - inset, 0.7 - inset, 0.02),
         Linear(u(0, 0.2), Color::Hex(0x0e2a4a), u(0, 0.65), Color::Hex(0x17406f)));
  // Four bars of sales, each higher than the one before.
  const double base = 0.7 - inset - 0.04;
  const double heights[] = {0.1, 0.18, 0.27, 0.36};
  for (int i = 0; i < 4; ++i) {
    const double l = 0.22 + i * 0.13;
    c.Fill(RectShape(u(l, 0).x, u(0, base - heights[i]).y, u(l + 0.09, 0).x, u(0, base).y),
           Linear(u(0, base - heights[i]), Shade(pal::green, 0.3), u(0, base), Shade(pal::green, -0.2)));
  }
  // The rising line over the bars, with its arrowhead.
  if (!small) {
    const double w = 0.025;
    const Pt points[] = {u(0.2, 0.5), u(0.38, 0.4), u(0.5, 0.44), u(0.74, 0.25)};
    for (int i = 0; i + 1 < 4; ++i) c.Fill(Capsule(points[i], points[i + 1], u.S(w)), pal::gold);
    c.Fill(Polygon({u(0.8, 0.2), u(0.69, 0.22), u(0.77, 0.31)}), pal::gold);
  }
  // The coin, with its rim and a bright edge.
  const double cx = 0.74, cy = 0.74, r = small ? 0.22 : 0.19;
  c.Fill(Ellipse(u(cx, 0).x, u(0, cy + 0.02).y, u.Sx(r), u.Sy(r)), Shade(pal::goldDark, -0.3).WithAlpha(160));
  c.Fill(Ellipse(u(cx, 0).x, u(0, cy).y, u.Sx(r), u.Sy(r)), pal::goldDark);
  c.Fill(Ellipse(u(cx, 0).x, u(0, cy).y, u.Sx(r * 0.82), u.Sy(r * 0.82)),
         Radial(u(cx - 0.05, cy - 0.05), u.S(r), Shade(pal::gold, 0.4), pal::gold));
  if (!small) {
    // A ring struck into its face and a star in the middle.
    c.Fill(Ellipse(u(cx, 0).x, u(0, cy).y, u.Sx(r * 0.62), u.Sy(r * 0.62)), Shade(pal::goldDark, 0.15));
    c.Fill(Ellipse(u(cx, 0).x, u(0, cy).y, u.Sx(r * 0.54), u.Sy(r * 0.54)), pal::gold);
    std::vector<Pt> star;
    for (int i = 0; i < 10; ++i) {
      const double a = -M_PI / 2 + i * M_PI / 5, d = (i % 2 ? 0.2 : 0.46) * r;
      star.push_back(u(cx + d * std::cos(a), cy + d * std::sin(a)));
    }
    c.Fill(Polygon(star), pal::goldDark);
  }
  return c;
}

bool AppIconPng(int size, std::string* bytes) {
  const Canvas icon = DrawAppIcon(size);
  std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const Color p = icon.Get(x, y);
      uint8_t* out = &rgba[(static_cast<size_t>(y) * size + x) * 4];
      out[0] = p.r;
      out[1] = p.g;
      out[2] = p.b;
      out[3] = p.a;
    }
  }
  return EncodeRgbaPng(size, size, rgba.data(), bytes);
}

bool WriteAppIcons(const std::string& folder, std::string* error) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  for (int size : AppIconSizes()) {
    const std::string path = folder + "/vantoric-" + std::to_string(size) + ".png";
    std::string bytes;
    FILE* f = AppIconPng(size, &bytes) ? std::fopen(path.c_str(), "wb") : nullptr;
    const bool written = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (!f || std::fclose(f) != 0 || !written) {
      *error = "cannot write " + path;
      return false;
    }
  }
  return true;
}
