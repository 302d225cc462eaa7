#pragma once
// The block faces: the catalogue, the faces the player owns (stored under "ItemsBoughtKey"),
// the face in use ("CurrentUseItemKey", or "random" for a new owned face every level), and
// the painting of block views.

#include <string>
#include <vector>

#include "core/singleton.h"
#include "games/unblock/block_face_data.h"
#include "games/unblock/events.h"

class SpriteRenderer;

namespace Game_UnblockSlide {

class UnBlock_ShopItemsManager : public SingletonMono<UnBlock_ShopItemsManager> {
 public:
  static constexpr const char* ItemRandomKey = "random";

  BlockFaceDataGroup ItemsData;
  std::vector<std::string> ItemsBoughtData;
  std::vector<std::string> LuckySpinItems;
  std::string randomKey;

  std::string GetCurrentUseItem() const;
  void SetCurrentUseItem(const std::string& key);
  // An absent or unreadable value reads as an empty list (unreadable ones logged).
  std::vector<std::string> GetItemsBoughtData() const;
  void SaveBoughtItems(const std::vector<std::string>& list);
  bool IsItemBought(const std::string& key) const;
  bool IsItemChoosed(const std::string& key) const;
  void UnlockItem(const std::string& key, bool IsSelectItem);
  void SelectItem(const std::string& key);
  const BlockFaceData* GetBlockFaceData(const std::string& key) const;
  SpritePtr GetBlockFace(const std::string& key) const;
  // A random owned key other than `ignoreSprite`, or "null" when there is none.
  std::string GetRandomItemKey(const std::string& ignoreSprite) const;
  // A random key of the whole catalogue; empty when the catalogue is empty.
  std::string GetRandomItemKey() const;
  // A random key not owned; empty when all are owned.
  std::string GetRandomItemDidNotBought() const;
  std::vector<std::string> GetItemsNotBought() const;
  bool IsLuckySpinItem(const std::string& key) const;
  std::vector<std::string> GetLuckySpinItems() const { return LuckySpinItems; }
  // A random lucky-wheel face; empty when there is none.
  std::string GetRandomLuckyItem() const;
  bool IsRandomBlock() const { return GetCurrentUseItem() == ItemRandomKey; }
  void ChangeBlockFace(SpriteRenderer* renderer, BlockFaceType faceType) const;

  // The stored list of bought skins (a JSON array of key texts; other entries are skipped);
  // false, with an empty list, when the text is no array. An empty text is no skins.
  static bool ParseBoughtList(const std::string& text, std::vector<std::string>* list);

 protected:
  // Set up at creation (ItemsData is scene data), before any view asks for the faces.
  void Awake() override;
  void OnDestroy() override;

 private:
  void GenerateRandomKey();
  void OnGameEnding(const Game_UnblockSlide::OnGameEnding& e);
  static std::string Pick(const std::vector<std::string>& keys);
};

}  // namespace Game_UnblockSlide
