// Gradient: a two-colour linear, radial or spotlight ramp merged with, added to or subtracted
// from the background image, channel by channel (docs/generators.md).
#include <cmath>
#include <limits>
#include <vector>

#include "framework/ImageTool.h"
#include "framework/PickCase.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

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

enum Shape : int32_t { kLinear = 0, kRadial = 1, kLight = 2 };
enum Combine : int32_t { kMerge = 0, kAdd = 1, kSubtract = 2 };

// The ramp's values, fixed for one request.
struct Ramp {
  fw::ChannelFlags channels;
  int32_t shape = kLinear;
  int32_t combine = kMerge;
  float aspect = 1.0f;
  float sx = 0, sy = 0, ex = 0, ey = 0;
  float offset = 0, midpoint = 0.5f;
  float lightZ = 0, coneAngle = 0, distanceFade = 0, angleFade = 0;
  Pixel start, end;
  float startT = 0, endT = 0;
  float length = 0, length2 = 0;
  // Add and Subtract move the source by (colour − addOffset) × addScale.
  float addScale = 1;
  int32_t addOffset = 0;
  // Derived once so that no pixel repeats them.
  float span = 0.00001f;       // h, floored
  float startRun = 0.00001f;   // l = 1 - start offset, floored
  float z2 = 0;                // Z²
  float rootV = 0;             // √v of the light's axis
  bool endEverywhere = false;  // a linear ramp of length 0
  float endLimit = 0;          // g beyond this takes the end: L², or -inf when endEverywhere
  // Light: a cosine below this puts the ray's angle (by far more than the library's error)
  // past the cone's edge; -inf where no cosine can.
  double outsideCosine = -std::numeric_limits<double>::infinity();
};

// Start and end colours and channel switches in memory order: blue, green, red, alpha.
struct ChannelTable {
  float start[4], end[4];
  uint16_t keep[4];  // 0xffff where the channel is written, 0 where the source stays
};

struct Params;
using RowFunction = void (*)(const Params&, const Image&, Image&, int32_t);

