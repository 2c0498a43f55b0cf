// The colour-space kernels of Image::CSConvert, written once over a float lane type F (F32x4,
// and F32x8 in the file built for AVX2) so that the four- and eight-lane forms are one code.
// Each kernel takes channels 1..3 of a group of pixels (red, green, blue positions) as int32
// lanes and gives the three rounded results; it repeats its one-pixel function in
// services_colour.cpp operation for operation, with the branches turned into selections, so
// every form gives the same bytes. Only what the kernels need is here: plain views of the
// tables (no member functions, nothing a non-AVX2 file could pick up from the AVX2 one).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "hostkit/Image.h"
#include "hostkit/Lanes.h"

namespace hostkit::colour {

// stored = fwd · rgb + offset, rgb = inv · (stored - offset), rgb in 0..65535 units.
struct LinearSpace {
  float fwd[3][3];
  float offset[3];
  float inv[3][3];
};

// Hue is stored as 65536 steps per turn.
constexpr float kHueSteps = 65536.0f;

// The sRGB encoding table has this many segments over linear light 0..1.
constexpr int kEncodeSegments = 16384;

// The tables of the sRGB spaces: decode[65536] (16-bit code to linear light 0..1),
// encode[kEncodeSegments + 2] (linear light at i / kEncodeSegments to a code in 0..65535 units;
// the last entry repeats the one before, so that i + 1 is always inside), and the matrices
// from linear RGB to X/Xn, Y, Z/Zn and back.
struct SrgbView {
  const float* decode;
  const float* encode;
  float toNormXyz[3][3];
  float fromNormXyz[3][3];
};

constexpr float kLabEpsilon = 216.0f / 24389.0f;        // (6/29)^3
constexpr float kLabSlope = 24389.0f / 27.0f / 116.0f;  // linear part of f below epsilon
constexpr float kLabDelta = 6.0f / 29.0f;
constexpr float kLabScaleL = 65535.0f / 100.0f;
constexpr float kLabScaleAB = 256.0f;

// The cube root's first guesses, indexed by a float's bits >> 16 less kCubeRootBase.
constexpr uint32_t kCubeRootBase = 0x3c00;  // bits >> 16 of 2^-7, below kLabEpsilon
constexpr int kCubeRootCells = 1024;        // up to bits >> 16 of 2^1
struct CubeRootView {
  const float* guess;  // kCubeRootCells entries
};

// Everything the kernels of one conversion read.
struct KernelTables {
  LinearSpace yuv, yiq;
  SrgbView srgb;
  CubeRootView roots;
};

// RGB to or from YUV or YIQ: the conversions with a linear kernel.
template <int From, int To>
constexpr bool Linear() {
  return (From == CS_RGB && (To == CS_YUV || To == CS_YIQ)) ||
         (To == CS_RGB && (From == CS_YUV || From == CS_YIQ));
}

// RGB to or from every space but CMY (whose one-pixel code the compiler vectorises itself).
template <int From, int To>
constexpr bool HasKernel() {
  return From != To && ((From == CS_RGB && To != CS_CMY) || (To == CS_RGB && From != CS_CMY));
}

template <int From, int To>
const LinearSpace& LinearOf(const KernelTables& t) {
  return From == CS_YUV || To == CS_YUV ? t.yuv : t.yiq;
}

// The eight-lane rows, built for AVX2 (services_colour_avx2.cpp): converts the pixels of a row
// in groups of eight and returns how many it did (a multiple of eight; the caller does the
// rest). Only to be called where the processor has AVX2.
using EightLaneRow = int32_t (*)(const KernelTables& tables, uint16_t* p, int32_t width);
// The row for RGB to or from a space (HasKernel), nullptr for the other pairs.
EightLaneRow EightLaneRowFor(int32_t from, int32_t to);

#if defined(__SSE2__)
using namespace hostkit::lanes;

// Loading and storing a group of pixels of either width, chosen by the lane type.
[[gnu::always_inline]] inline Channels<I32x4> LoadGroup(const uint16_t* p, I32x4) {
  return LoadPixels(p);
}
[[gnu::always_inline]] inline void StoreGroup(uint16_t* p, const Channels<I32x4>& c) {
  StorePixels(p, c);
}
#if defined(__AVX2__)
[[gnu::always_inline]] inline Channels<I32x8> LoadGroup(const uint16_t* p, I32x8) {
  return LoadPixels8(p);
}
[[gnu::always_inline]] inline void StoreGroup(uint16_t* p, const Channels<I32x8>& c) {
  StorePixels8(p, c);
}
#endif

// The tables' look-ups: the lane layer's, one value at a time; in the file built for AVX2 the
// indexes are taken out of the register rather than stored and read back.
template <class I>
[[gnu::always_inline]] inline auto Look(const float* table, I index) {
  return Gather(table, index);
}
// The two floats from p and the two from q in one register. A pair starts at any float, so it
// is read as 8 unaligned bytes (a double load would need 8-byte alignment).
[[gnu::always_inline]] inline __m128 TwoPairs(const float* p, const float* q) {
  uint64_t a, b;
  std::memcpy(&a, p, sizeof a);
  std::memcpy(&b, q, sizeof b);
  return _mm_castsi128_ps(_mm_set_epi64x(int64_t(b), int64_t(a)));
}

// table[index] and table[index + 1] per lane (one 64-bit load each).
[[gnu::always_inline]] inline void LookNeighbours(const float* table, I32x4 index, F32x4& first,
                                                  F32x4& second) {
  alignas(16) int32_t i[4];
  _mm_store_si128(reinterpret_cast<__m128i*>(i), index.v);
  const __m128 p01 = TwoPairs(table + i[0], table + i[1]);
  const __m128 p23 = TwoPairs(table + i[2], table + i[3]);
  first = {_mm_shuffle_ps(p01, p23, 0x88)};
  second = {_mm_shuffle_ps(p01, p23, 0xdd)};
}
#if defined(__AVX2__)
[[gnu::always_inline]] inline F32x8 Look(const float* table, I32x8 index) {
  const __m128i lo = _mm256_castsi256_si128(index.v), hi = _mm256_extracti128_si256(index.v, 1);
  const uint64_t a = uint64_t(_mm_cvtsi128_si64(lo)), b = uint64_t(_mm_extract_epi64(lo, 1));
  const uint64_t c = uint64_t(_mm_cvtsi128_si64(hi)), d = uint64_t(_mm_extract_epi64(hi, 1));
  const auto at = [table](uint64_t pair, int half) __attribute__((always_inline)) {
    return table[uint32_t(pair >> (32 * half))];
  };
  const __m128 l = _mm_setr_ps(at(a, 0), at(a, 1), at(b, 0), at(b, 1));
  const __m128 h = _mm_setr_ps(at(c, 0), at(c, 1), at(d, 0), at(d, 1));
  return {_mm256_insertf128_ps(_mm256_castps128_ps256(l), h, 1)};
}
// The eight table pairs at the segments i[0..7] (lanes in register order), as LookNeighbours
// below gives them: the segments read back from memory rather than taken out of a register.
[[gnu::always_inline]] inline void LookNeighboursAt(const float* table, const int32_t* i,
                                                    F32x8& first, F32x8& second) {
  // The segments read two at a time (lanes 0, 1 | 2, 3 | ...) and split in the general
  // registers, which is cheaper than one load each; each pair then straight into its half of
  // a register (8 unaligned bytes each).
  const auto at = [ table, i ](int a) __attribute__((always_inline)) {
    uint64_t two;
    std::memcpy(&two, i + a, sizeof two);
    return std::array<const float*, 2>{table + size_t(uint32_t(two)),
                                       table + size_t(uint32_t(two >> 32))};
  };
  const std::array<const float*, 2> q01 = at(0), q23 = at(2), q45 = at(4), q67 = at(6);
  const auto pairs = [](const float* p, const float* q) __attribute__((always_inline)) {
    const __m128 low = _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)));
    return _mm_loadh_pi(low, reinterpret_cast<const __m64*>(q));
  };
  // Lanes 0, 1 | 4, 5 and 2, 3 | 6, 7, so that the shuffles put every lane back in its place.
  const __m256 x =
      _mm256_insertf128_ps(_mm256_castps128_ps256(pairs(q01[0], q01[1])), pairs(q45[0], q45[1]), 1);
  const __m256 y =
      _mm256_insertf128_ps(_mm256_castps128_ps256(pairs(q23[0], q23[1])), pairs(q67[0], q67[1]), 1);
  first = {_mm256_shuffle_ps(x, y, 0x88)};
  second = {_mm256_shuffle_ps(x, y, 0xdd)};
}
[[gnu::always_inline]] inline void LookNeighbours(const float* table, I32x8 index, F32x8& first,
                                                  F32x8& second) {
  alignas(32) int32_t i[8];
  _mm256_store_si256(reinterpret_cast<__m256i*>(i), index.v);
  LookNeighboursAt(table, i, first, second);
}
#endif

