#include "framework/Sampling.h"

namespace fw {

double PictureAspect(const Image& image) {
  const int32_t width = image.Width(), height = image.Height();
  if (width <= 0 || height <= 0) return 1.0;
  const double aspect = (double(height) * image.YAspect) / (double(width) * image.XAspect);
  if (std::isfinite(aspect) && aspect > 0.0) return aspect;
  return double(height) / double(width);
}

SourcePixels::SourcePixels(const Image& image)
    : stride(image.RowStride()), width(image.Width()), height(image.Height()) {
  if (width <= 0 || height <= 0) {
    width = height = 0;
    return;
  }
  // Row() readies a row of reused memory on first touch; touching them all here lets the rows
  // be read through the base pointer alone.
  for (int32_t y = 0; y < height; ++y) image.Row(y);
  base = image.Row(0);
}

}  // namespace fw
