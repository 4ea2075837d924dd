#include "desktop/window/compose_table.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace squirmaloo {

namespace {

constexpr const char* kVariable = "XCOMPOSEFILE";
// Both readers take a line of comment as a table of no sequences; an empty file xkbcommon refuses.
constexpr std::string_view kNoSequences = "# no compose sequences\n";

}  // namespace

ComposeTableLeftOut::ComposeTableLeftOut() {
  table_ = memfd_create("squirmaloo-compose", MFD_CLOEXEC);
  if (table_ < 0) return;
  if (write(table_, kNoSequences.data(), kNoSequences.size()) != static_cast<ssize_t>(kNoSequences.size())) {
    close(table_);
    table_ = -1;
    return;
  }
  if (const char* value = std::getenv(kVariable)) before_ = value;
  setenv(kVariable, ("/proc/self/fd/" + std::to_string(table_)).c_str(), 1);
}

ComposeTableLeftOut::~ComposeTableLeftOut() {
  if (table_ < 0) return;
  if (before_) {
    setenv(kVariable, before_->c_str(), 1);
  } else {
    unsetenv(kVariable);
  }
  close(table_);
}

}  // namespace squirmaloo
