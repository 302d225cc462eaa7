#pragma once
// The skins shop: a buy tab (skins not owned: coins, a video or the lucky wheel) and a use
// tab (owned skins, and the random choice).

#include <string>
#include <vector>

#include "core/dialog.h"
#include "games/blockpuzzle/events.h"
#include "platform/render/sprite.h"

class Button;
class Image;
class Label;

namespace SGameBlockPuzzle {

class BlockPuzzle_ShopItemUI : public Component {
 public:
  Handle<Button> buttonRewardAds;
  Handle<Button> buttonBuy;
  Handle<Button> buttonOpenLuckySpin;
  Handle<Label> textMoneyBuy;
  Handle<Image> imageIcon;
  std::string itemKey;

  // False (and the entry removes itself) for a key without data.
  bool InitItem(const std::string& key);
  void OnClickBuy();
  void OnClickRewardAds();
  static void Grant(const std::string& key);
};

class BlockPuzzle_ItemUIFaceChoose : public Component {
 public:
  Handle<Button> buttonChoose;
  Handle<Image> imagePreview;
  Handle<Label> textInUse;
  SpritePtr blockRandomIcon;
  std::string itemKey;

  bool Init(const std::string& key);
  void SetRandom();
  void OnClickChoose();

 private:
  void ShowChosen();
};

class BlockPuzzle_MenuShopItem : public Dialog<BlockPuzzle_MenuShopItem> {
 public:
  std::string uiItemShop;    // buy entry template
  std::string uiItemChoose;  // use entry template
  Handle<GameObject> panelItems;
  Handle<Button> buttonOpenPanelBuy;
  Handle<Button> buttonOpenPanelUse;
  Handle<GameObject> iconEmpty;
  std::vector<Handle<BlockPuzzle_ShopItemUI>> shopItems;
  std::vector<Handle<BlockPuzzle_ItemUIFaceChoose>> chooseItems;
  // The use tab offers the random choice first.
  bool offerRandom = true;

  static void Show();
  void OnClickPanelBuy();
  void OnClickPanelUse();
  void Refresh();
  bool IsBuyTab() const { return buyTab_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void BuildBuyPanel();
  void BuildUsePanel();
  void ClearPanel();
  void Highlight();
  void OnBuyFaceSuccessEvent(const OnBuyFaceSuccess&) { Refresh(); }
  void OnChooseFaceEvent(const OnChooseFace&) { Refresh(); }
  bool buyTab_ = true;
};

}  // namespace SGameBlockPuzzle
