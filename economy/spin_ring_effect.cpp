/*
 * Turns a ring by its current speed each frame while two tweens drive its opacity and speed.
 * ActiveRing and StopRing each cancel the running tweens first, so the two never pull the same
 * values in opposite directions. The ring stays active while slowing down and goes inactive when
 * the speed tween completes.
 */
#include "economy/spin_ring_effect.h"

#include "platform/engine/time.h"
#include "platform/ui/canvas_group.h"

void SpinRingEffect::Awake() {
  if (!ringCanvase) ringCanvase = GetComponent<CanvasGroup>();
}

void SpinRingEffect::KillTweens() {
  fade_.Kill();
  speed_.Kill();
}

void SpinRingEffect::ActiveRing(float duration) {
  KillTweens();
  IsActive = true;
  currentSpeed = 0;
  Handle<SpinRingEffect> self = this;
  // The canvas group is optional; without it the ring still turns but does not fade.
  if (ringCanvase) {
    Handle<CanvasGroup> group = ringCanvase;
    // Starts from the present opacity, so a ring caught halfway through fading out does not jump.
    fade_ = Tweens::Value(this, group->alpha, 1.0f, duration, [group](float a) {
              if (group) group->alpha = a;
            }).SetRealTime();
  }
  speed_ = Tweens::Value(this, 0.0f, maxSpeed, duration, [self](float s) {
             if (self) self->currentSpeed = s;
           }).SetRealTime();
}

void SpinRingEffect::StopRing(float duration) {
  KillTweens();
  Handle<SpinRingEffect> self = this;
  if (ringCanvase) {
    Handle<CanvasGroup> group = ringCanvase;
    fade_ = Tweens::Value(this, group->alpha, 0.0f, duration, [group](float a) {
              if (group) group->alpha = a;
            }).SetRealTime();
  }
  // Slows from the speed actually reached, which may be below maxSpeed if the start was cut short.
  speed_ = Tweens::Value(this, currentSpeed, 0.0f, duration,
                         [self](float s) {
                           if (self) self->currentSpeed = s;
                         })
               .SetRealTime()
               .OnComplete([self] {
                 if (self) self->IsActive = false;
               });
}

void SpinRingEffect::Update() {
  if (!IsActive) return;
  Vec3 e = transform().localEulerAngles();
  // Unscaled time keeps the ring turning while game time is paused; at speed 5 a frame of 0.02
  // seconds adds 0.1 degrees.
  e.z += currentSpeed * Time::unscaledDeltaTime();
  transform().SetLocalEulerAngles(e);
}