// Everything the rows read, fixed for one request.
struct Params {
  Ramp ramp;
  std::vector<float> columns;  // x = i ÷ width of every column
  ChannelTable table{};
  RowFunction row = nullptr;  // the row of the request's shape and combine rule
};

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
    params.row = PickRow(p.shape, p.combine);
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
  // Pixels per block of the two passes of a row; the block's weights live on the stack.
  static constexpr int32_t kBlock = 256;
  struct RowTerms {
    float linear, radial, lightDy2, lightC;
  };

  // The start weight m from the raw coordinate g (inside the ramp), before the light's fades.
  template <int Shape>
  static float StartWeight(const Ramp& p, float g) {
    const float u = Shape == kLinear   ? (p.length == 0.0f ? 1000000.0f : g / p.length)
                    : Shape == kRadial ? (g == 0.0f ? 0.0f : std::sqrt(g))
                    : Shape == kLight  ? g
                                       : 0.0f;
    const float raw = (1.0f - u / p.span) / p.startRun;
    const float bent = 2.0f * (1.0f - p.midpoint) * raw + (2.0f * p.midpoint - 1.0f) * raw * raw;
    return raw > 1.0f ? 1.0f : (p.midpoint != 0.5f ? bent : raw);
  }

  // The start weight of each pixel of a block of one row. Before the ramp the weight is 1 and
  // past it 0, which makes the colour and transparency blends below give exactly the start or
  // the end values; so every pixel takes the same branch-free path.
  template <int Shape>
  static void Weights(const Params& params, int32_t first, int32_t count, const RowTerms& row,
                      float* weights) {
    // A copy of its own, so the compiler knows the stores below cannot change it and keeps
    // the values in registers: that is what lets these loops vectorise.
    const Ramp p = params.ramp;
    const float* xs = params.columns.data() + first;
    // The raw coordinate g (and for Light the distance d) first, then the weights: the light's
    // angle needs a library call per pixel, which would keep the rest from vectorising.
    float gs[kBlock], ds[kBlock];
    for (int32_t i = 0; i < count; ++i) {
      const float x = xs[i];
      if constexpr (Shape == kLinear) {
        gs[i] = (p.ex - p.sx) * (x - p.sx) + row.linear;
      } else if constexpr (Shape == kRadial) {
        gs[i] = (x - p.sx) * (x - p.sx) + row.radial;
      } else if constexpr (Shape == kLight) {
        const float dxE = x - p.ex;
        // Summed in the order of docs/generators.md, Z² + (x − ex)² + (y − ey)²: in single
        // precision another order differs in the last bit on some pixels.
        float r = p.z2 + dxE * dxE + row.lightDy2;
        r = r <= 0.00001f ? 0.00001f : r;
        const float d = std::sqrt(r);
        float cs = (p.z2 + dxE * (p.sx - p.ex) + row.lightC) / (p.rootV * d);
        cs = cs < -1.0f ? -1.0f : (cs > 1.0f ? 1.0f : cs);
        ds[i] = d;
        gs[i] = cs;  // the cosine for now; its angle below
      } else {
        gs[i] = 0.0f;
      }
    }
    if constexpr (Shape == kLight)
      for (int32_t i = 0; i < count; ++i) {
        const float cs = gs[i];
        // Well outside the cone the angle only decides that the pixel takes the end: any
        // value past the cone's edge does the same, without the library call.
        if (double(cs) < p.outsideCosine) {
          gs[i] = std::numeric_limits<float>::infinity();
          continue;
        }
        gs[i] = std::atan2(std::sqrt((1.0f + cs) * (1.0f - cs)), cs);
      }
    for (int32_t i = 0; i < count; ++i) {
      const float g = gs[i];
      weights[i] = StartWeight<Shape>(p, g < 0.0f ? 0.0f : g);
    }
    if constexpr (Shape == kLight) {
      // The fades, in this order, each a loop of its own so that neither holds up the other.
      if (p.distanceFade > 0.00001f) {
        // d is at least √0.00001, so a reach of 0 gives 0 before its division matters.
        const float reach = 1.0f / p.distanceFade - 1.0f;
        for (int32_t i = 0; i < count; ++i) {
          const float d = ds[i];
          weights[i] = d > reach ? 0.0f : weights[i] * (1.0f - d / reach);
        }
      }
      if (p.angleFade != 0.0f)
        for (int32_t i = 0; i < count; ++i) {
          const float d = ds[i];
          const float a = d == 0.0f ? 1000000.0f : p.lightZ / d;
          weights[i] = weights[i] * ((a - 1.0f) * p.angleFade + 1.0f);
        }
    }
    for (int32_t i = 0; i < count; ++i) {
      const float g = gs[i];
      weights[i] = g > p.endLimit ? 0.0f : (g < 0.0f ? 1.0f : weights[i]);
    }
  }

  // The four channels of a pixel are combined side by side (blue, green, red, alpha, as they
  // lie in memory); a channel whose switch is off keeps the source value.
  template <int Mode>
  static void CombinePixels(const Params& p, uint16_t* out, const uint16_t* in, int32_t count,
                            const float* weights, const float* transparency) {
    const ChannelTable& table = p.table;
    const float k = p.ramp.addScale;
    const int32_t q = p.ramp.addOffset;
    for (int32_t i = 0; i < count; ++i) {
      const float m = weights[i], t = transparency[i];
      for (int c = 0; c < 4; ++c) {
        const int32_t colour = TruncFloatToInt(table.end[c] * (1.0f - m) + table.start[c] * m);
        const uint16_t raw = in[4 * i + c];
        const float source = float(raw);
        float v;
        if constexpr (Mode == kMerge) {
          v = float(colour) * (1.0f - t) + source * t;
        } else {
          // The difference in float: exact for every channel value, and no integer overflow
          // for colours typed far out of range.
          const float delta = (float(colour) - float(q)) * (k * (1.0f - t));
          v = Mode == kAdd ? source + delta : source - delta;
        }
        // Add and Subtract clamp by definition; Merge is clamped here as the host clamps any
        // channel on write.
        v = v < 0.0f ? 0.0f : (v > 65535.0f ? 65535.0f : v);
        const uint16_t value = uint16_t(TruncFloatToInt(v));
        out[4 * i + c] = uint16_t((value & table.keep[c]) | (raw & ~table.keep[c]));
      }
    }
  }

