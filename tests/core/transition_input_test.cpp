// Input waits while a screen changes: a tap or the back key during a dialog's show or hide
// transition reaches nothing, so fast taps cannot start a screen change twice.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/back_key.h"
#include "core/dialog.h"
#include "core/menu_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/templates.h"
#include "platform/headless/headless_backend.h"
#include "platform/input/input.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"

namespace {

int nextClicks = 0, levelClicks = 0;

class EndScreen : public Dialog<EndScreen> {};
class LevelScreen : public Dialog<LevelScreen> {};

// A full-view screen with one full-view button and the usual fades.
template <class T>
std::unique_ptr<GameObject> BuildScreen(int* clicks, void (*onClick)()) {
  std::unique_ptr<GameObject> view = UiStyle::NewCanvas(ShortTypeName<T>());
  view->AddComponent<CanvasGroup>();
  auto* animator = view->AddComponent<Animator>();
  animator->AddState("Show", 0.2f, AnimatorStates::FadeIn(0.2f));
  animator->AddState("Hide", 0.2f, AnimatorStates::FadeOut(0.2f));
  view->AddComponent<MenuTransition>();
  T* dialog = view->AddComponent<T>();
  Button* button = UiStyle::AddButton(view.get(), "Go", {1080, 1920});
  button->AddOnClick([clicks, onClick] {
    ++*clicks;
    onClick();
  });
  dialog->backButton = button;
  return view;
}

class TransitionInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetStderr(false);
    nextClicks = levelClicks = 0;
    engine = std::make_unique<Engine>();
    backend = std::make_unique<HeadlessBackend>(540, 960);
    ASSERT_TRUE(backend->ok());
    backend->Attach(*engine);
    // Next on the end screen: the end screen leaves and the level screen comes.
    Templates::Register("test/End", [] {
      return BuildScreen<EndScreen>(&nextClicks, [] {
        EndScreen::Close();
        LevelScreen::Open();
      });
    });
    Templates::Register("test/Level", [] {
      return BuildScreen<LevelScreen>(&levelClicks, [] { LevelScreen::Close(); });
    });
    auto menus = UiStyle::NewCanvas("Menus", 100);
    menus->AddComponent<MenuManager>()->dialogTemplates = {
        DialogTemplate::Of<EndScreen>("test/End"), DialogTemplate::Of<LevelScreen>("test/Level")};
    SceneManager::GetActiveScene().Add(std::move(menus));
    engine->Step();
  }
  void TearDown() override {
    backend.reset();
    engine.reset();
    Input::Reset();
    Log::SetStderr(true);
  }

  void Tap() {
    Vec2 middle{270, 480};
    Input::QueuePointerDown(middle);
    engine->Step();
    Input::QueuePointerUp(middle);
    engine->Step();
  }
  void Back() {
    Input::QueueKeyDown(KeyCode::Escape);
    engine->Step();
    Input::QueueKeyUp(KeyCode::Escape);
    engine->Step();
  }

  std::unique_ptr<Engine> engine;
  std::unique_ptr<HeadlessBackend> backend;
};

TEST_F(TransitionInputTest, TapsDuringTheScreenChangeReachNothing) {
  EndScreen::Open();
  Tap();  // the end screen is still coming in
  EXPECT_EQ(nextClicks, 0);
  engine->StepSeconds(0.3);
  Tap();
  EXPECT_EQ(nextClicks, 1);
  // Fast taps while the end screen leaves and the level screen comes: neither screen hears.
  Tap();
  Tap();
  EXPECT_EQ(nextClicks, 1);
  EXPECT_EQ(levelClicks, 0);
  engine->StepSeconds(0.3);
  EXPECT_FALSE(MenuTransition::AnyRunning());
  Tap();
  EXPECT_EQ(levelClicks, 1);
}

TEST_F(TransitionInputTest, TheBackKeyWaitsForTheScreenChangeToo) {
  EndScreen::Open();
  Back();
  EXPECT_EQ(nextClicks, 0);
  engine->StepSeconds(0.3);
  Back();  // the end screen's back button: Next
  EXPECT_EQ(nextClicks, 1);
  Back();
  EXPECT_EQ(levelClicks, 0);
  engine->StepSeconds(0.3);
  Back();
  EXPECT_EQ(levelClicks, 1);
}

TEST_F(TransitionInputTest, AViewSwitchedOffHalfwayHoldsNoInput) {
  EndScreen::Open();
  engine->Step();
  EXPECT_TRUE(MenuTransition::AnyRunning());
  EndScreen::Instance()->gameObject()->SetActive(false);
  EXPECT_FALSE(MenuTransition::AnyRunning());
  engine->Step();
  EXPECT_FALSE(MenuManager::Instance()->IsInputGateClosed());
}

}  // namespace
