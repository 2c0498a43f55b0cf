// The arithmetic of the line pattern: band coverage, the sets' samples and the overlap rules
// (docs/generators.md).
#include "LinePattern.h"

#include <algorithm>
#include <cmath>

#include "framework/PickCase.h"

namespace lines {
namespace {

inline uint32_t Scale16(uint32_t a, uint32_t b) {
  const uint32_t z = a * b + 32768u;
  return (z + (z >> 16)) >> 16;
}

// Coverage of a soft band around the nearest line at distance e across the bands: 65535
// inside the half width, 0 beyond the soft edge, the linear ramp between. e ÷ spacing is split
// as modf splits it, written without branches so that row loops over it vectorise: |q| is split
// instead of q, which only changes the sign of zeros, and every such value passes through fabs.
inline uint32_t BandCoverage(double e, const Band& band) {
  constexpr double kWhole = 4503599627370496.0;  // 2^52: from here on every double is whole
  const double s = band.spacing;
  const double a = std::fabs(e / s);
  const bool small = a < kWhole;
  // Below 2^52 adding and taking away 2^52 rounds to a whole number; one step down where it
  // rounded up gives the truncation.
  double r = (a + kWhole) - kWhole;
  r = r > a ? r - 1.0 : r;
  r = small ? r : a;
  double g = std::fabs((small ? a - r : 0.0) * s);
  g = g >= s - g ? s - g : g;  // the distance to the nearest band's middle
  // The band's half width and softness from its index r, in double, rounded once.
  const float o = float(r * band.halfIncrease + band.half);
  const float t = float(r * band.softnessIncrease + band.softness);
  double ramp = (1.0 - (g - o) / t) * 65535.0;
  ramp = ramp == ramp ? ramp : 0.0;
  ramp = ramp < 0.0 ? 0.0 : (ramp > 65535.0 ? 65535.0 : ramp);
  uint32_t c = uint32_t(int32_t(ramp));
  // A zero softness is a hard edge: g == o is still inside.
  c = t == 0.0f ? 65535u : c;
  c = g > double(o + t) ? 0u : c;
  return g < double(o) ? 65535u : c;
}

// BandCoverage for a run of points of one row: e_i = x_i × slope + offset with
// x_i = double(float(first + i)) − centre.
inline void BandCoverageRun(int32_t first, int32_t count, double centre, double slope,
                            double offset, const Band& band, uint32_t* out) {
  const Band b = band;  // a copy of its own, which the stores below cannot change
  for (int32_t i = 0; i < count; ++i)
    out[i] = BandCoverage((double(float(first + i)) - centre) * slope + offset, b);
}

// Coverage of `set` at a point, from its x offset and the y terms of both projections;
// `colour` gets the covered colour when it is not 0.
uint32_t Cover(const LineSet& set, double qx, double qyAcross, double qyAlong, Pixel& colour) {
  uint32_t cov = 65535u;
  if (!set.lines.solid) {
    cov = BandCoverage(qx * set.acrossX + qyAcross, set.lines);
    if (cov == 0) return 0;
  }
  if (!set.dots.solid) {
    cov = Scale16(cov, BandCoverage(qx * set.alongX + qyAlong, set.dots));
    if (cov == 0) return 0;
  }
  colour.Red = int32_t(Scale16(cov, uint32_t(set.colour.Red)));
  colour.Green = int32_t(Scale16(cov, uint32_t(set.colour.Green)));
  colour.Blue = int32_t(Scale16(cov, uint32_t(set.colour.Blue)));
  colour.Alpha = int32_t(Scale16(cov, uint32_t(set.colour.Alpha)));
  return cov;
}

template <int Rule>
int32_t CombineChannel(int32_t out, int32_t sample) {
  const uint32_t a = uint32_t(out), b = uint32_t(sample);
  return Rule == kMaximum    ? int32_t(std::max(a, b))
         : Rule == kAdd      ? int32_t(std::min(a + b, 65535u))
         : Rule == kMultiply ? int32_t(Scale16(a, b))
         : Rule == kScreen   ? int32_t(65535u - Scale16(65535u - a, 65535u - b))
                             : out;
}

// Set k's sample at column i and its coverage (the sum of the points' coverages).
uint32_t SampleSet(const Params& p, int32_t k, int32_t i, int32_t n,
                   const double (&across)[kMaxSubPixel][kMaxSets],
                   const double (&along)[kMaxSubPixel][kMaxSets], Pixel& sample) {
  const LineSet& set = p.sets[size_t(k)];
  uint32_t coverage = 0, red = 0, green = 0, blue = 0, alpha = 0;
  const float xi = float(i) + p.subStart;
  for (int32_t a = 0; a < n; ++a) {
    const double qx = double(xi + p.subStep[a]) - set.centreX;
    for (int32_t b = 0; b < n; ++b) {
      Pixel point;
      const uint32_t c = Cover(set, qx, across[b][k], along[b][k], point);
      if (c == 0) continue;
      coverage += c;
      red += uint32_t(point.Red);
      green += uint32_t(point.Green);
      blue += uint32_t(point.Blue);
      alpha += uint32_t(point.Alpha);
    }
  }
  const uint32_t n2 = uint32_t(n * n);
  sample.Red = int32_t(red / n2);
  sample.Green = int32_t(green / n2);
  sample.Blue = int32_t(blue / n2);
  sample.Alpha = int32_t(alpha / n2);
  return coverage;
}

// One sample a pixel: the coverage of every set is taken for a block of pixels at a time,
// then the sets are combined channel by channel over the block. With one sample a set's
// sample is its coverage times its colour (0 where nothing is covered), so a set that is the
// same all along the row only repeats its coverage.
template <int Rule>
void OneSampleRow(const Params& p, uint16_t* out, int32_t width, const double (&across)[kMaxSets],
                  const double (&along)[kMaxSets], const bool (&fixed)[kMaxSets],
                  const uint32_t (&fixedCoverage)[kMaxSets]) {
  constexpr int32_t kBlock = 256;
  const int32_t count = int32_t(p.sets.size());
  const LineSet* sets = p.sets.data();
  uint32_t cov[kBlock], dots[kBlock];
  uint32_t result[4][kBlock];  // blue, green, red, alpha, as a pixel lies in memory
  for (int32_t first = 0; first < width; first += kBlock) {
    const int32_t run = std::min(kBlock, width - first);
    for (int32_t k = 0; k < count; ++k) {
      const LineSet& set = sets[k];
      const uint32_t colour[4] = {uint32_t(set.colour.Blue), uint32_t(set.colour.Green),
                                  uint32_t(set.colour.Red), uint32_t(set.colour.Alpha)};
      if (fixed[k]) {
        // The same sample all along: set once, or combined as one value where it covers.
        const uint32_t c = fixedCoverage[k];
        if (k != 0 && c == 0) continue;
        for (int ch = 0; ch < 4; ++ch) {
          const uint32_t sample = Scale16(c, colour[ch]);
          uint32_t* channel = result[ch];
          if (k == 0)
            std::fill_n(channel, run, sample);
          else
            for (int32_t i = 0; i < run; ++i)
              channel[i] = uint32_t(CombineChannel<Rule>(int32_t(channel[i]), int32_t(sample)));
        }
        continue;
      }
      if (set.lines.solid) {
        std::fill_n(cov, run, 65535u);
      } else {
        BandCoverageRun(first, run, set.centreX, set.acrossX, across[k], set.lines, cov);
      }
      if (!set.dots.solid) {
        BandCoverageRun(first, run, set.centreX, set.alongX, along[k], set.dots, dots);
        for (int32_t i = 0; i < run; ++i) cov[i] = Scale16(cov[i], dots[i]);
      }
      for (int c = 0; c < 4; ++c) {
        uint32_t* channel = result[c];
        if (k == 0) {
          for (int32_t i = 0; i < run; ++i) channel[i] = Scale16(cov[i], colour[c]);
        } else {
          // A set that covers nothing here is left out of the combination.
          for (int32_t i = 0; i < run; ++i) {
            const uint32_t combined = uint32_t(
                CombineChannel<Rule>(int32_t(channel[i]), int32_t(Scale16(cov[i], colour[c]))));
            channel[i] = cov[i] != 0 ? combined : channel[i];
          }
        }
      }
    }
    for (int32_t i = 0; i < run; ++i, out += Image::PixelStep())
      for (int c = 0; c < 4; ++c) out[c] = uint16_t(result[c][i]);
  }
}

template <int Rule, int N>
void Row(const Params& p, Image& frame, int32_t j) {
  const int32_t width = frame.Width();
  const int32_t count = int32_t(p.sets.size());
  const LineSet* sets = p.sets.data();
  const int32_t n = N > 0 ? N : p.samples;
  // Each sub-row's y terms of both projections, per set, computed once for the row.
  double across[kMaxSubPixel][kMaxSets], along[kMaxSubPixel][kMaxSets];
  for (int32_t b = 0; b < n; ++b) {
    const float y = n == 1 ? float(j) : float(j) + p.subStart + p.subStep[b];
    for (int32_t k = 0; k < count; ++k) {
      const double qy = double(y / p.aspect) - sets[k].centreY;
      across[b][k] = qy * sets[k].acrossY;
      along[b][k] = qy * sets[k].alongY;
    }
  }
  // A set whose projections ignore x (lines along the rows, dots solid) has the same sample
  // all along the row: x × 0 adds nothing to the projection, so it is taken once.
  bool fixed[kMaxSets];
  Pixel fixedSample[kMaxSets];
  uint32_t fixedCoverage[kMaxSets];
  for (int32_t k = 0; k < count; ++k) {
    const LineSet& set = sets[k];
    fixed[k] = std::isfinite(set.centreX) && (set.lines.solid || set.acrossX == 0.0) &&
               (set.dots.solid || set.alongX == 0.0);
    if (fixed[k]) fixedCoverage[k] = SampleSet(p, k, 0, n, across, along, fixedSample[k]);
  }
  uint16_t* out = frame.OverwriteRow(j);
  if constexpr (N == 1) {
    OneSampleRow<Rule>(p, out, width, across[0], along[0], fixed, fixedCoverage);
    return;
  }
  for (int32_t i = 0; i < width; ++i, out += Image::PixelStep()) {
    Pixel result;
    for (int32_t k = 0; k < count; ++k) {
      Pixel sample;
      uint32_t coverage;
      if (fixed[k]) {
        sample = fixedSample[k];
        coverage = fixedCoverage[k];
      } else {
        coverage = SampleSet(p, k, i, n, across, along, sample);
      }
      if (k == 0) {
        result = sample;
      } else if (coverage != 0) {
        result.Red = CombineChannel<Rule>(result.Red, sample.Red);
        result.Green = CombineChannel<Rule>(result.Green, sample.Green);
        result.Blue = CombineChannel<Rule>(result.Blue, sample.Blue);
        result.Alpha = CombineChannel<Rule>(result.Alpha, sample.Alpha);
      }
    }
    Image::WritePixel(out, result);
  }
}

}  // namespace

RowFunction PickRow(int32_t rule, int32_t samples) {
  return fw::PickCase<4>(rule, [samples](auto r) -> RowFunction {
    return samples == 1 ? &Row<r.value, 1> : &Row<r.value, 0>;
  });
}

}  // namespace lines
