// The driver's output document, written as it is formed: the sounds can run to millions, so they
// are never held as a document, and the whole text is never held at once.
#pragma once

#include <cstddef>
#include <ostream>

#include "document/state_json.h"
#include "platform/headless_platform.h"
#include "playfield/playfield.h"

namespace squirmaloo {

struct ReplayResult {
  const Playfield& field;
  WindowSize window;
  const HeadlessPlatform& platform;
  std::size_t events_run = 0;
};

// Writes exactly what dump(2) of the output document gives, and a newline, so the form stays
// the one readers already know.
void WriteOutput(std::ostream& out, const ReplayResult& result);

}  // namespace squirmaloo
