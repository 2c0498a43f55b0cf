// BlurOfImage: flat images, symmetric edges, the Gaussian against the sampled Gaussian and the
// same at every position, exact box weights, channel flags, one axis, the aspect correction,
// thin images and threads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "TestSupport.h"
#include "hostkit/HostKit.h"

namespace {

constexpr int32_t kFilters[] = {BLUR_Box, BLUR_Soften, BLUR_Bartlett, BLUR_Sharpen, BLUR_Gaussian};

std::unique_ptr<Image> Make(int32_t w, int32_t h, const std::function<Pixel(int32_t, int32_t)>& f,
                            double xAspect = 1.0, double yAspect = 1.0) {
  auto image = std::make_unique<Image>(w, h, xAspect, yAspect);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) image->PutPixel(x, y, f(x, y));
  return image;
}

std::unique_ptr<Image> Noise(int32_t w, int32_t h, uint32_t seed) {
  std::mt19937 rng(seed);
  return Make(w, h, [&](int32_t, int32_t) {
    return Pixel{int32_t(rng() & 0xffff), int32_t(rng() & 0xffff), int32_t(rng() & 0xffff),
                 int32_t(rng() & 0xffff)};
  });
}

std::unique_ptr<Image> Blur(const Image& image, int32_t filter, double xPixels, double yPixels,
                            int r = 1, int g = 1, int b = 1, int a = 1) {
  // Sizes are fractions of the width.
  return std::unique_ptr<Image>(image.BlurOfImage(filter, r, g, b, a, xPixels / image.Width(),
                                                  yPixels / image.Width(), 1.0, 1.0));
}

bool SameBytes(const Image& a, const Image& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int32_t y = 0; y < a.Height(); ++y)
    if (std::memcmp(a.Row(y), b.Row(y), size_t(a.Width()) * 8) != 0) return false;
  return true;
}

int32_t Channel(const Image& image, int32_t x, int32_t y, int c) {
  return image.Row(y)[size_t(x) * 4 + size_t(c)];
}

}  // namespace

TEST(BlurOfImage, AFlatImageStaysFlatUnderEveryFilterAndSize) {
  const auto flat = Make(37, 23, [](int32_t, int32_t) { return Pixel{12345, 0, 65535, 40001}; });
  for (int32_t filter : kFilters) {
    for (double size : {0.4, 1.0, 2.5, 7.0, 30.0, 300.0}) {
      auto out = Blur(*flat, filter, size, size * 0.7);
      EXPECT_TRUE(SameBytes(*out, *flat)) << "filter " << filter << " size " << size;
    }
  }
}

TEST(BlurOfImage, AStepEdgeBlursSymmetrically) {
  // Left half 0, right half 65535: the blurred row must satisfy out(x) + out(w-1-x) = 65535.
  const auto step = Make(64, 3, [](int32_t x, int32_t) {
    const int32_t v = x < 32 ? 0 : 65535;
    return Pixel{v, v, v, v};
  });
  for (int32_t filter : {BLUR_Box, BLUR_Soften, BLUR_Bartlett, BLUR_Gaussian}) {
    for (double size : {1.0, 3.3, 8.0}) {
      auto out = Blur(*step, filter, size, 0.0);
      EXPECT_GT(Channel(*out, 31, 1, 0), 0) << filter;
      EXPECT_LT(Channel(*out, 32, 1, 0), 65535) << filter;
      for (int32_t x = 0; x < 64; ++x) {
        const int32_t sum = Channel(*out, x, 1, 2) + Channel(*out, 63 - x, 1, 2);
        EXPECT_NEAR(sum, 65535, 1) << "filter " << filter << " size " << size << " x " << x;
        if (x > 0) {
          EXPECT_GE(Channel(*out, x, 1, 2), Channel(*out, x - 1, 1, 2)) << filter;
        }
      }
    }
  }
}

