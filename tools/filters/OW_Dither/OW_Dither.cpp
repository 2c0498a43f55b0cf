// Dither: reduces the chosen channels to fewer bits, spreading the rounding error as a pattern
// (none, an ordered matrix, a carry along the row, or Floyd & Steinberg diffusion), in any of
// the host's colour spaces.
#include <algorithm>
#include <vector>

#include "framework/ColourSpace.h"
#include "framework/Tool.h"

namespace {

constexpr fw::ToolIdentity kIdentity{
    "OW_Dither", "Dither", "Dtr",
    "This dither tool reduces the number of bits for each color channel and creates a 'logical "
    "noise' doing it",
    0x802a0020, 9000};

enum Method : int32_t { kNone = 0, kOrdered = 1, kSimpleError = 2, kFloydSteinberg = 3 };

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

// The b-bit quantiser: keeps the top b bits of a (plus d levels) and repeats them through the
// lower bits, so that the top level is 65535 and level L of 8 bits is L × 257.
struct Quantiser {
  int32_t bits = 8, shift = 8, passes = 1, scale = 256;

  void Set(int32_t b) {
    bits = b;
    shift = 16 - b;
    passes = (shift + b - 1) / b;
    scale = 1 << shift;
  }
  // Arithmetic right shifts; the level is scaled by multiplying, which is the left shift
  // without its trouble on negative levels. Error sums stay within a few times 65535 (the
  // multiplier is limited), far inside 32 bits.
  int32_t operator()(int32_t a, int32_t d) const {
    int32_t r = ((a >> shift) + d) * scale;
    int32_t t = r;
    for (int32_t i = 0; i < passes; ++i) {
      t >>= bits;
      r += t;
    }
    return r;
  }
};

inline int32_t ClampChannel(int32_t v) { return v < 0 ? 0 : (v > 65535 ? 65535 : v); }

// The bounds the tool holds its whole-number inputs to: the quantiser needs at least one bit
// and at most 16, the matrices exist for 3, 4 and 5. The multiplier's slider stops at 5; the
// same bound below keeps the diffused error small.
constexpr int32_t kMinBits = 1, kMaxBits = 16, kMinMatrix = 3, kMaxMatrix = 5;
constexpr float kMaxMultiplier = 5.0f;

int32_t MethodOf(double value) { return std::clamp(TruncToInt(value), int32_t(kNone), int32_t(kFloydSteinberg)); }

class OW_Dither : public ThreadedOperator {
 public:
  OW_Dither(Registry* registry, CArchive* archive, TagList* tags)
      : ThreadedOperator(registry, archive, tags) {
    fw::DeclareIdentityHeader(*this);
    m_space = AddInput("Color space", TYPE_Number, FourCC("cSpa"), INP_Control,
                       long(CTRL_ComboBox), INP_Item, fw::kSpaceItems[0], INP_Item,
                       fw::kSpaceItems[1], INP_Item, fw::kSpaceItems[2], INP_Item,
                       fw::kSpaceItems[3], INP_Item, fw::kSpaceItems[4], INP_Item,
                       fw::kSpaceItems[5], INP_Item, fw::kSpaceItems[6], INP_Item,
                       fw::kSpaceItems[7], INP_Default, 0.0, INP_Reacts, 1, INP_ReactsToo, 1,
                       TAG_DONE);
    m_channels = fw::DeclareChannelBoxes(*this);
    m_bits = AddInput("Output bits for each channel", TYPE_Number, FourCC("sBit"), INP_Control,
                      long(CTRL_Slider), INP_Default, 8.0, INP_ShownMin, 1.0, INP_ShownMax,
                      16.0, INP_Integer, 1, INP_Steps, 17, TAG_DONE);
    m_method = AddInput("Dither method", TYPE_Number, FourCC("cMet"), INP_Control,
                        long(CTRL_ComboBox), INP_Item, "None", INP_Item, "Ordered dithering",
                        INP_Item, "Simple error distribution", INP_Item,
                        "Floyd & Steinberg dithering", INP_Default, 3.0, INP_Reacts, 1,
                        INP_ReactsToo, 1, TAG_DONE);
    m_matrix = AddInput("Matrix size", TYPE_Number, FourCC("sMet"), INP_Control,
                        long(CTRL_Slider), INP_Default, 4.0, INP_ShownMin, 3.0, INP_ShownMax, 5.0,
                        INP_Integer, 1, INP_Steps, 3, TAG_DONE);
    m_multiplier = AddInput("Multiplier", TYPE_Number, FourCC("sFac"), INP_Control,
                            long(CTRL_Slider), INP_Default, 1.0, INP_ShownMin, 0.0, INP_LimitMax,
                            5.0, TAG_DONE);
    m_image = AddInput("Image", TYPE_Image, ID_Image1, INP_MainImage, -1, TAG_DONE);
    m_output = AddOutput("Image", TYPE_Image, ID_Output1, TAG_DONE);
    HostFieldA = 2;
    HostFieldB = 0;
    // Both method controls are declared shown; show the ones the start method uses.
    ShowMethodControls(kFloydSteinberg);
    fw::ReadTrailer(archive);
  }

