// Retained drawing: a frame is compared with the last one drawn into the same target, only
// what changed is redrawn, and an unchanged frame is not drawn at all.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/frame_renderer.h"
#include "platform/render/pixel_format.h"
#include "platform/render/render_device.h"
#include "platform/ui/ui_fixture.h"

namespace {

constexpr Color kRed{1, 0, 0, 1};

// A target of our own, so the test can scribble on it between frames.
class RetainedDrawingTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, kDrawPixelFormat);
    ASSERT_NE(surface, nullptr);
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
  }
  void TearDown() override {
    RenderDevice::Bind(nullptr);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    UiTest::TearDown();
  }
  Uint32& Pixel(int x, int y) {
    return static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
  }
  bool Render() { return FrameRenderer::Render(renderer, 540, 960); }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

}  // namespace

TEST_F(RetainedDrawingTest, OnlyWhatChangedIsRedrawnAndAnUnchangedFrameNotAtAll) {
  GameObject* canvas = MakeCanvas();
  Image* image = MakeImage(canvas, {0, 0}, {100, 100}, kRed);  // pixels 245..295, 455..505
  ASSERT_TRUE(Render());
  const Uint32 red = Pixel(270, 480), background = Pixel(10, 10);
  ASSERT_NE(red, background);
  EXPECT_FALSE(Render());

  constexpr Uint32 kScribble = 0xff123456;
  Pixel(10, 10) = kScribble;    // far from anything that changes
  Pixel(250, 480) = kScribble;  // where the image was
  image->GetComponent<RectTransform>()->anchoredPosition = {200, 0};  // to 345..395
  EXPECT_TRUE(Render());
  EXPECT_EQ(Pixel(10, 10), kScribble);
  EXPECT_EQ(Pixel(250, 480), background);
  EXPECT_EQ(Pixel(370, 480), red);

  image->color = {0, 0, 1, 1};
  EXPECT_TRUE(Render());
  EXPECT_NE(Pixel(370, 480), red);
  EXPECT_EQ(Pixel(10, 10), kScribble);

  FrameRenderer::Invalidate();  // the target lost its pixels: the next frame is drawn whole
  EXPECT_TRUE(Render());
  EXPECT_EQ(Pixel(10, 10), background);
}

TEST(DrawListDamage, CoversWhatMovedAndGivesUpWhenTheOrderChanged) {
  auto frame = [](std::initializer_list<SDL_FRect> rects) {
    DrawList list;
    Uint8 shade = 0;
    for (const SDL_FRect& r : rects) list.Fill(r, {shade, shade, shade, 255}), shade += 40;
    return list;
  };
  std::vector<SDL_Rect> damage;
  DrawList a = frame({{0, 0, 100, 100}, {10, 10, 20, 20}});
  ASSERT_TRUE(frame({{0, 0, 100, 100}, {10, 10, 20, 20}}).Damage(a, 540, 960, damage));
  EXPECT_TRUE(damage.empty());

  // the small rect moved: the damage covers where it was and where it is, nothing else
  DrawList moved;
  moved.Fill({0, 0, 100, 100}, {0, 0, 0, 255});
  moved.Fill({60, 60, 20, 20}, {40, 40, 40, 255});
  ASSERT_TRUE(moved.Damage(a, 540, 960, damage));
  auto covers = [&](int x, int y) {
    SDL_Point p{x, y};
    for (const SDL_Rect& r : damage)
      if (SDL_PointInRect(&p, &r)) return true;
    return false;
  };
  EXPECT_TRUE(covers(15, 15));
  EXPECT_TRUE(covers(70, 70));
  EXPECT_FALSE(covers(45, 45));
  EXPECT_FALSE(covers(300, 300));

  // the same two commands drawn the other way round can differ anywhere they overlap
  DrawList swapped;
  swapped.Fill({10, 10, 20, 20}, {40, 40, 40, 255});
  swapped.Fill({0, 0, 100, 100}, {0, 0, 0, 255});
  EXPECT_FALSE(swapped.Damage(a, 540, 960, damage));

  // a clip change is a change of pixels, even with the same drawing
  DrawList clipped;
  SDL_Rect clip{0, 0, 50, 50};
  clipped.Fill({0, 0, 100, 100}, {0, 0, 0, 255});
  clipped.SetClip(&clip);
  clipped.Fill({10, 10, 20, 20}, {40, 40, 40, 255});
  ASSERT_TRUE(clipped.Damage(a, 540, 960, damage));
  EXPECT_TRUE(covers(15, 15));
}

