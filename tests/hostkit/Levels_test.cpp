/*
 * Checks DoLevels on small images: the tone curve value by value, the run of channels it touches,
 * and that the thread count does not alter its result. Noise supplies repeatable pictures, and
 * Level reduces the curve to one number in and one number out. The image tests compare raw rows
 * with an untouched copy. The thread test changes a process-wide count and puts it back before it
 * compares.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>

#include "hostkit/HostKit.h"

namespace {

// std::mt19937 gives the same numbers for the same seed everywhere, and the braces of Pixel
// evaluate their four calls from left to right, so size and seed fix the picture exactly.
std::unique_ptr<Image> Noise(int32_t w, int32_t h, uint32_t seed) {
  std::mt19937 rng(seed);
  auto image = std::make_unique<Image>(w, h);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x)
      image->PutPixel(x, y,
                      Pixel{int32_t(rng() & 0xffff), int32_t(rng() & 0xffff),
                            int32_t(rng() & 0xffff), int32_t(rng() & 0xffff)});
  return image;
}

// One value through the levels of the alpha channel.
int32_t Level(int32_t v, double contract, double gamma, int low, int high) {
  Image image(1, 1);
  image.PutPixel(0, 0, Pixel{0, 0, 0, v});
  DoLevels(&image, contract, gamma, low, high, 3, 3);
  Pixel p;
  image.GetPixel(0, 0, p);
  return p.Alpha;
}

}  // namespace

TEST(DoLevels, NeutralSettingsLeaveTheImageUnchanged) {
  auto image = Noise(40, 30, 1);
  std::unique_ptr<Image> before(image->CopyOfImage());
  DoLevels(image.get(), 0.0, 1.0, 0, 65535, 0, 3);
  // A row is 40 pixels of four 16-bit channels, 320 bytes, and is compared without any tolerance
  // for rounding.
  for (int32_t y = 0; y < 30; ++y) EXPECT_EQ(0, std::memcmp(image->Row(y), before->Row(y), 40 * 8));
}

// The input is first placed between low and high: 15000 in 10000..20000 is 0.5 and comes out as
// 32768. Gamma is a power of 1/gamma, so a quarter at gamma 2 becomes a half. A positive contract
// steepens from zero (0.25 / 0.5 = 0.5), a negative one cuts the bottom off: 49152 is 0.75, and
// (0.75 - 0.5) / 0.5 = 0.5.
TEST(DoLevels, TheCurve) {
  const struct {
    const char* what;
    int32_t in;
    double contract, gamma;
    int low, high;
    int32_t out;
  } cases[] = {
      {"below low", 9000, 0, 1, 10000, 20000, 0},
      {"mid range", 15000, 0, 1, 10000, 20000, 32768},
      {"above high", 20001, 0, 1, 10000, 20000, 65535},
      {"gamma 2 lifts a quarter to a half", 16384, 0, 2, 0, 65536, 32768},
      {"gamma 0.5 lowers a half to a quarter", 32768, 0, 0.5, 0, 65536, 16384},
      {"expand 0.5 doubles", 16384, 0.5, 1, 0, 65536, 32768},
      {"expand 0.5 saturates", 40000, 0.5, 1, 0, 65535, 65535},
      {"contract 0.5", 49152, -0.5, 1, 0, 65536, 32768},
      {"contract 0.5 clears", 30000, -0.5, 1, 0, 65535, 0},
      {"expand 1 is a step: any value full", 1, 1, 1, 0, 65535, 65535},
      {"expand 1 keeps 0", 0, 1, 1, 0, 65535, 0},
      {"contract 1 keeps only full", 65534, -1, 1, 0, 65535, 0},
      {"contract 1 at full", 65535, -1, 1, 0, 65535, 65535},
      {"high equal to low is a step", 30001, 0, 1, 30000, 30000, 65535},
      {"at the step", 30000, 0, 1, 30000, 30000, 0},
      {"high below low is a step at low", 20000, 0, 1, 30000, 100, 0},
      {"NaN gamma counts as 1", 15000, 0, NAN, 10000, 20000, 32768},
      {"negative gamma counts as 1", 15000, 0, -2, 10000, 20000, 32768},
      {"NaN contract counts as 0", 15000, NAN, 1, 10000, 20000, 32768},
      {"contract beyond 1 is 1", 65534, -7, 1, 0, 65535, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Level(c.in, c.contract, c.gamma, c.low, c.high), c.out) << c.what;
  }
}

// Ends outside 0..3 are cut to the range, so -5..0 is blue alone and 2..99 is red and alpha. A
// reversed run such as 3..1 selects nothing.
TEST(DoLevels, TrailingArgumentsChooseARunOfChannels) {
  const auto source = Noise(16, 9, 2);
  const struct {
    long first, last;
    bool chosen[4];  // blue, green, red, alpha
  } cases[] = {{3, 3, {false, false, false, true}},  {0, 3, {true, true, true, true}},
               {0, 2, {true, true, true, false}},    {1, 1, {false, true, false, false}},
               {-5, 0, {true, false, false, false}}, {2, 99, {false, false, true, true}},
               {3, 1, {false, false, false, false}}};
  for (const auto& c : cases) {
    std::unique_ptr<Image> image(source->CopyOfImage());
    DoLevels(image.get(), 0.25, 1.7, 5000, 50000, c.first, c.last);
    for (int ch = 0; ch < 4; ++ch) {
      // One differing pixel among the 144 marks the channel as changed, since single values may
      // map to themselves.
      bool changed = false;
      for (int32_t y = 0; y < 9; ++y)
        for (int32_t x = 0; x < 16; ++x)
          changed |= image->Row(y)[x * 4 + ch] != source->Row(y)[x * 4 + ch];
      EXPECT_EQ(changed, c.chosen[ch]) << c.first << ".." << c.last << " channel " << ch;
    }
  }
  // A null image has no result to compare; the check is that the call returns.
  DoLevels(nullptr, 0.5, 1, 0, 65535, 3, 3);
}

TEST(DoLevels, OneThreadGivesTheSameBytesAsAll) {
  const auto source = Noise(120, 70, 3);
  std::unique_ptr<Image> single(source->CopyOfImage()), many(source->CopyOfImage());
  const int before = hostkit::ThreadCount();
  hostkit::SetThreadCount(1);
  DoLevels(single.get(), -0.3, 0.6, 1000, 60000, 0, 3);
  hostkit::SetThreadCount(0);
  DoLevels(many.get(), -0.3, 0.6, 1000, 60000, 0, 3);
  hostkit::SetThreadCount(before);
  for (int32_t y = 0; y < 70; ++y) EXPECT_EQ(0, std::memcmp(single->Row(y), many->Row(y), 960));
}
