/*
 * Turns the downloaded table text into a map from distribution key to promotion key. Parse cuts
 * lines and fields first and then passes both fields through Unescape, so a comma written as \x2C
 * stays part of its field. Unescape returns nothing for a broken escape, which makes Parse skip
 * that line and go on.
 */
#include "promotion/distribution_table.h"

#include <cctype>

#include "platform/engine/log.h"

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// `digits` hex digits at `at`; -1 when there are fewer.
long ReadHex(std::string_view text, size_t at, int digits) {
  // The length is tested before a digit is read. Hex digits cannot give a negative value, so -1 is
  // free to mean failure.
  if (at + digits > text.size()) return -1;
  long value = 0;
  for (int i = 0; i < digits; ++i) {
    int v = HexValue(text[at + i]);
    if (v < 0) return -1;
    value = value * 16 + v;
  }
  return value;
}

// Writes one to four bytes by the size of the code point: 0xE9 is below 0x800, so it becomes 0xC3
// 0xA9. Surrogates must be replaced beforehand, as Unescape does.
void AppendUtf8(std::string& out, unsigned long code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

bool IsWordChar(char c) {
  // The cast matters because isalnum is undefined for negative values, which a plain char can
  // hold.
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

std::string WithoutLineBreaks(std::string text) {
  std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
  return text;
}

}  // namespace

std::optional<std::string> DistributionTable::Unescape(std::string_view field) {
  std::string out;
  out.reserve(field.size());
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] != '\\') {
      out += field[i];
      continue;
    }
    if (++i >= field.size()) return std::nullopt;
    char c = field[i];
    switch (c) {
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case 'r':
        out += '\r';
        break;
      case 'f':
        out += '\f';
        break;
      case 'v':
        out += '\v';
        break;
      case 'a':
        out += '\a';
        break;
      case 'b':
        out += '\b';
        break;
      case 'e':
        out += '\x1B';
        break;
      case 'x':
      case 'u': {
        int digits = c == 'x' ? 2 : 4;
        long code = ReadHex(field, i + 1, digits);
        if (code < 0) return std::nullopt;
        // Leaves i on the last digit, since the loop's own step moves past it.
        i += digits;
        // a surrogate pair written as two escapes is one character
        if (code >= 0xD800 && code <= 0xDBFF && field.substr(i + 1, 2) == "\\u") {
          long low = ReadHex(field, i + 3, 4);
          if (low >= 0xDC00 && low <= 0xDFFF) {
            // Both halves carry ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200, which is
            // 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            i += 6;
          }
        }
        if (code >= 0xD800 && code <= 0xDFFF) code = 0xFFFD;  // a lone half
        AppendUtf8(out, static_cast<unsigned long>(code));
        break;
      }
      case 'c': {
        if (++i >= field.size()) return std::nullopt;
        char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(field[i])));
        // After upper-casing, '@' to '_' map to 0 to 31, so \cA gives 1.
        if (letter < '@' || letter > '_') return std::nullopt;
        out += static_cast<char>(letter - '@');
        break;
      }
      default:
        if (c >= '0' && c <= '7') {
          int value = 0;
          // Starts at the digit already in c and takes three at most, so \101 gives 65. The step
          // back afterwards makes up for the outer loop's own step, and the mask keeps the value
          // in a byte: \777 is 511 and becomes 255.
          for (int n = 0; n < 3 && i < field.size() && field[i] >= '0' && field[i] <= '7';
               ++n, ++i) {
            value = value * 8 + (field[i] - '0');
          }
          --i;
          AppendUtf8(out, static_cast<unsigned long>(value & 0xFF));
        } else if (IsWordChar(c)) {
          return std::nullopt;  // an escape no one defined: the author meant something else
        } else {
          out += c;
        }
    }
  }
  return out;
}

std::map<std::string, std::string> DistributionTable::Parse(std::string_view text) {
  std::map<std::string, std::string> table;
  size_t start = 0;
  int lineNumber = 0;
  // The start may equal the size, so text ending in a line feed yields one more, empty line, which
  // is skipped without a log line.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (++lineNumber == 1) continue;  // the header
    size_t comma = line.find(',');
    if (comma == std::string_view::npos) {
      if (!line.empty() && line != "\r") {
        Log::Error("Distribution line " + std::to_string(lineNumber) + " has no comma");
      }
      continue;
    }
    size_t second = line.find(',', comma + 1);
    std::string_view keyField = line.substr(0, comma);
    // Fields after the second are ignored: in "a,b,c" the commas are at 1 and 3, so the length is
    // 1 and the value "b".
    std::string_view valueField = line.substr(
        comma + 1, second == std::string_view::npos ? std::string_view::npos : second - comma - 1);
    std::optional<std::string> key = Unescape(keyField);
    std::optional<std::string> value = Unescape(valueField);
    if (!key || !value) {
      Log::Error("Distribution line " + std::to_string(lineNumber) + " has a broken escape");
      continue;
    }
    // Breaks are removed after unescaping, so those written as \n or \r go too, as does the
    // carriage return of a CRLF line. Repeated keys are compared in this cleaned form.
    std::string cleanKey = WithoutLineBreaks(std::move(*key));
    if (table.contains(cleanKey)) {
      Log::Error("Distribution line " + std::to_string(lineNumber) + " repeats key " + cleanKey);
      continue;
    }
    table.emplace(std::move(cleanKey), WithoutLineBreaks(std::move(*value)));
  }
  return table;
}
