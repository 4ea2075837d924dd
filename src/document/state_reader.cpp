/*
 * Turns a stream of JSON events into the pieces of a playfield and merges them over an existing
 * one. A level tells whether the next event belongs to the state object, to one of its arrays or
 * to an array's element, while a separate depth count swallows whole values that are unknown or of
 * the wrong kind. Key picks the field or member that the following value is stored in. Faults are
 * stored as events arrive, not thrown. MergeInto runs once, after the last event: it throws a
 * stored fault if there is one, then merges and checks that counters and arrays agree.
 */
#include "document/state_reader.h"

#include <cmath>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "document/one_line.h"
#include "form_events.h"
#include "playfield/counters.h"

namespace squirmaloo {

namespace {

// Paths are formed only for a fault: a state can hold tens of thousands of elements.
std::optional<DocumentError> SingleFault(const Scalar& value, float& single, const std::string& where) {
  if (!value.IsNumber()) return DocumentError("expected a number", where);
  // Rounded to single precision through the nearest double; a number too small for a single is 0.
  single = static_cast<float>(value.AsDouble());
  // Tested on the float, not the double: 1e39 is a finite double but lies beyond the largest
  // float, about 3.4e38.
  if (!std::isfinite(single)) return DocumentError("number is not finite in single precision", where);
  return std::nullopt;
}

std::optional<DocumentError> CounterFault(const Scalar& value, std::string& text, const std::string& where) {
  if (value.kind != Scalar::Kind::String) return DocumentError("expected a string", where);
  // The text is kept even when it proves faulty; MergeInto throws the fault before it would use
  // it.
  text = *value.text;
  if (!IsCounterText(text)) {
    return DocumentError("counter \"" + Excerpt(text) + "\" is not decimal text from 0 to 32767", where);
  }
  return std::nullopt;
}

std::optional<Color> ColorOf(const std::string& text) {
  // The digits are checked first because strtoul would also take leading spaces, a sign or a 0x
  // prefix. "#ff8000" passes and becomes 0xff8000.
  const bool hex = text.size() == 7 && text[0] == '#' &&
                   text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
  if (!hex) return std::nullopt;
  return static_cast<Color>(std::strtoul(text.c_str() + 1, nullptr, 16));
}

void CheckCount(std::size_t size, const Label& counter, const char* name, const char* counter_name) {
  // A counter holds the highest index, not the count: a caption of "4" wants 5 entries, and "0"
  // wants 1.
  const std::size_t wanted = static_cast<std::size_t>(CounterValue(counter)) + 1;
  if (size != wanted) {
    throw DocumentError(std::string(name) + " has " + std::to_string(size) + " entries but " +
                            counter_name + " is \"" + counter.Caption + "\"",
                        std::string("state.") + name);
  }
}

// A key's place in `keys`, or -1.
int IndexOf(const std::vector<std::string_view>& keys, const std::string& key) {
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == key) return static_cast<int>(i);
  }
  return -1;
}

void NoteUnknown(std::optional<std::string>& first, const std::string& key) {
  // Keeping the smallest key in sort order makes the fault told the same whatever order the keys
  // arrive in.
  if (!first || key < *first) first = key;
}

}  // namespace

// An element that leaves out Width, Height, Visible or its last key gets the values set here. The
// rest of the model is element 0's, so `base` must hold at least one part and one food.
StateReader::StateReader(const Playfield& base)
    : part_model_(base.Worm[0]), food_model_(base.Food[0]), slots_(StateKeys().size()), timers_(kTimers.size()) {
  part_model_.Width = 405;
  part_model_.Height = 405;
  part_model_.Visible = true;
  part_model_.Tag = "0";
  food_model_.Width = 255;
  food_model_.Height = 255;
  food_model_.Visible = true;
  food_model_.FillColor = kRed;
}

// The view's data() is used as a C string, so the names in StateKeys must end in a null character.
// `field` must not be -1.
const char* StateReader::FieldName(int field) const { return StateKeys()[static_cast<std::size_t>(field)].data(); }

// While a value is passed over, its opening and closing change the depth; a step of 0 is a
// scalar or a key.
bool StateReader::Skipping(int step) {
  if (skip_ == 0) return false;
  // The closing that brings the depth back to 0 is still swallowed, so it is not taken for the end
  // of the enclosing object. For [[1]] under an unknown key the depth goes 1, 2, 1, 0.
  skip_ += step;
  return true;
}

