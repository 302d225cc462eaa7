// Art drawn by code is painted when a screen first draws it, once, not when it is named.

#include <gtest/gtest.h>

#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/ui/ui_fixture.h"

TEST_F(UiTest, ADeferredSpriteIsPaintedOnceWhenFirstDrawnAndShowsItsPixels) {
  int paints = 0;
  SpritePtr sprite = Sprites::Deferred("test/deferred", 4, 2, 100, {0.5f, 0.5f}, [&paints] {
    ++paints;
    // Four bytes a pixel, 4 * 2 * 4 = 32 in all, zeroed by the vector, so green and blue stay 0.
    std::vector<unsigned char> rgba(4 * 2 * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
      rgba[i] = 255;  // opaque red
      rgba[i + 3] = 255;
    }
    return rgba;
  });
  // The size comes from the arguments and the lookups from the name, so none of these checks may
  // run the painter: the count is still 0 after them.
  EXPECT_EQ(sprite->rect.w, 4);
  EXPECT_EQ(sprite->rect.h, 2);
  EXPECT_TRUE(Sprites::Has("test/deferred"));
  EXPECT_EQ(Sprites::Get("test/deferred"), sprite);
  EXPECT_EQ(paints, 0);

  GameObject* canvas = MakeCanvas();
  // A white tint leaves the painted red as it is.
  Image* image = MakeImage(canvas, {0, 0}, {200, 100}, Color::White());
  image->sprite = sprite;
  engine->Step();
  // A second frame, so the count of 1 covers more than the first draw.
  engine->Step();
  EXPECT_EQ(paints, 1);
  EXPECT_TRUE(Near(PixelAtCanvas({0, 0}), {1, 0, 0, 1}));
}

TEST(DeferredSprite, PixelsOfTheWrongSizeDrawNothingRatherThanReadPastThem) {
  // 4x4 pixels need 64 bytes and the painter returns 3.
  SpritePtr sprite = Sprites::Deferred("test/deferred-bad", 4, 4, 100, {0.5f, 0.5f},
                                       [] { return std::vector<unsigned char>(3); });
  EXPECT_EQ(sprite->texture->surface(), nullptr);
}
