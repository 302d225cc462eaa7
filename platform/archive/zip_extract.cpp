/*
 * Unpacks in two passes over the archive. ExtractAll first adds up the declared sizes and gives up
 * before making anything if they pass the limit; it then creates the folder and hands each index
 * to an Extractor. That class checks the name, the recorded file type and the resolved folder
 * before it streams the data out. A refused entry goes into the shared result and the loop carries
 * on. The Extractor borrows the archive and the result, so both must outlive it.
 */
#include "platform/archive/zip_extract.h"

#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/engine/log.h"

namespace fs = std::filesystem;

namespace {

// Discarding closes the archive without writing anything back, which suits one opened read-only.
struct ZipCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct ZipFileCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

std::string OpenError(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  // The text belongs to the error object, so it is copied before zip_error_fini releases it.
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

// Links, devices and pipes recorded by a Unix zip are never made: a link could point anywhere.
bool IsPlainFileOrFolder(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) {
    return false;
  }
  // Only Unix entries carry a file mode here; entries from other systems pass without a type
  // check.
  if (system != ZIP_OPSYS_UNIX) return true;
  // The mode sits in the upper 16 bits: 0x81A40000 gives octal 100644, a regular file, while
  // 0xA1FF0000 gives 120777, a symbolic link, which is refused. A type of 0 means none was
  // recorded and is accepted.
  mode_t mode = static_cast<mode_t>(attributes >> 16);
  mode_t type = mode & S_IFMT;
  return type == 0 || type == S_IFREG || type == S_IFDIR;
}

// True when `path` (which exists) resolves inside `root` (canonical), so a folder planted
// as a link inside the target cannot lead the write elsewhere.
bool ResolvesInside(const fs::path& path, const fs::path& root) {
  std::error_code error;
  fs::path real = fs::canonical(path, error);
  if (error) return false;
  // Compared part by part, not as text: with root /a/b, the path /a/b/c matches to the end of
  // root, but /a/bc stops at its second part.
  auto [rootEnd, realIt] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
  return rootEnd == root.end();
}

class Extractor {
 public:
  Extractor(zip_t* archive, fs::path root, ZipExtractLimits limits, ZipExtractResult& result)
      : archive_(archive), root_(std::move(root)), limits_(limits), result_(result) {}

  void Entry(zip_uint64_t index) {
    zip_stat_t stat;
    // The name pointer may be read only when its valid flag is set, so an entry without it is
    // reported by index instead.
    if (zip_stat_index(archive_, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)) {
      Refuse("#" + std::to_string(index), "unreadable entry");
      return;
    }
    std::string name = stat.name;
    if (!ZipExtract::IsSafeEntryName(name)) {
      Refuse(name, "outside the folder");
      return;
    }
    if (!IsPlainFileOrFolder(archive_, index)) {
      Refuse(name, "a link or special file");
      return;
    }
    fs::path target = root_ / fs::path(name).lexically_normal();
    std::error_code error;
    // A trailing slash marks a folder entry. The name check has already refused empty names, so
    // back() has a character to read. Folders are not listed in extracted.
    if (name.back() == '/') {
      fs::create_directories(target, error);
      if (error || !ResolvesInside(target, root_)) Refuse(name, "cannot make the folder");
      return;
    }
    // An archive need not list a folder before the files in it, so the parent is made here as
    // well.
    fs::create_directories(target.parent_path(), error);
    if (error || !ResolvesInside(target.parent_path(), root_)) {
      Refuse(name, "outside the folder");
      return;
    }
    // WriteFile reports its own failures through Refuse, so nothing more is recorded when it
    // returns false.
    if (WriteFile(index, target, name)) result_.extracted.push_back(name);
  }

 private:
  void Refuse(const std::string& name, const std::string& why) {
    Log::Error("Zip entry refused (" + why + "): " + name);
    result_.refused.push_back(name);
  }

