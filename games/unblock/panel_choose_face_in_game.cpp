/*
 * Lays out one item for each owned face in a centred row and rebuilds the row whenever a face is
 * bought or chosen. Start makes the first row and the two bus handlers make the later ones, all
 * through Rebuild, which starts from an empty panel each time.
 */
#include "games/unblock/panel_choose_face_in_game.h"

#include "games/unblock/item_ui_face_game_play.h"
#include "games/unblock/shop_items_manager.h"
#include "platform/engine/templates.h"
#include "platform/ui/rect_transform.h"

namespace Game_UnblockSlide {

void UnBlock_PanelChooseFaceInGame::Awake() {
  EventManager* bus = EventManager::Instance();
  bus->AddListener(this, &UnBlock_PanelChooseFaceInGame::OnBuyFaceSuccess);
  bus->AddListener(this, &UnBlock_PanelChooseFaceInGame::OnChooseFace);
}

void UnBlock_PanelChooseFaceInGame::OnDestroy() {
  if (EventManager* bus = EventManager::Instance()) {
    bus->RemoveListener(this, &UnBlock_PanelChooseFaceInGame::OnBuyFaceSuccess);
    bus->RemoveListener(this, &UnBlock_PanelChooseFaceInGame::OnChooseFace);
  }
}

void UnBlock_PanelChooseFaceInGame::Rebuild() {
  GameObject* panel = panelItems.get();
  if (!panel) return;
  for (const auto& child : panel->children()) ::Destroy(child.get());
  chooseItems.clear();
  UnBlock_ShopItemsManager* shop = UnBlock_ShopItemsManager::Instance();
  // The old items are already gone at this point, so without a manager the row is left empty.
  if (!shop) return;
  const std::vector<std::string>& keys = shop->ItemsBoughtData;
  // Centres the row on x = 0. With a pitch of 150, three faces start at -150 and end at 150, and
  // four start at -225. The size is cast before the subtraction, so the halving keeps its
  // fraction.
  const float first = -(static_cast<float>(keys.size()) - 1) / 2 * itemPitch;
  for (size_t i = 0; i < keys.size(); ++i) {
    GameObject* row = Templates::Instantiate(uiItemTemplate, panel);
    auto* item = row ? row->GetComponent<UnBlock_ItemUIFaceGamePlay>() : nullptr;
    if (!item) continue;
    if (auto* rect = row->GetComponent<RectTransform>()) {
      // Placed by position in the owned list, so an item that could not be made leaves a gap.
      rect->anchoredPosition = {first + static_cast<float>(i) * itemPitch, 0};
    }
    item->Init(keys[i]);
    chooseItems.push_back(item);
  }
}

void UnBlock_PanelChooseFaceInGame::OnBuyFaceSuccess(const Game_UnblockSlide::OnBuyFaceSuccess&) {
  Rebuild();
}

void UnBlock_PanelChooseFaceInGame::OnChooseFace(const Game_UnblockSlide::OnChooseFace&) {
  Rebuild();
}

}  // namespace Game_UnblockSlide
