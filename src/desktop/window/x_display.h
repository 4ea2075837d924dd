// Why an X display cannot be opened, in words: SDL only says that no video device is there, and
// Xlib prints the server's refusal on stderr by itself. Called by OpenGameWindow before SDL starts.
#pragma once

#include <optional>
#include <string>

namespace squirmaloo {

// Empty when the display opens; otherwise the reason, one line, e.g. "no X server at
// /tmp/.X11-unix/X7 (No such file or directory)". Gives up on a server that does not answer
// within kXServerPatience (x_answer.h).
std::optional<std::string> XDisplayProblem(const std::string& display_name);

}  // namespace squirmaloo
