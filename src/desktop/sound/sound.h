// Sound effects on SDL's audio. One voice per file name: playing a file that is still playing
// starts it again from the beginning, and different files play together. Within one handler a
// run of plays of one file starts it once, since it is heard the same. Files are loaded off the
// event loop (see SoundBank); every failure is no sound: a missing, unreadable, corrupt or
// oversized file silently, no audio device with one line on stderr.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>

namespace squirmaloo {

class SoundBank;

class Sound {
 public:
  Sound();  // starts opening the audio device, if there is one, off the calling thread
  ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  // Starts loading the file (found as data_folder.h says), so its first play is heard; returns at once.
  void Preload(const std::string& file_name);
  // Returns at once. A play whose file is still loading starts when it is loaded, if that is soon.
  void Play(const std::string& file_name);
  // Called by the event loop after every handler: the next play of any file starts it again.
  void HandlerDone() { last_played_.clear(); }
  // The player's volume step (1 to kVolumeSteps) and mute, for what plays now and after.
  void SetVolume(int step, bool muted);

  // For tests: waits until no file is being loaded, and counts the tries to load one.
  void WaitUntilLoaded();
  std::size_t load_attempts();

 private:
  int ChannelOf(const std::string& file_name);

  std::unique_ptr<SoundBank> bank_;  // the device and the files, on a thread of their own
  std::map<std::string, int> channels_;
  std::string last_played_;  // in the running handler
};

}  // namespace squirmaloo
