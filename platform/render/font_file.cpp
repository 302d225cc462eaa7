/*
 * Serves a font file to SDL as a read-only stream. Open hangs a File on the stream's data1, where
 * the callbacks find it again. Seek only moves a number, and Read copies out of one block that it
 * refills on a miss, so small reads and seeks that stay inside the block cost no system call.
 * Close frees the File and the stream, so neither may be used afterwards.
 */
#include "platform/render/font_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace font_file {
namespace {

// A stdio stream's buffer is as large: no more memory than the stream it replaces.
constexpr Sint64 kBlock = 4096;

struct File {
  int fd = -1;
  Sint64 size = 0;
  Sint64 position = 0;
  // The block holds the file's bytes from blockAt up to blockAt + blockLength, wherever position
  // is, so a seek leaves it usable.
  Sint64 blockAt = 0;
  Sint64 blockLength = 0;  // 0: the block holds nothing
  unsigned char block[kBlock];
};

File* Of(SDL_RWops* stream) { return static_cast<File*>(stream->hidden.unknown.data1); }

// Reads up to `count` bytes at `at`; fewer at the end of the file, -1 on an error.
Sint64 ReadAt(int fd, void* to, Sint64 count, Sint64 at) {
  Sint64 done = 0;
  while (done < count) {
    // pread takes its own offset, so position is the only cursor. It may return less than asked,
    // hence the loop.
    const ssize_t n = ::pread(fd, static_cast<unsigned char*>(to) + done,
                              static_cast<size_t>(count - done), static_cast<off_t>(at + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += n;
  }
  return done;
}

Sint64 Size(SDL_RWops* stream) { return Of(stream)->size; }

Sint64 Seek(SDL_RWops* stream, Sint64 offset, int whence) {
  File* file = Of(stream);
  if (whence != RW_SEEK_SET && whence != RW_SEEK_CUR && whence != RW_SEEK_END)
    return SDL_SetError("font file: unknown seek origin");
  const Sint64 base =
      whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? file->position : file->size;
  if (base + offset < 0) return SDL_SetError("font file: seek before the start");
  file->position = base + offset;
  return file->position;
}

size_t Read(SDL_RWops* stream, void* to, size_t size, size_t count) {
  File* file = Of(stream);
  if (size == 0 || count == 0) return 0;
  // After a seek past the end this is negative: the loop is skipped and 0 is returned.
  const Sint64 wanted =
      std::min<Sint64>(static_cast<Sint64>(size * count), file->size - file->position);
  auto* out = static_cast<unsigned char*>(to);
  Sint64 done = 0;
  while (done < wanted) {
    const Sint64 at = file->position + done;
    if (at >= file->blockAt && at < file->blockAt + file->blockLength) {
      // With a full block at 8192 and 500 bytes wanted at 12000, 288 are copied here and the other
      // 212 come from a block read at 12288.
      const Sint64 n = std::min(wanted - done, file->blockAt + file->blockLength - at);
      std::memcpy(out + done, file->block + (at - file->blockAt), static_cast<size_t>(n));
      done += n;
      continue;
    }
    if (wanted - done >= kBlock) {  // a table read whole: straight to the caller
      const Sint64 n = ReadAt(file->fd, out + done, wanted - done, at);
      if (n <= 0) break;
      done += n;
      continue;
    }
    const Sint64 n = ReadAt(file->fd, file->block, kBlock, at);
    // The block starts at the byte wanted, not at a multiple of kBlock. A failed read leaves its
    // length at 0, so old bytes are not taken for this place.
    file->blockAt = at;
    file->blockLength = std::max<Sint64>(n, 0);
    if (n <= 0) break;
  }
  file->position += done;
  if (done < wanted) SDL_SetError("font file: cannot read: %s", std::strerror(errno));
  // SDL counts whole items: 10 bytes read with size 4 return 2, though position moved by 10.
  return static_cast<size_t>(done) / size;
}

size_t Write(SDL_RWops*, const void*, size_t, size_t) {
  SDL_SetError("font file: opened for reading");
  return 0;
}

int Close(SDL_RWops* stream) {
  File* file = Of(stream);
  const int result = ::close(file->fd);
  delete file;
  SDL_FreeRW(stream);
  return result == 0 ? 0 : SDL_SetError("font file: cannot close");
}

}  // namespace

SDL_RWops* Open(const std::string& path, std::string* error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    *error = std::strerror(errno);
    return nullptr;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    *error = S_ISREG(info.st_mode) ? std::strerror(errno) : "not a regular file";
    ::close(fd);
    return nullptr;
  }
  SDL_RWops* stream = SDL_AllocRW();
  if (!stream) {
    ::close(fd);
    *error = SDL_GetError();
    return nullptr;
  }
  auto* file = new File;
  file->fd = fd;
  file->size = info.st_size;
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->size = Size;
  stream->seek = Seek;
  stream->read = Read;
  stream->write = Write;
  stream->close = Close;
  stream->hidden.unknown.data1 = file;
  return stream;
}

}  // namespace font_file
