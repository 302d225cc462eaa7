/*
 * Only a flag read as false deactivates the entry; without a settings instance it is left alone.
 */
#include "app/hub/button_game_block_puzzle.h"

#include "config/remote_settings_manager.h"

void ButtonGameBlockPuzzle::Start() {
  RemoteSettingsManager* settings = RemoteSettingsManager::Instance();
  if (settings && !settings->is_enable_game_block_puzzle) gameObject()->SetActive(false);
}
