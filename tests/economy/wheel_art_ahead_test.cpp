// Painting the wheel's pictures ahead on a worker: what the dialog gets is the same whether the
// worker was done or not, nothing is painted twice, and pictures nobody took are freed.

#include "economy/wheel_art_ahead.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "economy/wheel_art.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace {

bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
  if (!a || !b || a->w != b->w || a->h != b->h || a->format->format != b->format->format)
    return false;
  for (int y = 0; y < a->h; ++y) {
    if (std::memcmp(static_cast<const char*>(a->pixels) + static_cast<size_t>(y) * a->pitch,
                    static_cast<const char*>(b->pixels) + static_cast<size_t>(y) * b->pitch,
                    static_cast<size_t>(a->w) * 4) != 0)
      return false;
  }
  return true;
}

// The picture registered as `name` has the pixels `painted` (freed here) has.
void ExpectRegisteredAs(const std::string& name, SDL_Surface* painted) {
  ASSERT_TRUE(Sprites::Has(name));
  EXPECT_TRUE(SamePixels(Sprites::Get(name)->texture->surface(), painted)) << name;
  SDL_FreeSurface(painted);
}

class WheelArtAheadTest : public ::testing::Test {
 protected:
  void SetUp() override { Sprites::Clear(); }
  void TearDown() override {
    while (requests_ > 0) Drop();
    Sprites::Clear();
  }
  void Request() {
    WheelArtAhead::Request(WheelArt::kSlotCount);
    ++requests_;
  }
  void Drop() {
    WheelArtAhead::Drop();
    --requests_;
  }
  // Waits until the worker reports being done, however long it takes.
  static void AwaitWorker() {
    while (WheelArtAhead::Painting()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  const std::string face = WheelArt::FaceName(WheelArt::kSlotCount);
  const std::string ring = WheelArt::RingName();

 private:
  int requests_ = 0;
};

TEST_F(WheelArtAheadTest, TheWorkersPicturesAreHandedOverOnceAndAreTheWheelsOwn) {
  Request();
  AwaitWorker();
  SDL_Surface* aheadFace = WheelArtAhead::Take(face);
  SDL_Surface* aheadRing = WheelArtAhead::Take(ring);
  ASSERT_NE(aheadFace, nullptr);
  ASSERT_NE(aheadRing, nullptr);
  EXPECT_EQ(WheelArtAhead::Take(face), nullptr);
  EXPECT_EQ(WheelArtAhead::Take(ring), nullptr);
  SDL_Surface* face12 = WheelArt::FaceSurface(WheelArt::kSlotCount);
  SDL_Surface* ringNow = WheelArt::RingSurface();
  EXPECT_TRUE(SamePixels(aheadFace, face12));
  EXPECT_TRUE(SamePixels(aheadRing, ringNow));
  for (SDL_Surface* s : {aheadFace, aheadRing, face12, ringNow}) SDL_FreeSurface(s);
  // another count's face is not what the worker made
  EXPECT_EQ(WheelArtAhead::Take(WheelArt::FaceName(5)), nullptr);
}

TEST_F(WheelArtAheadTest, TheDialogGetsTheSamePicturesWhetherOrNotTheWorkerWasDone) {
  for (bool awaited : {true, false}) {
    SCOPED_TRACE(awaited ? "worker done" : "dialog first");
    Sprites::Clear();
    Request();
    if (awaited) AwaitWorker();
    EXPECT_EQ(WheelArt::Face(WheelArt::kSlotCount), face);
    EXPECT_EQ(WheelArt::Ring(), ring);
    // a worker still at it was told to stop: nothing is left running or held
    EXPECT_FALSE(WheelArtAhead::Painting());
    EXPECT_EQ(WheelArtAhead::Take(face), nullptr);
    ExpectRegisteredAs(face, WheelArt::FaceSurface(WheelArt::kSlotCount));
    ExpectRegisteredAs(ring, WheelArt::RingSurface());
    Drop();
  }
}

TEST_F(WheelArtAheadTest, PicturesAlreadyMadeAreNotPaintedAgain) {
  WheelArt::Face(WheelArt::kSlotCount);
  WheelArt::Ring();
  Request();
  EXPECT_FALSE(WheelArtAhead::Painting());
  EXPECT_EQ(WheelArtAhead::Take(face), nullptr);
}

TEST_F(WheelArtAheadTest, PicturesNobodyTookAreFreedWhenTheLastScreenWantingThemGoes) {
  Request();
  Request();  // a second screen offering the wheel
  AwaitWorker();
  Drop();
  SDL_Surface* kept = WheelArtAhead::Take(face);
  EXPECT_NE(kept, nullptr);
  SDL_FreeSurface(kept);
  Drop();
  EXPECT_EQ(WheelArtAhead::Take(ring), nullptr);
}

TEST_F(WheelArtAheadTest, TheRegistryLetsGoOfThePicturesWhenTheLastScreenOfferingTheWheelGoes) {
  Request();
  Request();
  SpritePtr shown = Sprites::Get(WheelArt::Face(WheelArt::kSlotCount));  // a dialog showing it
  WheelArt::Ring();
  Drop();
  EXPECT_TRUE(Sprites::Has(face) && Sprites::Has(ring)) << "another screen still offers it";
  Drop();
  EXPECT_FALSE(Sprites::Has(face));
  EXPECT_FALSE(Sprites::Has(ring));
  // the dialog still showing the face keeps its picture
  SDL_Surface* painted = WheelArt::FaceSurface(WheelArt::kSlotCount);
  EXPECT_TRUE(SamePixels(shown->texture->surface(), painted));
  SDL_FreeSurface(painted);
}

TEST_F(WheelArtAheadTest, AScreenComingBackAfterOneLeftMidwayGetsItsPictures) {
  Request();
  Drop();  // most likely while the worker is at it: it is told to stop
  Request();
  AwaitWorker();
  SDL_Surface* ahead = WheelArtAhead::Take(face);
  EXPECT_NE(ahead, nullptr);
  SDL_FreeSurface(ahead);
}

}  // namespace
