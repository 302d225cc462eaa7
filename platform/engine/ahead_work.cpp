/*
 * Keeps one process-wide queue of tasks and advances it by a limited number of steps per run. Add
 * hands out an id, and Cancel and Queued find the task by that id. Run takes the first task that
 * has not answered Waiting in this run, so a task that keeps working stays at the front until it
 * is done.
 */
#include "platform/engine/ahead_work.h"

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "platform/engine/time.h"

namespace {

struct Task {
  uint64_t id = 0;
  AheadWork::Step step;
};

struct Queue {
  std::deque<Task> tasks;
  uint64_t nextId = 1;
  int restFrame = -1;
};

Queue& Q() {
  static Queue queue;
  return queue;
}

}  // namespace

uint64_t AheadWork::Add(Step step) {
  Queue& q = Q();
  const uint64_t id = q.nextId++;
  // An empty step still uses up an id but is never queued, so Queued is false for it at once.
  if (step) q.tasks.push_back({id, std::move(step)});
  return id;
}

uint64_t AheadWork::Add(std::function<bool()> step) {
  if (!step) return Add(Step());
  // The lambda returns Result, which does not convert to bool, so this call picks the Step
  // overload and does not recurse.
  return Add([step = std::move(step)] { return step() ? Result::Done : Result::Worked; });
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

void AheadWork::Rest() {
  Q().restFrame = Time::frameCount();
}

void AheadWork::Run(int steps) {
  Queue& q = Q();
  // The mark holds a frame number, so it lapses by itself once the frame count moves on.
  if (q.restFrame == Time::frameCount()) return;
  std::vector<uint64_t> waiting;  // asked this run: not again until the next
  int counted = 0;
  // With 2 steps, A waiting and B working, the order is A, B, B: A's answer costs nothing and B
  // uses both steps.
  while (counted < steps) {
    auto next = std::find_if(q.tasks.begin(), q.tasks.end(), [&](const Task& task) {
      return std::find(waiting.begin(), waiting.end(), task.id) == waiting.end();
    });
    if (next == q.tasks.end()) return;
    // the step runs from a copy: it may cancel itself or queue more, which moves the queue
    const uint64_t id = next->id;
    Step step = next->step;
    switch (step()) {
      case Result::Waiting:
        waiting.push_back(id);
        break;
      case Result::Worked:
        ++counted;
        break;
      case Result::Done:
        ++counted;
        Cancel(id);
        break;
    }
  }
}

void AheadWork::Clear() {
  Q().tasks.clear();
  Q().restFrame = -1;
}
