/*
 * Latches SIGINT or SIGTERM into a polled flag that is never cleared.
 */
#include "desktop/stop_signals.h"

#include <csignal>

namespace squirmaloo {

namespace {

volatile std::sig_atomic_t stop_requested = 0;

void OnStopSignal(int) { stop_requested = 1; }

}  // namespace

void CatchStopSignals() {
  struct sigaction action = {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  // SA_RESETHAND restores the signal's default action once caught; SA_RESTART resumes many
  // interrupted system calls.
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool StopRequested() { return stop_requested != 0; }

}  // namespace squirmaloo
