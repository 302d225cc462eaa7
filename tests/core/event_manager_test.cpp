/*
 * Exercises the event bus through registration, removal and triggers, with listeners writing what
 * they hear into a shared text log. The bus is a single object reached through Instance(), so the
 * fixture empties it before and after each test. It keeps two listener sets: the scene set, used
 * when AddListener gets no third argument, runs first and is emptied by a scene load, while the
 * persistent set runs second and survives the load. The last tests cover receivers that die
 * without unregistering.
 */
#include "core/event_manager.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/shared_events.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"

namespace SGameBlockPuzzle {
// Shares its unqualified name with the global OnGameStart, so a test can show that the bus tells
// the two apart by class.
class OnGameStart : public IEventParameterBase {};
}  // namespace SGameBlockPuzzle

namespace {

class DerivedMoneyChange : public OnMoneyChange {};

struct Listener {
  std::string name;
  std::vector<std::string>* log;
  // An entry is name plus amount, so b hearing Money(3) logs "B:3"; comparing the whole log checks
  // who ran, how often and in what order.
  void OnMoney(const OnMoneyChange& e) { log->push_back(name + ":" + std::to_string(e.amount)); }
  void OnShared(const OnGameStart&) { log->push_back(name + ":shared"); }
  void OnPuzzle(const SGameBlockPuzzle::OnGameStart&) { log->push_back(name + ":puzzle"); }
  void Throw(const OnMoneyChange&) { throw std::runtime_error("listener failed"); }
};

class EventManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { bus->RemoveAllListeners(); }
  // The bus outlives the fixture, so the registrations of a, b and c must go before those members
  // are destroyed.
  void TearDown() override { bus->RemoveAllListeners(); }
  void Money(int amount) {
    OnMoneyChange e;
    e.amount = amount;
    bus->TriggerEvent(e);
  }
  EventManager* bus = EventManager::Instance();
  std::vector<std::string> log;
  Listener a{"A", &log}, b{"B", &log}, c{"C", &log};
};

using Log_ = std::vector<std::string>;

TEST_F(EventManagerTest, SameListenerTwiceInOneSetRunsOnceAndOneRemovalUnregisters) {
  bus->AddListener<OnMoneyChange>(&a, &Listener::OnMoney);
  bus->AddListener<OnMoneyChange>(&a, &Listener::OnMoney);
  Money(1);
  EXPECT_EQ(log, (Log_{"A:1"}));
  bus->RemoveListener<OnMoneyChange>(&a, &Listener::OnMoney);
  EXPECT_FALSE(bus->IsListenerRegistered<OnMoneyChange>(&a, &Listener::OnMoney));
  Money(2);
  EXPECT_EQ(log, (Log_{"A:1"}));
  EXPECT_EQ(bus->SceneRecordClassCount(), 0u);  // the last removal drops the class entry
}

TEST_F(EventManagerTest, ListenerInBothSetsRunsSceneCopyFirstAndOneRemovalTakesBoth) {
  bus->AddListener<OnMoneyChange>(&a, &Listener::OnMoney, true);
  bus->AddListener<OnMoneyChange>(&b, &Listener::OnMoney, false);
  bus->AddListener<OnMoneyChange>(&b, &Listener::OnMoney, true);
  // The scene set holds b and the persistent set holds a, then b. The expected log is therefore
  // B:3 from the scene set, followed by A:3 and B:3 in order of registration.
  Money(3);
  EXPECT_EQ(log, (Log_{"B:3", "A:3", "B:3"}));
  EXPECT_TRUE(bus->IsListenerRegistered<OnMoneyChange>(&a, &Listener::OnMoney));
  bus->RemoveListener<OnMoneyChange>(&b, &Listener::OnMoney);
  log.clear();
  Money(4);
  EXPECT_EQ(log, (Log_{"A:4"}));
}

TEST_F(EventManagerTest, DispatchIsByExactClass) {
  bus->AddListener<OnGameStart>(&a, &Listener::OnShared);
  bus->AddListener<SGameBlockPuzzle::OnGameStart>(&b, &Listener::OnPuzzle);
  bus->AddListener<OnMoneyChange>(&c, &Listener::OnMoney);
  bus->TriggerEvent(OnGameStart());
  bus->TriggerEvent(SGameBlockPuzzle::OnGameStart());
  bus->TriggerEvent(DerivedMoneyChange());  // a derived record is another event
  EXPECT_EQ(log, (Log_{"A:shared", "B:puzzle"}));
}

TEST_F(EventManagerTest, OrderOfRegistrationAndRemovalDuringATrigger) {
  bus->AddListener<OnMoneyChange>(&a, &Listener::OnMoney);
  // A local struct cannot reach the fixture's members, so it carries its own pointers to the bus
  // and to the listener it removes.
  struct Remover {
    EventManager* bus;
    Listener* victim;
    void On(const OnMoneyChange&) {
      bus->RemoveListener<OnMoneyChange>(victim, &Listener::OnMoney);
    }
  } remover{bus, &c};
  // Registered between a and c, so c is removed while its own call in the same trigger is still to
  // come.
  bus->AddListener<OnMoneyChange>(&remover, &Remover::On);
  bus->AddListener<OnMoneyChange>(&c, &Listener::OnMoney);
  Money(5);
  EXPECT_EQ(log, (Log_{"A:5", "C:5"}));  // removed during the trigger, still called in it
  log.clear();
  Money(6);
  EXPECT_EQ(log, (Log_{"A:6"}));
}

