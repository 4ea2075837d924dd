#include "desktop/record/recorder.h"

#include <iostream>
#include <utility>

#include "document/one_line.h"

namespace squirmaloo {

namespace {

constexpr std::uint64_t kSaveInterval = 1000;  // ms

}  // namespace

Recorder::Recorder(FileReplacer replace) : replace_(std::move(replace)) {}

bool Recorder::Start(const std::string& path, const Playfield& field) {
  path_ = path;
  game_ = BeginRecording(field);
  std::string error;
  if (!replace_(path_, RecordedDocument(game_, field, false), error)) {
    std::cerr << "squirmaloo: cannot record the game to " << OneLine(path) << ": " << error << '\n';
    path_.clear();
    return false;
  }
  writer_ = std::make_unique<RecordWriter>(path_, replace_);
  return true;
}

void Recorder::Timer(std::size_t index) {
  if (path_.empty()) return;
  RecordTimer(game_, index);
  unsaved_ = true;
}

void Recorder::KeyUp(std::int16_t key_code, std::int16_t shift) {
  if (path_.empty()) return;
  RecordKeyUp(game_, key_code, shift);
  unsaved_ = true;
}

void Recorder::WindowSize(float width, float height) {
  if (path_.empty()) return;
  const std::size_t before = game_.event_count;
  RecordWindowSize(game_, {width, height});
  unsaved_ = unsaved_ || game_.event_count != before;
}

std::optional<std::uint64_t> Recorder::NextSave() const {
  if (!unsaved_) return std::nullopt;
  return last_save_ + kSaveInterval;
}

void Recorder::SaveIfDue(std::uint64_t now, const Playfield& field) {
  // What a failed write held is written again at the next second.
  if (writer_ && writer_->TakeFailure()) unsaved_ = true;
  if (!unsaved_ || now < last_save_ + kSaveInterval) return;
  last_save_ = now;
  Save(field, false);
}

void Recorder::Finish(const Playfield& field, bool ended) {
  if (path_.empty()) return;
  // What a write under way held is known to be on disk, or to have failed, only once it is done.
  writer_->WaitUntilIdle();
  if (writer_->TakeFailure()) unsaved_ = true;
  // The end is written once: the game-over box opening writes it, and nothing runs after.
  if (unsaved_ || ended != saved_ended_) Save(field, ended);
  writer_->WaitUntilIdle();
}

void Recorder::Save(const Playfield& field, bool ended) {
  writer_->Hand(game_, field, ended);
  unsaved_ = false;
  saved_ended_ = ended;
}

}  // namespace squirmaloo
