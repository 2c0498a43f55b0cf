// The sampling module against its definitions (docs/distort.md): the edge rules on integer
// positions, the whole-pixel read of a real position, the bilinear sample in doubles, and the
// fixed-point bilinear of one offset (its weights, its blend, and the row spans that cut a row
// into runs), each compared with a transcription of its rule written here without the
// module's shortcuts, with 64-bit positions.
#include "framework/Sampling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "TestSupport.h"

using testing_support::MakeNoise;
using testing_support::Show;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

std::string Where(double sx, double sy) {
  return "at (" + std::to_string(sx) + ", " + std::to_string(sy) + ")";
}

// The pixel of the image at (x, y) as four channels in memory order, or black off the image.
struct Channels {
  uint32_t c[4] = {0, 0, 0, 0};
};
Channels ReadOrBlack(const Image& image, double x, double y) {
  Channels out;
  if (x < 0 || y < 0 || x >= image.Width() || y >= image.Height()) return out;
  const uint16_t* p = image.Row(int32_t(y)) + int32_t(x) * 4;
  for (int c = 0; c < 4; ++c) out.c[c] = p[c];
  return out;
}

// The bilinear rule as written: floor and ceil of each axis, the low side weighing
// ceil(s) − s, the four products summed left to right in doubles and truncated; every
// neighbour off the image is black.
Channels BilinearByDefinition(const Image& image, double sx, double sy) {
  // Not a number or infinite: no neighbour is on the image (the weights would not be numbers).
  if (!std::isfinite(sx) || !std::isfinite(sy)) return Channels{};
  const double x0 = std::floor(sx), x1 = std::ceil(sx), y0 = std::floor(sy), y1 = std::ceil(sy);
  const double ax = std::ceil(sx) - sx, ay = std::ceil(sy) - sy;
  const Channels p00 = ReadOrBlack(image, x0, y0), p01 = ReadOrBlack(image, x0, y1),
                 p10 = ReadOrBlack(image, x1, y0), p11 = ReadOrBlack(image, x1, y1);
  Channels out;
  for (int c = 0; c < 4; ++c) {
    const double sum = p00.c[c] * ax * ay + p01.c[c] * ax * (1 - ay) + p10.c[c] * (1 - ax) * ay +
                       p11.c[c] * (1 - ax) * (1 - ay);
    out.c[c] = uint32_t(std::trunc(sum));
  }
  return out;
}

void ExpectChannels(const uint16_t* got, const Channels& want, const std::string& what) {
  for (int c = 0; c < 4; ++c) EXPECT_EQ(got[c], want.c[c]) << what << ", channel " << c;
}

}  // namespace

// ---- Edge rules on integer positions ----

TEST(SamplingEdges, WrapAndClampOneCoordinate) {
  const struct {
    int64_t i;
    int32_t n;
    int32_t wrapped, clamped;
  } cases[] = {
      {0, 5, 0, 0},
      {4, 5, 4, 4},
      {5, 5, 0, 4},
      {-1, 5, 4, 0},
      {-5, 5, 0, 0},
      {-6, 5, 4, 0},
      {12, 5, 2, 4},
      {7, 1, 0, 0},
      {-7, 1, 0, 0},
      {std::numeric_limits<int64_t>::max(), 7, int32_t(std::numeric_limits<int64_t>::max() % 7), 6},
      {std::numeric_limits<int64_t>::min(), 7, int32_t(std::numeric_limits<int64_t>::min() % 7 + 7),
       0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fw::WrapIndex(c.i, c.n), c.wrapped) << c.i << " in " << c.n;
    EXPECT_EQ(fw::ClampIndex(c.i, c.n), c.clamped) << c.i << " in " << c.n;
  }
}

TEST(SamplingEdges, EdgesItemsPickTheirRules) {
  EXPECT_EQ(fw::EdgeFromItem(0), fw::Edge::Black);
  EXPECT_EQ(fw::EdgeFromItem(1), fw::Edge::Wrap);
  EXPECT_EQ(fw::EdgeFromItem(2), fw::Edge::Duplicate);
  EXPECT_EQ(fw::EdgeFromItem(3), fw::Edge::Black);
  EXPECT_EQ(fw::EdgeFromItem(-1), fw::Edge::Black);
}

