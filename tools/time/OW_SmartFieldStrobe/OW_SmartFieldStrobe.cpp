// Smart Field Strobe: turns interlaced motion into progressive frames only where something
// moves. The current source frame is compared with the previous and the next one into a motion
// mask, the mask is softened and shaped with the host's blur and levels, and the lines of one
// field are rebuilt from the lines above and below, weighted by the motion found there
// (docs/measure.md).
#include <algorithm>
#include <cmath>

#include "framework/ImageTool.h"
#include "framework/PickCase.h"

namespace {

constexpr fw::ToolIdentity kIdentity{
    "OW_SmartFieldStrobe",
    "Smart Field Strobe",
    "SFS",
    "Smart Field Strobe tries to detect motion and only removes fileds where there is.",
    0x802a0028,
    27000};

constexpr uint32_t kStrip = FourCC("SmSe"), kToAlpha = FourCC("SmOA"), kBlur = FourCC("SmBl"),
                   kContract = FourCC("SmCo"), kGamma = FourCC("SmGa"), kLow = FourCC("SmTL"),
                   kHigh = FourCC("SmTH"), kAdjust = FourCC("TiAd"), kSpeed = FourCC("TiSp"),
                   kSourceTime = FourCC("TiSo");

// The input's time slots: the current frame and its two neighbours.
constexpr long kCurrent = 0, kPrevious = 1, kNext = 2;

enum Strip : int32_t { kOne = 0, kTwo = 1, kTimeOneDominant = 2, kTimeTwoDominant = 3 };
enum Adjust : int32_t { kNot = 0, kTimeSpeed = 1, kTimeStretch = 2 };

// A "Blur" of 1 is one pixel of an image 720 pixels wide.
constexpr double kBlurUnit = 720.0;

struct Params {
  int32_t parity = 0;  // rows whose index modulo 2 equals it are rebuilt
  int32_t low = 0, high = 65535;
  float blur = 0.0f, contract = 0.0f, gamma = 1.0f;
  bool toAlpha = false;
  bool quick = false;
};

// v / 65535 to the nearest integer, for v up to 65535 × 65535 (unsigned 32-bit arithmetic).
inline uint32_t Scale(uint32_t v) {
  const uint32_t t = v + 32768u;
  return (t + (t >> 16)) >> 16;
}

inline uint16_t Difference(uint16_t a, uint16_t b) { return uint16_t(a > b ? a - b : b - a); }

class OW_SmartFieldStrobe : public fw::ImageTool<OW_SmartFieldStrobe, Params> {
 public:
  OW_SmartFieldStrobe(Registry* registry, CArchive* archive, TagList* tags)
      : ImageTool(registry, archive, tags, kIdentity) {
    AddControlPage("Field Strobe");
    m_strip =
        fw::Choice(*this, "Strip field", kStrip,
                   {"One", "Two", "Based on time (one dominant)", "Based on time (two dominant)"})
            .Default(0.0);
    m_toAlpha = fw::CheckBox(*this, "Output pixel selection to alpha", kToAlpha).Default(0.0);
    m_blur = fw::Slider(*this, "Blur", kBlur).Default(0.0).Shown(0.0, {}).Limit({}, 20.0);
    m_contract = fw::Slider(*this, "Contract / Expand", kContract).Default(0.0).Limit(-1.0, 1.0);
    m_gamma = fw::Slider(*this, "Gamma", kGamma).Default(1.0).Shown(0.0, {}).Limit({}, 3.0);
    m_low = fw::RangeEnd(*this, "Low", kLow).Default(0.015).Shown(0.0, 1.0).Member(10, 0);
    m_high = fw::RangeEnd(*this, "High", kHigh).Default(0.15).Shown(0.0, 1.0).Member(10, 1);
    AddControlPage("Time");
    m_adjust = fw::Choice(*this, "Adjust", kAdjust, {"Not", "Time Speed", "Time Stretch"})
                   .Default(0.0)
                   .Reacts();
    m_speed = fw::Slider(*this, "Speed", kSpeed)
                  .Default(1.0)
                  .Shown(0.0, {})
                  .Limit({}, 3.0)
                  .Word(INP_Tag30001, 0);
    m_sourceTime = fw::NumberBox(*this, "Source time", kSourceTime).Default(0.0).Limit(0.0, 100.0);
    EndDeclarationsWithImageTags(
        archive, [](fw::Declaration& image) { image.Word(INP_TimeSlots, 3).Optional(); });
  }

  // Tells the host to fetch the whole source frame at the adjusted time and its two
  // neighbours.
  void CheckRequest(Request* request) override {
    ImageTool::CheckRequest(request);
    if (request->GetPri() != -1) return;
    if (!m_adjust->GetValue(request) || !m_speed->GetValue(request) ||
        !m_sourceTime->GetValue(request))
      return;
    const double frame = std::trunc(AdjustedTime(request));
    request->SetInputTime(m_image, kCurrent, frame);
    request->SetInputTime(m_image, kPrevious, frame - 1.0);
    request->SetInputTime(m_image, kNext, frame + 1.0);
  }

