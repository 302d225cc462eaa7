/*
 * Keeps which block faces are owned and which one is in use, and puts the right sprite on a block.
 * ItemsData is the catalogue, ItemsBoughtData the owned keys in memory, and PlayerPrefs holds the
 * saved copy of both the owned list and the current choice. UnlockItem and SelectItem write
 * through to storage at once. The choice may also be the random entry: randomKey then names the
 * face actually drawn, and it is drawn anew on start, on selection and when a game ends.
 */
#include "games/unblock/shop_items_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/event_manager.h"
#include "core/owned_list.h"
#include "core/pref_keys.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/player_prefs.h"

namespace Game_UnblockSlide {

void UnBlock_ShopItemsManager::Awake() {
  ItemsBoughtData = GetItemsBoughtData();
  // First run, or a stored list with nothing in it: the faces with no buy type are given for free.
  // They are unlocked without being selected, so that each does not announce itself in turn.
  if (ItemsBoughtData.empty()) {
    for (const auto& [key, data] : ItemsData) {
      if (data.buyType == BuyType::None) UnlockItem(key, false);
    }
    // A choice that is already stored is kept; otherwise the first free face is put to use.
    if (GetCurrentUseItem().empty() && !ItemsBoughtData.empty()) SelectItem(ItemsBoughtData[0]);
  }
  LuckySpinItems.clear();
  for (const auto& [key, data] : ItemsData) {
    if (data.buyType == BuyType::LuckySpin) LuckySpinItems.push_back(key);
  }
  // a stored "random" needs its first draw
  GenerateRandomKey();
  EventManager::Instance()->AddListener(this, &UnBlock_ShopItemsManager::OnGameEnding);
}

void UnBlock_ShopItemsManager::OnDestroy() {
  if (EventManager* bus = EventManager::Instance()) {
    bus->RemoveListener(this, &UnBlock_ShopItemsManager::OnGameEnding);
  }
}

std::string UnBlock_ShopItemsManager::GetCurrentUseItem() const {
  return PlayerPrefs::GetString(PrefKeys::kCurrentUseItemKey, PrefKeys::kCurrentUseItemKeyDefault);
}

void UnBlock_ShopItemsManager::SetCurrentUseItem(const std::string& key) {
  PlayerPrefs::SetString(PrefKeys::kCurrentUseItemKey, key);
}

std::vector<std::string> UnBlock_ShopItemsManager::GetItemsBoughtData() const {
  std::vector<std::string> list;
  if (!ParseBoughtList(
          PlayerPrefs::GetString(PrefKeys::kItemsBoughtKey, PrefKeys::kItemsBoughtKeyDefault),
          &list)) {
    Log::Error(std::string("UnBlock_ShopItemsManager: unreadable ") + PrefKeys::kItemsBoughtKey +
               ", read as empty");
  }
  return list;
}

bool UnBlock_ShopItemsManager::ParseBoughtList(const std::string& text,
                                               std::vector<std::string>* list) {
  return owned_list::Parse(text, list);
}

void UnBlock_ShopItemsManager::SaveBoughtItems(const std::vector<std::string>& list) {
  // An empty list is stored as an empty string and not as "[]"; other lists are stored as a JSON
  // array of keys.
  PlayerPrefs::SetString(PrefKeys::kItemsBoughtKey,
                         list.empty() ? std::string() : nlohmann::json(list).dump());
}

bool UnBlock_ShopItemsManager::IsItemBought(const std::string& key) const {
  // The random entry counts as owned without being in the list. UnlockItem therefore returns early
  // for it and it is never saved as a bought face.
  if (key == ItemRandomKey) return true;
  return std::find(ItemsBoughtData.begin(), ItemsBoughtData.end(), key) != ItemsBoughtData.end();
}

bool UnBlock_ShopItemsManager::IsItemChoosed(const std::string& key) const {
  return GetCurrentUseItem() == key;
}

void UnBlock_ShopItemsManager::UnlockItem(const std::string& key, bool IsSelectItem) {
  // Keeps the owned list free of duplicates. It also means that unlocking an owned face does not
  // select it, even when IsSelectItem is true.
  if (IsItemBought(key)) return;
  Log::Info("Unlock item: " + key);
  ItemsBoughtData.push_back(key);
  SaveBoughtItems(ItemsBoughtData);
  if (IsSelectItem) SelectItem(key);
}

void UnBlock_ShopItemsManager::SelectItem(const std::string& key) {
  SetCurrentUseItem(key);
  // Drawn before the event, so that a listener calling ChangeBlockFace already gets the new face.
  if (key == ItemRandomKey) GenerateRandomKey();
  OnSelectBlockFace selected;
  selected.key = key;
  EventManager::Instance()->TriggerEvent(selected);
}

void UnBlock_ShopItemsManager::GenerateRandomKey() {
  if (IsRandomBlock()) randomKey = GetRandomItemKey(std::string());
}

void UnBlock_ShopItemsManager::OnGameEnding(const Game_UnblockSlide::OnGameEnding&) {
  GenerateRandomKey();
}

const BlockFaceData* UnBlock_ShopItemsManager::GetBlockFaceData(const std::string& key) const {
  for (const auto& [k, data] : ItemsData) {
    // The pointer leads into ItemsData itself, so it must not be kept across a change of that
    // container.
    if (k == key) return &data;
  }
  return nullptr;
}

SpritePtr UnBlock_ShopItemsManager::GetBlockFace(const std::string& key) const {
  const BlockFaceData* data = GetBlockFaceData(key);
  return data ? data->Preview() : nullptr;
}

std::string UnBlock_ShopItemsManager::Pick(const std::vector<std::string>& keys) {
  if (keys.empty()) return {};
  // The list size is passed as the upper bound, so this needs a Range that leaves the bound out:
  // three keys must give 0, 1 or 2.
  return keys[static_cast<size_t>(Random::Range(0, static_cast<int>(keys.size())))];
}

std::string UnBlock_ShopItemsManager::GetRandomItemKey(const std::string& ignoreSprite) const {
  std::vector<std::string> keys;
  for (const std::string& key : ItemsBoughtData) {
    if (key != ignoreSprite) keys.push_back(key);
  }
  // With no key left to draw from, the result is the word "null". Unless the catalogue has such a
  // key, ChangeBlockFace finds no data for it and leaves the sprite alone.
  return keys.empty() ? "null" : Pick(keys);
}

// Unlike the overload with a key to ignore, this draws from the whole catalogue, owned or not.
std::string UnBlock_ShopItemsManager::GetRandomItemKey() const {
  std::vector<std::string> keys;
  for (const auto& entry : ItemsData) keys.push_back(entry.first);
  return Pick(keys);
}

std::string UnBlock_ShopItemsManager::GetRandomItemDidNotBought() const {
  return Pick(GetItemsNotBought());
}

std::vector<std::string> UnBlock_ShopItemsManager::GetItemsNotBought() const {
  std::vector<std::string> keys;
  for (const auto& entry : ItemsData) {
    if (!IsItemBought(entry.first)) keys.push_back(entry.first);
  }
  return keys;
}

bool UnBlock_ShopItemsManager::IsLuckySpinItem(const std::string& key) const {
  const BlockFaceData* data = GetBlockFaceData(key);
  return data && data->buyType == BuyType::LuckySpin;
}

std::string UnBlock_ShopItemsManager::GetRandomLuckyItem() const {
  // Owned faces are not filtered out, so the draw can return one again. With no lucky-spin faces
  // the key is empty.
  return Pick(LuckySpinItems);
}

void UnBlock_ShopItemsManager::ChangeBlockFace(SpriteRenderer* renderer,
                                               BlockFaceType faceType) const {
  if (!renderer) return;
  // The stored choice names no face while random is on, so the drawn key stands in for it.
  const std::string key = IsRandomBlock() ? randomKey : GetCurrentUseItem();
  const BlockFaceData* data = GetBlockFaceData(key);
  if (!data) return;
  const size_t index = static_cast<size_t>(faceType);
  // A face may carry fewer sprites than there are block types; the index is checked before use and
  // the block keeps its sprite.
  if (index >= data->faceSprites.size()) {
    Log::Error("UnBlock_ShopItemsManager: face " + key + " has no sprite " + std::to_string(index));
    return;
  }
  // An empty slot is skipped, so the renderer keeps what it shows.
  if (data->faceSprites[index]) renderer->sprite = data->faceSprites[index];
}

}  // namespace Game_UnblockSlide
