#pragma once
// Work done ahead of need on the main thread, a few small steps a frame after it is drawn:
// what a screen may soon show (a dialog's pictures and text) made while the screen offering
// it is up, so that the frame that shows it has less to make. A step makes what the frame
// would have made itself, so no frame's pixels depend on how far the work got; steps are
// counted per frame, not timed, so a run of N frames does the same work on every machine.

#include <cstdint>
#include <functional>

class AheadWork {
 public:
  // What a step did: a small piece (a millisecond or so), its task's last piece, or nothing
  // at all, as what it needs is not there yet (a worker's pictures, a frame to come).
  enum class Result { Worked, Done, Waiting };
  using Step = std::function<Result()>;
  // Steps run a frame: a few milliseconds at most, spare beside a frame at rest.
  static constexpr int kStepsPerFrame = 2;

  // Queues a task; the tasks that work run one after another in the order queued, and one
  // that waits holds up none behind it. Returns its id.
  static uint64_t Add(Step step);
  // A task whose every step works: true when it is done.
  static uint64_t Add(std::function<bool()> step);
  // Drops the task (done or not, known or not); safe from inside a step, its own included.
  static void Cancel(uint64_t id);
  // Whether the task is still queued.
  static bool Queued(uint64_t id);
  // Runs up to `steps` steps of the queued tasks; a step that waits is not counted, and its
  // task is not asked again until the next run. The engine calls it once a frame.
  static void Run(int steps = kStepsPerFrame);
  // This frame has enough to make (a screen opens in it): it runs no step, whenever called.
  static void Rest();
  // Forgets every task (tests, engine teardown).
  static void Clear();
};
