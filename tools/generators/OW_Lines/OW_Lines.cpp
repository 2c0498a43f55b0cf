// Lines: families of parallel soft lines, optionally broken into dashes, at settings blended
// from a "First lines" page to a "Last lines" page, combined per pixel by an overlap rule. A
// source tool: the image comes from the base's size, proxy and field settings.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "framework/Tool.h"

namespace {

constexpr fw::ToolIdentity kIdentity{"OW_Lines", "Lines", "Lin", "Line patterns", 0x802a0033,
                                     8000};

constexpr double kDegToRad = 0.017453292519943295;
// The declared limit of "Number of line sets"; typed or connected values are held to 1..15.
constexpr int32_t kMaxSets = 15;
constexpr int32_t kMaxSubPixel = 5;

enum Overlap : int32_t { kMaximum = 0, kAdd = 1, kMultiply = 2, kScreen = 3 };

// The inputs of one page ("First lines" or "Last lines").
struct PageInputs {
  Input* centre;
  Input* angle;
  Input* spacing;
  Input* thickness;
  Input* thicknessIncrease;
  Input* softness;
  Input* softnessIncrease;
  Input* dotSpacing;
  Input* dotLength;
  Input* dotLengthIncrease;
  Input* dotSoftness;
  Input* dotSoftnessIncrease;
  fw::ColourGroup colour;
};

// The values of one page for a request.
struct PageValues {
  double cx = 0, cy = 0;
  float angle = 0;
  float spacing = 0, thickness = 0, thicknessIncrease = 0, softness = 0, softnessIncrease = 0;
  float dotSpacing = 0, dotLength = 0, dotLengthIncrease = 0, dotSoftness = 0,
        dotSoftnessIncrease = 0;
  float red = 0, green = 0, blue = 0, alpha = 0;
};

// One line set, all lengths in output pixels.
struct LineSet {
  double cx = 0, cy = 0;
  float alpha = 0;
  float s = 0, o0 = 0, o1 = 0, t0 = 0, t1 = 0;
  bool linesSolid = false;
  float d = 0, p0 = 0, p1 = 0, q0 = 0, q1 = 0;
  bool dotsSolid = false;
  Pixel colour;
  double alongX = 1, alongY = 0;   // (cos α, −sin α)
  double acrossX = 0, acrossY = 1; // (sin α, cos α)
};

inline uint32_t Scale16(uint32_t a, uint32_t b) {
  const uint32_t z = a * b + 32768u;
  return (z + (z >> 16)) >> 16;
}

// Coverage of a soft band around the nearest line: 65535 inside the half width, 0 beyond the
// soft edge, the linear ramp between.
inline uint32_t BandCoverage(double e, float spacing, float half, float halfIncrease, float soft,
                             float softIncrease) {
  // The split of modf, inline: below 2^52 the integer part is the truncation; above it every
  // double is whole already.
  const double q = e / spacing;
  const bool small = std::fabs(q) < 4503599627370496.0;
  const double ip = small ? double(TruncToLong(q)) : q;
  const double fr = small ? q - ip : 0.0;
  double g = std::fabs(fr * spacing);
  if (g >= spacing - g) g = spacing - g;
  const float mi = float(std::fabs(ip));
  const float o = mi * halfIncrease + half;
  const float t = mi * softIncrease + soft;
  if (g < o) return 65535u;
  if (g > o + t) return 0u;
  // A zero softness is a hard edge: g == o is still inside.
  if (t == 0.0f) return 65535u;
  return uint32_t(std::clamp(TruncToInt((1.0 - (g - o) / t) * 65535.0), 0, 65535));
}

// BandCoverage for a run of points of one row, e_i = x_i × slope + offset with
// x_i = double(float(first + i)) − centre: the same arithmetic, written without branches so the
// loop vectorises. Only the sign of zeros differs inside (|q| is split instead of q), and every
// such value passes through fabs before it is used.
inline void BandCoverageRun(int32_t first, int32_t count, double centre, double slope,
                            double offset, float spacing, float half, float halfIncrease,
                            float soft, float softIncrease, uint32_t* out) {
  constexpr double kWhole = 4503599627370496.0;  // 2^52: from here on every double is whole
  const double s = spacing;
  for (int32_t i = 0; i < count; ++i) {
    const double e = (double(float(first + i)) - centre) * slope + offset;
    const double a = std::fabs(e / s);
    const bool small = a < kWhole;
    // Below 2^52 adding and taking away 2^52 rounds to a whole number; one step down where it
    // rounded up gives the truncation.
    double r = (a + kWhole) - kWhole;
    r = r > a ? r - 1.0 : r;
    r = small ? r : a;
    double g = std::fabs((small ? a - r : 0.0) * s);
    g = g >= s - g ? s - g : g;
    const float mi = float(r);
    const float o = mi * halfIncrease + half;
    const float t = mi * softIncrease + soft;
    double ramp = (1.0 - (g - o) / t) * 65535.0;
    ramp = ramp == ramp ? ramp : 0.0;
    ramp = ramp < 0.0 ? 0.0 : (ramp > 65535.0 ? 65535.0 : ramp);
    uint32_t c = uint32_t(int32_t(ramp));
    // A zero softness is a hard edge: g == o is still inside.
    c = t == 0.0f ? 65535u : c;
    c = g > double(o + t) ? 0u : c;
    c = g < double(o) ? 65535u : c;
    out[i] = c;
  }
}

class OW_Lines : public SourceOperator {
 public:
  OW_Lines(Registry* registry, CArchive* archive, TagList* tags)
      : SourceOperator(registry, archive, tags) {
    fw::DeclareIdentityHeader(*this);
    AddControlPage("First lines");
    m_first = DeclarePage(0x746e65c3, 0x6c676ec1, 0.0,
                          {"LFSp", "LFTh", "LFTI", "LFSo", "LFSI", "LfSp", "LfTh", "LfTI", "LfSo",
                           "LfSI", "LFCR", "LFCG", "LFCB", "LFCA"},
                          1);
    AddControlPage("Last lines");
    m_last = DeclarePage(FourCC("LLCe"), FourCC("LLAn"), 90.0,
                         {"LLSp", "LLTh", "LLTI", "LLSo", "LLSI", "LlSp", "LlTh", "LlTI", "LlSo",
                          "LlSI", "LLCR", "LLCG", "LLCB", "LLCA"},
                         2);
    AddControlPage("Options");
    m_count = AddInput("Number of line sets", TYPE_Number, FourCC("LiNu"), INP_Control,
                       long(CTRL_Slider), INP_Default, 2.0, INP_ShownMin, 1.0, INP_LimitMax,
                       double(kMaxSets), INP_Integer, 1, TAG_DONE);
    m_overlap = AddInput("Overlap", TYPE_Number, FourCC("LiOv"), INP_Control,
                         long(CTRL_ComboBox), INP_Item, "Maximum", INP_Item, "Add", INP_Item,
                         "Multiply", INP_Item, "Screen", TAG_DONE);
    m_subPixel = AddInput("Sub-Pixel", TYPE_Number, FourCC("LiSu"), INP_Control,
                          long(CTRL_ComboBox), INP_Item, "1x1 (None)", INP_Item, "2x2 (1/4th)",
                          INP_Item, "3x3 (1/9th)", INP_Item, "4x4 (1/16th)", INP_Item,
                          "5x5 (1/25th)", INP_Default, 0.0, TAG_DONE);
    m_output = AddOutput("Image", TYPE_Image, ID_Output1, TAG_DONE);
    fw::ReadTrailer(archive);
  }

