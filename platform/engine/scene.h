#pragma once
// Scenes own their root objects. SceneManager loads scenes by name from registered builders
// (the scene assets) and reports every unloaded scene.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"

class Scene {
 public:
  const std::string& name() const { return name_; }
  bool isLoaded() const { return loaded_; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

  // Adds a detached subtree as a root; it comes alive unless the scene is still being built,
  // in which case every root comes alive together when building ends.
  GameObject* Add(std::unique_ptr<GameObject> root);

 private:
  friend class Engine;
  friend class GameObject;
  friend class Transform;
  friend class Lifecycle;
  friend class SceneManager;
  explicit Scene(std::string name) : name_(std::move(name)) {}

  std::string name_;
  bool loaded_ = true;
  bool building_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

// A scene load in progress; isDone turns true once the new scene is live.
struct AsyncOperation {
  bool isDone = false;
  float progress = 0;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  // Registers the content of a scene; the builder adds its objects while the new scene is
  // the active one. Process-wide.
  static void RegisterScene(const std::string& name, Builder builder);
  static bool HasScene(const std::string& name);
  static Builder GetBuilder(const std::string& name);

  // Replaces every loaded scene but the persistent one; takes effect at the end of the
  // current frame. An unknown name is logged and ignored.
  static void LoadScene(const std::string& name);
  // As LoadScene, reporting through the operation; an unknown name is logged and the
  // operation never completes. A later request in the same frame replaces this one.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  // The same, at once (start-up and tests).
  static void LoadSceneImmediate(const std::string& name);
  static Scene& GetActiveScene();
  // Loaded scenes in load order, the persistent scene last.
  static std::vector<Scene*> GetLoadedScenes();

  // Moves a root object (or the root of `object`) into the persistent scene.
  static void DontDestroyOnLoad(GameObject* object);

  // Called after each scene is unloaded, with the scene still readable. Process-wide so a
  // listener (the event bus) stays subscribed across engine restarts in tests.
  using UnloadedListener = std::function<void(const Scene&)>;
  static int AddSceneUnloadedListener(UnloadedListener listener);
  static void RemoveSceneUnloadedListener(int id);
  static void NotifySceneUnloaded(const Scene& scene);
};

// Searches the loaded scenes for a component of class T on an active object.
template <class T>
T* FindObjectOfType();
template <class T>
std::vector<T*> FindObjectsOfType();

template <class T>
T* FindObjectOfType() {
  for (Scene* scene : SceneManager::GetLoadedScenes()) {
    for (auto& root : scene->roots()) {
      if (!root->IsAlive()) continue;
      if (T* found = root->GetComponentInChildren<T>()) return found;
    }
  }
  return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType() {
  std::vector<T*> all;
  for (Scene* scene : SceneManager::GetLoadedScenes()) {
    for (auto& root : scene->roots()) {
      if (!root->IsAlive()) continue;
      for (T* t : root->GetComponentsInChildren<T>()) all.push_back(t);
    }
  }
  return all;
}
