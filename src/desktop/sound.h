// Sound effects on SDL_mixer. One voice per file name: playing a file that is still playing
// starts it again from the beginning, and different files play together. Every failure is no
// sound: a missing, unreadable or corrupt file silently, no audio device with one line on stderr.
#pragma once

#include <map>
#include <string>

struct Mix_Chunk;

namespace squirmaloo {

class Sound {
 public:
  Sound();  // opens the audio device, if there is one
  ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  // Looks the file up now (see data_folder.h); returns at once.
  void Play(const std::string& file_name);

 private:
  struct Voice {
    Mix_Chunk* chunk = nullptr;
    int channel = 0;
  };
  bool open_ = false;
  std::map<std::string, Voice> voices_;
};

}  // namespace squirmaloo
