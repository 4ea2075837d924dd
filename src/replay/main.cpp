// squirmaloo-replay [--verify] [FILE | -]: runs a replay document headless and prints the result.
// Exit 0 with the output document, or exit 2 with one line on stderr and nothing on stdout;
// exit 1 with the output document and one line on stderr when it ends otherwise than `expect`.
// With --verify the output document is left out: success is one line on stdout instead.
// --help (-h) and --version print what they say and exit 0, reading nothing.
#include <iostream>
#include <string>
#include <string_view>

#include "document/document_input.h"
#include "replay/driver.h"

namespace {

int Fail(const std::string& message) {
  std::cerr << squirmaloo::ErrorLine(message);
  return 2;
}

constexpr const char* kUsage =
    "Usage: squirmaloo-replay [--verify] [FILE | -]\n"
    "Runs a replay document (a game recorded by squirmaloo --record, or a test's) headless\n"
    "from FILE, or standard input when it is - or not given, and prints the state it ends\n"
    "in, the sounds played and the messages shown, as JSON.\n"
    "\n"
    "  --verify   print only the verdict, one line: FILE: replays to its recorded end\n"
    "  --help     print this help and exit (-h too)\n"
    "  --version  print the version and exit\n"
    "\n"
    "Exit status: 0 it ran (and ended as its expect says), 1 it ended otherwise, 2 bad input.\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2) {
    const std::string_view only(argv[1]);
    if (only == "--help" || only == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (only == "--version") {
      std::cout << "squirmaloo-replay " << SQUIRMALOO_VERSION << '\n';
      return 0;
    }
  }
  int first = 1;
  const bool verify = argc > 1 && std::string_view(argv[1]) == "--verify";
  if (verify) ++first;
  if (argc - first > 1) return Fail("expected at most one argument, FILE or - at command line");
  const std::string source = argc - first == 1 ? argv[first] : "-";
  std::string text;
  if (!squirmaloo::ReadDocumentAt(source, text)) {
    return Fail(source == "-" ? "cannot read standard input at -" : "cannot read file at " + source);
  }
  std::ios::sync_with_stdio(false);
  std::string err;
  const int status = verify ? squirmaloo::VerifyDriver(text, source, std::cout, err)
                            : squirmaloo::RunDriver(text, std::cout, err);
  std::cerr << err;
  return status;
}
