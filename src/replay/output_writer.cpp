/*
 * Streams a finished run as one JSON document, indented two spaces a level, without first building
 * a JSON tree of it. WriteOutput puts a Writer over the stream and writes the top members in a
 * fixed order; the game state reaches it through VisitState and VisitShape, which hand each field
 * to a StreamedFields. Brackets, commas and indents are written by hand, so the output is well
 * formed only if the calls keep their order. Text gathers in the Writer's buffer and goes out in
 * chunks, the last when the Writer is destroyed.
 */
#include "replay/output_writer.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "document/state_fields.h"

namespace squirmaloo {

namespace {

// True when the text can stand between quotes unchanged. Bytes from 0x80 up count as not plain
// even in valid UTF-8, because only the slower path checks and replaces bad sequences.
bool IsPlain(std::string_view text) {
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\') return false;
  }
  return true;
}

// nlohmann's own escaping, invalid UTF-8 replaced, as the driver has always printed text.
std::string Quoted(std::string_view text) {
  if (IsPlain(text)) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
  }
  // Without the replace handler, dump would throw on invalid UTF-8.
  return nlohmann::ordered_json(std::string(text))
      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

class Writer {
 public:
  // The extra 4096 bytes let the piece that crosses kChunk fit, as a rule, without a reallocation.
  explicit Writer(std::ostream& out) : out_(out) { text_.reserve(kChunk + 4096); }
  ~Writer() { Flush(); }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  void Raw(std::string_view text) {
    text_ += text;
    if (text_.size() >= kChunk) Flush();
  }

  void Text(std::string_view text) {
    if (IsPlain(text)) {
      text_ += '"';
      text_ += text;
      text_ += '"';
    } else {
      text_ += Quoted(text);
    }
    if (text_.size() >= kChunk) Flush();
  }

  // Most positions are whole numbers; the rest take SingleJson's form, printed by nlohmann.
  void Single(float value) {
    // NaN fails the first test and infinity the second, so neither reaches the integer cast, and
    // negative zero is kept out because the cast would drop its sign. Below 2^53 the cast is
    // exact: 1200.0f prints as 1200, while 0.5f takes the other branch.
    if (value == std::trunc(value) && std::fabs(value) < 9007199254740992.0f &&
        !(value == 0 && std::signbit(value))) {
      Whole(static_cast<std::int64_t>(value));
    } else {
      Raw(SingleJson(value).dump());
    }
  }

  void Whole(std::int64_t value) {
    // The longest 64-bit value, -9223372036854775808, takes 20 characters, so to_chars cannot run
    // out of room.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    Raw(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  }

  void Bool(bool value) { Raw(value ? "true" : "false"); }

  // A failed write shows only in the stream's own state, which the caller has to check once the
  // Writer is gone.
  void Flush() {
    out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
    text_.clear();
  }

 private:
  static constexpr std::size_t kChunk = 1 << 16;
  std::ostream& out_;
  std::string text_;
};

// The indent of dump(2): two spaces a level.
constexpr std::string_view kIndent = "                ";

// substr stops at the end of kIndent, so a level above 8 would get no more than its 16 spaces.
std::string_view Indent(int level) { return kIndent.substr(0, static_cast<std::size_t>(2 * level)); }

// The key is written unescaped, so it must need no escaping.
void Key(Writer& w, int level, std::string_view key) {
  w.Raw(Indent(level));
  w.Raw("\"");
  w.Raw(key);
  w.Raw("\": ");
}

// An array of one element form per line at `level` + 1, or [] when empty.
template <typename Items, typename WriteItem>
void Array(Writer& w, int level, const Items& items, WriteItem write_item) {
  if (items.empty()) {
    w.Raw("[]");
    return;
  }
  w.Raw("[\n");
  bool first = true;
  for (const auto& item : items) {
    if (!first) w.Raw(",\n");
    first = false;
    w.Raw(Indent(level + 1));
    write_item(item);
  }
  w.Raw("\n");
  w.Raw(Indent(level));
  w.Raw("]");
}

// The state's fields as members at `level`, one a line; a shape's members two levels deeper.
class StreamedFields {
 public:
  StreamedFields(Writer& w, int level) : w_(w), level_(level) {}

  void Single(std::string_view key, float value) {
    Next(key);
    w_.Single(value);
  }
  void Text(std::string_view key, std::string_view text) {
    Next(key);
    w_.Text(text);
  }
  void Bool(std::string_view key, bool value) {
    Next(key);
    w_.Bool(value);
  }
  void Shapes(std::string_view key, const std::vector<Shape>& shapes, ShapeKind kind) {
    Next(key);
    Array(w_, level_, shapes, [&](const Shape& shape) {
      w_.Raw("{\n");
      // A fresh object for each shape restarts first_, so its first member gets no comma.
      StreamedFields members(w_, level_ + 2);
      VisitShape(shape, kind, members);
      w_.Raw("\n");
      w_.Raw(Indent(level_ + 1));
      w_.Raw("}");
    });
  }
  void Texts(std::string_view key, const std::vector<std::string>& texts) {
    Next(key);
    Array(w_, level_, texts, [&](const std::string& text) { w_.Text(text); });
  }
  void Wholes(std::string_view key, const std::vector<std::int16_t>& wholes) {
    Next(key);
    Array(w_, level_, wholes, [&](std::int16_t whole) { w_.Whole(whole); });
  }

 private:
  void Next(std::string_view key) {
    if (!first_) w_.Raw(",\n");
    first_ = false;
    Key(w_, level_, key);
  }

  Writer& w_;
  int level_;
  bool first_ = true;
};

void WriteState(Writer& w, const Playfield& field, WindowSize window) {
  w.Raw("{\n");
  StreamedFields fields(w, 2);
  VisitState(field, window, fields);
  w.Raw("\n  }");
}

// Every play of a run written out, as the form lists each play on its own line; one run's
// element is formed once.
void WriteSounds(Writer& w, const std::vector<SoundRun>& runs) {
  constexpr int level = 1;
  if (runs.empty()) {
    w.Raw("[]");
    return;
  }
  w.Raw("[");
  bool first = true;
  for (const SoundRun& run : runs) {
    const std::string element = ",\n" + std::string(Indent(level + 1)) + Quoted(run.file_name);
    for (std::uint64_t i = 0; i < run.plays; ++i) {
      // The flag spans all runs: only the very first play drops the leading comma. Runs of a twice
      // and b once give a, a, b with two commas.
      w.Raw(first ? std::string_view(element).substr(1) : std::string_view(element));
      first = false;
    }
  }
  w.Raw("\n  ]");
}

}  // namespace

void WriteOutput(std::ostream& out, const ReplayResult& result) {
  Writer w(out);
  w.Raw("{\n");
  Key(w, 1, "state");
  WriteState(w, result.field, result.window);
  w.Raw(",\n");
  Key(w, 1, "sounds");
  WriteSounds(w, result.platform.sounds);
  w.Raw(",\n");
  Key(w, 1, "messages");
  Array(w, 1, result.platform.messages, [&](const std::string& text) { w.Text(text); });
  w.Raw(",\n");
  Key(w, 1, "ended");
  w.Bool(result.platform.ended);
  w.Raw(",\n");
  Key(w, 1, "events");
  w.Whole(static_cast<std::int64_t>(result.events_run));
  w.Raw(",\n");
  Key(w, 1, "draws");
  w.Whole(static_cast<std::int64_t>(result.platform.draws));
  w.Raw("\n}\n");
}

}  // namespace squirmaloo
