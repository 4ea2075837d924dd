// Where the game's own files (its sounds) are opened from: the working directory first, as the game
// always has, so a player's files placed there win; then the executable's own folder, where the
// build puts them, so a built game started from anywhere has them; then the data folder the game
// is installed with, found from the executable, so the installed game has them from any folder.
#pragma once

#include <filesystem>
#include <string>

namespace squirmaloo {

// The folder of the running executable (empty if SDL cannot tell), read once: a package upgrade
// may replace the file while the game runs.
const std::filesystem::path& ExecutableFolder();

// The path to open for the file known by its bare name: the bare name itself when the working
// directory has it, else its copy beside the executable, else its copy in the installed data
// folder, else the bare name (which then fails to open like any missing file). A name with a
// folder in it is only ever the working directory's. Called by the sound service at each load.
std::string DataFilePath(const std::string& file_name);

// The same lookup with the executable's folder and the data folder relative to it given.
std::string DataFilePath(const std::string& file_name, const std::filesystem::path& executable_folder,
                         const std::filesystem::path& data_from_executable);

}  // namespace squirmaloo
