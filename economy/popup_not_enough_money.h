#pragma once
// The coin offer after a purchase the balance could not cover: coins for a rewarded video.
// The view is kept when closed, so an unclaimed offer keeps its amount between showings.

#include "core/dialog.h"

class Button;
class Label;

class PopupNotEnoughMoney : public Dialog<PopupNotEnoughMoney> {
 public:
  Handle<Button> buttonCancel;
  Handle<Button> buttonAccept;
  Handle<Label> textMoneyBonus;
  int bonusMoney = 0;
  bool IsInited = false;

  static void Show();
  static void Hide() { Close(); }
  // "+{0} <sprite="coin" index=0>" with the amount in N0.
  static std::string BonusText(int amount);

 protected:
  void Awake() override;

 private:
  void OnClickAccept();
};
