// The promotion's views: which panel shows, where the buttons lead, the animation's timing
// and the floating head's snap to the side edge.

#include <gtest/gtest.h>

#include "platform/gif/animated_gif_player.h"
#include "platform/gif/gif_animation.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"
#include "promotion/cross_promotion_manager.h"
#include "promotion/promotion_button.h"
#include "promotion/promotion_entry.h"
#include "promotion/promotion_panel.h"
#include "promotion/promotion_panel_controller.h"
#include "promotion/ui_chat_head.h"
#include "promotion_fixture.h"

namespace {

// Checks the promotion's views without any download: a manager with no address stands in the scene
// and Choose hands it a ready catalogue. Tests build their widgets on one canvas, step the engine
// so they start or pick up the choice, then click or drag by calling the widgets' own methods.
// Opened addresses are read from AppInfo, which the base fixture clears.
class PromotionViews : public PromotionTest {
 protected:
  void SetUp() override {
    PromotionTest::SetUp();
    GameObject* object = GameObject::Create("CrossPromotionManager");
    manager = object->AddComponent<CrossPromotionManager>();  // no address: fetches nothing
    screen = GameObject::Create("Screen");
    screen->AddChild(UiStyle::NewCanvas("Canvas"));
    canvas = screen->children().back().get();
  }

  // Fills in only a "default" game and leaves GameId and the table alone, so ChoosePromotionGame
  // falls back to it. Calling it again replaces the earlier choice.
  void Choose(bool portrait) {
    PromotionGame game;
    game.GameName = "Bouncy";
    game.GameUrl = "https://example.com/bouncy";
    game.IsPotrait = portrait;
    CrossPromotionInformation information;
    information.GameInformations["default"] = game;
    manager->crossPromotionInformation = information;
    ASSERT_TRUE(manager->ChoosePromotionGame());
  }

  // Both panels are assigned before Init, and handed back through the reference parameters so a
  // test can look at each one's visibility.
  PromotionPanelController* Controller(PromotionPanel*& portrait, PromotionPanel*& landscape) {
    GameObject* holder = UiStyle::AddUiObject(canvas, "Panels");
    portrait = UiStyle::AddUiObject(holder, "Portrait")->AddComponent<PromotionPanel>();
    landscape = UiStyle::AddUiObject(holder, "Landscape")->AddComponent<PromotionPanel>();
    auto* controller = holder->AddComponent<PromotionPanelController>();
    controller->panelPotrait = portrait;
    controller->panelLandscape = landscape;
    controller->Init();
    return controller;
  }

  CrossPromotionManager* manager = nullptr;
  GameObject* screen = nullptr;
  GameObject* canvas = nullptr;
};

TEST_F(PromotionViews, PanelsFollowThePromotedGamesOrientation) {
  PromotionPanel *portrait, *landscape;
  Controller(portrait, landscape);
  engine->Step();
  EXPECT_FALSE(portrait->gameObject()->activeSelf());
  EXPECT_FALSE(landscape->gameObject()->activeSelf());

  Choose(true);
  engine->Step();  // a game chosen while the panels are up shows at once
  EXPECT_TRUE(portrait->gameObject()->activeSelf());
  EXPECT_FALSE(landscape->gameObject()->activeSelf());

  Choose(false);
  engine->Step();
  EXPECT_FALSE(portrait->gameObject()->activeSelf());
  EXPECT_TRUE(landscape->gameObject()->activeSelf());
}

TEST_F(PromotionViews, ButtonsOpenTheGamesAddressOnlyOnceChosen) {
  Button* button = UiStyle::AddButton(canvas, "Get", {300, 120});
  button->gameObject()->AddComponent<PromotionButton>();
  engine->Step();
  // This click finds no chosen game and must open nothing.
  button->Click();
  EXPECT_TRUE(AppInfo::OpenedAddresses().empty());

  Choose(false);
  // No frame has run since the choice, so the button cannot depend on a step to learn the address.
  button->Click();
  EXPECT_EQ(AppInfo::OpenedAddresses(), std::vector<std::string>{"https://example.com/bouncy"});
}

TEST_F(PromotionViews, TheMoreGamesEntryShowsOnceAGameIsChosenAndLeadsToIt) {
  GameObject* root = PromotionEntry::Add(canvas);
  auto* entry = root->GetComponent<PromotionEntry>();
  engine->Step();
  EXPECT_FALSE(entry->head->activeSelf());

  Choose(true);
  engine->Step();
  ASSERT_TRUE(entry->head->activeSelf());
  entry->head->GetComponent<Button>()->Click();
  ASSERT_TRUE(entry->popup->activeInHierarchy());
  // The popup has just become active; a frame lets its panels settle on an orientation before they
  // are searched.
  engine->Step();
  PromotionPanel* shown = nullptr;
  for (PromotionPanel* panel : root->GetComponentsInChildren<PromotionPanel>()) shown = panel;
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->gameObject()->name(), "PanelPortrait");
  EXPECT_EQ(shown->textName->text, "Bouncy");
  shown->buttonDownload->Click();
  EXPECT_EQ(AppInfo::OpenedAddresses(), std::vector<std::string>{"https://example.com/bouncy"});
}

