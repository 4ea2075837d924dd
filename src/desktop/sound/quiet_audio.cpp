/*
 * Swaps ALSA's global error handler for an empty function that drops each message, and prints the
 * game's own line to stderr.
 */
#include "desktop/sound/quiet_audio.h"

#include <alsa/asoundlib.h>

#include <cstdio>

namespace squirmaloo {

namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void SilenceAudioLibraries() { snd_lib_error_set_handler(IgnoreAlsaError); }

void SayPlayingSilently() {
  std::fprintf(stderr, "squirmaloo: no audio device: the game plays silently\n");
}

}  // namespace squirmaloo
