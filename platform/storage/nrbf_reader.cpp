/*
 * Decodes a binary stream into linked objects in two passes. The first walks the records in order
 * and stores each class instance, array and string in entries_ under its id. References are only
 * noted as pending slots, because they may name an object that comes later in the stream. The
 * second pass starts at the root and fills those slots depth first. All reading moves one cursor,
 * pos_, and checks the remaining bytes before it takes any. A malformed stream throws ReadError,
 * which Read turns into the error text.
 */
#include "platform/storage/nrbf_reader.h"

#include <bit>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// Internal to the reader only; Read() turns it into an error text.
struct ReadError {
  std::string text;
};

[[noreturn]] void Fail(std::string text) {
  throw ReadError{std::move(text)};
}

// Codes outside the enum are legal to cast, as its underlying type is fixed, and drop through to
// false. ReadPrimitiveType relies on this to return only types that ReadPrimitive has a case for.
bool IsKnownPrimitive(uint8_t code) {
  switch (static_cast<NrbfPrimitive>(code)) {
    case NrbfPrimitive::Boolean:
    case NrbfPrimitive::Byte:
    case NrbfPrimitive::Double:
    case NrbfPrimitive::Int16:
    case NrbfPrimitive::Int32:
    case NrbfPrimitive::Int64:
    case NrbfPrimitive::SByte:
    case NrbfPrimitive::Single:
    case NrbfPrimitive::UInt16:
    case NrbfPrimitive::UInt32:
    case NrbfPrimitive::UInt64:
      return true;
  }
  return false;
}

// What one value record in a member or array slot stands for.
struct Slot {
  enum class Kind { Null, NullRun, Reference, Value } kind = Kind::Null;
  // ReadSlot lets through only 1 or more; the default also makes a single null count as one slot.
  int32_t count = 1;  // NullRun
  int32_t id = 0;     // Reference
  NrbfValue value;    // Value
};

