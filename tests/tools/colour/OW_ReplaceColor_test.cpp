#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "TestSupport.h"

using testing_support::MakeImage;
using testing_support::MakeNoise;
using testing_support::Plugins;
using testing_support::Rgb;
using testing_support::Show;

namespace {

constexpr uint32_t kReplaceColorId = 0x802a000c;
const char* const kBoxes[] = {"0x684364d2", "0x68436ec7", "0x68436cc2", "0x68436cc1"};

std::unique_ptr<hostkit::ToolDriver> NewReplaceColor() {
  Plugins();
  return std::make_unique<hostkit::ToolDriver>(kReplaceColorId);
}

// A unit value that the tool reads back as exactly `channel` (value × 65535, truncated).
double Unit(int32_t channel) { return (channel + 0.5) / 65535.0; }

void SetColour(hostkit::ToolDriver& tool, const char* const (&keys)[4], Pixel colour) {
  tool.Set(keys[0], Unit(colour.Red));
  tool.Set(keys[1], Unit(colour.Green));
  tool.Set(keys[2], Unit(colour.Blue));
  tool.Set(keys[3], Unit(colour.Alpha));
}
const char* const kSource[] = {"CoSR", "CoSG", "CoSB", "CoSA"};
const char* const kDestination[] = {"CoDR", "CoDG", "CoDB", "CoDA"};

std::vector<Pixel> RunPixels(hostkit::ToolDriver& tool, const std::vector<Pixel>& pixels) {
  tool.SetImage("Image", MakeImage(int32_t(pixels.size()), 1,
                                   [&](int32_t x, int32_t) { return pixels[size_t(x)]; }));
  auto out = tool.RunImage();
  std::vector<Pixel> result(pixels.size());
  for (size_t i = 0; i < pixels.size(); ++i) out->GetPixel(int32_t(i), 0, result[i]);
  return result;
}

// The host's own conversion of one pixel, as the tool sees its channels.
Pixel Convert(Pixel p, int32_t from, int32_t to) {
  Image image(1, 1);
  image.PutPixel(0, 0, p);
  image.CSConvert(from, to);
  Pixel out;
  image.GetPixel(0, 0, out);
  return out;
}

double Stored(hostkit::ToolDriver& tool, const char* key) {
  return double(*static_cast<const ::Number*>(tool.In(key).StaticValue()));
}

}  // namespace

TEST(ReplaceColorSelection, DefaultsCopyAndSelectionAlphaShowsTheWeight) {
  auto source = MakeNoise(13, 7, 3);
  auto tool = NewReplaceColor();
  tool->SetImage("Image", source);
  auto out = tool->RunImage();
  EXPECT_NE(out.get(), source.get());
  EXPECT_EQ(testing_support::FirstDifference(*out, *source), "");

  // Around the white source colour only near-white pixels are selected; "Selection" puts the
  // weight into alpha even with no correction, and leaves the colour channels as they were.
  tool->Set("SeAl", 1);
  auto weights =
      RunPixels(*tool, {Rgb(65535, 65535, 65535, 7), Rgb(0, 0, 0, 7), Rgb(60000, 65535, 62000, 7)});
  EXPECT_EQ(Show(weights[0]), Show(Rgb(65535, 65535, 65535, 65535)));
  EXPECT_EQ(Show(weights[1]), Show(Rgb(0, 0, 0, 0)));
  EXPECT_EQ(Show(weights[2]), Show(Rgb(60000, 65535, 62000, 65535)));
}

TEST(ReplaceColorSelection, SoftRampsAndHardEdges) {
  // Source colour mid grey (32767 each): with range 0.1 the bounds are L = trunc(32767 -
  // 6553.5) = 26213 and H = trunc(6553.5 + 32767) = 39320. Softness 1000 (unit 1000.5/65535).
  auto tool = NewReplaceColor();
  SetColour(*tool, kSource, Rgb(32767, 32767, 32767));
  tool->Set("SeSo", Unit(1000));
  tool->Set("SeAl", 1);
  const int32_t in = 30000;
  const struct {
    Pixel pixel;
    int32_t weight;
  } cases[] = {
      {Rgb(32767, in, in), 65535},        // the source colour itself
      {Rgb(26213 - 500, in, in), 32767},  // half way into the ramp below L1: 0.5
      {Rgb(39320 + 250, in, in), 49151},  // a quarter into the ramp above H1: 0.75
      {Rgb(26213 - 1000, in, in), 0},     // at the ramp's foot
      {Rgb(26213 - 1001, in, in), 0},
      {Rgb(in, 26213 - 500, 39320 + 500), 16383},  // 0.5 × 0.5 over two channels
      {Rgb(26213, 39320, in), 65535},              // at the bounds: inside
  };
  for (const auto& c : cases) {
    const Pixel got = RunPixels(*tool, {c.pixel})[0];
    EXPECT_EQ(got.Alpha, c.weight) << Show(c.pixel);
  }
  // Softness 0: a hard edge; values at the bounds are selected, one step out is not.
  tool->Set("SeSo", 0.0);
  const auto hard = RunPixels(
      *tool, {Rgb(26213, in, in), Rgb(26212, in, in), Rgb(39320, in, in), Rgb(39321, in, in)});
  EXPECT_EQ(hard[0].Alpha, 65535);
  EXPECT_EQ(hard[1].Alpha, 0);
  EXPECT_EQ(hard[2].Alpha, 65535);
  EXPECT_EQ(hard[3].Alpha, 0);
}

