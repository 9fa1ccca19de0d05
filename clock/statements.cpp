#include "clock/statements.h"

int32_t g_money = 0;
int32_t g_runningAccounts[kAccountCount] = {};
int32_t g_closedAccounts[kAccountCount] = {};
int32_t g_closedStatementDate[2] = {};
StatementRecord g_previousStatement = {};
StatementRecord g_statementBeforePrevious = {};

int32_t g_showClosedStatement = 0;
int32_t g_showRunningStatement = 0;
