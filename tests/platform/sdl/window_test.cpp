// The real window on a virtual X screen: it opens at the largest 9:16 size that fits, takes
// real X pointer clicks, and keeps the size the player left it at. Drawn in software, what
// it shows on the screen is the frame the offscreen backend draws, letterboxed.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/render/rgba_image.h"
#include "support/png_rgba.h"

namespace fs = std::filesystem;

namespace {

bool Installed(const char* command) {
  std::string probe = std::string("command -v ") + command + " >/dev/null 2>&1";
  return std::system(probe.c_str()) == 0;
}

// Polls `done` every 100 ms for up to `seconds`; the wait ends on the condition, not a clock.
template <class F>
bool WaitFor(F done, double seconds) {
  for (int i = 0; i < seconds * 10; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return done();
}

std::string Output(const std::string& command) {
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) text += buffer;
    pclose(pipe);
  }
  return text;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// An Xvfb server on a free display number, stopped with the object. With `framebufferDir`,
// the server keeps its screen in a file there, which ReadScreen reads.
class VirtualScreen {
 public:
  VirtualScreen(int width, int height, const fs::path& framebufferDir = {})
      : framebufferDir_(framebufferDir) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      std::string fd = std::to_string(fds[1]);
      std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
      freopen("/dev/null", "w", stderr);
      std::vector<std::string> args{"Xvfb", "-displayfd", fd,          "-screen",
                                    "0",    screen,       "-nolisten", "tcp"};
      if (!framebufferDir.empty()) {
        args.push_back("-fbdir");
        args.push_back(framebufferDir.string());
      }
      std::vector<char*> argv;
      for (std::string& arg : args) argv.push_back(arg.data());
      argv.push_back(nullptr);
      execvp("Xvfb", argv.data());
      _exit(127);
    }
    close(fds[1]);
    // The display number, once it runs. Xvfb writes the digits and the newline separately and
    // dies if the second write finds the pipe closed, so read up to the newline.
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (c == '\n' && !number.empty()) display_ = ":" + number;
  }
  ~VirtualScreen() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& display() const { return display_; }

  // The screen's pixels now, from the XWD image Xvfb keeps in the framebuffer folder.
  bool ReadScreen(RgbaImage& out) const {
    std::ifstream in(framebufferDir_ / "Xvfb_screen0", std::ios::binary);
    std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), {});
    auto field = [&file](int index) {  // the header is 25 big-endian 32-bit fields
      const uint8_t* p = &file[static_cast<size_t>(index) * 4];
      return static_cast<uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
    };
    if (file.size() < 100) return false;
    uint32_t headerSize = field(0), width = field(4), height = field(5), byteOrder = field(7),
             bitsPerPixel = field(11), bytesPerLine = field(12), colours = field(19);
    uint32_t masks[3] = {field(14), field(15), field(16)};
    size_t pixels = headerSize + static_cast<size_t>(colours) * 12;
    if (bitsPerPixel != 32 || file.size() < pixels + static_cast<size_t>(bytesPerLine) * height)
      return false;
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.pixels.assign(static_cast<size_t>(width) * height * 4, 255);
    for (uint32_t y = 0; y < height; ++y) {
      for (uint32_t x = 0; x < width; ++x) {
        const uint8_t* p = &file[pixels + static_cast<size_t>(y) * bytesPerLine + x * 4];
        uint32_t value = byteOrder == 0 ? p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24
                                        : uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
        uint8_t* rgba = &out.pixels[(static_cast<size_t>(y) * width + x) * 4];
        for (int c = 0; c < 3; ++c) {
          rgba[c] = static_cast<uint8_t>((value & masks[c]) >> std::countr_zero(masks[c]));
        }
      }
    }
    return true;
  }

 private:
  pid_t pid_ = -1;
  std::string display_;
  fs::path framebufferDir_;
};

