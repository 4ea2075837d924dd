// squirmaloo-replay [FILE | -]: runs a replay document headless and prints the result.
// Exit 0 with the output document, or exit 2 with one line on stderr and nothing on stdout.
#include <cstdio>
#include <iostream>
#include <new>
#include <string>

#include "replay/replay.h"
#include "replay/replay_error.h"

namespace {

// The message quotes input text, which must not break the one-line form.
std::string OneLine(const std::string& text) {
  std::string line;
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      line += escaped;
    } else {
      line += static_cast<char>(c);
    }
  }
  return line;
}

int Fail(const std::string& message) {
  std::cerr << "squirmaloo-replay: " << OneLine(message) << '\n';
  return 2;
}

bool ReadAll(std::FILE* in, std::string& text) {
  char buffer[65536];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) text.append(buffer, got);
  return std::ferror(in) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) return Fail("expected at most one argument, FILE or - at command line");
  const std::string source = argc == 2 ? argv[1] : "-";
  std::string text;
  if (source == "-") {
    if (!ReadAll(stdin, text)) return Fail("cannot read standard input at -");
  } else {
    std::FILE* file = std::fopen(source.c_str(), "rb");
    const bool read = file != nullptr && ReadAll(file, text);
    if (file != nullptr) std::fclose(file);
    if (!read) return Fail("cannot read file at " + source);
  }
  try {
    const std::string output =
        squirmaloo::Replay(text).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    std::cout << output << '\n';
    std::cout.flush();
    if (!std::cout) return 1;
    return 0;
  } catch (const squirmaloo::ReplayError& error) {
    return Fail(error.what());
  } catch (const std::bad_alloc&) {
    return Fail("out of memory at document");
  } catch (const std::exception& error) {
    return Fail(std::string("cannot run the document (") + error.what() + ") at document");
  }
}
