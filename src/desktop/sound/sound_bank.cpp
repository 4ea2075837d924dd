#include "desktop/sound/sound_bank.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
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
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  if (Mix_QuerySpec(&rate, &format, &channels) != 0) mixer_ = MixerFormat{rate, format, channels};
  worker_ = SDL_CreateThread(
      [](void* bank) {
        static_cast<SoundBank*>(bank)->Work();
        return 0;
      },
      "sound loading", this);
}

SoundBank::~SoundBank() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  SDL_WaitThread(worker_, nullptr);
  // Freeing a chunk stops every channel still playing it.
  for (auto& [name, entry] : entries_) Mix_FreeChunk(entry.chunk);
}

void SoundBank::Queue(const std::string& file_name, Entry& entry) {
  if (entry.queued || entry.chunk != nullptr) return;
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
  Entry& entry = entries_[file_name];
  if (entry.chunk != nullptr) {
    // Playing on the file's own channel cuts off its previous play and starts again.
    Mix_PlayChannel(channel, entry.chunk, 0);
    return;
  }
  entry.pending = PendingPlay{channel, Clock::now()};
  // A file that failed is only looked at again (its stamp compared), not read, unless it changed.
  Queue(file_name, entry);
}

void SoundBank::WaitUntilIdle() {
  if (worker_ == nullptr) return;  // no thread, no loading: every play stays silent
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

std::size_t SoundBank::attempts() {
  const std::lock_guard lock(mutex_);
  return attempts_;
}

void SoundBank::Work() {
  std::unique_lock lock(mutex_);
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

// Runs on the loading thread, without the lock while it reads and decodes.
void SoundBank::LoadNow(const std::string& file_name) {
  const std::string path = DataFilePath(file_name);
  std::optional<FileStamp> failed;
  {
    const std::lock_guard lock(mutex_);
    failed = entries_[file_name].failed;
  }
  Mix_Chunk* chunk = nullptr;
  std::vector<std::uint8_t> samples;
  FileStamp stamp;
  const bool unchanged = failed && StampOf(path) == *failed;
  if (unchanged) {
    stamp = *failed;
  } else {
    const SoundFileBytes read = ReadSoundFile(path);
    stamp = read.stamp;
    // The mixer only ever gets samples in its own format, whose size is bounded.
    if (read.bytes) {
      if (auto decoded = DecodeSound(*read.bytes, mixer_)) samples = std::move(*decoded);
    }
    if (!samples.empty()) chunk = Mix_QuickLoad_RAW(samples.data(), static_cast<Uint32>(samples.size()));
  }

  const std::lock_guard lock(mutex_);
  if (!unchanged) ++attempts_;
  Entry& entry = entries_[file_name];
  entry.queued = false;
  std::optional<PendingPlay> pending;
  std::swap(pending, entry.pending);
  if (chunk == nullptr) {
    entry.failed = stamp;
    return;
  }
  entry.chunk = chunk;
  entry.samples = std::move(samples);  // the same buffer: a vector's move keeps it
  entry.failed.reset();
  if (pending && !stopping_ && Clock::now() - pending->asked <= kLatestStart) {
    Mix_PlayChannel(pending->channel, chunk, 0);
  }
}

}  // namespace squirmaloo
