/*
 * Finds out whether an X server is stuck by speaking to it over a plain socket, without Xlib. The
 * display name leads to local socket addresses or to the TCP addresses of a host, and each one
 * tried goes through the same non-blocking connect, send and wait. An unreachable address passes
 * the turn to the next, while an answer or silence ends the search. These waits share one
 * deadline, fixed at the start, so trying several addresses does not multiply the patience.
 */
#include "desktop/window/x_answer.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace squirmaloo {

namespace {

using Clock = std::chrono::steady_clock;

enum class Outcome { kAnswered, kSilent, kUnreachable };

// Clamped at 0 because poll takes a negative timeout as no limit; at 0 it still reports what is
// ready already.
int MillisecondsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

// Waits for `events` on `fd` until the deadline, through interruptions.
bool Ready(int fd, short events, Clock::time_point deadline) {
  while (true) {
    pollfd waited{fd, events, 0};
    // Worked out afresh each round, so a signal after 2 of 5 seconds leaves a wait of 3, not
    // another 5.
    const int got = poll(&waited, 1, MillisecondsLeft(deadline));
    if (got > 0) return true;
    if (got == 0 || errno != EINTR) return false;
  }
}

// The first request of every X connection (little-endian, protocol 11.0, no authorisation): any
// server answers it at once, with a refusal if nothing else.
constexpr unsigned char kConnectionSetup[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};

Outcome Ask(const sockaddr* address, socklen_t length, Clock::time_point deadline) {
  const int fd = socket(address->sa_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return Outcome::kUnreachable;
  Outcome outcome = Outcome::kUnreachable;
  // A non-blocking connect may report EINPROGRESS; the socket turns writable when the attempt
  // ends, well or badly, and SO_ERROR then tells which.
  if (connect(fd, address, length) == 0 || errno == EINPROGRESS) {
    int error = 0;
    socklen_t size = sizeof error;
    if (!Ready(fd, POLLOUT, deadline)) {
      outcome = Outcome::kSilent;  // a host that never completes the connection
    } else if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0) {
      // MSG_NOSIGNAL keeps a connection the server has already closed from killing the process
      // with SIGPIPE; send fails instead.
      const bool sent = send(fd, kConnectionSetup, sizeof kConnectionSetup, MSG_NOSIGNAL) ==
                        static_cast<ssize_t>(sizeof kConnectionSetup);
      // A reply, or the server closing: either way it is not stuck.
      outcome = !sent || Ready(fd, POLLIN, deadline) ? Outcome::kAnswered : Outcome::kSilent;
    }
  }
  close(fd);
  return outcome;
}

// The local socket, first in the abstract namespace, as Xlib tries it.
Outcome AskLocal(int number, Clock::time_point deadline) {
  const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
  for (const bool abstract : {true, false}) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + (abstract ? 1 : 0), path.c_str(), path.size());
    // An abstract name starts with a NUL and its length is counted exactly: for display 0 that is
    // 17 characters plus 1, and a trailing zero would make a different name.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + (abstract ? 1 : 0));
    const Outcome outcome = Ask(reinterpret_cast<const sockaddr*>(&address), length, deadline);
    if (outcome != Outcome::kUnreachable) return outcome;
  }
  return Outcome::kUnreachable;
}

Outcome AskOverTcp(const std::string& host, int number, Clock::time_point deadline) {
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(6000 + number).c_str(), &hints, &found) != 0) {
    return Outcome::kUnreachable;
  }
  Outcome outcome = Outcome::kUnreachable;
  for (const addrinfo* at = found; at != nullptr && outcome == Outcome::kUnreachable; at = at->ai_next) {
    outcome = Ask(at->ai_addr, at->ai_addrlen, deadline);
  }
  freeaddrinfo(found);
  return outcome;
}

}  // namespace

bool XServerSilent(const DisplayName& display, std::chrono::milliseconds patience) {
  const Clock::time_point deadline = Clock::now() + patience;
  const bool local = display.host.empty() || display.host == "unix";
  const Outcome outcome = local ? AskLocal(display.number, deadline) : AskOverTcp(display.host, display.number, deadline);
  return outcome == Outcome::kSilent;
}

}  // namespace squirmaloo