TEST(DrawListDamage, OfAPrefixLooksOnlyAtItsCommands) {
  auto frame = [](std::initializer_list<SDL_FRect> rects) {
    DrawList list;
    Uint8 shade = 0;
    for (const SDL_FRect& r : rects) list.Fill(r, {shade, shade, shade, 255}), shade += 40;
    return list;
  };
  const DrawList kept = frame({{0, 0, 100, 100}, {10, 10, 20, 20}, {200, 200, 20, 20}});
  std::vector<SDL_Rect> damage;
  // the third command moved, past the two compared: nothing differs
  const DrawList later = frame({{0, 0, 100, 100}, {10, 10, 20, 20}, {300, 300, 20, 20}});
  ASSERT_TRUE(later.PrefixDamage(kept, 2, 540, 960, damage));
  EXPECT_TRUE(damage.empty());
  ASSERT_TRUE(later.PrefixDamage(kept, 3, 540, 960, damage));
  EXPECT_FALSE(damage.empty());
  // the second moved: where it was and is, and not the third's place
  const DrawList moved = frame({{0, 0, 100, 100}, {60, 60, 20, 20}, {300, 300, 20, 20}});
  ASSERT_TRUE(moved.PrefixDamage(kept, 2, 540, 960, damage));
  SDL_Rect all{0, 0, 0, 0};
  for (const SDL_Rect& r : damage) SDL_UnionRect(all.w > 0 ? &all : &r, &r, &all);
  const SDL_Point was{15, 15}, is{70, 70}, third{305, 305};
  EXPECT_TRUE(SDL_PointInRect(&was, &all));
  EXPECT_TRUE(SDL_PointInRect(&is, &all));
  EXPECT_FALSE(SDL_PointInRect(&third, &all));
  // more commands than either list has: not known
  EXPECT_FALSE(moved.PrefixDamage(kept, 4, 540, 960, damage));
  EXPECT_FALSE(frame({{0, 0, 100, 100}}).PrefixDamage(kept, 2, 540, 960, damage));
}

TEST(DrawListDamage, MergesRectanglesThatMeetAndGivesOneAroundMany) {
  struct Case {
    const char* what;
    std::vector<SDL_FRect> added;
    size_t rects;  // damage rectangles expected
  };
  std::vector<SDL_FRect> rows;  // a scrolled list: two thousand cells, none touching
  for (int i = 0; i < 2000; ++i)
    rows.push_back({static_cast<float>(i % 40) * 13, static_cast<float>(i / 40) * 13, 10, 10});
  const Case cases[] = {
      {"apart", {{0, 0, 10, 10}, {100, 0, 10, 10}, {0, 100, 10, 10}}, 3},
      // the third joins the first two only once it has grown into the first
      {"a chain", {{0, 0, 10, 10}, {40, 0, 10, 10}, {5, 0, 40, 5}}, 1},
      {"a chain the other way", {{5, 0, 40, 5}, {40, 0, 10, 10}, {0, 0, 10, 10}}, 1},
      {"many apart", rows, 1}};
  for (const Case& c : cases) {
    DrawList before, after;
    before.Fill({0, 0, 540, 960}, {255, 255, 255, 255});
    after.Fill({0, 0, 540, 960}, {255, 255, 255, 255});
    for (const SDL_FRect& r : c.added) after.Fill(r, {0, 0, 0, 255});
    std::vector<SDL_Rect> damage;
    ASSERT_TRUE(after.Damage(before, 540, 960, damage)) << c.what;
    EXPECT_EQ(damage.size(), c.rects) << c.what;
    for (size_t i = 0; i < damage.size(); ++i)
      for (size_t j = i + 1; j < damage.size(); ++j)
        EXPECT_FALSE(SDL_HasIntersection(&damage[i], &damage[j])) << c.what;
    for (const SDL_FRect& r : c.added) {
      const SDL_Rect pixels{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
                            static_cast<int>(r.h)};
      const bool covered = std::any_of(damage.begin(), damage.end(), [&](const SDL_Rect& d) {
        SDL_Rect both;
        return SDL_IntersectRect(&d, &pixels, &both) && SDL_RectEquals(&both, &pixels);
      });
      EXPECT_TRUE(covered) << c.what << " " << r.x << "," << r.y;
    }
  }
}

TEST_F(UiTest, AFrameNeedingMoreScaledCopiesThanTheBudgetStillDrawsEveryQuad) {
  // twelve full-height discs of distinct tints, 1.4 MB each as scaled copies: past the
  // budget, the later ones draw straight from their source
  GameObject* canvas = MakeCanvas();
  SpritePtr disc = Sprites::Circle(256);  // not sliced: scaled whole
  std::vector<Image*> images;
  for (int i = 0; i < 12; ++i) {
    Image* image = MakeImage(canvas, {0, 0}, {800, 1800}, {1, i / 12.0f, 0, 1});
    image->sprite = disc;
    images.push_back(image);
  }
  for (int frame = 0; frame < 3; ++frame) engine->Step();
  EXPECT_TRUE(Near(PixelAtCanvas({0, 0}), {1, 11 / 12.0f, 0, 1}));
  images.back()->color = {0, 0, 1, 1};
  engine->Step();
  EXPECT_TRUE(Near(PixelAtCanvas({0, 0}), {0, 0, 1, 1}));
}

TEST_F(RetainedDrawingTest, TheScreenUnderAChangeIsPutBackFromOneCopyNotBlendedAgain) {
  // forty translucent layers under a small square that moves every frame
  GameObject* canvas = MakeCanvas();
  std::vector<Image*> layers;
  for (int i = 0; i < 40; ++i)
    layers.push_back(MakeImage(canvas, {0, 0}, {1080, 1920}, {i / 40.0f, 0.5f, 0, 0.1f}));
  Image* square = MakeImage(canvas, {-200, 0}, {60, 60}, kRed);
  ASSERT_TRUE(Render());
  const Uint32 background = Pixel(10, 10);
  auto moveTo = [&](float x) {
    square->GetComponent<RectTransform>()->anchoredPosition = {x, 0};
    return Render();
  };
  ASSERT_TRUE(moveTo(-100));
  const int blendedAgain = FrameRenderer::lastDrawCalls();
  EXPECT_GT(blendedAgain, 40);

  constexpr Uint32 kScribble = 0xff123456;
  Pixel(10, 10) = kScribble;
  for (float x = 0; x <= 200; x += 20) ASSERT_TRUE(moveTo(x));  // the copy is made on the way
  EXPECT_LT(FrameRenderer::lastDrawCalls(), 5);  // the copy put back, the square drawn
  EXPECT_EQ(Pixel(10, 10), kScribble);           // and nothing outside the damage
  EXPECT_EQ(Pixel(270 + 50, 480), background);   // where it was: the layers, as drawn whole
  EXPECT_EQ(Pixel(270 + 100, 480), 0xffff0000);  // where it is

  // a change under the copy's commands makes it stale: drawn in full again, then kept anew
  layers.front()->color = {1, 1, 1, 0.1f};
  ASSERT_TRUE(Render());
  EXPECT_NE(Pixel(10, 10), kScribble);
}

