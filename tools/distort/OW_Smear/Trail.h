// Smear's per-request snapshot, the trail of weights it smears with and the working storage of
// a line (docs/distort.md, "Smear").
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace smear {

// Pixels and lanes of one element of a line; lanes summed tap by tap together (two elements).
constexpr int kLinePixels = 4;
constexpr int kLanes = kLinePixels * 4;
constexpr int kGroup = 32;
// The estimate's margin: a quarter more than the bound on its distance from the defined sum,
// and 2^-20 where only the estimate's own rounding (below 1e-9) counts.
constexpr double kMarginSafety = 1.25, kAbsoluteMargin = 1.0 / (1 << 20);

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
  double start = 0.0;        // a = |Lp| + 1
  double scale = 0.0;        // c = N × (1 / sum), exact in double
  double margin = 0.0;       // relative distance the defined sum may be from the estimate
  bool needed[kLanes] = {};  // lanes whose channel is replaced
  int32_t Taps() const { return int32_t(weights.size()); }
  // Taps beyond a line's length only read the zeros around it, which add exactly nothing, so no
  // line needs more zero elements, nor sums more taps, than it has elements.
  int32_t Reach(int32_t length) const { return std::min(Taps(), length); }
};

// The weights as defined, scaled to add up to N; none when they add up to 0 (a curve that is
// 0 everywhere it is read), which leaves the image unchanged.
Trail MakeTrail(const Params& p, int32_t width);

// The defined sum of w[i] × v over the n taps: what a lane whose taps all read v gives.
double FlatSum(const Trail& trail, double v);

// Working storage of one line, taken by a chunk and given back, so a request allocates at most
// one per thread taking part and a row function never allocates. The zero elements around the
// line are never written.
struct LineScratch {
  std::vector<double> line;     // zero elements, the line, as many and 32 more zero elements
  std::vector<double> results;  // per lane: the sum, or a whole number with its floor
};

class ScratchPool {
 public:
  ScratchPool(int32_t length, int32_t reach)
      : m_line((size_t(length) + 2 * size_t(reach) + kGroup) * kLanes),
        m_results((size_t(length) + kGroup) * kLanes) {}
  std::unique_ptr<LineScratch> Take();
  void Give(std::unique_ptr<LineScratch> scratch);

 private:
  size_t m_line, m_results;
  std::mutex m_mutex;
  std::vector<std::unique_ptr<LineScratch>> m_free;
};

}  // namespace smear