// RGB to or from YUV or YIQ: out = m · (in - a) + b per pixel, with exactly the operations and
// order of LinearFromRgb / LinearToRgb (a is 0 going forward, b is 0 coming back).
template <class F>
struct LinearRow {
  F m[3][3];
  F a[3], b[3];
};

template <class F>
LinearRow<F> MakeLinearRow(const LinearSpace& s, bool forward) {
  LinearRow<F> row;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) row.m[r][c] = Splat<F>(forward ? s.fwd[r][c] : s.inv[r][c]);
    row.a[r] = Splat<F>(forward ? 0.0f : s.offset[r]);
    row.b[r] = Splat<F>(forward ? s.offset[r] : 0.0f);
  }
  return row;
}

template <class F>
struct LinearKernel {
  using Lanes = F;
  using I = IntsOf<F>;
  LinearRow<F> k;
  [[gnu::always_inline]] void operator()(const I in[3], I out[3]) const {
    const F x1 = Sub(ToFloat(in[0]), k.a[0]);
    const F x2 = Sub(ToFloat(in[1]), k.a[1]);
    const F x3 = Sub(ToFloat(in[2]), k.a[2]);
    for (int r = 0; r < 3; ++r) {
      const F v = Add(Add(Mul(k.m[r][0], x1), Mul(k.m[r][1], x2)), Mul(k.m[r][2], x3));
      out[r] = RoundToChannel(Add(v, k.b[r]));
    }
  }
};

