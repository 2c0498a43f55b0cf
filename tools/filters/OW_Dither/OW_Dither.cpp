// Dither: reduces the chosen channels to fewer bits, spreading the rounding error as a pattern
// (none, an ordered matrix, a carry along the row, or Floyd & Steinberg diffusion), in any of
// the host's colour spaces. The quantiser and the error rules are defined on the tool's page,
// docs/colour-tools.md.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "framework/ColourSpace.h"
#include "framework/ImageTool.h"

namespace {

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

// The bounds the tool holds its whole-number inputs to: the quantiser needs at least one bit
// and at most 16, the matrices exist for 3, 4 and 5. The multiplier's slider stops at 5; the
// same bound below keeps a negative multiplier from scaling the error beyond all measure.
constexpr int32_t kMinBits = 1, kMaxBits = 16, kMinMatrix = 3, kMaxMatrix = 5;
constexpr float kMaxMultiplier = 5.0f;
constexpr int32_t kValues = 65536, kTableChunks = 16;

// The error methods work in 64 bits: at low bit counts the repeated low bits make the levels
// beyond 0..65535 lie far apart, and the error then grows from pixel to pixel (along a row by
// at most a channel range per pixel with multipliers up to 1, doubling or more above 1). The
// value quantised is held to ±2^40, which multipliers up to 1 never reach.
constexpr int64_t kErrorBound = int64_t(1) << 40;

// The b-bit quantiser Q(a, d): keeps the top b bits of a (plus d levels) and repeats them
// through the lower bits, so that the top level is 65535 and level L of 8 bits is L × 257.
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
  // Arithmetic right shifts until the shifts add up to 16 - b (docs/colour-tools.md). The level
  // is scaled by multiplying, which is the left shift without its trouble on negative levels.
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
  int64_t Quantise(int64_t a, int32_t d) const {
    return Level<kTabled>((a >> shift) + d);
  }
  // Quantise(a, 0) from 8 bits up: the level times 2^shift is a with its low bits cleared.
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

// The rounding error of one quantised value, scaled by the multiplier (in single precision,
// truncated). A multiplier of exactly 1 leaves an error below 2^24 as it is: single precision
// holds it exactly.
template <bool kUnitFactor, bool kContained>
inline int64_t Spread(int64_t error, float k) {
  if constexpr (kUnitFactor) {
    if (kContained || (error > -16777216 && error < 16777216)) return error;
  }
  return TruncToLong(double(float(error) * k));
}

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

struct Params {
  int32_t space = CS_RGB;
  fw::ChannelFlags channels;
  Quantiser quantiser;
  int32_t method = kFloydSteinberg;
  int32_t matrixSize = 4;
  float factor = 1.0f;
  std::vector<OrderedEntry> ordered;  // per channel value, for ordered dithering

  bool Contained() const { return !quantiser.tabled && std::fabs(factor) <= 1.0f; }
};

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

  // Floyd & Steinberg: rows in order on the calling thread, each row taking the error the row
  // above left for it. The contained case runs the four channels of a pixel side by side in
  // SSE2 lanes; everything else, and every case without SSE2, runs the 64-bit rows (which give
  // the lanes' results in the contained case too: the error there stays within a few levels).
  static void DiffuseErrors(const Params& p, const Image& work, Image& out) {
    const bool unit = p.factor == 1.0f;
#if defined(__SSE2__)
    if (p.Contained())
      return unit ? DiffuseLanes<true>(p, work, out) : DiffuseLanes<false>(p, work, out);
#endif
    if (p.quantiser.tabled)
      unit ? Diffuse<true, true>(p, work, out) : Diffuse<true, false>(p, work, out);
    else
      unit ? Diffuse<false, true>(p, work, out) : Diffuse<false, false>(p, work, out);
  }

