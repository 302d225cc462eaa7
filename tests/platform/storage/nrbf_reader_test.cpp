/*
 * Checks that object graphs survive a trip through MS-NRBF bytes and that bad input is refused
 * with an error text. Good graphs are built from NrbfClass and NrbfObject, encoded with NrbfWriter
 * and decoded with NrbfReader; encoding the result again must give the same bytes. Streams laid
 * out by hand come from NrbfStreamBuilder, which appends records in call order without checking
 * them. Most refusals sit in one table that pairs a stream with a fragment of its error.
 */
#include "platform/storage/nrbf_reader.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "nrbf_stream_builder.h"
#include "platform/storage/nrbf_list.h"
#include "platform/storage/nrbf_writer.h"

namespace {

const char* kLib = "Lib, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

std::shared_ptr<NrbfClass> ChildClass() {
  auto type = std::make_shared<NrbfClass>();
  type->name = "Child";
  type->library = kLib;
  type->members = {{"id", NrbfType::Of(NrbfPrimitive::Int32)}, {"tag", NrbfType::String()}};
  return type;
}

// Values are matched to members by position, id and then tag. The tag goes in unchecked, which
// lets a writer test pass an integer where text belongs.
NrbfValue Child(const std::shared_ptr<NrbfClass>& type, int32_t id, NrbfValue tag) {
  auto o = std::make_shared<NrbfObject>();
  o->type = type;
  o->values = {id, std::move(tag)};
  return o;
}

// A graph with every primitive, strings, nulls, one object shared by two members, a second
// instance of a class (written as ClassWithId) and a list with spare capacity.
NrbfValue SampleGraph() {
  auto childType = ChildClass();
  NrbfValue shared = Child(childType, 7, "shared");
  auto type = std::make_shared<NrbfClass>();
  type->name = "Sample";
  type->library = kLib;
  type->members = {
      {"b", NrbfType::Of(NrbfPrimitive::Boolean)},
      {"u8", NrbfType::Of(NrbfPrimitive::Byte)},
      {"i8", NrbfType::Of(NrbfPrimitive::SByte)},
      {"i16", NrbfType::Of(NrbfPrimitive::Int16)},
      {"u16", NrbfType::Of(NrbfPrimitive::UInt16)},
      {"i32", NrbfType::Of(NrbfPrimitive::Int32)},
      {"u32", NrbfType::Of(NrbfPrimitive::UInt32)},
      {"i64", NrbfType::Of(NrbfPrimitive::Int64)},
      {"u64", NrbfType::Of(NrbfPrimitive::UInt64)},
      {"f", NrbfType::Of(NrbfPrimitive::Single)},
      {"d", NrbfType::Of(NrbfPrimitive::Double)},
      {"s", NrbfType::String()},
      {"none", NrbfType::String()},
      {"first", NrbfType::Class("Child", kLib)},
      {"again", NrbfType::Class("Child", kLib)},
      {"other", NrbfType::Class("Child", kLib)},
      {"list", NrbfType::SystemClass("System.Collections.Generic.List`1[[Child, Lib]]")},
  };
  auto o = std::make_shared<NrbfObject>();
  o->type = type;
  // The values follow the order of the member list, 17 of each, so a member added there needs a
  // value at the same place here. 200, 60000 and 4000000000 fit only the unsigned type of their
  // width, so a mix-up of signs would show.
  o->values = {true,
               uint8_t{200},
               int8_t{-100},
               int16_t{-30000},
               uint16_t{60000},
               int32_t{INT32_MIN},
               uint32_t{4000000000u},
               int64_t{INT64_MIN},
               uint64_t{UINT64_MAX},
               1.5f,
               -2.25,
               std::string(300, 'x') + "\xC3\xA9",  // a two-byte length prefix and UTF-8
               NrbfValue(),
               shared,
               shared,
               Child(childType, 8, NrbfValue()),
               NrbfList::Make("Child", kLib, {Child(childType, 9, "in list"), shared})};
  return o;
}

std::vector<uint8_t> Encode(const NrbfValue& graph) {
  std::vector<uint8_t> bytes;
  std::string error;
  // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot stand in a
  // function that returns one.
  EXPECT_TRUE(NrbfWriter::Write(graph, &bytes, &error)) << error;
  return bytes;
}

TEST(NrbfReader, RoundTripKeepsValuesTypesAndSharing) {
  std::vector<uint8_t> bytes = Encode(SampleGraph());
  NrbfReadResult read = NrbfReader::Read(bytes);
  ASSERT_TRUE(read.ok()) << read.error;
  const NrbfObject* o = read.root.Object();
  ASSERT_TRUE(o);
  EXPECT_EQ(o->type->name, "Sample");
  EXPECT_EQ(o->type->library, kLib);
  EXPECT_EQ(*o->Get("b")->As<bool>(), true);
  EXPECT_EQ(*o->Get("u8")->As<uint8_t>(), 200);
  EXPECT_EQ(*o->Get("i8")->As<int8_t>(), -100);
  EXPECT_EQ(*o->Get("i16")->As<int16_t>(), -30000);
  EXPECT_EQ(*o->Get("u16")->As<uint16_t>(), 60000);
  EXPECT_EQ(*o->Get("i32")->As<int32_t>(), INT32_MIN);
  EXPECT_EQ(*o->Get("u32")->As<uint32_t>(), 4000000000u);
  EXPECT_EQ(*o->Get("i64")->As<int64_t>(), INT64_MIN);
  EXPECT_EQ(*o->Get("u64")->As<uint64_t>(), UINT64_MAX);
  EXPECT_EQ(*o->Get("f")->As<float>(), 1.5f);
  EXPECT_EQ(*o->Get("d")->As<double>(), -2.25);
  EXPECT_EQ(*o->Get("s")->As<std::string>(), std::string(300, 'x') + "\xC3\xA9");
  EXPECT_TRUE(o->Get("none")->IsNull());
  // This compares addresses: both members must lead to one object, not to two with equal contents.
  EXPECT_EQ(o->Get("first")->Object(), o->Get("again")->Object());
  EXPECT_EQ(*o->Get("other")->Object()->Get("id")->As<int32_t>(), 8);
  EXPECT_EQ(o->Get("other")->Object()->type, o->Get("first")->Object()->type);

  std::vector<NrbfValue> elements;
  std::string error;
  ASSERT_TRUE(NrbfList::Elements(*o->Get("list"), "Child", &elements, &error)) << error;
  ASSERT_EQ(elements.size(), 2u);
  EXPECT_EQ(*elements[0].Object()->Get("tag")->As<std::string>(), "in list");
  EXPECT_EQ(elements[1].Object(), o->Get("first")->Object());
  // The backing array has four slots for two elements, so the element count above cannot have come
  // from the array's length.
  EXPECT_EQ(o->Get("list")->Object()->Get("_items")->Array()->elements.size(), 4u);

  // What was read writes back to the same bytes.
  EXPECT_EQ(Encode(read.root), bytes);
}

// Object 1 is the root. Its member a holds object 3 written in place, whose b refers to object 4
// before 4 has appeared. The root's b refers to 4 as well. Object 4 follows at the top level, so
// both references can be resolved only once the stream has been read that far.
TEST(NrbfReader, AcceptsInlineRecordsForwardReferencesAndLateLibraries) {
  NrbfStreamBuilder s;
  s.Header(1).Library(2).Node(1, {"a", "b"});
  s.NodeAgain(3, 1).Null().Ref(4);  // a: inline, pointing ahead to 4
  s.Library(5, "Other").Ref(4);     // b: a library record may precede any record
  s.NodeAgain(4, 1).Null().Null().End();
  s.U8(0xFF);  // bytes after the end are not read
  NrbfReadResult read = NrbfReader::Read(s.bytes);
  ASSERT_TRUE(read.ok()) << read.error;
  const NrbfObject* root = read.root.Object();
  const NrbfObject* a = root->Get("a")->Object();
  ASSERT_TRUE(a);
  EXPECT_EQ(a->Get("b")->Object(), root->Get("b")->Object());
  EXPECT_TRUE(a->Get("a")->IsNull());
}

struct Refused {
  const char* name;
  NrbfStreamBuilder stream;
  const char* error;  // part of the error text
};

// Names object 1 as the root and defines library 2, the id that Node writes into its class
// records. Cases that need another root or no library build their own header.
NrbfStreamBuilder Start() {
  NrbfStreamBuilder s;
  s.Header(1).Library(2);
  return s;
}

std::vector<Refused> RefusedStreams() {
  std::vector<Refused> cases;
  auto add = [&](const char* name, NrbfStreamBuilder s, const char* error) {
    cases.push_back({name, std::move(s), error});
  };
  add("empty", NrbfStreamBuilder(), "truncated");
  add("not_a_stream", NrbfStreamBuilder().Str("hello"), "not a binary stream");
  add("version", NrbfStreamBuilder().U8(0).I32(1).I32(-1).I32(2).I32(0), "format version");
  // The root object is complete; the closing record alone is missing, and that must be enough to
  // refuse.
  add("no_end", Start().Node(1, {"next"}).Null(), "truncated");
  add("missing_root", NrbfStreamBuilder().Header(7).Library(2).Node(1, {"n"}).Null().End(),
      "root object 7");
  add("cycle", Start().Node(1, {"next"}).Ref(3).NodeAgain(3, 1).Ref(1).End(), "cycle");
  add("self_reference", Start().Node(1, {"next"}).Ref(1).End(), "cycle");
  add("unknown_id", Start().Node(1, {"next"}).Ref(9).End(), "unknown object id 9");
  add("duplicate_id", Start().Node(1, {"next"}).Null().NodeAgain(1, 1).Null().End(),
      "duplicate object id 1");
  add("id_zero", Start().Node(1, {"next"}).Null().NodeAgain(0, 1).Null().End(), "object id 0");
  add("unknown_metadata", Start().NodeAgain(1, 99).End(), "metadata id 99");
  add("unknown_library", NrbfStreamBuilder().Header(1).Node(1, {"n"}).Null().End(),
      "unknown library id 2");
  add("duplicate_library", Start().Library(2), "duplicate library id 2");
  add("null_run_overruns", Start().NodeArray(1, 3).U8(13).U8(4).End(), "overruns");
  // The run of two nulls would fill both members exactly, yet it is refused inside a class.
  add("null_run_in_class", Start().Node(1, {"a", "b"}).U8(13).U8(2).End(), "null run");
  add("array_not_backed", Start().NodeArray(1, 1000).End(), "unexpected record 11");
  // The null run matches the array length, so nothing is inconsistent. A few bytes would ask for
  // 2147483647 elements, and the refusal has to come from a limit on size.
  add("array_too_large", Start().NodeArray(1, INT32_MAX).U8(14).I32(INT32_MAX).End(),
      "arrays too large");
  add("negative_length", Start().NodeArray(1, -1).End(), "negative array length");
  // Lengths are stored seven bits to a byte, lowest first. Four times 0xFF gives 28 set bits and
  // 0x07 adds three more, making 2147483647: a legal length, but no text follows it.
  add("string_length", Start().U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x07),
      "truncated");
  // With 0x7F as the fifth byte the length would need 35 bits, so the number itself is refused.
  add("string_length_overlong", Start().U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x7F),
      "bad string length");
  add("member_count", Start().U8(5).I32(1).Str("X").I32(INT32_MAX), "member count");
  add("top_level_reference", Start().Ref(1).End(), "unexpected record 9");
  add("array_of_objects", Start().U8(16).I32(1).I32(0).End(), "unexpected record 16");
  add("primitive_in_class_slot", Start().Node(1, {"next"}).U8(8).U8(8).I32(5).End(),
      "primitive in a typed slot");
  add("bad_boolean", Start().U8(5).I32(1).Str("P").I32(1).Str("b").U8(0).U8(1).I32(2).U8(2),
      "bad boolean");
  add("decimal_member", Start().U8(5).I32(1).Str("P").I32(1).Str("m").U8(0).U8(5).I32(2),
      "unsupported primitive type 5");
  add("bad_member_kind", Start().U8(5).I32(1).Str("P").I32(1).Str("m").U8(9), "bad member type");
  add("two_dimensions", Start().U8(7).I32(1).U8(2).I32(2).I32(1).I32(1).U8(4).Str("Node").I32(2),
      "array shape");

  // Each record is the next member of the one before it, giving 100 levels inside the root. The
  // stream is also unfinished, and the expected text shows that the depth limit must strike before
  // the end is reached.
  NrbfStreamBuilder deep = Start().Node(1, {"next"});
  for (int i = 0; i < 100; ++i) deep.NodeAgain(10 + i, 1);
  add("inline_too_deep", deep, "nested too deeply");

  // Here nothing is nested in place: 1 points to 10, 10 to 11 and so on up to 110, which holds a
  // null. Every id exists and there is no cycle, so only the length of the chain is at fault.
  NrbfStreamBuilder chain = Start().Node(1, {"next"}).Ref(10);
  for (int i = 0; i < 100; ++i) chain.NodeAgain(10 + i, 1).Ref(11 + i);
  chain.NodeAgain(110, 1).Null().End();
  add("reference_chain_too_deep", chain, "references nested too deeply");
  return cases;
}

