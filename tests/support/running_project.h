#pragma once

#include <cstdint>

namespace support {

// A project at work on the current game record, in `durationMode` (0 thirty fixed days, 1 until
// every task is done): A1 (skills 3, 4, 2, 3, 6 days on the current cell) holds the base block of
// 4 cells and task 2 (3 cells), B1 (skills 2, 5, 2, 2, 5 days) task 22 (6 cells); the plan holds the
// same cells; the first extra is chosen; the work has started.
void SetUpRunningProject(int32_t durationMode);

}  // namespace support
