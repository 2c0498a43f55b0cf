// Hue/Saturation: turns the hue, scales and offsets saturation and lightness (or sets the hue
// outright, "Colorize") in the tool's own hue/lightness/saturation model, in single precision.
#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "framework/Tool.h"

namespace {

constexpr fw::ToolIdentity kIdentity{"OW_HueSaturation",
                                     "Hue/Saturation",
                                     "HSL",
                                     "A simple color correcting tool, operating in HLS color space",
                                     0x802a000a,
                                     8001};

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
// between lanes' results, so nothing depends on a branch the colours make unpredictable.
namespace lanes {

using V = __m128;
// RoundedChannel: limiting first to 0..65535 (max takes 0 for NaN, -0 and below) and then
// rounding gives the same whole numbers as rounding and then limiting.
inline __m128i Rounded(V v) {
  const V c = _mm_min_ps(_mm_max_ps(_mm_mul_ps(_mm_set1_ps(65535.0f), v), _mm_set1_ps(0.0f)),
                         _mm_set1_ps(65535.0f));
  return _mm_cvttps_epi32(
      _mm_sub_ps(_mm_add_ps(c, _mm_set1_ps(8388608.0f)), _mm_set1_ps(8388608.0f)));
}

struct Settings {
  float hs, sa, la, sm, lm;
  bool colorize;
};

// The operations Adjust uses, for one group of four lanes and for two groups side by side
// (two independent chains in one instruction stream, which keeps the long dependent chains
// of the divisions overlapped).
struct Pair {
  V a, b;
};
template <class T>
[[gnu::always_inline]] inline T Splat(float v);
template <>
[[gnu::always_inline]] inline V Splat<V>(float v) {
  return _mm_set1_ps(v);
}
template <>
[[gnu::always_inline]] inline Pair Splat<Pair>(float v) {
  return {_mm_set1_ps(v), _mm_set1_ps(v)};
}
#define QUILLMERE_LANE_OP(name, intrinsic)                                   \
  [[gnu::always_inline]] inline V name(V x, V y) { return intrinsic(x, y); } \
  [[gnu::always_inline]] inline Pair name(const Pair& x, const Pair& y) {    \
    return {intrinsic(x.a, y.a), intrinsic(x.b, y.b)};                       \
  }
QUILLMERE_LANE_OP(Add, _mm_add_ps)
QUILLMERE_LANE_OP(Sub, _mm_sub_ps)
QUILLMERE_LANE_OP(Mul, _mm_mul_ps)
QUILLMERE_LANE_OP(Div, _mm_div_ps)
QUILLMERE_LANE_OP(CmpLe, _mm_cmple_ps)
QUILLMERE_LANE_OP(CmpLt, _mm_cmplt_ps)
QUILLMERE_LANE_OP(CmpEq, _mm_cmpeq_ps)
QUILLMERE_LANE_OP(CmpGe, _mm_cmpge_ps)
QUILLMERE_LANE_OP(CmpGt, _mm_cmpgt_ps)
QUILLMERE_LANE_OP(And, _mm_and_ps)
QUILLMERE_LANE_OP(AndNot, _mm_andnot_ps)
QUILLMERE_LANE_OP(Or, _mm_or_ps)
// max and min as std::max and std::min give them for the values met here: channels over
// 65535, never NaN nor -0, so equal operands are equal bit for bit.
QUILLMERE_LANE_OP(Max, _mm_max_ps)
QUILLMERE_LANE_OP(Min, _mm_min_ps)
#undef QUILLMERE_LANE_OP
[[gnu::always_inline]] inline bool NoLane(V m) { return _mm_movemask_ps(m) == 0; }
[[gnu::always_inline]] inline bool NoLane(const Pair& m) { return NoLane(m.a) && NoLane(m.b); }
[[gnu::always_inline]] inline bool EveryLane(V m) { return _mm_movemask_ps(m) == 0xf; }
[[gnu::always_inline]] inline bool EveryLane(const Pair& m) {
  return EveryLane(m.a) && EveryLane(m.b);
}
template <class T>
[[gnu::always_inline]] inline T Pick(const T& mask, const T& yes, const T& no) {
  return Or(And(mask, yes), AndNot(mask, no));
}
template <class T>
[[gnu::always_inline]] inline T Unit(const T& v) {
  return Pick(CmpLt(v, Splat<T>(0.0f)), Splat<T>(0.0f),
              Pick(CmpGt(v, Splat<T>(1.0f)), Splat<T>(1.0f), v));
}
template <class T>
[[gnu::always_inline]] inline T Multiply(const T& value, float m) {
  return m <= 0.0f ? Mul(Splat<T>(m + 1.0f), value)
                   : Add(Mul(Sub(Splat<T>(1.0f), value), Splat<T>(m)), value);
}

// red, green, blue in 0..1 in, the three results (not yet rounded) out.
template <class V>
[[gnu::always_inline]] inline void Adjust(const Settings& k, V red, V green, V blue, V& outRed,
                                          V& outGreen, V& outBlue) {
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
  l = Multiply(l, k.lm);
  s = Multiply(s, k.sm);
  h = k.colorize ? Splat<V>(k.hs) : Add(Splat<V>(k.hs), h);
  h = Pick(CmpGe(h, Splat<V>(1.0f)), Sub(h, Splat<V>(1.0f)), h);
  h = Pick(CmpLt(h, Splat<V>(0.0f)), Add(h, Splat<V>(1.0f)), h);
  l = Unit(Add(Splat<V>(k.la), l));
  s = Unit(Add(Splat<V>(k.sa), s));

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

}  // namespace lanes
#endif

class OW_HueSaturation : public ThreadedOperator {
 public:
  OW_HueSaturation(Registry* registry, CArchive* archive, TagList* tags)
      : ThreadedOperator(registry, archive, tags) {
    fw::DeclareIdentityHeader(*this);
    m_channels = fw::DeclareChannelBoxes(*this, 0.0);
    m_hue = AddInput("Hue", TYPE_Number, FourCC("sHue"), INP_Control, long(CTRL_Slider),
                     INP_Default, 0.0, INP_ShownMin, -1.0, INP_ShownMax, 1.0, TAG_DONE);
    m_saturationMultiply = Slider("Saturation Multiply", FourCC("sSaM"));
    m_saturationAdd = Slider("Saturation Add", FourCC("sSat"));
    m_lightnessMultiply = Slider("Lightness Multiply", FourCC("sLiM"));
    m_lightnessAdd = Slider("Lightness Add", FourCC("sLig"));
    m_colorize = AddInput("Colorize", TYPE_Number, FourCC("cCol"), INP_Control, long(CTRL_CheckBox),
                          INP_Default, 0.0, INP_Width, 1, TAG_DONE);
    m_image = AddInput("Image", TYPE_Image, ID_Image1, INP_MainImage, -1, TAG_DONE);
    m_output = AddOutput("Image", TYPE_Image, ID_Output1, TAG_DONE);
    fw::ReadTrailer(archive);
  }

