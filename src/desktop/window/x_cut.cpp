#include "desktop/window/x_cut.h"

#include <sys/socket.h>

#include <atomic>

namespace squirmaloo {

namespace {

std::atomic<bool> cut{false};

}  // namespace

void CutXConnection(int duplicate) {
  cut = true;
  // The socket itself, not just this duplicate: Xlib's own descriptor of it fails too.
  shutdown(duplicate, SHUT_RDWR);
}

bool XConnectionCutOnPurpose() { return cut; }

}  // namespace squirmaloo
