#include "base/support/memory.h"

#include <cstdlib>
#include <cstring>

#include "base/support/literals.h"
#include "base/support/message.h"

void* HGMemAlloc(std::size_t size) {
  void* p = std::calloc(size ? size : 1, 1);
  if (!p) HGMsgShow("치명적인 메모리 오류\n메모리가 부족합니다."_ks, "컴퓨터 사용환경 확인"_ks);
  return p;
}

void HGMemFree(void* p) {
  std::free(p);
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
