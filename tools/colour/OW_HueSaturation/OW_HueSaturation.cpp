// Hue/Saturation: turns the hue, scales and offsets saturation and lightness (or sets the hue
// outright, "Colorize") in the tool's own hue/lightness/saturation model, in single precision.
#include <algorithm>
#include <cmath>

#include "framework/Tool.h"

namespace {

constexpr fw::ToolIdentity kIdentity{
    "OW_HueSaturation", "Hue/Saturation", "HSL",
    "A simple color correcting tool, operating in HLS color space", 0x802a000a, 8001};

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
    m_colorize = AddInput("Colorize", TYPE_Number, FourCC("cCol"), INP_Control,
                          long(CTRL_CheckBox), INP_Default, 0.0, INP_Width, 1, TAG_DONE);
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
    DoMultiProcess(request, m_source->Height());
    m_output->Set(request, m_result);
  }

  void ProcessChunk(Request*, long index) override {
    const uint16_t* in = m_source->Row(int32_t(index));
    uint16_t* out = m_result->OverwriteRow(int32_t(index));  // every pixel is written
    const fw::ChannelFlags flags = m_flags;
    const bool colorize = m_colorizeFlag != 0;
    const float hs = m_hueShift, sa = m_saturationAddend, la = m_lightnessAddend;
    const float sm = m_saturationFactor, lm = m_lightnessFactor;
    Pixel p;
    for (int32_t x = 0, width = m_source->Width(); x < width; ++x) {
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
};

Registry gRegistry(&ClassRegistry, kIdentity.className,
                   fw::ToolTags(&fw::Factory<OW_HueSaturation>, kIdentity));

}  // namespace
