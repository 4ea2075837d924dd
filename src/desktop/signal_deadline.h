// A signal that ends the game (SIGINT, SIGTERM, and SIGHUP through it) does so through SDL's quit,
// in order and the record written; but a game held in a call on an X server that no longer
// answers (stopped, stuck) never got to it, and ignored every signal. So a signal also starts a
// deadline: if the game has not ended half a second later, its X connection is cut, the call it
// waits in fails, and it ends through its last word (window/x_errors.h), exit status as for the
// signal. Owned by RunGame, from before the window opens until the process ends.
#pragma once

#include <atomic>
#include <thread>

namespace squirmaloo {

class SignalDeadline {
 public:
  SignalDeadline();
  ~SignalDeadline();  // the watch ends; SDL's own handlers are put back (the default, once it quit)
  SignalDeadline(const SignalDeadline&) = delete;
  SignalDeadline& operator=(const SignalDeadline&) = delete;

  // Watches the ending signals from now on, through the handlers SDL has set (none set, none
  // watched), and takes `x_connection` (a duplicate, from DuplicateXConnection; -1 for none) to
  // cut. Called once SDL's video has started.
  void Watch(int x_connection);

 private:
  void Wait();

  int wake_[2] = {-1, -1};  // a byte for a signal ('s') or for the end of the watch ('q')
  std::atomic<int> x_connection_{-1};
  bool watching_ = false;
  std::thread waiter_;  // last: started once the pipe is made
};

}  // namespace squirmaloo
