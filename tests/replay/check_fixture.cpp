// Runs squirmaloo-replay on the cases of one fixture file and compares what it prints with the
// expectations written in the file.
//
// A fixture is {"about": ..., "input": DOCUMENT | "input_text": TEXT, "expect": PARTIAL OUTPUT}
// for a good document,
// or {"cases": [...]} with cases {"about", "input" | "input_text" | "file", "error": TEXT} for bad
// input: exit 2, nothing on stdout, one line on stderr naming TEXT.
// Expected objects list only the keys that matter, in the order the driver writes them (the
// document's order is part of its format); numbers compare in single precision.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

// Parsed keeping every object's keys in their written order.
using json = nlohmann::ordered_json;

namespace {

struct Run {
  int status = -1;
  std::string out;
  std::string err;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

Run RunDriver(const std::string& driver, const std::string& argument, const std::string& stdin_text,
              const std::string& scratch) {
  const std::string in = scratch + ".in", out = scratch + ".out", err = scratch + ".err";
  std::ofstream(in, std::ios::binary) << stdin_text;
  const std::string command = "'" + driver + "' " + argument + " < '" + in + "' > '" + out +
                              "' 2> '" + err + "'";
  const int status = std::system(command.c_str());
  Run run;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadFile(out);
  run.err = ReadFile(err);
  std::remove(in.c_str());
  std::remove(out.c_str());
  std::remove(err.c_str());
  return run;
}

// Where `key` stands among the object's keys, or npos.
std::size_t KeyPlace(const json& object, const std::string& key) {
  std::size_t place = 0;
  for (const auto& item : object.items()) {
    if (item.key() == key) return place;
    ++place;
  }
  return std::string::npos;
}

// Appends a line for every place where `actual` does not match the expected part.
void Compare(const json& expected, const json& actual, const std::string& path,
             std::string& problems) {
  if (expected.is_object()) {
    if (!actual.is_object()) {
      problems += path + ": expected an object, got " + actual.dump() + "\n";
      return;
    }
    // Each expected key must come after the one listed before it.
    std::size_t previous = std::string::npos;
    std::string previous_key;
    for (const auto& item : expected.items()) {
      const std::size_t place = KeyPlace(actual, item.key());
      if (place == std::string::npos) {
        problems += path + "." + item.key() + ": missing\n";
        continue;
      }
      if (previous != std::string::npos && place < previous) {
        problems += path + "." + item.key() + ": written before " + previous_key + "\n";
      }
      previous = place;
      previous_key = item.key();
      Compare(item.value(), actual[item.key()], path + "." + item.key(), problems);
    }
  } else if (expected.is_array()) {
    if (!actual.is_array() || actual.size() != expected.size()) {
      problems += path + ": expected " + expected.dump() + ", got " + actual.dump() + "\n";
      return;
    }
    for (std::size_t i = 0; i < expected.size(); ++i) {
      Compare(expected[i], actual[i], path + "[" + std::to_string(i) + "]", problems);
    }
  } else if (expected.is_number()) {
    const bool same = actual.is_number() &&
                      static_cast<float>(expected.get<double>()) == static_cast<float>(actual.get<double>());
    if (!same) problems += path + ": expected " + expected.dump() + ", got " + actual.dump() + "\n";
  } else if (expected != actual) {
    problems += path + ": expected " + expected.dump() + ", got " + actual.dump() + "\n";
  }
}

bool CheckGood(const std::string& driver, const json& fixture, const std::string& scratch) {
  // "input_text" keeps what a parsed document would lose, such as a number below double range.
  const std::string input = fixture.contains("input_text") ? fixture["input_text"].get<std::string>()
                                                           : fixture.at("input").dump();
  const Run run = RunDriver(driver, "-", input, scratch);
  if (run.status != 0 || !run.err.empty()) {
    std::cerr << "exit " << run.status << ", stderr: " << run.err;
    return false;
  }
  json output;
  try {
    output = json::parse(run.out);
  } catch (const json::parse_error& error) {
    std::cerr << "output is not JSON: " << error.what() << "\n";
    return false;
  }
  std::string problems;
  Compare(fixture.at("expect"), output, "output", problems);
  if (!problems.empty()) std::cerr << problems;
  return problems.empty();
}

bool CheckBad(const std::string& driver, const json& item, const std::string& scratch) {
  std::string argument = "-";
  std::string text;
  if (item.contains("file")) {
    argument = "'" + item["file"].get<std::string>() + "'";
  } else if (item.contains("input_text")) {
    text = item["input_text"].get<std::string>();
  } else {
    text = item.at("input").dump();
  }
  const Run run = RunDriver(driver, argument, text, scratch);
  const std::string wanted = item.at("error").get<std::string>();
  const bool one_line = !run.err.empty() && run.err.find('\n') == run.err.size() - 1;
  const bool ok = run.status == 2 && run.out.empty() && one_line &&
                  run.err.rfind("squirmaloo-replay: ", 0) == 0 &&
                  run.err.find(wanted) != std::string::npos &&
                  run.err.find(" at ") != std::string::npos;
  if (!ok) {
    std::cerr << item.value("about", "?") << ": exit " << run.status << ", stdout "
              << run.out.size() << " bytes, stderr: " << run.err << "  (wanted \"" << wanted
              << "\")\n";
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: check_fixture DRIVER FIXTURE\n";
    return 2;
  }
  const std::string driver = argv[1];
  const json fixture = json::parse(ReadFile(argv[2]));
  const std::string scratch = "/tmp/squirmaloo-fixture-" + std::to_string(getpid());
  bool ok = true;
  if (fixture.contains("cases")) {
    for (const json& item : fixture["cases"]) ok = CheckBad(driver, item, scratch) && ok;
  } else {
    ok = CheckGood(driver, fixture, scratch);
  }
  std::cout << (ok ? "ok: " : "FAILED: ") << argv[2] << "\n";
  return ok ? 0 : 1;
}
