// The end screen of a solved level.

#include "app/scenes/unblock/screens.h"
#include "core/dialog_view.h"
#include "core/views/star_effect.h"
#include "economy/coin_sprite.h"
#include "games/unblock/menu_end_game.h"

using namespace Game_UnblockSlide;
using namespace screen_layout;

namespace unblock_scene {

// NewDialogView fills the empty root through its reference and returns the card inside it. The
// menu component sits on the root and the widgets on the card; the menu reaches them through the
// fields set here, so a widget that is replaced must be assigned again.
std::unique_ptr<GameObject> BuildMenuEndGame() {
  std::unique_ptr<GameObject> root;
  GameObject* card = NewDialogView(root, "UnblockMenuEndGame", {880, 1160});
  auto* menu = root->AddComponent<UnBlock_MenuEndGame>();
  AddText(card, "Level complete!", UiStyle::kHeadingSize, UiPalette::text, {0, 420}, {820, 110},
          true);
  GameObject* starHolder = UiStyle::AddUiObject(card, "Stars", {600, 200});
  Place(starHolder, {0, 240});
  auto* effect = starHolder->AddComponent<StarEffect>();
  effect->stars = AddStars(starHolder, 150, 190, {0, 0});
  menu->starEffect = effect;
  menu->labelMoveCount =
      AddText(card, "Move: 0", UiStyle::kBodySize, UiPalette::text, {0, 70}, {700, 80}, true);
  menu->labelBest =
      AddText(card, "Best: 0", UiStyle::kBodySize, UiPalette::textMuted, {0, -10}, {700, 80});
  GameObject* bonus = UiStyle::AddPanel(card, {420, 120}, UiPalette::surfaceAlt);
  Place(bonus, {0, -130});
  menu->labelCoinBonus =
      AddText(bonus, "+0", UiStyle::kHeadingSize, UiPalette::accent, {-40, 0}, {260, 100}, true);
  Image* coin =
      UiStyle::AddImage(bonus, "Coin", {84, 84}, Color::White(), Sprites::Get(CoinSprite::kName));
  coin->preserveAspect = true;
  // The coin is decoration beside the bonus number and takes no taps.
  coin->raycastTarget = false;
  Place(coin, {120, 0});
  // Two buttons of 360 centred at -195 and 195 leave a gap of 30 between them. The Home button
  // below keeps the same gap: this row ends at -375 and Home starts at -405.
  menu->buttonRestart =
      AddButton(card, "Restart", "Replay", {360, 150}, UiPalette::accent, {-195, -300});
  menu->buttonNextLevel =
      AddButton(card, "Next", "Next", {360, 150}, UiPalette::success, {195, -300});
  // a grey button: a white one on the white card reads as no button at all
  menu->buttonBack =
      AddButton(card, "Home", "Home", {360, 120}, UiPalette::textMuted, {0, -465});
  return root;
}

}  // namespace unblock_scene
