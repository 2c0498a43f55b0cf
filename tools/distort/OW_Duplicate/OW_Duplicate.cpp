// Duplicate: lays copies of the image out along a figure (circle, line, polygon or spiral),
// morphing from a first to a second figure, and combines them per channel by their average,
// maximum or minimum (docs/distort.md).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "Figure.h"
#include "framework/ImageTool.h"
#include "framework/Sampling.h"

namespace {

using duplicate::Figure;

constexpr fw::ToolIdentity kIdentity{
    "OW_Duplicate", "Duplicate", "Dup", "Makes multiple copies of an image", 0x802a0019, 17000};

// The on-screen control that draws a figure's copy positions (OW_FigureControl).
constexpr uint32_t kFigureControlClass = 0x802a0096;

// The second shape's IDs are the first's plus one.
constexpr uint32_t kShape = FourCC("ShS1"), kSides = FourCC("PSS1"), kSize = FourCC("OfS1"),
                   kCentre = FourCC("CeS1"), kAngle = FourCC("AnS1"), kAspect = FourCC("AsS1"),
                   kCarrier = FourCC("Dumm");
constexpr uint32_t kCount = FourCC("DuSa"), kMorph = FourCC("DuSM"), kEdges = FourCC("DuEd"),
                   kCombine = FourCC("DuCo"), kSubPixel = FourCC("DuSu"), kBlur = FourCC("sBSX");

using duplicate::kMostCopies;
// A "Blur Size" of 1 is one pixel on an image 720 pixels wide.
constexpr float kBlurUnit = 720.0f;
// Figure inputs without a lower limit, and the picture's height in units of its width, are
// held to these, so that every copy offset is a finite number (docs/distort.md, "Defined
// results").
constexpr double kFarthest = 1e6;
constexpr double kFlattest = 1e-6;

enum class Combine { Average, Maximum, Minimum };

// One shape page as read for a request.
struct ShapeSettings {
  int32_t kind = Figure::kCircle;
  int32_t sides = 6;
  double size = 0.1;
  double centreX = 0.0, centreY = 0.0;
  double angleDegrees = 0.0;
  double aspect = 1.0;
};

struct Params {
  fw::ChannelFlags channels;
  int32_t count = 16;
  float morph = 0.0f;
  Combine combine = Combine::Average;
  fw::Edge edges = fw::Edge::Black;
  bool subPixel = true;
  float blur = 0.0f;
  bool quick = false;
  ShapeSettings shapes[2];
};

// Everything the rows read besides the images: one entry per copy, built once per request.
struct CopyOffsets {
  fw::WholePixelOffset whole;
  fw::FixedBilinearOffset fine;
};
struct Plan {
  fw::SourcePixels source;
  std::vector<CopyOffsets> copies;
  fw::Edge edges = fw::Edge::Black;
  float inverseCount = 1.0f;
  // One stored pixel (blue, green, red, alpha) with all ones in the channels the source keeps.
  uint64_t keepBits = 0;
};

// Folds samples into the accumulator of a tile. Maximum and Minimum compare as signed numbers,
// which the baseline instruction set has for 32 bits (unsigned it has not); values are
// 0..65535, so both comparisons agree.
template <Combine kCombine>
struct Accumulator {
  uint32_t* sums;
  void operator()(int32_t k, uint32_t value) const {
    if constexpr (kCombine == Combine::Average)
      sums[k] += value;
    else if constexpr (kCombine == Combine::Maximum)
      sums[k] = uint32_t(std::max(int32_t(sums[k]), int32_t(value)));
    else
      sums[k] = uint32_t(std::min(int32_t(sums[k]), int32_t(value)));
  }
  // Zeros leave a sum or a maximum as it is.
  void Zeros(int32_t first, int32_t count) const {
    if constexpr (kCombine == Combine::Minimum) std::fill_n(sums + first, count, 0u);
  }
};

class OW_Duplicate : public fw::ImageTool<OW_Duplicate, Params> {
 public:
  OW_Duplicate(Registry* registry, CArchive* archive, TagList* tags)
      : ImageTool(registry, archive, tags, kIdentity) {
    AddControlPage("First shape");
    DeclareShape(0);
    AddControlPage("Second shape");
    DeclareShape(1);

    AddControlPage("Duplicates");
    m_channels = fw::DeclareChannelBoxes(*this);
    m_count = fw::Slider(*this, "Number of duplicates", kCount)
                  .Default(16.0)
                  .Shown(1.0, {})
                  .Limit({}, double(kMostCopies))
                  .Integer();
    m_morph = fw::Slider(*this, "Shape morph", kMorph).Default(0.0).Limit(0.0, 1.0);
    m_edges = fw::Choice(*this, "Edges", kEdges, {"Black", "Wrap", "Duplicate"}).Default(0.0);
    m_combine =
        fw::Choice(*this, "Combine", kCombine, {"Average", "Maximum", "Minimum"}).Default(0.0);
    m_subPixel = fw::CheckBox(*this, "Sub-pixel sampling", kSubPixel).Default(1.0).Width(1);
    m_blur = fw::Slider(*this, "Blur Size", kBlur).Default(0.0).Shown(0.0, {}).Limit({}, 100.0);

    // Each shape page ends with the input that carries its figure control; its value is never
    // read.
    AddControlPage("First shape");
    DeclareFigureCarrier(0);
    AddControlPage("Second shape");
    DeclareFigureCarrier(1);
    EndDeclarations(archive);
  }