// Holds the state of one decode. The cursor and the maps are not reset, so each stream needs a
// Parser of its own.
class Parser {
 public:
  explicit Parser(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  NrbfValue Run() {
    ReadHeader();
    for (;;) {
      auto record = static_cast<NrbfRecord>(ReadByte());
      if (record == NrbfRecord::MessageEnd) break;
      if (record == NrbfRecord::BinaryLibrary) {
        ReadLibrary();
        continue;
      }
      // A result of 0 means that only the type byte was consumed, which is why pos_ - 1 is the
      // offset of the refused record.
      if (ReadObjectRecord(record, 0) == 0) {
        Fail("unexpected record " + std::to_string(static_cast<int>(record)) +
             " at top level, offset " + std::to_string(pos_ - 1));
      }
    }
    // The root id comes from the header and is checked only here, once the records that could
    // define it have been read.
    auto root = entries_.find(rootId_);
    if (root == entries_.end()) Fail("root object " + std::to_string(rootId_) + " is missing");
    Resolve(root->second, 0);
    return root->second.value;
  }

 private:
  // A slot that waits for the object with id `target`. It is kept as an index rather than a
  // pointer, because an array's vector may still grow while its elements are read.
  struct Pending {
    size_t index;
    int32_t target;
  };
  // Visiting marks the entries on the current path from the root: meeting one again is a cycle,
  // while meeting a Done one is just a shared object.
  enum class State { Unvisited, Visiting, Done };
  struct Entry {
    NrbfValue value;  // object, array or string
    // Points into the object or array that `value` holds, which keeps it alive. It stays null for
    // strings, which have no pending references.
    std::vector<NrbfValue>* slots = nullptr;
    std::vector<Pending> pending;
    State state = State::Unvisited;
  };

  size_t Remaining() const { return bytes_.size() - pos_; }

  // Comparing n with what is left, instead of adding it to pos_, cannot overflow however large n
  // is. It also keeps pos_ within the span, so Remaining never wraps.
  void Need(size_t n) {
    if (n > Remaining()) Fail("stream truncated at offset " + std::to_string(pos_));
  }

  uint8_t ReadByte() {
    Need(1);
    return bytes_[pos_++];
  }

  template <class T>
  T ReadLittleEndian() {
    Need(sizeof(T));
    uint64_t bits = 0;
    // Builds the number byte by byte, so the host's byte order does not matter: 2C 01 read as a
    // 16-bit value is 0x2C + (0x01 << 8) = 300.
    for (size_t i = 0; i < sizeof(T); ++i) bits |= uint64_t{bytes_[pos_ + i]} << (8 * i);
    pos_ += sizeof(T);
    if constexpr (std::is_same_v<T, float>) {
      return std::bit_cast<float>(static_cast<uint32_t>(bits));
    } else if constexpr (std::is_same_v<T, double>) {
      return std::bit_cast<double>(bits);
    } else {
      return static_cast<T>(bits);
    }
  }

  int32_t ReadInt32() { return ReadLittleEndian<int32_t>(); }

  // Refuses negative values here so that callers can cast the result to size_t. The offset in the
  // message is that of the number itself, four bytes back.
  int32_t ReadCount(const char* what) {
    int32_t n = ReadInt32();
    if (n < 0) Fail(std::string("negative ") + what + " at offset " + std::to_string(pos_ - 4));
    return n;
  }

  // LengthPrefixedString: a 7-bit encoded length of at most five bytes, then UTF-8 bytes.
  std::string ReadString() {
    uint32_t length = 0;
    // Each byte gives seven bits, lowest group first, and its top bit says that another follows:
    // AC 02 is 0x2C + (2 << 7) = 300.
    for (int shift = 0;; shift += 7) {
      if (shift > 28) Fail("bad string length at offset " + std::to_string(pos_));
      uint8_t b = ReadByte();
      // The fifth byte may add only bits 28 to 30, which keeps the length within the int32 range,
      // and it may not announce a sixth.
      if (shift == 28 && (b & 0xF8) != 0)
        Fail("bad string length at offset " + std::to_string(pos_));
      length |= uint32_t{b & 0x7Fu} << shift;
      if ((b & 0x80) == 0) break;
    }
    // Checked before the string is built, so a false length fails without allocating that much
    // memory.
    Need(length);
    std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    return s;
  }

  // Each case returns the exact C++ type of the wire type, and NrbfValue keeps it as that
  // alternative. A Byte is therefore found by As<uint8_t>() and not by As<int32_t>().
  NrbfValue ReadPrimitive(NrbfPrimitive type) {
    switch (type) {
      case NrbfPrimitive::Boolean: {
        uint8_t b = ReadByte();
        if (b > 1) Fail("bad boolean at offset " + std::to_string(pos_ - 1));
        return b == 1;
      }
      case NrbfPrimitive::Byte:
        return ReadLittleEndian<uint8_t>();
      case NrbfPrimitive::SByte:
        return ReadLittleEndian<int8_t>();
      case NrbfPrimitive::Int16:
        return ReadLittleEndian<int16_t>();
      case NrbfPrimitive::UInt16:
        return ReadLittleEndian<uint16_t>();
      case NrbfPrimitive::Int32:
        return ReadLittleEndian<int32_t>();
      case NrbfPrimitive::UInt32:
        return ReadLittleEndian<uint32_t>();
      case NrbfPrimitive::Int64:
        return ReadLittleEndian<int64_t>();
      case NrbfPrimitive::UInt64:
        return ReadLittleEndian<uint64_t>();
      case NrbfPrimitive::Single:
        return ReadLittleEndian<float>();
      case NrbfPrimitive::Double:
        return ReadLittleEndian<double>();
    }
    Fail("unsupported primitive type");
  }

  NrbfPrimitive ReadPrimitiveType() {
    uint8_t code = ReadByte();
    if (!IsKnownPrimitive(code)) {
      Fail("unsupported primitive type " + std::to_string(code) + " at offset " +
           std::to_string(pos_ - 1));
    }
    return static_cast<NrbfPrimitive>(code);
  }

  void ReadHeader() {
    if (static_cast<NrbfRecord>(ReadByte()) != NrbfRecord::Header) Fail("not a binary stream");
    rootId_ = ReadInt32();
    ReadInt32();  // header id: only meaningful for remoting headers
    int32_t major = ReadInt32();
    int32_t minor = ReadInt32();
    if (major != 1 || minor != 0) {
      Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
    }
  }

  // Libraries must be declared before a record names them, because Library looks the id up at once
  // instead of leaving it for the second pass.
  void ReadLibrary() {
    int32_t id = ReadInt32();
    std::string name = ReadString();
    if (!libraries_.emplace(id, std::move(name)).second) {
      Fail("duplicate library id " + std::to_string(id));
    }
  }

  const std::string& Library(int32_t id) {
    auto it = libraries_.find(id);
    if (it == libraries_.end()) Fail("unknown library id " + std::to_string(id));
    return it->second;
  }

  // Claims an id shared by instances, arrays and strings alike. Zero is refused because
  // ReadObjectRecord returns it for "not an object record". Instances and arrays are registered
  // before their contents are read, so a nested record cannot take the same id.
  Entry& Register(int32_t id, NrbfValue value) {
    if (id == 0) Fail("object id 0 at offset " + std::to_string(pos_));
    auto [it, added] = entries_.try_emplace(id);
    if (!added) Fail("duplicate object id " + std::to_string(id));
    it->second.value = std::move(value);
    return it->second;
  }

  // Reads an object record (class, array, string) whose type byte was read already and returns
  // its id, or 0 (never a valid id) when the record is not one of those.
  int32_t ReadObjectRecord(NrbfRecord record, int depth) {
    switch (record) {
      case NrbfRecord::ClassWithMembersAndTypes:
      case NrbfRecord::SystemClassWithMembersAndTypes:
        return ReadClassWithTypes(record == NrbfRecord::SystemClassWithMembersAndTypes, depth);
      case NrbfRecord::ClassWithId:
        return ReadClassWithId(depth);
      case NrbfRecord::BinaryArray:
        return ReadBinaryArray(depth);
      case NrbfRecord::BinaryObjectString: {
        int32_t id = ReadInt32();
        Register(id, ReadString());
        return id;
      }
      default:
        return 0;
    }
  }

  // Reads what follows a kind: a primitive code, a class name, or a class name and library id. The
  // remaining kinds carry nothing, so no byte may be consumed for them.
  NrbfType ReadTypeInfo(NrbfBinaryType kind) {
    NrbfType type;
    type.kind = kind;
    switch (kind) {
      case NrbfBinaryType::Primitive:
      case NrbfBinaryType::PrimitiveArray:
        type.primitive = ReadPrimitiveType();
        break;
      case NrbfBinaryType::SystemClass:
        type.className = ReadString();
        break;
      case NrbfBinaryType::Class:
        type.className = ReadString();
        type.library = Library(ReadInt32());
        break;
      case NrbfBinaryType::String:
      case NrbfBinaryType::Object:
      case NrbfBinaryType::ObjectArray:
      case NrbfBinaryType::StringArray:
        break;
    }
    return type;
  }

  NrbfBinaryType ReadBinaryType() {
    uint8_t code = ReadByte();
    if (code > static_cast<uint8_t>(NrbfBinaryType::PrimitiveArray)) {
      Fail("bad member type " + std::to_string(code) + " at offset " + std::to_string(pos_ - 1));
    }
    return static_cast<NrbfBinaryType>(code);
  }

  // The metadata is stored in columns: all names, then all kinds, then the extra data of each
  // kind, then the library id unless it is a system class. The loops must keep that order. The
  // values of this first instance follow directly.
  int32_t ReadClassWithTypes(bool system, int depth) {
    int32_t id = ReadInt32();
    auto type = std::make_shared<NrbfClass>();
    type->name = ReadString();
    int32_t count = ReadCount("member count");
    // Each member costs at least a name byte and a type byte.
    if (static_cast<size_t>(count) > Remaining() / 2) Fail("member count exceeds the stream");
    type->members.resize(static_cast<size_t>(count));
    for (NrbfMember& m : type->members) m.name = ReadString();
    std::vector<NrbfBinaryType> kinds(static_cast<size_t>(count));
    for (NrbfBinaryType& k : kinds) k = ReadBinaryType();
    for (size_t i = 0; i < kinds.size(); ++i) type->members[i].type = ReadTypeInfo(kinds[i]);
    if (!system) {
      type->library = Library(ReadInt32());
      // An empty library name would read back as a system class.
      if (type->library.empty()) Fail("empty library name for class " + type->name);
    }
    // Stored before the values are read, so that an instance nested in this one can already refer
    // to the class by this id.
    classes_[id] = type;
    ReadInstance(id, std::move(type), depth);
    return id;
  }

  // The metadata id is the object id of the earlier record that carried the members. Instances
  // read here are not added to classes_, so their own ids cannot serve as metadata ids.
  int32_t ReadClassWithId(int depth) {
    int32_t id = ReadInt32();
    int32_t metadataId = ReadInt32();
    auto it = classes_.find(metadataId);
    if (it == classes_.end()) Fail("unknown class metadata id " + std::to_string(metadataId));
    ReadInstance(id, it->second, depth);
    return id;
  }

  void ReadInstance(int32_t id, std::shared_ptr<const NrbfClass> type, int depth) {
    auto object = std::make_shared<NrbfObject>();
    object->type = type;
    object->values.resize(type->members.size());
    // Map nodes stay put while nested records are added, so the reference stays valid.
    Entry& entry = Register(id, object);
    entry.slots = &object->values;
    for (size_t i = 0; i < type->members.size(); ++i) {
      const NrbfType& member = type->members[i].type;
      // Primitive members are stored as bare bytes without a record type, so they must not go
      // through ReadSlot.
      if (member.kind == NrbfBinaryType::Primitive) {
        object->values[i] = ReadPrimitive(member.primitive);
        continue;
      }
      // Only a member declared as Object may hold a primitive with its own type code; for the
      // other kinds that is an error.
      Slot slot = ReadSlot(member.kind == NrbfBinaryType::Object, depth);
      switch (slot.kind) {
        case Slot::Kind::Null:
          break;
        case Slot::Kind::NullRun:
          // A run of one equals a plain null. A longer one would spill over into the following
          // members, so it is refused.
          if (slot.count != 1) Fail("null run inside class " + type->name);
          break;
        case Slot::Kind::Reference:
          entry.pending.push_back({i, slot.id});
          break;
        case Slot::Kind::Value:
          object->values[i] = std::move(slot.value);
          break;
      }
    }
  }

  // Accepts only one-dimensional arrays whose elements are class instances. The element type is
  // read before the array is registered, and the slots follow until the declared length is
  // reached.
  int32_t ReadBinaryArray(int depth) {
    int32_t id = ReadInt32();
    uint8_t shape = ReadByte();
    if (shape != 0) Fail("unsupported array shape " + std::to_string(shape));
    int32_t rank = ReadInt32();
    if (rank != 1) Fail("unsupported array rank " + std::to_string(rank));
    int32_t length = ReadCount("array length");
    NrbfBinaryType kind = ReadBinaryType();
    if (kind != NrbfBinaryType::Class && kind != NrbfBinaryType::SystemClass) {
      Fail("unsupported array element type " + std::to_string(static_cast<int>(kind)));
    }
    auto array = std::make_shared<NrbfArray>();
    array->elementType = ReadTypeInfo(kind);
    // Adds up the declared lengths over the whole stream, so many smaller arrays cannot get round
    // the cap. The sum is 64-bit and checked after each addition, so it does not overflow.
    slotsDeclared_ += length;
    if (slotsDeclared_ > NrbfReader::kMaxArraySlots) Fail("arrays too large");
    // Reserve only what the remaining bytes could fill; null runs grow it as they come.
    array->elements.reserve(std::min<size_t>(static_cast<size_t>(length), Remaining()));
    Entry& entry = Register(id, array);
    entry.slots = &array->elements;
    // Runs on the filled size, not on a record count, because a run fills several slots: length 8
    // made of 5 references and a null run of 3 takes 6 records.
    while (array->elements.size() < static_cast<size_t>(length)) {
      Slot slot = ReadSlot(false, depth);
      size_t left = static_cast<size_t>(length) - array->elements.size();
      switch (slot.kind) {
        case Slot::Kind::Null:
          array->elements.emplace_back();
          break;
        case Slot::Kind::NullRun:
          if (static_cast<size_t>(slot.count) > left) Fail("null run overruns array");
          array->elements.resize(array->elements.size() + static_cast<size_t>(slot.count));
          break;
        case Slot::Kind::Reference:
          // The index is the size before the placeholder is added, so this line must come before
          // emplace_back.
          entry.pending.push_back({array->elements.size(), slot.id});
          array->elements.emplace_back();
          break;
        case Slot::Kind::Value:
          array->elements.push_back(std::move(slot.value));
          break;
      }
    }
    return id;
  }

  // Reads the record in a non-primitive member or array slot. Nested object records are
  // registered and come back as references, so they resolve like forward references.
  Slot ReadSlot(bool allowPrimitive, int depth) {
    // Library records may stand in front of the value; they are stored and the loop goes on to the
    // next record.
    for (;;) {
      size_t at = pos_;
      auto record = static_cast<NrbfRecord>(ReadByte());
      Slot slot;
      switch (record) {
        case NrbfRecord::BinaryLibrary:
          ReadLibrary();
          continue;
        case NrbfRecord::ObjectNull:
          return slot;
        case NrbfRecord::ObjectNullMultiple256:
          slot.kind = Slot::Kind::NullRun;
          slot.count = ReadByte();
          if (slot.count == 0) Fail("empty null run at offset " + std::to_string(at));
          return slot;
        case NrbfRecord::ObjectNullMultiple:
          slot.kind = Slot::Kind::NullRun;
          slot.count = ReadInt32();
          if (slot.count <= 0) Fail("empty null run at offset " + std::to_string(at));
          return slot;
        case NrbfRecord::MemberReference:
          slot.kind = Slot::Kind::Reference;
          // The id is not looked up yet, as its object may come later; Resolve reports ids that no
          // record defined.
          slot.id = ReadInt32();
          return slot;
        case NrbfRecord::MemberPrimitiveTyped:
          if (!allowPrimitive) Fail("primitive in a typed slot at offset " + std::to_string(at));
          slot.kind = Slot::Kind::Value;
          slot.value = ReadPrimitive(ReadPrimitiveType());
          return slot;
        default:
          // Nested records are read by recursion, so this limit also bounds the call stack.
          if (depth + 1 > NrbfReader::kMaxDepth) Fail("records nested too deeply");
          slot.id = ReadObjectRecord(record, depth + 1);
          if (slot.id == 0) {
            Fail("unexpected record " + std::to_string(static_cast<int>(record)) + " at offset " +
                 std::to_string(at));
          }
          slot.kind = Slot::Kind::Reference;
          return slot;
      }
    }
  }

  // Fills references depth first from the root; only reachable objects are linked, so
  // unreachable records cannot leave cycles behind.
  void Resolve(Entry& entry, int depth) {
    // An object reached by several references is linked on the first visit only, so the work grows
    // with the number of references and not with the number of paths.
    if (entry.state == State::Done) return;
    if (entry.state == State::Visiting) Fail("reference cycle");
    if (depth > NrbfReader::kMaxDepth) Fail("references nested too deeply");
    entry.state = State::Visiting;
    for (const Pending& p : entry.pending) {
      auto target = entries_.find(p.target);
      if (target == entries_.end()) Fail("unknown object id " + std::to_string(p.target));
      // The target is completed before its value goes into the slot. For objects and arrays that
      // value is a shared pointer, so two references lead to the same object; a string is copied.
      Resolve(target->second, depth + 1);
      (*entry.slots)[p.index] = target->second.value;
    }
    entry.state = State::Done;
  }

  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
  int32_t rootId_ = 0;
  int64_t slotsDeclared_ = 0;
  std::unordered_map<int32_t, std::string> libraries_;
  std::unordered_map<int32_t, std::shared_ptr<const NrbfClass>> classes_;
  std::unordered_map<int32_t, Entry> entries_;
};

}  // namespace

// On failure the root stays null and only the error is set. Objects that the root does not reach
// are released together with the temporary Parser.
NrbfReadResult NrbfReader::Read(std::span<const uint8_t> bytes) {
  NrbfReadResult result;
  try {
    result.root = Parser(bytes).Run();
  } catch (const ReadError& e) {
    result.error = e.text;
  } catch (const std::bad_alloc&) {
    result.error = "out of memory";
  }
  return result;
}
