// Gradient: a two-colour linear, radial or spotlight ramp merged with, added to or subtracted
// from the background image, channel by channel (docs/generators.md).
#include <cmath>
#include <limits>

#include "Ramp.h"
#include "framework/ImageTool.h"

namespace {

using ramp::Params, ramp::Ramp, ramp::kLinear, ramp::kLight;

constexpr const char* kDescription =
    "Creation of gradients: linear, radial and spotlight shapes can be created an combined with "
    "the background image";
constexpr fw::ToolIdentity kIdentity{"OW_Gradient", "Gradient", "Gra",
                                     kDescription,  0x802a001f, 7001};

constexpr double kDegToRad = 0.017453292519943295;
// The three words of the range slider's caption, 19 blanks between each pair.
constexpr const char* kRangeLabel = "Negative                   signed                   full";

constexpr uint32_t kType = FourCC("cTyp"), kCombine = FourCC("cCom"), kRange = FourCC("sCom"),
                   kStart = FourCC("oSta"), kEnd = FourCC("oEnd"), kStartOffset = FourCC("sStO"),
                   kMidpoint = FourCC("GrMi"), kRelative = FourCC("cRel");
constexpr uint32_t kLightZ = FourCC("sLiD"), kConeAngle = FourCC("sLiC"),
                   kDistanceFade = FourCC("sLiF"), kAngleFade = FourCC("sLiA");
constexpr uint32_t kStartColour[4] = {FourCC("CSRd"), FourCC("CSGn"), FourCC("CSBl"),
                                      FourCC("CSAl")};
constexpr uint32_t kEndColour[4] = {FourCC("CERd"), FourCC("CEGn"), FourCC("CEBl"), FourCC("CEAl")};
constexpr uint32_t kStartTransparency = FourCC("sStT"), kEndTransparency = FourCC("sEnT");

class OW_Gradient : public fw::ImageTool<OW_Gradient, Params> {
 public:
  OW_Gradient(Registry* registry, CArchive* archive, TagList* tags)
      : ImageTool(registry, archive, tags, kIdentity) {
    AddControlPage("Gradient");
    m_channels = fw::DeclareChannelBoxes(*this, 0.0);
    m_type = fw::Choice(*this, "Type", kType, {"Linear", "Radial", "Light"}).Default(0.0).Reacts();
    m_combine =
        fw::Choice(*this, "Combine", kCombine, {"Merge", "Add", "Subtract"}).Default(0.0).Reacts();
    m_range = fw::Slider(*this, kRangeLabel, kRange).Default(1.0).Shown(0.0, 1.0);
    m_start = fw::Point(*this, "Start", kStart).View(VIEW_CrossHair).Default(0.25, 0.5);
    m_end = fw::Point(*this, "End", kEnd).View(VIEW_Point).Default(0.75, 0.5).Bound(0, m_start);
    m_startOffset = fw::Slider(*this, "Start offset", kStartOffset).Default(0.0).Shown(0.0, 1.0);
    m_midpoint = fw::Slider(*this, "Midpoint", kMidpoint).Default(0.5).Shown(0.0, 1.0);
    m_relative =
        fw::CheckBox(*this, "End relative to start position", kRelative).Default(0.0).Width(1);
    m_lightZ = fw::Slider(*this, "Light Z distance", kLightZ).Default(0.5).Shown(0.0, 1.0);
    m_coneAngle = fw::Slider(*this, "Light cone angle", kConeAngle).Default(30.0).Shown(0.0, 180.0);
    m_distanceFade =
        fw::Slider(*this, "Light fade with distance", kDistanceFade).Default(0.0).Shown(0.0, 1.0);
    m_angleFade =
        fw::Slider(*this, "Light fade with angle", kAngleFade).Default(0.0).Shown(0.0, 1.0);

    AddControlPage("Colors");
    m_startColour =
        fw::DeclareColourGroup(*this, kStartColour, "Start Color", 1, {1.0, 1.0, 1.0, 1.0});
    m_startTransparency =
        fw::Slider(*this, "Start Transparency", kStartTransparency).Default(0.0).Shown(0.0, 1.0);
    m_endColour = fw::DeclareColourGroup(*this, kEndColour, "End Color", 2, {0.0, 0.0, 0.0, 0.0});
    m_endTransparency =
        fw::Slider(*this, "End Transparency", kEndTransparency).Default(0.0).Shown(0.0, 1.0);
    EndDeclarations(archive);
  }

