/*
 * Maps kind names to drawing functions and draws by name through that map. SpriteKinds
 * constructors fill it during static initialisation, and FindSprite and SpriteKindNames read it.
 * DrawKind looks a kind up and runs it with a parameter set of its own inside a clip.
 */
#include "sprites.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>

#include "art.h"

namespace {

// A vector icon of the icon set: name=..., color=..., on an optional badge.
void SpriteIcon(const SpriteArgs& a) {
  Rect r = a.r;
  if (a.p.Has("badge")) {
    Panel(a.c, r, Shade(a.p.Colour("badge"), 0.15), Shade(a.p.Colour("badge"), -0.2), pal::ink,
          a.p.Number("radius", 4));
    // Padding counts only with a badge; without one the icon fills the whole rectangle.
    int in = a.p.Integer("padding", 3);
    r = r.Inset(in);
  }
  if (!IconExists(a.p.Need("name"))) a.p.Fail("no icon named " + a.p.Str("name"));
  Icon(a.c, a.p.Str("name"), r, a.p.Colour("color", pal::white));
}

// Every registered kind; filled by the files' SpriteKinds objects before main runs.
std::map<std::string, SpriteFn>& Registry() {
  // Built on first call, so registration works whichever file's static objects are initialised
  // first.
  static std::map<std::string, SpriteFn> kinds;
  return kinds;
}

const SpriteKinds kIconKinds{{"icon", SpriteIcon}};

}  // namespace

SpriteKinds::SpriteKinds(std::initializer_list<SpriteKind> kinds) {
  for (const SpriteKind& k : kinds) {
    // emplace keeps the first entry and reports false for a repeated name.
    if (!Registry().emplace(k.name, k.draw).second) {
      std::fprintf(stderr, "vantoric-datagen: sprite kind '%s' is registered twice\n", k.name);
      std::abort();
    }
  }
}

SpriteFn FindSprite(const std::string& kind) {
  auto it = Registry().find(kind);
  return it == Registry().end() ? nullptr : it->second;
}

std::vector<std::string> SpriteKindNames() {
  std::vector<std::string> out;
  for (const auto& [k, v] : Registry()) out.push_back(k);
  return out;
}

void DrawKind(const std::string& kind, Canvas& c, Rect r,
              std::initializer_list<std::pair<const char*, std::string>> values) {
  SpriteFn fn = FindSprite(kind);
  if (!fn) throw std::runtime_error("no sprite kind named " + kind);
  Params p(kind);
  for (const auto& [k, v] : values) p.Set(k, v);
  c.PushClip(r);
  fn(SpriteArgs{c, r, p, KeyKind::None});
  c.PopClip();
}

Pt PointParam(const SpriteArgs& a, const std::string& key, Pt def) {
  if (!a.p.Has(key)) return def;
  std::string s = a.p.Str(key);
  size_t comma = s.find(',');
  if (comma == std::string::npos) a.p.Fail(key + " must be x,y");
  try {
    // "12,-5" splits at index 2 into 12 and -5; stod throws when a half has no leading number.
    return {std::stod(s.substr(0, comma)), std::stod(s.substr(comma + 1))};
  } catch (const std::exception&) {
    a.p.Fail(key + " must be x,y");
  }
}

void DrawView(const SpriteArgs& a, const Canvas& whole) {
  const Pt view = PointParam(a, "view", {0, 0});
  // With view=30,10 and the element at 100,50, the picture goes to 70,40, so its point 30,10 lands
  // on 100,50. Fractions are cut towards zero.
  a.c.Draw(whole, a.r.left - static_cast<int>(view.x), a.r.top - static_cast<int>(view.y));
}