// RoundToChannel for a value known to be finite and of magnitude below 2^31 that goes
// straight to StoreGroup: the store clamps to 0..65535 as RoundToChannel would have, so only
// the rounding is left (below 0 and above 65535 the two give the same stored code).
template <class F, class I = IntsOf<F>>
[[gnu::always_inline]] inline I RoundBounded(F value) {
  return CastToInt(Add(value, Splat<F>(0.5f)));
}

// The sRGB spaces, step for step as NormXyzFromRgb, RgbFromNormXyz, LabF and LabFInverse above
// (table look-ups one value at a time, the arithmetic in lanes).
template <class F, class I = IntsOf<F>>
[[gnu::always_inline]] inline void NormXyzLanes(const SrgbView& s, const I in[3], F xyz[3],
                                                [[maybe_unused]] const uint16_t* pixels) {
  F r, g, b;
#if defined(__AVX2__)
  if constexpr (sizeof(F) == 32) {
    // The codes read again from the pixels (red at 2, green at 1, blue at 0 of each) rather
    // than taken out of the lanes, in the lanes' order of pixels (0, 1, 4, 5, 2, 3, 6, 7: see
    // LoadPixels8).
    const auto channel = [&s, pixels ](int at) __attribute__((always_inline)) {
      const float* t = s.decode;
      const uint16_t* q = pixels + at;
      return F32x8{_mm256_setr_ps(t[q[0]], t[q[4]], t[q[16]], t[q[20]], t[q[8]], t[q[12]], t[q[24]],
                                  t[q[28]])};
    };
    r = channel(2);
    g = channel(1);
    b = channel(0);
  } else
#endif
  {
    r = Look(s.decode, in[0]);
    g = Look(s.decode, in[1]);
    b = Look(s.decode, in[2]);
  }
  for (int k = 0; k < 3; ++k) {
    const F v = Add(Mul(Splat<F>(s.toNormXyz[k][0]), r), Mul(Splat<F>(s.toNormXyz[k][1]), g));
    xyz[k] = Add(v, Mul(Splat<F>(s.toNormXyz[k][2]), b));
  }
}

