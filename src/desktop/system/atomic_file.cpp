#include "desktop/system/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include "desktop/system/folder_of.h"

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

// Created anew under a name no one could have planted (exclusively, never through a link),
// and of a length that does not grow with the file's own name, then renamed over the file.
bool ReplaceFromNamed(const std::string& folder, const std::string& path, const std::string& content,
                      std::string& error) {
  const std::string pattern = folder + "/.squirmaloo-record-XXXXXX";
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

bool ReplaceableByFile(const std::string& path, std::string& error) {
  // A rename puts a regular file in place of whatever is there: a FIFO, a device, a link.
  struct stat status {};
  if (lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
    error = "not a regular file";
    return false;
  }
  return true;
}

// A name for the temporary, chosen anew, in the pattern mkostemp fills (see ReplaceFromNamed);
// empty when no random bytes could be had.
std::string TemporaryName(const std::string& folder) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  unsigned char random[6] = {};
  if (getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) return {};
  std::string name = folder + "/.squirmaloo-record-";
  for (const unsigned char byte : random) name += kLetters[byte % (sizeof kLetters - 1)];
  return name;
}

// The content written into an unnamed file of the folder (O_TMPFILE), then linked under a fresh
// name (never over one that is there) and renamed over the file. Where it cannot be linked (no
// /proc), written again as a named temporary.
bool ReplaceFromUnnamed(int fd, const std::string& folder, const std::string& path, const std::string& content,
                        std::string& error) {
  if (!WriteAll(fd, content)) {
    error = std::strerror(errno);
    close(fd);
    return false;
  }
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  std::string temporary;
  int linked = -1;
  int link_errno = ENOENT;
  for (int attempt = 0; attempt < 100 && linked != 0; ++attempt) {
    temporary = TemporaryName(folder);
    if (temporary.empty()) break;
    linked = linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW);
    link_errno = errno;
    if (linked != 0 && link_errno != EEXIST) break;
  }
  const bool closed = close(fd) == 0;
  if (linked != 0) {
    if (link_errno == ENOENT) return ReplaceFromNamed(folder, path, content, error);
    error = std::strerror(link_errno);
    return false;
  }
  if (!closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
    error = std::strerror(errno);
    unlink(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace

bool ReplaceFile(const std::string& path, const std::string& content, std::string& error) {
  if (!ReplaceableByFile(path, error)) return false;
  // In the file's own folder, so the rename stays within one file system.
  const std::string folder = FolderOf(path);
  // Unnamed while it is written, where the file system allows: a game killed then leaves nothing
  // behind. It is named only to be renamed over the file at once.
  const int unnamed = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (unnamed >= 0) return ReplaceFromUnnamed(unnamed, folder, path, content, error);
  return ReplaceFromNamed(folder, path, content, error);
}

}  // namespace squirmaloo
