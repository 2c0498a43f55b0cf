// Smear: a one-sided directional smear. Every output pixel is a weighted sum of itself and the
// pixels behind it along its row (or column); the weights follow a curve, or fall off in a
// straight line, and add up to Normalize (docs/distort.md, "Smear").
//
// The work is done on lines: a row, whose elements are its pixels (four lanes each: the
// channels), or a column band kBandPixels wide, whose elements are its rows (kBandPixels × 4
// lanes). A line is widened to doubles with n zero elements on either side, so every element
// can add all n taps: a zero tap adds exactly nothing, which is the trail stopping at the
// image edge. Every result is the defined sum, in double and in tap order, truncated.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/ImageTool.h"

namespace {

constexpr fw::ToolIdentity kIdentity{"OW_Smear", "Smear", "Sme", "Smears the image horizontally",
                                     0x802a0015, 16000};

constexpr uint32_t kDirection = FourCC("SmDi"), kLength = FourCC("SmLe"),
                   kNormalize = FourCC("SmNo"), kShape = FourCC("Shap");

// The sliders' limits. A connection can deliver values beyond them; they are held here so that
// the tap count stays within about half the width and single precision is never overflowed.
// Below a Normalize of 0 every replaced channel is 0 whatever the value, so -5 loses nothing.
constexpr double kMaxLength = 0.5, kMaxNormalize = 5.0;

// Lanes summed tap by tap together: eight pixels of a row, or two rows of a column band.
constexpr int kGroup = 32;
constexpr int kRowLanes = 4;
constexpr int kBandPixels = 4;
constexpr int kBandLanes = kBandPixels * 4;
// A chunk of the vertical smear: two bands, 64 bytes of every row, so no two threads write
// into one cache line.
constexpr int kBlockPixels = 8;

// The estimate's margin: a quarter more than the bound on its distance from the defined sum,
// and 2^-20 where only the estimate's own rounding (below 1e-9) counts.
constexpr double kMarginSafety = 1.25, kAbsoluteMargin = 1.0 / (1 << 20);

// The tap loops are also built for AVX2 and chosen at load time where the processor has it:
// the same operations per lane on wider vectors (no fused multiply-add), so the bytes do not
// depend on the machine. ThreadSanitizer builds keep one version (its run-time is not ready
// when the loader picks a clone).
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
#define SMEAR_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define SMEAR_WIDE_VECTORS
#endif
// The loops below are written once and inlined into each clone, which then builds them for
// its own instruction set.
#define SMEAR_INLINE __attribute__((always_inline)) inline

struct Params {
  bool replace[4] = {};  // in Pixel order: blue, green, red, alpha
  uint64_t keep = 0;     // a stored pixel's bits of the channels that are not replaced
  bool vertical = false;
  float length = 0.0f;  // L
  float total = 1.0f;   // N
  std::span<const uint16_t> curve;
};

// What a request smears with: the weights and their direction, and for the straight falloff
// (no curve) the line the weights follow, w[i] ≈ scale × (start - i).
struct Trail {
  std::vector<float> weights;  // n taps, scaled to add up to N
  bool back = false;           // tap i reads i elements back (a positive length)
  bool straight = false;
  double start = 0.0;            // a = |Lp| + 1
  double scale = 0.0;            // c = N × (1 / sum), exact in double
  double margin = 0.0;           // relative distance the defined sum may be from the estimate
  bool needed[kBandLanes] = {};  // lanes whose channel is replaced
  int32_t Taps() const { return int32_t(weights.size()); }
};

// trunc(sum held to 0..65535); NaN cannot occur (the weights are finite) but would read 0.
inline uint16_t SumToChannel(double sum) {
  const double low = 0.0 < sum ? sum : 0.0;
  return uint16_t(int32_t(low < 65535.0 ? low : 65535.0));
}

// The defined sums of B elements of L lanes, B × L = 32 lanes at once: element b's lane k adds
// weight[i] × line[(elements[b] × L + k) + i × step] from 0 in tap order; each product is exact
// in double (a single-precision weight times a 16-bit value).
template <int L, int B>
SMEAR_INLINE void SumLanes(const double* first, ptrdiff_t step, const float* weight, int32_t taps,
                           const int32_t* elements, double* sums) {
  double acc[B * L] = {};
  const double* base[B];
  for (int b = 0; b < B; ++b) base[b] = first + ptrdiff_t(elements[b]) * L;
  for (int32_t i = 0; i < taps; ++i) {
    const double w = double(weight[i]);
    const ptrdiff_t at = ptrdiff_t(i) * step;
    for (int b = 0; b < B; ++b)
      for (int k = 0; k < L; ++k) acc[b * L + k] += w * base[b][at + k];
  }
  for (int k = 0; k < B * L; ++k) sums[k] = acc[k];
}

// The 32 lanes from `start` on: consecutive elements of a line.
SMEAR_WIDE_VECTORS void SumGroup(const double* start, ptrdiff_t step, const float* weight,
                                 int32_t taps, double* sums) {
  const int32_t here[1] = {0};
  SumLanes<kGroup, 1>(start, step, weight, taps, here, sums);
}

// Elements anywhere on the line, as many as make 32 lanes (repeat one to fill the list).
SMEAR_WIDE_VECTORS void SumBatch(const double* first, ptrdiff_t step, const float* weight,
                                 int32_t taps, int lanes, const int32_t* elements, double* sums) {
  if (lanes == kRowLanes) {
    SumLanes<kRowLanes, kGroup / kRowLanes>(first, step, weight, taps, elements, sums);
  } else {
    SumLanes<kBandLanes, kGroup / kBandLanes>(first, step, weight, taps, elements, sums);
  }
}

// Four lanes as one vector (GCC's vector extension: each operation is the scalar operation on
// every lane, built for whatever the clone's instruction set has) and the masks its
// comparisons give (all bits set where true). The helpers are always inlined, so no vector is
// passed in a call and the ABI note GCC gives for them does not apply.
#pragma GCC diagnostic ignored "-Wpsabi"
typedef double Quad __attribute__((vector_size(32)));
typedef int64_t QuadMask __attribute__((vector_size(32)));
typedef int32_t QuadInt __attribute__((vector_size(16)));
typedef uint16_t QuadShort __attribute__((vector_size(8)));

SMEAR_INLINE Quad Load(const double* at) {
  Quad v;
  std::memcpy(&v, at, sizeof v);
  return v;
}
SMEAR_INLINE bool Any(QuadMask m) { return (m[0] | m[1] | m[2] | m[3]) != 0; }
// The nearest whole number (ties to even) of values below 2^51 in size: adding and taking away
// 1.5 × 2^52 leaves no fraction to keep.
SMEAR_INLINE Quad Nearest(Quad v) {
  constexpr double kShift = 6755399441055744.0;
  return (v + kShift) - kShift;
}
SMEAR_INLINE Quad Abs(Quad v) { return v < 0.0 ? -v : v; }

// The defined sum of w[i] × v over the n taps: what a lane whose taps all read v gives.
double FlatSum(const Trail& trail, double v) {
  double sum = 0.0;
  for (float w : trail.weights) sum += double(w) * v;
  return sum;
}

// The straight falloff's decision for four lanes (`quad` of each element of `lanes` values)
// along a line, in the order the trail moves. Two running sums per lane, S0 = sum of p(e - i)
// and S1 = sum of i × p(e - i) over the n taps (e + i for a trail forward), give the estimate
// E = c × (a × S0 - S1); they hold whole numbers below 2^53, so they are exact in double.
// - Known: the margin around E holds no whole number, so the defined sum has E's floor; or
//   every tap reads 0 (S0 = 0), or N is 0, and the sum is exactly 0; or the channel is not
//   replaced. The value is floor(E) (0 for a sum of 0, whose E is 0).
// - Flat: the lane's last n values (in the trail's order) are all one v: the value is the
//   defined sum for v, worked out when the stretch reaches n values.
// - Otherwise unsure[e] is set: the element is to be summed tap by tap.
// The state stays in registers: one pass per four lanes.
SMEAR_WIDE_VECTORS void DecideQuad(const Trail& trail, const double* first, int32_t length,
                                   int lanes, int quad, uint16_t* values, uint8_t* unsure) {
  Quad s0 = {}, s1 = {}, previous = {}, run = {}, flat = {};
  QuadMask unneeded;
  QuadMask zero;
  for (int k = 0; k < 4; ++k) {
    unneeded[k] = trail.needed[quad * 4 + k] ? 0 : -1;
    zero[k] = trail.scale == 0.0 ? -1 : 0;
  }
  const int32_t taps = trail.Taps();
  const double n = double(taps), a = trail.start, c = trail.scale, relative = trail.margin;
  const ptrdiff_t reach = trail.back ? -ptrdiff_t(taps) * lanes : ptrdiff_t(taps) * lanes;
  for (int32_t k = 0; k < length; ++k) {
    const int32_t e = trail.back ? k : length - 1 - k;
    const size_t at = size_t(e) * size_t(lanes) + size_t(quad) * 4;
    const Quad in = Load(first + at), out = Load(first + ptrdiff_t(at) + reach);
    s1 = s1 + (s0 - n * out);
    s0 = s0 + (in - out);
    const Quad estimate = c * (a * s0 - s1);
    run = in == previous ? run + 1.0 : 1.0;
    previous = in;
    const QuadMask starts = run == n;
    if (__builtin_expect(Any(starts), 0)) {
      for (int lane = 0; lane < 4; ++lane)
        if (starts[lane]) flat[lane] = std::floor(FlatSum(trail, in[lane]));
    }
    // No whole number lies within the margin when the nearest one, r, is farther; floor(E) is
    // then r or r - 1.
    const Quad margin = relative * Abs(estimate) + kAbsoluteMargin;
    const Quad nearest = Nearest(estimate);
    const QuadMask known = (Abs(estimate - nearest) > margin) | (s0 == 0.0) | zero | unneeded;
    const QuadMask isFlat = run >= n;
    Quad value = known ? (nearest > estimate ? nearest - 1.0 : nearest) : flat;
    value = value < 0.0 ? 0.0 : (value > 65535.0 ? 65535.0 : value);
    const QuadShort whole =
        __builtin_convertvector(__builtin_convertvector(value, QuadInt), QuadShort);
    std::memcpy(values + at, &whole, sizeof whole);
    unsure[e] |= uint8_t(Any(~known & ~isFlat));
  }
}

// A line's values as doubles, and the smeared values merged back with the kept channels
// (`keep` has all bits set in the channels that are not replaced).
SMEAR_WIDE_VECTORS void Widen(const uint16_t* in, size_t count, double* out) {
  for (size_t i = 0; i < count; ++i) out[i] = double(in[i]);
}
SMEAR_WIDE_VECTORS void Merge(const uint16_t* smeared, const uint16_t* in, size_t pixels,
                              uint64_t keep, uint16_t* out) {
  for (size_t x = 0; x < pixels; ++x) {
    uint64_t a, b;
    std::memcpy(&a, smeared + x * 4, sizeof a);
    std::memcpy(&b, in + x * 4, sizeof b);
    a = (a & ~keep) | (b & keep);
    std::memcpy(out + x * 4, &a, sizeof a);
  }
}

// The same for a block of columns kBlockPixels wide, one line per band: row y of band b is
// element y of rows[b] (kBandLanes values, those beyond the image 0). A block's rows are read
// and written once for all its bands.
SMEAR_WIDE_VECTORS void WidenBlock(const Image& source, int32_t x0, double* const* rows) {
  const int lanes = std::min(kBlockPixels, source.Width() - x0) * 4;
  for (int32_t y = 0; y < source.Height(); ++y) {
    const uint16_t* in = source.Row(y) + size_t(x0) * 4;
    for (int b = 0; b < kBlockPixels / kBandPixels; ++b) {
      double* element = rows[b] + size_t(y) * kBandLanes;
      for (int i = 0; i < kBandLanes; ++i) {
        const int lane = b * kBandLanes + i;
        element[i] = lane < lanes ? double(in[lane]) : 0.0;
      }
    }
  }
}
SMEAR_WIDE_VECTORS void MergeBlock(const uint16_t* const* smeared, const Image& source, int32_t x0,
                                   uint64_t keep, Image& result) {
  const int pixels = std::min(kBlockPixels, source.Width() - x0);
  for (int32_t y = 0; y < source.Height(); ++y) {
    const uint16_t* in = source.Row(y) + size_t(x0) * 4;
    uint16_t* out = result.OverwriteRow(y) + size_t(x0) * 4;
    for (int x = 0; x < pixels; ++x) {
      uint64_t a, b;
      std::memcpy(&a,
                  smeared[x / kBandPixels] + size_t(y) * kBandLanes + size_t(x % kBandPixels) * 4,
                  sizeof a);
      std::memcpy(&b, in + size_t(x) * 4, sizeof b);
      a = (a & ~keep) | (b & keep);
      std::memcpy(out + size_t(x) * 4, &a, sizeof a);
    }
  }
}

// Working storage of one line, taken by a chunk and given back, so a request allocates at most
// one per thread taking part and a row function never allocates. The zero elements around the
// line are never written.
struct LineScratch {
  std::vector<double> line;      // n zero elements, the line, n + 32 zero elements
  std::vector<uint16_t> values;  // the smeared channel values, element by element
  std::vector<uint8_t> unsure;   // the straight falloff's elements to sum tap by tap
};

class ScratchPool {
 public:
  ScratchPool(int32_t length, int32_t taps, int lanes)
      : m_line((size_t(length) + 2 * size_t(taps) + kGroup) * size_t(lanes)),
        m_values((size_t(length) + kGroup) * size_t(lanes)) {}
  std::unique_ptr<LineScratch> Take() {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (!m_free.empty()) {
        std::unique_ptr<LineScratch> scratch = std::move(m_free.back());
        m_free.pop_back();
        return scratch;
      }
    }
    auto scratch = std::make_unique<LineScratch>();
    scratch->line.assign(m_line, 0.0);
    scratch->values.assign(m_values, 0);
    scratch->unsure.assign(m_values, 0);
    return scratch;
  }
  void Give(std::unique_ptr<LineScratch> scratch) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_free.push_back(std::move(scratch));
  }

 private:
  size_t m_line, m_values;
  std::mutex m_mutex;
  std::vector<std::unique_ptr<LineScratch>> m_free;
};