  Params ReadParams(Request* request) const {
    Params p;
    p.channels = fw::ReadChannelFlags(m_channels, request);
    p.count = std::min(fw::ReadInt(m_count, request), kMostCopies);
    p.morph = float(std::clamp(fw::ReadFinite(m_morph, request), 0.0, 1.0));
    const int32_t combine = fw::ReadInt(m_combine, request);
    p.combine = combine == 1   ? Combine::Maximum
                : combine == 2 ? Combine::Minimum
                               : Combine::Average;
    p.edges = fw::EdgeFromItem(fw::ReadInt(m_edges, request));
    p.quick = request->IsQuick() != 0;
    p.subPixel = fw::ReadFinite(m_subPixel, request) != 0.0 && !p.quick;
    p.blur = float(fw::ReadFinite(m_blur, request)) / kBlurUnit;
    for (int s = 0; s < 2; ++s) {
      const ShapeInputs& in = m_shapes[s];
      ShapeSettings& shape = p.shapes[s];
      shape.kind = Figure::KindOf(fw::ReadFinite(in.shape, request));
      shape.sides = fw::ReadInt(in.sides, request);
      shape.size = std::max(fw::ReadFinite(in.size, request), -kFarthest);
      const ::Point centre = fw::ReadPoint(in.centre, request);
      shape.centreX = HeldCoordinate(centre.X);
      shape.centreY = HeldCoordinate(centre.Y);
      shape.angleDegrees = fw::ReadFinite(in.angle, request);
      shape.aspect = std::max(fw::ReadFinite(in.aspect, request), -kFarthest);
    }
    return p;
  }

  // With no channel switched on, or fewer than one copy, nothing is replaced: the output is the
  // source, blurred when asked.
  bool IsIdentity(const Params& p) const {
    return (!p.channels.Any() || p.count < 1) && !(p.blur > 0.0f);
  }

  fw::OwnedImage Render(Request* request, const Params& p, const Image& source) {
    const int32_t width = source.Width(), height = source.Height();
    fw::OwnedImage result;
    if (!p.channels.Any() || p.count < 1 || width < 1 || height < 1) {
      result.reset(p.blur > 0.0f ? Blurred(p, source) : source.CopyOfImage());
      return result;
    }
    const Plan plan = MakePlan(p, source);
    result.reset(NewImage(IMG_Template, &source, TAG_DONE));
    Image& out = *result;
    const RowFunction row = PickRow(p.combine, p.subPixel);
    DoMultiProcess(request, height, [&](long y) { (this->*row)(plan, out, int32_t(y)); });
    if (p.blur > 0.0f) result.reset(Blurred(p, *result));
    return result;
  }

 private:
  struct ShapeInputs {
    Input* shape = nullptr;
    Input* sides = nullptr;
    Input* size = nullptr;
    Input* centre = nullptr;
    Input* angle = nullptr;
    Input* aspect = nullptr;
  };

