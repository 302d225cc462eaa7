#pragma once
// The running engine: scenes, the frame loop, clocks, sequences and tweens. One exists at a
// time; tests make their own and destroy it, which tears every scene down.
//
// A frame, in order: clocks advance; the main-thread queue drains; input; an application
// pause or resume the backend reported; Start of new components; physics; Update; sequences; tweens; LateUpdate; drawing; end-of-frame sequences;
// deferred destruction; a requested scene load.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/scene.h"
#include "platform/engine/sequence_scheduler.h"
#include "platform/engine/tween.h"

struct EngineSettings {
  uint64_t seed = 0;
  double fixedDeltaTime = 1.0 / 60.0;  // the headless step, game and real time alike
};

class Engine {
 public:
  explicit Engine(EngineSettings settings = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool Exists();

  // Runs one frame of `realDelta` seconds; a negative value takes the fixed step.
  void Step(double realDelta = -1);
  void StepFrames(int frames);
  // Steps until game or real `seconds` passed (fixed step), for tests.
  void StepSeconds(double seconds);

  // Backends plug their work into the frame here.
  void SetInputPhase(std::function<void()> phase) { inputPhase_ = std::move(phase); }
  void SetRenderPhase(std::function<void()> phase) { renderPhase_ = std::move(phase); }
  // The 2D physics world plugs its fixed steps in here (after Start, before Update). The
  // phase, and whatever it holds, lives as long as the engine: scenes are torn down first.
  void SetPhysicsPhase(std::function<void()> phase) { physicsPhase_ = std::move(phase); }

  // The backend reports that the application lost (true) or regained (false) the player's
  // attention; a change reaches the components' OnApplicationPause once, after this frame's
  // input (at once when no frame is running). Reporting the current state again does nothing.
  void SetApplicationPaused(bool paused);
  bool IsApplicationPaused() const { return applicationPaused_; }

  SequenceScheduler& sequences() { return sequences_; }
  TweenManager& tweens() { return tweens_; }
  const EngineSettings& settings() const { return settings_; }
  int LiveComponentCount() const;

 private:
  friend class Time;
  friend class SceneManager;
  friend class Lifecycle;
  friend class GameObject;
  friend class Transform;
  friend class Scene;
  friend void Destroy(GameObject*, float);
  friend void Destroy(Component*);
  friend void DestroyImmediate(GameObject*);
  friend void DestroyImmediate(Component*);

  Scene* NewScene(const std::string& name);
  std::vector<Scene*> GameScenes() const;
  void UnloadScene(Scene* scene);
  void LoadSceneNow(const std::string& name);
  void RunStarts();
  void RunUpdates(bool late);
  void RunDestroyQueue();
  void CompactUpdateList();
  void DeliverApplicationPause();

  EngineSettings settings_;
  std::function<void()> inputPhase_;
  std::function<void()> renderPhase_;
  std::function<void()> physicsPhase_;

  std::vector<std::unique_ptr<Scene>> scenes_;  // load order; the persistent one first
  Scene* persistent_ = nullptr;
  Scene* active_ = nullptr;
  std::string pendingScene_;
  std::shared_ptr<AsyncOperation> pendingOperation_;

  std::vector<Component*> updateList_;
  bool updateListHasHoles_ = false;
  std::vector<Handle<Component>> startQueue_;
  std::vector<Handle<GameObject>> destroyObjects_;
  std::vector<Handle<Component>> destroyComponents_;
  struct DelayedDestroy {
    Handle<GameObject> object;
    double due;
  };
  std::vector<DelayedDestroy> delayedDestroys_;
  // Destroyed objects stay in memory until the frame ends, so callers up the stack that
  // still hold `this` are safe.
  std::vector<std::unique_ptr<GameObject>> objectGraveyard_;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;

  bool applicationPaused_ = false;  // as the components last heard it
  bool pauseRequested_ = false;     // as the backend last reported it
  bool inFrame_ = false;

  float timeScale_ = 1;
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  int frameCount_ = 0;

  SequenceScheduler sequences_;
  TweenManager tweens_;
};
