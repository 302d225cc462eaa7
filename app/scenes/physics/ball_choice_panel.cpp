// The in-game ball choice: the owned skins in a strip on the playing screen, the one in use
// ringed, and a way to the shop.

#include "app/scenes/physics/physics_screens.h"
#include "core/event_manager.h"
#include "games/physics/ball_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"

using namespace GameBrainPhysics;

namespace physics_scene {

namespace {

constexpr float kChoiceSize = 96;
constexpr float kStripY = -745;

// Rebuilds the whole strip rather than patching it: when enabled, and on each
// BrainPhysics_OnChooseBall event. It listens from Start to OnDestroy, so a choice made while it
// is hidden also reaches it.
class PanelChooseBallInGame : public Component {
 public:
  Handle<GameObject> panelBalls;

  void Refresh() {
    auto* balls = BrainPhysics_BallManager::Instance();
    GameObject* strip = panelBalls.get();
    if (!balls || !strip) return;
    // This loop relies on Destroy leaving the child list unchanged until later; removal on the
    // spot would upset the iteration.
    for (const auto& child : strip->children()) Destroy(child.get());
    const auto& owned = balls->BallsBoughtData();
    // Centres the row: three skins give -(3 - 1) * 110 / 2 = -110, so they sit at -110, 0 and 110.
    // The cast comes before the subtraction because an unsigned 0 - 1 would wrap when nothing is
    // owned.
    float left = -(static_cast<float>(owned.size()) - 1) * (kChoiceSize + 14) / 2;
    for (size_t i = 0; i < owned.size(); ++i) {
      // A copy, since the click handler keeps the key after this loop is over.
      const std::string key = owned[i];
      const BallSprite* ball = balls->GetBallSprite(key);
      if (!ball) continue;  // a skin gone from the catalogue shows no choice
      GameObject* choice = UiStyle::AddUiObject(strip, "Choice", {kChoiceSize, kChoiceSize});
      choice->GetComponent<RectTransform>()->anchoredPosition = {left + i * (kChoiceSize + 14), 0};
      // The disc is added before the icon, to lie under it; being 16 wider, it shows as a rim of 8
      // on each side.
      if (balls->IsBallChoosed(key)) {
        Image* ring = UiStyle::AddImage(choice, "CheckMark", {kChoiceSize + 16, kChoiceSize + 16},
                                        UiPalette::success, Sprites::Circle(128));
        ring->raycastTarget = false;
      }
      Image* icon = UiStyle::AddImage(choice, "Icon", {kChoiceSize, kChoiceSize}, Color::White(),
                                      ball->sprite);
      auto* button = choice->AddComponent<Button>();
      button->targetGraphic = icon;
      button->AddOnClick([key] {
        // The manager is looked up at the click instead of being captured, so a button never holds
        // a stale pointer.
        if (auto* manager = BrainPhysics_BallManager::Instance()) manager->SelectCurrentBall(key);
      });
    }
  }

 protected:
  void OnEnable() override { Refresh(); }
  void Start() override {
    EventManager::Instance()->AddListener<BrainPhysics_OnChooseBall>(
        this, &PanelChooseBallInGame::OnChooseBall);
  }
  void OnDestroy() override {
    // Must name the same object and method as in Start, or the event could still call a destroyed
    // panel.
    EventManager::Instance()->RemoveListener<BrainPhysics_OnChooseBall>(
        this, &PanelChooseBallInGame::OnChooseBall);
  }

 private:
  void OnChooseBall(const BrainPhysics_OnChooseBall&) { Refresh(); }
};

}  // namespace

void AddBallChoicePanel(GameObject* playingScreen, PhysicsScreens* screens) {
  if (!playingScreen) return;
  GameObject* root = UiStyle::AddUiObject(playingScreen, "BallChoice", {1000, 130});
  root->GetComponent<RectTransform>()->anchoredPosition = {-70, kStripY};
  GameObject* strip = UiStyle::AddUiObject(root, "Balls", {800, 130});
  auto* panel = root->AddComponent<PanelChooseBallInGame>();
  // Set only after the component exists, which is why Refresh has to accept an empty handle.
  panel->panelBalls = strip;
  Button* shop = UiStyle::AddButton(root, "Shop", {170, 100}, UiPalette::warning);
  shop->GetComponent<RectTransform>()->anchoredPosition = {470, 0};
  // A handle instead of the raw pointer, so a tap after the screens are gone does nothing.
  Handle<PhysicsScreens> flow(screens);
  shop->AddOnClick([flow] {
    if (flow) flow->OpenShop();
  });
}

}  // namespace physics_scene
