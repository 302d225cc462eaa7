/*
 * Drives coroutines as chains of nested frames, one chain per entry. Each await_transform here
 * records in the promise what its coroutine waits for; Tick tests the record of the innermost
 * frame with Ready and has Run resume it. Finish destroys a chain once its root ends, it is
 * stopped or its owner is gone. An entry with an empty root is dead, but stays in entries_ until
 * Compact runs, which happens only while ticking_ is 0.
 */
#include "platform/engine/sequence.h"

#include <algorithm>
#include <exception>

#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/sequence_scheduler.h"
#include "platform/engine/time.h"

namespace {
constexpr double kTimeEpsilon = 1e-6;  // absorbs the drift of summed 1/60 steps
}

// The exception ends here, so the coroutine counts as done and a sequence awaiting it goes on as
// after a normal end.
void Sequence::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("sequence stopped by an error: ") + e.what());
  } catch (...) {
    Log::Error("sequence stopped by an unknown error");
  }
}

std::suspend_always Sequence::promise_type::await_transform(WaitForSeconds w) {
  // The deadline is absolute: 0.5 seconds begun at time 2.0 ends once the clock reaches 2.5. The
  // frame number makes even a wait of 0 seconds last until a later frame.
  wait = {SequenceWait::Kind::GameTime, Time::time() + w.seconds, Time::frameCount(), {}};
  return {};
}
std::suspend_always Sequence::promise_type::await_transform(WaitForSecondsRealtime w) {
  wait = {SequenceWait::Kind::RealTime, Time::unscaledTime() + w.seconds, Time::frameCount(), {}};
  return {};
}
std::suspend_always Sequence::promise_type::await_transform(WaitForFrame) {
  wait = {SequenceWait::Kind::Frame, 0, Time::frameCount(), {}};
  return {};
}
std::suspend_always Sequence::promise_type::await_transform(WaitForEndOfFrame) {
  wait = {SequenceWait::Kind::EndOfFrame, 0, Time::frameCount(), {}};
  return {};
}
std::suspend_always Sequence::promise_type::await_transform(WaitUntil w) {
  wait = {SequenceWait::Kind::Until, 0, Time::frameCount(), std::move(w.condition)};
  return {};
}
std::suspend_always Sequence::promise_type::await_transform(WaitWhile w) {
  // WaitWhile becomes a negated Until, so Ready needs no case for it.
  auto condition = std::move(w.condition);
  wait = {SequenceWait::Kind::Until, 0, Time::frameCount(),
          [condition] { return !condition(); }};
  return {};
}

SequenceScheduler::~SequenceScheduler() { Clear(); }

SequenceHandle SequenceScheduler::Start(Sequence sequence, Component* owner) {
  Sequence::Handle root = sequence.Release();
  if (!root || !owner || !owner->IsAlive()) {
    // Release took the frame away from the Sequence, so a refused start has to destroy it here.
    if (root) root.destroy();
    return {};
  }
  auto entry = std::make_unique<Entry>();
  entry->id = nextId_++;
  entry->owner = owner;
  // The handle reads as empty once the owner is destroyed; the plain address still lets StopAllOf
  // match the entry.
  entry->ownerKey = owner;
  entry->root = root;
  Entry& ref = *entry;
  entries_.push_back(std::move(entry));
  // Copied before Run, because a sequence that ends without waiting may have its entry deleted by
  // Compact below.
  int id = ref.id;
  ++ticking_;  // keeps the entry in place while it runs
  Run(ref);
  --ticking_;
  if (ticking_ == 0) Compact();
  return SequenceHandle{id};
}

Sequence::Handle SequenceScheduler::Leaf(Sequence::Handle root) {
  Sequence::Handle leaf = root;
  while (leaf.promise().child) leaf = leaf.promise().child;
  return leaf;
}

void SequenceScheduler::DestroyChain(Sequence::Handle root) {
  // innermost first, so a nested frame never outlives the one awaiting it
  std::vector<Sequence::Handle> chain;
  for (Sequence::Handle h = root; h; h = h.promise().child) chain.push_back(h);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) it->destroy();
}

