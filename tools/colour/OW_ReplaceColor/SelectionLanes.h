// Replace Color's selection and mix in lanes, written once over a float lane type F: four lanes
// (F32x4) in Selection.cpp and eight (F32x8) in ReplaceColor_avx2.cpp, the one file built for
// AVX2 (without fused multiply-add). Each lane does the operations of the one-pixel Select and
// Mix of Selection.cpp in the same order, so every width gives the same bytes. The AVX2 file
// instantiates these templates for F32x8 only, so no AVX2 code can stand in for code the other
// file runs.
#pragma once

#include <cstdint>
#include <type_traits>

#include "Selection.h"
#include "hostkit/Lanes.h"

namespace replace_color {

// Table entries of channels 1 and 2 that are no distance: the value lies inside the range
// (the weight stays), or beyond the softness (the weight becomes 0).
constexpr float kInside = -1.0f, kBeyond = -2.0f;

// What the row functions do to a span of pixels:
// - kSelect, in the chosen space, in place: the weight of the selection, the corrected
//   channels, and the weight in alpha;
// - kMix, in RGB: the corrected colours in `to` (weight in alpha) mixed with the source;
// - kFused, in RGB: both at once.
enum class Step { kSelect, kMix, kFused };

// A step over a span from the file built for AVX2, in groups of eight pixels; returns how many
// it did (a multiple of eight: the caller does the rest). `cyclic` and `inLanes` choose the
// instantiation as the four-lane rows' template arguments do. Only to be called where the
// chosen instruction set is avx2.
int32_t StepAvx2(Step step, bool cyclic, bool inLanes, const Params& p, const uint16_t* in,
                 uint16_t* to, int32_t width);

#if defined(__SSE2__)
namespace lanes_of {

using hostkit::lanes::Channels;
using hostkit::lanes::F32x4;
using hostkit::lanes::I32x4;
using hostkit::lanes::IntsOf;

template <class F>
constexpr bool kEight = !std::is_same_v<F, F32x4>;

// A group of pixels, one lane per pixel of each channel (eight in LoadPixels8's lane order,
// which the store undoes).
template <class F>
[[gnu::always_inline]] inline Channels<IntsOf<F>> Load(const uint16_t* p) {
#if defined(__AVX2__)
  if constexpr (kEight<F>) return hostkit::lanes::LoadPixels8(p);
#endif
  if constexpr (!kEight<F>) return hostkit::lanes::LoadPixels(p);
}

// The store for lanes that hold 0..65535, as every lane the passes store does. Four lanes: the
// layer's pack without its clamp below 0, which costs the loop about a tenth of its time; eight
// lanes: StorePixels8, whose unsigned pack is already a single instruction.
template <class F>
[[gnu::always_inline]] inline void StoreInRange(uint16_t* out, const Channels<IntsOf<F>>& c) {
  using namespace hostkit::lanes;
#if defined(__AVX2__)
  if constexpr (kEight<F>) StorePixels8(out, c);
#endif
  if constexpr (!kEight<F>) {
    const __m128i bg = PackNonNegative(c.blue, c.green).v, ra = PackNonNegative(c.red, c.alpha).v;
    const __m128i br = _mm_unpacklo_epi16(bg, ra), ga = _mm_unpackhi_epi16(bg, ra);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi16(br, ga));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_unpackhi_epi16(br, ga));
  }
}

template <class I>
[[gnu::always_inline]] inline I Limit(I v) {
  using namespace hostkit::lanes;
  return Min(And(v, CmpGt(v, Zero<I>())), Splat<I>(65535));
}

// double(w) × 65535 truncated, as Select takes it (the product is exact in double). The weight
// never exceeds 1 by more than a rounding, so the plain conversion stays in range.
template <class F>
[[gnu::always_inline]] inline IntsOf<F> WeightCode(F w) {
  using namespace hostkit::lanes;
#if defined(__AVX2__)
  if constexpr (kEight<F>) {
    const __m256d scale = _mm256_set1_pd(65535.0);
    const __m128i low =
        _mm256_cvttpd_epi32(_mm256_mul_pd(_mm256_cvtps_pd(_mm256_castps256_ps128(w.v)), scale));
    const __m128i high =
        _mm256_cvttpd_epi32(_mm256_mul_pd(_mm256_cvtps_pd(_mm256_extractf128_ps(w.v, 1)), scale));
    return Limit(I32x8{_mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1)});
  }
