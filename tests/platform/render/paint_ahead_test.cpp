// Art painted ahead on a worker is the art the frame would have painted, painted once,
// whichever thread got to it first; art forgotten meanwhile is not painted.

#include "platform/render/paint_ahead.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/render/texture.h"

namespace {

// A 3x2 picture whose bytes depend on `seed`; counts its paintings.
PaintAhead::Paint Counted(std::atomic<int>* paints, unsigned char seed) {
  return [paints, seed] {
    ++*paints;
    std::vector<unsigned char> rgba(3 * 2 * 4);
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<unsigned char>(seed + i * 7);
    return rgba;
  };
}

bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
  if (!a || !b || a->w != b->w || a->h != b->h || a->format->format != b->format->format)
    return false;
  for (int y = 0; y < a->h; ++y) {
    if (std::memcmp(static_cast<char*>(a->pixels) + y * a->pitch,
                    static_cast<char*>(b->pixels) + y * b->pitch, a->w * 4) != 0)
      return false;
  }
  return true;
}

// Holds the worker inside a painting until released; the main thread paints at once.
struct Gate {
  std::mutex mutex;
  std::condition_variable cv;
  bool entered = false, open = false;
  std::thread::id main = std::this_thread::get_id();

  PaintAhead::Paint Paint() {
    return [this] {
      if (std::this_thread::get_id() == main) return std::vector<unsigned char>(4, 9);
      std::unique_lock lock(mutex);
      entered = true;
      cv.notify_all();
      cv.wait(lock, [this] { return open; });
      return std::vector<unsigned char>(4, 255);
    };
  }
  void WaitEntered() {
    std::unique_lock lock(mutex);
    cv.wait(lock, [this] { return entered; });
  }
  void Open() {
    std::lock_guard lock(mutex);
    open = true;
    cv.notify_all();
  }
};

class PaintAheadTest : public ::testing::Test {
 protected:
  void TearDown() override {
    PaintAhead::Finish();
    Sprites::Clear();
  }
};

TEST_F(PaintAheadTest, PixelsPaintedAheadAreThoseOfAFramePaintingThemAndArePaintedOnce) {
  std::atomic<int> ahead = 0, here = 0;
  SpritePtr sprite =
      PaintAhead::Deferred("test/ahead", 3, 2, 100, {0.5f, 0.5f}, Counted(&ahead, 9));
  SpritePtr reference = Sprites::Deferred("test/here", 3, 2, 100, {0.5f, 0.5f}, Counted(&here, 9));
  EXPECT_EQ(ahead, 0);                              // named, not painted
  EXPECT_FALSE(PaintAhead::Pending("test/ahead"));  // nor asked for

  PaintAhead::Request("test/ahead");
  PaintAhead::Request("test/ahead");  // asked again: still one painting
  PaintAhead::Finish();
  EXPECT_TRUE(PaintAhead::Ready("test/ahead"));
  EXPECT_FALSE(sprite->texture->painted());
  EXPECT_TRUE(SamePixels(sprite->texture->surface(), reference->texture->surface()));
  EXPECT_FALSE(PaintAhead::Ready("test/ahead"));  // handed over

  PaintAhead::Request("test/ahead");  // drawn already: nothing to do
  PaintAhead::Finish();
  EXPECT_EQ(ahead, 1);
  EXPECT_EQ(here, 1);
}

TEST_F(PaintAheadTest, ArtDrawnBeforeTheWorkerGetsToItIsPaintedByTheFrameAndSkippedByTheWorker) {
  Gate gate;
  std::atomic<int> paints = 0;
  PaintAhead::Deferred("test/busy", 1, 1, 100, {0.5f, 0.5f}, gate.Paint());
  SpritePtr later =
      PaintAhead::Deferred("test/later", 3, 2, 100, {0.5f, 0.5f}, Counted(&paints, 1));
  PaintAhead::Request("test/busy");
  PaintAhead::Request("test/later");
  gate.WaitEntered();  // the worker is held at the first; the second waits in its queue
  EXPECT_TRUE(PaintAhead::Pending("test/busy"));
  EXPECT_TRUE(PaintAhead::Pending("test/later"));

  SDL_Surface* drawn = later->texture->surface();
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(paints, 1);
  EXPECT_FALSE(PaintAhead::Pending("test/later"));  // painted here: nothing to wait for
  gate.Open();
  PaintAhead::Finish();
  EXPECT_FALSE(PaintAhead::Pending("test/busy"));  // ready
  EXPECT_EQ(paints, 1);
  EXPECT_FALSE(PaintAhead::Ready("test/later"));
  EXPECT_TRUE(PaintAhead::Ready("test/busy"));
}

