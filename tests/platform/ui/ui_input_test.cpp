// Pointer routing between UI widgets and world targets, clicks, keys, and the widgets that
// react to them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/pointer_collider_2d.h"
#include "platform/render/camera.h"
#include "platform/engine/time.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/toggle.h"
#include "ui_fixture.h"

namespace {

// Records every pointer callback as "<name>.<callback>".
class PointerProbe : public Component,
                     public IPointerDownHandler,
                     public IDragHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
 public:
  // The log is borrowed, not owned. Probes in one test write to the same vector, so the order of
  // calls across targets can be compared as a single list.
  PointerProbe(std::string name, std::vector<std::string>* log)
      : name_(std::move(name)), log_(log) {}
  void OnPointerDown(const PointerEventData& d) override {
    log_->push_back(name_ + ".down");
    // Set on the press only. Drags and the release leave it alone, so a test can read the press
    // point after later moves.
    lastWorld = d.worldPosition;
  }
  void OnDrag(const PointerEventData&) override { log_->push_back(name_ + ".drag"); }
  void OnPointerUp(const PointerEventData&) override { log_->push_back(name_ + ".up"); }
  void OnPointerClick(const PointerEventData&) override { log_->push_back(name_ + ".click"); }
  Vec2 lastWorld;

 private:
  std::string name_;
  std::vector<std::string>* log_;
};

