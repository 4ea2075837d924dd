// libFuzzer target over the settings file's parser: whatever the text, ParseSettings returns
// nothing or settings within their ranges (two keys that steer, neither the game's own), and
// settings read are written as a text that reads back as exactly the same settings.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "desktop/settings/settings_text.h"

namespace {

using squirmaloo::Settings;

[[noreturn]] void Broken(const char* what) {
  std::fprintf(stderr, "contract broken: %s\n", what);
  std::abort();
}

void Check(const Settings& settings) {
  if (settings.volume < 1 || settings.volume > squirmaloo::kVolumeSteps) Broken("volume out of range");
  if (settings.window) {
    const auto [width, height] = *settings.window;
    if (width < squirmaloo::kLeastKeptPoints || width > squirmaloo::kMostKeptPoints ||
        height < squirmaloo::kLeastKeptPoints || height > squirmaloo::kMostKeptPoints) {
      Broken("window size out of range");
    }
  }
  const auto [left, right] = settings.keys;
  if (left == right) Broken("one key turns both ways");
  if (squirmaloo::TakenByTheGame(left) || squirmaloo::TakenByTheGame(right)) Broken("a key of the game's own steers");
  const auto again = squirmaloo::ParseSettings(squirmaloo::SettingsText(settings));
  if (!again || *again != settings) Broken("the written settings read back differently");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // From the defaults, and from settings every key differs from, as a file naming some keys.
  const Settings others{3, true, true, squirmaloo::WindowPoints{640, 480}, squirmaloo::SteeringKeys{'A', 'D'}};
  for (const Settings& defaults : {Settings{}, others}) {
    if (const auto settings = squirmaloo::ParseSettings(text, defaults)) Check(*settings);
  }
  return 0;
}
