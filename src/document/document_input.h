// A replay document's bytes read from a file or a stream, for every reader of one (the replay
// driver, the game's --watch): every byte up to the end, for a document is judged whole, never by
// a prefix; but no further than the first byte that makes the input bad whatever follows (a NUL,
// one past kLongestDocument), so /dev/zero or an endless stream is told at once, in bounded
// memory. ReadReplayDocument then says why.
#pragma once

#include <cstdio>
#include <string>

namespace squirmaloo {

// False when reading failed.
bool ReadDocumentInput(std::FILE* in, std::string& text);

// The same from the file at `path`, or from standard input for "-"; false when it could not be
// opened or read.
bool ReadDocumentAt(const std::string& path, std::string& text);

}  // namespace squirmaloo
