// The game screen: score and best score on top, the pause button, the coin balance, the item
// bar under the holders, the rescue panel and the score-goal banner.

#include "app/scenes/blockpuzzle/layout.h"
#include "app/scenes/opens_on_copies.h"
#include "core/banner_strip.h"
#include "core/dialog_ahead.h"
#include "economy/economy_views.h"
#include "games/blockpuzzle/menu_game_play.h"
#include "games/blockpuzzle/menu_home.h"
#include "games/blockpuzzle/shop_manager.h"
#include "games/blockpuzzle/ui_ingame_item_helper.h"
#include "platform/engine/templates.h"
#include "platform/engine/tween.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"

using namespace SGameBlockPuzzle;

namespace blockpuzzle_layout {

namespace {

// Centre of the item bar, measured from the middle of the view. On a view 1920 high the bar, 200
// high, ends 2 units above the bottom edge.
constexpr float kItemY = -858;
// Distance between button centres before scaling; at the 0.8 used below it becomes 184.
constexpr float kItemGap = 230;

// Creates the catalogue's in-game buttons in a row centred on `at`; the double-coin item
// only when `withDoubleCoin`.
void AddItemRow(GameObject* parent, Vec2 at, float scale, bool withDoubleCoin) {
  // Without a shop manager the row simply stays empty.
  ShopManager* shop = ShopManager::Instance();
  if (!shop) return;
  std::vector<GameObject*> buttons;
  for (const auto& [type, data] : shop->shopItemDataGroup) {
    if (!withDoubleCoin && type == ShopItemType::ShopItemDoubleCoin) continue;
    // Items without an in-game template, and templates that fail to instantiate, are left out
    // before the row is centred, so they leave no gap.
    if (data.ItemUIIngame.empty()) continue;
    GameObject* button = Templates::Instantiate(data.ItemUIIngame, parent);
    if (!button) continue;
    button->transform().SetLocalScale(scale);
    buttons.push_back(button);
  }
  // Half the row's width to the left of the centre. Four buttons at scale 0.8 land at -276, -92,
  // 92 and 276; three at -184, 0 and 184. With no buttons the value goes unused, as the loop below
  // does not run.
  const float first = at.x - kItemGap * scale * static_cast<float>(buttons.size() - 1) / 2;
  for (size_t i = 0; i < buttons.size(); ++i) {
    Place(buttons[i], {first + kItemGap * scale * static_cast<float>(i), at.y});
  }
}

// The item bar and the rescue row need the shop's catalogue, so they are made when the
// screen first starts.
class GameScreenItems : public Component {
 public:
  Handle<GameObject> panelItems;
  Handle<GameObject> containerItemsRescue;

