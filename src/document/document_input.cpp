/*
 * Appends a document to the caller's text in blocks of up to 64 KiB; ReadDocumentAt picks the
 * stream and closes only a file it opened.
 */
#include "document/document_input.h"

#include <algorithm>
#include <cstring>

#include "document/replay_document.h"

namespace squirmaloo {

bool ReadDocumentInput(std::FILE* in, std::string& text) {
  char buffer[65536];
  while (text.size() <= kLongestDocument) {
    // At least 1, as the loop condition keeps the size within kLongestDocument; at exactly that
    // length one more byte is tried, which shows the text is too long.
    const std::size_t room = std::min(sizeof buffer, kLongestDocument + 1 - text.size());
    const std::size_t got = std::fread(buffer, 1, room, in);
    if (got == 0) break;
    if (const void* nul = std::memchr(buffer, '\0', got)) {
      // The + 1 keeps the NUL itself in the text.
      text.append(buffer, static_cast<std::size_t>(static_cast<const char*>(nul) - buffer) + 1);
      break;
    }
    text.append(buffer, got);
  }
  return std::ferror(in) == 0;
}

bool ReadDocumentAt(const std::string& path, std::string& text) {
  if (path == "-") return ReadDocumentInput(stdin, text);
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  const bool read = ReadDocumentInput(file, text);
  std::fclose(file);
  return read;
}

}  // namespace squirmaloo
