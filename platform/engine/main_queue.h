#pragma once
// Work handed to the main thread from any thread; the engine drains it once per frame.

#include <functional>

class MainThreadQueue {
 public:
  // Thread-safe. The action runs on the main thread at the start of a later frame.
  static void Post(std::function<void()> action);
  // Runs everything posted before the call; actions posted meanwhile wait for the next drain.
  static int Drain();
  static void Clear();
};
