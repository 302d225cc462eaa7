#pragma once
// Builds MS-NRBF byte streams by hand, for streams our writer would never produce.

#include <cstdint>
#include <string>
#include <vector>

class NrbfStreamBuilder {
 public:
  NrbfStreamBuilder& U8(int v) {
    bytes.push_back(static_cast<uint8_t>(v));
    return *this;
  }
  NrbfStreamBuilder& I32(int32_t v) {
    for (int i = 0; i < 4; ++i)
      bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    return *this;
  }
  NrbfStreamBuilder& Str(const std::string& s) {
    U8(static_cast<int>(s.size()));  // short strings only
    bytes.insert(bytes.end(), s.begin(), s.end());
    return *this;
  }
  NrbfStreamBuilder& Header(int32_t root) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
  NrbfStreamBuilder& Library(int32_t id, const std::string& name = "Lib") {
    return U8(12).I32(id).Str(name);
  }
  // ClassWithMembersAndTypes "Node" in library 2 with class-typed members pointing to Node.
  NrbfStreamBuilder& Node(int32_t id, const std::vector<std::string>& members) {
    U8(5).I32(id).Str("Node").I32(static_cast<int32_t>(members.size()));
    for (const auto& m : members) Str(m);
    for (size_t i = 0; i < members.size(); ++i) U8(4);
    for (size_t i = 0; i < members.size(); ++i) Str("Node").I32(2);
    return I32(2);
  }
  NrbfStreamBuilder& NodeAgain(int32_t id, int32_t metadata) { return U8(1).I32(id).I32(metadata); }
  NrbfStreamBuilder& Ref(int32_t id) { return U8(9).I32(id); }
  NrbfStreamBuilder& Null() { return U8(10); }
  NrbfStreamBuilder& End() { return U8(11); }
  // BinaryArray of Node, single dimension.
  NrbfStreamBuilder& NodeArray(int32_t id, int32_t length) {
    return U8(7).I32(id).U8(0).I32(1).I32(length).U8(4).Str("Node").I32(2);
  }

  std::vector<uint8_t> bytes;
};
