/*
 * Carries one cell from creation to removal. Awake fixes its scale and starting face, the node
 * checks ask the board about a place on it, and DropToParent flies the cell to the node in Parent,
 * which must be set first. Destroy fades the cell and then removes its object. FaceSprite is the
 * face to go back to, and IsLocked holds back new faces during the game over look.
 */
#include "games/blockpuzzle/block_child.h"

#include "games/blockpuzzle/block_face_shop_manager.h"
#include "games/blockpuzzle/board_manager.h"
#include "games/blockpuzzle/board_node.h"
#include "games/blockpuzzle/effect_spawner.h"
#include "games/blockpuzzle/score_controller.h"
#include "platform/engine/tween.h"
#include "platform/render/sprite_renderer.h"

namespace SGameBlockPuzzle {

void BlockChild::Awake() {
  BoardManager* board = BoardManager::Instance();
  // Without a board the factor is 0.95, so a template scale of 2 gives 1.9; z is never scaled.
  const float factor = board ? board->BoardScaleValue : 0.95f;
  const Vec3 scale = transform().localScale();
  originScale = {scale.x * factor, scale.y * factor, scale.z};
  if (auto* renderer = GetComponent<SpriteRenderer>()) FaceSprite = TemplateFace = renderer->sprite;
  ChangeSprite(BlockPuzzle_ShopManager::FaceForNewCell());
}

bool BlockChild::IsOnEmptyNode(int row, int column) const {
  BoardManager* board = BoardManager::Instance();
  BoardNode* node = board ? board->GetBoardNode(row, column) : nullptr;
  return node && !node->IsContainChild();
}

// When no node is found the result is also NodeNotEmpty, with a null pointer. The preview face is
// set only when the node differs from the last one previewed; a blocked node in between does not
// reset that id.
std::pair<ChildHoverResult, BoardNode*> BlockChild::IsHoverEmptyBoardNode() {
  BoardManager* board = BoardManager::Instance();
  const Vec3 at = transform().position();
  BoardNode* node = board ? board->GetBoardNode(at.x, at.y) : nullptr;
  if (!node || node->IsContainChild()) return {ChildHoverResult::NodeNotEmpty, node};
  if (node->id() == lastHoverBoardNodeId) return {ChildHoverResult::SamePosition, node};
  node->SetFaceSprite(FaceSprite);
  lastHoverBoardNodeId = node->id();
  return {ChildHoverResult::Good, node};
}

void BlockChild::DropToParent(std::function<void()> onDone) {
  GameObject* target = Parent.get();
  if (!target) return;
  transform().SetParent(nullptr, true);
  const Vec3 to = target->transform().position();
  Tweens::Move(gameObject(), {to.x, to.y, transform().position().z}, DropDuration)
      .SetEase(Ease::Linear);
  // Cell and node are looked up again on landing. If the cell is gone nothing runs, not even
  // onDone; if only the node is gone, just SetChild is left out.
  Handle<BlockChild> self(this);
  Handle<GameObject> node = Parent;
  Tweens::Scale(gameObject(), originScale.x, DropDuration)
      .OnComplete([self, node, onDone = std::move(onDone)] {
        BlockChild* cell = self.get();
        if (!cell) return;
        if (GameObject* n = node.get()) {
          if (auto* boardNode = n->GetComponent<BoardNode>()) boardNode->SetChild(cell);
        }
        EffectSpawner::Spawn(EffectType::DropBlockEffect, cell->transform().position());
        if (onDone) onDone();
      });
}

void BlockChild::Destroy(float duration, bool bonus) {
  if (destroying_) return;
  // Set before the fade starts, so a second call cannot pay the points twice; the first call's
  // bonus decides.
  destroying_ = true;
  ChangeToDestroySprite();
  EffectSpawner::Spawn(EffectType::DestroyBlockNormal, transform().position());
  GameObject* self = gameObject();
  Tweens::Fade(self, 0, duration).SetEase(Ease::Linear).OnComplete([self, bonus] {
    if (!bonus) {
      ::Destroy(self);
      return;
    }
    if (ScoreController* score = ScoreController::Instance()) {
      score->AddScore(score->scorePerBlockDestroy);
    }
    ::Destroy(self);
  });
}

void BlockChild::Show(const SpritePtr& sprite) {
  if (auto* renderer = GetComponent<SpriteRenderer>()) renderer->sprite = sprite;
}

void BlockChild::ChangeToDestroySprite() {
  if (DestroySprite) Show(DestroySprite);
}

void BlockChild::ChangeToGameOverSprite() {
  if (GameOverSprite) Show(GameOverSprite);
  IsLocked = true;
}

void BlockChild::ChangeToOriginFace() {
  if (FaceSprite) Show(FaceSprite);
  IsLocked = false;
}

// A null sprite changes nothing. While locked, the new face is only stored, and ChangeToOriginFace
// shows it later.
void BlockChild::ChangeSprite(SpritePtr sprite) {
  if (!sprite) return;
  FaceSprite = std::move(sprite);
  if (!IsLocked) Show(FaceSprite);
}

void BlockChild::SetSortingOrder(int order) {
  if (auto* renderer = GetComponent<SpriteRenderer>()) renderer->sortingOrder = order;
}

}  // namespace SGameBlockPuzzle
