// What the two files of Hue/Saturation share: the request's settings and the lane form of the
// adjustment, which OW_HueSaturation.cpp runs four lanes wide and OW_HueSaturation_avx2.cpp,
// the one file built for AVX2 (without fused multiply-add), eight lanes wide. The steps are
// those of the tool's one-pixel code; docs/colour-tools.md defines them.
#pragma once

#include <cstdint>
#include <type_traits>

#include "framework/Inputs.h"
#include "hostkit/Lanes.h"

namespace hue_saturation {

struct Params {
  float hueShift = 0.0f, saturationAdd = 0.0f, lightnessAdd = 0.0f;
  float saturationFactor = 0.0f, lightnessFactor = 0.0f;
  fw::ChannelFlags channels;
  bool colorize = false;
};

constexpr float kUnit = 1.0f / 65535.0f;
constexpr float kThird = 1.0f / 3.0f;
constexpr float kTwoThirds = 2.0f / 3.0f;

// The row from the file built for AVX2: groups of eight pixels; returns how many pixels it did
// (a multiple of eight). Only to be called where the chosen instruction set is avx2.
int32_t LanesRowAvx2(const Params& p, const uint16_t* in, uint16_t* out, int32_t width);

#if defined(__SSE2__)
// Groups of pixels at a time, each lane doing exactly the single-precision operations of ToHLS,
// the adjustments and ToRGB of OW_HueSaturation.cpp, in the same order: a choice between formulas
// becomes a choice between lanes' results, so nothing depends on a branch the colours make
// unpredictable. Adjust runs on one group of four lanes (F32x4) and on two side by side
// (Pair<F32x4>: two independent chains in one instruction stream, which keeps the long dependent
// chains of the divisions overlapped), and eight lanes wide (F32x8, Pair<F32x8>) in the file built
// for AVX2.
using hostkit::lanes::F32x4;
using hostkit::lanes::I32x4;
using hostkit::lanes::Pair;
using hostkit::lanes::Splat;

// RoundedChannel: limiting first to 0..65535 (max takes 0 for NaN, -0 and below) and then
// rounding gives the same whole numbers as rounding and then limiting.
template <class F>
[[gnu::always_inline]] inline hostkit::lanes::IntsOf<F> Rounded(F v) {
  using namespace hostkit::lanes;
  const F c = Min(Max(Mul(Splat<F>(65535.0f), v), Splat<F>(0.0f)), Splat<F>(65535.0f));
  return CastToInt(Sub(Add(c, Splat<F>(8388608.0f)), Splat<F>(8388608.0f)));
}

template <class T>
[[gnu::always_inline]] inline T Unit(const T& v) {
  using namespace hostkit::lanes;
  return Pick(CmpLt(v, Splat<T>(0.0f)), Splat<T>(0.0f),
              Pick(CmpGt(v, Splat<T>(1.0f)), Splat<T>(1.0f), v));
}
template <class T>
[[gnu::always_inline]] inline T Multiply(const T& value, float m) {
  using namespace hostkit::lanes;
  return m <= 0.0f ? Mul(Splat<T>(m + 1.0f), value)
                   : Add(Mul(Sub(Splat<T>(1.0f), value), Splat<T>(m)), value);
}

// red, green, blue in 0..1 in, the three results (not yet rounded) out.
template <class V>
[[gnu::always_inline]] inline void Adjust(const Params& k, V red, V green, V blue, V& outRed,
                                          V& outGreen, V& outBlue) {
  using namespace hostkit::lanes;
  // max and min as std::max and std::min give them for the values met here: channels over
  // 65535, never NaN nor -0, so equal operands are equal bit for bit.
  // ToHLS.
  const V mx = Max(red, Max(green, blue)), mn = Min(red, Min(green, blue));
  const V sum = Add(mx, mn);
  V l = Mul(Splat<V>(0.5f), sum);
  const V grey = CmpEq(mx, mn);
  const V lower = CmpLe(l, Splat<V>(0.5f));
  V s = Div(Sub(mx, mn), Pick(lower, sum, Sub(Splat<V>(2.0f), sum)));
  const V redSmallest = And(CmpLe(red, green), CmpLe(red, blue));
  const V greenSmallest = AndNot(redSmallest, CmpLe(green, blue));
  const V two = Splat<V>(2.0f);
  const V numerator =
      Pick(redSmallest, Sub(blue, red), Pick(greenSmallest, Sub(red, green), Sub(green, blue)));
  const V denominator = Pick(redSmallest, Sub(Add(green, blue), Mul(two, red)),
                             Pick(greenSmallest, Sub(Add(red, blue), Mul(two, green)),
                                  Sub(Add(red, green), Mul(two, blue))));
  const V turn =
      Pick(redSmallest, Splat<V>(1.0f), Pick(greenSmallest, Splat<V>(2.0f), Splat<V>(0.0f)));
  V h = Div(Add(Div(numerator, denominator), turn), Splat<V>(3.0f));
  h = Pick(grey, Splat<V>(0.0f), h);
  s = Pick(grey, Splat<V>(0.0f), s);

  // The adjustments.
  l = Multiply(l, k.lightnessFactor);
  s = Multiply(s, k.saturationFactor);
  h = k.colorize ? Splat<V>(k.hueShift) : Add(Splat<V>(k.hueShift), h);
  h = Pick(CmpGe(h, Splat<V>(1.0f)), Sub(h, Splat<V>(1.0f)), h);
  h = Pick(CmpLt(h, Splat<V>(0.0f)), Add(h, Splat<V>(1.0f)), h);
  l = Unit(Add(Splat<V>(k.lightnessAdd), l));
  s = Unit(Add(Splat<V>(k.saturationAdd), s));

  // ToRGB.
  const V kk = Pick(CmpLe(Mul(two, l), Splat<V>(1.0f)), Mul(l, s), Mul(s, Sub(Splat<V>(1.0f), l)));
  const V m1 = Sub(l, kk), m2 = Add(l, kk), e = Sub(m2, m1);
  const V third = Splat<V>(kThird), twoThirds = Splat<V>(kTwoThirds), one = Splat<V>(1.0f);
  const V first = CmpLe(Mul(Splat<V>(3.0f), h), one);
  const V last = AndNot(first, CmpGe(Mul(Splat<V>(3.0f), h), two));
  const V middle = AndNot(Or(first, last), CmpEq(h, h));
  const V firstUpper = CmpGt(Mul(Splat<V>(6.0f), h), one);
  const V lastUpper = CmpGt(Mul(Splat<V>(6.0f), h), Splat<V>(5.0f));
  const V middleUpper = CmpGt(Mul(two, h), one);
  const V caseA = And(first, firstUpper), caseB = AndNot(firstUpper, first);
  const V caseC = And(last, lastUpper), caseD = AndNot(lastUpper, last);
  const V caseE = And(middle, middleUpper), caseF = AndNot(middleUpper, middle);
  const V p = Pick(
      caseA, Sub(third, h),
      Pick(caseB, h,
           Pick(caseC, Sub(one, h),
                Pick(caseD, Sub(h, twoThirds), Pick(caseE, Sub(twoThirds, h), Sub(h, third))))));
  const V q =
      Pick(caseA, h,
           Pick(caseB, Sub(third, h),
                Pick(caseC, Sub(h, twoThirds),
                     Pick(caseD, Sub(one, h), Pick(caseE, Sub(h, third), Sub(twoThirds, h))))));
  // The two forms of the division differ in rounding; a form no lane takes is not worked out.
  V between;
  if (NoLane(caseB))
    between = Add(m1, Mul(e, Div(p, q)));
  else if (EveryLane(caseB))
    between = Add(m1, Div(Mul(p, e), q));
  else
    between = Pick(caseB, Add(m1, Div(Mul(p, e), q)), Add(m1, Mul(e, Div(p, q))));
  outRed = Pick(Or(caseA, caseD), between, Pick(Or(caseB, caseC), m2, m1));
  outGreen = Pick(Or(caseB, caseE), between, Pick(Or(caseA, caseF), m2, m1));
  outBlue = Pick(Or(caseC, caseF), between, Pick(Or(caseD, caseE), m2, m1));
}

#if defined(__AVX2__)
// Eight pixels in the lanes' order of LoadPixels8 and back.
[[gnu::always_inline]] inline hostkit::lanes::Channels<hostkit::lanes::I32x8> LoadGroup8(
    const uint16_t* at) {
  return hostkit::lanes::LoadPixels8(at);
}
[[gnu::always_inline]] inline void StoreGroup8(
    uint16_t* at, const hostkit::lanes::Channels<hostkit::lanes::I32x8>& c) {
  hostkit::lanes::StorePixels8(at, c);
}
#else
// Never called: LanesRow<F32x4> takes the four-lane loads.
template <class... Any>
void LoadGroup8(Any...);
template <class... Any>
void StoreGroup8(Any...);
#endif

// The row in groups of pixels, four (F32x4) or eight (F32x8) lanes wide; returns how many
// pixels it did (the rest go one by one).
template <class F>
[[gnu::always_inline]] inline int32_t LanesRow(const Params& p, const uint16_t* in, uint16_t* out,
                                               int32_t width) {
  using namespace hostkit::lanes;
  using I = IntsOf<F>;
  constexpr bool kEight = !std::is_same_v<F, F32x4>;
  const Params settings = p;
  const fw::ChannelFlags flags = p.channels;
  const F unit = Splat<F>(kUnit);
  auto unitOf = [&](I v) __attribute__((always_inline)) { return Mul(ToFloat(v), unit); };
  auto load = [](const uint16_t* at) __attribute__((always_inline)) {
    if constexpr (kEight)
      return LoadGroup8(at);
    else
      return LoadPixels(at);
  };
  auto store = [&](uint16_t * at, Channels<I> c, F r, F g, F b) __attribute__((always_inline)) {
    if (flags.red) c.red = Rounded(r);
    if (flags.green) c.green = Rounded(g);
    if (flags.blue) c.blue = Rounded(b);
    if (flags.alpha) c.alpha = Rounded(Unit(Add(unitOf(c.alpha), Splat<F>(settings.lightnessAdd))));
    if constexpr (kEight)
      StoreGroup8(at, c);
    else
      StorePixels(at, c);
  };
  constexpr int32_t kGroup = int32_t(sizeof(F) / sizeof(float));
  constexpr int32_t kStep = kGroup * 4;  // four channels a pixel
  int32_t x = 0;
  // Two groups a turn through Adjust side by side.
  for (; x + 2 * kGroup <= width; x += 2 * kGroup, in += 2 * kStep, out += 2 * kStep) {
    const Channels<I> one = load(in), two = load(in + kStep);
    Pair<F> r, g, b;
    Adjust(settings, Pair<F>{unitOf(one.red), unitOf(two.red)},
           Pair<F>{unitOf(one.green), unitOf(two.green)},
           Pair<F>{unitOf(one.blue), unitOf(two.blue)}, r, g, b);
    store(out, one, r.a, g.a, b.a);
    store(out + kStep, two, r.b, g.b, b.b);
  }
  for (; x + kGroup <= width; x += kGroup, in += kStep, out += kStep) {
    const Channels<I> one = load(in);
    F r, g, b;
    Adjust(settings, unitOf(one.red), unitOf(one.green), unitOf(one.blue), r, g, b);
    store(out, one, r, g, b);
  }
  return x;
}
#endif

}  // namespace hue_saturation