TEST(BlurOfImage, GaussianOfABrightPixelFollowsTheSampledGaussian) {
  for (double sigma : {0.7, 1.5, 4.0, 12.0, 40.0}) {
    const int32_t w = int32_t(12 * sigma) + 41, centre = w / 2;
    const auto dot = Make(w, 1, [&](int32_t x, int32_t) {
      const int32_t v = x == centre ? 65535 : 0;
      return Pixel{v, v, v, v};
    });
    auto out = Blur(*dot, BLUR_Gaussian, sigma, 0.0);
    double total = 0.0;
    for (int32_t x = -w; x <= w; ++x) total += std::exp(-x * x / (2 * sigma * sigma));
    const double peak = 65535.0 / total;
    double worst = 0.0;
    for (int32_t x = 0; x < w; ++x) {
      const int32_t d = x - centre;
      const double want = peak * std::exp(-d * d / (2 * sigma * sigma));
      worst = std::max(worst, std::fabs(Channel(*out, x, 0, 1) - want));
    }
    EXPECT_LE(worst, 0.01 * peak) << "sigma " << sigma;
  }
  // The same in two dimensions, where the result is the product of the two axes.
  const double sigma = 3.0;
  const auto dot = Make(41, 41, [](int32_t x, int32_t y) {
    const int32_t v = x == 20 && y == 20 ? 65535 : 0;
    return Pixel{v, v, v, v};
  });
  auto out = Blur(*dot, BLUR_Gaussian, sigma, sigma);
  double total = 0.0;
  for (int32_t x = -60; x <= 60; ++x) total += std::exp(-x * x / (2 * sigma * sigma));
  const double peak = 65535.0 / (total * total);
  for (int32_t y = 0; y < 41; ++y)
    for (int32_t x = 0; x < 41; ++x) {
      const double r2 = (x - 20) * (x - 20) + (y - 20) * (y - 20);
      EXPECT_NEAR(Channel(*out, x, y, 3), peak * std::exp(-r2 / (2 * sigma * sigma)),
                  0.01 * peak + 0.5);
    }
}

// Along a line of zeros the Gaussian's response to one bright value is the same, to the bit,
// wherever the value sits: the recursion before it runs on zeros, and after it repeats the same
// operations. Each line below holds its bright value at a different offset from the start, so
// the filter's blocks of lines and its runs of positions meet it at every phase; channels not
// chosen (here holding noise) keep their bits.
TEST(BlurOfImage, GaussianResponseIsTheSameAtEveryPosition) {
  constexpr int32_t kLength = 300, kLines = 19, kReach = 45;
  const auto at = [](int32_t line) { return 90 + 5 * line; };
  for (bool alongRows : {true, false}) {
    for (bool allChannels : {true, false}) {
      std::mt19937 rng(alongRows ? 21 : 22);
      const auto value = [&](int32_t position, int32_t line, int c) {
        if (!allChannels && (c == 1 || c == 3)) return int32_t(rng() & 0xffff);
        return position == at(line) ? 65535 : 0;
      };
      const auto source =
          alongRows
              ? Make(kLength, kLines,
                     [&](int32_t x, int32_t y) {
                       return Pixel{value(x, y, 0), value(x, y, 1), value(x, y, 2), value(x, y, 3)};
                     })
              : Make(kLines, kLength, [&](int32_t x, int32_t y) {
                  return Pixel{value(y, x, 0), value(y, x, 1), value(y, x, 2), value(y, x, 3)};
                });
      const int flag = allChannels ? 1 : 0;
      // The flags are red, green, blue, alpha; pixel order is blue, green, red, alpha.
      auto out = alongRows ? Blur(*source, BLUR_Gaussian, 6.0, 0.0, 1, flag, 1, flag)
                           : Blur(*source, BLUR_Gaussian, 0.0, 6.0, 1, flag, 1, flag);
      const auto read = [&](const Image& image, int32_t position, int32_t line, int c) {
        return alongRows ? Channel(image, position, line, c) : Channel(image, line, position, c);
      };
      EXPECT_GT(read(*out, at(0), 0, 0), 0);
      EXPECT_LT(read(*out, at(0), 0, 0), 65535);
      for (int32_t line = 0; line < kLines; ++line)
        for (int c = 0; c < 4; ++c) {
          const bool chosen = allChannels || c == 0 || c == 2;
          for (int32_t d = -kReach; d <= kReach; ++d) {
            const int32_t p = at(line) + d;
            const int32_t want = chosen ? read(*out, at(0) + d, 0, 0) : read(*source, p, line, c);
            ASSERT_EQ(read(*out, p, line, c), want)
                << (alongRows ? "row " : "column ") << line << " channel " << c << " offset " << d;
          }
          if (!chosen) {
            for (int32_t p = 0; p < kLength; ++p)
              ASSERT_EQ(read(*out, p, line, c), read(*source, p, line, c)) << p;
          }
        }
    }
  }
}

