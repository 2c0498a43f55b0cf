// CSConvert against hand-computed colours and an independent double-precision evaluation of the
// same formulas; round trips; alpha; invalid codes; threads. The framework's colour-space
// helper built on it is tested in tests/framework.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iostream>
#include <memory>
#include <random>
#include <vector>

#include "TestSupport.h"
#include "hostkit/HostKit.h"

namespace {

using Rgb = std::array<int32_t, 3>;

// An image holding the colours in its red, green and blue positions, alpha a fixed pattern.
std::unique_ptr<Image> ImageOf(const std::vector<Rgb>& colours, int32_t width = 1024) {
  const int32_t height = int32_t((colours.size() + size_t(width) - 1) / size_t(width));
  auto image = std::make_unique<Image>(width, std::max(height, 1));
  for (size_t i = 0; i < colours.size(); ++i) {
    const Rgb& c = colours[i];
    image->PutPixel(int32_t(i % size_t(width)), int32_t(i / size_t(width)),
                    Pixel{c[2], c[1], c[0], int32_t((i * 7919) & 0xffff)});
  }
  return image;
}

Rgb At(const Image& image, size_t i) {
  Pixel p;
  image.GetPixel(int32_t(i % size_t(image.Width())), int32_t(i / size_t(image.Width())), p);
  return {p.Red, p.Green, p.Blue};
}

std::vector<Rgb> Grid(int levels) {
  std::vector<Rgb> colours;
  for (int r = 0; r < levels; ++r)
    for (int g = 0; g < levels; ++g)
      for (int b = 0; b < levels; ++b)
        colours.push_back(
            {r * 65535 / (levels - 1), g * 65535 / (levels - 1), b * 65535 / (levels - 1)});
  return colours;
}

std::vector<Rgb> Random(size_t count, uint32_t seed) {
  std::mt19937 rng(seed);
  std::vector<Rgb> colours(count);
  for (Rgb& c : colours)
    c = {int32_t(rng() & 0xffff), int32_t(rng() & 0xffff), int32_t(rng() & 0xffff)};
  return colours;
}

// ---- Reference: the formulas in double precision, written independently of the host ----

constexpr double kTurn = 65536.0;

std::array<double, 3> Hexcone(double r, double g, double b, bool hls) {
  const double hi = std::max({r, g, b}), lo = std::min({r, g, b}), d = hi - lo;
  double h = 0.0;
  if (d > 0.0) {
    if (hi == r)
      h = std::fmod((g - b) / d + 6.0, 6.0);
    else if (hi == g)
      h = (b - r) / d + 2.0;
    else
      h = (r - g) / d + 4.0;
  }
  h = h / 6.0 * kTurn;
  if (!hls) return {h, hi > 0 ? d / hi * 65535.0 : 0.0, hi * 65535.0};
  const double l = (hi + lo) / 2.0;
  const double s = d > 0 ? d / (1.0 - std::fabs(2.0 * l - 1.0)) : 0.0;
  return {h, l * 65535.0, s * 65535.0};
}

// The signed components over their largest magnitude on the cube's corners.
std::array<double, 3> LumaChroma(double r, double g, double b, bool yiq) {
  auto raw = [yiq](double r, double g, double b) {
    const double y = 0.299 * r + 0.587 * g + 0.114 * b;
    const double u = 0.492111 * (b - y), v = 0.877283 * (r - y);
    if (!yiq) return std::array<double, 3>{y, u, v};
    const double a = 33.0 * M_PI / 180.0;
    return std::array<double, 3>{y, -u * std::sin(a) + v * std::cos(a),
                                 u * std::cos(a) + v * std::sin(a)};
  };
  double largest[3] = {0, 0, 0};
  for (int corner = 0; corner < 8; ++corner) {
    const auto c = raw(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1);
    for (int k = 1; k < 3; ++k) largest[k] = std::max(largest[k], std::fabs(c[k]));
  }
  const auto c = raw(r, g, b);
  return {c[0] * 65535.0, 32768.0 + 32767.0 * c[1] / largest[1],
          32768.0 + 32767.0 * c[2] / largest[2]};
}

double Decode(double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }

std::array<double, 3> NormXyz(double r, double g, double b) {
  const double m[3][3] = {
      {0.4124, 0.3576, 0.1805}, {0.2126, 0.7152, 0.0722}, {0.0193, 0.1192, 0.9505}};
  const double lin[3] = {Decode(r), Decode(g), Decode(b)};
  std::array<double, 3> out{};
  for (int k = 0; k < 3; ++k)
    out[k] =
        (m[k][0] * lin[0] + m[k][1] * lin[1] + m[k][2] * lin[2]) / (m[k][0] + m[k][1] + m[k][2]);
  return out;
}

std::array<double, 3> Reference(int space, const Rgb& c) {
  const double r = c[0] / 65535.0, g = c[1] / 65535.0, b = c[2] / 65535.0;
  switch (space) {
    case CS_HLS:
      return Hexcone(r, g, b, true);
    case CS_HSV:
      return Hexcone(r, g, b, false);
    case CS_YUV:
      return LumaChroma(r, g, b, false);
    case CS_YIQ:
      return LumaChroma(r, g, b, true);
    case CS_CMY:
      return {65535.0 - c[0], 65535.0 - c[1], 65535.0 - c[2]};
    case CS_XYZ: {
      const auto x = NormXyz(r, g, b);
      return {x[0] * 65535.0, x[1] * 65535.0, x[2] * 65535.0};
    }
    case CS_LAB: {
      const auto x = NormXyz(r, g, b);
      auto f = [](double t) {
        return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
      };
      const double fx = f(x[0]), fy = f(x[1]), fz = f(x[2]);
      return {(116.0 * fy - 16.0) / 100.0 * 65535.0, 32768.0 + 256.0 * 500.0 * (fx - fy),
              32768.0 + 256.0 * 200.0 * (fy - fz)};
    }
    default:
      return {double(c[0]), double(c[1]), double(c[2])};
  }
}

// Distance between two channel values; the hue of HLS and HSV wraps.
double Distance(int space, int channel, double a, double b) {
  double d = std::fabs(a - b);
  if (channel == 0 && (space == CS_HLS || space == CS_HSV)) d = std::min(d, kTurn - d);
  return d;
}

}  // namespace

