#pragma once
// The lucky wheel dialog: the first LuckySpinFreeMax spins of the dialog's life are offered
// for a rewarded video, later ones for CostLuckySpin coins; the prize of the slot the wheel
// stops on is handed out. It cannot be closed while the wheel turns.

#include <vector>

#include "core/dialog.h"
#include "economy/lucky_wheel_controller.h"
#include "economy/lucky_wheel_item.h"
#include "platform/render/sprite.h"

class Button;
class Label;

class MenuLuckyWheel : public Dialog<MenuLuckyWheel> {
 public:
  Handle<LuckyWheelController> luckyWheel;
  Handle<Button> buttonBack;
  Handle<Button> buttonFreeSpin;
  Handle<Button> buttonCoinSpin;
  Handle<Label> textCost;
  SpritePtr defaultIconCoin;
  std::vector<Handle<LuckyWheelItem>> luckyWheelItems;  // slot i is entry i
  bool IsRotating = false;
  int rotateTime = 0;  // spins made while this dialog object exists

  static void Show();
  // Closes unless a spin is running.
  static void Hide();

  void CheckButtonSpin();
  // On a wheel built aside: what Show and Start would show, but for prizes drawn at random.
  void ReadyAside();
  void SpinWheel();
  void OnClickFreeSpin();
  void OnClickCoinSpin();
  void OnWheelRotateComplete(int index);

 protected:
  void Start() override;
  void OnBackPressed() override { Hide(); }
};