TEST(ReplaceColorSelection, UnlockedRangesAndSoftnessPerChannel) {
  auto tool = NewReplaceColor();
  SetColour(*tool, kSource, Rgb(32767, 32767, 32767));
  tool->Set("SeAl", 1);
  tool->Set("SeSo", 0.0);
  tool->Set("SeGR", 0.01);  // ignored while the range is locked
  const Pixel pixel = Rgb(32767, 35000, 32767);
  EXPECT_EQ(RunPixels(*tool, {pixel})[0].Alpha, 65535);
  tool->Set("SeLR", 0);  // green now selects 32767 ± 655 only
  EXPECT_EQ(RunPixels(*tool, {pixel})[0].Alpha, 0);
  // Per-channel softness: green's own ramp of 0.1 (6553) takes 35000 in part.
  tool->Set("SeLS", 0);
  tool->Set("SeRS", 0.0);
  tool->Set("SeGS", 0.1);
  tool->Set("SeBS", 0.0);
  // H2 = trunc(655.35 + 32767) = 33422; d = 33422 + 6553 - 35000 = 4975; w = 4975 / 6553.
  const float w = 4975.0f * (1.0f / 6553.0f);
  EXPECT_EQ(RunPixels(*tool, {pixel})[0].Alpha, int32_t(double(w) * 65535.0));
}

TEST(ReplaceColorSelection, FreeRangeAndInvert) {
  auto tool = NewReplaceColor();
  tool->Set("SeTy", 1);
  tool->Set("SeAl", 1);
  tool->Set("SeSo", 0.0);
  // The default free range 0..1 selects everything, inverted nothing.
  auto source = MakeNoise(9, 3, 4);
  tool->SetImage("Image", source);
  auto all = tool->RunImage();
  tool->Set("SeIn", 1);
  tool->Set("CoRe", 0.3);
  tool->Set("SeAl", 0);
  tool->Set(kBoxes[3], 0);
  auto none = tool->RunImage();
  for (int32_t y = 0; y < 3; ++y)
    for (int32_t x = 0; x < 9; ++x) {
      Pixel a, n, s;
      all->GetPixel(x, y, a);
      none->GetPixel(x, y, n);
      source->GetPixel(x, y, s);
      EXPECT_EQ(a.Alpha, 65535);
      EXPECT_EQ(Show(n), Show(s));  // weight 0 everywhere: the source unchanged
    }
  // A free range on blue only: 0.2..0.4.
  tool->Set("SeIn", 0);
  tool->Set("SeAl", 1);
  tool->Set("SeBL", 0.2);
  tool->Set("SeBH", 0.4);
  const auto got = RunPixels(*tool, {Rgb(0, 0, 20000), Rgb(0, 0, 10000), Rgb(65535, 0, 26214)});
  EXPECT_EQ(got[0].Alpha, 65535);
  EXPECT_EQ(got[1].Alpha, 0);
  EXPECT_EQ(got[2].Alpha, 65535);
}

TEST(ReplaceColorCorrection, ClampedInRgbAndWrappedInHls) {
  // Free range 0..1: every pixel fully selected, so the output is the corrected pixel.
  auto tool = NewReplaceColor();
  tool->Set("SeTy", 1);
  tool->Set("CoRe", 0.5);
  EXPECT_EQ(Show(RunPixels(*tool, {Rgb(40000, 1000, 2000, 500)})[0]),
            Show(Rgb(65535, 1000, 2000, 65535)));
  // Without the blue switch blue keeps its value; the alpha switch off keeps alpha.
  tool->Set("CoGr", 0.25);
  tool->Set(kBoxes[2], 0);
  tool->Set(kBoxes[3], 0);
  tool->Set("CoBl", -0.5);
  EXPECT_EQ(Show(RunPixels(*tool, {Rgb(1000, 1000, 2000, 500)})[0]),
            Show(Rgb(1000 + 32767, 1000 + 16383, 2000, 500)));
  tool->Set(kBoxes[2], 1);
  EXPECT_EQ(RunPixels(*tool, {Rgb(1000, 1000, 2000, 500)})[0].Blue, 0);  // clamped at 0

  // In HLS channel 1 is the hue: 40000 + 32767 goes round to 7231 instead of stopping at the
  // top. The expected colour is the host's own conversion of the wrapped hue.
  auto hls = NewReplaceColor();
  hls->Set("CoSp", 1);
  hls->Set("SeTy", 1);
  hls->Set("CoRe", 0.5);
  hls->Set(kBoxes[1], 0);
  hls->Set(kBoxes[2], 0);
  Pixel start = Convert(Rgb(50000, 20000, 30000), CS_RGB, CS_HLS);
  start.Red = 40000;  // channel 1, the hue
  const Pixel pixel = Convert(start, CS_HLS, CS_RGB);
  const Pixel seen = Convert(pixel, CS_RGB, CS_HLS);
  Pixel wrapped = seen;
  wrapped.Red = (seen.Red + 32767) % 65536;
  ASSERT_LT(wrapped.Red, seen.Red);
  Pixel expected = Convert(wrapped, CS_HLS, CS_RGB);
  expected.Alpha = pixel.Alpha;
  EXPECT_EQ(Show(RunPixels(*hls, {pixel})[0]), Show(expected));
  // A correction of -1 on a hue below it wraps to the top end, a full turn to itself.
  hls->Set("CoRe", -1.0);
  Pixel below = seen;
  below.Red = seen.Red - 65535 + 65536;
  Pixel expectedBelow = Convert(below, CS_HLS, CS_RGB);
  expectedBelow.Alpha = pixel.Alpha;
  EXPECT_EQ(Show(RunPixels(*hls, {pixel})[0]), Show(expectedBelow));
}