// The straight falloff without summing every tap where it need not. Its weights are
// w[i] = fl(N × fl((a - i) × s)) with s = fl(1 / sum) and a - i exact, so each is within a
// small relative distance d (measured per request; at most 2^-23) of c × (a - i), c = N × s.
// The defined sum, whose terms all have the sign of N, is therefore within
// |E| × (d + n × 2^-53) of E, plus less than 1e-9 for E's own three roundings (a × S0 stays
// below twice the sum of the weights' ideal values, so c × a × S0 is below 10 × 65535). Where
// no whole number lies within the margin around E, the defined sum has E's floor. Otherwise a
// flat lane (all n taps read one value v: flat stretches are common in pictures, and their E
// lands next to a whole number) takes the defined sum of w[i] × v, worked out once per
// stretch; any other element is summed tap by tap, 32 lanes at a time.
void StraightLine(const Trail& trail, const double* first, int32_t length, int lanes,
                  LineScratch& scratch) {
  uint16_t* values = scratch.values.data();
  uint8_t* unsure = scratch.unsure.data();
  std::fill(unsure, unsure + length, uint8_t(0));
  for (int quad = 0; quad < lanes / 4; ++quad)
    DecideQuad(trail, first, length, lanes, quad, values, unsure);
  const ptrdiff_t step = trail.back ? -lanes : lanes;
  const int batchSize = kGroup / lanes;
  int32_t batch[kGroup / kRowLanes];
  int pending = 0;
  double sums[kGroup];
  for (int32_t e = 0; e <= length; ++e) {
    if (e < length && !unsure[e]) continue;
    if (e < length) batch[pending++] = e;
    if (pending == 0 || (pending < batchSize && e < length)) continue;
    for (int b = pending; b < batchSize; ++b) batch[b] = batch[0];
    SumBatch(first, step, trail.weights.data(), trail.Taps(), lanes, batch, sums);
    for (int b = 0; b < pending; ++b)
      for (int lane = 0; lane < lanes; ++lane)
        values[size_t(batch[b]) * size_t(lanes) + size_t(lane)] =
            SumToChannel(sums[b * lanes + lane]);
    pending = 0;
  }
}