  void DeclareShape(int s) {
    const uint32_t next = uint32_t(s);
    ShapeInputs& in = m_shapes[s];
    in.shape = fw::Choice(*this, "Shape", kShape + next, {"Circle", "Line", "Polygon", "Spiral"})
                   .Default(0.0)
                   .Reacts();
    in.sides = fw::Slider(*this, "Shape sides", kSides + next)
                   .Default(6.0)
                   .Shown(2.0, {})
                   .Limit({}, 20.0)
                   .Integer();
    in.size =
        fw::Slider(*this, "Shape size", kSize + next).Default(0.1).Shown(0.0, {}).Limit({}, 1.0);
    in.centre = fw::Point(*this, "Centre", kCentre + next).View(VIEW_CrossHair);
    in.angle = fw::Angle(*this, "Angle", kAngle + next, in.centre).Default(0.0);
    in.aspect =
        fw::Slider(*this, "Aspect", kAspect + next).Default(1.0).Shown(0.01, {}).Limit({}, 5.0);
  }

  void DeclareFigureCarrier(int s) {
    const ShapeInputs& in = m_shapes[s];
    // The declaration is made when the chain becomes an Input*.
    [[maybe_unused]] Input* carrier = fw::Slider(*this, "Dummy", kCarrier + uint32_t(s))
                                          .View(kFigureControlClass)
                                          .Shown(0.0, {})
                                          .Limit({}, 1.0)
                                          .Hidden()
                                          .Bound(0, m_count)
                                          .Bound(1, in.shape)
                                          .Bound(2, in.sides)
                                          .Bound(3, in.centre)
                                          .Bound(4, in.size)
                                          .Bound(5, in.angle)
                                          .Bound(6, in.aspect);
  }

  // A centre coordinate that is not finite reads as 0, the declared start.
  static double HeldCoordinate(double v) {
    return std::isfinite(v) ? std::clamp(v, -kFarthest, kFarthest) : 0.0;
  }

  // The picture's height in units of its width (square pixels when its proportions give no
  // positive finite value), held.
  static float ImageAspect(const Image& source) {
    return float(std::clamp(fw::PictureAspect(source), kFlattest, 1.0 / kFlattest));
  }

  static Figure FigureOf(const ShapeSettings& shape, float imageAspect, int32_t count) {
    Figure f;
    f.kind = shape.kind;
    f.sides = shape.sides;
    f.size = float(shape.size);
    f.centreX = float(shape.centreX - 0.5);
    f.centreY = float(shape.centreY - 0.5);
    f.angle = float(-shape.angleDegrees * std::numbers::pi / 180.0);
    f.aspect = float(shape.aspect);
    f.imageAspect = imageAspect;
    f.count = count;
    return f;
  }

  // The copy offsets: copy i shows the source moved by its morphed figure point, so it
  // samples the source at minus that point, in pixels.
  static Plan MakePlan(const Params& p, const Image& source) {
    const int32_t width = source.Width(), height = source.Height();
    const float imageAspect = ImageAspect(source);
    const Figure first = FigureOf(p.shapes[0], imageAspect, p.count);
    const Figure second = FigureOf(p.shapes[1], imageAspect, p.count);
    Plan plan;
    plan.source = fw::SourcePixels(source);
    plan.edges = p.edges;
    plan.inverseCount = 1.0f / float(p.count);
    const uint16_t keep[4] = {
        uint16_t(p.channels.blue ? 0 : 0xffff), uint16_t(p.channels.green ? 0 : 0xffff),
        uint16_t(p.channels.red ? 0 : 0xffff), uint16_t(p.channels.alpha ? 0 : 0xffff)};
    std::memcpy(&plan.keepBits, keep, sizeof plan.keepBits);
    plan.copies.resize(size_t(p.count));
    for (int32_t i = 0; i < p.count; ++i) {
      const duplicate::FigurePoint a = first.PointAt(i), b = second.PointAt(i);
      const float x = (1.0f - p.morph) * a.x + p.morph * b.x;
      const float y = (1.0f - p.morph) * a.y + p.morph * b.y;
      const float dx = -x * float(width), dy = -y * float(height);
      CopyOffsets& copy = plan.copies[size_t(i)];
      copy.whole = fw::MakeWholePixelOffset(dx, dy, width, height, p.edges);
      copy.fine = fw::MakeFixedBilinearOffset(dx, dy, width, height, p.edges);
    }
    return plan;
  }