TEST(CSConvert, KnownColoursPerSpace) {
  const struct {
    int space;
    Rgb rgb;
    Rgb expected;
    int tolerance;
  } cases[] = {
      {CS_HSV, {65535, 0, 0}, {0, 65535, 65535}, 0},
      {CS_HSV, {65535, 65535, 0}, {10923, 65535, 65535}, 0},
      {CS_HSV, {0, 65535, 65535}, {32768, 65535, 65535}, 0},
      {CS_HSV, {0, 0, 65535}, {43691, 65535, 65535}, 0},
      {CS_HSV, {65535, 32768, 0}, {5461, 65535, 65535}, 0},
      {CS_HSV, {32768, 32768, 32768}, {0, 0, 32768}, 0},
      {CS_HSV, {0, 0, 0}, {0, 0, 0}, 0},
      {CS_HLS, {65535, 0, 0}, {0, 32768, 65535}, 0},
      {CS_HLS, {32768, 0, 0}, {0, 16384, 65535}, 0},
      {CS_HLS, {65535, 32768, 32768}, {0, 49152, 65535}, 0},
      {CS_HLS, {0, 0, 65535}, {43691, 32768, 65535}, 0},
      {CS_HLS, {20000, 20000, 20000}, {0, 20000, 0}, 0},
      {CS_HLS, {65535, 65535, 65535}, {0, 65535, 0}, 0},
      {CS_YUV, {65535, 65535, 65535}, {65535, 32768, 32768}, 0},
      {CS_YUV, {30000, 30000, 30000}, {30000, 32768, 32768}, 0},
      {CS_YUV, {0, 0, 65535}, {7471, 65535, 27439}, 1},
      {CS_YUV, {65535, 0, 0}, {19595, 21710, 65535}, 1},
      {CS_YIQ, {0, 0, 0}, {0, 32768, 32768}, 0},
      {CS_YIQ, {12345, 12345, 12345}, {12345, 32768, 32768}, 0},
      {CS_YIQ, {65535, 0, 0}, {19595, 65535, 46028}, 1},
      {CS_CMY, {1000, 2000, 3000}, {64535, 63535, 62535}, 0},
      {CS_CMY, {0, 65535, 0}, {65535, 0, 65535}, 0},
      {CS_XYZ, {65535, 65535, 65535}, {65535, 65535, 65535}, 1},
      {CS_XYZ, {0, 0, 0}, {0, 0, 0}, 0},
      {CS_XYZ, {65535, 0, 0}, {28434, 13933, 1161}, 1},
      {CS_LAB, {65535, 65535, 65535}, {65535, 32768, 32768}, 1},
      {CS_LAB, {0, 0, 0}, {0, 32768, 32768}, 0},
      // L* 53.233, a* 80.105, b* 67.223 for sRGB red with this white.
      {CS_LAB, {65535, 0, 0}, {34886, 53275, 49977}, 1},
  };
  for (const auto& c : cases) {
    auto image = ImageOf({c.rgb}, 2);
    image->CSConvert(CS_RGB, c.space);
    const Rgb got = At(*image, 0);
    for (int k = 0; k < 3; ++k) {
      EXPECT_LE(std::abs(got[k] - c.expected[k]), c.tolerance)
          << "space " << c.space << " colour " << c.rgb[0] << "," << c.rgb[1] << "," << c.rgb[2]
          << " channel " << k + 1 << " got " << got[k];
    }
  }
}

