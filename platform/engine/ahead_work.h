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
  // Does one small piece (a millisecond or so); true when its task is done.
  using Step = std::function<bool()>;
  // Steps run a frame: a few milliseconds at most, spare beside a frame at rest.
  static constexpr int kStepsPerFrame = 2;

  // Queues a task; tasks run one after another in the order queued. Returns its id.
  static uint64_t Add(Step step);
  // Drops the task (done or not, known or not); safe from inside a step, its own included.
  static void Cancel(uint64_t id);
  // Whether the task is still queued.
  static bool Queued(uint64_t id);
  // Runs up to `steps` steps of the queued tasks; the engine calls it once a frame.
  static void Run(int steps = kStepsPerFrame);
  // Forgets every task (tests, engine teardown).
  static void Clear();
};
