// The two keys that turn the worms, as the player may choose them (the settings file's `left = a`
// and `right = d`): still taken on release and handed to the logic as the Left and Right it
// knows, so a recorded game cannot tell them from the arrows. Named as every front end can name
// them; a key the game takes for something else cannot be chosen. Header only, so the settings'
// parser and its fuzz target need nothing else.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "session/key_table.h"

namespace squirmaloo {

struct SteeringKeys {
  std::int16_t left = kKeyLeft;
  std::int16_t right = kKeyRight;
  bool chosen() const { return left != kKeyLeft || right != kKeyRight; }
  bool operator==(const SteeringKeys&) const = default;
};

// The key code a release of `key_code` hands the logic: the chosen keys turn it left and right;
// every other key, an arrow not chosen for the other turn included, is itself.
constexpr std::int16_t SteeredBy(const SteeringKeys& keys, std::int16_t key_code) {
  if (key_code == keys.left) return kKeyLeft;
  if (key_code == keys.right) return kKeyRight;
  return key_code;
}

// The keys that may be chosen, by the name the game writes and shows: the letters, the digits,
// the arrows, the keys around them and the keypad's digits, named as a keyboard labels them.
struct NamedSteeringKey {
  const char* name;
  std::int16_t key_code;
};
inline constexpr std::array<NamedSteeringKey, 30> kSteeringKeyNames{{
    {"Left", kKeyLeft},   {"Right", kKeyRight}, {"Up", 38},         {"Down", 40},
    {"Home", kKeyHome},   {"End", kKeyEnd},     {"Page Up", 33},    {"Page Down", 34},
    {"Insert", 45},       {"Delete", 46},       {"Tab", 9},         {"Backspace", 8},
    {",", 188},           {".", kKeyPeriod},    {";", 186},         {"'", 222},
    {"[", kKeyOpenBracket}, {"]", kKeyCloseBracket}, {"\\", 220},  {"`", 192},
    {"Keypad 0", 96},     {"Keypad 1", 97},     {"Keypad 2", 98},   {"Keypad 3", 99},
    {"Keypad 4", 100},    {"Keypad 5", 101},    {"Keypad 6", 102},  {"Keypad 7", 103},
    {"Keypad 8", 104},    {"Keypad 9", 105},
}};

namespace steering_keys_detail {

constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Equal but for case and spaces: "page up", "PageUp" and "Page Up" name one key.
constexpr bool SameName(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  for (;;) {
    while (i < a.size() && a[i] == ' ') ++i;
    while (j < b.size() && b[j] == ' ') ++j;
    if (i == a.size() || j == b.size()) return i == a.size() && j == b.size();
    if (Lower(a[i++]) != Lower(b[j++])) return false;
  }
}

}  // namespace steering_keys_detail

// Whether the game takes the key for something of its own in play (pausing, a comfort, the help,
// the box's keys): such a key cannot steer.
constexpr bool TakenByTheGame(std::int16_t key_code) {
  return IsPauseKey(key_code) || ComfortOf(key_code, 0, 0) != Comfort::kNone ||
         ComfortOf(key_code, kShift, 0) != Comfort::kNone || key_code == kKeySlash || DismissesBox(key_code);
}

// The key a name names (a letter or digit, or one of kSteeringKeyNames, in any case, with or
// without spaces, "Arrow Left" as a page names it too), if it is one that may steer.
constexpr std::optional<std::int16_t> SteeringKeyNamed(std::string_view name) {
  using steering_keys_detail::Lower;
  using steering_keys_detail::SameName;
  std::optional<std::int16_t> code;
  if (name.size() == 1 && Lower(name[0]) >= 'a' && Lower(name[0]) <= 'z') {
    code = static_cast<std::int16_t>(Lower(name[0]) - 'a' + 'A');
  } else if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
    code = static_cast<std::int16_t>(name[0]);
  } else {
    if (name.size() > 5 && SameName(name.substr(0, 5), "arrow")) name.remove_prefix(5);
    for (const NamedSteeringKey& key : kSteeringKeyNames) {
      if (SameName(name, key.name)) code = key.key_code;
    }
  }
  if (!code || TakenByTheGame(*code)) return std::nullopt;
  return code;
}

// A steering key's name as the game writes and shows it: an upper-case letter, a digit, or its
// name in kSteeringKeyNames.
inline std::string SteeringKeyName(std::int16_t key_code) {
  if ((key_code >= 'A' && key_code <= 'Z') || (key_code >= '0' && key_code <= '9')) {
    return std::string(1, static_cast<char>(key_code));
  }
  for (const NamedSteeringKey& key : kSteeringKeyNames) {
    if (key.key_code == key_code) return key.name;
  }
  return std::to_string(key_code);
}

// `text` with its first %s replaced by the left key's name, its second by the right key's.
inline std::string WithKeyNames(std::string text, const SteeringKeys& keys) {
  for (const std::int16_t key : {keys.left, keys.right}) {
    const auto at = text.find("%s");
    if (at == std::string::npos) break;
    text.replace(at, 2, SteeringKeyName(key));
  }
  return text;
}

}  // namespace squirmaloo
