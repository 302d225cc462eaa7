#pragma once
// Where the shipped files are (levels, templates, sprites, fonts, sounds, the default
// configuration). Every reader of shipped files asks here, so the game runs the same from an
// install prefix, a Debian package or a build folder.

#include <string>
#include <string_view>

class AssetLocator {
 public:
  // Names the asset folder for tests, tools and packaged runs without a command-line option.
  static constexpr const char* kEnvironmentVariable = "PUZZLE_TRIO_ASSETS";

  // Finds the asset folder, in this order: `explicitFolder` when not empty, else the folder in
  // $PUZZLE_TRIO_ASSETS, else the installed one beside the executable
  // (<bin>/../share/puzzle-trio/assets), else the source tree when the executable runs from its
  // build folder. A named folder that holds no assets is an error, never skipped. Returns false
  // with `error` set when nothing is found; the folder found before stays.
  static bool Locate(const std::string& explicitFolder, std::string* error);

  // The asset folder, located on first use when Locate was not called; empty if none exists.
  static const std::string& Root();
  // A shipped file or folder by its path inside the asset folder ("config/app_config.json").
  static std::string Path(std::string_view relative);

  // Tests: forget the folder, so the next use locates it again.
  static void Reset();
};
