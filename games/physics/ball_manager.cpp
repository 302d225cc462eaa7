/*
 * Keeps the catalogue of skins and the list of owned keys, and paints the balls of a level from
 * them. Choosing a skin stores its key and triggers an event, which comes back through the
 * listener added in Start and ends in PaintBalls. PaintBalls reads the stored key again and turns
 * it into a sprite through SetSkin, with the two default sprites as the last resort. The owned
 * list is read from the preferences once, in Awake, and passed back whole when a skin is added.
 */
#include "games/physics/ball_manager.h"

#include <algorithm>

#include "games/physics/ball_art.h"
#include "games/physics/custom_event_tracker.h"
#include "games/physics/level_behaviours.h"
#include "games/physics/player_pref_manager.h"
#include "platform/engine/random.h"
#include "platform/engine/scene.h"
#include "platform/physics2d/circle_collider_2d.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace GameBrainPhysics {

void BrainPhysics_BallManager::Awake() {
  if (ballSprites.empty()) ballSprites = BrainPhysics_BallArt::Catalogue();
  if (defaultBallSprite.empty()) defaultBallSprite = BrainPhysics_BallArt::DefaultSprites();
  ballsBoughtData_ = BrainPhysics_PlayerPrefManager::GetBallBoughtData();
  if (ballsBoughtData_.empty()) {
    // the free skins are owned from the start; the list is stored with the first one obtained
    for (const auto& [key, ball] : ballSprites) {
      if (ball.buyType == BuyType::None) ballsBoughtData_.push_back(key);
    }
    // The first free skin in catalogue order becomes the one in use. Start adds the listeners
    // later, so this event does not paint through them; the balls get their skins on
    // EventGameInit.
    if (!ballsBoughtData_.empty()) SelectCurrentBall(ballsBoughtData_.front());
  }
  allBallKeys.clear();
  for (const auto& entry : ballSprites) allBallKeys.push_back(entry.first);
}

void BrainPhysics_BallManager::Start() {
  EventManager::Instance()->AddListener<BrainPhysics_OnChooseBall>(
      this, &BrainPhysics_BallManager::OnChooseBall);
  EventManager::Instance()->AddListener<EventGameInit>(this, &BrainPhysics_BallManager::OnGameInit);
}

void BrainPhysics_BallManager::OnDestroy() {
  // Takes back both registrations made in Start, so the event manager is not left with callbacks
  // into a destroyed object.
  EventManager::Instance()->RemoveListener<BrainPhysics_OnChooseBall>(
      this, &BrainPhysics_BallManager::OnChooseBall);
  EventManager::Instance()->RemoveListener<EventGameInit>(this,
                                                          &BrainPhysics_BallManager::OnGameInit);
}

void BrainPhysics_BallManager::OnChooseBall(const BrainPhysics_OnChooseBall&) {
  PaintBalls();
}
void BrainPhysics_BallManager::OnGameInit(const EventGameInit&) {
  PaintBalls();
}

void BrainPhysics_BallManager::PaintBalls() {
  // GetDefaultSprite flips this flag before it picks, so starting at true hands out sprite 0
  // first, then 1, then 0. Without the reset a repaint could swap the fallback skins of two balls.
  DefaultSpriteFlag = true;
  for (BrainPhysics_Ball* ball : FindObjectsOfType<BrainPhysics_Ball>()) {
    GameObject* object = ball->gameObject();
    // the skin is a child picture over the ball's flat disc, sized to its collider
    Transform* skinTransform = object->transform().Find("Skin");
    GameObject* skin = skinTransform ? &skinTransform->gameObject() : nullptr;
    SpriteRenderer* renderer = nullptr;
    // A repaint reuses the child made by the first one, so skins do not pile up on a ball.
    if (!skin) {
      skin = GameObject::Create("Skin");
      skin->transform().SetParent(&object->transform(), false);
      renderer = skin->AddComponent<SpriteRenderer>();
      float radius = 0.5f;
      if (auto* circle = object->GetComponent<CircleCollider2D>()) radius = circle->radius;
      // A skin sprite is one world unit across, so the scale is the diameter: a radius of 0.3
      // gives 0.6, and a ball without a circle collider gets 1.
      skin->transform().SetLocalScale({radius * 2, radius * 2, 1});
    } else {
      renderer = skin->GetComponent<SpriteRenderer>();
    }
    if (auto* mesh = object->GetComponent<MeshRenderer>())
      renderer->sortingOrder = mesh->sortingOrder + 1;
    // The second ball draws its skin anew at each repaint, so it can change when the player picks
    // another skin.
    if (object->name() == "Ball2") {
      SetBallSprite2(renderer);
    } else {
      SetBallSrite(renderer);
    }
    // The flat disc shows only while no sprite could be found; otherwise it would stay visible
    // behind the skin.
    if (auto* mesh = object->GetComponent<MeshRenderer>()) mesh->SetEnabled(!renderer->sprite);
  }
}

