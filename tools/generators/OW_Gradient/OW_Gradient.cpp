// Gradient: a two-colour linear, radial or spotlight ramp merged with, added to or subtracted
// from the background image, channel by channel.
#include <cmath>
#include <memory>
#include <limits>
#include <vector>

#include "framework/Tool.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr fw::ToolIdentity kIdentity{
    "OW_Gradient", "Gradient", "Gra",
    "Creation of gradients: linear, radial and spotlight shapes can be created an combined with "
    "the background image",
    0x802a001f, 7001};

constexpr double kDegToRad = 0.017453292519943295;
// The three words of the range slider's caption, 19 blanks between each pair.
constexpr const char* kRangeLabel =
    "Negative                   signed                   full";

enum Shape : int32_t { kLinear = 0, kRadial = 1, kLight = 2 };
enum Combine : int32_t { kMerge = 0, kAdd = 1, kSubtract = 2 };

// Everything the rows read, fixed by the process entry for one request.
struct Params {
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
  float k = 1;
  int32_t q = 0;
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

class OW_Gradient : public ThreadedOperator {
 public:
  OW_Gradient(Registry* registry, CArchive* archive, TagList* tags)
      : ThreadedOperator(registry, archive, tags) {
    fw::DeclareIdentityHeader(*this);
    AddControlPage("Gradient");
    m_channels.red = CheckBox("Red", ID_ChannelRed, 1.0, 4);
    m_channels.green = CheckBox("Green", ID_ChannelGreen, 1.0, 4);
    m_channels.blue = CheckBox("Blue", ID_ChannelBlue, 1.0, 4);
    m_channels.alpha = CheckBox("Alpha", ID_ChannelAlpha, 0.0, 4);
    m_type = AddInput("Type", TYPE_Number, FourCC("cTyp"), INP_Control, long(CTRL_ComboBox),
                      INP_Item, "Linear", INP_Item, "Radial", INP_Item, "Light", INP_Default, 0.0,
                      INP_Reacts, 1, INP_ReactsToo, 1, TAG_DONE);
    m_combine = AddInput("Combine", TYPE_Number, FourCC("cCom"), INP_Control,
                         long(CTRL_ComboBox), INP_Item, "Merge", INP_Item, "Add", INP_Item,
                         "Subtract", INP_Default, 0.0, INP_Reacts, 1, INP_ReactsToo, 1, TAG_DONE);
    m_range = Slider(kRangeLabel, FourCC("sCom"), 1.0, 1.0);
    m_start = AddInput("Start", TYPE_Point, FourCC("oSta"), INP_Control, long(CTRL_Offset),
                       INP_ViewControl, long(VIEW_CrossHair), INP_DefaultX, 0.25, INP_DefaultY,
                       0.5, TAG_DONE);
    m_end = AddInput("End", TYPE_Point, FourCC("oEnd"), INP_Control, long(CTRL_Offset),
                     INP_ViewControl, long(VIEW_Point), INP_DefaultX, 0.75, INP_DefaultY, 0.5,
                     INP_Bound0, m_start, TAG_DONE);
    m_startOffset = Slider("Start offset", FourCC("sStO"), 0.0, 1.0);
    m_midpoint = Slider("Midpoint", FourCC("GrMi"), 0.5, 1.0);
    m_relative = CheckBox("End relative to start position", FourCC("cRel"), 0.0, 1);
    m_lightZ = Slider("Light Z distance", FourCC("sLiD"), 0.5, 1.0);
    m_coneAngle = Slider("Light cone angle", FourCC("sLiC"), 30.0, 180.0);
    m_distanceFade = Slider("Light fade with distance", FourCC("sLiF"), 0.0, 1.0);
    m_angleFade = Slider("Light fade with angle", FourCC("sLiA"), 0.0, 1.0);

    AddControlPage("Colors");
    m_startColour = fw::DeclareColourGroup(
        *this, {FourCC("CSRd"), FourCC("CSGn"), FourCC("CSBl"), FourCC("CSAl")}, "Start Color", 1,
        {1.0, 1.0, 1.0, 1.0});
    m_startTransparency = Slider("Start Transparency", FourCC("sStT"), 0.0, 1.0);
    m_endColour = fw::DeclareColourGroup(
        *this, {FourCC("CERd"), FourCC("CEGn"), FourCC("CEBl"), FourCC("CEAl")}, "End Color", 2,
        {0.0, 0.0, 0.0, 0.0});
    m_endTransparency = Slider("End Transparency", FourCC("sEnT"), 0.0, 1.0);
    m_image = AddInput("Image", TYPE_Image, ID_Image1, INP_MainImage, -1, TAG_DONE);
    m_output = AddOutput("Image", TYPE_Image, ID_Output1, TAG_DONE);
    fw::ReadTrailer(archive);
  }

