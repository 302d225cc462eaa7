#pragma once
// Reading a whole file given on the command line or by the user.

#include <string>

// The file's bytes in *text; false with the reason in *reason ("No such file or directory",
// "is a folder", a read error) when it cannot be read whole.
bool ReadWholeFile(const std::string& path, std::string* text, std::string* reason);
