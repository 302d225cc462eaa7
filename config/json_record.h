#pragma once
// Reading and writing settings records as JSON. A record lists its fields once:
//
//   template <class V> void VisitFields(V&& v) { v("CoinPerStar", CoinPerStar); ... }
//
// Reading builds the record afresh from its code defaults and sets the members the value
// holds, in document order: member names match field names without regard to letter case,
// unknown members are ignored, an enumeration is given by its number or its name, a null
// list or nested record is absent, an unknown value in a list of enumerations is skipped.
// Anything else that does not fit throws JsonRecordError naming the path; callers catch it and
// keep their previous record.
//
// A number field may name its sane span as a third argument, v("CoinPerStar", CoinPerStar,
// json_record::kAmount): a value outside it (in a list, any element) fails like a value of
// the wrong type, so a hostile or mistyped document can never set it.

#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/app_config.h"

using Json = nlohmann::ordered_json;

class JsonRecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace json_record {

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// "string \"abc\"", "number 1.5", "object", ... for error texts (values cut short).
std::string Describe(const Json& value);
[[noreturn]] void Fail(const std::string& path, const std::string& expected, const Json& value);

template <class T>
concept Record = requires(T t) {
  t.VisitFields([](const char*, auto&, auto...) {});
};

struct Range {
  double min;
  double max;
};
// Coins, prices and scores: ten million keeps any sum of a few of them far from overflow.
inline constexpr Range kAmount{0, 10'000'000};
// Plays, times and numbers of things.
inline constexpr Range kCount{0, 1'000'000};
// Durations in seconds (a year at most) and in hours.
inline constexpr Range kSeconds{0, 365.0 * 24 * 3600};
inline constexpr Range kPercent{0, 100};
// Multipliers of a reward.
inline constexpr Range kFactor{0, 100};

void CheckRange(int value, Range range, const std::string& path);
void CheckRange(float value, Range range, const std::string& path);
template <class T>
void CheckRange(const std::vector<T>& items, Range range, const std::string& path) {
  for (size_t i = 0; i < items.size(); ++i) {
    CheckRange(items[i], range, path + "[" + std::to_string(i) + "]");
  }
}
template <class T>
void CheckRange(const std::optional<T>& value, Range range, const std::string& path) {
  if (value) CheckRange(*value, range, path);
}

// Enumerations list their names through an overload found by argument lookup:
//   inline const auto& JsonEnumNames(AdNetwork) { return kAdNetworkNames; }
// where the names are an array of {name, value} pairs.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  JsonEnumNames(e);
};

void Read(const Json& value, bool& out, const std::string& path);
void Read(const Json& value, int& out, const std::string& path);
void Read(const Json& value, float& out, const std::string& path);
void Read(const Json& value, std::string& out, const std::string& path);
void Read(const Json& value, std::map<std::string, std::string>& out, const std::string& path);

template <NamedEnum E>
void Read(const Json& value, E& out, const std::string& path) {
  for (const auto& [name, e] : JsonEnumNames(E{})) {
    bool byNumber = value.is_number_integer() &&
                    value.get<int64_t>() == static_cast<int64_t>(static_cast<int>(e));
    bool byName = value.is_string() && EqualsIgnoreCase(value.get_ref<const std::string&>(), name);
    if (byNumber || byName) {
      out = e;
      return;
    }
  }
  Fail(path, "a known enumeration number or name", value);
}

template <Record R>
void Read(const Json& value, R& out, const std::string& path);

// An unknown value in a list of enumerations (a network added in a later version) is left
// out with a warning; the rest of the list and of its record stand.
void WarnSkipped(const std::string& path, const Json& value);
template <NamedEnum E>
void Read(const Json& value, std::vector<E>& out, const std::string& path) {
  if (!value.is_array()) Fail(path, "an array", value);
  std::vector<E> items;
  for (size_t i = 0; i < value.size(); ++i) {
    try {
      E item{};
      Read(value[i], item, path + "[" + std::to_string(i) + "]");
      items.push_back(item);
    } catch (const JsonRecordError&) {
      WarnSkipped(path + "[" + std::to_string(i) + "]", value[i]);
    }
  }
  out = std::move(items);
}

template <class T>
void Read(const Json& value, std::vector<T>& out, const std::string& path) {
  if (!value.is_array()) Fail(path, "an array", value);
  std::vector<T> items;
  items.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    T item{};
    Read(value[i], item, path + "[" + std::to_string(i) + "]");
    items.push_back(std::move(item));
  }
  out = std::move(items);
}

// Lists and nested records: null or left out means absent.
template <class T>
void Read(const Json& value, std::optional<T>& out, const std::string& path) {
  if (value.is_null()) {
    out.reset();
    return;
  }
  T item{};
  Read(value, item, path);
  out = std::move(item);
}

template <Record R>
void Read(const Json& value, R& out, const std::string& path) {
  if (!value.is_object()) Fail(path.empty() ? "the record" : path, "an object", value);
  R fresh{};
  for (const auto& entry : value.items()) {
    const std::string& name = entry.key();
    const Json& member = entry.value();
    bool matched = false;
    fresh.VisitFields([&](const char* field, auto& slot, auto... range) {
      if (matched || !EqualsIgnoreCase(name, field)) return;
      matched = true;
      const std::string fieldPath = path.empty() ? std::string(field) : path + "." + field;
      Read(member, slot, fieldPath);
      (CheckRange(slot, range, fieldPath), ...);
    });
  }
  out = std::move(fresh);
}

inline Json Write(bool v) {
  return v;
}
inline Json Write(int v) {
  return v;
}
inline Json Write(float v) {
  return v;
}
inline Json Write(const std::string& v) {
  return v;
}
inline Json Write(const std::map<std::string, std::string>& v) {
  Json object = Json::object();
  for (const auto& [name, text] : v) object[name] = text;
  return object;
}
template <NamedEnum E>
Json Write(E v) {
  return static_cast<int>(v);
}
template <Record R>
Json Write(const R& record);
template <class T>
Json Write(const std::vector<T>& items) {
  Json array = Json::array();
  for (const T& item : items) array.push_back(Write(item));
  return array;
}
template <class T>
Json Write(const std::optional<T>& v) {
  return v ? Write(*v) : Json(nullptr);
}
template <Record R>
Json Write(const R& record) {
  Json object = Json::object();
  // VisitFields is not const: walk a copy
  R copy = record;
  copy.VisitFields([&](const char* field, auto& slot, auto...) { object[field] = Write(slot); });
  return object;
}

}  // namespace json_record

// The record (or value) held by `value`, built afresh; throws JsonRecordError.
template <class T>
T ReadJsonRecord(const Json& value) {
  T out{};
  json_record::Read(value, out, "");
  return out;
}

// Member `name` of the configuration's section `section`, read as a record or value into
// `target` the way every configuration member is read (platform/engine/app_config.h).
template <class T>
void ReadConfigMember(const char* section, const char* name, T& target) {
  app_config::ReadMember(app_config::Section(section), section, name, target,
                         [](const Json& value) { return ReadJsonRecord<T>(value); });
}

template <class T>
Json WriteJsonRecord(const T& record) {
  return json_record::Write(record);
}
