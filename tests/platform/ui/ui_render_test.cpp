// Drawing: canvas and hierarchy order, groups, masks, and a full styled screen.

#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>
#include <set>

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen_capture.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_mask_2d.h"
#include "ui_fixture.h"

namespace {
// Each colour is full in one channel and zero in the others, so the tolerance in Near cannot
// mistake one for another.
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};
}  // namespace

TEST_F(UiTest, HigherCanvasSortingOrderDrawsInFrontWhateverTheHierarchy) {
  GameObject* front = MakeCanvas(5);
  GameObject* back = MakeCanvas(1);  // later in the hierarchy, lower order
  // Red covers x from -200 to 200 and blue from -100 to 300. Both reach x = 50, where the order
  // decides, and only blue reaches 280.
  MakeImage(front, {0, 0}, {400, 400}, kRed);
  MakeImage(back, {100, 0}, {400, 400}, kBlue);
  engine->Step();
  EXPECT_TRUE(Near(PixelAtCanvas({50, 0}), kRed));
  EXPECT_TRUE(Near(PixelAtCanvas({280, 0}), kBlue));  // only the blue one reaches here

  // 0 is now below the other canvas's 1, so the change must take effect on the next frame.
  front->GetComponent<Canvas>()->sortingOrder = 0;
  engine->Step();
  EXPECT_TRUE(Near(PixelAtCanvas({50, 0}), kBlue));
}

TEST_F(UiTest, NestedCanvasDrawsByItsOwnOrderOnlyWhenOverriding) {
  GameObject* root = MakeCanvas(0);
  GameObject* dialogA = UiStyle::AddUiObject(root, "A", {600, 600});
  GameObject* dialogB = UiStyle::AddUiObject(root, "B", {600, 600});
  auto* canvasA = dialogA->AddComponent<Canvas>();
  // The orders are set against the hierarchy: A is the earlier sibling but has the higher number.
  // The two rules therefore give different colours at the centre.
  canvasA->sortingOrder = 2;
  auto* canvasB = dialogB->AddComponent<Canvas>();
  canvasB->sortingOrder = 1;
  MakeImage(dialogA, {0, 0}, {200, 200}, kRed);
  MakeImage(dialogB, {0, 0}, {200, 200}, kBlue);
  engine->Step();
  // without override both draw with the root, in hierarchy order: later sibling in front
  EXPECT_TRUE(Near(PixelAtCanvas({0, 0}), kBlue));

  // Now A's 2 beats B's 1, although B is still the later sibling.
  canvasA->overrideSorting = canvasB->overrideSorting = true;
  engine->Step();
  EXPECT_TRUE(Near(PixelAtCanvas({0, 0}), kRed));
}

TEST_F(UiTest, WorldSpritesDrawBySortingOrderBehindTheUi) {
  GameObject* cam = GameObject::Create("Camera");
  cam->AddComponent<Camera>()->orthographicSize = 4.8f;  // 100 pixels per unit at 960 high
  auto makeSprite = [](Color c, int order) {
    auto* r = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    r->sprite = Sprites::White();
    r->color = c;
    r->sortingOrder = order;
    r->transform().SetLocalScale(50.0f);  // 4 px sprite: 2 world units
    return r;
  };
  // Both sprites sit at the origin and cover the sampled centre. Red was created first and has the
  // higher order, so creation order cannot explain the result.
  makeSprite(kRed, 3);
  SpriteRenderer* second = makeSprite(kGreen, 1);
  engine->Step();
  EXPECT_TRUE(Near(PixelAtCanvas({0, 0}), kRed));
  second->sortingOrder = 4;
  engine->Step();
  EXPECT_TRUE(Near(PixelAtCanvas({0, 0}), kGreen));

  // a mesh triangle in local units, with a bad index that must be dropped
  auto* mesh = GameObject::Create("Mesh")->AddComponent<MeshRenderer>();
  mesh->vertices = {{-1, -1}, {1, -1}, {0, 1}};
  mesh->colors = {kBlue, kBlue, kBlue};
  // The second triple names vertex 7 of only three. That triangle must go while the first one
  // still draws.
  mesh->triangles = {0, 1, 2, 0, 1, 7};
  mesh->sortingOrder = 9;
  // Three world units up is 300 pixels, or 600 canvas units, so the triangle spans canvas y from
  // 400 to 800, clear of the sprites.
  mesh->transform().SetLocalPosition({0, 3, 0});
  engine->Step();
  EXPECT_TRUE(Near(PixelAtCanvas({0, 600}), kBlue));     // inside the triangle
  // This point is 0.9 units right and 0.9 up from the mesh's origin. The triangle is only 0.05
  // units wide to each side at that height.
  EXPECT_FALSE(Near(PixelAtCanvas({180, 780}), kBlue));  // beside its tip

  // The canvas has order 0 and the green sprite 4, yet the image must win: sprite orders do not
  // compete with those of a canvas.
  MakeImage(MakeCanvas(), {0, 0}, {100, 100}, kBlue);
  engine->Step();
  EXPECT_TRUE(Near(PixelAtCanvas({0, 0}), kBlue));
}

