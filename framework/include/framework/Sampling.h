// Sampling: reading a source image at positions other than the pixel being written, for the
// tools that move pixels (Offset, Bend, Spherize, Duplicate). docs/distort.md states every rule
// this module keeps.
//
// The module holds:
// - SourcePixels: a view of an image for reads at any position, made once per request, so a
//   row function reads pixels without a call per pixel.
// - Edge rules for integer positions off the image, coded as the tools' "Edges" drop-downs code
//   them: Black (a transparent black pixel), Wrap (the position taken modulo the size),
//   Duplicate (the nearest edge pixel). WrapIndex and ClampIndex apply them to one coordinate,
//   PixelAt reads a pixel under a rule (the whole-pixel sample of a tool that moves by whole
//   pixels), WrapCoordinate wraps a real position.
// - TruncatedPixel: the whole-pixel sample of a real position, the pixel it truncates to (toward
//   zero), transparent black off the image.
// - BilinearInDoubles: the bilinear sample whose weights and sums are doubles: the low side of
//   each axis weighs ceil(s) − s, each channel is the truncated weighted sum, and a neighbour
//   off the image reads as transparent black, each one tested on its own.
// Both samplers of real positions also come for a run of positions (a block of a row whose
// positions were worked out together), giving the same bytes as one call per position.
// - FixedBilinear…: the bilinear sample of a whole copy of the image moved by one fractional
//   offset, weights in units of 1/65536 and the blend a 16-bit shift, under any edge rule;
//   FoldFixedBilinearSpan and FoldWholePixelSpan fold a span of a row of such a copy.
//
// A sampler with other arithmetic (weights in fixed point, another edge rule) stands beside
// these under a name that says what it does; two samplers are never merged by letting one
// approximate the other's rounding, because every tool's bytes follow its own definition.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "hostkit/Convert.h"
#include "hostkit/Image.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace fw {

// ---- Positions ----------------------------------------------------------------------------

/// The picture's height in units of its width, A = (H × y aspect) ÷ (W × x aspect). An image
/// without pixels, or aspect values that give no positive finite proportion, count as square
/// pixels on a square grid: A = H ÷ W, or 1.
double PictureAspect(const Image& image);

/// Position i of n evenly spaced samples from 0 to 1: i ÷ (n − 1), the first and last on the
/// ends. A single sample (n = 1) sits at 0.
inline double UnitPosition(int32_t i, int32_t n) { return n > 1 ? double(i) / double(n - 1) : 0.0; }

// ---- The source --------------------------------------------------------------------------

/// A transparent black pixel, what a read off the image gives under the Black rule.
inline constexpr uint16_t kBlackPixel[4] = {0, 0, 0, 0};

/// An image's pixels for reads at any position: pixel (x, y) is at base + y × stride + x × 4
/// channels. Made once per request, before the rows run; every row of the image is prepared
/// when the view is made, so rows read from any thread see the image's pixels.
struct SourcePixels {
  const uint16_t* base = nullptr;
  ptrdiff_t stride = 0;
  int32_t width = 0;
  int32_t height = 0;

  SourcePixels() = default;
  explicit SourcePixels(const Image& image);

  bool Inside(int64_t x, int64_t y) const {
    return uint64_t(x) < uint64_t(width) && uint64_t(y) < uint64_t(height);
  }
  /// The pixel at (x, y), which must lie on the image.
  const uint16_t* At(int32_t x, int32_t y) const {
    return base + ptrdiff_t(y) * stride + ptrdiff_t(x) * Image::PixelStep();
  }
  /// The pixel at (x, y), or transparent black off the image.
  const uint16_t* AtOrBlack(int64_t x, int64_t y) const {
    return Inside(x, y) ? At(int32_t(x), int32_t(y)) : kBlackPixel;
  }
};

// ---- Edge rules --------------------------------------------------------------------------

