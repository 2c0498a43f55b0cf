#include "Trail.h"

#include <cmath>

#include "hostkit/Convert.h"

namespace smear {

// The weights as defined, scaled to add up to N; none when they add up to 0 (a curve that is
// 0 everywhere it is read), which leaves the image unchanged.
Trail MakeTrail(const Params& p, int32_t width) {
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
  for (int lane = 0; lane < kLanes; ++lane) trail.needed[lane] = p.replace[lane % 4];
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

// The defined sum of w[i] × v over the n taps: what a lane whose taps all read v gives.
double FlatSum(const Trail& trail, double v) {
  double sum = 0.0;
  for (float w : trail.weights) sum += double(w) * v;
  return sum;
}

std::unique_ptr<LineScratch> ScratchPool::Take() {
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
  scratch->results.assign(m_results, 0.0);
  return scratch;
}

void ScratchPool::Give(std::unique_ptr<LineScratch> scratch) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_free.push_back(std::move(scratch));
}

}  // namespace smear
