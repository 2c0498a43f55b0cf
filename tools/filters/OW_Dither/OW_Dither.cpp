// Dither: reduces the chosen channels to fewer bits, spreading the rounding error as a pattern
// (none, an ordered matrix, a carry along the row, or Floyd & Steinberg diffusion), in any of
// the host's colour spaces.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "framework/ColourSpace.h"
#include "framework/Tool.h"

namespace {

constexpr fw::ToolIdentity kIdentity{
    "OW_Dither",
    "Dither",
    "Dtr",
    "This dither tool reduces the number of bits for each color channel and creates a 'logical "
    "noise' doing it",
    0x802a0020,
    9000};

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

// The error methods work in 64 bits: at low bit counts the repeated low bits make the levels
// beyond 0..65535 lie far apart, and the error then grows from pixel to pixel (along a row by
// at most a channel range per pixel with multipliers up to 1, doubling or more above 1). The
// value quantised is held to ±2^40, which multipliers up to 1 never reach.
constexpr int64_t kErrorBound = int64_t(1) << 40;

// The b-bit quantiser: keeps the top b bits of a (plus d levels) and repeats them through the
// lower bits, so that the top level is 65535 and level L of 8 bits is L × 257.
//
// From 8 bits up the repetition takes one step (none at 16); below 8 it takes up to 15, so the
// results for the levels of -131072..262143 are worked out once per request instead.
struct Quantiser {
  static constexpr int32_t kTableSize = (393216 >> 9) + 8;
  int32_t bits = 8, shift = 8;
  int64_t scale = 256;
  bool tabled = false;
  int64_t levelOffset = 0;
  uint64_t tableCount = 0;
  int64_t table[kTableSize] = {};

