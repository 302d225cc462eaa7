// The lucky wheel: stop angles, the fixed step per frame, the uniform draw, and the dialog's
// free and paid spins.

#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

#include "economy/lucky_wheel_controller.h"
#include "economy/menu_lucky_wheel.h"
#include "economy/money_manager.h"
#include "economy/popup_not_enough_money.h"
#include "economy/popup_reward.h"
#include "economy/spin_ring_effect.h"
#include "economy_fixture.h"
#include "platform/engine/time.h"
#include "platform/render/screen_capture.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace {

class WheelTest : public EconomyTest {
 protected:
  // A bare wheel with `slots` slots.
  LuckyWheelController* MakeWheel(int slots) {
    auto holder = GameObject::New("Wheel");
    GameObject* face = holder->AddChild(GameObject::New("Face"));
    auto* wheel = holder->AddComponent<LuckyWheelController>();
    wheel->maxItems = slots;
    wheel->wheelObject = face;
    SceneManager::GetActiveScene().Add(std::move(holder));
    wheel->EventWheelRotateFinish_Post.push_back([this](int i) { finished.push_back(i); });
    return wheel;
  }
  // Steps frames until the wheel reports the end of its turn; the number of frames.
  int FramesToFinish(double frameSeconds = -1) {
    size_t before = finished.size();
    int frames = 0;
    while (finished.size() == before && frames < 2000) {
      engine->Step(frameSeconds);
      ++frames;
    }
    return frames;
  }
  MenuLuckyWheel* OpenWheel() {
    MenuLuckyWheel::Show();
    engine->Step();  // the dialog's set-up runs before its first frame
    MenuLuckyWheel* menu = MenuLuckyWheel::Instance();
    if (menu) {
      menu->luckyWheel->EventWheelRotateFinish_Post.push_back(
          [this](int i) { finished.push_back(i); });
    }
    return menu;
  }
  static bool Shown(const Handle<Button>& button) { return button->gameObject()->activeSelf(); }
  RgbaImage Capture() {
    RgbaImage image;
    backend->ReadPixels(image);
    return image;
  }

  std::vector<int> finished;
};

TEST_F(WheelTest, StopsAtTheSlotAngleLessTheOffsetAfterAFixedNumberOfFrames) {
  LuckyWheelController* wheel = MakeWheel(12);
  EXPECT_EQ(wheel->anglePerItem, 30);
  struct Case {
    int slot;
    float stopAngle;  // in [0, 360)
  };
  for (const Case& c : {Case{3, 270}, Case{0, 180}, Case{6, 0}, Case{11, 150}, Case{3, 270}}) {
    wheel->SpinWheel(c.slot);
    EXPECT_TRUE(wheel->IsSpinning());
    // 5 s at 0.017 per frame, whatever the frame's length
    EXPECT_EQ(FramesToFinish(), 295) << c.slot;
    EXPECT_EQ(finished.back(), c.slot);
    EXPECT_NEAR(wheel->CurrentAngle(), c.stopAngle, 0.01f) << c.slot;
  }
  // at 30 frames a second the same spin takes the same frames, so twice the real time
  double start = Time::unscaledTime();
  wheel->SpinWheel(2);
  EXPECT_EQ(FramesToFinish(1.0 / 30), 295);
  EXPECT_NEAR(Time::unscaledTime() - start, 295 / 30.0, 0.05);
  EXPECT_NEAR(wheel->CurrentAngle(), 240, 0.01f);

  // anti-clockwise lands on the same angle from the other side
  wheel->RotateAntiClockwise(1);
  FramesToFinish();
  EXPECT_NEAR(wheel->CurrentAngle(), 210, 0.01f);
}

TEST_F(WheelTest, SlotAnglesUseWholeDegreesOfTheConfiguredSlotCount) {
  LuckyWheelController* wheel = MakeWheel(7);
  EXPECT_EQ(wheel->anglePerItem, 51);  // 360 / 7 in whole numbers
  wheel->SpinWheel(2);
  FramesToFinish();
  EXPECT_NEAR(wheel->CurrentAngle(), 102 - 180 + 360, 0.01f);
  EXPECT_EQ(MakeWheel(0)->anglePerItem, 0);
}

TEST_F(WheelTest, SlotIsDrawnUniformly) {
  LuckyWheelController* wheel = MakeWheel(12);
  Random::InitState(2024);
  std::map<int, int> counts;
  for (int i = 0; i < 12000; ++i) ++counts[wheel->GetRandomItem()];
  ASSERT_EQ(counts.size(), 12u);
  for (auto [slot, n] : counts) {
    EXPECT_GE(slot, 0);
    EXPECT_LT(slot, 12);
    EXPECT_NEAR(n, 1000, 120) << slot;
  }
}

