/* wm-fullscreen WINDOW add|remove: asks the window manager to take WINDOW (a decimal id, as
   xdotool gives it) in or out of fullscreen, as a pager or a window manager's own key does: a
   _NET_WM_STATE message to the root window, the game itself not asked. */
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char** argv) {
  if (argc != 3 || (strcmp(argv[2], "add") != 0 && strcmp(argv[2], "remove") != 0)) {
    fprintf(stderr, "usage: wm-fullscreen WINDOW add|remove\n");
    return 2;
  }
  Display* display = XOpenDisplay(NULL);
  if (display == NULL) return 1;
  XEvent event;
  memset(&event, 0, sizeof event);
  event.xclient.type = ClientMessage;
  event.xclient.window = (Window)strtoul(argv[1], NULL, 10);
  event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = strcmp(argv[2], "add") == 0 ? 1 : 0;
  event.xclient.data.l[1] = (long)XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  event.xclient.data.l[3] = 2; /* from a pager */
  XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XCloseDisplay(display);
  return 0;
}
