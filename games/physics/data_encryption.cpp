/*
 * Reads and writes a value graph as a binary file through NrbfReader and NrbfWriter. Reading
 * checks the file's type and size before loading it; writing either appends or replaces the whole
 * file by way of a temporary one. Failures come back as an empty result or false, with the reason
 * in the error string, which must not be null.
 */
#include "games/physics/data_encryption.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/storage/nrbf_reader.h"
#include "platform/storage/nrbf_writer.h"

namespace {

// Reads errno, so it must run right after the failed call, before a close can change it.
std::string SystemError(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    // One write may take only part of the bytes, so the loop goes on from where it stopped. An
    // interrupted call is repeated, and a result of zero counts as failure so the loop cannot
    // spin.
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// "save/a.dat" gives "save", "a.dat" gives "." and "/a.dat" gives "/", so the result can always be
// opened as a folder.
std::string DirectoryOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Makes a rename in `directory` durable.
bool SyncDirectory(const std::string& directory) {
  int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// Reads up to `size` bytes into `data`, fewer at the file's end; -1 on a read error.
ssize_t ReadUpTo(int fd, uint8_t* data, size_t size) {
  size_t done = 0;
  while (done < size) {
    ssize_t n = ::read(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

// Whether the regular file at `path` holds exactly `bytes`.
bool HoldsExactly(const std::string& path, const std::vector<uint8_t>& bytes) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  // Comparing the size first avoids reading a file that cannot match. A failure here just means
  // false, and the caller then writes the file.
  bool same = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
              static_cast<uint64_t>(info.st_size) == bytes.size();
  std::vector<uint8_t> held(same ? bytes.size() : 0);
  same = same && ReadUpTo(fd, held.data(), held.size()) == static_cast<ssize_t>(held.size());
  ::close(fd);
  return same && held == bytes;
}

}  // namespace

namespace GameBrainPhysics {

std::optional<NrbfValue> BrainPhysics_DataEncryption::ReadGraph(const std::string& path,
                                                                std::string* error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    *error = SystemError("cannot open", path);
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    *error = "not a regular file: " + path;
    ::close(fd);
    return std::nullopt;
  }
  // Checked before the buffer is allocated, so an oversized file costs no memory; a file of
  // exactly the limit is still read.
  if (static_cast<uint64_t>(info.st_size) > kMaxFileSize) {
    *error = "file too large: " + path;
    ::close(fd);
    return std::nullopt;
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(info.st_size));
  const ssize_t done = ReadUpTo(fd, bytes.data(), bytes.size());
  if (done < 0) {
    *error = SystemError("cannot read", path);
    ::close(fd);
    return std::nullopt;
  }
  ::close(fd);
  bytes.resize(static_cast<size_t>(done));  // shrank while reading: decode what is there
  NrbfReadResult result = NrbfReader::Read(bytes);
  if (!result.ok()) {
    *error = result.error;
    return std::nullopt;
  }
  return std::move(result.root);
}

bool BrainPhysics_DataEncryption::WriteGraph(const std::string& path, const NrbfValue& graph,
                                             bool append, std::string* error) {
  std::vector<uint8_t> bytes;
  // Encoding comes first, so a graph that cannot be encoded leaves the file on disk untouched.
  if (!NrbfWriter::Write(graph, &bytes, error)) return false;

  if (append) {
    // Appending puts the new record behind those already there, straight into the target: a
    // failure midway can leave a partial record at the end.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
      *error = SystemError("cannot open", path);
      return false;
    }
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (!ok) *error = SystemError("cannot write", path);
    // A close can report a late write error; it counts only if nothing failed earlier, so the
    // first message is kept.
    if (::close(fd) != 0 && ok) {
      *error = SystemError("cannot write", path);
      ok = false;
    }
    return ok;
  }

  // The record read at the game's start is written back at once; when nothing was topped up
  // the file already holds these bytes, and writing them again costs two syncs.
  if (HoldsExactly(path, bytes)) return true;

  // Write beside the target and rename over it once the bytes are durable.
  std::string temporary = path + ".tmp";
  // Truncating clears what an interrupted earlier run may have left under this name.
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    *error = SystemError("cannot create", temporary);
    return false;
  }
  // The sync must come before the rename; otherwise a power loss could leave the target's name on
  // incomplete data.
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  if (!ok) *error = SystemError("cannot write", temporary);
  if (::close(fd) != 0 && ok) {
    *error = SystemError("cannot write", temporary);
    ok = false;
  }
  if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
    *error = SystemError("cannot replace", path);
    ok = false;
  }
  // Up to here the target still has its old content, so removing the temporary file undoes the
  // attempt.
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  // The rename itself lasts through a power loss only once the folder is synced. If that fails the
  // result is false, although the new content is already in place.
  if (!SyncDirectory(DirectoryOf(path))) {
    *error = SystemError("cannot sync the folder of", path);
    return false;
  }
  return true;
}

}  // namespace GameBrainPhysics
