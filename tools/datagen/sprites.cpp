#include "sprites.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>

#include "art.h"

namespace {

// A vector icon of the icon set: name=..., color=..., on an optional badge.
void spriteIcon(const SpriteArgs& a) {
  Rect r = a.r;
  if (a.p.has("badge")) {
    panel(a.c, r, shade(a.p.color("badge"), 0.15), shade(a.p.color("badge"), -0.2), pal::ink, a.p.number("radius", 4));
    int in = a.p.integer("padding", 3);
    r = r.Inset(in);
  }
  if (!iconExists(a.p.need("name"))) a.p.fail("no icon named " + a.p.str("name"));
  icon(a.c, a.p.str("name"), r, a.p.color("color", pal::white));
}

// Every registered kind; filled by the files' SpriteKinds objects before main runs.
std::map<std::string, SpriteFn>& registry() {
  static std::map<std::string, SpriteFn> kinds;
  return kinds;
}

const SpriteKinds kIconKinds{{"icon", spriteIcon}};

}  // namespace

SpriteKinds::SpriteKinds(std::initializer_list<SpriteKind> kinds) {
  for (const SpriteKind& k : kinds) {
    if (!registry().emplace(k.name, k.draw).second) {
      std::fprintf(stderr, "vantoric-datagen: sprite kind '%s' is registered twice\n", k.name);
      std::abort();
    }
  }
}

SpriteFn findSprite(const std::string& kind) {
  auto it = registry().find(kind);
  return it == registry().end() ? nullptr : it->second;
}

std::vector<std::string> spriteKinds() {
  std::vector<std::string> out;
  for (const auto& [k, v] : registry()) out.push_back(k);
  return out;
}

void drawKind(const std::string& kind, Canvas& c, Rect r,
              std::initializer_list<std::pair<const char*, std::string>> values) {
  SpriteFn fn = findSprite(kind);
  if (!fn) throw std::runtime_error("no sprite kind named " + kind);
  Params p(kind);
  for (const auto& [k, v] : values) p.set(k, v);
  c.pushClip(r);
  fn(SpriteArgs{c, r, p, KeyKind::None});
  c.popClip();
}

Pt pointParam(const SpriteArgs& a, const std::string& key, Pt def) {
  if (!a.p.has(key)) return def;
  std::string s = a.p.str(key);
  size_t comma = s.find(',');
  if (comma == std::string::npos) a.p.fail(key + " must be x,y");
  try {
    return {std::stod(s.substr(0, comma)), std::stod(s.substr(comma + 1))};
  } catch (const std::exception&) {
    a.p.fail(key + " must be x,y");
  }
}

void drawView(const SpriteArgs& a, const Canvas& whole) {
  const Pt view = pointParam(a, "view", {0, 0});
  a.c.draw(whole, a.r.left - static_cast<int>(view.x), a.r.top - static_cast<int>(view.y));
}