  void Process(Request* request) override {
    m_hueShift = float(fw::ReadFinite(m_hue, request));
    m_saturationAddend = float(fw::ReadFinite(m_saturationAdd, request));
    m_lightnessAddend = float(fw::ReadFinite(m_lightnessAdd, request));
    m_saturationFactor = float(fw::ReadFinite(m_saturationMultiply, request));
    m_lightnessFactor = float(fw::ReadFinite(m_lightnessMultiply, request));
    m_flags.red = Rounded(m_channels.red, request);
    m_flags.green = Rounded(m_channels.green, request);
    m_flags.blue = Rounded(m_channels.blue, request);
    m_flags.alpha = Rounded(m_channels.alpha, request);
    m_colorizeFlag = Rounded(m_colorize, request);

    m_source = fw::ReadImage(m_image, request);
    if (!m_source) return;
    const bool neutral = m_hueShift == 0.0f && m_saturationAddend == 0.0f &&
                         m_lightnessAddend == 0.0f && m_saturationFactor == 0.0f &&
                         m_lightnessFactor == 0.0f && !m_colorizeFlag;
    if (!m_flags.Any() || neutral) {
      m_output->Set(request, m_source->CopyOfImage());
      return;
    }
    m_result = NewImage(IMG_Template, m_source, TAG_DONE);
#if defined(__SSE2__)
    m_vex = __builtin_cpu_supports("avx");
#endif
    DoMultiProcess(request, m_source->Height());
    m_output->Set(request, m_result);
  }

