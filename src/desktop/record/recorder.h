// `--record FILE`: writes the game being played (the session's record of it) to FILE as a
// replay document, at least once a second while anything happens and once more when the game
// ends, so a game killed hard loses at most its last second. Called by the event loop.
// The once-a-second writes are made by a thread of their own (record_writer.h); the last one,
// when the game ends, is whole on disk before Finish returns.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "desktop/record/record_writer.h"
#include "desktop/system/atomic_file.h"
#include "document/recorded_game.h"
#include "playfield/playfield.h"

namespace squirmaloo {

class Recorder {
 public:
  // Records nothing until Start. `replace` writes a file whole (tests may watch or hold it).
  explicit Recorder(FileReplacer replace = ReplaceFile);

  // Writes the document of a game not yet begun. Returns false, with one line on stderr,
  // when FILE cannot be written; the game must then not start.
  bool Start(const std::string& path, const RecordedGame& game, const Playfield& field);

  // When the next write of `game` is due (SDL ticks), if anything waits to be written.
  std::optional<std::uint64_t> NextSave(const RecordedGame& game) const;
  // Writes if a write is due at `now`.
  void SaveIfDue(std::uint64_t now, const RecordedGame& game, const Playfield& field);
  // Writes the game as it ended: `ended` when the game itself ended the program. Returns
  // whether the file holds it now; a failure is left for Close to tell.
  bool Finish(const RecordedGame& game, const Playfield& field, bool ended);
  // Finish for the last time, as the game ends: false, with one line on stderr naming the file
  // and the reason, when the end is not on disk. The program's exit status must then say so.
  bool Close(const RecordedGame& game, const Playfield& field, bool ended);

 private:
  bool Unsaved(const RecordedGame& game) const { return failed_ || game.event_count != saved_events_; }
  void Save(const RecordedGame& game, const Playfield& field, bool ended, bool quiet = false);

  FileReplacer replace_;
  std::string path_;
  std::size_t saved_events_ = 0;  // the events the file written last holds
  bool failed_ = false;  // the last write failed: written again
  std::string error_;  // why it failed
  bool saved_ended_ = false;  // whether the file written last says the game ended
  std::uint64_t last_save_ = 0;
  std::unique_ptr<RecordWriter> writer_;  // from Start on
};

}  // namespace squirmaloo