RgbaImage Crop(const RgbaImage& image, int x, int y, int width, int height) {
  RgbaImage out;
  out.width = width;
  out.height = height;
  out.pixels.resize(static_cast<size_t>(width) * height * 4);
  for (int row = 0; row < height; ++row) {
    for (int col = 0; col < width; ++col) {
      RgbaPixel p = image.At(x + col, y + row);
      uint8_t* o = &out.pixels[(static_cast<size_t>(row) * width + col) * 4];
      o[0] = p.r;
      o[1] = p.g;
      o[2] = p.b;
      o[3] = 255;
    }
  }
  return out;
}

// Pixels whose colour is off by more than a rounding step (alpha left out: the screen has none).
int DifferingPixels(const RgbaImage& a, const RgbaImage& b) {
  if (a.width != b.width || a.height != b.height) return a.width * a.height + 1;
  int differing = 0;
  for (size_t i = 0; i + 3 < a.pixels.size(); i += 4) {
    for (int c = 0; c < 3; ++c) {
      if (std::abs(a.pixels[i + c] - b.pixels[i + c]) > 2) {
        ++differing;
        break;
      }
    }
  }
  return differing;
}

// Whether every pixel of the rectangle is `colour`.
bool Filled(const RgbaImage& image, int x, int y, int width, int height, RgbaPixel colour) {
  for (int row = y; row < y + height; ++row) {
    for (int col = x; col < x + width; ++col) {
      RgbaPixel p = image.At(col, row);
      if (p.r != colour.r || p.g != colour.g || p.b != colour.b) return false;
    }
  }
  return true;
}

// The last frame of a headless run of `frames` frames at `size` ("WxH"), after `script`.
RgbaImage HeadlessFrame(const fs::path& dir, const std::string& size, int frames,
                        const std::string& script = {}) {
  fs::create_directories(dir);
  std::string command = std::string(PT_BINARY_DIR) +
                        "/puzzle-trio --headless --seed 1 --data-dir " + (dir / "data").string() +
                        " --window " + size + " --frames " + std::to_string(frames) +
                        " --screenshot " + (dir / "frame.png").string();
  if (!script.empty()) {
    std::ofstream(dir / "script.txt") << script;
    command += " --script " + (dir / "script.txt").string();
  }
  RgbaImage frame;
  if (std::system((command + " 2>/dev/null").c_str()) != 0 || !LoadPng(dir / "frame.png", frame))
    ADD_FAILURE() << "no headless frame: " << command;
  return frame;
}

