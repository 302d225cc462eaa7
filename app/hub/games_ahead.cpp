#include "app/hub/games_ahead.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "core/view_aside.h"
#include "platform/engine/ahead_work.h"
#include "platform/engine/main_queue.h"
#include "platform/engine/templates.h"
#include "platform/render/render_device.h"

namespace {

struct Ahead {
  std::vector<HubGamesAhead::Screen> screens;
  std::vector<std::unique_ptr<ViewAside>> views;  // one per screen, in turn
  size_t next = 0;                                // the view being prepared
  uint64_t task = 0;
  uint64_t asked = 0;     // counts requests: a let-go meant for an earlier one does nothing
  bool giveBack = false;  // the game entered has little room: the memory let go is given back
};

Ahead& State() {
  // (never destroyed: held copies must not outlive the cache they are in, at exit)
  static Ahead* ahead = new Ahead;
  return *ahead;
}

void LetGo(Ahead& ahead) {
  if (ahead.task) AheadWork::Cancel(ahead.task);
  ahead.task = 0;
  ahead.views.clear();  // each view goes before the copies it drew
  ahead.next = 0;
}

// The memory of what was let go (here, and the art painted ahead for the games not entered)
// is given back to the system rather than kept in the heap, beside a frame after the entered
// screen's first ones. Not on every entry: pages given back are faulted in again as the game
// grows.
void GiveMemoryBack() {
#if defined(__GLIBC__)
  MainThreadQueue::Post([] { malloc_trim(0); });
#endif
}

bool Step() {
  Ahead& ahead = State();
  if (!RenderDevice::renderer()) return false;  // nothing to make copies for yet
  if (ahead.next >= ahead.screens.size()) {
    ahead.task = 0;
    return true;
  }
  if (ahead.views.size() <= ahead.next) {
    const HubGamesAhead::Screen& screen = ahead.screens[ahead.next];
    std::unique_ptr<GameObject> view = Templates::Build(screen.templateName);
    if (view && screen.dress) screen.dress(*view);
    auto aside = std::make_unique<ViewAside>();
    aside->Start(std::move(view));
    ahead.views.push_back(std::move(aside));
    return false;
  }
  ViewAside& aside = *ahead.views[ahead.next];
  if (!aside.started() || aside.Step()) ++ahead.next;  // (a template missing: logged, skipped)
  return false;
}

}  // namespace

void HubGamesAhead::OnEnable() {
  Ahead& ahead = State();
  ++ahead.asked;
  // (views let go when a card was pressed, as when it is shown again at once, are made again)
  const bool partLetGo = std::any_of(ahead.views.begin(), ahead.views.end(),
                                     [](const auto& view) { return !view->started(); });
  const bool sameScreens =
      std::equal(ahead.screens.begin(), ahead.screens.end(), screens.begin(), screens.end(),
                 [](const Screen& a, const Screen& b) { return a.templateName == b.templateName; });
  if (!sameScreens || partLetGo) {
    LetGo(ahead);
    ahead.screens = screens;
  }
  if (!AheadWork::Queued(ahead.task) && ahead.next < ahead.screens.size())
    ahead.task = AheadWork::Add(Step);
}

void HubGamesAhead::OnDisable() {
  Ahead& ahead = State();
  if (ahead.task) AheadWork::Cancel(ahead.task);
  ahead.task = 0;
  // Posted twice: the queue is drained as a frame begins, so this runs after the frame that
  // draws the next screen first (a scene loaded at this frame's end draws in the next).
  const uint64_t asked = ahead.asked;
  MainThreadQueue::Post([asked] {
    MainThreadQueue::Post([asked] {
      Ahead& now = State();
      if (now.asked != asked) return;
      LetGo(now);
      if (std::exchange(now.giveBack, false)) GiveMemoryBack();
    });
  });
}

void HubGamesAhead::Entering(const std::vector<std::string>& kept, bool littleRoom) {
  Ahead& ahead = State();
  ahead.giveBack = littleRoom;
  for (size_t i = 0; i < ahead.views.size(); ++i) {
    if (std::find(kept.begin(), kept.end(), ahead.screens[i].templateName) == kept.end())
      ahead.views[i]->Reset();
  }
}

bool HubGamesAhead::Done() {
  const Ahead& ahead = State();
  return !ahead.screens.empty() && ahead.next >= ahead.screens.size();
}

size_t HubGamesAhead::HeldCopies() {
  size_t copies = 0;
  for (const auto& view : State().views) copies += view->heldCopies();
  return copies;
}

size_t HubGamesAhead::HeldCopies(const std::string& templateName) {
  const Ahead& ahead = State();
  size_t copies = 0;
  for (size_t i = 0; i < ahead.views.size(); ++i) {
    if (ahead.screens[i].templateName == templateName) copies += ahead.views[i]->heldCopies();
  }
  return copies;
}
