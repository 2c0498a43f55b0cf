#include "Selection.h"

#include <algorithm>
#include <cstring>

#include "hostkit/Lanes.h"

namespace replace_color {
namespace {

// Table entries of channels 1 and 2 that are no distance: the value lies inside the range
// (the weight stays), or beyond the softness (the weight becomes 0).
constexpr float kInside = -1.0f, kBeyond = -2.0f;

// What Select does with one channel's value, worked out for every value (see Params::steps).
template <bool kCyclic>
void FillStepsOf(Params& p, int32_t chunk) {
  const int i = chunk / kTableChunks;
  const ChannelSelection& s = p.select[i];
  float* table = p.steps.data() + size_t(i) * kValues;
  const float k = float(s.softness);
  const int32_t begin = (chunk % kTableChunks) * (kValues / kTableChunks);
  for (int32_t value = begin; value < begin + kValues / kTableChunks; ++value) {
    int64_t v = value;
    if (kCyclic && i == 0) {
      if (v < s.wrapLow)
        v += 65535;
      else if (v > s.wrapHigh)
        v -= 65535;
    }
    const bool below = v < s.low;
    const bool above = v > s.high;
    const int64_t d = below ? v - s.low + s.softness : s.high + s.softness - v;
    float entry;
    if (!below && !above)
      entry = i == 0 ? 1.0f : kInside;
    else if (d < 0)
      entry = i == 0 ? 0.0f : kBeyond;
    else
      entry = i == 0 ? float(d) / k : float(d);
    table[value] = entry;
  }
}

// Select for one pixel: the lanes' table steps and float operations, one pixel at a time.
template <bool kCyclic>
void Select(const Params& p, Pixel& pixel) {
  const int32_t c[3] = {pixel.Red, pixel.Green, pixel.Blue};
  const float* steps = p.steps.data();
  float w = steps[c[0]];
  for (int i = 1; i < 3; ++i) {
    const float f = steps[size_t(i) * kValues + size_t(c[i])];
    w = f == kInside ? w : (f == kBeyond ? 0.0f : f * (w / float(p.select[i].softness)));
  }
  if (p.invert) w = 1.0f - w;

  int32_t* const channels[3] = {&pixel.Red, &pixel.Green, &pixel.Blue};
  const int32_t flags[3] = {p.channels.red, p.channels.green, p.channels.blue};
  for (int i = 0; i < 3; ++i) {
    if (!flags[i]) continue;
    const int32_t t = *channels[i] + p.shift[i];
    *channels[i] = kCyclic && i == 0 ? t & 65535 : std::clamp(t, 0, 65535);
  }
  pixel.Alpha = std::clamp(TruncToInt(double(w) * 65535.0), 0, 65535);
}

// Every term is 0..65535, so each sum stays below 65535 × 65535 + 1: unsigned 32 bits hold
// it.
void Mix(const Params& p, const Pixel& s, Pixel& o) {
  const uint32_t h = uint32_t(o.Alpha), g = 65535u - h;
  o.Red = int32_t((h * uint32_t(o.Red) + g * uint32_t(s.Red)) / 65535u);
  o.Green = int32_t((h * uint32_t(o.Green) + g * uint32_t(s.Green)) / 65535u);
  o.Blue = int32_t((h * uint32_t(o.Blue) + g * uint32_t(s.Blue)) / 65535u);
  if (p.selectionAlpha)
    o.Alpha = int32_t(h);
  else if (p.channels.alpha)
    o.Alpha = int32_t((h * h + g * uint32_t(s.Alpha)) / 65535u);
  else
    o.Alpha = s.Alpha;
}

#if defined(__SSE2__)
using F32x4 = hostkit::lanes::F32x4;
using I32x4 = hostkit::lanes::I32x4;
using Channels = hostkit::lanes::Channels<I32x4>;

// StorePixels for lanes that hold 0..65535, as every lane the passes store does: the layer's
// pack without its clamp below 0, which costs this loop about a tenth of its time.
[[gnu::always_inline]] inline void StoreInRange(uint16_t* out, const Channels& c) {
  using namespace hostkit::lanes;
  const __m128i bg = PackNonNegative(c.blue, c.green).v, ra = PackNonNegative(c.red, c.alpha).v;
  const __m128i br = _mm_unpacklo_epi16(bg, ra), ga = _mm_unpackhi_epi16(bg, ra);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi16(br, ga));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_unpackhi_epi16(br, ga));
}

[[gnu::always_inline]] inline I32x4 Limit(I32x4 v) {
  using namespace hostkit::lanes;
  return Min(And(v, CmpGt(v, Zero<I32x4>())), Splat<I32x4>(65535));
}

