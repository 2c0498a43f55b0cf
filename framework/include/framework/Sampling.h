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
//
// A sampler with other arithmetic (weights in fixed point, another edge rule) stands beside
// these under a name that says what it does; two samplers are never merged by letting one
// approximate the other's rounding, because every tool's bytes follow its own definition.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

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

}  // namespace fw
