/*
 * Owns the scenes and drives everything in them one frame at a time. Step advances the clocks,
 * then runs input, starts, updates, sequences, tweens and drawing in a fixed order, and leaves
 * destruction and scene changes until after the drawing. Callbacks may create or destroy objects
 * at any point, so the loops work on handle snapshots or on a list where removed components leave
 * null holes. Destroyed roots go to a graveyard that is emptied at the end of the frame.
 */
#include "platform/engine/engine.h"

#include <algorithm>
#include <cassert>

#include "platform/engine/ahead_work.h"
#include "platform/engine/lifecycle.h"
#include "platform/engine/log.h"
#include "platform/engine/main_queue.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"

namespace {
Engine* current = nullptr;
}

Engine::Engine(EngineSettings settings) : settings_(settings) {
  if (current) Log::Error("a second Engine was made while one runs; the new one takes over");
  current = this;
  Random::InitState(settings_.seed);
  persistent_ = NewScene("DontDestroyOnLoad");
  active_ = NewScene("Untitled");
}

// The engine stays current until the last line, so code run by the teardown can still reach it
// through Current.
Engine::~Engine() {
  // Tear down the game scenes first, as a scene change would, then the persistent one.
  for (Scene* scene : GameScenes()) UnloadScene(scene);
  UnloadScene(persistent_);
  sequences_.Clear();
  tweens_.Clear();
  objectGraveyard_.clear();
  componentGraveyard_.clear();
  scenes_.clear();
  MainThreadQueue::Clear();
  AheadWork::Clear();
  // A second engine may have taken over meanwhile, and its registration must survive this one's
  // end.
  if (current == this) current = nullptr;
}

Engine& Engine::Current() {
  assert(current && "no Engine is running");
  return *current;
}

bool Engine::Exists() { return current != nullptr; }

Scene* Engine::NewScene(const std::string& name) {
  scenes_.push_back(std::unique_ptr<Scene>(new Scene(name)));
  return scenes_.back().get();
}

// Returns a separate list of pointers, so callers can unload scenes, which erases from scenes_,
// while walking it.
std::vector<Scene*> Engine::GameScenes() const {
  std::vector<Scene*> scenes;
  for (auto& s : scenes_)
    if (s.get() != persistent_) scenes.push_back(s.get());
  return scenes;
}

void Engine::UnloadScene(Scene* scene) {
  if (!scene) return;
  // Destroying one root may destroy or create others: walk until the scene is empty.
  while (!scene->roots_.empty()) {
    // The root leaves the list before its tree is destroyed, so the loop makes progress whatever
    // the callbacks do. The graveyard then keeps the memory alive for pointers still in use this
    // frame.
    std::unique_ptr<GameObject> root = std::move(scene->roots_.back());
    scene->roots_.pop_back();
    Lifecycle::DestroyTree(root.get());
    objectGraveyard_.push_back(std::move(root));
  }
  scene->loaded_ = false;
  if (scene != persistent_) SceneManager::NotifySceneUnloaded(*scene);
  if (active_ == scene) active_ = nullptr;
  auto it = std::find_if(scenes_.begin(), scenes_.end(),
                         [scene](const auto& s) { return s.get() == scene; });
  // This frees the scene; after it the pointer is only compared, no longer followed.
  if (it != scenes_.end()) scenes_.erase(it);
  if (scene == persistent_) persistent_ = nullptr;
}

void Engine::LoadSceneNow(const std::string& name) {
  for (Scene* scene : GameScenes()) UnloadScene(scene);

  Scene* scene = NewScene(name);
  active_ = scene;
  scene->building_ = true;
  // a copy: the builder may itself register scenes
  SceneManager::Builder builder = SceneManager::GetBuilder(name);
  if (builder) builder(*scene);
  scene->building_ = false;
  // Roots are awakened after the builder has returned, so the first Awake finds the whole scene.
  // Handles are needed because an Awake may destroy a later root or move it to another scene, and
  // the check below then skips it.
  std::vector<Handle<GameObject>> roots;
  for (auto& root : scene->roots_) roots.emplace_back(root.get());
  for (auto& root : roots) {
    if (root && root->scene() == scene && root->activeSelf()) Lifecycle::Awaken(root.get());
  }
}

