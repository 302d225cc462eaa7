/*
 * Init sets the text, then starts the rise, the fade and the delayed destruction together, all
 * timed from liveDuration.
 */
#include "economy/change_money_amount_effect.h"

#include "economy/money_format.h"
#include "platform/engine/tween.h"
#include "platform/ui/label.h"

void ChangeMoneyAmountEffect::Init(int amount) {
  if (text) text->SetText(MoneyFormat::Change(amount));
  GameObject* view = gameObject();
  Vec3 start = view->transform().localPosition();
  Tweens::LocalMove(view, {start.x, start.y + rise, start.z}, liveDuration).SetEase(Ease::OutCubic);
  // With the default 2 s, the text stays solid for 1 s and fades over the last second.
  if (text) Tweens::Fade(text->gameObject(), 0, liveDuration * 0.5f).SetDelay(liveDuration * 0.5f);
  Destroy(view, liveDuration);
}
