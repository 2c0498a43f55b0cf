// The sampling module: the edge rules, and the fixed-point bilinear sampler of one fractional
// offset (its weights, its blend, and the row spans that cut a row into runs) against a
// transcription of the definition in docs/distort.md written here with 64-bit positions.
#include "framework/Sampling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TestSupport.h"

using testing_support::MakeNoise;
using testing_support::Show;

namespace {

// ---- The definition, transcribed ----

int64_t Wrapped(int64_t p, int64_t size) {
  const int64_t r = p % size;
  return r < 0 ? r + size : r;
}
int64_t Clamped(int64_t p, int64_t size) { return p < 0 ? 0 : p >= size ? size - 1 : p; }

Pixel At(const Image& image, int64_t x, int64_t y) {
  Pixel p;
  image.GetPixel(int32_t(x), int32_t(y), p);
  return p;
}

struct Weights {
  uint32_t ll, lh, hl, hh;
};

Weights WeightsOf(float dx, float dy) {
  const float fx = std::ceil(dx) - dx, fy = std::ceil(dy) - dy;
  auto unit = [](float w) { return uint32_t(int32_t(w * 65536.0f)); };
  return {unit(fx * fy), unit(fx * (1.0f - fy)), unit((1.0f - fx) * fy),
          unit((1.0f - fx) * (1.0f - fy))};
}

// The column (or row) that position p moved by a whole offset reads under the rule, or -1 when
// Black puts it outside. Offsets may be far beyond the int64 range: Wrap takes the offset's
// remainder first (fmod is exact), and beside such an offset p no longer matters for the
// other two rules.
int64_t Reads(int64_t p, double offset, int64_t size, fw::EdgeRule rule) {
  if (rule == fw::EdgeRule::Wrap)
    return Wrapped(p + int64_t(std::fmod(offset, double(size))), size);
  const double at = double(p) + offset;
  if (rule == fw::EdgeRule::Black) return at >= 0 && at < double(size) ? int64_t(at) : -1;
  return at < 0 ? 0 : at >= double(size) ? size - 1 : int64_t(at);
}

// The sample of output pixel (x, y) for the source moved by (dx, dy).
Pixel Expected(const Image& image, float dx, float dy, fw::EdgeRule rule, int64_t x, int64_t y) {
  const int64_t w = image.Width(), h = image.Height();
  const int64_t x0 = Reads(x, std::floor(dx), w, rule), x1 = Reads(x, std::ceil(dx), w, rule);
  const int64_t y0 = Reads(y, std::floor(dy), h, rule), y1 = Reads(y, std::ceil(dy), h, rule);
  if (x0 < 0 || x1 < 0 || y0 < 0 || y1 < 0) return Pixel{0, 0, 0, 0};
  const Pixel s00 = At(image, x0, y0), s01 = At(image, x0, y1), s10 = At(image, x1, y0),
              s11 = At(image, x1, y1);
  const Weights k = WeightsOf(dx, dy);
  auto blend = [&](int32_t a, int32_t b, int32_t c, int32_t d) {
    return int32_t(
        (uint32_t(d) * k.hh + uint32_t(c) * k.hl + uint32_t(b) * k.lh + uint32_t(a) * k.ll) >> 16);
  };
  return Pixel{blend(s00.Blue, s01.Blue, s10.Blue, s11.Blue),
               blend(s00.Green, s01.Green, s10.Green, s11.Green),
               blend(s00.Red, s01.Red, s10.Red, s11.Red),
               blend(s00.Alpha, s01.Alpha, s10.Alpha, s11.Alpha)};
}

Pixel ExpectedWhole(const Image& image, float dx, float dy, fw::EdgeRule rule, int64_t x,
                    int64_t y) {
  const int64_t sx = Reads(x, std::trunc(dx), image.Width(), rule);
  const int64_t sy = Reads(y, std::trunc(dy), image.Height(), rule);
  if (sx < 0 || sy < 0) return Pixel{0, 0, 0, 0};
  return At(image, sx, sy);
}

// Collects what a span folds, marking each value as folded once.
struct Collect {
  std::vector<int64_t>* values;
  void operator()(int32_t k, uint32_t v) const { Put(k, int64_t(v)); }
  void Zeros(int32_t first, int32_t count) const {
    for (int32_t k = first; k < first + count; ++k) Put(k, 0);
  }
  void Put(int32_t k, int64_t v) const {
    ASSERT_GE(k, 0);
    ASSERT_LT(size_t(k), values->size());
    ASSERT_EQ((*values)[size_t(k)], -1) << "value " << k << " folded twice";
    (*values)[size_t(k)] = v;
  }
};

Pixel Folded(const std::vector<int64_t>& values, int32_t i) {
  const size_t k = size_t(i) * 4;
  return Pixel{int32_t(values[k]), int32_t(values[k + 1]), int32_t(values[k + 2]),
               int32_t(values[k + 3])};
}

bool Same(const Pixel& a, const Pixel& b) {
  return a.Blue == b.Blue && a.Green == b.Green && a.Red == b.Red && a.Alpha == b.Alpha;
}

const char* RuleName(fw::EdgeRule rule) {
  return rule == fw::EdgeRule::Black ? "Black" : rule == fw::EdgeRule::Wrap ? "Wrap" : "Duplicate";
}

constexpr fw::EdgeRule kRules[] = {fw::EdgeRule::Black, fw::EdgeRule::Wrap,
                                   fw::EdgeRule::Duplicate};

// Offsets that reach every run of a span: whole and fractional, within a pixel of an edge,
// beyond the image, and far beyond the int32 range.
const float kOffsets[] = {0.0f,  0.5f,    -0.5f,  0.25f,      -0.75f, 1.0f,  -1.0f, 2.3f,   -2.3f,
                          3.0f,  -3.999f, 4.5f,   -6.1f,      8.0f,   -8.5f, 9.25f, 16.75f, -17.0f,
                          17.5f, 1e-8f,   -1e-8f, 0.9999999f, 3e9f,   -3e9f, 1e20f, -1e20f};

}  // namespace

