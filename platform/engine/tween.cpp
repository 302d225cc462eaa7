/*
 * Animates object properties and plain values over time. The Tweens factories build closures that
 * read the start value, unless it is given, and write a blend; Make passes them to the engine's
 * TweenManager, which owns the state while a TweenHandle holds a weak reference. Each Update runs
 * Advance, which uses up the delay, reads the start value once and sends eased progress to apply.
 * Ending or killing a tween just sets a flag; the sweep closing Update removes it, so the pass is
 * not disturbed.
 */
#include "platform/engine/tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

struct TweenState {
  Handle<Object> owner;
  const GameObject* ownerObject = nullptr;  // for Kill(object)
  float duration = 0;
  float delay = 0;
  float elapsed = 0;
  Ease ease = Ease::OutQuad;
  bool realTime = false;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  int loopsDone = 0;
  bool started = false;
  // Also set when a tween finishes normally, so this one flag marks it for removal.
  bool killed = false;
  std::function<void()> begin;  // reads the start value when the tween begins
  std::function<void(float)> apply;
  std::function<void()> onComplete;
};

// Curves run from 0 to 1 but may overshoot between: at t = 0.5 OutQuad gives 0.75, InBack about
// -0.09 and OutBack about 1.09.
float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  constexpr float pi = std::numbers::pi_v<float>;
  constexpr float c1 = 1.70158f, c2 = c1 * 1.525f, c3 = c1 + 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InSine: return 1 - std::cos(t * pi / 2);
    case Ease::OutSine: return std::sin(t * pi / 2);
    case Ease::InOutSine: return -(std::cos(pi * t) - 1) / 2;
    case Ease::InBack: return c3 * t * t * t - c1 * t * t;
    case Ease::OutBack: return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
    case Ease::InOutBack:
      return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c2 + 1) * 2 * t - c2)) / 2
                      : (std::pow(2 * t - 2, 2.0f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
    // Parabolas that meet at 1: at t = 2 / 2.75 the second has t reduced to 0.5 / 2.75, giving
    // 0.25 + 0.75 = 1, where the third takes over.
    case Ease::OutBounce: {
      constexpr float n1 = 7.5625f, d1 = 2.75f;
      if (t < 1 / d1) return n1 * t * t;
      if (t < 2 / d1) { t -= 1.5f / d1; return n1 * t * t + 0.75f; }
      if (t < 2.5f / d1) { t -= 2.25f / d1; return n1 * t * t + 0.9375f; }
      t -= 2.625f / d1;
      return n1 * t * t + 0.984375f;
    }
    case Ease::OutElastic:
      // Without this the formula ends at 1 + 0.5 / 1024, a little past the target.
      if (t == 0 || t == 1) return t;
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * pi / 3)) + 1;
  }
  return t;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (auto s = state_.lock()) s->ease = ease;
  return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (auto s = state_.lock()) s->delay = std::max(0.0f, seconds);
  return *this;
}
TweenHandle& TweenHandle::SetRealTime(bool realTime) {
  if (auto s = state_.lock()) s->realTime = realTime;
  return *this;
}
TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  if (auto s = state_.lock()) {
    // Zero is taken as one pass. Yoyo counts each direction as a pass, so 2 goes there and back.
    s->loops = loops == 0 ? 1 : loops;
    s->loopType = type;
  }
  return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> action) {
  if (auto s = state_.lock()) s->onComplete = std::move(action);
  return *this;
}
bool TweenHandle::IsActive() const {
  auto s = state_.lock();
  // The state stays in the manager's list until the next sweep, so a successful lock alone does
  // not mean the tween still runs.
  return s && !s->killed && s->owner;
}

