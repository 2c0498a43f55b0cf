// Probe: a number modifier that delivers one channel of an image at a point, or the average,
// minimum or maximum of that channel over a rectangle around the point, mapped into a chosen
// output range; a fixed value where there is no image or the point lies outside it
// (docs/measure.md).
#include <algorithm>
#include <cmath>

#include "framework/Modifier.h"

namespace {

constexpr fw::ModifierIdentity kIdentity{
    "OW_NumberProbe", "Probe",    "Probe", "Outputs the value of a certain pixel region",
    0x802a0136,       TYPE_Number};

constexpr uint32_t kImage = FourCC("PsIm"), kChannel = FourCC("PpCh"), kPosition = 0x746e65c3,
                   kRectangle = FourCC("CuSh"), kWidth = FourCC("PpWi"), kHeight = FourCC("PpHe"),
                   kEvaluation = FourCC("PpEv"), kMinimum = FourCC("PpMi"),
                   kMaximum = FourCC("PpMa"), kOutside = FourCC("PpOI");

// The double nearest 1 / 65535: a channel value of 65535 reads as 1.0.
constexpr double kUnit = 0.000015259021896696422;

enum Channel : int32_t { kRed = 0, kGreen = 1, kBlue = 2, kAlpha = 3 };
enum Evaluation : int32_t { kAverage = 0, kLeast = 1, kGreatest = 2 };

// A channel of a stored pixel (blue, green, red, alpha) as a unit value; any channel number
// other than red, green, blue or alpha is the HLS lightness.
double ChannelValue(const uint16_t* pixel, int32_t channel) {
  switch (channel) {
    case kRed:
      return pixel[2] * kUnit;
    case kGreen:
      return pixel[1] * kUnit;
    case kBlue:
      return pixel[0] * kUnit;
    case kAlpha:
      return pixel[3] * kUnit;
    default: {
      const uint16_t high = std::max({pixel[0], pixel[1], pixel[2]});
      const uint16_t low = std::min({pixel[0], pixel[1], pixel[2]});
      return (double(high) + double(low)) * kUnit * 0.5;
    }
  }
}

class OW_NumberProbe : public fw::ModifierTool<OW_NumberProbe> {
 public:
  OW_NumberProbe(Registry* registry, CArchive* archive, TagList* tags)
      : ModifierTool(registry, archive, tags, kIdentity) {
    AddControlPage("Probe");
    m_image = fw::Declaration(*this, "Image to probe", TYPE_Image, kImage, CTRL_ImageCtl)
                  .Word(INP_MainImage, -1)
                  .Optional();
    m_channel =
        fw::Choice(*this, "Probe channel", kChannel, {"Red", "Green", "Blue", "Alpha", "Luminance"})
            .Default(4.0);
    m_position = fw::Point(*this, "Probe position", kPosition).View(VIEW_CrossHair);
    m_rectangle = fw::CheckBox(*this, "Probe rectangle", kRectangle).Default(0.0).Reacts();
    m_width = RectangleSide("Probe width", kWidth, 0);
    m_height = RectangleSide("Probe height", kHeight, 1);
    m_evaluation = fw::Choice(*this, "Evaluation", kEvaluation, {"Average", "Minimum", "Maximum"})
                       .Default(0.0)
                       .Hidden();
    AddControlPage("Value");
    m_minimum = fw::Slider(*this, "Minimum value", kMinimum).Default(0.0).Limit(0.0, 1.0);
    m_maximum = fw::Slider(*this, "Maximum value", kMaximum).Default(1.0).Limit(0.0, 1.0);
    m_outside = fw::Slider(*this, "Out of image value", kOutside).Default(0.0).Limit(0.0, 1.0);
    EndDeclarations(archive, "Number");
  }