TEST(SamplingEdges, WholePixelReadsUnderEachRule) {
  auto image = MakeNoise(5, 3, 7);
  const fw::SourcePixels source(*image);
  const int64_t positions[][2] = {{0, 0},
                                  {4, 2},
                                  {-1, 0},
                                  {5, 1},
                                  {2, -1},
                                  {2, 3},
                                  {-6, -4},
                                  {13, 8},
                                  {-1, -1},
                                  {5, 3},
                                  {1000000007, -999999999}};
  for (const auto& p : positions) {
    const int64_t x = p[0], y = p[1];
    const std::string what = "at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    const bool inside = x >= 0 && x < 5 && y >= 0 && y < 3;
    ExpectChannels(fw::PixelAt<fw::Edge::Black>(source, x, y),
                   inside ? ReadOrBlack(*image, double(x), double(y)) : Channels{},
                   what + " black");
    const int64_t wx = ((x % 5) + 5) % 5, wy = ((y % 3) + 3) % 3;
    ExpectChannels(fw::PixelAt<fw::Edge::Wrap>(source, x, y),
                   ReadOrBlack(*image, double(wx), double(wy)), what + " wrap");
    const int64_t cx = std::min<int64_t>(std::max<int64_t>(x, 0), 4),
                  cy = std::min<int64_t>(std::max<int64_t>(y, 0), 2);
    ExpectChannels(fw::PixelAt<fw::Edge::Duplicate>(source, x, y),
                   ReadOrBlack(*image, double(cx), double(cy)), what + " duplicate");
  }
}

TEST(SamplingEdges, WrapCoordinateKeepsEveryPixelOfOnePeriodInPlace) {
  // Whole positions of one period are their own place: the period is the size, so the last
  // column stays the last column.
  for (int32_t i = 0; i < 9; ++i) EXPECT_EQ(fw::WrapCoordinate(float(i), 9.0f), float(i));
  const struct {
    float s, period, wrapped;
  } cases[] = {
      {9.0f, 9.0f, 0.0f},  {-1.0f, 9.0f, 8.0f},
      {-9.5f, 9.0f, 8.5f}, {20.25f, 9.0f, 2.25f},
      {0.5f, 1.0f, 0.5f},  {-0.25f, 1.0f, 0.75f},
      {-0.0f, 9.0f, 0.0f}, {1e30f, 7.0f, std::fmod(1e30f, 7.0f)},
  };
  for (const auto& c : cases) EXPECT_EQ(fw::WrapCoordinate(c.s, c.period), c.wrapped) << c.s;
  // A tiny negative remainder plus the period rounds to the period itself.
  EXPECT_EQ(fw::WrapCoordinate(-1e-9f, 9.0f), 9.0f);
  EXPECT_TRUE(std::isnan(fw::WrapCoordinate(std::numeric_limits<float>::infinity(), 9.0f)));
  EXPECT_TRUE(std::isnan(fw::WrapCoordinate(std::nanf(""), 9.0f)));
}

// ---- Whole-pixel samples of real positions ----

TEST(SamplingTruncated, TruncatesTowardZeroAndIsBlackOffTheImage) {
  auto image = MakeNoise(6, 4, 3);
  const fw::SourcePixels source(*image);
  const struct {
    double sx, sy;
    bool inside;
    int32_t x, y;
  } cases[] = {
      {0.0, 0.0, true, 0, 0},       {2.9, 1.2, true, 2, 1},       {-0.5, 0.0, true, 0, 0},
      {-0.999, -0.999, true, 0, 0}, {5.999, 3.999, true, 5, 3},   {-1.0, 1.0, false, 0, 0},
      {6.0, 1.0, false, 0, 0},      {1.0, 4.0, false, 0, 0},      {1.0, -1.5, false, 0, 0},
      {kNaN, 1.0, false, 0, 0},     {1.0, kNaN, false, 0, 0},     {kInf, 1.0, false, 0, 0},
      {-kInf, 1.0, false, 0, 0},    {1e300, -1e300, false, 0, 0},
  };
  for (const auto& c : cases)
    ExpectChannels(fw::TruncatedPixel(source, c.sx, c.sy),
                   c.inside ? ReadOrBlack(*image, c.x, c.y) : Channels{}, Where(c.sx, c.sy));
}

// ---- The bilinear sample in doubles ----

