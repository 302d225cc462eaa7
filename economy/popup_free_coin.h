#pragma once
// The free-coin offer made every few finished levels: a gift for a rewarded video. The gift
// is drawn by the scene's gift definition when the view has one, else it is coins.

#include <string>

#include "core/dialog.h"
#include "economy/free_gift_defination.h"

class Button;
class Image;
class Label;

class PopupFreeCoin : public Dialog<PopupFreeCoin> {
 public:
  Handle<Button> buttonClaim;
  Handle<Button> buttonCancel;
  Handle<Label> labelInfor;
  Handle<Image> iconItem;
  Handle<Image> iconCoin;
  FreeGiftItemType giftType = FreeGiftItemType::Coin;
  std::string blockFaceKey;
  int coinValue = 0;
  // The game's gift definition (may be empty).
  Handle<FreeGiftDefination> defination;

  static void Show();
  static void Hide() { Close(); }

 protected:
  void Awake() override;

 private:
  void CreateRandomGift();
  void ClaimGift();
  void OnClickClaim();
};
