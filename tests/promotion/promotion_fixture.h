/*
 * Gives each promotion test an engine, an emptied folder under the system's temporary path, and a
 * record of the lines logged. SetUp points the persistent data path at folder/data, silences
 * stderr and lets AppInfo record opened addresses; TearDown puts the data path and stderr back for
 * the next test. Tests make their input with the picture, text and archive helpers, mostly under
 * folder/work, then advance the engine and read the outcome from files, lines or AppInfo.
 */
#pragma once
// A fresh engine with a data folder of its own, the log lines of the test, and makers of the
// files a promotion is built from (pictures, animations, archives made by the `zip` command).

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/gif/gif_writer.h"
#include "platform/net/http_client.h"
#include "platform/render/rgba_image.h"
#include "platform/services/app_info.h"

namespace fs = std::filesystem;

class PromotionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetStderr(false);
    // The listener captures this, so TearDown must remove it before the fixture is destroyed.
    listener_ = Log::AddListener([this](LogLevel level, std::string_view text) {
      lines.push_back({level, std::string(text)});
    });
    // Process id and test name keep parallel runs apart; a leftover folder of the same name is
    // deleted before use.
    folder = fs::temp_directory_path() /
             ("pt-promotion-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    fs::create_directories(folder / "work");
    previousDataPath_ = Application::persistentDataPath();
    Application::SetPersistentDataPath((folder / "data").string());
    AppInfo::SetRecordOnly(true);
    AppInfo::ClearOpenedAddresses();
    engine = std::make_unique<Engine>(EngineSettings{3});
  }

  void TearDown() override {
    // The engine goes first, then pending requests are dropped, and only then is the folder
    // deleted under them. The listener is removed after that and still catches lines logged on the
    // way.
    engine.reset();
    HttpClient::CancelAll();
    AppInfo::ClearOpenedAddresses();
    Application::SetPersistentDataPath(previousDataPath_);
    fs::remove_all(folder);
    Log::RemoveListener(listener_);
    Log::SetStderr(true);
  }

  // Steps frames until `done` holds or `seconds` of real time passed.
  bool StepUntil(const std::function<bool()>& done, double seconds = 10) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      engine->Step();
      // Answers need real time to arrive, however fast the frames run.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Steps until no download is in flight.
  bool StepUntilIdle() {
    // Requests are sent from within a frame; without this step the count could be 0 before the
    // first one was sent.
    engine->Step();
    return StepUntil([] { return HttpClient::PendingCount() == 0; });
  }

  bool Logged(LogLevel level, const std::string& prefix) const {
    for (const auto& line : lines) {
      // Searching back from position 0 matches only at the start of the line. Lines pile up over
      // the whole test, so an earlier match counts too.
      if (line.level == level && line.text.rfind(prefix, 0) == 0) return true;
    }
    return false;
  }
  std::string AllLines() const {
    std::string all;
    for (const auto& line : lines) all += line.text + "\n";
    return all;
  }

  fs::path Data(const std::string& relative) const { return folder / "data" / relative; }
  fs::path Work(const std::string& relative) const { return folder / "work" / relative; }

  static RgbaImage Solid(int width, int height, RgbaPixel colour) {
    RgbaImage image{width, height, {}};
    for (int i = 0; i < width * height; ++i) {
      // Four bytes per pixel in R, G, B, A order, the layout WritePng relies on: 16 by 16 gives
      // 1024 bytes.
      image.pixels.insert(image.pixels.end(), {colour.r, colour.g, colour.b, colour.a});
    }
    return image;
  }
  static void WritePng(const fs::path& path, const RgbaImage& image) {
    // The surface borrows the image's pixels and does not free them; the cast is there because SDL
    // takes a non-const pointer. The pitch is in bytes, 64 for a row of 16 pixels.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(image.pixels.data()), image.width, image.height, 32, image.width * 4,
        SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(IMG_SavePNG(surface, path.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
  }
  // Red for 10/100 s, then green for 30/100 s.
  static void WriteTwoFrameGif(const fs::path& path) {
    std::string error;
    ASSERT_TRUE(WriteGif(path.string(),
                         {{Solid(8, 8, {255, 0, 0, 255}), 10}, {Solid(8, 8, {0, 255, 0, 255}), 30}},
                         &error))
        << error;
  }
  static void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Runs `zip` in `dir` on these names; the archive made.
  fs::path ZipFiles(const fs::path& dir, const std::vector<std::string>& names,
                    const std::string& options = "") {
    fs::path archive = Work("made-" + std::to_string(++zipCount_) + ".zip");
    // Changing into dir keeps the stored names relative, so icon.png lies at the archive's root.
    std::string command =
        "cd '" + dir.string() + "' && zip -q " + options + " '" + archive.string() + "'";
    for (const auto& name : names) command += " '" + name + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return archive;
  }
  // An archive of the game's resources: icon.png and, when asked, gif.gif.
  fs::path ResourceArchive(bool withGif, RgbaPixel iconColour = {0, 0, 255, 255}) {
    // The counter is shared with ZipFiles: a first call makes resources-1 and then made-2.zip, and
    // no two calls write to one folder.
    fs::path dir = Work("resources-" + std::to_string(++zipCount_));
    fs::create_directories(dir);
    WritePng(dir / "icon.png", Solid(16, 16, iconColour));
    std::vector<std::string> names{"icon.png"};
    if (withGif) {
      WriteTwoFrameGif(dir / "gif.gif");
      names.push_back("gif.gif");
    }
    return ZipFiles(dir, names);
  }

  struct Line {
    LogLevel level;
    std::string text;
  };
  std::unique_ptr<Engine> engine;
  std::vector<Line> lines;
  fs::path folder;

 private:
  int listener_ = 0;
  int zipCount_ = 0;
  std::string previousDataPath_;
};
