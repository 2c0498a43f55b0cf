/*
 * Drives the threshold tool through a ToolDriver and checks its pixels, input declarations, panel
 * changes and saved bytes. The pixel tests create a tool, set inputs by their id, attach a source
 * image, run it and compare channel values. A sweep over all 65536 channel values takes its
 * expected results from a separate formula in this file, while other tests use numbers worked out
 * by hand. A driver keeps its settings and image between runs, so the order of the Set calls
 * within a test matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TestSupport.h"

using testing_support::MakeImage;
using testing_support::MakeNoise;
using testing_support::Plugins;

namespace {

constexpr uint32_t kThresholdId = 0x802a000e;
// The ids of the channel check boxes in the order red, green, blue, alpha, as in the declaration
// table further down. Tests pick boxes by index, so kBoxes[1] is green and kBoxes[3] is alpha.
const char* const kBoxes[] = {"0x684364d2", "0x68436ec7", "0x68436cc2", "0x68436cc1"};

// Each call gives a fresh driver, so an input that a test does not set still has its declared
// default: threshold 0.5, softness 0, repeat 1, ping-pong on, all groups locked and the lightness
// tested.
std::unique_ptr<hostkit::ToolDriver> NewThreshold() {
  Plugins();
  return std::make_unique<hostkit::ToolDriver>(kThresholdId);
}

// A one-row image of grey pixels (red = green = blue = alpha = v) for the values given.
std::shared_ptr<Image> GreyRow(const std::vector<int32_t>& values) {
  return MakeImage(int32_t(values.size()), 1, [&](int32_t x, int32_t) {
    const int32_t v = values[size_t(x)];
    return Pixel{v, v, v, v};
  });
}

// Reads row 0 alone, which suits the one-row images from GreyRow. The other channels and further
// rows are not looked at, so tests that need them call GetPixel themselves.
std::vector<int32_t> RedChannel(const Image& image) {
  std::vector<int32_t> out;
  for (int32_t x = 0; x < image.Width(); ++x) {
    Pixel p;
    image.GetPixel(x, 0, p);
    out.push_back(p.Red);
  }
  return out;
}

// The channel output as the tool defines it, written independently of the tool: used to check
// every channel value 0..65535 rather than a few points.
int32_t Reference(int32_t v, float threshold, float softness, float repeat, bool pingPong,
                  bool invert) {
  const double x = double(v) * (1.0 / 65535.0);
  const float half = 0.5f * softness;
  double end;
  // The end value is what the ramp has reached at the upper edge of the band. Ping-pong folds the
  // repeat with period 2: 2.5 gives fmod 0.5 and ends at 0.5, while 1.5 is past the peak and ends
  // at 2 - 1.5 = 0.5.
  if (pingPong) {
    const double b = std::fmod(double(repeat), 2.0);
    end = float(b <= 1.0 ? b : 2.0 - b);
  } else {
    const double r = std::fmod(double(repeat), 1.0);
    // A whole number of saw-tooth ramps has remainder 0 but finishes at the top, so it ends at 1:
    // repeat 3 gives 1 and 4.75 gives 0.75. The test for a repeat above 0 keeps repeat 0 at 0.
    end = float(r == 0.0 && repeat > 0.0f ? 1.0 : r);
  }
  double out;
  // The lower edge must be tested first. With softness 0 both edges equal the threshold, so a
  // value exactly on it meets both conditions and has to come out as 0. The two tests together
  // then cover every value, and the division by softness below is not reached.
  if (x <= double(threshold) - double(half))
    out = 0.0;
  else if (x >= double(threshold) + double(half))
    out = end;
  else {
    // Maps the band onto 0..repeat, with 0 at the lower edge and the full repeat at the upper one.
    // For threshold 0.5, softness 1 and repeat 2, value 16384 is x = 0.250004, which gives m =
    // 0.500008 and an output of 32768.
    const double m = double(repeat) * ((double(half) + (x - double(threshold))) / double(softness));
    const double b = std::fmod(m, pingPong ? 2.0 : 1.0);
    out = pingPong && b > 1.0 ? 2.0 - b : b;
  }
  // Inversion comes after the ramp and applies outside the band too, so black below the band turns
  // white.
  if (invert) out = 1.0 - out;
  // The cast drops the fraction instead of rounding: 0.5 * 65535 = 32767.5 becomes 32767. Expected
  // values elsewhere in these tests depend on that.
  return std::clamp(int32_t(65535.0 * out), 0, 65535);
}

// 256 x 256 pixels hold each value 0..65535 exactly once, row by row: x = 5, y = 2 holds 517. A
// reader finds value v again at column v % 256, row v / 256.
std::shared_ptr<Image> AllValues() {
  return MakeImage(256, 256, [](int32_t x, int32_t y) {
    const int32_t v = y * 256 + x;
    return Pixel{v, v, v, v};
  });
}

}  // namespace

TEST(ThresholdRamps, EndValuesAboveTheBand) {
  // A pixel above the band (white, threshold 0.5, softness 0.2) shows the end value.
  const struct {
    double repeat;
    double pingPong;
    int32_t white;
  } cases[] = {
      {1.0, 1, 65535},                    // ping-pong: fmod(1, 2) = 1
      {2.0, 1, 0},                        // ping-pong: back down after two ramps
      {1.5, 1, 32767},                    // 2 - 1.5 = 0.5
      {0.5, 1, 32767},  {2.0, 0, 65535},  // a whole positive repeat ends at 1
      {1.25, 0, 16383}, {0.0, 0, 0},      // repeat 0 ends at 0
      {0.0, 1, 0},
  };
  for (const auto& c : cases) {
    auto tool = NewThreshold();
    tool->Set("SoRe", 0.2);
    tool->Set("ReRe", c.repeat);
    tool->Set("RePR", c.pingPong);
    // With softness 0.2 the band runs from 0.4 to 0.6. White lies above it and shows the end
    // value; black lies below it and must stay 0 whatever the repeat is.
    tool->SetImage("Image", GreyRow({65535, 0}));
    auto out = tool->RunImage();
    EXPECT_EQ(RedChannel(*out), (std::vector<int32_t>{c.white, 0}))
        << "repeat " << c.repeat << " ping-pong " << c.pingPong;
  }
}

TEST(ThresholdRamps, DefaultsClipAtHalfLightness) {
  auto tool = NewThreshold();
  // Lightness is (min + max) / 2 with the remainder dropped: (0 + 65535) / 2 = 32767 is not
  // above the threshold, (2 + 65535) / 2 = 32768 is. Pixels are blue, green, red, alpha.
  auto source = MakeImage(4, 1, [](int32_t x, int32_t) {
    // Alpha 9 shows that alpha takes no part in the lightness yet is still overwritten. If it
    // counted as the minimum, the second pixel would give (9 + 32768) / 2 = 16388 and come out
    // black.
    const Pixel pixels[] = {
        {32767, 32767, 32767, 9}, {32768, 32768, 32768, 9}, {0, 65535, 3, 9}, {2, 65535, 40000, 9}};
    return pixels[x];
  });
  tool->SetImage("Image", source);
  auto out = tool->RunImage();
  const int32_t expected[] = {0, 65535, 0, 65535};
  for (int32_t x = 0; x < 4; ++x) {
    Pixel p;
    out->GetPixel(x, 0, p);
    EXPECT_EQ(p.Red, expected[x]) << x;
    EXPECT_EQ(p.Green, expected[x]) << x;
    EXPECT_EQ(p.Blue, expected[x]) << x;
    EXPECT_EQ(p.Alpha, expected[x]) << x;
  }
}

// The band's lower edge is inclusive, so a value equal to the threshold counts as below it. At
// threshold 0 only the value 0 is black; at threshold 1 even full white is.
TEST(ThresholdRamps, AValueAtTheThresholdWithoutSoftnessIsZero) {
  auto tool = NewThreshold();
  tool->Set("ThRe", 0.0);
  tool->SetImage("Image", GreyRow({0, 1}));
  EXPECT_EQ(RedChannel(*tool->RunImage()), (std::vector<int32_t>{0, 65535}));
  tool->Set("ThRe", 1.0);
  tool->SetImage("Image", GreyRow({65535, 65534}));
  EXPECT_EQ(RedChannel(*tool->RunImage()), (std::vector<int32_t>{0, 0}));
}

TEST(ThresholdRamps, SawToothAndPingPongAcrossTheWholeRange) {
  // Repeat 2, softness 1 around 0.5: the band covers the whole tested range.
  auto saw = NewThreshold();
  saw->Set("SoRe", 1.0);
  saw->Set("ReRe", 2.0);
  saw->Set("RePR", 0.0);
  // 32767 and 32768 sit on either side of the jump. For 32768 the ramp position is 65536 / 65535,
  // whose remainder times 65535 would be exactly 1; rounding in double leaves it just below, and
  // truncation makes it 0.
  saw->SetImage("Image", GreyRow({0, 16384, 32767, 32768, 49151, 65535}));
  // Rises to the top at the middle, falls to 0 and rises again; the end value is 1.
  EXPECT_EQ(RedChannel(*saw->RunImage()), (std::vector<int32_t>{0, 32768, 65534, 0, 32767, 65535}));

  // Ping-pong is not set here, since it is on by default. That is the one difference from the
  // saw-tooth run above.
  auto triangle = NewThreshold();
  triangle->Set("SoRe", 1.0);
  triangle->Set("ReRe", 2.0);
  triangle->SetImage("Image", GreyRow({0, 16384, 32767, 32768, 49151, 65535}));
  // Up to the top at the middle, then back down; fmod(2, 2) = 0 ends it at 0.
  EXPECT_EQ(RedChannel(*triangle->RunImage()),
            (std::vector<int32_t>{0, 32768, 65534, 65534, 32768, 0}));
}

TEST(ThresholdRamps, EveryChannelValueMatchesTheDefinition) {
  // The cases cover a hard step, whole and fractional repeats in both modes, repeat 0 inverted,
  // and bands that reach outside 0..1. With threshold 0 and softness 1 the band is -0.5..0.5, so
  // value 0 already starts halfway up the ramp. The fields are floats so that the tool and
  // Reference are given exactly the same numbers.
  const struct {
    float threshold, softness, repeat;
    bool pingPong, invert;
  } cases[] = {
      {0.5f, 0.0f, 1.0f, true, false},  {0.3f, 0.25f, 3.0f, false, false},
      {0.7f, 0.6f, 2.5f, true, false},  {0.5f, 1.0f, 4.75f, false, true},
      {0.1f, 0.9f, 0.0f, true, true},   {0.9f, 0.05f, 5.0f, true, false},
      {0.0f, 1.0f, 1.0f, false, false}, {1.0f, 1.0f, 2.0f, true, true},
  };
  auto source = AllValues();
  for (const auto& c : cases) {
    auto tool = NewThreshold();
    tool->Set("ThCh", 5);
    tool->Set("ThRe", c.threshold);
    tool->Set("SoRe", c.softness);
    tool->Set("ReRe", c.repeat);
    tool->Set("RePR", c.pingPong);
    tool->Set("Inve", c.invert);
    tool->SetImage("Image", source);
    auto out = tool->RunImage();
    int mismatches = 0;
    // Stops after five mismatches per case, so that a wrong formula does not fill the log with
    // thousands of failures.
    for (int32_t v = 0; v <= 65535 && mismatches < 5; ++v) {
      Pixel p;
      out->GetPixel(v % 256, v / 256, p);
      const int32_t want = Reference(v, c.threshold, c.softness, c.repeat, c.pingPong, c.invert);
      if (p.Red != want || p.Alpha != want) {
        ++mismatches;
        ADD_FAILURE() << "value " << v << ": " << p.Red << "/" << p.Alpha << " want " << want
                      << " (threshold " << c.threshold << " softness " << c.softness << " repeat "
                      << c.repeat << ")";
      }
    }
  }
}

// Repeat 0 keeps the ramp flat at 0 inside the band and ends it at 0 as well, so all five values
// are black and inverting makes them all white. The second run reuses the image and the other
// settings.
TEST(ThresholdRamps, RepeatZeroAndInvert) {
  auto tool = NewThreshold();
  tool->Set("SoRe", 0.5);
  tool->Set("ReRe", 0.0);
  tool->SetImage("Image", GreyRow({0, 20000, 32767, 40000, 65535}));
  EXPECT_EQ(RedChannel(*tool->RunImage()), (std::vector<int32_t>(5, 0)));
  tool->Set("Inve", 1);
  EXPECT_EQ(RedChannel(*tool->RunImage()), (std::vector<int32_t>(5, 65535)));
}

TEST(ThresholdChannels, TheTestedValueFollowsTheChannelChoice) {
  // red 60000, green 10000, blue 40000, alpha 20000; lightness (10000 + 60000) / 2 = 35000.
  auto source = MakeImage(1, 1, [](int32_t, int32_t) { return Pixel{40000, 10000, 60000, 20000}; });
  const struct {
    double choice;
    int32_t red, green, blue, alpha;
  } cases[] = {
      {0, 65535, 65535, 65535, 65535},  // red 60000 for all
      {1, 0, 0, 0, 0},                  // green 10000
      {2, 65535, 65535, 65535, 65535},  // blue 40000
      {3, 0, 0, 0, 0},                  // alpha 20000
      {4, 65535, 65535, 65535, 65535},  // lightness 35000
      {5, 65535, 0, 65535, 0},          // each channel by itself
      {4.6, 65535, 0, 65535, 0},        // rounds to 5
      {4.4, 65535, 65535, 65535, 65535},
      {0.5, 0, 0, 0, 0},                 // rounds to 1 (green)
      {-1, 65535, 65535, 65535, 65535},  // any other value tests the lightness
      {9, 65535, 65535, 65535, 65535},
  };
  for (const auto& c : cases) {
    auto tool = NewThreshold();
    tool->Set("ThCh", c.choice);
    tool->SetImage("Image", source);
    Pixel p;
    tool->RunImage()->GetPixel(0, 0, p);
    EXPECT_EQ(p.Red, c.red) << c.choice;
    EXPECT_EQ(p.Green, c.green) << c.choice;
    EXPECT_EQ(p.Blue, c.blue) << c.choice;
    EXPECT_EQ(p.Alpha, c.alpha) << c.choice;
  }
}

TEST(ThresholdChannels, ClearedChannelsKeepTheSourceAndAllOffCopies) {
  auto source = MakeNoise(9, 4, 5);
  auto tool = NewThreshold();
  // Clears the green and alpha boxes. Those two channels must then equal the source, while red and
  // blue are still written.
  tool->Set(kBoxes[1], 0);
  tool->Set(kBoxes[3], 0);
  tool->SetImage("Image", source);
  auto out = tool->RunImage();
  for (int32_t y = 0; y < 4; ++y)
    for (int32_t x = 0; x < 9; ++x) {
      Pixel in, got;
      source->GetPixel(x, y, in);
      out->GetPixel(x, y, got);
      EXPECT_EQ(got.Green, in.Green);
      EXPECT_EQ(got.Alpha, in.Alpha);
      // With the default softness of 0 there is no ramp, so a processed channel is either black or
      // full.
      EXPECT_TRUE(got.Red == 0 || got.Red == 65535);
    }
  for (const char* box : kBoxes) tool->Set(box, 0);
  // A soft band would produce values in between if any channel were still processed, so an exact
  // match shows that the settings have no effect once all boxes are cleared. The result must still
  // be a separate image, not the source itself.
  tool->Set("SoRe", 0.7);
  auto copy = tool->RunImage();
  EXPECT_NE(copy.get(), source.get());
  EXPECT_EQ(testing_support::FirstDifference(*copy, *source), "");
}

TEST(ThresholdChannels, UnlockedGroupsUseTheirOwnSliders) {
  // Each channel tested by itself at 30000: thresholds per channel decide which clip.
  auto source = MakeImage(1, 1, [](int32_t, int32_t) { return Pixel{30000, 30000, 30000, 30000}; });
  auto tool = NewThreshold();
  tool->Set("ThCh", 5);
  tool->Set("ThRe", 0.2);   // red: 30000 is above
  tool->Set("ThGr", 0.9);   // green: below
  tool->Set("ThBl", 0.45);  // blue: above (0.4578)
  tool->Set("ThAl", 0.46);  // alpha: below
  tool->SetImage("Image", source);
  Pixel p;
  // Locked: the per-channel sliders are ignored, even though set.
  tool->RunImage()->GetPixel(0, 0, p);
  EXPECT_EQ((std::vector<int32_t>{p.Red, p.Green, p.Blue, p.Alpha}),
            (std::vector<int32_t>{65535, 65535, 65535, 65535}));
  // Unlocking makes each channel use its own threshold. 30000 / 65535 = 0.4578 is above 0.2 and
  // 0.45 but below 0.9 and 0.46, hence red and blue are full while green and alpha are black.
  tool->Set("ThLo", 0);
  tool->RunImage()->GetPixel(0, 0, p);
  EXPECT_EQ((std::vector<int32_t>{p.Red, p.Green, p.Blue, p.Alpha}),
            (std::vector<int32_t>{65535, 0, 65535, 0}));

  // Repeat and ping-pong unlocked: green gets a saw-tooth end (1), blue a ping-pong end (0).
  tool->Set("ThLo", 1);
  // Threshold 0.1 with softness 0.1 gives the band 0.05..0.15. The pixel at 0.4578 lies above it
  // in every channel, so each result is purely the end value of that channel's repeat and
  // ping-pong.
  tool->Set("ThRe", 0.1);
  tool->Set("SoRe", 0.1);
  tool->Set("ReLo", 0);
  tool->Set("ReGr", 2.0);
  tool->Set("RePG", 0);
  tool->Set("ReBl", 2.0);
  tool->Set("ReAl", 0.0);
  tool->RunImage()->GetPixel(0, 0, p);
  EXPECT_EQ((std::vector<int32_t>{p.Red, p.Green, p.Blue, p.Alpha}),
            (std::vector<int32_t>{65535, 65535, 0, 0}));

  // Softness unlocked: red inside a wide band, the others hard.
  tool->Set("ReLo", 1);
  // Red now has the band 0..1 and a single ramp, so it comes out near its input of 30000. Green
  // keeps its own softness of 0, and 0.4578 is below the threshold, so it is 0.
  tool->Set("ThRe", 0.5);
  tool->Set("SoLo", 0);
  tool->Set("SoRe", 1.0);
  tool->Set("RePR", 0);
  tool->RunImage()->GetPixel(0, 0, p);
  EXPECT_EQ(p.Red, Reference(30000, 0.5f, 1.0f, 1.0f, false, false));
  EXPECT_EQ(p.Green, 0);
}

TEST(ThresholdChannels, NotANumberReadsAsTheDefault) {
  // One value lies on each side of the default threshold, so the default result is black then
  // white. A setting that turned everything black or everything white would show up as a
  // difference.
  auto source = GreyRow({20000, 40000});
  auto plain = NewThreshold();
  plain->SetImage("Image", source);
  const std::vector<int32_t> defaults = RedChannel(*plain->RunImage());
  for (const char* key : {"ThRe", "SoRe", "ReRe", "ThCh", "RePR"}) {
    auto tool = NewThreshold();
    tool->Set(key, std::nan(""));
    tool->SetImage("Image", source);
    EXPECT_EQ(RedChannel(*tool->RunImage()), defaults) << key;
  }
  // Softness and repeat have no lower limit: far negative values give defined results.
  auto tool = NewThreshold();
  // By the rule in Reference, a negative softness swaps the edges and moves the lower one far
  // above every pixel. Both values therefore count as below the band, including 40000, which is
  // white with the defaults.
  tool->Set("SoRe", -1e300);
  tool->Set("ReRe", -1e300);
  tool->SetImage("Image", source);
  EXPECT_EQ(RedChannel(*tool->RunImage()), (std::vector<int32_t>{0, 0}));
}

TEST(ThresholdChannels, OneThreadGivesTheSameBytesAsAll) {
  // Noise with a wide band and a fractional repeat gives many different output values, so a pixel
  // computed differently in one of the two runs is likely to be seen.
  auto source = MakeNoise(301, 97, 3);
  auto tool = NewThreshold();
  tool->Set("ThCh", 5);
  tool->Set("SoRe", 0.8);
  tool->Set("ReRe", 3.3);
  tool->SetImage("Image", source);
  EXPECT_EQ(testing_support::OneThreadVersusMany(*tool), "");
}

TEST(ThresholdDeclarations, InputsInOrderWithTheirDefaultsAndRanges) {
  auto tool = NewThreshold();
  const auto& inputs = tool->Op().Inputs();
  // Stands for a limit that is not declared. The optional limits are read with value_or(kNone), so
  // one comparison covers both a missing limit and a declared one; no real limit in the table may
  // be -99.
  const double kNone = -99;
  const struct {
    const char* name;
    const char* id;
    uint32_t control;
    double def, limitMin, limitMax, shownMin;
    bool visible, reacts;
  } expected[] = {
      {"Ostrel Works", "Idnt", CTRL_IdentityHeader, 0, kNone, kNone, kNone, true, false},
      {"Red", "0x684364d2", CTRL_CheckBox, 1, kNone, kNone, kNone, true, false},
      {"Green", "0x68436ec7", CTRL_CheckBox, 1, kNone, kNone, kNone, true, false},
      {"Blue", "0x68436cc2", CTRL_CheckBox, 1, kNone, kNone, kNone, true, false},
      {"Alpha", "0x68436cc1", CTRL_CheckBox, 1, kNone, kNone, kNone, true, false},
      {"Channel", "ThCh", CTRL_ComboBox, 4, kNone, kNone, kNone, true, false},
      {"Invert", "Inve", CTRL_CheckBox, 0, kNone, kNone, kNone, true, false},
      {"Lock threshold for all color channels", "ThLo", CTRL_CheckBox, 1, kNone, kNone, kNone, true,
       true},
      {"Threshold", "ThRe", CTRL_Slider, 0.5, 0, 1, kNone, true, false},
      {"Threshold Green", "ThGr", CTRL_Slider, 0.5, 0, 1, kNone, false, false},
      {"Threshold Blue", "ThBl", CTRL_Slider, 0.5, 0, 1, kNone, false, false},
      {"Threshold Alpha", "ThAl", CTRL_Slider, 0.5, 0, 1, kNone, false, false},
      {"Lock Softness for all color channels", "SoLo", CTRL_CheckBox, 1, kNone, kNone, kNone, true,
       true},
      {"Softness", "SoRe", CTRL_Slider, 0, kNone, 1, 0, true, false},
      {"Softness Green", "SoGr", CTRL_Slider, 0, kNone, 1, 0, false, false},
      {"Softness Blue", "SoBl", CTRL_Slider, 0, kNone, 1, 0, false, false},
      {"Softness Alpha", "SoAl", CTRL_Slider, 0, kNone, 1, 0, false, false},
      {"Lock Repeat for all color channels", "ReLo", CTRL_CheckBox, 1, kNone, kNone, kNone, true,
       true},
      {"Repeat", "ReRe", CTRL_Slider, 1, kNone, 5, 0, true, false},
      {"Ping-pong", "RePR", CTRL_CheckBox, 1, kNone, kNone, kNone, true, false},
      {"Repeat Green", "ReGr", CTRL_Slider, 1, kNone, 5, 0, false, false},
      {"Ping-pong Green", "RePG", CTRL_CheckBox, 1, kNone, kNone, kNone, false, false},
      {"Repeat Blue", "ReBl", CTRL_Slider, 1, kNone, 5, 0, false, false},
      {"Ping-pong Blue", "RePB", CTRL_CheckBox, 1, kNone, kNone, kNone, false, false},
      {"Repeat Alpha", "ReAl", CTRL_Slider, 1, kNone, 5, 0, false, false},
      {"Ping-pong Alpha", "RePA", CTRL_CheckBox, 1, kNone, kNone, kNone, false, false},
      {"Image", "0x01706ec9", 0, 0, kNone, kNone, kNone, true, false},
  };
  // The sizes must match before the loop, which uses the same index for both lists. An input added
  // to the tool needs its row at the same position here.
  ASSERT_EQ(inputs.size(), std::size(expected));
  for (size_t i = 0; i < inputs.size(); ++i) {
    const Input& in = *inputs[i];
    const auto& e = expected[i];
    testing_support::ExpectDeclared(in, e.name, e.id, e.control, e.def);
    EXPECT_EQ(in.LimitMin.value_or(kNone), e.limitMin) << e.name;
    EXPECT_EQ(in.LimitMax.value_or(kNone), e.limitMax) << e.name;
    EXPECT_EQ(in.ShownMin.value_or(kNone), e.shownMin) << e.name;
    EXPECT_FALSE(in.ShownMax.has_value()) << e.name;
    EXPECT_EQ(in.Visible(), e.visible) << e.name;
    EXPECT_EQ(in.Declaration().GetLong(INP_Reacts, 0), e.reacts ? 1 : 0) << e.name;
    EXPECT_EQ(in.Declaration().GetLong(INP_ReactsToo, 0), e.reacts ? 1 : 0) << e.name;
  }
  // Index 5 is the channel choice and index 1 the red box, following the order of the table above.
  EXPECT_EQ(inputs[5]->Items(), (std::vector<std::string>{"Red", "Green", "Blue", "Alpha",
                                                          "Luminance", "Each color its own"}));
  EXPECT_EQ(inputs[1]->Declaration().GetLong(INP_Width, 0), 4);
  EXPECT_EQ(inputs.back()->Declaration().GetLong(INP_MainImage, 0), -1);
  ASSERT_EQ(tool->Op().Outputs().size(), 1u);
  EXPECT_EQ(tool->Op().Outputs()[0]->ID(), ID_Output1);
}

TEST(ThresholdChanges, LockBoxesCaptionTheFirstControlAndShowTheOthers) {
  // leads, lockedCaptions and unlockedCaptions run in parallel: entry i of each belongs to the
  // same control. The repeat group has two leads because its ping-pong box is renamed along with
  // the slider.
  const struct {
    const char* lock;
    std::vector<const char*> leads;
    std::vector<const char*> lockedCaptions, unlockedCaptions;
    std::vector<const char*> perChannel;
  } groups[] = {
      {"ThLo", {"ThRe"}, {"Threshold"}, {"Threshold Red"}, {"ThGr", "ThBl", "ThAl"}},
      {"SoLo", {"SoRe"}, {"Softness"}, {"Softness Red"}, {"SoGr", "SoBl", "SoAl"}},
      {"ReLo",
       {"ReRe", "RePR"},
       {"Repeat", "Ping-pong"},
       {"Repeat Red", "Ping-pong Red"},
       {"ReGr", "ReBl", "ReAl", "RePG", "RePB", "RePA"}},
  };
  // A value is rounded before it is judged, so 0.5 locks and 0.49 does not. The order matters: 0
  // comes just before the not-a-number entry, so that entry has to switch the group back to locked
  // rather than find it locked already.
  const struct {
    double value;
    bool locked;
  } values[] = {{0, false}, {1, true},  {0.5, true}, {0.49, false},
                {2, true},  {0, false}, {NAN, true}};  // not a number counts as the default, locked
  for (const auto& g : groups) {
    auto tool = NewThreshold();
    for (const auto& v : values) {
      tool->Set(g.lock, v.value);
      for (size_t i = 0; i < g.leads.size(); ++i) {
        EXPECT_EQ(tool->In(g.leads[i]).Caption(),
                  v.locked ? g.lockedCaptions[i] : g.unlockedCaptions[i])
            << g.lock << " = " << v.value;
        EXPECT_TRUE(tool->In(g.leads[i]).Visible());
      }
      for (const char* id : g.perChannel)
        EXPECT_EQ(tool->In(id).Visible(), !v.locked) << g.lock << " = " << v.value << " " << id;
    }
    // The other groups are untouched.
    for (const char* other : {"ThGr", "SoGr", "ReGr"}) {
      // The first two letters of an id name its group, as in ThLo and ThGr. The other two groups
      // were never unlocked on this driver, so their green controls must still be hidden.
      if (std::string(other).substr(0, 2) != std::string(g.lock).substr(0, 2)) {
        EXPECT_FALSE(tool->In(other).Visible()) << g.lock << " " << other;
      }
    }
  }
}

TEST(ThresholdChanges, OtherInputsAndTheBaseHandler) {
  auto tool = NewThreshold();
  const uint64_t before = tool->Op().ChangeCount();
  tool->Set("ThRe", 0.3);
  tool->Set("ThCh", 2);
  EXPECT_EQ(tool->Op().ChangeCount(), before + 2);
  // The caption is still empty because no lock box has changed yet. It is separate from the
  // declared name, and the lock boxes are what set it, as the test above shows.
  EXPECT_EQ(tool->In("ThRe").Caption(), "");
  EXPECT_FALSE(tool->In("ThGr").Visible());
  // A null value calls only the base handling.
  tool->Op().NotifyChanged(&tool->In("ThLo"), nullptr, 0.0);
  EXPECT_EQ(tool->Op().ChangeCount(), before + 3);
  EXPECT_FALSE(tool->In("ThGr").Visible());
}

TEST(ThresholdSave, ReloadingRestoresValuesAndThePanelState) {
  auto tool = NewThreshold();
  tool->Set("ThLo", 0);
  tool->Set("ThGr", 0.25);
  tool->Set("ReLo", 0);
  const std::vector<uint8_t> bytes = tool->Save();
  // The id is stored lowest byte first. The top byte is converted to unsigned before the shift
  // because it is 0x80 here, and shifting that by 24 as a signed int would run into the sign bit.
  const uint32_t first = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t(bytes[3]) << 24;
  EXPECT_EQ(first, kThresholdId);
  EXPECT_EQ(std::string(bytes.end() - 4, bytes.end()), "EndC");
  // No input is set after loading, so the visible sliders and the red captions must follow from
  // the stored lock values alone. Softness was left locked, so its green slider stays hidden.
  auto again = hostkit::ToolDriver::Load(bytes);
  EXPECT_TRUE(again->In("ThGr").Visible());
  EXPECT_EQ(again->In("ThRe").Caption(), "Threshold Red");
  EXPECT_EQ(again->In("RePR").Caption(), "Ping-pong Red");
  EXPECT_FALSE(again->In("SoGr").Visible());
  // Saving the reloaded tool must give identical bytes, which also covers values not checked one
  // by one here, such as the green threshold of 0.25.
  EXPECT_EQ(again->Save(), bytes);
}
