#pragma once
// A font file opened for the text renderer: read through one block of its own with
// positioned reads. The font library reads a glyph at a time and seeks before each read; a
// stdio stream drops its buffer and makes a system call on every seek.

#include <SDL2/SDL_rwops.h>

#include <string>

namespace font_file {
// A stream over the file at `path` (closed with SDL_RWclose); nullptr with `error` set when
// it will not open.
SDL_RWops* Open(const std::string& path, std::string* error);
}  // namespace font_file
