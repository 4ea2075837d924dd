/*
 * Reads the whole text, then parses it; a failure at either step leaves one line in `err` and
 * returns nothing.
 */
#include "desktop/watched_game.h"

#include "document/document_error.h"
#include "document/document_input.h"
#include "document/one_line.h"

namespace squirmaloo {

std::optional<ReplayDocument> ReadWatchedGame(const std::string& path, std::string& err) {
  std::string text;
  if (!ReadDocumentAt(path, text)) {
    err = "squirmaloo: cannot read file at " + OneLine(path) + "\n";
    return std::nullopt;
  }
  // Only DocumentError becomes a message here; any other exception passes to the caller.
  try {
    return ReadReplayDocument(text);
  } catch (const DocumentError& error) {
    err = "squirmaloo: " + OneLine(error.message()) + "\n";
  }
  return std::nullopt;
}

}  // namespace squirmaloo
