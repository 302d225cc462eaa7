// The real window on a virtual X screen: it opens at the largest 9:16 size that fits, takes
// real X pointer clicks, and keeps the size the player left it at.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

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

// An Xvfb server on a free display number, stopped with the object.
class VirtualScreen {
 public:
  VirtualScreen(int width, int height) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      std::string fd = std::to_string(fds[1]);
      std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
      freopen("/dev/null", "w", stderr);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
             "tcp", static_cast<char*>(nullptr));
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

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// The game in a window on `display`, ended with SIGTERM (as a desktop's log-out does).
class WindowedGame {
 public:
  WindowedGame(const std::string& display, const fs::path& dataDir) : dataDir_(dataDir) {
    pid_ = fork();
    if (pid_ == 0) {
      setenv("DISPLAY", display.c_str(), 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      // Under the sanitizer suite: the X and D-Bus client libraries a window brings keep
      // allocations for the life of the process, which are theirs to keep, not our leaks.
      if (const char* asan = getenv("ASAN_OPTIONS")) {
        setenv("ASAN_OPTIONS", (std::string(asan) + ":detect_leaks=0").c_str(), 1);
      }
      fs::create_directories(dataDir);
      freopen((dataDir / "stderr.txt").c_str(), "w", stderr);
      std::string program = std::string(PT_BINARY_DIR) + "/puzzle-trio";
      execl(program.c_str(), program.c_str(), "--data-dir", dataDir.c_str(), "--seed", "1",
            static_cast<char*>(nullptr));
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

}  // namespace
