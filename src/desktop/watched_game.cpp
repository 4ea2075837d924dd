#include "desktop/watched_game.h"

#include <cstdio>

#include "document/document_error.h"
#include "document/document_input.h"
#include "document/one_line.h"

namespace squirmaloo {

std::optional<ReplayDocument> ReadWatchedGame(const std::string& path, std::string& err) {
  std::string text;
  bool read = false;
  if (path == "-") {
    read = ReadDocumentInput(stdin, text);
  } else if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    read = ReadDocumentInput(file, text);
    std::fclose(file);
  }
  if (!read) {
    err = "squirmaloo: cannot read file at " + OneLine(path) + "\n";
    return std::nullopt;
  }
  try {
    return ReadReplayDocument(text);
  } catch (const DocumentError& error) {
    err = "squirmaloo: " + OneLine(error.message()) + "\n";
  }
  return std::nullopt;
}

}  // namespace squirmaloo