#endif
  if constexpr (!kEight<F>) {
    const auto scale = Splat<F64x2>(65535.0);
    const __m128i low = _mm_cvttpd_epi32(Mul(WidenLow(w), scale).v);
    const __m128i high = _mm_cvttpd_epi32(Mul(WidenHigh(w), scale).v);
    return Limit(I32x4{_mm_unpacklo_epi64(low, high)});
  }
}

// t[code] for the group's pixels' channel at `at` (0 blue, 1 green, 2 red), in the lanes' order.
template <class F>
[[gnu::always_inline]] inline F TableLanes(const float* t, const uint16_t* in, int at) {
  const uint16_t* q = in + at;
#if defined(__AVX2__)
  if constexpr (kEight<F>)
    return {_mm256_setr_ps(t[q[0]], t[q[4]], t[q[16]], t[q[20]], t[q[8]], t[q[12]], t[q[24]],
                           t[q[28]])};
#endif
  if constexpr (!kEight<F>) return hostkit::lanes::SetFloats(t[q[0]], t[q[4]], t[q[8]], t[q[12]]);
}

// x × y for lanes holding 0..65535, as uint32 (see the layer's four-lane MulU16; eight lanes
// have the 32-bit multiply, whose low half is that product), and the exact division of such
// sums by 65535.
template <class I>
[[gnu::always_inline]] inline I MulU16(I x, I y) {
#if defined(__AVX2__)
  if constexpr (!std::is_same_v<I, I32x4>) return {_mm256_mullo_epi32(x.v, y.v)};
#endif
  if constexpr (std::is_same_v<I, I32x4>) return hostkit::lanes::MulU16(x, y);
}
template <class I>
[[gnu::always_inline]] inline I Div65535(I x) {
#if defined(__AVX2__)
  if constexpr (!std::is_same_v<I, I32x4>) {
    const __m256i sum =
        _mm256_add_epi32(_mm256_add_epi32(x.v, _mm256_srli_epi32(x.v, 16)), _mm256_set1_epi32(1));
    return {_mm256_srli_epi32(sum, 16)};
  }
#endif
  if constexpr (std::is_same_v<I, I32x4>) return hostkit::lanes::Div65535(x);
}

// Select for a group: each channel's step from the tables or, with kInLanes, worked out from
// the lane bounds (the same values: see Params::bounds), then Select's float operations on the
// weight; the corrected channels in 32-bit lanes (with Params::shift). Alpha gets the weight.
template <bool kCyclic, bool kInLanes, class F>
[[gnu::always_inline]] inline Channels<IntsOf<F>> SelectLanes(const Params& p, const uint16_t* in) {
  using namespace hostkit::lanes;
  using I = IntsOf<F>;
  F w;
  if constexpr (kInLanes) {
    const Channels<I> v = Load<F>(in);
    // For each channel: outside the range, beyond the softness, and the distance into it.
    auto ramp = [&p](I value, int i, I& outside, I& beyond) __attribute__((always_inline)) {
      const Params::LaneBounds& b = p.bounds[i];
      if (kCyclic && i == 0) {
        // The two tests exclude each other (wrapLow < wrapHigh).
        const I turn = Splat<I>(65535);
        const I up = And(CmpGt(Splat<I>(b.wrapLow), value), turn);
        const I down = And(CmpGt(value, Splat<I>(b.wrapHigh)), turn);
        value = Sub(Add(value, up), down);
      }
      const I below = CmpGt(Splat<I>(b.low), value);
      const I above = CmpGt(value, Splat<I>(b.high));
      const I d = Pick(below, Sub(value, Splat<I>(b.rampLow)), Sub(Splat<I>(b.rampHigh), value));
      outside = Or(below, above);
      beyond = And(outside, CmpGt(Zero<I>(), d));
      return ToFloat(d);
    };
    // As with the tables, the divisions are skipped where no lane is on a ramp; and once
    // every weight is 0 the other channels cannot change it (a ramp lane gives d × (0 / k),
    // +0 as well).
    I outside, beyond;
    const F d0 = ramp(v.red, 0, outside, beyond);
    const F one = Splat<F>(1.0f);
    if (EveryLane(Or(Xor(outside, Splat<I>(-1)), beyond))) {
      w = AndNot(BitsToFloat(outside), one);
    } else {
      const F k0 = Splat<F>(float(p.select[0].softness));
      w = Pick(BitsToFloat(outside), AndNot(BitsToFloat(beyond), Div(d0, k0)), one);
    }
    const I values[3] = {v.red, v.green, v.blue};
    for (int i = 1; i < 3 && !NoLane(CmpNe(w, Zero<F>())); ++i) {
      const F d = ramp(values[i], i, outside, beyond);
      if (EveryLane(Or(Xor(outside, Splat<I>(-1)), beyond))) {
        w = AndNot(BitsToFloat(beyond), w);
        continue;
      }
      const F r = Mul(d, Div(w, Splat<F>(float(p.select[i].softness))));
      w = Pick(BitsToFloat(outside), AndNot(BitsToFloat(beyond), r), w);
    }
  } else {
    const float* t0 = p.steps.data();
    const float* t1 = t0 + kValues;
    const float* t2 = t1 + kValues;
    w = TableLanes<F>(t0, in, 2);
    auto step = [&](const float* t, int at, float k) __attribute__((always_inline)) {
      const F f = TableLanes<F>(t, in, at);
      const F inside = CmpEq(f, Splat<F>(kInside));
      const F beyond = CmpEq(f, Splat<F>(kBeyond));
      // Most pixels lie inside the range or beyond the softness: then the division is not
      // needed, and its latency stays off the weight's chain (the marks give w or 0 alike).
      if (EveryLane(Or(inside, beyond))) {
        w = And(inside, w);
        return;
      }
      const F ramp = Mul(f, Div(w, Splat<F>(k)));
      w = Pick(inside, w, AndNot(beyond, ramp));
    };
    step(t1, 1, float(p.select[1].softness));
    step(t2, 0, float(p.select[2].softness));
  }
  if (p.invert) w = Sub(Splat<F>(1.0f), w);
  Channels<I> c = Load<F>(in);
  c.alpha = WeightCode(w);
  if (p.channels.red) {
    c.red = Add(c.red, Splat<I>(p.shift[0]));
    c.red = kCyclic ? And(c.red, Splat<I>(65535)) : Limit(c.red);
  }
  if (p.channels.green) c.green = Limit(Add(c.green, Splat<I>(p.shift[1])));
  if (p.channels.blue) c.blue = Limit(Add(c.blue, Splat<I>(p.shift[2])));
  return c;
}

