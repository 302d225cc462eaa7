#pragma once
// Frame clocks of the running engine: game time (scaled by timeScale; 0 stops it), real
// time, and the frame count.

class Time {
 public:
  // Seconds of game time of the current frame (scaled).
  static float deltaTime();
  // Seconds of real time of the current frame, whatever the time scale.
  static float unscaledDeltaTime();
  // Game seconds since start (scaled) and real seconds since start.
  static double time();
  static double unscaledTime();
  static double realtimeSinceStartup() { return unscaledTime(); }
  static float timeScale();
  // Clamped at 0; takes effect from the next frame.
  static void SetTimeScale(float scale);
  static int frameCount();
};
