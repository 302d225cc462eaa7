/*
 * Gives a node one of two sprites, leaving its sprite as it is when that entry is unset.
 */
#include "games/blockpuzzle/board_manager02.h"

#include "platform/render/sprite_renderer.h"

namespace SGameBlockPuzzle {

void BoardManager02::StyleNode(GameObject* node, bool second) {
  auto* renderer = node->GetComponent<SpriteRenderer>();
  if (renderer && boardFaces[second]) renderer->sprite = boardFaces[second];
}

}  // namespace SGameBlockPuzzle
