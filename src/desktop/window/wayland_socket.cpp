/*
 * Works out the socket's path from the environment, then makes a real connection to it and closes
 * that at once, so the answer holds only for that moment.
 */
#include "desktop/window/wayland_socket.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace squirmaloo {

std::string WaylandSocketPath() {
  const char* name = std::getenv("WAYLAND_DISPLAY");
  const std::string display = name != nullptr && *name != '\0' ? name : "wayland-0";
  // Never empty here, since an empty variable also gives the default, so front() is valid.
  if (display.front() == '/') return display;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime == nullptr || *runtime == '\0') return {};
  return std::string(runtime) + "/" + display;
}

std::optional<std::string> WaylandSocketProblem() {
  const std::string path = WaylandSocketPath();
  if (path.empty()) return "XDG_RUNTIME_DIR is not set, so the Wayland socket cannot be found";
  sockaddr_un address{};
  // An equal length is refused too: the terminating zero needs a byte, which the zeroed address
  // supplies, as the memcpy leaves it out.
  if (path.size() >= sizeof address.sun_path) return "the Wayland socket's path is too long: " + path;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size());
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return std::string(std::strerror(errno));
  const bool connected =
      connect(fd, reinterpret_cast<const sockaddr*>(&address),
              static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + 1)) == 0;
  // Kept before close(), which may overwrite errno.
  const int error = errno;
  close(fd);
  if (connected) return std::nullopt;
  return "no Wayland compositor at " + path + " (" + std::strerror(error) + ")";
}

}  // namespace squirmaloo
