#pragma once
// The block puzzle with the real ad services on the sandbox networks (videos of 1 s that
// close themselves when watched), clicks through the real input path, and the log kept so
// that ad requests can be counted.

#include <string>
#include <vector>

#include "ads/ad_services.h"
#include "block_puzzle_fixture.h"
#include "config/remote_settings_manager.h"
#include "core/menu_transition.h"
#include "games/blockpuzzle/menu_game_over.h"
#include "games/blockpuzzle/menu_game_play.h"
#include "games/blockpuzzle/popup_out_of_move.h"
#include "games/blockpuzzle/ui_ingame_item_helper.h"
#include "platform/engine/application.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace blockpuzzle_test {

class GameFlowTest : public BlockPuzzleTest {
 protected:
  // The sandbox's behaviour for this test (skipAfter, fill, ...); watched to the end by
  // default.
  virtual nlohmann::ordered_json Sandbox() { return {{"autoClose", true}}; }
  virtual std::string Network() { return "Admob"; }
  bool PlayOnStart() override { return false; }
  std::pair<int, int> ViewSize() override { return {270, 480}; }

  void BeforeGame(Scene& scene) override {
    logListener_ =
        Log::AddListener([this](LogLevel, std::string_view text) { lines.emplace_back(text); });
    nlohmann::ordered_json box = {
        {"loadDelay", 0.1}, {"videoSeconds", 1}, {"interstitialSeconds", 1}};
    const nlohmann::ordered_json sandbox = Sandbox();
    for (auto& [key, value] : sandbox.items()) box[key] = value;
    nlohmann::ordered_json config = nlohmann::ordered_json::object();
    config["AdManager"] = {
        {"Settings",
         {{"prioritys", {Network()}},
          {"googleAdData",
           {{"appId", "app"}, {"rewardId", "reward"}, {"videoId", "video"}, {"staticId", ""}}},
          {"unityAdData", {{"gameId", "game"}}}}}};
    config["AdSandbox"] = box;
    Application::SetConfig(config);
    auto remote = GameObject::New("RemoteSettingsManager");
    remote->AddComponent<RemoteSettingsManager>();
    scene.Add(std::move(remote));
    AddAdServices(scene);
  }

  void TearDown() override {
    BlockPuzzleTest::TearDown();
    Log::RemoveListener(logListener_);
    Application::SetConfig(nlohmann::ordered_json::object());
  }

  // A press and release on the button's centre, as a finger makes it.
  void Click(Button* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->gameObject()->activeInHierarchy()) << button->gameObject()->name();
    engine->Step();  // a fresh layout for the hit test
    // as a player would, wait for the screen to finish coming in: input waits meanwhile
    for (int frame = 0; frame < 120 && MenuTransition::AnyRunning(); ++frame) engine->Step();
    const Vec2 at = button->GetComponent<RectTransform>()->LocalToScreen({0, 0});
    Input::QueuePointerDown(at);
    engine->Step();
    Input::QueuePointerUp(at);
    engine->Step();
  }
  // The button named `name` under a dialog's view.
  template <class T>
  Button* ButtonOf(const std::string& name) {
    T* dialog = T::Instance();
    if (!dialog) return nullptr;
    for (Button* button : dialog->gameObject()->template GetComponentsInChildren<Button>(true)) {
      if (button->gameObject()->name() == name) return button;
    }
    return nullptr;
  }
  template <class T>
  bool IsOpen() {
    T* dialog = T::Instance();
    return dialog && dialog->gameObject()->activeInHierarchy();
  }
  bool StepUntil(const std::function<bool()>& done, double seconds = 5) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      if (done()) return true;
      engine->Step();
    }
    return done();
  }
  int Count(const std::string& part) const {
    int n = 0;
    for (const std::string& line : lines) n += line.find(part) != std::string::npos;
    return n;
  }
  // The single in (0, 0) clears column 0 and leaves room for neither square.
  void LeaveNoRoomAfterOneMove() {
    FillAllBut({{0, 0}, {0, 1}, {7, 6}, {7, 7}});
    Deal({"single", "square2", "square3"});
  }
  void RunOutOfMoves() {
    LeaveNoRoomAfterOneMove();
    DragTo(0, 0, 0);
    engine->StepSeconds(0.3);
  }
  void Play() {
    Click(ButtonOf<PopupGameReadyShop>("Play"));
    engine->StepSeconds(1);  // the "Go!" card
  }
  std::string State() {
    IState* state = controller()->currentStateRaw();
    return state ? state->Id() : "none";
  }

  // The item's button of the bar, or of the rescue panel's row.
  UIIngameItemHelperBase* ItemButton(ShopItemType type, bool inRescue = false) {
    MenuGamePlay* menu = MenuGamePlay::Instance();
    if (!menu) return nullptr;
    for (auto* item : menu->gameObject()->GetComponentsInChildren<UIIngameItemHelperBase>(true)) {
      const bool rescueRow = item->gameObject()->parent()->name() == "ContainerItemsRescue";
      if (item->itemType == type && rescueRow == inRescue) return item;
    }
    return nullptr;
  }
  // Presses the item's button and drags until its icon is over node (row, column) (the
  // icon floats above the finger), then lets go and lets the fades run.
  void DragItem(ShopItemType type, int row, int column, bool inRescue = false) {
    UIIngameItemHelperBase* item = ItemButton(type, inRescue);
    ASSERT_NE(item, nullptr);
    engine->Step();
    const Vec2 from = item->GetComponent<RectTransform>()->LocalToScreen({0, 0});
    // Also past the grid's edge, where no node is.
    const Vec2 world = board()->GetNodeSpawnPosition(row, column);
    const Vec2 node = Screen({world.x, world.y, 0});
    const Vec2 to{node.x, node.y - UIIngameItemHelperDragable::offsetY * Canvas::ScaleFactor()};
    Input::QueuePointerDown(from);
    engine->Step();
    Input::QueuePointerMove({(from.x + to.x) / 2, (from.y + to.y) / 2});
    engine->Step();
    Input::QueuePointerMove(to);
    engine->Step();
    engine->Step();  // the area follows the icon
    Input::QueuePointerUp(to);
    engine->Step();
  }

  std::vector<std::string> lines;

 private:
  int logListener_ = 0;
};

}  // namespace blockpuzzle_test
