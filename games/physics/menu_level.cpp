/*
 * Holds the level screen's display state and tells the layout when to redraw. Setters store their
 * value and then call onChanged, so the layout reads finished fields. Show and Hide also drive
 * onSetShown.
 */
#include "games/physics/menu_level.h"

#include "core/event_manager.h"
#include "games/physics/events.h"

namespace GameBrainPhysics {

void BrainPhysics_MenuLevel::Show() {
  shown = true;
  if (onSetShown) onSetShown(true);
  Changed();
  // Sent last, so listeners run after the screen has been opened and redrawn.
  EventManager::Instance()->TriggerEvent(Event_EnableSelectLevelScreen{});
}

void BrainPhysics_MenuLevel::Hide() {
  shown = false;
  if (onSetShown) onSetShown(false);
}

void BrainPhysics_MenuLevel::SetTextStage(int stage, int maxStage) {
  stageText = std::to_string(stage) + "/" + std::to_string(maxStage);
  Changed();
}

void BrainPhysics_MenuLevel::SetTextStars(int stars) {
  textStar = std::to_string(stars);
  Changed();
}

void BrainPhysics_MenuLevel::SetActiveButtonNextPage(bool enable) {
  // Setting the current value again skips the redraw; the text and panel setters redraw
  // regardless.
  if (buttonNextPageShown == enable) return;
  buttonNextPageShown = enable;
  Changed();
}

void BrainPhysics_MenuLevel::SetActiveButtonPreviousPage(bool enable) {
  if (buttonPreviousPageShown == enable) return;
  buttonPreviousPageShown = enable;
  Changed();
}

void BrainPhysics_MenuLevel::SetTextLevelUnlockButton(const std::string& text) {
  levelUnlockButtonText = text;
  Changed();
}

void BrainPhysics_MenuLevel::SetActiveLevelUnlockPanel(bool enable) {
  levelUnlockPanelShown = enable;
  Changed();
}

void BrainPhysics_MenuLevel::SetLevelButtons(std::vector<LevelItem> items, int total) {
  levelButtons = std::move(items);
  totalLevels = total;
  Changed();
}

void BrainPhysics_MenuLevel::Changed() const {
  // Both callbacks are optional, so the state can be set before a layout is attached.
  if (onChanged) onChanged();
}

}  // namespace GameBrainPhysics
