/*
 * Keeps the process-wide table of scene builders and manages which scene owns which root object.
 * LoadScene and LoadSceneAsync only leave a request on the current Engine, while
 * LoadSceneImmediate has it load at once. The active scene, the persistent scene and the scene
 * list are all read from that Engine. Builders and unload listeners sit in function-local statics
 * instead, so they do not depend on an Engine.
 */
#include "platform/engine/scene.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/engine/lifecycle.h"
#include "platform/engine/log.h"

namespace {

std::map<std::string, SceneManager::Builder>& Builders() {
  static std::map<std::string, SceneManager::Builder> builders;
  return builders;
}

struct UnloadedListeners {
  int nextId = 1;
  std::vector<std::pair<int, SceneManager::UnloadedListener>> list;
};

UnloadedListeners& Listeners() {
  static UnloadedListeners listeners;
  return listeners;
}

}  // namespace

GameObject* Scene::Add(std::unique_ptr<GameObject> root) {
  if (!root) return nullptr;
  GameObject* raw = root.get();
  raw->parent_ = nullptr;
  roots_.push_back(std::move(root));
  GameObject::SetSceneOfTree(raw, this);
  // Awakening comes last, when the scene owns the tree and every part of it has been given its
  // scene.
  if (raw->IsLive() && raw->activeInHierarchy()) Lifecycle::Awaken(raw);
  return raw;
}

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
  Builders()[name] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) { return Builders().count(name) > 0; }

// Returns a copy, empty for an unknown name, so registering the name again does not alter a
// builder already fetched.
SceneManager::Builder SceneManager::GetBuilder(const std::string& name) {
  auto it = Builders().find(name);
  return it == Builders().end() ? Builder() : it->second;
}

void SceneManager::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    Log::Error("LoadScene: no scene named " + name);
    return;
  }
  Engine::Current().pendingScene_ = name;
  // Detaches the operation of an earlier async request, which would otherwise stay paired with
  // this new scene name.
  Engine::Current().pendingOperation_.reset();
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto operation = std::make_shared<AsyncOperation>();
  if (!HasScene(name)) {
    Log::Error("LoadScene: no scene named " + name);
    return operation;
  }
  Engine& engine = Engine::Current();
  engine.pendingScene_ = name;
  engine.pendingOperation_ = operation;
  return operation;
}

void SceneManager::LoadSceneImmediate(const std::string& name) {
  if (!HasScene(name)) {
    Log::Error("LoadScene: no scene named " + name);
    return;
  }
  Engine::Current().LoadSceneNow(name);
}

Scene& SceneManager::GetActiveScene() { return *Engine::Current().active_; }

std::vector<Scene*> SceneManager::GetLoadedScenes() {
  std::vector<Scene*> loaded;
  // With no engine the list is empty, so FindObjectOfType returns nullptr.
  if (!Engine::Exists()) return loaded;
  Engine& engine = Engine::Current();
  for (auto& scene : engine.scenes_) {
    if (scene.get() != engine.persistent_ && scene->loaded_) loaded.push_back(scene.get());
  }
  if (engine.persistent_) loaded.push_back(engine.persistent_);
  return loaded;
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
  if (!object || !object->IsAlive()) return;
  while (object->parent_) object = object->parent_;
  Engine& engine = Engine::Current();
  Scene* from = object->scene_;
  // A root that is already persistent stops here, so a second call changes nothing.
  if (!from || from == engine.persistent_) return;
  auto it = std::find_if(from->roots_.begin(), from->roots_.end(),
                         [object](const auto& r) { return r.get() == object; });
  if (it == from->roots_.end()) return;
  // Ownership moves out before the erase, which then removes an empty slot; erasing first would
  // destroy the object.
  engine.persistent_->roots_.push_back(std::move(*it));
  from->roots_.erase(it);
  GameObject::SetSceneOfTree(object, engine.persistent_);
}

int SceneManager::AddSceneUnloadedListener(UnloadedListener listener) {
  auto& listeners = Listeners();
  int id = listeners.nextId++;
  listeners.list.emplace_back(id, std::move(listener));
  return id;
}

void SceneManager::RemoveSceneUnloadedListener(int id) {
  std::erase_if(Listeners().list, [id](const auto& entry) { return entry.first == id; });
}

void SceneManager::NotifySceneUnloaded(const Scene& scene) {
  // Iterating over a copy lets a listener add or remove listeners. One removed midway is still
  // called this time, and one added waits for the next unload.
  auto snapshot = Listeners().list;
  for (auto& entry : snapshot) entry.second(scene);
}