/// What a read off the image gives; the values are the items of the tools' "Edges" lists.
enum class Edge : int32_t {
  Black = 0,      // transparent black (0, 0, 0, 0), alpha included
  Wrap = 1,       // the image repeats: the position modulo the size
  Duplicate = 2,  // the nearest edge pixel repeats
};

/// The rule an "Edges" item picks: 1 Wrap, 2 Duplicate, anything else Black.
inline Edge EdgeFromItem(int32_t item) {
  return item == 1 ? Edge::Wrap : item == 2 ? Edge::Duplicate : Edge::Black;
}

/// i modulo n in 0..n − 1, negative i included (n > 0).
inline int32_t WrapIndex(int64_t i, int32_t n) {
  const int64_t r = i % n;
  return int32_t(r < 0 ? r + n : r);
}

/// i held to 0..n − 1 (n > 0).
inline int32_t ClampIndex(int64_t i, int32_t n) { return int32_t(i < 0 ? 0 : i >= n ? n - 1 : i); }

/// A real position wrapped into one period: the floating-point remainder by the period, plus
/// the period when that is below 0. The result lies in 0..period (the period itself only when
/// a tiny negative remainder rounds up to it); a position that is not finite stays not finite.
inline float WrapCoordinate(float s, float period) {
  // Within one period either way the remainder is s itself (fmod is exact), the usual case.
  const float r = std::abs(s) < period ? s : std::fmod(s, period);
  return r < 0.0f ? r + period : r;
}

/// The whole-pixel read at (x, y) under an edge rule. The image must have pixels.
template <Edge Rule>
const uint16_t* PixelAt(const SourcePixels& source, int64_t x, int64_t y) {
  if constexpr (Rule == Edge::Wrap) {
    return source.At(WrapIndex(x, source.width), WrapIndex(y, source.height));
  } else if constexpr (Rule == Edge::Duplicate) {
    return source.At(ClampIndex(x, source.width), ClampIndex(y, source.height));
  } else {
    return source.AtOrBlack(x, y);
  }
}

// ---- Samples at real positions ---------------------------------------------------------

/// True when (sx, sy) touches the image: some pixel lies less than one pixel away on both axes.
/// Outside this (and for positions that are not numbers) every neighbour, and the truncated
/// pixel, is off the image, so the samplers give black without converting the position.
inline bool Touches(const SourcePixels& source, double sx, double sy) {
  return sx > -1.0 && sx < double(source.width) && sy > -1.0 && sy < double(source.height);
}

/// The whole-pixel sample of a real position: the pixel at (trunc sx, trunc sy), truncated
/// toward zero, or transparent black when that lies off the image.
inline const uint16_t* TruncatedPixel(const SourcePixels& source, double sx, double sy) {
  if (!Touches(source, sx, sy)) return kBlackPixel;
  // Within (-1, size) truncation gives 0..size − 1: the pixel is on the image.
  return source.At(int32_t(sx), int32_t(sy));
}

namespace detail {
#if defined(__SSE2__)
// The four-neighbour blend of one pixel, two channels per register: each lane rounds exactly
// as the scalar expression of BilinearInDoubles does. The weights come broadcast.
inline void BlendInDoubles(const uint16_t* p00, const uint16_t* p01, const uint16_t* p10,
                           const uint16_t* p11, __m128d ax, __m128d ay, __m128d bx, __m128d by,
                           uint16_t* out) {
  const __m128i zero = _mm_setzero_si128();
  const auto widen = [&](const uint16_t* p, __m128d& low, __m128d& high) {
    const __m128i v =
        _mm_unpacklo_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero);
    low = _mm_cvtepi32_pd(v);
    high = _mm_cvtepi32_pd(_mm_shuffle_epi32(v, 0xee));
  };
  __m128d l00, h00, l01, h01, l10, h10, l11, h11;
  widen(p00, l00, h00);
  widen(p01, l01, h01);
  widen(p10, l10, h10);
  widen(p11, l11, h11);
  const auto blend = [&](__m128d q00, __m128d q01, __m128d q10, __m128d q11) {
    __m128d sum = _mm_mul_pd(_mm_mul_pd(q00, ax), ay);
    sum = _mm_add_pd(sum, _mm_mul_pd(_mm_mul_pd(q01, ax), by));
    sum = _mm_add_pd(sum, _mm_mul_pd(_mm_mul_pd(q10, bx), ay));
    sum = _mm_add_pd(sum, _mm_mul_pd(_mm_mul_pd(q11, bx), by));
    return _mm_cvttpd_epi32(sum);
  };
  __m128i channels = _mm_unpacklo_epi64(blend(l00, l01, l10, l11), blend(h00, h01, h10, h11));
  // 0..65535 into unsigned 16 bits with the signed pack: shift down by 32768 and back.
  const __m128i bias32 = _mm_set1_epi32(32768), bias16 = _mm_set1_epi16(int16_t(-32768));
  channels = _mm_xor_si128(_mm_packs_epi32(_mm_sub_epi32(channels, bias32), zero), bias16);
  _mm_storel_epi64(reinterpret_cast<__m128i*>(out), channels);
}
#endif
}  // namespace detail

