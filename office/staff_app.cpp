// The laptop's staff application.
#include "office/laptop.h"

// Still to come: the staff groups' tabs, the employee sheet with name, group, wage, age, skill
// rating, mood and skill stars, and the page buttons. Until then the page shows its lit button.
void DrawStaffApp() { DrawLaptopPicture(kStaffAppLit, 12, 224); }