// 0.05 % of full range (33 steps) would do for the tools; the conversions are in fact the double
// formulas rounded to the nearest code, give or take single-precision error.
TEST(CSConvert, EveryChannelIsTheDoubleFormulaRounded) {
  std::vector<Rgb> colours = Grid(33);
  const auto extra = Random(20000, 3);
  colours.insert(colours.end(), extra.begin(), extra.end());
  const double limit = 0.6;
  for (int space = CS_HLS; space <= CS_LAB; ++space) {
    auto image = ImageOf(colours);
    image->CSConvert(CS_RGB, space);
    double worst = 0.0;
    for (size_t i = 0; i < colours.size(); ++i) {
      const Rgb got = At(*image, i);
      const auto want = Reference(space, colours[i]);
      for (int k = 0; k < 3; ++k) {
        const double clamped =
            std::clamp(want[k], 0.0, space == CS_HLS || space == CS_HSV ? kTurn : 65535.0);
        worst = std::max(worst, Distance(space, k, got[k], clamped));
      }
    }
    EXPECT_LE(worst, limit) << "space " << space;
    std::cout << "space " << space << ": largest difference from the double formulas " << worst
              << " steps\n";
  }
}

// The bounds are what 16 bits per component allow. Hue has 65536 steps per turn, so a fully
// saturated colour's middle channel moves about six RGB steps per hue step (±3, one more for
// the codes next to the primaries, which decode exactly to them; HLS adds the rounding of L). XYZ
// is linear light and LAB's a* and b* are 1/256 apart: where one channel is dark and the others
// bright, one code of XYZ or LAB spans tens of RGB steps in that channel. Brighter colours come
// back closer; both limits are checked.
TEST(CSConvert, RoundTripsOnADenseGridAndAMillionRandomColours) {
  const struct {
    int space;
    int bound;        // every colour
    int brightFrom;   // every channel at least this ...
    int brightBound;  // ... comes back within this
  } cases[] = {
      {CS_CMY, 0, 0, 0}, {CS_YUV, 1, 0, 1},      {CS_YIQ, 2, 0, 2},      {CS_HSV, 4, 0, 4},
      {CS_HLS, 5, 0, 5}, {CS_XYZ, 34, 16384, 8}, {CS_LAB, 34, 16384, 8},
  };
  std::vector<Rgb> colours = Grid(65);
  const auto random = Random(1 << 20, 11);
  colours.insert(colours.end(), random.begin(), random.end());
  const auto source = ImageOf(colours);
  for (const auto& c : cases) {
    std::unique_ptr<Image> image(source->CopyOfImage());
    image->CSConvert(CS_RGB, c.space);
    image->CSConvert(c.space, CS_RGB);
    int worst = 0, worstBright = 0;
    for (size_t i = 0; i < colours.size(); ++i) {
      const Rgb got = At(*image, i);
      const Rgb& want = colours[i];
      int d = 0;
      for (int k = 0; k < 3; ++k) d = std::max(d, std::abs(got[k] - want[k]));
      worst = std::max(worst, d);
      if (std::min({want[0], want[1], want[2]}) >= c.brightFrom)
        worstBright = std::max(worstBright, d);
    }
    EXPECT_LE(worst, c.bound) << "space " << c.space;
    EXPECT_LE(worstBright, c.brightBound) << "space " << c.space;
    std::cout << "space " << c.space << ": round trip within " << worst << " (" << worstBright
              << " with every channel >= " << c.brightFrom << ")\n";
  }
}

