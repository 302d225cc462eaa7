// The ball shop: every skin of the catalogue with the way to get it, the one in use marked.

#include "app/scenes/physics/ball_shop_screen.h"

#include <memory>

#include "app/scenes/copies_at_once.h"
#include "app/scenes/physics/physics_icons.h"
#include "app/scenes/physics/physics_screens.h"
#include "app/scenes/scene_kit.h"
#include "economy/coin_sprite.h"
#include "economy/economy_views.h"
#include "economy/money_format.h"
#include "economy/wheel_offered.h"
#include "games/physics/ball_manager.h"
#include "games/physics/ball_shop.h"
#include "platform/engine/ahead_work.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"

using namespace GameBrainPhysics;

namespace physics_scene {

// One shop entry: the ball, and the button or mark its state calls for.
class BallItemUI : public Component {
 public:
  std::string ballKey;
  Handle<GameObject> buttonChoose, buttonRewardAds, buttonBuy, buttonOpenLuckySpin;
  Handle<GameObject> iconCheckMark, iconLock;

  // Reads the state afresh from the shop and keeps none of its own. Whatever is neither Choose nor
  // CheckMark counts as locked, so the lock accompanies the Spin, Watch and price buttons. The
  // handles are used unchecked: AddEntry has to fill all six before the first call.
  void Refesh() {
    BallEntryState state = BrainPhysics_BallShop::StateOf(ballKey);
    buttonChoose->SetActive(state == BallEntryState::Choose);
    iconCheckMark->SetActive(state == BallEntryState::CheckMark);
    bool locked = state != BallEntryState::CheckMark && state != BallEntryState::Choose;
    iconLock->SetActive(locked);
    buttonOpenLuckySpin->SetActive(state == BallEntryState::LockWheel);
    buttonRewardAds->SetActive(state == BallEntryState::LockVideo);
    buttonBuy->SetActive(state == BallEntryState::LockBuy);
  }
};

namespace {

void Place(GameObject* object, Vec2 at) {
  object->GetComponent<RectTransform>()->anchoredPosition = at;
}

// All entry buttons share one size and place, the same as the "In use" label's, because Refesh
// shows at most one of them at a time.
Button* AddEntryButton(GameObject* entry, const std::string& text, Color color) {
  Button* button = UiStyle::AddButton(entry, text, {260, 110}, color);
  Place(button->gameObject(), {0, -125});
  return button;
}

// Builds the controls for every state at once; later refreshes only switch them on and off. A new
// entry therefore needs a Refesh before it is seen, or its buttons lie on top of each other.
BallItemUI* AddEntry(GameObject* parent, const std::string& key, const BallSprite& ball, Vec2 at) {
  GameObject* entry = UiStyle::AddPanel(parent, {300, 380});
  Place(entry, at);
  auto* item = entry->AddComponent<BallItemUI>();
  item->ballKey = key;
  Image* icon = UiStyle::AddImage(entry, "Ball", {180, 180}, Color::White(), ball.sprite);
  icon->raycastTarget = false;
  Place(icon->gameObject(), {0, 75});
  // in the card's corner, clear of the ball: a dark lock on a dark ball would not read
  Image* lock =
      UiStyle::AddImage(entry, "Lock", {60, 60}, UiPalette::text, Sprites::Get(kLockSprite));
  lock->raycastTarget = false;
  Place(lock->gameObject(), {112, 152});
  item->iconLock = lock->gameObject();
  Label* check =
      UiStyle::AddLabel(entry, "In use", UiStyle::kBodySize, UiPalette::success, {260, 110});
  check->bold = true;
  Place(check->gameObject(), {0, -125});
  item->iconCheckMark = check->gameObject();

  Button* choose = AddEntryButton(entry, "Use", UiPalette::primary);
  // The key is captured by value because the handler outlives this call. The handlers leave the
  // entry's look alone; that is redrawn through MenuShopBalls.
  choose->AddOnClick([key] { BrainPhysics_BallShop::Choose(key); });
  item->buttonChoose = choose->gameObject();
  // The price is written once, here; Refesh does not update it.
  Button* buy = AddEntryButton(entry, "<sprite=\"coin\" index=0> " + MoneyFormat::N0(ball.cost),
                               UiPalette::warning);
  buy->AddOnClick([key] { BrainPhysics_BallShop::Buy(key); });
  item->buttonBuy = buy->gameObject();
  Button* video = AddEntryButton(entry, "Watch", UiPalette::purple);
  video->AddOnClick([key] { BrainPhysics_BallShop::WatchVideo(key); });
  item->buttonRewardAds = video->gameObject();
  Button* wheel = AddEntryButton(entry, "Spin", UiPalette::accent);
  // the wheel button's action is the layout's: it opens the lucky wheel
  wheel->AddOnClick([] {
    if (PhysicsScreens::openLuckyWheel) PhysicsScreens::openLuckyWheel();
  });
  // Placed on the button's own object, so it is active only while the entry offers a spin.
  wheel->gameObject()->AddComponent<WheelOffered>();
  item->buttonOpenLuckySpin = wheel->gameObject();
  return item;
}

}  // namespace

void MenuShopBalls::AddEntries() {
  // Both Start and the preparation ahead call this, and the second call must not double the
  // entries. If the manager is missing the list stays empty, so a later call can still fill it.
  if (!ballItems.empty()) return;
  auto* balls = BrainPhysics_BallManager::Instance();
  if (!balls || !panelBalls) return;
  int slot = 0;
  for (const auto& [key, ball] : balls->ballSprites) {
    int column = slot % 3, row = slot / 3;
    // Three columns centred on x = 0, rows going down: slot 4 is column 1, row 1, which gives x =
    // 0 and y = 370 - 400 = -30.
    ballItems.emplace_back(
        AddEntry(panelBalls.get(), key, ball, {(column - 1) * 320.0f, 370 - row * 400.0f}));
    ++slot;
  }
}

void MenuShopBalls::RefreshEntries() {
  for (auto& item : ballItems) {
    if (item) item->Refesh();
  }
}

bool MenuShopBalls::OffersWheel() const {
  for (const auto& item : ballItems) {
    // Reads each button's own flag, not whether it is visible on screen, so it also works for a
    // shop that is never shown. Before RefreshEntries the flags are still those of freshly built
    // buttons and say nothing about the skins.
    if (item && item->buttonOpenLuckySpin && item->buttonOpenLuckySpin->activeSelf()) return true;
  }
  return false;
}

void MenuShopBalls::OnEnable() {
  // States may have changed while the shop was hidden, so every opening redraws the entries.
  dirty = true;
  // Paired with the decrement in OnDisable; BallShopAhead holds its steps while the count is above
  // zero.
  ++open_;
  // its opening frame makes every entry's copies: work ahead waits for the next
  AheadWork::Rest();
}

void MenuShopBalls::Start() {
  AddEntries();
  auto* balls = BrainPhysics_BallManager::Instance();
  if (!balls) return;
  Handle<MenuShopBalls> self(this);
  // The callback is stored in the manager and may outlive this screen, hence the handle. It is
  // assigned, not added to a list, so the shop that starts last is the one told.
  balls->onBallsChanged = [self] {
    if (self) self->dirty = true;
  };
}

void MenuShopBalls::LateUpdate() {
  // Several changes in one frame end in one redraw. The flag is cleared first, so a change raised
  // during the refresh is kept for the next frame.
  if (dirty) {
    dirty = false;
    RefreshEntries();
  }
  // Comes after the refresh, so that the copies are made for the buttons and marks now showing.
  // OnDisable drops them, and the next opening makes them again.
  if (!copies_) copies_ = CopiesAtOnce::Of(gameObject());
}

// Registers the icons first, since AddEntry looks the lock up by name. The entries are not made
// here: Start adds them, or BallShopAhead does so earlier. The caller owns the result until it
// passes it on.
std::unique_ptr<GameObject> NewBallShopScreen(PhysicsScreens* screens) {
  RegisterPhysicsIcons();
  CoinSprite::Register();
  std::unique_ptr<GameObject> owned = UiStyle::NewCanvas("PhysicsShop", kShopOrder);
  GameObject* screen = owned.get();
  UiStyle::AddDim(screen);
  GameObject* panel = UiStyle::AddPanel(screen, {1020, 1700}, UiPalette::background);
  Label* title = UiStyle::AddLabel(panel, "Ball Shop", UiStyle::kHeadingSize, UiPalette::text);
  Place(title->gameObject(), {0, 760});
  EconomyViews::AddBalance(panel, {0, 640});
  auto* menu = screen->AddComponent<MenuShopBalls>();
  menu->panelBalls = panel;
  Handle<PhysicsScreens> flow(screens);
  Handle<GameObject> self(screen);
  Button* close =
      UiStyle::AddButton(panel, "Close", {460, UiStyle::kButtonHeight}, UiPalette::primary);
  Place(close->gameObject(), {0, -750});
  // With null screens, as when the shop is built ahead, the handle is empty and Close does
  // nothing.
  close->AddOnClick([flow, self] {
    if (flow) flow->Close(self.get());
  });
  return owned;
}

GameObject* AddBallShopScreen(Scene& scene, PhysicsScreens* screens) {
  GameObject* screen = scene.Add(NewBallShopScreen(screens));
  screen->SetActive(false);
  return screen;
}

}  // namespace physics_scene
