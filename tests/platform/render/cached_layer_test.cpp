// A UI object drawn once into a picture and shown turned as a whole (the lucky wheel), our
// own rotation of such a picture, and the unchanged screen kept under a change.

#include "platform/render/cached_layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/frame_renderer.h"
#include "platform/render/pixel_format.h"
#include "platform/render/render_device.h"
#include "platform/render/turned_quads.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/ui_fixture.h"

namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1}, kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

void Turn(GameObject* object, float degrees) {
  object->transform().SetLocalEulerAngles({0, 0, degrees});
}

}  // namespace

TEST_F(UiTest, AnUnturnedLayerShowsExactlyWhatItsGraphicsDrawDirectly) {
  GameObject* canvas = MakeCanvas();
  // a disc with soft edges at an odd position, a turned child and a text over it
  Image* root = MakeImage(canvas, {3, 7}, {400, 400}, {0.2f, 0.6f, 0.9f, 1});
  root->sprite = Sprites::Circle(256);
  Image* child = MakeImage(root->gameObject(), {60, 30}, {120, 80}, kRed);
  Turn(child->gameObject(), 30);
  UiStyle::AddLabel(root->gameObject(), "1500", 40, Color::White(), {200, 70});
  auto* layer = root->gameObject()->AddComponent<CachedLayer>();
  for (int i = 0; i < 4; ++i) engine->Step();
  ASSERT_EQ(layer->redraws(), 1);
  RgbaImage viaLayer, direct;
  backend->ReadPixels(viaLayer);

  layer->SetEnabled(false);
  engine->Step();
  backend->ReadPixels(direct);
  int differing = 0;  // colour channels; the view's own alpha shows nowhere
  for (size_t i = 0; i < direct.pixels.size(); ++i)
    differing += i % 4 != 3 && viaLayer.pixels[i] != direct.pixels[i];
  EXPECT_EQ(differing, 0);
}

TEST_F(UiTest, ATurnedLayerIsDrawnOnceAndRedrawnOnlyWhenWhatItShowsChanges) {
  GameObject* canvas = MakeCanvas();
  Image* root = MakeImage(canvas, {0, 0}, {400, 400}, kGrey);
  Image* child = MakeImage(root->gameObject(), {100, 0}, {100, 100}, kRed);
  auto* layer = root->gameObject()->AddComponent<CachedLayer>();
  for (int i = 0; i < 3; ++i) engine->Step();
  EXPECT_TRUE(Near(PixelAtCanvas({100, 0}), kRed));

  // a quarter turn anticlockwise takes the child from the right to the top
  for (int degrees = 5; degrees <= 90; degrees += 5) {
    Turn(root->gameObject(), static_cast<float>(degrees));
    engine->Step();
  }
  EXPECT_TRUE(Near(PixelAtCanvas({0, 100}), kRed));
  EXPECT_TRUE(Near(PixelAtCanvas({100, 0}), kGrey));
  EXPECT_TRUE(Near(PixelAtCanvas({-150, 150}), kGrey));
  EXPECT_EQ(layer->redraws(), 1);

  child->color = kBlue;
  for (int i = 0; i < 3; ++i) engine->Step();
  EXPECT_EQ(layer->redraws(), 2);
  EXPECT_TRUE(Near(PixelAtCanvas({0, 100}), kBlue));
}

TEST_F(UiTest, OnTheSoftwareRendererALayerHoldsOneCopyOfItsPictureTurnedOrNot) {
  GameObject* canvas = MakeCanvas();
  Image* root = MakeImage(canvas, {0, 0}, {400, 400}, kGrey);
  MakeImage(root->gameObject(), {100, 0}, {100, 100}, kRed);
  auto* layer = root->gameObject()->AddComponent<CachedLayer>();
  for (int i = 0; i < 3; ++i) engine->Step();
  ASSERT_TRUE(RenderDevice::software());
  // made once it held still (200x200 view pixels and a texel of margin): its pixels alone
  EXPECT_EQ(layer->redraws(), 1);
  EXPECT_EQ(layer->bytes(), 202u * 202u * 4u);

  for (int degrees = 30; degrees <= 90; degrees += 30) {
    Turn(root->gameObject(), static_cast<float>(degrees));
    engine->Step();
  }
  EXPECT_EQ(layer->bytes(), 202u * 202u * 4u);
  EXPECT_TRUE(Near(PixelAtCanvas({0, 100}), kRed));
  EXPECT_EQ(layer->redraws(), 1);

  // unturned it is drawn directly again, with no picture made anew
  Turn(root->gameObject(), 0);
  for (int i = 0; i < 2; ++i) engine->Step();
  EXPECT_EQ(layer->redraws(), 1);
  EXPECT_EQ(layer->bytes(), 202u * 202u * 4u);
  EXPECT_TRUE(Near(PixelAtCanvas({100, 0}), kRed));
  EXPECT_TRUE(Near(PixelAtCanvas({0, 100}), kGrey));
}

