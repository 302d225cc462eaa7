#pragma once
// The one typed publish/subscribe bus. A record's exact class is its event; listeners are
// (receiver, handler) pairs held in a scene set, emptied whenever a scene is unloaded, or in
// a persistent set. A trigger runs the scene listeners, then the persistent ones, in the
// order they were first added.
//
//   EventManager::Instance()->AddListener<OnMoneyChange>(this, &TextMoney::OnMoneyChange);
//   EventManager::Instance()->TriggerEvent(OnMoneyChange{.amount = 5});

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/object.h"

// Marker base of every event record.
class IEventParameterBase {
 public:
  virtual ~IEventParameterBase() = default;
};

// Identity of a listener: the receiving object and the handler.
struct ListenerKey {
  const void* receiver = nullptr;
  std::array<unsigned char, 16> handler{};
  bool operator==(const ListenerKey&) const = default;
};

struct ListenerKeyHash {
  size_t operator()(const ListenerKey& k) const;
};

class BaseEventManager {
 public:
  // The listener type: a handler of one record class T, bound to its receiver.
  template <class T>
  class EventDelegate {
   public:
    template <class C>
    EventDelegate(C* receiver, void (C::*handler)(const T&)) {
      static_assert(sizeof(handler) <= sizeof(key_.handler), "handler pointer too large");
      key_.receiver = receiver;
      std::memcpy(key_.handler.data(), &handler, sizeof(handler));
      if constexpr (std::is_base_of_v<Object, C>) {
        // a destroyed receiver is skipped rather than called
        Handle<C> alive(receiver);
        call_ = [alive, handler](const T& e) {
          if (C* r = alive.get()) (r->*handler)(e);
        };
        // a dead receiver's entry must not keep the place of a new one at the same address
        isAlive_ = [alive] { return alive.get() != nullptr; };
      } else {
        call_ = [receiver, handler](const T& e) { (receiver->*handler)(e); };
      }
    }
    EventDelegate(void (*function)(const T&)) {  // NOLINT: plain functions are listeners too
      std::memcpy(key_.handler.data(), &function, sizeof(function));
      call_ = function;
    }
    const ListenerKey& key() const { return key_; }
    void operator()(const T& e) const { call_(e); }
    // False once an engine object receiver is destroyed; plain receivers are always alive.
    std::function<bool()> liveness() const { return isAlive_; }

   private:
    ListenerKey key_;
    std::function<void(const T&)> call_;
    std::function<bool()> isAlive_;
  };

  virtual ~BaseEventManager() = default;

  bool IsDebug = true;

  template <class T>
  void AddListener(EventDelegate<T> eventDelegate) {
    ListenerKey key = eventDelegate.key();
    auto alive = eventDelegate.liveness();
    AddListener(typeid(T), key, Entry{Wrap(std::move(eventDelegate)), std::move(alive)});
  }
  template <class T>
  void RemoveListener(const EventDelegate<T>& eventDelegate) {
    RemoveListener(typeid(T), eventDelegate.key());
  }
  template <class T>
  bool IsListenerRegistered(const EventDelegate<T>& eventDelegate) const {
    return IsListenerRegistered(eventDelegate.key());
  }
  // Dispatches on the record's exact run-time class.
  virtual void TriggerEvent(const IEventParameterBase& eventParam);
  virtual void RemoveAllListeners();

  // Number of record classes with listeners (an entry exists only while it has one).
  size_t RecordClassCount() const { return delegateExecuteGroup.size(); }

 protected:
  // The internal wrapper: converts the record back to its class and calls the listener.
  using Wrapper = std::function<void(const IEventParameterBase&)>;
  // One registration: the wrapper and whether its receiver still lives (empty: always).
  struct Entry {
    Wrapper call;
    std::function<bool()> alive;
    bool IsAlive() const { return !alive || alive(); }
  };
  using WrapperList = std::vector<std::shared_ptr<const Entry>>;

  template <class T>
  static Wrapper Wrap(EventDelegate<T> listener) {
    return [listener = std::move(listener)](const IEventParameterBase& e) {
      listener(static_cast<const T&>(e));
    };
  }

  virtual void AddListener(std::type_index type, const ListenerKey& key, Entry entry);
  virtual void RemoveListener(std::type_index type, const ListenerKey& key);
  virtual bool IsListenerRegistered(const ListenerKey& key) const;

 private:
  struct LookUp {
    std::type_index type;
    std::shared_ptr<const Entry> entry;
  };
  void Erase(std::type_index type, const std::shared_ptr<const Entry>& entry);
  void DropDeadEntries(std::type_index type);

  // Lists are replaced, never changed in place, so a trigger walks the list it started with
  // (no copy) while listeners add or remove others.
  std::unordered_map<std::type_index, std::shared_ptr<const WrapperList>> delegateExecuteGroup;
  std::unordered_map<ListenerKey, LookUp, ListenerKeyHash> delegateLookUpGroup;
};

class EventManager : public BaseEventManager {
 public:
  static EventManager* Instance();

  template <class T>
  void AddListener(EventDelegate<T> eventDelegate, bool IsDontDestroyOnLoad = false) {
    ListenerKey key = eventDelegate.key();
    auto alive = eventDelegate.liveness();
    Entry entry{Wrap(std::move(eventDelegate)), std::move(alive)};
    if (IsDontDestroyOnLoad) {
      dontDestroyEventManager.AddListenerTo(typeid(T), key, std::move(entry));
    } else {
      BaseEventManager::AddListener(typeid(T), key, std::move(entry));
    }
  }
  template <class T, class C>
  void AddListener(C* receiver, void (C::*handler)(const T&), bool IsDontDestroyOnLoad = false) {
    AddListener<T>(EventDelegate<T>(receiver, handler), IsDontDestroyOnLoad);
  }
  template <class T>
  void RemoveListener(const EventDelegate<T>& eventDelegate) {
    RemoveListener(typeid(T), eventDelegate.key());
  }
  template <class T, class C>
  void RemoveListener(C* receiver, void (C::*handler)(const T&)) {
    RemoveListener<T>(EventDelegate<T>(receiver, handler));
  }
  template <class T>
  bool IsListenerRegistered(const EventDelegate<T>& eventDelegate) const {
    return IsListenerRegistered(eventDelegate.key());
  }
  template <class T, class C>
  bool IsListenerRegistered(C* receiver, void (C::*handler)(const T&)) const {
    return IsListenerRegistered<T>(EventDelegate<T>(receiver, handler));
  }

  void TriggerEvent(const IEventParameterBase& eventParam) override;
  void RemoveAllListeners() override;

  class DontDestroyEventManager : public BaseEventManager {
   public:
    void AddListenerTo(std::type_index type, const ListenerKey& key, Entry entry) {
      BaseEventManager::AddListener(type, key, std::move(entry));
    }
    friend class EventManager;
  };
  // The persistent set, and the scene set as seen alone (for tests and tools).
  const BaseEventManager& PersistentSet() const { return dontDestroyEventManager; }
  size_t SceneRecordClassCount() const { return BaseEventManager::RecordClassCount(); }

 protected:
  void RemoveListener(std::type_index type, const ListenerKey& key) override;
  bool IsListenerRegistered(const ListenerKey& key) const override;

 private:
  EventManager();
  void SceneUnLoaded();

  DontDestroyEventManager dontDestroyEventManager;
};
