/*
 * Encodes an object graph as a binary stream, working through a queue instead of recursing. Run
 * queues the root; writing an object or array stores references to the ones it holds, and IdOf
 * queues each of those on first sight. Every queued item then becomes a top-level record of its
 * own, so shared objects are written once. Objects, arrays, libraries and strings draw their ids
 * from one counter. A refused value throws WriteError, which Write turns into false and an error
 * text.
 */
#include "platform/storage/nrbf_writer.h"

#include <bit>
#include <deque>
#include <map>
#include <unordered_map>
#include <utility>

namespace {

struct WriteError {
  std::string text;
};

[[noreturn]] void Fail(std::string text) {
  throw WriteError{std::move(text)};
}

// Whether a value's alternative is the one a primitive member of this type holds.
bool Fits(const NrbfValue& v, NrbfPrimitive p) {
  // As returns a pointer, so the test is for the type and not the value: a false bool fits
  // Boolean, while an int64_t of 5 does not fit Int32.
  switch (p) {
    case NrbfPrimitive::Boolean:
      return v.As<bool>();
    case NrbfPrimitive::Byte:
      return v.As<uint8_t>();
    case NrbfPrimitive::SByte:
      return v.As<int8_t>();
    case NrbfPrimitive::Int16:
      return v.As<int16_t>();
    case NrbfPrimitive::UInt16:
      return v.As<uint16_t>();
    case NrbfPrimitive::Int32:
      return v.As<int32_t>();
    case NrbfPrimitive::UInt32:
      return v.As<uint32_t>();
    case NrbfPrimitive::Int64:
      return v.As<int64_t>();
    case NrbfPrimitive::UInt64:
      return v.As<uint64_t>();
    case NrbfPrimitive::Single:
      return v.As<float>();
    case NrbfPrimitive::Double:
      return v.As<double>();
  }
  return false;
}

class Encoder {
 public:
  explicit Encoder(std::vector<uint8_t>* out) : out_(*out) {}

  void Run(const NrbfValue& root) {
    if (!root.Object()) Fail("the root is not a class instance");
    Byte(NrbfRecord::Header);
    // Gives the root its id and also queues it, which is what starts the loop below.
    Int32(IdOf(root));
    Int32(-1);
    Int32(1);
    Int32(0);
    while (!queue_.empty()) {
      // Moved out before the pop, so this copy keeps the object alive while it is written and the
      // queue grows behind it.
      NrbfValue next = std::move(queue_.front());
      queue_.pop_front();
      if (next.Object()) {
        WriteObject(*next.As<NrbfObjectPtr>());
      } else {
        WriteArray(*next.As<NrbfArrayPtr>());
      }
    }
    Byte(NrbfRecord::MessageEnd);
  }

 private:
  template <class E>
  void Byte(E value) {
    out_.push_back(static_cast<uint8_t>(value));
  }

  template <class T>
  void LittleEndian(T value) {
    uint64_t bits;
    if constexpr (std::is_same_v<T, float>) {
      bits = std::bit_cast<uint32_t>(value);
    } else if constexpr (std::is_same_v<T, double>) {
      bits = std::bit_cast<uint64_t>(value);
    } else if constexpr (std::is_same_v<T, bool>) {
      bits = value ? 1 : 0;
    } else {
      // Sign extension does no harm, because only the low sizeof(T) bytes are written: an int32_t
      // of -2 gives FE FF FF FF.
      bits = static_cast<uint64_t>(value);
    }
    for (size_t i = 0; i < sizeof(T); ++i) out_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
  }

  void Int32(int32_t v) { LittleEndian(v); }

  void String(const std::string& s) {
    if (s.size() > static_cast<size_t>(INT32_MAX)) Fail("string too long");
    auto length = static_cast<uint32_t>(s.size());
    // Tested at the end so that an empty string still writes its single zero length byte. A length
    // of 300 gives AC 02.
    do {
      uint8_t b = length & 0x7F;
      length >>= 7;
      out_.push_back(length ? (b | 0x80) : b);
    } while (length);
    out_.insert(out_.end(), s.begin(), s.end());
  }

