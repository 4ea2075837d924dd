// The sound files as SDL_mixer chunks of samples the game decoded itself (see sound_decode.h),
// loaded on a thread of their own so that reading a file never holds up the event loop. Each file is loaded once; one that could not be loaded is tried
// again only once its size or modification time has changed. Owned by Sound, which creates it
// once the audio device is open.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "desktop/sound/sound_decode.h"
#include "desktop/sound/sound_file.h"

struct Mix_Chunk;
struct SDL_Thread;

namespace squirmaloo {

class SoundBank {
 public:
  SoundBank();
  ~SoundBank();  // waits for the file being read, then frees every chunk
  SoundBank(const SoundBank&) = delete;
  SoundBank& operator=(const SoundBank&) = delete;

  // Starts loading the file unless it is loaded or on its way; returns at once.
  void Preload(const std::string& file_name);
  // Starts the file on `channel`: now if it is loaded, else once it is, unless that is too late.
  void Play(const std::string& file_name, int channel);

  // Blocks until no file waits to be loaded or is being loaded. For tests; the game never waits.
  void WaitUntilIdle();
  // How many times loading a file was tried (it was opened, or found missing), so tests can
  // watch the retry rule.
  std::size_t attempts();

 private:
  using Clock = std::chrono::steady_clock;
  struct PendingPlay {
    int channel = 0;
    Clock::time_point asked;
  };
  struct Entry {
    bool queued = false;
    Mix_Chunk* chunk = nullptr;
    std::vector<std::uint8_t> samples;  // what chunk plays; the chunk does not own it
    std::optional<FileStamp> failed;  // the file as it was when it could not be loaded
    std::optional<PendingPlay> pending;
  };

  void Queue(const std::string& file_name, Entry& entry);
  void Work();
  void LoadNow(const std::string& file_name);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::string> queue_;
  std::map<std::string, Entry> entries_;
  bool busy_ = false;
  bool stopping_ = false;
  std::size_t attempts_ = 0;
  MixerFormat mixer_;  // the device's, read once it is open
  // An SDL thread, not a std::thread: SDL frees what it keeps per thread (its error text) only
  // when one of its own threads ends.
  SDL_Thread* worker_ = nullptr;
};

}  // namespace squirmaloo
