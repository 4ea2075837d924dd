#include "desktop/window/x_errors.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <utility>

#include "desktop/window/display_name.h"
#include "desktop/window/x_cut.h"
#include "desktop/window/x_window.h"

namespace squirmaloo {

namespace {

XErrorHandler previous_handler = nullptr;
std::function<int()> last_word;
pthread_t video_thread;
std::atomic<bool> ending{false};
// Set and read on whichever thread reads an error from a connection.
std::atomic<unsigned long> watched_window{0};
std::atomic<bool> window_destroyed{false};

int LetGoneWindowPass(Display* display, XErrorEvent* error) {
  const unsigned long watched = watched_window.load();
  if (watched != 0 && error->resourceid == watched &&
      (error->error_code == BadWindow || error->error_code == BadDrawable)) {
    window_destroyed = true;
    return 0;
  }
  if (error->error_code == BadWindow) return 0;
  return previous_handler != nullptr ? previous_handler(display, error) : 0;
}

[[noreturn]] void EndAsTheConnectionBroke(Display* display) {
  // The game's state is the video thread's alone; there the game ends, whoever found the break.
  if (pthread_equal(pthread_self(), video_thread) == 0) {
    while (true) pause();
  }
  int status = 1;
  // Once: a last word that met the broken connection again ends here.
  if (!ending.exchange(true)) {
    status = last_word ? last_word() : 0;
    if (!XConnectionCutOnPurpose()) {
      status = std::max(status, 1);
      const char* name = display != nullptr ? DisplayString(display) : nullptr;
      std::fprintf(stderr, "squirmaloo: lost the X display \"%s\"\n",
                   ShownDisplayName(name != nullptr ? name : "").c_str());
    }
  }
  std::fflush(nullptr);
  // Not exit(): SDL's threads run on, and nothing of the program's is to be torn down now.
  _exit(status);
}

int OnConnectionBroken(Display* display) { EndAsTheConnectionBroke(display); }

#ifdef SQUIRMALOO_HAVE_X_EXIT_HANDLER
void OnConnectionBrokenExit(Display* display, void*) { EndAsTheConnectionBroke(display); }
#endif

}  // namespace

bool StartVideoLettingGoneWindowsPass() {
  // Xlib keeps one handler for the whole process, SDL's connections included; setting it needs
  // no display, so it is harmless on Wayland.
  if (previous_handler == nullptr) previous_handler = XSetErrorHandler(LetGoneWindowPass);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  // After SDL's start, which sets a handler of its own.
  video_thread = pthread_self();
  XSetIOErrorHandler(OnConnectionBroken);
  return true;
}

void EndThroughLastWord([[maybe_unused]] SDL_Window* window) {
#ifdef SQUIRMALOO_HAVE_X_EXIT_HANDLER
  if (const auto x = X11Of(window)) XSetIOErrorExitHandler(x->display, OnConnectionBrokenExit, nullptr);
#endif
}

int DuplicateXConnection(SDL_Window* window) {
  const auto x = X11Of(window);
  if (!x) return -1;
  return fcntl(ConnectionNumber(x->display), F_DUPFD_CLOEXEC, 0);
}

XConnectionLastWord::XConnectionLastWord(std::function<int()> word) { last_word = std::move(word); }

XConnectionLastWord::~XConnectionLastWord() { last_word = nullptr; }
void WatchForDestroyedWindow(unsigned long window) { watched_window = window; }

bool WindowDestroyed() { return window_destroyed.load(); }

}  // namespace squirmaloo
