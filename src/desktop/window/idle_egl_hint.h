// Pointing SDL's Wayland driver at the game's EGL that draws nothing (idle_egl.c), so that no GL
// driver is loaded for a window the game presents through shared memory.
#pragma once

#include <filesystem>

namespace squirmaloo {

// The idle EGL library: beside the executable (the build folder), else in the installed library
// folder, `lib_from_executable` from the executable's; empty when neither has it.
std::filesystem::path IdleEglPath(const std::filesystem::path& executable_folder,
                                  const std::filesystem::path& lib_from_executable);

// Called on Wayland before the window is made: SDL is to load the idle EGL instead of the
// system's EGL and GL libraries. Libraries the player names in SDL_VIDEO_EGL_DRIVER and
// SDL_VIDEO_GL_DRIVER win; with the idle EGL not found, SDL loads the system's as it would anyway.
void UseIdleEgl();

}  // namespace squirmaloo
