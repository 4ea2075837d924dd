// The audio device and the sound files as samples the game decoded itself (see sound_decode.h),
// both opened and loaded on a thread of their own, so that neither starting SDL's audio nor
// reading a file ever holds up the event loop: the device first, then the files asked for
// meanwhile. Each file is loaded once; one that could not be loaded is tried again only once
// its size or modification time has changed. With no device, every play is silent and no file
// is read. Owned by Sound.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "desktop/sound/sound_device.h"
#include "desktop/sound/sound_file.h"

struct SDL_Thread;

namespace squirmaloo {

class SoundBank {
 public:
  SoundBank();  // starts opening the device; returns at once
  ~SoundBank();  // waits for the device to be opened or the file being read, then closes it
  SoundBank(const SoundBank&) = delete;
  SoundBank& operator=(const SoundBank&) = delete;

  // Starts loading the file unless it is loaded or on its way; returns at once.
  void Preload(const std::string& file_name);
  // Starts the file on `channel`: now if it is loaded, else once it is, unless that is too late.
  void Play(const std::string& file_name, int channel);
  // The volume of every channel, from 0 to kFullVolume, now and once the device is open.
  void SetVolume(int volume) { device_.SetVolume(volume); }

  // Blocks until the device is open (or known missing) and no file waits to be loaded or is
  // being loaded. For tests; the game never waits.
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
    bool loaded = false;
    std::vector<std::int16_t> samples;  // in the device's format; kept until the device closes
    std::optional<FileStamp> failed;  // the file as it was when it could not be loaded
    std::optional<PendingPlay> pending;
  };
  enum class DeviceState { kOpening, kOpen, kMissing };

  void Queue(const std::string& file_name, Entry& entry);
  void Work();
  void OpenDevice();
  void LoadNow(const std::string& file_name);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::string> queue_;
  std::map<std::string, Entry> entries_;
  bool busy_ = false;
  bool stopping_ = false;
  DeviceState state_ = DeviceState::kOpening;
  std::size_t attempts_ = 0;
  // Opened by the thread, closed by the destructor; voices start with mutex_ held, only once
  // a file has loaded, and so only once it is open.
  SoundDevice device_;
  // An SDL thread, not a std::thread: SDL frees what it keeps per thread (its error text) only
  // when one of its own threads ends.
  SDL_Thread* worker_ = nullptr;
};

}  // namespace squirmaloo
