// Hue/Saturation: turns the hue, scales and offsets saturation and lightness (or sets the hue
// outright, "Colorize") in the tool's own hue/lightness/saturation model, in single precision.
// The model and the steps are defined in docs/colour-tools.md.
#include <algorithm>

#include "framework/ImageTool.h"
#include "hostkit/Isa.h"
#include "hostkit/Lanes.h"

namespace {

constexpr fw::ToolIdentity kIdentity{"OW_HueSaturation",
                                     "Hue/Saturation",
                                     "HSL",
                                     "A simple color correcting tool, operating in HLS color space",
                                     0x802a000a,
                                     8001};

constexpr uint32_t kHue = FourCC("sHue"), kSaturationMultiply = FourCC("sSaM"),
                   kSaturationAdd = FourCC("sSat"), kLightnessMultiply = FourCC("sLiM"),
                   kLightnessAdd = FourCC("sLig"), kColorize = FourCC("cCol");

struct Params {
  float hueShift = 0.0f, saturationAdd = 0.0f, lightnessAdd = 0.0f;
  float saturationFactor = 0.0f, lightnessFactor = 0.0f;
  fw::ChannelFlags channels;
  bool colorize = false;
};

constexpr float kUnit = 1.0f / 65535.0f;
constexpr float kThird = 1.0f / 3.0f;
constexpr float kTwoThirds = 2.0f / 3.0f;

struct Hls {
  float h, l, s;
};

// Hue 0..1 with pure red at 1 (and 0), green at 1/3, blue at 2/3, yellow at 1/6.
Hls ToHLS(float red, float green, float blue) {
  const float mx = std::max(red, std::max(green, blue));
  const float mn = std::min(red, std::min(green, blue));
  Hls out{0.0f, 0.5f * (mx + mn), 0.0f};
  if (mx == mn) return out;
  out.s = out.l <= 0.5f ? (mx - mn) / (mx + mn) : (mx - mn) / (2.0f - (mx + mn));
  if (red <= green && red <= blue)
    out.h = ((blue - red) / (green + blue - 2.0f * red) + 1.0f) / 3.0f;
  else if (green <= blue)
    out.h = ((red - green) / (red + blue - 2.0f * green) + 2.0f) / 3.0f;
  else
    out.h = ((green - blue) / (red + green - 2.0f * blue)) / 3.0f;
  return out;
}

// The inverse of ToHLS within rounding. Every division's divisor is non-zero in its branch;
// a hue outside 0..1 (typed beyond the slider) still lands in one of the branches and gives
// channels outside 0..1, which the write clamps.
void ToRGB(float h, float l, float s, float& red, float& green, float& blue) {
  const float k = 2.0f * l <= 1.0f ? l * s : s * (1.0f - l);
  const float m1 = l - k, m2 = l + k, e = m2 - m1;
  if (3.0f * h <= 1.0f) {
    blue = m1;
    if (6.0f * h > 1.0f) {
      green = m2;
      red = m1 + e * ((kThird - h) / h);
    } else {
      red = m2;
      green = m1 + h * e / (kThird - h);
    }
  } else if (3.0f * h >= 2.0f) {
    green = m1;
    if (6.0f * h > 5.0f) {
      red = m2;
      blue = m1 + e * ((1.0f - h) / (h - kTwoThirds));
    } else {
      blue = m2;
      red = m1 + e * ((h - kTwoThirds) / (1.0f - h));
    }
  } else {
    red = m1;
    if (2.0f * h > 1.0f) {
      blue = m2;
      green = m1 + e * ((kTwoThirds - h) / (h - kThird));
    } else {
      green = m2;
      blue = m1 + e * ((h - kThird) / (kTwoThirds - h));
    }
  }
}

// 65535 × v rounded to the nearest integer, ties to even. The write limits channels to
// 0..65535 anyway, so limiting first changes no result and keeps the sum below 2^23, where
// adding and removing 2^23 rounds to an integer exactly (ties to even in the default rounding
// mode). A NaN becomes 0.
inline int32_t RoundedChannel(float v) {
  const float c = 65535.0f * v;
  if (!(c > 0.0f)) return 0;
  if (c >= 65535.0f) return 65535;
  constexpr float kShift = 8388608.0f;
  return int32_t((c + kShift) - kShift);
}

inline float Unit(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// Scales a unit value towards 0 (m < 0) or towards 1 (m > 0).
inline float Multiply(float value, float m) {
  return m <= 0.0f ? (m + 1.0f) * value : (1.0f - value) * m + value;
}

#if defined(__SSE2__)
// Four pixels at a time, each lane doing exactly the single-precision operations of ToHLS, the
// adjustments and ToRGB above, in the same order: a choice between formulas becomes a choice
// between lanes' results, so nothing depends on a branch the colours make unpredictable. Adjust
// runs on one group of four lanes (F32x4) and on two side by side (Pair<F32x4>: two
// independent chains in one instruction stream, which keeps the long dependent chains of the
// divisions overlapped).
using hostkit::lanes::F32x4;
using hostkit::lanes::I32x4;
using hostkit::lanes::Pair;
using hostkit::lanes::Splat;

// RoundedChannel: limiting first to 0..65535 (max takes 0 for NaN, -0 and below) and then
// rounding gives the same whole numbers as rounding and then limiting.
[[gnu::always_inline]] inline I32x4 Rounded(F32x4 v) {
  using namespace hostkit::lanes;
  const F32x4 c =
      Min(Max(Mul(Splat<F32x4>(65535.0f), v), Splat<F32x4>(0.0f)), Splat<F32x4>(65535.0f));
  return CastToInt(Sub(Add(c, Splat<F32x4>(8388608.0f)), Splat<F32x4>(8388608.0f)));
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

#endif

// One row: groups of four pixels in the lanes where the instruction set has them, the rest one
// by one (every pixel under kScalar).
struct HueSaturationRow {
  template <hostkit::Isa kIsa>
  [[gnu::always_inline]] void operator()(const Params& p, const uint16_t* in, uint16_t* out,
                                         int32_t width) const {
    int32_t x = 0;
#if defined(__SSE2__)
    if constexpr (kIsa != hostkit::Isa::kScalar) {
      x = LanesRow(p, in, out, width);
      in += size_t(x) * Image::PixelStep();
      out += size_t(x) * Image::PixelStep();
    }
#endif
    const fw::ChannelFlags flags = p.channels;
    const bool colorize = p.colorize;
    const float hs = p.hueShift, sa = p.saturationAdd, la = p.lightnessAdd;
    const float sm = p.saturationFactor, lm = p.lightnessFactor;
    Pixel px;
    for (; x < width; ++x) {
      Image::ReadPixel(in, px);
      Hls c = ToHLS(float(px.Red) * kUnit, float(px.Green) * kUnit, float(px.Blue) * kUnit);
      c.l = Multiply(c.l, lm);
      c.s = Multiply(c.s, sm);
      c.h = colorize ? hs : hs + c.h;
      // One step each way: a hue typed beyond the slider's range stays beyond 0..1.
      if (c.h >= 1.0f) c.h -= 1.0f;
      if (c.h < 0.0f) c.h += 1.0f;
      c.l = Unit(la + c.l);
      c.s = Unit(sa + c.s);
      float red, green, blue;
      ToRGB(c.h, c.l, c.s, red, green, blue);
      if (flags.red) px.Red = RoundedChannel(red);
      if (flags.green) px.Green = RoundedChannel(green);
      if (flags.blue) px.Blue = RoundedChannel(blue);
      // The lightness offset lifts alpha too.
      if (flags.alpha) px.Alpha = RoundedChannel(Unit(float(px.Alpha) * kUnit + la));
      Image::WritePixel(out, px);
      in += Image::PixelStep();
      out += Image::PixelStep();
    }
  }

#if defined(__SSE2__)
  // The row in groups of four pixels; returns how many pixels it did (the rest go one by one).
  [[gnu::always_inline]] static int32_t LanesRow(const Params& p, const uint16_t* in, uint16_t* out,
                                                 int32_t width) {
    using namespace hostkit::lanes;
    const Params settings = p;
    const fw::ChannelFlags flags = p.channels;
    const F32x4 unit = Splat<F32x4>(kUnit);
    auto unitOf = [&](I32x4 v) __attribute__((always_inline)) { return Mul(ToFloat(v), unit); };
    auto store = [&](uint16_t * at, Channels<I32x4> c, F32x4 r, F32x4 g, F32x4 b)
        __attribute__((always_inline)) {
      if (flags.red) c.red = Rounded(r);
      if (flags.green) c.green = Rounded(g);
      if (flags.blue) c.blue = Rounded(b);
      if (flags.alpha)
        c.alpha = Rounded(Unit(Add(unitOf(c.alpha), Splat<F32x4>(settings.lightnessAdd))));
      StorePixels(at, c);
    };
    constexpr int32_t kStep = 4 * Image::PixelStep();
    int32_t x = 0;
    // Eight pixels a turn: two groups of four through Adjust side by side.
    for (; x + 8 <= width; x += 8, in += 2 * kStep, out += 2 * kStep) {
      const Channels<I32x4> one = LoadPixels(in), two = LoadPixels(in + kStep);
      Pair<F32x4> r, g, b;
      Adjust(settings, Pair<F32x4>{unitOf(one.red), unitOf(two.red)},
             Pair<F32x4>{unitOf(one.green), unitOf(two.green)},
             Pair<F32x4>{unitOf(one.blue), unitOf(two.blue)}, r, g, b);
      store(out, one, r.a, g.a, b.a);
      store(out + kStep, two, r.b, g.b, b.b);
    }
    for (; x + 4 <= width; x += 4, in += kStep, out += kStep) {
      const Channels<I32x4> one = LoadPixels(in);
      F32x4 r, g, b;
      Adjust(settings, unitOf(one.red), unitOf(one.green), unitOf(one.blue), r, g, b);
      store(out, one, r, g, b);
    }
    return x;
  }
#endif
};

// A request's settings and the row function for the chosen instruction set, made once per
// request.
struct Settings : Params {
  hostkit::RowKernel<HueSaturationRow> row;
};

class OW_HueSaturation : public fw::ImageTool<OW_HueSaturation, Settings> {
 public:
  OW_HueSaturation(Registry* registry, CArchive* archive, TagList* tags)
      : ImageTool(registry, archive, tags, kIdentity) {
    m_channels = fw::DeclareChannelBoxes(*this, 0.0);
    m_hue = fw::Slider(*this, "Hue", kHue).Default(0.0).Shown(-1.0, 1.0);
    m_saturationMultiply = fw::Slider(*this, "Saturation Multiply", kSaturationMultiply)
                               .Default(0.0)
                               .Shown(-1.0, {})
                               .Limit({}, 1.0);
    m_saturationAdd = fw::Slider(*this, "Saturation Add", kSaturationAdd)
                          .Default(0.0)
                          .Shown(-1.0, {})
                          .Limit({}, 1.0);
    m_lightnessMultiply = fw::Slider(*this, "Lightness Multiply", kLightnessMultiply)
                              .Default(0.0)
                              .Shown(-1.0, {})
                              .Limit({}, 1.0);
    m_lightnessAdd = fw::Slider(*this, "Lightness Add", kLightnessAdd)
                         .Default(0.0)
                         .Shown(-1.0, {})
                         .Limit({}, 1.0);
    m_colorize = fw::CheckBox(*this, "Colorize", kColorize).Default(0.0).Width(1);
    EndDeclarations(archive);
  }

  // Check boxes here count as trunc(v + 0.5), not truncated: on from 0.5 up, and -0.5 is off.
  // One that is not a number is off.
  Settings ReadParams(Request* request) const {
    const auto box = [request](Input* input) {
      return TruncHalfUp(fw::ReadNumber(input, request));
    };
    Settings p;
    p.hueShift = float(fw::ReadFinite(m_hue, request));
    p.saturationAdd = float(fw::ReadFinite(m_saturationAdd, request));
    p.lightnessAdd = float(fw::ReadFinite(m_lightnessAdd, request));
    p.saturationFactor = float(fw::ReadFinite(m_saturationMultiply, request));
    p.lightnessFactor = float(fw::ReadFinite(m_lightnessMultiply, request));
    p.channels = {box(m_channels.red), box(m_channels.green), box(m_channels.blue),
                  box(m_channels.alpha)};
    p.colorize = box(m_colorize) != 0;
    p.row = hostkit::RowKernel(HueSaturationRow{});
    return p;
  }

  bool IsIdentity(const Params& p) const {
    const bool neutral = p.hueShift == 0.0f && p.saturationAdd == 0.0f && p.lightnessAdd == 0.0f &&
                         p.saturationFactor == 0.0f && p.lightnessFactor == 0.0f && !p.colorize;
    return !p.channels.Any() || neutral;
  }

  void Row(const Settings& p, const Image& source, Image& result, int32_t y) const {
    // every pixel is written
    p.row(p, source.Row(y), result.OverwriteRow(y), source.Width());
  }

 private:
  fw::ChannelBoxes m_channels;
  Input* m_hue;
  Input* m_saturationMultiply;
  Input* m_saturationAdd;
  Input* m_lightnessMultiply;
  Input* m_lightnessAdd;
  Input* m_colorize;
};

fw::ToolRegistration<OW_HueSaturation> gRegistration(kIdentity);

}  // namespace
