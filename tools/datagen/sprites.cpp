#include "sprites.h"

#include <map>

#include "art.h"
#include "sprite_kinds.h"

// A vector icon of the icon set: name=..., color=..., on an optional badge.
void spriteIcon(const SpriteArgs& a) {
    IRect r = a.r;
    if (a.p.has("badge")) {
        panel(a.c, r, shade(a.p.color("badge"), 0.15), shade(a.p.color("badge"), -0.2), pal::ink, a.p.number("radius", 4));
        int in = a.p.integer("padding", 3);
        r = r.inset(in);
    }
    if (!iconExists(a.p.need("name"))) a.p.fail("no icon named " + a.p.str("name"));
    icon(a.c, a.p.str("name"), r, a.p.color("color", pal::white));
}

namespace {

// The one table of sprite kinds.
const std::map<std::string, SpriteFn>& kinds() {
    static const std::map<std::string, SpriteFn> t = {
        {"bitmap_font", spriteBitmapFont},
        {"icon", spriteIcon},
    };
    return t;
}

}  // namespace

SpriteFn findSprite(const std::string& kind) {
    auto it = kinds().find(kind);
    return it == kinds().end() ? nullptr : it->second;
}

std::vector<std::string> spriteKinds() {
    std::vector<std::string> out;
    for (const auto& [k, v] : kinds()) out.push_back(k);
    return out;
}
