#pragma once
// The block skins: the catalogue, which the player owns (in unlock order) and which is in
// use, the random choice that picks an owned skin per game, and the face of every cell.

#include <string>
#include <utility>
#include <vector>

#include "core/singleton.h"
#include "games/blockpuzzle/events.h"
#include "platform/render/sprite.h"

namespace SGameBlockPuzzle {

class BlockChild;

enum class BuyType { None = 0, RewardAds = 1, Money = 2, LuckySpin = 3 };

class BlockFaceData {
 public:
  SpritePtr faceSprite;
  BuyType buyType = BuyType::None;
  int cost = 0;
  // Each piece keeps the colour of its shape; faceSprite is then only the shop's preview.
  bool pieceColours = false;
};

// Catalogue order is the order of the buy tab.
using BlockFaceDataGroup = std::vector<std::pair<std::string, BlockFaceData>>;

class BlockPuzzle_ShopManager : public SingletonMono<BlockPuzzle_ShopManager> {
 public:
  BlockFaceDataGroup ItemsData;
  std::vector<std::string> ItemsBoughtData;
  std::vector<std::string> LuckySpinItems;
  static constexpr const char* ItemRandomKey = "BlockPuzzle_Random";
  std::string randomKey;

  // Reads the owned list; on a first start unlocks the free skins and selects the first.
  void SetUp();
  std::vector<std::string> GetItemsBoughtData() const;
  void SaveBoughtItems(const std::vector<std::string>& items);
  std::string GetCurrentUseItem() const;
  void SetCurrentUseItem(const std::string& key);
  void SelectItem(const std::string& key);
  void UnlockItem(const std::string& key, bool IsSelectItem);
  bool IsItemBought(const std::string& key) const;
  bool IsItemChoosed(const std::string& key) const { return GetCurrentUseItem() == key; }
  bool IsRandomBlock() const { return GetCurrentUseItem() == ItemRandomKey; }
  bool IsLuckySpinItem(const std::string& key) const;
  const BlockFaceData* GetBlockFaceData(const std::string& key) const;
  SpritePtr GetBlockFace(const std::string& key) const;
  std::vector<std::string> GetItemsNotBought() const;
  std::string GetRandomItemDidNotBought() const;
  // An owned key other than `leaveOut`, or "null" with none.
  std::string GetRandomItemKey(const std::string& leaveOut) const;
  void GenerateRandomKey();
  // The face of the skin in use (none for an unknown key: the cell keeps its face).
  SpritePtr CurrentFace() const;
  void ChangeBlockFace(BlockChild* cell) const;

  // The face for a new cell from the scene's manager; none without one.
  static SpritePtr FaceForNewCell();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnMenuGameOverShowEvent(const OnMenuGameOverShow&);
  void OnChooseFaceEvent(const OnChooseFace&);
  bool setUp_ = false;
};

}  // namespace SGameBlockPuzzle
