#pragma once

// The new-game screen.
#include <cstdint>

// Difficulty 0..2 and the company logo 0..12 chosen on the screen.
extern int32_t g_difficulty;
extern int32_t g_companyLogo;

void RunNewGameScene();