  // The channels diffuse independently of each other, so each row is copied and then changed
  // in place two channels at a time: two error chains interleave without running out of
  // registers.
  template <bool kTabled, bool kUnitFactor>
  static void Diffuse(const Params& p, const Image& work, Image& result) {
    const int32_t width = work.Width(), height = work.Height();
    // Positions within a pixel of red, green, blue and alpha (Pixel order is b, g, r, a).
    const int32_t positions[4] = {2, 1, 0, 3};
    const int32_t flags[4] = {p.channels.red, p.channels.green, p.channels.blue, p.channels.alpha};
    int32_t enabled[4], count = 0;
    for (int c = 0; c < 4; ++c)
      if (flags[c]) enabled[count++] = positions[c];
    // Element x of a channel's array waits for column x of the next row.
    std::vector<int64_t> below(size_t(width) * size_t(count), 0);
    const size_t rowBytes = size_t(width) * Image::PixelStep() * sizeof(uint16_t);
    for (int32_t y = 0; y < height; ++y) {
      uint16_t* row = result.OverwriteRow(y);  // filled by the copy, changed in place
      std::memcpy(row, work.Row(y), rowBytes);
      for (int32_t i = 0; i < count; i += 2) {
        int64_t* first = below.data() + size_t(i) * size_t(width);
        if (i + 1 < count)
          DiffuseRow<kTabled, kUnitFactor, 2>(p, row, width, &enabled[i], first, first + width);
        else
          DiffuseRow<kTabled, kUnitFactor, 1>(p, row, width, &enabled[i], first, nullptr);
      }
    }
  }

  template <bool kTabled, bool kUnitFactor, int kChannels>
  static void DiffuseRow(const Params& p, uint16_t* row, int32_t width, const int32_t* position,
                         int64_t* belowA, int64_t* belowB) {
    const Quantiser& q = p.quantiser;
    const float k = p.factor;
    const int32_t shift = q.shift, bits = q.bits;
    const int64_t mask = -q.scale;
    // Carries that would leave the right edge are dropped at the row's end.
    int64_t rightA = 0, diagonalA = 0, rightB = 0, diagonalB = 0;
    auto step = [&](uint16_t & channel, int64_t & right, int64_t & diagonal, int64_t & waiting)
        __attribute__((always_inline)) {
      // The carry from the left pixel is added last: it alone waits on the previous step.
      const int64_t a = Bounded<false>(channel + waiting + right);
      int64_t r;
      if constexpr (kTabled) {
        r = q.Quantise<kTabled>(a, 0);
      } else {
        r = a & mask;
        if (shift) r += r >> bits;
      }
      const int64_t u = Spread<kUnitFactor, false>(a - r, k);
      const int64_t share = (3 * u) / 8;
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

#if defined(__SSE2__)
  template <bool kUnitFactor>
  static void DiffuseLanes(const Params& p, const Image& work, Image& result) {
    const int32_t width = work.Width();
    // Element 4x + c waits for position c of column x of the next row.
    std::vector<int32_t> below(size_t(width) * 4, 0);
    for (int32_t y = 0, height = work.Height(); y < height; ++y)
      DiffuseLanesRow<kUnitFactor>(p, work.Row(y), result.OverwriteRow(y), width, below.data());
  }

  // The contained case (8 bits or more, multipliers up to 1) with the four channels of a pixel
  // in the four 32-bit lanes of one register: each lane does DiffuseRow's integer steps (and,
  // below multiplier 1, Spread's single-precision product truncated), so the chains of a
  // pixel advance together. Unticked channels are computed too and then left as they were.
  // Every pixel of `out` is written.
  template <bool kUnitFactor>
  static void DiffuseLanesRow(const Params& p, const uint16_t* in, uint16_t* out, int32_t width,
                              int32_t* below) {
    const __m128i mask = _mm_set1_epi32(int32_t(-p.quantiser.scale));
    const __m128i bits = _mm_cvtsi32_si128(p.quantiser.bits);
    // At 16 bits nothing is repeated: r + (r >> 16) would be wrong there.
    const __m128i repeat = _mm_set1_epi32(p.quantiser.shift ? -1 : 0);
    // Pixel order is b, g, r, a.
    const __m128i keep = _mm_set_epi32(p.channels.alpha ? 0 : -1, p.channels.red ? 0 : -1,
                                       p.channels.green ? 0 : -1, p.channels.blue ? 0 : -1);
    const __m128 factor = _mm_set1_ps(p.factor);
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