namespace {

void Complete(TweenState& tween) {
  // A tween completed during its delay has not read its start value yet, and a Yoyo tween with an
  // even loop count ends on that value.
  if (!tween.started && tween.begin) tween.begin();
  tween.started = true;
  bool backwards = tween.loopType == LoopType::Yoyo && tween.loops > 0 && tween.loops % 2 == 0;
  if (tween.owner && tween.apply) tween.apply(backwards ? 0.0f : 1.0f);
  // Set before the action runs, so that a Kill on this tween from inside the action does nothing.
  tween.killed = true;
  if (tween.onComplete) {
    auto action = std::move(tween.onComplete);
    action();
  }
}

// Advances one tween; returns false once it is over.
bool Advance(TweenState& tween, float dt) {
  if (tween.killed || !tween.owner) return false;
  if (tween.delay > 0) {
    // The part of the step beyond the delay goes to the animation: 0.1 s left and a 0.25 s step
    // leave dt = 0.15.
    tween.delay -= dt;
    if (tween.delay > 0) return true;
    dt = -tween.delay;
    tween.delay = 0;
  }
  if (!tween.started) {
    tween.started = true;
    if (tween.begin) tween.begin();
  }
  tween.elapsed += dt;
  // One step can finish several passes: with duration 0.5, 3 loops and elapsed 1.2, two passes are
  // taken off and the third is applied at t = 0.4.
  while (true) {
    // A zero or negative duration counts as finished instead of being divided by. Such a tween
    // uses up one pass per call, so 3 loops end on the third.
    float t = tween.duration <= 0 ? 1.0f : tween.elapsed / tween.duration;
    if (t < 1.0f) {
      bool backwards = tween.loopType == LoopType::Yoyo && tween.loopsDone % 2 == 1;
      float eased = Evaluate(tween.ease, t);
      // The way back mirrors the eased value, not the time: OutQuad at t = 0.5 gives 0.75, so
      // apply gets 0.25.
      tween.apply(backwards ? 1.0f - eased : eased);
      return true;
    }
    ++tween.loopsDone;
    if (tween.loops >= 0 && tween.loopsDone >= tween.loops) {
      // loopsDone already counts the pass just ended, hence the opposite parity from the test
      // above: after 2 passes a Yoyo tween rests at its start.
      bool backwards = tween.loopType == LoopType::Yoyo && tween.loopsDone % 2 == 0;
      tween.apply(backwards ? 0.0f : 1.0f);
      tween.killed = true;
      if (tween.onComplete) {
        auto action = std::move(tween.onComplete);
        action();
      }
      return false;
    }
    if (tween.duration <= 0) return true;  // an endless zero-length loop waits a frame
    tween.elapsed -= tween.duration;
  }
}

// Maps a component to its object so that killing by object finds both; other owners give null.
const GameObject* ObjectOf(Object* owner) {
  if (auto* go = dynamic_cast<GameObject*>(owner)) return go;
  if (auto* c = dynamic_cast<Component*>(owner)) return c->gameObject();
  return nullptr;
}

TweenHandle Make(Object* owner, float duration, std::function<void()> begin,
                 std::function<void(float)> apply) {
  if (!owner || !owner->IsAlive() || !Engine::Exists()) return {};
  auto state = std::make_shared<TweenState>();
  state->owner = owner;
  state->ownerObject = ObjectOf(owner);
  state->duration = duration;
  state->begin = std::move(begin);
  state->apply = std::move(apply);
  return Engine::Current().tweens().Add(std::move(state));
}

// Tween of a Vec3 property read when the tween begins.
template <class Get, class Set>
TweenHandle MakeVec3(GameObject* target, Vec3 to, float duration, Get get, Set set) {
  if (!target) return {};
  auto from = std::make_shared<Vec3>();
  return Make(
      target, duration, [target, from, get] { *from = get(*target); },
      [target, from, to, set](float k) { set(*target, Vec3::Lerp(*from, to, k)); });
}

// Tween of one axis (0: x, 1: y) of the world or local position; the other axes stay free
// for other tweens.
TweenHandle MakeAxis(GameObject* target, float to, float duration, bool local, int axis) {
  if (!target) return {};
  auto read = [local](GameObject& g) {
    return local ? g.transform().localPosition() : g.transform().position();
  };
  auto write = [local](GameObject& g, Vec3 p) {
    if (local) {
      g.transform().SetLocalPosition(p);
    } else {
      g.transform().SetPosition(p);
    }
  };
  auto from = std::make_shared<float>();
  return Make(
      target, duration,
      [target, from, read, axis] {
        Vec3 p = read(*target);
        *from = axis == 0 ? p.x : p.y;
      },
      [target, from, to, read, write, axis](float k) {
        // Read again at each step: a position kept from the start would undo what a MoveY running
        // beside this MoveX has written to y.
        Vec3 p = read(*target);
        (axis == 0 ? p.x : p.y) = Lerp(*from, to, k);
        write(*target, p);
      });
}

}  // namespace

void TweenHandle::Kill(bool complete) {
  auto s = state_.lock();
  if (!s || s->killed) return;
  if (complete && s->owner) {
    Complete(*s);
  } else {
    s->killed = true;
  }
}

