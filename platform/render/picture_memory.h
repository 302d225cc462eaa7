#pragma once
// Memory for pictures a view in size (a screen fading in), made when a screen comes and freed
// when it settles. Fresh pages cost the kernel a fault each: a view at 1080x1920 is two
// thousand of them, more than drawing the screen. Large blocks are asked for in huge pages
// where the system has them, a few faults in all; the memory held is the same.

#include <cstddef>
#include <new>
#include <utility>
#include <vector>

namespace PictureMemory {
// `bytes` of memory (never null: throws std::bad_alloc as operator new does).
void* Allocate(size_t bytes);
void Free(void* memory, size_t bytes) noexcept;
}  // namespace PictureMemory

// Also leaves the elements a vector grows by unset: a picture's texels are all written next,
// and zeroing a view's worth first is a pass over megabytes for nothing.
template <class T>
struct PictureAllocator {
  using value_type = T;
  PictureAllocator() = default;
  template <class U>
  PictureAllocator(const PictureAllocator<U>&) noexcept {}
  T* allocate(size_t n) { return static_cast<T*>(PictureMemory::Allocate(n * sizeof(T))); }
  void deallocate(T* p, size_t n) noexcept { PictureMemory::Free(p, n * sizeof(T)); }
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  template <class U>
  bool operator==(const PictureAllocator<U>&) const noexcept {
    return true;
  }
};
