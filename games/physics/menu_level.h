#pragma once
// What the level selection screen shows: the stage and star labels, the paging buttons, the
// unlock panel and one button per level of the page. The screen's layout draws from it.

#include <functional>
#include <string>
#include <vector>

#include "games/physics/level_item.h"
#include "platform/engine/game_object.h"

namespace GameBrainPhysics {

class BrainPhysics_MenuLevel : public Component {
 public:
  std::string stageText;
  std::string textStar;
  bool buttonNextPageShown = true;
  bool buttonPreviousPageShown = true;
  bool levelUnlockPanelShown = false;
  std::string levelUnlockButtonText;
  std::vector<LevelItem> levelButtons;
  int totalLevels = 0;  // levels known when the buttons were made
  bool shown = false;

  // Set by the layout: redraw from the fields above, open or close the screen.
  std::function<void()> onChanged;
  std::function<void(bool)> onSetShown;

  void Show();
  void Hide();
  void SetTextStage(int stage, int maxStage);
  void SetTextStars(int stars);
  void SetActiveButtonNextPage(bool enable);
  void SetActiveButtonPreviousPage(bool enable);
  void SetTextLevelUnlockButton(const std::string& text);
  void SetActiveLevelUnlockPanel(bool enable);
  void SetLevelButtons(std::vector<LevelItem> items, int total);

 private:
  void Changed() const;
};

}  // namespace GameBrainPhysics