  void Process(Request* request) override {
    m_source = fw::ReadImage(m_image, request);
    if (!m_source) return;
    // Held until published, so a failing request leaves nothing behind.
    std::unique_ptr<Image> result(NewImage(IMG_Template, m_source, TAG_DONE));
    m_result = result.get();
    ReadParams(request);

    // Column positions x = i / width, shared by every row.
    const int32_t width = m_source->Width();
    m_columns.resize(size_t(width));
    for (int32_t i = 0; i < width; ++i) m_columns[size_t(i)] = float(i) / float(width);
    const Params& p = m_p;
    m_table = {{float(p.start.Blue), float(p.start.Green), float(p.start.Red), float(p.start.Alpha)},
               {float(p.end.Blue), float(p.end.Green), float(p.end.Red), float(p.end.Alpha)},
               {Mask(p.channels.blue), Mask(p.channels.green), Mask(p.channels.red),
                Mask(p.channels.alpha)}};
    m_row = PickRow(m_p.shape, m_p.combine);
    DoMultiProcess(request, m_source->Height());
    std::vector<float>().swap(m_columns);
    m_output->Set(request, result.release());
  }

  void ProcessChunk(Request*, long index) override { (this->*m_row)(int32_t(index)); }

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
    ThreadedOperator::NotifyChanged(input, value, time);
  }

  uint32_t Save(CArchive* archive, TagList* tags) override {
    return fw::SaveTool<ThreadedOperator>(this, kIdentity.classId, archive, tags);
  }

 private:
  using RowFunction = void (OW_Gradient::*)(int32_t);
  static uint16_t Mask(int32_t on) { return on ? 0xffff : 0; }
  // Pixels per block of the two passes of a row; the block's weights live on the stack.
  static constexpr int32_t kBlock = 256;
  struct RowTerms {
    float linear, radial, lightDy2, lightC;
  };
  // Start and end colours and channel switches in memory order: blue, green, red, alpha.
  struct ChannelTable {
    float start[4], end[4];
    uint16_t keep[4];  // 0xffff where the channel is written, 0 where the source stays
  };

  Input* CheckBox(const char* label, uint32_t id, double value, long width) {
    return AddInput(label, TYPE_Number, id, INP_Control, long(CTRL_CheckBox), INP_Default, value,
                    INP_Width, width, TAG_DONE);
  }
  Input* Slider(const char* label, uint32_t id, double value, double shownMax) {
    return AddInput(label, TYPE_Number, id, INP_Control, long(CTRL_Slider), INP_Default, value,
                    INP_ShownMin, 0.0, INP_ShownMax, shownMax, TAG_DONE);
  }
  static Point ReadPoint(Input* input, Request* request) {
    Parameter* value = input->GetValue(request, 0);
    if (!value || value->DataType() != TYPE_Point) return Point();
    return *static_cast<Point*>(value);
  }

  void ReadParams(Request* request) {
    Params& p = m_p;
    p.channels = fw::ReadChannelFlags(m_channels, request);
    p.shape = TruncToInt(fw::ReadNumber(m_type, request));
    p.combine = TruncToInt(fw::ReadNumber(m_combine, request));
    const float s = float(fw::ReadNumber(m_range, request));
    const int32_t width = m_source->Width(), height = m_source->Height();
    // An image without pixels has no proportion; 1 keeps every later value finite.
    p.aspect = width > 0 && height > 0
                   ? float(height * (m_source->YAspect / m_source->XAspect) / width)
                   : 1.0f;
    if (!std::isfinite(p.aspect)) p.aspect = 1.0f;
    const Point start = ReadPoint(m_start, request);
    const Point end = ReadPoint(m_end, request);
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
    p.k = s <= 0.5f ? 1.0f + 2.0f * s : 3.0f - 2.0f * s;
    p.q = TruncToInt((1.0f - s) * 65535.0);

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
    p.outsideCosine = -std::numeric_limits<double>::infinity();
    if (p.shape == kLight) {
      if (p.length2 < 0.0f) p.outsideCosine = std::numeric_limits<double>::infinity();
      else if (edge < 3.14159) p.outsideCosine = std::cos(edge);
    }
  }

