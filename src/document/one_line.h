// Error lines quote input text (a document's, a display's name), which must not break the
// one-line form anywhere: in a terminal, a log viewer or an editor.
#pragma once

#include <string>
#include <string_view>

namespace squirmaloo {

// The text as UTF-8 with every C0 and C1 control, DEL and the two Unicode line separators
// escaped (\x0a, \u0085, \u2028), and every byte that is not part of valid UTF-8 as \xNN.
std::string OneLine(std::string_view text);

}  // namespace squirmaloo
