// The real program, run headless over a data folder whose store holds 12345 coins, shows
// "12,345" in the hub's balance label: its pixels match the balance widget drawn here with
// that text, and not with a neighbouring number.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/scenes.h"
#include "economy/economy_views.h"
#include "economy/text_money.h"
#include "platform/audio/audio.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/headless/headless_backend.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"

namespace fs = std::filesystem;

namespace {

bool LoadPng(const fs::path& path, RgbaImage& out) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return false;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  out.width = rgba->w;
  out.height = rgba->h;
  out.pixels.resize(static_cast<size_t>(out.width) * out.height * 4);
  for (int y = 0; y < out.height; ++y) {
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
    std::copy_n(row, out.width * 4, &out.pixels[static_cast<size_t>(y) * out.width * 4]);
  }
  SDL_FreeSurface(rgba);
  return true;
}

struct PixelRect {
  int x0, y0, x1, y1;  // from the top-left, end exclusive
};

// Pixels of `rect` that differ clearly between the two images.
int Differing(const RgbaImage& a, const RgbaImage& b, PixelRect rect) {
  int count = 0;
  for (int y = rect.y0; y < rect.y1; ++y) {
    for (int x = rect.x0; x < rect.x1; ++x) {
      RgbaPixel p = a.At(x, y), q = b.At(x, y);
      if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 48) ++count;
    }
  }
  return count;
}

TEST(ProgramBalance, HubShowsTheStoredBalanceWithGroupSeparators) {
  fs::path dir = fs::temp_directory_path() / ("pt-balance-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  PlayerPrefs::Open((dir / "prefs.sqlite3").string());
  PlayerPrefs::SetInt("MONEY_KEY", 12345);
  PlayerPrefs::Close();

  std::string command = std::string(PT_BINARY_DIR) +
                        "/puzzle-trio --headless --seed 1 --scene Scene_StartGame --frames 30" +
                        " --data-dir " + dir.string() + " --screenshot " +
                        (dir / "hub.png").string() + " >/dev/null 2>&1";
  int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  RgbaImage shot;
  ASSERT_TRUE(LoadPng(dir / "hub.png", shot));
  ASSERT_EQ(shot.width, 540);

  // the hub itself, built here, draws its balance label with a given text
  Log::SetStderr(false);
  Audio::Init(true);
  Engine engine;
  HeadlessBackend backend(540, 960);
  ASSERT_TRUE(backend.ok());
  backend.Attach(engine);
  RegisterApplicationScenes();
  SceneManager::LoadSceneImmediate("Scene_StartGame");
  engine.StepFrames(30);
  TextMoney* money = FindObjectOfType<TextMoney>();
  ASSERT_NE(money, nullptr);
  Label* label = money->textMesh.get();
  auto render = [&](const char* text) {
    label->SetText(text);
    backend.RenderFrame();
    RgbaImage image;
    backend.ReadPixels(image);
    return image;
  };
  RgbaImage expected = render("12,345");
  // the label's rectangle in pixels
  UiRect r = label->GetComponent<RectTransform>()->rect();
  Vec2 a = label->GetComponent<RectTransform>()->LocalToScreen({r.x, r.y});
  Vec2 b = label->GetComponent<RectTransform>()->LocalToScreen({r.x + r.width, r.y + r.height});
  PixelRect area{static_cast<int>(std::min(a.x, b.x)), 960 - static_cast<int>(std::max(a.y, b.y)),
                 static_cast<int>(std::max(a.x, b.x)), 960 - static_cast<int>(std::min(a.y, b.y))};
  ASSERT_GT(area.x1 - area.x0, 40);

  // one changed digit makes about a hundred pixels differ; the same text none to speak of
  EXPECT_LE(Differing(shot, expected, area), 10);
  EXPECT_GT(Differing(shot, render("12,346"), area), 60);
  EXPECT_GT(Differing(shot, render("12345"), area), 60);
  EXPECT_GT(Differing(shot, render("0"), area), 60);
  backend.Detach();
  Audio::Shutdown();
  Log::SetStderr(true);
  fs::remove_all(dir);
}

}  // namespace
