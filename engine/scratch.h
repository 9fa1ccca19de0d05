#pragma once

#include <cstdint>

// Loop indices and work values shared between functions; each user sets them before reading.
// They are saved with the game, so each step leaves them at the value it always has.
//
// The rule: a loop that counts (or sums) in one of them must call nothing that writes the same
// value, directly or further down: a letter or notice it opens, a day step, a speed change (which
// snaps the street's figures in g_loopI), a sound, a drawing helper. A loop that needs such a call
// counts in a counter of its own, keeps the shared value in step with it and leaves it at the value
// the loop ends with (as RunStaffDay does).
//
// The check: every loop that counts in a shared value opens its body with LOOP_HOLDS(the value),
// and a loop that sums in one holds it again after its own write, over the calls that follow. In
// the checked build (build-asan/, VANTORIC_LOOP_HOLDS) a hold remembers the value and, when the step
// ends (at the body's end, a continue, a break or a return), ends the program naming the loop's
// file and line, the value and what it held and now holds, if a callee changed it. In the other
// builds it is nothing.
extern int32_t g_loopI;
extern int32_t g_loopJ;
extern int32_t g_loopK;
extern int32_t g_loopL;
extern int32_t g_loopM;
extern int32_t g_scratchA;
extern int32_t g_scratchB;
extern int32_t g_scratchC;
extern int32_t g_scratchD;
extern int32_t g_scratchE;
extern int32_t g_scratchF;

#ifdef VANTORIC_LOOP_HOLDS
#include <cstdio>
#include <cstdlib>

// One step's hold on a shared value: what the loop left in it, checked when the step ends.
class LoopHold {
 public:
  LoopHold(const int32_t& value, const char* name, const char* file, int line)
      : value_(value), held_(value), name_(name), file_(file), line_(line) {}
  LoopHold(const LoopHold&) = delete;
  LoopHold& operator=(const LoopHold&) = delete;
  ~LoopHold() {
    if (value_ == held_) return;
    std::fprintf(stderr, "%s:%d: the loop holds %s, which changed during the step: %d became %d\n", file_, line_, name_,
                 static_cast<int>(held_), static_cast<int>(value_));
    std::abort();
  }

 private:
  const int32_t& value_;
  const int32_t held_;
  const char* name_;
  const char* file_;
  int line_;
};

#define LOOP_HOLD_NAME_(line) loopHold##line
#define LOOP_HOLD_NAME(line) LOOP_HOLD_NAME_(line)
#define LOOP_HOLDS(value) const LoopHold LOOP_HOLD_NAME(__LINE__)((value), #value, __FILE__, __LINE__)
#else
#define LOOP_HOLDS(value) static_cast<void>(sizeof(value))
#endif
