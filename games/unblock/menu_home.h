#pragma once
// The unblock home screen: play (to the level list), the face shop, the lucky wheel, the free
// gift, and back to the hub.

#include <functional>

#include "core/dialog.h"
#include "platform/engine/object.h"

class Button;
class Image;
class Label;
class PopupFreeGift;

namespace Game_UnblockSlide {

class UnBlock_MenuHome : public SimpleMenu<UnBlock_MenuHome> {
 public:
  Handle<Button> buttonPlay;
  Handle<Button> buttonHub;
  // Views of the free-gift box; the box itself lives on the game manager's object, so its
  // pause between gifts runs on while this screen is hidden.
  Handle<Button> buttonGift;
  Handle<GameObject> giftPanel;
  Handle<Button> buttonGiftClaim;
  Handle<Button> buttonGiftCancel;
  Handle<Label> labelGift;
  Handle<Image> iconGiftItem;
  Handle<Image> iconGiftCoin;

  // Kept when closed: one gift box per scene, not one per visit.
  UnBlock_MenuHome() { DestroyWhenClosed = false; }

  // What the hub button does after the home screen closed (the scene that hosts the game
  // sets it); empty: only close.
  static inline std::function<void()> onLeaveGame;

  void OnBackPressed() override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Handle<PopupFreeGift> giftBox_;
};

}  // namespace Game_UnblockSlide