// Select for four pixels: each channel's step from the tables or, with kInLanes, worked out
// from the lane bounds (the same values: see Params::bounds), then Select's float operations
// on the weight; the corrected channels in 32-bit lanes (with Params::shift). Alpha gets the
// weight.
template <bool kCyclic, bool kInLanes>
[[gnu::always_inline]] inline Channels SelectLanes(const Params& p, const uint16_t* in) {
  using namespace hostkit::lanes;
  F32x4 w;
  if constexpr (kInLanes) {
    const Channels v = LoadPixels(in);
    // For each channel: outside the range, beyond the softness, and the distance into it.
    auto ramp = [&p](I32x4 value, int i, I32x4& outside, I32x4& beyond)
        __attribute__((always_inline)) {
      const Params::LaneBounds& b = p.bounds[i];
      if (kCyclic && i == 0) {
        // The two tests exclude each other (wrapLow < wrapHigh).
        const I32x4 turn = Splat<I32x4>(65535);
        const I32x4 up = And(CmpGt(Splat<I32x4>(b.wrapLow), value), turn);
        const I32x4 down = And(CmpGt(value, Splat<I32x4>(b.wrapHigh)), turn);
        value = Sub(Add(value, up), down);
      }
      const I32x4 below = CmpGt(Splat<I32x4>(b.low), value);
      const I32x4 above = CmpGt(value, Splat<I32x4>(b.high));
      const I32x4 d =
          Pick(below, Sub(value, Splat<I32x4>(b.rampLow)), Sub(Splat<I32x4>(b.rampHigh), value));
      outside = Or(below, above);
      beyond = And(outside, CmpGt(Zero<I32x4>(), d));
      return ToFloat(d);
    };
    // As with the tables, the divisions are skipped where no lane is on a ramp; and once
    // every weight is 0 the other channels cannot change it (a ramp lane gives d × (0 / k),
    // +0 as well).
    I32x4 outside, beyond;
    const F32x4 d0 = ramp(v.red, 0, outside, beyond);
    const F32x4 one = Splat<F32x4>(1.0f);
    if (EveryLane(Or(Xor(outside, Splat<I32x4>(-1)), beyond))) {
      w = AndNot(BitsToFloat(outside), one);
    } else {
      const F32x4 k0 = Splat<F32x4>(float(p.select[0].softness));
      w = Pick(BitsToFloat(outside), AndNot(BitsToFloat(beyond), Div(d0, k0)), one);
    }
    const I32x4 values[3] = {v.red, v.green, v.blue};
    for (int i = 1; i < 3 && !NoLane(CmpNe(w, Zero<F32x4>())); ++i) {
      const F32x4 d = ramp(values[i], i, outside, beyond);
      if (EveryLane(Or(Xor(outside, Splat<I32x4>(-1)), beyond))) {
        w = AndNot(BitsToFloat(beyond), w);
        continue;
      }
      const F32x4 r = Mul(d, Div(w, Splat<F32x4>(float(p.select[i].softness))));
      w = Pick(BitsToFloat(outside), AndNot(BitsToFloat(beyond), r), w);
    }
  } else {
    const float* t0 = p.steps.data();
    const float* t1 = t0 + kValues;
    const float* t2 = t1 + kValues;
    w = SetFloats(t0[in[2]], t0[in[6]], t0[in[10]], t0[in[14]]);
    auto step = [&](const float* t, int at, float k) __attribute__((always_inline)) {
      const F32x4 f = SetFloats(t[in[at]], t[in[at + 4]], t[in[at + 8]], t[in[at + 12]]);
      const F32x4 inside = CmpEq(f, Splat<F32x4>(kInside));
      const F32x4 beyond = CmpEq(f, Splat<F32x4>(kBeyond));
      // Most pixels lie inside the range or beyond the softness: then the division is not
      // needed, and its latency stays off the weight's chain (the marks give w or 0 alike).
      if (EveryLane(Or(inside, beyond))) {
        w = And(inside, w);
        return;
      }
      const F32x4 ramp = Mul(f, Div(w, Splat<F32x4>(k)));
      w = Pick(inside, w, AndNot(beyond, ramp));
    };
    step(t1, 1, float(p.select[1].softness));
    step(t2, 0, float(p.select[2].softness));
  }
  if (p.invert) w = Sub(Splat<F32x4>(1.0f), w);
  // double(w) × 65535 truncated, as Select takes it. The weight never exceeds 1 by more than a
  // rounding, so the plain conversion (which the layer leaves to the intrinsic) stays in range.
  const auto scale = Splat<F64x2>(65535.0);
  const __m128i low = _mm_cvttpd_epi32(Mul(WidenLow(w), scale).v);
  const __m128i high = _mm_cvttpd_epi32(Mul(WidenHigh(w), scale).v);
  Channels c = LoadPixels(in);
  c.alpha = Limit(I32x4{_mm_unpacklo_epi64(low, high)});
  if (p.channels.red) {
    c.red = Add(c.red, Splat<I32x4>(p.shift[0]));
    c.red = kCyclic ? And(c.red, Splat<I32x4>(65535)) : Limit(c.red);
  }
  if (p.channels.green) c.green = Limit(Add(c.green, Splat<I32x4>(p.shift[1])));
  if (p.channels.blue) c.blue = Limit(Add(c.blue, Splat<I32x4>(p.shift[2])));
  return c;
}

