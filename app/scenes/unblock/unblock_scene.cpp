// The unblock game in the start scene: its managers, board and screen templates.

#include "app/scenes/unblock/unblock_scene.h"

#include "analytics/rate_controller.h"
#include "app/scenes/unblock/screens.h"
#include "economy/economy_views.h"
#include "economy/menu_lucky_wheel.h"
#include "economy/popup_free_coin.h"
#include "economy/popup_go_to_shop.h"
#include "games/unblock/block_face_controller.h"
#include "games/unblock/block_views.h"
#include "games/unblock/blocks_manager.h"
#include "games/unblock/face_art.h"
#include "games/unblock/game_events_handler.h"
#include "games/unblock/game_manager.h"
#include "games/unblock/hint_manager.h"
#include "games/unblock/level_data_manager.h"
#include "games/unblock/menu_choose_level.h"
#include "games/unblock/menu_end_game.h"
#include "games/unblock/menu_game_playing.h"
#include "games/unblock/menu_home.h"
#include "games/unblock/menu_shop_item.h"
#include "games/unblock/popup_replay_hint.h"
#include "games/unblock/popup_unlock_level.h"
#include "games/unblock/shop_items_manager.h"
#include "platform/engine/templates.h"

using namespace Game_UnblockSlide;
using namespace screen_layout;

namespace unblock_scene {

// Ties each template name to the function that builds it, after the block and economy templates
// are registered. The last three names are rows and items, not dialogs, so they have no entry in
// DialogTemplates.
void RegisterTemplates() {
  UnBlock_BlockViews::RegisterTemplates();
  EconomyViews::RegisterTemplates();
  Templates::Register(kMenuHome, BuildMenuHome);
  Templates::Register(kMenuChooseLevel, BuildMenuChooseLevel);
  Templates::Register(kMenuGamePlaying, BuildMenuGamePlaying);
  Templates::Register(kMenuEndGame, BuildMenuEndGame);
  Templates::Register(kPopupUnlockLevel, BuildPopupUnlockLevel);
  Templates::Register(kPopupReplayHint, BuildPopupReplayHint);
  Templates::Register(kMenuShopItem, BuildMenuShopItem);
  Templates::Register(kMenuLuckyWheel, BuildUnblockWheel);
  Templates::Register(kPopupFreeCoin, BuildUnblockFreeCoin);
  Templates::Register(kShopRow, BuildShopRow);
  Templates::Register(kChooseRow, BuildChooseRow);
  Templates::Register(kItemFaceGamePlay, BuildFaceGamePlayItem);
}

// Pairs each screen's component type with its template name. The wheel and the free-coin offer are
// absent, because UseUnblockOffers redirects entries that a list already holds.
std::vector<DialogTemplate> DialogTemplates() {
  return {DialogTemplate::Of<UnBlock_MenuHome>(kMenuHome),
          DialogTemplate::Of<UnBlock_MenuChooseLevel>(kMenuChooseLevel),
          DialogTemplate::Of<UnBlock_MenuGamePlaying>(kMenuGamePlaying),
          DialogTemplate::Of<UnBlock_MenuEndGame>(kMenuEndGame),
          DialogTemplate::Of<UnBlock_PopupUnlockLevel>(kPopupUnlockLevel),
          DialogTemplate::Of<UnBlock_PopupReplayHint>(kPopupReplayHint),
          DialogTemplate::Of<UnBlock_MenuShopItem>(kMenuShopItem)};
}

// Matches entries by component type and rewrites their names in place. It adds nothing, so call it
// once the shared wheel and free-coin entries are in the list; a list without them comes back
// unchanged.
void UseUnblockOffers(std::vector<DialogTemplate>& templates) {
  for (DialogTemplate& t : templates) {
    if (t.type == typeid(MenuLuckyWheel)) t.templateName = kMenuLuckyWheel;
    if (t.type == typeid(PopupFreeCoin)) t.templateName = kPopupFreeCoin;
  }
}

// Templates come first, then the managers, then the board, because AddBoard stores its objects in
// the game manager.
void AddUnblockGame(Scene& scene) {
  RegisterTemplates();
  auto game = GameObject::New("UnblockGame");
  auto* manager = game->AddComponent<UnBlock_GameManager>();
  // Set before the object joins the scene, so the manager has the flag by the time the scene runs
  // it.
  manager->OpenHomeOnStart = false;
  game->AddComponent<UnBlock_LevelDataManager>();
  game->AddComponent<UnBlock_BlocksManager>();
  game->AddComponent<UnBlock_HintManager>();
  game->AddComponent<UnBlock_ShopItemsManager>()->ItemsData = UnBlock_FaceArt::Catalogue();
  game->AddComponent<UnBlock_BlockFaceController>();
  game->AddComponent<GameEventsHandler>();
  game->AddComponent<RateController>();
  // openShop is a static hook that lets the shared popup open this game's shop without knowing its
  // type. A later assignment replaces it.
  PopupGoToShop::openShop = [] { UnBlock_MenuShopItem::Show(); };
  // The move empties game but leaves the object where it is, so the raw manager pointer still
  // works for AddBoard.
  scene.Add(std::move(game));
  AddBoard(scene, manager);
}

}  // namespace unblock_scene