TEST(ReplaceColorCorrection, TheHueWrapsAroundTheSourceColour) {
  // In HLS, a source hue of 100 with range 0.1: L1 = -6453, H1 = 6653, WL1 = -32667,
  // WH1 = 32867. A pixel of hue 65530 is above WH1, is tested as -5 and is selected.
  // Find colours whose HLS hue is exactly 100 and 65530 (full saturation, same lightness).
  Image sweep(4000, 2);
  for (int32_t i = 0; i < 4000; ++i) {
    sweep.PutPixel(i, 0, Rgb(65535, i, 0));  // hues from red towards yellow
    sweep.PutPixel(i, 1, Rgb(65535, 0, i));  // hues from red back towards magenta
  }
  sweep.CSConvert(CS_RGB, CS_HLS);
  int32_t green = -1, blue = -1;
  for (int32_t i = 0; i < 4000; ++i) {
    Pixel a, b;
    sweep.GetPixel(i, 0, a);
    sweep.GetPixel(i, 1, b);
    if (green < 0 && a.Red == 100) green = i;
    if (blue < 0 && b.Red == 65530) blue = i;
  }
  ASSERT_GE(green, 0);
  ASSERT_GE(blue, 0);
  auto tool = NewReplaceColor();
  tool->Set("CoSp", 1);
  tool->Set("SeAl", 1);
  SetColour(*tool, kSource, Rgb(65535, green, 0));
  const Pixel other = Rgb(65535, 6000, 0);  // a hue of about 1000, inside too
  // Hue about 65535 - 9000 / 6: tested as about -1500, inside. Hue about 65535 - 60000 / 6:
  // tested as about -10000, below L1 but within the softness ramp of 6553.
  const auto got = RunPixels(*tool, {Rgb(65535, 0, blue), other, Rgb(65535, 0, 9000),
                                     Rgb(65535, 0, 60000), Rgb(0, 65535, 65535)});
  // Untested as -5, hue 65530 would lie 58877 above H1, far beyond the softness: weight 0.
  EXPECT_EQ(got[0].Alpha, 65535);
  EXPECT_EQ(got[1].Alpha, 65535);
  EXPECT_EQ(got[2].Alpha, 65535);
  EXPECT_GT(got[3].Alpha, 0);
  EXPECT_LT(got[3].Alpha, 65535);
  EXPECT_EQ(got[4].Alpha, 0);  // cyan, half a turn away
}

TEST(ReplaceColorCorrection, MixingByTheWeight) {
  // Half selected (w = 0.5, alpha 32767): red = (h × o + g × s) / 65535.
  auto tool = NewReplaceColor();
  SetColour(*tool, kSource, Rgb(32767, 32767, 32767));
  tool->Set("SeSo", Unit(1000));
  tool->Set("CoGr", 0.5);
  const Pixel pixel = Rgb(26213 - 500, 30000, 30000, 1234);
  const int64_t h = 32767, g = 65535 - 32767;
  const Pixel got = RunPixels(*tool, {pixel})[0];
  EXPECT_EQ(got.Red, 26213 - 500);  // corrected red is the same value: the mix keeps it
  EXPECT_EQ(got.Green, int32_t((h * (30000 + 32767) + g * 30000) / 65535));
  EXPECT_EQ(got.Alpha, int32_t((h * h + g * 1234) / 65535));  // alpha switch on
  tool->Set(kBoxes[3], 0);
  EXPECT_EQ(RunPixels(*tool, {pixel})[0].Alpha, 1234);
}

TEST(ReplaceColorCorrection, OtherSpacesConvertAroundTheSelection) {
  // In LAB, with everything selected and no correction switched on, the conversion there and
  // back is all that happens to the colour channels; alpha carries the weight back.
  auto source = MakeNoise(31, 5, 9);
  auto tool = NewReplaceColor();
  tool->Set("CoSp", 7);
  tool->Set("SeTy", 1);
  tool->Set("CoAl", 0.5);  // a correction, so the tool processes
  tool->Set(kBoxes[3], 1);
  tool->SetImage("Image", source);
  auto out = tool->RunImage();
  Image roundTrip(31, 5);
  for (int32_t y = 0; y < 5; ++y)
    for (int32_t x = 0; x < 31; ++x) {
      Pixel p;
      source->GetPixel(x, y, p);
      roundTrip.PutPixel(x, y, p);
    }
  roundTrip.CSConvert(CS_RGB, CS_LAB);
  roundTrip.CSConvert(CS_LAB, CS_RGB);
  for (int32_t y = 0; y < 5; ++y)
    for (int32_t x = 0; x < 31; ++x) {
      Pixel got, want;
      out->GetPixel(x, y, got);
      roundTrip.GetPixel(x, y, want);
      EXPECT_EQ(got.Red, want.Red);
      EXPECT_EQ(got.Blue, want.Blue);
      EXPECT_EQ(got.Alpha, 65535);  // (h × h + 0) / 65535 with h = 65535
    }
  // One thread gives the same bytes as all, through both passes and both conversions.
  tool->Set("CoRe", 0.2);
  tool->Set("SeTy", 0);
  EXPECT_EQ(testing_support::OneThreadVersusMany(*tool), "");
}

