#pragma once
// The application's scenes ("scene assets"), registered by name.

#include <string>

void RegisterApplicationScenes();
std::string FirstSceneName();
