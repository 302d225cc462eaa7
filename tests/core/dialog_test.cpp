/*
 * Opens, closes and sends the back key to small dialogs, and checks their drawing order, reuse and
 * removal. The fixture registers a builder for each under a "test/" name and lists those names in
 * a menu manager, which the static Open and Close calls then work through. Results come back by
 * three routes: notes the dialogs write to a journal, open and close events caught by a recorder,
 * and the manager's own list. Some effects are immediate and others need engine frames, so where a
 * test steps the engine is part of what it checks.
 */
#include "core/dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/back_key.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/templates.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace {

// Dialogs are built by templates that know nothing of the fixture, so they reach its call list
// through this pointer. It is null outside a test, and Note then writes nothing.
std::vector<std::string>* journal = nullptr;

// The overrides do not call the base class, so a back press on these dialogs leaves a note such as
// "DialogA.back" and does not close them.
template <class T>
class TestDialog : public Dialog<T> {
 public:
  void OnDialogBecameVisible() override { Note("visible"); }
  void OnBackPressed() override { Note("back"); }
  void OnCompleteClose() override { Note("complete-close"); }

 private:
  void Note(const std::string& what) {
    if (journal) journal->push_back(ShortTypeName<T>() + "." + what);
  }
};

class DialogA : public TestDialog<DialogA> {};
class DialogB : public TestDialog<DialogB> {};
class TopDialog : public TestDialog<TopDialog> {};
class KeptDialog : public TestDialog<KeptDialog> {};
class AnimatedDialog : public TestDialog<AnimatedDialog> {};
class NoTemplateDialog : public TestDialog<NoTemplateDialog> {};
// keeps the default back step
class PlainPopup : public Dialog<PlainPopup> {};

// The caller owns the returned object. Being a plain function pointer, configure accepts only
// lambdas without captures; a template that needs local state has to adjust the view after this
// returns.
template <class T>
std::unique_ptr<GameObject> BuildDialog(void (*configure)(T*, GameObject*) = nullptr) {
  auto view = GameObject::New(ShortTypeName<T>());
  view->template AddComponent<Canvas>();
  T* dialog = view->template AddComponent<T>();
  if (configure) configure(dialog, view.get());
  return view;
}

// Keeps the type names of opened dialogs, so order and repeats can be checked, but only a count of
// closings.
struct Recorder {
  std::vector<std::string> opened;
  int closed = 0;
  void OnOpen(const OnDialogOpen& e) { opened.push_back(e.type); }
  void OnClose(const OnDialogClose&) { ++closed; }
};

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetStderr(false);
    journal = &calls;
    engine = std::make_unique<Engine>();
    // The event manager is shared between tests, so leftover listeners go first. This has to come
    // before the recorder is added below, or it would be removed as well.
    EventManager::Instance()->RemoveAllListeners();
    Templates::Register("test/A", [] { return BuildDialog<DialogA>(); });
    Templates::Register("test/B", [] { return BuildDialog<DialogB>(); });
    Templates::Register("test/Top", [] {
      return BuildDialog<TopDialog>([](TopDialog* d, GameObject*) { d->IsTopOverAll = true; });
    });
    Templates::Register("test/Kept", [] {
      return BuildDialog<KeptDialog>(
          [](KeptDialog* d, GameObject*) { d->DestroyWhenClosed = false; });
    });
    Templates::Register("test/Animated", [] {
      return BuildDialog<AnimatedDialog>([](AnimatedDialog*, GameObject* view) {
        auto* animator = view->AddComponent<Animator>();
        // The two lengths differ, 0.25 to show and 0.5 to hide, and the transition tests choose
        // their time steps around them.
        animator->AddState("Show", 0.25f, AnimatorStates::FadeIn(0.25f));
        animator->AddState("Hide", 0.5f, AnimatorStates::FadeOut(0.5f));
        view->AddComponent<MenuTransition>();
      });
    });
    manager = GameObject::Create("menus")->AddComponent<MenuManager>();
    // Ties each dialog class to its registered name. NoTemplateDialog is absent, and the
    // missing-template test depends on that.
    manager->dialogTemplates = {
        DialogTemplate::Of<DialogA>("test/A"), DialogTemplate::Of<DialogB>("test/B"),
        DialogTemplate::Of<TopDialog>("test/Top"), DialogTemplate::Of<KeptDialog>("test/Kept"),
        DialogTemplate::Of<AnimatedDialog>("test/Animated")};
    EventManager::Instance()->AddListener<OnDialogOpen>(&recorder, &Recorder::OnOpen);
    EventManager::Instance()->AddListener<OnDialogClose>(&recorder, &Recorder::OnClose);
  }
  void TearDown() override {
    EventManager::Instance()->RemoveAllListeners();
    // Goes before the journal is cleared, so a dialog that still writes a note while being
    // destroyed finds a live list.
    engine.reset();
    Input::Reset();
    journal = nullptr;
    Log::SetStderr(true);
  }

  std::unique_ptr<Engine> engine;
  // Owned by the scene, so it is no longer valid once that scene has been replaced.
  MenuManager* manager = nullptr;
  Recorder recorder;
  std::vector<std::string> calls;
};

