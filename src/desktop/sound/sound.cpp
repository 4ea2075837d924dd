#include "desktop/sound/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <cstdio>

#include "desktop/sound/mix_headroom.h"
#include "desktop/sound/sound_bank.h"

namespace squirmaloo {

namespace {

// The terminal stays quiet about sound: ALSA's own complaints (eight lines when there is no sound
// card) go nowhere, and a game with no audio device says so in one line of its own.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void SayPlayingSilently() {
  std::fprintf(stderr, "squirmaloo: no audio device: the game plays silently\n");
}

}  // namespace

Sound::Sound() {
  snd_lib_error_set_handler(IgnoreAlsaError);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    SayPlayingSilently();
    return;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SayPlayingSilently();
    return;
  }
  Mix_MasterVolume(kVoiceVolume);
  bank_ = std::make_unique<SoundBank>();
}

Sound::~Sound() {
  if (!bank_) return;
  Mix_HaltChannel(-1);
  bank_.reset();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Sound::SetVolume(int step, bool muted) {
  if (bank_) Mix_MasterVolume(MixVolume(step, muted));
}

void Sound::Preload(const std::string& file_name) {
  if (bank_) bank_->Preload(file_name);
}

void Sound::Play(const std::string& file_name) {
  if (!bank_ || file_name == last_played_) return;
  last_played_ = file_name;
  bank_->Play(file_name, ChannelOf(file_name));
}

int Sound::ChannelOf(const std::string& file_name) {
  const auto found = channels_.find(file_name);
  if (found != channels_.end()) return found->second;
  const int channel = static_cast<int>(channels_.size());
  if (Mix_AllocateChannels(-1) <= channel) Mix_AllocateChannels(channel + 1);
  channels_.emplace(file_name, channel);
  return channel;
}

void Sound::WaitUntilLoaded() {
  if (bank_) bank_->WaitUntilIdle();
}

std::size_t Sound::load_attempts() { return bank_ ? bank_->attempts() : 0; }

}  // namespace squirmaloo
