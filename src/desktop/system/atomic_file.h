// Replacing a file's whole content so that a reader, or a game killed half-way, only ever finds
// the old content or the new one: written beside it under another name, then renamed over it.
// Where the file system allows, the new content is written unnamed (O_TMPFILE) and named only to
// be renamed at once, so a game killed while writing leaves no temporary beside the file.
#pragma once

#include <string>

namespace squirmaloo {

// Returns false and sets `error` (the system's reason) when the file could not be replaced,
// and never replaces what is not a regular file.
bool ReplaceFile(const std::string& path, const std::string& content, std::string& error);

}  // namespace squirmaloo
