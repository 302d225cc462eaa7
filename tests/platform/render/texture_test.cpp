// Flat parts of textures are found once, so they can be drawn as fills.

#include "platform/render/texture.h"

#include <SDL2/SDL_rect.h>
#include <gtest/gtest.h>

#include "platform/render/sprite.h"

TEST(TextureUniform, TheMiddleOfAShapeIsFlatItsCornerAndClearPixelsAreNot) {
  SpritePtr panel = Sprites::RoundedRect(64, 64, 16);
  ASSERT_FALSE(panel->IsMissing());
  Texture& texture = *panel->texture;
  uint8_t px[4] = {};
  ASSERT_TRUE(texture.Uniform({24, 24, 16, 16}, px));
  EXPECT_EQ(px[0], 255);
  EXPECT_EQ(px[3], 255);
  EXPECT_FALSE(texture.Uniform({0, 0, 16, 16}, px));    // the curve
  EXPECT_FALSE(texture.Uniform({0, 0, 2, 2}, px));      // clear: nothing to fill
  EXPECT_FALSE(texture.Uniform({60, 60, 16, 16}, px));  // past the edge

  std::vector<unsigned char> rgba(4 * 4 * 4, 0);
  for (size_t i = 0; i < rgba.size(); i += 4) rgba[i] = 200, rgba[i + 1] = 100, rgba[i + 3] = 128;
  rgba[5 * 4 + 2] = 1;  // one pixel a shade off
  SpritePtr mixed = Sprites::FromPixels("test/mixed", 4, 4, rgba.data());
  EXPECT_FALSE(mixed->texture->Uniform({0, 0, 4, 4}, px));
  ASSERT_TRUE(mixed->texture->Uniform({2, 0, 2, 4}, px));
  EXPECT_EQ(px[0], 200);
  EXPECT_EQ(px[1], 100);
  EXPECT_EQ(px[2], 0);
  EXPECT_EQ(px[3], 128);
}
