// A JSON value as a stream of events, the way nlohmann's SAX parser hands it over, so a reader can
// take a document in without a tree of it being built: scalars, the opening and closing of
// objects and arrays, and each key. A tree already built can be walked into the same events.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace squirmaloo {

// One scalar. A JSON number comes as nlohmann reads it: a whole number that fits a signed or an
// unsigned 64-bit integer as that, any other as a double.
struct Scalar {
  enum class Kind { Null, Bool, Integer, Unsigned, Float, String };
  Kind kind = Kind::Null;
  bool boolean = false;
  std::int64_t integer = 0;
  std::uint64_t whole = 0;
  double number = 0;
  std::string* text = nullptr;  // a String's text, which the reader may take

  bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Unsigned || kind == Kind::Float; }
  // The number as nlohmann's get<double>() gives it.
  double AsDouble() const {
    switch (kind) {
      case Kind::Integer:
        return static_cast<double>(integer);
      case Kind::Unsigned:
        return static_cast<double>(whole);
      default:
        return number;
    }
  }
};

// What takes the events of one value: an object's keys come each before its value.
class ValueEvents {
 public:
  virtual ~ValueEvents() = default;
  virtual void Value(const Scalar& scalar) = 0;
  virtual void BeginObject() = 0;
  virtual void Key(std::string& key) = 0;
  virtual void EndObject() = 0;
  virtual void BeginArray() = 0;
  virtual void EndArray() = 0;
};

// Feeds `value` to `events` as the parser would have (an object's keys in the tree's order).
void WalkJson(const nlohmann::json& value, ValueEvents& events);

}  // namespace squirmaloo
