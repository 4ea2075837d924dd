#include "desktop/system/file_lock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace squirmaloo {

FileLock::~FileLock() {
  if (fd_ < 0) return;
  // Removed while still held: a process that opened it meanwhile finds, once it has the lock, that
  // the name leads elsewhere now, and takes the lock again under the name (see Take).
  unlink(path_.c_str());
  close(fd_);
}

Locking FileLock::Take(const std::string& path, std::string& error) {
  // A few rounds at most: each is lost only to a holder that removed the file just then.
  for (int round = 0; round < 8; ++round) {
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
    if (fd < 0) {
      error = std::strerror(errno);
      return Locking::kFailed;
    }
    int locked = 0;
    while ((locked = flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (locked != 0) {
      const int why = errno;
      close(fd);
      if (why == EWOULDBLOCK) return Locking::kHeldElsewhere;
      error = std::strerror(why);
      return Locking::kFailed;
    }
    struct stat held {};
    struct stat named {};
    if (fstat(fd, &held) == 0 && lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
        held.st_ino == named.st_ino) {
      fd_ = fd;
      path_ = path;
      return Locking::kTaken;
    }
    close(fd);
  }
  error = "the lock file keeps changing";
  return Locking::kFailed;
}

}  // namespace squirmaloo
