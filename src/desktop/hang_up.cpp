#include "desktop/hang_up.h"

#include <signal.h>

namespace squirmaloo {

namespace {

// raise is async-signal-safe: SIGTERM's handler (SDL's, turning it into a quit event) runs, or,
// where there is none, SIGTERM ends the program as it would have.
void OnHangUp(int) { raise(SIGTERM); }

}  // namespace

void TreatHangUpAsTerminate() {
  struct sigaction action {};
  action.sa_handler = OnHangUp;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGHUP, &action, nullptr);
}

}  // namespace squirmaloo
