/*
 * Builds the hub the player starts on: shared services, camera, dialogs and sound come first, then
 * one screen with a card for each of three games. The unblock game is added to this same scene, so
 * its card hides the hub and shows the game's home screen, and a callback brings the hub back. The
 * block puzzle and physics cards carry a scene-change component instead. Both directions of the
 * unblock switch share one handle to the hub screen. The last steps hand over lists of screens and
 * art to be prepared while the hub is up.
 */
#include <string>

#include "analytics/menu_ask_for_rate.h"
#include "app/hub/button_change_scene.h"
#include "app/hub/button_game_block_puzzle.h"
#include "app/hub/games_ahead.h"
#include "app/scenes/blockpuzzle/items.h"
#include "app/scenes/blockpuzzle/layout.h"
#include "app/scenes/dialog_templates.h"
#include "app/scenes/game_art.h"
#include "app/scenes/game_scenes_content.h"
#include "app/scenes/icons.h"
#include "app/scenes/paint_art_ahead.h"
#include "app/scenes/physics/physics_icons.h"
#include "app/scenes/scene_kit.h"
#include "app/scenes/unblock/unblock_scene.h"
#include "config/popup_update_notice.h"
#include "config/remote_config_services.h"
#include "core/back_key.h"
#include "core/button_sound_status.h"
#include "core/popup_common.h"
#include "core/sound_manager.h"
#include "economy/economy_views.h"
#include "economy/popup_reward_preparer.h"
#include "games/blockpuzzle/block_templates.h"
#include "games/unblock/menu_home.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/application.h"
#include "platform/render/paint_ahead.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/keep_clear.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"
#include "promotion/promotion_entry.h"

namespace {

// Music and effects get a source each on one object, so the loop and the 0.55 volume set for the
// music do not touch the effects.
void AddSound(Scene& scene) {
  auto holder = GameObject::New("SoundManager");
  auto* music = holder->AddComponent<AudioSource>();
  music->clip = AudioClips::Get("music");
  music->loop = true;
  music->volume = 0.55f;
  auto* effects = holder->AddComponent<AudioSource>();
  auto* sound = holder->AddComponent<SoundManager>();
  sound->musicSource = music;
  sound->soundSource = effects;
  sound->soundClip = SoundClip{{SoundType::BlockMove, AudioClips::Get("block_move")},
                               {SoundType::MoveOut, AudioClips::Get("move_out")},
                               {SoundType::Complete, AudioClips::Get("complete")},
                               {SoundType::CongratsReward, AudioClips::Get("congrats_reward")},
                               {SoundType::BlockDrop, AudioClips::Get("block_drop")}};
  // There is one slot per star, and the three slots share a single clip.
  const AudioClip* star = AudioClips::Get("star_ping");
  sound->soundStars = {star, star, star};
  // The scene takes ownership of the holder here. The raw component pointers above point into that
  // object, so nothing in this function may use the empty holder afterwards.
  scene.Add(std::move(holder));
}

// A game's card: its illustration, name, a line about it and the play button.
Button* AddGameCard(GameObject* screen, float y, const std::string& name,
                    const std::string& tagline, Color color, void (*art)(GameObject*, float)) {
  GameObject* card = UiStyle::AddPanel(screen, {940, 400});
  card->SetName("Card " + name);
  card->GetComponent<RectTransform>()->anchoredPosition = {0, y};
  float size = 300;
  GameObject* picture = UiStyle::AddUiObject(card, "Art", {size, size});
  picture->GetComponent<RectTransform>()->anchoredPosition = {-280, 0};
  // The drawing function gets the picture's edge length, so the same art can be drawn at another
  // size; the unblock home screen calls AddUnblockArt with 560.
  art(picture, size);

  // the name, the line and the button share one left edge, clear of the picture
  const float textLeft = -90, textWidth = 530;
  // Positions refer to box centres, so the shared left edge is turned into a centre: -90 + 530 / 2
  // = 175. The text then spans -90 to 440, inside the card's half width of 470, and starts 40
  // units right of the picture, which ends at -280 + 150 = -130.
  const float textX = textLeft + textWidth / 2;
  Label* title = UiStyle::AddLabel(card, name, UiStyle::kHeadingSize * 0.9f, UiPalette::text,
                                   {textWidth, 100});
  title->bold = true;
  title->wrapping = false;
  title->alignment = TextAlignment::Left;
  title->GetComponent<RectTransform>()->anchoredPosition = {textX, 110};
  Label* line =
      UiStyle::AddLabel(card, tagline, UiStyle::kSmallSize, UiPalette::textMuted, {textWidth, 100});
  line->alignment = TextAlignment::Left;
  line->GetComponent<RectTransform>()->anchoredPosition = {textX, 10};
  Button* play = UiStyle::AddButton(card, "Play", {320, 130}, color);
  // The caption is "Play" on each card, so the object name carries the game's name to tell the
  // buttons apart.
  play->gameObject()->SetName("Play " + name);
  // Half of the button's 320 width is added to the left edge: the centre lands at 70 and the
  // button starts at -90, in line with the text. A new width needs a new offset here.
  play->GetComponent<RectTransform>()->anchoredPosition = {textLeft + 160, -110};
  return play;
}

// The holder carries the button and the sound status component, while its child images do the
// drawing: shadow first, then the face, then the icon on top. The status component gets the icon
// image and both sprites it can show.
void AddSoundButton(GameObject* screen) {
  GameObject* holder = UiStyle::AddUiObject(screen, "SoundButton", {150, 150});
  auto* rect = holder->GetComponent<RectTransform>();
  // Pinned to the top right corner. With the centre 110 units in and a radius of 75, the circle
  // keeps 35 units from both edges.
  rect->SetAnchors({1, 1}, {1, 1});
  rect->anchoredPosition = {-110, -110};
  Image* shadow =
      UiStyle::AddImage(holder, "Shadow", {150, 150}, UiPalette::shadow, Sprites::Circle(150));
  shadow->GetComponent<RectTransform>()->anchoredPosition = {0, -UiStyle::kShadowDrop};
  shadow->raycastTarget = false;
  Image* face =
      UiStyle::AddImage(holder, "Face", {150, 150}, UiPalette::surface, Sprites::Circle(150));
  Image* icon = UiStyle::AddImage(holder, "Icon", {96, 96}, UiPalette::primary);
  icon->raycastTarget = false;
  holder->AddComponent<Button>()->targetGraphic = face;
  holder->AddComponent<KeepClear>();
  auto* status = holder->AddComponent<ButtonSoundStatus>();
  status->imageButton = icon;
  // Registration has to come before the two lookups by name below.
  icons::Register();
  status->spriteOn = Sprites::Get(icons::kSoundOn);
  status->spriteOff = Sprites::Get(icons::kSoundOff);
}

}  // namespace