  void ProcessChunk(Request*, long index) override {
    const uint16_t* in = m_source->Row(int32_t(index));
    uint16_t* out = m_result->OverwriteRow(int32_t(index));  // every pixel is written
    const int32_t width = m_source->Width();
    int32_t x = 0;
#if defined(__SSE2__)
    x = m_vex ? LanesRowVex(in, out, width) : LanesRow(in, out, width);
    in += size_t(x) * Image::PixelStep();
    out += size_t(x) * Image::PixelStep();
#endif
    const fw::ChannelFlags flags = m_flags;
    const bool colorize = m_colorizeFlag != 0;
    const float hs = m_hueShift, sa = m_saturationAddend, la = m_lightnessAddend;
    const float sm = m_saturationFactor, lm = m_lightnessFactor;
    Pixel p;
    for (; x < width; ++x) {
      Image::ReadPixel(in, p);
      Hls c = ToHLS(float(p.Red) * kUnit, float(p.Green) * kUnit, float(p.Blue) * kUnit);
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
      if (flags.red) p.Red = RoundedChannel(red);
      if (flags.green) p.Green = RoundedChannel(green);
      if (flags.blue) p.Blue = RoundedChannel(blue);
      // The lightness offset lifts alpha too.
      if (flags.alpha) p.Alpha = RoundedChannel(Unit(float(p.Alpha) * kUnit + la));
      Image::WritePixel(out, p);
      in += Image::PixelStep();
      out += Image::PixelStep();
    }
  }

#if defined(__SSE2__)
  // The row in groups of four pixels; returns how many pixels it did (the rest go one by one).
  // The same operations compiled twice: with the VEX encoding (three-operand instructions,
  // fewer register copies) where the processor has it, and plain SSE2. Both encode the same
  // single-precision operations, so the bytes do not depend on which one runs.
  int32_t LanesRow(const uint16_t* in, uint16_t* out, int32_t width) const {
    return LanesRowBody(in, out, width);
  }
  [[gnu::target("avx")]] int32_t LanesRowVex(const uint16_t* in, uint16_t* out,
                                             int32_t width) const {
    return LanesRowBody(in, out, width);
  }
  [[gnu::always_inline]] int32_t LanesRowBody(const uint16_t* in, uint16_t* out,
                                              int32_t width) const {
    const lanes::Settings settings{m_hueShift,         m_saturationAddend, m_lightnessAddend,
                                   m_saturationFactor, m_lightnessFactor,  m_colorizeFlag != 0};
    const fw::ChannelFlags flags = m_flags;
    const __m128 unit = _mm_set1_ps(kUnit);
    const __m128i zero = _mm_setzero_si128();
    // Packing to 16 bits saturates signed, so values travel shifted down by 32768.
    const __m128i half = _mm_set1_epi32(32768);
    const __m128i flip = _mm_set1_epi16(int16_t(-32768));
    struct Group {
      __m128i blue, green, red, alpha;
    };
    auto load = [&](const uint16_t* at) __attribute__((always_inline)) {
      // Four pixels of b, g, r, a; turned into one vector per channel.
      const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
      const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 8));
      const __m128i p0 = _mm_unpacklo_epi16(first, zero), p1 = _mm_unpackhi_epi16(first, zero);
      const __m128i p2 = _mm_unpacklo_epi16(second, zero), p3 = _mm_unpackhi_epi16(second, zero);
      const __m128i t0 = _mm_unpacklo_epi32(p0, p1), t1 = _mm_unpacklo_epi32(p2, p3);
      const __m128i t2 = _mm_unpackhi_epi32(p0, p1), t3 = _mm_unpackhi_epi32(p2, p3);
      return Group{_mm_unpacklo_epi64(t0, t1), _mm_unpackhi_epi64(t0, t1),
                   _mm_unpacklo_epi64(t2, t3), _mm_unpackhi_epi64(t2, t3)};
    };
    auto unitOf = [&](__m128i v) __attribute__((always_inline)) {
      return _mm_mul_ps(_mm_cvtepi32_ps(v), unit);
    };
    auto store = [&](uint16_t * at, Group c, __m128 r, __m128 g, __m128 b)
        __attribute__((always_inline)) {
      if (flags.red) c.red = lanes::Rounded(r);
      if (flags.green) c.green = lanes::Rounded(g);
      if (flags.blue) c.blue = lanes::Rounded(b);
      if (flags.alpha)
        c.alpha = lanes::Rounded(
            lanes::Unit(_mm_add_ps(unitOf(c.alpha), _mm_set1_ps(m_lightnessAddend))));
      // Back to pixels: b, g, r, a of each.
      const __m128i t0 = _mm_unpacklo_epi32(c.blue, c.green),
                    t1 = _mm_unpacklo_epi32(c.red, c.alpha);
      const __m128i t2 = _mm_unpackhi_epi32(c.blue, c.green),
                    t3 = _mm_unpackhi_epi32(c.red, c.alpha);
      const __m128i p0 = _mm_sub_epi32(_mm_unpacklo_epi64(t0, t1), half);
      const __m128i p1 = _mm_sub_epi32(_mm_unpackhi_epi64(t0, t1), half);
      const __m128i p2 = _mm_sub_epi32(_mm_unpacklo_epi64(t2, t3), half);
      const __m128i p3 = _mm_sub_epi32(_mm_unpackhi_epi64(t2, t3), half);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(at),
                       _mm_xor_si128(_mm_packs_epi32(p0, p1), flip));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(at + 8),
                       _mm_xor_si128(_mm_packs_epi32(p2, p3), flip));
    };
    constexpr int32_t kStep = 4 * Image::PixelStep();
    int32_t x = 0;
    // Eight pixels a turn: two groups of four through Adjust side by side.
    for (; x + 8 <= width; x += 8, in += 2 * kStep, out += 2 * kStep) {
      const Group one = load(in), two = load(in + kStep);
      lanes::Pair r, g, b;
      lanes::Adjust(settings, lanes::Pair{unitOf(one.red), unitOf(two.red)},
                    lanes::Pair{unitOf(one.green), unitOf(two.green)},
                    lanes::Pair{unitOf(one.blue), unitOf(two.blue)}, r, g, b);
      store(out, one, r.a, g.a, b.a);
      store(out + kStep, two, r.b, g.b, b.b);
    }
    for (; x + 4 <= width; x += 4, in += kStep, out += kStep) {
      const Group one = load(in);
      __m128 r, g, b;
      lanes::Adjust(settings, unitOf(one.red), unitOf(one.green), unitOf(one.blue), r, g, b);
      store(out, one, r, g, b);
    }
    return x;
  }
