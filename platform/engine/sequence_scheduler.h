#pragma once
// Runs the timed sequences of the engine (see sequence.h). Owned by the Engine.

#include <memory>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/sequence.h"

class Component;

class SequenceScheduler {
 public:
  ~SequenceScheduler();
  SequenceHandle Start(Sequence sequence, Component* owner);
  void Stop(SequenceHandle handle);
  void StopAllOf(const Component* owner);
  bool IsRunning(SequenceHandle handle) const;
  // Resumes every sequence whose wait is over; the end-of-frame pass resumes only those
  // waiting for the end of the frame.
  void Tick(bool endOfFrame);
  void Clear();
  int Count() const;

 private:
  struct Entry {
    int id = 0;
    Handle<Component> owner;
    const Component* ownerKey = nullptr;
    Sequence::Handle root;
    bool stopped = false;
    bool running = false;
  };
  void Run(Entry& entry);
  bool Ready(const SequenceWait& wait, bool endOfFrame) const;
  static Sequence::Handle Leaf(Sequence::Handle root);
  static void DestroyChain(Sequence::Handle root);
  void Finish(Entry& entry);
  void Compact();

  std::vector<std::unique_ptr<Entry>> entries_;
  int nextId_ = 1;
  int ticking_ = 0;
};
