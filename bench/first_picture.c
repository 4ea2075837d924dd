/* A second X client that says when a picture first shows on the screen: it grabs the root window
   through shared memory every POLL_MS milliseconds (1 unless set) and prints the CLOCK_REALTIME,
   in microseconds, of the first grab in which at least MIN pixels are of the colour RRGGBB. What
   is on the X screen is what a player sees: a window drawn on X11, or the output window of a
   compositor nested in the X server. Before it says "ready" it waits until fewer than MIN such
   pixels show, so a picture left by an earlier run does not count. With "then-change" it goes on
   and prints, on a second line, the time of the first grab in which the box those pixels span
   holds another picture: the program's next frame that differs (the game's first tick). With
   "then-key KEYSYM" it also types the key (pressed and released through XTest) right after the
   first picture's grab, so the second time is when the program's answer to it shows.
   Usage: first-picture RRGGBB MIN TIMEOUT_SECONDS [then-change | then-key KEYSYM].
   Exits 1 when the time is up. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <time.h>

static long long Now(clockid_t clock) {
  struct timespec now;
  clock_gettime(clock, &now);
  return (long long)now.tv_sec * 1000000 + now.tv_nsec / 1000;
}

static long Count(XImage* image, uint32_t colour) {
  long count = 0;
  for (int y = 0; y < image->height; ++y) {
    const uint32_t* row = (const uint32_t*)(image->data + (long)y * image->bytes_per_line);
    for (int x = 0; x < image->width; ++x) count += (row[x] & 0xFFFFFF) == colour;
  }
  return count;
}

struct Box {
  int left, top, right, bottom; /* right and bottom not included */
};

/* The smallest box holding every pixel of the colour. */
static struct Box Span(XImage* image, uint32_t colour) {
  struct Box box = {image->width, image->height, 0, 0};
  for (int y = 0; y < image->height; ++y) {
    const uint32_t* row = (const uint32_t*)(image->data + (long)y * image->bytes_per_line);
    for (int x = 0; x < image->width; ++x) {
      if ((row[x] & 0xFFFFFF) != colour) continue;
      if (x < box.left) box.left = x;
      if (y < box.top) box.top = y;
      if (x >= box.right) box.right = x + 1;
      if (y >= box.bottom) box.bottom = y + 1;
    }
  }
  return box;
}

/* FNV-1a over the box's pixels: equal pictures, equal sums. */
static uint64_t Sum(XImage* image, struct Box box) {
  uint64_t sum = 14695981039346656037ull;
  for (int y = box.top; y < box.bottom; ++y) {
    const uint32_t* row = (const uint32_t*)(image->data + (long)y * image->bytes_per_line);
    for (int x = box.left; x < box.right; ++x) sum = (sum ^ (row[x] & 0xFFFFFF)) * 1099511628211ull;
  }
  return sum;
}

int main(int argc, char** argv) {
  const int then_key = argc == 6 && strcmp(argv[4], "then-key") == 0;
  const int then_change = then_key || (argc == 5 && strcmp(argv[4], "then-change") == 0);
  if (argc != 4 && !then_change) {
    fprintf(stderr, "usage: first-picture RRGGBB MIN TIMEOUT_SECONDS [then-change | then-key KEYSYM]\n");
    return 2;
  }
  const uint32_t colour = (uint32_t)strtoul(argv[1], NULL, 16);
  const long least = strtol(argv[2], NULL, 10);
  const long long deadline = Now(CLOCK_MONOTONIC) + (long long)(atof(argv[3]) * 1e6);
  const char* poll = getenv("POLL_MS");
  const long poll_us = (long)((poll != NULL ? atof(poll) : 1.0) * 1000);

  Display* display = XOpenDisplay(NULL);
  if (display == NULL || !XShmQueryExtension(display)) {
    fprintf(stderr, "first-picture: no X display with shared memory\n");
    return 2;
  }
  KeyCode key = 0;
  if (then_key) {
    int event = 0, error = 0, major = 0, minor = 0;
    const KeySym keysym = XStringToKeysym(argv[5]);
    key = keysym == NoSymbol ? 0 : XKeysymToKeycode(display, keysym);
    if (key == 0 || !XTestQueryExtension(display, &event, &error, &major, &minor)) {
      fprintf(stderr, "first-picture: cannot type %s here (no such key, or no XTest)\n", argv[5]);
      return 2;
    }
  }
  const int screen = DefaultScreen(display);
  XShmSegmentInfo segment;
  XImage* image = XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen),
                                  ZPixmap, NULL, &segment, DisplayWidth(display, screen),
                                  DisplayHeight(display, screen));
  if (image == NULL || image->bits_per_pixel != 32) {
    fprintf(stderr, "first-picture: needs a screen of 32 bits a pixel\n");
    return 2;
  }
  segment.shmid = shmget(IPC_PRIVATE, (size_t)image->bytes_per_line * image->height, IPC_CREAT | 0600);
  segment.shmaddr = image->data = segment.shmid < 0 ? (char*)-1 : shmat(segment.shmid, NULL, 0);
  if (segment.shmaddr == (char*)-1) {
    perror("first-picture: shared memory for the grabs");
    return 2;
  }
  segment.readOnly = False;
  XShmAttach(display, &segment);
  XSync(display, False);
  shmctl(segment.shmid, IPC_RMID, NULL);  /* gone once both ends let go of it */

  int ready = 0;
  int shown = 0;
  struct Box box = {0, 0, 0, 0};
  uint64_t first_sum = 0;
  const struct timespec pause = {0, poll_us * 1000};
  while (Now(CLOCK_MONOTONIC) < deadline) {
    XShmGetImage(display, RootWindow(display, screen), image, 0, 0, AllPlanes);
    const long long grabbed = Now(CLOCK_REALTIME);
    if (shown) {
      if (Sum(image, box) != first_sum) {
        printf("%lld\n", grabbed);
        return 0;
      }
    } else if (!ready) {
      if (Count(image, colour) < least) {
        printf("ready\n");
        fflush(stdout);
        ready = 1;
      }
    } else if (Count(image, colour) >= least) {
      printf("%lld\n", grabbed);
      if (!then_change) return 0;
      fflush(stdout);
      shown = 1;
      box = Span(image, colour);
      first_sum = Sum(image, box);
      if (key != 0) {
        XTestFakeKeyEvent(display, key, True, CurrentTime);
        XTestFakeKeyEvent(display, key, False, CurrentTime);
        XFlush(display);
      }
    }
    nanosleep(&pause, NULL);
  }
  fprintf(stderr, "first-picture: no %s within %s s\n", shown ? "change after the first picture" : "picture", argv[3]);
  return 1;
}
