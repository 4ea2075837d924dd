// Writing the record off the event loop. At the limits a document is some 11 MB, and building
// and writing it took up to a quarter of a second, once a second, on the loop: the window froze.
// The loop hands over a copy of the game as it stands (a few milliseconds at the most) and this
// thread builds the document and replaces the file; the newest copy waiting replaces an older
// one not yet begun, since each holds all the one before did. Owned by the Recorder.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "document/recorded_game.h"
#include "playfield/playfield.h"

namespace squirmaloo {

// Replaces the file at `path` with `content`, or says why not in `error` (ReplaceFile).
using FileReplacer = std::function<bool(const std::string& path, const std::string& content, std::string& error)>;

class RecordWriter {
 public:
  RecordWriter(std::string path, FileReplacer replace);
  ~RecordWriter();  // writes what is waiting first
  RecordWriter(const RecordWriter&) = delete;
  RecordWriter& operator=(const RecordWriter&) = delete;

  // Starts writing this copy of the game once the write under way, if any, is done. A write
  // that fails says so on stderr at the start of a stretch of failures, unless `quiet`: its
  // caller tells of it.
  void Hand(RecordedGame game, Playfield field, bool ended, bool quiet = false);
  // Blocks until nothing waits to be written or is being written.
  void WaitUntilIdle();
  // Whether a write failed since the last call: what it held must be written again. `error`,
  // if given, is set to the last failure's reason.
  bool TakeFailure(std::string* error = nullptr);

 private:
  struct Copy {
    RecordedGame game;
    Playfield field;
    bool ended = false;
    bool quiet = false;
  };
  void Work();

  const std::string path_;
  const FileReplacer replace_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::optional<Copy> waiting_;
  bool writing_ = false;
  bool stopping_ = false;
  bool failed_ = false;
  bool failing_ = false;  // said once when writing starts to fail, not once a second
  std::string error_;  // the last failure's reason
  std::thread worker_;  // last: started once everything it reads is made
};

}  // namespace squirmaloo
