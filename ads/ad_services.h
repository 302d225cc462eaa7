#pragma once
// Puts the ad services into a scene, set up from the application configuration: the ad
// manager with its three network adapters, the native ad controller, and (when the sandbox
// asks for it) the desktop's ad keys.

class Scene;

void AddAdServices(Scene& scene);