TEST_F(UiTest, AScreenFadingInIsOnePictureHeldByItsClipsAndCutToTheView) {
  // an old screen, and over it a new one: an opaque background, a list clipped to a window
  // with a row running past it, and an image running off the view
  GameObject* under = MakeCanvas();
  MakeImage(under, {0, 0}, {1080, 1920}, kBlue);
  MakeImage(under, {-300, 500}, {300, 300}, kRed);
  GameObject* screen = MakeCanvas(1);
  MakeImage(screen, {0, 0}, {1080, 1920}, kGrey);
  Image* window = MakeImage(screen, {0, -200}, {600, 400}, {1, 1, 1, 1});
  window->gameObject()->AddComponent<RectMask2D>();
  MakeImage(window->gameObject(), {250, 0}, {500, 120}, kRed);  // runs past the window
  MakeImage(screen, {500, 700}, {600, 200}, {0, 1, 0, 1});      // runs off the view
  auto* group = screen->AddComponent<CanvasGroup>();
  auto* layer = screen->AddComponent<CachedLayer>();
  layer->whileAnimating = true;

  RgbaImage old, whole, faded;
  screen->SetActive(false);
  engine->Step();
  backend->ReadPixels(old);
  screen->SetActive(true);
  engine->Step();
  backend->ReadPixels(whole);  // at rest: drawn directly
  EXPECT_EQ(layer->redraws(), 0);

  for (float alpha : {0.2f, 0.35f, 0.5f}) {
    group->alpha = alpha;
    engine->Step();
  }
  backend->ReadPixels(faded);
  EXPECT_EQ(layer->redraws(), 1);  // one picture for the whole fade
  EXPECT_LE(layer->bytes(), 540u * 960u * 4u);
  int worst = 0;  // colour channels against the two screens mixed half and half
  for (size_t i = 0; i < faded.pixels.size(); ++i) {
    if (i % 4 == 3) continue;
    const int mixed = (old.pixels[i] + whole.pixels[i] + 1) / 2;
    worst = std::max(worst, std::abs(faded.pixels[i] - mixed));
  }
  EXPECT_LE(worst, 3);

  // faded out, or hidden, it holds no picture
  group->alpha = 0;
  engine->Step();
  EXPECT_EQ(layer->bytes(), 0u);
  group->alpha = 0.4f;
  engine->Step();
  EXPECT_GT(layer->bytes(), 0u);
  screen->SetActive(false);
  EXPECT_EQ(layer->bytes(), 0u);
}

namespace {

// Colour channels of two frames further apart than `tolerance`; the view's alpha shows nowhere.
int Differing(const RgbaImage& a, const RgbaImage& b, int tolerance = 0) {
  int differing = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i)
    differing += i % 4 != 3 && std::abs(a.pixels[i] - b.pixels[i]) > tolerance;
  return differing;
}

}  // namespace