TEST_F(RetainedDrawingTest, AScreenUnderAFadingDimIsPutBackFromTheViewItself) {
  // the view's pixels known, as the offscreen backend's are: a dim fading in over forty
  // layers changes every pixel under it each frame; the layers are read from the view, and
  // put back with the dim over them
  RenderDevice::SetView(renderer, surface);
  GameObject* canvas = MakeCanvas();
  for (int i = 0; i < 40; ++i) MakeImage(canvas, {0, 0}, {1080, 1920}, {i / 40.0f, 0.5f, 0, 0.1f});
  MakeImage(canvas, {-100, 0}, {100, 100}, kRed);
  Image* dim = MakeImage(canvas, {0, 0}, {1080, 1920}, {0, 0, 0, 0.05f});
  for (Vec2 size : {Vec2{1080, 1920}, Vec2{901, 1503}}) {  // the whole view, or most of it
    dim->GetComponent<RectTransform>()->sizeDelta = size;
    dim->color.a = 0.05f;
    ASSERT_TRUE(Render());
    for (int frame = 1; frame <= 6; ++frame) {
      dim->color.a = 0.05f + 0.05f * static_cast<float>(frame);
      ASSERT_TRUE(Render());
    }
    const int dimmedOverTheCopy = FrameRenderer::lastDrawCalls();
    const auto* pixels = static_cast<const Uint32*>(surface->pixels);
    std::vector<Uint32> faded(pixels, pixels + 540 * 960);
    // the same frame drawn whole, from nothing
    SDL_FillRect(surface, nullptr, 0xff123456);
    FrameRenderer::Invalidate();
    ASSERT_TRUE(Render());
    // the copy and the dim's strips against every layer's
    EXPECT_LT(dimmedOverTheCopy * 10, FrameRenderer::lastDrawCalls());
    // (the dim blended on the way back rounds a step apart from the renderer's fill)
    int worst = 0;
    for (size_t i = 0; i < faded.size(); ++i) {
      for (int shift = 0; shift < 32; shift += 8) {
        worst = std::max(worst, std::abs(static_cast<int>((faded[i] >> shift) & 0xff) -
                                         static_cast<int>((pixels[i] >> shift) & 0xff)));
      }
    }
    EXPECT_LE(worst, 2) << size.x;
  }

  // a copy left unused a while goes (it is a view of memory); one used again stays
  auto fadeOnce = [&] {
    dim->color.a = dim->color.a > 0.3f ? 0.2f : 0.4f;
    EXPECT_TRUE(Render());
    return FrameRenderer::lastDrawCalls();
  };
  for (int i = 0; i < 3; ++i) fadeOnce();
  const int overTheCopy = fadeOnce();
  for (int idle = 0; idle < 5; ++idle) EXPECT_FALSE(Render());
  EXPECT_EQ(fadeOnce(), overTheCopy);
  for (int idle = 0; idle < 200; ++idle) EXPECT_FALSE(Render());
  EXPECT_GT(fadeOnce(), overTheCopy * 10);  // the layers drawn again
  RenderDevice::SetView(renderer, nullptr);
}

TEST_F(RetainedDrawingTest, AScreenShownInTheViewIsKeptFromItAsItStandsOnlyWhileItShowsIt) {
  // A dim comes over forty layers in the frame after a button on them changed tint: the
  // layers under it are kept from the view, which shows them already but where the button
  // was, and is read as it stands (a scribble far from the button stays, dimmed). Once
  // another target was drawn into, the view is not known to show them: drawn whole again.
  struct Case {
    const char* name;
    bool otherTargetDrawn;
    bool scribbleKept;
  };
  for (const Case& c : {Case{"the view shows the last frame", false, true},
                        Case{"another target drawn since", true, false}}) {
    SCOPED_TRACE(c.name);
    RenderDevice::SetView(renderer, surface);
    GameObject* canvas = MakeCanvas();
    for (int i = 0; i < 40; ++i)
      MakeImage(canvas, {0, 0}, {1080, 1920}, {i / 40.0f, 0.5f, 0, 0.1f});
    Image* button = MakeImage(canvas, {-100, 0}, {100, 100}, kRed);
    Image* dim = MakeImage(canvas, {0, 0}, {1080, 1920}, {0, 0, 0, 0});
    dim->SetEnabled(false);
    ASSERT_TRUE(Render());
    EXPECT_FALSE(Render());
    button->color = {0.9f, 0, 0, 1};  // pressed
    ASSERT_TRUE(Render());

    SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, kDrawPixelFormat);
    SDL_Renderer* otherRenderer = SDL_CreateSoftwareRenderer(other);
    if (c.otherTargetDrawn) {
      ASSERT_TRUE(FrameRenderer::Render(otherRenderer, 540, 960));
    }
    constexpr Uint32 kScribble = 0xff123456;
    Pixel(10, 10) = kScribble;
    button->color = {0.8f, 0, 0, 1};
    dim->SetEnabled(true);
    dim->color.a = 0.1f;
    ASSERT_TRUE(Render());
    EXPECT_EQ(Pixel(10, 10) != Pixel(12, 10), c.scribbleKept);
    EXPECT_NE(Pixel(10, 10), kScribble);  // the dim is over it all the same

    // the frame after, from the copy, shows what a frame drawn whole from nothing does where
    // the button was and beside it (the dim blended on the way back a step apart at most)
    dim->color.a = 0.2f;
    ASSERT_TRUE(Render());
    const Uint32 besideButton = Pixel(100, 480), onButton = Pixel(220, 480);
    FrameRenderer::Invalidate();
    ASSERT_TRUE(Render());
    auto apart = [](Uint32 x, Uint32 y) {
      int worst = 0;
      for (int shift = 0; shift < 32; shift += 8)
        worst = std::max(worst, std::abs(static_cast<int>((x >> shift) & 0xff) -
                                         static_cast<int>((y >> shift) & 0xff)));
      return worst;
    };
    EXPECT_LE(apart(Pixel(100, 480), besideButton), 2);
    EXPECT_LE(apart(Pixel(220, 480), onButton), 2);
    EXPECT_GT(apart(Pixel(220, 480), Pixel(100, 480)), 20);  // the button shows

    SDL_DestroyRenderer(otherRenderer);
    SDL_FreeSurface(other);
    RenderDevice::Bind(renderer);
    RenderDevice::SetView(renderer, nullptr);
    FrameRenderer::Invalidate();
    DestroyImmediate(canvas);
  }
}