TEST(SamplingBilinear, MatchesTheDefinitionOnAndAroundTheImage) {
  // Positions on a fine grid from one and a half pixels before the image to one and a half
  // after it, with fractions that are not binary, so each of the four neighbours leaves the
  // image on its own along every edge.
  for (const int32_t width : {1, 2, 5}) {
    auto image = MakeNoise(width, 4, uint32_t(11 + width));
    const fw::SourcePixels source(*image);
    for (double sy = -1.5; sy <= 4.5; sy += 0.37)
      for (double sx = -1.5; sx <= width + 0.5; sx += 0.23) {
        uint16_t got[4];
        fw::BilinearInDoubles(source, sx, sy, got);
        ExpectChannels(got, BilinearByDefinition(*image, sx, sy),
                       "width " + std::to_string(width) + " " + Where(sx, sy));
      }
  }
}

TEST(SamplingBilinear, RunsOfPositionsGiveTheBytesOfSinglePositions) {
  // Runs of odd and even lengths whose pairs mix positions within the image, on its last
  // column and row, beyond its edges and not a number, so both the pair path and the single
  // path run, and each pair takes every combination.
  auto image = MakeNoise(9, 6, 21);
  const fw::SourcePixels source(*image);
  const double xs[] = {0.0, 0.25, 3.5, 8.0, 7.999, 8.001, -0.25, -1.0, kNaN, 4.0, 1e300, 2.75};
  const double ys[] = {5.0, 0.5, 4.999, 0.0, 5.001, -0.5, 2.0, kInf, 1.125, 3.0, 0.0, 5.5};
  std::vector<double> sx, sy;
  for (double x : xs)
    for (double y : ys) {
      sx.push_back(x);
      sy.push_back(y);
    }
  for (const int32_t count : {int32_t(sx.size()), int32_t(sx.size()) - 1, 1, 2, 3}) {
    std::vector<uint16_t> run(size_t(count) * 4 + 4, 7);
    fw::BilinearInDoubles(source, sx.data(), sy.data(), count, run.data());
    std::vector<uint16_t> truncated(size_t(count) * 4 + 4, 7);
    fw::TruncatedPixels(source, sx.data(), sy.data(), count, truncated.data());
    for (int32_t k = 0; k < count; ++k) {
      const std::string what = "run of " + std::to_string(count) + ", " + Where(sx[k], sy[k]);
      ExpectChannels(&run[size_t(k) * 4], BilinearByDefinition(*image, sx[k], sy[k]), what);
      uint16_t single[4];
      fw::BilinearInDoubles(source, sx[k], sy[k], single);
      ExpectChannels(&run[size_t(k) * 4], Channels{{single[0], single[1], single[2], single[3]}},
                     what);
      ExpectChannels(&truncated[size_t(k) * 4],
                     Channels{{fw::TruncatedPixel(source, sx[k], sy[k])[0],
                               fw::TruncatedPixel(source, sx[k], sy[k])[1],
                               fw::TruncatedPixel(source, sx[k], sy[k])[2],
                               fw::TruncatedPixel(source, sx[k], sy[k])[3]}},
                     what + " truncated");
    }
    // Nothing beyond the run is written.
    for (int c = 0; c < 4; ++c) {
      EXPECT_EQ(run[size_t(count) * 4 + size_t(c)], 7);
      EXPECT_EQ(truncated[size_t(count) * 4 + size_t(c)], 7);
    }
  }
}

TEST(SamplingBilinear, NamedPositions) {
  auto image = MakeNoise(7, 5, 5);
  const fw::SourcePixels source(*image);
  const double positions[][2] = {
      {3.0, 2.0},      {0.0, 0.0},      {6.0, 4.0},     {2.5, 1.5},
      {3.0, 2.5},      {2.5, 2.0},      {1e-12, 1e-12}, {6.0 - 1e-12, 4.0 - 1e-12},
      {-1e-12, 2.0},   {-0.5, -0.5},    {6.5, 4.5},     {-0.999999, 1.0},
      {6.999999, 1.0}, {3.1, 4.999999}, {0.1, 0.7},     {5.75, 0.25},
  };
  for (const auto& p : positions) {
    uint16_t got[4];
    fw::BilinearInDoubles(source, p[0], p[1], got);
    ExpectChannels(got, BilinearByDefinition(*image, p[0], p[1]), Where(p[0], p[1]));
  }
}