#endif

  uint32_t Save(CArchive* archive, TagList* tags) override {
    return fw::SaveTool<ThreadedOperator>(this, kIdentity.classId, archive, tags);
  }

 private:
  Input* Slider(const char* label, uint32_t id) {
    return AddInput(label, TYPE_Number, id, INP_Control, long(CTRL_Slider), INP_Default, 0.0,
                    INP_ShownMin, -1.0, INP_LimitMax, 1.0, TAG_DONE);
  }
  // Check boxes here count by the nearest integer, not by truncation.
  static int32_t Rounded(Input* input, Request* request) {
    return TruncToInt(std::round(fw::ReadNumber(input, request)));
  }

  fw::ChannelBoxes m_channels;
  Input* m_hue;
  Input* m_saturationMultiply;
  Input* m_saturationAdd;
  Input* m_lightnessMultiply;
  Input* m_lightnessAdd;
  Input* m_colorize;
  Input* m_image;
  Output* m_output;

  Image* m_source = nullptr;
  Image* m_result = nullptr;
  float m_hueShift = 0.0f, m_saturationAddend = 0.0f, m_lightnessAddend = 0.0f;
  float m_saturationFactor = 0.0f, m_lightnessFactor = 0.0f;
  fw::ChannelFlags m_flags;
  int32_t m_colorizeFlag = 0;
  bool m_vex = false;
};

fw::ToolRegistration<OW_HueSaturation> gRegistration(kIdentity);

}  // namespace