TEST(BlurOfImage, BoxWeightsAndTheirFractionalBlend) {
  // Half width 1.5: weights 0.5, 1, 1, 1, 0.5 over 4 around a single bright pixel.
  const auto dot = Make(11, 1, [](int32_t x, int32_t) {
    const int32_t v = x == 5 ? 65535 : 0;
    return Pixel{v, v, v, v};
  });
  auto out = Blur(*dot, BLUR_Box, 1.5, 0.0);
  const int32_t want[11] = {0, 0, 0, 8192, 16384, 16384, 16384, 8192, 0, 0, 0};
  for (int32_t x = 0; x < 11; ++x) EXPECT_EQ(Channel(*out, x, 0, 0), want[x]) << x;
  // Size 0.25 moves a quarter of the way from the identity to the 3-pixel box.
  out = Blur(*dot, BLUR_Box, 0.25, 0.0);
  EXPECT_EQ(Channel(*out, 5, 0, 0), 43690);  // 65535 / 1.5
  EXPECT_EQ(Channel(*out, 4, 0, 0), 10923);  // 65535 × 0.25 / 1.5
  // An animated size moves the result continuously: no jump at whole sizes.
  for (int32_t filter : {BLUR_Box, BLUR_Soften, BLUR_Bartlett, BLUR_Gaussian}) {
    for (double size = 0.0; size <= 6.0; size += 0.25) {
      const int32_t a = Channel(*Blur(*dot, filter, size, 0.0), 5, 0, 0);
      const int32_t b = Channel(*Blur(*dot, filter, size + 0.002, 0.0), 5, 0, 0);
      EXPECT_LE(b, a) << filter << " " << size;
      EXPECT_LE(a - b, 400) << filter << " " << size;
    }
  }
}

TEST(BlurOfImage, SharpenAddsTheDifferenceFromTheGaussian) {
  const auto source = Noise(29, 17, 4);
  auto sharp = Blur(*source, BLUR_Sharpen, 2.0, 1.0);
  auto soft = Blur(*source, BLUR_Gaussian, 2.0, 1.0);
  for (int32_t y = 0; y < 17; ++y)
    for (int32_t x = 0; x < 29; ++x)
      for (int c = 0; c < 4; ++c) {
        const int32_t want =
            std::clamp(2 * Channel(*source, x, y, c) - Channel(*soft, x, y, c), 0, 65535);
        ASSERT_EQ(Channel(*sharp, x, y, c), want);
      }
  // A soft edge gets steeper.
  const auto ramp = Make(40, 1, [](int32_t x, int32_t) {
    const int32_t v = std::clamp((x - 15) * 6553, 0, 65535);
    return Pixel{v, v, v, v};
  });
  auto steeper = Blur(*ramp, BLUR_Sharpen, 3.0, 0.0);
  EXPECT_LT(Channel(*steeper, 16, 0, 0), Channel(*ramp, 16, 0, 0));
  EXPECT_GT(Channel(*steeper, 24, 0, 0), Channel(*ramp, 24, 0, 0));
}

TEST(BlurOfImage, OnlyTheChosenChannelsChange) {
  const auto source = Noise(33, 21, 5);
  for (int mask = 0; mask < 16; ++mask) {
    const int flags[4] = {mask & 1, (mask >> 1) & 1, (mask >> 2) & 1, (mask >> 3) & 1};
    auto out = Blur(*source, BLUR_Bartlett, 3.0, 3.0, flags[0], flags[1], flags[2], flags[3]);
    // Pixel order is blue, green, red, alpha; the flags are red, green, blue, alpha.
    const int chosen[4] = {flags[2], flags[1], flags[0], flags[3]};
    for (int c = 0; c < 4; ++c) {
      bool changed = false;
      for (int32_t y = 0; y < 21; ++y)
        for (int32_t x = 0; x < 33; ++x)
          changed |= Channel(*out, x, y, c) != Channel(*source, x, y, c);
      EXPECT_EQ(changed, bool(chosen[c])) << "mask " << mask << " channel " << c;
    }
  }
}

