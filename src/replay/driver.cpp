#include "replay/driver.h"

#include <exception>
#include <new>
#include <optional>
#include <sstream>

#include "document/document_error.h"
#include "document/one_line.h"
#include "document/state_json.h"
#include "replay/output_writer.h"
#include "replay/replay.h"

namespace squirmaloo {

std::string ErrorLine(std::string_view message) {
  return "squirmaloo-replay: " + OneLine(message) + "\n";
}

namespace {

// How a finished run is told: the whole output document, or the one line of a verdict.
enum class Telling { kDocument, kVerdict };

int Run(std::string_view input, Telling telling, std::string_view name, std::ostream& out,
        std::string& err) {
  try {
    const ReplayRun run = Replay(input);
    const WindowSize window{run.platform.width, run.platform.height};
    std::optional<std::string> difference;
    if (run.expect) {
      difference = FirstDifference(StateJson(run.field, window), run.platform.ended, *run.expect);
    }
    // A recorded game that did not replay to its end: the document stands, the status says so;
    // a verdict is then the difference alone.
    if (telling == Telling::kDocument) {
      WriteOutput(out, {run.field, window, run.platform, run.events_run});
    } else if (!difference) {
      out << OneLine(name) << ": " << RunToItsEnd(run.expect.has_value(), run.events_run) << '\n';
    }
    out.flush();
    if (!out) {
      err = ErrorLine("cannot write the output");
      return 1;
    }
    if (!difference) return 0;
    err = ErrorLine(*difference);
    return 1;
  } catch (const DocumentError& error) {
    err = ErrorLine(error.message());
  } catch (const std::bad_alloc&) {
    err = ErrorLine("out of memory at document");
  } catch (const std::exception& error) {
    err = ErrorLine(std::string("cannot run the document (") + error.what() + ") at document");
  }
  return 2;
}

}  // namespace

int RunDriver(std::string_view input, std::ostream& out, std::string& err) {
  return Run(input, Telling::kDocument, "", out, err);
}

int VerifyDriver(std::string_view input, std::string_view name, std::ostream& out,
                 std::string& err) {
  return Run(input, Telling::kVerdict, name, out, err);
}

DriverOutcome RunDriverInProcess(std::string_view input) {
  DriverOutcome outcome;
  std::ostringstream out;
  outcome.status = RunDriver(input, out, outcome.err);
  outcome.out = out.str();
  return outcome;
}

}  // namespace squirmaloo
