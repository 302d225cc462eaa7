#include "ads/main_thread_action_queue.h"

#include <utility>

#include "platform/engine/main_queue.h"

void MainThreadActionQueue::Enqueue(std::function<void()> action) {
  if (!action) return;
  int generation = generation_.load();
  ++pending_;
  // The engine drains its queue at the start of each frame; a queue that ended (or an
  // engine torn down) in the meantime drops the action.
  MainThreadQueue::Post([generation, action = std::move(action)] {
    --pending_;
    if (generation != generation_.load() || !instance) return;
    action();
  });
}

void MainThreadActionQueue::Awake() {
  InitSingleTon();
}

void MainThreadActionQueue::OnDestroy() {
  // Only the kept queue's end drops what is still waiting; a duplicate's does not.
  if (instance.get() == this || !instance) ++generation_;
}