// The game in a window on `display`, ended with SIGTERM (as a desktop's log-out does); with
// `software`, SDL is asked for its software renderer, as a machine without a GPU driver has.
class WindowedGame {
 public:
  WindowedGame(const std::string& display, const fs::path& dataDir, bool software = false,
               std::vector<std::string> args = {})
      : dataDir_(dataDir) {
    pid_ = fork();
    if (pid_ == 0) {
      setenv("DISPLAY", display.c_str(), 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      if (software) setenv("SDL_RENDER_DRIVER", "software", 1);
      // Under the sanitizer suite: the X and D-Bus client libraries a window brings keep
      // allocations for the life of the process, which are theirs to keep, not our leaks.
      if (const char* asan = getenv("ASAN_OPTIONS")) {
        setenv("ASAN_OPTIONS", (std::string(asan) + ":detect_leaks=0").c_str(), 1);
      }
      fs::create_directories(dataDir);
      freopen((dataDir / "stderr.txt").c_str(), "w", stderr);
      std::string program = std::string(PT_BINARY_DIR) + "/puzzle-trio";
      args.insert(args.begin(), {program, "--data-dir", dataDir.string(), "--seed", "1"});
      std::vector<char*> argv;
      for (std::string& arg : args) argv.push_back(arg.data());
      argv.push_back(nullptr);
      execv(program.c_str(), argv.data());
      _exit(127);
    }
    display_ = display;
  }
  ~WindowedGame() { Stop(); }

  // The exit code after SIGTERM.
  int Stop() {
    if (pid_ <= 0) return exit_;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    exit_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return exit_;
  }

  std::string Xdotool(const std::string& args) const {
    return Output("DISPLAY=" + display_ + " xdotool " + args + " 2>/dev/null");
  }
  // The window's id once it is mapped, else empty.
  std::string WindowId() const {
    std::string id = Xdotool("search --onlyvisible --name 'Puzzle Trio'");
    return id.substr(0, id.find('\n'));
  }
  // "WIDTHxHEIGHT" of the window.
  std::string Size(const std::string& id) const {
    std::string shell = Xdotool("getwindowgeometry --shell " + id);
    auto field = [&shell](const std::string& name) {
      size_t at = shell.find(name + "=");
      return at == std::string::npos
                 ? std::string()
                 : shell.substr(at + name.size() + 1, shell.find('\n', at) - at - name.size() - 1);
    };
    return field("WIDTH") + "x" + field("HEIGHT");
  }
  // The window's place on the screen (no window manager: no frame around it).
  void Position(const std::string& id, int& x, int& y) const {
    std::string shell = Xdotool("getwindowgeometry --shell " + id);
    auto field = [&shell](const std::string& name) {
      size_t at = shell.find("\n" + name + "=");
      return at == std::string::npos ? -1 : std::atoi(shell.c_str() + at + name.size() + 2);
    };
    x = field("X");
    y = field("Y");
  }
  std::string Log() const { return ReadFile(dataDir_ / "puzzle-trio.log"); }

  // Clicks a point given in pixels of a 540x960 view, in a window of `width` x `height`.
  void Click(const std::string& id, int width, int height, int x, int y) const {
    Xdotool("mousemove --window " + id + " " + std::to_string(x * width / 540) + " " +
            std::to_string(y * height / 960) + " click 1");
  }

 private:
  pid_t pid_ = -1;
  int exit_ = -1;
  fs::path dataDir_;
  std::string display_;
};

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!Installed("Xvfb") || !Installed("xdotool")) {
      GTEST_SKIP() << "Xvfb or xdotool is not installed (scripts/setup installs both)";
    }
    root = fs::temp_directory_path() / ("pt-window-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override {
    if (!root.empty()) fs::remove_all(root);
  }

  // Runs the game on a virtual screen, checks the window's size, clicks the hub's Unblock card
  // until the unblock home opens, then lets `more` act before the game ends.
  template <class More>
  void Play(int screenW, int screenH, const fs::path& dataDir, const std::string& expectedSize,
            More more) {
    VirtualScreen screen(screenW, screenH);
    ASSERT_FALSE(screen.display().empty()) << "Xvfb did not start";
    WindowedGame game(screen.display(), dataDir);
    std::string id;
    ASSERT_TRUE(WaitFor([&] { return !(id = game.WindowId()).empty(); }, 60))
        << "no window; the game said:\n"
        << ReadFile(dataDir / "stderr.txt")
        << "\nxdotool: " << game.Xdotool("search --name 'Puzzle Trio'");
    EXPECT_EQ(game.Size(id), expectedSize);
    int w = std::stoi(expectedSize), h = std::stoi(expectedSize.substr(expectedSize.find('x') + 1));
    // the loader runs first: the card answers once the hub is up
    bool home = WaitFor(
        [&] {
          if (game.Log().find("Dialog open: UnBlock_MenuHome") != std::string::npos) return true;
          game.Click(id, w, h, 300, 385);
          return false;
        },
        60);
    EXPECT_TRUE(home) << "the Unblock card did not open the unblock home";
    more(game, id);
    EXPECT_EQ(game.Stop(), 0);
  }

  fs::path root;
};

TEST_F(WindowTest, FitsTheScreenTakesRealClicksAndKeepsThePlayersSize) {
  // 768 px high: 16 x 48, the whole height; 1080: 16 x 67 = 1072
  Play(1366, 768, root / "laptop", "432x768", [](WindowedGame& game, const std::string& id) {
    game.Xdotool("windowsize " + id + " 360 640");
    // the size is kept at quit, so the game itself must have seen the resize first
    EXPECT_TRUE(WaitFor(
        [&] { return game.Log().find("Window resized to 360x640") != std::string::npos; }, 60));
  });
  EXPECT_EQ(ReadFile(root / "laptop" / "window-size.txt"), "360x640\n");
  Play(1920, 1080, root / "desktop", "603x1072", [](WindowedGame&, const std::string&) {});
  // the size the player left, where it fits
  Play(1920, 1080, root / "laptop", "360x640", [](WindowedGame&, const std::string&) {});
}

