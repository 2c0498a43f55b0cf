// Lines: families of parallel soft lines, optionally broken into dashes, at settings blended
// from a "First lines" page to a "Last lines" page, combined per pixel by an overlap rule
// (docs/generators.md). A source tool: the frame comes from the base's size, proxy and field
// settings.
#include <algorithm>
#include <cmath>

#include "LinePattern.h"
#include "framework/SourceTool.h"

namespace {

using lines::Band, lines::LineSet, lines::Params, lines::kMaxSets, lines::kMaxSubPixel;

constexpr fw::ToolIdentity kIdentity{"OW_Lines", "Lines", "Lin", "Line patterns", 0x802a0033, 8000};

// A page's ten number inputs, in declaration order: spacing, thickness, thickness increase,
// softness and softness increase of the lines, then the same five of the dots.
constexpr int kPageNumbers = 10, kLinesAt = 0, kDotsAt = 5;

struct PageIds {
  uint32_t centre, angle;
  uint32_t numbers[kPageNumbers];
  uint32_t colour[4];  // red, green, blue, alpha
};
// clang-format off
constexpr PageIds kFirstPage{
    0x746e65c3, 0x6c676ec1,
    {FourCC("LFSp"), FourCC("LFTh"), FourCC("LFTI"), FourCC("LFSo"), FourCC("LFSI"),
     FourCC("LfSp"), FourCC("LfTh"), FourCC("LfTI"), FourCC("LfSo"), FourCC("LfSI")},
    {FourCC("LFCR"), FourCC("LFCG"), FourCC("LFCB"), FourCC("LFCA")}};
constexpr PageIds kLastPage{
    FourCC("LLCe"), FourCC("LLAn"),
    {FourCC("LLSp"), FourCC("LLTh"), FourCC("LLTI"), FourCC("LLSo"), FourCC("LLSI"),
     FourCC("LlSp"), FourCC("LlTh"), FourCC("LlTI"), FourCC("LlSo"), FourCC("LlSI")},
    {FourCC("LLCR"), FourCC("LLCG"), FourCC("LLCB"), FourCC("LLCA")}};
// clang-format on

// The sliders of a page, in that order. An "increase" slider starts at 0 and is limited
// to ±limit; the others are shown from 0 and limited above.
struct PageSlider {
  const char* label;
  double value, limit;
  bool increase;
};
constexpr PageSlider kPageSliders[kPageNumbers] = {
    {"Spacing", 0.1, 0.5, false},
    {"Thickness", 0.1, 0.5, false},
    {"Thickness increase with distance", 0.0, 0.1, true},
    {"Softness", 0.05, 0.25, false},
    {"Softness increase", 0.0, 0.1, true},
    {"Dot spacing", 0.1, 0.5, false},
    {"Dot length", 0.5, 0.5, false},
    {"Dot length increase with distance", 0.0, 0.1, true},
    {"Dot softness", 0.0, 0.25, false},
    {"Dot softness increase", 0.0, 0.1, true},
};

constexpr uint32_t kCount = FourCC("LiNu"), kOverlap = FourCC("LiOv"), kSubPixel = FourCC("LiSu");

constexpr double kDegToRad = 0.017453292519943295;

// The values of one page for a request.
struct PageValues {
  double centreX = 0, centreY = 0;
  double angle = 0;
  double numbers[kPageNumbers] = {};
  double colour[4] = {};
};

// The inputs of one page.
struct PageInputs {
  Input* centre;
  Input* angle;
  Input* numbers[kPageNumbers];
  fw::ColourGroup colour;
};

class OW_Lines : public fw::SourceTool<OW_Lines, Params> {
 public:
  OW_Lines(Registry* registry, CArchive* archive, TagList* tags)
      : SourceTool(registry, archive, tags, kIdentity) {
    AddControlPage("First lines");
    m_first = DeclarePage(kFirstPage, 0.0, 1);
    AddControlPage("Last lines");
    m_last = DeclarePage(kLastPage, 90.0, 2);
    AddControlPage("Options");
    m_count = fw::Slider(*this, "Number of line sets", kCount)
                  .Default(2.0)
                  .Shown(1.0, {})
                  .Limit({}, double(kMaxSets))
                  .Integer();
    m_overlap = fw::Choice(*this, "Overlap", kOverlap, {"Maximum", "Add", "Multiply", "Screen"});
    m_subPixel =
        fw::Choice(*this, "Sub-Pixel", kSubPixel,
                   {"1x1 (None)", "2x2 (1/4th)", "3x3 (1/9th)", "4x4 (1/16th)", "5x5 (1/25th)"})
            .Default(0.0);
    EndDeclarations(archive);
  }

