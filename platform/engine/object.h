#pragma once
// Base of everything the engine can destroy, and the handle that reads as empty afterwards.

#include <memory>
#include <string>

class Object {
 public:
  Object() : life_(std::make_shared<char>(0)) {}
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // False once the engine destroyed this object (memory may linger until the frame ends).
  bool IsAlive() const { return life_ != nullptr; }

 protected:
  // Called by the engine at destruction: every handle to this object reads as empty from now.
  void EndLife() { life_.reset(); }

 private:
  template <class T>
  friend class Handle;
  std::shared_ptr<char> life_;
};

// A reference that outlives its target safely: empty once the target is destroyed.
// Use it for every slot kept across frames; never keep raw pointers.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT: allows `handle = nullptr`
  Handle(T* target) {        // NOLINT: implicit from a live pointer, as the engine hands them out
    if (target && target->life_) {
      ptr_ = target;
      life_ = target->life_;
    }
  }
  template <class U>
  Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}  // NOLINT

  T* get() const { return life_.expired() ? nullptr : ptr_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const T* other) const { return get() == other; }
  bool operator==(const Handle& other) const { return get() == other.get(); }
  void reset() { *this = Handle(); }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<char> life_;
};