 protected:
  void Start() override {
    if (GameObject* bar = panelItems.get()) AddItemRow(bar, {0, 0}, 0.8f, true);
    if (GameObject* row = containerItemsRescue.get()) {
      while (!row->children().empty()) DestroyImmediate(row->children().back().get());
      AddItemRow(row, {0, 0}, 0.8f, false);
    }
  }
};

// Builds the whole screen as one canvas. MenuGamePlay gets pointers to the parts it changes during
// play, while GameScreenItems gets the two empty containers it fills on Start.
std::unique_ptr<GameObject> BuildMenuGamePlay() {
  auto root = UiStyle::NewCanvas("BlockPuzzleGameScreen", 5);
  GameObject* view = root.get();
  auto* menu = root->AddComponent<MenuGamePlay>();
  root->AddComponent<OpensOnCopies>();
  root->AddComponent<CanvasItemSpawner>();
  // Sits on the root and not on the rescue panel, which starts inactive, so the rescue row can be
  // filled before that panel is first shown.
  auto* items = root->AddComponent<GameScreenItems>();

  // Top bar: pause, score and best, coins.
  Button* pause = AddButton(view, "Pause", "II", {130, 130}, UiPalette::primary, {-440, 850});
  pause->AddOnClick([] { MenuPause::Show(); });
  pause->gameObject()->AddComponent<DialogOffered<MenuPause>>();
  menu->backButton = pause;  // back pauses the game
  AddText(view, "BEST", UiStyle::kSmallSize, UiPalette::textMuted, {0, 900}, {300, 50}, true);
  menu->textHighScore =
      AddText(view, "0", UiStyle::kBodySize, UiPalette::warning, {0, 850}, {400, 60}, true);
  menu->textScore =
      AddText(view, "0", UiStyle::kTitleSize + 20, UiPalette::text, {0, 740}, {700, 130}, true);
  EconomyViews::AddBalance(view, {370, 850}, {300, 110});
  Button* restart =
      AddButton(view, "Restart", "\xE2\x86\xBB", {130, 130}, UiPalette::accent, {-290, 850});
  Bind(restart, menu, &MenuGamePlay::OnClickButtonRestart);

  GameObject* bar = UiStyle::AddUiObject(view, "PanelItems", {1000, 200});
  Place(bar, {0, kItemY});
  bar->AddComponent<BannerStrip>();
  items->panelItems = bar;

  // The score-goal banner: hidden until its "Show" state plays.
  GameObject* goal = UiStyle::AddUiObject(view, "HighScoreEffect", {800, 200});
  Place(goal, {0, 560});
  // Hidden through alpha while the object itself stays active, so its animator can be played at
  // any time.
  goal->AddComponent<CanvasGroup>()->alpha = 0;
  AddText(goal, "Great score!", UiStyle::kHeadingSize, UiPalette::accent, {0, 30}, {800, 100},
          true);
  AddText(goal, "Bonus coins on the way", UiStyle::kSmallSize, UiPalette::textMuted, {0, -50},
          {800, 60});
  auto* animator = goal->AddComponent<Animator>();
  animator->SetUnscaledTime(true);
  // The pop-in and the fade overlap in one state: the fade waits 1.2 seconds and takes 0.4, ending
  // right at the state's 1.6. Change these three numbers together. It ends at alpha 0, ready for
  // the next play.
  animator->AddState("Show", 1.6f, [](GameObject* target, bool realTime) {
    AnimatorStates::PopIn(0.3f)(target, realTime);
    auto* banner = target->GetComponent<CanvasGroup>();
    // The tween can outlive the banner, so it holds a handle and checks it on each step instead of
    // keeping a raw pointer.
    Handle<CanvasGroup> fading(banner);
    Tweens::Value(banner, 1.0f, 0.0f, 0.4f,
                  [fading](float a) {
                    if (CanvasGroup* g = fading.get()) g->alpha = a;
                  })
        .SetDelay(1.2f)
        .SetRealTime(realTime);
  });
  menu->highScoreEffect = animator;

  // The rescue panel, over the holders so the board stays in sight.
  GameObject* rescue = UiStyle::AddUiObject(view, "PanelRescue", {1080, 1920});
  // Makes the panel fill the view whatever its shape, so the 1080 x 1920 given above does not
  // limit it.
  rescue->GetComponent<RectTransform>()->Stretch();
  auto* group = rescue->AddComponent<CanvasGroup>();
  // The panel is switched off in two ways, by these three settings and by SetActive below. Showing
  // it means undoing both: activating it alone would leave it invisible and without input.
  group->alpha = 0;
  group->blocksRaycasts = false;
  group->interactable = false;
  UiStyle::AddDim(rescue, Rgb(0x1C2333, 0.25f));
  GameObject* card = UiStyle::AddPanel(rescue, {960, 560});
  // With a height of 560 the card covers -920 to -360, the lower part of the view.
  Place(card, {0, -640});
  card->AddComponent<BannerStrip>();
  AddText(card, "Out of space!", UiStyle::kHeadingSize, UiPalette::text, {0, 200}, {900, 90}, true);
  AddText(card, "Drag an item onto the board to make room", UiStyle::kSmallSize,
          UiPalette::textMuted, {0, 125}, {900, 60});
  // Left empty here; GameScreenItems fills it, without the double-coin item.
  GameObject* row = UiStyle::AddUiObject(card, "ContainerItemsRescue", {900, 200});
  Place(row, {0, -10});
  items->containerItemsRescue = row;
  Button* cancel =
      AddButton(card, "CancelRescue", "No thanks", {420, 110}, UiPalette::textMuted, {0, -200});
  Bind(cancel, menu, &MenuGamePlay::OnClickButtonCancelRescue);
  menu->panelRescue = group;
  // Done last, once the children and the pointers to them are in place.
  rescue->SetActive(false);
  return root;
}

}  // namespace

void RegisterGameScreen() {
  Templates::Register(kMenuGamePlay, BuildMenuGamePlay);
}

}  // namespace blockpuzzle_layout
