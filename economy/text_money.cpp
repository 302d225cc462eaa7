/*
 * Keeps a label equal to the wallet's balance by rereading it from MoneyManager on waking, on
 * enabling and on each money event, so the event's own amount feeds only the effect.
 */
#include "economy/text_money.h"

#include "economy/change_money_amount_effect.h"
#include "economy/money_format.h"
#include "economy/money_manager.h"
#include "platform/engine/templates.h"
#include "platform/ui/label.h"

void TextMoney::Awake() {
  if (!textMesh) textMesh = GetComponent<Label>();
  Refresh();
  // on the scene set, so the subscription ends with the scene
  EventManager::Instance()->AddListener<::OnMoneyChange>(this, &TextMoney::OnMoneyChange);
}

void TextMoney::OnDestroy() {
  // The leading :: picks the event type, which the method of the same name hides inside this
  // class.
  EventManager::Instance()->RemoveListener<::OnMoneyChange>(this, &TextMoney::OnMoneyChange);
}

void TextMoney::OnEnable() {
  Refresh();
}

void TextMoney::Refresh() {
  if (textMesh) textMesh->SetText(MoneyFormat::N0(MoneyManager::Instance()->GetMoney()));
}

void TextMoney::OnMoneyChange(const ::OnMoneyChange& e) {
  // Comes before the early return, so the balance is redrawn even where no effect is set up.
  Refresh();
  if (changeAmountEffectTemplate.empty() || !textEffectPosition) return;
  GameObject* effect = Templates::Instantiate(changeAmountEffectTemplate, textEffectPosition.get());
  if (!effect) return;
  effect->transform().SetLocalPosition({0, 0, 0});
  effect->transform().SetLocalScale(1);
  if (auto* change = effect->GetComponent<ChangeMoneyAmountEffect>()) change->Init(e.amount);
}