TEST_F(RetainedDrawingTest, AViewLeftNearTheFrameByADimPutBackIsNotTakenForTheScreen) {
  // A dim fading in over forty layers goes back with the copy of them, a step apart from the
  // renderer's blending. It holds still, and a square over it moves: the copy grows by the
  // dim, drawn again over the copy, not read from the view, which holds the dim only nearly.
  // The frames after show what a frame drawn whole does.
  RenderDevice::SetView(renderer, surface);
  GameObject* canvas = MakeCanvas();
  for (int i = 0; i < 40; ++i) MakeImage(canvas, {0, 0}, {1080, 1920}, {i / 40.0f, 0.5f, 0, 0.1f});
  Image* dim = MakeImage(canvas, {0, 0}, {1080, 1920}, {0.2f, 0.1f, 0.3f, 0.05f});
  Image* square = MakeImage(canvas, {300, 600}, {40, 40}, {0, 0, 1, 1});
  ASSERT_TRUE(Render());
  for (int frame = 1; frame <= 8; ++frame) {
    dim->color.a = 0.05f + 0.03f * static_cast<float>(frame);
    ASSERT_TRUE(Render());
  }
  for (int frame = 1; frame <= 12; ++frame) {
    square->GetComponent<RectTransform>()->anchoredPosition = {
        300, 600 + 10.0f * static_cast<float>(frame % 2)};
    ASSERT_TRUE(Render());
  }
  const auto* pixels = static_cast<const Uint32*>(surface->pixels);
  const std::vector<Uint32> drawn(pixels, pixels + 540 * 960);
  FrameRenderer::Invalidate();
  ASSERT_TRUE(Render());
  int differing = 0;
  for (size_t i = 0; i < drawn.size(); ++i)
    differing += (drawn[i] & 0xffffff) != (pixels[i] & 0xffffff);
  EXPECT_EQ(differing, 0);
  RenderDevice::SetView(renderer, nullptr);
}

TEST_F(RetainedDrawingTest, ACopyGrownByAButtonThatSettledShowsWhatTheFrameDrawnWholeDoes) {
  // Forty layers and a button whose tint animates under a dim fading in: the layers are
  // kept. The button settles; the copy grows by it where it lies (the dim, changing all
  // over, put back with it in one pass), or, where only a square far from it changes under
  // a still dim, is made again whole: grown where it lies, the button would lose the dim.
  struct Case {
    const char* name;
    bool dimFades;
  };
  for (const Case& c :
       {Case{"the dim fading in", true}, Case{"a square moving, the dim still", false}}) {
    SCOPED_TRACE(c.name);
    RenderDevice::SetView(renderer, surface);
    GameObject* canvas = MakeCanvas();
    for (int i = 0; i < 40; ++i)
      MakeImage(canvas, {0, 0}, {1080, 1920}, {i / 40.0f, 0.5f, 0, 0.1f});
    Image* button = MakeImage(canvas, {-100, 0}, {100, 100}, kRed);
    Image* square = MakeImage(canvas, {300, 600}, {40, 40}, {0, 0, 1, 1});
    Image* dim = MakeImage(canvas, {0, 0}, {1080, 1920}, {0, 0, 0, 0.05f});
    int frame = 0;
    auto step = [&](bool buttonChanges, bool dimFades, bool squareMoves) {
      ++frame;
      if (buttonChanges) button->color = {1.0f - 0.01f * static_cast<float>(frame % 10), 0, 0, 1};
      if (dimFades) dim->color.a = 0.05f + 0.01f * static_cast<float>(frame % 20);
      if (squareMoves)
        square->GetComponent<RectTransform>()->anchoredPosition = {
            300, 600 + 10.0f * static_cast<float>(frame % 2)};
      EXPECT_TRUE(Render());
    };
    ASSERT_TRUE(Render());
    for (int i = 0; i < 4; ++i) step(true, true, false);  // the layers kept from the view
    for (int i = 0; i < 10; ++i) step(false, c.dimFades, !c.dimFades);
    if (c.dimFades) EXPECT_LT(FrameRenderer::lastDrawCalls(), 5);  // the copy, the square
    const Uint32 onButton = Pixel(220, 480), besideButton = Pixel(100, 480);
    FrameRenderer::Invalidate();
    ASSERT_TRUE(Render());
    auto apart = [](Uint32 x, Uint32 y) {
      int worst = 0;
      for (int shift = 0; shift < 32; shift += 8)
        worst = std::max(worst, std::abs(static_cast<int>((x >> shift) & 0xff) -
                                         static_cast<int>((y >> shift) & 0xff)));
      return worst;
    };
    // (the dim blended on the way back rounds a step apart from the renderer's fill)
    EXPECT_LE(apart(Pixel(220, 480), onButton), 2);
    EXPECT_LE(apart(Pixel(100, 480), besideButton), 2);
    RenderDevice::SetView(renderer, nullptr);
    FrameRenderer::Invalidate();
    DestroyImmediate(canvas);
  }
}

