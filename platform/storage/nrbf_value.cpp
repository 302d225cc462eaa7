/*
 * Finds a member's value by name: the class metadata gives the index, by linear search, and the
 * object's values use the same numbering.
 */
#include "platform/storage/nrbf_value.h"

int NrbfClass::MemberIndex(std::string_view member) const {
  for (size_t i = 0; i < members.size(); ++i) {
    if (members[i].name == member) return static_cast<int>(i);
  }
  return -1;
}

const NrbfValue* NrbfObject::Get(std::string_view member) const {
  if (!type) return nullptr;
  int index = type->MemberIndex(member);
  if (index < 0 || static_cast<size_t>(index) >= values.size()) return nullptr;
  return &values[static_cast<size_t>(index)];
}
