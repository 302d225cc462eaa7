#pragma once
// The physics game's scene: its screens over the board and the flow between them. Each
// screen's layout is in a file of its own; the flow fills the game manager's seams.

#include <string>

#include "games/physics/events.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/sequence.h"

class Label;
class Image;

namespace physics_scene {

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
  Sequence SplashEffect();
};

// The end screen: one to three stars, the lines and time against their goals.
class MenuEnding : public Component {
 public:
  Handle<GameObject> stars[3];
  Handle<Label> textFinishTime, textFinishLines;
  int successCount = 0;

  void Show(const GameBrainPhysics::EventShowFinishLevelUI& e);

 private:
  Sequence RevealStars(int count);
};

// Shows one screen of the physics scene and hides the others.
class PhysicsScreens : public Component {
 public:
  Handle<GameObject> home, playing, pause, hint, ending;

  void Open(GameObject* screen, bool exclusive = true);
  void Close(GameObject* screen);
  // Home's play button: the first level without stars, level 1 on a fresh start.
  void Play();
  void GoHome();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnShowFinishLevelUI(const GameBrainPhysics::EventShowFinishLevelUI& e);
  void OnBack(const GameBrainPhysics::Event_OnClickButtonBack& e);
};

GameObject* AddHomeScreen(Scene& scene, PhysicsScreens* screens);
GameObject* AddPlayingScreen(Scene& scene);
GameObject* AddPauseScreen(Scene& scene, PhysicsScreens* screens);
GameObject* AddHintScreen(Scene& scene);
GameObject* AddEndScreen(Scene& scene);

}  // namespace physics_scene
