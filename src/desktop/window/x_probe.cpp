#include "desktop/window/x_probe.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <cerrno>

#include "desktop/window/x_window.h"

namespace squirmaloo {

namespace {

constexpr const char* kProbeKey = "squirmaloo-x-probe";
using Clock = std::chrono::steady_clock;

struct Probe {
  Display* display = nullptr;
  Window window = 0;
  Atom property = None;
  unsigned long serial = 0;  // of the question asked last
  bool asked = false;         // and not yet answered
};

Probe* ProbeOf(SDL_Window* window) { return static_cast<Probe*>(SDL_GetWindowData(window, kProbeKey)); }

// The server's answer to the question, an event about the property, is taken out of the queue.
Bool IsTheAnswer(Display*, XEvent* event, XPointer probe) {
  const auto* asked = reinterpret_cast<const Probe*>(probe);
  return event->type == PropertyNotify && event->xproperty.window == asked->window &&
                 event->xproperty.atom == asked->property
             ? True
             : False;
}

// Reads whatever the server has sent, without waiting: Xlib then knows the last request it has
// answered.
bool Answered(Probe& probe) {
  XEvent answer;
  XCheckIfEvent(probe.display, &answer, IsTheAnswer, reinterpret_cast<XPointer>(&probe));
  return LastKnownRequestProcessed(probe.display) >= probe.serial;
}

}  // namespace

void OpenXProbe(SDL_Window* window) {
  const auto x = X11Of(window);
  if (!x) return;
  auto* probe = new Probe;
  probe->display = x->display;
  probe->window = x->window;
  probe->property = XInternAtom(probe->display, "_SQUIRMALOO_ANSWER", False);
  SDL_SetWindowData(window, kProbeKey, probe);
}

void CloseXProbe(SDL_Window* window) {
  delete ProbeOf(window);
  SDL_SetWindowData(window, kProbeKey, nullptr);
}

bool XServerAnswers(SDL_Window* window, std::chrono::milliseconds patience) {
  Probe* probe = ProbeOf(window);
  if (probe == nullptr) return true;
  if (!probe->asked) {
    // Appending nothing changes nothing, and the server answers it with PropertyNotify (the
    // window's events are SDL's choice, which takes property changes).
    probe->serial = NextRequest(probe->display);
    XChangeProperty(probe->display, probe->window, probe->property, XA_STRING, 8, PropModeAppend, nullptr, 0);
    XFlush(probe->display);
    probe->asked = true;
  }
  const auto deadline = Clock::now() + patience;
  while (!Answered(*probe)) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd readable{ConnectionNumber(probe->display), POLLIN, 0};
    if (poll(&readable, 1, static_cast<int>(left)) < 0 && errno != EINTR) return false;
  }
  probe->asked = false;
  return true;
}

}  // namespace squirmaloo
