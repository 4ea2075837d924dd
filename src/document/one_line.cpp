/*
 * Prepares arbitrary bytes for quoting in a one-line message. OneLine steps through the text with
 * DecodeOne and escapes what is invalid or would break the line; FirstCodePoint uses the same
 * decoder for a single character. Excerpt works apart from them: it counts characters by their
 * continuation bytes and shortens without escaping.
 */
#include "document/one_line.h"

#include <cstdint>
#include <cstdio>

namespace squirmaloo {

namespace {

// The length of the valid UTF-8 sequence at the start of `text` and its code point, or 0 when
// the first byte starts none (stray continuation, overlong form, surrogate, beyond U+10FFFF, cut
// short).
std::size_t DecodeOne(std::string_view text, char32_t& code_point) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // Byte 0 is read unchecked, so callers pass a text that is not empty.
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  char32_t value = 0;
  char32_t lowest = 0;
  if (lead < 0x80) {
    code_point = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1F, lowest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0F, lowest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07, lowest = 0x10000;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: C3 A9 starts as 3, then 3 * 64 + 0x29 gives 0xE9.
    value = (value << 6) | (byte(i) & 0x3F);
  }
  // E0 80 80 decodes to 0, below the 0x800 that needs three bytes, and ED A0 80 to the surrogate
  // 0xD800; both are refused.
  if (value < lowest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  code_point = value;
  return length;
}

bool BreaksALine(char32_t c) {
  return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

void AppendEscape(std::string& line, const char* format, unsigned value) {
  char escaped[8];
  std::snprintf(escaped, sizeof escaped, format, value);
  line += escaped;
}

}  // namespace

char32_t FirstCodePoint(std::string_view text) {
  char32_t code_point = 0;
  // A text that begins with a NUL byte gives 0 as well, that being its code point.
  return !text.empty() && DecodeOne(text, code_point) != 0 ? code_point : 0;
}

std::string OneLine(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  while (!text.empty()) {
    char32_t c = 0;
    const std::size_t length = DecodeOne(text, c);
    if (length == 0) {
      AppendEscape(line, "\\x%02x", static_cast<unsigned char>(text[0]));
      // Drops one byte only, so a valid character right after a bad lead byte is still read whole.
      text.remove_prefix(1);
      continue;
    }
    if (!BreaksALine(c)) {
      line.append(text.substr(0, length));
    } else if (c < 0x80) {
      AppendEscape(line, "\\x%02x", static_cast<unsigned>(c));
    } else {
      AppendEscape(line, "\\u%04x", static_cast<unsigned>(c));
    }
    text.remove_prefix(length);
  }
  return line;
}

std::string Excerpt(std::string_view text) {
  std::size_t end = 0;
  for (std::size_t characters = 0; end < text.size() && characters < kExcerptCharacters; ++characters) {
    // A character is its first byte and the continuation bytes after it.
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  // Sixty ASCII letters come back unchanged; 61 give the first 60 and "...".
  if (end == text.size()) return std::string(text);
  return std::string(text.substr(0, end)) + "...";
}

}  // namespace squirmaloo
