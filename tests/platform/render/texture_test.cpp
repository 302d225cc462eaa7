// Flat parts of textures are found once, so they can be drawn as fills; uploads not drawn for
// a while are freed.

#include "platform/render/texture.h"

#include <SDL2/SDL_rect.h>
#include <gtest/gtest.h>

#include "platform/render/sprite.h"
#include "platform/ui/ui_fixture.h"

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

// A sprite of two colours (not a flat fill), drawn at its own size: from its full upload.
class TextureUploadTest : public UiTest {
 protected:
  Image* TwoColourImage(const std::string& name, Vec2 position, Vec2 size = {200, 100}) {
    std::vector<unsigned char> rgba(100 * 50 * 4);
    for (int y = 0; y < 50; ++y) {
      for (int x = 0; x < 100; ++x) {
        unsigned char* p = &rgba[(static_cast<size_t>(y) * 100 + x) * 4];
        p[x < 50 ? 0 : 2] = 255;  // red left, blue right
        p[3] = 255;
      }
    }
    Image* image = MakeImage(MakeCanvas(), position, size, Color::White());
    image->sprite = Sprites::FromPixels(name, 100, 50, rgba.data());
    return image;
  }
  void Steps(uint64_t frames) {
    for (uint64_t i = 0; i < frames; ++i) engine->Step();
  }
};

TEST_F(TextureUploadTest, AnUploadNotDrawnForAWhileIsFreedAndMadeAgainWhenDrawn) {
  Image* shown = TwoColourImage("test/upload-kept", {0, 300});
  Image* image = TwoColourImage("test/upload-freed", {0, 0});
  Texture& kept = *shown->sprite->texture;
  Texture& texture = *image->sprite->texture;
  engine->Step();
  ASSERT_TRUE(texture.uploaded());
  ASSERT_TRUE(kept.uploaded());
  EXPECT_TRUE(Near(PixelAtCanvas({-50, 0}), {1, 0, 0, 1}));
  EXPECT_TRUE(Near(PixelAtCanvas({50, 0}), {0, 0, 1, 1}));
  SDL_Texture* keptUpload = kept.Get();

  image->gameObject()->SetActive(false);
  Steps(Texture::kUnusedFrames - 1);
  EXPECT_TRUE(texture.uploaded());  // not yet: it may come back
  Steps(2);
  EXPECT_FALSE(texture.uploaded());
  EXPECT_TRUE(kept.uploaded());  // drawn every frame, it is never made again
  EXPECT_EQ(kept.Get(), keptUpload);

  image->gameObject()->SetActive(true);
  engine->Step();
  EXPECT_TRUE(texture.uploaded());
  EXPECT_TRUE(Near(PixelAtCanvas({-50, 0}), {1, 0, 0, 1}));
  EXPECT_TRUE(Near(PixelAtCanvas({50, 0}), {0, 0, 1, 1}));
}

TEST_F(TextureUploadTest, AnUploadForARendererThatIsGoneIsForgottenNotFreedAgain) {
  Image* image = TwoColourImage("test/upload-old-renderer", {0, 0});
  Texture& texture = *image->sprite->texture;
  engine->Step();
  ASSERT_TRUE(texture.uploaded());
  // the renderer and its textures go; a new one draws other things
  image->gameObject()->SetActive(false);
  backend.reset();
  backend = std::make_unique<HeadlessBackend>(540, 960);
  ASSERT_TRUE(backend->ok());
  backend->Attach(*engine);
  Steps(Texture::kUnusedFrames + 1);
  EXPECT_FALSE(texture.uploaded());
  image->gameObject()->SetActive(true);
  engine->Step();
  EXPECT_TRUE(texture.uploaded());
  EXPECT_TRUE(Near(PixelAtCanvas({-50, 0}), {1, 0, 0, 1}));
}

TEST_F(TextureUploadTest, ASpriteDrawnScaledKeepsOnlyItsScaledCopy) {
  // 150x75 pixels: drawn from the upload until its scaled copy is made
  Image* image = TwoColourImage("test/upload-scaled", {0, 0}, {300, 150});
  Texture& texture = *image->sprite->texture;
  Steps(3);
  RgbaImage fromCopy;
  backend->ReadPixels(fromCopy);
  Steps(Texture::kUnusedFrames + 1);
  EXPECT_FALSE(texture.uploaded());
  // moved and back, so the frame is drawn again rather than kept
  image->GetComponent<RectTransform>()->anchoredPosition = {4, 0};
  engine->Step();
  image->GetComponent<RectTransform>()->anchoredPosition = {0, 0};
  engine->Step();
  EXPECT_FALSE(texture.uploaded());
  RgbaImage later;
  backend->ReadPixels(later);
  EXPECT_TRUE(later.pixels == fromCopy.pixels);
  EXPECT_TRUE(Near(PixelAtCanvas({-75, 0}), {1, 0, 0, 1}));
  EXPECT_TRUE(Near(PixelAtCanvas({75, 0}), {0, 0, 1, 1}));
}
