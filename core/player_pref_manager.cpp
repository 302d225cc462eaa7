/*
 * Stores flags as ints in PlayerPrefs; the shop guide pair goes through the same GetBool and
 * SetBool as any other key.
 */
#include "core/player_pref_manager.h"

#include "core/pref_keys.h"
#include "platform/storage/player_prefs.h"

bool PlayerPrefManager::IsShopGuided() const {
  return GetBool(PrefKeys::kIsShopGuided);
}

void PlayerPrefManager::SetShopGuidedStatus(bool enable) {
  SetBool(PrefKeys::kIsShopGuided, enable);
}

bool PlayerPrefManager::GetBool(std::string_view key) const {
  return PlayerPrefs::GetInt(key, 0) > 0;
}

void PlayerPrefManager::SetBool(std::string_view key, bool enable) {
  PlayerPrefs::SetInt(key, enable ? 1 : 0);
}
