#include "desktop/watched_game.h"

#include <cstdio>

#include "document/document_error.h"
#include "document/one_line.h"

namespace squirmaloo {

namespace {

// As the replay driver bounds its input: far above the largest document at the limits.
constexpr std::size_t kLongestDocument = std::size_t{256} << 20;

bool ReadAll(std::FILE* in, std::string& text) {
  char buffer[65536];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
    text.append(buffer, got);
    if (text.size() > kLongestDocument) return true;
  }
  return std::ferror(in) == 0;
}

}  // namespace

std::optional<ReplayDocument> ReadWatchedGame(const std::string& path, std::string& err) {
  std::string text;
  bool read = false;
  if (path == "-") {
    read = ReadAll(stdin, text);
  } else if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    read = ReadAll(file, text);
    std::fclose(file);
  }
  try {
    if (!read) throw DocumentError("cannot read file", path);
    if (text.size() > kLongestDocument) throw DocumentError("input longer than 256 MiB", "document");
    return ReadReplayDocument(text);
  } catch (const DocumentError& error) {
    err = "squirmaloo: " + OneLine(error.message()) + "\n";
  }
  return std::nullopt;
}

}  // namespace squirmaloo
