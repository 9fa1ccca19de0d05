// Built by the test HitArea.SwappedRangesDoNotCompile: with SWAPPED defined, the y range stands
// where the x range belongs, and the build must fail; without it, the same area builds.
#include "engine/controls.h"

#ifdef SWAPPED
constexpr HitArea kArea{YRange{50, 80}, XRange{100, 200}};
#else
constexpr HitArea kArea{XRange{100, 200}, YRange{50, 80}};
#endif

int main() { return kArea.left == 100 ? 0 : 1; }