TEST(SamplingBilinear, WholePositionsGiveThePixelAndFarPositionsBlack) {
  auto image = MakeNoise(4, 3, 9);
  const fw::SourcePixels source(*image);
  for (int32_t y = 0; y < 3; ++y)
    for (int32_t x = 0; x < 4; ++x) {
      uint16_t got[4];
      fw::BilinearInDoubles(source, x, y, got);
      ExpectChannels(got, ReadOrBlack(*image, x, y), Where(x, y));
    }
  // One pixel or more away, and positions that are not numbers, give black without any
  // conversion of the position (which for these values would be undefined).
  const double far[][2] = {{-1.0, 1.0},  {4.0, 1.0},      {1.0, -1.0}, {1.0, 3.0},
                           {kNaN, 1.0},  {1.0, kNaN},     {kInf, 0.0}, {0.0, -kInf},
                           {1e300, 1.0}, {-1e300, 1e300}, {3e9, 2.0},  {1.0, -3e9}};
  for (const auto& p : far) {
    uint16_t got[4] = {1, 2, 3, 4};
    fw::BilinearInDoubles(source, p[0], p[1], got);
    ExpectChannels(got, Channels{}, Where(p[0], p[1]));
  }
}

TEST(SamplingBilinear, FullChannelsStayFullAndTruncationRoundsDown) {
  // A white image: every weight sum is one up to rounding, and 65535 stays 65535 wherever all
  // four neighbours are on the image. Half way between 0 and 1 truncates to 0.
  auto white = testing_support::MakeImage(3, 3, [](int32_t, int32_t) {
    return Pixel{65535, 65535, 65535, 65535};
  });
  const fw::SourcePixels source(*white);
  for (double s : {0.1, 0.3, 0.5, 0.7, 0.9, 1.25, 1.99}) {
    uint16_t got[4];
    fw::BilinearInDoubles(source, s, 2.0 - s, got);
    ExpectChannels(got, BilinearByDefinition(*white, s, 2.0 - s), Where(s, 2.0 - s));
    EXPECT_GE(got[0], 65534) << s;
  }
  auto step = testing_support::MakeImage(2, 1, [](int32_t x, int32_t) {
    return x == 0 ? Pixel{0, 0, 0, 0} : Pixel{1, 1, 1, 1};
  });
  const fw::SourcePixels steps(*step);
  uint16_t got[4];
  fw::BilinearInDoubles(steps, 0.5, 0.0, got);
  EXPECT_EQ(got[0], 0);
  fw::BilinearInDoubles(steps, 0.999, 0.0, got);
  EXPECT_EQ(got[0], 0);
}

// ---- The source view and positions ----

TEST(SamplingSource, AViewOfReusedMemoryReadsTheNewImage) {
  // A large image's memory goes back to the host's pool and comes out again holding the old
  // pixels; the view must see the new image's zeros, not the old picture.
  const int32_t size = 512;
  { auto old = MakeNoise(size, size, 2); }
  Image* fresh = NewImage(IMG_Width, long(size), IMG_Height, long(size), TAG_DONE);
  const fw::SourcePixels source(*fresh);
  uint64_t sum = 0;
  for (int32_t y = 0; y < size; ++y)
    for (int32_t x = 0; x < size; ++x)
      for (int c = 0; c < 4; ++c) sum += source.At(x, y)[c];
  EXPECT_EQ(sum, 0u);
  DeleteImage(fresh);
}

TEST(SamplingSource, EmptyImagesHaveNoPixelsToRead) {
  for (const auto& size : {std::pair{0, 4}, std::pair{4, 0}, std::pair{0, 0}}) {
    Image empty(size.first, size.second);
    const fw::SourcePixels source(empty);
    EXPECT_EQ(source.width, 0);
    EXPECT_EQ(source.height, 0);
    uint16_t got[4] = {9, 9, 9, 9};
    fw::BilinearInDoubles(source, 0.0, 0.0, got);
    ExpectChannels(got, Channels{}, "empty");
    ExpectChannels(fw::TruncatedPixel(source, 0.0, 0.0), Channels{}, "empty");
  }
}

