#pragma once
// Encodes an object graph as an MS-NRBF stream, record for record as the binary formatter
// writes it: objects breadth first in the order they are first referenced, one id counter for
// objects and libraries, a library record just before its first use, full class metadata once
// per class and ClassWithId after, null runs in arrays collapsed.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/storage/nrbf_value.h"

class NrbfWriter {
 public:
  // The root must be a class instance. Returns false with an error text when a value does not
  // fit its declared member type; `out` is then left empty.
  static bool Write(const NrbfValue& root, std::vector<uint8_t>* out, std::string* error);
};