// Smears one line of `length` elements of `lanes` lanes, held in scratch.line after its n
// leading zero elements, into scratch.values.
void SmearLine(const Trail& trail, LineScratch& scratch, int32_t length, int lanes) {
  const int32_t taps = trail.Taps();
  const double* first = scratch.line.data() + size_t(taps) * size_t(lanes);
  if (trail.straight) {
    StraightLine(trail, first, length, lanes, scratch);
    return;
  }
  const ptrdiff_t step = trail.back ? -lanes : lanes;
  double sums[kGroup];
  const int32_t elements = kGroup / lanes;
  for (int32_t e = 0; e < length; e += elements) {
    SumGroup(first + size_t(e) * size_t(lanes), step, trail.weights.data(), taps, sums);
    for (int k = 0; k < kGroup; ++k)
      scratch.values[size_t(e) * size_t(lanes) + size_t(k)] = SumToChannel(sums[k]);
  }
}

class OW_Smear : public fw::ImageTool<OW_Smear, Params> {
 public:
  OW_Smear(Registry* registry, CArchive* archive, TagList* tags)
      : ImageTool(registry, archive, tags, kIdentity) {
    AddControlPage("Smear");
    m_channels = fw::DeclareChannelBoxes(*this);
    m_direction =
        fw::Choice(*this, "Direction", kDirection, {"Horizontal", "Vertical"}).Default(0.0);
    m_length = fw::Slider(*this, "Length", kLength).Default(0.1).Limit(-kMaxLength, kMaxLength);
    m_normalize =
        fw::Slider(*this, "Normalize", kNormalize).Default(1.0).Shown(0.0, {}).Limit({}, 5.0);
    AddControlPage("Shape");
    m_shape = fw::Curve(*this, "Shape", kShape)
                  .Shown(0.0, 255.0)
                  .Limit(0.0, 255.0)
                  .Word(INP_SplineKind, long(FourCC("LtBz")))
                  .Member(1, 0)
                  .Word(INP_Option1, 0xff8f00)
                  .Word(INP_Option2, 1);
    EndDeclarations(archive);
  }

