#include "desktop/box/zenity_box.h"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace squirmaloo {

namespace {

// Looked up before forking: the child may only make async-signal-safe calls.
std::string FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path != nullptr ? path : "/usr/bin:/bin");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    if (folder.empty()) continue;
    const std::string candidate = folder + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

// How long the game sleeps between looks at the box and at its own event queue.
constexpr Uint32 kPollMilliseconds = 20;

// The exit status the child gives when zenity could not be run at all.
constexpr int kNotRun = 127;

enum class Box { Up, Gone, NeverShown };

Box Look(pid_t child) {
  int status = 0;
  const pid_t done = waitpid(child, &status, WNOHANG);
  if (done == 0 || (done < 0 && errno == EINTR)) return Box::Up;
  if (done == child && WIFEXITED(status) && WEXITSTATUS(status) == kNotRun) return Box::NeverShown;
  return Box::Gone;
}

}  // namespace

bool ShowZenityBox(const std::string& title, const std::string& text) {
  const std::string zenity = FindOnPath("zenity");
  if (zenity.empty()) return false;
  const std::string title_option = "--title=" + title;
  const std::string text_option = "--text=" + text;
  std::vector<char*> argv{const_cast<char*>(zenity.c_str()), const_cast<char*>("--info"),
                          const_cast<char*>("--no-markup"), const_cast<char*>("--no-wrap"),
                          const_cast<char*>("--ok-label=OK"),
                          const_cast<char*>(title_option.c_str()),
                          const_cast<char*>(text_option.c_str()), nullptr};
  const pid_t game = getpid();
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    // The box goes when the game does, however it ends.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != game) _exit(kNotRun);
    // Toolkit warnings are no business of the game's terminal.
    const int quiet = open("/dev/null", O_RDWR);
    if (quiet >= 0) {
      dup2(quiet, STDIN_FILENO);
      dup2(quiet, STDOUT_FILENO);
      dup2(quiet, STDERR_FILENO);
    }
    execv(argv[0], argv.data());
    _exit(kNotRun);
  }
  for (;;) {
    switch (Look(child)) {
      case Box::Up:
        break;
      case Box::Gone:
        return true;
      case Box::NeverShown:
        return false;
    }
    // Pumping also answers the compositor's pings, so the game's window is not taken for hung.
    SDL_PumpEvents();
    if (SDL_HasEvent(SDL_QUIT)) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      return true;
    }
    SDL_Delay(kPollMilliseconds);
  }
}

}  // namespace squirmaloo
