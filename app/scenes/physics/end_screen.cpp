// The end screen of a completed level: the stars, the level's picture, lines and time against
// their goals, and retry, next level or back.

#include <cstdio>

#include "app/scenes/copies_at_once.h"
#include "app/scenes/physics/end_screen_ahead.h"
#include "app/scenes/physics/physics_icons.h"
#include "app/scenes/physics/physics_screens.h"
#include "core/event_manager.h"
#include "economy/coin_sprite.h"
#include "economy/money_format.h"
#include "economy/reward_ads.h"
#include "games/physics/ad_manager.h"
#include "games/physics/auto_rotate.h"
#include "games/physics/custom_event_tracker.h"
#include "games/physics/game_features_manager.h"
#include "games/physics/game_manager.h"
#include "games/physics/money_manager.h"
#include "games/physics/native_ad_owner.h"
#include "games/physics/popup_guide_shop.h"
#include "games/physics/popup_reward.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"

using namespace GameBrainPhysics;

namespace physics_scene {

namespace {

// "{0:0.#}": at most one decimal, none when whole.
std::string OneDecimal(float value) {
  // Rounding comes first and the cut second: 12.34 prints as "12.3", while 3.96 prints as "4.0"
  // and ends as "4".
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  std::string s = text;
  if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
  // A small negative such as -0.04 prints as "-0.0" and is cut to "-0", so the sign is dropped
  // here.
  if (s == "-0") s = "0";
  return s;
}

// The pause before the second and the third star; the first one comes without it.
constexpr float kStarRevealSeconds = 0.35f;
constexpr float kGuideShopDelay = 0.5f;

}  // namespace

// Gives rich text with the value coloured by whether the goal was met, then the goal in the
// label's own colour. Reaching the goal exactly counts as met, as it does in Show, so the colour
// and the stars agree. With value 12.5 and goal 15 the text is a gold "12.5" followed by " / 15".
std::string FinishResultText(float value, float goal) {
  const char* colour = value <= goal ? "<#FFC937FF>" : "<#ff0000>";
  return colour + OneDecimal(value) + "</color> / " + OneDecimal(goal);
}

// Fills the screen from one finished level and starts its two timed sequences. Everything that
// depends on the level is set again here, so the same screen can be shown for one level after
// another. The bonus is only read and displayed; coins are added in OnClickX2 alone.
void MenuEnding::Show(const EventShowFinishLevelUI& e) {
  successCount = 0;
  // The stars of an earlier showing are hidden first, because RevealStars only turns stars on.
  // With one goal met this time, a third star left from before would otherwise stay visible.
  for (auto& star : stars) {
    if (star) star->SetActive(false);
  }
  // successCount ends between 0 and 2, one for each goal met, and the reveal adds one for
  // completing the level. Meeting the line goal but missing the time goal gives 1 + 1 = 2 stars.
  if (e.finishLines <= e.goalLines) ++successCount;
  if (Label* lines = textFinishLines.get()) {
    lines->SetText(
        FinishResultText(static_cast<float>(e.finishLines), static_cast<float>(e.goalLines)));
  }
  if (e.finishTime <= e.goalTime) ++successCount;
  if (Label* time = textFinishTime.get()) time->SetText(FinishResultText(e.finishTime, e.goalTime));
  if (Image* picture = screenShotImage.get()) {
    auto* features = BrainPhysics_GameFeaturesManager::Instance();
    bool taken = features && !features->screenShotImage.empty();
    if (taken) picture->sprite = features->GetScreenShotLevel();
    // Without a picture the image is switched off, so a sprite left from an earlier level is not
    // seen.
    picture->gameObject()->SetActive(taken);
  }
  (void)StartSequence(RevealStars(successCount + 1));
  // The amount is kept in the menu because the video's callback runs later and must pay the same
  // sum that was shown here.
  moneyReceived = BrainPhysics_MoneyManager::Instance()->MoneyBonusLevel;
  if (textMoney) textMoney->SetText(MoneyFormat::N0(moneyReceived));
  doubled_ = false;
  SetX2Usable(true);
  (void)StartSequence(GuideShopLater());
  // it opens at once: its first frame draws from copies, as later ones do (those made ahead
  // are found)
  copies_ = CopiesAtOnce::Of(gameObject());
  // This comes after copies_ is taken: Drop resets the screen that was built aside and the copies
  // it holds. Dropping first would leave the copies to be made again in the opening frame. It also
  // cancels preparation that has not finished.
  EndScreenAhead::Drop();
}

// Switches the doubling button and its look together, so a button that no longer reacts is also
// greyed. Nothing happens when there is no button; a child named "Face" is expected to carry an
// Image.
void MenuEnding::SetX2Usable(bool usable) {
  Button* x2 = buttonX2.get();
  if (!x2) return;
  x2->interactable = usable;
  if (Transform* face = x2->gameObject()->transform().Find("Face")) {
    face->gameObject().GetComponent<Image>()->color =
        usable ? UiPalette::purple : UiPalette::textMuted;
  }
}

// Asks for a reward video and leaves the payout to the callback. The callback holds a handle
// instead of a bare pointer because the screen may be gone by the time it runs, and in that case
// nothing is paid.
void MenuEnding::OnClickX2() {
  Handle<MenuEnding> self(this);
  BrainPhysics_AdManager::ShowRewardVideoAd([self] {
    // one doubling per end screen, even if a second video was asked for before the first paid
    if (!self || self->doubled_) return;
    // The flag is set before the coins are added, so a second callback finds it and returns. Show
    // clears it for the next level.
    self->doubled_ = true;
    int coins = self->moneyReceived;
    BrainPhysics_MoneyManager::Instance()->AddMoney(coins);
    // Only the bonus itself is added again, but the label shows the doubled total: for a bonus of
    // 50, AddMoney gets 50 and the text reads 100.
    if (self->textMoney) self->textMoney->SetText(MoneyFormat::N0(2 * coins));
    self->SetX2Usable(false);
    BrainPhysics_PopupReward::Show(nullptr, "+" + MoneyFormat::N0(coins), true);
    BrainPhysics_CustomEventTracker::AddEventWatchAdX2CoinGameOver();
  });
}

Sequence MenuEnding::GuideShopLater() {
  co_await WaitForSeconds(kGuideShopDelay);
  BrainPhysics_PopupGuideShop::Show();
}

Sequence MenuEnding::RevealStars(int count) {
  for (int i = 0; i < count && i < 3; ++i) {
    if (i > 0) co_await WaitForSeconds(kStarRevealSeconds);
    if (stars[i]) stars[i]->SetActive(true);
  }
}

// Builds the whole screen without a scene and hands ownership to the caller. AddEndScreen puts the
// result in a scene, while EndScreenAhead builds another one aside to prepare its copies, so a
// change in graphics here reaches both. Labels and picture stay blank until Show fills them
// through the menu's fields.
std::unique_ptr<GameObject> NewEndScreen() {
  std::unique_ptr<GameObject> owned = UiStyle::NewCanvas("PhysicsEnding", kOverlayOrder);
  GameObject* screen = owned.get();
  UiStyle::AddDim(screen);
  auto* menu = screen->AddComponent<MenuEnding>();
  screen->AddComponent<BrainPhysics_NativeAdOwner>();
  GameObject* panel = UiStyle::AddPanel(screen, {940, 1640});
  Label* title =
      UiStyle::AddLabel(panel, "Level complete!", UiStyle::kHeadingSize, UiPalette::text);
  title->GetComponent<RectTransform>()->anchoredPosition = {0, 750};
  // Both registrations come before the Sprites::Get calls below, which look the icons up by name.
  RegisterPhysicsIcons();
  CoinSprite::Register();
  Image* rays =
      UiStyle::AddImage(panel, "Rays", {260, 260}, Rgb(0xFFC937, 0.3f), Sprites::Get(kRaysSprite));
  rays->GetComponent<RectTransform>()->anchoredPosition = {0, 625};
  rays->raycastTarget = false;
  rays->gameObject()->AddComponent<BrainPhysics_AutoRotate>()->angle = {0, 0, -24};
  for (int i = 0; i < 3; ++i) {
    // The three places are x = -190, 0 and 190, with the middle star 20 units higher than its
    // neighbours.
    Vec2 at{(i - 1) * 190.0f, i == 1 ? 635.0f : 615.0f};
    // The slot stays visible at the same spot as its star, so a star that was not earned leaves a
    // dim shape instead of a gap.
    Image* slot = UiStyle::AddImage(panel, "StarSlot", {130, 130}, UiPalette::surfaceAlt,
                                    Sprites::Get(kStarSprite));
    slot->GetComponent<RectTransform>()->anchoredPosition = at;
    Image* star =
        UiStyle::AddImage(panel, "Star", {130, 130}, UiPalette::warning, Sprites::Get(kStarSprite));
    star->GetComponent<RectTransform>()->anchoredPosition = at;
    menu->stars[i] = star->gameObject();
  }
  // the completed level as it was drawn, a 9:16 picture in a frame
  constexpr Vec2 kPictureAt{-235, 360};
  // The frame is larger than the 204 by 362 picture, which leaves a border of 8 units at the sides
  // and 9 at top and bottom.
  Image* frame = UiStyle::AddImage(panel, "PictureFrame", {220, 380}, UiPalette::surfaceAlt,
                                   Sprites::RoundedRect(64, 64, 16));
  frame->GetComponent<RectTransform>()->anchoredPosition = kPictureAt;
  frame->raycastTarget = false;
  Image* picture = UiStyle::AddImage(panel, "LevelPicture", {204, 362}, Color::White());
  picture->GetComponent<RectTransform>()->anchoredPosition = kPictureAt;
  picture->preserveAspect = true;
  picture->raycastTarget = false;
  menu->screenShotImage = picture;

  // Adds one row, a caption with its value to the right at the same height, and returns the
  // value's label so that Show can write to it.
  auto addResult = [&](const char* caption, float y) {
    Label* name =
        UiStyle::AddLabel(panel, caption, UiStyle::kBodySize, UiPalette::textMuted, {180, 90});
    name->GetComponent<RectTransform>()->anchoredPosition = {20, y};
    Label* value = UiStyle::AddLabel(panel, "", UiStyle::kBodySize, UiPalette::text, {300, 90});
    value->GetComponent<RectTransform>()->anchoredPosition = {250, y};
    return value;
  };
  menu->textFinishLines = addResult("Lines", 520);
  menu->textFinishTime = addResult("Time", 430);
  // the middle band of the card stays free: the native ad lands there
  // the level's coins and their doubling for a video
  Image* coin =
      UiStyle::AddImage(panel, "Coin", {80, 80}, Color::White(), Sprites::Get(CoinSprite::kName));
  coin->GetComponent<RectTransform>()->anchoredPosition = {40, 340};
  menu->textMoney =
      UiStyle::AddLabel(panel, "", UiStyle::kHeadingSize, UiPalette::text, {260, 100});
  menu->textMoney->GetComponent<RectTransform>()->anchoredPosition = {220, 340};
  Button* x2 = UiStyle::AddButton(panel, "x2 Video", {380, 100}, UiPalette::purple);
  x2->GetComponent<RectTransform>()->anchoredPosition = {170, 245};
  Handle<MenuEnding> menuHandle(menu);
  x2->AddOnClick([menuHandle] {
    if (menuHandle) menuHandle->OnClickX2();
  });
  menu->buttonX2 = x2;

  Button* next =
      UiStyle::AddButton(panel, "Next level", {600, UiStyle::kButtonHeight}, UiPalette::success);
  next->GetComponent<RectTransform>()->anchoredPosition = {0, -300};
  // Only raises the event; unlike retry and back, this handler does not hide the screen itself.
  next->AddOnClick([] { EventManager::Instance()->TriggerEvent(Event_OnClickButtonNextLevel{}); });
  Handle<GameObject> self(screen);
  Button* retry =
      UiStyle::AddButton(panel, "Retry", {600, UiStyle::kButtonHeight}, UiPalette::accent);
  retry->GetComponent<RectTransform>()->anchoredPosition = {0, -470};
  // The event goes out before the screen is hidden. Its listeners may do anything to the scene, so
  // the handle is checked again afterwards.
  retry->AddOnClick([self] {
    EventManager::Instance()->TriggerEvent(Event_OnClickButtonRetry{});
    if (self) self->SetActive(false);
  });
  Button* back =
      UiStyle::AddButton(panel, "Back", {600, UiStyle::kButtonHeight}, UiPalette::primary);
  back->GetComponent<RectTransform>()->anchoredPosition = {0, -640};
  back->AddOnClick([self] {
    if (BrainPhysics_GameManager* manager = BrainPhysics_GameManager::Instance()) {
      // The state changes before the event is raised, so listeners that look at gameState already
      // find ChooseLevel.
      manager->gameState = GameState::ChooseLevel;
    }
    EventManager::Instance()->TriggerEvent(Event_OnClickButtonBack(GoBackType::ToLevelSelection));
    if (self) self->SetActive(false);
  });
  return owned;
}

GameObject* AddEndScreen(Scene& scene) {
  return scene.Add(NewEndScreen());
}

}  // namespace physics_scene
