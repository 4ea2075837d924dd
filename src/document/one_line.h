// Error lines quote input text (a document's, a display's name), which must not break the
// one-line form anywhere: in a terminal, a log viewer or an editor.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace squirmaloo {

// The text as UTF-8 with every C0 and C1 control, DEL and the two Unicode line separators
// escaped (\x0a, \u0085, \u2028), and every byte that is not part of valid UTF-8 as \xNN.
std::string OneLine(std::string_view text);

// The first character of a text, UTF-8 decoded; 0 for none, or when it is not valid UTF-8.
char32_t FirstCodePoint(std::string_view text);

// What a line quotes of a text of any length: its first kExcerptCharacters characters, never a
// character cut in two, and "..." after them when there was more. A 10 MB bad token made a line
// of 10 MB.
inline constexpr std::size_t kExcerptCharacters = 60;
std::string Excerpt(std::string_view text);

}  // namespace squirmaloo
