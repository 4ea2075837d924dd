#include "desktop/sound/sound.h"

#include <alsa/asoundlib.h>

#include "desktop/sound/sound_bank.h"
#include "sounds/voice_level.h"

namespace squirmaloo {

namespace {

// The terminal stays quiet about sound: ALSA's own complaints (eight lines when there is no sound
// card) go nowhere, and a game with no audio device says so in one line of its own.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

Sound::Sound() {
  snd_lib_error_set_handler(IgnoreAlsaError);
  bank_ = std::make_unique<SoundBank>();
  bank_->SetVolume(kVoiceLevel);
}

Sound::~Sound() = default;

void Sound::SetVolume(int step, bool muted) { bank_->SetVolume(VoiceLevel(step, muted)); }

void Sound::Preload(const std::string& file_name) { bank_->Preload(file_name); }

void Sound::Play(const std::string& file_name) {
  if (file_name == last_played_) return;
  last_played_ = file_name;
  bank_->Play(file_name, ChannelOf(file_name));
}

int Sound::ChannelOf(const std::string& file_name) {
  const auto found = channels_.find(file_name);
  if (found != channels_.end()) return found->second;
  const int channel = static_cast<int>(channels_.size());
  channels_.emplace(file_name, channel);
  return channel;
}

void Sound::WaitUntilLoaded() { bank_->WaitUntilIdle(); }

std::size_t Sound::load_attempts() { return bank_->attempts(); }

}  // namespace squirmaloo
