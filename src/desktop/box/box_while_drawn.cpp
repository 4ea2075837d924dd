#include "desktop/box/box_while_drawn.h"

#include <atomic>
#include <thread>

#include "desktop/box/box_window.h"
#include "desktop/window/window.h"

namespace squirmaloo {

namespace {

// How often the loop looks whether the box has gone, or has appeared, while no event comes.
constexpr int kLookEveryMs = 30;

bool NeedsPicture(const SDL_Event& event) {
  if (event.type != SDL_WINDOWEVENT) return false;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return true;
    default:
      return false;
  }
}

}  // namespace

void ShowBoxWhileDrawn(SDL_Window* window, const std::string& text, const MessageBoxFunction& show_box,
                       const std::function<void()>& redraw) {
  // The picture of the state the box is shown over: every part where the last step left it.
  // The step that ends the game is drawn by nothing else.
  redraw();
  // On Wayland the compositor keeps that frame by itself, and the box (zenity) watches the
  // game's own events while it waits, which only the thread that opened the window may do.
  if (OnWayland()) {
    show_box(window, text);
    return;
  }
  std::atomic<bool> dismissed = false;
  std::thread box([&] {
    show_box(window, text);
    // SDL frees its per-thread error text only for threads it made itself.
    SDL_TLSCleanup();
    dismissed = true;
  });
  BoxWindow box_window(window);
  while (!dismissed) {
    box_window.Find();
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, kLookEveryMs) == 0) continue;
    bool picture = false;
    // Keys, clicks and the rest are dropped: the game takes nothing while the box is open. A
    // quit request (the window closed, SIGTERM) closes the box, and the game ends as after OK.
    do {
      picture = picture || NeedsPicture(event);
      if (event.type == SDL_QUIT) box_window.Close();
    } while (SDL_PollEvent(&event) != 0);
    if (picture) {
      redraw();
      box_window.Raise();
    }
  }
  box.join();
}

}  // namespace squirmaloo
