#include "desktop/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "desktop/data_folder.h"
#include "desktop/mix_headroom.h"
#include "desktop/quiet_audio.h"

namespace squirmaloo {

Sound::Sound() {
  SilenceAudioLibraries();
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
  open_ = true;
}

Sound::~Sound() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [name, voice] : voices_) Mix_FreeChunk(voice.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Sound::Play(const std::string& file_name) {
  if (!open_) return;
  auto found = voices_.find(file_name);
  if (found == voices_.end()) {
    // A file that is missing now is looked for again at the next play.
    Mix_Chunk* chunk = Mix_LoadWAV(DataFilePath(file_name).c_str());
    if (chunk == nullptr) return;
    const int channel = static_cast<int>(voices_.size());
    if (Mix_AllocateChannels(-1) <= channel) Mix_AllocateChannels(channel + 1);
    found = voices_.emplace(file_name, Voice{chunk, channel}).first;
  }
  // Playing on the file's own channel cuts off its previous play and starts again.
  Mix_PlayChannel(found->second.channel, found->second.chunk, 0);
}

}  // namespace squirmaloo
