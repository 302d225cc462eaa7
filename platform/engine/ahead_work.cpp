#include "platform/engine/ahead_work.h"

#include <deque>
#include <utility>

namespace {

struct Task {
  uint64_t id = 0;
  AheadWork::Step step;
};

struct Queue {
  std::deque<Task> tasks;
  uint64_t nextId = 1;
};

Queue& Q() {
  static Queue queue;
  return queue;
}

}  // namespace

uint64_t AheadWork::Add(Step step) {
  Queue& q = Q();
  const uint64_t id = q.nextId++;
  if (step) q.tasks.push_back({id, std::move(step)});
  return id;
}

void AheadWork::Cancel(uint64_t id) {
  std::erase_if(Q().tasks, [id](const Task& task) { return task.id == id; });
}

bool AheadWork::Queued(uint64_t id) {
  for (const Task& task : Q().tasks) {
    if (task.id == id) return true;
  }
  return false;
}

void AheadWork::Run(int steps) {
  Queue& q = Q();
  for (int i = 0; i < steps && !q.tasks.empty(); ++i) {
    // the step runs from a copy: it may cancel itself or queue more, which moves the queue
    const uint64_t id = q.tasks.front().id;
    Step step = q.tasks.front().step;
    const bool done = step();
    if (done) Cancel(id);
  }
}

void AheadWork::Clear() {
  Q().tasks.clear();
}
