#include "replay/output_writer.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>


namespace squirmaloo {

namespace {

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
  return nlohmann::ordered_json(std::string(text))
      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

class Writer {
 public:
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
    if (value == std::trunc(value) && std::fabs(value) < 9007199254740992.0f &&
        !(value == 0 && std::signbit(value))) {
      Whole(static_cast<std::int64_t>(value));
    } else {
      Raw(SingleJson(value).dump());
    }
  }

  void Whole(std::int64_t value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    Raw(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  }

  void Bool(bool value) { Raw(value ? "true" : "false"); }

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

std::string_view Indent(int level) { return kIndent.substr(0, static_cast<std::size_t>(2 * level)); }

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

void WriteShape(Writer& w, const Shape& shape, bool is_worm) {
  constexpr int level = 3;  // inside state.Worm or state.Food
  w.Raw("{\n");
  Key(w, level + 1, "Left");
  w.Single(shape.Left);
  w.Raw(",\n");
  Key(w, level + 1, "Top");
  w.Single(shape.Top);
  w.Raw(",\n");
  Key(w, level + 1, "Width");
  w.Single(shape.Width);
  w.Raw(",\n");
  Key(w, level + 1, "Height");
  w.Single(shape.Height);
  w.Raw(",\n");
  Key(w, level + 1, "Visible");
  w.Bool(shape.Visible);
  w.Raw(",\n");
  if (is_worm) {
    Key(w, level + 1, "Tag");
    w.Text(shape.Tag);
  } else {
    Key(w, level + 1, "FillColor");
    w.Text(ColorText(shape.FillColor));
  }
  w.Raw("\n");
  w.Raw(Indent(level));
  w.Raw("}");
}

void WriteState(Writer& w, const Playfield& field, WindowSize window) {
  constexpr int level = 2;
  w.Raw("{\n");
  Key(w, level, "Width");
  w.Single(window.width);
  w.Raw(",\n");
  Key(w, level, "Height");
  w.Single(window.height);
  w.Raw(",\n");
  Key(w, level, "Parts");
  w.Text(field.Parts.Caption);
  w.Raw(",\n");
  Key(w, level, "Worms");
  w.Text(field.Worms.Caption);
  w.Raw(",\n");
  Key(w, level, "Foodnum");
  w.Text(field.Foodnum.Caption);
  w.Raw(",\n");
  Key(w, level, "Worm");
  Array(w, level, field.Worm, [&](const Shape& part) { WriteShape(w, part, true); });
  w.Raw(",\n");
  Key(w, level, "Food");
  Array(w, level, field.Food, [&](const Shape& food) { WriteShape(w, food, false); });
  w.Raw(",\n");
  Key(w, level, "PartDir");
  Array(w, level, field.PartDir, [&](const std::string& heading) { w.Text(heading); });
  w.Raw(",\n");
  Key(w, level, "WormHead");
  Array(w, level, field.WormHead, [&](std::int16_t head) { w.Whole(head); });
  const std::pair<const char*, bool> timers[] = {{"MoveWorm", field.MoveWorm.Enabled},
                                                 {"tmrFood", field.tmrFood.Enabled},
                                                 {"Shake", field.Shake.Enabled},
                                                 {"BOOM", field.BOOM.Enabled}};
  for (const auto& [name, enabled] : timers) {
    w.Raw(",\n");
    Key(w, level, name);
    w.Bool(enabled);
  }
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
