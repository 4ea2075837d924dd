// The folder a path names its file in: "." for a bare name, "/" for a file at the root.
#pragma once

#include <string>

namespace squirmaloo {

inline std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace squirmaloo
