// puzzle-trio: sets up the data folder, log, preferences and configuration, then runs the
// frame loop over the application's scenes.

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/program_options.h"
#include "app/scenes.h"
#include "platform/assets/asset_locator.h"
#include "platform/audio/audio.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/frame_pacer.h"
#include "platform/engine/log.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"
#include "platform/headless/headless_backend.h"
#include "platform/input/input_script.h"
#include "platform/render/screen_capture.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/services/analytics.h"
#include "platform/services/app_info.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/text_file.h"

namespace {

// Asks the loop to stop instead of ending the process. The frame loop tests the request before
// each frame, so an interrupted run still takes its screenshot, keeps the window size and closes
// the stores.
void OnSignal(int) {
  Application::Quit();
}

// On failure the reason goes into error and the application's configuration is left as it was;
// SetConfig is reached only with a parsed object.
bool LoadConfig(const std::string& path, std::string& error) {
  std::string text, reason;
  if (!ReadWholeFile(path, &text, &reason)) {
    error = "cannot read configuration file " + path + " (" + reason + ")";
    return false;
  }
  // The last argument turns exceptions off, so broken JSON comes back as a discarded value. Text
  // such as [1, 2] parses well but is no object, hence the second test.
  auto config = nlohmann::ordered_json::parse(text, nullptr, false);
  if (config.is_discarded() || !config.is_object()) {
    error = "configuration file is not a JSON object: " + path;
    return false;
  }
  Application::SetConfig(std::move(config));
  return true;
}

// The window size the player last left the window at, kept in the data folder.
constexpr const char* kWindowSizeFile = "window-size.txt";

// With no file the read fails before anything is parsed, and ParseWindowSize writes its outputs
// only on success, so width and height keep the caller's values when this returns false.
bool ReadRememberedSize(const std::string& dataDir, int& width, int& height) {
  std::ifstream in(dataDir + "/" + kWindowSizeFile);
  std::string text;
  return in >> text && ParseWindowSize(text, width, height);
}

// Writes the form ParseWindowSize reads back, such as 540x960. A failure is logged and does not
// change the exit code.
void RememberSize(const std::string& dataDir, int width, int height) {
  std::ofstream out(dataDir + "/" + kWindowSizeFile);
  out << width << "x" << height << "\n";
  if (!out) Log::Error("cannot keep the window size in " + dataDir);
}

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // Pictures the size of a card or of the view come and go (a dialog opening, a wheel
  // turning); mapped on their own, their memory goes back to the system when freed, where
  // the heap would keep it resident. (The allocator would otherwise raise this threshold
  // past them after the first such free.)
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  ParseResult parsed = ParseProgramOptions(argc, argv);
  // Help is looked at before the error, so "--help --bogus" prints the usage and ends with 0.
  if (parsed.help) {
    std::puts(ProgramUsage());
    return 0;
  }
  // Exit code 2 means the run was refused during setup; 1 is kept for a renderer, window or
  // screenshot that fails later.
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "puzzle-trio: %s\n", parsed.error.c_str());
    return 2;
  }
  const ProgramOptions& options = parsed.options;

  std::string dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
  std::error_code ec;
  // The error code keeps this call from throwing. Its value is not read: the folder test below
  // decides, so a folder that already exists passes.
  std::filesystem::create_directories(dataDir, ec);
  if (!std::filesystem::is_directory(dataDir)) {
    std::fprintf(stderr, "puzzle-trio: cannot create data folder %s\n", dataDir.c_str());
    return 2;
  }
  std::string error;
  // Has to come before DefaultConfigPath, which asks the asset locator for its path.
  if (!AssetLocator::Locate(options.assetsDir, &error)) {
    std::fprintf(stderr, "puzzle-trio: %s\n", error.c_str());
    return 2;
  }
  std::string configPath = options.configPath.empty() ? DefaultConfigPath() : options.configPath;
  if (!LoadConfig(configPath, error)) {
    std::fprintf(stderr, "puzzle-trio: %s\n", error.c_str());
    return 2;
  }
  InputScript script;
  // Without a script path the script stays as constructed and is still fed on each frame.
  if (!options.scriptPath.empty() && !script.Load(options.scriptPath, error)) {
    std::fprintf(stderr, "puzzle-trio: %s\n", error.c_str());
    return 2;
  }
  // The registry must be filled before HasScene can judge the name given with --scene.
  RegisterApplicationScenes();
  std::string firstScene = options.scene.empty() ? FirstSceneName() : options.scene;
  if (!SceneManager::HasScene(firstScene)) {
    std::fprintf(stderr, "puzzle-trio: no scene named %s\n", firstScene.c_str());
    return 2;
  }

  // The log and preferences are opened after the checks above, so a refused start returns without
  // touching them; at most the data folder has been made.
  Application::SetPersistentDataPath(dataDir);
  Analytics::SetFolder(dataDir);
  Log::SetFile(dataDir + "/puzzle-trio.log");
  PlayerPrefs::Open(dataDir + "/prefs.sqlite3");
  Audio::Init(options.headless);
  AppInfo::SetRecordOnly(options.headless);  // a headless run opens nothing on the desktop
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  // A seed of 0 given by the player counts, since the optional is tested and not its value. The
  // seed is logged below, so a run can be repeated with --seed.
  uint64_t seed = options.seed ? *options.seed : std::random_device{}();
  int exitCode = 0;
  {
    // The enclosing block ends the engine and its backend before audio and preferences are closed
    // further down. Locals go in reverse order, so the backend is destroyed before the engine it
    // is attached to.
    Engine engine(EngineSettings{seed});
    std::unique_ptr<HeadlessBackend> offscreen;
    std::unique_ptr<SdlBackend> window;
    // Holds the script by reference; script is declared outside this block and so outlives the
    // backend that keeps this function.
    auto feedScript = [&script] {
      script.Feed(Time::frameCount(), Screen::width(), Screen::height());
    };
    bool ready = true;
    if (options.headless) {
      offscreen =
          std::make_unique<HeadlessBackend>(options.windowWidth ? options.windowWidth : 540,
                                            options.windowHeight ? options.windowHeight : 960);
      ready = offscreen->ok();
      if (ready) {
        offscreen->Attach(engine);
        offscreen->SetInputSource(feedScript);
      } else {
        std::fprintf(stderr, "puzzle-trio: cannot make the offscreen renderer\n");
      }
    } else {
      window = std::make_unique<SdlBackend>();
      // --window is taken as asked; a remembered size still has to fit today's display
      int width = options.windowWidth, height = options.windowHeight;
      // A width of 0 means --window was not given. If no size was kept either, both values stay 0
      // and go to Open like that.
      if (!width) ReadRememberedSize(dataDir, width, height);
      ready = window->Open("Puzzle Trio", width, height, !options.windowWidth, error);
      if (ready) {
        window->Attach(engine);
        window->SetInputSource(feedScript);
      } else {
        std::fprintf(stderr, "puzzle-trio: %s (try --headless)\n", error.c_str());
      }
    }
    if (!ready) {
      exitCode = 1;
    } else {
      Log::Info("puzzle-trio starts: scene " + firstScene + ", seed " + std::to_string(seed) +
                (options.headless ? ", headless" : "") + ", assets " + AssetLocator::Root());
      SceneManager::LoadSceneImmediate(firstScene);
      // Read after the first scene is loaded, so a rate set during loading already counts for the
      // first frame.
      int pacedRate = Screen::targetFrameRate();
      FramePacer pacer(1.0 / pacedRate);
      // A negative count runs until quit is requested. With --frames 0 no step is made, and the
      // loop falls through to the screenshot.
      for (int frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        if (Application::IsQuitRequested()) break;
        if (options.headless) {
          // Headless frames skip the pacer, so they run as fast as they can be computed.
          engine.Step();
          continue;
        }
        // The target rate may change while running. The pacer is built for one interval, for
        // example 1/60 s, so a new rate needs a new pacer.
        if (Screen::targetFrameRate() != pacedRate) {
          pacedRate = Screen::targetFrameRate();
          pacer = FramePacer(1.0 / pacedRate);
        }
        engine.Step(pacer.WaitForNextFrame());
      }
      // Taken inside the block, while the backend that drew the last frame still exists.
      if (!options.screenshotPath.empty() &&
          !ScreenCapture::CaptureScreenshot(options.screenshotPath)) {
        std::fprintf(stderr, "puzzle-trio: cannot write screenshot %s\n",
                     options.screenshotPath.c_str());
        exitCode = 1;
      }
      int keptWidth = 0, keptHeight = 0;
      // A run with --window leaves the remembered size alone, so a one-off size does not replace
      // the player's own.
      if (window && !options.windowWidth && window->PlayerSize(keptWidth, keptHeight)) {
        RememberSize(dataDir, keptWidth, keptHeight);
      }
    }
  }
  Audio::Shutdown();
  PlayerPrefs::Close();
  Log::Info("puzzle-trio quits");
  Log::SetFile("");
  return exitCode;
}
