#pragma once
// The application's scenes ("scene assets"), registered by name.

#include <string>

void RegisterApplicationScenes();
// The scene a run starts in: the loader, which moves on to the hub by itself.
std::string FirstSceneName();
