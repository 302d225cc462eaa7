#pragma once
// The block-face shop: a buy tab with the faces not owned yet and a use tab with the owned
// ones and "random".

#include <string>
#include <vector>

#include "core/dialog.h"
#include "games/unblock/events.h"
#include "platform/engine/object.h"

class Button;
class UIItemSelectStatus;

namespace Game_UnblockSlide {

class UnBlock_ShopItemUI;
class UnBlock_ItemUIFaceChoose;

class UnBlock_MenuShopItem : public SimpleMenu<UnBlock_MenuShopItem> {
 public:
  Handle<Button> buttonBack;
  std::string uiItemShop;  // row templates
  std::string uiItemChoose;
  Handle<GameObject> panelItems;
  Handle<Button> buttonOpenPanelBuy;
  Handle<Button> buttonOpenPanelUse;
  Handle<GameObject> iconEmpty;
  Handle<UIItemSelectStatus> itemSelectStatus;  // its items: the buy tab, the use tab
  std::vector<Handle<UnBlock_ShopItemUI>> shopItems;
  std::vector<Handle<UnBlock_ItemUIFaceChoose>> chooseItems;
  float rowPitch = 190;

  static void Show();
  void OnBackPressed() override { Hide(); }
  void Refresh();
  void OpenPanelBuy();
  void OpenPanelUse();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ClearRows();
  // The tab images take the selection colour in turn: 0 buy, 1 use.
  void MarkTab(size_t tab);
  GameObject* AddRow(const std::string& templateName, int index);
  void OnBuyFaceSuccess(const Game_UnblockSlide::OnBuyFaceSuccess& e);
  void OnChooseFace(const Game_UnblockSlide::OnChooseFace& e);
};

}  // namespace Game_UnblockSlide