TEST_F(UiTest, CanvasGroupAlphaMultipliesAndMaskClips) {
  GameObject* canvas = MakeCanvas();
  GameObject* group = UiStyle::AddUiObject(canvas, "Group", {1080, 1920});
  group->AddComponent<CanvasGroup>()->alpha = 0.5f;
  MakeImage(group, {0, 0}, {200, 200}, {1, 1, 1, 1});
  GameObject* masked = UiStyle::AddUiObject(canvas, "Mask", {200, 200});
  masked->GetComponent<RectTransform>()->anchoredPosition = {0, 400};
  masked->AddComponent<RectMask2D>();
  // The image spans x from -300 to 300, but the mask is only 200 wide. x = 60 is inside both,
  // while x = 200 is inside the image and outside the mask.
  MakeImage(masked, {0, 0}, {600, 100}, kRed);
  engine->Step();

  RgbaPixel half = PixelAtCanvas({0, 0});
  // Without a camera the expected background is this fixed colour, so it has to match what the
  // view is cleared to in that case.
  Color bg = Camera::main() ? Camera::main()->backgroundColor : Color{0.96f, 0.94f, 0.90f, 1};
  // A white image at half opacity ends up midway between the background and white.
  EXPECT_TRUE(Near(half, Color::Lerp(bg, {1, 1, 1, 1}, 0.5f)));
  EXPECT_TRUE(Near(PixelAtCanvas({60, 400}), kRed));
  EXPECT_TRUE(Near(PixelAtCanvas({200, 400}), bg));  // outside the mask
}

TEST_F(UiTest, StyledScreenCapturesAsAPngWithContent) {
  GameObject* canvas = MakeCanvas();
  // No size is given because Stretch fits the image to its parent.
  UiStyle::AddImage(canvas, "Background", {}, UiPalette::backgroundAlt)
      ->GetComponent<RectTransform>()
      ->Stretch();
  UiStyle::AddTitle(canvas, "Puzzle Trio")->GetComponent<RectTransform>()->anchoredPosition = {
      0, -200};
  GameObject* panel = UiStyle::AddPanel(canvas, {900, 900});
  std::vector<unsigned char> coin(48 * 48 * 4);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x) {
      unsigned char* p = &coin[(y * 48 + x) * 4];
      // The centre of a 48 pixel square lies at 23.5, between two pixels. Points within a radius
      // of 23 are opaque and the corners fully transparent.
      bool in = (x - 23.5f) * (x - 23.5f) + (y - 23.5f) * (y - 23.5f) < 23 * 23;
      p[0] = 255, p[1] = 197, p[2] = 61, p[3] = in ? 255 : 0;
    }
  // Registered before the label that names it, so the sprite tag has a sprite to find.
  Sprites::FromPixels("coin", 48, 48, coin.data());
  Label* body = UiStyle::AddLabel(
      panel,
      "Collect <#FF8A4C>three</color> stars and earn 50 <sprite=\"coin\" index=0> on every level.",
      UiStyle::kBodySize, UiPalette::text, {780, 300});
  body->GetComponent<RectTransform>()->anchoredPosition = {0, 220};
  UiStyle::AddButton(panel, "Play", {600, UiStyle::kButtonHeight}, UiPalette::success)
      ->GetComponent<RectTransform>()
      ->anchoredPosition = {0, -60};
  UiStyle::AddButton(panel, "Shop", {600, UiStyle::kButtonHeight}, UiPalette::accent)
      ->GetComponent<RectTransform>()
      ->anchoredPosition = {0, -280};
  engine->Step();

  RgbaImage image;
  ASSERT_TRUE(ScreenCapture::CaptureScreenshotAsImage(image));
  std::set<uint32_t> colours;
  // Four bytes a pixel and a step of 28 samples every seventh pixel. The bound keeps a whole pixel
  // within the buffer.
  for (size_t i = 0; i + 3 < image.pixels.size(); i += 4 * 7) {
    // Packs red, green and blue into one number so the set counts distinct colours; alpha is left
    // out.
    colours.insert(image.pixels[i] << 16 | image.pixels[i + 1] << 8 | image.pixels[i + 2]);
  }
  EXPECT_GT(colours.size(), 20u);  // text edges, buttons, panel, shadow: far from blank
  std::string path = std::string(PT_BINARY_DIR) + "/ui_styled_screen.png";
  ASSERT_TRUE(ScreenCapture::CaptureScreenshot(path));
  EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

