// The replay driver beside a floor for its read and write: simdjson's parse of the same document
// and a minimal writer of the same output, byte for byte (checked before the timing), on the
// document of 32768 parts and no events, where only reading, checking and printing count. Built
// only where simdjson is installed (libsimdjson-dev), for the measurement alone. Run:
// bench/handlers --benchmark_filter=Reference
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "playfield/layout.h"
#include "playfield/playfield.h"
#include "replay/driver.h"
#include "replay_documents.h"

namespace squirmaloo {
namespace {

using replay_documents::AtTheLimits;
using replay_documents::Plain;

struct Part {
  double left, top, width, height;
  bool visible;
  std::string_view tag;
};

// Appends to one buffer: numbers as the driver prints them, texts assumed plain.
class MinimalWriter {
 public:
  std::string text;

  void Raw(std::string_view piece) { text += piece; }
  void Quoted(std::string_view piece) {
    text += '"';
    text += piece;
    text += '"';
  }
  void Number(double value) {
    const auto single = static_cast<float>(value);
    char digits[32];
    const char* end = single == std::trunc(single) && std::fabs(single) < 9007199254740992.0f
                          ? std::to_chars(digits, digits + sizeof digits, static_cast<std::int64_t>(single)).ptr
                          : std::to_chars(digits, digits + sizeof digits, single).ptr;
    text.append(digits, static_cast<std::size_t>(end - digits));
  }
  // An element's place and size, as the first four of its members.
  void Box(double left, double top, double width, double height) {
    Raw("        \"Left\": ");
    Number(left);
    Raw(",\n        \"Top\": ");
    Number(top);
    Raw(",\n        \"Width\": ");
    Number(width);
    Raw(",\n        \"Height\": ");
    Number(height);
  }
};

// Reads the document with simdjson and writes what the driver prints for it: the state read
// over start-up (Parts, Worm and PartDir given), no sounds, no messages, no events run.
std::string ReadAndWrite(simdjson::dom::parser& parser, const simdjson::padded_string& document) {
  const simdjson::dom::element root = parser.parse(document);
  const simdjson::dom::element state = root["state"];
  const std::string_view parts_text = state["Parts"].get_string();
  std::vector<Part> parts;
  for (simdjson::dom::element item : state["Worm"].get_array()) {
    parts.push_back({item["Left"].get_double(), item["Top"].get_double(), item["Width"].get_double(),
                     item["Height"].get_double(), item["Visible"].get_bool(), item["Tag"].get_string()});
  }
  std::vector<std::string_view> headings;
  for (simdjson::dom::element heading : state["PartDir"].get_array()) headings.push_back(heading.get_string());

  const Playfield start = StartUp();
  MinimalWriter w;
  w.text.reserve(document.size() * 2);
  w.Raw("{\n  \"state\": {\n    \"Width\": ");
  w.Number(OuterWidth(kClientWidth));
  w.Raw(",\n    \"Height\": ");
  w.Number(OuterHeight(kClientHeight));
  w.Raw(",\n    \"Parts\": ");
  w.Quoted(parts_text);
  w.Raw(",\n    \"Worms\": \"0\",\n    \"Foodnum\": \"0\",\n    \"Worm\": [\n");
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const Part& part = parts[i];
    w.Raw(i == 0 ? "      {\n" : ",\n      {\n");
    w.Box(part.left, part.top, part.width, part.height);
    w.Raw(part.visible ? ",\n        \"Visible\": true,\n        \"Tag\": " : ",\n        \"Visible\": false,\n        \"Tag\": ");
    w.Quoted(part.tag);
    w.Raw("\n      }");
  }
  const Shape& food = start.Food[0];
  w.Raw("\n    ],\n    \"Food\": [\n      {\n");
  w.Box(food.Left, food.Top, food.Width, food.Height);
  w.Raw(",\n        \"Visible\": true,\n        \"FillColor\": \"#ff0000\"\n      }\n    ],\n    \"PartDir\": [\n");
  for (std::size_t i = 0; i < headings.size(); ++i) {
    w.Raw(i == 0 ? "      " : ",\n      ");
    w.Quoted(headings[i]);
  }
  w.Raw("\n    ],\n    \"WormHead\": [\n      0\n    ],\n    \"MoveWorm\": true,\n    \"tmrFood\": true,\n"
        "    \"Shake\": false,\n    \"BOOM\": false\n  },\n  \"sounds\": [],\n  \"messages\": [],\n"
        "  \"ended\": false,\n  \"events\": 0,\n  \"draws\": 0\n}\n");
  return w.text;
}

void ReferenceDriver32768PartsNoEvents(benchmark::State& state) {
  const std::string& document = Plain();
  for (auto _ : state) {
    std::ostringstream out;
    std::string err;
    if (RunDriver(document, out, err) != 0) state.SkipWithError(err.c_str());
    benchmark::DoNotOptimize(out.str().size());
  }
}

void ReferenceSimdjsonAndMinimalWriter32768PartsNoEvents(benchmark::State& state) {
  const std::string& document = Plain();
  std::ostringstream driver_out;
  std::string err;
  RunDriver(document, driver_out, err);
  simdjson::dom::parser parser;
  if (ReadAndWrite(parser, simdjson::padded_string(document)) != driver_out.str()) {
    state.SkipWithError("the minimal writer's output differs from the driver's");
    return;
  }
  for (auto _ : state) {
    // The copy into simdjson's padded buffer is part of its read, as the driver reads its text.
    const simdjson::padded_string padded(document);
    benchmark::DoNotOptimize(ReadAndWrite(parser, padded).size());
  }
}

// What the driver's reader cannot go below: nlohmann's own lexer streaming the same document to
// a handler that keeps nothing.
struct KeepNothing : nlohmann::json_sax<nlohmann::json> {
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }
};

void ReferenceJsonLexerAlone32768PartsNoEvents(benchmark::State& state) {
  const std::string& document = Plain();
  for (auto _ : state) {
    KeepNothing handler;
    if (!nlohmann::json::sax_parse(document, &handler)) state.SkipWithError("the document did not parse");
  }
}

BENCHMARK(ReferenceDriver32768PartsNoEvents)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);
BENCHMARK(ReferenceSimdjsonAndMinimalWriter32768PartsNoEvents)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);
BENCHMARK(ReferenceJsonLexerAlone32768PartsNoEvents)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

}  // namespace
}  // namespace squirmaloo