// Mix for four pixels: o holds the corrected colour and the weight in alpha.
[[gnu::always_inline]] inline void MixLanes(const Params& p, const uint16_t* source,
                                            const Channels& o, uint16_t* out) {
  using namespace hostkit::lanes;
  const Channels s = LoadPixels(source);
  const I32x4 h = o.alpha, g = Sub(Splat<I32x4>(65535), h);
  auto mix = [&](I32x4 corrected, I32x4 original) __attribute__((always_inline)) {
    return Div65535(Add(MulU16(h, corrected), MulU16(g, original)));
  };
  Channels mixed{mix(o.blue, s.blue), mix(o.green, s.green), mix(o.red, s.red), s.alpha};
  if (p.selectionAlpha)
    mixed.alpha = h;
  else if (p.channels.alpha)
    mixed.alpha = mix(h, s.alpha);
  StoreInRange(out, mixed);
}
#endif

// What the row functions do to a span of pixels:
// - kSelect, in the chosen space, in place: the weight of the selection, the corrected
//   channels, and the weight in alpha;
// - kMix, in RGB: the corrected colours in `to` (weight in alpha) mixed with the source;
// - kFused, in RGB: both at once.
enum class Step { kSelect, kMix, kFused };

// One step over `width` pixels, four pixels at a time in lanes (the vector sets) and the rest,
// or every pixel (scalar), one by one.
template <Step kStep, bool kCyclic, bool kInLanes, hostkit::Isa kIsa>
[[gnu::always_inline]] inline void StepPixels(const Params& p, const uint16_t* in, uint16_t* to,
                                              int32_t width) {
  int32_t x = 0;
#if defined(__SSE2__)
  if constexpr (kIsa != hostkit::Isa::kScalar) {
    // Eight pixels a step where the weight is worked out: the two groups' chains of
    // divisions overlap. Both are read before either is stored (in place, `in` is `to`).
    constexpr int32_t kGroup = 4 * Image::PixelStep();
    for (; kStep != Step::kMix && x + 8 <= width; x += 8, in += 2 * kGroup, to += 2 * kGroup) {
      const Channels a = SelectLanes<kCyclic, kInLanes>(p, in),
                     b = SelectLanes<kCyclic, kInLanes>(p, in + kGroup);
      if constexpr (kStep == Step::kSelect) {
        StoreInRange(to, a);
        StoreInRange(to + kGroup, b);
      } else {
        MixLanes(p, in, a, to);
        MixLanes(p, in + kGroup, b, to + kGroup);
      }
    }
    for (; x + 4 <= width; x += 4, in += kGroup, to += kGroup) {
      Channels c;
      if constexpr (kStep == Step::kMix)
        c = hostkit::lanes::LoadPixels(to);
      else
        c = SelectLanes<kCyclic, kInLanes>(p, in);
      if constexpr (kStep == Step::kSelect)
        StoreInRange(to, c);
      else
        MixLanes(p, in, c, to);
    }
  }
#endif
  Pixel s, o;
  for (; x < width; ++x, in += Image::PixelStep(), to += Image::PixelStep()) {
    Image::ReadPixel(in, s);
    if constexpr (kStep == Step::kMix) {
      Image::ReadPixel(to, o);
    } else {
      o = s;
      Select<kCyclic>(p, o);
    }
    if constexpr (kStep != Step::kSelect) Mix(p, s, o);
    Image::WritePixel(to, o);
  }
}

