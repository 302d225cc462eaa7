/*
 * Assembles the full block puzzle scene: services, camera, dialog list, then the game itself.
 * AddGame lets the board setup create the managers object and adds score, money, shops, effects,
 * sound and the game controller to it, so these components share one object. The screens are
 * dialogs, registered as templates and handed to the menu manager as a list. The rows the board
 * draws are measured so that a banner strip component can keep them clear of a bottom banner.
 */
#include "app/scenes/blockpuzzle/block_puzzle_scene.h"

#include "analytics/menu_ask_for_rate.h"
#include "app/hub/popup_game_list.h"
#include "app/scenes/blockpuzzle/items.h"
#include "app/scenes/blockpuzzle/layout.h"
#include "app/scenes/dialog_templates.h"
#include "app/scenes/game_scenes_content.h"
#include "app/scenes/scene_kit.h"
#include "core/banner_strip.h"
#include "economy/economy_views.h"
#include "economy/menu_lucky_wheel.h"
#include "economy/popup_reward_preparer.h"
#include "games/blockpuzzle/block_face_shop_manager.h"
#include "games/blockpuzzle/block_holder.h"
#include "games/blockpuzzle/block_spawn_manager.h"
#include "games/blockpuzzle/block_templates.h"
#include "games/blockpuzzle/board_manager.h"
#include "games/blockpuzzle/board_setup.h"
#include "games/blockpuzzle/count_caller.h"
#include "games/blockpuzzle/effect_spawner.h"
#include "games/blockpuzzle/game_controller.h"
#include "games/blockpuzzle/menu_game_over.h"
#include "games/blockpuzzle/menu_game_play.h"
#include "games/blockpuzzle/menu_home.h"
#include "games/blockpuzzle/menu_shop.h"
#include "games/blockpuzzle/menu_shop_item.h"
#include "games/blockpuzzle/money_manager.h"
#include "games/blockpuzzle/player_pref_manager.h"
#include "games/blockpuzzle/popup_free_gift.h"
#include "games/blockpuzzle/popup_out_of_move.h"
#include "games/blockpuzzle/popup_revive.h"
#include "games/blockpuzzle/score_controller.h"
#include "games/blockpuzzle/shop_manager.h"
#include "games/blockpuzzle/skin_catalogue.h"
#include "games/blockpuzzle/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/screen.h"
#include "platform/engine/tween.h"
#include "platform/input/pointer_collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"

using namespace SGameBlockPuzzle;

