/*
 * Ties the Button on the same object to the promoted game's address, which is read at the click,
 * so a game chosen after Start still counts.
 */
#include "promotion/promotion_button.h"

#include "platform/services/app_info.h"
#include "platform/ui/button.h"
#include "promotion/cross_promotion_manager.h"

void PromotionButton::Start() {
  if (Button* button = gameObject()->GetComponent<Button>()) {
    // The handle is tested at the click, so one arriving after this component is gone does
    // nothing.
    Handle<PromotionButton> self = this;
    button->AddOnClick([self] {
      if (PromotionButton* live = self.get()) live->OnClick();
    });
  }
}

void PromotionButton::OnClick() {
  CrossPromotionManager* manager = CrossPromotionManager::Instance();
  if (!manager) return;
  std::string url = manager->GetPromoGameUrl();
  if (!url.empty()) AppInfo::OpenAddress(url);
}
