// The item shop, the pre-game shop and their shared item entry.

#include "app/scenes/blockpuzzle/items.h"
#include "app/scenes/blockpuzzle/layout.h"
#include "app/scenes/blockpuzzle/start_card_ahead.h"
#include "core/dialog_view.h"
#include "economy/economy_views.h"
#include "games/blockpuzzle/menu_shop.h"
#include "games/blockpuzzle/menu_shop_item.h"
#include "games/blockpuzzle/shop_item_base.h"
#include "games/blockpuzzle/shop_manager.h"
#include "platform/engine/templates.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"

using namespace SGameBlockPuzzle;

namespace blockpuzzle_layout {

namespace {

// Used both as the entry's own height and in the stacking step, so a change here moves both
// together. Four entries take 4 * 150 + 3 * 16 = 648 units, which fits the panels of 700 and 680
// below.
constexpr float kEntryHeight = 150;

// Entries stack from the top of their panel in creation order.
class StackChildren : public Component {
 public:
  // Distance from one entry's centre to the next: the height plus a gap of 16, so 166.
  float spacing = kEntryHeight + 16;

  // Also called where entries are added before the panel's first frame has run.
  void Arrange() {
    const auto& children = gameObject()->children();
    // Half the distance between the first and last centres, which centres the stack on the panel.
    // Four entries give 166 * 3 / 2 = 249, so they land at 249, 83, -83 and -249. With no children
    // the loop does not run and the value goes unused.
    const float top = spacing * static_cast<float>(children.size() - 1) / 2;
    for (size_t i = 0; i < children.size(); ++i) {
      // A child without a RectTransform is skipped but still uses up its slot, since the position
      // comes from the child's index.
      if (auto* rect = children[i]->GetComponent<RectTransform>()) {
        rect->anchoredPosition = {0, top - spacing * static_cast<float>(i)};
      }
    }
  }