void StateReader::Value(const Scalar& scalar) {
  if (Skipping(0)) return;
  switch (level_) {
    case Level::kValue:
      not_object_ = true;
      level_ = Level::kDone;
      break;
    case Level::kState:
      FieldValue(scalar);
      break;
    case Level::kArray:
      ArrayValue(scalar);
      break;
    case Level::kElement:
      MemberValue(scalar);
      break;
    case Level::kDone:
      break;
  }
}

void StateReader::BeginObject() { Begin(true); }
void StateReader::BeginArray() { Begin(false); }

void StateReader::Begin(bool object) {
  if (Skipping(1)) return;
  switch (level_) {
    case Level::kValue:
      if (object) {
        level_ = Level::kState;
      } else {
        not_object_ = true;
        level_ = Level::kDone;
        // The array has already opened, so the depth starts at 1 and its closing brings it back to
        // 0.
        skip_ = 1;
      }
      break;
    case Level::kState:
      FieldCompound(object);
      break;
    case Level::kArray:
      ArrayCompound(object);
      break;
    case Level::kElement:
      // An object or an array where a scalar belongs: its key's fault, as a scalar of the wrong
      // kind.
      MemberValue(Scalar{});
      skip_ = 1;
      break;
    case Level::kDone:
      break;
  }
}

void StateReader::EndObject() {
  if (Skipping(-1)) return;
  if (level_ == Level::kElement) {
    EndElement();
  } else if (level_ == Level::kState) {
    level_ = Level::kDone;
  }
}

void StateReader::EndArray() {
  if (Skipping(-1)) return;
  if (level_ == Level::kArray) level_ = Level::kState;
}

void StateReader::Key(std::string& key) {
  if (Skipping(0)) return;
  if (level_ == Level::kElement) {
    // ShapeKeys lists them in the order of Member.
    member_ = IndexOf(ShapeKeys(field_ == kWorm ? ShapeKind::Part : ShapeKind::Food), key);
    // With member_ at -1, MemberValue ignores the value that follows.
    if (member_ < 0) NoteUnknown(element_.unknown, key);
    if (member_ >= 0) {
      element_.given[member_] = true;
      // A repeated key drops the fault of its earlier value; a good new value then overwrites the
      // old one in the shape.
      element_.fault[member_].reset();
    }
    return;
  }
  if (level_ != Level::kState) return;
  field_ = IndexOf(StateKeys(), key);
  if (field_ < 0) {
    NoteUnknown(unknown_, key);
    return;
  }
  // Given again: the last value counts, and only its faults.
  Slot& slot = slots_[static_cast<std::size_t>(field_)];
  slot = Slot{true, std::nullopt};
  // Element numbers restart at 0, and the field's list is emptied below so that a second array
  // replaces the first instead of adding to it. Scalar fields need no clearing, as a good value
  // overwrites them.
  index_ = 0;
  switch (field_) {
    case kWorm:
      worm_.clear();
      break;
    case kFood:
      food_.clear();
      break;
    case kPartDir:
      part_dir_.clear();
      break;
    case kWormHead:
      worm_head_.clear();
      break;
    default:
      break;
  }
}

void StateReader::FieldValue(const Scalar& scalar) {
  if (field_ < 0) return;
  const std::string where = std::string("state.") + FieldName(field_);
  std::optional<DocumentError>& fault = slots_[static_cast<std::size_t>(field_)].fault;
  switch (field_) {
    case kWidth:
      fault = SingleFault(scalar, width_, where);
      break;
    case kHeight:
      fault = SingleFault(scalar, height_, where);
      break;
    case kParts:
      fault = CounterFault(scalar, parts_, where);
      break;
    case kWorms:
      fault = CounterFault(scalar, worms_, where);
      break;
    case kFoodnum:
      fault = CounterFault(scalar, foodnum_, where);
      break;
    case kWorm:
    case kFood:
    case kPartDir:
    case kWormHead:
      fault = DocumentError("expected an array", where);
      break;
    default:
      if (scalar.kind != Scalar::Kind::Bool) {
        fault = DocumentError("expected true or false", where);
      } else {
        // Fields from kFirstTimer on are timers, numbered in the order of StateKeys: kFirstTimer
        // is 9, so field 10 is stored at 1.
        timers_[static_cast<std::size_t>(field_ - kFirstTimer)] = scalar.boolean;
      }
      break;
  }
}

