#pragma once
// The world-space reach of a destroy item while it is dragged: it previews the nodes it
// would hit and, when dropped, destroys their cells with the score bonus.
//
// The bomb's reach is the nodes whose colliders overlap a box of `areaSize` centred on the
// node under the area: the same nodes a box cast through the flat board would hit, found by
// a 2D query on the grid.

#include <functional>
#include <vector>

#include "games/blockpuzzle/effect_type.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"

namespace SGameBlockPuzzle {

class BoardNode;

class ItemDestroyArea : public Component {
 public:
  EffectType expEffectType = EffectType::BombExpEffect;
  Vec2 areaSize{1.3f, 1.3f};  // the collider box, world units
  std::vector<Handle<BoardNode>> boardNodes;

  virtual void CheckBoardNode();
  BoardNode* GetBoardNodeOnCurrentPosition();
  // Spends the item (`onSuccess`) and destroys what is in reach; then the area goes.
  virtual void ActiveItem(std::function<void()> onSuccess);
  virtual void PlaySoundEffect();
  int DestroyBlocks();
  virtual void SpawnEffect();
  void SpawnEffects();

 protected:
  void Update() override { CheckBoardNode(); }
  void ClearPreview();
  void ShowPreview();
};

class ItemDestroyRow : public ItemDestroyArea {
 public:
  ItemDestroyRow() { expEffectType = EffectType::FireExplosion01; }
  void CheckBoardNode() override;
  void ActiveItem(std::function<void()> onSuccess) override;
  void PlaySoundEffect() override;
  void SpawnEffect() override {}
};

class ItemDestroyCrossLine : public ItemDestroyArea {
 public:
  ItemDestroyCrossLine() { expEffectType = EffectType::ElectricExplosion01; }
  void CheckBoardNode() override;
  void ActiveItem(std::function<void()> onSuccess) override;
  void PlaySoundEffect() override;
  void SpawnEffect() override {}
};

}  // namespace SGameBlockPuzzle
