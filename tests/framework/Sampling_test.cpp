// The sampling module against its definitions (docs/distort.md): the edge rules on integer
// positions, the whole-pixel read of a real position, and the bilinear sample in doubles, each
// compared with a transcription of its rule written here without the module's shortcuts.
#include "framework/Sampling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "TestSupport.h"

using testing_support::MakeNoise;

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