namespace blockpuzzle_scene {

namespace {

constexpr float kScorePopupSeconds = 2;  // life of a "+N" pop-up

// A "+N" that floats up from a world point and fades, on the game screen.
void ShowScorePopup(Vec3 world, const std::string& text) {
  Camera* camera = Camera::main();
  MenuGamePlay* menu = MenuGamePlay::Instance();
  // The text hangs on the game screen's object, so without that screen, or without a camera, it is
  // dropped.
  if (!camera || !menu) return;
  const Vec3 screen = camera->WorldToScreenPoint(world);
  // The scale factor turns pixels into canvas units: at a factor of 2, a point 300 pixels right of
  // the middle lands at x 150.
  const float k = 1 / Canvas::ScaleFactor();
  const Vec2 at{(screen.x - static_cast<float>(Screen::width()) / 2) * k,
                (screen.y - static_cast<float>(Screen::height()) / 2) * k};
  Label* label = UiStyle::AddLabel(menu->gameObject(), text, UiStyle::kHeadingSize,
                                   UiPalette::warning, {400, 100});
  label->bold = true;
  // Keeps the floating text from catching touches meant for the game below.
  label->raycastTarget = false;
  auto* rect = label->GetComponent<RectTransform>();
  rect->anchoredPosition = at;
  // The label can disappear with the game screen before the tween ends, so each step looks the
  // rectangle up through the handle.
  Handle<RectTransform> moved(rect);
  Tweens::Value(label, at, at + Vec2{0, 160}, kScorePopupSeconds, [moved](Vec3 p) {
    if (RectTransform* r = moved.get()) r->anchoredPosition = {p.x, p.y};
  });
  Tweens::Fade(label->gameObject(), 0, kScorePopupSeconds).SetEase(Ease::InQuad);
  // Same duration as rise and fade, so no invisible labels pile up on the game screen.
  Destroy(label->gameObject(), kScorePopupSeconds);
}

// Music and effects get a player each, so the looping track at half volume has its own clip and
// volume, apart from the effects.
void AddSound(GameObject* managers) {
  auto* music = managers->AddComponent<AudioSource>();
  music->clip = AudioClips::Get("music");
  music->loop = true;
  music->volume = 0.5f;
  auto* effects = managers->AddComponent<AudioSource>();
  auto* sound = managers->AddComponent<BlockPuzzle_SoundManager>();
  sound->musicSource = music;
  sound->soundSource = effects;
  sound->soundDropBlock = AudioClips::Get("block_drop");
  sound->soundDestroyBlock = AudioClips::Get("line_clear");
  sound->soundVictory = AudioClips::Get("complete");
  sound->soundOutOfMove = AudioClips::Get("out_of_move");
  sound->soundButton = AudioClips::Get("button_tap");
  sound->soundBombExp = AudioClips::Get("bomb_exp");
  sound->soundDynamite = AudioClips::Get("dynamite");
  sound->soundElectric = AudioClips::Get("electric");
  sound->soundRescueOpen = AudioClips::Get("move_out");
  sound->soundReward = AudioClips::Get("congrats_reward");
  sound->soundBonusScore = AudioClips::Get("star_ping");
  // The switch again now that the music player is set.
  sound->SetActiveSound(PlayerPrefManager::IsSoundOn());
}

}  // namespace

// Hands the setup's board and spawner to callers that want them. AddGame ignores the result and
// goes through BoardManager::Instance().
Board AddBoard(Scene& scene) {
  BoardSetup::Parts parts = BoardSetup::Add(scene);
  return {parts.board, parts.spawner};
}

namespace {

// While a bottom banner shows, the board and its holders stand between the score and the
// raised item bar (canvas units from the bottom; see game_screen.cpp).
constexpr float kFreeBottom = 395;
// Together with kFreeBottom this leaves a band of 1584 - 395 = 1189 canvas units for board and
// holders.
constexpr float kFreeTop = 1584;

// The rows the board's plate and the holders' pads cover, in world units.
void DrawnRows(GameObject* object, float& bottom, float& top) {
  // Widens the range to take in this object's sprite; it never narrows it. A sprite 5 units high
  // at y 1 with scale 1 covers -1.5 to 3.5. An object without a sprite adds nothing itself, but
  // its children are still visited.
  if (auto* renderer = object->GetComponent<SpriteRenderer>(); renderer && renderer->sprite) {
    const float half = renderer->sprite->size().y * object->transform().lossyScale().y / 2;
    const float y = object->transform().position().y;
    bottom = std::min(bottom, y - half);
    top = std::max(top, y + half);
  }
  for (const auto& child : object->children()) {
    // A prefix test on the name: children whose names do not begin with "Holder" are skipped with
    // all below them. Renaming the holders would drop them from the measured range.
    if (child->name().rfind("Holder", 0) == 0) DrawnRows(child.get(), bottom, top);
  }
}

// Must run once the board and its holders are in place, since it measures them a single time and
// stores the result.
void KeepBoardClearOfTheBanner(GameObject* board) {
  // Starts as an inside-out range, so the first sprite measured sets both ends. If nothing was
  // drawn, top is still below bottom and no component is added.
  float bottom = 1e9f, top = -1e9f;
  DrawnRows(board, bottom, top);
  if (top < bottom) return;
  auto* room = board->AddComponent<BannerStripCamera>();
  room->worldBottom = bottom;
  room->worldTop = top;
  room->freeBottom = kFreeBottom;
  room->freeTop = kFreeTop;
}

}  // namespace

// The order matters: layouts are registered first, and AddBoard must run before the rest because
// BoardManager::Instance() supplies the object that the other components are added to.
GameController* AddGame(Scene& scene) {
  blockpuzzle_layout::RegisterAll();
  AddBoard(scene);
  if (GameObject* board = BoardManager::Instance()->board.get()) KeepBoardClearOfTheBanner(board);
  GameObject* managers = BoardManager::Instance()->gameObject();
  auto* score = managers->AddComponent<ScoreController>();
  // Gives the score controller the function that draws its pop-ups, so it needs no knowledge of
  // labels or canvases.
  score->scoreText = ShowScorePopup;
  managers->AddComponent<BlockPuzzle_MoneyManager>();
  auto* shop = managers->AddComponent<ShopManager>();
  shop->shopItemDataGroup = blockpuzzle_layout::ItemCatalogue();
  // The catalogue has to be assigned before SetUp; the skin shop below follows the same order.
  shop->SetUp();
  auto* skins = managers->AddComponent<BlockPuzzle_ShopManager>();
  skins->ItemsData = SkinCatalogue::Load();
  skins->SetUp();
  blockpuzzle_layout::FillEffectCollection(managers->AddComponent<EffectSpawner>());
  managers->AddComponent<BlockPuzzle_CountCaller>();
  AddSound(managers);
  auto* controller = managers->AddComponent<GameController>();
  // The board is hidden once everything is attached, so building the scene does not leave it
  // showing.
  BoardManager::Instance()->SetActiveBoard(false);
  return controller;
}

}  // namespace blockpuzzle_scene

