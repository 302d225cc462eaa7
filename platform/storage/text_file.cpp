/*
 * Reads in 64 KiB chunks until read returns 0 instead of relying on the reported size, so pipes
 * work too.
 */
#include "platform/storage/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

bool ReadWholeFile(const std::string& path, std::string* text, std::string* reason) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    *reason = std::strerror(errno);
    return false;
  }
  struct stat info {};
  bool ok = fstat(fd, &info) == 0;
  if (!ok) {
    *reason = std::strerror(errno);
  } else if (S_ISDIR(info.st_mode)) {
    *reason = "is a folder";
    ok = false;
  }
  // A failed open leaves *text untouched; a later read error leaves the bytes read so far.
  text->clear();
  char buffer[65536];
  while (ok) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    // A signal interrupted the call before any data arrived, so retrying loses nothing.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      *reason = std::strerror(errno);
      ok = false;
      break;
    }
    text->append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  return ok;
}