TEST(SamplingPositions, PictureAspectAndUnitPositions) {
  const struct {
    int32_t width, height;
    double xAspect, yAspect, aspect;
  } cases[] = {
      {4, 3, 1.0, 1.0, 0.75},  {4, 3, 2.0, 1.0, 0.375}, {10, 5, 1.0, 2.0, 1.0},
      {4, 3, 0.0, 1.0, 0.75},  {4, 3, 1.0, 0.0, 0.75},  {4, 3, -1.0, 1.0, 0.75},
      {4, 3, kNaN, 1.0, 0.75}, {4, 3, 1.0, kInf, 0.75}, {0, 3, 1.0, 1.0, 1.0},
      {3, 0, 1.0, 1.0, 1.0},
  };
  for (const auto& c : cases) {
    Image image(c.width, c.height, c.xAspect, c.yAspect);
    EXPECT_EQ(fw::PictureAspect(image), c.aspect)
        << c.width << " x " << c.height << " aspects " << c.xAspect << ", " << c.yAspect;
  }
  EXPECT_EQ(fw::UnitPosition(0, 5), 0.0);
  EXPECT_EQ(fw::UnitPosition(4, 5), 1.0);
  EXPECT_EQ(fw::UnitPosition(1, 4), 1.0 / 3.0);
  EXPECT_EQ(fw::UnitPosition(0, 1), 0.0);
}