  Image* Blurred(const Params& p, const Image& image) const {
    return image.BlurOfImage(p.quick ? BLUR_Box : BLUR_Gaussian, 1, 1, 1, 1, double(p.blur),
                             double(p.blur), 1.0, 1.0);
  }

  // Rows are cut into tiles whose accumulators stay in the first-level cache while every copy
  // is folded in.
  static constexpr int32_t kTile = 256;

  template <Combine kCombine, bool kSubPixel>
  void CombineRow(const Plan& plan, Image& out, int32_t y) const {
    constexpr uint32_t kStart = kCombine == Combine::Minimum ? 65535u : 0u;
    const fw::SourcePixels& source = plan.source;
    const int32_t width = source.width;
    const uint16_t* in = source.At(0, y);
    uint16_t* result = out.OverwriteRow(y);
    alignas(64) uint32_t sums[kTile * 4];
    const Accumulator<kCombine> fold{sums};
    for (int32_t begin = 0; begin < width; begin += kTile) {
      const int32_t end = std::min(width, begin + kTile), values = (end - begin) * 4;
      std::fill_n(sums, values, kStart);
      for (const CopyOffsets& copy : plan.copies) {
        if constexpr (kSubPixel)
          fw::FoldFixedBilinearSpan(source, copy.fine, plan.edges, y, begin, end, fold);
        else
          fw::FoldWholePixelSpan(source, copy.whole, plan.edges, y, begin, end, fold);
      }
      // Three simple passes over the tile, each of which vectorises: the average, the
      // results, and the channels kept from the source.
      if constexpr (kCombine == Combine::Average) {
        // A sum is at most 50 × 65535, so it converts exactly as a signed number.
        for (int32_t k = 0; k < values; ++k)
          sums[k] = uint32_t(
              std::min(TruncFloatToInt(float(int32_t(sums[k])) * plan.inverseCount), 65535));
      }
      uint16_t* written = result + size_t(begin) * 4;
      for (int32_t k = 0; k < values; ++k) written[k] = uint16_t(sums[k]);
      if (plan.keepBits != 0) {
        const uint16_t* kept = in + size_t(begin) * 4;
        for (int32_t i = 0; i < end - begin; ++i) {
          uint64_t made, original;
          std::memcpy(&made, written + size_t(i) * 4, sizeof made);
          std::memcpy(&original, kept + size_t(i) * 4, sizeof original);
          made = (made & ~plan.keepBits) | (original & plan.keepBits);
          std::memcpy(written + size_t(i) * 4, &made, sizeof made);
        }
      }
    }
  }

  using RowFunction = void (OW_Duplicate::*)(const Plan&, Image&, int32_t) const;
  static RowFunction PickRow(Combine combine, bool subPixel) {
    switch (combine) {
      case Combine::Maximum:
        return subPixel ? &OW_Duplicate::CombineRow<Combine::Maximum, true>
                        : &OW_Duplicate::CombineRow<Combine::Maximum, false>;
      case Combine::Minimum:
        return subPixel ? &OW_Duplicate::CombineRow<Combine::Minimum, true>
                        : &OW_Duplicate::CombineRow<Combine::Minimum, false>;
      default:
        return subPixel ? &OW_Duplicate::CombineRow<Combine::Average, true>
                        : &OW_Duplicate::CombineRow<Combine::Average, false>;
    }
  }

 public:
  void NotifyChanged(Input* input, Parameter* value, double time) override {
    if (value && value->DataType() == TYPE_Number) {
      for (const ShapeInputs& shape : m_shapes) {
        if (input != shape.shape) continue;
        const double v = fw::FiniteValue(input, value);
        shape.sides->SetAttrs(INP_Visible, v > 1.5 && v < 2.5 ? 1 : 0, TAG_DONE);
      }
    }
    ImageTool::NotifyChanged(input, value, time);
  }

 private:
  ShapeInputs m_shapes[2];
  fw::ChannelBoxes m_channels;
  Input* m_count;
  Input* m_morph;
  Input* m_edges;
  Input* m_combine;
  Input* m_subPixel;
  Input* m_blur;
};

fw::ToolRegistration<OW_Duplicate> gRegistration(kIdentity);

}  // namespace
