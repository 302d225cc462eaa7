/*
 * Fills one promotion layout by polling: Update compares the manager's revision with the one last
 * shown and reloads all slots when they differ. Enabling the object loads at once, without waiting
 * for a change.
 */
#include "promotion/promotion_panel.h"

#include "platform/services/app_info.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "promotion/cross_promotion_manager.h"

void PromotionPanel::Start() {
  if (Button* button = buttonDownload.get()) {
    // The click comes later, when the panel may be gone, so the callback holds a handle and reads
    // the address only then.
    Handle<PromotionPanel> self = this;
    button->AddOnClick([self] {
      PromotionPanel* panel = self.get();
      if (panel && !panel->urlDownload.empty()) AppInfo::OpenAddress(panel->urlDownload);
    });
  }
}

void PromotionPanel::Update() {
  CrossPromotionManager* manager = CrossPromotionManager::Instance();
  if (manager && manager->revision() != shownRevision_) LoadPromotion();
}

void PromotionPanel::LoadPromotion() {
  CrossPromotionManager* manager = CrossPromotionManager::Instance();
  if (!manager || !manager->IsHavePromotion()) return;
  // Recorded only once there is a promotion; until then a differing revision makes Update try
  // again each frame.
  shownRevision_ = manager->revision();
  if (Label* name = textName.get()) name->SetText(manager->GetPromoGameName());
  if (Image* icon = imageIcon.get()) {
    icon->sprite = manager->GetPromoGameIcon();
    icon->gameObject()->SetActive(icon->sprite != nullptr);
  }
  if (GifPlayer* player = gifPlayer.get()) {
    std::string gif = manager->GetPromoGameGifPath();
    player->gameObject()->SetActive(!gif.empty());
    // a new archive may bring a new animation under the same name
    if (!gif.empty()) player->Init(gif);
  }
}
