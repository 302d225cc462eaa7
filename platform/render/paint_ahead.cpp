#include "platform/render/paint_ahead.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/engine/log.h"
#include "platform/engine/worker_priority.h"

namespace {

// One piece of art. `state` and `pixels` are guarded by the worker state's mutex.
struct Art {
  enum class State { Idle, Queued, Painting, Ready, Taken };
  PaintAhead::Paint paint;
  State state = State::Idle;
  std::vector<unsigned char> pixels;
};

struct Worker {
  std::mutex mutex;
  std::condition_variable changed;
  // by name; the sprite's texture owns its art, so art of a forgotten sprite expires here
  std::map<std::string, std::weak_ptr<Art>> known;
  std::deque<std::weak_ptr<Art>> queue;
  std::thread thread;
  bool running = false;  // the thread is at the queue; it ends when the queue is empty
  bool stop = false;

  // at exit: the thread ends after the art it is at
  ~Worker() {
    {
      std::lock_guard lock(mutex);
      stop = true;
      queue.clear();
    }
    if (thread.joinable()) thread.join();
  }

  void Run() {
    std::unique_lock lock(mutex);
    while (!stop && !queue.empty()) {
      std::shared_ptr<Art> art = queue.front().lock();
      queue.pop_front();
      if (!art || art->state != Art::State::Queued) continue;  // drawn meanwhile, or gone
      art->state = Art::State::Painting;
      lock.unlock();
      std::vector<unsigned char> pixels;
      try {
        pixels = art->paint();
      } catch (const std::exception&) {
        // out of memory: the frame that draws it paints it and logs what fails there
      }
      lock.lock();
      if (art->state != Art::State::Painting) continue;  // drawn or dropped meanwhile
      // none: painted by the frame that draws it
      art->state = pixels.empty() ? Art::State::Idle : Art::State::Ready;
      art->pixels = std::move(pixels);
    }
    running = false;
    changed.notify_all();
  }

  // The main thread, once the art is first drawn. It never waits for the worker: art the
  // worker is still at is painted here too, and the worker's pixels are then thrown away.
  std::vector<unsigned char> Take(Art& art) {
    std::unique_lock lock(mutex);
    Art::State was = art.state;
    art.state = Art::State::Taken;
    if (was == Art::State::Ready) return std::move(art.pixels);
    lock.unlock();
    return art.paint();
  }
};

Worker& TheWorker() {
  static Worker worker;
  return worker;
}

}  // namespace

SpritePtr PaintAhead::Deferred(const std::string& name, int width, int height, float pixelsPerUnit,
                               Vec2 pivot, Paint paint) {
  auto art = std::make_shared<Art>();
  art->paint = std::move(paint);
  {
    Worker& worker = TheWorker();
    std::lock_guard lock(worker.mutex);
    worker.known[name] = art;
  }
  return Sprites::Deferred(name, width, height, pixelsPerUnit, pivot,
                           [art] { return TheWorker().Take(*art); });
}

void PaintAhead::Request(const std::string& name) {
  Worker& worker = TheWorker();
  std::lock_guard lock(worker.mutex);
  auto it = worker.known.find(name);
  if (it == worker.known.end()) return;
  std::shared_ptr<Art> art = it->second.lock();
  if (!art) {
    worker.known.erase(it);
    return;
  }
  if (art->state != Art::State::Idle) return;
  art->state = Art::State::Queued;
  worker.queue.push_back(art);
  if (worker.running) return;
  if (worker.thread.joinable()) worker.thread.join();  // done with its last queue
  try {
    worker.thread = std::thread([&worker] {
      GiveWayToOtherThreads();
      worker.Run();
    });
    worker.running = true;
  } catch (const std::system_error& e) {
    // painted by the frame that first draws it
    Log::Error(std::string("art not painted ahead: ") + e.what());
    worker.queue.clear();
    art->state = Art::State::Idle;
  }
}

void PaintAhead::Drop() {
  Worker& worker = TheWorker();
  std::lock_guard lock(worker.mutex);
  worker.queue.clear();
  for (auto it = worker.known.begin(); it != worker.known.end();) {
    std::shared_ptr<Art> art = it->second.lock();
    if (!art) {
      it = worker.known.erase(it);
      continue;
    }
    if (art->state != Art::State::Taken) {
      art->state = Art::State::Idle;
      std::vector<unsigned char>().swap(art->pixels);
    }
    ++it;
  }
}

bool PaintAhead::Pending(const std::string& name) {
  Worker& worker = TheWorker();
  std::lock_guard lock(worker.mutex);
  auto it = worker.known.find(name);
  std::shared_ptr<Art> art = it == worker.known.end() ? nullptr : it->second.lock();
  return art && (art->state == Art::State::Queued || art->state == Art::State::Painting);
}

bool PaintAhead::Ready(const std::string& name) {
  Worker& worker = TheWorker();
  std::lock_guard lock(worker.mutex);
  auto it = worker.known.find(name);
  std::shared_ptr<Art> art = it == worker.known.end() ? nullptr : it->second.lock();
  return art && art->state == Art::State::Ready;
}

void PaintAhead::Finish() {
  Worker& worker = TheWorker();
  std::unique_lock lock(worker.mutex);
  worker.changed.wait(lock, [&] { return !worker.running; });
}
