/*
 * Measures texts through the page's canvas calls, scaling points by factor_, and keeps each look's
 * outline rows once worked out.
 */
#include "web/page_measure.h"

#include <cmath>

#include "web/page_calls.h"

namespace squirmaloo {

TextSize PageMeasure::Text(const std::string& text, int points) const {
  return {page_text_width(text.c_str(), points * factor_), page_text_height(points * factor_)};
}

int PageMeasure::EmptyLine(int points) const { return page_text_height(points * factor_); }

int PageMeasure::Pixels(int points) const { return static_cast<int>(std::lround(points * factor_)); }

// A map's entries stay put when others are added, so returned references remain valid.
const FigureRows& PageMeasure::Rows(const FigureLook& look) const {
  auto found = rows_.find(look);
  if (found == rows_.end()) found = rows_.emplace(look, OutlineRows(look)).first;
  return found->second;
}

}  // namespace squirmaloo
