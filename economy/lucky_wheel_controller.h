#pragma once
// The wheel's mechanics: turns the wheel object about z to a slot over durationRotate seconds
// through extra full turns. The turn advances a fixed 0.017 of a second per frame whatever
// the frame's real length, so it always takes the same number of frames.

#include <functional>
#include <vector>

#include "core/singleton.h"
#include "platform/engine/sequence.h"

class SpinRingEffect;

class LuckyWheelController : public SingletonMono<LuckyWheelController> {
 public:
  static constexpr float kStepPerFrame = 0.017f;

  float extraRotateAngle = 180;
  Handle<GameObject> wheelObject;
  // Progress of the turn over time, [0, 1] -> fraction; empty: a long ease-out.
  std::function<float(float)> curveRotate;
  float durationRotate = 5;
  int extraRotationsOnOneTimeRotate = 5;
  int maxItems = 12;
  float extraAngleRotateDrag = 5;  // not used
  Handle<SpinRingEffect> ringEffect;
  // Raised with the slot index when a spin ended.
  std::vector<std::function<void(int)>> EventWheelRotateFinish_Post;
  // A request to spin to a random slot (clockwise when true); nothing raises it here.
  std::vector<std::function<void(bool)>> EventWheelReadyForRotate;
  bool IsActive = true;
  // 360 / maxItems in whole degrees (0 for no slots), fixed when the wheel is made.
  float anglePerItem = 0;

  // When active, spins clockwise to a slot drawn uniformly from [0, maxItems).
  void DoRandomRotate();
  void SpinWheel(int itemId) { RotateClockwise(itemId); }
  void RotateClockwise(int itemId);
  void RotateAntiClockwise(int itemId);
  int GetRandomItem() const;
  float GetAngleByItemIndex(int index) const { return anglePerItem * index; }
  // When active, adds `extraAngle` to the wheel's z angle at once.
  void HardRotateWheel(float extraAngle);
  void InitRewards(int totalItems) { maxItems = totalItems; }
  void SetActive(bool enable) { IsActive = enable; }
  bool IsSpinning() const { return spinning_; }

  // The wheel's z angle in [0, 360).
  float CurrentAngle() const;
  // The eased default turn curve.
  static float DefaultCurve(float t);

 protected:
  void Awake() override;

 private:
  void OnRotateFinish(int index);
  void StartTurn(int index, float rotate);
  Sequence Turn(int index, float rotate, float duration);
  void SetAngle(float z);
  bool spinning_ = false;
};