TEST_F(UiTest, AScreenWhoseFadeEndsIsShownByItsPictureOnceThenDrawnAsDirectlyWithNoneHeld) {
  struct Case {
    const char* what;
    bool changedAsItEnds;  // what it shows changes in the frame the fade ends
  };
  for (const Case& c : {Case{"unchanged", false}, Case{"changed as it ends", true}}) {
    GameObject* under = MakeCanvas();
    MakeImage(under, {0, 0}, {1080, 1920}, kBlue);
    GameObject* screen = MakeCanvas(1);
    MakeImage(screen, {0, 0}, {1080, 1920}, kGrey);
    Image* card = MakeImage(screen, {0, -200}, {600, 400}, {1, 1, 1, 1});
    MakeImage(card->gameObject(), {100, 0}, {200, 120}, kRed);
    auto* group = screen->AddComponent<CanvasGroup>();
    auto* layer = screen->AddComponent<CachedLayer>();
    layer->whileAnimating = true;
    if (c.changedAsItEnds) card->color = kRed;
    engine->Step();
    RgbaImage direct, atRest, after;
    backend->ReadPixels(direct);  // at rest from the start: drawn directly
    if (c.changedAsItEnds) card->color = {1, 1, 1, 1};

    for (float alpha : {0.3f, 0.7f}) {
      group->alpha = alpha;
      engine->Step();
    }
    ASSERT_GT(layer->bytes(), 0u) << c.what;
    group->alpha = 1;
    if (c.changedAsItEnds) card->color = kRed;
    engine->Step();
    backend->ReadPixels(atRest);
    EXPECT_EQ(Differing(atRest, direct), 0) << c.what;
    if (!c.changedAsItEnds) EXPECT_LE(FrameRenderer::lastDrawCalls(), 1) << c.what;
    engine->Step();
    backend->ReadPixels(after);
    EXPECT_EQ(FrameRenderer::lastDrawCalls(), 0) << c.what;  // the same as drawn directly
    EXPECT_EQ(Differing(after, direct), 0) << c.what;
    EXPECT_EQ(layer->bytes(), 0u) << c.what;
    // and a change at rest is drawn over it as over a screen drawn directly
    card->color = kBlue;
    engine->Step();
    EXPECT_TRUE(Near(PixelAtCanvas({-200, -200}), kBlue)) << c.what;
    EXPECT_TRUE(Near(PixelAtCanvas({100, -200}), kRed)) << c.what;
    DestroyImmediate(screen);
    DestroyImmediate(under);
  }
}

TEST_F(UiTest, AGrowingFadingCardIsDrawnOnceAtItsRestingSizeAndShowsItsGraphicsAsDirectly) {
  GameObject* canvas = MakeCanvas();
  MakeImage(canvas, {0, 0}, {1080, 1920}, kGrey);
  // a dialog's view grows in and fades; its card, a panel with no graphic of its own, holds
  // a shadow below its face, a child and a text
  GameObject* view = UiStyle::AddUiObject(canvas, "View", {1080, 1920});
  auto* group = view->AddComponent<CanvasGroup>();
  GameObject* card = UiStyle::AddPanel(view, {600, 500}, Color::White());
  card->GetComponent<RectTransform>()->anchoredPosition = {21, -13};
  MakeImage(card, {-150, 100}, {160, 120}, kRed);
  UiStyle::AddLabel(card, "Spin to win", 40, kBlue, {400, 70});
  auto* layer = card->AddComponent<CachedLayer>();
  layer->whileAnimating = true;

  auto frameAt = [&](float scale, float alpha, bool viaLayer) {
    layer->SetEnabled(viaLayer);
    view->transform().SetLocalScale(scale);
    group->alpha = alpha;
    engine->Step();
    engine->Step();  // a text laid out for the last size settles
    RgbaImage frame;
    backend->ReadPixels(frame);
    return frame;
  };
  // Growing, then fading: the same picture at every size and alpha. (Drawn directly in
  // between, the text would be laid out again for that size, a new picture to the layer.)
  const float scales[] = {0.7f, 0.83f, 0.97f, 1.06f};
  std::vector<RgbaImage> animating;
  for (float scale : scales) animating.push_back(frameAt(scale, 1, true));
  // the card fades as one, its shadow no more seen through its face than at rest
  frameAt(1, 0.5f, true);
  EXPECT_TRUE(Near(PixelAtCanvas({121, -113}), {0.75f, 0.75f, 0.75f, 1}, 3));
  EXPECT_TRUE(Near(PixelAtCanvas({-129, 87}), {0.75f, 0.25f, 0.25f, 1}, 3));
  // its shadow's strip below the face, half as strong as at rest (its colour a few steps
  // darker: blended into the picture's transparent black)
  const Color shadow = UiPalette::shadow, grey = kGrey;
  const float k = shadow.a * 0.5f;
  EXPECT_TRUE(Near(PixelAtCanvas({21, -13 - 250 - UiStyle::kShadowDrop}),
                   {grey.r + (shadow.r - grey.r) * k, grey.g + (shadow.g - grey.g) * k,
                    grey.b + (shadow.b - grey.b) * k, 1},
                   5));
  EXPECT_EQ(layer->redraws(), 1);
  // one filtered scaling in place of each graphic's own moves edges and text by less than
  // a pixel
  const int channels = 540 * 960 * 3;
  for (size_t i = 0; i < animating.size(); ++i) {
    EXPECT_LT(Differing(animating[i], frameAt(scales[i], 1, false), 8), channels / 200)
        << "scale " << scales[i];
  }

  // at rest it is drawn directly, pixel for pixel
  RgbaImage rest = frameAt(1, 1, true), direct = frameAt(1, 1, false);
  EXPECT_EQ(Differing(rest, direct), 0);
  // and opening again makes its picture anew, once
  frameAt(0.8f, 0.5f, true);
  frameAt(0.9f, 0.7f, true);
  EXPECT_EQ(layer->redraws(), 2);
}

