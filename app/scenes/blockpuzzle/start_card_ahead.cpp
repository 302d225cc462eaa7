#include "app/scenes/blockpuzzle/start_card_ahead.h"

#include <cstdint>
#include <memory>

#include "app/scenes/blockpuzzle/layout.h"
#include "core/view_aside.h"
#include "platform/engine/ahead_work.h"
#include "platform/engine/main_queue.h"
#include "platform/engine/templates.h"
#include "platform/render/render_device.h"

namespace {

struct Ahead {
  std::unique_ptr<ViewAside> view;
  bool done = false;
  uint64_t task = 0;
  uint64_t asked = 0;  // a let-go meant for an earlier showing does nothing
};

Ahead& State() {
  // (never destroyed: held copies must not outlive the cache they are in, at exit)
  static Ahead* ahead = new Ahead;
  return *ahead;
}

bool Step() {
  Ahead& ahead = State();
  if (!RenderDevice::renderer()) return false;
  if (!ahead.view) {
    ahead.view = std::make_unique<ViewAside>();
    ahead.view->Start(Templates::Build(blockpuzzle_layout::kPopupStartGame));
    return false;
  }
  if (!ahead.view->started() || ahead.view->Step()) {  // (a template missing: logged, skipped)
    ahead.done = true;
    ahead.task = 0;
    return true;
  }
  return false;
}

}  // namespace

bool StartCardAhead::Done() { return State().done; }

void StartCardAhead::OnEnable() {
  Ahead& ahead = State();
  ++ahead.asked;
  if (!ahead.done && !AheadWork::Queued(ahead.task)) ahead.task = AheadWork::Add(Step);
}

void StartCardAhead::OnDisable() {
  Ahead& ahead = State();
  if (ahead.task) AheadWork::Cancel(ahead.task);
  ahead.task = 0;
  // Posted twice: the queue is drained as a frame begins, so this runs after the frame that
  // opens the card (the shop closes in the frame Play is clicked).
  const uint64_t asked = ahead.asked;
  MainThreadQueue::Post([asked] {
    MainThreadQueue::Post([asked] {
      Ahead& now = State();
      if (now.asked != asked) return;
      now.view.reset();
      now.done = false;
    });
  });
}
