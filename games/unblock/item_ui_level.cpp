/*
 * Draws one level cell from the stored progress and turns a tap into a level choice. Fill keeps
 * the index and callback that OnTap uses later, and both ask the progress manager for the lock
 * state instead of caching it.
 */
#include "games/unblock/item_ui_level.h"

#include <algorithm>
#include <string>

#include "games/unblock/level_data_manager.h"
#include "games/unblock/popup_unlock_level.h"
#include "platform/ui/label.h"
#include "platform/ui/style.h"

namespace Game_UnblockSlide {

void UnBlock_ItemUILevel::Fill(int levelIndex, std::function<void(int)> onSelected, bool isNext) {
  index = levelIndex;
  OnSelected = std::move(onSelected);
  if (Label* number = labelLevelNumber.get()) number->SetText(std::to_string(index + 1));
  UnBlock_LevelDataManager* progress = UnBlock_LevelDataManager::Instance();
  // With 2 stored stars the objects 0 and 1 go on and object 2 goes off.
  const int shown = progress ? std::clamp(progress->GetLevelData(index).totalStars, 0, 3) : 0;
  for (size_t i = 0; i < stars.size(); ++i) {
    if (GameObject* star = stars[i].get()) star->SetActive(static_cast<int>(i) < shown);
  }
  const bool unlocked = progress && progress->IsLevelUnlocked(index);
  if (GameObject* lock = lockStatusButton.get()) lock->SetActive(!unlocked);
  if (Label* number = labelLevelNumber.get()) {
    number->color = unlocked ? UiPalette::text : UiPalette::textMuted;
  }
  if (GameObject* marker = nextMarker.get()) marker->SetActive(isNext);
}

void UnBlock_ItemUILevel::OnTap() {
  UnBlock_LevelDataManager* progress = UnBlock_LevelDataManager::Instance();
  if (!progress) return;
  if (progress->IsLevelUnlocked(index)) {
    if (OnSelected) OnSelected(index);
    return;
  }
  // The popup answers later, when this cell may show another level, so the callback works on
  // copies and not on the cell. Unlocking comes before selecting, so the level is open when it is
  // chosen.
  const int level = index;
  std::function<void(int)> select = OnSelected;
  UnBlock_PopupUnlockLevel::Show([level, select] {
    if (UnBlock_LevelDataManager* data = UnBlock_LevelDataManager::Instance()) {
      data->UnlockLevel(level);
    }
    if (select) select(level);
  });
}

}  // namespace Game_UnblockSlide