TEST_F(UiTest, AGrowingCardIsOnePictureFromItsFirstFrameUnlessItChangesFrameAfterFrame) {
  GameObject* canvas = MakeCanvas();
  MakeImage(canvas, {0, 0}, {1080, 1920}, kGrey);
  GameObject* view = UiStyle::AddUiObject(canvas, "View", {1080, 1920});
  GameObject* card = UiStyle::AddPanel(view, {600, 500}, Color::White());
  MakeImage(card, {-150, 100}, {160, 120}, kRed);
  Label* label = UiStyle::AddLabel(card, "Spin to win", 40, kBlue, {400, 70});
  auto* layer = card->AddComponent<CachedLayer>();
  layer->whileAnimating = true;
  // (opaque: drawn directly, a faded card would show its shadow through its face)
  view->transform().SetLocalScale(0.7f);

  // its very first frame is its picture, already as it stays: not its graphics stretched
  engine->Step();
  EXPECT_EQ(layer->redraws(), 1);
  RgbaImage first;
  backend->ReadPixels(first);
  for (float scale : {0.8f, 0.9f, 1.04f}) {
    view->transform().SetLocalScale(scale);
    engine->Step();
  }
  EXPECT_EQ(layer->redraws(), 1);
  layer->SetEnabled(false);
  view->transform().SetLocalScale(0.7f);
  for (int i = 0; i < 3; ++i) engine->Step();
  RgbaImage direct;
  backend->ReadPixels(direct);
  EXPECT_LT(Differing(first, direct, 8), 540 * 960 * 3 / 200);

  // a text counting while the card grows: a picture or two, then drawn directly
  layer->SetEnabled(true);
  for (int i = 0; i < 8; ++i) {
    label->text = std::to_string(1000 + i);
    view->transform().SetLocalScale(0.8f + 0.02f * static_cast<float>(i));
    engine->Step();
  }
  const int whileCounting = layer->redraws();
  EXPECT_LE(whileCounting, 1 + 2);
  // once it holds still, the picture is made again
  view->transform().SetLocalScale(0.97f);
  engine->Step();
  engine->Step();
  EXPECT_EQ(layer->redraws(), whileCounting + 1);
}