TEST(BlurOfImage, ASizeOnOneAxisLeavesTheOtherAlone) {
  // Rows that are constant along x are not touched by a horizontal blur, and columns constant
  // along y not by a vertical one.
  const auto rows = Make(25, 19, [](int32_t, int32_t y) {
    return Pixel{y * 3000, 65535 - y * 3000, (y % 2) * 65535, y * 100};
  });
  const auto columns = Make(25, 19, [](int32_t x, int32_t) {
    return Pixel{x * 2000, 65535 - x * 2000, (x % 2) * 65535, x * 100};
  });
  for (int32_t filter : kFilters) {
    EXPECT_TRUE(SameBytes(*Blur(*rows, filter, 4.0, 0.0), *rows)) << filter;
    EXPECT_FALSE(SameBytes(*Blur(*rows, filter, 0.0, 4.0), *rows)) << filter;
    EXPECT_TRUE(SameBytes(*Blur(*columns, filter, 0.0, 4.0), *columns)) << filter;
    EXPECT_FALSE(SameBytes(*Blur(*columns, filter, 4.0, 0.0), *columns)) << filter;
  }
  const auto source = Noise(9, 8, 6);
  for (double bad : {0.0, -3.0, double(NAN), -double(INFINITY), 1e-300, 1e-310}) {
    for (int32_t filter : kFilters) {
      EXPECT_TRUE(SameBytes(*Blur(*source, filter, bad, bad), *source)) << filter << " " << bad;
    }
  }
  // Sizes far beyond the image act as four times its side and stay finite.
  for (int32_t filter : {BLUR_Box, BLUR_Gaussian}) {
    auto out = Blur(*source, filter, 1e300, 1e300);
    EXPECT_FALSE(SameBytes(*out, *source)) << filter;
  }
}

TEST(BlurOfImage, VerticalSizeFollowsThePixelAspect) {
  // Pixels half as tall as wide (x aspect 2, y aspect 1): a vertical size of 3 pixels of width
  // covers 6 rows each way.
  const auto line = Make(
      30, 41,
      [](int32_t, int32_t y) {
        const int32_t v = y == 20 ? 65535 : 0;
        return Pixel{v, v, v, v};
      },
      2.0, 1.0);
  auto out = Blur(*line, BLUR_Box, 0.0, 3.0);
  for (int32_t y = 0; y < 41; ++y) {
    const bool inside = std::abs(y - 20) <= 6;
    EXPECT_EQ(Channel(*out, 4, y, 0), inside ? 5041 : 0) << y;  // 65535 / 13
  }
  // The scale arguments multiply the sizes.
  std::unique_ptr<Image> scaled(line->BlurOfImage(BLUR_Box, 1, 1, 1, 1, 0.0, 1.5 / 30, 1.0, 2.0));
  EXPECT_TRUE(SameBytes(*scaled, *out));
}

TEST(BlurOfImage, OnePixelWideAndOnePixelHighImages) {
  const auto column = Noise(1, 57, 7);
  const auto row = Noise(61, 1, 8);
  for (int32_t filter : kFilters) {
    // Across a line of one pixel the edge repeats only that pixel: nothing changes.
    EXPECT_TRUE(SameBytes(*Blur(*column, filter, 50.0, 0.0), *column)) << filter;
    EXPECT_TRUE(SameBytes(*Blur(*row, filter, 0.0, 50.0), *row)) << filter;
    EXPECT_TRUE(SameBytes(*Blur(*column, filter, 5.0, 5.0), *Blur(*column, filter, 0.0, 5.0)))
        << filter;
    EXPECT_TRUE(SameBytes(*Blur(*row, filter, 5.0, 5.0), *Blur(*row, filter, 5.0, 0.0))) << filter;
    EXPECT_FALSE(SameBytes(*Blur(*row, filter, 5.0, 0.0), *row)) << filter;
  }
  Image empty(0, 0);
  std::unique_ptr<Image> blurred(empty.BlurOfImage(BLUR_Gaussian, 1, 1, 1, 1, 1, 1, 1, 1));
  EXPECT_EQ(blurred->Width(), 0);
}

