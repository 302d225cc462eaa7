#pragma once
// The game view: its size in pixels (set by the backend that draws it), the orientation the
// game asks for, and the frame rate the real-time loop aims at.

enum class ScreenOrientation { Portrait, LandscapeLeft, LandscapeRight };

class Screen {
 public:
  // Pixels of the game view (540x960 until a backend says otherwise).
  static int width();
  static int height();
  // Backends call this when the view is made or resized.
  static void SetViewSize(int width, int height);

  // Portrait by default; the window keeps the matching aspect (9:16 or 16:9).
  static void SetOrientation(ScreenOrientation orientation);
  static ScreenOrientation orientation();

  // Frames per second of the real-time loop; <= 0 means the default of 60.
  static void SetTargetFrameRate(int fps);
  static int targetFrameRate();
};