TEST(EdgeRules, IndexesWrapAndClampAnyPosition) {
  const struct {
    int32_t p, size, wrapped, clamped;
  } cases[] = {{0, 5, 0, 0},
               {4, 5, 4, 4},
               {5, 5, 0, 4},
               {-1, 5, 4, 0},
               {-5, 5, 0, 0},
               {-6, 5, 4, 0},
               {12, 5, 2, 4},
               {0, 1, 0, 0},
               {-7, 1, 0, 0},
               {2147483647, 7, 2147483647 % 7, 6},
               {-2147483647 - 1, 3, 1, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(fw::WrapIndex(c.p, c.size), c.wrapped) << c.p << " in " << c.size;
    EXPECT_EQ(fw::ClampIndex(c.p, c.size), c.clamped) << c.p << " in " << c.size;
  }
  // WrapOnce is the wrap of the positions an offset held for Wrap gives: 0 .. 2 size - 1.
  for (int32_t p = 0; p < 10; ++p) EXPECT_EQ(fw::WrapOnce(p, 5), p % 5) << p;
}

TEST(EdgeRules, DropDownValuesBeyondTheListReadAsBlack) {
  const struct {
    int32_t item;
    fw::EdgeRule rule;
  } cases[] = {{0, fw::EdgeRule::Black},     {1, fw::EdgeRule::Wrap},
               {2, fw::EdgeRule::Duplicate}, {3, fw::EdgeRule::Black},
               {-1, fw::EdgeRule::Black},    {2147483647, fw::EdgeRule::Black}};
  for (const auto& c : cases) EXPECT_EQ(fw::EdgeRuleOf(c.item), c.rule) << c.item;
}

TEST(EdgeRules, HeldOffsetsReadTheSamePixelsForEveryPosition) {
  const double offsets[] = {0, 1, -1, 4, -4, 5, -5, 6, -6, 11, -11, 1e12, -1e12, 1e300, -1e300};
  for (const fw::EdgeRule rule : kRules)
    for (const int32_t size : {1, 2, 5}) {
      for (const double offset : offsets) {
        const int32_t held = fw::HeldOffset(offset, size, rule);
        if (rule == fw::EdgeRule::Wrap) {
          EXPECT_GE(held, 0);
          EXPECT_LT(held, size);
        } else {
          EXPECT_LE(std::abs(held), size);
        }
        for (int32_t p = 0; p < size; ++p) {
          // The position the offset itself reads, in exact integers (fmod is exact).
          const double at = double(p) + offset;
          const int64_t reads = int64_t(held) + p;
          const std::string what = std::string(RuleName(rule)) + " offset " +
                                   std::to_string(offset) + " size " + std::to_string(size) +
                                   " position " + std::to_string(p);
          if (rule == fw::EdgeRule::Black) {
            EXPECT_EQ(at >= 0 && at < size, reads >= 0 && reads < size) << what;
            if (at >= 0 && at < size) {
              EXPECT_EQ(double(reads), at) << what;
            }
          } else if (rule == fw::EdgeRule::Wrap) {
            // p + offset loses p beside the largest offsets; the remainder of the offset does
            // not.
            double expected = std::fmod(std::fmod(offset, double(size)) + p, double(size));
            if (expected < 0) expected += size;
            EXPECT_EQ(double(Wrapped(reads, size)), expected) << what;
          } else {
            const double expected = at < 0 ? 0 : at >= size ? size - 1 : at;
            EXPECT_EQ(double(Clamped(reads, size)), expected) << what;
          }
        }
      }
    }
}

TEST(FixedBilinearWeights, AreTruncatedProductsOfTheLowSideFractions) {
  const struct {
    float dx, dy;
    uint32_t ll, lh, hl, hh;
  } cases[] = {
      {0.0f, 0.0f, 0, 0, 0, 65536},
      {3.0f, -2.0f, 0, 0, 0, 65536},
      {0.5f, 0.0f, 0, 32768, 0, 32768},  // fx = 1 - 0.5
      {0.0f, 0.5f, 0, 0, 32768, 32768},  // fy = 1 - 0.5
      {-0.25f, -0.75f, 12288, 4096, 36864, 12288},
      {0.25f, 0.25f, 36864, 12288, 12288, 4096},
      // 1/3 is not exact: fx = fy = 2/3 rounded; the four truncated weights sum to 65534.
      {1.0f / 3.0f, 1.0f / 3.0f, 29127, 14563, 14563, 7281},
  };
  for (const auto& c : cases) {
    const fw::FixedBilinearWeights w = fw::FixedBilinearWeightsOf(c.dx, c.dy);
    EXPECT_EQ(w.lowLow, c.ll) << c.dx << ", " << c.dy;
    EXPECT_EQ(w.lowHigh, c.lh) << c.dx << ", " << c.dy;
    EXPECT_EQ(w.highLow, c.hl) << c.dx << ", " << c.dy;
    EXPECT_EQ(w.highHigh, c.hh) << c.dx << ", " << c.dy;
    EXPECT_LE(w.lowLow + w.lowHigh + w.highLow + w.highHigh, 65536u);
  }
}

TEST(FixedBilinearWeights, AWeightOfAWholeUnitLeavesNoneToTheOthers) {
  // Rows sample such an offset from its one neighbour alone, which is exact only when the
  // other three weights are 0. Fractions near 0 and near 1, down to the smallest floats.
  std::vector<float> fractions;
  for (int e = 1; e <= 149; ++e) {
    const float tiny = std::ldexp(1.0f, -e);
    for (const float f : {tiny, 1.0f - tiny, 1.0f + tiny, -tiny, 2.0f - tiny, 7.0f + tiny})
      fractions.push_back(f);
  }
  for (int i = 0; i <= 64; ++i) fractions.push_back(float(i) / 64.0f);
  for (const float dx : fractions)
    for (const float dy : fractions) {
      const fw::FixedBilinearWeights w = fw::FixedBilinearWeightsOf(dx, dy);
      const uint32_t weights[4] = {w.lowLow, w.lowHigh, w.highLow, w.highHigh};
      for (int heavy = 0; heavy < 4; ++heavy) {
        if (weights[heavy] != 65536) continue;
        for (int other = 0; other < 4; ++other) {
          if (other != heavy) {
            EXPECT_EQ(weights[other], 0u) << dx << ", " << dy;
          }
        }
      }
      for (const uint32_t weight : weights) EXPECT_LE(weight, 65536u) << dx << ", " << dy;
    }
}

TEST(FixedBilinearBlend, ShiftsTheWeightedSumAndMayLoseOneStepOnAFlatArea) {
  const fw::FixedBilinearWeights third = fw::FixedBilinearWeightsOf(1.0f / 3.0f, 1.0f / 3.0f);
  const struct {
    uint32_t s00, s01, s10, s11;
    fw::FixedBilinearWeights w;
    uint32_t expected;
  } cases[] = {
      {1, 2, 3, 65535, {0, 0, 0, 65536}, 65535},
      {65535, 0, 0, 0, {65536, 0, 0, 0}, 65535},
      {100, 200, 300, 400, {16384, 16384, 16384, 16384}, 250},
      {0, 65535, 65535, 0, {0, 32768, 32768, 0}, 65535},
      // Weights summing to 65534: a flat 65535 comes out one step lower, a flat 0 stays.
      {65535, 65535, 65535, 65535, third, 65533},
      {0, 0, 0, 0, third, 0},
      {30000, 30000, 30000, 30000, third, 29999},
  };
  for (const auto& c : cases)
    EXPECT_EQ(fw::FixedBilinearBlend(c.s00, c.s01, c.s10, c.s11, c.w), c.expected)
        << c.s00 << " " << c.s01 << " " << c.s10 << " " << c.s11;
}

TEST(FixedBilinearSample, FollowsTheEdgeRuleOfEachNeighbour) {
  auto image = MakeNoise(5, 4, 3);
  const fw::FixedBilinearWeights w = fw::FixedBilinearWeightsOf(-0.25f, 0.5f);
  // Positions as a copy moved by (-0.25, 0.5) gives them at output pixels across the image.
  for (const fw::EdgeRule rule : kRules)
    for (int32_t y = -1; y < 5; ++y)
      for (int32_t x = -1; x < 6; ++x) {
        const Pixel got = fw::FixedBilinearSample(*image, x - 1, y, x, y + 1, w, rule);
        const Pixel expected = Expected(*image, -0.25f, 0.5f, rule, x, y);
        EXPECT_TRUE(Same(got, expected)) << RuleName(rule) << " at " << x << ", " << y << ": "
                                         << Show(got) << " against " << Show(expected);
      }
  // Black: one neighbour outside zeroes the whole sample, alpha included.
  const Pixel edge = fw::FixedBilinearSample(*image, 4, 0, 5, 1, w, fw::EdgeRule::Black);
  EXPECT_TRUE(Same(edge, Pixel{0, 0, 0, 0})) << Show(edge);
}

TEST(WholePixelSample, ReadsBlackWrapsOrHoldsOutsideTheImage) {
  auto image = MakeNoise(4, 3, 8);
  for (const fw::EdgeRule rule : kRules)
    for (int32_t y = -4; y < 7; ++y)
      for (int32_t x = -9; x < 9; ++x) {
        const Pixel got = fw::WholePixelSample(*image, x, y, rule);
        const Pixel expected = ExpectedWhole(*image, 0.0f, 0.0f, rule, x, y);
        EXPECT_TRUE(Same(got, expected)) << RuleName(rule) << " at " << x << ", " << y;
      }
}

TEST(FixedBilinearSpan, EverySpanOfEveryRowFoldsTheDefinedSamples) {
  for (const int32_t width : {1, 2, 3, 5, 9, 17})
    for (const int32_t height : {1, 2, 3}) {
      auto image = MakeNoise(width, height, uint32_t(width * 7 + height));
      for (const fw::EdgeRule rule : kRules)
        for (const float dx : kOffsets)
          for (const float dy : {0.0f, -0.5f, 1.25f, -2.0f, 3e9f}) {
            const fw::FixedBilinearOffset o =
                fw::MakeFixedBilinearOffset(dx, dy, width, height, rule);
            for (int32_t y = 0; y < height; ++y)
              for (int32_t begin = 0; begin < width; begin += 2)
                for (const int32_t end : {begin + 1, width}) {
                  std::vector<int64_t> values(size_t(end - begin) * 4, -1);
                  Collect fold{&values};
                  fw::FoldFixedBilinearSpan(*image, o, rule, y, begin, end, fold);
                  for (int32_t x = begin; x < end; ++x) {
                    ASSERT_NE(values[size_t(x - begin) * 4], -1) << "pixel " << x << " unfolded";
                    const Pixel got = Folded(values, x - begin);
                    const Pixel expected = Expected(*image, dx, dy, rule, x, y);
                    ASSERT_TRUE(Same(got, expected))
                        << RuleName(rule) << " " << width << " x " << height << " offset " << dx
                        << ", " << dy << " span " << begin << ".." << end << " at " << x << ", "
                        << y << ": " << Show(got) << " against " << Show(expected);
                  }
                }
          }
    }
}

TEST(FixedBilinearSpan, TakesEachBlendForTheWeightsItSuits) {
  using Blend = fw::FixedBilinearOffset::Blend;
  const struct {
    float dx, dy;
    Blend blend;
    bool highX, highY;
  } cases[] = {
      {2.0f, -3.0f, Blend::OneNeighbour, true, true},
      // A fraction too small for single precision leaves all the weight on one neighbour: here
      // low x (fx rounds to 1) and high y (fy is 0).
      {1e-8f, 0.0f, Blend::OneNeighbour, false, true},
      {0.5f, 0.25f, Blend::Sixteen, false, false},
      {-0.75f, 0.0f, Blend::Sixteen, false, false},
  };
  for (const auto& c : cases) {
    const fw::FixedBilinearOffset o =
        fw::MakeFixedBilinearOffset(c.dx, c.dy, 9, 9, fw::EdgeRule::Duplicate);
    EXPECT_EQ(o.blend, c.blend) << c.dx << ", " << c.dy;
    if (c.blend == Blend::OneNeighbour) {
      EXPECT_EQ(o.oneHighX, c.highX) << c.dx;
      EXPECT_EQ(o.oneHighY, c.highY) << c.dx;
    }
  }
}

TEST(WholePixelSpan, EverySpanOfEveryRowFoldsTheDefinedSamples) {
  for (const int32_t width : {1, 2, 4, 9, 17})
    for (const int32_t height : {1, 3}) {
      auto image = MakeNoise(width, height, uint32_t(width + 31 * height));
      for (const fw::EdgeRule rule : kRules)
        for (const float dx : kOffsets)
          for (const float dy : {0.0f, -1.5f, 2.0f, -3e9f}) {
            const fw::WholePixelOffset o = fw::MakeWholePixelOffset(dx, dy, width, height, rule);
            for (int32_t y = 0; y < height; ++y)
              for (int32_t begin = 0; begin < width; begin += 3)
                for (const int32_t end : {begin + 1, width}) {
                  std::vector<int64_t> values(size_t(end - begin) * 4, -1);
                  Collect fold{&values};
                  fw::FoldWholePixelSpan(*image, o, rule, y, begin, end, fold);
                  for (int32_t x = begin; x < end; ++x) {
                    ASSERT_NE(values[size_t(x - begin) * 4], -1) << "pixel " << x << " unfolded";
                    const Pixel got = Folded(values, x - begin);
                    const Pixel expected = ExpectedWhole(*image, dx, dy, rule, x, y);
                    ASSERT_TRUE(Same(got, expected))
                        << RuleName(rule) << " " << width << " x " << height << " offset " << dx
                        << ", " << dy << " at " << x << ", " << y;
                  }
                }
          }
    }
}
