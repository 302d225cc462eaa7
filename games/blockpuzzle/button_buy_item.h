#pragma once
// A coin purchase button: takes `cost` coins when the wallet holds them and reports how it
// went.

#include <functional>

#include "platform/engine/game_object.h"

class Label;

namespace SGameBlockPuzzle {

class ButtonBuyItem : public Component {
 public:
  Handle<Label> textCost;
  int cost = 0;
  std::function<void()> OnBuySuccess;
  std::function<void()> OnBuyFail;

  void InitButton(int cost, std::function<void()> onBuySuccess, std::function<void()> onBuyFail);
  void OnClickButtonBuy();
};

}  // namespace SGameBlockPuzzle
