#pragma once
// Decodes one MS-NRBF stream into an object graph. Accepts the records that graphs of classes
// with primitive and string members and generic lists of such classes need; anything else is
// refused with an error text. Safe on hostile input: every length is checked against the bytes
// that remain, ids are checked, nesting is bounded and reference cycles are refused.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/storage/nrbf_value.h"

struct NrbfReadResult {
  NrbfValue root;
  std::string error;  // empty on success

  bool ok() const { return error.empty(); }
};

class NrbfReader {
 public:
  // Deepest nesting of inline records and of references from the root.
  static constexpr int kMaxDepth = 64;
  // Array slots in one stream; null runs declare many slots in a few bytes, so they need a cap.
  static constexpr int64_t kMaxArraySlots = int64_t{1} << 21;

  // Bytes after the message end record are ignored, as the formatter does.
  static NrbfReadResult Read(std::span<const uint8_t> bytes);
};
