#include "desktop/window/idle_egl_hint.h"

#include <cstdlib>
#include <system_error>

#include "desktop/system/data_folder.h"

namespace squirmaloo {

namespace fs = std::filesystem;

fs::path IdleEglPath(const fs::path& executable_folder, const fs::path& lib_from_executable) {
  if (executable_folder.empty()) return {};
  // SQUIRMALOO_IDLE_EGL_FILE: the library's file name, from the build.
  for (const fs::path& candidate : {executable_folder / SQUIRMALOO_IDLE_EGL_FILE,
                                    executable_folder / lib_from_executable / SQUIRMALOO_IDLE_EGL_FILE}) {
    std::error_code error;
    if (fs::is_regular_file(candidate, error)) return candidate;
  }
  return {};
}

void UseIdleEgl() {
  // SQUIRMALOO_LIB_FROM_BIN: the install's library folder relative to its bin folder.
  const fs::path found = IdleEglPath(ExecutableFolder(), SQUIRMALOO_LIB_FROM_BIN);
  if (found.empty()) return;
  // SDL 2.26 reads both paths from the environment alone, when the window is made. Beside EGL it
  // loads a GL library for the GL calls it would make; those are never made, so it gets the same.
  setenv("SDL_VIDEO_EGL_DRIVER", found.c_str(), 0);
  setenv("SDL_VIDEO_GL_DRIVER", found.c_str(), 0);
}

}  // namespace squirmaloo