  Params ReadParams(Request* request) const {
    const fw::ChannelFlags on = fw::ReadChannelFlags(m_channels, request);
    Params p;
    p.replace[0] = on.blue != 0;
    p.replace[1] = on.green != 0;
    p.replace[2] = on.red != 0;
    p.replace[3] = on.alpha != 0;
    for (int c = 0; c < 4; ++c)
      if (!p.replace[c]) p.keep |= uint64_t(0xffff) << (16 * c);
    p.vertical = TruncHalfUp(fw::ReadFinite(m_direction, request)) != 0;
    p.length = float(std::clamp(fw::ReadFinite(m_length, request), -kMaxLength, kMaxLength));
    p.total =
        float(std::clamp(fw::ReadFinite(m_normalize, request), -kMaxNormalize, kMaxNormalize));
    p.curve = fw::ReadCurve(m_shape, request);
    return p;
  }

  bool IsIdentity(const Params& p) const {
    return p.length == 0.0f || !(p.replace[0] || p.replace[1] || p.replace[2] || p.replace[3]);
  }

  fw::OwnedImage Render(Request* request, const Params& p, const Image& source) {
    const Trail trail = MakeTrail(p, source.Width());
    if (trail.weights.empty()) return fw::OwnedImage(source.CopyOfImage());
    fw::OwnedImage result(NewImage(IMG_Template, &source, TAG_DONE));
    if (p.vertical) {
      VerticalBands(request, p, trail, source, *result);
    } else {
      Rows(request, p, trail, source, *result);
    }
    return result;
  }

