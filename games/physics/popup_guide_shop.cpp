/*
 * Opens the shop suggestion once enough plays are stored. The flag is saved before the popup
 * opens, so the suggestion counts as made whatever the player then does.
 */
#include "games/physics/popup_guide_shop.h"

#include "economy/popup_go_to_shop.h"
#include "games/physics/player_pref_manager.h"
#include "games/physics/remote_settings.h"

namespace GameBrainPhysics {

void BrainPhysics_PopupGuideShop::Show() {
  if (BrainPhysics_PlayerPrefManager::IsGuidedShop()) return;
  int needed = BrainPhysics_RemoteSettingsManager::GetSettings().times_play_show_guide_shop;
  if (BrainPhysics_PlayerPrefManager::GetPlayTimes() < needed) return;
  BrainPhysics_PlayerPrefManager::SetGuidedShop();
  PopupGoToShop::Show();
}

}  // namespace GameBrainPhysics