/// The bilinear sample at (sx, sy) in doubles, written to `out` (four channels in memory
/// order). With x0 = floor sx, x1 = ceil sx, y0 = floor sy, y1 = ceil sy, ax = ceil(sx) − sx
/// and ay = ceil(sy) − sy (the weights of the low side), each channel is
///   trunc(p(x0,y0) × ax × ay + p(x0,y1) × ax × (1 − ay) + p(x1,y0) × (1 − ax) × ay
///         + p(x1,y1) × (1 − ax) × (1 − ay)),
/// evaluated left to right in doubles, the channels taken as unsigned; a neighbour off the
/// image is (0, 0, 0, 0). At whole-pixel positions the high neighbour alone has weight 1, so
/// the sample is that pixel exactly.
inline void BilinearInDoubles(const SourcePixels& source, double sx, double sy, uint16_t* out) {
  if (!Touches(source, sx, sy)) {
    std::memcpy(out, kBlackPixel, sizeof kBlackPixel);
    return;
  }
  // floor and ceil as integers, from truncation: within (-1, size) the conversions are exact.
  const int32_t tx = int32_t(sx), ty = int32_t(sy);
  const int32_t x0 = tx - (sx < double(tx) ? 1 : 0), y0 = ty - (sy < double(ty) ? 1 : 0);
  const int32_t x1 = x0 + (double(x0) < sx ? 1 : 0), y1 = y0 + (double(y0) < sy ? 1 : 0);
  const double ax = double(x1) - sx, ay = double(y1) - sy;
  const double bx = 1.0 - ax, by = 1.0 - ay;
  const uint16_t* p00 = source.AtOrBlack(x0, y0);
  const uint16_t* p01 = source.AtOrBlack(x0, y1);
  const uint16_t* p10 = source.AtOrBlack(x1, y0);
  const uint16_t* p11 = source.AtOrBlack(x1, y1);
#if defined(__SSE2__)
  detail::BlendInDoubles(p00, p01, p10, p11, _mm_set1_pd(ax), _mm_set1_pd(ay), _mm_set1_pd(bx),
                         _mm_set1_pd(by), out);
#else
  for (int c = 0; c < 4; ++c) {
    const double sum = double(p00[c]) * ax * ay + double(p01[c]) * ax * by +
                       double(p10[c]) * bx * ay + double(p11[c]) * bx * by;
    out[c] = uint16_t(int32_t(sum));
  }
#endif
}