  void Process(Request* request) override {
    // The field flag holds for this request only, even one that fails.
    struct ClearField {
      int& flag;
      ~ClearField() { flag = 0; }
    } clearField{FieldFlag};
    const int32_t heightValue = TruncToInt(Number(request, HeightInput));
    // Held until published, so a failing request leaves nothing behind.
    std::unique_ptr<Image> result(
        MakeSourceImage(TruncToInt(Number(request, WidthInput)), heightValue));
    m_result = result.get();
    const int32_t width = m_result->Width(), height = m_result->Height();

    const int32_t count = std::clamp(TruncToInt(Number(request, m_count)), 1, kMaxSets);
    m_n = request->IsQuick()
              ? 1
              : std::clamp(TruncToInt(Number(request, m_subPixel) + 1.5), 1, kMaxSubPixel);
    m_r = PixelAspectX / PixelAspectY;
    // A pixel aspect of 0 or less has no proportion: square pixels stand in.
    if (!std::isfinite(m_r) || m_r <= 0.0f) m_r = 1.0f;

    const PageValues first = ReadPage(m_first, request);
    const PageValues last = ReadPage(m_last, request);
    m_sets.assign(size_t(count), LineSet());
    for (int32_t k = 0; k < count; ++k)
      m_sets[size_t(k)] = MakeSet(first, last, count == 1 ? 0.0f : float(k) / float(count - 1),
                                  width, height);
    m_overlapRule = TruncHalfUp(Number(request, m_overlap));

    m_subStart = -float(m_n - 1) / float(2 * m_n);
    for (int32_t a = 0; a < m_n; ++a) m_subStep[a] = float(a) / float(m_n);
    m_row = PickRow(m_overlapRule, m_n);
    DoMultiProcess(request, height);
    std::vector<LineSet>().swap(m_sets);

    if (FieldFlag) {
      m_result->Attributes.Set(IMG_FieldDominance, FieldDominance, 1);
      m_result->YAspect *= 2.0;
      if (FieldDominance != 0) {
        // The field's own full height; a one-line frame has a field of at least one line.
        const int32_t fieldHeight = std::max(std::max(heightValue, 0) / 2, 1);
        m_result->YOffset += 1.0 / (2.0 * fieldHeight);
      }
    }
    request->SetOutputData(m_output, result.release());
  }