TEST(CSConvert, GreysAndTheCubesCornersComeBack) {
  std::vector<Rgb> greys, corners;
  for (int v = 0; v <= 65535; v += 4369) greys.push_back({v, v, v});
  for (int corner = 0; corner < 8; ++corner)
    corners.push_back({corner & 1 ? 65535 : 0, corner & 2 ? 65535 : 0, corner & 4 ? 65535 : 0});
  for (int space = CS_HLS; space <= CS_HSV; ++space) {
    auto image = ImageOf(greys, 8);
    image->CSConvert(CS_RGB, space);
    image->CSConvert(space, CS_RGB);
    for (size_t i = 0; i < greys.size(); ++i) EXPECT_EQ(At(*image, i), greys[i]) << space;
  }
  // Pure colours stay pure in the hexcones; HLS stores (max + min) / 2, whose half step an odd
  // sum cannot keep, so its corners may be one step off.
  for (int space : {CS_HSV, CS_CMY, CS_HLS}) {
    auto image = ImageOf(corners, 8);
    image->CSConvert(CS_RGB, space);
    image->CSConvert(space, CS_RGB);
    for (size_t i = 0; i < corners.size(); ++i) {
      const Rgb got = At(*image, i);
      for (int k = 0; k < 3; ++k)
        EXPECT_LE(std::abs(got[k] - corners[i][k]), space == CS_HLS ? 1 : 0) << space;
    }
  }
}

TEST(CSConvert, AlphaIsNeverTouchedAndSpaceToSpaceGoesThroughRgb) {
  const auto colours = Random(3000, 5);
  const auto source = ImageOf(colours, 64);
  for (int from = CS_RGB; from <= CS_LAB; ++from) {
    for (int to = CS_RGB; to <= CS_LAB; ++to) {
      if (to == from) continue;  // no conversion at all, checked below
      std::unique_ptr<Image> direct(source->CopyOfImage());
      direct->CSConvert(from, to);
      std::unique_ptr<Image> twoStep(source->CopyOfImage());
      twoStep->CSConvert(from, CS_RGB);
      twoStep->CSConvert(CS_RGB, to);
      for (int32_t y = 0; y < source->Height(); ++y) {
        for (int32_t x = 0; x < source->Width(); ++x) {
          Pixel a, b, s;
          direct->GetPixel(x, y, a);
          twoStep->GetPixel(x, y, b);
          source->GetPixel(x, y, s);
          ASSERT_EQ(a.Alpha, s.Alpha) << from << " -> " << to;
          ASSERT_TRUE(a.Red == b.Red && a.Green == b.Green && a.Blue == b.Blue)
              << from << " -> " << to << " at " << x << "," << y;
        }
      }
    }
  }
}

