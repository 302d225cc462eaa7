#pragma once
// A small model of the object graphs that the MS-NRBF reader produces and the writer consumes:
// class instances with typed members, single-dimension arrays of a class, strings and
// primitives. Objects are shared, so one object referenced twice stays one object.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

// Wire codes of the records (RecordTypeEnumeration) this formatter knows.
enum class NrbfRecord : uint8_t {
  Header = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
};

// Wire codes of the primitive types (PrimitiveTypeEnumeration).
enum class NrbfPrimitive : uint8_t {
  Boolean = 1,
  Byte = 2,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

// Wire codes of the member kinds (BinaryTypeEnumeration).
enum class NrbfBinaryType : uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

// The declared type of a member or of an array's elements.
struct NrbfType {
  NrbfBinaryType kind = NrbfBinaryType::Object;
  NrbfPrimitive primitive = NrbfPrimitive::Int32;  // Primitive, PrimitiveArray
  std::string className;                           // SystemClass, Class
  std::string library;                             // Class only

  static NrbfType Of(NrbfPrimitive p) { return {NrbfBinaryType::Primitive, p, {}, {}}; }
  static NrbfType String() { return {NrbfBinaryType::String, NrbfPrimitive::Int32, {}, {}}; }
  static NrbfType SystemClass(std::string name) {
    return {NrbfBinaryType::SystemClass, NrbfPrimitive::Int32, std::move(name), {}};
  }
  static NrbfType Class(std::string name, std::string lib) {
    return {NrbfBinaryType::Class, NrbfPrimitive::Int32, std::move(name), std::move(lib)};
  }
  bool operator==(const NrbfType&) const = default;
};

struct NrbfMember {
  std::string name;
  NrbfType type;
  bool operator==(const NrbfMember&) const = default;
};

// Class metadata shared by all instances of one class. `library` is empty for system classes
// (those of the runtime's core library).
struct NrbfClass {
  std::string name;
  std::string library;
  std::vector<NrbfMember> members;

  bool IsSystem() const { return library.empty(); }
  int MemberIndex(std::string_view member) const;
};

struct NrbfObject;
struct NrbfArray;
using NrbfObjectPtr = std::shared_ptr<NrbfObject>;
using NrbfArrayPtr = std::shared_ptr<NrbfArray>;

class NrbfValue {
 public:
  using Data =
      std::variant<std::monostate, bool, uint8_t, int8_t, int16_t, uint16_t, int32_t, uint32_t,
                   int64_t, uint64_t, float, double, std::string, NrbfObjectPtr, NrbfArrayPtr>;

  NrbfValue() = default;
  template <class T>
  requires(!std::is_same_v<std::decay_t<T>, NrbfValue> && std::is_constructible_v<Data, T>)
      NrbfValue(T v)
      : data_(std::move(v)) {}  // NOLINT: values convert implicitly by design
  NrbfValue(const char* s) : data_(std::string(s)) {}

  bool IsNull() const { return std::holds_alternative<std::monostate>(data_); }
  template <class T>
  const T* As() const {
    return std::get_if<T>(&data_);
  }
  const NrbfObject* Object() const;
  const NrbfArray* Array() const;
  const Data& data() const { return data_; }

 private:
  Data data_;
};

struct NrbfObject {
  std::shared_ptr<const NrbfClass> type;
  std::vector<NrbfValue> values;  // one per member of `type`, in member order

  // The value of a member, or nullptr when the class has no such member.
  const NrbfValue* Get(std::string_view member) const;
};

struct NrbfArray {
  NrbfType elementType;
  std::vector<NrbfValue> elements;
};

inline const NrbfObject* NrbfValue::Object() const {
  const NrbfObjectPtr* p = As<NrbfObjectPtr>();
  return p ? p->get() : nullptr;
}
inline const NrbfArray* NrbfValue::Array() const {
  const NrbfArrayPtr* p = As<NrbfArrayPtr>();
  return p ? p->get() : nullptr;
}