  Params ReadParams(Request* request, const Image& frame) const {
    Params p;
    const int32_t count = std::clamp(TruncToInt(fw::ReadNumber(m_count, request)), 1, kMaxSets);
    p.samples =
        request->IsQuick()
            ? 1
            : std::clamp(TruncToInt(fw::ReadNumber(m_subPixel, request) + 1.5), 1, kMaxSubPixel);
    p.aspect = PixelAspectX / PixelAspectY;
    // A pixel aspect of 0 or less has no proportion: square pixels stand in.
    if (!std::isfinite(p.aspect) || p.aspect <= 0.0f) p.aspect = 1.0f;

    const PageValues first = ReadPage(m_first, request);
    const PageValues last = ReadPage(m_last, request);
    p.sets.resize(size_t(count));
    for (int32_t k = 0; k < count; ++k)
      p.sets[size_t(k)] = MakeSet(first, last, count == 1 ? 0.0f : float(k) / float(count - 1),
                                  frame.Width(), frame.Height(), p.aspect);
    p.overlap = TruncHalfUp(fw::ReadNumber(m_overlap, request));

    p.subStart = -float(p.samples - 1) / float(2 * p.samples);
    for (int32_t a = 0; a < p.samples; ++a) p.subStep[a] = float(a) / float(p.samples);
    return p;
  }

  void Render(Request* request, const Params& p, Image& frame) {
    const lines::RowFunction row = lines::PickRow(p.overlap, p.samples);
    DoMultiProcess(request, frame.Height(), [&](long y) { row(p, frame, int32_t(y)); });
  }

 private:
  PageInputs DeclarePage(const PageIds& ids, double angle, long group) {
    PageInputs page;
    page.centre = fw::Point(*this, "Center", ids.centre).View(VIEW_CrossHair);
    page.angle = fw::Angle(*this, "Angle", ids.angle, page.centre).Default(angle);
    for (int n = 0; n < kPageNumbers; ++n) {
      const PageSlider& slider = kPageSliders[n];
      fw::Declaration d = fw::Slider(*this, slider.label, ids.numbers[n]);
      d.Default(slider.value);
      if (slider.increase)
        d.Limit(-slider.limit, slider.limit);
      else
        d.Shown(0.0, {}).Limit({}, slider.limit);
      page.numbers[n] = d;
    }
    page.colour = fw::DeclareColourGroup(*this, ids.colour, "Color", group, {1.0, 1.0, 1.0, 1.0});
    return page;
  }

  static PageValues ReadPage(const PageInputs& page, Request* request) {
    auto number = [request](Input* input) { return fw::ReadNumber(input, request); };
    PageValues values;
    const Point centre = fw::ReadPoint(page.centre, request);
    values.centreX = centre.X;
    values.centreY = centre.Y;
    values.angle = number(page.angle);
    for (int n = 0; n < kPageNumbers; ++n) values.numbers[n] = number(page.numbers[n]);
    Input* const colour[4] = {page.colour.red, page.colour.green, page.colour.blue,
                              page.colour.alpha};
    for (int c = 0; c < 4; ++c) values.colour[c] = number(colour[c]);
    return values;
  }

  // Set m of the way from the first page to the last (docs/generators.md).
  static LineSet MakeSet(const PageValues& f, const PageValues& l, float m, int32_t width,
                         int32_t height, float aspect) {
    const float u = 1.0f - m, v = m;
    // The pages' values stay double: each blend and the lengths made from it are rounded to
    // single precision once, at the end.
    auto mix = [&](int n) { return double(u) * f.numbers[n] + double(v) * l.numbers[n]; };
    LineSet set;
    const double w = width;
    set.centreX = (double(u) * f.centreX + double(v) * l.centreX) * width;
    set.centreY = (double(u) * f.centreY + double(v) * l.centreY) * height / aspect;
    set.angle = float((double(u) * f.angle + double(v) * l.angle) * kDegToRad);
    set.lines = MakeBand(mix, kLinesAt, w);
    set.dots = MakeBand(mix, kDotsAt, w);
    // Colours beyond 0..1 are held to the channel range the blending works in.
    auto channel = [&](int c) {
      return std::clamp(TruncToInt((v * l.colour[c] + u * f.colour[c]) * 65535.0), 0, 65535);
    };
    set.colour.Red = channel(0);
    set.colour.Green = channel(1);
    set.colour.Blue = channel(2);
    set.colour.Alpha = channel(3);
    const double cosA = std::cos(double(set.angle)), sinA = std::sin(double(set.angle));
    set.alongX = cosA;
    set.alongY = -sinA;
    set.acrossX = sinA;
    set.acrossY = cosA;
    return set;
  }

  // A band family from the five blended values from `at` on (spacing, thickness or length,
  // its growth, softness, its growth), each a fraction of the spacing but the spacing itself.
  template <class Mix>
  static Band MakeBand(const Mix& mix, int at, double w) {
    const double spacing = mix(at), width = mix(at + 1);
    Band band;
    band.half = float(w * spacing * width);
    band.halfIncrease = float(mix(at + 2) * spacing * w);
    band.softness = float(mix(at + 3) * spacing * w);
    band.softnessIncrease = float(mix(at + 4) * spacing * w);
    band.spacing = float(w * spacing);
    // A spacing of 0 leaves no room between bands.
    band.solid = (width >= 0.5 && band.halfIncrease >= 0.0f) || band.spacing == 0.0f;
    return band;
  }

  PageInputs m_first;
  PageInputs m_last;
  Input* m_count;
  Input* m_overlap;
  Input* m_subPixel;
};

fw::ToolRegistration<OW_Lines> gRegistration(kIdentity, fw::kRegFlag2A | fw::kRegFlag2B |
                                                            fw::kRegFlag2C | fw::kRegSource);

}  // namespace
