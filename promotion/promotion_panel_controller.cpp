/*
 * Hides both layouts and then activates at most one, chosen by the game's orientation, and repeats
 * the choice when the manager's revision differs from the recorded one.
 */
#include "promotion/promotion_panel_controller.h"

#include "promotion/cross_promotion_manager.h"
#include "promotion/promotion_panel.h"

void PromotionPanelController::Init() {
  PromotionPanel* portrait = panelPotrait.get();
  PromotionPanel* landscape = panelLandscape.get();
  if (portrait) portrait->gameObject()->SetActive(false);
  if (landscape) landscape->gameObject()->SetActive(false);
  CrossPromotionManager* manager = CrossPromotionManager::Instance();
  // Recorded before the early return, so a state without a promotion is not retried each frame.
  shownRevision_ = manager ? manager->revision() : -1;
  if (!manager || !manager->IsHavePromotion()) return;
  PromotionPanel* shown = manager->IsPromotionGamePotrait() ? portrait : landscape;
  if (shown) shown->gameObject()->SetActive(true);
}

void PromotionPanelController::Update() {
  // a game chosen while the panel is open shows at once
  CrossPromotionManager* manager = CrossPromotionManager::Instance();
  if (manager && manager->revision() != shownRevision_) Init();
}
