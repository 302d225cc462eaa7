#pragma once
// Puts the remote configuration services into a scene, set up from the application
// configuration.

class Scene;

// One persistent object holding the configuration source and the settings manager.
void AddRemoteConfigServices(Scene& scene);
// The update check, a component of the scene that shows its notice.
void AddUpdateChecker(Scene& scene);
