/*
 * Turns a display name into the reason why it cannot be opened, or into nothing when it can. The
 * name is parsed and its server probed with a time limit first, then Xlib makes a real trial
 * connection, closed again at once, with stderr diverted into a temporary file. If that fails,
 * what Xlib printed serves as the reason; when it printed nothing, the local socket or the host
 * name is examined to find one.
 */
#include "desktop/window/x_display.h"

#include <X11/Xlib.h>
#include <netdb.h>
#include <stdio.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "desktop/window/display_name.h"
#include "desktop/window/x_answer.h"

namespace squirmaloo {

namespace {

// Opens the display with Xlib's own complaints caught instead of printed: they are the reason.
bool OpenCatchingComplaints(const std::string& name, std::string& complaints) {
  // Text already buffered must go out first, or it would land in the temporary file and be taken
  // for a complaint.
  std::fflush(stderr);
  FILE* caught = std::tmpfile();
  const int saved = caught != nullptr ? dup(STDERR_FILENO) : -1;
  if (saved >= 0) dup2(fileno(caught), STDERR_FILENO);
  Display* display = XOpenDisplay(name.c_str());
  std::fflush(stderr);
  if (saved >= 0) {
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::rewind(caught);
    char buffer[512];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, caught)) > 0) complaints.append(buffer, got);
  }
  if (caught != nullptr) std::fclose(caught);
  if (display == nullptr) return false;
  XCloseDisplay(display);
  return true;
}

// The complaints as one line: line breaks become "; ", controls are dropped.
std::string ComplaintsLine(const std::string& text) {
  std::string line;
  for (const char c : text) {
    if (c == '\n' || c == '\r') {
      // Two breaks in a row give one separator, since the line then already ends in a space:
      // "a\n\nb" becomes "a; b".
      if (!line.empty() && line.back() != ' ') line += "; ";
    } else if (static_cast<unsigned char>(c) >= 0x20) {
      line += c;
    }
  }
  while (!line.empty() && (line.back() == ' ' || line.back() == ';')) line.pop_back();
  return line;
}

// Tries the local socket of display `number`, first in the abstract namespace as Xlib does.
std::string LocalSocketProblem(int number) {
  const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
  int error = 0;
  for (const bool abstract : {true, false}) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return std::strerror(errno);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + (abstract ? 1 : 0), path.c_str(), path.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + (abstract ? 1 : 0));
    const bool connected = connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    // Kept before close can change errno. The second round overwrites the first, so the reason
    // given is that of the socket file.
    if (!abstract || !connected) error = errno;
    close(fd);
    if (connected) return "the X server at " + path + " refused the connection";
  }
  return "no X server at " + path + " (" + std::strerror(error) + ")";
}

}  // namespace

std::optional<std::string> XDisplayProblem(const std::string& display_name) {
  // Past any real length Xlib is not even asked.
  if (display_name.size() > kLongestDisplayName) return "not a display name";
  const std::optional<DisplayName> parsed = ParseDisplayName(display_name);
  if (parsed && XServerSilent(*parsed, kXServerPatience)) return "the X server does not answer";
  std::string complaints;
  if (OpenCatchingComplaints(display_name, complaints)) return std::nullopt;
  const std::string said = ComplaintsLine(complaints);

  // No host (or "unix") is this machine's socket.
  if (!parsed) return "not a display name";
  if (!said.empty()) return "the X server refused the connection: " + said;
  if (parsed->host.empty() || parsed->host == "unix") return LocalSocketProblem(parsed->number);
  addrinfo* found = nullptr;
  // Resolving the name tells the last two cases apart: an unknown host, or a known one without a
  // server, where display 1 means port 6001.
  if (getaddrinfo(parsed->host.c_str(), nullptr, nullptr, &found) != 0) return "unknown host " + parsed->host;
  freeaddrinfo(found);
  return "no X server answers on " + parsed->host + " (port " + std::to_string(6000 + parsed->number) + ")";
}

}  // namespace squirmaloo