  // Objects and arrays get their id when first referenced and are queued to be written.
  int32_t IdOf(const NrbfValue& v) {
    // The address is the key, so identity decides and not content: two equal but separate objects
    // get two ids and two records.
    const void* key =
        v.Object() ? static_cast<const void*>(v.Object()) : static_cast<const void*>(v.Array());
    auto [it, added] = objectIds_.try_emplace(key, 0);
    if (added) {
      it->second = nextId_++;
      queue_.push_back(v);
    }
    return it->second;
  }

  // Writes a library record on first use, so it may be called only between records. A call in the
  // middle of one would put the declaration among that record's bytes.
  int32_t LibraryId(const std::string& name) {
    if (name.empty()) Fail("a class type without library");
    auto [it, added] = libraryIds_.try_emplace(name, 0);
    if (added) {
      it->second = nextId_++;
      Byte(NrbfRecord::BinaryLibrary);
      Int32(it->second);
      String(name);
    }
    return it->second;
  }

  void TypeInfo(const NrbfType& type) {
    switch (type.kind) {
      case NrbfBinaryType::Primitive:
      case NrbfBinaryType::PrimitiveArray:
        Byte(type.primitive);
        break;
      case NrbfBinaryType::SystemClass:
        String(type.className);
        break;
      case NrbfBinaryType::Class:
        String(type.className);
        // Depends on the caller having passed this library to LibraryId before it began the
        // record.
        Int32(libraryIds_.at(type.library));
        break;
      default:
        break;
    }
  }

  // The id of an object written before whose metadata this class can reuse, or 0. Classes of
  // one name but other members (only in odd input) get a full record of their own.
  int32_t KnownClass(const NrbfClass& type) {
    auto it = classIds_.find({type.name, type.library});
    if (it == classIds_.end()) return 0;
    for (const auto& [written, id] : it->second) {
      // Separate NrbfClass objects with equal members also share metadata, so a graph whose
      // instances each carry their own class still gets the short records.
      if (written == &type || written->members == type.members) return id;
    }
    return 0;
  }

  void WriteObject(const NrbfObjectPtr& object) {
    if (!object->type) Fail("an object without class");
    const NrbfClass& type = *object->type;
    // A reader takes the number of values from the metadata, so a mismatch would shift everything
    // after this object.
    if (object->values.size() != type.members.size()) {
      Fail("class " + type.name + " has " + std::to_string(type.members.size()) + " members but " +
           std::to_string(object->values.size()) + " values");
    }
    int32_t id = objectIds_.at(object.get());
    if (int32_t metadata = KnownClass(type)) {
      Byte(NrbfRecord::ClassWithId);
      Int32(id);
      Int32(metadata);
    } else {
      // Libraries the record names must be declared before it.
      for (const NrbfMember& m : type.members) {
        if (m.type.kind == NrbfBinaryType::Class) LibraryId(m.type.library);
      }
      int32_t library = type.IsSystem() ? 0 : LibraryId(type.library);
      // Only an object written with full metadata is listed, since a ClassWithId record must point
      // at one that carries the members.
      classIds_[{type.name, type.library}].push_back({&type, id});
      Byte(type.IsSystem() ? NrbfRecord::SystemClassWithMembersAndTypes
                           : NrbfRecord::ClassWithMembersAndTypes);
      Int32(id);
      String(type.name);
      Int32(static_cast<int32_t>(type.members.size()));
      for (const NrbfMember& m : type.members) String(m.name);
      for (const NrbfMember& m : type.members) Byte(m.type.kind);
      for (const NrbfMember& m : type.members) TypeInfo(m.type);
      if (!type.IsSystem()) Int32(library);
    }
    for (size_t i = 0; i < type.members.size(); ++i) {
      WriteMember(type.name + "." + type.members[i].name, type.members[i].type, object->values[i]);
    }
  }