namespace {

// A software target of its own, grey, and a 66x66 picture: four opaque quadrants inside a
// transparent margin of one texel. Drawn through the scratch picture (false) or straight into
// the view's pixels, known to the renderer (true).
class TurnedImageTest : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, kDrawPixelFormat);
    ASSERT_NE(surface, nullptr);
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    RenderDevice::Bind(renderer);
    if (GetParam()) RenderDevice::SetView(renderer, surface);
    SDL_FillRect(surface, nullptr, kBackground);
    std::vector<uint32_t> argb(66 * 66, 0);
    for (int y = 1; y < 65; ++y) {
      for (int x = 1; x < 65; ++x)
        argb[y * 66 + x] = x < 33 ? (y < 33 ? kRedPx : kBluePx) : (y < 33 ? kGreenPx : kWhitePx);
    }
    image.Assign(argb.data(), 66, 66, 66 * 4);
  }
  void TearDown() override {
    RenderDevice::SetView(renderer, nullptr);
    RenderDevice::Bind(nullptr);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  void Draw(float degrees, bool round, const SDL_Rect* clip = nullptr) {
    Affine2 map = Affine2::Translate(100, 100) * Affine2::RotateDegrees(degrees) *
                  Affine2::Translate(-33, -33);
    TurnedQuads::DrawImage(renderer, nullptr, &image, map, 66, 66, round, {255, 255, 255, 255},
                           clip);
    SDL_RenderPresent(renderer);
  }
  uint32_t Pixel(int x, int y) const {
    return static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
  }

  static constexpr uint32_t kBackground = 0xff808080, kRedPx = 0xffff0000, kGreenPx = 0xff00ff00,
                            kBluePx = 0xff0000ff, kWhitePx = 0xffffffff;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  TurnedImage image;
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(ThroughScratchOrIntoTheView, TurnedImageTest, testing::Bool());

TEST_P(TurnedImageTest, EachQuadrantLandsWhereTheTurnTakesIt) {
  Draw(90, false);  // clockwise on a y-down view: top left goes to top right
  EXPECT_EQ(Pixel(116, 84), kRedPx);
  EXPECT_EQ(Pixel(116, 116), kGreenPx);
  EXPECT_EQ(Pixel(84, 84), kBluePx);
  EXPECT_EQ(Pixel(84, 116), kWhitePx);
  EXPECT_EQ(Pixel(100, 140), kBackground);  // past the picture
}

TEST_P(TurnedImageTest, ARoundPictureTouchesOnlyItsDiscAndAClipHoldsIt) {
  Draw(0, true);
  EXPECT_EQ(Pixel(128, 128), kBackground);  // a corner of the square, outside the disc
  EXPECT_EQ(Pixel(116, 116), kWhitePx);
  Draw(0, false);
  EXPECT_EQ(Pixel(128, 128), kWhitePx);

  SDL_FillRect(surface, nullptr, kBackground);
  SDL_Rect left{0, 0, 100, 200};
  Draw(0, false, &left);
  EXPECT_EQ(Pixel(84, 84), kRedPx);
  EXPECT_EQ(Pixel(116, 84), kBackground);
}

TEST_P(TurnedImageTest, FilteringMixesTheEdgeWithNothingRatherThanBlack) {
  // half a texel off: the outer edge blends half white, half the grey under it
  Affine2 map =
      Affine2::Translate(100.5f, 100) * Affine2::RotateDegrees(0) * Affine2::Translate(-33, -33);
  TurnedQuads::DrawImage(renderer, nullptr, &image, map, 66, 66, false, {255, 255, 255, 255},
                         nullptr);
  SDL_RenderPresent(renderer);
  uint32_t edge = Pixel(132, 116);  // the right edge of the white quadrant
  int red = (edge >> 16) & 0xff, green = (edge >> 8) & 0xff, blue = edge & 0xff;
  EXPECT_NEAR(red, 0xBF, 8);  // halfway between white and the grey, not darker
  EXPECT_EQ(red, green);
  EXPECT_EQ(green, blue);
}

TEST_P(TurnedImageTest, ARingIsDrawnAllRoundItsEmptyMiddle) {
  // a 100-texel ring, opaque from radius 36 to 48, empty inside and out
  std::vector<uint32_t> argb(100 * 100, 0);
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      float dx = x + 0.5f - 50, dy = y + 0.5f - 50, r2 = dx * dx + dy * dy;
      if (r2 >= 36 * 36 && r2 <= 48 * 48) argb[y * 100 + x] = kRedPx;
    }
  }
  TurnedImage ring;
  ring.Assign(argb.data(), 100, 100, 100 * 4);
  EXPECT_GT(ring.hollow, 35);
  Affine2 map =
      Affine2::Translate(100, 100) * Affine2::RotateDegrees(30) * Affine2::Translate(-50, -50);
  TurnedQuads::DrawImage(renderer, nullptr, &ring, map, 100, 100, true, {255, 255, 255, 255},
                         nullptr);
  SDL_RenderPresent(renderer);
  EXPECT_EQ(Pixel(100, 100), kBackground);
  for (auto [x, y] : {std::pair{142, 100}, {58, 100}, {100, 142}, {100, 58}, {130, 130}, {70, 70}})
    EXPECT_EQ(Pixel(x, y), kRedPx) << x << "," << y;
  EXPECT_EQ(Pixel(125, 100), kBackground);  // inside the hole, outside its middle square
}