namespace blockpuzzle_layout {

// Starts from a copy of the economy's dialogs, so changes here do not reach its own list, and adds
// the dialogs of this game.
std::vector<DialogTemplate> DialogTemplates() {
  std::vector<DialogTemplate> dialogs = EconomyViews::DialogTemplates();
  for (DialogTemplate& t : dialogs) {
    // The lucky wheel keeps its type and gets this game's layout. Matching by type works wherever
    // the entry stands in the list, and does nothing if it is absent.
    if (t.type == typeid(MenuLuckyWheel)) t.templateName = kMenuLuckyWheel;
  }
  dialogs.push_back(DialogTemplate::Of<PopupGameList>(dialog_templates::kPopupGameList));
  dialogs.push_back(DialogTemplate::Of<MenuAskForRate>(MenuAskForRate::kTemplateName));
  dialogs.push_back(DialogTemplate::Of<MenuGamePlay>(kMenuGamePlay));
  dialogs.push_back(DialogTemplate::Of<BlockPuzzle_MenuHome>(kMenuHome));
  dialogs.push_back(DialogTemplate::Of<MenuPause>(kMenuPause));
  dialogs.push_back(DialogTemplate::Of<PopupGameReadyShop>(kPopupGameReadyShop));
  dialogs.push_back(DialogTemplate::Of<MenuShop>(kMenuShop));
  dialogs.push_back(DialogTemplate::Of<PopupRevive>(kPopupRevive));
  dialogs.push_back(DialogTemplate::Of<PopupOutOfMove>(kPopupOutOfMove));
  dialogs.push_back(DialogTemplate::Of<MenuGameOver>(kMenuGameOver));
  dialogs.push_back(DialogTemplate::Of<PopupStartGame>(kPopupStartGame));
  dialogs.push_back(DialogTemplate::Of<BlockPuzzle_MenuShopItem>(kMenuShopItem));
  dialogs.push_back(DialogTemplate::Of<BlockPuzzle_PopupFreeGift>(kPopupFreeGift));
  return dialogs;
}

}  // namespace blockpuzzle_layout

// The camera must be added before its clear colour can be set, and the dialog list is in place
// before the game is added.
void BuildBlockPuzzleScene(Scene& scene) {
  scene_kit::AddPersistentServices(scene);
  scene_kit::AddCamera(scene);
  // Registers the layouts before the dialog list that names them is handed over. AddGame calls
  // this again, so registering has to stay repeatable.
  blockpuzzle_layout::RegisterAll();
  // The reward preparer is put on the menu manager's own object, so the two live and go together.
  scene_kit::AddMenuManager(scene, blockpuzzle_layout::DialogTemplates())
      ->gameObject()
      ->AddComponent<PopupRewardPreparer>();
  // The world's backdrop is the camera's clear colour: the game screen draws over it.
  if (Camera* camera = Camera::main()) camera->backgroundColor = UiPalette::backgroundAlt;
  blockpuzzle_scene::AddGame(scene);
}
