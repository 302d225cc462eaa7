/*
 * Turns the command line into a ParseResult and works out the default folders and paths. Parsing
 * walks the arguments once and stops at the first unusable one, leaving a message in error;
 * nothing is printed here, so the caller decides what to show. Numbers and sizes go through
 * ParseNumber, which accepts a text only as a whole. The size parser also reads the window size
 * kept between runs.
 */
#include "app/program_options.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "platform/assets/asset_locator.h"

namespace {

// The whole text must be the number: "12a", an empty text, a leading space and a value too large
// for T all fail. On failure out may already hold the leading digits, so callers must go by the
// result.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

const char* ProgramUsage() {
  return "usage: puzzle-trio [--data-dir DIR] [--assets DIR] [--config FILE] [--scene NAME]\n"
         "                   [--seed N] [--headless] [--frames N] [--script FILE]\n"
         "                   [--screenshot FILE.png] [--window WxH]";
}

ParseResult ParseProgramOptions(int argc, const char* const* argv) {
  ParseResult result;
  ProgramOptions& o = result.options;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // Moves i past the value, so the loop does not read it as an option. The next argument is
    // taken whatever it looks like: "--scene --headless" asks for a scene named "--headless".
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        result.error = std::string(arg) + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string text;
    if (arg == "--help" || arg == "-h") {
      result.help = true;
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--data-dir") {
      if (!value(o.dataDir)) return result;
    } else if (arg == "--assets") {
      if (!value(o.assetsDir)) return result;
    } else if (arg == "--config") {
      if (!value(o.configPath)) return result;
    } else if (arg == "--scene") {
      if (!value(o.scene)) return result;
    } else if (arg == "--script") {
      if (!value(o.scriptPath)) return result;
    } else if (arg == "--screenshot") {
      if (!value(o.screenshotPath)) return result;
    } else if (arg == "--seed") {
      if (!value(text)) return result;
      uint64_t seed = 0;
      if (!ParseNumber(text, seed)) {
        result.error = "--seed: not a whole number: " + text;
        return result;
      }
      o.seed = seed;
    } else if (arg == "--window") {
      if (!value(text)) return result;
      if (!ParseWindowSize(text, o.windowWidth, o.windowHeight)) {
        result.error = "--window: not a size like 540x960: " + text;
        return result;
      }
    } else if (arg == "--frames") {
      if (!value(text)) return result;
      // Negative counts are refused, so the unlimited -1 comes from leaving the option out.
      if (!ParseNumber(text, o.frames) || o.frames < 0) {
        result.error = "--frames: not a frame count: " + text;
        return result;
      }
    } else {
      result.error = "unknown option: " + std::string(arg);
      return result;
    }
  }
  return result;
}

// "540x960" splits at index 3 into 540 and 960. "540x960x2" fails because "960x2" is not a whole
// number. The outputs are written last, so they stay untouched on failure.
bool ParseWindowSize(std::string_view text, int& width, int& height) {
  size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  int w = 0, h = 0;
  if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
  auto fits = [](int side) { return side >= 100 && side <= 10000; };
  if (!fits(w) || !fits(h)) return false;
  width = w;
  height = h;
  return true;
}

std::string DefaultDataDir() {
  // A variable set to an empty text counts as unset.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::string(xdg) + "/puzzle-trio";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::string(home) + "/.local/share/puzzle-trio";
  }
  return "puzzle-trio-data";
}

std::string DefaultConfigPath() {
  return AssetLocator::Path("config/app_config.json");
}
