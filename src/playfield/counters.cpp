#include "playfield/counters.h"

#include <charconv>

namespace squirmaloo {

double CounterValue(const Label& counter) {
  double value = 0;
  const std::string& text = counter.Caption;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

void RaiseCounter(Label& counter) { counter.Caption = NumberText(CounterValue(counter) + 1); }

std::string NumberText(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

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
