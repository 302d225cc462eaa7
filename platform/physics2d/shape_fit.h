#pragma once
// Bounds of what an object draws (mesh vertices or sprite rectangle), for colliders added
// without a size.

#include <optional>

#include "platform/render/ui_rect.h"

class GameObject;

std::optional<UiRect> DrawnBounds(const GameObject& object);