  // The start weight m from the raw coordinate g (inside the ramp), before the light's fades.
  template <int Shape>
  static float StartWeight(const Params& p, float g) {
    float u;
    if constexpr (Shape == kLinear) u = p.length == 0.0f ? 1000000.0f : g / p.length;
    else if constexpr (Shape == kRadial) u = g == 0.0f ? 0.0f : std::sqrt(g);
    else if constexpr (Shape == kLight) u = g;
    else u = 0.0f;
    const float raw = (1.0f - u / p.span) / p.startRun;
    const float bent = 2.0f * (1.0f - p.midpoint) * raw + (2.0f * p.midpoint - 1.0f) * raw * raw;
    return raw > 1.0f ? 1.0f : (p.midpoint != 0.5f ? bent : raw);
  }

  // The start weight of each pixel of a block of one row. Before the ramp the weight is 1 and
  // past it 0, which makes the colour and transparency blends below give exactly the start or
  // the end values; so every pixel takes the same branch-free path.
  template <int Shape>
  void Weights(int32_t first, int32_t count, const RowTerms& row, float* weights) const {
    // A copy of its own, so the compiler knows the stores below cannot change it and keeps
    // the values in registers: that is what lets these loops vectorise.
    const Params p = m_p;
    const float* xs = m_columns.data() + first;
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
        // Summed in the definition's order, Z² + (x − ex)² + (y − ey)²: in single precision
        // another order differs in the last bit on some pixels.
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
  static void CombinePixels(uint16_t* out, const uint16_t* in, int32_t count,
                            const float* weights, const float* transparency,
                            const ChannelTable& table, float k, int32_t q) {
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
  static void CombinePixelsVector(uint16_t* out, const uint16_t* in, int32_t count,
                                  const float* weights, const float* transparency,
                                  const ChannelTable& table, float k, int32_t q) {
    const __m128 start = _mm_loadu_ps(table.start), end = _mm_loadu_ps(table.end);
    const __m128 one = _mm_set1_ps(1.0f), zero = _mm_setzero_ps(), top = _mm_set1_ps(65535.0f);
    const __m128 low = _mm_set1_ps(-2147483648.0f), high = _mm_set1_ps(2147483520.0f);
    const __m128 qv = _mm_set1_ps(float(q)), kv = _mm_set1_ps(k);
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
      const __m128i merged =
          _mm_or_si128(_mm_and_si128(values, keep), _mm_andnot_si128(keep, raw));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * i), merged);
    }
    if (i < count)
      CombinePixels<Mode>(out + 4 * i, in + 4 * i, count - i, weights + i, transparency + i,
                          table, k, q);
  }
#endif

  template <int Shape, int Mode>
  void Row(int32_t j) {
    const Params& p = m_p;
    const int32_t width = m_source->Width();
    const uint16_t* in = m_source->Row(j);
    uint16_t* out = m_result->OverwriteRow(j);
    const float y = float(j) * (p.aspect / float(m_source->Height()));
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
      Weights<Shape>(first, count, row, weights);
      for (int32_t i = 0; i < count; ++i)
        transparency[i] = endT * (1.0f - weights[i]) + startT * weights[i];
      const size_t at = size_t(first) * Image::PixelStep();
#if defined(__SSE2__)
      CombinePixelsVector<Mode>(out + at, in + at, count, weights, transparency, m_table, p.k,
                                p.q);
#else
      CombinePixels<Mode>(out + at, in + at, count, weights, transparency, m_table, p.k, p.q);
#endif
    }
  }

  // Unknown shapes evaluate to g = 0 and unknown combine rules leave the source as it is.
  template <int Shape>
  static RowFunction PickCombine(int32_t combine) {
    switch (combine) {
      case kMerge: return &OW_Gradient::Row<Shape, kMerge>;
      case kAdd: return &OW_Gradient::Row<Shape, kAdd>;
      case kSubtract: return &OW_Gradient::Row<Shape, kSubtract>;
      default: return &OW_Gradient::CopyRow;
    }
  }
  static RowFunction PickRow(int32_t shape, int32_t combine) {
    switch (shape) {
      case kLinear: return PickCombine<kLinear>(combine);
      case kRadial: return PickCombine<kRadial>(combine);
      case kLight: return PickCombine<kLight>(combine);
      default: return PickCombine<-1>(combine);
    }
  }
  void CopyRow(int32_t j) {
    std::copy_n(m_source->Row(j), size_t(m_source->Width()) * Image::PixelStep(),
                m_result->OverwriteRow(j));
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
  Input* m_image;
  Output* m_output;

  Image* m_source = nullptr;
  Image* m_result = nullptr;
  Params m_p;
  std::vector<float> m_columns;
  ChannelTable m_table{};
  RowFunction m_row = nullptr;
};

fw::ToolRegistration<OW_Gradient> gRegistration(kIdentity);

}  // namespace
