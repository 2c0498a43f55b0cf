/*
 * Tests a hue, saturation and lightness tool against a second implementation of its arithmetic
 * kept here. Reference takes one pixel and a Settings record, goes from RGB to hue, saturation and
 * lightness, applies the settings and converts back; the tests compare the tool's output with that
 * or with values worked out by hand. A test creates a driver through NewHueSaturation, sets inputs
 * by id, gives it an image and then runs it. Settings stay on a driver between runs, so a test can
 * change one input and run again. Further tests cover rounding, check box values, non-finite
 * input, instruction sets, thread counts and the declared inputs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "TestSupport.h"

using testing_support::MakeImage;
using testing_support::MakeNoise;
using testing_support::Plugins;
using testing_support::Rgb;
using testing_support::Show;

namespace {

constexpr uint32_t kHueSaturationId = 0x802a000a;
// Check box ids in the order red, green, blue, alpha. Position i pairs with Settings::flags[i]
// wherever a test loops over both, so the two orders must stay the same.
const char* const kBoxes[] = {"0x684364d2", "0x68436ec7", "0x68436cc2", "0x68436cc1"};

std::unique_ptr<hostkit::ToolDriver> NewHueSaturation() {
  Plugins();
  return std::make_unique<hostkit::ToolDriver>(kHueSaturationId);
}

// Replaces the tool's image with a single pixel and leaves the other inputs alone, so one driver
// can serve a series of pixels.
Pixel RunOne(hostkit::ToolDriver& tool, Pixel in) {
  tool.SetImage("Image", MakeImage(1, 1, [&](int32_t, int32_t) { return in; }));
  Pixel out;
  tool.RunImage()->GetPixel(0, 0, out);
  return out;
}

// The tool's definition, step by step in single precision, written apart from the tool.
struct Settings {
  // Hue counts in turns, so 0.5 is half the circle. For the multipliers as well as the offsets, 0
  // means no change.
  float hue, satMul, satAdd, lightMul, lightAdd;
  bool colorize;
  bool flags[4];
};

// NaN fails both comparisons and comes back as it is; Round is what turns it into 0.
float Limit(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
int32_t Round(float v) {
  // The inner clamp must come before the cast, because converting a float outside the range of
  // int32_t is undefined. Its limits lie just beyond 0 and 65535, so the outer clamp settles the
  // ends. In the default mode nearbyint takes ties to even: 10.5 gives 10 and 11.5 gives 12.
  const float c = 65535.0f * v;
  return std::clamp(int32_t(std::nearbyint(std::isnan(c) ? 0.0f : std::clamp(c, -1.0f, 70000.0f))),
                    0, 65535);
}

Pixel Reference(const Settings& k, Pixel in) {
  // Results are compared exactly, so the order of the float operations matters from here on: a
  // rearranged expression can change the last bit and push a channel over a rounding edge.
  const float u = 1.0f / 65535.0f;
  const float r = float(in.Red) * u, g = float(in.Green) * u, b = float(in.Blue) * u;
  const float mx = std::max(r, std::max(g, b)), mn = std::min(r, std::min(g, b));
  float l = 0.5f * (mx + mn), s = 0.0f, h = 0.0f;
  if (mx != mn) {
    // Neither divisor can be 0: the channels differ, so mx + mn lies above 0 and below 2. For (1,
    // 0.5, 0.5) l is 0.75 and s is 0.5 / (2 - 1.5) = 1.
    s = l <= 0.5f ? (mx - mn) / (mx + mn) : (mx - mn) / (2.0f - (mx + mn));
    // The smallest channel picks a third of the circle, and the shares of the other two above it
    // give the place inside. Yellow (1, 1, 0) has blue smallest: 1 / 2 / 3 = 1/6. Pure red ties
    // green with blue, takes the second branch and gets (1 + 2) / 3 = 1, not 0.
    if (r <= g && r <= b)
      h = ((b - r) / (g + b - 2.0f * r) + 1.0f) / 3.0f;
    else if (g <= b)
      h = ((r - g) / (r + b - 2.0f * g) + 2.0f) / 3.0f;
    else
      h = ((g - b) / (r + g - 2.0f * b)) / 3.0f;
  }
  // A multiplier up to 0 scales towards 0, and one above 0 closes that share of the gap to 1: l =
  // 0.4 becomes 0.2 with -0.5 and 0.7 with +0.5.
  l = k.lightMul <= 0.0f ? (k.lightMul + 1.0f) * l : (1.0f - l) * k.lightMul + l;
  s = k.satMul <= 0.0f ? (k.satMul + 1.0f) * s : (1.0f - s) * k.satMul + s;
  h = k.colorize ? k.hue : k.hue + h;
  // At most one turn is taken off or added, so a hue further out stays outside 0 to 1 and goes
  // into the sector formulas like that: -1.3 becomes -0.3.
  if (h >= 1.0f) h -= 1.0f;
  if (h < 0.0f) h += 1.0f;
  // The offset acts on the multiplied value, and the limit comes last because the spread below
  // relies on l and s lying within 0 to 1.
  l = Limit(k.lightAdd + l);
  s = Limit(k.satAdd + s);
  // kk is half the distance between the smallest and largest channel, chosen so that m1 and m2
  // stay within 0 to 1: l = 0.75 and s = 1 give kk = 0.25, m1 = 0.5 and m2 = 1.
  const float kk = 2.0f * l <= 1.0f ? l * s : s * (1.0f - l);
  const float m1 = l - kk, m2 = l + kk, e = m2 - m1, third = 1.0f / 3.0f, twoThirds = 2.0f / 3.0f;
  float rr, gg, bb;
  // Undoes the hue formula above: the third of the circle fixes the smallest channel, the half of
  // that third fixes the largest, and the remaining one follows from a ratio of distances.
  // Splitting at the half keeps the divisor at about 1/6 or more for hues in range. With m1 = 0
  // and m2 = 1, hue 0.2 gives full green and red (1/3 - 0.2) / 0.2 = 2/3.
  if (3.0f * h <= 1.0f) {
    bb = m1;
    if (6.0f * h > 1.0f)
      gg = m2, rr = m1 + e * ((third - h) / h);
    else
      rr = m2, gg = m1 + h * e / (third - h);
  } else if (3.0f * h >= 2.0f) {
    // Hues left above 1 come here too. At 1.2, with m1 = 0 and m2 = 1, blue is (1 - 1.2) / (1.2 -
    // 2/3) = -0.375, which Round turns into 0.
    gg = m1;
    if (6.0f * h > 5.0f)
      rr = m2, bb = m1 + e * ((1.0f - h) / (h - twoThirds));
    else
      bb = m2, rr = m1 + e * ((h - twoThirds) / (1.0f - h));
  } else {
    rr = m1;
    if (2.0f * h > 1.0f)
      bb = m2, gg = m1 + e * ((twoThirds - h) / (h - third));
    else
      gg = m2, bb = m1 + e * ((h - third) / (twoThirds - h));
  }
  // Starting from the input keeps the exact source value in a channel whose flag is off.
  Pixel out = in;
  if (k.flags[0]) out.Red = Round(rr);
  if (k.flags[1]) out.Green = Round(gg);
  if (k.flags[2]) out.Blue = Round(bb);
  // Alpha takes the lightness offset but no multiplier: 1000 with an offset of 0.05 is 1000 +
  // 3276.75, rounded to 4277.
  if (k.flags[3]) out.Alpha = Round(Limit(float(in.Alpha) * u + k.lightAdd));
  return out;
}

}  // namespace

TEST(HueSaturationModel, EveryPixelFollowsTheDefinition) {
  // Odd widths: groups of pixels and the pixels left over at each row's end.
  const Settings cases[] = {
      {0.5f, 0, 0, 0, 0, false, {true, true, true, false}},
      {0.37f, 0.4f, -0.1f, -0.3f, 0.05f, false, {true, true, true, true}},
      {-0.8f, -1.0f, 0.2f, 0.6f, -0.2f, false, {true, false, true, true}},
      {0.2f, 1.0f, 0, 1.0f, 0, true, {true, true, true, false}},
      {1.7f, 0, 0.3f, 0, 0.1f, false, {false, true, true, false}},
      {1.0f / 6.0f, 0.25f, 0.5f, -0.5f, 0.5f, true, {true, true, true, true}},
  };
  auto noise = MakeNoise(67, 9, 21);
  // Greys, primaries, ties between channels and the ends of the range as well.
  auto special = MakeImage(23, 1, [](int32_t x, int32_t) {
    const Pixel pixels[] = {
        Rgb(0, 0, 0),         Rgb(65535, 65535, 65535), Rgb(65535, 0, 0),
        Rgb(0, 65535, 0),     Rgb(0, 0, 65535),         Rgb(65535, 65535, 0),
        Rgb(0, 65535, 65535), Rgb(65535, 0, 65535),     Rgb(100, 100, 200),
        Rgb(200, 100, 100),   Rgb(100, 200, 100),       Rgb(32768, 32768, 32767),
        Rgb(1, 0, 0),         Rgb(65535, 65534, 65534), Rgb(12345, 23456, 34567)};
    // Width 23 runs through the 15 colours and then repeats the first eight, so those are met at
    // two different columns.
    return pixels[x % 15];
  });
  for (const auto& k : cases)
    for (const auto& source : {noise, special}) {
      // A new driver for each combination, so no setting carries over from the case before.
      auto tool = NewHueSaturation();
      tool->Set("sHue", k.hue);
      tool->Set("sSaM", k.satMul);
      tool->Set("sSat", k.satAdd);
      tool->Set("sLiM", k.lightMul);
      tool->Set("sLig", k.lightAdd);
      tool->Set("cCol", k.colorize);
      for (int i = 0; i < 4; ++i) tool->Set(kBoxes[i], k.flags[i]);
      tool->SetImage("Image", source);
      auto out = tool->RunImage();
      int mismatches = 0;
      // The limit sits in the inner loop's condition: after three mismatches the remaining rows
      // end at once, which keeps a broken formula from flooding the log.
      for (int32_t y = 0; y < source->Height(); ++y)
        for (int32_t x = 0; x < source->Width() && mismatches < 3; ++x) {
          Pixel in, got;
          source->GetPixel(x, y, in);
          out->GetPixel(x, y, got);
          const Pixel want = Reference(k, in);
          if (Show(got) != Show(want)) {
            ++mismatches;
            ADD_FAILURE() << "hue " << k.hue << " at " << x << "," << y << ": " << Show(in)
                          << " gave " << Show(got) << ", want " << Show(want);
          }
        }
    }
}

TEST(HueSaturationHue, TurningByAHalfSwapsPrimariesIntoTheirComplements) {
  const struct {
    Pixel in, out;
  } cases[] = {
      {Rgb(65535, 0, 0), Rgb(0, 65535, 65535)},  // red (hue 1, wrapped to 0.5) into cyan
      {Rgb(0, 65535, 65535), Rgb(65535, 0, 0)},  // and back
      {Rgb(0, 0, 65535), Rgb(65535, 65535, 0)},  // blue into yellow
  };
  auto tool = NewHueSaturation();
  // For blue, 2/3 + 1/2 - 1 = 1/6, the hue at which red and green are both full.
  tool->Set("sHue", 0.5);
  for (const auto& c : cases) {
    const Pixel got = RunOne(*tool, c.in);
    // The alpha box is off by default, so the expected alpha is that of the input pixel.
    EXPECT_EQ(Show(got), Show(Rgb(c.out.Red, c.out.Green, c.out.Blue, c.in.Alpha))) << Show(c.in);
  }
}

TEST(HueSaturationHue, AWholeTurnGivesBackTheSourceWithinRounding) {
  // Hue 1 adds a whole turn and removes it again: the two conversions are inverse within
  // rounding.
  auto source = MakeNoise(64, 64, 11);
  auto tool = NewHueSaturation();
  tool->Set("sHue", 1.0);
  tool->SetImage("Image", source);
  auto out = tool->RunImage();
  int worst = 0;
  for (int32_t y = 0; y < 64; ++y)
    for (int32_t x = 0; x < 64; ++x) {
      Pixel in, got;
      source->GetPixel(x, y, in);
      out->GetPixel(x, y, got);
      worst = std::max({worst, std::abs(got.Red - in.Red), std::abs(got.Green - in.Green),
                        std::abs(got.Blue - in.Blue)});
      EXPECT_EQ(got.Alpha, in.Alpha);  // "Alpha" is off by default
    }
  // The hue passes through single precision on the way, so a channel may come back up to 2 steps
  // away from its source value.
  EXPECT_LE(worst, 2);
}

TEST(HueSaturationHue, AHueBeyondTheSliderIsNotBroughtFurtherIntoRange) {
  // Cyan has hue 0.5; 1.7 + 0.5 = 2.2, minus 1 once = 1.2: red at full, green at the bottom,
  // blue below 0 (written as 0). Hue 0.7 gives 0.2 instead, a different colour.
  auto tool = NewHueSaturation();
  tool->Set("sHue", 1.7);
  EXPECT_EQ(Show(RunOne(*tool, Rgb(0, 65535, 65535))), Show(Rgb(65535, 0, 0)));
  tool->Set("sHue", 0.7);
  EXPECT_EQ(Show(RunOne(*tool, Rgb(0, 65535, 65535))), Show(Rgb(43690, 65535, 0)));
  // A negative turn wraps once upwards: -0.5 on red (hue 1 - 0.5 = 0.5) is cyan too.
  tool->Set("sHue", -0.5);
  EXPECT_EQ(Show(RunOne(*tool, Rgb(65535, 0, 0))), Show(Rgb(0, 65535, 65535)));
}

TEST(HueSaturationColorize, GreyStaysGreyWhateverTheHue) {
  auto tool = NewHueSaturation();
  tool->Set("cCol", 1);
  // The list includes 1/6, where two formulas meet, and hues outside 0 to 1. Equal channels have
  // saturation 0, so the spread is 0 and the three results all equal the lightness.
  for (double hue : {0.0, 0.1, 1.0 / 6, 0.4, 0.5, 0.9, -0.3, 1.7}) {
    tool->Set("sHue", hue);
    for (int32_t v : {0, 1, 12345, 32768, 65535}) {
      const Pixel got = RunOne(*tool, Rgb(v, v, v, 77));
      EXPECT_EQ(Show(got), Show(Rgb(v, v, v, 77))) << "hue " << hue << " grey " << v;
    }
  }
}

TEST(HueSaturationColorize, ColourisingSetsTheHueOfColouredPixels) {
  // Green (hue 1/3) and magenta (5/6) both become the hue given: 0.5, cyan.
  auto tool = NewHueSaturation();
  tool->Set("cCol", 1);
  // Green and magenta both have lightness 0.5 and saturation 1. Colorize replaces just the hue, so
  // the two results are equal.
  tool->Set("sHue", 0.5);
  EXPECT_EQ(Show(RunOne(*tool, Rgb(0, 65535, 0))), Show(Rgb(0, 65535, 65535)));
  EXPECT_EQ(Show(RunOne(*tool, Rgb(65535, 0, 65535))), Show(Rgb(0, 65535, 65535)));
}

TEST(HueSaturationScale, SaturationAndLightnessEnds) {
  auto source = MakeNoise(32, 32, 4);
  // Saturation Multiply -1: grey of the pixel's own lightness.
  auto grey = NewHueSaturation();
  grey->Set("sSaM", -1);
  grey->SetImage("Image", source);
  auto out = grey->RunImage();
  for (int32_t y = 0; y < 32; ++y)
    for (int32_t x = 0; x < 32; ++x) {
      Pixel in, got;
      source->GetPixel(x, y, in);
      out->GetPixel(x, y, got);
      const float mx = std::max({in.Red, in.Green, in.Blue}) * (1.0f / 65535.0f);
      const float mn = std::min({in.Red, in.Green, in.Blue}) * (1.0f / 65535.0f);
      // Follows Reference's order of operations for the lightness, since the comparison below is
      // exact.
      const int32_t lightness = int32_t(std::nearbyint(65535.0f * (0.5f * (mx + mn))));
      EXPECT_EQ(got.Red, lightness);
      EXPECT_EQ(got.Green, lightness);
      EXPECT_EQ(got.Blue, lightness);
    }
  // Saturation Multiply +1: fully saturated, so one channel touches 0 or 65535.
  auto full = NewHueSaturation();
  // Saturation becomes (1 - s) + s = 1, for greys as well. The spread then reaches 0 when the
  // lightness is at most one half, and 65535 above that.
  full->Set("sSaM", 1);
  full->SetImage("Image", source);
  out = full->RunImage();
  for (int32_t y = 0; y < 32; ++y)
    for (int32_t x = 0; x < 32; ++x) {
      Pixel got;
      out->GetPixel(x, y, got);
      const int32_t lo = std::min({got.Red, got.Green, got.Blue});
      const int32_t hi = std::max({got.Red, got.Green, got.Blue});
      EXPECT_TRUE(lo == 0 || hi == 65535) << Show(got);
    }
  // Lightness Add 1: every chosen channel full, alpha too when chosen.
  auto white = NewHueSaturation();
  // Lightness is limited to 1, which makes the spread s * (1 - 1) = 0 and leaves white whatever
  // the hue.
  white->Set("sLig", 1);
  white->Set(kBoxes[3], 1);
  // With green off, the check below shows that an unchosen channel keeps its source value while
  // its neighbours become full.
  white->Set(kBoxes[1], 0);
  white->SetImage("Image", source);
  out = white->RunImage();
  for (int32_t y = 0; y < 32; ++y)
    for (int32_t x = 0; x < 32; ++x) {
      Pixel in, got;
      source->GetPixel(x, y, in);
      out->GetPixel(x, y, got);
      EXPECT_EQ(got.Red, 65535);
      EXPECT_EQ(got.Green, in.Green);
      EXPECT_EQ(got.Blue, 65535);
      EXPECT_EQ(got.Alpha, 65535);
    }
}

TEST(HueSaturationScale, LightnessMultiplyScalesTowardsBlackOrWhite) {
  // Mid grey 0.5 (32768 reads as 0.500008): -0.5 halves it, +0.5 goes half way to white.
  auto tool = NewHueSaturation();
  const float l = 32768 * (1.0f / 65535.0f);
  tool->Set("sLiM", -0.5);
  const int32_t darker = int32_t(std::nearbyint(65535.0f * ((-0.5f + 1.0f) * l)));
  EXPECT_EQ(Show(RunOne(*tool, Rgb(32768, 32768, 32768))), Show(Rgb(darker, darker, darker)));
  tool->Set("sLiM", 0.5);
  const int32_t lighter = int32_t(std::nearbyint(65535.0f * ((1.0f - l) * 0.5f + l)));
  EXPECT_EQ(Show(RunOne(*tool, Rgb(32768, 32768, 32768))), Show(Rgb(lighter, lighter, lighter)));
  // The literals pin the two formulas above to known results. Half way from 32768 to 65535 is
  // 49151.5, whose even neighbour is 49152.
  EXPECT_EQ(darker, 16384);
  EXPECT_EQ(lighter, 49152);
}

TEST(HueSaturationRounding, ChannelsRoundTiesToEven) {
  // Alpha with a lightness offset of half a channel step: 65535 × (a / 65535 + offset) in
  // single precision lands near a + 0.5. Find the alpha values whose product is exactly a
  // half and check the even neighbour is taken.
  const float offset = 0.5f / 65535.0f;
  std::vector<int32_t> alphas, expected;
  for (int32_t a = 0; a < 65535 && alphas.size() < 8; ++a) {
    const float c = 65535.0f * (float(a) * (1.0f / 65535.0f) + offset);
    // Values that reach 65535 are left out because the limit at 1 would decide them instead of the
    // rounding.
    if (c < 65535.0f && c - std::floor(c) == 0.5f) {
      alphas.push_back(a);
      const int32_t below = int32_t(std::floor(c));
      expected.push_back(below % 2 == 0 ? below : below + 1);
    }
  }
  // Exact halves depend on how the single-precision product falls, so the test insists on having
  // enough of them to mean something.
  ASSERT_GE(alphas.size(), 4u);
  bool someRoundDown = false;
  for (int32_t e : expected) someRoundDown |= e % 2 == 0;
  auto tool = NewHueSaturation();
  tool->Set("sLig", offset);
  tool->Set(kBoxes[3], 1);
  // One pixel for each alpha found, so pixel i of the output belongs to expected[i].
  tool->SetImage("Image", MakeImage(int32_t(alphas.size()), 1, [&](int32_t x, int32_t) {
                   return Rgb(1000, 2000, 3000, alphas[size_t(x)]);
                 }));
  auto out = tool->RunImage();
  for (size_t i = 0; i < alphas.size(); ++i) {
    Pixel p;
    out->GetPixel(int32_t(i), 0, p);
    EXPECT_EQ(p.Alpha, expected[i]) << "alpha " << alphas[i];
  }
  EXPECT_TRUE(someRoundDown);
}

TEST(HueSaturationCopy, NeutralSettingsOrNoChannelGiveACopy) {
  auto source = MakeNoise(17, 9, 2);
  auto neutral = NewHueSaturation();
  // Alpha is off by default; switching it on shows that neutral settings leave it unchanged too.
  neutral->Set(kBoxes[3], 1);
  neutral->SetImage("Image", source);
  auto out = neutral->RunImage();
  // The result must be an image of its own, not the source handed back.
  EXPECT_NE(out.get(), source.get());
  EXPECT_EQ(testing_support::FirstDifference(*out, *source), "");

  auto none = NewHueSaturation();
  // Hue and lightness are set away from neutral, so an unchanged result can come just from the
  // boxes being off.
  none->Set("sHue", 0.3);
  none->Set("sLig", 0.2);
  for (const char* box : kBoxes) none->Set(box, 0);
  none->SetImage("Image", source);
  EXPECT_EQ(testing_support::FirstDifference(*none->RunImage(), *source), "");

  // Check boxes count by the nearest integer: 0.5 is on, 0.4 is off.
  auto half = NewHueSaturation();
  half->Set("sHue", 0.5);
  for (const char* box : kBoxes) half->Set(box, 0.4);
  half->SetImage("Image", source);
  EXPECT_EQ(testing_support::FirstDifference(*half->RunImage(), *source), "");
  half->Set(kBoxes[0], 0.5);
  EXPECT_NE(testing_support::FirstDifference(*half->RunImage(), *source), "");
}

TEST(HueSaturationCheckBoxes, AValueCountsAsTruncatedAfterAddingAHalf) {
  // trunc(v + 0.5): on from 0.5 up and from -1.5 down; -0.5 (trunc(0)) and -1 (trunc(-0.5))
  // are off. A value that is not a number is off.
  const struct {
    double value;
    bool on;
  } cases[] = {{1, true},     {0.5, true},   {0.49, false}, {0, false},    {-0.3, false},
               {-0.5, false}, {-0.9, false}, {-1, false},   {-1.4, false}, {-1.5, true},
               {-2, true},    {2, true},     {NAN, false}};
  // Each channel box alone, the others off; then "Colorize" with the red, green and blue boxes.
  const Settings base{0.37f, 0.4f, 0.0f, 0.0f, 0.05f, false, {false, false, false, false}};
  const Pixel sources[] = {Rgb(0, 65535, 0, 1000), Rgb(12345, 23456, 34567, 40000)};
  for (const auto& c : cases) {
    for (int box = 0; box < 5; ++box) {
      auto tool = NewHueSaturation();
      tool->Set("sHue", base.hue);
      tool->Set("sSaM", base.satMul);
      tool->Set("sLig", base.lightAdd);
      Settings want = base;
      if (box < 4) {
        // The other boxes are set to 0 explicitly because red, green and blue are on by default.
        for (int i = 0; i < 4; ++i) tool->Set(kBoxes[i], i == box ? c.value : 0.0);
        want.flags[box] = c.on;
      } else {
        tool->Set("cCol", c.value);
        want.colorize = c.on;
        // The channel boxes are left untouched in this branch, so the expected flags repeat their
        // defaults: three colours on, alpha off.
        want.flags[0] = want.flags[1] = want.flags[2] = true;
      }
      for (const Pixel& in : sources)
        EXPECT_EQ(Show(RunOne(*tool, in)), Show(Reference(want, in)))
            << (box < 4 ? kBoxes[box] : "cCol") << " = " << c.value << " on " << Show(in);
    }
  }
}

TEST(HueSaturationCopy, NotANumberReadsAsTheDefault) {
  auto source = MakeNoise(8, 8, 6);
  auto reference = NewHueSaturation();
  // A non-neutral saturation makes the tool compute, so a NaN that reached the arithmetic would
  // show against this result.
  reference->Set("sSat", 0.3);
  reference->SetImage("Image", source);
  auto expected = reference->RunImage();
  for (const char* key : {"sHue", "sSaM", "sLiM", "sLig"}) {
    auto tool = NewHueSaturation();
    tool->Set("sSat", 0.3);
    tool->Set(key, std::nan(""));
    tool->SetImage("Image", source);
    EXPECT_EQ(testing_support::FirstDifference(*tool->RunImage(), *expected), "") << key;
  }
  // Infinite values read as the default too.
  auto tool = NewHueSaturation();
  tool->Set("sSat", 0.3);
  tool->Set("sHue", INFINITY);
  tool->SetImage("Image", source);
  EXPECT_EQ(testing_support::FirstDifference(*tool->RunImage(), *expected), "");
}

// The eight- and four-lane rows against the one-pixel code, on a wide noise image (rows of
// 1021 pixels: groups of sixteen, eight and four, and a few left over) for a table of settings.
TEST(HueSaturationModel, EveryInstructionSetGivesTheBytesOfTheScalarCode) {
  // The last case keeps hues out of range: 2.5 plus a pixel's hue, less one turn, lies between 1.5
  // and 2.5, so the lanes must also agree on extrapolated and clamped channels.
  const Settings cases[] = {
      {0.37f, 0.4f, -0.1f, -0.3f, 0.05f, false, {true, true, true, true}},
      {-0.8f, -1.0f, 0.2f, 0.6f, -0.2f, false, {true, false, true, true}},
      {1.0f / 6.0f, 0.25f, 0.5f, -0.5f, 0.5f, true, {true, true, true, false}},
      {2.5f, 0.9f, -0.4f, 0.2f, -0.6f, false, {false, true, false, true}},
  };
  // 1021 is 63 × 16 + 8 + 4 + 1, so a row leaves a remainder for each smaller group size and one
  // single pixel.
  auto noise = MakeNoise(1021, 97, 33);
  for (const auto& k : cases) {
    auto tool = NewHueSaturation();
    tool->Set("sHue", k.hue);
    tool->Set("sSaM", k.satMul);
    tool->Set("sSat", k.satAdd);
    tool->Set("sLiM", k.lightMul);
    tool->Set("sLig", k.lightAdd);
    tool->Set("cCol", k.colorize);
    for (int i = 0; i < 4; ++i) tool->Set(kBoxes[i], k.flags[i]);
    tool->SetImage("Image", noise);
    EXPECT_EQ(testing_support::EveryIsaVersusScalar(*tool), "") << "hue " << k.hue;
  }
}

TEST(HueSaturationCopy, OneThreadGivesTheSameBytesAsAll) {
  auto source = MakeNoise(211, 83, 8);
  auto tool = NewHueSaturation();
  tool->Set("sHue", 0.37);
  tool->Set("sSaM", 0.4);
  tool->Set("sLig", -0.1);
  tool->Set(kBoxes[3], 1);
  tool->SetImage("Image", source);
  EXPECT_EQ(testing_support::OneThreadVersusMany(*tool), "");
}

TEST(HueSaturationDeclarations, InputsInOrderWithTheirDefaultsAndRanges) {
  auto tool = NewHueSaturation();
  const auto& inputs = tool->Op().Inputs();
  // Stands for a bound that is not declared; it must differ from the real bounds in the table.
  const double kNone = -99;
  const struct {
    const char* name;
    const char* id;
    uint32_t control;
    double def, shownMin, shownMax, limitMax;
    long width;
  } expected[] = {
      {"Ostrel Works", "Idnt", CTRL_IdentityHeader, 0, kNone, kNone, kNone, 0},
      {"Red", "0x684364d2", CTRL_CheckBox, 1, kNone, kNone, kNone, 4},
      {"Green", "0x68436ec7", CTRL_CheckBox, 1, kNone, kNone, kNone, 4},
      {"Blue", "0x68436cc2", CTRL_CheckBox, 1, kNone, kNone, kNone, 4},
      {"Alpha", "0x68436cc1", CTRL_CheckBox, 0, kNone, kNone, kNone, 4},
      {"Hue", "sHue", CTRL_Slider, 0, -1, 1, kNone, 0},
      {"Saturation Multiply", "sSaM", CTRL_Slider, 0, -1, kNone, 1, 0},
      {"Saturation Add", "sSat", CTRL_Slider, 0, -1, kNone, 1, 0},
      {"Lightness Multiply", "sLiM", CTRL_Slider, 0, -1, kNone, 1, 0},
      {"Lightness Add", "sLig", CTRL_Slider, 0, -1, kNone, 1, 0},
      {"Colorize", "cCol", CTRL_CheckBox, 0, kNone, kNone, kNone, 1},
      {"Image", "0x01706ec9", 0, 0, kNone, kNone, kNone, 0},
  };
  // Stops the test on a different count, because the loop indexes expected by the position in
  // inputs.
  ASSERT_EQ(inputs.size(), std::size(expected));
  for (size_t i = 0; i < inputs.size(); ++i) {
    const Input& in = *inputs[i];
    const auto& e = expected[i];
    testing_support::ExpectDeclared(in, e.name, e.id, e.control, e.def);
    EXPECT_EQ(in.ShownMin.value_or(kNone), e.shownMin) << e.name;
    EXPECT_EQ(in.ShownMax.value_or(kNone), e.shownMax) << e.name;
    // Hue has a slider end of 1 but no upper limit, which is why other tests can set 1.7 or 2.5;
    // the four multiply and add inputs are limited to 1.
    EXPECT_EQ(in.LimitMax.value_or(kNone), e.limitMax) << e.name;
    EXPECT_FALSE(in.LimitMin.has_value()) << e.name;
    EXPECT_EQ(in.Declaration().GetLong(INP_Width, 0), e.width) << e.name;
    EXPECT_EQ(in.Declaration().GetLong(INP_Reacts, 0), 0) << e.name;
  }
  // The base handler still counts every change.
  const uint64_t before = tool->Op().ChangeCount();
  tool->Set("sHue", 0.25);
  EXPECT_EQ(tool->Op().ChangeCount(), before + 1);
  // Saving and loading must bring back the same tool class and the changed value. 0.25 is exact in
  // binary, so plain equality is enough.
  auto again = hostkit::ToolDriver::Load(tool->Save());
  EXPECT_EQ(again->Op().GetRegistry()->ClassID(), kHueSaturationId);
  EXPECT_EQ(double(*static_cast<const Number*>(again->In("sHue").StaticValue())), 0.25);
}
