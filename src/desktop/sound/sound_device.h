// The audio device and the game's voices on it, mixed on SDL's audio callback (voice_mix.h):
// one voice per file, so a file played again restarts and different files play together.
// Opened by the sound bank's thread, so that starting SDL's audio (which can take a tenth of a
// second, and as long again to give up when there is no sound card) never holds up the event
// loop; starting voices and the volume may be asked from any thread.
#pragma once

#include <SDL_audio.h>

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

#include "desktop/sound/sound_decode.h"
#include "desktop/sound/voice_mix.h"

namespace squirmaloo {

class SoundDevice {
 public:
  SoundDevice() = default;
  ~SoundDevice() { Close(); }
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  // Starts SDL's audio and opens the default device, at 44.1 kHz stereo where it can and else
  // at its own rate and channels, always with 16-bit samples. False, with SDL's audio stopped
  // again, when there is no device.
  bool Open();
  // Stops every voice and closes the device; the samples played may be freed after it.
  void Close();
  // The device's rate and channels, once it is open: what the samples played must be in.
  const MixerFormat& format() const { return format_; }

  // Plays `samples` on `voice` from their start, cutting off what that voice played. The
  // samples must stay until Close. Only once the device is open.
  void Start(int voice, std::span<const std::int16_t> samples);
  // The volume every voice is mixed at, from 0 to kFullVolume; may be set before Open.
  void SetVolume(int volume) { volume_.store(volume, std::memory_order_relaxed); }

 private:
  static void Mix(void* device, Uint8* stream, int bytes);

  SDL_AudioDeviceID id_ = 0;
  bool started_audio_ = false;  // SDL's audio was started here, and is stopped here
  MixerFormat format_;
  std::atomic<int> volume_{kFullVolume};
  std::vector<Voice> voices_;  // only with the device locked, once it is open
};

}  // namespace squirmaloo
