// Scaled copies made ahead of need are made at once and kept, drawn or not, while their set
// holds them, and never take room from the copies screens draw.

#include "platform/render/scaled_textures.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/render/pixel_format.h"
#include "platform/render/render_device.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace {

constexpr SDL_Color kWhite{255, 255, 255, 255};

// On a software renderer of its own.
class HeldCopiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, kDrawPixelFormat);
    ASSERT_NE(surface, nullptr);
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    RenderDevice::Bind(renderer);
    ScaledTextures::Clear();
    circle = Sprites::Circle(256)->texture.get();
    ASSERT_NE(circle, nullptr);
  }
  void TearDown() override {
    ScaledTextures::Clear();
    RenderDevice::Bind(nullptr);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  ScaledTexture Ask(int size, SDL_Color tint = kWhite) {
    return ScaledTextures::Get(*circle, {0, 0, 256, 256}, size, size, tint);
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) ScaledTextures::EndFrame();
  }
  // A copy a screen draws, made as a picture drawn once makes it.
  ScaledTexture Drawn(int size, SDL_Color tint = kWhite) {
    ScaledTextures::AtOnce atOnce;
    return Ask(size, tint);
  }
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  Texture* circle = nullptr;
};

}  // namespace

TEST_F(HeldCopiesTest, AHeldCopyIsMadeAtOnceKeptUndrawnAndThenDrawnFrom) {
  ScaledTexture ahead;
  {
    ScaledTextures::Held held;
    held.Collect([&] { ahead = Ask(430); });
    ASSERT_NE(ahead.texture, nullptr);  // asked once, made: no second frame waited for
    EXPECT_EQ(held.count(), 1u);
    Frames(500);  // undrawn far longer than an unheld copy lives
    EXPECT_EQ(held.count(), 1u);
    ScaledTexture drawn = Ask(430);  // the screen that needs it draws from it at once
    EXPECT_EQ(drawn.texture, ahead.texture);
    EXPECT_EQ(drawn.id, ahead.id);
  }
  Frames(1);
  EXPECT_EQ(Ask(430).texture, ahead.texture);  // drawn lately: it stays a while when let go
}

TEST_F(HeldCopiesTest, LetGoUndrawnItGoesAtOnce) {
  const size_t before = ScaledTextures::bytes();
  {
    ScaledTextures::Held held;
    held.Collect([&] { Ask(200); });
    EXPECT_EQ(ScaledTextures::bytes(), before + 200u * 200 * 4);
  }
  EXPECT_EQ(ScaledTextures::bytes(), before);
}

TEST_F(HeldCopiesTest, ASetLetGoAfterEveryCopyWasForgottenLeavesTheCopiesMadeSinceAlone) {
  auto before = std::make_unique<ScaledTextures::Held>();
  before->Collect([&] { Ask(120); });
  ScaledTextures::Clear();  // its renderer went
  EXPECT_EQ(before->count(), 0u);
  ScaledTextures::Held after;
  after.Collect([&] { Ask(120); });  // the same key, made anew
  before.reset();
  EXPECT_EQ(after.count(), 1u);
  Frames(500);
  EXPECT_EQ(after.count(), 1u);
}

TEST_F(HeldCopiesTest, ACopyThereAlreadyIsHeldTooAndSetsHoldTheirOwn) {
  ScaledTexture shown = Drawn(300);
  ASSERT_NE(shown.texture, nullptr);
  auto first = std::make_unique<ScaledTextures::Held>();
  ScaledTextures::Held second;
  first->Collect([&] {
    EXPECT_EQ(Ask(300).texture, shown.texture);  // not made again
    Ask(300);                                    // asked twice, held once
  });
  second.Collect([&] { Ask(300); });
  EXPECT_EQ(first->count(), 1u);
  first.reset();
  Frames(500);
  EXPECT_EQ(second.count(), 1u);  // the other set still holds it
}

TEST_F(HeldCopiesTest, WorkAheadTakesNoRoomAndHeldCopiesAreNotTakenForRoom) {
  // four copies of 3 MB fill the budget of 12 MB
  ScaledTextures::Held held;
  ScaledTexture kept;
  held.Collect([&] { kept = ScaledTextures::Get(*circle, {0, 0, 256, 256}, 1024, 768, kWhite); });
  ASSERT_NE(kept.texture, nullptr);
  for (Uint8 tint : {250, 251, 252}) {
    ScaledTextures::AtOnce atOnce;
    ASSERT_NE(
        ScaledTextures::Get(*circle, {0, 0, 256, 256}, 1024, 768, {tint, 255, 255, 255}).texture,
        nullptr);
  }
  const size_t full = ScaledTextures::bytes();
  Frames(1);
  held.Collect([&] { EXPECT_EQ(Ask(64).texture, nullptr); });  // no room: none made
  EXPECT_EQ(ScaledTextures::bytes(), full);
  ScaledTexture drawn = Drawn(64);  // a screen's copy takes room from the oldest unheld
  EXPECT_NE(drawn.texture, nullptr);
  EXPECT_EQ(held.count(), 1u);
  EXPECT_EQ(ScaledTextures::Get(*circle, {0, 0, 256, 256}, 1024, 768, kWhite).texture,
            kept.texture);
}