TEST(BlurOfImage, AResultIsANewImageWithTheSourceAttributes) {
  auto source = Noise(12, 10, 9);
  source->XAspect = 1.5;
  source->YOffset = 0.25;
  std::unique_ptr<Image> out(source->BlurOfImage(99, 1, 1, 1, 1, 0.1, 0.1, 1.0, 1.0));
  EXPECT_NE(out.get(), source.get());
  EXPECT_EQ(out->XAspect, 1.5);
  EXPECT_EQ(out->YOffset, 0.25);
  EXPECT_TRUE(SameBytes(*out, *source)) << "an unknown filter copies";
}

TEST(BlurOfImage, OneThreadGivesTheSameBytesAsAll) {
  const auto source = Noise(150, 97, 10);
  const int before = hostkit::ThreadCount();
  for (int32_t filter : kFilters) {
    hostkit::SetThreadCount(1);
    auto single = Blur(*source, filter, 6.5, 2.25, 1, 0, 1, 1);
    hostkit::SetThreadCount(0);
    auto many = Blur(*source, filter, 6.5, 2.25, 1, 0, 1, 1);
    EXPECT_TRUE(SameBytes(*single, *many)) << filter;
  }
  hostkit::SetThreadCount(before);
}

// The passes in every instruction set against the scalar code: the same bytes for the
// fixed-point box (streamed and gathered along columns), the float box beyond the fixed range,
// the Gaussian and sharpen, with some channels left alone, on images whose blocks and bands end
// part-way.
TEST(BlurOfImage, EveryInstructionSetGivesTheBytesOfTheScalarCode) {
  const std::shared_ptr<Image> square = Noise(150, 97, 12);
  const std::shared_ptr<Image> wide = Noise(1201, 9, 13);
  const std::shared_ptr<Image> tall = Noise(7, 1203, 14);
  struct Case {
    const Image* image;
    int32_t filter;
    double x, y;
    int red, green, blue, alpha;
  } cases[] = {
      {square.get(), BLUR_Box, 2.5, 3.5, 1, 1, 1, 1},
      {square.get(), BLUR_Box, 0.0, 40.25, 1, 0, 1, 1},
      {square.get(), BLUR_Soften, 9.0, 7.3, 1, 1, 0, 1},
      {square.get(), BLUR_Bartlett, 5.25, 0.0, 0, 1, 1, 0},
      {square.get(), BLUR_Gaussian, 3.0, 2.0, 1, 1, 1, 1},
      {square.get(), BLUR_Sharpen, 2.0, 1.5, 1, 0, 1, 1},
      {wide.get(), BLUR_Box, 1100.0, 2.0, 1, 1, 1, 1},
      {tall.get(), BLUR_Box, 3.0, 1100.0, 1, 1, 0, 1},
      {tall.get(), BLUR_Gaussian, 0.0, 30.0, 1, 1, 1, 1},
      // The float lanes' gather and write-back with channels kept, on an odd width, and with
      // every channel chosen, where the rows are written on the way back (the last position
      // of an odd width alone).
      {wide.get(), BLUR_Gaussian, 7.5, 3.0, 0, 1, 1, 1},
      {wide.get(), BLUR_Gaussian, 7.5, 3.0, 1, 1, 1, 1},
      {square.get(), BLUR_Gaussian, 4.0, 4.0, 1, 0, 0, 1},
  };
  for (const Case& c : cases) {
    const std::string difference = testing_support::EveryIsaVersusScalar([&] {
      return std::shared_ptr<Image>(
          Blur(*c.image, c.filter, c.x, c.y, c.red, c.green, c.blue, c.alpha));
    });
    EXPECT_EQ(difference, "") << "filter " << c.filter << " size " << c.x << " x " << c.y << " on "
                              << c.image->Width() << "x" << c.image->Height();
  }
}