TEST_F(EventManagerTest, SceneUnloadEmptiesOnlyTheSceneSet) {
  Log::SetStderr(false);
  {
    Engine engine;
    SceneManager::RegisterScene("test/next", [](Scene&) {});
    bus->AddListener<OnMoneyChange>(&a, &Listener::OnMoney);
    bus->AddListener<OnMoneyChange>(&b, &Listener::OnMoney, true);
    // Leaving the current scene is what empties the scene set; the test itself removes nothing.
    // Only b, registered as persistent, hears Money(7).
    SceneManager::LoadSceneImmediate("test/next");
    Money(7);
    EXPECT_EQ(log, (Log_{"B:7"}));
    EXPECT_FALSE(bus->IsListenerRegistered<OnMoneyChange>(&a, &Listener::OnMoney));
  }
  Log::SetStderr(true);
}

TEST_F(EventManagerTest, AFailingListenerEndsThatTriggerOnly) {
  bus->AddListener<OnMoneyChange>(&a, &Listener::Throw);
  bus->AddListener<OnMoneyChange>(&b, &Listener::OnMoney);
  bus->AddListener<OnMoneyChange>(&c, &Listener::OnMoney, true);
  // The exception passes through TriggerEvent to the caller. Since a comes first in the scene set,
  // b and the persistent c are not reached, but their registrations stay.
  EXPECT_THROW(Money(8), std::runtime_error);
  EXPECT_TRUE(log.empty());  // neither the rest of the scene set nor the persistent set ran
  EXPECT_TRUE(bus->IsListenerRegistered<OnMoneyChange>(&b, &Listener::OnMoney));
}

TEST_F(EventManagerTest, DestroyedComponentReceiverIsSkipped) {
  Log::SetStderr(false);
  Engine engine;
  struct Receiver : Component {
    int* count = nullptr;
    void On(const OnMoneyChange&) { ++*count; }
  };
  int count = 0;
  auto* r = GameObject::Create("r")->AddComponent<Receiver>();
  // The counter lives in the test, so it can still be read after the receiver is destroyed.
  r->count = &count;
  bus->AddListener<OnMoneyChange>(r, &Receiver::On, true);
  Money(1);
  DestroyImmediate(r->gameObject());
  engine.Step();
  Money(1);
  EXPECT_EQ(count, 1);
  Log::SetStderr(true);
}

// A receiver destroyed without removing itself must not block a new receiver that the
// allocator places at the same address, in either set.
TEST_F(EventManagerTest, NewReceiverAtADeadReceiversAddressIsRegistered) {
  struct Receiver : Object {
    int* count = nullptr;
    void On(const OnMoneyChange&) { ++*count; }
  };
  for (bool persistent : {false, true}) {
    // Placement new into one buffer guarantees that both receivers get the same address, which two
    // heap allocations would not.
    alignas(Receiver) unsigned char place[sizeof(Receiver)];
    int first = 0, second = 0;
    auto* r = new (place) Receiver();
    r->count = &first;
    bus->AddListener<OnMoneyChange>(r, &Receiver::On, persistent);
    Money(1);
    r->~Receiver();
    EXPECT_FALSE(bus->IsListenerRegistered<OnMoneyChange>(r, &Receiver::On));

    auto* again = new (place) Receiver();
    again->count = &second;
    bus->AddListener<OnMoneyChange>(again, &Receiver::On, persistent);
    EXPECT_TRUE(bus->IsListenerRegistered<OnMoneyChange>(again, &Receiver::On));
    Money(1);
    // Both totals matter. If the dead entry blocked the new one, second would stay 0; if the dead
    // entry were still called, it would reach the new object at that address and second would
    // become 2.
    EXPECT_EQ(first, 1) << "persistent " << persistent;
    EXPECT_EQ(second, 1) << "persistent " << persistent;
    // The buffer ends with this loop pass, so the entry is removed while the receiver is still
    // alive.
    bus->RemoveListener<OnMoneyChange>(again, &Receiver::On);
    again->~Receiver();
  }
}

// Dead entries are dropped when the set is walked, so the bus does not keep them.
TEST_F(EventManagerTest, ATriggerDropsDeadReceivers) {
  struct Receiver : Object {
    void On(const OnMoneyChange&) {}
  };
  {
    Receiver r;
    bus->AddListener<OnMoneyChange>(&r, &Receiver::On);
  }
  // The receiver has died, but its entry remains until something walks the set; the trigger below
  // does so and the class entry goes with it.
  EXPECT_EQ(bus->SceneRecordClassCount(), 1u);
  Money(1);
  EXPECT_EQ(bus->SceneRecordClassCount(), 0u);
}

}  // namespace
