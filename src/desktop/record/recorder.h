// `--record FILE`: keeps the game being played as a replay document and writes it to FILE,
// at least once a second while anything happens and once more when the game ends, so a game
// killed hard loses at most its last second. Called by the event loop after each event it ran.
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
  bool Start(const std::string& path, const Playfield& field);

  void Timer(std::size_t index);
  void KeyUp(std::int16_t key_code, std::int16_t shift);
  // The outer size, in twips, the game logic now sees.
  void WindowSize(float width, float height);

  // When the next write is due (SDL ticks), if anything waits to be written.
  std::optional<std::uint64_t> NextSave() const;
  // Writes if a write is due at `now`.
  void SaveIfDue(std::uint64_t now, const Playfield& field);
  // Writes the game as it ended: `ended` when the game itself ended the program.
  void Finish(const Playfield& field, bool ended);

 private:
  void Save(const Playfield& field, bool ended);

  FileReplacer replace_;
  std::string path_;
  RecordedGame game_;
  bool unsaved_ = false;  // events recorded since the file was last written
  bool saved_ended_ = false;  // whether the file written last says the game ended
  std::uint64_t last_save_ = 0;
  std::unique_ptr<RecordWriter> writer_;  // from Start on
};

}  // namespace squirmaloo
