// The terminal stays quiet about sound: the audio libraries' own complaints are silenced, and a
// game with no audio device says so in one line of its own.
#pragma once

namespace squirmaloo {

// Called before SDL opens audio: ALSA's error messages (eight lines when there is no sound card)
// go nowhere.
void SilenceAudioLibraries();

// Called once when no audio device could be opened.
void SayPlayingSilently();

}  // namespace squirmaloo