TEST_F(WheelTest, SpinPaysTheSlotUnderThePointerAndRefusesWhileTurning) {
  PopupReward::Prepare();
  MenuLuckyWheel* menu = OpenWheel();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->luckyWheelItems.size(), 12u);
  EXPECT_EQ(menu->textCost->text, "1,000");
  const char* shots = std::getenv("PT_ECONOMY_SHOTS");  // a folder to keep the frames in
  if (shots) {
    engine->StepSeconds(0.5);
    backend->RenderFrame();
    ScreenCapture::WritePng(Capture(), std::string(shots) + "/wheel_idle.png");
  }

  menu->SpinWheel();
  EXPECT_TRUE(menu->IsRotating);
  EXPECT_TRUE(menu->luckyWheel->IsSpinning());
  menu->SpinWheel();  // a second reward during the turn starts nothing
  menu->OnClickCoinSpin();
  EXPECT_EQ(menu->rotateTime, 1);
  MenuLuckyWheel::Hide();  // cannot close while turning
  Press(menu->buttonBack.get());
  EXPECT_EQ(MenuLuckyWheel::Instance(), menu);
  EXPECT_TRUE(menu->IsViewVisible());

  engine->StepFrames(60);
  SpinRingEffect* ring = menu->luckyWheel->ringEffect.get();
  EXPECT_TRUE(ring->IsActive);  // the ring runs with the spin
  FramesToFinish();
  ASSERT_EQ(finished.size(), 1u);
  int slot = finished[0];
  EXPECT_FALSE(menu->IsRotating);
  EXPECT_TRUE(menu->luckyWheel->IsActive);
  int prize = EconomyViews::CoinWheelValues()[static_cast<size_t>(slot)];
  EXPECT_EQ(MoneyManager::Instance()->GetMoney(), prize);
  EXPECT_EQ(Sent(), std::vector<std::string>{"claim_lucky_wheel_item"});
  engine->Step();
  ASSERT_TRUE(PopupReward::Instance()->IsViewVisible());
  EXPECT_EQ(PopupReward::Instance()->textItem->text, "+" + std::to_string(prize) + " coin");

  // the slot that was paid is the one under the pointer
  backend->RenderFrame();
  if (shots) {
    engine->StepSeconds(0.5);
    backend->RenderFrame();
    ScreenCapture::WritePng(Capture(), std::string(shots) + "/wheel_prize.png");
  }
  GameObject* stage = menu->luckyWheel->wheelObject->parent();
  Vec2 pointer =
      stage->transform().Find("Pointer")->gameObject().GetComponent<RectTransform>()->LocalToScreen(
          {0, 0});
  int nearest = -1;
  float best = 1e9f;
  for (size_t i = 0; i < menu->luckyWheelItems.size(); ++i) {
    Vec2 p = menu->luckyWheelItems[i]->GetComponent<RectTransform>()->LocalToScreen({0, 0});
    float d = std::hypot(p.x - pointer.x, p.y - pointer.y);
    if (d < best) best = d, nearest = static_cast<int>(i);
  }
  EXPECT_EQ(nearest, slot);
  engine->StepSeconds(1.5);
  EXPECT_FALSE(ring->IsActive);  // and stops when it slows down
}

// A remote duration of 0 ends the turn at once; the dialog must stay usable.
TEST_F(WheelTest, AZeroLengthSpinPaysAndLeavesTheDialogUsable) {
  MenuLuckyWheel* menu = OpenWheel();
  ASSERT_NE(menu, nullptr);
  menu->luckyWheel->durationRotate = 0;
  for (int spin = 1; spin <= 2; ++spin) {
    menu->SpinWheel();
    engine->StepFrames(2);
    EXPECT_EQ(finished.size(), static_cast<size_t>(spin));
    EXPECT_FALSE(menu->IsRotating);
    EXPECT_TRUE(menu->luckyWheel->IsActive);
    EXPECT_EQ(menu->rotateTime, spin);
  }
  MenuLuckyWheel::Hide();
  engine->StepSeconds(1);
  MenuLuckyWheel* after = MenuLuckyWheel::Instance();
  EXPECT_TRUE(!after || !after->IsViewVisible());
}

TEST_F(WheelTest, FreeSpinsComeFirstThenCoinSpinsAndAFailedPaymentOpensTheCoinOffer) {
  MenuLuckyWheel* menu = OpenWheel();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(Shown(menu->buttonFreeSpin));
  EXPECT_FALSE(Shown(menu->buttonCoinSpin));
  Press(menu->buttonFreeSpin.get());  // no video to show: nothing happens
  EXPECT_FALSE(menu->IsRotating);
  EXPECT_EQ(menu->rotateTime, 0);

  for (int spin = 0; spin < 5; ++spin) {
    EXPECT_TRUE(Shown(menu->buttonFreeSpin)) << spin;
    menu->SpinWheel();  // as a watched video does
    FramesToFinish();
  }
  EXPECT_FALSE(Shown(menu->buttonFreeSpin));
  EXPECT_TRUE(Shown(menu->buttonCoinSpin));

  MoneyManager* wallet = MoneyManager::Instance();
  PlayerPrefs::SetInt(MoneyManager::MONEY_KEY, 999);
  Press(menu->buttonCoinSpin.get());
  EXPECT_FALSE(menu->IsRotating);
  EXPECT_EQ(menu->rotateTime, 5);
  EXPECT_EQ(wallet->GetMoney(), 999);
  ASSERT_NE(PopupNotEnoughMoney::Instance(), nullptr);
  EXPECT_TRUE(PopupNotEnoughMoney::Instance()->IsViewVisible());
  PopupNotEnoughMoney::Hide();

  PlayerPrefs::SetInt(MoneyManager::MONEY_KEY, 1000);
  Press(menu->buttonCoinSpin.get());
  EXPECT_TRUE(menu->IsRotating);
  EXPECT_EQ(wallet->GetMoney(), 0);
  FramesToFinish();
  EXPECT_EQ(wallet->GetMoney(),
            EconomyViews::CoinWheelValues()[static_cast<size_t>(finished.back())]);

  // the split between the two buttons follows the current settings
  settings->GameSettings.LuckySpinFreeMax = 0;
  menu->rotateTime = 0;
  menu->CheckButtonSpin();
  EXPECT_FALSE(Shown(menu->buttonFreeSpin));
  EXPECT_TRUE(Shown(menu->buttonCoinSpin));
}

}  // namespace