  Params ReadParams(Request* request) const {
    Params params;
    const Image* source = fw::ReadImage(m_image, request);
    if (!source) return params;
    Ramp& p = params.ramp;
    p.channels = fw::ReadChannelFlags(m_channels, request);
    p.shape = TruncToInt(fw::ReadNumber(m_type, request));
    p.combine = TruncToInt(fw::ReadNumber(m_combine, request));
    const float s = float(fw::ReadNumber(m_range, request));
    const int32_t width = source->Width(), height = source->Height();
    // An image without pixels has no proportion; 1 keeps every later value finite.
    p.aspect = width > 0 && height > 0 ? float(height * (source->YAspect / source->XAspect) / width)
                                       : 1.0f;
    if (!std::isfinite(p.aspect)) p.aspect = 1.0f;
    const Point start = fw::ReadPoint(m_start, request);
    const Point end = fw::ReadPoint(m_end, request);
    p.sx = float(start.X);
    p.sy = float(start.Y) * p.aspect;
    p.ex = float(end.X);
    p.ey = float(end.Y) * p.aspect;
    if (TruncToInt(fw::ReadNumber(m_relative, request)) != 0) {
      p.ex += p.sx;
      p.ey += p.sy;
    }
    p.offset = float(fw::ReadNumber(m_startOffset, request));
    p.midpoint = float(fw::ReadNumber(m_midpoint, request));
    p.lightZ = float(fw::ReadNumber(m_lightZ, request));
    p.coneAngle = float(fw::ReadNumber(m_coneAngle, request));
    p.distanceFade = float(fw::ReadNumber(m_distanceFade, request));
    p.angleFade = float(fw::ReadNumber(m_angleFade, request));
    p.start = fw::ReadColour(m_startColour, request);
    p.end = fw::ReadColour(m_endColour, request);
    p.startT = float(fw::ReadNumber(m_startTransparency, request));
    p.endT = float(fw::ReadNumber(m_endTransparency, request));

    if (p.shape == kLight) {
      p.length = p.length2 = float(p.coneAngle * kDegToRad);
    } else {
      const float dx = p.ex - p.sx, dy = p.ey - p.sy;
      p.length2 = dx * dx + dy * dy;
      p.length = std::sqrt(p.length2);
    }
    p.addScale = s <= 0.5f ? 1.0f + 2.0f * s : 3.0f - 2.0f * s;
    p.addOffset = TruncToInt((1.0f - s) * 65535.0);

    // Start and End at one place give a linear ramp no length: the substitute distance of the
    // ramp (1,000,000) puts every point past the end, so the end colour is taken everywhere
    // rather than the unbounded start weight that distance would otherwise produce.
    p.endEverywhere = p.shape == kLinear && p.length == 0.0f;
    p.endLimit = p.endEverywhere ? -std::numeric_limits<float>::infinity() : p.length2;
    const float h = p.shape == kLight ? float(p.coneAngle * kDegToRad) : p.length;
    p.span = h <= 0.00001f ? 0.00001f : h;
    const float l = 1.0f - p.offset;
    p.startRun = l <= 0.00001f ? 0.00001f : l;
    p.z2 = p.lightZ * p.lightZ;
    float v = (p.ex - p.sx) * (p.ex - p.sx) + (p.ey - p.sy) * (p.ey - p.sy) + p.z2;
    if (v <= 0.00001f) v = 0.00001f;
    p.rootV = std::sqrt(v);
    // The angle g lies in 0..π and is within a few units in the last place of the angle whose
    // cosine is cs; a thousandth of a radian beyond the edge is safely outside. A cone angle
    // below 0 leaves every ray outside, one reaching π (or NaN) none certainly.
    const double edge = double(p.length2) + 0.001;
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    p.outsideCosine = p.shape != kLight  ? -kInfinity
                      : p.length2 < 0.0f ? kInfinity
                      : edge < 3.14159   ? std::cos(edge)
                                         : -kInfinity;

    // Column positions x = i / width, shared by every row.
    params.columns.resize(size_t(width));
    for (int32_t i = 0; i < width; ++i) params.columns[size_t(i)] = float(i) / float(width);
    params.table = {
        {float(p.start.Blue), float(p.start.Green), float(p.start.Red), float(p.start.Alpha)},
        {float(p.end.Blue), float(p.end.Green), float(p.end.Red), float(p.end.Alpha)},
        {Mask(p.channels.blue), Mask(p.channels.green), Mask(p.channels.red),
         Mask(p.channels.alpha)}};
    params.row = ramp::PickRow(p.shape, p.combine);
    params.isa = hostkit::ChosenIsa();
    return params;
  }

  void Row(const Params& p, const Image& source, Image& out, int32_t y) const {
    p.row(p, source, out, y);
  }

  void NotifyChanged(Input* input, Parameter* value, double time) override {
    // Only number inputs are watched; points and images that change pass straight to the base.
    if (value && value->DataType() == TYPE_Number) {
      const double v = double(*static_cast<Number*>(value));
      if (input == m_combine) {
        m_range->SetAttrs(INP_Visible, v > 0.0 ? 1 : 0, TAG_DONE);
      } else if (input == m_type) {
        const int shown = v > 1.5 ? 1 : 0;
        for (Input* light : {m_lightZ, m_coneAngle, m_distanceFade, m_angleFade})
          light->SetAttrs(INP_Visible, shown, TAG_DONE);
      }
    }
    ImageTool::NotifyChanged(input, value, time);
  }

 private:
  static uint16_t Mask(int32_t on) { return on ? 0xffff : 0; }

  fw::ChannelBoxes m_channels;
  Input* m_type;
  Input* m_combine;
  Input* m_range;
  Input* m_start;
  Input* m_end;
  Input* m_startOffset;
  Input* m_midpoint;
  Input* m_relative;
  Input* m_lightZ;
  Input* m_coneAngle;
  Input* m_distanceFade;
  Input* m_angleFade;
  fw::ColourGroup m_startColour;
  Input* m_startTransparency;
  fw::ColourGroup m_endColour;
  Input* m_endTransparency;
};

fw::ToolRegistration<OW_Gradient> gRegistration(kIdentity);

}  // namespace
