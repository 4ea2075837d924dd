/* A second X client that says when a picture first shows on the screen: it grabs the root window
   through shared memory every POLL_MS milliseconds (1 unless set) and prints the CLOCK_REALTIME,
   in microseconds, of the first grab in which at least MIN pixels are of the colour RRGGBB. What
   is on the X screen is what a player sees: a window drawn on X11, or the output window of a
   compositor nested in the X server. Before it says "ready" it waits until fewer than MIN such
   pixels show, so a picture left by an earlier run does not count.
   Usage: first-picture RRGGBB MIN TIMEOUT_SECONDS. Exits 1 when the time is up. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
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

int main(int argc, char** argv) {
  if (argc != 4) {
    fprintf(stderr, "usage: first-picture RRGGBB MIN TIMEOUT_SECONDS\n");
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
  const struct timespec pause = {0, poll_us * 1000};
  while (Now(CLOCK_MONOTONIC) < deadline) {
    XShmGetImage(display, RootWindow(display, screen), image, 0, 0, AllPlanes);
    const long long grabbed = Now(CLOCK_REALTIME);
    const long count = Count(image, colour);
    if (!ready) {
      if (count < least) {
        printf("ready\n");
        fflush(stdout);
        ready = 1;
      }
    } else if (count >= least) {
      printf("%lld\n", grabbed);
      return 0;
    }
    nanosleep(&pause, NULL);
  }
  fprintf(stderr, "first-picture: no picture of %06x within %s s\n", colour, argv[3]);
  return 1;
}