void BuildStartScene(Scene& scene) {
  scene_kit::AddPersistentServices(scene);
  scene_kit::AddCamera(scene);
  std::vector<DialogTemplate> dialogs = EconomyViews::DialogTemplates();
  dialogs.push_back(DialogTemplate::Of<PopupCommon>(dialog_templates::kPopupCommon));
  dialogs.push_back(DialogTemplate::Of<PopupUpdateNotice>(PopupUpdateNotice::kTemplateName));
  dialogs.push_back(DialogTemplate::Of<MenuAskForRate>(MenuAskForRate::kTemplateName));
  for (DialogTemplate& unblock : unblock_scene::DialogTemplates()) dialogs.push_back(unblock);
  // Runs on the joined list, after the economy's and the unblock game's dialogs are both in it and
  // before the list is moved away.
  unblock_scene::UseUnblockOffers(dialogs);
  // The list is moved into the menu manager, so a new dialog template must be pushed before this
  // point.
  scene_kit::AddMenuManager(scene, std::move(dialogs))
      ->gameObject()
      ->AddComponent<PopupRewardPreparer>();
  AddUpdateChecker(scene);
  AddSound(scene);

  GameObject* screen =
      scene_kit::AddScreen(scene, "HubScreen", UiPalette::backgroundAlt, UiPalette::background);
  Label* title = UiStyle::AddTitle(screen, "Puzzle Trio");
  title->GetComponent<RectTransform>()->anchoredPosition = {0, -250};
  Label* subtitle =
      UiStyle::AddLabel(screen, "Pick a puzzle", UiStyle::kBodySize, UiPalette::textMuted);
  auto* subtitleRect = subtitle->GetComponent<RectTransform>();
  subtitleRect->SetAnchors({0.5f, 1}, {0.5f, 1});
  subtitleRect->anchoredPosition = {0, -360};
  AddSoundButton(screen);
  // back on the hub itself asks before leaving the game
  screen->AddComponent<BackKeyAction>()->action = [] {
    // Quitting happens in the callback given to the popup, so the back key alone does not close
    // the application.
    PopupCommon::Show(
        "Quit Puzzle Trio?", [] { Application::Quit(); }, nullptr);
  };
  // the coin balance of all games, top left across from the sound switch
  GameObject* corner = UiStyle::AddUiObject(screen, "BalanceCorner", {380, 120});
  // The 380 wide corner is centred 230 units from the left edge, which leaves a margin of 40. Its
  // height of -110 matches the sound button's.
  corner->GetComponent<RectTransform>()->SetAnchors({0, 1}, {0, 1});
  corner->GetComponent<RectTransform>()->anchoredPosition = {230, -110};
  EconomyViews::AddBalance(corner, {0, 0});

  // The cards stand 450 units apart, at 300, -150 and -600. They are 400 high, so 50 units stay
  // free between neighbours.
  Button* unblock = AddGameCard(screen, 300, "Unblock", "Slide the blocks, free the red one.",
                                UiPalette::danger, game_art::AddUnblockArt);
  unblock_scene::AddUnblockGame(scene);
  // The hub gives way to the unblock screens (the board draws under every canvas) and comes
  // back when the unblock home screen is left.
  Handle<GameObject> hub = screen;
  // This callback belongs to the class and not to one menu object, so it can outlive the hub
  // screen. That is why it holds a handle and tests it before use, where a raw pointer could
  // dangle.
  Game_UnblockSlide::UnBlock_MenuHome::onLeaveGame = [hub] {
    if (GameObject* view = hub.get()) view->SetActive(true);
  };
  unblock->AddOnClick([hub] {
    // unblock play, in this scene, has little room
    HubGamesAhead::Entering({unblock_scene::kMenuHome}, true);
    // The hub is hidden and not destroyed, because onLeaveGame shows the same object again.
    if (GameObject* view = hub.get()) view->SetActive(false);
    PaintAhead::Drop();  // the other games' art is not kept through the unblock screens
    Game_UnblockSlide::UnBlock_MenuHome::Show();
  });
  Button* blocks = AddGameCard(screen, -150, "Block Puzzle", "Fill rows and columns to clear.",
                               UiPalette::primary, game_art::AddBlockPuzzleArt);
  blocks->gameObject()->AddComponent<ButtonChangeScene>()->scene = GameScenes::Game_BlockPuzzle;
  // A listener beside the scene-change component on the same button. It names the two block puzzle
  // screens that are also in the hub's list below; the flag is false here because the game is
  // played in a scene of its own.
  blocks->AddOnClick([] {
    HubGamesAhead::Entering(
        {blockpuzzle_layout::kMenuGamePlay, blockpuzzle_layout::kPopupGameReadyShop}, false);
  });
  blocks->gameObject()->parent()->AddComponent<ButtonGameBlockPuzzle>();  // the whole card
  Button* physics = AddGameCard(screen, -600, "Physics Draw", "Draw lines, guide the balls.",
                                UiPalette::purple, game_art::AddPhysicsArt);
  physics->gameObject()->AddComponent<ButtonChangeScene>()->scene = GameScenes::Game_BrainPhysics;
  // The list is empty because no physics screen is among the screens prepared below.
  physics->AddOnClick([] { HubGamesAhead::Entering({}, false); });
  PromotionEntry::Add(screen);
  // the screens a card opens on: the unblock home, the block puzzle's board screen under its
  // pre-game shop
  blockpuzzle_layout::RegisterAll();
  screen->AddComponent<HubGamesAhead>()->screens = {
      {unblock_scene::kMenuHome, nullptr},
      {blockpuzzle_layout::kMenuGamePlay, nullptr},
      {blockpuzzle_layout::kPopupGameReadyShop, nullptr}};
  // what the games' first screens draw: the block puzzle's shop of helper items and the cells
  // of its pieces, the physics
  // game's icons (its skins are painted while its home is up)
  screen->AddComponent<PaintArtAhead>()->request = [] {
    // These calls run when the component invokes the request, not while the scene is being built.
    blockpuzzle_layout::PaintItemIconsAhead();
    SGameBlockPuzzle::BlockTemplates::PaintCellsAhead();
    physics_scene::PaintPhysicsIconsAhead();
  };
}
