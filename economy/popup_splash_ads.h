#pragma once
// The physics game's home-screen coin gift: shows and grants coinBonus coins when made.

#include "core/dialog.h"

class Button;
class Label;

class PopupSplashAds : public SimpleMenu<PopupSplashAds> {
 public:
  Handle<Button> buttonClose;
  Handle<Label> labelCoin;
  int coinBonus = 2000;

 protected:
  void Awake() override;
};
