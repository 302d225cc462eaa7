/*
 * Converts single JSON values to C++ ones and words the errors for those that do not fit. The
 * record templates in the header pick a Read overload by the field's type and then call CheckRange
 * on the result. Each Read sets its output only once the value is accepted, and otherwise leaves
 * through Fail, which throws.
 */
#include "config/json_record.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "platform/engine/log.h"

namespace json_record {

namespace {

constexpr size_t kShownTextLength = 40;

// The path is empty when the value being read is itself the whole document.
std::string WithPath(const std::string& path) {
  return path.empty() ? "the value" : path;
}

// Numbers given as strings ("80") are read as their number, as the record's authors expect.
std::optional<Json> NumberFromString(const Json& value) {
  // Parsing with exceptions off gives a discarded value for text such as "abc". Text like "true"
  // parses but is no number, so it is turned down as well.
  if (!value.is_string()) return std::nullopt;
  Json number = Json::parse(value.get_ref<const std::string&>(), nullptr, false);
  if (number.is_discarded() || !number.is_number()) return std::nullopt;
  return number;
}

}  // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // std::tolower is defined only for unsigned char values and EOF, so a negative char must be
    // cast first.
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

std::string Describe(const Json& value) {
  std::string text = value.dump();
  if (text.size() > kShownTextLength) text = text.substr(0, kShownTextLength) + "...";
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::object:
      return "an object";
    case Json::value_t::array:
      return "an array";
    case Json::value_t::string:
      return "string " + text;
    case Json::value_t::boolean:
      return "boolean " + text;
    default:
      return "number " + text;
  }
}

void Fail(const std::string& path, const std::string& expected, const Json& value) {
  throw JsonRecordError("cannot read " + WithPath(path) + ": expected " + expected + ", got " +
                        Describe(value));
}

// Numbers are refused: 1 and 0 do not stand for true and false.
void Read(const Json& value, bool& out, const std::string& path) {
  if (value.is_boolean()) {
    out = value.get<bool>();
  } else if (value.is_string() && EqualsIgnoreCase(value.get_ref<const std::string&>(), "true")) {
    out = true;
  } else if (value.is_string() && EqualsIgnoreCase(value.get_ref<const std::string&>(), "false")) {
    out = false;
  } else {
    Fail(path, "a boolean", value);
  }
}

void Read(const Json& value, int& out, const std::string& path) {
  std::optional<Json> fromString = NumberFromString(value);
  const Json& number = fromString ? *fromString : value;
  // Unsigned values are tested first because is_number_integer holds for them too, and
  // 18446744073709551615 taken as int64_t would turn into -1 and pass the check. Here it exceeds
  // 2147483647 and falls through to Fail.
  if (number.is_number_unsigned()) {
    uint64_t v = number.get<uint64_t>();
    if (v <= static_cast<uint64_t>(std::numeric_limits<int>::max())) {
      out = static_cast<int>(v);
      return;
    }
  } else if (number.is_number_integer()) {
    int64_t v = number.get<int64_t>();
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
      out = static_cast<int>(v);
      return;
    }
  }
  // Reports the value as given, so a string is shown as a string even if it was parsed as a
  // number.
  Fail(path, "a 32-bit integer", value);
}

void Read(const Json& value, float& out, const std::string& path) {
  std::optional<Json> fromString = NumberFromString(value);
  const Json& number = fromString ? *fromString : value;
  if (number.is_number()) {
    double v = number.get<double>();
    // 1e39 is a finite double but larger than a float can hold, so it is refused before the cast.
    if (std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max()) {
      out = static_cast<float>(v);
      return;
    }
  }
  Fail(path, "a number", value);
}

namespace {
// Shows whole numbers without a fraction, 100 instead of 100.0. The size test comes first and
// keeps the cast to int64_t within range.
std::string Number(double v) {
  const bool whole = std::fabs(v) < 1e15 && v == std::floor(v);
  const Json number = whole ? Json(static_cast<int64_t>(v)) : Json(v);
  return number.dump();
}

void Check(double value, Range range, const std::string& path) {
  // Both ends are allowed: with kPercent 100 passes, while 101 throws "101 is outside 0..100". NaN
  // fails both comparisons and throws too.
  if (value >= range.min && value <= range.max) return;
  throw JsonRecordError("cannot read " + WithPath(path) + ": " + Number(value) + " is outside " +
                        Number(range.min) + ".." + Number(range.max));
}
}  // namespace

void CheckRange(int value, Range range, const std::string& path) {
  Check(value, range, path);
}

void CheckRange(float value, Range range, const std::string& path) {
  Check(value, range, path);
}

void Read(const Json& value, std::string& out, const std::string& path) {
  if (value.is_string()) {
    out = value.get<std::string>();
  } else if (value.is_null()) {
    out.clear();
  } else if (value.is_number()) {
    out = value.dump();
  } else {
    Fail(path, "a string", value);
  }
}

// Collects into a local map, so one bad entry leaves the output untouched. Unlike a plain text
// field, null is not accepted as an empty text here.
void Read(const Json& value, std::map<std::string, std::string>& out, const std::string& path) {
  if (!value.is_object()) Fail(path, "an object of names and texts", value);
  std::map<std::string, std::string> map;
  for (const auto& [name, text] : value.items()) {
    if (!text.is_string()) Fail(path + "." + name, "a string", text);
    map[name] = text.get<std::string>();
  }
  out = std::move(map);
}

void WarnSkipped(const std::string& path, const Json& value) {
  Log::Info("settings: " + path + ": unknown value " + Describe(value) + " skipped");
}

}  // namespace json_record