// The encode in two steps, so that a row can do the arithmetic of many groups before their
// look-ups: where linear light falls in the table (segment and fraction), then the
// interpolation between the segment's ends, rounded.
template <class F, class I = IntsOf<F>>
[[gnu::always_inline]] inline void EncodePosition(F linear, I& segment, F& fraction) {
  linear = Min(Max(linear, Zero<F>()), Splat<F>(1.0f));
  const F position = Mul(linear, Splat<F>(float(kEncodeSegments)));
  segment = CastToInt(position);  // 0..kEncodeSegments after the clamp
  fraction = Sub(position, ToFloat(segment));
}

template <class F, class I = IntsOf<F>>
[[gnu::always_inline]] inline I EncodeBetween(F lo, F hi, F fraction) {
  return RoundBounded(Add(lo, Mul(Sub(hi, lo), fraction)));
}

template <class F, class I = IntsOf<F>>
[[gnu::always_inline]] inline I EncodeLanes(const SrgbView& s, F linear) {
  I i;
  F f, lo, hi;
  EncodePosition(linear, i, f);
  LookNeighbours(s.encode, i, lo, hi);
  return EncodeBetween(lo, hi, f);
}

// Linear RGB (before the encode's clamp) from X/Xn, Y, Z/Zn.
template <class F>
[[gnu::always_inline]] inline void LinearRgbFromNormXyzLanes(const SrgbView& s, const F xyz[3],
                                                             F linear[3]) {
  for (int k = 0; k < 3; ++k) {
    const F v =
        Add(Mul(Splat<F>(s.fromNormXyz[k][0]), xyz[0]), Mul(Splat<F>(s.fromNormXyz[k][1]), xyz[1]));
    linear[k] = Add(v, Mul(Splat<F>(s.fromNormXyz[k][2]), xyz[2]));
  }
}

template <class F, class I = IntsOf<F>>
[[gnu::always_inline]] inline void RgbFromNormXyzLanes(const SrgbView& s, const F xyz[3],
                                                       I out[3]) {
  F linear[3];
  LinearRgbFromNormXyzLanes(s, xyz, linear);
  for (int k = 0; k < 3; ++k) out[k] = EncodeLanes(s, linear[k]);
}

template <class F, class I = IntsOf<F>>
[[gnu::always_inline]] inline F LabFLanes(const CubeRootView& table, F t) {
  const I base = Splat<I>(int32_t(kCubeRootBase));
  const I top = Splat<I>(int32_t(kCubeRootBase + 1023u));
  // Signed compares are right: the cells are below 2^16.
  const I cell = Min(Max(ShiftRightLogical(BitsToInt(t), 16), base), top);
  const F y = Look(table.guess, Sub(cell, base));
  const F two = Splat<F>(2.0f);
  const F y3 = Mul(Mul(y, y), y);
  const F root = Div(Mul(y, Add(y3, Mul(two, t))), Add(Mul(two, y3), t));
  const F linear = Add(Mul(Splat<F>(kLabSlope), t), Splat<F>(4.0f / 29.0f));
  return Pick(CmpGt(t, Splat<F>(kLabEpsilon)), root, linear);
}

template <class F, class I = IntsOf<F>>
[[gnu::always_inline]] inline F LabFInverseLanes(F f) {
  const F cube = Mul(Mul(f, f), f);
  const F linear = Mul(Sub(f, Splat<F>(4.0f / 29.0f)), Splat<F>(1.0f / kLabSlope));
  return Pick(CmpGt(f, Splat<F>(kLabDelta)), cube, linear);
}

