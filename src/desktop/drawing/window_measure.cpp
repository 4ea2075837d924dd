/*
 * Measures words and empty lines with the font set's fonts, answering a missing font with an empty
 * size or a height of 0.
 */
#include "desktop/drawing/window_measure.h"

namespace squirmaloo {

TextSize WindowMeasure::Text(const std::string& text, int points) const {
  TTF_Font* font = fonts_.At(points);
  TextSize size;
  // The size TTF_RenderUTF8_Blended gives the text's surface.
  if (font == nullptr || TTF_SizeUTF8(font, text.c_str(), &size.w, &size.h) != 0) return {};
  return size;
}

int WindowMeasure::EmptyLine(int points) const {
  TTF_Font* font = fonts_.At(points);
  return font == nullptr ? 0 : TTF_FontLineSkip(font);
}

}  // namespace squirmaloo
