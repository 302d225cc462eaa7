/*
 * Shows the levels as rows of cells and glides the list to where the player should look. Awake
 * builds one model per level and installs BindRow as the row filler; Show works out the next
 * level, sets the row count and refreshes. Choosing a cell leads to OnSelectLevel, which starts
 * the game, stores the scroll offset and hides the menu. A level counts as solved when it has a
 * move record, not when it is merely unlocked.
 */
#include "games/unblock/menu_choose_level.h"

#include <algorithm>
#include <cmath>

#include "games/unblock/game_manager.h"
#include "games/unblock/item_ui_level_list.h"
#include "games/unblock/level_data_manager.h"
#include "games/unblock/menu_home.h"
#include "platform/engine/tween.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_list.h"

namespace Game_UnblockSlide {

void UnBlock_MenuChooseLevel::Awake() {
  Dialog<UnBlock_MenuChooseLevel>::Awake();
  UnBlock_GameManager* manager = UnBlock_GameManager::Instance();
  const int count = manager ? manager->GetTotalLevels() : 0;
  levelItemModels.clear();
  for (int i = 0; i < count; ++i) {
    levelItemModels.push_back({i, [this](int index) { OnSelectLevel(index); }});
  }
  if (ScrollList* list = infinityScrollView.get()) {
    list->bindRow = [this](GameObject* row, int index) { BindRow(row, index); };
  }
}

void UnBlock_MenuChooseLevel::Start() {
  if (Button* back = buttonBack.get()) back->AddOnClick([this] { OnBackPressed(); });
}

void UnBlock_MenuChooseLevel::Show() {
  Open();
  UnBlock_MenuChooseLevel* menu = Instance();
  if (!menu) return;
  ScrollList* list = menu->infinityScrollView.get();
  if (!list) return;
  list->gameObject()->SetActive(true);
  // At least 1, because the row arithmetic below divides by it.
  const int perRow = std::max(1, menu->cellsPerRow);
  const int models = static_cast<int>(menu->levelItemModels.size());
  // Has to be set before Refresh, as BindRow compares each cell with nextLevel_ to place the ring.
  menu->nextLevel_ = FirstUnsolvedLevel();
  if (Label* progress = menu->labelProgress.get()) {
    progress->SetText(std::to_string(SolvedLevels()) + " / " + std::to_string(models) + " solved");
  }
  // Rounds up: 10 levels at 4 per row make (10 + 3) / 4 = 3 rows, the last one partly filled.
  list->SetItemCount((models + perRow - 1) / perRow);
  list->Refresh();
  float to = PlayerPrefs::GetFloat(KeySaveLastScrollPosition, PrefKeys::kKeySaveLastScrollDefault);
  if (menu->nextLevel_ >= 0) {
    // the list moves on down to the next level to play when that is below the view; a player
    // who browsed ahead stays where they were
    const float row =
        list->paddingTop + static_cast<float>(menu->nextLevel_ / perRow) * list->Stride();
    // Compares the row's lower edge with the lower edge of the view at the saved offset. With no
    // padding, stride 100, row height 90, a view of 400 and offset 0, level index 22 at 4 per row
    // is in row 5, from 500 to 590; that is below 400, so the target becomes 500.
    if (row + list->rowHeight > to + list->ViewportHeight()) {
      to = row - list->paddingTop;
    }
  }
  Handle<ScrollList> target = list;
  // Starts at the present offset; a stale value would make the first step look like a drag and end
  // the glide.
  menu->tweenedOffset_ = list->scrollOffset();
  menu->scrollTween_ =
      Tweens::Value(list, list->scrollOffset(), to, 1.0f, [menu, target](float offset) {
        ScrollList* l = target.get();
        if (!l) return;
        // a drag of the player's own ends the glide
        if (std::abs(l->scrollOffset() - menu->tweenedOffset_) > 0.5f) {
          menu->scrollTween_.Kill();
          return;
        }
        l->SetScrollOffset(offset);
        // Reads the offset back instead of keeping the requested one. Should the list limit it,
        // the difference would otherwise pass for a drag at the next step.
        menu->tweenedOffset_ = l->scrollOffset();
      });
}

void UnBlock_MenuChooseLevel::Hide() {
  if (UnBlock_MenuChooseLevel* menu = Instance()) {
    if (ScrollList* list = menu->infinityScrollView.get()) list->gameObject()->SetActive(false);
  }
  Close();
}

void UnBlock_MenuChooseLevel::OnBackPressed() {
  UnBlock_MenuHome::Show();
  Hide();
}

int UnBlock_MenuChooseLevel::FirstUnsolvedLevel() {
  UnBlock_GameManager* manager = UnBlock_GameManager::Instance();
  UnBlock_LevelDataManager* progress = UnBlock_LevelDataManager::Instance();
  if (!manager || !progress) return -1;
  for (int i = 0; i < manager->GetTotalLevels(); ++i) {
    if (progress->GetLevelData(i).recordMove == LevelData::kNoRecord) return i;
  }
  return -1;
}

int UnBlock_MenuChooseLevel::SolvedLevels() {
  UnBlock_LevelDataManager* progress = UnBlock_LevelDataManager::Instance();
  if (!progress) return 0;
  int solved = 0;
  for (const auto& [index, data] : progress->LevelDataGroup) {
    if (data.recordMove != LevelData::kNoRecord) ++solved;
  }
  return solved;
}

void UnBlock_MenuChooseLevel::BindRow(GameObject* rowView, int row) {
  auto* cells = rowView ? rowView->GetComponent<UnBlock_ItemUILevelList>() : nullptr;
  if (!cells) return;
  // Counts the cells of the row itself, while Show computes the number of rows from cellsPerRow.
  // The two must agree, or the row count no longer matches the levels. With 4 cells, cell 1 of row
  // 2 shows model 9.
  const int perRow = static_cast<int>(cells->itemUILevels.size());
  for (int i = 0; i < perRow; ++i) {
    UnBlock_ItemUILevel* cell = cells->itemUILevels[i].get();
    if (!cell) continue;
    const int model = row * perRow + i;
    const bool shown = model < static_cast<int>(levelItemModels.size());
    // Set both ways because rows are reused: a cell hidden at the end of the list must come back
    // when its row shows a full set.
    cell->gameObject()->SetActive(shown);
    if (shown) {
      cell->Fill(levelItemModels[model].index, levelItemModels[model].OnSelectedLevelItem,
                 levelItemModels[model].index == nextLevel_);
    }
  }
}

void UnBlock_MenuChooseLevel::OnSelectLevel(int index) {
  if (UnBlock_GameManager* manager = UnBlock_GameManager::Instance()) manager->StartGame(index);
  if (ScrollList* list = infinityScrollView.get()) {
    // The glide is stopped first, so it cannot move the list on after the offset is stored.
    scrollTween_.Kill();
    PlayerPrefs::SetFloat(KeySaveLastScrollPosition, list->scrollOffset());
  }
  Hide();
}

}  // namespace Game_UnblockSlide