TEST(DrawListCover, ATranslucentFillUnderAnOpaqueOneIsDrawnOnlyWhereItShows) {
  // a panel's shadow under its face, the face with edges off whole pixels (the software
  // renderer truncates them), and a translucent strip between them: the same pixels as the
  // shadow drawn whole, for fewer blended rows
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 300, 400, 32, kDrawPixelFormat);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  RenderDevice::Bind(renderer);
  struct Case {
    SDL_FRect face;
    bool cut;  // whether the shadow's covered part is left out
  };
  const Case cases[] = {
      {{20.6f, 13.3f, 260.7f, 350.2f}, true},   // the whole width: only a band below shows
      {{19.6f, 13.3f, 259.7f, 350.2f}, false},  // a column short of it: drawn whole
      {{40.0f, 13.0f, 200.0f, 350.0f}, false},
  };
  for (const Case& c : cases) {
    const SDL_FRect shadow{20, 20, 260, 360};
    DrawList whole, under, over;
    for (DrawList* list : {&whole, &under}) {
      list->Fill({0, 0, 300, 400}, {30, 120, 200, 255});
      list->Fill(shadow, {0, 0, 0, 41});
      list->Fill({0, 150, 300, 30}, {255, 255, 0, 90});
    }
    whole.Fill(c.face, {240, 240, 240, 255});
    over.Fill(c.face, {240, 240, 240, 255});
    std::vector<Uint32> drawn[2];
    int calls[2];
    for (int k = 0; k < 2; ++k) {
      RenderDevice::ResetDrawCalls();
      if (k == 0) {
        whole.Replay(renderer, nullptr);
      } else {
        under.Replay(renderer, nullptr);  // the face in a list of its own: nothing covers
        over.Replay(renderer, nullptr);
      }
      SDL_RenderPresent(renderer);
      calls[k] = RenderDevice::drawCalls();
      const auto* pixels = static_cast<const Uint32*>(surface->pixels);
      drawn[k].assign(pixels, pixels + 300 * 400);
    }
    EXPECT_EQ(drawn[0], drawn[1]);
    if (c.cut) {
      EXPECT_LT(calls[0], calls[1]);
    } else {
      EXPECT_EQ(calls[0], calls[1]);
    }
  }
  RenderDevice::Bind(nullptr);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

TEST(DrawListCover, AnOpaqueFillUnderAnotherIsDrawnOnlyWhereItShows) {
  // a card's face under its lock, a shadow under a face shifted down, a cover too narrow or
  // clipped: the same pixels as every fill drawn whole in turn, for only the parts that show
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 300, 400, 32, kDrawPixelFormat);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  RenderDevice::Bind(renderer);
  RenderDevice::SetView(renderer, surface);
  struct Case {
    const char* what;
    SDL_FRect cover;
    bool clipped;
    int calls;  // the fills and strips drawn: what is covered is not
  };
  // (the translucent mark goes wherever the cover hides it, and the opaque one keeps only
  // its rows below the cover)
  const Case cases[] = {{"the same rect", {40, 50, 200, 200}, false, 3},
                        {"shifted up", {40, 40, 200, 200}, false, 4},
                        {"a band in the middle", {30, 100, 220, 40}, false, 6},
                        {"edges off whole pixels", {39.7f, 49.2f, 201.1f, 201.1f}, false, 3},
                        {"a column short", {41, 50, 199, 200}, false, 4},
                        {"clipped", {40, 50, 200, 200}, true, 4}};
  for (const Case& c : cases) {
    const SDL_Rect clip{0, 0, 300, 120};
    DrawList list;
    list.Fill({0, 0, 300, 400}, {30, 120, 200, 255});
    list.Fill({40, 50, 200, 200}, {250, 250, 250, 255});  // the face
    list.Fill({60, 70, 100, 30}, {255, 0, 0, 120});       // a translucent mark on it
    list.Fill({50, 230, 60, 60}, {0, 200, 0, 255});       // an opaque one over its edge
    if (c.clipped) list.SetClip(&clip);
    list.Fill(c.cover, {90, 90, 90, 255});
    list.SetClip(nullptr);
    // the reference: the renderer's own fills, one after the other
    SDL_Surface* reference = SDL_CreateRGBSurfaceWithFormat(0, 300, 400, 32, kDrawPixelFormat);
    SDL_Renderer* plain = SDL_CreateSoftwareRenderer(reference);
    auto fill = [&](SDL_FRect r, SDL_Color color, const SDL_Rect* within) {
      SDL_RenderSetClipRect(plain, within);
      SDL_SetRenderDrawBlendMode(plain, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(plain, color.r, color.g, color.b, color.a);
      SDL_RenderFillRectF(plain, &r);
    };
    fill({0, 0, 300, 400}, {30, 120, 200, 255}, nullptr);
    fill({40, 50, 200, 200}, {250, 250, 250, 255}, nullptr);
    fill({60, 70, 100, 30}, {255, 0, 0, 120}, nullptr);
    fill({50, 230, 60, 60}, {0, 200, 0, 255}, nullptr);
    fill(c.cover, {90, 90, 90, 255}, c.clipped ? &clip : nullptr);
    SDL_RenderPresent(plain);

    RenderDevice::ResetDrawCalls();
    list.Replay(renderer, nullptr);
    SDL_RenderPresent(renderer);
    int worst = 0;  // (the translucent mark blends through our own strip: a step or two)
    for (int i = 0; i < 300 * 400; ++i) {
      const Uint32 a = static_cast<const Uint32*>(surface->pixels)[i];
      const Uint32 b = static_cast<const Uint32*>(reference->pixels)[i];
      for (int shift = 0; shift < 24; shift += 8)
        worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xff) -
                                         static_cast<int>((b >> shift) & 0xff)));
    }
    EXPECT_LE(worst, 2) << c.what;
    EXPECT_EQ(RenderDevice::drawCalls(), c.calls) << c.what;
    SDL_DestroyRenderer(plain);
    SDL_FreeSurface(reference);
  }
  RenderDevice::SetView(renderer, nullptr);
  RenderDevice::Bind(nullptr);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

