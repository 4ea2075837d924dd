#include "desktop/system/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace squirmaloo {

namespace {

bool WriteAll(int fd, const std::string& content) {
  std::size_t written = 0;
  while (written < content.size()) {
    const ssize_t got = write(fd, content.data() + written, content.size() - written);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    written += static_cast<std::size_t>(got);
  }
  return true;
}

// The folder a path names its file in, so the temporary is renamed within one file system.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The process's umask, read without setting it (umask(2) can only be read by changing it).
mode_t CurrentUmask() {
  FILE* status = std::fopen("/proc/self/status", "re");
  if (status == nullptr) return 022;
  mode_t mask = 022;
  char line[256];
  while (std::fgets(line, sizeof line, status) != nullptr) {
    if (std::strncmp(line, "Umask:", 6) == 0) {
      mask = static_cast<mode_t>(std::strtoul(line + 6, nullptr, 8));
      break;
    }
  }
  std::fclose(status);
  return mask;
}

bool ReplaceableByFile(const std::string& path, std::string& error) {
  // A rename puts a regular file in place of whatever is there: a FIFO, a device, a link.
  struct stat status {};
  if (lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
    error = "not a regular file";
    return false;
  }
  return true;
}

}  // namespace

bool ReplaceFile(const std::string& path, const std::string& content, std::string& error) {
  if (!ReplaceableByFile(path, error)) return false;
  // Created anew under a name no one could have planted (exclusively, never through a link),
  // and of a length that does not grow with the file's own name.
  const std::string pattern = FolderOf(path) + "/.squirmaloo-record-XXXXXX";
  std::vector<char> temporary(pattern.begin(), pattern.end());
  temporary.push_back('\0');
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  // mkostemp makes it private; the record is an ordinary file, as the umask has files.
  static const mode_t mode = 0666 & ~CurrentUmask();
  const bool written = fchmod(fd, mode) == 0 && WriteAll(fd, content);
  const int write_errno = errno;
  const bool closed = close(fd) == 0;
  if (!written || !closed) {
    error = std::strerror(written ? errno : write_errno);
    unlink(temporary.data());
    return false;
  }
  if (std::rename(temporary.data(), path.c_str()) != 0) {
    error = std::strerror(errno);
    unlink(temporary.data());
    return false;
  }
  return true;
}

}  // namespace squirmaloo
