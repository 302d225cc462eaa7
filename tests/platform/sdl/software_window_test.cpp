// The window without an accelerated renderer (SDL's dummy video driver has none): each frame
// is drawn in a view of its own and copied to the window's surface, letterboxed, and only
// where the frame changed.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/sdl/sdl_backend.h"
#include "platform/ui/ui_fixture.h"

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Uint32 kScribble = 0x123456;

class SoftwareWindowTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    backend.reset();  // the window draws instead
    // over the environment's choice, which may name a display the test has not
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    window = std::make_unique<SdlBackend>();
    std::string error;
    ASSERT_TRUE(window->Open("Software", 600, 960, false, error)) << error;
    window->Attach(*engine);
    for (Uint32 id = 1; id < 100 && !sdlWindow; ++id) sdlWindow = SDL_GetWindowFromID(id);
    ASSERT_NE(sdlWindow, nullptr);
  }
  void TearDown() override {
    window.reset();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    UiTest::TearDown();
  }

  SDL_Surface* Screen() { return SDL_GetWindowSurface(sdlWindow); }
  RgbaPixel WindowPixel(int x, int y) {
    SDL_Surface* screen = Screen();
    Uint32 value = static_cast<Uint32*>(screen->pixels)[y * screen->pitch / 4 + x];
    RgbaPixel p;
    SDL_GetRGB(value, screen->format, &p.r, &p.g, &p.b);
    p.a = 255;
    return p;
  }
  void Scribble() { SDL_FillRect(Screen(), nullptr, kScribble); }
  bool Scribbled(int x, int y) { return WindowPixel(x, y) == RgbaPixel{0x12, 0x34, 0x56, 255}; }
  // Pixels of the view at (x, y) of the window that differ from the view's own.
  int Mismatches(int x, int y) {
    RgbaImage view;
    if (!window->ReadPixels(view)) return -1;
    int differing = 0;
    for (int row = 0; row < view.height; ++row) {
      for (int col = 0; col < view.width; ++col) {
        RgbaPixel p = view.At(col, row);
        p.a = 255;
        if (WindowPixel(x + col, y + row) != p) ++differing;
      }
    }
    return differing;
  }
  bool Bars(int x, int y, int width, int height) {
    for (int row = y; row < y + height; ++row) {
      for (int col = x; col < x + width; ++col) {
        if (WindowPixel(col, row) != RgbaPixel{28, 35, 51, 255}) return false;
      }
    }
    return true;
  }

  std::unique_ptr<SdlBackend> window;
  SDL_Window* sdlWindow = nullptr;
};

}  // namespace

TEST_F(SoftwareWindowTest, ShowsEachFrameLetterboxedAndCopiesOnlyWhatChanged) {
  GameObject* canvas = MakeCanvas();
  // 50 px squares far apart: view pixels 95..145 x 155..205 and 395..445 x 755..805
  Image* top = MakeImage(canvas, {-300, 600}, {100, 100}, kRed);
  Image* bottom = MakeImage(canvas, {300, -600}, {100, 100}, kRed);
  engine->Step();
  EXPECT_EQ(Mismatches(30, 0), 0);  // 600 wide: the 540x960 view 30 px from the left
  EXPECT_TRUE(Bars(0, 0, 30, 960));
  EXPECT_TRUE(Bars(570, 0, 30, 960));
  EXPECT_TRUE(Near(WindowPixel(30 + 120, 180), kRed));

  // both squares turn: each is copied to the window, nothing else is
  Scribble();
  top->color = kBlue;
  bottom->color = kBlue;
  engine->Step();
  EXPECT_TRUE(Near(WindowPixel(30 + 120, 180), kBlue));
  EXPECT_TRUE(Near(WindowPixel(30 + 420, 780), kBlue));
  EXPECT_TRUE(Scribbled(30 + 270, 480));
  EXPECT_TRUE(Scribbled(10, 10));

  // an unchanged frame copies nothing
  Scribble();
  engine->Step();
  EXPECT_TRUE(Scribbled(30 + 120, 180));

  // resized taller: drawn again at 450x800 and shown whole between bars above and below
  SDL_SetWindowSize(sdlWindow, 450, 960);
  engine->Step();
  RgbaImage view;
  ASSERT_TRUE(window->ReadPixels(view));
  EXPECT_EQ(view.width, 450);
  EXPECT_EQ(view.height, 800);
  EXPECT_EQ(Mismatches(0, 80), 0);
  EXPECT_TRUE(Bars(0, 0, 450, 80));
  EXPECT_TRUE(Bars(0, 880, 450, 80));
}
