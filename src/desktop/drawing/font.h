// Finds the file of the system's sans-serif font through fontconfig.
#pragma once

#include <string>

namespace squirmaloo {

// The path of a sans-serif font file, or an empty string when fontconfig knows none.
std::string FindSansSerifFont();

}  // namespace squirmaloo
