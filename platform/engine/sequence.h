#pragma once
// Timed sequences: C++20 coroutines owned by a component.
//
//   Sequence Blink(GameObject* go) {
//     co_await WaitForSeconds(0.5f);   // game time: stops while Time::timeScale() is 0
//     go->SetActive(false);
//     co_await WaitForSecondsRealtime(0.5f);
//     co_await OtherSequence();        // runs a nested sequence to its end
//   }
//   SequenceHandle h = component->StartSequence(Blink(go));
//
// A sequence runs at once up to its first wait; a wait never ends in the frame it began
// (except the end-of-frame wait). Sequences stop when stopped by handle, or when their
// owner is destroyed or its object deactivated. Careful: a sequence's locals and
// parameters must not be references to temporaries; take arguments by value.

#include <coroutine>
#include <functional>

struct WaitForSeconds {
  float seconds;
  explicit WaitForSeconds(float s) : seconds(s) {}
};
struct WaitForSecondsRealtime {
  float seconds;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
};
// One frame.
struct WaitForFrame {};
// After this frame's updates, tweens and drawing.
struct WaitForEndOfFrame {};
struct WaitUntil {
  std::function<bool()> condition;
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
};
struct WaitWhile {
  std::function<bool()> condition;
  explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
};

struct SequenceWait {
  enum class Kind { None, GameTime, RealTime, Frame, EndOfFrame, Until };
  Kind kind = Kind::None;
  double until = 0;
  int frame = 0;  // frame in which the wait began
  std::function<bool()> condition;
};

class [[nodiscard]] Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    SequenceWait wait;
    Handle child;   // the nested sequence this one awaits
    Handle parent;  // set while this one is nested

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(WaitForSeconds w);
    std::suspend_always await_transform(WaitForSecondsRealtime w);
    std::suspend_always await_transform(WaitForFrame);
    std::suspend_always await_transform(WaitForEndOfFrame);
    std::suspend_always await_transform(WaitUntil w);
    std::suspend_always await_transform(WaitWhile w);
    Sequence&& await_transform(Sequence&& nested) { return std::move(nested); }
  };

  Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Sequence& operator=(Sequence&&) = delete;
  ~Sequence() {
    if (handle_) handle_.destroy();
  }

  // Awaiting a sequence nests it: it runs to its end, then the awaiting one goes on.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  void await_suspend(Handle awaiting) noexcept {
    awaiting.promise().child = handle_;
    handle_.promise().parent = awaiting;
    handle_ = {};  // the scheduler owns the nested frame now
  }
  void await_resume() const noexcept {}

  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Sequence(Handle h) : handle_(h) {}
  Handle handle_;
};

struct SequenceHandle {
  int id = 0;
  explicit operator bool() const { return id != 0; }
};