TEST_F(RetainedDrawingTest, ALabelChangingInAKeptDialogRedrawsOnlyWhereItLies) {
  // A dialog over forty layers: its dim and card hold still, a bar on it grows every frame,
  // so all under the bar is kept. Its label (drawn before the bar) changes once in a while,
  // as a countdown's does: the copy is drawn again where the label lies, not made again from
  // the whole view in the frames after; the frames show what the frame drawn whole does.
  RenderDevice::SetView(renderer, surface);
  GameObject* canvas = MakeCanvas();
  for (int i = 0; i < 40; ++i) MakeImage(canvas, {0, 0}, {1080, 1920}, {i / 40.0f, 0.5f, 0, 0.1f});
  MakeImage(canvas, {0, 0}, {1080, 1920}, {0, 0, 0, 0.6f});      // the dim
  MakeImage(canvas, {0, 0}, {600, 500}, {0.9f, 0.9f, 1, 0.9f});  // the card, translucent
  Image* label = MakeImage(canvas, {-100, 100}, {80, 40}, kRed);
  Image* bar = MakeImage(canvas, {0, -100}, {10, 20}, {0, 0, 1, 1});
  int frame = 0;
  auto step = [&] {
    ++frame;
    bar->GetComponent<RectTransform>()->sizeDelta = {10.0f + 4.0f * static_cast<float>(frame), 20};
    EXPECT_TRUE(Render());
  };
  ASSERT_TRUE(Render());
  for (int i = 0; i < 12; ++i) step();  // the layers, dim, card and label kept
  constexpr Uint32 kScribble = 0xff123456;
  Pixel(10, 10) = kScribble;  // far from the label and the bar
  auto apart = [](Uint32 x, Uint32 y) {
    int worst = 0;
    for (int shift = 0; shift < 32; shift += 8)
      worst = std::max(worst, std::abs(static_cast<int>((x >> shift) & 0xff) -
                                       static_cast<int>((y >> shift) & 0xff)));
    return worst;
  };
  for (int tick = 0; tick < 3; ++tick) {
    SCOPED_TRACE(tick);
    label->color = {1, 0.2f * static_cast<float>(tick + 1), 0, 1};
    int mostCallsAfter = 0;
    for (int i = 0; i < 10; ++i) {
      step();
      // (the tick's frame draws the layers again, but only within the label's area)
      if (i > 0) mostCallsAfter = std::max(mostCallsAfter, FrameRenderer::lastDrawCalls());
      const std::vector<SDL_Rect>* drawn = FrameRenderer::lastDrawnAreas();
      ASSERT_NE(drawn, nullptr);
      for (const SDL_Rect& area : *drawn) EXPECT_LT(area.w * area.h, 540 * 960 / 8);
    }
    EXPECT_LT(mostCallsAfter, 10);  // the copy put back, not the forty layers blended
    EXPECT_EQ(Pixel(10, 10), kScribble);
  }
  const auto* pixels = static_cast<const Uint32*>(surface->pixels);
  std::vector<Uint32> drawn(pixels, pixels + 540 * 960);
  drawn[10 * 540 + 10] = Pixel(12, 10);  // (the scribble stands for what lay there)
  FrameRenderer::Invalidate();
  ASSERT_TRUE(Render());
  int worst = 0;
  for (size_t i = 0; i < drawn.size(); ++i) worst = std::max(worst, apart(drawn[i], pixels[i]));
  EXPECT_LE(worst, 2);
  EXPECT_GT(apart(Pixel(220, 380), Pixel(100, 380)), 20);  // the label shows
  RenderDevice::SetView(renderer, nullptr);
}

