// The board's code-drawn art: painted when a level first shows it, once, and shared where two
// views show the same pixels.

#include "games/unblock/block_views.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "unblock_fixture.h"

namespace unblock_test {
namespace {

// Sprites made by earlier tests of this process are forgotten, so what is painted is what
// this board drew.
class BoardArtTest : public UnblockTest {
 protected:
  void SetUp() override {
    Sprites::Clear();
    UnblockTest::SetUp();
  }

  Texture* TextureOf(const std::string& path) {
    Transform* view = manager()->gamePlayComponents->transform().Find(path);
    if (!view) return nullptr;
    auto* renderer = view->gameObject().GetComponent<SpriteRenderer>();
    return renderer && renderer->sprite ? renderer->sprite->texture.get() : nullptr;
  }
};

TEST_F(BoardArtTest, OnlyTheGridALevelShowsIsPaintedAndTheShadowSharesTheRim) {
  Texture* cells4 = TextureOf("Board/BoardX4");
  Texture* cells5 = TextureOf("Board/BoardX5");
  Texture* cells6 = TextureOf("Board/BoardX6");
  ASSERT_TRUE(cells4 && cells5 && cells6);
  EXPECT_FALSE(cells4->painted() || cells5->painted() || cells6->painted());

  Play(0);  // 6x6
  EXPECT_TRUE(cells6->painted());
  EXPECT_FALSE(cells4->painted());
  EXPECT_FALSE(cells5->painted());
  Texture* rim = TextureOf("Board/BoardRim");
  ASSERT_NE(rim, nullptr);
  EXPECT_EQ(TextureOf("Board/BoardShadow"), rim);
  EXPECT_TRUE(rim->painted());

  // A board built again (the scene entered anew) finds the pieces made already.
  EXPECT_EQ(UnBlock_BlockViews::BoardRimSprite(4.8f, 0.16f)->texture.get(), rim);
  EXPECT_EQ(UnBlock_BlockViews::BoardCellsSprite(4.8f, 6)->texture.get(), cells6);

  Play(3);  // 4x4
  EXPECT_TRUE(cells4->painted());
  EXPECT_FALSE(cells5->painted());
}

}  // namespace
}  // namespace unblock_test