TEST_F(UiTest, LabelsWithTheSameTextDrawAlikeAndKeepTheirOwnWhenOneChanges) {
  GameObject* canvas = MakeCanvas();
  // A white sheet over the whole view leaves the black text as the only source of dark pixels.
  MakeImage(canvas, {}, {1080, 1920}, {1, 1, 1, 1});
  auto addNumber = [&](Vec2 at, const char* text) {
    Label* label = UiStyle::AddLabel(canvas, text, 120, {0, 0, 0, 1}, {400, 300});
    label->GetComponent<RectTransform>()->anchoredPosition = at;
    return label;
  };
  addNumber({-260, 400}, "48");
  Label* right = addNumber({260, 400}, "48");
  Label* below = addNumber({-260, -400}, "7");
  // dark pixels of the 400x300 unit box around `at`, row by row
  auto dark = [&](Vec2 at) {
    RgbaImage image;
    backend->ReadPixels(image);
    std::vector<int> rows;
    for (int y = 0; y < 150; ++y) {
      int count = 0;
      for (int x = 0; x < 200; ++x) {
        // Two canvas units are one pixel, so 200 by 150 samples visit each pixel of the box once.
        // For the label at x = -260 that is pixel columns 40 to 239.
        const Vec2 s = ToScreen({at.x - 200 + x * 2.0f, at.y - 150 + y * 2.0f});
        // Screen y counts from the bottom and image rows from the top, hence the flip.
        count += image.At(static_cast<int>(s.x), 960 - 1 - static_cast<int>(s.y)).r < 128;
      }
      rows.push_back(count);
    }
    return rows;
  };
  engine->Step();
  const std::vector<int> leftBefore = dark({-260, 400});
  EXPECT_EQ(dark({260, 400}), leftBefore);  // the same text draws the same
  // Guards the comparison above, which two blank boxes would also pass.
  EXPECT_GT(std::accumulate(leftBefore.begin(), leftBefore.end(), 0), 100);
  // Taken before the texts change, as the reference for the right label once it shows 7.
  const std::vector<int> seven = dark({-260, -400});

  // The two changes cross over: the right label takes the lower one's text and the lower one takes
  // the 48. The left label is not touched.
  right->SetText("7");
  below->SetText("48");
  engine->Step();
  // untouched by its twin's change: drawn as the other label now showing its text
  const std::vector<int> leftAfter = dark({-260, 400});
  EXPECT_EQ(dark({-260, -400}), leftAfter);
  // Across the change only the totals are compared, with a small allowance, so slight differences
  // in how the same text is drawn do not fail the test.
  EXPECT_NEAR(std::accumulate(leftAfter.begin(), leftAfter.end(), 0),
              std::accumulate(leftBefore.begin(), leftBefore.end(), 0), 5);
  const std::vector<int> rightAfter = dark({260, 400});
  EXPECT_NEAR(std::accumulate(rightAfter.begin(), rightAfter.end(), 0),
              std::accumulate(seven.begin(), seven.end(), 0), 5);
}
