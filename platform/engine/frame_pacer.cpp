/*
 * Advances the due time by exactly one frame per call, so a slightly late frame is made up by a
 * shorter sleep and delays do not add up.
 */
#include "platform/engine/frame_pacer.h"

#include <algorithm>
#include <thread>

FramePacer::FramePacer(double frameSeconds)
    : frame_(frameSeconds), next_(Clock::now()), last_(Clock::now()) {}

double FramePacer::WaitForNextFrame() {
  next_ += std::chrono::duration_cast<Clock::duration>(frame_);
  auto now = Clock::now();
  if (next_ > now) {
    std::this_thread::sleep_until(next_);
  } else if (now - next_ > frame_ * 4) {
    next_ = now;  // fell far behind: start counting again rather than rushing
  }
  now = Clock::now();
  double elapsed = std::chrono::duration<double>(now - last_).count();
  last_ = now;
  // A two-second stall is reported as 0.1.
  return std::min(elapsed, 0.1);
}