namespace {

// ---- The fixed-point bilinear's definition, transcribed ----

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
int64_t Reads(int64_t p, double offset, int64_t size, fw::Edge rule) {
  if (rule == fw::Edge::Wrap) return Wrapped(p + int64_t(std::fmod(offset, double(size))), size);
  const double at = double(p) + offset;
  if (rule == fw::Edge::Black) return at >= 0 && at < double(size) ? int64_t(at) : -1;
  return at < 0 ? 0 : at >= double(size) ? size - 1 : int64_t(at);
}

// The sample of output pixel (x, y) for the source moved by (dx, dy).
Pixel Expected(const Image& image, float dx, float dy, fw::Edge rule, int64_t x, int64_t y) {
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

Pixel ExpectedWhole(const Image& image, float dx, float dy, fw::Edge rule, int64_t x, int64_t y) {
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

// FixedBilinearSample's channels (memory order) as a pixel.
Pixel Sampled(const fw::SourcePixels& source, int64_t x0, int64_t y0, int64_t x1, int64_t y1,
              const fw::FixedBilinearWeights& w, fw::Edge rule) {
  uint16_t out[4];
  fw::FixedBilinearSample(source, x0, y0, x1, y1, w, rule, out);
  return Pixel{out[0], out[1], out[2], out[3]};
}

bool Same(const Pixel& a, const Pixel& b) {
  return a.Blue == b.Blue && a.Green == b.Green && a.Red == b.Red && a.Alpha == b.Alpha;
}

const char* RuleName(fw::Edge rule) {
  return rule == fw::Edge::Black ? "Black" : rule == fw::Edge::Wrap ? "Wrap" : "Duplicate";
}

constexpr fw::Edge kRules[] = {fw::Edge::Black, fw::Edge::Wrap, fw::Edge::Duplicate};

// Offsets that reach every run of a span: whole and fractional, within a pixel of an edge,
// beyond the image, and far beyond the int32 range.
const float kOffsets[] = {0.0f,  0.5f,    -0.5f,  0.25f,      -0.75f, 1.0f,  -1.0f, 2.3f,   -2.3f,
                          3.0f,  -3.999f, 4.5f,   -6.1f,      8.0f,   -8.5f, 9.25f, 16.75f, -17.0f,
                          17.5f, 1e-8f,   -1e-8f, 0.9999999f, 3e9f,   -3e9f, 1e20f, -1e20f};

}  // namespace

TEST(SamplingFixedBilinear, HeldOffsetsReadTheSamePixelsForEveryPosition) {
  const double offsets[] = {0, 1, -1, 4, -4, 5, -5, 6, -6, 11, -11, 1e12, -1e12, 1e300, -1e300};
  for (const fw::Edge rule : kRules)
    for (const int32_t size : {1, 2, 5}) {
      for (const double offset : offsets) {
        const int32_t held = fw::HeldOffset(offset, size, rule);
        if (rule == fw::Edge::Wrap) {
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
          if (rule == fw::Edge::Black) {
            EXPECT_EQ(at >= 0 && at < size, reads >= 0 && reads < size) << what;
            if (at >= 0 && at < size) {
              EXPECT_EQ(double(reads), at) << what;
            }
          } else if (rule == fw::Edge::Wrap) {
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

TEST(SamplingFixedBilinear, WeightsAreTruncatedProductsOfTheLowSideFractions) {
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

TEST(SamplingFixedBilinear, AWeightOfAWholeUnitLeavesNoneToTheOthers) {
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

TEST(SamplingFixedBilinear, BlendShiftsTheWeightedSumAndMayLoseOneStepOnAFlatArea) {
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

TEST(SamplingFixedBilinear, SampleFollowsTheEdgeRuleOfEachNeighbour) {
  auto image = MakeNoise(5, 4, 3);
  const fw::SourcePixels source(*image);
  const fw::FixedBilinearWeights w = fw::FixedBilinearWeightsOf(-0.25f, 0.5f);
  // Positions as a copy moved by (-0.25, 0.5) gives them at output pixels across the image.
  for (const fw::Edge rule : kRules)
    for (int32_t y = -1; y < 5; ++y)
      for (int32_t x = -1; x < 6; ++x) {
        const Pixel got = Sampled(source, x - 1, y, x, y + 1, w, rule);
        const Pixel expected = Expected(*image, -0.25f, 0.5f, rule, x, y);
        EXPECT_TRUE(Same(got, expected)) << RuleName(rule) << " at " << x << ", " << y << ": "
                                         << Show(got) << " against " << Show(expected);
      }
  // Black: one neighbour outside zeroes the whole sample, alpha included.
  const Pixel edge = Sampled(source, 4, 0, 5, 1, w, fw::Edge::Black);
  EXPECT_TRUE(Same(edge, Pixel{0, 0, 0, 0})) << Show(edge);
}

TEST(SamplingFixedBilinear, EverySpanOfEveryRowFoldsTheDefinedSamples) {
  for (const int32_t width : {1, 2, 3, 5, 9, 17})
    for (const int32_t height : {1, 2, 3}) {
      auto image = MakeNoise(width, height, uint32_t(width * 7 + height));
      const fw::SourcePixels source(*image);
      for (const fw::Edge rule : kRules)
        for (const float dx : kOffsets)
          for (const float dy : {0.0f, -0.5f, 1.25f, -2.0f, 3e9f}) {
            const fw::FixedBilinearOffset o =
                fw::MakeFixedBilinearOffset(dx, dy, width, height, rule);
            for (int32_t y = 0; y < height; ++y)
              for (int32_t begin = 0; begin < width; begin += 2)
                for (const int32_t end : {begin + 1, width}) {
                  std::vector<int64_t> values(size_t(end - begin) * 4, -1);
                  Collect fold{&values};
                  fw::FoldFixedBilinearSpan(source, o, rule, y, begin, end, fold);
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

TEST(SamplingFixedBilinear, TakesEachBlendForTheWeightsItSuits) {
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
        fw::MakeFixedBilinearOffset(c.dx, c.dy, 9, 9, fw::Edge::Duplicate);
    EXPECT_EQ(o.blend, c.blend) << c.dx << ", " << c.dy;
    if (c.blend == Blend::OneNeighbour) {
      EXPECT_EQ(o.oneHighX, c.highX) << c.dx;
      EXPECT_EQ(o.oneHighY, c.highY) << c.dx;
    }
  }
}

TEST(SamplingWholePixelSpan, EverySpanOfEveryRowFoldsTheDefinedSamples) {
  for (const int32_t width : {1, 2, 4, 9, 17})
    for (const int32_t height : {1, 3}) {
      auto image = MakeNoise(width, height, uint32_t(width + 31 * height));
      const fw::SourcePixels source(*image);
      for (const fw::Edge rule : kRules)
        for (const float dx : kOffsets)
          for (const float dy : {0.0f, -1.5f, 2.0f, -3e9f}) {
            const fw::WholePixelOffset o = fw::MakeWholePixelOffset(dx, dy, width, height, rule);
            for (int32_t y = 0; y < height; ++y)
              for (int32_t begin = 0; begin < width; begin += 3)
                for (const int32_t end : {begin + 1, width}) {
                  std::vector<int64_t> values(size_t(end - begin) * 4, -1);
                  Collect fold{&values};
                  fw::FoldWholePixelSpan(source, o, rule, y, begin, end, fold);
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
