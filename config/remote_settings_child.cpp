/*
 * Ties the subscription to the component's lifetime: Awake adds the handler and OnDestroy removes
 * it, naming the same object and method so that the entry matches.
 */
#include "config/remote_settings_child.h"

#include "core/event_manager.h"

void RemoteSettingsChild::OnRemoteConfigLoaded(const ::OnRemoteConfigLoaded&) {}

void RemoteSettingsChild::Awake() {
  EventManager::Instance()->AddListener<::OnRemoteConfigLoaded>(
      this, &RemoteSettingsChild::OnRemoteConfigLoaded, true);
}

void RemoteSettingsChild::OnDestroy() {
  // persistent listeners outlive scenes: leave no entry behind
  EventManager::Instance()->RemoveListener<::OnRemoteConfigLoaded>(
      this, &RemoteSettingsChild::OnRemoteConfigLoaded);
}