  void ProcessChunk(Request*, long index) override { (this->*m_row)(int32_t(index)); }

  void NotifyChanged(Input* input, Parameter* value, double time) override {
    SourceOperator::NotifyChanged(input, value, time);
  }

  uint32_t Save(CArchive* archive, TagList* tags) override {
    return fw::SaveTool<SourceOperator>(this, kIdentity.classId, archive, tags);
  }

 private:
  using RowFunction = void (OW_Lines::*)(int32_t);

  static double Number(Request* request, Input* input) {
    Parameter* value = request->GetInputData(input, 0);
    if (!value || value->DataType() != TYPE_Number) return 0.0;
    return double(*static_cast<::Number*>(value));
  }
  static Point PointValue(Request* request, Input* input) {
    Parameter* value = request->GetInputData(input, 0);
    if (!value || value->DataType() != TYPE_Point) return Point();
    return *static_cast<Point*>(value);
  }

  // A slider shown from 0 up to its limit.
  Input* Slider(const char* label, const char* id, double value, double limit) {
    return AddInput(label, TYPE_Number, FourCCOf(id), INP_Control, long(CTRL_Slider), INP_Default,
                    value, INP_ShownMin, 0.0, INP_LimitMax, limit, TAG_DONE);
  }
  // An "increase with distance" slider: default 0, limit -0.1..0.1.
  Input* IncreaseSlider(const char* label, const char* id) {
    return AddInput(label, TYPE_Number, FourCCOf(id), INP_Control, long(CTRL_Slider), INP_Default,
                    0.0, INP_LimitMin, -0.1, INP_LimitMax, 0.1, TAG_DONE);
  }
  static uint32_t FourCCOf(const char* id) {
    return uint32_t(uint8_t(id[0])) | uint32_t(uint8_t(id[1])) << 8 |
           uint32_t(uint8_t(id[2])) << 16 | uint32_t(uint8_t(id[3])) << 24;
  }

