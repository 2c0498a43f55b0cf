// Smear: a one-sided directional smear. Every output pixel is a weighted sum of itself and the
// pixels behind it along its row (or column); the weights follow a curve, or fall off in a
// straight line, and add up to Normalize (docs/distort.md, "Smear").
//
// The work is done on lines of elements of 16 lanes, four pixels' channels: for a horizontal
// smear four rows side by side, whose elements are their columns, and for a vertical one a
// band of four columns, whose elements are its rows. A line is widened to doubles with zero
// elements on either side (n, or the line's length if that is less), so every element can add all
// its taps: a zero tap adds exactly nothing, which is the trail stopping at the image edge. Every
// result is the defined sum, in double and in tap order, truncated.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "Trail.h"
#include "framework/ImageTool.h"
#include "hostkit/Lanes.h"

namespace {

using namespace smear;

constexpr fw::ToolIdentity kIdentity{"OW_Smear", "Smear", "Sme", "Smears the image horizontally",
                                     0x802a0015, 16000};

constexpr uint32_t kDirection = FourCC("SmDi"), kLength = FourCC("SmLe"),
                   kNormalize = FourCC("SmNo"), kShape = FourCC("Shap");

// The sliders' limits. A connection can deliver values beyond them; they are held here so that
// the tap count stays within about half the width and single precision is never overflowed.
// Below a Normalize of 0 every replaced channel is 0 whatever the value, so -5 loses nothing.
constexpr double kMaxLength = 0.5, kMaxNormalize = 5.0;

// A chunk of the vertical smear: two bands, 64 bytes of every row, so no two threads write
// into one cache line.
constexpr int kBlockPixels = 8;
constexpr int kBands = kBlockPixels / kLinePixels;

// Everything a line's work calls is inlined into it, so that it is built for the instruction
// set RowKernel picks (hostkit/Lanes.h).
#define SMEAR_INLINE [[gnu::always_inline]] inline

// trunc(sum held to 0..65535); NaN cannot occur (the weights are finite) but would read 0.
inline uint16_t SumToChannel(double sum) {
  const double low = 0.0 < sum ? sum : 0.0;
  return uint16_t(int32_t(low < 65535.0 ? low : 65535.0));
}

// The defined sums of B runs of L lanes, B × L = 32 lanes at once: run b's lane k adds
// weight[i] × line[offsets[b] + k + i × step] from 0 in tap order; each product is exact in
// double (a single-precision weight times a 16-bit value). Plain loops over independent lanes,
// which the compiler vectorises.
template <int L, int B>
SMEAR_INLINE void SumLanes(const double* first, ptrdiff_t step, const float* weight, int32_t taps,
                           const ptrdiff_t* offsets, double* sums) {
  double acc[B * L] = {};
  const double* base[B];
  for (int b = 0; b < B; ++b) base[b] = first + offsets[b];
  for (int32_t i = 0; i < taps; ++i) {
    const double w = double(weight[i]);
    const ptrdiff_t at = ptrdiff_t(i) * step;
    for (int b = 0; b < B; ++b)
      for (int k = 0; k < L; ++k) acc[b * L + k] += w * base[b][at + k];
  }
  for (int k = 0; k < B * L; ++k) sums[k] = acc[k];
}

// The 32 lanes from `start` on: two consecutive elements of a line.
SMEAR_INLINE void SumGroup(const double* start, ptrdiff_t step, const float* weight, int32_t taps,
                           double* sums) {
  const ptrdiff_t here[1] = {0};
  SumLanes<kGroup, 1>(start, step, weight, taps, here, sums);
}

// Eight pixels (four lanes each) anywhere on the line (repeat one to fill the list).
constexpr int kBatch = kGroup / 4;
SMEAR_INLINE void SumBatch(const double* first, ptrdiff_t step, const float* weight, int32_t taps,
                           const ptrdiff_t* offsets, double* sums) {
  SumLanes<4, kBatch>(first, step, weight, taps, offsets, sums);
}

// What the straight falloff's first pass leaves for a lane it cannot decide: far outside every
// sum (which stays within 5 × 65535), and exact in double.
constexpr double kSummedMark = -2e9;  // to be summed tap by tap
constexpr double kFlatMark = -1e9;    // flat: the sum of its one value
constexpr double kMarkBelow = -5e8;   // every mark is below this, every result above

// The straight falloff's first pass over a line of elements of L lanes, in the order the trail
// moves. Two running sums per lane, S0 = sum of p(e - i) and S1 = sum of i × p(e - i) over the
// n taps (e + i for a trail forward), give the estimate E = c × (a × S0 - S1); they hold whole
// numbers below 2^53, so they are exact in double.
// - Known: the margin around E holds no whole number, so the defined sum has E's floor; or
//   every tap reads 0 (S0 = 0), or N is 0, and the sum is exactly 0 (as is E); or the channel
//   is not replaced. The result is floor(E).
// - kFlatMark: the lane's last n values, in the trail's order, are all one v.
// - kSummedMark: the element is to be summed tap by tap.
// The lanes are independent and written without branches, so the compiler vectorises them.
template <int L>
SMEAR_INLINE void Estimate(const Trail& trail, const double* first, int32_t length,
                           double* results) {
  double s0[L] = {}, s1[L] = {}, previous[L] = {}, run[L] = {}, skip[L];
  for (int lane = 0; lane < L; ++lane)
    skip[lane] = trail.scale == 0.0 || !trail.needed[lane] ? 1.0 : 0.0;
  const double n = double(trail.Taps()), a = trail.start, c = trail.scale;
  const double relative = trail.margin;
  // The element leaving the window: n back (or on), or a zero beyond the line.
  const ptrdiff_t gone = ptrdiff_t(trail.Reach(length)) * L;
  const ptrdiff_t reach = trail.back ? -gone : gone;
  // Adding and taking away 1.5 × 2^52 leaves no fraction: the nearest whole number of values
  // far below 2^51 in size, which E is.
  constexpr double kShift = 6755399441055744.0;
  for (int32_t k = 0; k < length; ++k) {
    const int32_t e = trail.back ? k : length - 1 - k;
    const double* in = first + ptrdiff_t(e) * L;
    const double* out = in + reach;
    double* result = results + ptrdiff_t(e) * L;
    for (int lane = 0; lane < L; ++lane) {
      s1[lane] = s1[lane] + (s0[lane] - n * out[lane]);
      s0[lane] = s0[lane] + (in[lane] - out[lane]);
      const double estimate = c * (a * s0[lane] - s1[lane]);
      run[lane] = in[lane] == previous[lane] ? run[lane] + 1.0 : 1.0;
      previous[lane] = in[lane];
      // No whole number lies within the margin when the nearest one, r, is farther; floor(E)
      // is then r or r - 1.
      const double nearest = (estimate + kShift) - kShift;
      const double margin = relative * std::fabs(estimate) + kAbsoluteMargin;
      const bool known =
          (std::fabs(estimate - nearest) > margin) | (skip[lane] != 0.0) | (s0[lane] == 0.0);
      const double floor = nearest > estimate ? nearest - 1.0 : nearest;
      const double mark = run[lane] >= n ? kFlatMark : kSummedMark;
      result[lane] = known ? floor : mark;
    }
  }
}

// The straight falloff without summing every tap where it need not. Its weights are
// w[i] = fl(N × fl((a - i) × s)) with s = fl(1 / sum) and a - i exact, so each is within a
// small relative distance d (measured per request; at most 2^-23) of c × (a - i), c = N × s.
// The defined sum, whose terms all have the sign of N, is therefore within
// |E| × (d + n × 2^-53) of E, plus less than 1e-9 for E's own three roundings (a × S0 stays
// below twice the sum of the weights' ideal values, so c × a × S0 is below 10 × 65535). Where
// no whole number lies within the margin around E, the defined sum has E's floor. Otherwise a
// flat lane (all n taps read one value v: flat stretches are common in pictures, and their E
// lands next to a whole number) takes the defined sum of w[i] × v, worked out once per value
// and lane; any other pixel is summed tap by tap, eight pixels at a time.
SMEAR_INLINE void StraightLine(const Trail& trail, const double* first, int32_t length,
                               double* results) {
  Estimate<kLanes>(trail, first, length, results);
  const ptrdiff_t step = trail.back ? -kLanes : kLanes;
  ptrdiff_t batch[kBatch];
  int pending = 0;
  double sums[kGroup];
  const auto flush = [&] {
    for (int b = pending; b < kBatch; ++b) batch[b] = batch[0];
    SumBatch(first, step, trail.weights.data(), trail.Reach(length), batch, sums);
    for (int b = 0; b < pending; ++b) std::copy(sums + b * 4, sums + b * 4 + 4, results + batch[b]);
    pending = 0;
  };
  double flatValue[kLanes], flatSum[kLanes] = {};
  std::fill(std::begin(flatValue), std::end(flatValue), -1.0);
  for (int32_t e = 0; e < length; ++e) {
    double* element = results + size_t(e) * kLanes;
    bool marked = false;
    for (int k = 0; k < kLanes; ++k) marked |= element[k] < kMarkBelow;
    if (__builtin_expect(!marked, 1)) continue;
    // Pixel by pixel: one with a lane to sum joins the batch, whose sums give all its lanes;
    // the flat lanes of the others take their value's sum.
    for (int pixel = 0; pixel < kLinePixels; ++pixel) {
      double* lane = element + pixel * 4;
      bool summed = false;
      for (int k = 0; k < 4; ++k) summed |= lane[k] == kSummedMark;
      if (summed) {
        batch[pending++] = ptrdiff_t(e) * kLanes + pixel * 4;
        if (pending == kBatch) flush();
        continue;
      }
      for (int k = 0; k < 4; ++k) {
        if (lane[k] != kFlatMark) continue;
        const int at = pixel * 4 + k;
        const double v = first[size_t(e) * kLanes + size_t(at)];
        if (flatValue[at] != v) {
          flatValue[at] = v;
          flatSum[at] = FlatSum(trail, v);
        }
        lane[k] = flatSum[at];
      }
    }
  }
  if (pending) flush();
}

// Smears one line of `length` elements, held in scratch.line after its leading zero elements
// (Reach of them), into scratch.results: per lane the defined sum, or a whole number with the
// same floor.
SMEAR_INLINE void SmearLine(const Trail& trail, LineScratch& scratch, int32_t length) {
  const int32_t taps = trail.Reach(length);
  const double* first = scratch.line.data() + size_t(taps) * kLanes;
  double* results = scratch.results.data();
  if (trail.straight) {
    StraightLine(trail, first, length, results);
    return;
  }
  const ptrdiff_t step = trail.back ? -kLanes : kLanes;
  for (int32_t e = 0; e < length; e += kGroup / kLanes)
    SumGroup(first + size_t(e) * kLanes, step, trail.weights.data(), taps,
             results + size_t(e) * kLanes);
}

// Results merged back as channels, trunc(result held to 0..65535), with the kept channels
// (`keep` has all bits set in the channels that are not replaced): `pixels` pixels whose four
// results start `stride` doubles apart.
template <hostkit::Isa kIsa>
SMEAR_INLINE void Merge(const double* results, size_t stride, const uint16_t* in, size_t pixels,
                        uint64_t keep, uint16_t* out) {
  size_t x = 0;
#if defined(__SSE2__)
  if constexpr (kIsa != hostkit::Isa::kScalar) {
    // Two pixels at a time: TruncToInt and the clamp of PackChannels give trunc(result held
    // to 0..65535), the same for every value.
    using namespace hostkit::lanes;
    const U16x8 kept = {_mm_set1_epi64x(int64_t(keep))};
    for (; x + 2 <= pixels; x += 2) {
      const double* r = results + x * stride;
      const I32x4 first = TruncToInt(LoadDoubles(r), LoadDoubles(r + 2));
      const I32x4 second = TruncToInt(LoadDoubles(r + stride), LoadDoubles(r + stride + 2));
      const U16x8 smeared = PackChannels(first, second);
      const U16x8 source = LoadChannels(in + x * 4);
      StoreChannels(out + x * 4, Or(And(kept, source), AndNot(kept, smeared)));
    }
  }
#endif
  for (; x < pixels; ++x) {
    uint16_t smeared[4];
    for (size_t c = 0; c < 4; ++c) smeared[c] = SumToChannel(results[x * stride + c]);
    uint64_t a, b;
    std::memcpy(&a, smeared, sizeof a);
    std::memcpy(&b, in + x * 4, sizeof b);
    a = (a & ~keep) | (b & keep);
    std::memcpy(out + x * 4, &a, sizeof a);
  }
}

// Four rows from y0 as one line: element x holds pixel x of each row (lanes 4r..4r+3 for row
// y0 + r; rows beyond the image are 0).
SMEAR_INLINE void WidenRows(const Image& source, int32_t y0, double* line) {
  const int32_t width = source.Width();
  for (int r = 0; r < kLinePixels; ++r) {
    double* lanes = line + r * 4;
    if (y0 + r >= source.Height()) {
      for (int32_t x = 0; x < width; ++x)
        for (int c = 0; c < 4; ++c) lanes[size_t(x) * kLanes + size_t(c)] = 0.0;
      continue;
    }
    const uint16_t* in = source.Row(y0 + r);
    for (int32_t x = 0; x < width; ++x)
      for (int c = 0; c < 4; ++c)
        lanes[size_t(x) * kLanes + size_t(c)] = double(in[size_t(x) * 4 + size_t(c)]);
  }
}
template <hostkit::Isa kIsa>
SMEAR_INLINE void MergeRows(const double* results, const Image& source, int32_t y0, uint64_t keep,
                            Image& result) {
  for (int r = 0; r < kLinePixels && y0 + r < source.Height(); ++r)
    Merge<kIsa>(results + r * 4, kLanes, source.Row(y0 + r), size_t(source.Width()), keep,
                result.OverwriteRow(y0 + r));
}

// A block of columns kBlockPixels wide from x0, one line per band of four: row y of band b is
// element y of rows[b] (columns beyond the image 0). A block's rows are read and written once
// for all its bands.
SMEAR_INLINE void WidenBlock(const Image& source, int32_t x0, double* const* rows) {
  const int lanes = std::min(kBlockPixels, source.Width() - x0) * 4;
  for (int32_t y = 0; y < source.Height(); ++y) {
    const uint16_t* in = source.Row(y) + size_t(x0) * 4;
    for (int b = 0; b < kBands; ++b) {
      double* element = rows[b] + size_t(y) * kLanes;
      for (int i = 0; i < kLanes; ++i) {
        const int lane = b * kLanes + i;
        element[i] = lane < lanes ? double(in[lane]) : 0.0;
      }
    }
  }
}
template <hostkit::Isa kIsa>
SMEAR_INLINE void MergeBlock(const double* const* results, const Image& source, int32_t x0,
                             uint64_t keep, Image& result) {
  const int pixels = std::min(kBlockPixels, source.Width() - x0);
  for (int32_t y = 0; y < source.Height(); ++y) {
    const uint16_t* in = source.Row(y) + size_t(x0) * 4;
    uint16_t* out = result.OverwriteRow(y) + size_t(x0) * 4;
    for (int b = 0; b * kLinePixels < pixels; ++b)
      Merge<kIsa>(results[b] + size_t(y) * kLanes, 4, in + size_t(b) * kLanes,
                  size_t(std::min(kLinePixels, pixels - b * kLinePixels)), keep,
                  out + size_t(b) * kLanes);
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
    m_shape = fw::ShapeCurve(*this, "Shape", kShape);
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
  // Rows: four rows at a time are one line. Every pixel of every row is written by its line.
  struct RowsWork {
    const Trail* trail;
    uint64_t keep;
    template <hostkit::Isa kIsa>
    [[gnu::always_inline]] void operator()(const Image& source, int32_t y0, LineScratch& scratch,
                                           Image& result) const {
      const int32_t width = source.Width();
      WidenRows(source, y0, scratch.line.data() + size_t(trail->Reach(width)) * kLanes);
      SmearLine(*trail, scratch, width);
      MergeRows<kIsa>(scratch.results.data(), source, y0, keep, result);
    }
  };

  void Rows(Request* request, const Params& p, const Trail& trail, const Image& source,
            Image& result) {
    const int32_t width = source.Width();
    ScratchPool pool(width, trail.Reach(width));
    const hostkit::RowKernel<RowsWork> kernel(RowsWork{&trail, p.keep});
    const long lines = (long(source.Height()) + kLinePixels - 1) / kLinePixels;
    DoMultiProcess(request, lines, [&](long line) {
      std::unique_ptr<LineScratch> scratch = pool.Take();
      kernel(source, int32_t(line) * kLinePixels, *scratch, result);
      pool.Give(std::move(scratch));
    });
  }

  // Columns: bands four columns wide are lines whose elements are rows; a chunk is a block of
  // bands, kBlockPixels wide. Every pixel of every row is written by its band, so the rows are
  // marked written up front instead of cleared.
  struct BlockWork {
    const Trail* trail;
    uint64_t keep;
    template <hostkit::Isa kIsa>
    [[gnu::always_inline]] void operator()(const Image& source, int32_t x0,
                                           LineScratch* const* scratch, Image& result) const {
      double* rows[kBands];
      const double* smeared[kBands];
      for (int b = 0; b < kBands; ++b) {
        rows[b] = scratch[b]->line.data() + size_t(trail->Reach(source.Height())) * kLanes;
        smeared[b] = scratch[b]->results.data();
      }
      WidenBlock(source, x0, rows);
      for (int b = 0; b < kBands; ++b)
        if (x0 + b * kLinePixels < source.Width()) SmearLine(*trail, *scratch[b], source.Height());
      MergeBlock<kIsa>(smeared, source, x0, keep, result);
    }
  };

  void VerticalBands(Request* request, const Params& p, const Trail& trail, const Image& source,
                     Image& result) {
    const int32_t width = source.Width(), height = source.Height();
    for (int32_t y = 0; y < height; ++y) result.OverwriteRow(y);
    ScratchPool pool(height, trail.Reach(height));
    const hostkit::RowKernel<BlockWork> kernel(BlockWork{&trail, p.keep});
    const long blocks = (long(width) + kBlockPixels - 1) / kBlockPixels;
    DoMultiProcess(request, blocks, [&](long block) {
      std::unique_ptr<LineScratch> taken[kBands];
      LineScratch* scratch[kBands];
      for (int b = 0; b < kBands; ++b) {
        taken[b] = pool.Take();
        scratch[b] = taken[b].get();
      }
      kernel(source, int32_t(block) * kBlockPixels, scratch, result);
      for (auto& one : taken) pool.Give(std::move(one));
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