  // A primitive goes out as bare bytes; everything else starts with a record type. `where` only
  // serves the error texts.
  void WriteMember(const std::string& where, const NrbfType& type, const NrbfValue& value) {
    if (type.kind == NrbfBinaryType::Primitive) {
      if (!Fits(value, type.primitive)) Fail(where + " does not hold its primitive type");
      // The visitor is compiled for every alternative, so strings and pointers need the constexpr
      // test. At run time Fits has already ensured a number or bool.
      std::visit(
          [this](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_arithmetic_v<T>) LittleEndian(v);
          },
          value.data());
      return;
    }
    if (value.IsNull()) {
      Byte(NrbfRecord::ObjectNull);
    } else if (const std::string* s = value.As<std::string>()) {
      if (type.kind != NrbfBinaryType::String && type.kind != NrbfBinaryType::Object) {
        Fail(where + " holds a string");
      }
      Byte(NrbfRecord::BinaryObjectString);
      // Strings are written in place with a fresh id each time and are never referenced again, so
      // equal strings are repeated in full.
      Int32(nextId_++);
      String(*s);
    } else if (value.Object() || value.Array()) {
      Byte(NrbfRecord::MemberReference);
      Int32(IdOf(value));
    } else {
      Fail(where + " holds a primitive in a reference member");
    }
  }

  // Takes the shortest record: one byte for a single null, two for up to 255, five beyond that.
  // The count must be at least 1.
  void NullRun(int32_t count) {
    if (count == 1) {
      Byte(NrbfRecord::ObjectNull);
    } else if (count < 256) {
      Byte(NrbfRecord::ObjectNullMultiple256);
      Byte(count);
    } else {
      Byte(NrbfRecord::ObjectNullMultiple);
      Int32(count);
    }
  }

  void WriteArray(const NrbfArrayPtr& array) {
    const NrbfType& element = array->elementType;
    if (element.kind != NrbfBinaryType::Class && element.kind != NrbfBinaryType::SystemClass) {
      Fail("only arrays of a class type are written");
    }
    if (array->elements.size() > static_cast<size_t>(INT32_MAX)) Fail("array too long");
    if (element.kind == NrbfBinaryType::Class) LibraryId(element.library);
    Byte(NrbfRecord::BinaryArray);
    Int32(objectIds_.at(array.get()));
    Byte(0);  // single dimension, zero based
    Int32(1);
    Int32(static_cast<int32_t>(array->elements.size()));
    Byte(element.kind);
    TypeInfo(element);
    // Nulls are held back until the next object or the end of the array: an object followed by
    // three nulls gives one reference and one run of 3.
    int32_t nulls = 0;
    for (const NrbfValue& v : array->elements) {
      if (v.IsNull()) {
        ++nulls;
        continue;
      }
      if (nulls) NullRun(nulls);
      nulls = 0;
      if (!v.Object()) Fail("array of " + element.className + " holds a non-object");
      Byte(NrbfRecord::MemberReference);
      Int32(IdOf(v));
    }
    if (nulls) NullRun(nulls);
  }

  std::vector<uint8_t>& out_;
  // Starts at 1 because KnownClass returns 0 for "none".
  int32_t nextId_ = 1;
  std::deque<NrbfValue> queue_;
  std::unordered_map<const void*, int32_t> objectIds_;
  std::unordered_map<std::string, int32_t> libraryIds_;
  // The graph being written keeps its classes alive, so the pointers stay valid.
  std::map<std::pair<std::string, std::string>, std::vector<std::pair<const NrbfClass*, int32_t>>>
      classIds_;
};

}  // namespace

// The output holds a complete stream or, after a refusal, nothing: the bytes written up to that
// point are dropped. `error` may be null.
bool NrbfWriter::Write(const NrbfValue& root, std::vector<uint8_t>* out, std::string* error) {
  out->clear();
  try {
    Encoder(out).Run(root);
    return true;
  } catch (const WriteError& e) {
    out->clear();
    if (error) *error = e.text;
    return false;
  }
}
