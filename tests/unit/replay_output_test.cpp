// The driver's streamed output against the document form it has always printed, and the error
// line's escapes.
#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "document/one_line.h"
#include "document/state_json.h"
#include "platform/headless_platform.h"
#include "playfield/layout.h"
#include "replay/driver.h"
#include "replay/output_writer.h"

namespace squirmaloo {
namespace {

using nlohmann::ordered_json;

// The output document built whole and printed by nlohmann: the form the streamed one must match.
std::string DumpedWhole(const ReplayResult& result) {
  // The platform holds plays as runs, so each run is unrolled into one entry per play, in order.
  // Runs of two eat.wav, one split.wav and one eat.wav give an array of four names.
  ordered_json sounds = ordered_json::array();
  for (const SoundRun& run : result.platform.sounds) {
    for (std::uint64_t i = 0; i < run.plays; ++i) sounds.push_back(run.file_name);
  }
  // An ordered_json keeps its keys in the order they are inserted, so the order of these
  // assignments is part of the expected text.
  ordered_json output;
  output["state"] = StateJson(result.field, result.window);
  output["sounds"] = sounds;
  output["messages"] = result.platform.messages;
  output["ended"] = result.platform.ended;
  output["events"] = result.events_run;
  output["draws"] = result.platform.draws;
  // The replace handler prints invalid UTF-8 as U+FFFD; the default one would throw on the
  // \xff\xfe put in a tag below. The false leaves characters beyond ASCII unescaped.
  return output.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::string Streamed(const ReplayResult& result) {
  std::ostringstream out;
  WriteOutput(out, result);
  return out.str();
}

TEST(ReplayOutput, StreamedFormIsTheWholeDocumentsDump) {
  Playfield field = StartUp();
  HeadlessPlatform platform;
  const ReplayResult start{field, {8340, 6630}, platform, 0};
  EXPECT_EQ(Streamed(start), DumpedWhole(start));  // empty sounds and messages

  field.Worm.push_back(field.Worm[0]);
  field.PartDir.push_back("");
  field.Parts.Caption = "1";
  field.Worm[0].Left = 3315.5f;
  // A negative zero compares equal to zero, so a lost sign shows only because the two texts are
  // compared.
  field.Worm[0].Top = -0.0f;
  field.Worm[1].Left = std::numeric_limits<float>::max();
  field.Worm[1].Top = 1e-40f;  // a subnormal
  field.Worm[1].Width = 0.1f;
  field.Worm[1].Tag = "tab\there \"quoted\" back\\slash \u2028 \xff\xfe";  // invalid UTF-8 too
  field.PartDir[0] = "\x01";
  field.Food[0].FillColor = 0xABCDEF;
  field.Shake.Enabled = true;
  // Four plays make three runs here. The last eat.wav has to open a run of its own, for adding it
  // to the first would lose its place after split.wav.
  platform.PlaySound("eat.wav");
  platform.PlaySound("eat.wav");
  platform.PlaySound("split.wav");
  platform.PlaySound("eat.wav");
  platform.messages = {"Game Over. 'That didn't taste very nice...'"};
  platform.ended = true;
  // Too large for 32 bits, so a writer that narrowed the count would print other digits than the
  // dump.
  platform.draws = 123456789012;
  const ReplayResult result{field, {-1.5f, 1e30f}, platform, 42};
  EXPECT_EQ(Streamed(result), DumpedWhole(result));
}

TEST(ReplayOutput, EqualPlaysInARowAreHeldAsOneRun) {
  HeadlessPlatform platform;
  for (int i = 0; i < 1'000'000; ++i) platform.PlaySound("eat.wav");
  platform.PlaySound("pop.wav");
  platform.PlaySound("eat.wav");
  // Asserted, not expected: the lines below index the runs and would read past the end of a
  // shorter list.
  ASSERT_EQ(platform.sounds.size(), 3u);
  EXPECT_EQ(platform.sounds[0].file_name, "eat.wav");
  EXPECT_EQ(platform.sounds[0].plays, 1'000'000u);
  EXPECT_EQ(platform.sounds[1].plays, 1u);

  // Written out, every play is listed again.
  Playfield field = StartUp();
  std::ostringstream out;
  WriteOutput(out, {field, {8340, 6630}, platform, 1});
  const std::string text = out.str();
  const std::string eat = "    \"eat.wav\"";
  const std::size_t sounds_at = text.find("\"sounds\": [\n");
  const std::size_t pop_at = text.find("\"pop.wav\"");
  ASSERT_NE(pop_at, std::string::npos);
  std::size_t eats_before_pop = 0;
  // The search starts at the sounds array and moves on one character after each match. It ends at
  // the eat.wav listed after pop.wav, or at npos, which as the largest size_t also fails the
  // comparison.
  for (std::size_t at = text.find(eat, sounds_at); at < pop_at; at = text.find(eat, at + 1)) {
    ++eats_before_pop;
  }
  EXPECT_EQ(eats_before_pop, 1'000'000u);
  EXPECT_NE(text.find("\"pop.wav\",\n    \"eat.wav\"\n  ],"), std::string::npos);
}

TEST(OneLine, EscapesEveryLineBreakerAndEveryBadByte) {
  // Both are std::string because a case holds a NUL byte; a plain literal would be cut there, so
  // that case gives its length of 3.
  struct Case {
    std::string text;
    std::string line;
  };
  const Case cases[] = {
      {"plain text", "plain text"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"a\nb\rc\td", "a\\x0ab\\x0dc\\x09d"},
      {"\x7f", "\\x7f"},
      {"\u0085 \u009f \u0080", "\\u0085 \\u009f \\u0080"},  // C1 controls
      {"\u2028\u2029", "\\u2028\\u2029"},
      {"\u00a0\u00e9\u4e16\U0001F600", "\u00a0\u00e9\u4e16\U0001F600"},  // kept
      {"\x85", "\\x85"},                  // a lone continuation byte
      {"\xc2", "\\xc2"},                  // cut short
      {"\xc0\xaf", "\\xc0\\xaf"},         // overlong '/'
      {"\xe0\x80\xaf", "\\xe0\\x80\\xaf"},  // overlong, three bytes
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},  // a surrogate
      {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},  // beyond U+10FFFF
      {"\xe2\x80", "\\xe2\\x80"},         // U+2028 cut short
      {"\xff ok", "\\xff ok"},
  };
  // The failure message prints the expected line, which is free of control bytes, and not the raw
  // text.
  for (const Case& c : cases) EXPECT_EQ(OneLine(c.text), c.line) << c.line;
}

// Output nobody can take (a full disk, a closed pipe) is not a success, nor silent.
TEST(FirstCodePoint, TheFirstCharacterDecodedOrNoneForBrokenText) {
  // Zero stands both for empty text and for text whose first sequence is broken. For \xc3\x9f the
  // bits are 3 * 64 + 31 = 223, which is U+00DF.
  const struct {
    const char* text;
    char32_t first;
  } cases[] = {{"", 0},          {"?", U'?'},          {"\xc3\x9f!", U'\u00df'}, {"\xe2\x82\xac", U'\u20ac'},
               {"\xf0\x9f\x90\x9b", U'\U0001F41B'}, {"\x80", 0},  {"\xc3", 0},  {"\xc0\xbf", 0}};
  for (const auto& c : cases) EXPECT_EQ(FirstCodePoint(c.text), c.first) << c.text;
}

TEST(DriverOutput, OutputThatCannotBeWrittenIsAnErrorLine) {
  // Single characters go through overflow and blocks through xsputn; both refuse, so the stream
  // fails whichever way the driver writes.
  struct Refusing : std::streambuf {
    int overflow(int) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
  } refusing;
  std::ostream out(&refusing);
  std::string err;
  // The document itself is a valid one, so the status of 1 comes from the output alone.
  EXPECT_EQ(RunDriver(R"({"events":["tick"]})", out, err), 1);
  EXPECT_EQ(err, "squirmaloo-replay: cannot write the output\n");
}

}  // namespace
}  // namespace squirmaloo
