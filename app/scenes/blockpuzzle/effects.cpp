// The effect templates of the block puzzle: flat bursts drawn by code, pooled by the spawner.

#include <algorithm>
#include <cmath>

#include "app/scenes/blockpuzzle/layout.h"
#include "games/blockpuzzle/effect_spawner.h"
#include "platform/engine/templates.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/style.h"

using namespace SGameBlockPuzzle;

namespace blockpuzzle_layout {

namespace {

// Side of the square texture in pixels; BuildEffect counts it as 160 / 100 = 1.6 world units at
// scale 1.
constexpr int kSize = 160;

unsigned char Byte(float v) {
  return static_cast<unsigned char>(std::clamp(v, 0.0f, 1.0f) * 255);
}

// A ring (inner radius > 0) or a disc, with `spikes` rays when above 0; white, tinted later.
SpritePtr Burst(const std::string& name, float inner, int spikes) {
  // A hit returns the stored sprite without looking at inner or spikes, so each name must keep to
  // one shape.
  if (Sprites::Has(name)) return Sprites::Get(name);
  std::vector<unsigned char> px(kSize * kSize * 4);
  const float half = kSize / 2.0f;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float dx = x + 0.5f - half, dy = y + 0.5f - half;
      // 0 at the centre and 1 at the middle of each side, so outer limits of 0.92 or at most 0.95
      // stay within the texture.
      const float r = std::hypot(dx, dy) / half;
      float outer = 0.92f;
      if (spikes > 0) {
        const float angle = std::atan2(dy, dx);
        // The absolute cosine peaks `spikes` times per turn, and the sixth power narrows the peaks
        // into rays: the edge swings between 0.55 and 0.95.
        outer = 0.55f + 0.4f * std::pow(std::abs(std::cos(angle * spikes / 2)), 6.0f);
      }
      // Each factor ramps over two pixels to smooth its edge: a distance of 0.025 is 2 pixels, and
      // 0.025 * 80 / 2 = 1.
      const float a = std::clamp((outer - r) * half / 2, 0.0f, 1.0f) *
                      std::clamp((r - inner) * half / 2, 0.0f, 1.0f);
      const size_t i = static_cast<size_t>((y * kSize + x) * 4);
      px[i] = px[i + 1] = px[i + 2] = 255;
      // A ring stays solid, while a disc thins outwards: at r = 0.5 alpha is 0.75, stored as 191.
      px[i + 3] = Byte(a * (inner > 0 ? 1.0f : 1.0f - 0.5f * r));
    }
  }
  return Sprites::FromPixels(name, kSize, kSize, px.data());
}

struct EffectLook {
  EffectType type;
  const char* name;
  float inner;
  int spikes;
  Color color;
  float size;  // world units at full scale
  float seconds;
};

constexpr EffectLook kEffects[] = {
    {EffectType::DestroyBlockNormal, "blockpuzzle/effect/destroy", 0, 8, Rgb(0xFFF4D6), 0.8f,
     0.45f},
    {EffectType::DropBlockEffect, "blockpuzzle/effect/drop", 0.7f, 0, Rgb(0xFFFFFF, 0.7f), 0.7f,
     0.3f},
    {EffectType::BombExpEffect, "blockpuzzle/effect/bomb", 0, 12, Rgb(0xFF8A4C), 2.6f, 0.6f},
    {EffectType::FireExplosion01, "blockpuzzle/effect/fire", 0, 6, Rgb(0xFFB03A), 1.0f, 0.45f},
    {EffectType::ElectricExplosion01, "blockpuzzle/effect/electric", 0.45f, 4, Rgb(0xB6A2FF), 1.0f,
     0.45f},
};

std::unique_ptr<GameObject> BuildEffect(const EffectLook& look) {
  auto root = GameObject::New("Effect");
  auto* renderer = root->AddComponent<SpriteRenderer>();
  renderer->sprite = Burst(look.name, look.inner, look.spikes);
  renderer->color = look.color;
  renderer->sortingOrder = 20;
  auto* effect = root->AddComponent<PooledEffect>();
  effect->liveDuration = look.seconds;
  // Turns the wanted world size into a scale of the 1.6-unit sprite: 0.8 gives 0.5, so that effect
  // grows from 0.25 to 0.5.
  const float scale = look.size / (kSize / 100.0f);
  effect->fromScale = scale * 0.5f;
  effect->toScale = scale;
  return root;
}

}  // namespace

void RegisterEffects() {
  for (const EffectLook& look : kEffects) {
    Templates::Register(look.name, [look] { return BuildEffect(look); });
  }
}

// The spawner's map from type to template.
void FillEffectCollection(EffectSpawner* spawner) {
  // Uses the same names as RegisterEffects, so a new row in kEffects reaches both the templates
  // and the spawner.
  for (const EffectLook& look : kEffects) spawner->effectCollection[look.type] = look.name;
}

}  // namespace blockpuzzle_layout