// Rows are converted four pixels at a time where the processor allows, the rest one by one:
// an image one pixel wide takes only the one-pixel path, and both must agree to the bit.
TEST(CSConvert, WideAndOnePixelWideImagesGiveTheSameBytes) {
  std::vector<Rgb> colours = Random(20000, 12);
  const auto grid = Grid(17);
  colours.insert(colours.end(), grid.begin(), grid.end());
  for (int space = CS_HLS; space <= CS_LAB; ++space) {
    auto wide = ImageOf(colours, 256);
    auto narrow = ImageOf(colours, 1);
    wide->CSConvert(CS_RGB, space);
    narrow->CSConvert(CS_RGB, space);
    for (size_t i = 0; i < colours.size(); ++i)
      ASSERT_EQ(At(*wide, i), At(*narrow, i)) << "to space " << space << " colour " << i;
    wide->CSConvert(space, CS_RGB);
    narrow->CSConvert(space, CS_RGB);
    for (size_t i = 0; i < colours.size(); ++i)
      ASSERT_EQ(At(*wide, i), At(*narrow, i)) << "from space " << space << " colour " << i;
  }
}

// The kernels in every instruction set against the scalar code, which converts every pixel one
// at a time: the same bytes, for random colours read as RGB and as each space (so values no RGB
// colour converts to, such as LAB far outside the cube, are covered too).
TEST(CSConvert, EveryInstructionSetGivesTheBytesOfTheScalarCode) {
  std::vector<Rgb> colours = Random(30000, 21);
  const auto grid = Grid(17);
  colours.insert(colours.end(), grid.begin(), grid.end());
  const std::shared_ptr<Image> source = ImageOf(colours, 203);  // rows end in a partial group
  for (int space = CS_HLS; space <= CS_LAB; ++space) {
    for (const bool toRgb : {false, true}) {
      const std::string difference = testing_support::EveryIsaVersusScalar([&] {
        std::shared_ptr<Image> image(source->CopyOfImage());
        image->CSConvert(toRgb ? space : CS_RGB, toRgb ? CS_RGB : space);
        return image;
      });
      EXPECT_EQ(difference, "") << (toRgb ? "from space " : "to space ") << space;
    }
  }
}

// The same over a large seeded sample: every 16-bit value of each channel (the other two
// random), a million random colours and the dense grid, read as RGB and as each space, in rows
// of 1021 pixels (groups of eight and of four and a few pixels left over).
TEST(CSConvert, EveryInstructionSetGivesTheScalarBytesForEveryChannelValue) {
  std::mt19937 rng(77);
  std::vector<Rgb> colours;
  for (int channel = 0; channel < 3; ++channel) {
    for (int32_t v = 0; v < 65536; ++v) {
      Rgb c{int32_t(rng() & 0xffff), int32_t(rng() & 0xffff), int32_t(rng() & 0xffff)};
      c[size_t(channel)] = v;
      colours.push_back(c);
    }
  }
  const std::vector<Rgb> random = Random(1 << 20, 78), grid = Grid(33);
  colours.insert(colours.end(), random.begin(), random.end());
  colours.insert(colours.end(), grid.begin(), grid.end());
  const std::shared_ptr<Image> source = ImageOf(colours, 1021);
  for (int space = CS_HLS; space <= CS_LAB; ++space) {
    for (const bool toRgb : {false, true}) {
      const std::string difference = testing_support::EveryIsaVersusScalar([&] {
        std::shared_ptr<Image> image(source->CopyOfImage());
        image->CSConvert(toRgb ? space : CS_RGB, toRgb ? CS_RGB : space);
        return image;
      });
      EXPECT_EQ(difference, "") << (toRgb ? "from space " : "to space ") << space;
    }
  }
}