  void Set(int32_t b) {
    bits = b;
    shift = 16 - b;
    scale = int64_t(1) << shift;
    tabled = b < 8;
    if (!tabled) return;
    const int64_t lowest = (int64_t(-131072) >> shift) - 1;
    const int64_t highest = (int64_t(262143) >> shift) + 1;
    levelOffset = -lowest;
    tableCount = uint64_t(highest - lowest + 1);
    for (int64_t level = lowest; level <= highest; ++level)
      table[level + levelOffset] = Repeat(level);
  }
  // The definition: arithmetic right shifts, until the shifts add up to 16 - b. The level is
  // scaled by multiplying, which is the left shift without its trouble on negative levels.
  [[gnu::noinline]] int64_t Repeat(int64_t level) const {
    int64_t r = level * scale, t = r;
    for (int32_t shifted = 0; shifted < shift; shifted += bits) {
      t >>= bits;
      r += t;
    }
    return r;
  }
  template <bool kTabled>
  int64_t Level(int64_t level) const {
    if constexpr (kTabled) {
      const uint64_t index = uint64_t(level + levelOffset);
      if (index < tableCount) [[likely]]
        return table[index];
      return Repeat(level);
    } else {
      const int64_t r = level * scale;
      return shift ? r + (r >> bits) : r;
    }
  }
  template <bool kTabled>
  int64_t Q(int64_t a, int32_t d) const {
    return Level<kTabled>((a >> shift) + d);
  }
  // Q(a, 0) from 8 bits up: the level times 2^shift is a with its low bits cleared.
  int64_t Nearest(int64_t a) const {
    const int64_t r = a & -scale;
    return shift ? r + (r >> bits) : r;
  }
};

inline int32_t ClampChannel(int64_t v) { return int32_t(v < 0 ? 0 : (v > 65535 ? 65535 : v)); }
// From 8 bits up, with multipliers of at most 1, the error stays within a few levels: the
// bound is never reached and need not be tested. `kContained` marks that case.
template <bool kContained>
inline int64_t Bounded(int64_t a) {
  if constexpr (kContained)
    return a;
  else
    return std::clamp(a, -kErrorBound, kErrorBound);
}

// The bounds the tool holds its whole-number inputs to: the quantiser needs at least one bit
// and at most 16, the matrices exist for 3, 4 and 5. The multiplier's slider stops at 5; the
// same bound below keeps a negative multiplier from scaling the error beyond all measure.
constexpr int32_t kMinBits = 1, kMaxBits = 16, kMinMatrix = 3, kMaxMatrix = 5;
constexpr float kMaxMultiplier = 5.0f;

int32_t MethodOf(double value) {
  return std::clamp(TruncToInt(value), int32_t(kNone), int32_t(kFloydSteinberg));
}

// What ordered dithering does with one channel value v: its two neighbouring levels, and the
// cells that take the upper one, those whose matrix entry m has (hi - lo) × m <= (v - lo) × n²,
// that is m <= upTo with upTo = (v - lo) × n² / (hi - lo) (lo <= v < hi). The levels are held
// as written, limited to 0..65535.
struct OrderedEntry {
  uint16_t lo, hi;
  int32_t upTo;
};
constexpr int32_t kValues = 65536, kTableChunks = 16;

class OW_Dither : public ThreadedOperator {
 public:
  OW_Dither(Registry* registry, CArchive* archive, TagList* tags)
      : ThreadedOperator(registry, archive, tags) {
    fw::DeclareIdentityHeader(*this);
    m_space =
        AddInput("Color space", TYPE_Number, FourCC("cSpa"), INP_Control, long(CTRL_ComboBox),
                 INP_Item, fw::kSpaceItems[0], INP_Item, fw::kSpaceItems[1], INP_Item,
                 fw::kSpaceItems[2], INP_Item, fw::kSpaceItems[3], INP_Item, fw::kSpaceItems[4],
                 INP_Item, fw::kSpaceItems[5], INP_Item, fw::kSpaceItems[6], INP_Item,
                 fw::kSpaceItems[7], INP_Default, 0.0, INP_Reacts, 1, INP_ReactsToo, 1, TAG_DONE);
    m_channels = fw::DeclareChannelBoxes(*this);
    m_bits = AddInput("Output bits for each channel", TYPE_Number, FourCC("sBit"), INP_Control,
                      long(CTRL_Slider), INP_Default, 8.0, INP_ShownMin, 1.0, INP_ShownMax, 16.0,
                      INP_Integer, 1, INP_Steps, 17, TAG_DONE);
    m_method = AddInput(
        "Dither method", TYPE_Number, FourCC("cMet"), INP_Control, long(CTRL_ComboBox), INP_Item,
        "None", INP_Item, "Ordered dithering", INP_Item, "Simple error distribution", INP_Item,
        "Floyd & Steinberg dithering", INP_Default, 3.0, INP_Reacts, 1, INP_ReactsToo, 1, TAG_DONE);
    m_matrix = AddInput("Matrix size", TYPE_Number, FourCC("sMet"), INP_Control, long(CTRL_Slider),
                        INP_Default, 4.0, INP_ShownMin, 3.0, INP_ShownMax, 5.0, INP_Integer, 1,
                        INP_Steps, 3, TAG_DONE);
    m_multiplier =
        AddInput("Multiplier", TYPE_Number, FourCC("sFac"), INP_Control, long(CTRL_Slider),
                 INP_Default, 1.0, INP_ShownMin, 0.0, INP_LimitMax, 5.0, TAG_DONE);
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
    m_quantiser.Set(std::clamp(TruncToInt(fw::ReadFinite(m_bits, request)), kMinBits, kMaxBits));
    m_methodChoice = MethodOf(fw::ReadFinite(m_method, request));
    m_matrixSize =
        std::clamp(TruncToInt(fw::ReadFinite(m_matrix, request)), kMinMatrix, kMaxMatrix);
    m_factor =
        std::clamp(float(fw::ReadFinite(m_multiplier, request)), -kMaxMultiplier, kMaxMultiplier);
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
    // Ordered dithering depends on the channel value and the matrix cell only: the two levels
    // and the cells that take the upper one are worked out once for every value, for this
    // request, on the row threads.
    std::vector<OrderedEntry> ordered;
    if (m_methodChoice == kOrdered) {
      ordered.resize(kValues);
      m_ordered = ordered.data();
      m_pass = kBuildTable;
      DoMultiProcess(request, kTableChunks);
    }
    m_pass = kRows;
    if (m_methodChoice == kFloydSteinberg)
      DiffuseErrors();
    else
      DoMultiProcess(request, m_work->Height());
    m_ordered = nullptr;
    if (copy) copy->Recycle();
    if (m_spaceCode != CS_RGB) m_result->CSConvert(m_spaceCode, CS_RGB);
    m_output->Set(request, m_result);
  }

