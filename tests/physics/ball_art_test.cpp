// Ball skins cost nothing until shown: the catalogue names them, a skin is painted when first
// drawn (or ahead for the skins a level may show), and the pixels are the same either way.

#include "games/physics/ball_art.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/engine/log.h"
#include "platform/render/paint_ahead.h"
#include "platform/render/texture.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/style.h"

namespace GameBrainPhysics {
namespace {

class BallArtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetStderr(false);
    PlayerPrefs::Close();  // a fresh in-memory store
    Sprites::Clear();
  }
  void TearDown() override {
    PaintAhead::Finish();
    Sprites::Clear();
  }
  static const Texture& TextureOf(const std::string& key) {
    return *Sprites::Get(BrainPhysics_BallArt::SpriteName(key))->texture;
  }
};

TEST_F(BallArtTest, TheCatalogueNamesEverySkinPaintingNoneAndADrawnSkinShowsItsPixels) {
  BallSpriteData catalogue = BrainPhysics_BallArt::Catalogue();
  ASSERT_EQ(catalogue.size(), 9u);
  for (const auto& [key, ball] : catalogue) {
    EXPECT_EQ(ball.sprite, Sprites::Get(BrainPhysics_BallArt::SpriteName(key))) << key;
    EXPECT_FALSE(ball.sprite->texture->painted()) << key;
    EXPECT_FLOAT_EQ(ball.sprite->size().x, 1) << key;  // one world unit across
  }

  BallLook look{BallPattern::Star, Rgb(0x1F6FB2), Rgb(0xFFD23F)};
  std::vector<unsigned char> pixels = BrainPhysics_BallArt::Pixels(look);
  const int n = BrainPhysics_BallArt::kTextureSize;
  SpritePtr reference = Sprites::FromPixels("test/star", n, n, pixels.data());
  SDL_Surface* drawn = Sprites::Get("physics/ball/ball_star")->texture->surface();
  SDL_Surface* expected = reference->texture->surface();
  ASSERT_TRUE(drawn && expected);
  ASSERT_EQ(drawn->format->format, expected->format->format);
  for (int y = 0; y < n; ++y) {
    ASSERT_EQ(std::memcmp(static_cast<char*>(drawn->pixels) + y * drawn->pitch,
                          static_cast<char*>(expected->pixels) + y * expected->pitch, n * 4),
              0)
        << "row " << y;
  }
  // a disc: clear corners, an opaque middle
  EXPECT_EQ(pixels[3], 0);
  EXPECT_EQ(pixels[(static_cast<size_t>(n / 2) * n + n / 2) * 4 + 3], 255);
}

TEST_F(BallArtTest, TheNamedSkinsArePaintedAheadAndNoOther) {
  const std::vector<std::string> cases[] = {
      {"ball_red", "ball_blue"},
      {"ball_star", "no_such_skin"},  // an unknown key is passed over
      {},
  };
  for (const std::vector<std::string>& keys : cases) {
    Sprites::Clear();
    BrainPhysics_BallArt::PaintSkinsAhead(keys);
    PaintAhead::Finish();
    for (const auto& [key, ball] : BrainPhysics_BallArt::Catalogue()) {
      bool wanted = std::find(keys.begin(), keys.end(), key) != keys.end();
      EXPECT_EQ(PaintAhead::Ready(BrainPhysics_BallArt::SpriteName(key)), wanted) << key;
      EXPECT_FALSE(TextureOf(key).painted()) << key;
    }
  }
}

// The skins' pixels as they were first drawn (FNV-1a of the RGBA bytes): painting them some
// quicker way must not change a byte.
TEST_F(BallArtTest, EverySkinKeepsItsPixels) {
  struct Case {
    BallPattern pattern;
    uint32_t base, accent;
    uint64_t hash;
  };
  const Case cases[] = {
      {BallPattern::Plain, 0xEE5C4A, 0xEE5C4A, 12726173181892293542ull},
      {BallPattern::Halves, 0xFFC53D, 0x34C18A, 10192790315666523420ull},
      {BallPattern::Stripes, 0xFFFFFF, 0xF0566A, 4587991357327809765ull},
      {BallPattern::Dots, 0x8C6FF0, 0xFFFFFF, 13856428646317368958ull},
      {BallPattern::Ring, 0x2E3A59, 0xFF8A4C, 14115996746439139359ull},
      {BallPattern::Star, 0x1F6FB2, 0xFFD23F, 14152365937565170161ull},
  };
  for (const Case& c : cases) {
    std::vector<unsigned char> pixels =
        BrainPhysics_BallArt::Pixels({c.pattern, Rgb(c.base), Rgb(c.accent)});
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char byte : pixels) hash = (hash ^ byte) * 1099511628211ull;
    EXPECT_EQ(hash, c.hash) << static_cast<int>(c.pattern);
  }
}

}  // namespace
}  // namespace GameBrainPhysics