/// BilinearInDoubles at `count` positions (sx[k], sy[k]), written to out + 4k: the same bytes,
/// with two positions blended together where both lie within the image.
inline void BilinearInDoubles(const SourcePixels& source, const double* sx, const double* sy,
                              int32_t count, uint16_t* out) {
  int32_t k = 0;
#if defined(__SSE2__)
  const __m128d one = _mm_set1_pd(1.0), zero = _mm_setzero_pd();
  const __m128d lastX = _mm_set1_pd(double(source.width - 1));
  const __m128d lastY = _mm_set1_pd(double(source.height - 1));
  for (; k + 2 <= count; k += 2) {
    const __m128d x = _mm_loadu_pd(sx + k), y = _mm_loadu_pd(sy + k);
    // Within 0..size − 1 on both axes every neighbour is on the image (the ceiling of a
    // position up to the last pixel is at most the last pixel). Not a number fails the test.
    const __m128d within = _mm_and_pd(_mm_and_pd(_mm_cmpge_pd(x, zero), _mm_cmple_pd(x, lastX)),
                                      _mm_and_pd(_mm_cmpge_pd(y, zero), _mm_cmple_pd(y, lastY)));
    if (_mm_movemask_pd(within) != 3) {
      BilinearInDoubles(source, sx[k], sy[k], out + 4 * k);
      BilinearInDoubles(source, sx[k + 1], sy[k + 1], out + 4 * k + 4);
      continue;
    }
    // Positions are not negative here, so truncation is the floor.
    const __m128i x0 = _mm_cvttpd_epi32(x), y0 = _mm_cvttpd_epi32(y);
    const __m128d floorX = _mm_cvtepi32_pd(x0), floorY = _mm_cvtepi32_pd(y0);
    const __m128d stepX = _mm_and_pd(_mm_cmplt_pd(floorX, x), one);
    const __m128d stepY = _mm_and_pd(_mm_cmplt_pd(floorY, y), one);
    const __m128d ax = _mm_sub_pd(_mm_add_pd(floorX, stepX), x);
    const __m128d ay = _mm_sub_pd(_mm_add_pd(floorY, stepY), y);
    const __m128d bx = _mm_sub_pd(one, ax), by = _mm_sub_pd(one, ay);
    alignas(16) int32_t columns[4], rows[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(columns), x0);
    _mm_store_si128(reinterpret_cast<__m128i*>(rows), y0);
    const int steps =
        _mm_movemask_pd(_mm_cmplt_pd(floorX, x)) | (_mm_movemask_pd(_mm_cmplt_pd(floorY, y)) << 2);
    // The two pixels a and b side by side: each register holds one channel of both, so the
    // weights need no broadcasting.
    const uint16_t* a = source.At(columns[0], rows[0]);
    const uint16_t* b = source.At(columns[1], rows[1]);
    const ptrdiff_t rightA = steps & 1 ? Image::PixelStep() : 0;
    const ptrdiff_t rightB = steps & 2 ? Image::PixelStep() : 0;
    const ptrdiff_t downA = steps & 4 ? source.stride : 0;
    const ptrdiff_t downB = steps & 8 ? source.stride : 0;
    const __m128i zero16 = _mm_setzero_si128();
    const auto widen = [&](const uint16_t* pa, const uint16_t* pb, __m128d* q) {
      const __m128i both =
          _mm_unpacklo_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pa)),
                             _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pb)));
      const __m128i low = _mm_unpacklo_epi16(both, zero16), high = _mm_unpackhi_epi16(both, zero16);
      q[0] = _mm_cvtepi32_pd(low);
      q[1] = _mm_cvtepi32_pd(_mm_shuffle_epi32(low, 0xee));
      q[2] = _mm_cvtepi32_pd(high);
      q[3] = _mm_cvtepi32_pd(_mm_shuffle_epi32(high, 0xee));
    };
    __m128d q00[4], q01[4], q10[4], q11[4];
    widen(a, b, q00);
    widen(a + downA, b + downB, q01);
    widen(a + rightA, b + rightB, q10);
    widen(a + downA + rightA, b + downB + rightB, q11);
    __m128i channel[4];
    for (int c = 0; c < 4; ++c) {
      __m128d sum = _mm_mul_pd(_mm_mul_pd(q00[c], ax), ay);
      sum = _mm_add_pd(sum, _mm_mul_pd(_mm_mul_pd(q01[c], ax), by));
      sum = _mm_add_pd(sum, _mm_mul_pd(_mm_mul_pd(q10[c], bx), ay));
      sum = _mm_add_pd(sum, _mm_mul_pd(_mm_mul_pd(q11[c], bx), by));
      channel[c] = _mm_cvttpd_epi32(sum);
    }
    const __m128i c01 = _mm_unpacklo_epi32(channel[0], channel[1]);
    const __m128i c23 = _mm_unpacklo_epi32(channel[2], channel[3]);
    const __m128i bias32 = _mm_set1_epi32(32768), bias16 = _mm_set1_epi16(int16_t(-32768));
    const __m128i pixels =
        _mm_xor_si128(_mm_packs_epi32(_mm_sub_epi32(_mm_unpacklo_epi64(c01, c23), bias32),
                                      _mm_sub_epi32(_mm_unpackhi_epi64(c01, c23), bias32)),
                      bias16);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * k), pixels);
  }