template <class F>
struct XyzFromRgbKernel {
  using Lanes = F;
  using I = IntsOf<F>;
  // A copy, not a pointer: the pixel stores may alias any memory, so a matrix read through a
  // pointer would be loaded again for every group, where a copy's stays in registers.
  SrgbView s;
  const uint16_t* pixels = nullptr;  // the group's pixels, set by KernelPixels
  [[gnu::always_inline]] void operator()(const I in[3], I out[3]) const {
    F xyz[3];
    NormXyzLanes(s, in, xyz, pixels);
    for (int k = 0; k < 3; ++k) out[k] = RoundBounded(Mul(xyz[k], Splat<F>(65535.0f)));
  }
};

// The kernels that end in the sRGB encode give their linear RGB through Linear as well, for
// EncodingPixels.
template <class F>
struct XyzToRgbKernel {
  using Lanes = F;
  using I = IntsOf<F>;
  const SrgbView* s;
  [[gnu::always_inline]] void Linear(const I in[3], F linear[3]) const {
    const F unit = Splat<F>(1.0f / 65535.0f);
    const F xyz[3] = {Mul(ToFloat(in[0]), unit), Mul(ToFloat(in[1]), unit),
                      Mul(ToFloat(in[2]), unit)};
    LinearRgbFromNormXyzLanes(*s, xyz, linear);
  }
  [[gnu::always_inline]] void operator()(const I in[3], I out[3]) const {
    F linear[3];
    Linear(in, linear);
    for (int k = 0; k < 3; ++k) out[k] = EncodeLanes(*s, linear[k]);
  }
};

template <class F>
struct LabFromRgbKernel {
  using Lanes = F;
  using I = IntsOf<F>;
  const SrgbView* s;
  const CubeRootView* roots;
  const uint16_t* pixels = nullptr;  // the group's pixels, set by KernelPixels
  [[gnu::always_inline]] void operator()(const I in[3], I out[3]) const {
    F xyz[3];
    NormXyzLanes(*s, in, xyz, pixels);
    const F fx = LabFLanes(*roots, xyz[0]), fy = LabFLanes(*roots, xyz[1]),
            fz = LabFLanes(*roots, xyz[2]);
    const F mid = Splat<F>(32768.0f), ab = Splat<F>(kLabScaleAB);
    out[0] =
        RoundToChannel(Mul(Sub(Mul(Splat<F>(116.0f), fy), Splat<F>(16.0f)), Splat<F>(kLabScaleL)));
    out[1] = RoundToChannel(Add(Mul(Mul(Splat<F>(500.0f), Sub(fx, fy)), ab), mid));
    out[2] = RoundToChannel(Add(Mul(Mul(Splat<F>(200.0f), Sub(fy, fz)), ab), mid));
  }
};

template <class F>
struct LabToRgbKernel {
  using Lanes = F;
  using I = IntsOf<F>;
  const SrgbView* s;
  [[gnu::always_inline]] void Linear(const I in[3], F linear[3]) const {
    const F mid = Splat<F>(32768.0f);
    const F l = Mul(ToFloat(in[0]), Splat<F>(1.0f / kLabScaleL));
    const F a = Mul(Sub(ToFloat(in[1]), mid), Splat<F>(1.0f / kLabScaleAB));
    const F b = Mul(Sub(ToFloat(in[2]), mid), Splat<F>(1.0f / kLabScaleAB));
    const F fy = Mul(Add(l, Splat<F>(16.0f)), Splat<F>(1.0f / 116.0f));
    const F xyz[3] = {LabFInverseLanes(Add(fy, Mul(a, Splat<F>(1.0f / 500.0f)))),
                      LabFInverseLanes(fy),
                      LabFInverseLanes(Sub(fy, Mul(b, Splat<F>(1.0f / 200.0f))))};
    LinearRgbFromNormXyzLanes(*s, xyz, linear);
  }
  [[gnu::always_inline]] void operator()(const I in[3], I out[3]) const {
    F linear[3];
    Linear(in, linear);
    for (int k = 0; k < 3; ++k) out[k] = EncodeLanes(*s, linear[k]);
  }
};

