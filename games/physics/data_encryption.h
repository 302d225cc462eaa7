#pragma once
// Stateless file store for the physics game's records: one MS-NRBF graph per file, nothing
// around it. A record type T provides `NrbfValue ToNrbf() const` and
// `static std::optional<T> FromNrbf(const NrbfValue&, std::string* error)`.

#include <optional>
#include <string>

#include "platform/engine/log.h"
#include "platform/storage/nrbf_value.h"

namespace GameBrainPhysics {

class BrainPhysics_DataEncryption {
 public:
  // Files larger than this are refused unread; progress files stay far below it.
  static constexpr size_t kMaxFileSize = size_t{64} << 20;

  // The record read from savePath + fileName, or none (logged) when the file is missing,
  // unreadable or holds another graph.
  template <class T>
  static std::optional<T> LoadFile(const std::string& savePath, const std::string& fileName) {
    std::string error;
    std::optional<NrbfValue> graph = ReadGraph(savePath + fileName, &error);
    std::optional<T> record;
    if (graph) record = T::FromNrbf(*graph, &error);
    if (!record) Log::Error("Error when read from binary file: " + error);
    return record;
  }

  // Writes the record to savePath + fileName. Without append the old file is replaced only
  // once the new one is on disk, so a crash leaves one or the other whole. Returns false
  // (logged) on failure.
  template <class T>
  static bool SaveFile(const std::string& savePath, const std::string& fileName,
                       const T& objectToWrite, bool append) {
    std::string error;
    if (WriteGraph(savePath + fileName, objectToWrite.ToNrbf(), append, &error)) return true;
    Log::Error("Error when write to binary file: " + error);
    return false;
  }

  static std::optional<NrbfValue> ReadGraph(const std::string& path, std::string* error);
  static bool WriteGraph(const std::string& path, const NrbfValue& graph, bool append,
                         std::string* error);
};

}  // namespace GameBrainPhysics
