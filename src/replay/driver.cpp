#include "replay/driver.h"

#include <exception>
#include <new>
#include <sstream>

#include "replay/one_line.h"
#include "replay/output_writer.h"
#include "replay/replay.h"
#include "replay/replay_error.h"

namespace squirmaloo {

std::string ErrorLine(std::string_view message) {
  return "squirmaloo-replay: " + OneLine(message) + "\n";
}

int RunDriver(std::string_view input, std::ostream& out, std::string& err) {
  try {
    const ReplayRun run = Replay(input);
    WriteOutput(out, {run.field, {run.platform.width, run.platform.height}, run.platform,
                      run.events_run});
    out.flush();
    return out ? 0 : 1;
  } catch (const ReplayError& error) {
    err = ErrorLine(error.message());
  } catch (const std::bad_alloc&) {
    err = ErrorLine("out of memory at document");
  } catch (const std::exception& error) {
    err = ErrorLine(std::string("cannot run the document (") + error.what() + ") at document");
  }
  return 2;
}

DriverOutcome RunDriverInProcess(std::string_view input) {
  DriverOutcome outcome;
  std::ostringstream out;
  outcome.status = RunDriver(input, out, outcome.err);
  outcome.out = out.str();
  return outcome;
}

}  // namespace squirmaloo
