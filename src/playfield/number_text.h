// Numbers as text, the same on every target the logic is built for: std::to_chars and
// std::from_chars of floating point are missing from some standard libraries (WebAssembly's
// among them), and a replay must print the same bytes everywhere.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace squirmaloo {

// The shortest text that reads back as the same value, laid out as std::to_chars(value) does:
// fixed or exponent form, whichever is shorter ("0.1", "3.5", "1e+20", "-0", "123456792").
std::string ShortestText(float value);
std::string ShortestText(double value);

// All of `text` read as a decimal number as std::from_chars reads it (no '+', no spaces).
// A number beyond the double range reads as an infinity, one too small for it as 0, each
// with its sign; anything else that is not a number is nothing.
std::optional<double> ReadDecimal(std::string_view text);

}  // namespace squirmaloo
