#include "office/person_names.h"

int32_t g_nameTextColour = 0;

// Still to come with the staff groups: the three name tables and their drawing. Until then a name
// draws nothing.
void DrawPersonNameA(int32_t, int32_t, int32_t) {}
void DrawPersonNameB(int32_t, int32_t, int32_t) {}
void DrawPersonNameC(int32_t, int32_t, int32_t) {}
