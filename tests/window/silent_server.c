/* silent-server unix|tcp: listens where an X server would, as a stuck one does: it accepts every
 * connection and never says a word. Prints the display it serves (":N" or "127.0.0.1:N") on
 * its first line, then runs until killed. For unix it takes a free display number in the
 * abstract namespace, so no file is left behind. */
#include <netinet/in.h>
#include <stddef.h>
#include <stdio.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

static int listen_unix(void) {
  for (int number = 200; number < 60000; ++number) {
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    struct sockaddr_un address;
    memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    int length = snprintf(address.sun_path + 1, sizeof address.sun_path - 1, "/tmp/.X11-unix/X%d", number);
    char path[64];
    snprintf(path, sizeof path, "/tmp/.X11-unix/X%d", number);
    /* A number whose socket file exists belongs to a real server. */
    if (access(path, F_OK) != 0 &&
        bind(fd, (struct sockaddr*)&address, (socklen_t)(offsetof(struct sockaddr_un, sun_path) + 1 + length)) == 0 &&
        listen(fd, 16) == 0) {
      printf(":%d\n", number);
      return fd;
    }
    close(fd);
  }
  return -1;
}

static int listen_tcp(void) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  struct sockaddr_in address;
  memset(&address, 0, sizeof address);
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (bind(fd, (struct sockaddr*)&address, sizeof address) != 0 || listen(fd, 16) != 0 ||
      getsockname(fd, (struct sockaddr*)&address, &size) != 0 || ntohs(address.sin_port) <= 6000) {
    return -1;
  }
  printf("127.0.0.1:%d\n", ntohs(address.sin_port) - 6000);
  return fd;
}

int main(int argc, char** argv) {
  int fd = argc == 2 && strcmp(argv[1], "tcp") == 0 ? listen_tcp() : listen_unix();
  if (fd < 0) {
    perror("silent-server");
    return 1;
  }
  fflush(stdout);
  for (;;) {
    int client = accept(fd, NULL, NULL);
    (void)client; /* held open, never written to */
  }
}