 private:
  // The weights as defined, scaled to add up to N; none when they add up to 0 (a curve that is
  // 0 everywhere it is read), which leaves the image unchanged.
  static Trail MakeTrail(const Params& p, int32_t width) {
    Trail trail;
    // The trail is measured in image widths along either direction.
    const float lp = p.length * float(width);
    const int32_t taps = TruncToInt(std::ceil(std::fabs(lp) + 1.0f));
    std::vector<float> w(static_cast<size_t>(taps));
    const size_t count = p.curve.size();
    const float start = std::fabs(lp) + 1.0f;
    if (count != 0) {
      // Tap 0 reads the curve's last entry; later taps move towards its first.
      const double last = double(count - 1), step = last / double(taps);
      for (int32_t i = 0; i < taps; ++i) {
        const int32_t k = std::clamp(TruncToInt(last - double(i) * step), 0, int32_t(count - 1));
        w[size_t(i)] = float(p.curve[size_t(k)]) / float(count);
      }
    } else {
      for (int32_t i = 0; i < taps; ++i) w[size_t(i)] = start - float(i);
    }
    float sum = 0.0f;
    for (float v : w) sum += v;
    if (sum == 0.0f) return trail;
    const float scale = 1.0f / sum;
    for (float& v : w) v = p.total * (v * scale);
    trail.weights = std::move(w);
    trail.back = lp > 0.0f;
    trail.straight = count == 0;
    trail.start = double(start);
    trail.scale = double(p.total) * double(scale);
    for (int lane = 0; lane < kBandLanes; ++lane) trail.needed[lane] = p.replace[lane % 4];
    if (trail.straight) {
      // d: each weight's relative distance from c × (a - i), found here (at most 2^-23, two
      // roundings, and 2^-24 for N = 1). The ideal values are exact to 2^-53; 2^-48 covers
      // that, and n × 2^-52 twice the sum's own rounding.
      double largest = 0.0;
      for (int32_t i = 0; i < taps; ++i) {
        const double ideal = trail.scale * (trail.start - double(i));
        const double weight = double(trail.weights[size_t(i)]);
        largest = std::max(largest, ideal != 0.0    ? std::fabs(weight - ideal) / std::fabs(ideal)
                                    : weight != 0.0 ? 1.0
                                                    : 0.0);
      }
      trail.margin = kMarginSafety * (largest + 0x1p-48) + double(taps) * 0x1p-52;
    }
    return trail;
  }