  PageInputs DeclarePage(uint32_t centreId, uint32_t angleId, double angle,
                         const char* const (&ids)[14], long group) {
    PageInputs page;
    page.centre = AddInput("Center", TYPE_Point, centreId, INP_Control, long(CTRL_Offset),
                           INP_ViewControl, long(VIEW_CrossHair), TAG_DONE);
    page.angle = fw::Angle(*this, "Angle", angleId, page.centre).Default(angle);
    page.spacing = Slider("Spacing", ids[0], 0.1, 0.5);
    page.thickness = Slider("Thickness", ids[1], 0.1, 0.5);
    page.thicknessIncrease = IncreaseSlider("Thickness increase with distance", ids[2]);
    page.softness = Slider("Softness", ids[3], 0.05, 0.25);
    page.softnessIncrease = IncreaseSlider("Softness increase", ids[4]);
    page.dotSpacing = Slider("Dot spacing", ids[5], 0.1, 0.5);
    page.dotLength = Slider("Dot length", ids[6], 0.5, 0.5);
    page.dotLengthIncrease = IncreaseSlider("Dot length increase with distance", ids[7]);
    page.dotSoftness = Slider("Dot softness", ids[8], 0.0, 0.25);
    page.dotSoftnessIncrease = IncreaseSlider("Dot softness increase", ids[9]);
    page.colour = fw::DeclareColourGroup(
        *this, {FourCCOf(ids[10]), FourCCOf(ids[11]), FourCCOf(ids[12]), FourCCOf(ids[13])},
        "Color", group, {1.0, 1.0, 1.0, 1.0});
    return page;
  }

  static PageValues ReadPage(const PageInputs& page, Request* request) {
    PageValues v;
    const Point centre = PointValue(request, page.centre);
    v.cx = centre.X;
    v.cy = centre.Y;
    v.angle = float(Number(request, page.angle));
    v.spacing = float(Number(request, page.spacing));
    v.thickness = float(Number(request, page.thickness));
    v.thicknessIncrease = float(Number(request, page.thicknessIncrease));
    v.softness = float(Number(request, page.softness));
    v.softnessIncrease = float(Number(request, page.softnessIncrease));
    v.dotSpacing = float(Number(request, page.dotSpacing));
    v.dotLength = float(Number(request, page.dotLength));
    v.dotLengthIncrease = float(Number(request, page.dotLengthIncrease));
    v.dotSoftness = float(Number(request, page.dotSoftness));
    v.dotSoftnessIncrease = float(Number(request, page.dotSoftnessIncrease));
    v.red = float(Number(request, page.colour.red));
    v.green = float(Number(request, page.colour.green));
    v.blue = float(Number(request, page.colour.blue));
    v.alpha = float(Number(request, page.colour.alpha));
    return v;
  }

