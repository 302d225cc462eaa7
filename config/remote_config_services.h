#pragma once
// Puts the remote configuration services into a scene, set up from the application
// configuration: one persistent object holding the configuration source, the settings
// manager and the update check.

class Scene;

void AddRemoteConfigServices(Scene& scene);
