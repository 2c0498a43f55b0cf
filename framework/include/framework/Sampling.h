// Reading a source image at positions that leave the image or fall between its pixels.
//
// Two parts: the edge rules (what a position outside the image reads), and the fixed-point
// bilinear sampler of tools whose copies are moved by one fractional offset for the whole
// image (Duplicate, docs/distort.md): weights in units of 1/65536, the blend a 16-bit right
// shift. Everything here is inline: row loops call it per pixel.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "hostkit/Convert.h"
#include "hostkit/Image.h"

namespace fw {

// =============================================================================================
// Edge rules
// =============================================================================================

/// What a sample outside the image reads.
enum class EdgeRule : int32_t {
  /// Zero in every channel, alpha included.
  Black = 0,
  /// The image repeats: position p reads p mod size (0..size-1, negative positions too).
  Wrap = 1,
  /// The nearest edge pixel: position p reads p held to 0..size-1.
  Duplicate = 2,
};

/// An edge-rule drop-down value (truncated); values beyond the list read as Black.
inline EdgeRule EdgeRuleOf(int32_t item) {
  return item == 1 ? EdgeRule::Wrap : item == 2 ? EdgeRule::Duplicate : EdgeRule::Black;
}

/// p mod size in 0..size-1, for any p; size > 0.
inline int32_t WrapIndex(int32_t p, int32_t size) {
  const int32_t r = p % size;
  return r < 0 ? r + size : r;
}
/// p held to 0..size-1; size > 0.
inline int32_t ClampIndex(int32_t p, int32_t size) { return p < 0 ? 0 : p >= size ? size - 1 : p; }
/// WrapIndex for 0 <= p < 2 size, the range an offset from HeldOffset gives.
inline int32_t WrapOnce(int32_t p, int32_t size) { return p >= size ? p - size : p; }

/// A whole-pixel offset (a double holding an integer value, of any size) as an int32 that
/// reads the same pixels under `rule` for every position 0..size-1, and whose sum with such a
/// position cannot overflow: Black and Duplicate hold it to -size..size (an offset beyond
/// either end reads only outside, or only the one edge pixel, either way); Wrap reduces it
/// modulo size to 0..size-1. size > 0.
inline int32_t HeldOffset(double offset, int32_t size, EdgeRule rule) {
  if (rule == EdgeRule::Wrap) {
    // fmod is exact, so offsets far beyond the int32 range wrap as integers would.
    double r = std::fmod(offset, double(size));
    if (r < 0.0) r += double(size);
    return std::clamp(TruncToInt(r), 0, size - 1);
  }
  return TruncToInt(std::clamp(offset, -double(size), double(size)));
}

// =============================================================================================
// Fixed-point bilinear sampling at one fractional offset
// =============================================================================================
//
// For a copy of the image moved by the offset (dx, dy), output pixel (x, y) blends the four
// source pixels at x + floor(dx) or x + ceil(dx) (low and high x) and y + floor(dy) or
// y + ceil(dy) (low and high y). With fx = ceil(dx) - dx and fy = ceil(dy) - dy (single
// precision), the weights are fx·fy, fx·(1 - fy), (1 - fx)·fy and (1 - fx)·(1 - fy), each
// × 65536 and truncated toward zero; the sample of a channel is
//   (s11·w_hh + s10·w_hl + s01·w_lh + s00·w_ll) >> 16
// as an unsigned 32-bit sum, where s_ab is the pixel at (a ? high : low x, b ? high : low y)
// and w_lh means low x, high y. Truncated weights may sum to a little less than 65536, so a
// flat area of value v may come out one step lower. Black zeroes all four neighbours as soon
// as any of them leaves the image; Wrap and Duplicate move each neighbour's position by
// their rule.

/// The four weights in units of 1/65536; each is 0..65536.
struct FixedBilinearWeights {
  uint32_t lowLow = 0, lowHigh = 0, highLow = 0, highHigh = 65536;
};

/// The weights of the fractional offset (dx, dy); a whole offset gives highHigh 65536 alone.
inline FixedBilinearWeights FixedBilinearWeightsOf(float dx, float dy) {
  const float fx = std::ceil(dx) - dx, fy = std::ceil(dy) - dy;
  const auto unit = [](float w) { return uint32_t(TruncFloatToInt(w * 65536.0f)); };
  FixedBilinearWeights w;
  w.lowLow = unit(fx * fy);
  w.lowHigh = unit(fx * (1.0f - fy));
  w.highLow = unit((1.0f - fx) * fy);
  w.highHigh = unit((1.0f - fx) * (1.0f - fy));
  return w;
}

/// One channel's blend of its four neighbours.
inline uint32_t FixedBilinearBlend(uint32_t s00, uint32_t s01, uint32_t s10, uint32_t s11,
                                   const FixedBilinearWeights& w) {
  return (s11 * w.highHigh + s10 * w.highLow + s01 * w.lowHigh + s00 * w.lowLow) >> 16;
}

/// The sample with neighbours at columns x0 (low), x1 (high) and rows y0 (low), y1 (high) of
/// the image, positions taken as they are and read under `rule`, exactly as defined above.
/// The reference form, one pixel at a time; rows use FoldFixedBilinearSpan.
inline Pixel FixedBilinearSample(const Image& image, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                                 const FixedBilinearWeights& w, EdgeRule rule) {
  const int32_t width = image.Width(), height = image.Height();
  if (rule == EdgeRule::Black) {
    if (x0 < 0 || x1 >= width || y0 < 0 || y1 >= height) return Pixel{0, 0, 0, 0};
  } else if (rule == EdgeRule::Wrap) {
    x0 = WrapIndex(x0, width), x1 = WrapIndex(x1, width);
    y0 = WrapIndex(y0, height), y1 = WrapIndex(y1, height);
  } else {
    x0 = ClampIndex(x0, width), x1 = ClampIndex(x1, width);
    y0 = ClampIndex(y0, height), y1 = ClampIndex(y1, height);
  }
  Pixel s00, s01, s10, s11;
  image.GetPixel(x0, y0, s00);
  image.GetPixel(x0, y1, s01);
  image.GetPixel(x1, y0, s10);
  image.GetPixel(x1, y1, s11);
  const auto blend = [&](int32_t Pixel::*c) {
    return int32_t(FixedBilinearBlend(uint32_t(s00.*c), uint32_t(s01.*c), uint32_t(s10.*c),
                                      uint32_t(s11.*c), w));
  };
  return Pixel{blend(&Pixel::Blue), blend(&Pixel::Green), blend(&Pixel::Red), blend(&Pixel::Alpha)};
}

/// The whole-pixel sample at (sx, sy) under `rule`: Black reads (0, 0, 0, 0) outside the image.
inline Pixel WholePixelSample(const Image& image, int32_t sx, int32_t sy, EdgeRule rule) {
  const int32_t width = image.Width(), height = image.Height();
  if (rule == EdgeRule::Black) {
    if (sx < 0 || sx >= width || sy < 0 || sy >= height) return Pixel{0, 0, 0, 0};
  } else if (rule == EdgeRule::Wrap) {
    sx = WrapIndex(sx, width), sy = WrapIndex(sy, height);
  } else {
    sx = ClampIndex(sx, width), sy = ClampIndex(sy, height);
  }
  Pixel p;
  image.GetPixel(sx, sy, p);
  return p;
}

/// One fractional offset made ready for rows over an image of a given size and edge rule:
/// the low and high offsets held (HeldOffset) so that adding any position of the image cannot
/// overflow and reads the same pixels as the offsets themselves, high - low staying 0 or 1;
/// and the weights with the blend the rows use for them.
struct FixedBilinearOffset {
  int32_t lowX = 0, highX = 0, lowY = 0, highY = 0;
  FixedBilinearWeights weights;
  /// How rows blend: one neighbour carries weight 65536 and is the sample, or all four
  /// weights fit 16 bits. Nothing else occurs: a weight reaches 65536 only when both of its
  /// factors round to 1, and then each other weight has a factor of 0 or one below 2^-24,
  /// which truncates to 0.
  enum class Blend : uint8_t { OneNeighbour, Sixteen } blend = Blend::OneNeighbour;
  /// For OneNeighbour: whether it is the high column, and the high row.
  bool oneHighX = true, oneHighY = true;
  /// For Sixteen: the weights as 16-bit numbers (low-low, low-high, high-low, high-high), so
  /// that the products are the widening 16 × 16-bit multiplies that vectorise.
  uint16_t weights16[4] = {0, 0, 0, 0};
};

/// The ready form of the offset (dx, dy) for a width × height image (both > 0) under `rule`.
/// The offset may be any finite value.
inline FixedBilinearOffset MakeFixedBilinearOffset(float dx, float dy, int32_t width,
                                                   int32_t height, EdgeRule rule) {
  FixedBilinearOffset o;
  const double lowX = std::floor(double(dx)), lowY = std::floor(double(dy));
  const int32_t stepX = std::ceil(dx) > std::floor(dx) ? 1 : 0;
  const int32_t stepY = std::ceil(dy) > std::floor(dy) ? 1 : 0;
  o.lowX = HeldOffset(lowX, width, rule);
  o.lowY = HeldOffset(lowY, height, rule);
  if (rule == EdgeRule::Wrap) {
    // high = low + step reads the same column as ceil(dx) once wrapped, and keeps the two
    // neighbours next to each other in memory.
    o.highX = o.lowX + stepX;
    o.highY = o.lowY + stepY;
  } else {
    o.highX = HeldOffset(lowX + stepX, width, rule);
    o.highY = HeldOffset(lowY + stepY, height, rule);
  }
  o.weights = FixedBilinearWeightsOf(dx, dy);
  const FixedBilinearWeights& w = o.weights;
  if (std::max({w.lowLow, w.lowHigh, w.highLow, w.highHigh}) == 65536) {
    o.blend = FixedBilinearOffset::Blend::OneNeighbour;
    o.oneHighX = w.highHigh == 65536 || w.highLow == 65536;
    o.oneHighY = w.highHigh == 65536 || w.lowHigh == 65536;
  } else {
    o.blend = FixedBilinearOffset::Blend::Sixteen;
    for (int i = 0; const uint32_t weight : {w.lowLow, w.lowHigh, w.highLow, w.highHigh})
      o.weights16[i++] = uint16_t(weight);
  }
  return o;
}

/// A whole-pixel offset made ready for rows (HeldOffset on each axis).
struct WholePixelOffset {
  int32_t x = 0, y = 0;
};
/// The ready form of the offset (dx, dy) truncated toward zero.
inline WholePixelOffset MakeWholePixelOffset(float dx, float dy, int32_t width, int32_t height,
                                             EdgeRule rule) {
  return {HeldOffset(std::trunc(double(dx)), width, rule),
          HeldOffset(std::trunc(double(dy)), height, rule)};
}

namespace sampling_detail {

// One run of neighbours that sit next to each other in memory: channel k of the run blends
// low0[k], high0[k] (row y0) and low1[k], high1[k] (row y1). Folded as fold(first + k, value).
template <class Fold>
inline void BlendRun(const uint16_t* low0, const uint16_t* high0, const uint16_t* low1,
                     const uint16_t* high1, const FixedBilinearOffset& o, int32_t first,
                     int32_t values, Fold& fold) {
  switch (o.blend) {
    case FixedBilinearOffset::Blend::OneNeighbour: {
      const uint16_t* one = o.oneHighY ? (o.oneHighX ? high1 : low1) : (o.oneHighX ? high0 : low0);
      for (int32_t k = 0; k < values; ++k) fold(first + k, uint32_t(one[k]));
      break;
    }
    case FixedBilinearOffset::Blend::Sixteen: {
      const uint16_t wll = o.weights16[0], wlh = o.weights16[1];
      const uint16_t whl = o.weights16[2], whh = o.weights16[3];
      for (int32_t k = 0; k < values; ++k) {
        const uint32_t v =
            (uint32_t(high1[k]) * uint32_t(whh) + uint32_t(high0[k]) * uint32_t(whl) +
             uint32_t(low1[k]) * uint32_t(wlh) + uint32_t(low0[k]) * uint32_t(wll)) >>
            16;
        fold(first + k, v);
      }
      break;
    }
  }
}

// One pixel's four channel values folded for `pixels` pixels in a row; written per pixel so
// that the four folds become one vector operation.
template <class Fold>
inline void FoldPixel(const uint32_t (&value)[4], int32_t first, int32_t pixels, Fold& fold) {
  for (int32_t i = 0; i < pixels; ++i) {
    const int32_t k = first + i * 4;
    fold(k, value[0]);
    fold(k + 1, value[1]);
    fold(k + 2, value[2]);
    fold(k + 3, value[3]);
  }
}

// The same four neighbours (columns c0, c1 of rows r0, r1) for `pixels` pixels in a row.
template <class Fold>
inline void BlendConstant(const uint16_t* r0, const uint16_t* r1, int32_t c0, int32_t c1,
                          const FixedBilinearWeights& w, int32_t first, int32_t pixels,
                          Fold& fold) {
  uint32_t value[4];
  const size_t a = size_t(c0) * 4, b = size_t(c1) * 4;
  for (int c = 0; c < 4; ++c)
    value[c] = FixedBilinearBlend(r0[a + c], r1[a + c], r0[b + c], r1[b + c], w);
  FoldPixel(value, first, pixels, fold);
}

}  // namespace sampling_detail

/// Folds the samples of output pixels begin..end-1 of row y, for the source moved by `o`
/// under `rule`, into `fold`: fold(k, value) for channel value k = (x - begin) × 4 + c, c in
/// stored order (blue, green, red, alpha), and fold.Zeros(k, count) for a run of channel values
/// that are 0 because the Black rule put them outside. Every value equals that of
/// FixedBilinearSample at the offset's positions; the span is cut into runs whose neighbours
/// lie next to each other in memory, so the inner loops vectorise. 0 <= begin <= end <= width.
template <class Fold>
void FoldFixedBilinearSpan(const Image& source, const FixedBilinearOffset& o, EdgeRule rule,
                           int32_t y, int32_t begin, int32_t end, Fold& fold) {
  using sampling_detail::BlendConstant;
  using sampling_detail::BlendRun;
  const int32_t width = source.Width(), height = source.Height();
  int32_t y0 = y + o.lowY, y1 = y + o.highY;
  if (rule == EdgeRule::Black) {
    if (y0 < 0 || y1 >= height) {
      fold.Zeros(0, (end - begin) * 4);
      return;
    }
  } else if (rule == EdgeRule::Wrap) {
    y0 = WrapOnce(y0, height), y1 = WrapOnce(y1, height);
  } else {
    y0 = ClampIndex(y0, height), y1 = ClampIndex(y1, height);
  }
  const uint16_t* r0 = source.Row(y0);
  const uint16_t* r1 = source.Row(y1);
  // A run of pixels a..b-1 whose neighbours are at x + low and x + high in both rows.
  const auto run = [&](int32_t a, int32_t b, int32_t low, int32_t high) {
    if (a >= b) return;
    const size_t l = size_t(a + low) * 4, h = size_t(a + high) * 4;
    BlendRun(r0 + l, r0 + h, r1 + l, r1 + h, o, (a - begin) * 4, (b - a) * 4, fold);
  };
  if (rule == EdgeRule::Black) {
    // Inside: x + low >= 0 and x + high <= width - 1.
    const int32_t a = std::clamp(-o.lowX, begin, end);
    const int32_t b = std::clamp(width - o.highX, a, end);
    if (a > begin) fold.Zeros(0, (a - begin) * 4);
    run(a, b, o.lowX, o.highX);
    if (end > b) fold.Zeros((b - begin) * 4, (end - b) * 4);
  } else if (rule == EdgeRule::Duplicate) {
    // Left of a both neighbours hold to column 0 (x + high <= 0); from b on both hold to the
    // last column (x + low >= width - 1); between them neither is held.
    const int32_t a = std::clamp(1 - o.highX, begin, end);
    const int32_t b = std::clamp(width - 1 - o.lowX, a, end);
    if (a > begin) BlendConstant(r0, r1, 0, 0, o.weights, 0, a - begin, fold);
    run(a, b, o.lowX, o.highX);
    if (end > b)
      BlendConstant(r0, r1, width - 1, width - 1, o.weights, (b - begin) * 4, end - b, fold);
  } else {
    // Offsets are 0..width-1 (high one more at most): up to a neither neighbour wraps, from b
    // both do, and between them (one pixel at most) only the high one.
    const int32_t a = std::clamp(width - o.highX, begin, end);
    const int32_t b = std::clamp(width - o.lowX, a, end);
    run(begin, a, o.lowX, o.highX);
    for (int32_t x = a; x < b; ++x)
      BlendConstant(r0, r1, x + o.lowX, WrapOnce(x + o.highX, width), o.weights, (x - begin) * 4, 1,
                    fold);
    run(b, end, o.lowX - width, o.highX - width);
  }
}

/// As FoldFixedBilinearSpan, for whole-pixel samples (WholePixelSample) at x + o.x, y + o.y.
template <class Fold>
void FoldWholePixelSpan(const Image& source, const WholePixelOffset& o, EdgeRule rule, int32_t y,
                        int32_t begin, int32_t end, Fold& fold) {
  const int32_t width = source.Width(), height = source.Height();
  int32_t sy = y + o.y;
  if (rule == EdgeRule::Black) {
    if (sy < 0 || sy >= height) {
      fold.Zeros(0, (end - begin) * 4);
      return;
    }
  } else {
    sy = rule == EdgeRule::Wrap ? WrapOnce(sy, height) : ClampIndex(sy, height);
  }
  const uint16_t* row = source.Row(sy);
  const auto run = [&](int32_t a, int32_t b, int32_t shift) {
    const uint16_t* in = row + ptrdiff_t(a + shift) * 4;
    const int32_t first = (a - begin) * 4;
    for (int32_t k = 0, n = (b - a) * 4; k < n; ++k) fold(first + k, uint32_t(in[k]));
  };
  const auto constant = [&](int32_t a, int32_t b, int32_t column) {
    const uint16_t* in = row + size_t(column) * 4;
    const uint32_t value[4] = {in[0], in[1], in[2], in[3]};
    sampling_detail::FoldPixel(value, (a - begin) * 4, b - a, fold);
  };
  // Inside: 0 <= x + o.x <= width - 1.
  const int32_t a = std::clamp(-o.x, begin, end);
  const int32_t b = std::clamp(width - o.x, a, end);
  if (rule == EdgeRule::Black) {
    if (a > begin) fold.Zeros(0, (a - begin) * 4);
    if (b > a) run(a, b, o.x);
    if (end > b) fold.Zeros((b - begin) * 4, (end - b) * 4);
  } else if (rule == EdgeRule::Duplicate) {
    if (a > begin) constant(begin, a, 0);
    if (b > a) run(a, b, o.x);
    if (end > b) constant(b, end, width - 1);
  } else {
    // o.x is 0..width-1: from b on the position wraps once.
    if (b > begin) run(begin, b, o.x);
    if (end > b) run(b, end, o.x - width);
  }
}

}  // namespace fw
