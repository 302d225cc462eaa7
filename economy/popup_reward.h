#pragma once
// The shared announcement of a coin or skin reward. Whoever opens it has already paid the
// reward; the claim button only acknowledges it. Its view is kept when closed, so
// Prepare() can make it ahead and the wallet's congratulation finds it.

#include <functional>
#include <string>

#include "core/dialog.h"
#include "platform/render/sprite.h"

class Button;
class Image;
class Label;

class PopupReward : public Dialog<PopupReward> {
 public:
  Handle<Button> buttonClaim;
  Handle<Label> textItem;
  Handle<Image> iconItem;
  Handle<Image> iconCoin;
  std::function<void()> OnClaimSuccess;

  // Opens with the coin icon when IsCoin, else the item icon (showing `sprite` when given).
  static void Show(SpritePtr sprite, const std::string& text, bool IsCoin,
                   std::function<void()> onClaimSuccess);
  static void Hide();
  // Makes the popup's instance now, hidden, unless it exists.
  static void Prepare();

 protected:
  void Awake() override;

 private:
  void OnClickClaim();
};
