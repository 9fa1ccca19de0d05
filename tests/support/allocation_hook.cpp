// The test program's operator new and delete over malloc and free. GCC takes the replaced
// operators' malloc and free for a mismatch with new and delete. The nothrow forms are replaced
// too, so that no memory of one family is given back to the other (the sanitizers' own nothrow new
// would otherwise meet the free below).
#include "tests/support/allocation_hook.h"

#include <cstdlib>
#include <new>

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {

thread_local bool t_counting = false;
thread_local int t_counted = 0;
thread_local int t_untilFailure = -1;  // allocations still made before the one that fails
thread_local bool t_failed = false;

// Counts an allocation; true for the one that is to fail.
bool Fails() {
  if (t_counting) ++t_counted;
  if (t_untilFailure < 0) return false;
  if (t_untilFailure-- > 0) return false;
  t_failed = true;
  return true;
}

}  // namespace

namespace support {

void CountAllocations(bool on) {
  if (on && !t_counting) t_counted = 0;
  t_counting = on;
}
int AllocationsCounted() { return t_counted; }
void FailAllocationAfter(int allowed) {
  t_untilFailure = allowed;
  t_failed = false;
}
bool AllocationFailed() { return t_failed; }

}  // namespace support

void* operator new(size_t bytes) {
  if (!Fails()) {
    if (void* p = std::malloc(bytes ? bytes : 1)) return p;
  }
  throw std::bad_alloc();
}
void* operator new(size_t bytes, const std::nothrow_t&) noexcept {
  return Fails() ? nullptr : std::malloc(bytes ? bytes : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
