#pragma once
// The stored lists of owned skins and faces: a JSON array of key texts.

#include <string>
#include <vector>

namespace owned_list {

// Reads the keys of `text` into `list` (entries that are no text are skipped); false, with an
// empty list, when the text is no array. An empty text is an empty list.
bool Parse(const std::string& text, std::vector<std::string>* list);

}  // namespace owned_list
