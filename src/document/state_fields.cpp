/*
 * Builds the key lists by passing a collector through VisitState and VisitShape that keeps each
 * key and drops its value; this happens once, on first use, and callers then share the same lists.
 */
#include "document/state_fields.h"

#include <cstdint>
#include <cstdio>

#include "playfield/layout.h"

namespace squirmaloo {

namespace {

struct KeyList {
  std::vector<std::string_view> keys;
  void Single(std::string_view key, float) { keys.push_back(key); }
  void Text(std::string_view key, std::string_view) { keys.push_back(key); }
  void Bool(std::string_view key, bool) { keys.push_back(key); }
  void Shapes(std::string_view key, const std::vector<Shape>&, ShapeKind) { keys.push_back(key); }
  void Texts(std::string_view key, const std::vector<std::string>&) { keys.push_back(key); }
  void Wholes(std::string_view key, const std::vector<std::int16_t>&) { keys.push_back(key); }
};

}  // namespace

std::string ColorText(Color color) {
  char text[8];
  // The mask leaves at most six digits, so '#', the digits and the closing NUL fill the eight
  // bytes exactly: 255 gives "#0000ff".
  std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(color & 0xFFFFFF));
  return text;
}

const std::vector<std::string_view>& StateKeys() {
  static const std::vector<std::string_view> keys = [] {
    KeyList list;
    // The values passed do not matter here. The views outlive this call because the keys are
    // string literals.
    VisitState(StartUp(), WindowSize{}, list);
    return list.keys;
  }();
  return keys;
}

const std::vector<std::string_view>& ShapeKeys(ShapeKind kind) {
  static const auto keys_of = [](ShapeKind of) {
    KeyList list;
    VisitShape(Shape{}, of, list);
    return list.keys;
  };
  static const std::vector<std::string_view> part = keys_of(ShapeKind::Part);
  static const std::vector<std::string_view> food = keys_of(ShapeKind::Food);
  return kind == ShapeKind::Part ? part : food;
}

}  // namespace squirmaloo
