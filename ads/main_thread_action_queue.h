#pragma once
// The hand-over of ad SDK notifications to the main thread. Handlers running on an SDK thread
// only post here; the posted actions run on the main thread at the start of the next frame,
// in the order they were posted.

#include <atomic>
#include <functional>

#include "core/singleton.h"

class MainThreadActionQueue : public SingletonDontDestroyMonoAuto<MainThreadActionQueue> {
 public:
  // Thread-safe. The action runs only while a queue lives (made on the main thread with
  // Instance()); one posted after the queue's end is dropped.
  static void Enqueue(std::function<void()> action);
  // Actions posted and not yet run (any thread).
  static int PendingCount() { return pending_.load(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline std::atomic<int> pending_{0};
  static inline std::atomic<int> generation_{0};
};
