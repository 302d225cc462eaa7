// The double-coin offer at a level start: take the bonus, or twice it for a video.

#include "app/scenes/physics/physics_screens.h"
#include "economy/coin_sprite.h"
#include "games/physics/popup_free_double_coin.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"

using namespace GameBrainPhysics;

namespace physics_scene {

// Builds the offer hidden and returns its screen. Taps go to the popup's Accept or Cancel, and
// what is seen changes only when the popup calls onChanged, so the view keeps no state of its own.
// The popup must not be null, as its onChanged is assigned without a check.
GameObject* AddDoubleCoinPopup(Scene& scene, BrainPhysics_PopupFreeDoubleCoin* popup) {
  CoinSprite::Register();
  GameObject* screen = scene.Add(UiStyle::NewCanvas("PhysicsDoubleCoin", kDoubleCoinOrder));
  UiStyle::AddDim(screen);
  GameObject* panel = UiStyle::AddPanel(screen, {820, 900});
  auto place = [](GameObject* o, Vec2 at) {
    o->GetComponent<RectTransform>()->anchoredPosition = at;
  };
  Label* title = UiStyle::AddLabel(panel, "Bonus coins!", UiStyle::kHeadingSize, UiPalette::text);
  place(title->gameObject(), {0, 330});
  Image* coin =
      UiStyle::AddImage(panel, "Coin", {200, 200}, Color::White(), Sprites::Get(CoinSprite::kName));
  place(coin->gameObject(), {0, 150});
  // Left empty here; the first onChanged writes the amount.
  Label* amount = UiStyle::AddLabel(panel, "", UiStyle::kTitleSize, UiPalette::text, {700, 130});
  place(amount->gameObject(), {0, -20});
  Button* accept = UiStyle::AddButton(panel, "Watch video: x2", {640, UiStyle::kButtonHeight},
                                      UiPalette::purple);
  place(accept->gameObject(), {0, -190});
  Button* cancel =
      UiStyle::AddButton(panel, "Take it", {640, UiStyle::kButtonHeight}, UiPalette::success);
  place(cancel->gameObject(), {0, -360});
  Handle<BrainPhysics_PopupFreeDoubleCoin> state(popup);
  accept->AddOnClick([state] {
    if (state) state->Accept();
  });
  // The "Take it" button is wired to Cancel: declining the video is how the player takes the
  // single bonus.
  cancel->AddOnClick([state] {
    if (state) state->Cancel();
  });
  Handle<GameObject> self(screen);
  Handle<Label> amountLabel(amount);
  // The state and screen are checked first because the popup can call this after either has been
  // destroyed.
  popup->onChanged = [state, self, amountLabel] {
    if (!state || !self) return;
    if (amountLabel) amountLabel->SetText(state->textMoneyBonus);
    // Both opens and closes the screen, after the amount is set, so an old amount is not shown
    // first.
    self->SetActive(state->shown);
  };
  screen->SetActive(false);
  return screen;
}

}  // namespace physics_scene
