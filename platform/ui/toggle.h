#pragma once
// An on/off widget: a click flips it; its `graphic` (a check mark) shows while on.

#include <functional>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/input/pointer_events.h"

class Toggle : public Component, public IPointerClickHandler {
 public:
  bool interactable = true;
  Handle<GameObject> graphic;  // shown while on

  bool isOn() const { return isOn_; }
  // Changes the state and tells the listeners when it changed.
  void SetIsOn(bool on);
  // Changes the state silently (restoring a saved setting).
  void SetIsOnWithoutNotify(bool on);
  void AddOnValueChanged(std::function<void(bool)> listener);
  void RemoveAllOnValueChanged() { listeners_.clear(); }
  bool IsInteractable() const;

  void OnPointerClick(const PointerEventData& data) override;

 protected:
  void Awake() override { ShowGraphic(); }

 private:
  void ShowGraphic();
  bool isOn_ = false;
  std::vector<std::function<void(bool)>> listeners_;
};
