#pragma once
// The physics game's stage pages: which levels are open, the page the selection screen shows,
// turning pages, and unlocking a page with stars or with a rewarded video.

#include "core/singleton.h"
#include "games/physics/events.h"
#include "games/physics/level_item.h"

namespace GameBrainPhysics {

class BrainPhysics_MenuLevel;

// Scene-scoped: `Instance()` finds the physics scene's one level manager, or none.
class BrainPhysics_GameLevelManager : public SingletonMono<BrainPhysics_GameLevelManager> {
 public:
  static constexpr float DELAY_CHANGE_PAGE = 0.15f;

  int TotalLevels = 0;         // equals the length of the level catalogue
  int LevelItemsPerPage = 12;  // levels on one stage page
  int CurrentPageIndex = 0;
  float nextTimeToChangePage = 0;  // real seconds since start
  Handle<BrainPhysics_MenuLevel> menuLevel;

  // ceiling(TotalLevels / LevelItemsPerPage); 0 when either setting is not positive.
  int TotalPages() const;

  bool IsLevelUnlocked(int levelNumber) const;
  bool IsEnoughStarToUnlockLevel(int page) const;

  void InitGameLevelMenuAutoPage();
  void LoadUnlockLevelPage();
  void InitGameLevelMenu(int page);
  void LoadLevelItems(int page);
  void CheckActiveButtonChangePage();
  void SetActiveButtonControlPage(int page);
  void GoNextPage();
  void GoPreviousPage();
  // Home's play: always the first page.
  void OpenFromHome();

  void OnClick_ButtonUnlockLevel();
  void OnCickButtonWatchAdUnlockLevel();
  // A level button: plays its level when it exists.
  void ChooseLevel(const LevelItem& item, int totalLevels);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnClickButtonBack(const Event_OnClickButtonBack& e);
  void UnlockCurrentPage(bool withVideo);
  int PageCount() const;
};

}  // namespace GameBrainPhysics