TEST_F(RetainedDrawingTest, AButtonComingOverAScreenAtRestIsDrawnAloneWhereTheViewShowsTheScreen) {
  // Forty layers at rest, a button appears on them (no copy of them kept: the view's pixels
  // are the renderer's own). Where the view shows the last frame, only the button is drawn
  // (and the layers again where the last frame's later commands, a badge, drew); once
  // another target was drawn into, everything under the button is.
  struct Case {
    const char* name;
    bool otherTargetDrawn;
    bool drawnAlone;
  };
  for (const Case& c : {Case{"the view shows the last frame", false, true},
                        Case{"another target drawn since", true, false}}) {
    SCOPED_TRACE(c.name);
    GameObject* canvas = MakeCanvas();
    for (int i = 0; i < 40; ++i)
      MakeImage(canvas, {0, 0}, {1080, 1920}, {i / 40.0f, 0.5f, 0, 0.1f});
    Image* badge = MakeImage(canvas, {-200, 300}, {40, 40}, {0, 0, 1, 1});
    Image* button = MakeImage(canvas, {-100, 0}, {100, 100}, kRed);
    button->SetEnabled(false);
    ASSERT_TRUE(Render());
    EXPECT_FALSE(Render());
    SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, kDrawPixelFormat);
    SDL_Renderer* otherRenderer = SDL_CreateSoftwareRenderer(other);
    if (c.otherTargetDrawn) ASSERT_TRUE(FrameRenderer::Render(otherRenderer, 540, 960));
    RenderDevice::Bind(renderer);
    badge->color = {0, 0, 0.8f, 1};  // changes with it: the layers drawn again there
    button->SetEnabled(true);
    ASSERT_TRUE(Render());
    if (c.drawnAlone) {
      EXPECT_LT(FrameRenderer::lastDrawCalls(), 40 + 5);  // the layers once, under the badge
    } else {
      EXPECT_GT(FrameRenderer::lastDrawCalls(), 2 * 40);  // under the button and the badge
    }
    const auto* pixels = static_cast<const Uint32*>(surface->pixels);
    const std::vector<Uint32> drawn(pixels, pixels + 540 * 960);
    FrameRenderer::Invalidate();
    ASSERT_TRUE(Render());
    int differing = 0;
    for (size_t i = 0; i < drawn.size(); ++i) differing += drawn[i] != pixels[i];
    EXPECT_EQ(differing, 0);
    SDL_DestroyRenderer(otherRenderer);
    SDL_FreeSurface(other);
    RenderDevice::Bind(renderer);
    FrameRenderer::Invalidate();
    DestroyImmediate(canvas);
  }
}

TEST_F(RetainedDrawingTest, APanelOverAScreenWhoseButtonLetGoDrawsTheScreenAgainOnlyThere) {
  // A full-view panel comes over forty layers and a row of badges in the frame the button
  // under it lets go (pressed the frame before, or changing in that frame): the screen is
  // drawn again under the button alone, not where the badges are, and the frame is the one
  // drawn whole.
  for (bool pressedBefore : {true, false}) {
    SCOPED_TRACE(pressedBefore ? "pressed the frame before" : "changing with the panel");
    RenderDevice::SetView(renderer, surface);
    GameObject* canvas = MakeCanvas();
    for (int i = 0; i < 40; ++i)
      MakeImage(canvas, {0, 0}, {1080, 1920}, {i / 40.0f, 0.5f, 0, 0.1f});
    Image* button = MakeImage(canvas, {-100, 600}, {100, 100}, kRed);
    for (int i = 0; i < 60; ++i)
      MakeImage(canvas, {-500 + 50.0f * (i % 20), -800 + 50.0f * (i / 20)}, {40, 40}, {0, 0, 1, 1});
    GameObject* panel = MakeImage(canvas, {0, 0}, {1080, 1920}, {0, 0, 0, 0.4f})->gameObject();
    MakeImage(panel, {0, -400}, {60, 60}, {1, 1, 1, 1});
    panel->SetActive(false);
    ASSERT_TRUE(Render());
    EXPECT_FALSE(Render());
    if (pressedBefore) {
      button->color = {0.8f, 0, 0, 1};
      ASSERT_TRUE(Render());
    }
    button->color = {0.6f, 0, 0, 1};
    panel->SetActive(true);
    ASSERT_TRUE(Render());
    EXPECT_LT(FrameRenderer::lastDrawCalls(), 40 + 30);  // not the 60 badges again
    const auto* pixels = static_cast<const Uint32*>(surface->pixels);
    const std::vector<Uint32> drawn(pixels, pixels + 540 * 960);
    FrameRenderer::Invalidate();
    ASSERT_TRUE(Render());
    int differing = 0;
    for (size_t i = 0; i < drawn.size(); ++i) differing += drawn[i] != pixels[i];
    EXPECT_EQ(differing, 0);
    EXPECT_NE(Pixel(220, 180), Pixel(100, 180));  // the button shows through the panel
    RenderDevice::SetView(renderer, nullptr);
    FrameRenderer::Invalidate();
    DestroyImmediate(canvas);
  }
}