TEST_F(WindowTest, DrawnInSoftwareItShowsTheOffscreenFrameLetterboxedThroughResizesAndClicks) {
  // the hub at rest as the offscreen backend draws it, at both view sizes the window will have
  RgbaImage hub = HeadlessFrame(root / "hub", "540x960", 120);
  RgbaImage hubShort = HeadlessFrame(root / "hub-short", "450x800", 120);
  ASSERT_FALSE(hub.empty() || hubShort.empty());
  fs::create_directories(root / "screen");
  VirtualScreen screen(1280, 1024, root / "screen");
  ASSERT_FALSE(screen.display().empty()) << "Xvfb did not start";
  WindowedGame game(screen.display(), root / "data", true,
                    {"--window", "600x960", "--screenshot", (root / "shot.png").string()});
  std::string id;
  ASSERT_TRUE(WaitFor([&] { return !(id = game.WindowId()).empty(); }, 60))
      << "no window; the game said:\n"
      << ReadFile(root / "data" / "stderr.txt");
  EXPECT_NE(game.Log().find("drawing in software"), std::string::npos) << game.Log();

  // what the window shows, read off the screen itself
  RgbaImage window;
  auto shown = [&](int width, int height) {
    int x = 0, y = 0;
    RgbaImage all;
    game.Position(id, x, y);
    if (x < 0 || !screen.ReadScreen(all)) return false;
    window = Crop(all, x, y, width, height);
    return true;
  };
  const RgbaPixel bars{28, 35, 51, 255};
  auto pointerAway = [&] { game.Xdotool("mousemove 1279 1023"); };  // off the window
  pointerAway();
  // wider than 9:16: the view is 540x960 between bars on the left and right
  EXPECT_TRUE(WaitFor(
      [&] { return shown(600, 960) && DifferingPixels(Crop(window, 30, 0, 540, 960), hub) == 0; },
      60))
      << DifferingPixels(Crop(window, 30, 0, 540, 960), hub) << " pixels differ";
  EXPECT_TRUE(Filled(window, 0, 0, 30, 960, bars) && Filled(window, 570, 0, 30, 960, bars));

  // made taller by the player: drawn again at 450x800 between bars above and below
  game.Xdotool("windowsize " + id + " 450 960");
  EXPECT_TRUE(WaitFor(
      [&] {
        return shown(450, 960) && DifferingPixels(Crop(window, 0, 80, 450, 800), hubShort) == 0;
      },
      60))
      << DifferingPixels(Crop(window, 0, 80, 450, 800), hubShort) << " pixels differ";
  EXPECT_TRUE(Filled(window, 0, 0, 450, 80, bars) && Filled(window, 0, 880, 450, 80, bars));

  // a real click lands on the card the view shows there: (300, 385) of 540x960, below the bar
  bool home = WaitFor(
      [&] {
        if (game.Log().find("Dialog open: UnBlock_MenuHome") != std::string::npos) return true;
        game.Xdotool("mousemove --window " + id + " 250 401 click 1");
        return false;
      },
      60);
  EXPECT_TRUE(home) << "the Unblock card did not open the unblock home";
  pointerAway();

  // once the home has come in and rests, the screenshot is the frame the window shows
  RgbaImage previous;
  EXPECT_TRUE(WaitFor(
      [&] {
        RgbaImage before = previous;
        if (!shown(450, 960)) return false;
        previous = window;
        return !before.empty() && DifferingPixels(before, window) == 0;
      },
      60));
  EXPECT_EQ(game.Stop(), 0);
  RgbaImage shot;
  ASSERT_TRUE(LoadPng(root / "shot.png", shot));
  EXPECT_EQ(DifferingPixels(shot, Crop(window, 0, 80, 450, 800)), 0);
}

}  // namespace
