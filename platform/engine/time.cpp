/*
 * Reads each clock from the current Engine and keeps no state itself; without an engine the clocks
 * read 0 and the scale 1.
 */
#include "platform/engine/time.h"

#include <algorithm>

#include "platform/engine/engine.h"

float Time::deltaTime() { return Engine::Exists() ? Engine::Current().deltaTime_ : 0.0f; }
float Time::unscaledDeltaTime() {
  return Engine::Exists() ? Engine::Current().unscaledDeltaTime_ : 0.0f;
}
double Time::time() { return Engine::Exists() ? Engine::Current().time_ : 0.0; }
double Time::unscaledTime() { return Engine::Exists() ? Engine::Current().unscaledTime_ : 0.0; }
float Time::timeScale() { return Engine::Exists() ? Engine::Current().timeScale_ : 1.0f; }
void Time::SetTimeScale(float scale) {
  // With 0 as the first argument, std::max turns a NaN into 0 as well.
  if (Engine::Exists()) Engine::Current().timeScale_ = std::max(0.0f, scale);
}
int Time::frameCount() { return Engine::Exists() ? Engine::Current().frameCount_ : 0; }
