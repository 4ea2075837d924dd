// The page's veil words: in English, the help's lines as help/help_text.h has them.
#pragma once

#include "look/veils.h"

namespace squirmaloo {

const VeilWords& PageVeilWords();

}  // namespace squirmaloo
