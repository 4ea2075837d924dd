#include "desktop/window/decor_minimise.h"

#include <dlfcn.h>

#include <atomic>

struct libdecor_frame;

namespace {

std::atomic<bool> minimise_requested{false};

using SetMinimized = void (*)(libdecor_frame*);

// libdecor's own function, from the library SDL has loaded (and not this program's).
SetMinimized LibdecorsOwn() {
  void* library = dlopen("libdecor-0.so.0", RTLD_LAZY | RTLD_NOLOAD);
  return library != nullptr ? reinterpret_cast<SetMinimized>(dlsym(library, "libdecor_frame_set_minimized")) : nullptr;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void libdecor_frame_set_minimized(libdecor_frame* frame) {
  static const SetMinimized own = LibdecorsOwn();
  if (own != nullptr) own(frame);
  minimise_requested = true;
}

namespace squirmaloo {

bool TakeMinimiseRequest() { return minimise_requested.exchange(false); }

}  // namespace squirmaloo
