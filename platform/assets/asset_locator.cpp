/*
 * Finds the folder of shipped files once and remembers it for the process. Locate tries the
 * candidates in order and stores a cleaned path only on success; Root runs it when nothing is
 * stored, and Path builds on Root. After a failed search Root stores an empty text, so the search
 * is not repeated until Reset or a direct call of Locate.
 */
#include "platform/assets/asset_locator.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// A folder holds the assets when the default configuration is there.
constexpr const char* kMarker = "config/app_config.json";

// No value means not searched yet, an empty text means searched in vain, and anything else is the
// folder.
std::optional<std::string>& Slot() {
  static std::optional<std::string> root;
  return root;
}

bool HoldsAssets(const fs::path& folder) {
  // With an error code, a missing or unreadable folder counts as "no" instead of throwing.
  std::error_code ec;
  return fs::is_regular_file(folder / kMarker, ec);
}

// Works for folders that do not exist too, which the error text in Locate needs. Trailing slashes
// go because Path adds its own.
std::string Clean(const fs::path& folder) {
  std::error_code ec;
  fs::path canonical = fs::weakly_canonical(folder, ec);
  std::string text = (ec ? folder : canonical).string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

fs::path ExecutableFolder() {
  // SDL hands over the buffer, so it is copied and then freed.
  char* base = SDL_GetBasePath();
  if (!base) return {};
  fs::path folder(base);
  SDL_free(base);
  return folder;
}

// The source tree only serves an executable inside the build folder it was built in, so an
// installed copy never reads a checkout that happens to be on the same machine.
std::optional<fs::path> SourceTreeAssets(const fs::path& executableFolder) {
  if (executableFolder.empty()) return std::nullopt;
  std::error_code ec;
  fs::path build = fs::weakly_canonical(PT_BUILD_DIR, ec);
  if (ec) return std::nullopt;
  fs::path exe = fs::weakly_canonical(executableFolder, ec);
  if (ec) return std::nullopt;
  // Whole path parts are compared: /src/build covers /src/build/bin but not /src/build2/bin.
  auto [buildEnd, exeIt] = std::mismatch(build.begin(), build.end(), exe.begin(), exe.end());
  if (buildEnd != build.end()) return std::nullopt;
  return fs::path(PT_SOURCE_DIR) / "assets";
}

bool Named(const std::string& folder, const char* what, std::string* error) {
  if (HoldsAssets(folder)) {
    Slot() = Clean(folder);
    return true;
  }
  if (error) {
    *error = std::string(what) + " " + folder + " holds no game assets (no " + kMarker + ")";
  }
  return false;
}

}  // namespace

bool AssetLocator::Locate(const std::string& explicitFolder, std::string* error) {
  if (!explicitFolder.empty()) return Named(explicitFolder, "asset folder", error);
  // A variable that is set but empty counts as not set.
  if (const char* env = std::getenv(kEnvironmentVariable); env && *env) {
    return Named(env, kEnvironmentVariable, error);
  }
  fs::path exe = ExecutableFolder();
  if (!exe.empty()) {
    fs::path installed = exe / ".." / "share" / "puzzle-trio" / "assets";
    if (HoldsAssets(installed)) {
      Slot() = Clean(installed);
      return true;
    }
  }
  if (auto source = SourceTreeAssets(exe); source && HoldsAssets(*source)) {
    Slot() = Clean(*source);
    return true;
  }
  if (error) {
    *error = "no game assets found: not in " + Clean(exe / ".." / "share" / "puzzle-trio" / "assets") +
             "; name the folder with --assets DIR or " + kEnvironmentVariable;
  }
  return false;
}

const std::string& AssetLocator::Root() {
  if (!Slot()) {
    if (!Locate({}, nullptr)) Slot() = std::string();
  }
  return *Slot();
}

std::string AssetLocator::Path(std::string_view relative) {
  const std::string& root = Root();
  // Without a folder the path is returned as given and so resolves against the working directory.
  if (root.empty()) return std::string(relative);
  return root + "/" + std::string(relative);
}

void AssetLocator::Reset() { Slot().reset(); }
