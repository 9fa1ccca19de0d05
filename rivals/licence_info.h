#pragma once

// What the status bar and the concept editor show of a licence: its two lines of
// text\lizenzen.txt and its stars.
#include <cstdint>

constexpr int32_t kLastLicenceId = 116;

// The line of text\lizenzen.txt with the name of licence 1..116; its second line follows.
int32_t LicenceNameLine(int32_t licenceId);
// The stars 1..7 of a licence.
int32_t LicenceStars(int32_t licenceId);
