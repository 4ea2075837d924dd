// The counters live as decimal text in label captions: read by converting the text, raised by
// writing back the text of the value plus one.
#pragma once

#include <string>

#include "playfield/playfield.h"

namespace squirmaloo {

// No shape index or worm number may pass the largest 16-bit signed value.
constexpr int kCounterLimit = 32767;

double CounterValue(const Label& counter);
void RaiseCounter(Label& counter);

// The shortest decimal text of a number ("1", "2", "3.5").
std::string NumberText(double value);

// True for "0" .. "32767" written without sign, spaces or leading zeros.
bool IsCounterText(const std::string& text);

}  // namespace squirmaloo