// Adds a camera and logging world targets to the UI fixture, so one press can be offered to both a
// widget and the world.
class InputTest : public UiTest {
 protected:
  // The base set-up comes first because it creates the backend and attaches it to the engine
  // before the camera joins the scene.
  void SetUp() override {
    UiTest::SetUp();
    // 100 pixels per world unit, world origin at the view's centre
    GameObject::Create("Camera")->AddComponent<Camera>()->orthographicSize = 4.8f;
  }
  // Position and size are in world units. The collider and the probe sit on the same object, so a
  // hit on the collider reaches the probe's handlers. A {4, 4} target spans 400 pixels each way,
  // which is 800 canvas units.
  PointerProbe* MakeWorldTarget(const std::string& name, Vec2 position, Vec2 size) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetLocalPosition(position);
    object->AddComponent<PointerCollider2D>()->size = size;
    return object->AddComponent<PointerProbe>(name, &log);
  }
  // Shared by the probes of one test, in the order the callbacks ran.
  std::vector<std::string> log;
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(InputTest, PressGoesToTheButtonOverAWorldTargetElseToTheWorld) {
  MakeWorldTarget("piece", {0, 0}, {4, 4});
  Button* button = UiStyle::AddButton(MakeCanvas(), "OK", {300, 150});
  int clicks = 0;
  button->AddOnClick([&] { ++clicks; });
  engine->Step();

  Click(ToScreen({0, 0}));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(log.empty());

  // 300 canvas units up is 150 pixels, or 1.5 world units. That is within the piece's half height
  // of 2 but past the button's half height of 75 canvas units.
  Click(ToScreen({0, 300}));  // on the piece, clear of the button
  EXPECT_EQ(log, (Calls{"piece.down", "piece.up", "piece.click"}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, DragAndReleaseFollowThePressAndAClickNeedsBothOnOneTarget) {
  // The targets cover world x from -2 to -1 and from 1 to 2, so the gap between them belongs to
  // neither.
  PointerProbe* a = MakeWorldTarget("a", {-1.5f, 0}, {1, 1});
  MakeWorldTarget("b", {1.5f, 0}, {1, 1});
  engine->Step();

  Input::QueuePointerDown({120, 480});  // world (-1.5, 0)
  engine->Step();
  // Pixel 120 is 150 left of the centre at 270, and at 100 pixels per unit that gives -1.5.
  EXPECT_NEAR(a->lastWorld.x, -1.5f, 1e-3);
  // Both moves are queued before a single step, yet each must arrive as its own drag; the log
  // below expects two.
  Input::QueuePointerMove({270, 480});
  Input::QueuePointerMove({420, 480});  // over b
  engine->Step();
  Input::QueuePointerUp({420, 480});
  engine->Step();
  // The target that took the press keeps the pointer until the release, so b hears nothing even
  // with the pointer over it. No click follows, as the press and the release hit different
  // targets.
  EXPECT_EQ(log, (Calls{"a.down", "a.drag", "a.drag", "a.up"}));
}

TEST_F(InputTest, GroupsGateInput) {
  MakeWorldTarget("piece", {0, 0}, {4, 4});
  GameObject* canvas = MakeCanvas();
  // 1080x1920 canvas units fill the whole 540x960 view, so no press can pass beside the dialog.
  GameObject* dialog = UiStyle::AddUiObject(canvas, "Dialog", {1080, 1920});
  auto* group = dialog->AddComponent<CanvasGroup>();
  UiStyle::AddDim(dialog);
  Button* button = UiStyle::AddButton(dialog, "OK", {300, 150});
  int clicks = 0;
  button->AddOnClick([&] { ++clicks; });
  engine->Step();

  // a blocking dialog: the dim takes presses that miss its button
  Click(ToScreen({0, 300}));
  EXPECT_TRUE(log.empty());

  // not interactable: the press is still blocked but nobody takes it
  group->interactable = false;
  // This press lands on the button itself, so the missing click comes from the group and not from
  // the aim.
  Click(ToScreen({0, 0}));
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(button->IsInteractable());

  // not blocking: presses go through to the world
  group->interactable = true;
  // Interactable is back on, so only blocksRaycasts differs from the first case. The log was empty
  // until now and must hold exactly one full press.
  group->blocksRaycasts = false;
  Click(ToScreen({0, 0}));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(log, (Calls{"piece.down", "piece.up", "piece.click"}));
}

TEST_F(InputTest, ButtonClicksOnlyWhenReleasedOverItAndTintsWhilePressed) {
  Button* button = UiStyle::AddButton(MakeCanvas(), "OK", {300, 150});
  int clicks = 0;
  button->AddOnClick([&] { ++clicks; });
  engine->Step();

  // The press gets a frame of its own so the pressed state and tint can be seen before the
  // release.
  Input::QueuePointerDown(ToScreen({0, 0}));
  engine->Step();
  EXPECT_TRUE(button->isPressed());
  EXPECT_EQ(button->targetGraphic->stateTint, button->pressedTint);
  // 600 units up is far outside the button's half height of 75. The move and the release share one
  // frame, and the release must still count as off the button.
  Input::QueuePointerMove(ToScreen({0, 600}));
  Input::QueuePointerUp(ToScreen({0, 600}));
  engine->Step();
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->isPressed());

  button->RemoveAllOnClick();
  // clicks is still 0 here, so exactly 10 proves the old listener is gone; had it stayed, the
  // total would be 11.
  button->AddOnClick([&] { clicks += 10; });
  Click(ToScreen({0, 0}));
  EXPECT_EQ(clicks, 10);
}

TEST_F(InputTest, ToggleFlipsOnClickAndSilentSetDoesNotNotify) {
  GameObject* canvas = MakeCanvas();
  Image* box = MakeImage(canvas, {0, 0}, {200, 200}, {1, 1, 1, 1});
  GameObject* check = UiStyle::AddUiObject(box->gameObject(), "Check");
  auto* toggle = box->gameObject()->AddComponent<Toggle>();
  toggle->graphic = check;
  std::vector<bool> seen;
  toggle->AddOnValueChanged([&](bool on) { seen.push_back(on); });
  // The listener is already attached, so a notification from this silent call would show up in the
  // list. The graphic must still follow the value.
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_FALSE(check->activeSelf());
  engine->Step();

  Click(ToScreen({0, 0}));
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(check->activeSelf());
  toggle->SetIsOnWithoutNotify(false);
  // The silent call above has already turned it off, so this sets the value it has. Only the
  // click's true may be in the list.
  toggle->SetIsOn(false);  // no change, no call
  EXPECT_EQ(seen, std::vector<bool>{true});
}

TEST_F(InputTest, KeysAndButtonsAreDownForOneFrame) {
  Input::QueueKeyDown(KeyCode::Escape);
  engine->Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  // A second down without an up between them is not a new press, so the one-frame flag must stay
  // clear.
  Input::QueueKeyDown(KeyCode::Escape);  // key repeat
  engine->Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  Input::QueueKeyUp(KeyCode::Escape);
  Input::QueuePointerDown({10, 20});
  engine->Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  // Nothing lies under the pointer in this test; the button state is kept whether or not a target
  // takes the press.
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vec2(10, 20));
  // With nothing queued, the down flag lasts one frame while the held state stays until a release.
  engine->Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(InputTest, AnimatorPlaysStatesFromTheirStartOnTheChosenClock) {
  GameObject* view = UiStyle::AddUiObject(MakeCanvas(), "Dialog", {600, 600});
  auto* animator = view->AddComponent<Animator>();
  animator->AddState("Show", 0.3f, AnimatorStates::PopIn(0.3f));
  animator->AddState("Hide", 0.2f, AnimatorStates::PopOut(0.2f));
  animator->SetUnscaledTime(true);
  Time::SetTimeScale(0);
  engine->Step();

  animator->Play("Missing");
  // An unknown name is tolerated and leaves a length of 0.
  EXPECT_EQ(animator->GetCurrentStateLength(), 0);
  animator->Play("Show");
  EXPECT_FLOAT_EQ(animator->GetCurrentStateLength(), 0.3f);
  // Play applies the first pose at once; no step has run since the call.
  EXPECT_FLOAT_EQ(view->transform().localScale().x, 0.7f);
  engine->StepSeconds(0.35);  // runs although game time is stopped
  EXPECT_NEAR(view->transform().localScale().x, 1.0f, 1e-4);
  EXPECT_NEAR(view->GetComponent<CanvasGroup>()->alpha, 1.0f, 1e-4);

  animator->Play("Hide");
  engine->StepFrames(3);
  animator->Play("Show");  // the hide's tweens must not fight the show
  // 0.35 s outlasts both the show's 0.3 and the hide's 0.2, so a leftover hide would have time to
  // reach its end and spoil the values below.
  engine->StepSeconds(0.35);
  EXPECT_NEAR(view->transform().localScale().x, 1.0f, 1e-4);
  EXPECT_NEAR(view->GetComponent<CanvasGroup>()->alpha, 1.0f, 1e-4);
  // The time scale is global, so it is set back rather than left at 0.
  Time::SetTimeScale(1);
}

namespace {

class ScrollListTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    GameObject* viewport = UiStyle::AddUiObject(MakeCanvas(), "List", {800, 1000});
    list = viewport->AddComponent<ScrollList>();
    // Row height plus spacing gives a pitch of 200 units, so row i starts at i * 200 with no
    // padding.
    list->rowHeight = 180;
    list->spacing = 20;
    list->paddingTop = list->paddingBottom = 0;
    list->rowBuilder = [] {
      auto row = GameObject::New("Row");
      row->AddComponent<RectTransform>();
      row->AddComponent<Image>();
      return row;
    };
    list->bindRow = [this](GameObject*, int index) { bound.push_back(index); };
    // Must come after the builder and the binder are set, because it creates and binds the visible
    // rows immediately, before any step.
    list->SetItemCount(100);
  }
  ScrollList* list = nullptr;
  std::vector<int> bound;
};

}  // namespace

