/*
 * Keeps each registration in two maps that must agree: one from listener key to entry, for
 * duplicates and removal, and one from record type to the list a trigger walks. Lists are copied
 * on change, so within one set a listener added during a trigger is first called by the next one,
 * while a listener removed during it can still get the current call. EventManager is itself the
 * scene set and holds the persistent set as a member.
 */
#include "core/event_manager.h"

#include <algorithm>

#include "platform/engine/scene.h"

size_t ListenerKeyHash::operator()(const ListenerKey& k) const {
  size_t h = std::hash<const void*>()(k.receiver);
  // Folds the handler bytes in order: bytes 1 then 2 turn h into (h * 131 + 1) * 131 + 2. Overflow
  // just wraps, as size_t is unsigned.
  for (unsigned char b : k.handler) h = h * 131 + b;
  return h;
}

void BaseEventManager::AddListener(std::type_index type, const ListenerKey& key, Entry entry) {
  if (auto found = delegateLookUpGroup.find(key); found != delegateLookUpGroup.end()) {
    if (found->second.entry->IsAlive()) return;  // at most once per set
    // the receiver died without removing itself; a new one now lives at its address
    LookUp dead = found->second;
    // Erasing destroys the map node, so the type and entry needed by the next line come from the
    // copy.
    delegateLookUpGroup.erase(found);
    Erase(dead.type, dead.entry);
  }
  auto shared = std::make_shared<const Entry>(std::move(entry));
  delegateLookUpGroup.emplace(key, LookUp{type, shared});
  auto& list = delegateExecuteGroup[type];
  auto grown = list ? std::make_shared<WrapperList>(*list) : std::make_shared<WrapperList>();
  grown->push_back(shared);
  list = std::move(grown);
}

void BaseEventManager::TriggerEvent(const IEventParameterBase& eventParam) {
  auto it = delegateExecuteGroup.find(typeid(eventParam));
  if (it == delegateExecuteGroup.end()) return;
  std::shared_ptr<const WrapperList> current = it->second;  // stays valid whatever listeners do
  bool sawDead = false;
  for (const auto& entry : *current) {
    if (entry->IsAlive()) {
      entry->call(eventParam);
    } else {
      sawDead = true;
    }
  }
  // Swept after the loop, so dead entries cost one pass over the lookup map however many were met.
  if (sawDead) DropDeadEntries(typeid(eventParam));
}

void BaseEventManager::Erase(std::type_index type, const std::shared_ptr<const Entry>& entry) {
  auto found = delegateExecuteGroup.find(type);
  if (found == delegateExecuteGroup.end()) return;
  auto list = std::make_shared<WrapperList>(*found->second);
  std::erase(*list, entry);
  // An empty list must not stay, since RecordClassCount() counts the map's keys.
  if (list->empty()) {
    delegateExecuteGroup.erase(found);
  } else {
    found->second = std::move(list);
  }
}

void BaseEventManager::DropDeadEntries(std::type_index type) {
  std::erase_if(delegateLookUpGroup, [&](const auto& item) {
    const LookUp& lookUp = item.second;
    if (lookUp.type != type || lookUp.entry->IsAlive()) return false;
    // Safe inside erase_if because Erase changes only the execute map, not the one being walked.
    Erase(type, lookUp.entry);
    return true;
  });
}

void BaseEventManager::RemoveListener(std::type_index type, const ListenerKey& key) {
  auto found = delegateLookUpGroup.find(key);
  if (found == delegateLookUpGroup.end() || found->second.type != type) return;
  LookUp removed = found->second;
  delegateLookUpGroup.erase(found);
  Erase(removed.type, removed.entry);
}

bool BaseEventManager::IsListenerRegistered(const ListenerKey& key) const {
  auto found = delegateLookUpGroup.find(key);
  return found != delegateLookUpGroup.end() && found->second.entry->IsAlive();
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

// Duplicates are checked per set, so a listener registered in both is called twice.
void EventManager::TriggerEvent(const IEventParameterBase& eventParam) {
  BaseEventManager::TriggerEvent(eventParam);
  dontDestroyEventManager.TriggerEvent(eventParam);
}

void EventManager::RemoveListener(std::type_index type, const ListenerKey& key) {
  // The caller does not say which set holds the listener, so both are tried.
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
  // The qualified call matters: the override would empty the persistent set too.
  BaseEventManager::RemoveAllListeners();
}