void StateReader::FieldCompound(bool object) {
  // Passing the value over is the starting choice, which suits an unknown key and a wrong kind
  // alike; an array for an array field takes it back.
  skip_ = 1;
  if (field_ < 0) return;
  const bool array_field = IsShapes() || field_ == kPartDir || field_ == kWormHead;
  if (array_field && !object) {
    skip_ = 0;
    level_ = Level::kArray;
    return;
  }
  // Any other key takes a scalar: an object or array is of the wrong kind.
  FieldValue(Scalar{});
}

std::string StateReader::ElementPlace() const {
  return std::string("state.") + FieldName(field_) + "[" + std::to_string(index_) + "]";
}

void StateReader::ElementFault(const std::string& what, const std::string& member) {
  std::optional<DocumentError>& fault = slots_[static_cast<std::size_t>(field_)].fault;
  // The path uses index_, so callers raise the index only after noting the fault.
  if (!fault) fault = DocumentError(what, ElementPlace() + member);
}

void StateReader::ArrayValue(const Scalar& scalar) {
  // Once the field has a fault its values are no longer stored, but the index goes on counting.
  const bool faulty = slots_[static_cast<std::size_t>(field_)].fault.has_value();
  if (IsShapes()) {
    ElementFault("expected an object");
  } else if (field_ == kPartDir) {
    if (scalar.kind != Scalar::Kind::String) {
      ElementFault("expected a string");
    } else if (!faulty) {
      // Takes the sender's string instead of copying it, so the sender must not count on its text
      // afterwards.
      part_dir_.push_back(std::move(*scalar.text));
    }
  } else if (!faulty) {
    // A number written as 3.0 comes as a Float and is refused, though its value is whole.
    if (scalar.kind != Scalar::Kind::Integer && scalar.kind != Scalar::Kind::Unsigned) {
      ElementFault("expected a whole number");
    } else {
      // An unsigned value above the signed 64-bit maximum turns negative here,
      // 18446744073709551615 into -1, and so fails the range test below.
      const std::int64_t head = scalar.kind == Scalar::Kind::Integer ? scalar.integer
                                                                     : static_cast<std::int64_t>(scalar.whole);
      // This tests just the stored type's range, 0 to 32767. Parts may come after WormHead or not
      // at all, so MergeInto compares the two.
      if (head < 0 || head > INT16_MAX) {
        ElementFault("not a part index");
      } else {
        worm_head_.push_back(static_cast<std::int16_t>(head));
      }
    }
  }
  ++index_;
}

void StateReader::ArrayCompound(bool object) {
  if (IsShapes() && object) {
    level_ = Level::kElement;
    member_ = -1;
    // A fresh copy of the model drops what the previous element left and supplies the members this
    // one omits.
    element_.shape = field_ == kWorm ? part_model_ : food_model_;
    for (int m = 0; m < kMembers; ++m) {
      element_.given[m] = false;
      element_.fault[m].reset();
    }
    element_.unknown.reset();
    return;
  }
  skip_ = 1;
  if (IsShapes()) {
    ElementFault("expected an object");
  } else {
    ElementFault(field_ == kPartDir ? "expected a string" : "expected a whole number");
  }
  // No EndElement follows a value that is passed over, so the index moves on here.
  ++index_;
}

void StateReader::MemberValue(const Scalar& scalar) {
  // An earlier element's fault is the one that will be told, so later members need no reading.
  if (member_ < 0 || slots_[static_cast<std::size_t>(field_)].fault) return;
  const bool is_worm = field_ == kWorm;
  const auto place = [&] {
    return ElementPlace() + "." + std::string(ShapeKeys(is_worm ? ShapeKind::Part : ShapeKind::Food)[static_cast<std::size_t>(member_)]);
  };
  Shape& shape = element_.shape;
  std::optional<DocumentError>& fault = element_.fault[member_];
  switch (member_) {
    case kLeft:
    case kTop:
    case kMemberWidth:
    case kMemberHeight: {
      float& value = member_ == kLeft  ? shape.Left
                     : member_ == kTop ? shape.Top
                     : member_ == kMemberWidth ? shape.Width
                                               : shape.Height;
      // The place is left empty and filled in on a fault, which spares building a path for each
      // number read.
      fault = SingleFault(scalar, value, "");
      if (fault) fault = DocumentError(fault->problem(), place());
      break;
    }
    case kVisible:
      if (scalar.kind != Scalar::Kind::Bool) {
        fault = DocumentError("expected true or false", place());
      } else {
        shape.Visible = scalar.boolean;
      }
      break;
    default:
      if (scalar.kind != Scalar::Kind::String) {
        fault = DocumentError("expected a string", place());
      } else if (is_worm) {
        shape.Tag = std::move(*scalar.text);
      } else if (const std::optional<Color> color = ColorOf(*scalar.text)) {
        shape.FillColor = *color;
      } else {
        fault = DocumentError("colour \"" + Excerpt(*scalar.text) + "\" is not #rrggbb", place());
      }
      break;
  }
}

