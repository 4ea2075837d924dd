// The events of a replay document, parsed from their text form ("tick", "keyup 37 1", ...).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace squirmaloo {

struct ReplayEvent {
  enum class Kind { Timer, KeyUp, Resize };
  Kind kind = Kind::Timer;
  std::size_t timer = 0;  // index in kTimers
  std::int16_t key_code = 0;
  std::int16_t shift = 0;
  float width = 0;
  float height = 0;
};

// Throws DocumentError naming `where` when the text is no event.
ReplayEvent ParseEvent(const std::string& text, const std::string& where);

}  // namespace squirmaloo
