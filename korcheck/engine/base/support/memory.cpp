#include "base/support/memory.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "base/support/literals.h"
#include "base/support/message.h"

// The engine makes and drops a great many small blocks (records, nodes, strings) for every word. Small blocks
// come from size classes of 16 bytes carved out of large chunks and go back to the free list of their class;
// the system allocator sees only the chunks and the large blocks. Every block carries a header that names its
// class (0: straight from the system), so a block is freed the right way whichever path made it.
namespace {

constexpr std::size_t kHeaderBytes = alignof(std::max_align_t);  // keeps every block aligned for any type
constexpr std::size_t kGrain = 16;
constexpr std::size_t kPooledLimit = 512;  // larger blocks come straight from the system
constexpr std::size_t kClasses = kPooledLimit / kGrain;
constexpr std::size_t kChunkBytes = std::size_t{64} * 1024;
constexpr std::uint32_t kSystemClass = 0;
constexpr std::uint32_t kInlineZeroGrains = 4;

struct alignas(kHeaderBytes) Header {
  std::uint32_t cls;  // 1..kClasses, or kSystemClass
};
static_assert(sizeof(Header) == kHeaderBytes);

struct FreeBlock {
  FreeBlock* next;
};

// A chunk keeps a link to the chunk made before it, so that every chunk stays reachable.
struct alignas(kHeaderBytes) Chunk {
  Chunk* older;
};

// The pool is shared by every thread; a short spin lock guards it, held only for a list operation.
class Pool {
 public:
  void* Take(std::uint32_t cls) {
    Lock lock(busy_);
    FreeBlock* block = free_[cls];
    if (block) {
      free_[cls] = block->next;
      return block;
    }
    const std::size_t bytes = kHeaderBytes + cls * kGrain;
    if (left_ < bytes && !NewChunk()) return nullptr;
    void* carved = carve_;
    carve_ += bytes;
    left_ -= bytes;
    return carved;
  }

  void Give(void* block, std::uint32_t cls) {
    Lock lock(busy_);
    auto* f = static_cast<FreeBlock*>(block);
    f->next = free_[cls];
    free_[cls] = f;
  }

 private:
  class Lock {
   public:
    explicit Lock(std::atomic_flag& flag) : flag_(flag) {
      while (flag_.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
    }
    ~Lock() { flag_.clear(std::memory_order_release); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

   private:
    std::atomic_flag& flag_;
  };

  bool NewChunk() {
    auto* chunk = static_cast<Chunk*>(std::malloc(kChunkBytes));
    if (!chunk) return false;
    chunk->older = chunks_;
    chunks_ = chunk;
    carve_ = reinterpret_cast<unsigned char*>(chunk) + sizeof(Chunk);
    left_ = kChunkBytes - sizeof(Chunk);
    return true;
  }

  std::atomic_flag busy_ = ATOMIC_FLAG_INIT;
  FreeBlock* free_[kClasses + 1] = {};
  Chunk* chunks_ = nullptr;
  unsigned char* carve_ = nullptr;
  std::size_t left_ = 0;
};

Pool gPool;

// Under the address and memory sanitisers every block comes from the system, so that they watch each one; the
// thread sanitiser watches the pool's own lock.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPoolingByDefault = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
constexpr bool kPoolingByDefault = false;
#else
constexpr bool kPoolingByDefault = true;
#endif
#else
constexpr bool kPoolingByDefault = true;
#endif

std::atomic<bool> gPooling{kPoolingByDefault};

void* ShowExhausted() {
  HGMsgShow("치명적인 메모리 오류\n메모리가 부족합니다."_ks, "컴퓨터 사용환경 확인"_ks);
  return nullptr;
}

}  // namespace

void* HGMemAlloc(std::size_t size) {
  if (size <= kPooledLimit && gPooling.load(std::memory_order_relaxed)) {
    const auto cls = static_cast<std::uint32_t>(size == 0 ? 1 : (size + kGrain - 1) / kGrain);
    void* block = gPool.Take(cls);
    if (!block) return ShowExhausted();
    static_cast<Header*>(block)->cls = cls;
    unsigned char* p = static_cast<unsigned char*>(block) + kHeaderBytes;
    // A small block is zeroed in whole grains, in place: most are a few grains, which a call would cost more.
    if (cls <= kInlineZeroGrains) {
      for (std::uint32_t g = 0; g < cls; ++g) std::memset(p + g * kGrain, 0, kGrain);
    } else {
      std::memset(p, 0, size);
    }
    return p;
  }
  if (size > SIZE_MAX - kHeaderBytes) return ShowExhausted();
  void* block = std::calloc(kHeaderBytes + size, 1);
  if (!block) return ShowExhausted();
  static_cast<Header*>(block)->cls = kSystemClass;
  return static_cast<unsigned char*>(block) + kHeaderBytes;
}

void HGMemFree(void* p) {
  if (!p) return;
  void* block = static_cast<unsigned char*>(p) - kHeaderBytes;
  const std::uint32_t cls = static_cast<Header*>(block)->cls;
  if (cls == kSystemClass) {
    std::free(block);
  } else {
    gPool.Give(block, cls);
  }
}

int HGMemSetPooling(int on) {
  return gPooling.exchange(on != 0, std::memory_order_relaxed) ? 1 : 0;
}

void* HGMemSet(void* p, int byte, std::size_t n) {
  return std::memset(p, byte, n);
}

void* HGMemCopy(void* dst, const void* src, std::size_t n) {
  return std::memcpy(dst, src, n);
}

int HGMemCompare(const void* a, const void* b, std::size_t n) {
  return std::memcmp(a, b, n);
}
