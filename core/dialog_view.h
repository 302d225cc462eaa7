#pragma once
// The common look of a popup's view: its own canvas with a canvas group, a dimmer over what
// lies behind, a rounded card, and quick pop-in / fade-out transitions on real time.

#include <memory>
#include <string>

#include "platform/engine/game_object.h"

// Makes the view into `root` (add the dialog component there) and returns the card (add the
// content there).
GameObject* NewDialogView(std::unique_ptr<GameObject>& root, const std::string& name,
                          Vec2 cardSize);
