/*
 * Start begins one sequence that waits out the delay in real or game time, then destroys the
 * object.
 */
#include "core/views/auto_destroy.h"

void AutoDestroy::Start() { StartSequence(DestroyLater()); }

Sequence AutoDestroy::DestroyLater() {
  if (UseRealTime) {
    co_await WaitForSecondsRealtime(delay);
  } else {
    co_await WaitForSeconds(delay);
  }
  Destroy(gameObject());
}

void AutoDestroy::OnDisable() {
  if (DestroyWhenDisable) DestroyImmediate(gameObject());
}
