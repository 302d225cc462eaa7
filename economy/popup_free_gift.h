#pragma once
// The free-gift box: a button that first grants a box of coins, then offers the game's gift
// for a rewarded video, and comes back IntervalFreeGiftBox real seconds after a claim.

#include "economy/free_gift_defination.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sequence.h"

class Button;
class Image;
class Label;

class PopupFreeGift : public Component {
 public:
  Handle<FreeGiftDefination> defination;
  Handle<Button> buttonGift;
  Handle<GameObject> popupFreeGift;  // the gift panel
  Handle<Button> buttonClaim;
  Handle<Button> buttonCancel;
  Handle<Label> labelInfor;
  Handle<Image> iconItem;
  Handle<Image> iconCoin;
  // The box was opened and its gift waits.
  bool IsShowed = false;

  bool IsInert() const { return !active_; }

  void OnClickGift();
  void OnClickClaim();
  void OnClickCancel();

 protected:
  void Start() override;

 private:
  void OpenPanel();
  void ClosePanel();
  // Prepares the next gift; with `wait` the button comes back after the interval.
  void NextGift(bool wait);
  Sequence ShowButtonLater(float seconds);

  bool active_ = false;
  SequenceHandle wait_;
};
