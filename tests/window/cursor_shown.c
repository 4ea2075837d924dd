/* cursor-shown: how many pixels of the pointer's current image are not transparent (0: the
   pointer is hidden), as XFixes gives it for the display named by DISPLAY. */
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <stdio.h>

int main(void) {
  Display* display = XOpenDisplay(NULL);
  if (display == NULL) return 2;
  int event_base = 0;
  int error_base = 0;
  if (!XFixesQueryExtension(display, &event_base, &error_base)) return 3;
  XFixesCursorImage* image = XFixesGetCursorImage(display);
  if (image == NULL) return 4;
  long shown = 0;
  for (long i = 0; i < (long)image->width * image->height; ++i) {
    if ((image->pixels[i] >> 24) != 0) ++shown;
  }
  printf("%ld\n", shown);
  XFree(image);
  XCloseDisplay(display);
  return 0;
}