  LineSet MakeSet(const PageValues& f, const PageValues& l, float m, int32_t width,
                  int32_t height) const {
    const float u = 1.0f - m, v = m;
    auto mix = [u, v](float first, float last) { return u * first + v * last; };
    LineSet set;
    const float W = float(width);
    set.cx = (double(u) * f.cx + double(v) * l.cx) * width;
    set.cy = (double(u) * f.cy + double(v) * l.cy) * height / m_r;
    set.alpha = float(mix(f.angle, l.angle) * kDegToRad);

    const float S = mix(f.spacing, l.spacing), T = mix(f.thickness, l.thickness);
    set.o0 = W * S * T;
    set.o1 = mix(f.thicknessIncrease, l.thicknessIncrease) * S * W;
    set.t0 = mix(f.softness, l.softness) * S * W;
    set.t1 = mix(f.softnessIncrease, l.softnessIncrease) * S * W;
    set.s = W * S;
    // A spacing of 0 leaves no room between lines: the set covers everything.
    set.linesSolid = (T >= 0.5f && set.o1 >= 0.0f) || set.s == 0.0f;

    const float D = mix(f.dotSpacing, l.dotSpacing), P = mix(f.dotLength, l.dotLength);
    set.p0 = W * D * P;
    set.p1 = mix(f.dotLengthIncrease, l.dotLengthIncrease) * D * W;
    set.q0 = mix(f.dotSoftness, l.dotSoftness) * D * W;
    set.q1 = mix(f.dotSoftnessIncrease, l.dotSoftnessIncrease) * D * W;
    set.d = W * D;
    set.dotsSolid = (P >= 0.5f && set.p1 >= 0.0f) || set.d == 0.0f;

    // Colours beyond 0..1 are held to the channel range the blending works in.
    auto channel = [u, v](float first, float last) {
      return std::clamp(TruncToInt((v * last + u * first) * 65535.0), 0, 65535);
    };
    set.colour.Red = channel(f.red, l.red);
    set.colour.Green = channel(f.green, l.green);
    set.colour.Blue = channel(f.blue, l.blue);
    set.colour.Alpha = channel(f.alpha, l.alpha);

    const double cosA = std::cos(double(set.alpha)), sinA = std::sin(double(set.alpha));
    set.alongX = cosA;
    set.alongY = -sinA;
    set.acrossX = sinA;
    set.acrossY = cosA;
    return set;
  }

