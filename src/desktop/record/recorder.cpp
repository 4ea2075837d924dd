#include "desktop/record/recorder.h"

#include <cstdio>
#include <utility>

#include "document/one_line.h"

namespace squirmaloo {

namespace {

constexpr std::uint64_t kSaveInterval = 1000;  // ms

}  // namespace

Recorder::Recorder(FileReplacer replace) : replace_(std::move(replace)) {}

bool Recorder::Start(const std::string& path, const RecordedGame& game, const Playfield& field) {
  path_ = path;
  std::string error;
  if (!replace_(path_, RecordedDocument(game, field, false), error)) {
    std::fprintf(stderr, "squirmaloo: cannot record the game to %s: %s\n", OneLine(path).c_str(), error.c_str());
    path_.clear();
    return false;
  }
  saved_events_ = game.event_count;
  writer_ = std::make_unique<RecordWriter>(path_, replace_);
  return true;
}

std::optional<std::uint64_t> Recorder::NextSave(const RecordedGame& game) const {
  if (path_.empty() || !Unsaved(game)) return std::nullopt;
  return last_save_ + kSaveInterval;
}

void Recorder::SaveIfDue(std::uint64_t now, const RecordedGame& game, const Playfield& field) {
  if (path_.empty()) return;
  // What a failed write held is written again at the next second.
  if (writer_->TakeFailure()) failed_ = true;
  if (!Unsaved(game) || now < last_save_ + kSaveInterval) return;
  last_save_ = now;
  Save(game, field, false);
}

bool Recorder::Finish(const RecordedGame& game, const Playfield& field, bool ended) {
  if (path_.empty()) return true;
  // What a write under way held is known to be on disk, or to have failed, only once it is done.
  writer_->WaitUntilIdle();
  if (writer_->TakeFailure(&error_)) failed_ = true;
  // The end is written once: the game-over box opening writes it, and nothing runs after.
  if (Unsaved(game) || ended != saved_ended_) Save(game, field, ended, true);
  writer_->WaitUntilIdle();
  if (writer_->TakeFailure(&error_)) failed_ = true;
  return !failed_;
}

bool Recorder::Close(const RecordedGame& game, const Playfield& field, bool ended) {
  if (Finish(game, field, ended)) return true;
  std::fprintf(stderr, "squirmaloo: cannot record the end of the game to %s: %s\n", OneLine(path_).c_str(),
               error_.c_str());
  return false;
}

void Recorder::Save(const RecordedGame& game, const Playfield& field, bool ended, bool quiet) {
  writer_->Hand(game, field, ended, quiet);
  saved_events_ = game.event_count;
  failed_ = false;
  saved_ended_ = ended;
}

}  // namespace squirmaloo