#endif
  for (; k < count; ++k) BilinearInDoubles(source, sx[k], sy[k], out + 4 * k);
}

/// TruncatedPixel at `count` positions, written to out + 4k.
inline void TruncatedPixels(const SourcePixels& source, const double* sx, const double* sy,
                            int32_t count, uint16_t* out) {
  for (int32_t k = 0; k < count; ++k)
    std::memcpy(out + 4 * k, TruncatedPixel(source, sx[k], sy[k]), sizeof kBlackPixel);
}

// ---- Fixed-point bilinear at one offset ---------------------------------------------------
//
// For a copy of the image moved by one offset (dx, dy), output pixel (x, y) blends the four
// source pixels at x + floor(dx) or x + ceil(dx) (low and high x) and y + floor(dy) or
// y + ceil(dy) (low and high y). With fx = ceil(dx) − dx and fy = ceil(dy) − dy (single
// precision), the weights are fx·fy, fx·(1 − fy), (1 − fx)·fy and (1 − fx)·(1 − fy), each
// × 65536 and truncated toward zero; the sample of a channel is
//   (s11·w_hh + s10·w_hl + s01·w_lh + s00·w_ll) >> 16
// as an unsigned 32-bit sum, where s_ab is the pixel at (a ? high : low x, b ? high : low y)
// and w_lh means low x, high y. Truncated weights may sum to a little less than 65536, so a
// flat area of value v may come out one step lower. Black zeroes all four neighbours as soon
// as any of them leaves the image; Wrap and Duplicate move each neighbour by their rule.

/// WrapIndex for 0 <= p < 2 size, the range an offset from HeldOffset gives.
inline int32_t WrapOnce(int32_t p, int32_t size) { return p >= size ? p - size : p; }

/// A whole-pixel offset (a double holding an integer value, of any size) as an int32 that
/// reads the same pixels under `rule` for every position 0..size − 1, and whose sum with such
/// a position cannot overflow: Black and Duplicate hold it to −size..size (an offset beyond
/// either end reads only outside, or only the one edge pixel, either way); Wrap reduces it
/// modulo size to 0..size − 1. size > 0.
inline int32_t HeldOffset(double offset, int32_t size, Edge rule) {
  if (rule == Edge::Wrap) {
    // fmod is exact, so offsets far beyond the int32 range wrap as integers would.
    double r = std::fmod(offset, double(size));
    if (r < 0.0) r += double(size);
    return std::clamp(TruncToInt(r), 0, size - 1);
  }
  return TruncToInt(std::clamp(offset, -double(size), double(size)));
}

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

