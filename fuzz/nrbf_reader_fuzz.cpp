// Feeds arbitrary bytes to the MS-NRBF reader. Besides not crashing, what it accepts must
// write and read back to a stable stream, and the progress record mapping must cope with it.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "games/physics/game_data.h"
#include "platform/storage/nrbf_reader.h"
#include "platform/storage/nrbf_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  NrbfReadResult read = NrbfReader::Read(std::span<const uint8_t>(data, size));
  if (!read.ok()) return 0;

  std::string error;
  (void)GameBrainPhysics::GameData::FromNrbf(read.root, &error);

  std::vector<uint8_t> first;
  if (!NrbfWriter::Write(read.root, &first, &error)) return 0;  // e.g. a root that is no object
  NrbfReadResult again = NrbfReader::Read(first);
  if (!again.ok()) __builtin_trap();
  std::vector<uint8_t> second;
  if (!NrbfWriter::Write(again.root, &second, &error) || second != first) __builtin_trap();
  return 0;
}