// Each output pixel is the source converted to the space, corrected there (clamped, or wrapped
// for a hue), converted back and mixed with the source by the weight; unselected pixels stay the
// source exactly. The weight is the one the tool shows as its alpha output; the colours come
// from the host's whole-pixel conversions. The noise puts unselected runs of pixels beside
// selected ones in every row, with row ends that are no whole group.
TEST(ReplaceColorCorrection, EveryPixelIsConvertedCorrectedConvertedBackAndMixed) {
  // Runs of 11 pixels close to the source colour between runs of noise.
  const int32_t width = 45, height = 7;
  auto source = MakeImage(width, height, [](int32_t x, int32_t y) {
    const uint32_t n = (uint32_t(x) * 2654435761u) ^ (uint32_t(y) * 40503u + 12345u);
    const uint32_t m = n * 2246822519u;
    if ((x + 3 * y) / 11 % 2 == 0)
      return Rgb(30000 + int32_t(m % 3001), 35000 - int32_t((m >> 12) % 2001),
                 32000 + int32_t((m >> 20) % 1501), int32_t(m >> 16));
    return Rgb(int32_t(m & 0xffff), int32_t((m >> 7) & 0xffff), int32_t((m >> 16) & 0xffff),
               int32_t(n & 0xffff));
  });
  const struct {
    int space;
    double range, softness;
  } cases[] = {{1, 0.05, 0.05}, {6, 0.05, 0.05}, {7, 0.05, 0.05}};
  for (const auto& [space, range, softness] : cases) {
    auto tool = NewReplaceColor();
    SetColour(*tool, kSource, Rgb(31500, 34000, 32750));
    tool->Set("CoSp", space);
    tool->Set("SeRR", range);
    tool->Set("SeSo", softness);
    tool->Set("CoRe", Unit(20000));
    tool->Set("CoGr", -Unit(9000));
    tool->Set("CoBl", Unit(3000));
    tool->Set(kBoxes[3], 1);
    tool->SetImage("Image", source);
    tool->Set("SeAl", 1);
    auto weights = tool->RunImage();
    tool->Set("SeAl", 0);
    auto out = tool->RunImage();
    int unselected = 0, selected = 0;
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x) {
        Pixel s, w, got;
        source->GetPixel(x, y, s);
        weights->GetPixel(x, y, w);
        out->GetPixel(x, y, got);
        Pixel c = Convert(s, CS_RGB, space);
        c.Red = space == 1 ? (c.Red + 20000) & 65535 : std::min(c.Red + 20000, 65535);
        c.Green = std::max(c.Green - 9000, 0);
        c.Blue = std::min(c.Blue + 3000, 65535);
        c = Convert(c, space, CS_RGB);
        const int64_t h = w.Alpha, g = 65535 - h;
        const std::string at = "space " + std::to_string(space) + " pixel " + std::to_string(x) +
                               "," + std::to_string(y);
        ASSERT_EQ(got.Red, int32_t((h * c.Red + g * s.Red) / 65535)) << at;
        ASSERT_EQ(got.Green, int32_t((h * c.Green + g * s.Green) / 65535)) << at;
        ASSERT_EQ(got.Blue, int32_t((h * c.Blue + g * s.Blue) / 65535)) << at;
        ASSERT_EQ(got.Alpha, int32_t((h * h + g * s.Alpha) / 65535)) << at;
        (h == 0 ? unselected : selected) += 1;
      }
    EXPECT_GT(unselected, width) << "space " << space;
    EXPECT_GT(selected, width) << "space " << space;
  }
}

TEST(ReplaceColorCorrection, FusedRgbPassEqualsTwoPassesThroughAnIdentitySpace) {
  // CMY is 1 - RGB, so the selection there sees inverted channels: a source colour and pixel
  // inverted together select the same way. The weights and corrections must match RGB's.
  auto rgb = NewReplaceColor();
  auto cmy = NewReplaceColor();
  SetColour(*rgb, kSource, Rgb(20000, 40000, 30000));
  SetColour(*cmy, kSource, Rgb(20000, 40000, 30000));
  cmy->Set("CoSp", 4);
  for (auto* tool : {rgb.get(), cmy.get()}) {
    tool->Set("SeRR", 0.3);
    tool->Set("SeAl", 1);
  }
  auto source = MakeNoise(40, 20, 12);
  rgb->SetImage("Image", source);
  cmy->SetImage("Image", source);
  auto a = rgb->RunImage(), b = cmy->RunImage();
  int compared = 0;
  for (int32_t y = 0; y < 20; ++y)
    for (int32_t x = 0; x < 40; ++x) {
      Pixel p, q;
      a->GetPixel(x, y, p);
      b->GetPixel(x, y, q);
      EXPECT_NEAR(p.Alpha, q.Alpha, 40) << x << "," << y;
      compared += p.Alpha > 0;
    }
  EXPECT_GT(compared, 10);
}

TEST(ReplaceColorCorrection, NotANumberReadsAsTheDefault) {
  auto source = MakeNoise(8, 8, 6);
  auto reference = NewReplaceColor();
  reference->Set("SeAl", 1);
  reference->SetImage("Image", source);
  auto expected = reference->RunImage();
  for (const char* key : {"CoSp", "CoRe", "SeRR", "SeSo", "CoSR", "SeTy", "SeLR"}) {
    auto tool = NewReplaceColor();
    tool->Set("SeAl", 1);
    tool->Set(key, std::nan(""));
    tool->SetImage("Image", source);
    EXPECT_EQ(testing_support::FirstDifference(*tool->RunImage(), *expected), "") << key;
  }
  // Huge ranges, softness and corrections stay defined: 64-bit bounds, clamped channels.
  auto tool = NewReplaceColor();
  tool->Set("SeRR", 1e12);
  tool->Set("CoRe", 1e12);
  tool->Set("SeSo", -1e12);
  EXPECT_EQ(Show(RunPixels(*tool, {Rgb(100, 200, 300)})[0]), Show(Rgb(65535, 200, 300)));
  // So does a range beyond the range of single precision.
  tool->Set("SeRR", 1e300);
  EXPECT_EQ(Show(RunPixels(*tool, {Rgb(100, 200, 300)})[0]), Show(Rgb(65535, 200, 300)));
  tool->Set("SeRR", -1e300);
  EXPECT_EQ(Show(RunPixels(*tool, {Rgb(100, 200, 300)})[0]), Show(Rgb(100, 200, 300)));
}