// Converts back the pixels of a selected row that carry a weight. A pixel of weight 0 mixes
// to its source pixel whatever its corrected colour, so runs of such pixels (in groups of
// eight, the widest the conversion takes at once) are left in the chosen space.
inline void ConvertWeighted(const hostkit::CSRowConversion& back, uint16_t* row, int32_t width) {
  constexpr int32_t kRun = 8;
  constexpr int32_t kStep = Image::PixelStep();
  int32_t start = -1;  // the first pixel of the weighted span not yet converted
  for (int32_t x = 0; x < width; x += kRun) {
    const uint16_t* alpha = row + size_t(x) * kStep + 3;
    const int32_t n = std::min(kRun, width - x);
    uint32_t weights = 0;
    for (int32_t k = 0; k < n; ++k) weights |= alpha[k * kStep];
    if (weights != 0) {
      if (start < 0) start = x;
    } else if (start >= 0) {
      back.Convert(row + size_t(start) * kStep, x - start);
      start = -1;
    }
  }
  if (start >= 0) back.Convert(row + size_t(start) * kStep, width - start);
}

template <Pass kPass, bool kCyclic, bool kInLanes>
struct PassRow {
  const Params* p;
  const Image* source;
  Image* out;

  template <hostkit::Isa kIsa>
  [[gnu::always_inline]] void operator()(int32_t y) const {
    uint16_t* to = out->OverwriteRow(y);
    const uint16_t* in = source->Row(y);
    const int32_t width = out->Width();
    if constexpr (kPass == Pass::kFused) {
      StepPixels<Step::kFused, false, kInLanes, kIsa>(*p, in, to, width);
    } else {
      // A piece of the row at a time, small enough that it stays in the first-level cache
      // through all four steps (a multiple of eight, the widest group the conversions take).
      constexpr int32_t kPiece = 256;
      for (int32_t x = 0; x < width; x += kPiece) {
        const int32_t n = std::min(kPiece, width - x);
        const size_t at = size_t(x) * Image::PixelStep();
        std::memcpy(to + at, in + at, size_t(n) * Image::PixelStep() * sizeof(uint16_t));
        p->toSpace.Convert(to + at, n);
        StepPixels<Step::kSelect, kCyclic, kInLanes, kIsa>(*p, to + at, to + at, n);
        ConvertWeighted(p->fromSpace, to + at, n);
        StepPixels<Step::kMix, false, false, kIsa>(*p, in + at, to + at, n);
      }
    }
  }
};

template <Pass kPass, bool kCyclic, bool kInLanes>
std::function<void(int32_t)> RowsOf(const Params& p, const Image& source, Image& out) {
  return [row = hostkit::RowKernel(PassRow<kPass, kCyclic, kInLanes>{&p, &source, &out})](
             int32_t y) { row(y); };
}

template <Pass kPass, bool kCyclic>
std::function<void(int32_t)> RowsOf(const Params& p, const Image& source, Image& out) {
  return p.boundsInLanes ? RowsOf<kPass, kCyclic, true>(p, source, out)
                         : RowsOf<kPass, kCyclic, false>(p, source, out);
}

}  // namespace

void FillSteps(Params& p, int32_t chunk) {
  p.cyclicHue ? FillStepsOf<true>(p, chunk) : FillStepsOf<false>(p, chunk);
}

void SetLaneBounds(Params& p) {
  const auto fits = [](int64_t v) { return v >= -Params::kLaneBound && v <= Params::kLaneBound; };
  p.boundsInLanes = true;
  for (int i = 0; i < 3; ++i) {
    const ChannelSelection& s = p.select[i];
    const int64_t rampLow = s.low - s.softness, rampHigh = s.high + s.softness;
    p.boundsInLanes = p.boundsInLanes && fits(s.low) && fits(s.high) && fits(s.softness) &&
                      fits(rampLow) && fits(rampHigh);
    const auto limit = [](int64_t v) { return int32_t(std::clamp<int64_t>(v, -1, 65536)); };
    p.bounds[i] = {int32_t(std::clamp(s.low, -Params::kLaneBound, Params::kLaneBound)),
                   int32_t(std::clamp(s.high, -Params::kLaneBound, Params::kLaneBound)),
                   int32_t(std::clamp(rampLow, -Params::kLaneBound, Params::kLaneBound)),
                   int32_t(std::clamp(rampHigh, -Params::kLaneBound, Params::kLaneBound)),
                   limit(s.wrapLow),
                   limit(s.wrapHigh)};
  }
}

std::function<void(int32_t)> PassRows(Pass pass, const Params& p, const Image& source, Image& out) {
  // Only the chosen space can have a cyclic hue.
  if (pass == Pass::kFused) return RowsOf<Pass::kFused, false>(p, source, out);
  return p.cyclicHue ? RowsOf<Pass::kInSpace, true>(p, source, out)
                     : RowsOf<Pass::kInSpace, false>(p, source, out);
}

}  // namespace replace_color
