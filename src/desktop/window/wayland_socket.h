// Where the Wayland compositor's socket is, as libwayland finds it, and why it cannot be reached,
// in words: SDL only falls back to the other drivers and then finds no display at all. Called by
// OpenGameWindow before SDL starts, and for the line that says a compositor was lost.
#pragma once

#include <optional>
#include <string>

namespace squirmaloo {

// WAYLAND_DISPLAY (or "wayland-0"), under XDG_RUNTIME_DIR unless it is a path itself. Empty
// when it is relative and XDG_RUNTIME_DIR is not set.
std::string WaylandSocketPath();

// Empty when something listens at the socket; otherwise the reason, one line, e.g. "no Wayland
// compositor at /run/user/1000/wayland-1 (No such file or directory)".
std::optional<std::string> WaylandSocketProblem();

}  // namespace squirmaloo
