#pragma once
// Pieces every scene of the application is made of: the persistent services, the camera with
// its screen set-up, the dialog manager, and the shared look of screens and game cards.

#include <string>
#include <vector>

#include "core/game_scenes.h"
#include "core/menu_manager.h"
#include "platform/engine/math.h"
#include "platform/engine/scene.h"

class Button;

namespace scene_kit {

// The services that live for the whole run; a scene loaded later brings copies that the
// first ones replace at once, so any scene can be the first.
void AddPersistentServices(Scene& scene);
// The main camera with the frame rate, portrait orientation and zoom set-up.
void AddCamera(Scene& scene);
MenuManager* AddMenuManager(Scene& scene, std::vector<DialogTemplate> templates);
// A full-view canvas with a soft two-tone background.
GameObject* AddScreen(Scene& scene, const std::string& name, Color top, Color bottom);
// A big rounded button that changes scene.
Button* AddSceneButton(GameObject* parent, const std::string& text, Vec2 position, Vec2 size,
                       Color color, GameScenes target);

}  // namespace scene_kit