TEST(ReplaceColorButtons, MatchSourceToDestination) {
  auto tool = NewReplaceColor();
  SetColour(*tool, kSource, Rgb(65535, 0, 13107, 100));
  SetColour(*tool, kDestination, Rgb(0, 65535, 26214, 9999));
  tool->Set("CoAl", 0.7);
  tool->Set("CoMa", 1);
  EXPECT_DOUBLE_EQ(Stored(*tool, "CoRe"), -1.0);
  EXPECT_DOUBLE_EQ(Stored(*tool, "CoGr"), 1.0);
  EXPECT_DOUBLE_EQ(Stored(*tool, "CoBl"), 13107 / 65535.0);
  EXPECT_DOUBLE_EQ(Stored(*tool, "CoAl"), 0.7);  // left alone
  EXPECT_EQ(Stored(*tool, "CoMa"), 0.0);         // the press is over

  // In LAB the difference is taken between the converted colours.
  tool->Set("CoSp", 7);
  tool->Set("CoMa", 1);
  const Pixel x = Convert(Rgb(65535, 0, 13107), CS_RGB, CS_LAB);
  const Pixel y = Convert(Rgb(0, 65535, 26214), CS_RGB, CS_LAB);
  EXPECT_DOUBLE_EQ(Stored(*tool, "CoRe"), (y.Red - x.Red) / 65535.0);
  EXPECT_DOUBLE_EQ(Stored(*tool, "CoGr"), (y.Green - x.Green) / 65535.0);
  EXPECT_DOUBLE_EQ(Stored(*tool, "CoBl"), (y.Blue - x.Blue) / 65535.0);

  // A press with value 0 does nothing.
  tool->Set("CoRe", 0.0);
  tool->Set("CoMa", 0);
  EXPECT_EQ(Stored(*tool, "CoRe"), 0.0);
}

TEST(ReplaceColorButtons, PressesStoreValuesAtTheHandlersTime) {
  auto tool = NewReplaceColor();
  tool->In("CoRe").Keys() = {{0.0, 0.0}, {10.0, 0.0}};
  SetColour(*tool, kSource, Rgb(65535, 0, 0));
  SetColour(*tool, kDestination, Rgb(0, 0, 0));
  tool->Set("CoMa", 1, 5.0);
  const auto& keys = tool->In("CoRe").Keys();
  ASSERT_EQ(keys.size(), 3u);
  EXPECT_EQ(keys[1].time, 5.0);
  EXPECT_DOUBLE_EQ(keys[1].value, -1.0);
  // Not animated: the plain value.
  EXPECT_DOUBLE_EQ(Stored(*tool, "CoGr"), 0.0);
}

TEST(ReplaceColorButtons, SelectionAroundTheSourceAndFullRange) {
  auto tool = NewReplaceColor();
  SetColour(*tool, kSource, Rgb(32767, 6553, 65535));
  tool->Set("SeWi", 0.2);
  tool->Set("SeSb", 1);
  EXPECT_DOUBLE_EQ(Stored(*tool, "SeRL"), 32767 / 65535.0 - double(0.2f));
  EXPECT_DOUBLE_EQ(Stored(*tool, "SeRH"), 32767 / 65535.0 + double(0.2f));
  EXPECT_DOUBLE_EQ(Stored(*tool, "SeGL"), 6553 / 65535.0 - double(0.2f));
  EXPECT_DOUBLE_EQ(Stored(*tool, "SeBH"), 1.0 + double(0.2f));
  // The width is limited to 0.5.
  tool->Set("SeWi", 0.9);
  tool->Set("SeSb", 1);
  EXPECT_DOUBLE_EQ(Stored(*tool, "SeRL"), 32767 / 65535.0 - 0.5);

  tool->Set("SeRR", 0.3);
  tool->Set("SeFb", 1);
  for (const char* low : {"SeRL", "SeGL", "SeBL"}) EXPECT_EQ(Stored(*tool, low), 0.0) << low;
  for (const char* high : {"SeRH", "SeGH", "SeBH"}) EXPECT_EQ(Stored(*tool, high), 1.0) << high;
  for (const char* range : {"SeRR", "SeGR", "SeBR"}) EXPECT_EQ(Stored(*tool, range), 1.0);

  // The values a press stored are saved with the tool.
  auto again = hostkit::ToolDriver::Load(tool->Save());
  EXPECT_EQ(Stored(*again, "SeBR"), 1.0);
  EXPECT_EQ(Stored(*again, "SeSb"), 0.0);
}

