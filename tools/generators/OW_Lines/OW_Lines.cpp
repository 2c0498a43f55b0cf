// Lines: families of parallel soft lines, optionally broken into dashes, at settings blended
// from a "First lines" page to a "Last lines" page, combined per pixel by an overlap rule
// (docs/generators.md). A source tool: the frame comes from the base's size, proxy and field
// settings.
#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/PickCase.h"
#include "framework/SourceTool.h"

namespace {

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
// The declared limit of "Number of line sets"; typed or connected values are held to 1..15.
constexpr int32_t kMaxSets = 15;
constexpr int32_t kMaxSubPixel = 5;

enum Overlap : int32_t { kMaximum = 0, kAdd = 1, kMultiply = 2, kScreen = 3 };

// One family of soft bands (the lines, or the dashes along them), lengths in output pixels.
struct Band {
  float spacing = 0;
  float half = 0, halfIncrease = 0;  // the half width of band 0 and its growth per band
  float softness = 0, softnessIncrease = 0;
  bool solid = false;  // covers everything: no gap between the bands
};

// One line set.
struct LineSet {
  double centreX = 0, centreY = 0;
  float angle = 0;  // radians
  Band lines, dots;
  Pixel colour;
  double alongX = 1, alongY = 0;    // (cos α, −sin α)
  double acrossX = 0, acrossY = 1;  // (sin α, cos α)
};

// Everything the rows read, fixed for one request.
struct Params {
  std::vector<LineSet> sets;
  int32_t samples = 1;  // sub-samples a side
  float aspect = 1.0f;  // x aspect ÷ y aspect of the frame
  int32_t overlap = kMaximum;
  float subStart = 0.0f;  // the first sub-sample's offset from the pixel, and each one's step
  float subStep[kMaxSubPixel] = {};
};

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

inline uint32_t Scale16(uint32_t a, uint32_t b) {
  const uint32_t z = a * b + 32768u;
  return (z + (z >> 16)) >> 16;
}

// Coverage of a soft band around the nearest line at distance e across the bands: 65535
// inside the half width, 0 beyond the soft edge, the linear ramp between. e ÷ spacing is split
// as modf splits it, written without branches so that row loops over it vectorise: |q| is split
// instead of q, which only changes the sign of zeros, and every such value passes through fabs.
inline uint32_t BandCoverage(double e, const Band& band) {
  constexpr double kWhole = 4503599627370496.0;  // 2^52: from here on every double is whole
  const double s = band.spacing;
  const double a = std::fabs(e / s);
  const bool small = a < kWhole;
  // Below 2^52 adding and taking away 2^52 rounds to a whole number; one step down where it
  // rounded up gives the truncation.
  double r = (a + kWhole) - kWhole;
  r = r > a ? r - 1.0 : r;
  r = small ? r : a;
  double g = std::fabs((small ? a - r : 0.0) * s);
  g = g >= s - g ? s - g : g;  // the distance to the nearest band's middle
  // The band's half width and softness from its index r, in double, rounded once.
  const float o = float(r * band.halfIncrease + band.half);
  const float t = float(r * band.softnessIncrease + band.softness);
  double ramp = (1.0 - (g - o) / t) * 65535.0;
  ramp = ramp == ramp ? ramp : 0.0;
  ramp = ramp < 0.0 ? 0.0 : (ramp > 65535.0 ? 65535.0 : ramp);
  uint32_t c = uint32_t(int32_t(ramp));
  // A zero softness is a hard edge: g == o is still inside.
  c = t == 0.0f ? 65535u : c;
  c = g > double(o + t) ? 0u : c;
  return g < double(o) ? 65535u : c;
}

// BandCoverage for a run of points of one row: e_i = x_i × slope + offset with
// x_i = double(float(first + i)) − centre.
inline void BandCoverageRun(int32_t first, int32_t count, double centre, double slope,
                            double offset, const Band& band, uint32_t* out) {
  const Band b = band;  // a copy of its own, which the stores below cannot change
  for (int32_t i = 0; i < count; ++i)
    out[i] = BandCoverage((double(float(first + i)) - centre) * slope + offset, b);
}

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
    const RowFunction row = PickRow(p.overlap, p.samples);
    DoMultiProcess(request, frame.Height(), [&](long y) { (this->*row)(p, frame, int32_t(y)); });
  }

 private:
  using RowFunction = void (OW_Lines::*)(const Params&, Image&, int32_t) const;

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

  // Coverage of `set` at a point, from its x offset and the y terms of both projections;
  // `colour` gets the covered colour when it is not 0.
  static uint32_t Cover(const LineSet& set, double qx, double qyAcross, double qyAlong,
                        Pixel& colour) {
    uint32_t cov = 65535u;
    if (!set.lines.solid) {
      cov = BandCoverage(qx * set.acrossX + qyAcross, set.lines);
      if (cov == 0) return 0;
    }
    if (!set.dots.solid) {
      cov = Scale16(cov, BandCoverage(qx * set.alongX + qyAlong, set.dots));
      if (cov == 0) return 0;
    }
    colour.Red = int32_t(Scale16(cov, uint32_t(set.colour.Red)));
    colour.Green = int32_t(Scale16(cov, uint32_t(set.colour.Green)));
    colour.Blue = int32_t(Scale16(cov, uint32_t(set.colour.Blue)));
    colour.Alpha = int32_t(Scale16(cov, uint32_t(set.colour.Alpha)));
    return cov;
  }

  template <int Rule>
  static int32_t CombineChannel(int32_t out, int32_t sample) {
    const uint32_t a = uint32_t(out), b = uint32_t(sample);
    return Rule == kMaximum    ? int32_t(std::max(a, b))
           : Rule == kAdd      ? int32_t(std::min(a + b, 65535u))
           : Rule == kMultiply ? int32_t(Scale16(a, b))
           : Rule == kScreen   ? int32_t(65535u - Scale16(65535u - a, 65535u - b))
                               : out;
  }

  // Set k's sample at column i and its coverage (the sum of the points' coverages).
  static uint32_t SampleSet(const Params& p, int32_t k, int32_t i, int32_t n,
                            const double (&across)[kMaxSubPixel][kMaxSets],
                            const double (&along)[kMaxSubPixel][kMaxSets], Pixel& sample) {
    const LineSet& set = p.sets[size_t(k)];
    uint32_t coverage = 0, red = 0, green = 0, blue = 0, alpha = 0;
    const float xi = float(i) + p.subStart;
    for (int32_t a = 0; a < n; ++a) {
      const double qx = double(xi + p.subStep[a]) - set.centreX;
      for (int32_t b = 0; b < n; ++b) {
        Pixel point;
        const uint32_t c = Cover(set, qx, across[b][k], along[b][k], point);
        if (c == 0) continue;
        coverage += c;
        red += uint32_t(point.Red);
        green += uint32_t(point.Green);
        blue += uint32_t(point.Blue);
        alpha += uint32_t(point.Alpha);
      }
    }
    const uint32_t n2 = uint32_t(n * n);
    sample.Red = int32_t(red / n2);
    sample.Green = int32_t(green / n2);
    sample.Blue = int32_t(blue / n2);
    sample.Alpha = int32_t(alpha / n2);
    return coverage;
  }

  template <int Rule, int N>
  void Row(const Params& p, Image& frame, int32_t j) const {
    const int32_t width = frame.Width();
    const int32_t count = int32_t(p.sets.size());
    const LineSet* sets = p.sets.data();
    const int32_t n = N > 0 ? N : p.samples;
    // Each sub-row's y terms of both projections, per set, computed once for the row.
    double across[kMaxSubPixel][kMaxSets], along[kMaxSubPixel][kMaxSets];
    for (int32_t b = 0; b < n; ++b) {
      const float y = n == 1 ? float(j) : float(j) + p.subStart + p.subStep[b];
      for (int32_t k = 0; k < count; ++k) {
        const double qy = double(y / p.aspect) - sets[k].centreY;
        across[b][k] = qy * sets[k].acrossY;
        along[b][k] = qy * sets[k].alongY;
      }
    }
    // A set whose projections ignore x (lines along the rows, dots solid) has the same sample
    // all along the row: x × 0 adds nothing to the projection, so it is taken once.
    bool fixed[kMaxSets];
    Pixel fixedSample[kMaxSets];
    uint32_t fixedCoverage[kMaxSets];
    for (int32_t k = 0; k < count; ++k) {
      const LineSet& set = sets[k];
      fixed[k] = std::isfinite(set.centreX) && (set.lines.solid || set.acrossX == 0.0) &&
                 (set.dots.solid || set.alongX == 0.0);
      if (fixed[k]) fixedCoverage[k] = SampleSet(p, k, 0, n, across, along, fixedSample[k]);
    }
    uint16_t* out = frame.OverwriteRow(j);
    if constexpr (N == 1) {
      OneSampleRow<Rule>(p, out, width, across[0], along[0], fixed, fixedCoverage);
      return;
    }
    for (int32_t i = 0; i < width; ++i, out += Image::PixelStep()) {
      Pixel result;
      for (int32_t k = 0; k < count; ++k) {
        Pixel sample;
        uint32_t coverage;
        if (fixed[k]) {
          sample = fixedSample[k];
          coverage = fixedCoverage[k];
        } else {
          coverage = SampleSet(p, k, i, n, across, along, sample);
        }
        if (k == 0) {
          result = sample;
        } else if (coverage != 0) {
          result.Red = CombineChannel<Rule>(result.Red, sample.Red);
          result.Green = CombineChannel<Rule>(result.Green, sample.Green);
          result.Blue = CombineChannel<Rule>(result.Blue, sample.Blue);
          result.Alpha = CombineChannel<Rule>(result.Alpha, sample.Alpha);
        }
      }
      Image::WritePixel(out, result);
    }
  }

  // One sample a pixel: the coverage of every set is taken for a block of pixels at a time,
  // then the sets are combined channel by channel over the block. With one sample a set's
  // sample is its coverage times its colour (0 where nothing is covered), so a set that is the
  // same all along the row only repeats its coverage.
  template <int Rule>
  static void OneSampleRow(const Params& p, uint16_t* out, int32_t width,
                           const double (&across)[kMaxSets], const double (&along)[kMaxSets],
                           const bool (&fixed)[kMaxSets],
                           const uint32_t (&fixedCoverage)[kMaxSets]) {
    constexpr int32_t kBlock = 256;
    const int32_t count = int32_t(p.sets.size());
    const LineSet* sets = p.sets.data();
    uint32_t cov[kBlock], dots[kBlock];
    uint32_t result[4][kBlock];  // blue, green, red, alpha, as a pixel lies in memory
    for (int32_t first = 0; first < width; first += kBlock) {
      const int32_t run = std::min(kBlock, width - first);
      for (int32_t k = 0; k < count; ++k) {
        const LineSet& set = sets[k];
        const uint32_t colour[4] = {uint32_t(set.colour.Blue), uint32_t(set.colour.Green),
                                    uint32_t(set.colour.Red), uint32_t(set.colour.Alpha)};
        if (fixed[k]) {
          // The same sample all along: set once, or combined as one value where it covers.
          const uint32_t c = fixedCoverage[k];
          if (k != 0 && c == 0) continue;
          for (int ch = 0; ch < 4; ++ch) {
            const uint32_t sample = Scale16(c, colour[ch]);
            uint32_t* channel = result[ch];
            if (k == 0)
              std::fill_n(channel, run, sample);
            else
              for (int32_t i = 0; i < run; ++i)
                channel[i] = uint32_t(CombineChannel<Rule>(int32_t(channel[i]), int32_t(sample)));
          }
          continue;
        }
        if (set.lines.solid) {
          std::fill_n(cov, run, 65535u);
        } else {
          BandCoverageRun(first, run, set.centreX, set.acrossX, across[k], set.lines, cov);
        }
        if (!set.dots.solid) {
          BandCoverageRun(first, run, set.centreX, set.alongX, along[k], set.dots, dots);
          for (int32_t i = 0; i < run; ++i) cov[i] = Scale16(cov[i], dots[i]);
        }
        for (int c = 0; c < 4; ++c) {
          uint32_t* channel = result[c];
          if (k == 0) {
            for (int32_t i = 0; i < run; ++i) channel[i] = Scale16(cov[i], colour[c]);
          } else {
            // A set that covers nothing here is left out of the combination.
            for (int32_t i = 0; i < run; ++i) {
              const uint32_t combined = uint32_t(
                  CombineChannel<Rule>(int32_t(channel[i]), int32_t(Scale16(cov[i], colour[c]))));
              channel[i] = cov[i] != 0 ? combined : channel[i];
            }
          }
        }
      }
      for (int32_t i = 0; i < run; ++i, out += Image::PixelStep())
        for (int c = 0; c < 4; ++c) out[c] = uint16_t(result[c][i]);
    }
  }

  // Rules beyond the list keep the first set's sample.
  static RowFunction PickRow(int32_t rule, int32_t n) {
    return fw::PickCase<4>(rule, [n](auto r) -> RowFunction {
      return n == 1 ? &OW_Lines::Row<r.value, 1> : &OW_Lines::Row<r.value, 0>;
    });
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
