#include "platform/render/picture_memory.h"

#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {
constexpr size_t kHugePage = size_t{2} << 20;
}  // namespace

void* PictureMemory::Allocate(size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  if (bytes >= kHugePage / 2) {
    // (rounded up to whole huge pages: a view at 540x960 is just under one)
    const size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    if (void* memory = std::aligned_alloc(kHugePage, rounded)) {
      madvise(memory, rounded, MADV_HUGEPAGE);
      return memory;
    }
    throw std::bad_alloc();
  }
#endif
  if (void* memory = std::malloc(bytes ? bytes : 1)) return memory;
  throw std::bad_alloc();
}

void PictureMemory::Free(void* memory, size_t) noexcept {
  std::free(memory);
}