void SequenceScheduler::Finish(Entry& entry) {
  // A frame cannot be destroyed while it executes. When a sequence stops itself, only the stopped
  // flag takes effect now, and Run calls Finish again after the resume returns.
  if (entry.running || !entry.root) return;
  Sequence::Handle root = entry.root;
  // Cleared before the frames die, so a local's destructor that calls Stop finds a dead entry and
  // does not destroy the chain twice.
  entry.root = {};
  entry.stopped = true;
  DestroyChain(root);
}

void SequenceScheduler::Run(Entry& entry) {
  entry.running = true;
  Sequence::Handle leaf = Leaf(entry.root);
  bool finished = false;
  while (!entry.stopped && entry.owner) {
    leaf.promise().wait = {};
    leaf.resume();
    if (leaf.done()) {
      if (leaf == entry.root) {
        finished = true;
        break;
      }
      // The finished frame is unlinked before it is destroyed, so Leaf cannot follow a dangling
      // handle. The loop then resumes the parent at once, so returning from a nested sequence
      // costs no frame.
      Sequence::Handle parent = leaf.promise().parent;
      parent.promise().child = {};
      leaf.destroy();
      leaf = parent;
      continue;
    }
    // A child here means the coroutine has just awaited another sequence. That one was created
    // suspended, so it is entered in the same call.
    if (leaf.promise().child) {
      leaf = leaf.promise().child;
      continue;
    }
    break;  // waiting
  }
  entry.running = false;
  if (finished || entry.stopped || !entry.owner) Finish(entry);
}

bool SequenceScheduler::Ready(const SequenceWait& wait, bool endOfFrame) const {
  using Kind = SequenceWait::Kind;
  // Tested ahead of the same-frame check below, since this is the one wait that may end in the
  // frame it began.
  if (wait.kind == Kind::EndOfFrame) return endOfFrame || Time::frameCount() > wait.frame;
  if (endOfFrame) return false;
  if (Time::frameCount() <= wait.frame) return false;
  switch (wait.kind) {
    case Kind::None:
    case Kind::Frame:
      return true;
    case Kind::GameTime:
      return Time::time() >= wait.until - kTimeEpsilon;
    case Kind::RealTime:
      return Time::unscaledTime() >= wait.until - kTimeEpsilon;
    case Kind::Until:
      return !wait.condition || wait.condition();
    case Kind::EndOfFrame:
      break;
  }
  return false;
}

void SequenceScheduler::Tick(bool endOfFrame) {
  // A resumed sequence may call Start or Stop; neither compacts while ticking_ is above 0, so the
  // index and count below stay valid.
  ++ticking_;
  size_t count = entries_.size();  // sequences started meanwhile wait for the next tick
  for (size_t i = 0; i < count; ++i) {
    Entry& entry = *entries_[i];
    if (!entry.root) continue;
    if (entry.stopped || !entry.owner) {
      Finish(entry);
      continue;
    }
    if (Ready(Leaf(entry.root).promise().wait, endOfFrame)) Run(entry);
  }
  --ticking_;
  if (ticking_ == 0) Compact();
}

void SequenceScheduler::Compact() {
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return !e->root; });
}

void SequenceScheduler::Stop(SequenceHandle handle) {
  for (auto& entry : entries_) {
    if (entry->id == handle.id && entry->root) {
      entry->stopped = true;
      Finish(*entry);
    }
  }
  if (ticking_ == 0) Compact();
}

void SequenceScheduler::StopAllOf(const Component* owner) {
  for (auto& entry : entries_) {
    if (entry->ownerKey == owner && entry->root) {
      entry->stopped = true;
      Finish(*entry);
    }
  }
  if (ticking_ == 0) Compact();
}

bool SequenceScheduler::IsRunning(SequenceHandle handle) const {
  for (auto& entry : entries_) {
    // A sequence that stopped itself keeps its root until it next suspends, yet already reports
    // false.
    if (entry->id == handle.id) return entry->root && !entry->stopped;
  }
  return false;
}

void SequenceScheduler::Clear() {
  for (auto& entry : entries_) {
    entry->stopped = true;
    // Lifts the guard in Finish so that every chain is destroyed; Clear therefore must not be
    // called from inside a running sequence.
    entry->running = false;
    Finish(*entry);
  }
  entries_.clear();
}

int SequenceScheduler::Count() const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                        [](const auto& e) { return e->root && !e->stopped; }));
}