 protected:
  // Placing again on each late update picks up entries added or removed later. It also means a
  // position set on a child by other code is overwritten.
  void LateUpdate() override { Arrange(); }
};

// The pre-game shop's entries, from the catalogue and the stored costs as its manager has them
// (the hub builds the shop aside with no manager). Made with the view, not at its Start, which
// runs the frame after the shop opens: the opening frame shows them and is not redrawn for them.
void AddReadyShopEntries(PopupGameReadyShop& popup) {
  GameObject* panel = popup.panelItems.get();
  if (!panel) return;
  ShopItemDataGroup items = ItemCatalogue();
  // Has to come before the loop, because each entry is initialised from the data as it stands at
  // that moment.
  ShopManager::ApplyCosts(items);
  for (const auto& [type, data] : items) {
    std::unique_ptr<GameObject> entry = Templates::Build(popup.shopItemUITemplate);
    auto* item = entry ? entry->GetComponent<ShopItemBase>() : nullptr;
    // A template that is missing, or has no ShopItemBase, ends the filling here. Entries added
    // before it stay in the panel and are placed by the stack's own LateUpdate.
    if (!item) return;
    item->InitFrom(type, data);
    // Ownership passes to the panel, so `entry` is empty after this line. The entry is therefore
    // initialised first, while it is still held here.
    panel->AddChild(std::move(entry));
  }
  if (auto* stack = panel->GetComponent<StackChildren>()) stack->Arrange();
}

// The parts sit side by side across the 760 width: icon from -355 to -245, texts from -230 to 70,
// Buy from 100 to 360. The component on the root gets pointers to the parts that change, and the
// texts start as placeholders.
std::unique_ptr<GameObject> BuildShopEntry() {
  auto root = GameObject::New("ShopEntry");
  root->AddComponent<RectTransform>()->sizeDelta = {760, kEntryHeight};
  UiStyle::AddImage(root.get(), "Back", {760, kEntryHeight}, UiPalette::surfaceAlt,
                    UiStyle::RoundedSprite(30))
      ->raycastTarget = false;
  auto* entry = root->AddComponent<ShopItemBase>();
  Image* icon = UiStyle::AddImage(root.get(), "Icon", {110, 110}, Color::White());
  icon->preserveAspect = true;
  icon->raycastTarget = false;
  Place(icon, {-300, 0});
  entry->icon = icon;
  entry->textName =
      AddText(root.get(), "", UiStyle::kSmallSize, UiPalette::text, {-80, 22}, {300, 56}, true);
  entry->textAmount =
      AddText(root.get(), "0", UiStyle::kSmallSize, UiPalette::textMuted, {-80, -30}, {300, 50});
  Button* buy = AddButton(root.get(), "Buy", "", {260, 110}, UiPalette::success, {230, 0});
  // The coin and the cost are children of the button, so their offsets count from its centre.
  // Neither takes presses, so a click on them still reaches Buy.
  AddCoinIcon(buy->gameObject(), {-80, 0}, 56);
  entry->textCost = AddText(buy->gameObject(), "0", UiStyle::kSmallSize, UiPalette::textOnColor,
                            {30, 0}, {180, 60}, true);
  entry->buttonBuy = buy;
  Bind(buy, entry, &ShopItemBase::OnClickBuy);
  return root;
}

// Builds the item shop with an empty item panel. Unlike the pre-game shop it adds no entries
// itself: the menu component is given the panel and the entry's template name.
std::unique_ptr<GameObject> BuildMenuShop() {
  std::unique_ptr<GameObject> root;
  // a little larger than the game-over card (880 x 1280) it opens over, which stays hidden
  GameObject* card = NewDialogView(root, "BlockPuzzleItemShop", {920, 1320});
  auto* menu = root->AddComponent<MenuShop>();
  menu->DestroyWhenClosed = false;
  AddText(card, "Items", UiStyle::kHeadingSize, UiPalette::text, {0, 550}, {800, 100}, true);
  EconomyViews::AddBalance(card, {0, 450}, {320, 100});
  GameObject* panel = UiStyle::AddUiObject(card, "PanelItems", {780, 700});
  // Spans 390 down to -310, between the balance, which ends at 400, and the coin pack line, which
  // starts at -350.
  Place(panel, {0, 40});
  panel->AddComponent<StackChildren>();
  menu->panelItems = panel;
  menu->uiItemShopTemplate = kShopEntry;
  GameObject* iap = UiStyle::AddUiObject(card, "PanelIAP", {780, 80});
  Place(iap, {0, -390});
  AddText(iap, "Coin packs are coming soon", UiStyle::kSmallSize, UiPalette::textMuted, {0, 0},
          {780, 60});
  menu->panelIAPItems = iap;
  Bind(AddButton(card, "Back", "Back", {400, 120}, UiPalette::primary, {0, -530}), menu,
       &MenuShop::OnClickBack);
  return root;
}

std::unique_ptr<GameObject> BuildPopupGameReadyShop() {
  std::unique_ptr<GameObject> root;
  GameObject* card = NewDialogView(root, "BlockPuzzleGameReady", {900, 1560});
  auto* popup = root->AddComponent<PopupGameReadyShop>();
  popup->DestroyWhenClosed = false;
  // Sits on the root, so the work ahead is asked for when this view is enabled and cancelled when
  // it is disabled.
  root->AddComponent<StartCardAhead>();  // what Play opens
  AddText(card, "Ready?", UiStyle::kHeadingSize, UiPalette::text, {0, 670}, {800, 100}, true);
  AddText(card, "Stock up on helpers before you start", UiStyle::kSmallSize, UiPalette::textMuted,
          {0, 590}, {820, 60});
  EconomyViews::AddBalance(card, {0, 500}, {320, 100});
  GameObject* panel = UiStyle::AddUiObject(card, "PanelItems", {780, 680});
  Place(panel, {0, 90});
  panel->AddComponent<StackChildren>();
  popup->panelItems = panel;
  popup->shopItemUITemplate = kShopEntry;

  // 150 high: its drop stays clear of Play below it
  GameObject* gift = UiStyle::AddPanel(card, {780, 150}, Rgb(0xE8F8F0));
  Place(gift, {0, -342});
  Image* icon = UiStyle::AddImage(gift, "IconFreeGift", {120, 120}, Color::White());
  icon->preserveAspect = true;
  icon->raycastTarget = false;
  Place(icon, {-290, 0});
  popup->iconFreeGift = icon;
  AddText(gift, "Free helper", UiStyle::kSmallSize, UiPalette::text, {-60, 0}, {300, 60}, true);
  Bind(AddButton(gift, "FreeItem", "Video", {260, 100}, UiPalette::accent, {230, 0}), popup,
       &PopupGameReadyShop::OnClickButtonFreeItem);
  // The popup gets the whole row, so the icon, text and button can be handled as one.
  popup->panelFreeGift = gift;

  Bind(AddButton(card, "Play", "Play", {520, 150}, UiPalette::success, {0, -530}), popup,
       &PopupGameReadyShop::OnClickButtonPlay);
  Bind(AddButton(card, "Home", "Home", {230, 110}, UiPalette::primary, {-300, -690}), popup,
       &PopupGameReadyShop::OnClickButtonHome);
  Button* skins = AddButton(card, "Skins", "Skins", {230, 110}, UiPalette::purple, {300, -690});
  // Show is static, so there is no target whose lifetime Bind would have to check.
  skins->AddOnClick([] { BlockPuzzle_MenuShopItem::Show(); });
  // Must follow the lines that set panelItems and shopItemUITemplate: without a panel the call
  // returns at once. The stack component must be there too, or the new entries are not arranged
  // before the first frame.
  AddReadyShopEntries(*popup);
  return root;
}

}  // namespace

void RegisterShops() {
  // The pre-game shop's builder looks this template up by name, so it must be registered before
  // that shop is first built.
  Templates::Register(kShopEntry, BuildShopEntry);
  Templates::Register(kMenuShop, BuildMenuShop);
  Templates::Register(kPopupGameReadyShop, BuildPopupGameReadyShop);
}

}  // namespace blockpuzzle_layout
