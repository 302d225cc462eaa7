#pragma once
// Tweens: move, scale, rotate and fade objects, or drive plain values, with easing (out-quad
// unless told otherwise), on game time (default) or real time. A tween belongs to its target
// object and dies silently with it.
//
//   Tweens::Scale(star, 1.0f, 0.3f).SetEase(Ease::OutBack).OnComplete([] { ... });

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/object.h"

class GameObject;
class Component;

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  OutElastic,
};

// Eased progress for t in [0, 1].
float Evaluate(Ease ease, float t);

enum class LoopType { Restart, Yoyo };

// A component whose drawing has an opacity; fades find it on the target object.
class Fadable {
 public:
  virtual ~Fadable() = default;
  virtual float GetAlpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;
};

struct TweenState;

// Refers to a running tween; every call is a no-op once the tween ended or was killed.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetDelay(float seconds);
  // true: runs on real time, ignoring the time scale.
  TweenHandle& SetRealTime(bool realTime = true);
  // loops < 0 repeats forever.
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
  TweenHandle& OnComplete(std::function<void()> action);
  // Stops the tween; with complete, jumps to the end value and runs the completion action.
  void Kill(bool complete = false);
  bool IsActive() const;

 private:
  std::weak_ptr<TweenState> state_;
};

class Tweens {
 public:
  static TweenHandle Move(GameObject* target, Vec3 to, float duration);
  static TweenHandle MoveX(GameObject* target, float to, float duration);
  static TweenHandle MoveY(GameObject* target, float to, float duration);
  static TweenHandle LocalMove(GameObject* target, Vec3 to, float duration);
  static TweenHandle LocalMoveX(GameObject* target, float to, float duration);
  static TweenHandle LocalMoveY(GameObject* target, float to, float duration);
  static TweenHandle Scale(GameObject* target, float to, float duration);
  static TweenHandle Scale(GameObject* target, Vec3 to, float duration);
  // Local Euler angles, in degrees, interpolated without wrapping.
  static TweenHandle Rotate(GameObject* target, Vec3 to, float duration);
  // Drives the first Fadable component of the object.
  static TweenHandle Fade(GameObject* target, float to, float duration);
  // A plain value from `from` to `to`; `owner` ends it when destroyed.
  static TweenHandle Value(Object* owner, float from, float to, float duration,
                           std::function<void(float)> setter);
  static TweenHandle Value(Object* owner, Vec3 from, Vec3 to, float duration,
                           std::function<void(Vec3)> setter);
  static TweenHandle Value(Object* owner, Color from, Color to, float duration,
                           std::function<void(Color)> setter);

  // Stops every tween of the object (and of its components' value tweens).
  static int Kill(GameObject* target, bool complete = false);
  static int ActiveCount();
};

// The engine's tween list; the engine advances it once per frame.
class TweenManager {
 public:
  TweenHandle Add(std::shared_ptr<TweenState> tween);
  void Update(float deltaTime, float unscaledDeltaTime);
  int Kill(const GameObject* target, bool complete);
  int ActiveCount() const;
  void Clear();

 private:
  std::vector<std::shared_ptr<TweenState>> tweens_;
};
