#pragma once
// A row of the shop's buy panel: the face, and the one way to get it (coins, a video, or the
// lucky wheel).

#include <string>

#include "games/unblock/block_face_data.h"
#include "platform/engine/game_object.h"

class Button;
class Image;
class Label;

namespace Game_UnblockSlide {

class UnBlock_ShopItemUI : public Component {
 public:
  Handle<Button> buttonRewardAds;
  Handle<Button> buttonBuy;
  Handle<Button> buttonOpenLuckySpin;
  Handle<Label> textMoneyBuy;
  Handle<Image> imageIcon;
  Handle<Label> textTitle;
  BlockFaceData itemData;
  std::string itemKey;

  // Shows face `key`; a key without data removes the row.
  void Init(const std::string& key);
  void BuyWithCoins();
  void BuyWithVideo();

 protected:
  void Awake() override;

 private:
  void Buy();
};

}  // namespace Game_UnblockSlide
