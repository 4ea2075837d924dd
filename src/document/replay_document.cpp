#include "document/replay_document.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/document_error.h"
#include "document/one_line.h"
#include "document/state_json.h"
#include "document/state_reader.h"
#include "document/value_events.h"

namespace squirmaloo {

using nlohmann::json;

namespace {

// A replay document nests a few levels at most; the parser holds every open level and its
// callers recurse on them, so a deep one took memory and time far beyond its size.
constexpr int kDeepestNesting = 64;

// The byte (from 1) that opens the first level past the deepest, or 0. Brackets inside strings
// are not counted; in text that is not JSON the count may be off, which the parse then tells.
std::size_t FirstTooDeep(std::string_view text) {
  int depth = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kDeepestNesting) return i + 1;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return 0;
}

// A value passed over: only its depth is followed.
class Skip : public ValueEvents {
 public:
  void Value(const Scalar&) override {}
  void BeginObject() override {}
  void Key(std::string&) override {}
  void EndObject() override {}
  void BeginArray() override {}
  void EndArray() override {}
};

// A tree of the value, for the one part of a document read from a tree: `expect`.
class TreeBuilder : public ValueEvents {
 public:
  void Value(const Scalar& scalar) override { Place(ToJson(scalar)); }
  void BeginObject() override { Open(json::object()); }
  void Key(std::string& key) override { key_ = key; }
  void EndObject() override { open_.pop_back(); }
  void BeginArray() override { Open(json::array()); }
  void EndArray() override { open_.pop_back(); }
  json& tree() { return tree_; }

 private:
  static json ToJson(const Scalar& scalar) {
    switch (scalar.kind) {
      case Scalar::Kind::Bool:
        return scalar.boolean;
      case Scalar::Kind::Integer:
        return scalar.integer;
      case Scalar::Kind::Unsigned:
        return scalar.whole;
      case Scalar::Kind::Float:
        return scalar.number;
      case Scalar::Kind::String:
        return std::move(*scalar.text);
      default:
        return nullptr;
    }
  }
  // A key given twice keeps its last value, as a parsed object does.
  json* Place(json value) {
    if (open_.empty()) {
      tree_ = std::move(value);
      return &tree_;
    }
    json& in = *open_.back();
    if (in.is_array()) {
      in.push_back(std::move(value));
      return &in.back();
    }
    json& slot = in[key_];
    slot = std::move(value);
    return &slot;
  }
  void Open(json value) { open_.push_back(Place(std::move(value))); }

  json tree_;
  std::vector<json*> open_;
  std::string key_;
};

// A top-level array whose elements are each read as they come, `name` naming it in a fault;
// the first fault is noted, and told when the array is taken.
class ArrayReader : public ValueEvents {
 public:
  explicit ArrayReader(const char* name) : name_(name) {}

  void Value(const Scalar& scalar) override {
    if (depth_ == 0) {
      fault_ = DocumentError("expected an array", name_);
    } else if (depth_ == 1) {
      Next(&scalar);
    }
  }
  void BeginObject() override { Open(false); }
  void Key(std::string&) override {}
  void EndObject() override { --depth_; }
  void BeginArray() override { Open(true); }
  void EndArray() override { --depth_; }

 protected:
  // Reads the next element, a scalar or, for an array or an object, nullptr; returns its fault's
  // problem, told at the element's place.
  virtual std::optional<std::string> Element(const Scalar* scalar) = 0;
  void TellFault() const {
    if (fault_) throw *fault_;
  }

 private:
  void Open(bool array) {
    if (depth_ == 0 && !array) fault_ = DocumentError("expected an array", name_);
    if (depth_ == 1) Next(nullptr);
    ++depth_;
  }
  void Next(const Scalar* scalar) {
    const std::size_t i = index_++;
    if (fault_) return;
    // The place is named only for a fault: a recorded game holds many events.
    if (auto problem = Element(scalar)) fault_ = DocumentError(*problem, name_ + "[" + std::to_string(i) + "]");
  }

  std::string name_;
  int depth_ = 0;
  std::size_t index_ = 0;
  std::optional<DocumentError> fault_;
};

// `random`: values in [0, 1).
class RandomReader : public ArrayReader {
 public:
  RandomReader() : ArrayReader("random") {}
  void Take(std::vector<float>& random) {
    TellFault();
    random = std::move(values_);
  }

 private:
  std::optional<std::string> Element(const Scalar* scalar) override {
    if (scalar == nullptr || !scalar->IsNumber()) return "expected a number";
    const float value = static_cast<float>(scalar->AsDouble());
    if (!std::isfinite(value)) return "number is not finite in single precision";
    if (!(value >= 0 && value < 1)) return "random value not in [0, 1)";
    values_.push_back(value);
    return std::nullopt;
  }

  std::vector<float> values_;
};

// `events`: each parsed as it comes.
class EventsReader : public ArrayReader {
 public:
  EventsReader() : ArrayReader("events") {}
  void Take(std::vector<ReplayEvent>& events) {
    TellFault();
    events = std::move(events_);
  }

 private:
  std::optional<std::string> Element(const Scalar* scalar) override {
    if (scalar == nullptr || scalar->kind != Scalar::Kind::String) return "expected a string";
    try {
      events_.push_back(ParseEvent(*scalar->text, ""));
    } catch (const DocumentError& error) {
      return error.problem();
    }
    return std::nullopt;
  }

  std::vector<ReplayEvent> events_;
};

// The whole document as nlohmann's parser streams it: the top object's keys each go to their
// reader, and the first fault of the text itself is kept.
class DocumentStream {
 public:
  using number_integer_t = json::number_integer_t;
  using number_unsigned_t = json::number_unsigned_t;
  using number_float_t = json::number_float_t;
  using string_t = json::string_t;
  using binary_t = json::binary_t;