void Engine::Step(double realDelta) {
  // A negative delta selects the fixed step, while 0 is a real frame in which no time passes.
  double dt = realDelta < 0 ? settings_.fixedDeltaTime : realDelta;
  ++frameCount_;
  unscaledDeltaTime_ = static_cast<float>(dt);
  deltaTime_ = static_cast<float>(dt * timeScale_);
  unscaledTime_ += dt;
  // With a delta of 0.02 and a time scale of 0.5, time_ gains 0.01 and unscaledTime_ 0.02; at
  // scale 0 only the unscaled clock moves.
  time_ += dt * timeScale_;

  inFrame_ = true;
  MainThreadQueue::Drain();
  if (inputPhase_) inputPhase_();
  DeliverApplicationPause();
  // Starts come before updates, so a component started here can get its first Update in the same
  // frame.
  RunStarts();
  if (physicsPhase_) physicsPhase_();
  RunUpdates(false);
  sequences_.Tick(false);
  tweens_.Update(deltaTime_, unscaledDeltaTime_);
  RunUpdates(true);
  if (renderPhase_) renderPhase_();
  sequences_.Tick(true);
  RunDestroyQueue();
  if (!pendingScene_.empty()) {
    // Name and operation are taken out before loading, so a scene requested while this one loads
    // is kept for the next frame.
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    auto operation = std::move(pendingOperation_);
    LoadSceneNow(name);
    if (operation) {
      operation->progress = 1;
      operation->isDone = true;
    }
  }
  // the frame is drawn: what is wanted soon is made in a few steps beside it
  AheadWork::Run();
  // Slots may move only now, when no loop over the update list is running.
  CompactUpdateList();
  objectGraveyard_.clear();
  componentGraveyard_.clear();
  inFrame_ = false;
}

void Engine::SetApplicationPaused(bool paused) {
  pauseRequested_ = paused;
  // In mid-frame the request only sets the flag, and Step delivers it at its fixed point after
  // input.
  if (!inFrame_) DeliverApplicationPause();
}

void Engine::DeliverApplicationPause() {
  // Only the latest request counts: a pause and a resume between two deliveries cancel out, and
  // nobody is told.
  if (pauseRequested_ == applicationPaused_) return;
  applicationPaused_ = pauseRequested_;
  Log::Info(applicationPaused_ ? "application paused" : "application resumed");
  // a snapshot: a listener may create or destroy components
  std::vector<Handle<Component>> listeners;
  listeners.reserve(updateList_.size());
  for (Component* c : updateList_)
    if (c) listeners.emplace_back(c);
  for (auto& handle : listeners) {
    Component* c = handle.get();
    // Checked again for each listener, since an earlier one may have disabled or destroyed it.
    if (c && c->enableCalled_) c->OnApplicationPause(applicationPaused_);
  }
}

void Engine::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

void Engine::StepSeconds(double seconds) {
  // Adding 0.5 rounds to the nearest frame. 0.3 / 0.1 comes out just below 3 in floating point,
  // and plain truncation would run 2 frames.
  int frames = static_cast<int>(seconds / settings_.fixedDeltaTime + 0.5);
  StepFrames(frames);
}

void Engine::RunStarts() {
  std::vector<Handle<Component>> queue;
  // After the swap, components queued by a Start land in the fresh list and wait for the next
  // frame.
  queue.swap(startQueue_);
  for (auto& handle : queue) {
    Component* c = handle.get();
    if (!c) continue;
    // Cleared before the checks, so a component skipped for being disabled can be queued again.
    c->startQueued_ = false;
    if (c->started_ || !c->enableCalled_) continue;  // re-queued when enabled again
    c->started_ = true;
    c->Start();
  }
}

void Engine::RunUpdates(bool late) {
  size_t count = updateList_.size();  // components awoken meanwhile start next frame
  // Goes by index because a callback may append to the list and reallocate it, which would
  // invalidate iterators.
  for (size_t i = 0; i < count; ++i) {
    Component* c = updateList_[i];
    if (!c || !c->started_ || !c->enableCalled_) continue;
    if (late) {
      c->LateUpdate();
    } else {
      c->Update();
    }
  }
}

void Engine::RunDestroyQueue() {
  for (auto& delayed : delayedDestroys_) {
    // The tolerance absorbs rounding in the summed clock: ten steps of 0.1 add up to slightly less
    // than 1, yet an object due at 1 still goes in that frame.
    if (delayed.object && delayed.due <= time_ + 1e-6) {
      Destroy(delayed.object.get());
      delayed.object.reset();
    }
  }
  // Also drops entries whose object was destroyed in some other way before it was due.
  std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.object; });
  // OnDestroy may ask for more destruction: drain until nothing is left.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    std::vector<Handle<Component>> components;
    // Swapping first lets callbacks queue more without disturbing this loop; the outer loop picks
    // those up.
    components.swap(destroyComponents_);
    for (auto& c : components) DestroyImmediate(c.get());
    std::vector<Handle<GameObject>> objects;
    objects.swap(destroyObjects_);
    for (auto& o : objects) DestroyImmediate(o.get());
  }
}

void Engine::CompactUpdateList() {
  if (!updateListHasHoles_) return;
  size_t out = 0;
  for (Component* c : updateList_) {
    if (!c) continue;
    // Each component stores its own slot, so it must be rewritten with the move: A, null, B
    // becomes A at 0 and B at 1. The write position never passes the read position, so working in
    // place loses nothing and keeps the order.
    c->updateIndex_ = static_cast<int>(out);
    updateList_[out++] = c;
  }
  updateList_.resize(out);
  updateListHasHoles_ = false;
}

// Holes are not counted, so the number is right before compaction too.
int Engine::LiveComponentCount() const {
  return static_cast<int>(
      std::count_if(updateList_.begin(), updateList_.end(), [](Component* c) { return c; }));
}
