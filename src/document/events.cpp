/*
 * Splits an event's text at spaces, picks the kind of event from the first word, checks how many
 * words follow and converts them. Timer names are tried first, then "keyup" and "resize". A word
 * that does not fit throws a DocumentError with the caller's `where`, so no half-filled event is
 * returned.
 */
#include "document/events.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "document/document_error.h"
#include "document/one_line.h"
#include "form_events.h"
#include "playfield/number_text.h"

namespace squirmaloo {

namespace {

std::vector<std::string> Words(const std::string& text) {
  // Begins with one empty word, so words[0] exists even for an empty text. Two spaces in a row
  // leave an empty word between them, which counts as an argument.
  std::vector<std::string> words(1);
  for (char c : text) {
    if (c == ' ') {
      words.emplace_back();
    } else {
      words.back() += c;
    }
  }
  return words;
}

std::int16_t Int16(const std::string& word, const char* what, const std::string& where) {
  int value = 0;
  const char* end = word.data() + word.size();
  const auto result = std::from_chars(word.data(), end, value);
  // from_chars stops at the first character it cannot use: "37x" yields 37 but leaves ptr short of
  // end, so it is refused. 40000 fits an int and is refused by the range test.
  if (word.empty() || result.ec != std::errc() || result.ptr != end || value < INT16_MIN ||
      value > INT16_MAX) {
    throw DocumentError(std::string(what) + " \"" + Excerpt(word) + "\" is not a 16-bit integer", where);
  }
  return static_cast<std::int16_t>(value);
}

// Rounded to single precision as a JSON number is: through the nearest double. A number too
// small for either is 0 (with its sign); one too large for a single is no size.
float Size(const std::string& word, const std::string& where) {
  // Keeps spellings such as "nan" or "0x10" from reaching ReadDecimal.
  const bool digits_only = word.find_first_not_of("0123456789+-.eE") == std::string::npos;
  const std::optional<double> value = digits_only ? ReadDecimal(word) : std::nullopt;
  if (!value || !std::isfinite(static_cast<float>(*value))) {
    throw DocumentError("size \"" + Excerpt(word) + "\" is not a finite number", where);
  }
  return static_cast<float>(*value);
}

}  // namespace

ReplayEvent ParseEvent(const std::string& text, const std::string& where) {
  const std::vector<std::string> words = Words(text);
  const std::string& name = words[0];
  const std::size_t arguments = words.size() - 1;
  ReplayEvent event;
  // Each branch calls this before it indexes `words`: words[1] and words[2] exist only once the
  // count is checked.
  auto expect = [&](std::size_t low, std::size_t high) {
    if (arguments < low || arguments > high) {
      throw DocumentError("wrong number of words in event \"" + Excerpt(text) + "\"", where);
    }
  };
  if (const auto timer = TimerByEventName(name)) {
    expect(0, 0);
    event.kind = ReplayEvent::Kind::Timer;
    event.timer = *timer;
  } else if (name == "keyup") {
    expect(1, 2);
    event.kind = ReplayEvent::Kind::KeyUp;
    event.key_code = Int16(words[1], "key code", where);
    // Without a second argument the shift state keeps its default of 0.
    if (arguments == 2) event.shift = Int16(words[2], "shift state", where);
  } else if (name == "resize") {
    expect(2, 2);
    event.kind = ReplayEvent::Kind::Resize;
    event.width = Size(words[1], where);
    event.height = Size(words[2], where);
  } else {
    throw DocumentError("unknown event \"" + Excerpt(text) + "\"", where);
  }
  return event;
}

}  // namespace squirmaloo