  Params ReadParams(Request* request) const {
    Params p;
    double whole;
    const double fraction = std::modf(AdjustedTime(request), &whole);
    switch (TruncHalfUp(fw::ReadFinite(m_strip, request))) {
      case kTwo:
        p.parity = 1;
        break;
      case kTimeOneDominant:
        p.parity = fraction < 0.5 ? 1 : 0;
        break;
      case kTimeTwoDominant:
        p.parity = fraction < 0.5 ? 0 : 1;
        break;
      default:
        p.parity = 0;
        break;  // "One", and values beyond the list
    }
    p.toAlpha = UnitToChannel(fw::ReadFinite(m_toAlpha, request)) >= 1;
    p.blur = float(fw::ReadFinite(m_blur, request));
    p.low = UnitToChannel(fw::ReadFinite(m_low, request));
    p.high = UnitToChannel(fw::ReadFinite(m_high, request));
    p.contract = float(fw::ReadFinite(m_contract, request));
    p.gamma = float(fw::ReadFinite(m_gamma, request));
    p.quick = request->IsQuick() != 0;
    return p;
  }

  fw::OwnedImage Render(Request* request, const Params& p, const Image& current) {
    const Image* previous = Neighbour(request, kPrevious, current);
    const Image* next = Neighbour(request, kNext, current);
    fw::OwnedImage result(NewImage(IMG_Template, &current, TAG_DONE));
    fw::OwnedImage mask(NewImage(IMG_Template, &current, TAG_DONE));

    const MaskRow maskRow = fw::PickCase<4>((previous ? 1 : 0) | (next ? 2 : 0), [](auto which) {
      return &OW_SmartFieldStrobe::FillMaskRow<decltype(which)::value>;
    });
    DoMultiProcess(request, current.Height(),
                   [&](long y) { maskRow(current, previous, next, *mask, int32_t(y)); });

    fw::OwnedImage blurred;
    if (p.blur != 0.0f) {
      const double size = double(p.blur) / kBlurUnit;
      blurred.reset(mask->BlurOfImage(p.quick ? BLUR_Soften : BLUR_Gaussian, 0, 0, 0, 1, size, size,
                                      1.0, 1.0));
    }
    Image& shaped = blurred ? *blurred : *mask;
    if (p.contract != 0.0f || p.gamma != 1.0f || p.low != 0 || p.high != 65535)
      DoLevels(&shaped, double(p.contract), double(p.gamma), p.low, p.high, 3, 3);

    DoMultiProcess(request, current.Height(), [&](long y) {
      if (int32_t(y % 2) != p.parity)
        CopyRow(p, current, *result, int32_t(y));
      else if (p.toAlpha)
        RebuildRow<true>(current, shaped, *result, int32_t(y));
      else
        RebuildRow<false>(current, shaped, *result, int32_t(y));
    });
    return result;
  }

  void NotifyChanged(Input* input, Parameter* value, double time) override {
    if (value && input == m_adjust) {
      const int32_t adjust = TruncHalfUp(fw::FiniteValue(input, value));
      m_speed->SetAttrs(INP_Visible, adjust == kTimeSpeed ? 1 : 0, TAG_DONE);
      m_sourceTime->SetAttrs(INP_Visible, adjust == kTimeStretch ? 1 : 0, TAG_DONE);
    }
    ImageTool::NotifyChanged(input, value, time);
  }

 private:
  using MaskRow = void (*)(const Image&, const Image*, const Image*, Image&, int32_t);

  // The request time as "Adjust" reads the source: at "Speed" times the time, or at "Source
  // time"; values beyond the list read at the request time.
  double AdjustedTime(Request* request) const {
    switch (TruncHalfUp(fw::ReadFinite(m_adjust, request))) {
      case kTimeSpeed:
        return request->Time * fw::ReadFinite(m_speed, request);
      case kTimeStretch:
        return fw::ReadFinite(m_sourceTime, request);
      default:
        return request->Time;
    }
  }

  // A neighbour frame, or none when the host has none (before the first or after the last
  // frame of a sequence) or it differs in size from the current frame.
  const Image* Neighbour(Request* request, long slot, const Image& current) const {
    Parameter* value = m_image->GetValue(request, slot);
    if (!value || value->DataType() != TYPE_Image) return nullptr;
    const auto* image = static_cast<const Image*>(value);
    if (image->Width() != current.Width() || image->Height() != current.Height()) return nullptr;
    return image;
  }

