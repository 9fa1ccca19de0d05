#include "rivals/release_days.h"

// Still to come with the rivals: the two release countdowns, the released game in the lowest free
// game record (occupied, finished, owned by the rival, with its market values), the rival's share
// brought back into 0..200 and letters 42 and 43. Until then the rivals release nothing.
void ReleaseRivalGames() {}
