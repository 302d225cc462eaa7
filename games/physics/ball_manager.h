#pragma once
// The ball skins: the catalogue, the skins the player owns and the one in use, and painting
// the balls of a level with them.

#include <optional>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "games/physics/ball_sprite.h"
#include "games/physics/events.h"

class SpriteRenderer;

namespace GameBrainPhysics {

class BrainPhysics_BallManager : public SingletonMono<BrainPhysics_BallManager> {
 public:
  std::vector<SpritePtr> defaultBallSprite;
  BallSpriteData ballSprites;
  std::vector<std::string> allBallKeys;
  bool DefaultSpriteFlag = true;
  // Opens the reward popup for a skin; empty: no popup.
  std::function<void(SpritePtr, const std::string&)> showCongrat;
  // Runs after the owned list or the selection changed (the shop's refresh).
  std::function<void()> onBallsChanged;

  const std::vector<std::string>& BallsBoughtData() const { return ballsBoughtData_; }

  void SetBallSrite(SpriteRenderer* renderer);
  void SetBallSprite2(SpriteRenderer* renderer);
  void SelectCurrentBall(const std::string& key);
  void BuyBall(const std::string& key, bool IsShowCongrat);
  void AddBoughtBall(const std::string& key);
  bool IsBallBought(const std::string& key) const;
  bool IsBallChoosed(const std::string& key) const;
  const BallSprite* GetBallSprite(const std::string& key) const;
  std::optional<std::string> GetRandomBallkey() const;
  std::optional<std::string> GetRandomLuckyBall() const;
  std::string GetRandomBallSpriteKey(const std::string& ignoreSprite) const;
  SpritePtr GetDefaultSprite();
  // Gives every ball of the level on the board its skin.
  void PaintBalls();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnChooseBall(const BrainPhysics_OnChooseBall& e);
  void OnGameInit(const EventGameInit& e);
  void SetSkin(SpriteRenderer* renderer, const std::string& key);

  std::vector<std::string> ballsBoughtData_;
};

}  // namespace GameBrainPhysics
