/*
 * Turns the text of a settings file into Settings and back. ParseSettings cuts the text into lines
 * and each line at its first equals sign, then hands key and value to Take, which converts the
 * value by its key and stores it only if it passes. One refusal rejects the whole text.
 * SettingsText writes the keys that Take knows.
 */
#include "desktop/settings/settings_text.h"

#include <charconv>

namespace squirmaloo {

namespace {

std::string_view Trimmed(std::string_view text) {
  // The carriage return counts as blank, so lines ending in CR LF read the same.
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// A whole number in [least, most], digits only.
std::optional<int> WholeNumber(std::string_view text, int least, int most) {
  // Nine digits make at most 999999999, which fits an int, so the conversion cannot overflow.
  // Leading zeros count towards the nine.
  if (text.empty() || text.size() > 9) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is no digit: "12a" gives 12 with `end` before the
  // "a", and is refused here. It would also accept a leading minus.
  if (error != std::errc() || end != text.data() + text.size() || text[0] == '-') {
    return std::nullopt;
  }
  if (value < least || value > most) return std::nullopt;
  return value;
}

std::optional<bool> Truth(std::string_view text) {
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

// "548x415": the client area in pixels at 96 dpi.
std::optional<WindowPoints> Size(std::string_view text) {
  const auto cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  // "548x415" splits into 548 and 415. Blanks around the x are not trimmed, so "548 x 415" is
  // refused, as is "548x415x2", whose second part is "415x2".
  const auto width = WholeNumber(text.substr(0, cross), kLeastKeptPoints, kMostKeptPoints);
  const auto height = WholeNumber(text.substr(cross + 1), kLeastKeptPoints, kMostKeptPoints);
  if (!width || !height) return std::nullopt;
  return WindowPoints{*width, *height};
}

// Sets the key's value; false when the value is no value of that key.
bool Take(Settings& settings, std::string_view key, std::string_view value) {
  if (key == "volume") {
    const auto volume = WholeNumber(value, 1, kVolumeSteps);
    if (volume) settings.volume = *volume;
    return volume.has_value();
  }
  if (key == "muted" || key == "help_seen") {
    const auto truth = Truth(value);
    if (truth) (key == "muted" ? settings.muted : settings.help_seen) = *truth;
    return truth.has_value();
  }
  if (key == "left" || key == "right") {
    const auto code = SteeringKeyNamed(value);
    if (code) (key == "left" ? settings.keys.left : settings.keys.right) = *code;
    return code.has_value();
  }
  if (key == "window") {
    const auto size = Size(value);
    if (size) settings.window = *size;
    return size.has_value();
  }
  return true;  // a later version's key
}

}  // namespace

// Works on a copy of `defaults`, so a rejected text changes nothing for the caller. A key given
// twice keeps its last value. The steering keys are compared only after the last line, because a
// text that swaps them makes both equal for a moment between its two lines.
std::optional<Settings> ParseSettings(std::string_view text, const Settings& defaults) {
  if (text.size() > kMaxSettingsBytes) return std::nullopt;
  Settings settings = defaults;
  if (text.starts_with("\xef\xbb\xbf")) text.remove_prefix(3);  // an editor's byte order mark
  while (!text.empty()) {
    const auto end = text.find('\n');
    // Without a newline `end` is npos, so the last line is the whole rest of the text.
    const std::string_view line = Trimmed(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    if (line.front() == '[' && line.back() == ']') continue;
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view key = Trimmed(line.substr(0, equals));
    // Only the first equals sign divides the line; a later one belongs to the value. A line such
    // as "= 5" has no key and is refused.
    if (key.empty() || !Take(settings, key, Trimmed(line.substr(equals + 1)))) return std::nullopt;
  }
  // One key cannot turn both ways.
  if (settings.keys.left == settings.keys.right) return std::nullopt;
  return settings;
}

std::string SettingsText(const Settings& settings) {
  std::string text =
      "# Squirmaloo's settings, written by the game whenever one of them changes.\n"
      "# volume: 1 to 8; window: the last size of its drawing area, in pixels at 96 dpi;\n"
      "# left, right: the keys that turn the worms (a letter, a digit, Up, Keypad 4, ...).\n";
  text += "volume = " + std::to_string(settings.volume) + "\n";
  text += std::string("muted = ") + (settings.muted ? "true" : "false") + "\n";
  text += std::string("help_seen = ") + (settings.help_seen ? "true" : "false") + "\n";
  // With no size kept the line is left out, and reading then leaves the window of `defaults` as it
  // is.
  if (settings.window) {
    text += "window = " + std::to_string(settings.window->width) + "x" +
            std::to_string(settings.window->height) + "\n";
  }
  // The two keys are written together or not at all, so a written file never pairs one of them
  // with a default for the other.
  if (settings.keys.chosen()) {
    text += "left = " + SteeringKeyName(settings.keys.left) + "\n";
    text += "right = " + SteeringKeyName(settings.keys.right) + "\n";
  }
  return text;
}

}  // namespace squirmaloo
