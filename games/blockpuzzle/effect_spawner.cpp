/*
 * Plays short effects from a pool of instances per type. SpawnEffect takes an instance that is
 * switched off, or makes one, then moves it and switches it on; that starts PooledEffect's run,
 * which ends by switching the object off again. The active flag is what marks an instance as free.
 */
#include "games/blockpuzzle/effect_spawner.h"

#include "platform/engine/templates.h"
#include "platform/engine/tween.h"

namespace SGameBlockPuzzle {

void PooledEffect::OnEnable() {
  StartSequence(Play());
}

Sequence PooledEffect::Play() {
  GameObject* self = gameObject();
  Tweens::Kill(self);
  transform().SetLocalScale(fromScale);
  Tweens::Scale(self, toScale, liveDuration);
  // The last run faded to 0, so a reused effect would stay invisible without this.
  for (auto& c : self->components()) {
    if (auto* fadable = dynamic_cast<Fadable*>(c.get())) fadable->SetAlpha(1);
  }
  Tweens::Fade(self, 0, liveDuration).SetEase(Ease::InQuad);
  co_await WaitForSeconds(liveDuration);
  self->SetActive(false);
}

GameObject* EffectSpawner::SpawnEffect(EffectType type, Vec3 position) {
  auto found = effectCollection.find(type);
  if (found == effectCollection.end() || found->second.empty()) return nullptr;
  std::vector<Handle<GameObject>>& instances = pool_[type];
  // Destroyed instances are dropped first, because the loop below dereferences each handle.
  std::erase_if(instances, [](const Handle<GameObject>& h) { return !h; });
  GameObject* effect = nullptr;
  for (Handle<GameObject>& instance : instances) {
    if (!instance->activeSelf()) {
      effect = instance.get();
      break;
    }
  }
  if (!effect) {
    effect = Templates::Instantiate(found->second, gameObject());
    if (!effect) return nullptr;
    // Switched off so that SetActive below starts the run with the position already set, as for a
    // reused instance.
    effect->SetActive(false);
    instances.emplace_back(effect);
  }
  effect->transform().SetPosition({position.x, position.y, -6});
  effect->SetActive(true);
  return effect;
}

void EffectSpawner::SpawnEffects(EffectType type, std::vector<Vec3> positions, float interval,
                                 std::function<void()> onDone) {
  StartSequence(IESpawnEffects(type, std::move(positions), interval, std::move(onDone)));
}

Sequence EffectSpawner::IESpawnEffects(EffectType type, std::vector<Vec3> positions, float interval,
                                       std::function<void()> onDone) {
  for (const Vec3& position : positions) {
    SpawnEffect(type, position);
    // Waits after the last one too: three positions at 0.1 reach onDone after about 0.3 seconds.
    co_await WaitForSeconds(interval);
  }
  if (onDone) onDone();
}

size_t EffectSpawner::PoolSize(EffectType type) const {
  auto found = pool_.find(type);
  return found == pool_.end() ? 0 : found->second.size();
}

}  // namespace SGameBlockPuzzle
