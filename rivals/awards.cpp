#include "rivals/awards.h"

#include "clock/clock.h"

// Still to come with the awards: while g_awardYear is 1 or more, the popup holds the modal lock,
// shows the three best-rated games released in that year, sets the award goal flags for the
// player's places and clears g_awardYear on its close button. Until then the ended year stays
// announced in g_awardYear and nothing is shown or locked.
void UpdateYearAwardsPopup() {
  if (g_awardYear < 1) return;
}
