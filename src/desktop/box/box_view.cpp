/*
 * Turns the box's texts into textures once, then lays the box out afresh on each draw for the
 * client size given and paints it back to front. Show must come before Draw, which does nothing
 * until then. The latest layout is kept for hit-testing, so there is none before the first draw.
 * The destructor frees the textures, so the renderer must outlive the view.
 */
#include "desktop/box/box_view.h"

#include <cmath>
#include <cstdio>

namespace squirmaloo {

namespace {

// SDL_ttf's own resolution, at which a font's points are its pixels.
constexpr double kTtfDpi = 72;

SDL_Color ColourOf(std::uint32_t rgb) {
  // Each cast keeps the low eight bits: 0xFAF9F5 gives 0xFA, 0xF9 and 0xF5.
  return {static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255};
}

}  // namespace

BoxView::BoxView(SDL_Renderer* renderer, const std::string& font_path, double factor)
    : renderer_(renderer), font_path_(font_path), factor_(factor) {}

BoxView::~BoxView() {
  for (TextTexture& line : lines_) FreeTextTexture(line);
  FreeTextTexture(label_);
}

void BoxView::Show(const std::string& text) {
  shown_ = true;
  TTF_Font* font = nullptr;
  if (!font_path_.empty() && TTF_WasInit() != 0) {
    // At factor 1.5 this is 108 dpi, so 13 points become 13 * 108 / 72 = 19.5 pixels.
    const auto dpi = static_cast<unsigned int>(std::lround(kTtfDpi * factor_));
    font = TTF_OpenFontDPI(font_path_.c_str(), kBoxTextPixels, dpi, dpi);
  }
  // Without the font the player still learns why the game is ending.
  if (font == nullptr) std::fprintf(stderr, "squirmaloo: %s\n", text.c_str());
  const SDL_Color colour = ColourOf(kBoxText);
  for (const std::string& line : BoxLines(text)) {
    lines_.push_back(MakeTextTexture(renderer_, font, line, colour));
  }
  label_ = MakeTextTexture(renderer_, font, kBoxButtonText, colour);
  if (font != nullptr) TTF_CloseFont(font);
}

void BoxView::Fill(const LookRect& rect, std::uint32_t colour) {
  const SDL_Color c = ColourOf(colour);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  const SDL_Rect r{rect.x, rect.y, rect.w, rect.h};
  SDL_RenderFillRect(renderer_, &r);
}

void BoxView::Outline(const LookRect& rect, int width, std::uint32_t colour) {
  Fill({rect.x, rect.y, rect.w, width}, colour);
  // The strips lie inside the rectangle, so an outline adds nothing to its size: at height 28 and
  // width 1 this one starts at y + 27.
  Fill({rect.x, rect.y + rect.h - width, rect.w, width}, colour);
  Fill({rect.x, rect.y, width, rect.h}, colour);
  Fill({rect.x + rect.w - width, rect.y, width, rect.h}, colour);
}

void BoxView::Copy(const TextTexture& text, const LookRect& place) {
  if (text.texture == nullptr) return;
  const SDL_Rect to{place.x, place.y, place.w, place.h};
  SDL_RenderCopy(renderer_, text.texture, nullptr, &to);
}

void BoxView::Draw(int client_width, int client_height) {
  if (!shown_) return;
  std::vector<TextSize> sizes;
  for (const TextTexture& line : lines_) sizes.push_back({line.w, line.h});
  layout_ = LayOutBox(client_width, client_height, factor_, sizes, {label_.w, label_.h});
  const BoxLayout& box = *layout_;
  // Set on each draw, so the fills replace the picture beneath whatever blend mode earlier drawing
  // left on the renderer.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  Fill(box.panel, kBoxFace);
  Outline(box.panel, box.border, kBoxOutline);
  Fill(box.button, kBoxButtonFace);
  Outline(box.button, box.border, kBoxButtonOutline);
  for (std::size_t i = 0; i < lines_.size(); ++i) Copy(lines_[i], box.lines[i]);
  Copy(label_, box.label);
}

}  // namespace squirmaloo
