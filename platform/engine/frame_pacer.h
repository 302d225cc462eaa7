#pragma once
// Holds a real-time loop to a steady frame rate, sleeping between frames so that an idle
// game uses little CPU.

#include <chrono>

class FramePacer {
 public:
  explicit FramePacer(double frameSeconds);
  // Sleeps until the next frame is due; returns the real seconds since the previous frame
  // (capped, so a stall does not throw the game clock far ahead).
  double WaitForNextFrame();

 private:
  using Clock = std::chrono::steady_clock;
  std::chrono::duration<double> frame_;
  Clock::time_point next_;
  Clock::time_point last_;
};
