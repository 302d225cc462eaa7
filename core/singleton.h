#pragma once
// Single-instance bases. Each derived class T gets its own class-wide slot.

#include <functional>
#include <memory>

namespace singleton_detail {
// Plain instances register a reset here so tests can start from a clean process state.
void RegisterReset(std::function<void()> reset);
}  // namespace singleton_detail

// Resets every plain single instance created so far (tests only).
void ResetPlainSingletons();

// A plain object created on first access; lives until the process ends.
template <class T>
class Singleton {
 public:
  static T* Instance() {
    if (!_instance) {
      _instance = std::make_unique<T>();
      singleton_detail::RegisterReset([] { _instance.reset(); });
    }
    return _instance.get();
  }

 protected:
  Singleton() = default;

 private:
  static inline std::unique_ptr<T> _instance;
};