TEST_F(PromotionViews, TheAnimationAdvancesByItsDelaysAndLoops) {
  WriteTwoFrameGif(Work("two.gif"));
  GifAnimation animation = GifAnimation::Load(Work("two.gif").string());
  ASSERT_EQ(animation.frames.size(), 2u);
  EXPECT_EQ(animation.frames[0].image.At(0, 0), (RgbaPixel{255, 0, 0, 255}));
  EXPECT_EQ(animation.frames[1].image.At(7, 7), (RgbaPixel{0, 255, 0, 255}));

  Image* image = UiStyle::AddImage(canvas, "Animation", {100, 100}, Color::White());
  auto* player = image->gameObject()->AddComponent<AnimatedGifPlayer>();
  player->path = Work("two.gif").string();
  engine->Step();  // starts: first frame
  ASSERT_TRUE(player->isPlaying());
  // the headless step is 1/60 s: 0.1 s is 6 frames, 0.3 s is 18
  std::vector<int> shown;
  for (int frame = 0; frame < 48; ++frame) {
    shown.push_back(player->frameIndex());
    engine->Step();
  }
  // A loop is 6 frames of picture 0 and 18 of picture 1, 48 for two loops. One frame of the first
  // picture has passed before recording, so the record holds 5 zeros, 18 ones, 6 zeros, 18 ones
  // and the first 0 of a third loop, again 48.
  std::vector<int> expected;
  for (int loop = 0; loop < 2; ++loop) {
    expected.insert(expected.end(), 6, 0);
    expected.insert(expected.end(), 18, 1);
  }
  // the first step already counted one frame of the first picture
  expected.erase(expected.begin());
  expected.push_back(0);
  EXPECT_EQ(shown, expected);
  EXPECT_NE(image->sprite, nullptr);

  // Load is called directly, so the failure shows in its return value and the log without another
  // frame.
  player->path = Work("missing.gif").string();
  EXPECT_FALSE(player->Load());
  EXPECT_TRUE(Logged(LogLevel::Error, "Cannot play GIF "));
}

TEST_F(PromotionViews, TheHeadSnapsToTheNearerSideEdgeAndIsNoClickWhileDragged) {
  GameObject* head = UiStyle::AddUiObject(canvas, "Head", {200, 200});
  auto* chatHead = head->AddComponent<UIChatHead>();
  UiStyle::AddImage(head, "Face", {200, 200}, Color::White());
  auto* button = head->AddComponent<Button>();
  chatHead->cacheButton = button;
  int clicks = 0;
  button->AddOnClick([&clicks] { ++clicks; });
  engine->Step();

  Vec2 view = Canvas::ViewSize();
  float scale = Canvas::ScaleFactor();
  PointerEventData data;
  chatHead->OnPointerDown(data);
  data.dragging = true;
  // a drag to the left of the middle and far above the top
  data.delta = {-50 * scale, view.y * scale};
  chatHead->OnDrag(data);
  EXPECT_FALSE(button->interactable);
  chatHead->OnPointerUp(data);
  // The click event follows the release, with no frame between; the button must still be disabled
  // then, or the drag would end as a click.
  button->OnPointerClick(data);
  EXPECT_EQ(clicks, 0);
  // Twenty frames of 1/60 s leave a third of a second for the snap.
  for (int i = 0; i < 20; ++i) engine->Step();
  Vec2 at = head->GetComponent<RectTransform>()->anchoredPosition;
  // 100 is half the head's width, so its edge and not its centre meets the view's edge: a view
  // 1000 wide gives x = -400.
  EXPECT_FLOAT_EQ(at.x, -(view.x / 2 - 100));
  EXPECT_FLOAT_EQ(at.y, view.y / 2 - 100);
  EXPECT_TRUE(button->interactable);
  // An x just right of the middle goes to the right edge, and a y far below is held at the bottom.
  EXPECT_FLOAT_EQ(chatHead->GetClampedPositionX(0.5f), view.x / 2 - 100);
  EXPECT_FLOAT_EQ(chatHead->GetClampedPositionY(-1e6f), -(view.y / 2 - 100));
}

}  // namespace