  // Mask row y: the current pixel's colour with the motion as alpha: the largest colour
  // difference to the previous and next frames, or full motion when neither is there.
  // `Which` says which neighbours exist: bit 0 the previous frame, bit 1 the next. The row goes
  // in runs: first every channel's difference at once (the same steps for every value, which
  // vectorise), then the largest of each pixel's three colour differences.
  template <int Which>
  static void FillMaskRow(const Image& current, const Image* previous, const Image* next,
                          Image& mask, int32_t y) {
    constexpr int32_t kRun = 256;
    const uint16_t* s = current.Row(y);
    const uint16_t* pr = (Which & 1) ? previous->Row(y) : nullptr;
    const uint16_t* nx = (Which & 2) ? next->Row(y) : nullptr;
    uint16_t* out = mask.OverwriteRow(y);
    uint16_t difference[kRun * Image::PixelStep()];
    for (int32_t first = 0, width = current.Width(); first < width; first += kRun) {
      const size_t at = size_t(first) * Image::PixelStep();
      const size_t values = size_t(std::min(kRun, width - first)) * Image::PixelStep();
      if constexpr (Which != 0) {
        for (size_t i = 0; i < values; ++i) {
          uint16_t d = 0;
          if constexpr (Which & 1) d = Difference(s[at + i], pr[at + i]);
          if constexpr (Which & 2) d = std::max(d, Difference(s[at + i], nx[at + i]));
          difference[i] = d;
        }
      }
      for (size_t i = 0; i < values; i += Image::PixelStep()) {
        out[at + i] = s[at + i];
        out[at + i + 1] = s[at + i + 1];
        out[at + i + 2] = s[at + i + 2];
        out[at + i + 3] =
            Which == 0 ? uint16_t(65535)
                       : std::max(std::max(difference[i], difference[i + 1]), difference[i + 2]);
      }
    }
  }

  // A row of the field kept as it is; with the selection in alpha, its alpha shows that
  // nothing was replaced.
  static void CopyRow(const Params& p, const Image& current, Image& result, int32_t y) {
    const uint16_t* s = current.Row(y);
    uint16_t* out = result.OverwriteRow(y);
    const size_t end = size_t(current.Width()) * Image::PixelStep();
    std::copy_n(s, end, out);
    if (p.toAlpha)
      for (size_t i = 3; i < end; i += Image::PixelStep()) out[i] = 0;
  }

  // A rebuilt row: each pixel mixes the current pixel with the mean of the pixels above and
  // below by the largest motion of the mask at this row and its two neighbours. `ToAlpha`: the
  // alpha shows that motion instead of being mixed. In runs, as the mask: first each pixel's
  // motion, given to its four channels, then every channel's mix with the same steps.
  template <bool ToAlpha>
  static void RebuildRow(const Image& current, const Image& mask, Image& result, int32_t y) {
    constexpr int32_t kRun = 256;
    const int32_t above = std::max(y - 1, 0), below = std::min(y + 1, current.Height() - 1);
    const uint16_t* s = current.Row(y);
    const uint16_t* u = current.Row(above);
    const uint16_t* d = current.Row(below);
    const uint16_t* m0 = mask.Row(y);
    const uint16_t* m1 = mask.Row(above);
    const uint16_t* m2 = mask.Row(below);
    uint16_t* out = result.OverwriteRow(y);
    uint16_t motion[kRun * Image::PixelStep()];
    for (int32_t first = 0, width = current.Width(); first < width; first += kRun) {
      const size_t at = size_t(first) * Image::PixelStep();
      const size_t values = size_t(std::min(kRun, width - first)) * Image::PixelStep();
      for (size_t i = 0; i < values; i += Image::PixelStep()) {
        const uint16_t m = std::max(std::max(m0[at + i + 3], m1[at + i + 3]), m2[at + i + 3]);
        motion[i] = motion[i + 1] = motion[i + 2] = motion[i + 3] = m;
      }
      // Every factor held in 16 bits, so that the products are 16 × 16 → 32-bit multiplies.
      for (size_t i = 0; i < values; ++i) {
        const uint16_t m = motion[i], w = uint16_t(65535u - m);
        const uint16_t mean = uint16_t((uint32_t(u[at + i]) + uint32_t(d[at + i])) >> 1);
        const uint32_t mix = Scale(uint32_t(m) * mean) + Scale(uint32_t(w) * s[at + i]);
        out[at + i] = uint16_t(std::min(mix, 65535u));
      }
      if constexpr (ToAlpha)
        for (size_t i = 3; i < values; i += Image::PixelStep()) out[at + i] = motion[i];
    }
  }

  Input* m_strip;
  Input* m_toAlpha;
  Input* m_blur;
  Input* m_contract;
  Input* m_gamma;
  Input* m_low;
  Input* m_high;
  Input* m_adjust;
  Input* m_speed;
  Input* m_sourceTime;
};

fw::ToolRegistration<OW_SmartFieldStrobe> gRegistration(kIdentity, fw::kRegFlag22);

}  // namespace
