// stuck-on-server: the game's window opened as the game opens it, with a last word (it prints
// "last word" and returns 0) and the signal deadline as RunGame sets them, then "ready", then
// XSync on the window's connection again and again, as any call SDL makes on the server may
// wait. It never looks at SDL's quit: only the deadline can end it, once a signal came while the
// server is stopped.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>

#include "desktop/hang_up.h"
#include "desktop/signal_deadline.h"
#include "desktop/window/window.h"
#include "desktop/window/x_errors.h"

int main() {
  const squirmaloo::XConnectionLastWord last_word([] {
    std::puts("last word");
    return 0;
  });
  squirmaloo::SignalDeadline deadline;
  squirmaloo::GameWindow opened;
  if (!squirmaloo::OpenGameWindow(opened, nullptr)) return 3;
  squirmaloo::TreatHangUpAsTerminate();
  deadline.Watch(squirmaloo::DuplicateXConnection(opened.window));
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(opened.window, &info) || info.subsystem != SDL_SYSWM_X11) return 4;
  std::puts("ready");
  std::fflush(stdout);
  while (true) {
    XSync(info.info.x11.display, False);
    usleep(10000);
  }
}
