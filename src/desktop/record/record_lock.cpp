/*
 * Makes the lock's path from the record's folder and a hash of its bare name, then takes that lock
 * and turns a refusal into one line on stderr.
 */
#include "desktop/record/record_lock.h"

#include <cstdint>
#include <cstdio>

#include "desktop/system/folder_of.h"
#include "document/one_line.h"

namespace squirmaloo {

std::string RecordLockPath(const std::string& record_path) {
  const std::size_t slash = record_path.rfind('/');
  const std::string folder = FolderOf(record_path);
  const std::string name = slash == std::string::npos ? record_path : record_path.substr(slash + 1);
  // FNV-1a: the same name gives the same lock in every build and every run.
  std::uint64_t hash = 14695981039346656037ull;
  // The cast keeps bytes above 127 from being sign-extended, so the hash is the same whether char
  // is signed or not.
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
  // For a folder of "/" the prefix is dropped, or the path would begin with two slashes.
  return (folder == "/" ? "" : folder) + "/.squirmaloo-lock-" + digits;
}

bool LockRecord(FileLock& lock, const std::string& record_path) {
  std::string error;
  switch (lock.Take(RecordLockPath(record_path), error)) {
    case Locking::kTaken:
      return true;
    case Locking::kHeldElsewhere:
      error = "another game is recording to it";
      break;
    case Locking::kFailed:
      // The text Take left in `error` is printed as it is.
      break;
  }
  std::fprintf(stderr, "squirmaloo: cannot record the game to %s: %s\n", OneLine(record_path).c_str(), error.c_str());
  return false;
}

}  // namespace squirmaloo