void StateReader::EndElement() {
  level_ = Level::kArray;
  std::optional<DocumentError>& fault = slots_[static_cast<std::size_t>(field_)].fault;
  // A missing key outranks a bad value: {"Top": "x"} is told as a missing Left, not as a Top of
  // the wrong kind. An element joins its list while the field has no fault, so list positions
  // match the document's indexes.
  if (!fault) {
    // In the order an element is checked: its keys, then each value in the document's order.
    if (element_.unknown) {
      fault = DocumentError("unknown key \"" + Excerpt(*element_.unknown) + "\"", ElementPlace());
    } else if (!element_.given[kLeft]) {
      fault = DocumentError("missing key \"Left\"", ElementPlace());
    } else if (!element_.given[kTop]) {
      fault = DocumentError("missing key \"Top\"", ElementPlace());
    } else {
      for (int m = 0; m < kMembers && !fault; ++m) fault = element_.fault[m];
    }
    if (!fault) (field_ == kWorm ? worm_ : food_).push_back(std::move(element_.shape));
  }
  ++index_;
}

// Stored faults are thrown before `field` or `window` changes. The count checks need the merged
// result, so they come after the assignments, when both already hold the new values.
void StateReader::MergeInto(Playfield& field, WindowSize& window) {
  if (not_object_) throw DocumentError("expected an object", "state");
  if (unknown_) throw DocumentError("unknown key \"" + Excerpt(*unknown_) + "\"", "state");
  const auto tell = [&](int key) {
    const Slot& slot = slots_[static_cast<std::size_t>(key)];
    if (slot.given && slot.fault) throw *slot.fault;
  };
  for (int key = 0; key < kFirstTimer; ++key) tell(key);
  // The timers in kTimers' order, not the document's, as their faults have always been told.
  for (const TimerBinding& binding : kTimers) tell(IndexOf(StateKeys(), binding.name));
  auto given = [&](int key) { return slots_[static_cast<std::size_t>(key)].given; };
  if (given(kWidth)) window.width = width_;
  if (given(kHeight)) window.height = height_;
  if (given(kParts)) field.Parts.Caption = parts_;
  if (given(kWorms)) field.Worms.Caption = worms_;
  if (given(kFoodnum)) field.Foodnum.Caption = foodnum_;
  // The lists are moved out, not copied, so a reader serves for one merge.
  if (given(kWorm)) field.Worm = std::move(worm_);
  if (given(kFood)) field.Food = std::move(food_);
  if (given(kPartDir)) field.PartDir = std::move(part_dir_);
  if (given(kWormHead)) field.WormHead = std::move(worm_head_);
  // The timers' keys come in the document's order, not kTimers': each is found by its name.
  for (const TimerBinding& binding : kTimers) {
    // Each timer's name must be in StateKeys, since an index of -1 would fall outside the slots
    // and timers_.
    const int key = IndexOf(StateKeys(), binding.name);
    if (given(key)) (field.*binding.timer).Enabled = timers_[static_cast<std::size_t>(key - kFirstTimer)];
  }

  // A state may give a counter without its array, or the reverse, so the mix with the old values
  // is what gets checked. Parts "3" alone over a field with 2 parts fails, as 4 are wanted.
  CheckCount(field.Worm.size(), field.Parts, "Worm", "Parts");
  CheckCount(field.PartDir.size(), field.Parts, "PartDir", "Parts");
  CheckCount(field.Food.size(), field.Foodnum, "Food", "Foodnum");
  CheckCount(field.WormHead.size(), field.Worms, "WormHead", "Worms");
  for (std::size_t w = 0; w < field.WormHead.size(); ++w) {
    // Parts is itself the highest part index, so a head equal to it passes: with "3", heads up to
    // 3 are accepted. ArrayValue has already refused negative heads from the state.
    if (field.WormHead[w] > CounterValue(field.Parts)) {
      throw DocumentError("names no existing part", "state.WormHead[" + std::to_string(w) + "]");
    }
  }
}

}  // namespace squirmaloo
