/*
 * Drives the level selection menu: which stage page is shown, how a page is unlocked by stars or
 * by a video, and how a chosen level starts. Progress is fetched anew from the data manager for
 * each operation, and a missing manager or menu is tolerated. Drawing a page also stores it as the
 * last one shown, and reopening the menu starts from that stored page. CurrentPageIndex is what
 * the page buttons and unlocking work on, so code that draws another page must update it too.
 */
#include "games/physics/game_level_manager.h"

#include <algorithm>

#include "games/physics/ad_manager.h"
#include "games/physics/custom_event_tracker.h"
#include "games/physics/data_manager.h"
#include "games/physics/game_manager.h"
#include "games/physics/menu_level.h"
#include "games/physics/string_configs.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"

namespace GameBrainPhysics {

namespace {

using Texts = BrainPhysics_StringConfigs;

// Points into the data manager's own record, so a change made through it is what SaveGameData
// later writes.
GameData* Progress() {
  auto* data = BrainPhysics_DataManager::Instance();
  return data ? &data->GetGameData() : nullptr;
}

// The message is logged even when no popup handler is set.
void Popup(const std::string& title, const std::string& message) {
  Log::Info(title + ": " + message);
  auto* manager = BrainPhysics_GameManager::Instance();
  if (manager && manager->seams.showPopup)
    manager->seams.showPopup(title, message, nullptr, nullptr);
}

// The form must contain both {0} and {1}, since replace throws when find reports no match. `page`
// is the number shown to the player, counted from 1.
std::string UnlockText(int stars, int page) {
  std::string text = Texts::UnlockLevelButtonForm;
  text.replace(text.find("{0}"), 3, std::to_string(stars));
  text.replace(text.find("{1}"), 3, std::to_string(page));
  return text;
}

}  // namespace

int BrainPhysics_GameLevelManager::TotalPages() const {
  // A page size of 0 would divide by zero; no pages is the safe reading of such a setting.
  if (TotalLevels <= 0 || LevelItemsPerPage <= 0) return 0;
  // Rounds up without floating point: with 12 per page, 24 levels give 23 / 12 + 1 = 2 pages and
  // 25 give 24 / 12 + 1 = 3.
  return (TotalLevels - 1) / LevelItemsPerPage + 1;
}

// Counts the pages in the record, which can exceed TotalPages() because CheckNewLevel never
// removes any.
int BrainPhysics_GameLevelManager::PageCount() const {
  GameData* data = Progress();
  return data ? static_cast<int>(data->levelPages.size()) : 0;
}

void BrainPhysics_GameLevelManager::Start() {
  EventManager::Instance()->AddListener<Event_OnClickButtonBack>(
      this, &BrainPhysics_GameLevelManager::OnClickButtonBack);
}

void BrainPhysics_GameLevelManager::OnDestroy() {
  // Undoes the registration made in Start, with the same object and method, so no event reaches
  // this manager once it is gone.
  EventManager::Instance()->RemoveListener<Event_OnClickButtonBack>(
      this, &BrainPhysics_GameLevelManager::OnClickButtonBack);
}

bool BrainPhysics_GameLevelManager::IsLevelUnlocked(int levelNumber) const {
  GameData* data = Progress();
  if (!data || levelNumber < 0 || LevelItemsPerPage <= 0) return false;
  // Levels count from 0: with 12 per page, level 11 is on page 0 and level 12 on page 1.
  int page = levelNumber / LevelItemsPerPage;
  return page < static_cast<int>(data->levelPages.size()) && data->levelPages[page].IsUnlocked;
}

bool BrainPhysics_GameLevelManager::IsEnoughStarToUnlockLevel(int page) const {
  GameData* data = Progress();
  if (!data || page < 0 || page >= static_cast<int>(data->levelPages.size())) return false;
  // Compares the stars of the whole record, not just those earned on earlier pages.
  return data->TotalStars() >= data->levelPages[page].RequireStars;
}

// Leaves CurrentPageIndex alone; callers set it afterwards, before they refresh the buttons that
// depend on it.
void BrainPhysics_GameLevelManager::InitGameLevelMenu(int page) {
  LoadLevelItems(page);
  GameData* data = Progress();
  if (menuLevel) menuLevel->SetTextStars(data ? data->TotalStars() : 0);
}

void BrainPhysics_GameLevelManager::LoadLevelItems(int page) {
  GameData* data = Progress();
  BrainPhysics_MenuLevel* menu = menuLevel.get();
  if (menu && data) {
    const auto& pages = data->levelPages;
    bool unlocked = page >= 0 && page < static_cast<int>(pages.size()) && pages[page].IsUnlocked;
    if (unlocked) {
      menu->SetActiveLevelUnlockPanel(false);
    } else {
      // A page outside the record is shown as locked, with a requirement of 0 stars.
      int require =
          page >= 0 && page < static_cast<int>(pages.size()) ? pages[page].RequireStars : 0;
      menu->SetTextLevelUnlockButton(UnlockText(require, page + 1));
      menu->SetActiveLevelUnlockPanel(true);
    }
    menu->SetTextStage(page + 1, TotalPages());
    std::vector<LevelItem> items;
    int total = static_cast<int>(data->levelItems.size());
    for (int i = 0; i < LevelItemsPerPage; ++i) {
      int index = page * LevelItemsPerPage + i;
      // Ends a partly filled last page early: with 30 levels and 12 per page, page 2 starts at
      // index 24 and gets 6 items.
      if (index < 0 || index >= total) break;
      items.push_back(data->levelItems[index]);
    }
    menu->SetLevelButtons(std::move(items), total);
  }
  // Stored even when there is no menu to draw on; InitGameLevelMenuAutoPage and
  // LoadUnlockLevelPage read it back.
  if (auto* store = BrainPhysics_DataManager::Instance()) store->SaveLevelStagePage(page);
}

void BrainPhysics_GameLevelManager::CheckActiveButtonChangePage() {
  BrainPhysics_MenuLevel* menu = menuLevel.get();
  if (!menu) return;
  // Both buttons are switched on first because an earlier page may have hidden either; the ends
  // then hide theirs. With one page or none, both end up hidden.
  menu->SetActiveButtonNextPage(true);
  menu->SetActiveButtonPreviousPage(true);
  if (CurrentPageIndex <= 0) menu->SetActiveButtonPreviousPage(false);
  if (CurrentPageIndex >= TotalPages() - 1) menu->SetActiveButtonNextPage(false);
}

// Only hides buttons, never shows one, and finds the last page from the record rather than the
// catalogue.
void BrainPhysics_GameLevelManager::SetActiveButtonControlPage(int page) {
  BrainPhysics_MenuLevel* menu = menuLevel.get();
  if (!menu) return;
  if (PageCount() == page + 1) menu->SetActiveButtonNextPage(false);
  if (page == 0) menu->SetActiveButtonPreviousPage(false);
}

void BrainPhysics_GameLevelManager::GoNextPage() {
  float now = static_cast<float>(Time::realtimeSinceStartup());
  // Both directions share this time limit, so a turn either way delays the next one by
  // DELAY_CHANGE_PAGE. A refused turn does not extend the wait.
  if (now < nextTimeToChangePage || CurrentPageIndex >= PageCount() - 1) return;
  ++CurrentPageIndex;
  LoadLevelItems(CurrentPageIndex);
  CheckActiveButtonChangePage();
  nextTimeToChangePage = now + DELAY_CHANGE_PAGE;
}

void BrainPhysics_GameLevelManager::GoPreviousPage() {
  float now = static_cast<float>(Time::realtimeSinceStartup());
  if (now < nextTimeToChangePage || CurrentPageIndex <= 0) return;
  --CurrentPageIndex;
  LoadLevelItems(CurrentPageIndex);
  CheckActiveButtonChangePage();
  nextTimeToChangePage = now + DELAY_CHANGE_PAGE;
}

void BrainPhysics_GameLevelManager::InitGameLevelMenuAutoPage() {
  auto* store = BrainPhysics_DataManager::Instance();
  int page = store ? store->GetLevelStagePage() : 0;
  // a stored page past the catalogue (it shrank) shows the last page instead
  if (TotalPages() > 0) page = std::clamp(page, 0, TotalPages() - 1);
  InitGameLevelMenu(page);
  // Must precede the button check, which reads CurrentPageIndex rather than taking a page.
  CurrentPageIndex = page;
  CheckActiveButtonChangePage();
  SetActiveButtonControlPage(page);
}

// Opens the page after the stored one and stores it in turn, so repeated calls move on a page at a
// time until the last. With 3 pages, a stored 2 becomes 3 and is clamped back to 2.
void BrainPhysics_GameLevelManager::LoadUnlockLevelPage() {
  auto* store = BrainPhysics_DataManager::Instance();
  int page = (store ? store->GetLevelStagePage() : 0) + 1;
  page = std::clamp(page, 0, std::max(0, TotalPages() - 1));
  InitGameLevelMenu(page);
  CurrentPageIndex = page;
  SetActiveButtonControlPage(page);
  if (menuLevel) menuLevel->Show();
  CheckActiveButtonChangePage();
}

void BrainPhysics_GameLevelManager::OpenFromHome() {
  // Reset first, because the call below picks its page from this stored value.
  if (auto* store = BrainPhysics_DataManager::Instance()) store->SaveLevelStagePage(0);
  InitGameLevelMenuAutoPage();
  if (menuLevel) menuLevel->Show();
}

void BrainPhysics_GameLevelManager::OnClickButtonBack(const Event_OnClickButtonBack& e) {
  if (e.type != GoBackType::ToLevelSelection) return;
  InitGameLevelMenuAutoPage();
  if (menuLevel) menuLevel->Show();
}

// Checks no stars itself: the star button does so beforehand, and the video path needs none.
void BrainPhysics_GameLevelManager::UnlockCurrentPage(bool withVideo) {
  GameData* data = Progress();
  if (!data || CurrentPageIndex < 0 ||
      CurrentPageIndex >= static_cast<int>(data->levelPages.size())) {
    return;
  }
  data->levelPages[CurrentPageIndex].IsUnlocked = true;
  if (menuLevel) menuLevel->SetActiveLevelUnlockPanel(false);
  if (auto* store = BrainPhysics_DataManager::Instance()) store->SaveGameData();
  BrainPhysics_CustomEventTracker::AddEventWatchAdUnlockStage(CurrentPageIndex, withVideo);
}

void BrainPhysics_GameLevelManager::OnClick_ButtonUnlockLevel() {
  // Also false for a page outside the record, which then gets the same popup.
  if (!IsEnoughStarToUnlockLevel(CurrentPageIndex)) {
    Log::Info("Not enough star to unlock");
    Popup(Texts::TEXT_POPUP_TITLE_1, Texts::TEXT_POPUP_NOT_ENOUGH_STAR);
    return;
  }
  UnlockCurrentPage(false);  // the stars stay with the player
}

void BrainPhysics_GameLevelManager::OnCickButtonWatchAdUnlockLevel() {
  // The manager may be destroyed while the video plays; the handle lets the callback notice and do
  // nothing.
  Handle<BrainPhysics_GameLevelManager> self(this);
  int page = CurrentPageIndex;
  BrainPhysics_AdManager::ShowRewardVideoAd([self, page] {
    if (!self) return;
    // the page asked for, even if the screen turned while the video played
    self->CurrentPageIndex = page;
    self->UnlockCurrentPage(true);
    Popup(Texts::TEXT_MESSAGE_TITLE, Texts::TEXT_STAGE_UNLOCKED);
  });
}

void BrainPhysics_GameLevelManager::ChooseLevel(const LevelItem& item, int totalLevels) {
  auto* manager = BrainPhysics_GameManager::Instance();
  if (!manager) return;
  // Indices count from 0, so the last playable one is totalLevels - 1.
  if (item.Index >= totalLevels) {
    Popup(Texts::TEXT_POPUP_TITLE_1, Texts::TEXT_POPUP_LEVEL_NOT_EXIST);
    return;
  }
  // The menu is hidden only after the game accepts the level; otherwise it stays up for another
  // choice.
  if (manager->InitGame(item.Index, true)) {
    if (manager->seams.openPlayingScreen) manager->seams.openPlayingScreen();
    if (menuLevel) menuLevel->Hide();
  }
}

}  // namespace GameBrainPhysics
