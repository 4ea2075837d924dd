#include "desktop/settings/settings_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "desktop/settings/settings_text.h"
#include "desktop/system/atomic_file.h"
#include "document/one_line.h"

namespace squirmaloo {

namespace {

constexpr const char* kFile = "/squirmaloo/settings.ini";

// The file's text, when it is a regular file of at most kMaxSettingsBytes; opening never waits on
// a FIFO or a device.
std::optional<std::string> ReadSmallFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> text;
  struct stat info {};
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
      static_cast<std::uint64_t>(info.st_size) <= kMaxSettingsBytes) {
    text.emplace();
    char buffer[4096];
    // Read to its end, but never past the limit: a file may grow while it is read.
    while (text && text->size() <= kMaxSettingsBytes) {
      const ssize_t got = read(fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) text.reset();
      if (got <= 0) break;
      text->append(buffer, static_cast<std::size_t>(got));
    }
  }
  close(fd);
  return text;
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos || slash == 0 ? std::string() : path.substr(0, slash);
}

// The file's folder and the one above it (~/.config itself may not be there yet).
bool MakeFolders(const std::string& path, std::string& error) {
  const std::string folder = FolderOf(path);
  for (const std::string& made : {FolderOf(folder), folder}) {
    if (made.empty() || mkdir(made.c_str(), 0700) == 0 || errno == EEXIST) continue;
    error = std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace

std::string SettingsPath() {
  // Relative values are to be ignored, as the base directory rules say.
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config != nullptr && config[0] == '/') return config + std::string(kFile);
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return home + std::string("/.config") + kFile;
  return {};
}

SettingsStore::SettingsStore() { settings_.help_seen = true; }

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) {
  struct stat info {};
  if (path_.empty() || lstat(path_.c_str(), &info) == 0 || errno != ENOENT) {
    settings_.help_seen = true;
  }
  if (path_.empty()) return;
  if (const auto text = ReadSmallFile(path_)) {
    if (const auto read = ParseSettings(*text, settings_)) settings_ = *read;
  }
}

void SettingsStore::Change(const Settings& settings) {
  unwritten_.volume |= settings.volume != settings_.volume;
  unwritten_.muted |= settings.muted != settings_.muted;
  unwritten_.help_seen |= settings.help_seen != settings_.help_seen;
  unwritten_.window |= settings.window != settings_.window;
  settings_ = settings;
  if (path_.empty() || !unwritten_.Any()) return;
  // The file as another game may have left it; one that cannot be used is written afresh.
  Settings merged = settings_;
  if (const auto text = ReadSmallFile(path_)) {
    if (const auto read = ParseSettings(*text, settings_)) merged = *read;
  }
  if (unwritten_.volume) merged.volume = settings_.volume;
  if (unwritten_.muted) merged.muted = settings_.muted;
  if (unwritten_.help_seen) merged.help_seen = settings_.help_seen;
  if (unwritten_.window) merged.window = settings_.window;
  std::string error;
  if (MakeFolders(path_, error) && ReplaceFile(path_, SettingsText(merged), error)) {
    unwritten_ = {};
    return;
  }
  if (complained_) return;
  complained_ = true;
  std::fprintf(stderr, "squirmaloo: cannot keep the settings in %s (%s); playing on without\n",
               OneLine(path_).c_str(), error.c_str());
}

}  // namespace squirmaloo
