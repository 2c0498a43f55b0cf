// Hue/Saturation: turns the hue, scales and offsets saturation and lightness (or sets the hue
// outright, "Colorize") in the tool's own hue/lightness/saturation model, in single precision.
// The model and the steps are defined in docs/colour-tools.md.
#include <algorithm>

#include "HueSaturationLanes.h"
#include "framework/ImageTool.h"
#include "hostkit/Isa.h"
#include "hostkit/Lanes.h"

namespace {

using hue_saturation::kThird;
using hue_saturation::kTwoThirds;
using hue_saturation::kUnit;
using hue_saturation::Params;

constexpr fw::ToolIdentity kIdentity{"OW_HueSaturation",
                                     "Hue/Saturation",
                                     "HSL",
                                     "A simple color correcting tool, operating in HLS color space",
                                     0x802a000a,
                                     8001};

constexpr uint32_t kHue = FourCC("sHue"), kSaturationMultiply = FourCC("sSaM"),
                   kSaturationAdd = FourCC("sSat"), kLightnessMultiply = FourCC("sLiM"),
                   kLightnessAdd = FourCC("sLig"), kColorize = FourCC("cCol");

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

// One row: groups of eight pixels under avx2, then of four in the lanes where the instruction
// set has them, the rest one by one (every pixel under kScalar).
struct HueSaturationRow {
  template <hostkit::Isa kIsa>
  [[gnu::always_inline]] void operator()(const Params& p, const uint16_t* in, uint16_t* out,
                                         int32_t width) const {
    int32_t x = 0;
#if defined(__SSE2__)
    if constexpr (kIsa != hostkit::Isa::kScalar) {
#if defined(QUILLMERE_TOOL_AVX2)
      if constexpr (kIsa == hostkit::Isa::kAvx2)
        x = hue_saturation::LanesRowAvx2(p, in, out, width);
#endif
      x += hue_saturation::LanesRow<hostkit::lanes::F32x4>(
          p, in + size_t(x) * Image::PixelStep(), out + size_t(x) * Image::PixelStep(), width - x);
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
