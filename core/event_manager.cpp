#include "core/event_manager.h"

#include <algorithm>

#include "platform/engine/scene.h"

size_t ListenerKeyHash::operator()(const ListenerKey& k) const {
  size_t h = std::hash<const void*>()(k.receiver);
  for (unsigned char b : k.handler) h = h * 131 + b;
  return h;
}

void BaseEventManager::AddListener(std::type_index type, const ListenerKey& key, Wrapper wrapper) {
  if (delegateLookUpGroup.count(key)) return;  // at most once per set
  auto shared = std::make_shared<const Wrapper>(std::move(wrapper));
  delegateLookUpGroup.emplace(key, shared);
  auto& entry = delegateExecuteGroup[type];
  auto list = entry ? std::make_shared<WrapperList>(*entry) : std::make_shared<WrapperList>();
  list->push_back(shared);
  entry = std::move(list);
}

void BaseEventManager::TriggerEvent(const IEventParameterBase& eventParam) {
  auto it = delegateExecuteGroup.find(typeid(eventParam));
  if (it == delegateExecuteGroup.end()) return;
  std::shared_ptr<const WrapperList> current = it->second;  // stays valid whatever listeners do
  for (const auto& wrapper : *current) (*wrapper)(eventParam);
}

void BaseEventManager::RemoveListener(std::type_index type, const ListenerKey& key) {
  auto found = delegateLookUpGroup.find(key);
  if (found == delegateLookUpGroup.end()) return;
  auto entry = delegateExecuteGroup.find(type);
  if (entry == delegateExecuteGroup.end()) return;
  auto list = std::make_shared<WrapperList>(*entry->second);
  std::erase(*list, found->second);
  if (list->empty()) {
    delegateExecuteGroup.erase(entry);
  } else {
    entry->second = std::move(list);
  }
  delegateLookUpGroup.erase(found);
}

bool BaseEventManager::IsListenerRegistered(const ListenerKey& key) const {
  return delegateLookUpGroup.count(key) > 0;
}

void BaseEventManager::RemoveAllListeners() {
  delegateExecuteGroup.clear();
  delegateLookUpGroup.clear();
}

EventManager* EventManager::Instance() {
  static EventManager* instance = new EventManager();  // lives until the process ends
  return instance;
}

EventManager::EventManager() {
  SceneManager::AddSceneUnloadedListener([this](const Scene&) { SceneUnLoaded(); });
}

void EventManager::TriggerEvent(const IEventParameterBase& eventParam) {
  BaseEventManager::TriggerEvent(eventParam);
  dontDestroyEventManager.TriggerEvent(eventParam);
}

void EventManager::RemoveListener(std::type_index type, const ListenerKey& key) {
  dontDestroyEventManager.RemoveListener(type, key);
  BaseEventManager::RemoveListener(type, key);
}

bool EventManager::IsListenerRegistered(const ListenerKey& key) const {
  return BaseEventManager::IsListenerRegistered(key) ||
         dontDestroyEventManager.IsListenerRegistered(key);
}

void EventManager::RemoveAllListeners() {
  dontDestroyEventManager.RemoveAllListeners();
  BaseEventManager::RemoveAllListeners();
}

void EventManager::SceneUnLoaded() {
  BaseEventManager::RemoveAllListeners();
}
