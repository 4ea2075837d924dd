/*
 * Reads and writes numbers held as caption text; RaiseCounter goes through both conversions.
 */
#include "playfield/counters.h"

#include "playfield/number_text.h"
#include "playfield/plain_decimal.h"

namespace squirmaloo {

double CounterValue(const Label& counter) {
  // A caption that does not read as a number counts as 0, so raising it gives "1".
  return ReadDecimal(counter.Caption).value_or(0);
}

void RaiseCounter(Label& counter) { counter.Caption = NumberText(CounterValue(counter) + 1); }

std::string NumberText(double value) { return ShortestText(value); }

bool IsCounterText(const std::string& text) {
  const auto value = PlainDecimal(text, 5);
  return value && *value <= kCounterLimit;
}

}  // namespace squirmaloo