  void ProcessChunk(Request*, long index) override {
    const int32_t y = int32_t(index);
    const bool tabled = m_quantiser.tabled;
    if (m_pass == kBuildTable) return tabled ? FillOrdered<true>(y) : FillOrdered<false>(y);
    switch (m_methodChoice) {
      case kNone:
        return tabled ? Row<kNone, true>(y) : Row<kNone, false>(y);
      case kOrdered:
        return OrderedRow(y);
      default:
        return tabled ? Row<kSimpleError, true>(y) : Row<kSimpleError, false>(y);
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
  // The rounding error of one quantised value, scaled by the multiplier (in single precision,
  // truncated). A multiplier of exactly 1 leaves an error below 2^24 as it is: single precision
  // holds it exactly.
  template <bool kUnitFactor, bool kContained>
  static int64_t Spread(int64_t error, float k) {
    if constexpr (kUnitFactor) {
      if (kContained || (error > -16777216 && error < 16777216)) return error;
    }
    return TruncToLong(double(float(error) * k));
  }

  bool Contained() const { return !m_quantiser.tabled && std::fabs(m_factor) <= 1.0f; }

  template <bool kTabled>
  void FillOrdered(int32_t chunk) {
    const Quantiser& q = m_quantiser;
    const int32_t cells = m_matrixSize * m_matrixSize;
    const int32_t begin = chunk * (kValues / kTableChunks), end = begin + kValues / kTableChunks;
    for (int32_t v = begin; v < end; ++v) {
      // The repeated low bits can put the level above v: then it is the upper neighbour.
      int32_t lo = int32_t(q.Q<kTabled>(v, 0)), hi;
      if (lo > v) {
        hi = lo;
        lo = int32_t(q.Q<kTabled>(v, -1));
      } else {
        hi = int32_t(q.Q<kTabled>(v, 1));
      }
      m_ordered[v] = {Image::ClampChannel(lo), Image::ClampChannel(hi),
                      (v - lo) * cells / (hi - lo)};
    }
  }

  void OrderedRow(int32_t y) {
    const uint16_t* in = m_work->Row(y);
    uint16_t* out = m_result->OverwriteRow(y);  // every pixel is written
    const fw::ChannelFlags on = m_flags;
    const int32_t n = m_matrixSize;
    const int32_t* matrixRow = kMatrices[n - kMinMatrix][y % n];
    const OrderedEntry* table = m_ordered;
    Pixel p;
    for (int32_t x = 0, column = 0, width = m_work->Width(); x < width; ++x) {
      Image::ReadPixel(in, p);
      const int32_t m = matrixRow[column];
      auto change = [&](int32_t & value) __attribute__((always_inline)) {
        // A mask, not a branch: the matrix makes the choice unpredictable.
        const OrderedEntry& e = table[value];
        const int32_t up = -int32_t(m <= e.upTo);
        value = (int32_t(e.hi) & up) | (int32_t(e.lo) & ~up);
      };
      if (on.red) change(p.Red);
      if (on.green) change(p.Green);
      if (on.blue) change(p.Blue);
      if (on.alpha) change(p.Alpha);
      Image::WritePixel(out, p);
      in += Image::PixelStep();
      out += Image::PixelStep();
      if (++column == n) column = 0;
    }
  }

  template <Method kMethod, bool kTabled>
  void Row(int32_t y) {
    if constexpr (kMethod == kSimpleError && !kTabled) {
      if (Contained()) {
        if (m_factor == 1.0f) return RowWith<kMethod, false, true, true>(y);
        return RowWith<kMethod, false, false, true>(y);
      }
    }
    if (m_factor == 1.0f)
      RowWith<kMethod, kTabled, true, false>(y);
    else
      RowWith<kMethod, kTabled, false, false>(y);
  }

  // None and simple error distribution; each row starts with no error.
  template <Method kMethod, bool kTabled, bool kUnitFactor, bool kContained>
  void RowWith(int32_t y) {
    const uint16_t* in = m_work->Row(y);
    uint16_t* out = m_result->OverwriteRow(y);  // every pixel is written
    const Quantiser& q = m_quantiser;
    const fw::ChannelFlags on = m_flags;
    const float k = m_factor;
    int64_t error[4] = {0, 0, 0, 0};
    auto change = [&](int c, int32_t& value) __attribute__((always_inline)) {
      const int32_t v = value;
      if constexpr (kMethod == kNone) {
        value = int32_t(q.Q<kTabled>(v, 0));
      } else {
        const int64_t a = Bounded<kContained>(v + error[c]);
        const int64_t r = kTabled ? q.Q<kTabled>(a, 0) : q.Nearest(a);
        error[c] = Spread<kUnitFactor, kContained>(a - r, k);
        value = ClampChannel(r);
      }
    };
    Pixel p;
    for (int32_t x = 0, width = m_work->Width(); x < width; ++x) {
      Image::ReadPixel(in, p);
      if (on.red) change(0, p.Red);
      if (on.green) change(1, p.Green);
      if (on.blue) change(2, p.Blue);
      if (on.alpha) change(3, p.Alpha);
      Image::WritePixel(out, p);
      in += Image::PixelStep();
      out += Image::PixelStep();
    }
  }

  void DiffuseErrors() {
    const bool unit = m_factor == 1.0f;
    if (m_quantiser.tabled)
      unit ? Diffuse<true, true, false>() : Diffuse<true, false, false>();
    else if (!Contained())
      Diffuse<false, false, false>();
    else
      unit ? Diffuse<false, true, true>() : Diffuse<false, false, true>();
  }

  // Rows in order on the calling thread: each row takes the error the row above left for it.
  // The channels diffuse independently of each other, so each row is copied and then changed
  // in place two channels at a time: two error chains interleave without running out of
  // registers.
  template <bool kTabled, bool kUnitFactor, bool kContained>
  void Diffuse() {
    const int32_t width = m_work->Width(), height = m_work->Height();
    // Positions within a pixel of red, green, blue and alpha (Pixel order is b, g, r, a).
    const int32_t positions[4] = {2, 1, 0, 3};
    const int32_t flags[4] = {m_flags.red, m_flags.green, m_flags.blue, m_flags.alpha};
    int32_t enabled[4], count = 0;
    for (int c = 0; c < 4; ++c)
      if (flags[c]) enabled[count++] = positions[c];
#if defined(__SSE2__)
    if constexpr (kContained) {
      // Element 4x + c waits for position c of column x of the next row.
      std::vector<int32_t> below(size_t(width) * 4, 0);
      for (int32_t y = 0; y < height; ++y)
        DiffuseLanes<kUnitFactor>(m_work->Row(y), m_result->OverwriteRow(y), width, below.data());
      return;
    }
#else
    if constexpr (kContained && kUnitFactor) {
      if (count == 4) {
        // Element 4x + c waits for channel c of column x of the next row.
        std::vector<int32_t> below(size_t(width) * 4, 0);
        for (int32_t y = 0; y < height; ++y)
          DiffuseAllChannels(m_work->Row(y), m_result->OverwriteRow(y), width, below.data());
        return;
      }
    }
#endif
    // Element x of a channel's array waits for column x of the next row.
    std::vector<int64_t> below(size_t(width) * size_t(count), 0);
    const size_t rowBytes = size_t(width) * Image::PixelStep() * sizeof(uint16_t);
    for (int32_t y = 0; y < height; ++y) {
      uint16_t* row = m_result->OverwriteRow(y);  // filled by the copy, changed in place
      std::memcpy(row, m_work->Row(y), rowBytes);
      for (int32_t i = 0; i < count; i += 2) {
        int64_t* first = below.data() + size_t(i) * size_t(width);
        if (i + 1 < count)
          DiffuseRow<kTabled, kUnitFactor, kContained, 2>(row, width, &enabled[i], first,
                                                          first + width);
        else
          DiffuseRow<kTabled, kUnitFactor, kContained, 1>(row, width, &enabled[i], first, nullptr);
      }
    }
  }

  // The usual case (8 bits or more, multiplier 1, every channel) in 32 bits, the four error
  // chains of a pixel side by side, the errors waiting for the next row interleaved like the
  // pixel's channels. Every pixel of `out` is written.
  void DiffuseAllChannels(const uint16_t* in, uint16_t* out, int32_t width, int32_t* below) const {
    const int32_t bits = m_quantiser.bits, shift = m_quantiser.shift;
    const int32_t mask = int32_t(-m_quantiser.scale);
    int32_t right0 = 0, right1 = 0, right2 = 0, right3 = 0;
    int32_t diagonal0 = 0, diagonal1 = 0, diagonal2 = 0, diagonal3 = 0;
    auto step = [&](uint16_t value, uint16_t & channel, int32_t & right, int32_t & diagonal,
                    int32_t & waiting) __attribute__((always_inline)) {
      // The carry from the left pixel is added last: it alone waits on the previous step.
      const int32_t a = (value + waiting) + right;
      int32_t r = a & mask;
      if (shift) r += r >> bits;
      const int32_t u = a - r;
      const int32_t share = (3 * u) / 8;
      right = share;
      waiting = diagonal + share;
      diagonal = u / 4;
      channel = Image::ClampChannel(r);
    };
    for (int32_t x = 0; x < width; ++x, in += 4, out += 4, below += 4) {
      step(in[0], out[0], right0, diagonal0, below[0]);
      step(in[1], out[1], right1, diagonal1, below[1]);
      step(in[2], out[2], right2, diagonal2, below[2]);
      step(in[3], out[3], right3, diagonal3, below[3]);
    }
  }

#if defined(__SSE2__)
  // The contained case (8 bits or more, multipliers up to 1) with the four channels of a pixel
  // in the four 32-bit lanes of one register: each lane does DiffuseAllChannels' integer steps
  // (and, below multiplier 1, Spread's single-precision product truncated), so the chains of a
  // pixel advance together. Unticked channels are computed too and then left as they were.
  // Every pixel of `out` is written.
  template <bool kUnitFactor>
  void DiffuseLanes(const uint16_t* in, uint16_t* out, int32_t width, int32_t* below) const {
    const __m128i mask = _mm_set1_epi32(int32_t(-m_quantiser.scale));
    const __m128i bits = _mm_cvtsi32_si128(m_quantiser.bits);
    // At 16 bits nothing is repeated: r + (r >> 16) would be wrong there.
    const __m128i repeat = _mm_set1_epi32(m_quantiser.shift ? -1 : 0);
    // Pixel order is b, g, r, a.
    const __m128i keep = _mm_set_epi32(m_flags.alpha ? 0 : -1, m_flags.red ? 0 : -1,
                                       m_flags.green ? 0 : -1, m_flags.blue ? 0 : -1);
    const __m128 factor = _mm_set1_ps(m_factor);
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi32(32768);
    const __m128i flip = _mm_set1_epi16(int16_t(-32768));
    __m128i right = zero, diagonal = zero;
    for (int32_t x = 0; x < width; ++x, in += 4, out += 4, below += 4) {
      const __m128i value =
          _mm_unpacklo_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(in)), zero);
      __m128i* waiting = reinterpret_cast<__m128i*>(below);
      // The carry from the left pixel is added last: it alone waits on the previous step.
      const __m128i a = _mm_add_epi32(_mm_add_epi32(value, _mm_loadu_si128(waiting)), right);
      __m128i r = _mm_and_si128(a, mask);
      r = _mm_add_epi32(r, _mm_and_si128(_mm_sra_epi32(r, bits), repeat));
      __m128i u = _mm_sub_epi32(a, r);
      if constexpr (!kUnitFactor) u = _mm_cvttps_epi32(_mm_mul_ps(_mm_cvtepi32_ps(u), factor));
      // Division by 8 and by 4 rounding toward zero: negative values get 7 (3) added first.
      const __m128i triple = _mm_add_epi32(_mm_add_epi32(u, u), u);
      const __m128i share =
          _mm_srai_epi32(_mm_add_epi32(triple, _mm_srli_epi32(_mm_srai_epi32(triple, 31), 29)), 3);
      right = share;
      _mm_storeu_si128(waiting, _mm_add_epi32(diagonal, share));
      diagonal = _mm_srai_epi32(_mm_add_epi32(u, _mm_srli_epi32(_mm_srai_epi32(u, 31), 30)), 2);
      // Packing saturates to -32768..32767: shifted by 32768 that is the limit to 0..65535.
      r = _mm_or_si128(_mm_andnot_si128(keep, r), _mm_and_si128(keep, value));
      const __m128i packed = _mm_xor_si128(_mm_packs_epi32(_mm_sub_epi32(r, half), zero), flip);
      _mm_storel_epi64(reinterpret_cast<__m128i*>(out), packed);
    }
  }
#endif

