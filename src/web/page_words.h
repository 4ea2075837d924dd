// The page's veil words and what it says besides: in English, the help's lines as
// help/help_text.h has them, and on a touch-first device the ways to steer and go on by a tap.
#pragma once

#include "look/veils.h"

namespace squirmaloo {

const VeilWords& PageVeilWords(bool touch);

}  // namespace squirmaloo
