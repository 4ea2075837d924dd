// Finds the file of the counters' sans-serif font: DejaVu Sans, which the package depends on,
// where it is installed, else (or when the environment names a fontconfig configuration) the
// system's sans-serif font through fontconfig.
#pragma once

#include <string>

namespace squirmaloo {

// The path of a sans-serif font file, or an empty string when there is none.
std::string FindSansSerifFont();

}  // namespace squirmaloo
