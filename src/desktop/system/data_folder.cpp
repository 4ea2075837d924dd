#include "desktop/system/data_folder.h"

#include <SDL.h>

#include <system_error>

namespace squirmaloo {

namespace {

namespace fs = std::filesystem;

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

// Only a name with no folder in it is looked for in the game's folders: "../x.wav" would reach
// out of them.
bool BareName(const std::string& file_name) {
  return !file_name.empty() && file_name != "." && file_name != ".." &&
         file_name.find('/') == std::string::npos;
}

}  // namespace

const fs::path& ExecutableFolder() {
  static const fs::path folder = [] {
    fs::path found;
    if (char* base = SDL_GetBasePath()) {
      found = base;
      SDL_free(base);
    }
    return found;
  }();
  return folder;
}

std::string DataFilePath(const std::string& file_name, const fs::path& executable_folder,
                         const fs::path& data_from_executable) {
  if (Exists(file_name) || executable_folder.empty() || !BareName(file_name)) return file_name;
  // The build puts the sounds beside the game, so the game started from anywhere has them.
  const fs::path beside = executable_folder / file_name;
  if (Exists(beside)) return beside.string();
  const fs::path installed = executable_folder / data_from_executable / file_name;
  return Exists(installed) ? installed.string() : file_name;
}

std::string DataFilePath(const std::string& file_name) {
  // SQUIRMALOO_DATA_FROM_BIN: the install's data folder relative to its bin folder, from the build.
  return DataFilePath(file_name, ExecutableFolder(), SQUIRMALOO_DATA_FROM_BIN);
}

}  // namespace squirmaloo