TEST_F(PaintAheadTest, ArtTheWorkerIsAtIsPaintedByTheFrameWithoutWaitingAndTheWorkersIsDropped) {
  Gate gate;
  SpritePtr busy = PaintAhead::Deferred("test/busy", 1, 1, 100, {0.5f, 0.5f}, gate.Paint());
  PaintAhead::Request("test/busy");
  gate.WaitEntered();
  SDL_Surface* drawn = busy->texture->surface();  // the worker is held: no wait for it
  ASSERT_NE(drawn, nullptr);
  uint8_t r, g, b, a;
  SDL_GetRGBA(*static_cast<uint32_t*>(drawn->pixels), drawn->format, &r, &g, &b, &a);
  EXPECT_EQ(r, 9);  // the main thread's painting
  gate.Open();
  PaintAhead::Finish();
  EXPECT_FALSE(PaintAhead::Ready("test/busy"));
}

TEST_F(PaintAheadTest, ArtForgottenBeforeItsTurnIsNotPaintedAndUnknownNamesAreIgnored) {
  Gate gate;
  std::atomic<int> paints = 0;
  PaintAhead::Deferred("test/busy", 1, 1, 100, {0.5f, 0.5f}, gate.Paint());
  PaintAhead::Deferred("test/gone", 3, 2, 100, {0.5f, 0.5f}, Counted(&paints, 1));
  PaintAhead::Request("test/busy");
  PaintAhead::Request("test/gone");
  PaintAhead::Request("test/never-named");
  gate.WaitEntered();
  Sprites::Clear();  // the sprites and their textures go while the worker is busy
  gate.Open();
  PaintAhead::Finish();
  EXPECT_EQ(paints, 0);
  EXPECT_FALSE(PaintAhead::Ready("test/gone"));
  PaintAhead::Request("test/gone");  // gone: nothing to paint
  PaintAhead::Finish();
  EXPECT_EQ(paints, 0);
}

TEST_F(PaintAheadTest, AFailedPaintingAheadLeavesItToTheFrame) {
  std::atomic<int> paints = 0;
  SpritePtr sprite = PaintAhead::Deferred("test/flaky", 3, 2, 100, {0.5f, 0.5f}, [&paints] {
    // the worker's painting comes back empty, as when it runs out of memory
    return ++paints == 1 ? std::vector<unsigned char>()
                         : std::vector<unsigned char>(3 * 2 * 4, 200);
  });
  PaintAhead::Request("test/flaky");
  PaintAhead::Finish();
  EXPECT_FALSE(PaintAhead::Ready("test/flaky"));
  ASSERT_NE(sprite->texture->surface(), nullptr);
  EXPECT_EQ(paints, 2);
}

TEST_F(PaintAheadTest, DroppedArtIsFreedAndPaintedAgainWhenAskedAgain) {
  Gate gate;
  std::atomic<int> paints = 0, queued = 0;
  SpritePtr ready =
      PaintAhead::Deferred("test/ready", 3, 2, 100, {0.5f, 0.5f}, Counted(&paints, 4));
  PaintAhead::Request("test/ready");
  PaintAhead::Finish();
  ASSERT_TRUE(PaintAhead::Ready("test/ready"));

  PaintAhead::Deferred("test/busy", 1, 1, 100, {0.5f, 0.5f}, gate.Paint());
  PaintAhead::Deferred("test/queued", 3, 2, 100, {0.5f, 0.5f}, Counted(&queued, 4));
  PaintAhead::Request("test/busy");
  PaintAhead::Request("test/queued");
  gate.WaitEntered();
  PaintAhead::Drop();  // one ready, one being painted, one waiting
  gate.Open();
  PaintAhead::Finish();
  for (const char* name : {"test/ready", "test/busy", "test/queued"})
    EXPECT_FALSE(PaintAhead::Ready(name)) << name;
  EXPECT_EQ(queued, 0);

  PaintAhead::Request("test/ready");
  PaintAhead::Finish();
  EXPECT_TRUE(PaintAhead::Ready("test/ready"));
  EXPECT_EQ(paints, 2);
  ASSERT_NE(ready->texture->surface(), nullptr);
  EXPECT_EQ(paints, 2);
}

}  // namespace
