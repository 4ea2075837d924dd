// libFuzzer target over the replay driver's whole input. Every run must keep the driver's
// contract: exit 0 with a document whose state reads back as the same state, exit 1 with such
// a document and one line naming where it differs from its `expect`, or exit 2 with exactly one
// line on stderr and nothing on stdout. Anything else aborts, which libFuzzer reports as a crash
// with the input that caused it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "document/one_line.h"
#include "replay/driver.h"

namespace {

using nlohmann::ordered_json;

[[noreturn]] void Broken(const char* what, const squirmaloo::DriverOutcome& outcome) {
  std::fprintf(stderr, "contract broken: %s\nstatus %d\nstderr: %s\nstdout (%zu bytes): %.2000s\n",
               what, outcome.status, outcome.err.c_str(), outcome.out.size(), outcome.out.c_str());
  std::abort();
}

void CheckOneLine(const squirmaloo::DriverOutcome& outcome) {
  const std::string& err = outcome.err;
  if (err.empty() || err.find('\n') != err.size() - 1) Broken("not exactly one line", outcome);
  if (err.rfind("squirmaloo-replay: ", 0) != 0) Broken("line without the program's name", outcome);
  if (err.find(" at ") == std::string::npos) Broken("line without a place", outcome);
  const std::string_view line(err.data(), err.size() - 1);
  // Already escaped text escapes to itself only when it holds nothing that breaks a line.
  if (squirmaloo::OneLine(line) != line) Broken("line holds a raw control or separator", outcome);
}

void CheckOutput(const squirmaloo::DriverOutcome& outcome) {
  if (outcome.out.empty() || outcome.out.back() != '\n') Broken("output not ended by a newline", outcome);
  ordered_json output;
  try {
    output = ordered_json::parse(outcome.out);
  } catch (const std::exception&) {
    Broken("output is not JSON", outcome);
  }
  const char* keys[] = {"state", "sounds", "messages", "ended", "events", "draws"};
  if (!output.is_object() || output.size() != std::size(keys)) Broken("output keys", outcome);
  for (const char* key : keys) {
    if (!output.contains(key)) Broken("output key missing", outcome);
  }
  // The state printed is valid input, and reads back as exactly the same state.
  const ordered_json again_input = {{"state", output["state"]}, {"events", ordered_json::array()}};
  const squirmaloo::DriverOutcome again = squirmaloo::RunDriverInProcess(again_input.dump());
  if (again.status != 0) Broken(("output state refused as input: " + again.err).c_str(), outcome);
  if (ordered_json::parse(again.out)["state"] != output["state"]) {
    Broken("output state reads back different", outcome);
  }
}

void CheckSuccess(const squirmaloo::DriverOutcome& outcome) {
  if (!outcome.err.empty()) Broken("exit 0 with something on stderr", outcome);
  CheckOutput(outcome);
}

void CheckDifference(const squirmaloo::DriverOutcome& outcome) {
  CheckOutput(outcome);
  CheckOneLine(outcome);
  if (outcome.err.rfind("squirmaloo-replay: differs from expect at ", 0) != 0) {
    Broken("exit 1 without naming where it differs from expect", outcome);
  }
}

void CheckBadInput(const squirmaloo::DriverOutcome& outcome) {
  if (!outcome.out.empty()) Broken("exit 2 with something on stdout", outcome);
  CheckOneLine(outcome);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const squirmaloo::DriverOutcome outcome = squirmaloo::RunDriverInProcess(input);
  if (outcome.status == 0) {
    CheckSuccess(outcome);
  } else if (outcome.status == 1) {
    CheckDifference(outcome);
  } else if (outcome.status == 2) {
    CheckBadInput(outcome);
  } else {
    Broken("exit status neither 0, 1 nor 2", outcome);
  }
  return 0;
}