  // Coverage of set `set` at (x, y); `colour` gets the covered colour when it is not 0.
  static uint32_t Cover(const LineSet& set, double qx, double qyAcross, double qyAlong,
                        Pixel& colour) {
    uint32_t cov = 65535u;
    if (!set.linesSolid) {
      const double e = qx * set.acrossX + qyAcross;
      cov = BandCoverage(e, set.s, set.o0, set.o1, set.t0, set.t1);
      if (cov == 0) return 0;
    }
    if (!set.dotsSolid) {
      const double e2 = qx * set.alongX + qyAlong;
      const uint32_t w = BandCoverage(e2, set.d, set.p0, set.p1, set.q0, set.q1);
      cov = Scale16(cov, w);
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
    if constexpr (Rule == kMaximum) return int32_t(std::max(a, b));
    else if constexpr (Rule == kAdd) return int32_t(std::min(a + b, 65535u));
    else if constexpr (Rule == kMultiply) return int32_t(Scale16(a, b));
    else if constexpr (Rule == kScreen) return int32_t(65535u - Scale16(65535u - a, 65535u - b));
    else return out;
  }

  // Set k's sample at column i and its coverage (the sum of the points' coverages).
  uint32_t SampleSet(const LineSet& set, int32_t k, int32_t i, int32_t n,
                     const double (&across)[kMaxSubPixel][kMaxSets],
                     const double (&along)[kMaxSubPixel][kMaxSets], Pixel& sample) const {
    if (n == 1) {
      const uint32_t coverage =
          Cover(set, double(float(i)) - set.cx, across[0][k], along[0][k], sample);
      if (coverage == 0) sample = Pixel();
      return coverage;
    }
    uint32_t coverage = 0, red = 0, green = 0, blue = 0, alpha = 0;
    const float xi = float(i) + m_subStart;
    for (int32_t a = 0; a < n; ++a) {
      const double qx = double(xi + m_subStep[a]) - set.cx;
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
  void Row(int32_t j) {
    const int32_t width = m_result->Width();
    const int32_t count = int32_t(m_sets.size());
    const LineSet* sets = m_sets.data();
    const int32_t n = N > 0 ? N : m_n;
    // Each sub-row's y terms of both projections, per set, computed once for the row.
    double across[kMaxSubPixel][kMaxSets], along[kMaxSubPixel][kMaxSets];
    for (int32_t b = 0; b < n; ++b) {
      const float y = n == 1 ? float(j) : float(j) + m_subStart + m_subStep[b];
      for (int32_t k = 0; k < count; ++k) {
        const double qy = double(y / m_r) - sets[k].cy;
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
      fixed[k] = std::isfinite(set.cx) && (set.linesSolid || set.acrossX == 0.0) &&
                 (set.dotsSolid || set.alongX == 0.0);
      if (fixed[k]) fixedCoverage[k] = SampleSet(set, k, 0, n, across, along, fixedSample[k]);
    }
    uint16_t* out = m_result->OverwriteRow(j);
    if constexpr (N == 1) {
      OneSampleRow<Rule>(out, width, across[0], along[0], fixed, fixedCoverage);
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
          coverage = SampleSet(sets[k], k, i, n, across, along, sample);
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
  void OneSampleRow(uint16_t* out, int32_t width, const double (&across)[kMaxSets],
                    const double (&along)[kMaxSets], const bool (&fixed)[kMaxSets],
                    const uint32_t (&fixedCoverage)[kMaxSets]) const {
    constexpr int32_t kBlock = 256;
    const int32_t count = int32_t(m_sets.size());
    const LineSet* sets = m_sets.data();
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
                channel[i] =
                    uint32_t(CombineChannel<Rule>(int32_t(channel[i]), int32_t(sample)));
          }
          continue;
        }
        if (set.linesSolid) {
          std::fill_n(cov, run, 65535u);
        } else {
          BandCoverageRun(first, run, set.cx, set.acrossX, across[k], set.s, set.o0, set.o1,
                          set.t0, set.t1, cov);
        }
        if (!set.dotsSolid) {
          BandCoverageRun(first, run, set.cx, set.alongX, along[k], set.d, set.p0, set.p1,
                          set.q0, set.q1, dots);
          for (int32_t i = 0; i < run; ++i) cov[i] = Scale16(cov[i], dots[i]);
        }
        for (int c = 0; c < 4; ++c) {
          uint32_t* channel = result[c];
          if (k == 0) {
            for (int32_t i = 0; i < run; ++i) channel[i] = Scale16(cov[i], colour[c]);
          } else {
            // A set that covers nothing here is left out of the combination.
            for (int32_t i = 0; i < run; ++i) {
              const uint32_t combined = uint32_t(CombineChannel<Rule>(
                  int32_t(channel[i]), int32_t(Scale16(cov[i], colour[c]))));
              channel[i] = cov[i] != 0 ? combined : channel[i];
            }
          }
        }
      }
      for (int32_t i = 0; i < run; ++i, out += Image::PixelStep())
        for (int c = 0; c < 4; ++c) out[c] = uint16_t(result[c][i]);
    }
  }

  template <int Rule>
  static RowFunction PickSamples(int32_t n) {
    return n == 1 ? &OW_Lines::Row<Rule, 1> : &OW_Lines::Row<Rule, 0>;
  }
  // Rules beyond the list keep the first set's sample.
  static RowFunction PickRow(int32_t rule, int32_t n) {
    switch (rule) {
      case kMaximum: return PickSamples<kMaximum>(n);
      case kAdd: return PickSamples<kAdd>(n);
      case kMultiply: return PickSamples<kMultiply>(n);
      case kScreen: return PickSamples<kScreen>(n);
      default: return PickSamples<-1>(n);
    }
  }

  PageInputs m_first;
  PageInputs m_last;
  Input* m_count;
  Input* m_overlap;
  Input* m_subPixel;
  Output* m_output;

  Image* m_result = nullptr;
  std::vector<LineSet> m_sets;
  int32_t m_n = 1;
  float m_r = 1.0f;
  int32_t m_overlapRule = kMaximum;
  float m_subStart = 0.0f;
  float m_subStep[kMaxSubPixel] = {};
  RowFunction m_row = nullptr;
};

fw::ToolRegistration<OW_Lines> gRegistration(kIdentity, fw::kRegFlag2A | fw::kRegFlag2B | fw::kRegFlag2C | fw::kRegSource);

}  // namespace
