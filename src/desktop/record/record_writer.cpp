/*
 * Passes copies of the game to one worker thread through a single slot, waiting_, guarded by
 * mutex_. Hand fills the slot and wakes Work, which empties it, builds and writes the document
 * with the mutex released, then locks again to store the outcome for TakeFailure.
 */
#include "desktop/record/record_writer.h"

#include <cstdio>
#include <utility>

#include "document/one_line.h"

namespace squirmaloo {

RecordWriter::RecordWriter(std::string path, FileReplacer replace)
    : path_(std::move(path)), replace_(std::move(replace)), worker_([this] { Work(); }) {}

RecordWriter::~RecordWriter() {
  {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !waiting_ && !writing_; });
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void RecordWriter::Hand(RecordedGame game, Playfield field, bool ended, bool quiet) {
  {
    const std::lock_guard lock(mutex_);
    waiting_ = Copy{std::move(game), std::move(field), ended, quiet};
  }
  wake_.notify_one();
}

void RecordWriter::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !waiting_ && !writing_; });
}

bool RecordWriter::TakeFailure(std::string* error) {
  const std::lock_guard lock(mutex_);
  if (failed_ && error != nullptr) *error = error_;
  // Reading clears the flag, so a failure is told once; failing_ stays, as it follows the stretch
  // of failures.
  return std::exchange(failed_, false);
}

void RecordWriter::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || waiting_; });
    if (!waiting_) return;  // stopping, with nothing left
    Copy copy = std::move(*waiting_);
    waiting_.reset();
    // Set under the same lock that empties the slot, so WaitUntilIdle cannot see both clear while
    // a copy is in hand.
    writing_ = true;
    lock.unlock();
    std::string error;
    const bool written = replace_(path_, RecordedDocument(copy.game, copy.field, copy.ended), error);
    if (!written && !failing_ && !copy.quiet) {
      std::fprintf(stderr, "squirmaloo: cannot record the game to %s: %s\n", OneLine(path_).c_str(), error.c_str());
    }
    lock.lock();
    failing_ = !written;
    if (!written) {
      failed_ = true;
      error_ = error;
    }
    writing_ = false;
    // Hand may have filled the slot during the write; then the writer is not idle yet.
    if (!waiting_) idle_.notify_all();
  }
}

}  // namespace squirmaloo
