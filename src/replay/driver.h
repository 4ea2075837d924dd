// The whole replay driver behind its command line: input text in, exit status and the two
// streams out. The program and the fuzz target both run it.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace squirmaloo {

// "squirmaloo-replay: <message>\n" with the message kept to one line.
std::string ErrorLine(std::string_view message);

// Runs the document; on success writes the output document to `out` and returns 0. On bad input
// writes nothing, sets `err` to the error line and returns 2. A document whose end differs from
// its `expect` writes the output too, sets `err` to the line naming the first difference and
// returns 1. Output that cannot be written (a full disk, a closed pipe) is an error line and 1.
int RunDriver(std::string_view input, std::ostream& out, std::string& err);

// The same run and statuses for a person reading the verdict (--verify): no output document,
// but on success one line on `out`, "<name>: replays to its recorded end (N events)" (or "runs to
// its end" for a document without `expect`); on failure only the error line in `err`.
int VerifyDriver(std::string_view input, std::string_view name, std::ostream& out, std::string& err);

struct DriverOutcome {
  int status = 0;
  std::string out;
  std::string err;
};

// The same, with the output held as text.
DriverOutcome RunDriverInProcess(std::string_view input);

}  // namespace squirmaloo