TEST_F(DialogTest, EachOpenedDialogComesToTheFront) {
  DialogA::Open();
  DialogB::Open();
  int a = DialogA::Instance()->DrawingOrder();
  EXPECT_EQ(DialogB::Instance()->DrawingOrder(), a + 1);
  EXPECT_EQ(manager->FrontDialog(), DialogB::Instance());

  DialogB::Close();
  // Without a hide transition the dialog leaves the list at once, although its object lives until
  // the frame ends.
  EXPECT_EQ(manager->OpenDialogs().size(), 1u);
  engine->Step();  // destroyed at the end of the frame
  EXPECT_EQ(DialogB::Instance(), nullptr);

  DialogB::Open();  // a new copy from the template, in front again
  EXPECT_GT(DialogB::Instance()->DrawingOrder(), DialogA::Instance()->DrawingOrder());
  EXPECT_EQ(recorder.opened, (std::vector<std::string>{"DialogA", "DialogB", "DialogB"}));
  EXPECT_EQ(recorder.closed, 1);
}

// The order is a fixed value, not one more than the dialog in front.
TEST_F(DialogTest, TopOverAllDrawsAt30000WhateverIsOpen) {
  DialogA::Open();
  DialogB::Open();
  TopDialog::Open();
  EXPECT_EQ(TopDialog::Instance()->DrawingOrder(), 30000);
}

// The hide state lasts 0.5: after 0.4 the dialog is still listed, and after 0.6 it is gone. The
// close event does not wait for any of this.
TEST_F(DialogTest, HideTransitionAnnouncesAtOnceAndRemovesAfterItsLength) {
  AnimatedDialog::Open();
  engine->StepSeconds(0.3);
  // Drops the notes from opening, so the final comparison sees only what closing wrote.
  calls.clear();
  AnimatedDialog::Close();
  EXPECT_EQ(recorder.closed, 1);  // at once
  EXPECT_EQ(manager->OpenDialogs().size(), 1u);
  engine->StepSeconds(0.4);
  EXPECT_EQ(manager->OpenDialogs().size(), 1u);  // still hiding
  engine->StepSeconds(0.2);
  EXPECT_TRUE(manager->OpenDialogs().empty());
  EXPECT_EQ(calls, (std::vector<std::string>{"AnimatedDialog.complete-close"}));
}

TEST_F(DialogTest, HideTransitionEndsWhileTheGameIsPaused) {
  AnimatedDialog::Open();
  // With game time stopped, the hide can end only if it runs on unscaled time.
  Time::SetTimeScale(0);
  AnimatedDialog::Close();
  engine->StepSeconds(1);
  EXPECT_TRUE(manager->OpenDialogs().empty());
}

// A second Open on an open dialog adds no second entry. Since DestroyWhenClosed is false, closing
// only deactivates the object, which keeps the pointer in first valid for the comparison.
TEST_F(DialogTest, HiddenDialogIsReusedAndListedOnce) {
  KeptDialog::Open();
  KeptDialog* first = KeptDialog::Instance();
  KeptDialog::Open();
  EXPECT_EQ(manager->OpenDialogs().size(), 1u);
  KeptDialog::Close();
  engine->Step();
  EXPECT_FALSE(first->gameObject()->activeSelf());
  KeptDialog::Open();
  EXPECT_EQ(KeptDialog::Instance(), first);
  EXPECT_TRUE(first->gameObject()->activeSelf());
}

