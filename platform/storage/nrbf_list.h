#pragma once
// The serialized shape of the runtime's generic list: a system class named
// "System.Collections.Generic.List`1[[T, library]]" with the members "_items" (an array as
// long as the capacity, spare slots null), "_size" and "_version".

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/nrbf_value.h"

class NrbfList {
 public:
  static constexpr std::string_view kClassName = "System.Collections.Generic.List`1";

  // The capacity a list reaches when its elements are added one by one to an empty list:
  // 0, then 4, doubling whenever it is full.
  static int32_t CapacityFor(size_t count);

  // A list over `elements` (objects of class `elementClass` in `library`), with the capacity
  // and version that adding them one by one gives.
  static NrbfValue Make(const std::string& elementClass, const std::string& library,
                        std::vector<NrbfValue> elements);

  // The element class of a list type name, whatever the assembly qualification of the type
  // argument: "LevelItem" for "System.Collections.Generic.List`1[[LevelItem, Lib, ...]]".
  // Empty when the name is not a generic list of one class.
  static std::string ElementClass(std::string_view listClassName);

  // The first `_size` entries of a list over `elementClass`; false with an error text when
  // `value` is not such a list.
  static bool Elements(const NrbfValue& value, std::string_view elementClass,
                       std::vector<NrbfValue>* out, std::string* error);
};
