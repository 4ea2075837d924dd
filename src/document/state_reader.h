// The state of a document read as it streams by, with no tree of it: each key's value is checked
// and kept as it comes, the first fault of each key noted, and at the end the keys are merged
// over a playfield and the whole checked. The fault told is the one a check of the keys in the
// document's order (the timers in kTimers' order) would meet first, whatever order the keys came
// in; a key given twice counts with its last value, as a parsed object keeps it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "document/document_error.h"
#include "document/state_fields.h"
#include "document/value_events.h"
#include "playfield/playfield.h"

namespace squirmaloo {

class StateReader : public ValueEvents {
 public:
  // New elements take `base`'s element 0 as their model, as Load would.
  explicit StateReader(const Playfield& base);

  void Value(const Scalar& scalar) override;
  void BeginObject() override;
  void Key(std::string& key) override;
  void EndObject() override;
  void BeginArray() override;
  void EndArray() override;

  // Replaces the keys the state gave; throws DocumentError (at "state...") when the state read
  // is no object, holds a fault, or makes no valid playfield.
  void MergeInto(Playfield& field, WindowSize& window);

 private:
  // The keys of the state, in the document's order.
  enum Field { kWidth, kHeight, kParts, kWorms, kFoodnum, kWorm, kFood, kPartDir, kWormHead, kFirstTimer };
  // The keys of an element of Worm or Food: the last is Tag or FillColor.
  enum Member { kLeft, kTop, kMemberWidth, kMemberHeight, kVisible, kExtra, kMembers };
  enum class Level { kValue, kState, kArray, kElement, kDone };

  struct Slot {
    bool given = false;
    std::optional<DocumentError> fault;
  };

  struct Element {
    Shape shape;
    bool given[kMembers] = {};
    std::optional<DocumentError> fault[kMembers];
    std::optional<std::string> unknown;  // the first unknown key in sorted order
  };

  void FieldValue(const Scalar& scalar);
  void FieldCompound(bool object);
  void ArrayValue(const Scalar& scalar);
  void ArrayCompound(bool object);
  void MemberValue(const Scalar& scalar);
  void EndElement();
  // Notes a fault of element `index_` of the current array unless an earlier one has one.
  void ElementFault(const std::string& what, const std::string& member = "");
  std::string ElementPlace() const;
  bool Skipping(int step);
  void Begin(bool object);  // an object or an array opens

  const char* FieldName(int field) const;
  bool IsShapes() const { return field_ == kWorm || field_ == kFood; }

  Shape part_model_;
  Shape food_model_;

  Level level_ = Level::kValue;
  int skip_ = 0;     // the depth of a value passed over
  int field_ = -1;   // the key whose value comes, or -1
  int member_ = -1;  // the element's key whose value comes, or -1
  std::size_t index_ = 0;
  bool not_object_ = false;
  std::optional<std::string> unknown_;
  std::vector<Slot> slots_;
  Element element_;

  float width_ = 0, height_ = 0;
  std::string parts_, worms_, foodnum_;
  std::vector<Shape> worm_, food_;
  std::vector<std::string> part_dir_;
  std::vector<std::int16_t> worm_head_;
  std::vector<bool> timers_;
};

}  // namespace squirmaloo
