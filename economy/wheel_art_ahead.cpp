#include "economy/wheel_art_ahead.h"

#include <SDL2/SDL.h>

#include <atomic>
#include <exception>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "economy/wheel_art.h"
#include "platform/engine/log.h"
#include "platform/engine/worker_priority.h"
#include "platform/render/sprite.h"

namespace {

// One worker's pictures. The worker writes the surfaces and then sets `done`; the main thread
// reads them only after seeing `done`.
struct Job {
  int slotCount = 0;
  std::atomic<bool> stop{false};
  std::atomic<bool> done{false};
  SDL_Surface* face = nullptr;
  SDL_Surface* ring = nullptr;
  std::thread worker;

  // Main thread, once the worker is done or told to stop: waits at most for its current row.
  ~Job() {
    stop = true;
    if (worker.joinable()) worker.join();
    SDL_FreeSurface(face);
    SDL_FreeSurface(ring);
  }
};

struct Ahead {
  std::unique_ptr<Job> job;
  std::vector<std::unique_ptr<Job>> stopping;  // told to stop, joined once done
  int wanted = 0;
  int slotCount = 0;  // of the wheel last wanted
};

Ahead& State() {
  // at exit its destructor stops and joins a worker still at it
  static Ahead ahead;
  return ahead;
}

bool Done(const Job& job) {
  return job.done.load(std::memory_order_acquire);
}

// The current worker is no longer wanted; it ends at its next row.
void Retire(Ahead& ahead) {
  if (!ahead.job) return;
  ahead.job->stop = true;
  ahead.stopping.push_back(std::move(ahead.job));
}

// Joins (at once) the stopped workers that are done.
void Sweep(Ahead& ahead) {
  std::erase_if(ahead.stopping, [](const std::unique_ptr<Job>& job) { return Done(*job); });
}

}  // namespace

void WheelArtAhead::Request(int slotCount) {
  Ahead& ahead = State();
  Sweep(ahead);
  ++ahead.wanted;
  ahead.slotCount = slotCount;
  if (ahead.job) {
    if (!Done(*ahead.job)) return;  // at it
    if (ahead.job->slotCount == slotCount && ahead.job->face && ahead.job->ring) return;
    ahead.job.reset();  // done: joined at once
  }
  if (Sprites::Has(WheelArt::FaceName(slotCount)) && Sprites::Has(WheelArt::RingName())) return;
  auto job = std::make_unique<Job>();
  job->slotCount = slotCount;
  Job* j = job.get();
  try {
    j->worker = std::thread([j] {
      GiveWayToOtherThreads();
      try {
        j->face = WheelArt::FaceSurface(j->slotCount, &j->stop);
        if (!j->stop) j->ring = WheelArt::RingSurface(&j->stop);
        if (j->stop) {
          // told to stop meanwhile (the screen went): nobody takes these, and the job is
          // joined only at the next Request or Drop, which may be levels away
          SDL_FreeSurface(j->face);
          SDL_FreeSurface(j->ring);
          j->face = j->ring = nullptr;
        }
      } catch (const std::exception&) {
        // out of memory: the dialog paints what is missing when it opens
      }
      j->done.store(true, std::memory_order_release);
    });
  } catch (const std::system_error& e) {
    Log::Error(std::string("wheel pictures not painted ahead: ") + e.what());
    return;
  }
  ahead.job = std::move(job);
}

void WheelArtAhead::Drop() {
  Ahead& ahead = State();
  Sweep(ahead);
  if (ahead.wanted > 0 && --ahead.wanted > 0) return;
  Sprites::Forget(WheelArt::RingName());
  Sprites::Forget(WheelArt::FaceName(ahead.slotCount));
  if (ahead.job && Done(*ahead.job)) {
    ahead.job.reset();
  } else {
    Retire(ahead);
  }
}

SDL_Surface* WheelArtAhead::Take(const std::string& name) {
  Ahead& ahead = State();
  if (!ahead.job) return nullptr;
  if (!Done(*ahead.job)) {
    Retire(ahead);
    return nullptr;
  }
  Job& job = *ahead.job;
  SDL_Surface* surface = nullptr;
  if (name == WheelArt::FaceName(job.slotCount)) std::swap(surface, job.face);
  if (name == WheelArt::RingName()) std::swap(surface, job.ring);
  return surface;
}

bool WheelArtAhead::Painting() {
  const Ahead& ahead = State();
  return ahead.job && !Done(*ahead.job);
}