// The hexcones, step for step as HueSixths, QuantHue, FromHue and the HSV and HLS functions.
template <class F, class I = IntsOf<F>>
[[gnu::always_inline]] inline F HueSixthsLanes(F r, F g, F b, F hi, F lo) {
  // One division: the numerator of the branch HueSixths takes, then its offset. Adding 0 to
  // the red quotient changes nothing (it is never -0: g - b is +0 when g == b).
  const F d = Sub(hi, lo);
  const F isRed = CmpEq(hi, r), isGreen = CmpEq(hi, g);
  const F numerator = Pick(isRed, Sub(g, b), Pick(isGreen, Sub(b, r), Sub(r, g)));
  const F q = Div(numerator, d);
  const F redOffset = And(CmpLt(q, Zero<F>()), Splat<F>(6.0f));
  const F offset = Pick(isRed, redOffset, Pick(isGreen, Splat<F>(2.0f), Splat<F>(4.0f)));
  return Pick(CmpGt(d, Zero<F>()), Add(q, offset), Zero<F>());
}

template <class F, class I = IntsOf<F>>
[[gnu::always_inline]] inline I QuantHueLanes(F sixths) {
  const I code = CastToInt(Add(Mul(sixths, Splat<F>(kHueSteps / 6.0f)), Splat<F>(0.5f)));
  return And(code, Splat<I>(0xffff));
}

template <class F, class I = IntsOf<F>>
[[gnu::always_inline]] inline void FromHueLanes(I stored, F hi, F lo, I out[3]) {
  F h = Mul(ToFloat(stored), Splat<F>(6.0f / kHueSteps));
  const F boundary = ToFloat(CastToInt(Add(h, Splat<F>(0.5f))));
  h = Pick(CmpLt(Abs(Sub(h, boundary)), Splat<F>(3.0f / kHueSteps)), boundary, h);
  I sector = CastToInt(h);
  const I wrap = CmpGt(sector, Splat<I>(5));
  h = AndNot(BitsToFloat(wrap), h);
  sector = AndNot(wrap, sector);
  const F f = Sub(h, ToFloat(sector));
  const F span = Sub(hi, lo);
  const F rising = Add(lo, Mul(span, f));
  const F falling = Sub(hi, Mul(span, f));
  // Each output channel is hi, lo or the sector's moving value (rising in the even sectors,
  // falling in the odd ones); rounding commutes with the choice, so each is rounded once.
  I in[6];
  for (int i = 0; i < 6; ++i) in[i] = CmpEq(sector, Splat<I>(i));
  const I odd = Or(Or(in[1], in[3]), in[5]);
  const I top = RoundToChannel(hi), bottom = RoundToChannel(lo),
          moving = RoundToChannel(Pick(BitsToFloat(odd), falling, rising));
  const auto pick = [&](I isTop, I isBottom) __attribute__((always_inline)) {
    return Pick(isTop, top, Pick(isBottom, bottom, moving));
  };
  out[0] = pick(Or(in[0], in[5]), Or(in[2], in[3]));
  out[1] = pick(Or(in[1], in[2]), Or(in[4], in[5]));
  out[2] = pick(Or(in[3], in[4]), Or(in[0], in[1]));
}

template <class F>
struct HsvFromRgbKernel {
  using Lanes = F;
  using I = IntsOf<F>;
  [[gnu::always_inline]] void operator()(const I in[3], I out[3]) const {
    const F r = ToFloat(in[0]), g = ToFloat(in[1]), b = ToFloat(in[2]);
    const F hi = Max(r, Max(g, b)), lo = Min(r, Min(g, b));
    out[0] = QuantHueLanes(HueSixthsLanes(r, g, b, hi, lo));
    const I saturation = RoundToChannel(Mul(Div(Sub(hi, lo), hi), Splat<F>(65535.0f)));
    out[1] = Pick(BitsToInt(CmpGt(hi, Zero<F>())), saturation, Zero<I>());
    out[2] = Max(in[0], Max(in[1], in[2]));
  }
};

