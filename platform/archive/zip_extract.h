#pragma once
// Unpacks a zip archive into a folder. Entry names come from whoever made the archive, so
// every entry that could land outside the folder is refused and logged by name (absolute
// paths, ".." parts, drive letters, symbolic links), while the other entries still unpack.
// Archives whose unpacked size would pass the bound are refused whole, before anything is
// written.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct ZipExtractLimits {
  uint64_t maxUnpackedBytes = uint64_t{32} << 20;
  uint64_t maxEntries = 10000;
};

struct ZipExtractResult {
  bool ok = false;                     // the archive was read (refused entries do not clear it)
  std::string error;                   // why nothing was unpacked, when !ok
  std::vector<std::string> extracted;  // entry names written, in archive order
  std::vector<std::string> refused;    // entry names skipped as unsafe or unreadable
};

class ZipExtract {
 public:
  // Unpacks `archivePath` into `folder` (made when missing); files of the same name are
  // overwritten, nothing else in the folder is touched.
  static ZipExtractResult ExtractAll(const std::string& archivePath, const std::string& folder,
                                     ZipExtractLimits limits = {});

  // Whether a name stays inside the folder it is unpacked into: relative, no "..", no drive
  // letter, no backslash separators, no control characters.
  static bool IsSafeEntryName(std::string_view name);
};
