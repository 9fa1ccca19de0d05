#pragma once

// The bank: loans, savings, fixed deposits and the overview popup.
#include <cstdint>

extern int32_t g_showBankOverview;

void RunBankScene();
