#pragma once
// Places the particle effects on the board. Instances come from a pool per type: a spent
// effect switches itself off and is reused by the next spawn of its type.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "games/blockpuzzle/effect_type.h"
#include "platform/engine/math.h"
#include "platform/engine/sequence.h"

namespace SGameBlockPuzzle {

// An effect that plays once from when it is switched on: it grows, fades, and switches
// itself off after `liveDuration` of game time.
class PooledEffect : public Component {
 public:
  float liveDuration = 0.5f;
  float fromScale = 0.6f;
  float toScale = 1.4f;

 protected:
  void OnEnable() override;

 private:
  Sequence Play();
};

class EffectSpawner : public SingletonMono<EffectSpawner> {
 public:
  // Template name per type (layout data); a type without one spawns nothing.
  std::map<EffectType, std::string> effectCollection;

  // The effect's instance, or nullptr for a type without template.
  GameObject* SpawnEffect(EffectType type, Vec3 position);
  GameObject* SpawnEffect(EffectType type, const Transform& at) {
    return SpawnEffect(type, at.position());
  }
  // One after another, `interval` seconds of game time apart; then `onDone`.
  void SpawnEffects(EffectType type, std::vector<Vec3> positions, float interval,
                    std::function<void()> onDone = nullptr);
  // Instances made so far of a type (live and resting).
  size_t PoolSize(EffectType type) const;

  static void Spawn(EffectType type, Vec3 position) {
    if (EffectSpawner* spawner = Instance()) spawner->SpawnEffect(type, position);
  }

 private:
  Sequence IESpawnEffects(EffectType type, std::vector<Vec3> positions, float interval,
                          std::function<void()> onDone);
  std::map<EffectType, std::vector<Handle<GameObject>>> pool_;
};

}  // namespace SGameBlockPuzzle
