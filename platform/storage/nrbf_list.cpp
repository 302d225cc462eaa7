/*
 * Builds the object graph of a serialized generic list and takes the elements back out of such a
 * graph. Make pads the element array to the capacity from CapacityFor and keeps the real count in
 * _size. Elements does the reverse: it checks the class name through ElementClass and then goes by
 * _size, not by the array length.
 */
#include "platform/storage/nrbf_list.h"

#include <memory>

int32_t NrbfList::CapacityFor(size_t count) {
  if (count == 0) return 0;
  // Five elements step from 4 to 8. Counting in 64 bits lets the doubling pass the int32 range
  // before the cap applies.
  int64_t capacity = 4;
  while (capacity < static_cast<int64_t>(count)) capacity *= 2;
  // The runtime caps growth at its largest array length.
  return static_cast<int32_t>(std::min<int64_t>(capacity, 0x7FEFFFFF));
}

NrbfValue NrbfList::Make(const std::string& elementClass, const std::string& library,
                         std::vector<NrbfValue> elements) {
  auto type = std::make_shared<NrbfClass>();
  type->name = std::string(kClassName) + "[[" + elementClass + ", " + library + "]]";
  type->members = {
      {"_items", NrbfType::Class(elementClass + "[]", library)},
      {"_size", NrbfType::Of(NrbfPrimitive::Int32)},
      {"_version", NrbfType::Of(NrbfPrimitive::Int32)},
  };
  // Taken before the resize below, after which the vector's length is the capacity: 5 elements
  // give _size 5 and 8 slots, the last 3 null.
  auto size = static_cast<int32_t>(elements.size());
  auto items = std::make_shared<NrbfArray>();
  items->elementType = NrbfType::Class(elementClass, library);
  items->elements = std::move(elements);
  items->elements.resize(static_cast<size_t>(CapacityFor(items->elements.size())));
  auto list = std::make_shared<NrbfObject>();
  list->type = std::move(type);
  list->values = {NrbfValue(std::move(items)), NrbfValue(size), NrbfValue(size)};
  return list;
}

std::string NrbfList::ElementClass(std::string_view name) {
  std::string_view prefix = kClassName;
  if (!name.starts_with(prefix)) return {};
  name.remove_prefix(prefix.size());
  if (!name.starts_with("[[") || !name.ends_with("]]")) return {};
  // The two tests above guarantee at least four characters. "[[LevelItem, Lib]]" becomes
  // "LevelItem, Lib", and the cut at the first comma leaves "LevelItem".
  name = name.substr(2, name.size() - 4);
  // A nested generic argument would hold brackets; those are not lists of one plain class.
  if (name.find_first_of("[]") != std::string_view::npos) return {};
  name = name.substr(0, name.find(','));
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
  return std::string(name);
}

bool NrbfList::Elements(const NrbfValue& value, std::string_view elementClass,
                        std::vector<NrbfValue>* out, std::string* error) {
  const NrbfObject* list = value.Object();
  // Where the list class itself lives is not checked: runtimes name their core library apart.
  if (!list || !list->type || ElementClass(list->type->name) != elementClass) {
    *error = "not a list of " + std::string(elementClass);
    return false;
  }
  const NrbfValue* items = list->Get("_items");
  const NrbfValue* size = list->Get("_size");
  const NrbfArray* array = items ? items->Array() : nullptr;
  const int32_t* count = size ? size->As<int32_t>() : nullptr;
  if (!array || !count) {
    *error = "list of " + std::string(elementClass) + " without _items or _size";
    return false;
  }
  // The sign is tested first, since the cast would turn -1 into a huge number. A _size below the
  // array length is normal: the rest is spare capacity.
  if (*count < 0 || static_cast<size_t>(*count) > array->elements.size()) {
    *error = "list of " + std::string(elementClass) + " has a bad _size";
    return false;
  }
  out->assign(array->elements.begin(), array->elements.begin() + *count);
  return true;
}
