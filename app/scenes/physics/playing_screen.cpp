// The playing screen over the board: level, lines and time, the mission text while the level
// waits, pause and hint, and the flash that ends a completed level.

#include <algorithm>

#include "app/scenes/physics/end_screen_ahead.h"
#include "app/scenes/physics/physics_screens.h"
#include "core/back_key.h"
#include "core/event_manager.h"
#include "games/physics/game_features_manager.h"
#include "games/physics/game_manager.h"
#include "platform/engine/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"

using namespace GameBrainPhysics;

namespace physics_scene {

namespace {

// Centre line of the top row, in canvas units: captions sit at 860 + 30 = 890 and their values at
// 860 - 40 = 820.
constexpr float kTopRow = 860;

// Returns only the value label, as the caption never changes. The value starts empty and is filled
// by MenuPlaying::Update.
Label* AddCaptioned(GameObject* parent, const std::string& caption, float x) {
  Label* small =
      UiStyle::AddLabel(parent, caption, UiStyle::kSmallSize, UiPalette::textMuted, {300, 60});
  small->GetComponent<RectTransform>()->anchoredPosition = {x, kTopRow + 30};
  Label* value = UiStyle::AddLabel(parent, "", UiStyle::kHeadingSize, UiPalette::text, {300, 90});
  value->GetComponent<RectTransform>()->anchoredPosition = {x, kTopRow - 40};
  return value;
}

// Update calls this every frame, so comparing first avoids setting a label again when its text is
// the same. A null label is ignored.
void SetIfChanged(Label* label, const std::string& text) {
  if (label && label->text != text) label->SetText(text);
}

}  // namespace

void MenuPlaying::Start() {
  // The listener stays until OnDestroy, not just while the screen shows, so the event can arrive
  // when the screen is hidden; OnCompleteMission handles that case.
  EventManager::Instance()->AddListener<EventCompleteMission>(this,
                                                              &MenuPlaying::OnCompleteMission);
}

void MenuPlaying::OnDestroy() {
  // Gives up whatever EndScreenAhead::Request started in the flash sequence, so it does not
  // outlast this screen.
  EndScreenAhead::Drop();
  EventManager::Instance()->RemoveListener<EventCompleteMission>(this,
                                                                 &MenuPlaying::OnCompleteMission);
}

// The screen pulls its state from the manager instead of being told of changes: the manager only
// writes its text fields and missionTextShown, and they appear at the next Update.
void MenuPlaying::Update() {
  BrainPhysics_GameManager* manager = BrainPhysics_GameManager::Instance();
  if (!manager) return;
  SetIfChanged(drawTimeCountDownText.get(), manager->drawTimeText);
  SetIfChanged(drawLinesText.get(), manager->drawLinesText);
  SetIfChanged(textLevelNumber.get(), manager->levelNumberText);
  if (Label* mission = missionText.get()) {
    SetIfChanged(mission, manager->missionText);
    if (mission->gameObject()->activeSelf() != manager->missionTextShown) {
      mission->gameObject()->SetActive(manager->missionTextShown);
    }
  }
}

void MenuPlaying::OnCompleteMission(const EventCompleteMission&) {
  if (!gameObject()->activeInHierarchy()) {
    // no screen to flash on: end the level at once, without a picture
    if (auto* features = BrainPhysics_GameFeaturesManager::Instance()) {
      // Clearing the picture keeps one from an earlier level from being taken for this level's.
      features->screenShotImage = {};
    }
    // The completion event must be sent on this path too, since the sequence that normally sends
    // it is not started.
    EventManager::Instance()->TriggerEvent(EventSplashEffectComplete{});
    return;
  }
  (void)StartSequence(DoEffectSplashScreen());
}

// The alpha falls in a straight line from baseAlpha to 0. With 0.3 and a duration of 0.5 s, after
// 0.25 s t is 0.5 and alpha 0.15; at 0.5 s it reaches 0 and the loop ends. Unscaled time keeps the
// flash running even if the game's time scale is zero.
Sequence MenuPlaying::DoEffectSplashScreen() {
  EventManager::Instance()->TriggerEvent(Event_DoSplashEffect_Pre{});
  // A Handle and not a raw pointer, because the image may be destroyed while the sequence is
  // suspended; it is tested again after each wait.
  Handle<Image> image = imageEffectFadeOut;
  if (image) {
    image->gameObject()->SetActive(true);
    image->color.a = baseAlpha;
  }
  float elapsed = 0;
  while (image && image->color.a > 0) {
    co_await WaitForSecondsRealtime(0);
    if (!image) break;
    elapsed += Time::unscaledDeltaTime();
    // A duration of zero or less gives t = 1 at once, which avoids a division by zero and ends the
    // loop after a single wait.
    float t = fadeOutDuration > 0 ? std::clamp(elapsed / fadeOutDuration, 0.0f, 1.0f) : 1.0f;
    image->color.a = std::max(0.0f, baseAlpha * (1 - t));
  }
  if (image) image->gameObject()->SetActive(false);
  if (auto* features = BrainPhysics_GameFeaturesManager::Instance()) {
    // The picture is awaited before the end screen's preparation is requested. The features
    // pointer is not used again after this wait, as it is not guarded the way the image is.
    co_await features->TakeFullScreenShot();
    EndScreenAhead::Request();  // the end screen opens in half a second
  }
  co_await WaitForSecondsRealtime(0.5f);
  // Sent whether or not there was an image to flash or a features manager to take the picture, so
  // the end of the level depends on neither.
  EventManager::Instance()->TriggerEvent(EventSplashEffectComplete{});
}

GameObject* AddPlayingScreen(Scene& scene) {
  GameObject* screen = scene.Add(UiStyle::NewCanvas("PhysicsPlaying", kPlayingOrder));
  auto* menu = screen->AddComponent<MenuPlaying>();
  menu->textLevelNumber = AddCaptioned(screen, "LEVEL", -330);
  menu->drawLinesText = AddCaptioned(screen, "LINES", 0);
  menu->drawTimeCountDownText = AddCaptioned(screen, "TIME", 330);

  Label* mission = UiStyle::AddLabel(screen, "", UiStyle::kBodySize, UiPalette::text, {900, 160});
  mission->GetComponent<RectTransform>()->anchoredPosition = {0, 480};  // inside the board
  // Presses go through the text to what lies under it, so the message does not block part of the
  // board.
  mission->raycastTarget = false;
  menu->missionText = mission;

  Button* pause = UiStyle::AddButton(screen, "Pause", {300, 120}, UiPalette::primary);
  pause->GetComponent<RectTransform>()->anchoredPosition = {-330, -870};
  screen->AddComponent<BackKeyAction>()->button = pause;  // back pauses the level
  pause->AddOnClick([] {
    BrainPhysics_GameManager* manager = BrainPhysics_GameManager::Instance();
    // Only a running level can be paused; in other states the press does nothing, so the pause
    // screen cannot open over a level that is not being played.
    if (!manager || !manager->IsGamePlaying()) return;
    manager->SetActivePause(true);
    if (auto* screens = FindObjectOfType<PhysicsScreens>()) {
      // Opened without closing others, so the playing screen remains under the pause screen. The
      // flow object is looked up at press time because AddPlayingScreen is not given one.
      screens->Open(screens->pause.get(), false);
    }
  });
  Button* retry = UiStyle::AddButton(screen, "Restart", {300, 120}, UiPalette::accent);
  retry->GetComponent<RectTransform>()->anchoredPosition = {0, -870};
  retry->AddOnClick([] {
    BrainPhysics_GameManager* manager = BrainPhysics_GameManager::Instance();
    if (manager && manager->IsGamePlaying()) {
      EventManager::Instance()->TriggerEvent(Event_OnClickButtonRetry{});
    }
  });
  Button* hint = UiStyle::AddButton(screen, "Hint", {300, 120}, UiPalette::purple);
  hint->GetComponent<RectTransform>()->anchoredPosition = {330, -870};
  hint->AddOnClick([] { EventManager::Instance()->TriggerEvent(Event_OnClickButtonShowHint{}); });

  // Far larger than the 1080 by 1920 layout, so it covers the view on other shapes too. It starts
  // transparent and inactive, and DoEffectSplashScreen sets its alpha and switches it on.
  Image* flash = UiStyle::AddImage(screen, "Flash", {4000, 4000}, Color{1, 1, 1, 0});
  flash->raycastTarget = false;
  flash->gameObject()->SetActive(false);
  menu->imageEffectFadeOut = flash;
  return screen;
}

}  // namespace physics_scene
