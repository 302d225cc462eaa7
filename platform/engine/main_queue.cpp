/*
 * Collects closures from any thread in one mutex-guarded vector and runs them on whichever thread
 * calls Drain.
 */
#include "platform/engine/main_queue.h"

#include <mutex>
#include <vector>

namespace {
std::mutex queueMutex;
std::vector<std::function<void()>>& Pending() {
  static std::vector<std::function<void()>> pending;
  return pending;
}
}  // namespace

void MainThreadQueue::Post(std::function<void()> action) {
  std::lock_guard lock(queueMutex);
  Pending().push_back(std::move(action));
}

int MainThreadQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(queueMutex);
    batch.swap(Pending());
  }
  // The mutex is already released here, so an action may itself call Post or Clear without
  // deadlocking.
  for (auto& action : batch) action();
  return static_cast<int>(batch.size());
}

void MainThreadQueue::Clear() {
  std::lock_guard lock(queueMutex);
  Pending().clear();
}
