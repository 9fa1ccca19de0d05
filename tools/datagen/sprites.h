// The library of named procedural drawings that layouts place with
// `sprite L T R B kind=NAME ...`. Every kind is registered in the one table
// of sprites.cpp; a new kind is a drawing function and one line there.
#pragma once

#include <string>
#include <vector>

#include "bmp.h"
#include "canvas.h"
#include "params.h"

struct SpriteArgs {
    Canvas& c;
    IRect r;            // the element's rectangle; drawing is clipped to it
    const Params& p;    // the element's parameters (with col, row, index of a repeat)
    KeyKind key;        // the sheet's colour key
};

using SpriteFn = void (*)(const SpriteArgs&);

// The drawing of a kind, or nullptr when no such kind exists.
SpriteFn findSprite(const std::string& kind);
std::vector<std::string> spriteKinds();