TEST(CSConvert, EqualOrUnknownCodesAndEmptyImagesChangeNothing) {
  const auto source = ImageOf(Random(500, 6), 50);
  const int pairs[][2] = {{3, 3}, {0, 0}, {-1, 0}, {0, 8}, {8, 2}, {7, 100}, {INT32_MIN, 1}};
  for (const auto& p : pairs) {
    std::unique_ptr<Image> image(source->CopyOfImage());
    image->CSConvert(p[0], p[1]);
    for (int32_t y = 0; y < image->Height(); ++y)
      ASSERT_EQ(0, std::memcmp(image->Row(y), source->Row(y), size_t(image->Width()) * 8))
          << p[0] << " -> " << p[1];
  }
  Image empty(0, 3);
  empty.CSConvert(0, 7);
  Image flat(5, 0);
  flat.CSConvert(7, 0);
}

TEST(CSConvert, OneThreadGivesTheSameBytesAsAll) {
  const auto source = ImageOf(Random(40000, 8), 200);
  const int before = hostkit::ThreadCount();
  for (int space = CS_HLS; space <= CS_LAB; ++space) {
    std::unique_ptr<Image> single(source->CopyOfImage()), many(source->CopyOfImage());
    hostkit::SetThreadCount(1);
    single->CSConvert(0, space);
    single->CSConvert(space, (space % 7) + 1);
    hostkit::SetThreadCount(0);
    many->CSConvert(0, space);
    many->CSConvert(space, (space % 7) + 1);
    for (int32_t y = 0; y < source->Height(); ++y)
      ASSERT_EQ(0, std::memcmp(single->Row(y), many->Row(y), size_t(source->Width()) * 8)) << space;
  }
  hostkit::SetThreadCount(before);
}

// A row conversion gives CSConvert's bytes whatever spans of a row it is given: spans of one
// pixel, of a partial group, of several groups and of more than the 128 pixels the eight-lane
// rows work through at a time, for every pair of codes (space to space
// too), and changes nothing for equal or unknown codes.
TEST(CSRowConversion, AnySpansOfARowGiveTheBytesOfCSConvert) {
  std::vector<Rgb> colours = Random(6000, 31);
  const auto grid = Grid(9);
  colours.insert(colours.end(), grid.begin(), grid.end());
  const auto source = ImageOf(colours, 301);
  const int32_t spans[] = {1, 7, 8, 13, 3, 32, 4, 9, 1, 64, 5, 128, 2, 136, 255};
  for (int from = CS_RGB; from <= CS_LAB; ++from) {
    for (int to = CS_RGB; to <= CS_LAB; ++to) {
      std::unique_ptr<Image> whole(source->CopyOfImage()), pieces(source->CopyOfImage());
      whole->CSConvert(from, to);
      const hostkit::CSRowConversion rows(from, to);
      for (int32_t y = 0; y < pieces->Height(); ++y) {
        int32_t x = 0;
        for (size_t k = size_t(y) % std::size(spans); x < pieces->Width(); ++k) {
          const int32_t n = std::min(spans[k % std::size(spans)], pieces->Width() - x);
          rows.Convert(pieces->Row(y) + size_t(x) * Image::PixelStep(), n);
          x += n;
        }
      }
      for (int32_t y = 0; y < source->Height(); ++y)
        ASSERT_EQ(0, std::memcmp(whole->Row(y), pieces->Row(y), size_t(source->Width()) * 8))
            << from << " -> " << to << " row " << y;
      if (from != to) {
        bool changed = false;
        for (int32_t y = 0; y < source->Height() && !changed; ++y)
          changed = std::memcmp(whole->Row(y), source->Row(y), size_t(source->Width()) * 8) != 0;
        EXPECT_TRUE(changed) << from << " -> " << to;
      }
    }
  }
  for (const auto& p : {std::array<int, 2>{-1, 0}, {0, 8}, {INT32_MIN, 7}, {4, 4}}) {
    std::unique_ptr<Image> image(source->CopyOfImage());
    const hostkit::CSRowConversion rows(p[0], p[1]);
    for (int32_t y = 0; y < image->Height(); ++y) rows.Convert(image->Row(y), image->Width());
    for (int32_t y = 0; y < image->Height(); ++y)
      ASSERT_EQ(0, std::memcmp(image->Row(y), source->Row(y), size_t(image->Width()) * 8))
          << p[0] << " -> " << p[1];
  }
}