template <class F>
struct HsvToRgbKernel {
  using Lanes = F;
  using I = IntsOf<F>;
  [[gnu::always_inline]] void operator()(const I in[3], I out[3]) const {
    const F v = ToFloat(in[2]);
    const F lo = Mul(v, Sub(Splat<F>(1.0f), Mul(ToFloat(in[1]), Splat<F>(1.0f / 65535.0f))));
    FromHueLanes(in[0], v, lo, out);
  }
};

template <class F>
struct HlsFromRgbKernel {
  using Lanes = F;
  using I = IntsOf<F>;
  [[gnu::always_inline]] void operator()(const I in[3], I out[3]) const {
    const F r = ToFloat(in[0]), g = ToFloat(in[1]), b = ToFloat(in[2]);
    const F hi = Max(r, Max(g, b)), lo = Min(r, Min(g, b));
    const F full = Splat<F>(65535.0f);
    const F sum = Add(hi, lo);
    const F room = Pick(CmpLe(sum, full), sum, Sub(Mul(Splat<F>(2.0f), full), sum));
    out[0] = QuantHueLanes(HueSixthsLanes(r, g, b, hi, lo));
    out[1] = RoundToChannel(Mul(sum, Splat<F>(0.5f)));
    const I saturation = RoundToChannel(Mul(Div(Sub(hi, lo), room), full));
    out[2] = Pick(BitsToInt(CmpGt(room, Zero<F>())), saturation, Zero<I>());
  }
};

template <class F>
struct HlsToRgbKernel {
  using Lanes = F;
  using I = IntsOf<F>;
  [[gnu::always_inline]] void operator()(const I in[3], I out[3]) const {
    const F l = ToFloat(in[1]);
    const F s = Mul(ToFloat(in[2]), Splat<F>(1.0f / 65535.0f));
    const F full = Splat<F>(65535.0f);
    const F distance = Abs(Sub(Mul(Splat<F>(2.0f), l), full));
    const F chroma = Mul(Sub(full, distance), s);
    const F half = Mul(chroma, Splat<F>(0.5f));
    FromHueLanes(in[0], Add(l, half), Sub(l, half), out);
  }
};

// Runs `kernel` over the row a group of four or eight pixels at a time; alpha goes back as it was.
// Returns the number of pixels done (a multiple of the group); the caller does the rest.
template <typename Kernel>
[[gnu::always_inline]] inline int32_t KernelPixels(Kernel kernel, uint16_t* p, int32_t width) {
  using I = typename Kernel::I;
  constexpr int32_t kGroup = int32_t(sizeof(I) / sizeof(int32_t));
  constexpr int32_t kPixelStep = 4;  // Image::PixelStep(): blue, green, red, alpha
  int32_t x = 0;
  for (; x + kGroup <= width; x += kGroup, p += kGroup * kPixelStep) {
    Channels<I> c = LoadGroup(p, I{});
    const I in[3] = {c.red, c.green, c.blue};
    I out[3];
    if constexpr (requires { kernel.pixels; }) kernel.pixels = p;
    kernel(in, out);
    c.red = out[0];
    c.green = out[1];
    c.blue = out[2];
    StoreGroup(p, c);
  }
  return x;
}
#if defined(__AVX2__)