TEST_F(DialogTest, BackKeyGoesToTheFrontDialogElseTheLoneScreenElseTheScenesFallback) {
  // One full key press: the queued key takes effect in ProcessFrame, and the engine step lets the
  // game react. The key is released afterwards so that the next call counts as a new press.
  auto pressBack = [this] {
    calls.clear();
    Input::QueueKeyDown(KeyCode::Escape);
    Input::ProcessFrame();
    engine->Step();
    Input::QueueKeyUp(KeyCode::Escape);
    Input::ProcessFrame();
  };
  GameObject* hub = GameObject::Create("Hub");
  hub->AddComponent<BackKeyAction>()->action = [this] { calls.push_back("hub.back"); };

  pressBack();
  EXPECT_EQ(calls, (std::vector<std::string>{"hub.back"}));
  DialogA::Open();
  pressBack();
  // Only one entry: while a dialog is open, the hub's action does not run as well.
  EXPECT_EQ(calls, (std::vector<std::string>{"DialogA.back"}));
  DialogB::Open();
  pressBack();
  EXPECT_EQ(calls, (std::vector<std::string>{"DialogB.back"}));

  // a screen that has left takes no further back step; an inactive fallback does nothing
  DialogB::Close();
  DialogA::Close();
  hub->SetActive(false);
  pressBack();
  EXPECT_TRUE(calls.empty());
}

TEST_F(DialogTest, BackPressesThePopupsBackButton) {
  int pressed = 0;
  // Registered here and not in the fixture because the click handler has to capture the local
  // counter.
  Templates::Register("test/Plain", [&pressed] {
    auto view = BuildDialog<PlainPopup>();
    Button* cancel = GameObject::Create("Cancel", view.get())->AddComponent<Button>();
    cancel->AddOnClick([&pressed] {
      ++pressed;
      PlainPopup::Close();
    });
    view->GetComponent<PlainPopup>()->backButton = cancel;
    return view;
  });
  manager->dialogTemplates.push_back(DialogTemplate::Of<PlainPopup>("test/Plain"));
  PlainPopup::Open();
  Input::QueueKeyDown(KeyCode::Escape);
  Input::ProcessFrame();
  engine->Step();
  EXPECT_EQ(pressed, 1);
  // One frame after the press the popup may be destroyed already or still on its way out; either
  // counts as closed.
  EXPECT_TRUE(PlainPopup::Instance() == nullptr || PlainPopup::Instance()->IsClosing());
}

TEST_F(DialogTest, MissingTemplateIsAnErrorNamingTheClass) {
  std::vector<std::string> errors;
  int id = Log::AddListener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  NoTemplateDialog::Open();
  // The listener writes to a local vector, so it is removed as soon as the call under test is
  // over.
  Log::RemoveListener(id);
  EXPECT_EQ(NoTemplateDialog::Instance(), nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("NoTemplateDialog"), std::string::npos);
  EXPECT_TRUE(recorder.opened.empty());
  NoTemplateDialog::Close();  // not open: nothing happens
  EXPECT_EQ(recorder.closed, 0);
}

}  // namespace

namespace {

TEST_F(DialogTest, ASceneChangeEndsTheSceneDialogs) {
  // The new scene builds nothing, so it has no menu manager of its own and Instance must be null
  // after the change.
  SceneManager::RegisterScene("test/elsewhere", [](Scene&) {});
  DialogA::Open();
  ASSERT_NE(DialogA::Instance(), nullptr);
  // Takes effect within the call: the old scene's dialog and manager are gone without an engine
  // step.
  SceneManager::LoadSceneImmediate("test/elsewhere");
  EXPECT_EQ(DialogA::Instance(), nullptr);
  EXPECT_EQ(MenuManager::Instance(), nullptr);
}

}  // namespace
