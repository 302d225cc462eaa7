// Event bus: a trigger with 10 listeners, and add/remove. A counting allocator shows that a
// trigger allocates nothing (the "allocs_per_trigger" counter).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/event_manager.h"
#include "core/shared_events.h"

namespace {
// Times the dispatch of one event to ten listeners, and adding then removing a listener beside
// nine others. The replaced global operator new raises this counter on each call; the trigger
// benchmark reads it before and after its loop and divides the difference by the iterations. Both
// benchmarks work on the one shared bus, so each clears it on entry and on exit.
std::atomic<long> allocations{0};
}

// The replaced new and delete below are a matching pair over malloc and free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would be taken for a failure here, so a request for 0 bytes
  // asks for 1.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct Sink {
  long total = 0;
  void On(const OnMoneyChange& e) { total += e.amount; }
};

void BM_TriggerTenListeners(benchmark::State& state) {
  EventManager* bus = EventManager::Instance();
  bus->RemoveAllListeners();
  Sink sinks[10];
  for (Sink& s : sinks) bus->AddListener<OnMoneyChange>(&s, &Sink::On);
  OnMoneyChange record;
  record.amount = 1;
  // Read after the listeners are added, so what registering them allocates is not counted.
  long before = allocations.load();
  for (auto _ : state) {
    bus->TriggerEvent(record);
  }
  long after = allocations.load();
  state.counters["allocs_per_trigger"] =
      static_cast<double>(after - before) / static_cast<double>(state.iterations());
  benchmark::DoNotOptimize(sinks[0].total);
  // The bus was given addresses of sinks on this stack frame, so they are removed before it ends.
  bus->RemoveAllListeners();
}
BENCHMARK(BM_TriggerTenListeners);

void BM_AddRemoveListener(benchmark::State& state) {
  EventManager* bus = EventManager::Instance();
  bus->RemoveAllListeners();
  Sink others[9];
  for (Sink& s : others) bus->AddListener<OnMoneyChange>(&s, &Sink::On);
  Sink sink;
  for (auto _ : state) {
    bus->AddListener<OnMoneyChange>(&sink, &Sink::On);
    bus->RemoveListener<OnMoneyChange>(&sink, &Sink::On);
  }
  bus->RemoveAllListeners();
}
BENCHMARK(BM_AddRemoveListener);

}  // namespace