TEST(ReplaceColorChanges, TypeShowsTheRangeControlsOrTheRanges) {
  auto tool = NewReplaceColor();
  const char* freeOnly[] = {"SeRL", "SeRH", "SeGL", "SeGH", "SeBL", "SeBH", "SeSb", "SeWi"};
  const char* aroundOnly[] = {"SeLR", "SeRR"};
  auto check = [&](bool freeRange, bool perChannelRanges, const char* when) {
    for (const char* id : freeOnly) EXPECT_EQ(tool->In(id).Visible(), freeRange) << when << id;
    for (const char* id : aroundOnly) EXPECT_EQ(tool->In(id).Visible(), !freeRange) << when << id;
    for (const char* id : {"SeGR", "SeBR"})
      EXPECT_EQ(tool->In(id).Visible(), perChannelRanges) << when << id;
    EXPECT_TRUE(tool->In("SeFb").Visible()) << when;
  };
  check(false, false, "new: ");
  tool->Set("SeTy", 1);
  check(true, false, "free: ");
  tool->Set("SeLR", 0);
  // Unlocking while the ranges are not in use keeps them hidden.
  check(true, false, "free, unlocked: ");
  tool->Set("SeTy", 0);
  check(false, true, "around, unlocked: ");
  tool->Set("SeLR", 1);
  check(false, false, "around, locked: ");
  tool->Set("SeTy", 0.9);  // truncated: around
  check(false, false, "0.9: ");
}

TEST(ReplaceColorChanges, LockBoxes) {
  auto tool = NewReplaceColor();
  EXPECT_EQ(tool->In("SeRR").Caption(), "Range");
  EXPECT_TRUE(tool->In("SeSo").Visible());
  for (const char* id : {"SeRS", "SeGS", "SeBS"}) EXPECT_FALSE(tool->In(id).Visible());
  tool->Set("SeLR", 0);
  EXPECT_EQ(tool->In("SeRR").Caption(), "Red range");
  tool->Set("SeLS", 0);
  EXPECT_FALSE(tool->In("SeSo").Visible());
  for (const char* id : {"SeRS", "SeGS", "SeBS"}) EXPECT_TRUE(tool->In(id).Visible());
  tool->Set("SeLS", 0.7);  // truncated: 0, still unlocked
  EXPECT_FALSE(tool->In("SeSo").Visible());
  tool->Set("SeLS", 1);
  EXPECT_TRUE(tool->In("SeSo").Visible());
  tool->Set("SeLR", 2);
  EXPECT_EQ(tool->In("SeRR").Caption(), "Range");
}

TEST(ReplaceColorChanges, ColourSpaceRelabelsEveryChannelInput) {
  auto tool = NewReplaceColor();
  const struct {
    double code;
    const char* names[3];
  } spaces[] = {
      {7, {"L", "A", "B"}},  {1, {"H", "L", "S"}},   {8, {"H", "L", "S"}},  // 8 changes nothing
      {-1, {"H", "L", "S"}}, {5.9, {"H", "S", "V"}}, {0, {"Red", "Green", "Blue"}},
  };
  const char* boxes[] = {kBoxes[0], kBoxes[1], kBoxes[2]};
  const char* corrections[] = {"CoRe", "CoGr", "CoBl"};
  const char* lows[] = {"SeRL", "SeGL", "SeBL"};
  const char* ranges[] = {"SeRR", "SeGR", "SeBR"};
  const char* softness[] = {"SeRS", "SeGS", "SeBS"};
  tool->Set("SeLR", 0);
  for (const auto& s : spaces) {
    tool->Set("CoSp", s.code);
    for (int i = 0; i < 3; ++i) {
      const std::string name = s.names[i];
      EXPECT_EQ(tool->In(boxes[i]).ShownLabel(), name) << s.code;
      EXPECT_EQ(tool->In(corrections[i]).Caption(), name + " correction") << s.code;
      EXPECT_EQ(tool->In(lows[i]).Option2Text(), name + " low") << s.code;
      EXPECT_EQ(tool->In(ranges[i]).Caption(), name + " range") << s.code;
      EXPECT_EQ(tool->In(softness[i]).Caption(), name + " softness") << s.code;
    }
    EXPECT_EQ(tool->In(kBoxes[3]).ShownLabel(), "Alpha");
  }
  // Locked, the first range reads "Range" whatever the space.
  tool->Set("SeLR", 1);
  tool->Set("CoSp", 7);
  EXPECT_EQ(tool->In("SeRR").Caption(), "Range");
  tool->Set("SeLR", 0);
  EXPECT_EQ(tool->In("SeRR").Caption(), "L range");
}

TEST(ReplaceColorChanges, ReloadingRestoresThePanelAndTheColours) {
  auto tool = NewReplaceColor();
  tool->Set("SeTy", 1);
  tool->Set("SeLS", 0);
  tool->Set("CoSp", 7);
  SetColour(*tool, kSource, Rgb(65535, 0, 0));
  SetColour(*tool, kDestination, Rgb(0, 0, 65535));
  auto again = hostkit::ToolDriver::Load(tool->Save());
  EXPECT_TRUE(again->In("SeRL").Visible());
  EXPECT_FALSE(again->In("SeRR").Visible());
  EXPECT_TRUE(again->In("SeGS").Visible());
  EXPECT_EQ(again->In(kBoxes[0]).ShownLabel(), "L");
  EXPECT_EQ(again->In("SeGL").Option2Text(), "A low");
  // The colours the handler keeps came back with the load: a press uses them.
  again->Set("CoMa", 1);
  const Pixel x = Convert(Rgb(65535, 0, 0), CS_RGB, CS_LAB);
  const Pixel y = Convert(Rgb(0, 0, 65535), CS_RGB, CS_LAB);
  EXPECT_DOUBLE_EQ(Stored(*again, "CoRe"), (y.Red - x.Red) / 65535.0);
}

