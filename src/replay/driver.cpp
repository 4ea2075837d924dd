#include "replay/driver.h"

#include <exception>
#include <new>
#include <sstream>

#include "replay/one_line.h"
#include "replay/output_writer.h"
#include "replay/replay.h"
#include "replay/replay_error.h"
#include "replay/state_json.h"

namespace squirmaloo {

std::string ErrorLine(std::string_view message) {
  return "squirmaloo-replay: " + OneLine(message) + "\n";
}

int RunDriver(std::string_view input, std::ostream& out, std::string& err) {
  try {
    const ReplayRun run = Replay(input);
    const WindowSize window{run.platform.width, run.platform.height};
    WriteOutput(out, {run.field, window, run.platform, run.events_run});
    out.flush();
    if (!out) {
      err = ErrorLine("cannot write the output");
      return 1;
    }
    if (!run.expect) return 0;
    // A recorded game that did not replay to its end: the output stands, the status says so.
    const auto difference =
        FirstDifference(StateJson(run.field, window), run.platform.ended, *run.expect);
    if (!difference) return 0;
    err = ErrorLine(*difference);
    return 1;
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
