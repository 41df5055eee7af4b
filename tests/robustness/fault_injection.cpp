/*
 * Sends allocation and file calls through per-thread counters, one for each Kind, and turns a
 * chosen call into a failure before the real function is reached. Arm resets a counter, the
 * __wrap_ functions consult it through Fails or FailsWithEio, and Disarm stops the counting but
 * leaves the outcome readable. EachFailure first runs the operation undisturbed to learn how many
 * calls it makes, then repeats it with the failing position moving forward. The operation itself
 * has to arm the counter.
 */
#include "fault_injection.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/types.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <new>

extern "C" {
// Under the linker's symbol wrapping, __real_X is bound to the original X, and calls to X from the
// linked objects land in __wrap_X. The _Znwm and _Znam names are the mangled forms of operator new
// and operator new[] where size_t is unsigned long.
void* __real_malloc(size_t n);
void* __real_calloc(size_t count, size_t n);
void* __real_realloc(void* p, size_t n);
void* __real__Znwm(size_t n);
void* __real__Znam(size_t n);
void* __real__ZnwmRKSt9nothrow_t(size_t n, const std::nothrow_t& tag) noexcept;
void* __real__ZnamRKSt9nothrow_t(size_t n, const std::nothrow_t& tag) noexcept;
int __real_open(const char* path, int flags, ...);
FILE* __real_fopen(const char* path, const char* mode);
ssize_t __real_read(int fd, void* buf, size_t n);
ssize_t __real_write(int fd, const void* buf, size_t n);
size_t __real_fread(void* buf, size_t size, size_t count, FILE* f);
size_t __real_fwrite(const void* buf, size_t size, size_t count, FILE* f);
char* __real_fgets(char* buf, int n, FILE* f);
off_t __real_lseek(int fd, off_t offset, int whence);
int __real_fseek(FILE* f, long offset, int whence);
long __real_ftell(FILE* f);
}

namespace fault {
namespace {

struct Counter {
  int64_t calls = 0;
  // One-based and compared for equality: with 3, calls 1 and 2 pass, call 3 fails and call 4
  // passes again, so the code that handles the failure runs undisturbed.
  int64_t failAt = 0;
  bool fired = false;
  bool armed = false;
};

// Only the test's thread is counted: the wrapped objects run in it alone while a counter is armed.
thread_local Counter counters[2];

Counter& Of(Kind kind) {
  return counters[static_cast<int>(kind)];
}

// Counts one call; true when this call is the one to fail.
bool Fails(Kind kind) {
  Counter& c = Of(kind);
  // Tested before the increment, so that preparation and cleanup outside the armed stretch do not
  // shift the position of the failing call.
  if (!c.armed) return false;
  if (++c.calls != c.failAt) return false;
  c.fired = true;
  return true;
}

bool FailsWithEio() {
  if (!Fails(Kind::kSystemCall)) return false;
  errno = EIO;
  return true;
}

}  // namespace

void Arm(Kind kind, int64_t n) {
  // Replaces the whole counter, so neither the count nor the fired mark of an earlier run
  // survives.
  Of(kind) = Counter{0, n, false, true};
}

void Disarm(Kind kind) {
  Of(kind).armed = false;
}

bool Fired(Kind kind) {
  return Of(kind).fired;
}

int64_t Calls(Kind kind) {
  return Of(kind).calls;
}

int64_t EachFailure(Kind kind, const std::function<bool(int64_t n)>& operation) {
  constexpr int64_t kEvery = 400;    // each of the first calls fails in turn
  constexpr int64_t kSamples = 600;  // past those, about this many more runs
  // A position the count does not reach: the run is counted but nothing fails.
  constexpr int64_t kNever = INT64_MAX;
  const auto failures = [] {
    return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
  };
  const bool undisturbed = operation(kNever);
  Disarm(kind);
  const int64_t total = Calls(kind);
  EXPECT_TRUE(undisturbed) << "the operation fails without an injected failure";
  if (!undisturbed) return total;
  const int before = failures();
  // Up to 400 calls the step is 1. With 1600 calls it is (1600 - 400) / 600 = 2, so the positions
  // go on 400, 402, 404. With 900 calls the division gives 0, and the lower bound of 1 keeps the
  // loop moving.
  const int64_t step = total <= kEvery ? 1 : std::max<int64_t>(1, (total - kEvery) / kSamples);
  for (int64_t n = 1; n <= total + 1; n += n < kEvery ? 1 : step) {
    const bool ok = operation(n);
    // Covers an operation that returned without disarming; the checks below may allocate and must
    // not be counted.
    Disarm(kind);
    if (failures() != before) {
      ADD_FAILURE() << "with call " << n << " of " << total << " failing";
      break;
    }
    // The run made fewer than n calls, so nothing was disturbed and success is required; larger
    // positions would show nothing new.
    if (!Fired(kind)) {
      EXPECT_TRUE(ok) << "run " << n << " had no failure yet did not succeed";
      break;
    }
  }
  return total;
}

}  // namespace fault

