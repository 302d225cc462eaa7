/*
 * Collects the blocks of a level while it is being built and then drops them in one by one.
 * OnGameStartPre empties the list, each OnBlockCreatedPost adds a block with its resting place,
 * and OnLevelInited starts the drop. FinishEntrance cuts a running drop short, using entering_ to
 * know which blocks take part.
 */
#include "games/unblock/blocks_manager.h"

#include "core/event_manager.h"
#include "core/sound_manager.h"
#include "games/unblock/block_on_mouse_drag.h"
#include "platform/engine/tween.h"

namespace Game_UnblockSlide {

void UnBlock_BlocksManager::Awake() {
  EventManager* bus = EventManager::Instance();
  bus->AddListener(this, &UnBlock_BlocksManager::OnGameStartPre);
  bus->AddListener(this, &UnBlock_BlocksManager::OnBlockCreatedPost);
  bus->AddListener(this, &UnBlock_BlocksManager::OnLevelInited);
}

void UnBlock_BlocksManager::OnDestroy() {
  EventManager* bus = EventManager::Instance();
  bus->RemoveListener(this, &UnBlock_BlocksManager::OnGameStartPre);
  bus->RemoveListener(this, &UnBlock_BlocksManager::OnBlockCreatedPost);
  bus->RemoveListener(this, &UnBlock_BlocksManager::OnLevelInited);
}

void UnBlock_BlocksManager::OnGameStartPre(const Game_UnblockSlide::OnGameStartPre&) {
  blocks.clear();
}

void UnBlock_BlocksManager::OnBlockCreatedPost(const Game_UnblockSlide::OnBlockCreatedPost& e) {
  blocks.emplace_back(e.block, BlockInfor{e.positionOrigin, e.scaleOrigin});
}

void UnBlock_BlocksManager::OnLevelInited(const Game_UnblockSlide::OnLevelInited&) {
  if (animation_) StopSequence(animation_);
  // entering_ keeps the list for FinishEntrance, and the sequence gets its own copy by value,
  // because blocks is cleared while the drop is still running.
  entering_ = blocks;
  animation_ = StartSequence(DropBlocks(blocks));
  blocks.clear();
}

Sequence UnBlock_BlocksManager::DropBlocks(
    std::vector<std::pair<Handle<GameObject>, BlockInfor>> list) {
  for (auto& [block, info] : list) {
    if (!block) continue;
    block->transform().SetPosition(info.positionOrigin + Vec3{0, 10, 0});
    if (auto* drag = block->GetComponent<BlockOnMouseDrag>()) drag->SetActiveMoveable(false);
  }
  for (auto& [block, info] : list) {
    if (block) {
      // The callback holds a handle and tests it again, since the block may be destroyed before
      // its tween ends.
      Handle<GameObject> landed = block;
      Tweens::Move(block.get(), info.positionOrigin, durationAnimatePerBlock).OnComplete([landed] {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundType::BlockDrop);
        if (!landed) return;
        if (auto* drag = landed->GetComponent<BlockOnMouseDrag>()) drag->SetActiveMoveable(true);
      });
    }
    co_await WaitForSeconds(intervalAnimate);
  }
  // Gives the last drop time to land. With three blocks and both times at 0.25, drops start at
  // about 0, 0.25 and 0.5, and entering_ is emptied at about 1.0.
  co_await WaitForSeconds(durationAnimatePerBlock);
  entering_.clear();
}

void UnBlock_BlocksManager::FinishEntrance() {
  if (entering_.empty()) return;
  if (animation_) StopSequence(animation_);
  for (auto& [block, info] : entering_) {
    GameObject* view = block.get();
    auto* drag = view ? view->GetComponent<BlockOnMouseDrag>() : nullptr;
    // a landed block may be in the player's hands: it is left alone
    if (!drag || drag->canMove) continue;
    // The tween must end before the position is set, or it would go on moving the block.
    Tweens::Kill(view);
    view->transform().SetPosition(info.positionOrigin);
    drag->SetActiveMoveable(true);
  }
  entering_.clear();
}

}  // namespace Game_UnblockSlide
