#pragma once
// The decorative ring that turns around the wheel while it spins; fades and speeds up or
// down on real time.

#include "platform/engine/game_object.h"
#include "platform/engine/tween.h"

class CanvasGroup;

class SpinRingEffect : public Component {
 public:
  float maxSpeed = 5;  // degrees per second
  bool IsActive = false;
  Handle<CanvasGroup> ringCanvase;
  float currentSpeed = 0;

  // Fades in and speeds up to maxSpeed over `duration` seconds.
  void ActiveRing(float duration);
  // Fades out and slows to a stop over `duration` seconds, then goes inactive.
  void StopRing(float duration);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void KillTweens();
  TweenHandle fade_;
  TweenHandle speed_;
};