TEST_F(RetainedDrawingTest, AScreenThatStoppedOverALabelFlyingOffGrowsTheCopyUnderAFadingDim) {
  // Thirty layers over ten and a label, the first of the thirty changing every frame (a wheel
  // turning): the ten and the label are kept. The wheel stops as a dialog opens: the label
  // starts to move (a reward's amount flying off) and the dialog's dim fades in over all.
  // The copy is drawn again where the label flies and grows by the thirty, now still, so
  // they are not blended again each frame and the dim goes back with the copy; the frames
  // show what the frame drawn whole does.
  RenderDevice::SetView(renderer, surface);
  GameObject* canvas = MakeCanvas();
  for (int i = 0; i < 10; ++i) MakeImage(canvas, {0, 0}, {1080, 1920}, {i / 10.0f, 0.5f, 0, 0.1f});
  Image* label = MakeImage(canvas, {-300, 800}, {80, 40}, kRed);  // pixels 100..140, 70..90
  std::vector<Image*> screen;
  for (int i = 0; i < 30; ++i)  // pixels y 240..960, away from the label
    screen.push_back(MakeImage(canvas, {0, -240}, {1080, 1440}, {0, i / 30.0f, 0.5f, 0.1f}));
  Image* dim = MakeImage(canvas, {0, 0}, {1080, 1920}, {0, 0, 0, 0});
  dim->SetEnabled(false);
  Image* card = MakeImage(canvas, {0, 0}, {600, 500}, {0.9f, 0.9f, 1, 1});
  card->SetEnabled(false);
  ASSERT_TRUE(Render());
  for (int frame = 1; frame <= 10; ++frame) {
    screen[0]->color = {0, 0, 0.05f * static_cast<float>(frame), 0.1f};
    ASSERT_TRUE(Render());
  }
  dim->SetEnabled(true);
  card->SetEnabled(true);
  int mostCalls = 0;
  for (int frame = 1; frame <= 12; ++frame) {
    label->GetComponent<RectTransform>()->anchoredPosition = {-300, 800 + 2.0f * frame};
    dim->color.a = 0.04f * static_cast<float>(frame);
    ASSERT_TRUE(Render());
    if (frame > 4) mostCalls = std::max(mostCalls, FrameRenderer::lastDrawCalls());
  }
  // the ten again where the label flies, the copy with its dim, the card: not the thirty
  EXPECT_LT(mostCalls, 20);
  const auto* pixels = static_cast<const Uint32*>(surface->pixels);
  const std::vector<Uint32> drawn(pixels, pixels + 540 * 960);
  SDL_FillRect(surface, nullptr, 0xff123456);
  FrameRenderer::Invalidate();
  ASSERT_TRUE(Render());
  int worst = 0;
  for (size_t i = 0; i < drawn.size(); ++i) {
    for (int shift = 0; shift < 32; shift += 8) {
      worst = std::max(worst, std::abs(static_cast<int>((drawn[i] >> shift) & 0xff) -
                                       static_cast<int>((pixels[i] >> shift) & 0xff)));
    }
  }
  // (the dim blended on the way back rounds a step apart from the renderer's fill)
  EXPECT_LE(worst, 2);
  RenderDevice::SetView(renderer, nullptr);
}

TEST_F(RetainedDrawingTest, AScreenComeToRestIsTakenFromTheViewWhenADialogOpensOverIt) {
  // Thirty layers over ten, the first of the thirty changing every frame (a wheel turning):
  // the ten are kept. The wheel stops and a few frames draw nothing; then a dialog opens
  // over it all as a label appears under the wheel (a reward's amount). The thirty, at rest
  // in the view, join the copy from there: they are not blended again in the dialog's
  // first frame, which shows what the frame drawn whole does.
  RenderDevice::SetView(renderer, surface);
  GameObject* canvas = MakeCanvas();
  for (int i = 0; i < 10; ++i) MakeImage(canvas, {0, 0}, {1080, 1920}, {i / 10.0f, 0.5f, 0, 0.1f});
  Image* label = MakeImage(canvas, {-300, 800}, {80, 40}, kRed);
  label->SetEnabled(false);
  std::vector<Image*> wheel;
  for (int i = 0; i < 29; ++i)
    wheel.push_back(MakeImage(canvas, {0, -240}, {1080, 1440}, {0, i / 30.0f, 0.5f, 0.1f}));
  MakeImage(canvas, {300, 700}, {60, 60}, {0, 0, 1, 1});  // a button beside the wheel
  Image* dim = MakeImage(canvas, {0, 0}, {1080, 1920}, {0, 0, 0, 0.1f});
  Image* card = MakeImage(canvas, {0, 0}, {600, 500}, {0.9f, 0.9f, 1, 1});
  dim->SetEnabled(false);
  card->SetEnabled(false);
  ASSERT_TRUE(Render());
  // (opaque: a translucent flat fill right over the copy would go back with it, as a dim,
  // and leave the view only near the frame)
  for (int frame = 1; frame <= 10; ++frame) {
    wheel[0]->color = {0, 0, 0.05f * static_cast<float>(frame), 1};
    ASSERT_TRUE(Render());
  }
  for (int idle = 0; idle < 3; ++idle) ASSERT_FALSE(Render());
  label->SetEnabled(true);
  dim->SetEnabled(true);
  card->SetEnabled(true);
  ASSERT_TRUE(Render());
  // the ten again under the label and the button, the copy, the dim (in strips), the card:
  // far fewer calls than the twenty-nine blended again, each in strips, would take
  EXPECT_LT(FrameRenderer::lastDrawCalls(), 3 * 29);
  const auto* pixels = static_cast<const Uint32*>(surface->pixels);
  const std::vector<Uint32> drawn(pixels, pixels + 540 * 960);
  SDL_FillRect(surface, nullptr, 0xff123456);
  FrameRenderer::Invalidate();
  ASSERT_TRUE(Render());
  int differing = 0;
  for (size_t i = 0; i < drawn.size(); ++i) differing += drawn[i] != pixels[i];
  EXPECT_EQ(differing, 0);
  RenderDevice::SetView(renderer, nullptr);
}
