#include "app/scenes.h"

#include "platform/scene.h"

namespace {
constexpr const char* kEmptyScene = "Empty";
}

void RegisterApplicationScenes() { SceneManager::RegisterScene(kEmptyScene, [](Scene&) {}); }

std::string FirstSceneName() { return kEmptyScene; }