/// The sample with neighbours at columns x0 (low), x1 (high) and rows y0 (low), y1 (high),
/// positions taken as they are and read under `rule`, exactly as defined above, written to
/// `out` (four channels in memory order). The reference form, one pixel at a time; rows use
/// FoldFixedBilinearSpan. The image must have pixels.
inline void FixedBilinearSample(const SourcePixels& source, int64_t x0, int64_t y0, int64_t x1,
                                int64_t y1, const FixedBilinearWeights& w, Edge rule,
                                uint16_t* out) {
  const int32_t width = source.width, height = source.height;
  if (rule == Edge::Black && !(source.Inside(x0, y0) && source.Inside(x1, y1))) {
    std::memcpy(out, kBlackPixel, sizeof kBlackPixel);
    return;
  }
  const auto column = [&](int64_t x) {
    return rule == Edge::Wrap ? WrapIndex(x, width) : ClampIndex(x, width);
  };
  const auto row = [&](int64_t y) {
    return rule == Edge::Wrap ? WrapIndex(y, height) : ClampIndex(y, height);
  };
  const uint16_t* s00 = source.At(column(x0), row(y0));
  const uint16_t* s01 = source.At(column(x0), row(y1));
  const uint16_t* s10 = source.At(column(x1), row(y0));
  const uint16_t* s11 = source.At(column(x1), row(y1));
  for (int c = 0; c < 4; ++c)
    out[c] = uint16_t(FixedBilinearBlend(s00[c], s01[c], s10[c], s11[c], w));
}