TEST(ReplaceColorDeclarations, InputsInOrderOnTheirPages) {
  auto tool = NewReplaceColor();
  const auto& inputs = tool->Op().Inputs();
  const struct {
    const char* name;
    const char* id;
    uint32_t control;
    double def;
    bool reacts;
  } expected[] = {
      {"Ostrel Works", "Idnt", CTRL_IdentityHeader, 0, false},
      {"Color space", "CoSp", CTRL_ComboBox, 0, true},
      {"Red", "0x684364d2", CTRL_CheckBox, 1, false},
      {"Green", "0x68436ec7", CTRL_CheckBox, 1, false},
      {"Blue", "0x68436cc2", CTRL_CheckBox, 1, false},
      {"Alpha", "0x68436cc1", CTRL_CheckBox, 1, false},
      {"Red Correction", "CoRe", CTRL_Slider, 0, false},
      {"Green Correction", "CoGr", CTRL_Slider, 0, false},
      {"Blue Correction", "CoBl", CTRL_Slider, 0, false},
      {"Alpha Correction", "CoAl", CTRL_Slider, 0, false},
      {"Match source to destination", "CoMa", CTRL_Button, 0, true},
      {"Red", "CoSR", CTRL_Colour, 1, true},
      {"Green", "CoSG", CTRL_Colour, 1, true},
      {"Blue", "CoSB", CTRL_Colour, 1, true},
      {"Alpha", "CoSA", CTRL_Colour, 1, true},
      {"Red", "CoDR", CTRL_Colour, 1, true},
      {"Green", "CoDG", CTRL_Colour, 1, true},
      {"Blue", "CoDB", CTRL_Colour, 1, true},
      {"Alpha", "CoDA", CTRL_Colour, 1, true},
      {"Type", "SeTy", CTRL_ComboBox, 0, true},
      {"Lock range for all channels", "SeLR", CTRL_CheckBox, 1, true},
      {"Lock softness for all channels", "SeLS", CTRL_CheckBox, 1, true},
      {"Red low", "SeRL", CTRL_Range, 0, false},
      {"high", "SeRH", CTRL_Range, 1, false},
      {"Red range", "SeRR", CTRL_Slider, 0.1, false},
      {"Red softness", "SeRS", CTRL_Slider, 0.1, false},
      {"Green low", "SeGL", CTRL_Range, 0, false},
      {"high", "SeGH", CTRL_Range, 1, false},
      {"Green range", "SeGR", CTRL_Slider, 0.1, false},
      {"Green Softness", "SeGS", CTRL_Slider, 0.1, false},
      {"Blue low", "SeBL", CTRL_Range, 0, false},
      {"high", "SeBH", CTRL_Range, 1, false},
      {"Blue range", "SeBR", CTRL_Slider, 0.1, false},
      {"Blue softness", "SeBS", CTRL_Slider, 0.1, false},
      {"Softness", "SeSo", CTRL_Slider, 0.1, false},
      {"Invert selection", "SeIn", CTRL_CheckBox, 0, false},
      {"Alpha output", "SeAl", CTRL_ComboBox, 0, false},
      {"Set selection around source color", "SeSb", CTRL_Button, 0, true},
      {"Selection width on setting with button above", "SeWi", CTRL_Slider, 0.1, true},
      {"Set selection to full range", "SeFb", CTRL_Button, 0, true},
      {"Image", "0x01706ec9", 0, 0, false},
  };
  ASSERT_EQ(inputs.size(), std::size(expected));
  for (size_t i = 0; i < inputs.size(); ++i) {
    const Input& in = *inputs[i];
    const auto& e = expected[i];
    testing_support::ExpectDeclared(in, e.name, e.id, e.control, e.def);
    EXPECT_EQ(in.Declaration().GetLong(INP_Reacts, 0), e.reacts ? 1 : 0) << e.name;
    EXPECT_EQ(in.Declaration().Find(INP_Visible), nullptr) << e.name << " is declared shown";
    EXPECT_EQ(in.Page(), i < 19 ? (i == 0 ? in.Page() : inputs[1]->Page()) : inputs[19]->Page())
        << e.name;
  }
  EXPECT_NE(inputs[1]->Page(), inputs[19]->Page());
  EXPECT_EQ(tool->Op().Pages(), (std::vector<std::string>{"Correction", "Selection"}));
  // Only the first correction is unlimited.
  EXPECT_FALSE(inputs[6]->LimitMax.has_value());
  EXPECT_EQ(inputs[6]->ShownMax.value_or(0), 1.0);
  for (size_t i = 7; i <= 9; ++i) EXPECT_EQ(inputs[i]->LimitMax.value_or(0), 1.0);
  EXPECT_EQ(inputs[11]->ShownLabel(), "Source Color");
  EXPECT_EQ(inputs[15]->ShownLabel(), "Destination Color");
  EXPECT_EQ(inputs[15]->Declaration().GetLong(INP_Group, 0), 2);
  EXPECT_EQ(inputs[26]->Declaration().GetLong(INP_Group, 0), 11);
  EXPECT_EQ(inputs[27]->Declaration().GetLong(INP_Member, 0), 1);
  EXPECT_EQ(inputs[25]->LimitMax.value_or(0), 0.5);
  EXPECT_EQ(inputs[38]->LimitMax.value_or(0), 0.5);
  EXPECT_EQ(inputs[38]->ShownMax.value_or(0), 1.0);
  EXPECT_EQ(inputs[1]->Items().size(), 8u);
  EXPECT_EQ(inputs[1]->Items()[7], "LAB");
  EXPECT_EQ(inputs[36]->Items(), (std::vector<std::string>{"Processed alpha", "Selection"}));
}

