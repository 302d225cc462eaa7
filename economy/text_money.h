#pragma once
// A balance label: shows the wallet's balance in N0 and, on every change, a short effect with
// the change under textEffectPosition.

#include <string>

#include "core/shared_events.h"
#include "platform/engine/game_object.h"

class Label;

class TextMoney : public Component {
 public:
  Handle<GameObject> textEffectPosition;
  std::string changeAmountEffectTemplate;  // a template holding a ChangeMoneyAmountEffect
  Handle<Label> textMesh;

  void OnMoneyChange(const ::OnMoneyChange& e);
  void Refresh();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
};
