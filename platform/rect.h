#pragma once

// The one rectangle of the program: left, top, right, bottom. As the source of a copy, a clip or
// the place of a picture it is right and bottom exclusive; as a hit area (engine/controls.h) it
// holds the pointer when left < x <= right and top < y <= bottom. The platform, the game and the
// data-pack generator all draw with this one.
#include <cstdint>

struct Rect {
  int32_t left, top, right, bottom;
  constexpr bool operator==(const Rect&) const = default;

  constexpr int32_t Width() const { return right - left; }
  constexpr int32_t Height() const { return bottom - top; }
  // Covers no pixel.
  constexpr bool Empty() const { return right <= left || bottom <= top; }
  // The part both cover; empty when they do not meet.
  constexpr Rect Intersect(const Rect& o) const {
    return {left > o.left ? left : o.left, top > o.top ? top : o.top, right < o.right ? right : o.right,
            bottom < o.bottom ? bottom : o.bottom};
  }
  // Shrunk by d on every side (grown when d is negative).
  constexpr Rect Inset(int32_t d) const { return {left + d, top + d, right - d, bottom - d}; }
  constexpr Rect Offset(int32_t dx, int32_t dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
};