  bool null() { return Pass(Scalar{}); }
  bool boolean(bool value) {
    Scalar scalar{Scalar::Kind::Bool};
    scalar.boolean = value;
    return Pass(scalar);
  }
  bool number_integer(number_integer_t value) {
    Scalar scalar{Scalar::Kind::Integer};
    scalar.integer = value;
    return Pass(scalar);
  }
  bool number_unsigned(number_unsigned_t value) {
    Scalar scalar{Scalar::Kind::Unsigned};
    scalar.whole = value;
    return Pass(scalar);
  }
  bool number_float(number_float_t value, const string_t&) {
    Scalar scalar{Scalar::Kind::Float};
    scalar.number = value;
    return Pass(scalar);
  }
  bool string(string_t& value) {
    Scalar scalar{Scalar::Kind::String};
    scalar.text = &value;
    return Pass(scalar);
  }
  bool binary(binary_t&) { return Pass(Scalar{}); }
  bool start_object(std::size_t) {
    if (depth_++ == 0) {
      object_ = true;
      return true;
    }
    reader_->BeginObject();
    return true;
  }
  bool key(string_t& key) {
    if (depth_ == 1) {
      Choose(key);
    } else {
      reader_->Key(key);
    }
    return true;
  }
  bool end_object() {
    if (--depth_ == 0) return true;
    reader_->EndObject();
    return true;
  }
  bool start_array(std::size_t) {
    if (depth_++ == 0) return true;
    reader_->BeginArray();
    return true;
  }
  bool end_array() {
    if (--depth_ == 0) return true;
    reader_->EndArray();
    return true;
  }
  // `byte` is the parse_error's own byte: the count of bytes read.
  bool parse_error(std::size_t byte, const std::string&, const nlohmann::detail::exception& error) {
    // nlohmann's numbers beyond a double come as an out_of_range, the rest as a parse_error.
    if (error.id >= 400 && error.id < 500) {
      beyond_double_ = true;
    } else {
      error_byte_ = byte;
    }
    return false;
  }

  // The document read, checked in the document's order once the whole text has parsed.
  ReplayDocument Read() {
    if (!object_) throw DocumentError("expected an object", "document");
    if (unknown_) throw DocumentError("unknown key \"" + Excerpt(*unknown_) + "\"", "document");
    ReplayDocument document;
    if (state_) state_->MergeInto(document.field, document.window);
    if (random_) random_->Take(document.random);
    if (!events_) throw DocumentError("missing key \"events\"", "document");
    events_->Take(document.events);
    if (expect_) document.expect = ReadExpect(expect_->tree());
    return document;
  }

  std::optional<std::size_t> error_byte() const { return error_byte_; }
  bool beyond_double() const { return beyond_double_; }

 private:
  bool Pass(const Scalar& scalar) {
    if (depth_ > 0) reader_->Value(scalar);
    return true;
  }

  // The reader of a top-level key's value; a key given again starts afresh, as its last value
  // is the one a parsed object keeps.
  void Choose(const std::string& key) {
    if (key == "state") {
      state_.emplace(StartUp());
      reader_ = &*state_;
    } else if (key == "random") {
      random_.emplace();
      reader_ = &*random_;
    } else if (key == "events") {
      events_.emplace();
      reader_ = &*events_;
    } else if (key == "expect") {
      expect_.emplace();
      reader_ = &*expect_;
    } else {
      if (!unknown_ || key < *unknown_) unknown_ = key;
      reader_ = &skip_;
    }
  }

  int depth_ = 0;  // of the containers open
  bool object_ = false;
  Skip skip_;
  ValueEvents* reader_ = &skip_;
  std::optional<std::string> unknown_;
  std::optional<StateReader> state_;
  std::optional<RandomReader> random_;
  std::optional<EventsReader> events_;
  std::optional<TreeBuilder> expect_;
  std::optional<std::size_t> error_byte_;
  bool beyond_double_ = false;
};

}  // namespace

ReplayDocument ReadReplayDocument(std::string_view text) {
  // The parser takes a NUL for the end of the input and would never look at what follows it.
  // Only the bytes up to one past the longest are judged, as a reader that stops there has them.
  const std::string_view judged = text.substr(0, kLongestDocument + 1);
  if (const std::size_t nul = judged.find('\0'); nul != std::string_view::npos) {
    throw DocumentError("a NUL byte", "byte " + std::to_string(nul + 1));
  }
  if (text.size() > kLongestDocument) {
    throw DocumentError("longer than " + std::to_string(kLongestDocument) + " bytes",
                        "byte " + std::to_string(kLongestDocument + 1));
  }
  // Only what comes before the level too deep is parsed: a fault there is told first, as the
  // parse of the whole would; else it ends short exactly at that byte.
  const std::size_t too_deep = FirstTooDeep(text);
  DocumentStream stream;
  const bool parsed = json::sax_parse(too_deep == 0 ? text : text.substr(0, too_deep - 1), &stream);
  if (stream.beyond_double()) throw DocumentError("a number beyond double precision", "document");
  const std::size_t byte = stream.error_byte().value_or(too_deep);
  if (!parsed && (too_deep == 0 || byte < too_deep)) throw DocumentError("not JSON", "byte " + std::to_string(byte));
  if (too_deep != 0) {
    throw DocumentError("nested deeper than " + std::to_string(kDeepestNesting) + " levels",
                        "byte " + std::to_string(too_deep));
  }
  return stream.Read();
}

}  // namespace squirmaloo