  void Process(Request* request) override {
    const int32_t code = fw::SpaceCode(fw::ReadFinite(m_space, request));
    if (fw::IsSpaceCode(code)) m_spaceCode = code;
    m_flags = fw::ReadChannelFlags(m_channels, request);
    m_quantiser.Set(
        std::clamp(TruncToInt(fw::ReadFinite(m_bits, request)), kMinBits, kMaxBits));
    m_methodChoice = MethodOf(fw::ReadFinite(m_method, request));
    m_matrixSize =
        std::clamp(TruncToInt(fw::ReadFinite(m_matrix, request)), kMinMatrix, kMaxMatrix);
    m_factor = std::clamp(float(fw::ReadFinite(m_multiplier, request)), -kMaxMultiplier,
                          kMaxMultiplier);
    m_source = fw::ReadImage(m_image, request);
    if (!m_source) return;

    if (!m_flags.Any()) {
      m_output->Set(request, m_source->CopyOfImage());
      return;
    }
    // In RGB the working copy would equal the source: read the source itself.
    Image* copy = nullptr;
    m_work = m_source;
    if (m_spaceCode != CS_RGB) {
      copy = m_source->CopyOfImage();
      copy->CSConvert(CS_RGB, m_spaceCode);
      m_work = copy;
    }
    m_result = NewImage(IMG_Template, m_work, TAG_DONE);
    if (m_methodChoice == kFloydSteinberg) DiffuseErrors();
    else DoMultiProcess(request, m_work->Height());
    if (copy) copy->Recycle();
    if (m_spaceCode != CS_RGB) m_result->CSConvert(m_spaceCode, CS_RGB);
    m_output->Set(request, m_result);
  }

  void ProcessChunk(Request*, long index) override {
    switch (m_methodChoice) {
      case kNone: return Row<kNone>(int32_t(index));
      case kOrdered: return Row<kOrdered>(int32_t(index));
      default: return Row<kSimpleError>(int32_t(index));
    }
  }

  void NotifyChanged(Input* input, Parameter* value, double time) override {
    if (value) {
      if (input == m_method) {
        ShowMethodControls(MethodOf(fw::FiniteValue(input, value)));
      } else if (input == m_space) {
        fw::RelabelChannels(fw::SpaceCode(fw::FiniteValue(input, value)), m_channels.red,
                            m_channels.green, m_channels.blue);
      }
    }
    ThreadedOperator::NotifyChanged(input, value, time);
  }

  uint32_t Save(CArchive* archive, TagList* tags) override {
    return fw::SaveTool<ThreadedOperator>(this, kIdentity.classId, archive, tags);
  }

