/*
 * Checks three small interface pieces: the camera half height chosen for a screen shape, the
 * common popup and the sound button. The fixture gives each test a new engine, an in-memory
 * preference store and an empty event bus. The popup and sound tests build their objects by hand
 * and drive them with Button::Click rather than pointer input.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/button_sound_status.h"
#include "core/popup_common.h"
#include "core/scene_setup.h"
#include "core/sound_manager.h"
#include "platform/audio/audio.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/templates.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace {

TEST(ScreenFiter, HalfHeightByAspect) {
  struct Case {
    float width, height, halfHeight;
  };
  // The result does not simply rise or fall with the aspect: 1080/1728 is 0.625 and gives 5.5,
  // while its neighbours 0.5625 and 0.675 both give 5.35. At 0.5 and at 0.45 it is 5.75.
  for (Case c : {Case{1080, 2160, 5.75f},
                 {1080, 1920, 5.35f},
                 {1080, 1728, 5.5f},
                 {1080, 1600, 5.35f},
                 {900, 2000, 5.75f}}) {
    EXPECT_FLOAT_EQ(ScreenFiter::HalfHeightForAspect(c.width / c.height), c.halfHeight)
        << c.width << "x" << c.height;
  }
}

class HubPiecesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetStderr(false);
    PlayerPrefs::Close();  // a fresh in-memory store
    engine = std::make_unique<Engine>();
    EventManager::Instance()->RemoveAllListeners();
  }
  void TearDown() override {
    engine.reset();
    EventManager::Instance()->RemoveAllListeners();
    Log::SetStderr(true);
  }
  std::unique_ptr<Engine> engine;
};

TEST_F(HubPiecesTest, PopupCommonRunsTheChosenCallbackAndCloses) {
  // The template is a factory, so each opening can build a new view. The registry is not tied to
  // the engine, hence the Unregister at the end of the test.
  Templates::Register("test/PopupCommon", [] {
    auto view = GameObject::New("PopupCommon");
    view->AddComponent<Canvas>();
    auto* popup = view->AddComponent<PopupCommon>();
    popup->labelDescription = GameObject::Create("text", view.get())->AddComponent<Label>();
    popup->buttonAccept = GameObject::Create("ok", view.get())->AddComponent<Button>();
    popup->buttonCancel = GameObject::Create("no", view.get())->AddComponent<Button>();
    return view;
  });
  auto* menus = GameObject::Create("menus")->AddComponent<MenuManager>();
  // Links the PopupCommon type to the template name, through which Show finds the view to build.
  menus->dialogTemplates = {DialogTemplate::Of<PopupCommon>("test/PopupCommon")};

  int accepted = 0, cancelled = 0;
  PopupCommon::Show(
      "Quit the level?", [&] { ++accepted; }, [&] { ++cancelled; });
  ASSERT_NE(PopupCommon::Instance(), nullptr);
  EXPECT_EQ(PopupCommon::Instance()->labelDescription->text, "Quit the level?");
  engine->Step();
  PopupCommon::Instance()->buttonAccept->Click();
  EXPECT_EQ(accepted, 1);
  EXPECT_EQ(cancelled, 0);
  EXPECT_TRUE(menus->OpenDialogs().empty());

  engine->Step();
  PopupCommon::Show("Again?", nullptr, nullptr);  // no callbacks: closes all the same
  engine->Step();
  PopupCommon::Instance()->buttonCancel->Click();
  EXPECT_TRUE(menus->OpenDialogs().empty());
  Templates::Unregister("test/PopupCommon");
}

TEST_F(HubPiecesTest, SoundButtonFlipsTheStoredSwitchAndItsSprite) {
  Audio::Init(true);
  auto* sound = GameObject::Create("sound")->AddComponent<SoundManager>();
  GameObject* view = GameObject::Create("button");
  auto* image = view->AddComponent<Image>();
  auto* button = view->AddComponent<Button>();
  auto* status = view->AddComponent<ButtonSoundStatus>();
  // Only the sprites are handed over; sharing one object with the image and the button is what
  // connects the status to them. The two sprites must differ, or the comparisons below would prove
  // nothing.
  status->spriteOn = Sprites::White();
  status->spriteOff = Sprites::Circle(8);
  engine->Step();
  EXPECT_TRUE(sound->IsCanPlaySound);  // a fresh install plays sound
  EXPECT_EQ(image->sprite, status->spriteOn);

  button->Click();
  EXPECT_FALSE(sound->IsCanPlaySound);
  // The default of 1 would be returned if nothing had been stored, so reading 0 proves that the
  // click wrote the switch.
  EXPECT_EQ(PlayerPrefs::GetInt("IsSoundEnableKey", 1), 0);
  EXPECT_EQ(image->sprite, status->spriteOff);
  Audio::Shutdown();
}

}  // namespace
