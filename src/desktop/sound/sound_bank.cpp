#include "desktop/sound/sound_bank.h"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "desktop/sound/sound_decode.h"
#include "desktop/system/data_folder.h"

namespace squirmaloo {

namespace {

// A play asked for while its file was still loading is started late only within this time; a
// sound much later than its event would be heard as belonging to something else.
constexpr std::chrono::milliseconds kLatestStart{250};

}  // namespace

SoundBank::SoundBank() {
  worker_ = SDL_CreateThread(
      [](void* bank) {
        static_cast<SoundBank*>(bank)->Work();
        return 0;
      },
      "sound", this);
  if (worker_ == nullptr) state_ = DeviceState::kMissing;  // no thread, no sound
}

SoundBank::~SoundBank() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  SDL_WaitThread(worker_, nullptr);
  // Before the samples go: closing stops every voice still playing them.
  device_.Close();
}

void SoundBank::Queue(const std::string& file_name, Entry& entry) {
  if (entry.queued || entry.loaded || state_ == DeviceState::kMissing) return;
  entry.queued = true;
  queue_.push_back(file_name);
  wake_.notify_one();
}

void SoundBank::Preload(const std::string& file_name) {
  const std::lock_guard lock(mutex_);
  Queue(file_name, entries_[file_name]);
}

void SoundBank::Play(const std::string& file_name, int channel) {
  const std::lock_guard lock(mutex_);
  if (state_ == DeviceState::kMissing) return;
  Entry& entry = entries_[file_name];
  if (entry.loaded) {
    // Playing on the file's own channel cuts off its previous play and starts again.
    device_.Start(channel, entry.samples);
    return;
  }
  entry.pending = PendingPlay{channel, Clock::now()};
  // A file that failed is only looked at again (its stamp compared), not read, unless it changed.
  Queue(file_name, entry);
}

void SoundBank::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return state_ != DeviceState::kOpening && queue_.empty() && !busy_; });
}

std::size_t SoundBank::attempts() {
  const std::lock_guard lock(mutex_);
  return attempts_;
}

void SoundBank::Work() {
  OpenDevice();
  std::unique_lock lock(mutex_);
  if (state_ == DeviceState::kMissing) return;
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    const std::string file_name = queue_.front();
    queue_.pop_front();
    busy_ = true;
    lock.unlock();
    LoadNow(file_name);
    lock.lock();
    busy_ = false;
    if (queue_.empty()) idle_.notify_all();
  }
}

// Runs on the thread, first: the files asked for meanwhile wait in the queue.
void SoundBank::OpenDevice() {
  const bool open = device_.Open();
  if (!open) std::fprintf(stderr, "squirmaloo: no audio device: the game plays silently\n");
  const std::lock_guard lock(mutex_);
  state_ = open ? DeviceState::kOpen : DeviceState::kMissing;
  if (!open) {
    queue_.clear();
    entries_.clear();
  }
  idle_.notify_all();
  // Whatever was queued meanwhile is there to be loaded now.
  wake_.notify_all();
}

// Runs on the thread, without the lock while it reads and decodes.
void SoundBank::LoadNow(const std::string& file_name) {
  const std::string path = DataFilePath(file_name);
  std::optional<FileStamp> failed;
  {
    const std::lock_guard lock(mutex_);
    failed = entries_[file_name].failed;
  }
  std::vector<std::int16_t> samples;
  FileStamp stamp;
  const bool unchanged = failed && StampOf(path) == *failed;
  if (unchanged) {
    stamp = *failed;
  } else {
    const SoundFileBytes read = ReadSoundFile(path);
    stamp = read.stamp;
    // The device only ever gets samples in its own format, whose size is bounded.
    if (read.bytes) {
      if (const auto decoded = DecodeSound(*read.bytes, device_.format())) {
        samples.resize(decoded->size() / sizeof(std::int16_t));
        std::memcpy(samples.data(), decoded->data(), samples.size() * sizeof(std::int16_t));
      }
    }
  }

  const std::lock_guard lock(mutex_);
  if (!unchanged) ++attempts_;
  Entry& entry = entries_[file_name];
  entry.queued = false;
  std::optional<PendingPlay> pending;
  std::swap(pending, entry.pending);
  if (samples.empty()) {
    entry.failed = stamp;
    return;
  }
  entry.loaded = true;
  entry.samples = std::move(samples);
  entry.failed.reset();
  if (pending && !stopping_ && Clock::now() - pending->asked <= kLatestStart) {
    device_.Start(pending->channel, entry.samples);
  }
}

}  // namespace squirmaloo
