/*
 * Keeps the owned skins and the skin in use in PlayerPrefs and turns them into cell faces. SetUp
 * must run after ItemsData is filled, since it unlocks the free skins and collects the lucky spin
 * keys from it. New cells fetch their face through FaceForNewCell, while existing cells are
 * repainted on OnChooseFace. When the random entry is in use, randomKey stands in for the stored
 * choice; it lives only in memory and is drawn again at set-up, on selection and at game over.
 */
#include "games/blockpuzzle/block_face_shop_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/owned_list.h"
#include "core/pref_keys.h"
#include "games/blockpuzzle/block_child.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/scene.h"
#include "platform/storage/player_prefs.h"

namespace SGameBlockPuzzle {

void BlockPuzzle_ShopManager::Awake() {
  EventManager* bus = EventManager::Instance();
  bus->AddListener<OnMenuGameOverShow>(this, &BlockPuzzle_ShopManager::OnMenuGameOverShowEvent);
  bus->AddListener<OnChooseFace>(this, &BlockPuzzle_ShopManager::OnChooseFaceEvent);
}

void BlockPuzzle_ShopManager::OnChooseFaceEvent(const OnChooseFace&) {
  // Every cell, on the board and in the holders, takes the face now in use.
  for (BlockChild* cell : FindObjectsOfType<BlockChild>()) ChangeBlockFace(cell);
}

void BlockPuzzle_ShopManager::OnDestroy() {
  EventManager* bus = EventManager::Instance();
  bus->RemoveListener<OnMenuGameOverShow>(this, &BlockPuzzle_ShopManager::OnMenuGameOverShowEvent);
  bus->RemoveListener<OnChooseFace>(this, &BlockPuzzle_ShopManager::OnChooseFaceEvent);
}

void BlockPuzzle_ShopManager::SetUp() {
  if (setUp_) return;
  setUp_ = true;
  ItemsBoughtData = GetItemsBoughtData();
  // An empty list means a first start or an unreadable one. With free A, paid B and free C, the
  // list becomes A, C, and A is selected only if no choice is stored yet.
  if (ItemsBoughtData.empty()) {
    for (const auto& [key, data] : ItemsData) {
      if (data.buyType == BuyType::None) UnlockItem(key, false);
    }
    if (GetCurrentUseItem().empty() && !ItemsBoughtData.empty()) SelectItem(ItemsBoughtData[0]);
  }
  LuckySpinItems.clear();
  for (const auto& [key, data] : ItemsData) {
    if (data.buyType == BuyType::LuckySpin) LuckySpinItems.push_back(key);
  }
  // Comes after the owned list is loaded, because the draw picks from it.
  if (IsRandomBlock()) GenerateRandomKey();
}

std::vector<std::string> BlockPuzzle_ShopManager::GetItemsBoughtData() const {
  const std::string text = PlayerPrefs::GetString(PrefKeys::kBlockPuzzleItemsBoughtKey,
                                                  PrefKeys::kBlockPuzzleItemsBoughtKeyDefault);
  std::vector<std::string> keys;
  // A damaged list: the free skins come back; bought ones cannot be told apart.
  if (!owned_list::Parse(text, &keys))
    Log::Error("BlockPuzzle_ShopManager: owned skins unreadable, read as none");
  return keys;
}

void BlockPuzzle_ShopManager::SaveBoughtItems(const std::vector<std::string>& items) {
  PlayerPrefs::SetString(PrefKeys::kBlockPuzzleItemsBoughtKey, nlohmann::json(items).dump());
}

std::string BlockPuzzle_ShopManager::GetCurrentUseItem() const {
  return PlayerPrefs::GetString(PrefKeys::kBlockPuzzleCurrentUseItemKey,
                                PrefKeys::kBlockPuzzleCurrentUseItemKeyDefault);
}

void BlockPuzzle_ShopManager::SetCurrentUseItem(const std::string& key) {
  PlayerPrefs::SetString(PrefKeys::kBlockPuzzleCurrentUseItemKey, key);
}

// The order matters: GenerateRandomKey does nothing until the stored choice is the random entry,
// and listeners are told last so that they find the new key in place. Ownership is not checked
// here.
void BlockPuzzle_ShopManager::SelectItem(const std::string& key) {
  SetCurrentUseItem(key);
  if (key == ItemRandomKey) GenerateRandomKey();
  OnSelectBlockFace selected;
  selected.key = key;
  EventManager::Instance()->TriggerEvent(selected);
}

void BlockPuzzle_ShopManager::UnlockItem(const std::string& key, bool IsSelectItem) {
  // Keeps the list free of duplicates. The random entry counts as owned, so it is never added or
  // saved.
  if (IsItemBought(key)) return;
  Log::Info("Unlock item: " + key);
  ItemsBoughtData.push_back(key);
  SaveBoughtItems(ItemsBoughtData);
  if (IsSelectItem) SelectItem(key);
}

bool BlockPuzzle_ShopManager::IsItemBought(const std::string& key) const {
  if (key == ItemRandomKey) return true;
  return std::find(ItemsBoughtData.begin(), ItemsBoughtData.end(), key) != ItemsBoughtData.end();
}

bool BlockPuzzle_ShopManager::IsLuckySpinItem(const std::string& key) const {
  return std::find(LuckySpinItems.begin(), LuckySpinItems.end(), key) != LuckySpinItems.end();
}

// The first match wins. The pointer leads into ItemsData, so it must not be kept across a change
// to that vector.
const BlockFaceData* BlockPuzzle_ShopManager::GetBlockFaceData(const std::string& key) const {
  for (const auto& [k, data] : ItemsData) {
    if (k == key) return &data;
  }
  return nullptr;
}

SpritePtr BlockPuzzle_ShopManager::GetBlockFace(const std::string& key) const {
  const BlockFaceData* data = GetBlockFaceData(key);
  return data ? data->faceSprite : nullptr;
}

std::vector<std::string> BlockPuzzle_ShopManager::GetItemsNotBought() const {
  std::vector<std::string> keys;
  for (const auto& [key, data] : ItemsData) {
    if (!IsItemBought(key)) keys.push_back(key);
  }
  return keys;
}

std::string BlockPuzzle_ShopManager::GetRandomItemDidNotBought() const {
  std::vector<std::string> keys = GetItemsNotBought();
  if (keys.empty()) return {};
  // Relies on Range leaving out its upper bound: three keys need an index of 0, 1 or 2.
  return keys[static_cast<size_t>(Random::Range(0, static_cast<int>(keys.size())))];
}

// The "null" text is an ordinary key that the catalogue is not expected to hold; a failed lookup
// then yields no face and cells stay as they are.
std::string BlockPuzzle_ShopManager::GetRandomItemKey(const std::string& leaveOut) const {
  std::vector<std::string> keys;
  for (const std::string& key : ItemsBoughtData) {
    if (!key.empty() && key != leaveOut) keys.push_back(key);
  }
  if (keys.empty()) return "null";
  return keys[static_cast<size_t>(Random::Range(0, static_cast<int>(keys.size())))];
}

void BlockPuzzle_ShopManager::GenerateRandomKey() {
  // Nothing is left out of the draw, so the same skin can come up twice running.
  if (IsRandomBlock()) randomKey = GetRandomItemKey("");
}

SpritePtr BlockPuzzle_ShopManager::CurrentFace() const {
  const BlockFaceData* data = GetBlockFaceData(IsRandomBlock() ? randomKey : GetCurrentUseItem());
  // A skin with piece colours gives no face here. For a new cell that is enough, as it still wears
  // its template face.
  return data && !data->pieceColours ? data->faceSprite : nullptr;
}

void BlockPuzzle_ShopManager::ChangeBlockFace(BlockChild* cell) const {
  if (!cell) return;
  const BlockFaceData* data = GetBlockFaceData(IsRandomBlock() ? randomKey : GetCurrentUseItem());
  // An existing cell may wear another skin, so for piece colours it is handed its template face
  // explicitly; a null would leave the old skin on.
  cell->ChangeSprite(data && data->pieceColours ? cell->TemplateFace : CurrentFace());
}

SpritePtr BlockPuzzle_ShopManager::FaceForNewCell() {
  BlockPuzzle_ShopManager* manager = Instance();
  return manager ? manager->CurrentFace() : nullptr;
}

void BlockPuzzle_ShopManager::OnMenuGameOverShowEvent(const OnMenuGameOverShow&) {
  GenerateRandomKey();
  // The next game's cells take the new random face as they are dealt.
}

}  // namespace SGameBlockPuzzle