void BrainPhysics_BallManager::SetSkin(SpriteRenderer* renderer, const std::string& key) {
  if (!renderer) return;
  SpritePtr sprite;
  if (const BallSprite* ball = GetBallSprite(key)) sprite = ball->sprite;
  // Asked only when the key gave no sprite, because each call moves the alternation on by one.
  if (!sprite) sprite = GetDefaultSprite();
  if (sprite) renderer->sprite = sprite;  // otherwise the ball keeps what it had
}

void BrainPhysics_BallManager::SetBallSrite(SpriteRenderer* renderer) {
  SetSkin(renderer, BrainPhysics_PlayerPrefManager::GetCurrentBallUse());
}

void BrainPhysics_BallManager::SetBallSprite2(SpriteRenderer* renderer) {
  SetSkin(renderer, GetRandomBallSpriteKey(BrainPhysics_PlayerPrefManager::GetCurrentBallUse()));
}

void BrainPhysics_BallManager::SelectCurrentBall(const std::string& key) {
  // Stored before the event, because the listener's repaint reads the key back from the
  // preferences and would otherwise paint the previous skin.
  BrainPhysics_PlayerPrefManager::SetCurrentBallUse(key);
  EventManager::Instance()->TriggerEvent(BrainPhysics_OnChooseBall(key));
  BrainPhysics_CustomEventTracker::AddEventChooseBall(key);
  if (onBallsChanged) onBallsChanged();
}

void BrainPhysics_BallManager::BuyBall(const std::string& key, bool IsShowCongrat) {
  // Takes no payment; the caller settles that first. Ownership is recorded before the selection
  // because SelectCurrentBall runs onBallsChanged, and a refresh there must already find the key
  // owned.
  AddBoughtBall(key);
  SelectCurrentBall(key);
  if (IsShowCongrat && showCongrat) {
    const BallSprite* ball = GetBallSprite(key);
    showCongrat(ball ? ball->sprite : nullptr, "CLAIM");
  }
}

void BrainPhysics_BallManager::AddBoughtBall(const std::string& key) {
  // A key owned already is neither added twice nor stored again.
  if (IsBallBought(key)) return;
  ballsBoughtData_.push_back(key);
  BrainPhysics_PlayerPrefManager::AddNewBoughtBall(ballsBoughtData_);
}

bool BrainPhysics_BallManager::IsBallBought(const std::string& key) const {
  return std::find(ballsBoughtData_.begin(), ballsBoughtData_.end(), key) != ballsBoughtData_.end();
}

bool BrainPhysics_BallManager::IsBallChoosed(const std::string& key) const {
  return BrainPhysics_PlayerPrefManager::GetCurrentBallUse() == key;
}

// The pointer leads into ballSprites and is valid only until that vector changes.
const BallSprite* BrainPhysics_BallManager::GetBallSprite(const std::string& key) const {
  for (const auto& entry : ballSprites) {
    if (entry.first == key) return &entry.second;
  }
  return nullptr;
}

// Takes the first key in catalogue order that is not owned: with A and B owned out of A, B and C,
// it returns C. Empty once all are owned.
std::optional<std::string> BrainPhysics_BallManager::GetRandomBallkey() const {
  for (const std::string& key : allBallKeys) {
    if (!IsBallBought(key)) return key;
  }
  return std::nullopt;
}

// Owned skins stay in the draw, so the result can be one the player already has.
std::optional<std::string> BrainPhysics_BallManager::GetRandomLuckyBall() const {
  if (allBallKeys.empty()) return std::nullopt;
  return allBallKeys[Random::Range(0, static_cast<int>(allBallKeys.size()))];
}

std::string BrainPhysics_BallManager::GetRandomBallSpriteKey(
    const std::string& ignoreSprite) const {
  // Works on a copy, so leaving out the ignored key does not take it from the owned list.
  std::vector<std::string> others = ballsBoughtData_;
  auto found = std::find(others.begin(), others.end(), ignoreSprite);
  if (found != others.end()) others.erase(found);
  if (others.empty()) return "null";  // no catalogue key: the fallback skin follows
  return others[Random::Range(0, static_cast<int>(others.size()))];
}

SpritePtr BrainPhysics_BallManager::GetDefaultSprite() {
  if (defaultBallSprite.size() < 2) return nullptr;
  DefaultSpriteFlag = !DefaultSpriteFlag;
  return DefaultSpriteFlag ? defaultBallSprite[1] : defaultBallSprite[0];
}

}  // namespace GameBrainPhysics