 private:
  template <Method kMethod>
  void Row(int32_t y) {
    const uint16_t* in = m_work->Row(y);
    uint16_t* out = m_result->Row(y);
    const Quantiser q = m_quantiser;
    const int32_t on[4] = {m_flags.red, m_flags.green, m_flags.blue, m_flags.alpha};
    const int32_t n = m_matrixSize, cells = n * n;
    const int32_t* matrixRow = kMatrices[n - kMinMatrix][y % n];
    const float k = m_factor;
    int32_t error[4] = {0, 0, 0, 0};
    Pixel p;
    for (int32_t x = 0, column = 0, width = m_work->Width(); x < width; ++x) {
      Image::ReadPixel(in, p);
      int32_t* channel[4] = {&p.Red, &p.Green, &p.Blue, &p.Alpha};
      for (int c = 0; c < 4; ++c) {
        if (!on[c]) continue;
        const int32_t v = *channel[c];
        if constexpr (kMethod == kNone) {
          *channel[c] = q(v, 0);
        } else if constexpr (kMethod == kOrdered) {
          // The repeated low bits can put the level above v: then it is the upper neighbour.
          int32_t lo = q(v, 0), hi;
          if (lo > v) {
            hi = lo;
            lo = q(v, -1);
          } else {
            hi = q(v, 1);
          }
          *channel[c] = (hi - lo) * matrixRow[column] <= (v - lo) * cells ? hi : lo;
        } else {
          const int32_t a = v + error[c];
          const int32_t r = q(a, 0);
          error[c] = TruncToInt(double(float(a - r) * k));
          *channel[c] = ClampChannel(r);
        }
      }
      Image::WritePixel(out, p);
      in += Image::PixelStep();
      out += Image::PixelStep();
      if (++column == n) column = 0;
    }
  }

  // Rows in order on the calling thread: each row takes the error the row above left for it.
  void DiffuseErrors() {
    const int32_t width = m_work->Width(), height = m_work->Height();
    const Quantiser q = m_quantiser;
    const int32_t on[4] = {m_flags.red, m_flags.green, m_flags.blue, m_flags.alpha};
    const float k = m_factor;
    // Element x waits for column x of the next row.
    std::vector<int32_t> below[4];
    for (int c = 0; c < 4; ++c)
      if (on[c]) below[c].assign(size_t(width), 0);
    Pixel p;
    for (int32_t y = 0; y < height; ++y) {
      const uint16_t* in = m_work->Row(y);
      uint16_t* out = m_result->Row(y);
      // Carries that would leave the right edge are dropped here.
      int32_t right[4] = {0, 0, 0, 0}, diagonal[4] = {0, 0, 0, 0};
      for (int32_t x = 0; x < width; ++x) {
        Image::ReadPixel(in, p);
        int32_t* channel[4] = {&p.Red, &p.Green, &p.Blue, &p.Alpha};
        for (int c = 0; c < 4; ++c) {
          if (!on[c]) continue;
          int32_t& waiting = below[c][size_t(x)];
          const int32_t a = *channel[c] + right[c] + waiting;
          const int32_t r = q(a, 0);
          const int32_t u = TruncToInt(double(float(a - r) * k));
          right[c] = (3 * u) / 8;
          waiting = diagonal[c] + (3 * u) / 8;
          diagonal[c] = u / 4;
          *channel[c] = ClampChannel(r);
        }
        Image::WritePixel(out, p);
        in += Image::PixelStep();
        out += Image::PixelStep();
      }
    }
  }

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
  Input* m_image;
  Output* m_output;

  // Kept between requests: a drop-down value outside 0..7 keeps the last code.
  int32_t m_spaceCode = CS_RGB;

  // Per request.
  fw::ChannelFlags m_flags;
  Quantiser m_quantiser;
  int32_t m_methodChoice = kFloydSteinberg;
  int32_t m_matrixSize = 4;
  float m_factor = 1.0f;
  Image* m_source = nullptr;
  const Image* m_work = nullptr;
  Image* m_result = nullptr;
};

Registry gRegistry(&ClassRegistry, kIdentity.className,
                   fw::ToolTags(&fw::Factory<OW_Dither>, kIdentity));

}  // namespace