using fault::Fails;
using fault::FailsWithEio;
using fault::Kind;

extern "C" {

void* __wrap_malloc(size_t n) {
  if (Fails(Kind::kAllocation)) {
    errno = ENOMEM;
    return nullptr;
  }
  return __real_malloc(n);
}

void* __wrap_calloc(size_t count, size_t n) {
  if (Fails(Kind::kAllocation)) {
    errno = ENOMEM;
    return nullptr;
  }
  return __real_calloc(count, n);
}

void* __wrap_realloc(void* p, size_t n) {
  // As with the real function, a failure leaves the old block at p allocated and unchanged, still
  // owned by the caller.
  if (Fails(Kind::kAllocation)) {
    errno = ENOMEM;
    return nullptr;
  }
  return __real_realloc(p, n);
}

void* __wrap__Znwm(size_t n) {
  if (Fails(Kind::kAllocation)) throw std::bad_alloc();
  return __real__Znwm(n);
}

void* __wrap__Znam(size_t n) {
  if (Fails(Kind::kAllocation)) throw std::bad_alloc();
  return __real__Znam(n);
}

void* __wrap__ZnwmRKSt9nothrow_t(size_t n, const std::nothrow_t& tag) noexcept {
  // The nothrow forms report exhaustion by a null pointer; an exception could not leave a noexcept
  // function.
  if (Fails(Kind::kAllocation)) return nullptr;
  return __real__ZnwmRKSt9nothrow_t(n, tag);
}

void* __wrap__ZnamRKSt9nothrow_t(size_t n, const std::nothrow_t& tag) noexcept {
  if (Fails(Kind::kAllocation)) return nullptr;
  return __real__ZnamRKSt9nothrow_t(n, tag);
}

int __wrap_open(const char* path, int flags, ...) {
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list args;
    va_start(args, flags);
    mode = static_cast<mode_t>(va_arg(args, int));
    va_end(args);
  }
  if (FailsWithEio()) return -1;
  return __real_open(path, flags, mode);
}

FILE* __wrap_fopen(const char* path, const char* mode) {
  if (FailsWithEio()) return nullptr;
  return __real_fopen(path, mode);
}

ssize_t __wrap_read(int fd, void* buf, size_t n) {
  // Returns before the descriptor is touched, so no bytes are consumed and the file position stays
  // where it was.
  if (FailsWithEio()) return -1;
  return __real_read(fd, buf, n);
}

ssize_t __wrap_write(int fd, const void* buf, size_t n) {
  if (FailsWithEio()) return -1;
  return __real_write(fd, buf, n);
}

size_t __wrap_fread(void* buf, size_t size, size_t count, FILE* f) {
  // The stream is not touched, so this failure sets neither its error nor its end-of-file mark;
  // the caller sees a count of 0 and errno.
  if (FailsWithEio()) return 0;
  return __real_fread(buf, size, count, f);
}

size_t __wrap_fwrite(const void* buf, size_t size, size_t count, FILE* f) {
  if (FailsWithEio()) return 0;
  return __real_fwrite(buf, size, count, f);
}

char* __wrap_fgets(char* buf, int n, FILE* f) {
  if (FailsWithEio()) return nullptr;
  return __real_fgets(buf, n, f);
}

off_t __wrap_lseek(int fd, off_t offset, int whence) {
  if (FailsWithEio()) return -1;
  return __real_lseek(fd, offset, whence);
}

int __wrap_fseek(FILE* f, long offset, int whence) {
  if (FailsWithEio()) return -1;
  return __real_fseek(f, offset, whence);
}

long __wrap_ftell(FILE* f) {
  if (FailsWithEio()) return -1;
  return __real_ftell(f);
}

}  // extern "C"
