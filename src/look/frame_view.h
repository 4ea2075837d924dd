// The shown area a frame is composed for: its size in device pixels and its scale, both as the
// front end has them. The desktop's scale is its twips per pixel (1440 / dpi), the page's its
// devicePixelRatio; each is kept as given and the other worked out from it, so neither front
// end's numbers take a rounding they did not have.
#pragma once

namespace squirmaloo {

struct FrameView {
  int width = 0;
  int height = 0;
  double twips_per_pixel = 15;
  double factor = 1;  // how much larger than at 96 dpi: 15 / twips_per_pixel

  static FrameView AtTwipsPerPixel(int width, int height, double twips_per_pixel) {
    return {width, height, twips_per_pixel, 15 / twips_per_pixel};
  }
  static FrameView AtFactor(int width, int height, double factor) {
    return {width, height, 15 / factor, factor};
  }
};

}  // namespace squirmaloo
