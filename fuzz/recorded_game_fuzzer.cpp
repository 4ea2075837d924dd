// libFuzzer target over the recorded game: the input's bytes are a game's events (timers, key
// releases, resizes) run as the desktop runs them and recorded as --record records them. The
// document with `expect` that the recorder writes must replay to its recorded end (exit 0,
// nothing on stderr), and the same document with its end changed must be told apart (exit 1,
// one line naming where it differs).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "document/recorded_game.h"
#include "form_events.h"
#include "platform/headless_platform.h"
#include "playfield/layout.h"
#include "replay/driver.h"

namespace {

using namespace squirmaloo;

// Long games find nothing short ones do not, and each input must stay quick.
constexpr std::size_t kMostEvents = 400;

[[noreturn]] void Broken(const char* what, const DriverOutcome& outcome, const std::string& document) {
  std::fprintf(stderr, "contract broken: %s\nstatus %d\nstderr: %s\ndocument (%zu bytes): %.3000s\n", what,
               outcome.status, outcome.err.c_str(), document.size(), document.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Playfield field = StartUp();
  HeadlessPlatform platform;
  RecordedGame game = BeginRecording(field);
  std::size_t events = 0;
  for (std::size_t i = 0; i < size && events < kMostEvents && !platform.ended; ++i, ++events) {
    const std::uint8_t byte = data[i];
    switch (byte % 8) {
      case 0:
      case 1:
      case 2:
      case 3: {
        // Recorded before it runs, as the game does: the game-over box opens inside it.
        const std::size_t timer = byte % 4;
        RecordTimer(game, timer);
        FireTimer(timer, field, platform);
        break;
      }
      case 4:
      case 5: {
        const std::int16_t key = byte % 8 == 4 ? 37 : 39;
        const auto shift = static_cast<std::int16_t>((byte >> 3) & 7);
        RecordKeyUp(game, key, shift);
        FireKeyUp(field, key, shift);
        break;
      }
      case 6: {
        // A client of 8 to 2048 px wide and high at 15 twips a pixel, plus the frame.
        if (i + 2 >= size) break;
        const float width = OuterWidth(static_cast<float>((data[i + 1] * 8 + 8) * 15));
        const float height = OuterHeight(static_cast<float>((data[i + 2] * 8 + 8) * 15));
        i += 2;
        platform.width = width;
        platform.height = height;
        RecordWindowSize(game, {width, height});
        break;
      }
      default: {
        const auto key = static_cast<std::int16_t>(byte >> 3);  // keys the game ignores, or not
        RecordKeyUp(game, key, 0);
        FireKeyUp(field, key, 0);
        break;
      }
    }
  }
  const std::string document = RecordedDocument(game, field, platform.ended);
  const DriverOutcome outcome = RunDriverInProcess(document);
  if (outcome.status != 0 || !outcome.err.empty()) Broken("the record does not replay to its end", outcome, document);

  nlohmann::ordered_json changed = nlohmann::ordered_json::parse(document);
  changed["expect"]["ended"] = !platform.ended;
  const std::string changed_document = changed.dump();
  const DriverOutcome told = RunDriverInProcess(changed_document);
  if (told.status != 1 || told.err.rfind("squirmaloo-replay: differs from expect at ", 0) != 0 ||
      told.err.find('\n') != told.err.size() - 1) {
    Broken("a changed end is not told", told, changed_document);
  }
  return 0;
}
