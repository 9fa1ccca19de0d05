#include "clock/statements.h"

int32_t g_showClosedStatement = 0;
int32_t g_showRunningStatement = 0;