// The vector rows (eight and four pixels a step) give the one-pixel code's bytes, in the fused
// RGB pass, the cyclic hue of HLS and around LAB's conversions, with pixels inside the ranges,
// on the soft ramps and beyond them side by side in one group of lanes.
TEST(ReplaceColorLanes, EveryInstructionSetGivesTheOnePixelBytes) {
  const struct {
    int space;
    double range, softness, invert, selectionAlpha;
  } cases[] = {{0, 0.2, 0.15, 0, 0}, {0, 0.2, 0.15, 1, 1},  {1, 0.2, 0.15, 0, 0},
               {1, 0.2, 0.15, 1, 0}, {7, 0.08, 0.08, 0, 0}, {7, 0.08, 0.08, 0, 1}};
  auto source = MakeNoise(37, 6, 21);
  for (const auto& c : cases) {
    auto tool = NewReplaceColor();
    SetColour(*tool, kSource, Rgb(30000, 35000, 32000));
    tool->Set("CoSp", c.space);
    tool->Set("SeRR", c.range);
    tool->Set("SeSo", c.softness);
    tool->Set("CoRe", 0.3);
    tool->Set("CoGr", -0.2);
    tool->Set("SeIn", c.invert);
    tool->SetImage("Image", source);
    // The fixture reaches every kind of weight: none, full and ramped.
    tool->Set("SeAl", 1);
    bool none = false, full = false, ramped = false;
    auto weights = tool->RunImage();
    for (int32_t y = 0; y < 6; ++y)
      for (int32_t x = 0; x < 37; ++x) {
        Pixel p;
        weights->GetPixel(x, y, p);
        none |= p.Alpha == 0;
        full |= p.Alpha == 65535;
        ramped |= p.Alpha > 0 && p.Alpha < 65535;
      }
    EXPECT_TRUE(none && full && ramped) << "space " << c.space;
    tool->Set("SeAl", c.selectionAlpha);
    EXPECT_EQ(testing_support::EveryIsaVersusScalar(*tool), "") << "space " << c.space;
  }
}

// The vector rows work the selection out in lanes where every bound is within reach of 32-bit
// arithmetic and read the one-pixel code's tables otherwise: both give the one-pixel bytes for
// ranges typed far beyond the sliders (on either side of that reach), negative and zero
// softness, and a free hue range across red in HLS, where the hue wraps.
TEST(ReplaceColorLanes, BoundsFarOutsideTheSlidersGiveTheOnePixelBytes) {
  const struct {
    int space;
    double low[3], high[3], softness;
  } cases[] = {
      {0, {-200.0, 0.2, 0.1}, {0.6, 0.7, 0.9}, 0.2},    // low beyond the lanes' reach
      {0, {-50.0, 0.2, 0.1}, {0.6, 0.7, 0.9}, 0.2},     // far, but within it
      {0, {0.3, 0.1, -0.4}, {100.0, 0.8, 0.6}, 0.15},   // high far above
      {0, {0.3, 0.1, 0.2}, {0.7, 0.8, 0.6}, -0.3},      // negative softness
      {0, {0.3, 0.1, 0.2}, {0.7, 0.8, 0.6}, 0.0},       // hard edges
      {7, {0.2, 0.45, 0.4}, {0.8, 0.6, 0.65}, 400.0},   // softness beyond the reach
      {1, {0.85, 0.1, 0.1}, {1.1, 0.9, 0.9}, 0.1},      // hue across red
      {1, {-0.2, 0.1, 0.1}, {0.15, 0.9, 0.9}, 0.1},     // and from below
      {1, {0.2, 0.1, 0.1}, {0.4, 0.9, 0.9}, -30000.0},  // softness far below
  };
  auto source = MakeNoise(61, 9, 23);
  const char* const lows[] = {"SeRL", "SeGL", "SeBL"};
  const char* const highs[] = {"SeRH", "SeGH", "SeBH"};
  for (const auto& c : cases) {
    auto tool = NewReplaceColor();
    tool->Set("CoSp", c.space);
    tool->Set("SeTy", 1);
    for (int i = 0; i < 3; ++i) {
      tool->Set(lows[i], c.low[i]);
      tool->Set(highs[i], c.high[i]);
    }
    tool->Set("SeSo", c.softness);
    tool->Set("CoRe", 0.3);
    tool->Set("CoBl", -0.2);
    tool->SetImage("Image", source);
    tool->Set("SeAl", 1);
    // The fixture gives weights that differ, so the selection is really worked out.
    int32_t least = 65535, most = 0;
    auto weights = tool->RunImage();
    for (int32_t y = 0; y < 9; ++y)
      for (int32_t x = 0; x < 61; ++x) {
        Pixel p;
        weights->GetPixel(x, y, p);
        least = std::min(least, p.Alpha);
        most = std::max(most, p.Alpha);
      }
    EXPECT_LT(least, most) << "space " << c.space << " low " << c.low[0];
    EXPECT_EQ(testing_support::EveryIsaVersusScalar(*tool), "")
        << "space " << c.space << " low " << c.low[0];
    tool->Set("SeAl", 0);
    EXPECT_EQ(testing_support::EveryIsaVersusScalar(*tool), "")
        << "space " << c.space << " low " << c.low[0];
  }
}
