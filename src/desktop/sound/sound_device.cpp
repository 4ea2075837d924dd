#include "desktop/sound/sound_device.h"

#include <SDL.h>

namespace squirmaloo {

bool SoundDevice::Open() {
  // SDL's audio alone, not SDL_InitSubSystem: that counts its subsystems in plain variables the
  // event loop's thread counts in too (the controllers', the video's).
  if (SDL_GetCurrentAudioDriver() == nullptr) {
    if (SDL_AudioInit(nullptr) != 0) return false;
    started_audio_ = true;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = 44100;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = 1024;  // 23 ms a buffer: a sound starts within that of its event
  wanted.callback = Mix;
  wanted.userdata = this;
  SDL_AudioSpec got{};
  id_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (id_ == 0) {
    Close();
    return false;
  }
  format_ = MixerFormat{got.freq, got.format, got.channels};
  SDL_PauseAudioDevice(id_, 0);
  return true;
}

void SoundDevice::Close() {
  if (id_ != 0) SDL_CloseAudioDevice(id_);  // waits for the callback to return
  id_ = 0;
  voices_.clear();
  if (started_audio_) SDL_AudioQuit();
  started_audio_ = false;
}

void SoundDevice::Start(int voice, std::span<const std::int16_t> samples) {
  if (id_ == 0 || voice < 0) return;
  SDL_LockAudioDevice(id_);
  if (voices_.size() <= static_cast<std::size_t>(voice)) voices_.resize(static_cast<std::size_t>(voice) + 1);
  voices_[static_cast<std::size_t>(voice)] = Voice{samples, 0};
  SDL_UnlockAudioDevice(id_);
}

// On SDL's audio thread, with the device locked.
void SoundDevice::Mix(void* opened, Uint8* stream, int bytes) {
  auto* device = static_cast<SoundDevice*>(opened);
  const std::span<std::int16_t> out(reinterpret_cast<std::int16_t*>(stream),
                                    static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
  MixVoices(device->voices_, device->volume_.load(std::memory_order_relaxed), out);
}

}  // namespace squirmaloo
