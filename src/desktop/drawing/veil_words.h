// The words the window draws on its veils, in English; drawn translated (Tr). Listed together so
// the test of the translations can check that the font draws every character of each.
#pragma once

#include <array>

#include "desktop/system/translation.h"
#include "look/veils.h"
#include "session/steering_keys.h"

namespace squirmaloo {

inline constexpr const char* kPausedWord = TrLater("Paused");
// Under the word, smaller: how to go on.
inline constexpr const char* kResumeHint = TrLater("press P to resume");

inline constexpr std::array kVeilWords{kPausedWord, kResumeHint};

// Every veil's words, the help's included, in the player's language: translated at the first
// asking, after UseTranslations.
const VeilWords& TranslatedVeilWords();
// The same, the help naming the keys that steer when the player has chosen them.
VeilWords TranslatedVeilWords(const SteeringKeys& keys);

}  // namespace squirmaloo
