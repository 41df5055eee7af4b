// Failure injection for the tests: the program is linked with the linker's symbol wrapping, so that every call
// of the allocation functions and of the file system calls made by the linked objects goes through a counter
// here first. Armed, the counter makes the n-th call fail as the real function fails when memory is exhausted
// or a disk gives an error: a null pointer or std::bad_alloc, -1 or a short count with errno EIO.
#pragma once

#include <cstdint>
#include <functional>

namespace fault {

enum class Kind { kAllocation, kSystemCall };

// Starts counting the calls of `kind` afresh; the n-th call from now fails (1 is the next call).
void Arm(Kind kind, int64_t n);
// Stops counting; Fired and Calls keep their values until the next Arm.
void Disarm(Kind kind);
// Whether the armed failure happened.
bool Fired(Kind kind);
// The calls of `kind` counted while armed.
int64_t Calls(Kind kind);

// Runs `operation` for n = 1, 2, ... until a run passes without its failure firing, and that run must succeed.
// The operation prepares what it needs undisturbed, calls Arm(kind, n) just before the calls under test and
// Disarm(kind) just after, checks that a failed run failed the way the interface says, cleans up, and returns
// whether it succeeded. Past the first few hundred calls the runs are sampled, so that an operation with many
// calls stays quick. Returns the number of calls of the undisturbed run.
int64_t EachFailure(Kind kind, const std::function<bool(int64_t n)>& operation);

}  // namespace fault