TEST(NrbfReader, RefusesInvalidAndHostileStreamsWithAnError) {
  for (const Refused& c : RefusedStreams()) {
    SCOPED_TRACE(c.name);
    NrbfReadResult read = NrbfReader::Read(c.stream.bytes);
    EXPECT_FALSE(read.ok());
    EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
  }
}

// Each prefix is copied into a vector of its own length, without the bytes that were cut off. The
// full length is left out, since that stream is valid.
TEST(NrbfReader, EveryTruncationOfAValidStreamIsRefused) {
  std::vector<uint8_t> bytes = Encode(SampleGraph());
  for (size_t n = 0; n < bytes.size(); ++n) {
    std::vector<uint8_t> prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
    ASSERT_FALSE(NrbfReader::Read(prefix).ok()) << "prefix of " << n << " bytes";
  }
}

// The result is the bare class name without the assembly details after the comma. It is empty when
// the type is another collection, names no element, or has an element that is itself a generic
// list.
TEST(NrbfReader, ListElementClassIgnoresAssemblyQualification) {
  struct Case {
    const char* type;
    const char* element;
  } cases[] = {
      {"System.Collections.Generic.List`1[[LevelItem, Any, Version=9.9.9.9, Culture=neutral, "
       "PublicKeyToken=0123456789abcdef]]",
       "LevelItem"},
      {"System.Collections.Generic.List`1[[LevelItem]]", "LevelItem"},
      {"System.Collections.Generic.List`1[[System.Collections.Generic.List`1[[LevelItem, A]], "
       "mscorlib]]",
       ""},
      {"System.Collections.Generic.HashSet`1[[LevelItem, A]]", ""},
      {"System.Collections.Generic.List`1", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NrbfList::ElementClass(c.type), c.element) << c.type;
}

TEST(NrbfWriter, RefusesValuesThatDoNotFitTheirMemberType) {
  auto type = ChildClass();
  // Starts filled, so that the emptiness check below proves that a failed write clears the output.
  std::vector<uint8_t> bytes{1, 2, 3};
  std::string error;
  EXPECT_FALSE(NrbfWriter::Write(Child(type, 1, int32_t{5}), &bytes, &error));
  EXPECT_NE(error.find("Child.tag"), std::string::npos) << error;
  EXPECT_TRUE(bytes.empty());

  auto wrong = std::make_shared<NrbfObject>();
  wrong->type = type;
  wrong->values = {"not an int", NrbfValue()};
  EXPECT_FALSE(NrbfWriter::Write(wrong, &bytes, &error));
  EXPECT_FALSE(NrbfWriter::Write(int32_t{1}, &bytes, &error));  // the root must be an object
}

// If the writer matched classes by name and library alone, the second child would be written
// against the first one's metadata, which has a tag member that this object lacks.
TEST(NrbfWriter, ClassesOfOneNameButOtherMembersKeepTheirOwnMetadata) {
  auto a = ChildClass();
  auto b = std::make_shared<NrbfClass>(*a);
  b->members.pop_back();  // same name and library, one member less
  auto rootType = std::make_shared<NrbfClass>();
  rootType->name = "Pair";
  rootType->library = kLib;
  rootType->members = {{"a", NrbfType::Class("Child", kLib)},
                       {"b", NrbfType::Class("Child", kLib)}};
  auto second = std::make_shared<NrbfObject>();
  second->type = b;
  second->values = {int32_t{2}};
  auto root = std::make_shared<NrbfObject>();
  root->type = rootType;
  root->values = {Child(a, 1, "one"), second};

  std::vector<uint8_t> bytes = Encode(root);
  NrbfReadResult read = NrbfReader::Read(bytes);
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(*read.root.Object()->Get("a")->Object()->Get("tag")->As<std::string>(), "one");
  const NrbfObject* readSecond = read.root.Object()->Get("b")->Object();
  EXPECT_EQ(readSecond->type->members.size(), 1u);
  EXPECT_EQ(*readSecond->Get("id")->As<int32_t>(), 2);
  EXPECT_EQ(Encode(read.root), bytes);
}

}  // namespace