  double Evaluate(Request* request) const {
    const Image* image = fw::ReadImage(m_image, request);
    const double outside = fw::ReadFinite(m_outside, request);
    const int32_t channel = fw::ReadInt(m_channel, request);
    const int32_t rectangle = fw::ReadInt(m_rectangle, request);
    const int32_t evaluation = fw::ReadInt(m_evaluation, request);
    const double lo = fw::ReadFinite(m_minimum, request);
    const double hi = fw::ReadFinite(m_maximum, request);
    if (!image) return outside;
    const Point position = fw::ReadPoint(m_position, request);
    const double width = image->Width(), height = image->Height();
    auto mapped = [&](double v) { return (1.0 - v) * lo + v * hi; };

    if (rectangle == 0) {
      // A position that is not a number lies on no pixel. Truncation toward zero keeps
      // positions less than a pixel left of or above the image on its first column or row.
      const double x = width * position.X, y = height * position.Y;
      if (!(x > -1.0 && x < width && y > -1.0 && y < height)) return outside;
      const uint16_t* pixel =
          image->Row(TruncToInt(y)) + size_t(TruncToInt(x)) * Image::PixelStep();
      return mapped(ChannelValue(pixel, channel));
    }

    const double w = fw::ReadFinite(m_width, request), h = fw::ReadFinite(m_height, request);
    if (!std::isfinite(position.X) || !std::isfinite(position.Y)) return outside;
    // The ends are held to the image before they become pixel numbers (TruncToLong holds
    // values beyond the 64-bit range to its ends).
    const int64_t x0 = std::max<int64_t>(TruncToLong((position.X - w) * width), 0);
    const int64_t x1 = std::min<int64_t>(TruncToLong((position.X + w) * width), image->Width() - 1);
    const int64_t y0 = std::max<int64_t>(TruncToLong((position.Y - h) * height), 0);
    const int64_t y1 =
        std::min<int64_t>(TruncToLong((position.Y + h) * height), image->Height() - 1);
    if (x1 < x0 || y1 < y0) return outside;
    double r = evaluation == kLeast ? 1.0 : 0.0;
    // Columns outer, as the sum is defined: the average's last bits depend on the order.
    for (int64_t x = x0; x <= x1; ++x) {
      for (int64_t y = y0; y <= y1; ++y) {
        const double v =
            ChannelValue(image->Row(int32_t(y)) + size_t(x) * Image::PixelStep(), channel);
        if (evaluation == kLeast) {
          if (!(v > r)) r = v;
        } else if (evaluation == kGreatest) {
          if (!(v < r)) r = v;
        } else {
          r += v;
        }
      }
    }
    if (evaluation == kAverage) r /= double((x1 - x0 + 1) * (y1 - y0 + 1));
    return mapped(r);
  }

  // Only "Probe rectangle" matters; any value other than 0 shows the rectangle's inputs, as
  // any such value probes a rectangle. The base handler is not called.
  void NotifyChanged(Input* input, Parameter* value, double) override {
    if (!value || input != m_rectangle) return;
    const long shown = TruncToInt(fw::FiniteValue(input, value)) != 0 ? 1 : 0;
    m_width->SetAttrs(INP_Visible, shown, INP_ViewVisible, shown, TAG_DONE);
    m_height->SetAttrs(INP_Visible, shown, TAG_DONE);
    m_evaluation->SetAttrs(INP_Visible, shown, TAG_DONE);
  }

 private:
  // One half-size of the probe rectangle: a slider with the rectangle on-screen control drawn
  // around "Probe position"; `axis` 0 is the width, 1 the height.
  Input* RectangleSide(const char* label, uint32_t id, long axis) {
    return fw::Slider(*this, label, id)
        .View(VIEW_Rectangle)
        .Default(0.1)
        .Shown(0.0, {})
        .Limit({}, 1.0)
        .Hidden()
        .Bound(0, m_position)
        .Word(INP_ViewAxis, axis)
        .Word(INP_ViewRole, 1);
  }

  Input* m_image;
  Input* m_channel;
  Input* m_position;
  Input* m_rectangle;
  Input* m_width;
  Input* m_height;
  Input* m_evaluation;
  Input* m_minimum;
  Input* m_maximum;
  Input* m_outside;
};

fw::ModifierRegistration<OW_NumberProbe> gRegistration(kIdentity, true);

}  // namespace
