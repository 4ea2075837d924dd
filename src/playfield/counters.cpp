#include "playfield/counters.h"

#include "playfield/number_text.h"

namespace squirmaloo {

double CounterValue(const Label& counter) {
  return ReadDecimal(counter.Caption).value_or(0);
}

void RaiseCounter(Label& counter) { counter.Caption = NumberText(CounterValue(counter) + 1); }

std::string NumberText(double value) { return ShortestText(value); }

bool IsCounterText(const std::string& text) {
  if (text.empty() || text.size() > 5) return false;
  if (text.size() > 1 && text[0] == '0') return false;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return value <= kCounterLimit;
}

}  // namespace squirmaloo
