// A lock that lasts as long as the process holding it: flock on a small file of its own, which the
// kernel lets go of however the process ends, kill -9 included, so a lock file left behind by a
// killed game is simply taken again. Used by RunGame so that two games never record to one file.
#pragma once

#include <string>

namespace squirmaloo {

enum class Locking { kTaken, kHeldElsewhere, kFailed };

class FileLock {
 public:
  FileLock() = default;
  ~FileLock();  // removes the lock file, then lets go
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Takes the lock of the file at `path`, made if need be (never through a link), unless another
  // process holds it; kFailed sets `error` (the system's reason).
  Locking Take(const std::string& path, std::string& error);

 private:
  int fd_ = -1;
  std::string path_;
};

}  // namespace squirmaloo
