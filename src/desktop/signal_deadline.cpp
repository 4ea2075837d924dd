#include "desktop/signal_deadline.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "desktop/window/x_cut.h"

namespace squirmaloo {

namespace {

constexpr std::chrono::milliseconds kGrace{500};
constexpr int kEndingSignals[] = {SIGINT, SIGTERM};

struct sigaction handlers_found[2];  // SDL's, as Watch found them
int wake_signal = -1;  // the pipe's end a signal writes to

bool IsAHandler(const struct sigaction& action) {
  return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler != SIG_DFL && action.sa_handler != SIG_IGN;
}

// SDL's handler first (it asks for the quit), then the watch is told. Both are async-signal-safe.
void OnEndingSignal(int signal) {
  const int saved_errno = errno;
  for (int i = 0; i < 2; ++i) {
    if (kEndingSignals[i] == signal && IsAHandler(handlers_found[i])) handlers_found[i].sa_handler(signal);
  }
  const char signalled = 's';
  (void)!write(wake_signal, &signalled, 1);
  errno = saved_errno;
}

// Waits for a byte on `fd` for at most `timeout` (for ever when negative); 0 when none came.
char Next(int fd, int timeout_ms) {
  pollfd readable{fd, POLLIN, 0};
  while (true) {
    const int got = poll(&readable, 1, timeout_ms);
    if (got < 0 && errno == EINTR) continue;
    char byte = 0;
    if (got > 0 && read(fd, &byte, 1) == 1) return byte;
    return 0;
  }
}

}  // namespace

SignalDeadline::SignalDeadline() {
  if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) return;
  waiter_ = std::thread([this] { Wait(); });
}

SignalDeadline::~SignalDeadline() {
  if (watching_) {
    // Once SDL has quit, the handlers it set would only set its flag; SDL would have put back
    // the default had it found its own.
    const bool sdl_runs = SDL_WasInit(SDL_INIT_EVENTS) != 0;
    for (int i = 0; i < 2; ++i) {
      struct sigaction back = handlers_found[i];
      if (!sdl_runs) back.sa_handler = SIG_DFL;
      sigaction(kEndingSignals[i], &back, nullptr);
    }
  }
  if (waiter_.joinable()) {
    const char ended = 'q';
    (void)!write(wake_[1], &ended, 1);
    waiter_.join();
  }
  for (const int end : wake_) {
    if (end >= 0) close(end);
  }
  if (x_connection_ >= 0) close(x_connection_);
}

void SignalDeadline::Watch(int x_connection) {
  x_connection_ = x_connection;
  if (!waiter_.joinable()) return;
  wake_signal = wake_[1];
  for (int i = 0; i < 2; ++i) {
    sigaction(kEndingSignals[i], nullptr, &handlers_found[i]);
    if (!IsAHandler(handlers_found[i])) continue;
    struct sigaction watched = handlers_found[i];
    watched.sa_handler = OnEndingSignal;
    sigaction(kEndingSignals[i], &watched, nullptr);
    watching_ = true;
  }
}

void SignalDeadline::Wait() {
  char byte = 0;
  while ((byte = Next(wake_[0], -1)) == 0) {
  }
  if (byte == 'q') return;
  // Signalled: the game has this long to end by itself.
  const auto deadline = std::chrono::steady_clock::now() + kGrace;
  while (true) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) break;
    if (Next(wake_[0], static_cast<int>(left)) == 'q') return;
  }
  if (const int connection = x_connection_; connection >= 0) CutXConnection(connection);
  // The game now ends through its last word, with this thread still here, as through the watch's
  // own end.
  while (Next(wake_[0], -1) != 'q') {
  }
}

}  // namespace squirmaloo
