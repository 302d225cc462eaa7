/*
 * Turns the wheel object to a slot's angle over many frames, then passes the slot index to the
 * listeners. The Rotate methods compute a signed turn from the current angle, and StartTurn hands
 * it to the Turn coroutine. They do not look at IsActive; DoRandomRotate and HardRotateWheel do.
 */
#include "economy/lucky_wheel_controller.h"

#include <cmath>

#include "economy/spin_ring_effect.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"

void LuckyWheelController::Awake() {
  // The division is between integers: 12 slots give 30 degrees, 7 give 51.
  anglePerItem = maxItems != 0 ? static_cast<float>(360 / maxItems) : 0;
  EventWheelRotateFinish_Post.insert(EventWheelRotateFinish_Post.begin(),
                                     [self = Handle<LuckyWheelController>(this)](int index) {
                                       if (self) self->OnRotateFinish(index);
                                     });
}

void LuckyWheelController::OnRotateFinish(int index) {
  Log::Info("Receive itemid : " + std::to_string(index));
}

// Progress is 1 - (1 - t)^4, so at half time the wheel has already made 0.9375 of its turn.
float LuckyWheelController::DefaultCurve(float t) {
  // a quick start and a long, gentle slowing down: the last turn reads as suspense
  t = std::fmin(std::fmax(t, 0.f), 1.f);
  float inverse = 1 - t;
  return 1 - inverse * inverse * inverse * inverse;
}

int LuckyWheelController::GetRandomItem() const {
  return Random::Range(0, maxItems);
}

void LuckyWheelController::DoRandomRotate() {
  if (!IsActive) return;
  RotateClockwise(GetRandomItem());
}

float LuckyWheelController::CurrentAngle() const {
  if (!wheelObject) return 0;
  float z = std::fmod(wheelObject->transform().localEulerAngles().z, 360.f);
  if (z < 0) z += 360;
  // Adding 360 to a tiny negative angle can round to exactly 360, which must wrap to 0 to stay in
  // range.
  if (z >= 360) z = 0;
  return z;
}

void LuckyWheelController::SetAngle(float z) {
  if (!wheelObject) return;
  Vec3 e = wheelObject->transform().localEulerAngles();
  e.z = z;
  wheelObject->transform().SetLocalEulerAngles(e);
}

// The sum reduces to target - extraRotateAngle - full turns - z. For slot 3 of 12 (target 90) from
// z = 30 with the defaults it is 90 - 180 - 1800 - 30 = -1920, ending at -1890, which is the same
// as 270.
void LuckyWheelController::RotateClockwise(int itemId) {
  float target = GetAngleByItemIndex(itemId);
  float z = CurrentAngle();
  float rotate = 2 * target - (extraRotateAngle + (target + 360.f * extraRotationsOnOneTimeRotate));
  if (z != 0) rotate -= z;
  StartTurn(itemId, rotate);
}

// The same slot 3 from z = 30 gives 180 + 90 + 1800 - 30 = 2040 and ends at 2070, again 270. The
// two directions agree because the default extra angle is half a turn.
void LuckyWheelController::RotateAntiClockwise(int itemId) {
  float target = GetAngleByItemIndex(itemId);
  float z = CurrentAngle();
  float rotate = extraRotateAngle + target + 360.f * extraRotationsOnOneTimeRotate;
  if (z != 0) rotate -= z;
  StartTurn(itemId, rotate);
}

void LuckyWheelController::HardRotateWheel(float extraAngle) {
  if (!IsActive || !wheelObject) return;
  SetAngle(wheelObject->transform().localEulerAngles().z + extraAngle);
}

void LuckyWheelController::StartTurn(int index, float rotate) {
  // the turn starts from the angle brought into [0, 360), so angles stay small spin after spin
  SetAngle(CurrentAngle());
  StartSequence(Turn(index, rotate, durationRotate));
}

Sequence LuckyWheelController::Turn(int index, float rotate, float duration) {
  Log::Info("Lucky Wheel - Item index: " + std::to_string(index));
  spinning_ = true;
  float elapsed = 0;
  float start = CurrentAngle();
  if (ringEffect) ringEffect->ActiveRing(0.2f);
  bool ringStopping = false;
  std::function<float(float)> curve = curveRotate ? curveRotate : DefaultCurve;
  // At 5 seconds the loop runs 295 times, since 294 x 0.017 = 4.998 is still below 5. A duration
  // of zero skips it, and with it the division.
  while (elapsed < duration) {
    SetAngle(start + curve(elapsed / duration) * rotate);
    elapsed += kStepPerFrame;
    if (!ringStopping && elapsed / duration >= 0.5f) {
      ringStopping = true;
      if (ringEffect) ringEffect->StopRing(1);
    }
    co_await WaitForFrame();
  }
  // The last step in the loop stops just short of full progress, so the exact end angle is set
  // here.
  SetAngle(start + rotate);
  // a turn too short to reach its middle still lets the ring go
  if (!ringStopping && ringEffect) ringEffect->StopRing(1);
  spinning_ = false;
  // a listener may start the next spin, so walk a copy
  std::vector<std::function<void(int)>> listeners = EventWheelRotateFinish_Post;
  for (auto& listener : listeners) {
    if (listener) listener(index);
  }
}
