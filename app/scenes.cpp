#include "app/scenes.h"

#include "config/remote_config_services.h"
#include "platform/scene.h"

namespace {
constexpr const char* kEmptyScene = "Empty";
}

void RegisterApplicationScenes() {
  SceneManager::RegisterScene(kEmptyScene, [](Scene& scene) { AddRemoteConfigServices(scene); });
}

std::string FirstSceneName() {
  return kEmptyScene;
}