TEST_P(TurnedImageTest, AMostlyClearGlowSkippedWhereClearGivesThePixelsOfEveryTexelSampled) {
  // a 90-texel glow: eight soft rays on nothing, as a prize's shine; its clear texels are
  // skipped as it is turned, which must give the same pixels as sampling them all
  std::vector<uint32_t> argb(90 * 90, 0);
  for (int y = 0; y < 90; ++y) {
    for (int x = 0; x < 90; ++x) {
      const float angle = std::atan2(static_cast<float>(y) - 44.5f, static_cast<float>(x) - 44.5f);
      const float ray = std::cos(angle * 8);
      if (ray < 0.6f) continue;
      const auto alpha = static_cast<uint32_t>(255 * (ray - 0.6f) / 0.4f);
      argb[y * 90 + x] = alpha << 24 | 0xffd040u;
    }
  }
  TurnedImage glow;
  glow.Assign(argb.data(), 90, 90, 90 * 4);
  ASSERT_TRUE(glow.mostlyClear);
  EXPECT_FALSE(image.mostlyClear);  // the quadrants: mostly shown
  TurnedImage sampledAll = glow;
  sampledAll.mostlyClear = false;
  // a patterned target, so a pixel wrongly left or wrongly blended shows
  auto drawOver = [&](const TurnedImage& picture, float degrees, SDL_Color tint) {
    auto* pixels = static_cast<uint32_t*>(surface->pixels);
    for (int i = 0; i < 200 * 200; ++i)
      pixels[i] = 0xff000000u | (static_cast<uint32_t>(i) * 2654435761u >> 8);
    Affine2 map = Affine2::Translate(100, 100) * Affine2::RotateDegrees(degrees) *
                  Affine2::Translate(-45, -45);
    TurnedQuads::DrawImage(renderer, nullptr, &picture, map, 90, 90, true, tint, nullptr);
    SDL_RenderPresent(renderer);
    return std::vector<uint32_t>(pixels, pixels + 200 * 200);
  };
  for (float degrees : {0.0f, 17.0f, 123.5f}) {
    for (SDL_Color tint : {SDL_Color{255, 255, 255, 255}, SDL_Color{255, 200, 160, 180}}) {
      SCOPED_TRACE(testing::Message() << degrees << " degrees, alpha " << int{tint.a});
      const std::vector<uint32_t> skipped = drawOver(glow, degrees, tint);
      const std::vector<uint32_t> all = drawOver(sampledAll, degrees, tint);
      EXPECT_TRUE(skipped == all);
      EXPECT_NE(skipped, drawOver(glow, degrees + 22.5f, tint));  // the glow drawn at all
    }
  }
}