  template <bool kTabled, bool kUnitFactor, bool kContained, int kChannels>
  void DiffuseRow(uint16_t* row, int32_t width, const int32_t* position, int64_t* belowA,
                  int64_t* belowB) const {
    const Quantiser& q = m_quantiser;
    const float k = m_factor;
    // Contained, every value fits 32 bits.
    using Value = std::conditional_t<kContained, int32_t, int64_t>;
    const int32_t shift = q.shift, bits = q.bits;
    const Value mask = Value(-q.scale);
    // Carries that would leave the right edge are dropped at the row's end.
    Value rightA = 0, diagonalA = 0, rightB = 0, diagonalB = 0;
    auto step = [&](uint16_t & channel, Value & right, Value & diagonal, int64_t & waiting)
        __attribute__((always_inline)) {
      // The carry from the left pixel is added last: it alone waits on the previous step.
      const Value a = Value(Bounded<kContained>(channel + waiting + right));
      Value r;
      if constexpr (kTabled) {
        r = Value(q.Q<kTabled>(a, 0));
      } else {
        r = a & mask;
        if (shift) r += r >> bits;
      }
      const Value u = Value(Spread<kUnitFactor, kContained>(a - r, k));
      const Value share = (3 * u) / 8;
      right = share;
      waiting = diagonal + share;
      diagonal = u / 4;
      channel = uint16_t(ClampChannel(r));
    };
    uint16_t* a = row + position[0];
    uint16_t* b = kChannels == 2 ? row + position[1] : row;
    for (int32_t x = 0; x < width; ++x) {
      step(a[size_t(x) * Image::PixelStep()], rightA, diagonalA, belowA[x]);
      if constexpr (kChannels == 2)
        step(b[size_t(x) * Image::PixelStep()], rightB, diagonalB, belowB[x]);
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
  enum Pass { kBuildTable, kRows } m_pass = kRows;
  OrderedEntry* m_ordered = nullptr;
};

fw::ToolRegistration<OW_Dither> gRegistration(kIdentity);

}  // namespace