  bool WriteFile(zip_uint64_t index, const fs::path& target, const std::string& name) {
    std::unique_ptr<zip_file_t, ZipFileCloser> file(zip_fopen_index(archive_, index, 0));
    if (!file) {
      Refuse(name, zip_strerror(archive_));
      return false;
    }
    // written beside the target and renamed over it: a reader never sees half a file, and a
    // link already standing at the target is replaced rather than followed
    fs::path part = target;
    // "a.txt" becomes "a.txt.part" in the same folder, which keeps the rename within one file
    // system.
    part += ".part";
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    char buffer[64 * 1024];
    bool good = static_cast<bool>(out);
    for (;;) {
      zip_int64_t n = zip_fread(file.get(), buffer, sizeof(buffer));
      if (n < 0) {
        good = false;
        break;
      }
      if (n == 0) break;
      // The count runs over the whole archive, not one file. It is never lowered, so once the
      // limit is passed each later file that holds data is refused too.
      written_ += static_cast<uint64_t>(n);
      // the sizes in the directory were checked, but the data may say otherwise
      if (written_ > limits_.maxUnpackedBytes) {
        good = false;
        break;
      }
      out.write(buffer, n);
    }
    // Closing flushes the last buffered bytes, and a failure there shows only in the stream state,
    // so the close must come before the test of out.
    out.close();
    std::error_code error;
    if (good && out) fs::rename(part, target, error);
    if (!good || !out || error) {
      // Drops the partial file; a file already standing at the target keeps its old content.
      fs::remove(part, error);
      Refuse(name, "unreadable data or too large");
      return false;
    }
    return true;
  }

  zip_t* archive_;
  fs::path root_;
  ZipExtractLimits limits_;
  ZipExtractResult& result_;
  uint64_t written_ = 0;
};

}  // namespace

bool ZipExtract::IsSafeEntryName(std::string_view name) {
  if (name.empty() || name.front() == '/') return false;
  for (char c : name) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || c == '\\' || c == ':') return false;  // ':' also catches "C:..."
  }
  // Looks at each part between slashes: "a/../b" is refused at its second part, while "a..b"
  // passes because a part must equal ".." exactly. The <= lets the loop end cleanly on a trailing
  // slash, where the last part is empty.
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    if (name.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  // "a/./" and "a//b" stay inside, but a name of nothing but such parts names no file
  std::string normal = fs::path(std::string(name)).lexically_normal().generic_string();
  return !normal.empty() && normal != "." && normal != "./";
}

ZipExtractResult ZipExtract::ExtractAll(const std::string& archivePath, const std::string& folder,
                                        ZipExtractLimits limits) {
  ZipExtractResult result;
  int code = 0;
  std::unique_ptr<zip_t, ZipCloser> archive(zip_open(archivePath.c_str(), ZIP_RDONLY, &code));
  if (!archive) {
    result.error = "cannot open " + archivePath + ": " + OpenError(code);
    return result;
  }
  zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  if (count < 0 || static_cast<uint64_t>(count) > limits.maxEntries) {
    result.error = archivePath + " has too many entries";
    return result;
  }
  // Exactly the limit is still accepted. With the default of 33554432 bytes (32 MiB), files of 20
  // MiB and 13 MiB stop the run at the second. Entries that declare no size add nothing here;
  // WriteFile counts their real bytes.
  uint64_t total = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &stat) == 0 &&
        (stat.valid & ZIP_STAT_SIZE)) {
      total += stat.size;
    }
    if (total > limits.maxUnpackedBytes) {
      result.error = archivePath + " unpacks to more than " +
                     std::to_string(limits.maxUnpackedBytes) + " bytes";
      return result;
    }
  }
  std::error_code error;
  fs::create_directories(folder, error);
  // This call overwrites the error from the line before, but it fails itself when the folder does
  // not exist, so one check covers both.
  fs::path root = fs::canonical(folder, error);
  if (error) {
    result.error = "cannot make " + folder + ": " + error.message();
    return result;
  }
  result.ok = true;
  Extractor extractor(archive.get(), root, limits, result);
  for (zip_int64_t i = 0; i < count; ++i) extractor.Entry(static_cast<zip_uint64_t>(i));
  return result;
}