/// One fractional offset made ready for rows over an image of a given size and edge rule:
/// the low and high offsets held (HeldOffset) so that adding any position of the image cannot
/// overflow and reads the same pixels as the offsets themselves, high − low staying 0 or 1;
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
                                                   int32_t height, Edge rule) {
  FixedBilinearOffset o;
  const double lowX = std::floor(double(dx)), lowY = std::floor(double(dy));
  const int32_t stepX = std::ceil(dx) > std::floor(dx) ? 1 : 0;
  const int32_t stepY = std::ceil(dy) > std::floor(dy) ? 1 : 0;
  o.lowX = HeldOffset(lowX, width, rule);
  o.lowY = HeldOffset(lowY, height, rule);
  if (rule == Edge::Wrap) {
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
                                             Edge rule) {
  return {HeldOffset(std::trunc(double(dx)), width, rule),
          HeldOffset(std::trunc(double(dy)), height, rule)};
}

namespace detail {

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

}  // namespace detail

/// Folds the samples of output pixels begin..end − 1 of row y, for the source moved by `o`
/// under `rule`, into `fold`: fold(k, value) for channel value k = (x − begin) × 4 + c, c in
/// memory order (blue, green, red, alpha), and fold.Zeros(k, count) for a run of channel
/// values that are 0 because the Black rule put them outside. Every value equals that of
/// FixedBilinearSample at the offset's positions; the span is cut into runs whose neighbours
/// lie next to each other in memory, so the inner loops vectorise. The image must have
/// pixels; 0 <= begin <= end <= width.
template <class Fold>
void FoldFixedBilinearSpan(const SourcePixels& source, const FixedBilinearOffset& o, Edge rule,
                           int32_t y, int32_t begin, int32_t end, Fold& fold) {
  using detail::BlendConstant;
  using detail::BlendRun;
  const int32_t width = source.width, height = source.height;
  int32_t y0 = y + o.lowY, y1 = y + o.highY;
  if (rule == Edge::Black) {
    if (y0 < 0 || y1 >= height) {
      fold.Zeros(0, (end - begin) * 4);
      return;
    }
  } else if (rule == Edge::Wrap) {
    y0 = WrapOnce(y0, height), y1 = WrapOnce(y1, height);
  } else {
    y0 = ClampIndex(y0, height), y1 = ClampIndex(y1, height);
  }
  const uint16_t* r0 = source.At(0, y0);
  const uint16_t* r1 = source.At(0, y1);
  // A run of pixels a..b − 1 whose neighbours are at x + low and x + high in both rows.
  const auto run = [&](int32_t a, int32_t b, int32_t low, int32_t high) {
    if (a >= b) return;
    const size_t l = size_t(a + low) * 4, h = size_t(a + high) * 4;
    BlendRun(r0 + l, r0 + h, r1 + l, r1 + h, o, (a - begin) * 4, (b - a) * 4, fold);
  };
  if (rule == Edge::Black) {
    // Inside: x + low >= 0 and x + high <= width − 1.
    const int32_t a = std::clamp(-o.lowX, begin, end);
    const int32_t b = std::clamp(width - o.highX, a, end);
    if (a > begin) fold.Zeros(0, (a - begin) * 4);
    run(a, b, o.lowX, o.highX);
    if (end > b) fold.Zeros((b - begin) * 4, (end - b) * 4);
  } else if (rule == Edge::Duplicate) {
    // Left of a both neighbours hold to column 0 (x + high <= 0); from b on both hold to the
    // last column (x + low >= width − 1); between them neither is held.
    const int32_t a = std::clamp(1 - o.highX, begin, end);
    const int32_t b = std::clamp(width - 1 - o.lowX, a, end);
    if (a > begin) BlendConstant(r0, r1, 0, 0, o.weights, 0, a - begin, fold);
    run(a, b, o.lowX, o.highX);
    if (end > b)
      BlendConstant(r0, r1, width - 1, width - 1, o.weights, (b - begin) * 4, end - b, fold);
  } else {
    // Offsets are 0..width − 1 (high one more at most): up to a neither neighbour wraps, from
    // b both do, and between them (one pixel at most) only the high one.
    const int32_t a = std::clamp(width - o.highX, begin, end);
    const int32_t b = std::clamp(width - o.lowX, a, end);
    run(begin, a, o.lowX, o.highX);
    for (int32_t x = a; x < b; ++x)
      BlendConstant(r0, r1, x + o.lowX, WrapOnce(x + o.highX, width), o.weights, (x - begin) * 4, 1,
                    fold);
    run(b, end, o.lowX - width, o.highX - width);
  }
}

/// As FoldFixedBilinearSpan, for the whole-pixel reads (PixelAt) at x + o.x, y + o.y.
template <class Fold>
void FoldWholePixelSpan(const SourcePixels& source, const WholePixelOffset& o, Edge rule, int32_t y,
                        int32_t begin, int32_t end, Fold& fold) {
  const int32_t width = source.width, height = source.height;
  int32_t sy = y + o.y;
  if (rule == Edge::Black) {
    if (sy < 0 || sy >= height) {
      fold.Zeros(0, (end - begin) * 4);
      return;
    }
  } else {
    sy = rule == Edge::Wrap ? WrapOnce(sy, height) : ClampIndex(sy, height);
  }
  const uint16_t* row = source.At(0, sy);
  const auto run = [&](int32_t a, int32_t b, int32_t shift) {
    const uint16_t* in = row + ptrdiff_t(a + shift) * 4;
    const int32_t first = (a - begin) * 4;
    for (int32_t k = 0, n = (b - a) * 4; k < n; ++k) fold(first + k, uint32_t(in[k]));
  };
  const auto constant = [&](int32_t a, int32_t b, int32_t column) {
    const uint16_t* in = row + size_t(column) * 4;
    const uint32_t value[4] = {in[0], in[1], in[2], in[3]};
    detail::FoldPixel(value, (a - begin) * 4, b - a, fold);
  };
  // Inside: 0 <= x + o.x <= width − 1.
  const int32_t a = std::clamp(-o.x, begin, end);
  const int32_t b = std::clamp(width - o.x, a, end);
  if (rule == Edge::Black) {
    if (a > begin) fold.Zeros(0, (a - begin) * 4);
    if (b > a) run(a, b, o.x);
    if (end > b) fold.Zeros((b - begin) * 4, (end - b) * 4);
  } else if (rule == Edge::Duplicate) {
    if (a > begin) constant(begin, a, 0);
    if (b > a) run(a, b, o.x);
    if (end > b) constant(b, end, width - 1);
  } else {
    // o.x is 0..width − 1: from b on the position wraps once.
    if (b > begin) run(begin, b, o.x);
    if (end > b) run(b, end, o.x - width);
  }
}

}  // namespace fw
