// The video coin offer made when a ball is too dear, with its wait until the next payout.

#include "app/scenes/physics/physics_screens.h"
#include "economy/coin_sprite.h"
#include "games/physics/popup_bonus_money.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"

using namespace GameBrainPhysics;

namespace physics_scene {

// Builds the view and ties it to the popup's state in both directions: the buttons only call
// Accept and Cancel, and onChanged copies the state's texts and flags back into the view. The
// popup must not be null, as its onChanged is assigned without a check.
GameObject* AddBonusMoneyPopup(Scene& scene, BrainPhysics_PopupBonusMoney* popup) {
  CoinSprite::Register();
  GameObject* screen = scene.Add(UiStyle::NewCanvas("PhysicsBonusMoney", kBonusMoneyOrder));
  UiStyle::AddDim(screen);
  GameObject* panel = UiStyle::AddPanel(screen, {820, 980});
  auto place = [](GameObject* o, Vec2 at) {
    o->GetComponent<RectTransform>()->anchoredPosition = at;
  };
  Label* title =
      UiStyle::AddLabel(panel, "Not enough coins", UiStyle::kHeadingSize, UiPalette::text);
  place(title->gameObject(), {0, 380});
  Label* offer =
      UiStyle::AddLabel(panel, "Watch a video for", UiStyle::kBodySize, UiPalette::textMuted);
  place(offer->gameObject(), {0, 270});
  Image* coin =
      UiStyle::AddImage(panel, "Coin", {160, 160}, Color::White(), Sprites::Get(CoinSprite::kName));
  place(coin->gameObject(), {0, 130});
  Label* amount = UiStyle::AddLabel(panel, "", UiStyle::kTitleSize, UiPalette::text, {700, 130});
  place(amount->gameObject(), {0, -20});
  // Sits at the same place as the accept button below; the state's two flags decide which of them
  // is seen.
  Label* wait = UiStyle::AddLabel(panel, "", UiStyle::kHeadingSize, UiPalette::danger, {500, 120});
  place(wait->gameObject(), {0, -180});
  Button* accept =
      UiStyle::AddButton(panel, "Watch video", {640, UiStyle::kButtonHeight}, UiPalette::purple);
  place(accept->gameObject(), {0, -180});
  Label* hand = UiStyle::AddLabel(panel, "^", UiStyle::kTitleSize, UiPalette::accent, {120, 120});
  // Below the accept button and right of its centre, so the "^" points up at it.
  place(hand->gameObject(), {260, -290});
  Button* cancel =
      UiStyle::AddButton(panel, "No, thanks", {640, UiStyle::kButtonHeight}, UiPalette::primary);
  place(cancel->gameObject(), {0, -370});
  // The handlers hold a handle, so a tap after the popup's state is gone is ignored.
  Handle<BrainPhysics_PopupBonusMoney> state(popup);
  accept->AddOnClick([state] {
    if (state) state->Accept();
  });
  cancel->AddOnClick([state] {
    if (state) state->Cancel();
  });
  Handle<GameObject> self(screen), acceptObject(accept->gameObject()),
      handObject(hand->gameObject());
  Handle<Label> amountLabel(amount), waitLabel(wait);
  // Captures copies of the handles, because the locals end with this function. The check on the
  // screen stands in for its labels and buttons too, which are built beneath it and go with it.
  popup->onChanged = [=] {
    if (!state || !self) return;
    amountLabel->SetText(state->textMoneyBonus);
    waitLabel->SetText(state->textTimeWait);
    waitLabel->gameObject()->SetActive(state->textTimeWaitShown);
    acceptObject->SetActive(state->buttonAcceptShown);
    handObject->SetActive(state->handShown);
    // Comes last, so the screen appears with its texts and parts already up to date.
    self->SetActive(state->shown);
  };
  // Hidden until onChanged reports the state as shown; until then the amount and wait texts are
  // empty.
  screen->SetActive(false);
  return screen;
}

}  // namespace physics_scene
