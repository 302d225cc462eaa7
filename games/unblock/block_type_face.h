#pragma once
// On a block view: which of a face's sprites fits the block, repainted whenever a face is
// selected.

#include "games/unblock/block_face_data.h"
#include "games/unblock/events.h"
#include "platform/engine/game_object.h"

class SpriteRenderer;

namespace Game_UnblockSlide {

class UnBlock_BlockTypeFace : public Component {
 public:
  Handle<SpriteRenderer> spriteRenderer;
  BlockFaceType blockFaceType = BlockFaceType::TwoWide;

  void Repaint();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnSelectBlockFace(const Game_UnblockSlide::OnSelectBlockFace& e);
};

}  // namespace Game_UnblockSlide