TweenHandle Tweens::Move(GameObject* target, Vec3 to, float duration) {
  return MakeVec3(
      target, to, duration, [](GameObject& g) { return g.transform().position(); },
      [](GameObject& g, Vec3 v) { g.transform().SetPosition(v); });
}
TweenHandle Tweens::MoveX(GameObject* target, float to, float duration) {
  return MakeAxis(target, to, duration, false, 0);
}
TweenHandle Tweens::MoveY(GameObject* target, float to, float duration) {
  return MakeAxis(target, to, duration, false, 1);
}
TweenHandle Tweens::LocalMove(GameObject* target, Vec3 to, float duration) {
  return MakeVec3(
      target, to, duration, [](GameObject& g) { return g.transform().localPosition(); },
      [](GameObject& g, Vec3 v) { g.transform().SetLocalPosition(v); });
}
TweenHandle Tweens::LocalMoveX(GameObject* target, float to, float duration) {
  return MakeAxis(target, to, duration, true, 0);
}
TweenHandle Tweens::LocalMoveY(GameObject* target, float to, float duration) {
  return MakeAxis(target, to, duration, true, 1);
}
TweenHandle Tweens::Scale(GameObject* target, float to, float duration) {
  return Scale(target, Vec3{to, to, to}, duration);
}
TweenHandle Tweens::Scale(GameObject* target, Vec3 to, float duration) {
  return MakeVec3(
      target, to, duration, [](GameObject& g) { return g.transform().localScale(); },
      [](GameObject& g, Vec3 v) { g.transform().SetLocalScale(v); });
}
TweenHandle Tweens::Rotate(GameObject* target, Vec3 to, float duration) {
  return MakeVec3(
      target, to, duration, [](GameObject& g) { return g.transform().localEulerAngles(); },
      [](GameObject& g, Vec3 v) { g.transform().SetLocalEulerAngles(v); });
}
TweenHandle Tweens::Fade(GameObject* target, float to, float duration) {
  if (!target) return {};
  Fadable* fadable = nullptr;
  for (auto& c : target->components()) {
    if ((fadable = dynamic_cast<Fadable*>(c.get()))) break;
  }
  if (!fadable) return {};
  auto* component = dynamic_cast<Component*>(fadable);
  auto from = std::make_shared<float>();
  Handle<Component> alive = component;
  return Make(
      target, duration, [fadable, from] { *from = fadable->GetAlpha(); },
      [fadable, alive, from, to](float k) {
        // The component may be removed while its object lives on; the tween then keeps running
        // without writing.
        if (alive) fadable->SetAlpha(Lerp(*from, to, k));
      });
}
TweenHandle Tweens::Value(Object* owner, float from, float to, float duration,
                          std::function<void(float)> setter) {
  return Make(owner, duration, nullptr,
              [from, to, setter = std::move(setter)](float k) { setter(Lerp(from, to, k)); });
}
TweenHandle Tweens::Value(Object* owner, Vec3 from, Vec3 to, float duration,
                          std::function<void(Vec3)> setter) {
  return Make(owner, duration, nullptr, [from, to, setter = std::move(setter)](float k) {
    setter(Vec3::Lerp(from, to, k));
  });
}
TweenHandle Tweens::Value(Object* owner, Color from, Color to, float duration,
                          std::function<void(Color)> setter) {
  return Make(owner, duration, nullptr, [from, to, setter = std::move(setter)](float k) {
    setter(Color::Lerp(from, to, k));
  });
}
int Tweens::Kill(GameObject* target, bool complete) {
  // Null is turned away here because it would match live tweens whose owner is neither a
  // GameObject nor a Component: ObjectOf gives those a null ownerObject.
  if (!target || !Engine::Exists()) return 0;
  return Engine::Current().tweens().Kill(target, complete);
}
int Tweens::ActiveCount() {
  return Engine::Exists() ? Engine::Current().tweens().ActiveCount() : 0;
}

TweenHandle TweenManager::Add(std::shared_ptr<TweenState> tween) {
  std::weak_ptr<TweenState> weak = tween;
  tweens_.push_back(std::move(tween));
  return TweenHandle(weak);
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
  size_t count = tweens_.size();  // tweens made by completion actions begin next frame
  // Indexed, not iterated, because an action that adds a tween can make tweens_ reallocate.
  for (size_t i = 0; i < count; ++i) {
    auto tween = tweens_[i];  // keeps it alive through its completion action
    Advance(*tween, tween->realTime ? unscaledDeltaTime : deltaTime);
  }
  // Goes by the flags, not by Advance's result, so tweens killed through a handle are removed too.
  std::erase_if(tweens_, [](const auto& t) { return t->killed || !t->owner; });
}

int TweenManager::Kill(const GameObject* target, bool complete) {
  int killed = 0;
  // Copied out first, since Complete runs user actions that may add tweens and so invalidate an
  // iteration over tweens_.
  std::vector<std::shared_ptr<TweenState>> matching;
  for (auto& t : tweens_) {
    // ownerObject is compared, never followed; the owner test keeps a dead object's address from
    // matching a new object there.
    if (!t->killed && t->ownerObject == target && t->owner) matching.push_back(t);
  }
  for (auto& t : matching) {
    // An earlier tween's completion action may have killed this one, which is then not counted.
    if (t->killed) continue;
    if (complete) {
      Complete(*t);
    } else {
      t->killed = true;
    }
    ++killed;
  }
  return killed;
}

int TweenManager::ActiveCount() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                        [](const auto& t) { return !t->killed && t->owner; }));
}

void TweenManager::Clear() { tweens_.clear(); }
