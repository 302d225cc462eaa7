#pragma once
// Small flat illustrations of the three games, made of rounded shapes, for the hub's cards.

#include "platform/engine/game_object.h"

namespace game_art {

void AddUnblockArt(GameObject* parent, float size);
void AddBlockPuzzleArt(GameObject* parent, float size);
void AddPhysicsArt(GameObject* parent, float size);

}  // namespace game_art