#if defined(__SSE2__)
  // CombinePixels with the four channels of a pixel in the four lanes of one vector, two pixels
  // a step: the same operations in the same order on each channel, so the same bytes. The
  // selects of the scalar form become max and min, which pick the bound for NaN as the
  // truncation's NaN rule (to 0) needs; an odd last pixel goes through CombinePixels.
  template <int Mode>
  static void CombinePixelsVector(const Params& p, uint16_t* out, const uint16_t* in, int32_t count,
                                  const float* weights, const float* transparency) {
    const ChannelTable& table = p.table;
    const __m128 start = _mm_loadu_ps(table.start), end = _mm_loadu_ps(table.end);
    const __m128 one = _mm_set1_ps(1.0f), zero = _mm_setzero_ps(), top = _mm_set1_ps(65535.0f);
    const __m128 low = _mm_set1_ps(-2147483648.0f), high = _mm_set1_ps(2147483520.0f);
    const __m128 qv = _mm_set1_ps(float(p.ramp.addOffset)), kv = _mm_set1_ps(p.ramp.addScale);
    const auto keep16 = [&](int c) { return short(table.keep[c]); };
    const __m128i keep = _mm_set_epi16(keep16(3), keep16(2), keep16(1), keep16(0), keep16(3),
                                       keep16(2), keep16(1), keep16(0));
    const __m128i zeroI = _mm_setzero_si128();
    const __m128i bias32 = _mm_set1_epi32(32768);
    const __m128i bias16 = _mm_set1_epi16(short(-32768));
    const auto pixel = [&](float weight, float see, __m128i raw) {
      const __m128 m = _mm_set1_ps(weight), t = _mm_set1_ps(see);
      __m128 colour = _mm_add_ps(_mm_mul_ps(end, _mm_sub_ps(one, m)), _mm_mul_ps(start, m));
      colour = _mm_and_ps(colour, _mm_cmpord_ps(colour, colour));
      colour = _mm_min_ps(_mm_max_ps(colour, low), high);
      const __m128 colourValue = _mm_cvtepi32_ps(_mm_cvttps_epi32(colour));
      const __m128 source = _mm_cvtepi32_ps(raw);
      __m128 v;
      if constexpr (Mode == kMerge) {
        v = _mm_add_ps(_mm_mul_ps(colourValue, _mm_sub_ps(one, t)), _mm_mul_ps(source, t));
      } else {
        const __m128 delta =
            _mm_mul_ps(_mm_sub_ps(colourValue, qv), _mm_mul_ps(kv, _mm_sub_ps(one, t)));
        v = Mode == kAdd ? _mm_add_ps(source, delta) : _mm_sub_ps(source, delta);
      }
      v = _mm_min_ps(_mm_max_ps(v, zero), top);
      return _mm_sub_epi32(_mm_cvttps_epi32(v), bias32);
    };
    int32_t i = 0;
    for (; i + 2 <= count; i += 2) {
      const __m128i raw = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 4 * i));
      const __m128i first = pixel(weights[i], transparency[i], _mm_unpacklo_epi16(raw, zeroI));
      const __m128i second =
          pixel(weights[i + 1], transparency[i + 1], _mm_unpackhi_epi16(raw, zeroI));
      const __m128i values = _mm_xor_si128(_mm_packs_epi32(first, second), bias16);
      const __m128i merged = _mm_or_si128(_mm_and_si128(values, keep), _mm_andnot_si128(keep, raw));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * i), merged);
    }
    if (i < count)
      CombinePixels<Mode>(p, out + 4 * i, in + 4 * i, count - i, weights + i, transparency + i);
  }
#endif

  template <int Shape, int Mode>
  static void ShapeRow(const Params& params, const Image& source, Image& result, int32_t j) {
    const Ramp& p = params.ramp;
    const int32_t width = source.Width();
    const uint16_t* in = source.Row(j);
    uint16_t* out = result.OverwriteRow(j);
    const float y = float(j) * (p.aspect / float(source.Height()));
    // The parts of g that depend only on the row.
    RowTerms row;
    const float dyS = y - p.sy, dyE = y - p.ey;
    row.linear = (p.ey - p.sy) * dyS;
    row.radial = dyS * dyS;
    row.lightDy2 = dyE * dyE;
    row.lightC = dyE * (p.sy - p.ey);
    float weights[kBlock], transparency[kBlock];
    const float startT = p.startT, endT = p.endT;
    for (int32_t first = 0; first < width; first += kBlock) {
      const int32_t count = std::min(kBlock, width - first);
      Weights<Shape>(params, first, count, row, weights);
      for (int32_t i = 0; i < count; ++i)
        transparency[i] = endT * (1.0f - weights[i]) + startT * weights[i];
      const size_t at = size_t(first) * Image::PixelStep();
#if defined(__SSE2__)
      CombinePixelsVector<Mode>(params, out + at, in + at, count, weights, transparency);
#else
      CombinePixels<Mode>(params, out + at, in + at, count, weights, transparency);
#endif
    }
  }

  // Unknown shapes evaluate to g = 0 and unknown combine rules leave the source as it is.
  static RowFunction PickRow(int32_t shape, int32_t combine) {
    return fw::PickCase<3>(shape, [combine](auto s) {
      return fw::PickCase<3>(combine, [](auto c) -> RowFunction {
        if constexpr (c.value < 0)
          return &OW_Gradient::CopyRow;
        else
          return &OW_Gradient::ShapeRow<decltype(s)::value, c.value>;
      });
    });
  }
  static void CopyRow(const Params&, const Image& source, Image& result, int32_t j) {
    std::copy_n(source.Row(j), size_t(source.Width()) * Image::PixelStep(), result.OverwriteRow(j));
  }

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