TEST_P(TurnedImageTest, AnOpaqueDiscIsTheSameCopiedInItsMiddleAsBlendedAtItsEdge) {
  // a 120-texel disc, opaque with a soft edge: its middle goes over unblended
  std::vector<uint32_t> argb(120 * 120, 0);
  for (int y = 0; y < 120; ++y) {
    for (int x = 0; x < 120; ++x) {
      float dx = x + 0.5f - 60, dy = y + 0.5f - 60, r = std::sqrt(dx * dx + dy * dy);
      uint32_t a = r <= 57 ? 255 : r >= 58 ? 0 : 128;
      argb[y * 120 + x] = (a << 24) | (x < 60 ? 0xff0000u : 0x00ff00u);
    }
  }
  TurnedImage disc;
  disc.Assign(argb.data(), 120, 120, 120 * 4);
  EXPECT_GT(disc.solid, 56);
  Affine2 map =
      Affine2::Translate(100, 100) * Affine2::RotateDegrees(180) * Affine2::Translate(-60, -60);
  TurnedQuads::DrawImage(renderer, nullptr, &disc, map, 120, 120, true, {255, 255, 255, 255},
                         nullptr);
  SDL_RenderPresent(renderer);
  EXPECT_EQ(Pixel(80, 100), 0xff00ff00u);  // turned half round: green now on the left
  EXPECT_EQ(Pixel(120, 100), kRedPx);
  EXPECT_EQ(Pixel(100 + 50, 100), kRedPx);  // outside the middle square, blended
  EXPECT_EQ(Pixel(100 + 60, 100 + 60), kBackground);
  // faded, nothing goes over unblended
  SDL_FillRect(surface, nullptr, kBackground);
  TurnedQuads::DrawImage(renderer, nullptr, &disc, map, 120, 120, true, {255, 255, 255, 128},
                         nullptr);
  SDL_RenderPresent(renderer);
  uint32_t half = Pixel(120, 100);
  EXPECT_NEAR(static_cast<int>((half >> 16) & 0xff), (255 + 0x80) / 2, 3);
  EXPECT_NEAR(static_cast<int>((half >> 8) & 0xff), 0x80 / 2, 3);
}

TEST(TurnedImageIntoTheView, ShowsWhatTheScratchPictureShowsWithinAFewSteps) {
  // a soft, translucent, many-coloured picture grown, faded and tinted over a striped
  // screen, as a card opening over a dimmed screen: both ways give the same pixels
  constexpr int kSize = 90;
  std::vector<uint32_t> argb(kSize * kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const uint32_t a = static_cast<uint32_t>(std::min(255, (x * 7 + y * 3) % 300));
      argb[y * kSize + x] = (a << 24) | (static_cast<uint32_t>(x * 2) << 16) |
                            (static_cast<uint32_t>(y * 2) << 8) | static_cast<uint32_t>(x + y);
    }
  }
  TurnedImage picture;
  picture.Assign(argb.data(), kSize, kSize, kSize * 4);
  struct Case {
    Affine2 map;
    SDL_Color color;
  };
  const Case cases[] = {
      {Affine2::Translate(12.3f, 20.6f) * Affine2::Scale(0.87f, 0.87f), {255, 255, 255, 113}},
      {Affine2::Translate(7, 9) * Affine2::Scale(1.03f, 1.03f), {255, 255, 255, 255}},
      {Affine2::Translate(60, 55) * Affine2::RotateDegrees(33) * Affine2::Translate(-45, -45),
       {200, 150, 255, 180}},
  };
  for (const Case& c : cases) {
    std::vector<uint32_t> drawn[2];
    for (int direct = 0; direct < 2; ++direct) {
      SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 120, 120, 32, kDrawPixelFormat);
      SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
      RenderDevice::Bind(renderer);
      if (direct) RenderDevice::SetView(renderer, surface);
      for (int y = 0; y < 120; ++y) {
        SDL_Rect row{0, y, 120, 1};
        SDL_FillRect(surface, &row, y % 3 ? 0xff2040c0u : 0xffe0d070u);
      }
      TurnedQuads::DrawImage(renderer, nullptr, &picture, c.map, kSize, kSize, false, c.color,
                             nullptr);
      SDL_RenderPresent(renderer);
      for (int y = 0; y < 120; ++y) {
        const auto* row = static_cast<const uint32_t*>(surface->pixels) + y * surface->pitch / 4;
        drawn[direct].insert(drawn[direct].end(), row, row + 120);
      }
      RenderDevice::SetView(renderer, nullptr);
      RenderDevice::Bind(nullptr);
      SDL_DestroyRenderer(renderer);
      SDL_FreeSurface(surface);
    }
    int worst = 0;
    for (int i = 0; i < 120 * 120; ++i) {
      for (int shift = 0; shift < 32; shift += 8) {
        worst = std::max(worst, std::abs(static_cast<int>((drawn[0][i] >> shift) & 0xff) -
                                         static_cast<int>((drawn[1][i] >> shift) & 0xff)));
      }
    }
    // (the scratch way rounds twice: undoing the premultiplication, then SDL's blend)
    EXPECT_LE(worst, 3) << "tint alpha " << int{c.color.a};
  }
}
