// Dither: reduces the chosen channels to fewer bits, spreading the rounding error as a pattern
// (none, an ordered matrix, a carry along the row, or Floyd & Steinberg diffusion), in any of
// the host's colour spaces. The quantiser and the error rules are defined on the tool's page,
// docs/colour-tools.md.
#include "Dither.h"
#include "framework/ColourSpace.h"
#include "framework/ImageTool.h"

namespace {

using namespace dither;

constexpr fw::ToolIdentity kIdentity{
    "OW_Dither",
    "Dither",
    "Dtr",
    "This dither tool reduces the number of bits for each color channel and creates a 'logical "
    "noise' doing it",
    0x802a0020,
    9000};

constexpr uint32_t kSpace = FourCC("cSpa"), kBits = FourCC("sBit"), kMethod = FourCC("cMet"),
                   kMatrix = FourCC("sMet"), kMultiplier = FourCC("sFac");

// Threshold matrices for sizes 3, 4 and 5, entries 1..n², each in the corner of a 5 × 5 block.
constexpr int32_t kMatrices[3][5][5] = {
    {{3, 7, 5, 0, 0}, {6, 1, 2, 0, 0}, {9, 4, 8, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
    {{1, 9, 3, 11, 0}, {13, 5, 15, 7, 0}, {4, 12, 2, 10, 0}, {16, 8, 14, 6, 0}, {0, 0, 0, 0, 0}},
    {{22, 11, 18, 15, 24},
     {16, 3, 7, 5, 10},
     {21, 6, 1, 2, 19},
     {13, 9, 4, 8, 14},
     {25, 17, 20, 12, 23}},
};

// The bounds the tool holds its whole-number inputs to: the quantiser needs at least one bit
// and at most 16, the matrices exist for 3, 4 and 5. The multiplier's slider stops at 5; the
// same bound below keeps a negative multiplier from scaling the error beyond all measure.
constexpr int32_t kMinBits = 1, kMaxBits = 16, kMinMatrix = 3, kMaxMatrix = 5;
constexpr float kMaxMultiplier = 5.0f;
constexpr int32_t kValues = 65536, kTableChunks = 16;

int32_t MethodOf(double value) {
  return std::clamp(TruncToInt(value), int32_t(kNone), int32_t(kFloydSteinberg));
}

class OW_Dither : public fw::ImageTool<OW_Dither, Params> {
 public:
  OW_Dither(Registry* registry, CArchive* archive, TagList* tags)
      : ImageTool(registry, archive, tags, kIdentity) {
    m_space = fw::SpaceChoice(*this, "Color space", kSpace).Default(0.0).Reacts();
    m_channels = fw::DeclareChannelBoxes(*this);
    m_bits = fw::Slider(*this, "Output bits for each channel", kBits)
                 .Default(8.0)
                 .Shown(1.0, 16.0)
                 .Integer()
                 .Steps(17);
    m_method = fw::Choice(*this, "Dither method", kMethod,
                          {"None", "Ordered dithering", "Simple error distribution",
                           "Floyd & Steinberg dithering"})
                   .Default(3.0)
                   .Reacts();
    m_matrix =
        fw::Slider(*this, "Matrix size", kMatrix).Default(4.0).Shown(3.0, 5.0).Integer().Steps(3);
    m_multiplier =
        fw::Slider(*this, "Multiplier", kMultiplier).Default(1.0).Shown(0.0, {}).Limit({}, 5.0);
    EndDeclarations(archive);
    // Two opaque host fields, set as the tool has always set them; the host passes them on.
    HostFieldA = 2;
    HostFieldB = 0;
    // Both method controls are declared shown; show the ones the start method uses.
    ShowMethodControls(kFloydSteinberg);
  }

  // A colour-space value that is no space keeps the space of the previous request.
  Params ReadParams(Request* request) {
    const int32_t code = fw::SpaceCode(fw::ReadFinite(m_space, request));
    if (fw::IsSpaceCode(code)) m_spaceCode = code;
    Params p;
    p.space = m_spaceCode;
    p.channels = fw::ReadChannelFlags(m_channels, request);
    p.quantiser.Set(std::clamp(fw::ReadInt(m_bits, request), kMinBits, kMaxBits));
    p.method = MethodOf(fw::ReadFinite(m_method, request));
    p.matrixSize = std::clamp(fw::ReadInt(m_matrix, request), kMinMatrix, kMaxMatrix);
    p.factor =
        std::clamp(fw::ReadFiniteFloat(m_multiplier, request), -kMaxMultiplier, kMaxMultiplier);
    // Ordered dithering depends on the channel value and the matrix cell only: the two levels
    // and the cells that take the upper one are worked out once for every value, on the row
    // threads.
    if (p.method == kOrdered && !IsIdentity(p) && fw::ReadImage(m_image, request)) {
      p.ordered.resize(kValues);
      DoMultiProcess(request, kTableChunks, [&](long chunk) {
        p.quantiser.tabled ? FillOrdered<true>(p, int32_t(chunk))
                           : FillOrdered<false>(p, int32_t(chunk));
      });
    }
    return p;
  }

  bool IsIdentity(const Params& p) const { return !p.channels.Any(); }

  fw::OwnedImage Render(Request* request, const Params& p, const Image& source) {
    // In RGB the working copy would equal the source: read the source itself.
    fw::OwnedImage converted;
    const Image* work = &source;
    if (p.space != CS_RGB) {
      converted.reset(source.CopyOfImage());
      converted->CSConvert(CS_RGB, p.space);
      work = converted.get();
    }
    fw::OwnedImage result(NewImage(IMG_Template, work, TAG_DONE));
    if (p.method == kFloydSteinberg)
      DiffuseErrors(p, *work, *result);
    else
      RunRows(request, p, *work, *result);
    converted.reset();
    if (p.space != CS_RGB) result->CSConvert(p.space, CS_RGB);
    return result;
  }

 private:
  template <bool kTabled>
  static void FillOrdered(Params& p, int32_t chunk) {
    const Quantiser& q = p.quantiser;
    const int32_t cells = p.matrixSize * p.matrixSize;
    const int32_t begin = chunk * (kValues / kTableChunks), end = begin + kValues / kTableChunks;
    for (int32_t v = begin; v < end; ++v) {
      // The repeated low bits can put the level above v: then it is the upper neighbour.
      int32_t lo = int32_t(q.Quantise<kTabled>(v, 0)), hi;
      if (lo > v) {
        hi = lo;
        lo = int32_t(q.Quantise<kTabled>(v, -1));
      } else {
        hi = int32_t(q.Quantise<kTabled>(v, 1));
      }
      p.ordered[size_t(v)] = {Image::ClampChannel(lo), Image::ClampChannel(hi),
                              (v - lo) * cells / (hi - lo)};
    }
  }

  // The methods that work row by row, on the row threads; the row function is chosen here,
  // once for the request.
  void RunRows(Request* request, const Params& p, const Image& work, Image& out) {
    const bool tabled = p.quantiser.tabled, unit = p.factor == 1.0f;
    if (p.method == kOrdered) return Rows<OrderedRow>(request, p, work, out);
    if (p.method == kNone)
      return tabled ? Rows<RowWith<kNone, true, false, false>>(request, p, work, out)
                    : Rows<RowWith<kNone, false, false, false>>(request, p, work, out);
    if (tabled)
      return unit ? Rows<RowWith<kSimpleError, true, true, false>>(request, p, work, out)
                  : Rows<RowWith<kSimpleError, true, false, false>>(request, p, work, out);
    if (p.Contained())
      return unit ? Rows<RowWith<kSimpleError, false, true, true>>(request, p, work, out)
                  : Rows<RowWith<kSimpleError, false, false, true>>(request, p, work, out);
    unit ? Rows<RowWith<kSimpleError, false, true, false>>(request, p, work, out)
         : Rows<RowWith<kSimpleError, false, false, false>>(request, p, work, out);
  }
  template <void (*kRow)(const Params&, const Image&, Image&, int32_t)>
  void Rows(Request* request, const Params& p, const Image& work, Image& out) {
    DoMultiProcess(request, work.Height(), [&](long y) { kRow(p, work, out, int32_t(y)); });
  }

  static void OrderedRow(const Params& p, const Image& work, Image& result, int32_t y) {
    const uint16_t* in = work.Row(y);
    uint16_t* out = result.OverwriteRow(y);  // every pixel is written
    const fw::ChannelFlags on = p.channels;
    const int32_t n = p.matrixSize;
    const int32_t* matrixRow = kMatrices[n - kMinMatrix][y % n];
    const OrderedEntry* table = p.ordered.data();
    Pixel pixel;
    for (int32_t x = 0, column = 0, width = work.Width(); x < width; ++x) {
      Image::ReadPixel(in, pixel);
      const int32_t m = matrixRow[column];
      auto change = [&](int32_t & value) __attribute__((always_inline)) {
        // A mask, not a branch: the matrix makes the choice unpredictable.
        const OrderedEntry& e = table[value];
        const int32_t up = -int32_t(m <= e.upTo);
        value = (int32_t(e.hi) & up) | (int32_t(e.lo) & ~up);
      };
      if (on.red) change(pixel.Red);
      if (on.green) change(pixel.Green);
      if (on.blue) change(pixel.Blue);
      if (on.alpha) change(pixel.Alpha);
      Image::WritePixel(out, pixel);
      in += Image::PixelStep();
      out += Image::PixelStep();
      if (++column == n) column = 0;
    }
  }

  // None and simple error distribution; each row starts with no error.
  template <Method kMethod, bool kTabled, bool kUnitFactor, bool kContained>
  static void RowWith(const Params& p, const Image& work, Image& result, int32_t y) {
    const uint16_t* in = work.Row(y);
    uint16_t* out = result.OverwriteRow(y);  // every pixel is written
    const Quantiser& q = p.quantiser;
    const fw::ChannelFlags on = p.channels;
    const float k = p.factor;
    int64_t error[4] = {0, 0, 0, 0};
    auto change = [&](int c, int32_t& value) __attribute__((always_inline)) {
      const int32_t v = value;
      if constexpr (kMethod == kNone) {
        value = int32_t(q.Quantise<kTabled>(v, 0));
      } else {
        const int64_t a = Bounded<kContained>(v + error[c]);
        const int64_t r = kTabled ? q.Quantise<kTabled>(a, 0) : q.Nearest(a);
        error[c] = Spread<kUnitFactor, kContained>(a - r, k);
        value = ClampChannel(r);
      }
    };
    Pixel pixel;
    for (int32_t x = 0, width = work.Width(); x < width; ++x) {
      Image::ReadPixel(in, pixel);
      if (on.red) change(0, pixel.Red);
      if (on.green) change(1, pixel.Green);
      if (on.blue) change(2, pixel.Blue);
      if (on.alpha) change(3, pixel.Alpha);
      Image::WritePixel(out, pixel);
      in += Image::PixelStep();
      out += Image::PixelStep();
    }
  }

 public:
  void NotifyChanged(Input* input, Parameter* value, double time) override {
    if (value) {
      if (input == m_method) {
        ShowMethodControls(MethodOf(fw::FiniteValue(input, value)));
      } else if (input == m_space) {
        fw::RelabelChannels(fw::SpaceCode(fw::FiniteValue(input, value)), m_channels.red,
                            m_channels.green, m_channels.blue);
      }
    }
    ImageTool::NotifyChanged(input, value, time);
  }

 private:
  void ShowMethodControls(int32_t method) {
    m_matrix->SetAttrs(INP_Visible, method == kOrdered ? 1 : 0, TAG_DONE);
    m_multiplier->SetAttrs(INP_Visible, method > kOrdered ? 1 : 0, TAG_DONE);
  }

  Input* m_space;
  fw::ChannelBoxes m_channels;
  Input* m_bits;
  Input* m_method;
  Input* m_matrix;
  Input* m_multiplier;

  // Kept between requests: a drop-down value outside 0..7 keeps the last code.
  int32_t m_spaceCode = CS_RGB;
};

fw::ToolRegistration<OW_Dither> gRegistration(kIdentity);

}  // namespace
