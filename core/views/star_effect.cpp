/*
 * ShowStars hides the stars and starts a sequence that pops them in one at a time. The end time is
 * worked out up front, so IsRevealing needs only the clock.
 */
#include "core/views/star_effect.h"

#include <algorithm>

#include "platform/engine/templates.h"
#include "platform/engine/time.h"
#include "platform/engine/tween.h"

void StarEffect::ShowStars(int count) {
  count = std::clamp(count, 0, 3);
  // The old sequence has to stop first, or it would go on showing stars that were just hidden.
  StopSequence(running_);
  for (auto& star : stars) {
    if (star) star->SetActive(false);
  }
  running_ = StartSequence(Reveal(count));
  int shown = std::min(count, static_cast<int>(stars.size()));
  // With the default times, 3 stars take 2 * 0.25 + 0.3 = 0.8 s; the wait after the last star is
  // not counted.
  revealEnds_ =
      Time::realtimeSinceStartup() + (shown > 0 ? (shown - 1) * intervalStar + animateDuration : 0);
}

bool StarEffect::IsRevealing() const {
  return gameObject()->activeInHierarchy() && Time::realtimeSinceStartup() < revealEnds_;
}

Sequence StarEffect::Reveal(int count) {
  for (int i = 0; i < count && i < static_cast<int>(stars.size()); ++i) {
    if (GameObject* star = stars[i].get()) AnimateStar(star);
    co_await WaitForSecondsRealtime(intervalStar);
  }
}

void StarEffect::AnimateStar(GameObject* star) {
  Tweens::Kill(star);
  star->SetActive(true);
  star->transform().SetLocalScale(3.0f);
  // The callback holds a handle and its own copy of the name, so it does not depend on the star or
  // this component still being there.
  Handle<GameObject> target = star;
  std::string effect = vfxTemplate;
  Tweens::Scale(star, 1.0f, animateDuration).OnComplete([target, effect] {
    if (!target || effect.empty()) return;
    GameObject* vfx = Templates::Instantiate(effect, target.get());
    if (vfx) vfx->transform().SetLocalPosition({0, 0, 0});
  });
}