  // Rows: each row is one line.
  void Rows(Request* request, const Params& p, const Trail& trail, const Image& source,
            Image& result) {
    const int32_t width = source.Width();
    ScratchPool pool(width, trail.Taps(), kRowLanes);
    DoMultiProcess(request, source.Height(), [&](long row) {
      const int32_t y = int32_t(row);
      std::unique_ptr<LineScratch> scratch = pool.Take();
      const uint16_t* in = source.Row(y);
      Widen(in, size_t(width) * kRowLanes, scratch->line.data() + size_t(trail.Taps()) * kRowLanes);
      SmearLine(trail, *scratch, width, kRowLanes);
      Merge(scratch->values.data(), in, size_t(width), p.keep, result.OverwriteRow(y));
      pool.Give(std::move(scratch));
    });
  }

  // Columns: bands kBandPixels wide are lines whose elements are rows; a chunk is a block of
  // bands, kBlockPixels wide. Every pixel of every row is written by its band, so the rows are
  // marked written up front instead of cleared.
  void VerticalBands(Request* request, const Params& p, const Trail& trail, const Image& source,
                     Image& result) {
    const int32_t width = source.Width(), height = source.Height();
    for (int32_t y = 0; y < height; ++y) result.OverwriteRow(y);
    ScratchPool pool(height, trail.Taps(), kBandLanes);
    const long blocks = (long(width) + kBlockPixels - 1) / kBlockPixels;
    DoMultiProcess(request, blocks, [&](long block) {
      constexpr int bands = kBlockPixels / kBandPixels;
      const int32_t x0 = int32_t(block) * kBlockPixels;
      std::unique_ptr<LineScratch> scratch[bands];
      double* rows[bands];
      const uint16_t* smeared[bands];
      for (int b = 0; b < bands; ++b) {
        scratch[b] = pool.Take();
        rows[b] = scratch[b]->line.data() + size_t(trail.Taps()) * kBandLanes;
        smeared[b] = scratch[b]->values.data();
      }
      WidenBlock(source, x0, rows);
      for (int b = 0; b < bands; ++b)
        if (x0 + b * kBandPixels < width) SmearLine(trail, *scratch[b], height, kBandLanes);
      MergeBlock(smeared, source, x0, p.keep, result);
      for (auto& one : scratch) pool.Give(std::move(one));
    });
  }

  fw::ChannelBoxes m_channels;
  Input* m_direction;
  Input* m_length;
  Input* m_normalize;
  Input* m_shape;
};

fw::ToolRegistration<OW_Smear> gRegistration(kIdentity);

}  // namespace
