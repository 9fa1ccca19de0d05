#pragma once

// The month accounts and the statement popups.
#include <cstdint>

extern int32_t g_showClosedStatement;
extern int32_t g_showRunningStatement;
