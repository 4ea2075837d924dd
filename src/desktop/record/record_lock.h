// Only one game records to a file at a time: two overwrote each other's record every second, and
// one whole game was lost without a word. The lock is a hidden file beside the record, held for
// the game's life (system/file_lock.h). Called by RunGame before the record's first write.
#pragma once

#include <string>

#include "desktop/system/file_lock.h"

namespace squirmaloo {

// The lock file of the record at `record_path`: beside it, ".squirmaloo-lock-" and a hash of
// the record's name in 16 hexadecimal digits, so its name is as long whatever the record's.
std::string RecordLockPath(const std::string& record_path);

// Takes `lock` for the record at `record_path`; false, with one line on stderr, when another
// game holds it or the lock cannot be made.
bool LockRecord(FileLock& lock, const std::string& record_path);

}  // namespace squirmaloo
