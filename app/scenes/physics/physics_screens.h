#pragma once
// The physics game's scene: its screens over the board and the flow between them. Each
// screen's layout is in a file of its own; the flow fills the game manager's seams.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/menu_manager.h"
#include "games/physics/events.h"
#include "games/physics/mission_type.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/sequence.h"
#include "platform/render/scaled_textures.h"

class Label;
class Image;
class Button;

namespace GameBrainPhysics {
class BrainPhysics_MenuLevel;
class BrainPhysics_BallManager;
class BrainPhysics_PopupFreeDoubleCoin;
class BrainPhysics_PopupBonusMoney;
}  // namespace GameBrainPhysics

namespace physics_scene {

// Drawing orders of the screens: all below the shared dialogs (which open from 1 upwards), so
// a notice or reward shows over whichever screen asked for it.
inline constexpr int kBaseScreenOrder = -60;  // home and level selection
inline constexpr int kPlayingOrder = -50;
inline constexpr int kOverlayOrder = -40;  // pause, hint, end screen
inline constexpr int kObjectiveOrder = -30;
inline constexpr int kShopOrder = -20;
inline constexpr int kDoubleCoinOrder = -15;
inline constexpr int kBonusMoneyOrder = -10;

// Texts of the end screen's two results: gold when the goal was met, red when not.
std::string FinishResultText(float value, float goal);

// The playing screen: level, lines and time on top, the mission text while the level waits,
// pause and hint buttons, and the flash when a mission is completed.
class MenuPlaying : public Component {
 public:
  Handle<Label> drawTimeCountDownText, drawLinesText, missionText, textLevelNumber;
  Handle<Image> imageEffectFadeOut;
  float baseAlpha = 0.3f;
  float fadeOutDuration = 0.5f;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnCompleteMission(const GameBrainPhysics::EventCompleteMission& e);
  // The flash on real time, the level's picture, then the end of the level.
  Sequence DoEffectSplashScreen();
};

// The end screen: one to three stars, the level as it was completed, the lines and time
// against their goals, and the level's coins with their doubling for a video.
class MenuEnding : public Component {
 public:
  Handle<GameObject> stars[3];
  Handle<Label> textFinishTime, textFinishLines;
  Handle<Image> screenShotImage;  // the completed level's picture
  int successCount = 0;
  Handle<Button> buttonX2;
  Handle<Label> textMoney;
  int moneyReceived = 0;

  void Show(const GameBrainPhysics::EventShowFinishLevelUI& e);
  void OnClickX2();

 protected:
  void OnDisable() override { copies_.reset(); }

 private:
  std::unique_ptr<ScaledTextures::Held> copies_;
  Sequence RevealStars(int count);
  Sequence GuideShopLater();
  void SetX2Usable(bool usable);
  bool doubled_ = false;
};

// Explains a mission type the first time a level of that type starts.
class MenuObjective : public Component {
 public:
  Handle<Label> textMission;
  // Opens unless this type was explained before; the screen object is this component's.
  void Show(GameBrainPhysics::MissionType type);
};

// Shows one screen of the physics scene and hides the others.
class PhysicsScreens : public Component {
 public:
  Handle<GameObject> home, playing, pause, hint, ending, selection, shop, objective;
  // Opens the lucky wheel; the shop's wheel buttons use it.
  static inline std::function<void()> openLuckyWheel;

  void Open(GameObject* screen, bool exclusive = true);
  void Close(GameObject* screen);
  // Home's play button: the level selection at its first page.
  void Play();
  void GoHome();
  void OpenShop();
  // The home screen's first opening in a run: a notification reward, else the coin gift.
  static inline bool IsShowedSplash = false;
  void ShowHome();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnShowFinishLevelUI(const GameBrainPhysics::EventShowFinishLevelUI& e);
};

GameObject* AddHomeScreen(Scene& scene, PhysicsScreens* screens);
GameObject* AddPlayingScreen(Scene& scene);
GameObject* AddPauseScreen(Scene& scene, PhysicsScreens* screens);
GameObject* AddHintScreen(Scene& scene);
GameObject* AddEndScreen(Scene& scene);
// The end screen's canvas, in no scene (built aside to prepare what it draws).
std::unique_ptr<GameObject> NewEndScreen();
GameObject* AddLevelSelectionScreen(Scene& scene, PhysicsScreens* screens,
                                    GameBrainPhysics::BrainPhysics_MenuLevel* menu);
GameObject* AddBallShopScreen(Scene& scene, PhysicsScreens* screens);
GameObject* AddObjectiveScreen(Scene& scene, PhysicsScreens* screens);
GameObject* AddDoubleCoinPopup(Scene& scene,
                               GameBrainPhysics::BrainPhysics_PopupFreeDoubleCoin* popup);
GameObject* AddBonusMoneyPopup(Scene& scene, GameBrainPhysics::BrainPhysics_PopupBonusMoney* popup);
// A round sound switch showing the stored state, `size` design pixels wide.
GameObject* AddSoundSwitch(GameObject* parent, Vec2 at, float size);
// The in-game ball choice: the owned skins as a strip over the playing screen.
void AddBallChoicePanel(GameObject* playingScreen, PhysicsScreens* screens);
std::vector<DialogTemplate> PhysicsDialogTemplates();

}  // namespace physics_scene