// Mix for a group: o holds the corrected colour and the weight in alpha.
template <class F>
[[gnu::always_inline]] inline void MixLanes(const Params& p, const uint16_t* source,
                                            const Channels<IntsOf<F>>& o, uint16_t* out) {
  using namespace hostkit::lanes;
  using I = IntsOf<F>;
  const Channels<I> s = Load<F>(source);
  const I h = o.alpha, g = Sub(Splat<I>(65535), h);
  auto mix = [&](I corrected, I original) __attribute__((always_inline)) {
    return Div65535(Add(MulU16(h, corrected), MulU16(g, original)));
  };
  Channels<I> mixed{mix(o.blue, s.blue), mix(o.green, s.green), mix(o.red, s.red), s.alpha};
  if (p.selectionAlpha)
    mixed.alpha = h;
  else if (p.channels.alpha)
    mixed.alpha = mix(h, s.alpha);
  StoreInRange<F>(out, mixed);
}

// One step over a span in groups of F's width; returns how many pixels it did (a multiple of
// the group). Where the weight is worked out, two groups a turn: their chains of divisions
// overlap. Both are read before either is stored (in place, `in` is `to`).
template <Step kStep, bool kCyclic, bool kInLanes, class F>
[[gnu::always_inline]] inline int32_t StepLanes(const Params& p, const uint16_t* in, uint16_t* to,
                                                int32_t width) {
  constexpr int32_t kLanes = int32_t(sizeof(F) / sizeof(float));
  constexpr int32_t kGroup = kLanes * Image::PixelStep();
  int32_t x = 0;
  for (; kStep != Step::kMix && x + 2 * kLanes <= width;
       x += 2 * kLanes, in += 2 * kGroup, to += 2 * kGroup) {
    const auto a = SelectLanes<kCyclic, kInLanes, F>(p, in),
               b = SelectLanes<kCyclic, kInLanes, F>(p, in + kGroup);
    if constexpr (kStep == Step::kSelect) {
      StoreInRange<F>(to, a);
      StoreInRange<F>(to + kGroup, b);
    } else {
      MixLanes<F>(p, in, a, to);
      MixLanes<F>(p, in + kGroup, b, to + kGroup);
    }
  }
  for (; x + kLanes <= width; x += kLanes, in += kGroup, to += kGroup) {
    Channels<IntsOf<F>> c;
    if constexpr (kStep == Step::kMix)
      c = Load<F>(to);
    else
      c = SelectLanes<kCyclic, kInLanes, F>(p, in);
    if constexpr (kStep == Step::kSelect)
      StoreInRange<F>(to, c);
    else
      MixLanes<F>(p, in, c, to);
  }
  return x;
}

}  // namespace lanes_of
#endif

}  // namespace replace_color
