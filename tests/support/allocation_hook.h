#pragma once

// The test program's own operator new and delete: allocations counted on the thread that asks for
// it, and an allocation made to fail as memory that has run out. Only the test program has them.
namespace support {

// Counting the allocations of this thread from now on (true), or no more (false); the count since
// counting began.
void CountAllocations(bool on);
int AllocationsCounted();
// The allocation `allowed` + 1 of this thread from now on throws std::bad_alloc (the nothrow form
// gives nullptr), once; the ones before and after it are made. A negative count: none fails.
void FailAllocationAfter(int allowed);
// Whether the allocation made to fail has failed since FailAllocationAfter.
bool AllocationFailed();

}  // namespace support