// KernelPixels for the eight-lane kernels that end in the sRGB encode, a run of groups at a
// time in two sweeps: the arithmetic up to the table positions of every group into a small
// buffer, then the look-ups and the interpolation. Each sweep has a short chain of dependent
// steps per group, so many groups are in flight at once, where one sweep doing both would
// wait on the whole chain of every group; and the segments are read back from memory long
// after they were stored, which is cheaper than taking them out of the registers.
template <typename Kernel>
[[gnu::always_inline]] inline int32_t EncodingPixels(Kernel kernel, uint16_t* p, int32_t width) {
  constexpr int32_t kGroup = 8, kPixelStep = 4, kRun = 16;  // groups per run
  struct alignas(32) Run {
    int32_t segment[kRun][3][kGroup];
    float fraction[kRun][3][kGroup];
    int32_t alpha[kRun][kGroup];
  } run;
  const float* table = kernel.s->encode;
  int32_t x = 0;
  while (x + kGroup <= width) {
    const int32_t groups = std::min(kRun, (width - x) / kGroup);
    uint16_t* const start = p + size_t(x) * kPixelStep;
    for (int32_t g = 0; g < groups; ++g) {
      const Channels<I32x8> c = LoadGroup(start + g * kGroup * kPixelStep, I32x8{});
      const I32x8 in[3] = {c.red, c.green, c.blue};
      F32x8 linear[3];
      kernel.Linear(in, linear);
      for (int k = 0; k < 3; ++k) {
        I32x8 i;
        F32x8 f;
        EncodePosition(linear[k], i, f);
        _mm256_store_si256(reinterpret_cast<__m256i*>(run.segment[g][k]), i.v);
        _mm256_store_ps(run.fraction[g][k], f.v);
      }
      _mm256_store_si256(reinterpret_cast<__m256i*>(run.alpha[g]), c.alpha.v);
    }
    for (int32_t g = 0; g < groups; ++g) {
      I32x8 out[3];
      for (int k = 0; k < 3; ++k) {
        F32x8 lo, hi;
        LookNeighboursAt(table, run.segment[g][k], lo, hi);
        out[k] = EncodeBetween(lo, hi, F32x8{_mm256_load_ps(run.fraction[g][k])});
      }
      const Channels<I32x8> c{out[2],
                              out[1],
                              out[0],
                              {_mm256_load_si256(reinterpret_cast<const __m256i*>(run.alpha[g]))}};
      StoreGroup(start + g * kGroup * kPixelStep, c);
    }
    x += groups * kGroup;
  }
  return x;
}
#endif

// The kernel's part of one row converted from `From` to `To`; `row` holds the linear kernel's
// coefficients (YUV and YIQ), made once per conversion.
template <class F, int From, int To>
[[gnu::always_inline]] inline int32_t KernelRow(const KernelTables& t, const LinearRow<F>& row,
                                                uint16_t* p, int32_t width) {
  if constexpr (Linear<From, To>()) {
    return KernelPixels(LinearKernel<F>{row}, p, width);
  } else if constexpr (From == CS_RGB && To == CS_XYZ) {
    return KernelPixels(XyzFromRgbKernel<F>{t.srgb}, p, width);
  } else if constexpr (From == CS_XYZ && To == CS_RGB) {
#if defined(__AVX2__)
    if constexpr (sizeof(F) == 32) return EncodingPixels(XyzToRgbKernel<F>{&t.srgb}, p, width);
#endif
    return KernelPixels(XyzToRgbKernel<F>{&t.srgb}, p, width);
  } else if constexpr (From == CS_RGB && To == CS_LAB) {
    return KernelPixels(LabFromRgbKernel<F>{&t.srgb, &t.roots}, p, width);
  } else if constexpr (From == CS_LAB && To == CS_RGB) {
#if defined(__AVX2__)
    if constexpr (sizeof(F) == 32) return EncodingPixels(LabToRgbKernel<F>{&t.srgb}, p, width);
#endif
    return KernelPixels(LabToRgbKernel<F>{&t.srgb}, p, width);
  } else if constexpr (From == CS_RGB && To == CS_HSV) {
    return KernelPixels(HsvFromRgbKernel<F>{}, p, width);
  } else if constexpr (From == CS_HSV && To == CS_RGB) {
    return KernelPixels(HsvToRgbKernel<F>{}, p, width);
  } else if constexpr (From == CS_RGB && To == CS_HLS) {
    return KernelPixels(HlsFromRgbKernel<F>{}, p, width);
  } else if constexpr (From == CS_HLS && To == CS_RGB) {
    return KernelPixels(HlsToRgbKernel<F>{}, p, width);
  } else {
    return 0;
  }
}
#endif

}  // namespace hostkit::colour
