// The free gift after game overs and the block puzzle's lucky wheel prizes.

#include "app/scenes/blockpuzzle/items.h"
#include "app/scenes/blockpuzzle/layout.h"
#include "core/dialog_view.h"
#include "economy/coin_sprite.h"
#include "economy/economy_views.h"
#include "games/blockpuzzle/gift_defination_block_puzzle.h"
#include "games/blockpuzzle/lucky_wheel_item_block_puzzle.h"
#include "games/blockpuzzle/popup_free_gift.h"
#include "platform/engine/templates.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/style.h"

using namespace SGameBlockPuzzle;

namespace blockpuzzle_layout {

namespace {

// NewDialogView fills `root` and returns the card: the logic components go on the root, the
// visible parts on the card. The popup reaches its gift through `defination`, and the gift reaches
// the label and pictures through Init.
std::unique_ptr<GameObject> BuildPopupFreeGift() {
  std::unique_ptr<GameObject> root;
  GameObject* card = NewDialogView(root, "BlockPuzzleFreeGift", {840, 940});
  auto* popup = root->AddComponent<BlockPuzzle_PopupFreeGift>();
  popup->DestroyWhenClosed = false;
  auto* gift = root->AddComponent<GiftDefination_BlockPuzzle>();
  // The coin row has no sprite of its own because coins have a separate picture, the IconCoin
  // image built further down.
  gift->giftItems = {
      {1, BlockPuzzle_GiftType::ItemBomb, ItemIcon(ShopItemType::ShopItemBomb)},
      {2, BlockPuzzle_GiftType::ItemHorizontalExp, ItemIcon(ShopItemType::ShopItemHorizontalExp)},
      {1, BlockPuzzle_GiftType::ItemCrossLineExp, ItemIcon(ShopItemType::ShopItemDestroyCrossLine)},
      {1, BlockPuzzle_GiftType::ItemDoubleCoin, ItemIcon(ShopItemType::ShopItemDoubleCoin)},
      {0, BlockPuzzle_GiftType::Coin, nullptr},
  };
  popup->defination = gift;
  AddText(card, "Free gift!", UiStyle::kHeadingSize, UiPalette::text, {0, 370}, {800, 100}, true);
  Image* item = UiStyle::AddImage(card, "IconItem", {220, 220}, Color::White());
  item->preserveAspect = true;
  item->raycastTarget = false;
  Place(item, {0, 160});
  // The sprite has to be registered before the lookup by name in the next statement.
  CoinSprite::Register();
  Image* coin = UiStyle::AddImage(card, "IconCoin", {200, 200}, Color::White(),
                                  Sprites::Get(CoinSprite::kName));
  coin->preserveAspect = true;
  coin->raycastTarget = false;
  // Same spot as the item picture, so the two overlap whenever both are shown; the gift component
  // receives both and can tell them apart.
  Place(coin, {0, 160});
  Label* label =
      AddText(card, "", UiStyle::kHeadingSize, UiPalette::accent, {0, -20}, {800, 100}, true);
  // Has to come after the label and both images are made, since it takes their pointers. The label
  // starts out empty.
  gift->Init(label, item, coin);
  Bind(AddButton(card, "Claim", "Claim (video)", {520, 140}, UiPalette::success, {0, -180}), popup,
       &BlockPuzzle_PopupFreeGift::OnClickClaim);
  Bind(AddButton(card, "Cancel", "No thanks", {360, 100}, UiPalette::textMuted, {0, -340}), popup,
       &BlockPuzzle_PopupFreeGift::OnClickCancel);
  return root;
}

// Builds a wheel of twelve slots; the callback turns each slot into a prize by adding the item
// component and filling in type, amount and icon from the table.
std::unique_ptr<GameObject> BuildWheel() {
  struct Prize {
    LuckyWheelItemType type;
    int amount;
  };
  // Static, so the lambda can read it without a capture. Coins sit on the even indexes and items
  // on the odd ones, which makes them alternate around the wheel.
  static const Prize prizes[] = {
      {LuckyWheelItemType::Coin, 200},  {LuckyWheelItemType::Bomb, 1},
      {LuckyWheelItemType::Coin, 500},  {LuckyWheelItemType::Dynamite, 1},
      {LuckyWheelItemType::Coin, 1000}, {LuckyWheelItemType::Hammer, 1},
      {LuckyWheelItemType::Coin, 300},  {LuckyWheelItemType::DoubleCoin, 1},
      {LuckyWheelItemType::Coin, 2000}, {LuckyWheelItemType::Bomb, 2},
      {LuckyWheelItemType::Coin, 150},  {LuckyWheelItemType::Dynamite, 2},
  };
  return EconomyViews::BuildMenuLuckyWheel(12, [](GameObject* slot, int index) -> LuckyWheelItem* {
    auto* item = slot->AddComponent<LuckyWheelItem_BlockPuzzle>();
    // The 12 here, the slot count above and the number of rows must change together, or rows are
    // skipped or read past the end. Index 8 gives 2000 coins, index 9 two bombs.
    const Prize& prize = prizes[index % 12];
    item->type = prize.type;
    item->rewardAmount = prize.amount;
    // The wheel has its own item types, so this is where they meet the shop's icons: Dynamite
    // shows the row blast and Hammer the cross blast. A type without a case would keep the default
    // iconSprite.
    switch (prize.type) {
      case LuckyWheelItemType::Coin:
        CoinSprite::Register();
        item->iconSprite = Sprites::Get(CoinSprite::kName);
        break;
      case LuckyWheelItemType::Bomb:
        item->iconSprite = ItemIcon(ShopItemType::ShopItemBomb);
        break;
      case LuckyWheelItemType::Dynamite:
        item->iconSprite = ItemIcon(ShopItemType::ShopItemHorizontalExp);
        break;
      case LuckyWheelItemType::Hammer:
        item->iconSprite = ItemIcon(ShopItemType::ShopItemDestroyCrossLine);
        break;
      case LuckyWheelItemType::DoubleCoin:
        item->iconSprite = ItemIcon(ShopItemType::ShopItemDoubleCoin);
        break;
    }
    return item;
  });
}

}  // namespace

// Has to run before either dialog is requested by its template name.
void RegisterFreeGiftAndWheel() {
  Templates::Register(kPopupFreeGift, BuildPopupFreeGift);
  Templates::Register(kMenuLuckyWheel, BuildWheel);
}

}  // namespace blockpuzzle_layout
