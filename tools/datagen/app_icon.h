// The game's icon for the desktop: one drawing in unit coordinates, painted afresh at each size so
// that every size is sharp.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"

// The sizes the icon is written at (the hicolor theme's usual ones).
const std::vector<int>& AppIconSizes();
// The icon at a size, on a transparent ground.
Canvas DrawAppIcon(int size);
// The icon at a size as a PNG with alpha; false when it cannot be encoded.
bool AppIconPng(int size, std::string* bytes);
// Writes vantoric-SIZE.png for every size into a folder; false when one cannot be written.
bool WriteAppIcons(const std::string& folder, std::string* error);