TEST_F(ScrollListTest, KeepsOnlyVisibleRowsAndBindsThemAsTheyScrollIn) {
  EXPECT_EQ(bound, (std::vector<int>{0, 1, 2, 3, 4}));  // 1000 units of 200-unit rows
  // Five rows fit exactly; a sixth is needed when the offset cuts through a row at each end.
  EXPECT_LE(list->rowCount(), 6);

  bound.clear();
  list->SetNormalizedPosition(0);
  // Rows take 100 * 200 units less the spacing after the last one, 19980 in all. Less the 1000 of
  // the viewport, the furthest offset is 18980.
  EXPECT_FLOAT_EQ(list->scrollOffset(), 100 * 200 - 20 - 1000);
  // 18980 / 200 is 94.9, so row 94 is the first one bound and 99 the last.
  EXPECT_EQ(bound, (std::vector<int>{94, 95, 96, 97, 98, 99}));
  EXPECT_LE(list->rowCount(), 6);
  EXPECT_NE(list->RowForIndex(99), nullptr);
  EXPECT_EQ(list->RowForIndex(0), nullptr);

  list->SetItemCount(3);  // shrinking clamps back to the top
  // Three rows need only 580 of the 1000 units, so there is nothing to scroll, and that reads as
  // 1, the top.
  EXPECT_FLOAT_EQ(list->normalizedPosition(), 1);
  int shown = 0;
  // Active rows are counted, not children, since spare rows may stay under the content switched
  // off.
  for (auto& row : list->content()->children()) shown += row->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 3);
}

TEST_F(ScrollListTest, DragScrollsWithInertiaAndStopsAtTheEnd) {
  engine->Step();
  Vec2 start = ToScreen({0, -200});
  Input::QueuePointerDown(start);
  engine->Step();
  for (int i = 1; i <= 5; ++i) {
    Input::QueuePointerMove({start.x, start.y + 40.0f * i});  // up: 80 canvas units a frame
    engine->Step();
  }
  // Five moves of 40 pixels make 200 pixels, or 400 canvas units.
  EXPECT_NEAR(list->scrollOffset(), 400, 1);
  // The release is at the last move's position, so it adds no drag of its own.
  Input::QueuePointerUp({start.x, start.y + 200});
  engine->Step();
  float released = list->scrollOffset();
  engine->StepSeconds(0.5);
  EXPECT_GT(list->scrollOffset(), released + 100);  // kept moving after the release

  // 1 is the top and 0 the end, so this leaves about 190 units to go. The 300 pixel drag asks for
  // 600 and must stop exactly at the limit.
  list->SetNormalizedPosition(0.01f);
  Input::QueuePointerDown(start);
  engine->Step();
  Input::QueuePointerMove({start.x, start.y + 300});
  engine->Step();
  EXPECT_FLOAT_EQ(list->scrollOffset(), list->MaxOffset());
  EXPECT_FLOAT_EQ(list->normalizedPosition(), 0);
}
