#pragma once
// Base of components that react to newly applied remote settings: subscribes its handler on
// the persistent bus when it is created. Derived classes that override Awake or OnDestroy
// call these first.

#include "core/shared_events.h"
#include "platform/engine/game_object.h"

class RemoteSettingsChild : public Component {
 public:
  virtual void OnRemoteConfigLoaded(const ::OnRemoteConfigLoaded& e);

 protected:
  void Awake() override;
  void OnDestroy() override;
};
