// The hints over the street's places.
#include "street/street_steps.h"

// Still to come with the street's routes: the bubble naming the door, room or object under the
// pointer. Until then no hint is shown.
void UpdateHoverHints() {}
