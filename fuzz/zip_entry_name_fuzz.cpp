// Feeds arbitrary entry names to the archive unpacker: a one-entry archive with that name is
// unpacked into a folder inside a sandbox, and nothing may appear in the sandbox outside it.

#include <zip.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/archive/zip_extract.h"
#include "platform/engine/log.h"

namespace fs = std::filesystem;

namespace {

// One fixed folder, emptied at start: libFuzzer ends without running exit handlers.
const fs::path& Sandbox() {
  static const fs::path sandbox = [] {
    Log::SetStderr(false);
    fs::path path = fs::temp_directory_path() / "pt-zip-fuzz";
    fs::remove_all(path);
    fs::create_directories(path / "sandbox/root");
    return path;
  }();
  return sandbox;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string name(reinterpret_cast<const char*>(data), size);
  if (name.find('\0') != std::string::npos || size > 200) return 0;  // zip names are C strings
  bool safe = ZipExtract::IsSafeEntryName(name);
  if (safe) {
    // a safe name stays below the folder however it is read
    fs::path inside = (fs::path("root") / name).lexically_normal();
    if (inside.empty() || *inside.begin() != "root") __builtin_trap();
  }
  const fs::path& base = Sandbox();
  fs::path archivePath = base / "entry.zip";
  int error = 0;
  zip_t* archive = zip_open(archivePath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) return 0;
  static const char body[] = "x";
  zip_source_t* source = zip_source_buffer(archive, body, 1, 0);
  if (zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_RAW) < 0) {
    zip_source_free(source);
    zip_discard(archive);
    return 0;
  }
  if (zip_close(archive) != 0) {
    zip_discard(archive);
    return 0;
  }
  fs::path sandbox = base / "sandbox";
  ZipExtractResult result =
      ZipExtract::ExtractAll(archivePath.string(), (sandbox / "root").string());
  // libzip may read a name back in another encoding (CP437 to UTF-8), so what was written is
  // judged by the name the unpacker saw
  for (const std::string& written : result.extracted) {
    if (!ZipExtract::IsSafeEntryName(written)) __builtin_trap();
  }
  for (const auto& entry : fs::directory_iterator(sandbox)) {
    if (entry.path().filename() != "root") __builtin_trap();
  }
  fs::remove_all(sandbox / "root");
  fs::create_directories(sandbox / "root");
  return 0;
}
