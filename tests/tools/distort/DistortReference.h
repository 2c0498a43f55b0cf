// The two samplers that the distortion tools' pages define, written out for the tests exactly
// as the pages state them (docs/distort.md), with no use of the framework's sampling module:
// the tool suites compare every output pixel with transcriptions built on these.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "TestSupport.h"

namespace distort_reference {

/// Four channels in memory order (blue, green, red, alpha).
struct Channels {
  int32_t c[4] = {0, 0, 0, 0};
  bool operator==(const Channels& o) const {
    return c[0] == o.c[0] && c[1] == o.c[1] && c[2] == o.c[2] && c[3] == o.c[3];
  }
};

inline Channels PixelOf(const Image& image, int64_t x, int64_t y) {
  Channels out;
  const uint16_t* p = image.Row(int32_t(y)) + x * 4;
  for (int c = 0; c < 4; ++c) out.c[c] = p[c];
  return out;
}

/// The pixel at (x, y), transparent black off the image.
inline Channels PixelOrBlack(const Image& image, double x, double y) {
  if (!(x >= 0 && y >= 0 && x < image.Width() && y < image.Height())) return Channels{};
  return PixelOf(image, int64_t(x), int64_t(y));
}

/// Whole-pixel sample: the pixel at (trunc sx, trunc sy), black off the image.
inline Channels Truncated(const Image& image, double sx, double sy) {
  if (!std::isfinite(sx) || !std::isfinite(sy)) return Channels{};
  return PixelOrBlack(image, std::trunc(sx), std::trunc(sy));
}

/// Bilinear sample in doubles: x0 = floor, x1 = ceil, ax = ceil(sx) − sx weighs the low side,
/// trunc(p00·ax·ay + p01·ax·(1 − ay) + p10·(1 − ax)·ay + p11·(1 − ax)·(1 − ay)); each neighbour
/// off the image black. A position that is not finite has no neighbour on the image.
inline Channels Bilinear(const Image& image, double sx, double sy) {
  if (!std::isfinite(sx) || !std::isfinite(sy)) return Channels{};
  const double x0 = std::floor(sx), x1 = std::ceil(sx), y0 = std::floor(sy), y1 = std::ceil(sy);
  const double ax = std::ceil(sx) - sx, ay = std::ceil(sy) - sy;
  const Channels p00 = PixelOrBlack(image, x0, y0), p01 = PixelOrBlack(image, x0, y1),
                 p10 = PixelOrBlack(image, x1, y0), p11 = PixelOrBlack(image, x1, y1);
  Channels out;
  for (int c = 0; c < 4; ++c) {
    const double sum = double(uint32_t(p00.c[c])) * ax * ay +
                       double(uint32_t(p01.c[c])) * ax * (1 - ay) +
                       double(uint32_t(p10.c[c])) * (1 - ax) * ay +
                       double(uint32_t(p11.c[c])) * (1 - ax) * (1 - ay);
    out.c[c] = int32_t(std::trunc(sum));
  }
  return out;
}

inline std::string Show(const Channels& p) {
  return "bgra " + std::to_string(p.c[0]) + "," + std::to_string(p.c[1]) + "," +
         std::to_string(p.c[2]) + "," + std::to_string(p.c[3]);
}

/// The first pixel where `out` differs from `expected(x, y)`, "" when none.
template <class F>
std::string FirstMismatch(const Image& out, F&& expected) {
  for (int32_t y = 0; y < out.Height(); ++y)
    for (int32_t x = 0; x < out.Width(); ++x) {
      const Channels want = expected(x, y), got = PixelOf(out, x, y);
      if (!(want == got))
        return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + "): got " + Show(got) +
               ", want " + Show(want);
    }
  return "";
}

/// The picture's aspect as the tools' page defines it, square pixels when it is not a positive
/// number.
inline double Aspect(const Image& image) {
  const double a =
      (double(image.Height()) * image.YAspect) / (double(image.Width()) * image.XAspect);
  return std::isfinite(a) && a > 0 ? a : double(image.Height()) / double(image.Width());
}

/// Column or row i of n as a position 0..1; a single one at 0.
inline double Unit(int32_t i, int32_t n) { return n > 1 ? double(i) / double(n - 1) : 0.0; }

}  // namespace distort_reference
