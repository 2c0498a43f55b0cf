/*
 * Tests a gradient tool in two ways: by hand-worked results for chosen pixels and settings, and by
 * comparing whole images with DefinedPixel, which works out one pixel at a time from a RampCase.
 * In both, a pixel's position gives a start weight, the weight mixes the colours and
 * transparencies of Start and End, and the mix is merged with, added to or subtracted from the
 * source. The comparison is exact, so DefinedPixel has to keep the order of its single-precision
 * steps. The rest covers declarations, shown inputs, saving, threads and instruction sets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "TestSupport.h"
#include "framework/Atan2.h"
#include "hostkit/Isa.h"

using testing_support::At;
using testing_support::MakeImage;
using testing_support::MakeNoise;
using testing_support::Plugins;

namespace {

constexpr uint32_t kGradientId = 0x802a001f;

std::unique_ptr<hostkit::ToolDriver> NewGradient() {
  Plugins();
  return std::make_unique<hostkit::ToolDriver>(kGradientId);
}

// Taking arrays of exactly four by reference makes the compiler refuse a shorter list; the order
// is red, green, blue, alpha on both sides.
void SetColour(hostkit::ToolDriver& tool, const char* const (&ids)[4], const double (&c)[4]) {
  for (int i = 0; i < 4; ++i) tool.Set(ids[i], c[i]);
}
const char* const kStartIds[4] = {"CSRd", "CSGn", "CSBl", "CSAl"};
const char* const kEndIds[4] = {"CERd", "CEGn", "CEBl", "CEAl"};
const char* const kChannelBoxes[4] = {"0x684364d2", "0x68436ec7", "0x68436cc2", "0x68436cc1"};

// Alpha is off by default, so tests that expect the gradient in alpha call this first.
void AllChannels(hostkit::ToolDriver& tool) {
  for (const char* box : kChannelBoxes) tool.Set(box, 1.0);
}

void ExpectPixel(const Pixel& got, int32_t red, int32_t green, int32_t blue, int32_t alpha,
                 const std::string& what) {
  EXPECT_EQ(got.Red, red) << what;
  EXPECT_EQ(got.Green, green) << what;
  EXPECT_EQ(got.Blue, blue) << what;
  EXPECT_EQ(got.Alpha, alpha) << what;
}

}  // namespace

TEST(GradientDefaults, LinearRampFromWhiteAtStartToBlackAtEndKeepingAlpha) {
  auto tool = NewGradient();
  auto source = MakeNoise(100, 6, 4);
  tool->SetImage("Image", source);
  auto out = tool->RunImage();
  ASSERT_NE(out, nullptr);
  for (int32_t y = 0; y < 6; ++y) {
    int32_t previous = 65535;
    for (int32_t x = 0; x < 100; ++x) {
      const Pixel p = At(*out, x, y);
      const std::string where = "at x " + std::to_string(x) + ", y " + std::to_string(y);
      EXPECT_EQ(p.Alpha, At(*source, x, y).Alpha) << where;
      EXPECT_EQ(p.Red, p.Green) << where;
      EXPECT_EQ(p.Red, p.Blue) << where;
      // By default Start lies at 0.25 and End at 0.75 of the width, columns 25 and 75 of 100. Up
      // to Start the weight is 1, from End on it is 0, and between them it may only fall.
      if (x <= 25) {
        EXPECT_EQ(p.Red, 65535) << where;
      }
      if (x >= 75) {
        EXPECT_EQ(p.Red, 0) << where;
      }
      EXPECT_LE(p.Red, previous) << where;
      previous = p.Red;
    }
    // Halfway along the ramp the start weight is exactly one half.
    EXPECT_EQ(At(*out, 50, y).Red, 32767);
  }
}

TEST(GradientDefaults, MidpointBendsTheRampHalfway) {
  // Halfway along the default ramp the weight is 0.5; the midpoint p bends it to
  // 2(1 - p) × 0.5 + (2p - 1) × 0.25.
  const struct {
    double midpoint;
    // Results are cut, not rounded: a midpoint of 0.25 bends 0.5 to 1.5 × 0.5 - 0.5 × 0.25 =
    // 0.625, and 0.625 × 65535 is 40959.375.
    int32_t halfway;
  } cases[] = {{0.5, 32767}, {0.25, 40959}, {0.75, 24575}, {0.0, 49151}, {1.0, 16383}};
  for (const auto& c : cases) {
    auto tool = NewGradient();
    tool->Set("GrMi", c.midpoint);
    tool->SetImage("Image", MakeNoise(100, 1));
    auto out = tool->RunImage();
    EXPECT_EQ(At(*out, 50, 0).Red, c.halfway) << "midpoint " << c.midpoint;
    // Column 20 lies before Start, where the weight is 1 and no midpoint may change it.
    EXPECT_EQ(At(*out, 20, 0).Red, 65535) << "midpoint " << c.midpoint;
  }
}

TEST(GradientShapes, RadialTakesTheStartColourAtStart) {
  auto tool = NewGradient();
  AllChannels(*tool);
  tool->Set("cTyp", 1);
  // 0.2 of ten pixels is pixel 2, so pixel (2, 2) lies on Start itself and shows its colour
  // unmixed; 0.2 × 65535 gives the 13107 expected in red.
  tool->SetPoint("oSta", 0.2, 0.2);
  tool->SetPoint("oEnd", 0.9, 0.2);
  SetColour(*tool, kStartIds, {0.2, 0.4, 0.6, 0.8});
  tool->SetImage("Image", MakeNoise(10, 10));
  auto out = tool->RunImage();
  ExpectPixel(At(*out, 2, 2), 13107, 26214, 39321, 52428, "at Start");
  // One pixel away the end colour (black) already shows.
  EXPECT_LT(At(*out, 3, 2).Red, 13107);
  EXPECT_LT(At(*out, 2, 3).Red, 13107);
}

TEST(GradientShapes, RadialIsRoundInWidthUnitsOnAnyPictureShape) {
  // Both pictures are half as high as wide: 20 × 10 square pixels, and 20 × 5 pixels twice as
  // high. One step of 0.2 widths right of Start and one down give the same ramp value.
  const struct {
    int32_t height;
    double yAspect;
    // The row one step of 0.2 widths below Start. That step is 4 square pixels, so 5 + 4 = 9 in
    // the first picture; pixels twice as high need only 2 rows, so 2 + 2 = 4 in the second.
    int32_t downRow;
  } cases[] = {{10, 1.0, 9}, {5, 2.0, 4}};
  for (const auto& c : cases) {
    auto tool = NewGradient();
    tool->Set("cTyp", 1);
    tool->SetPoint("oSta", 0.5, c.height == 10 ? 0.5 : 0.4);
    tool->SetPoint("oEnd", 0.9, c.height == 10 ? 0.5 : 0.4);
    auto source = MakeNoise(20, c.height);
    source->YAspect = c.yAspect;
    tool->SetImage("Image", source);
    auto out = tool->RunImage();
    const int32_t startRow = c.height == 10 ? 5 : 2;
    EXPECT_EQ(At(*out, 10, startRow).Red, 65535) << "height " << c.height;
    const int32_t right = At(*out, 14, startRow).Red, down = At(*out, 10, c.downRow).Red;
    EXPECT_GT(right, 0);
    EXPECT_LT(right, 65535);
    // Right and down reach the same distance by different single-precision sums, so they may part
    // by one.
    EXPECT_NEAR(down, right, 1) << "height " << c.height;
  }
}

TEST(GradientShapes, CoincidentLinearStartAndEndGiveTheEndColourEverywhere) {
  const struct {
    const char* what;
    bool relative;
    double endX, endY;
  } cases[] = {{"End placed on Start", false, 0.4, 0.3},
               {"End relative to Start at (0, 0)", true, 0.0, 0.0}};
  for (const auto& c : cases) {
    auto tool = NewGradient();
    AllChannels(*tool);
    tool->SetPoint("oSta", 0.4, 0.3);
    tool->SetPoint("oEnd", c.endX, c.endY);
    tool->Set("cRel", c.relative ? 1 : 0);
    SetColour(*tool, kEndIds, {0.5, 0.25, 1.0, 0.75});
    // With Start see-through and End opaque, a share of start weight would let the noise source
    // show.
    tool->Set("sEnT", 0.0);
    tool->Set("sStT", 1.0);
    tool->SetImage("Image", MakeNoise(9, 7));
    auto out = tool->RunImage();
    for (int32_t y = 0; y < 7; ++y)
      for (int32_t x = 0; x < 9; ++x)
        ExpectPixel(At(*out, x, y), 32767, 16383, 65535, 49151, c.what);
  }
}

TEST(GradientShapes, StartOffsetOfOneHoldsTheStartColourUpToTheEnd) {
  auto tool = NewGradient();
  tool->Set("sStO", 1.0);
  tool->SetImage("Image", MakeNoise(100, 2));
  auto out = tool->RunImage();
  // The offset shrinks the ramp to nothing: the weight is still 1 at column 74, where 0.02 of the
  // way is left, and 0 at column 75, which is End.
  for (int32_t x = 0; x < 100; ++x) EXPECT_EQ(At(*out, x, 1).Red, x < 75 ? 65535 : 0) << "x " << x;
}

TEST(GradientLight, ConeAngleZeroLeavesOnlyTheAxisInside) {
  auto tool = NewGradient();
  AllChannels(*tool);
  tool->Set("cTyp", 2);
  tool->SetPoint("oSta", 0.5, 0.5);
  // For the light, End is where it stands and Start the point it is aimed at; with both in the
  // middle it points straight down on pixel (5, 5).
  tool->SetPoint("oEnd", 0.5, 0.5);
  // The angle on the axis is 0 and so not greater than the cone angle; the other pixels have a
  // larger angle and count as outside.
  tool->Set("sLiC", 0.0);
  // Blue and alpha are full at both ends, so only red and green tell inside from outside.
  SetColour(*tool, kEndIds, {0.0, 0.0, 1.0, 1.0});
  tool->SetImage("Image", MakeNoise(10, 10));
  auto out = tool->RunImage();
  for (int32_t y = 0; y < 10; ++y)
    for (int32_t x = 0; x < 10; ++x) {
      const bool axis = x == 5 && y == 5;
      ExpectPixel(At(*out, x, y), axis ? 65535 : 0, axis ? 65535 : 0, 65535, 65535,
                  "at " + std::to_string(x) + ", " + std::to_string(y));
    }
}

TEST(GradientLight, DistanceFadeOfOneGivesTheEndColourInsideTheCone) {
  auto source = MakeNoise(10, 10);
  for (double fade : {0.0, 1.0}) {
    auto tool = NewGradient();
    tool->Set("cTyp", 2);
    tool->SetPoint("oSta", 0.5, 0.5);
    tool->SetPoint("oEnd", 0.5, 0.5);
    // A fade of f reaches 1 / f - 1 far, so 1 gives a reach of 0 and each pixel, being farther
    // from the light than that, falls to the end colour.
    tool->Set("sLiF", fade);
    tool->SetImage("Image", source);
    auto out = tool->RunImage();
    // Straight below the light the start weight is 1 without fading.
    EXPECT_EQ(At(*out, 5, 5).Red, fade == 0.0 ? 65535 : 0);
    if (fade == 1.0)
      for (int32_t y = 0; y < 10; ++y)
        for (int32_t x = 0; x < 10; ++x) {
          const Pixel p = At(*out, x, y);
          ExpectPixel(p, 0, 0, 0, At(*source, x, y).Alpha, "fade 1");
        }
  }
}

TEST(GradientLight, AngleFadeOfOneDarkensTowardsTheConeEdge) {
  auto tool = NewGradient();
  tool->Set("cTyp", 2);
  tool->SetPoint("oSta", 0.5, 0.5);
  tool->SetPoint("oEnd", 0.5, 0.5);
  // Wide enough to keep pixel (8, 5) inside: at a light height of 0.5 it lies about 31 degrees off
  // the axis, where full angle fade multiplies the weight by 0.5 / 0.583, about 0.86.
  tool->Set("sLiC", 80.0);
  tool->SetImage("Image", MakeNoise(10, 10));
  auto plain = tool->RunImage();
  tool->Set("sLiA", 1.0);
  auto faded = tool->RunImage();
  EXPECT_EQ(At(*faded, 5, 5).Red, 65535);  // on the axis the cosine is 1
  EXPECT_LT(At(*faded, 8, 5).Red, At(*plain, 8, 5).Red);
}

TEST(GradientTransparency, OpaqueEndsAndSeeThroughEnds) {
  auto source = MakeNoise(20, 4, 7);
  for (int shape = 0; shape < 3; ++shape) {
    auto tool = NewGradient();
    AllChannels(*tool);
    tool->Set("cTyp", shape);
    // Transparency 1 at both ends gives 1 at any weight, so merging must return the source
    // exactly, whatever the shape.
    tool->Set("sStT", 1.0);
    tool->Set("sEnT", 1.0);
    tool->SetImage("Image", source);
    auto out = tool->RunImage();
    EXPECT_EQ(testing_support::FirstDifference(*out, *source), "") << "shape " << shape;
  }
  // See-through start, opaque end: the source shows at Start, the end colour past End.
  auto tool = NewGradient();
  tool->Set("sStT", 1.0);
  tool->SetImage("Image", source);
  auto out = tool->RunImage();
  // Of 20 columns, 2 lies before Start at 5 and 18 past End at 15.
  EXPECT_EQ(At(*out, 2, 1).Red, At(*source, 2, 1).Red);
  EXPECT_EQ(At(*out, 18, 1).Red, 0);
}

TEST(GradientCombine, AddAndSubtractFollowTheRangeControl) {
  auto source = MakeNoise(16, 3, 11);
  const struct {
    const char* what;
    int mode;       // 1 Add, 2 Subtract
    // The range sets an offset and a scale for the colour c: 1 gives c, 0 gives c - 65535, and 0.5
    // gives (c - 32767) × 2. So mid-grey, 32767, adds nothing at 0.5, while black adds -65535 at
    // 0.
    double range;   // s
    double colour;  // both ends, all channels
    int expect;     // 0: unchanged, 1: all 0, 2: all 65535
  } cases[] = {
      {"Add, full range, black adds nothing", 1, 1.0, 0.0, 0},
      {"Add, negative range, black darkens to 0", 1, 0.0, 0.0, 1},
      {"Add, signed range, mid-grey adds nothing", 1, 0.5, 0.5, 0},
      {"Add, signed range, white saturates", 1, 0.5, 1.0, 2},
      {"Subtract, full range, black subtracts nothing", 2, 1.0, 0.0, 0},
      {"Subtract, negative range, black lightens to 65535", 2, 0.0, 0.0, 2},
      {"Subtract, full range, white clears", 2, 1.0, 1.0, 1},
  };
  for (const auto& c : cases) {
    auto tool = NewGradient();
    AllChannels(*tool);
    tool->Set("cCom", c.mode);
    tool->Set("sCom", c.range);
    // Start and End right of the image: every pixel lies before the start, in the start colour.
    tool->SetPoint("oSta", 2.0, 0.5);
    tool->SetPoint("oEnd", 3.0, 0.5);
    SetColour(*tool, kStartIds, {c.colour, c.colour, c.colour, c.colour});
    SetColour(*tool, kEndIds, {c.colour, c.colour, c.colour, c.colour});
    tool->SetImage("Image", source);
    auto out = tool->RunImage();
    for (int32_t y = 0; y < 3; ++y)
      for (int32_t x = 0; x < 16; ++x) {
        const Pixel in = At(*source, x, y), got = At(*out, x, y);
        const int32_t want[4] = {in.Red, in.Green, in.Blue, in.Alpha};
        const int32_t have[4] = {got.Red, got.Green, got.Blue, got.Alpha};
        for (int ch = 0; ch < 4; ++ch) {
          const int32_t expected = c.expect == 0 ? want[ch] : (c.expect == 1 ? 0 : 65535);
          EXPECT_EQ(have[ch], expected) << c.what << " at " << x << ", " << y;
        }
      }
  }
}

TEST(GradientCombine, UnknownShapeAndCombineValuesAreDefined) {
  auto source = MakeNoise(8, 8, 2);
  auto tool = NewGradient();
  AllChannels(*tool);
  tool->Set("cCom", 7);
  tool->SetImage("Image", source);
  // Combine value 7 matches none of the three rules, and the image has to come back unchanged.
  EXPECT_EQ(testing_support::FirstDifference(*tool->RunImage(), *source), "");
  // An unknown shape has g = 0 everywhere: the start weight of the ramp's start.
  auto other = NewGradient();
  other->Set("cTyp", -4);
  other->SetImage("Image", source);
  auto out = other->RunImage();
  EXPECT_EQ(At(*out, 7, 7).Red, 65535);
}

TEST(GradientCombine, ValuesFarOutOfRangeGiveClampedResults) {
  // Range 3: k = -3 and q = -131070; a start colour of 10^6 saturates the channel value. Add
  // then pulls every channel far below 0, and the clamp makes it 0.
  auto tool = NewGradient();
  AllChannels(*tool);
  tool->Set("cCom", 1);
  // Even a colour of 0 would give (0 + 131070) × -3 = -393210, so the result is 0 for any source
  // value.
  tool->Set("sCom", 3.0);
  tool->SetPoint("oSta", 2.0, 0.5);
  tool->SetPoint("oEnd", 3.0, 0.5);
  SetColour(*tool, kStartIds, {1e6, 1e6, 1e6, 1e6});
  tool->SetImage("Image", MakeNoise(6, 4));
  auto out = tool->RunImage();
  for (int32_t y = 0; y < 4; ++y)
    for (int32_t x = 0; x < 6; ++x) ExpectPixel(At(*out, x, y), 0, 0, 0, 0, "far out of range");
}

TEST(GradientImages, EmptyImageOneThreadAndNoImage) {
  auto tool = NewGradient();
  // A width of 0 leaves no pixel to work on, yet the result is still an image with the height of
  // the input; only a tool without an input returns null.
  tool->SetImage("Image", std::make_shared<Image>(0, 3));
  auto out = tool->RunImage();
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(out->Height(), 3);
  EXPECT_EQ(NewGradient()->RunImage(), nullptr);

  // Rows are independent: one thread gives the bytes of all.
  auto light = NewGradient();
  light->Set("cTyp", 2);
  light->Set("sLiA", 0.5);
  light->Set("sLiF", 0.3);
  light->Set("GrMi", 0.3);
  light->SetImage("Image", MakeNoise(97, 61));
  EXPECT_EQ(testing_support::OneThreadVersusMany(*light), "");
}

TEST(GradientDeclarations, InputsInOrderWithDefaultsAndTheRangeCaption) {
  auto tool = NewGradient();
  const auto& inputs = tool->Op().Inputs();
  const uint32_t ids[] = {FourCC("Idnt"),  ID_ChannelRed,  ID_ChannelGreen, ID_ChannelBlue,
                          ID_ChannelAlpha, FourCC("cTyp"), FourCC("cCom"),  FourCC("sCom"),
                          FourCC("oSta"),  FourCC("oEnd"), FourCC("sStO"),  FourCC("GrMi"),
                          FourCC("cRel"),  FourCC("sLiD"), FourCC("sLiC"),  FourCC("sLiF"),
                          FourCC("sLiA"),  FourCC("CSRd"), FourCC("CSGn"),  FourCC("CSBl"),
                          FourCC("CSAl"),  FourCC("sStT"), FourCC("CERd"),  FourCC("CEGn"),
                          FourCC("CEBl"),  FourCC("CEAl"), FourCC("sEnT"),  ID_Image1};
  ASSERT_EQ(inputs.size(), std::size(ids));
  for (size_t i = 0; i < inputs.size(); ++i) EXPECT_EQ(inputs[i]->ID(), ids[i]) << i;
  EXPECT_EQ(tool->In("sCom").Name().size(), 56u);
  EXPECT_EQ(tool->In("0x68436cc1").DefaultValue, 0.0);
  EXPECT_EQ(tool->In("sLiC").ShownMax.value_or(0), 180.0);
  EXPECT_EQ(tool->In("oEnd").Declaration().GetPointer(INP_Bound0, nullptr), &tool->In("oSta"));
  EXPECT_EQ(tool->In("CSRd").ShownLabel(), "Start Color");
  EXPECT_EQ(tool->In("CERd").Declaration().GetLong(INP_Group, 0), 2);
  EXPECT_EQ(tool->In("cRel").Declaration().GetLong(INP_Width, 0), 1);
  EXPECT_EQ(tool->Op().Pages(), (std::vector<std::string>{"Gradient", "Colors"}));
  const Registry* reg = tool->Op().GetRegistry();
  EXPECT_STREQ(reg->Tags().GetString(REG_ShortName, ""), "Gra");
  EXPECT_EQ(reg->Tags().GetLong(REG_Bitmap, 0), 7001);
}

TEST(GradientChanges, CombineShowsTheRangeAndLightShowsItsSliders) {
  auto tool = NewGradient();
  // The steps build on each other: cCom is still 2 while cTyp changes, so the range stays shown.
  // 1.5 is cut to 1, radial.
  const struct {
    const char* input;
    double value;
    bool rangeShown, lightShown;
  } steps[] = {{"cCom", 1, true, true},  {"cCom", 0, false, true}, {"cCom", 2, true, true},
               {"cTyp", 1, true, false}, {"cTyp", 2, true, true},  {"cTyp", 1.5, true, false}};
  for (const auto& s : steps) {
    tool->Set(s.input, s.value);
    EXPECT_EQ(tool->In("sCom").Visible(), s.rangeShown) << s.input << " = " << s.value;
    for (const char* light : {"sLiD", "sLiC", "sLiF", "sLiA"})
      EXPECT_EQ(tool->In(light).Visible(), s.lightShown) << s.input << " = " << s.value;
  }
}

TEST(GradientSave, ReloadGivesTheSameBytesAndImage) {
  auto tool = NewGradient();
  tool->Set("cTyp", 1);
  tool->SetPoint("oEnd", 0.1, 0.9);
  const std::vector<uint8_t> bytes = tool->Save();
  uint32_t first;
  std::memcpy(&first, bytes.data(), 4);
  EXPECT_EQ(first, kGradientId);
  EXPECT_EQ(std::string(bytes.end() - 4, bytes.end()), "EndC");
  auto again = hostkit::ToolDriver::Load(bytes);
  EXPECT_EQ(again->Save(), bytes);
  auto source = MakeNoise(13, 9);
  tool->SetImage("Image", source);
  again->SetImage("Image", source);
  EXPECT_EQ(testing_support::FirstDifference(*tool->RunImage(), *again->RunImage()), "");
  // A new tool shows the light's sliders, so finding this one hidden proves that loading applied
  // the stored shape 1 to the panel.
  EXPECT_FALSE(again->In("sLiD").Visible());
}

namespace {

// The settings of one case of the per-pixel comparison below.
struct RampCase {
  const char* what;
  // type is 0 for linear, 1 for radial and 2 for light; combine is 0 for merge, 1 for add and 2
  // for subtract.
  int type, combine;
  double range = 1.0;
  double sx = 0.25, sy = 0.5, ex = 0.75, ey = 0.5;
  double offset = 0.0, midpoint = 0.5;
  // lightZ is the height of the light above the picture in picture widths, cone the largest angle
  // off its axis in degrees.
  double lightZ = 0.5, cone = 30.0, distanceFade = 0.0, angleFade = 0.0;
  double start[4] = {1, 1, 1, 1}, end[4] = {0, 0, 0, 0};
  // Transparency at each end: when merging, 0 covers the source and 1 lets it show in full.
  double startT = 0.0, endT = 0.0;
  int channels[4] = {1, 1, 1, 0};
};

// One pixel as the tool's definition computes it, plainly, in single precision.
Pixel DefinedPixel(const RampCase& c, const Image& source, int32_t i, int32_t j) {
  const int32_t width = source.Width(), height = source.Height();
  // Height of the picture in widths, pixel shape included: 5 rows of 20 pixels twice as high give
  // 0.5. Scaling y by it makes a distance count the same in both directions.
  const float aspect = float(height * (source.YAspect / source.XAspect) / width);
  const float sx = float(c.sx), sy = float(c.sy) * aspect;
  const float ex = float(c.ex), ey = float(c.ey) * aspect;
  const float x = float(i) / float(width), y = float(j) * (aspect / float(height));
  const float z = float(c.lightZ), cone = float(float(c.cone) * 0.017453292519943295);
  float length2 = (ex - sx) * (ex - sx) + (ey - sy) * (ey - sy);
  float length = std::sqrt(length2);
  // The light's ramp runs over an angle, so the cone angle takes the place of both the length and
  // its square.
  if (c.type == 2) length = length2 = cone;
  float g = 0.0f, d = 0.0f;
  if (c.type == 0) {
    // Grows from 0 at Start to length2 at End and is negative before Start, so it can be held
    // against length2 just like the squared distance of the radial shape.
    g = (ex - sx) * (x - sx) + (ey - sy) * (y - sy);
  } else if (c.type == 1) {
    g = (x - sx) * (x - sx) + (y - sy) * (y - sy);
  } else {
    float r = z * z + (x - ex) * (x - ex) + (y - ey) * (y - ey);
    // Kept above 0 because d is a divisor below.
    if (r <= 0.00001f) r = 0.00001f;
    d = std::sqrt(r);
    float v = (ex - sx) * (ex - sx) + (ey - sy) * (ey - sy) + z * z;
    if (v <= 0.00001f) v = 0.00001f;
    // Cosine of the angle at the light between the direction to Start and the direction to the
    // pixel. Rounding can push it past 1, and without the clamp the root below could then see a
    // negative number.
    float cs = (z * z + (x - ex) * (sx - ex) + (y - ey) * (sy - ey)) / (std::sqrt(v) * d);
    cs = std::clamp(cs, -1.0f, 1.0f);
    // (1 + cs)(1 - cs) is the squared sine, so the angle comes from its sine and cosine together.
    g = fw::Atan2(std::sqrt((1.0f + cs) * (1.0f - cs)), cs);
  }
  float m;
  if (g > length2) {
    m = 0.0f;
  } else if (g < 0.0f) {
    // Only the linear shape gets here, since the other two measure a square or an angle.
    m = 1.0f;
  } else {
    float h = c.type == 2 ? cone : length;
    const float radial = g == 0.0f ? 0.0f : std::sqrt(g);
    const float u = c.type == 0 ? g / length : (c.type == 1 ? radial : g);
    if (h <= 0.00001f) h = 0.00001f;
    float l = 1.0f - float(c.offset);
    if (l <= 0.00001f) l = 0.00001f;
    // Halfway along the default ramp u is 0.25 and h is 0.5, so m is 0.5. An offset of 0.2 divides
    // by 0.8 and so holds m at 1 over the first fifth.
    m = (1.0f - u / h) / l;
    const float p = float(c.midpoint);
    // The bend maps 0 to 0 and 1 to 1, so the held part and the bent part join without a step.
    if (m > 1.0f)
      m = 1.0f;
    else if (p != 0.5f)
      m = 2.0f * (1.0f - p) * m + (2.0f * p - 1.0f) * m * m;
    if (c.type == 2) {
      const float fd = float(c.distanceFade), fa = float(c.angleFade);
      // A fade of 0.2 reaches 4 widths; at a distance of 1 it leaves 0.75 of the weight. The
      // threshold keeps a fade of 0 from becoming a divisor.
      if (fd > 0.00001f) {
        const float reach = 1.0f / fd - 1.0f;
        m = d > reach ? 0.0f : m * (1.0f - d / reach);
      }
      if (fa != 0.0f) m = m * ((z / d - 1.0f) * fa + 1.0f);
    }
  }
  const float t = float(c.endT) * (1.0f - m) + float(c.startT) * m;
  const float s = float(c.range);
  // The scale is 1 at a range of 0, rises to 2 at 0.5, is back at 1 for a range of 1 and turns
  // negative above 1.5.
  const float k = s <= 0.5f ? 1.0f + 2.0f * s : 3.0f - 2.0f * s;
  const int32_t q = int32_t((1.0f - s) * 65535.0);
  Pixel in;
  source.GetPixel(i, j, in);
  // The pointers lead into in, which starts as the source pixel, so a channel that is switched off
  // keeps its value.
  int32_t* channels[4] = {&in.Red, &in.Green, &in.Blue, &in.Alpha};
  for (int n = 0; n < 4; ++n) {
    if (!c.channels[n]) continue;
    const int32_t startC = int32_t(c.start[n] * 65535.0), endC = int32_t(c.end[n] * 65535.0);
    // Cut to a whole number before it is combined with the source, a step that must stay here for
    // an exact match.
    const int32_t colour = int32_t(float(endC) * (1.0f - m) + float(startC) * m);
    const float p = float(*channels[n]);
    float value;
    if (c.combine == 0) {
      value = float(colour) * (1.0f - t) + p * t;
    } else {
      const float w = k * (1.0f - t);
      const float delta = float(colour - q) * w;
      value = c.combine == 1 ? p + delta : p - delta;
    }
    *channels[n] = int32_t(std::clamp(value, 0.0f, 65535.0f));
  }
  return in;
}

}  // namespace

// Every pixel against the definition, over widths that end inside and beyond one block of work,
// odd widths (a last pixel on its own) and every shape and combine rule.
TEST(GradientDefinition, EveryPixelFollowsTheRampFormulas) {
  std::vector<RampCase> cases;
  cases.push_back({"defaults", 0, 0});
  {
    RampCase c{"linear at an angle, bent, offset, add, all channels", 0, 1, 0.3};
    c.sx = 0.1, c.sy = 0.2, c.ex = 0.9, c.ey = 0.7, c.offset = 0.2, c.midpoint = 0.3;
    c.start[0] = 0.2, c.end[2] = 0.9, c.startT = 0.3, c.endT = 0.6;
    c.channels[3] = 1;
    cases.push_back(c);
  }
  {
    RampCase c{"radial, subtract, see-through", 1, 2, 0.7};
    c.sx = 0.4, c.sy = 0.6, c.midpoint = 0.8, c.startT = 0.5, c.endT = 0.1;
    c.end[1] = 0.7, c.channels[0] = 0;
    cases.push_back(c);
  }
  {
    RampCase c{"radial merge", 1, 0};
    c.startT = 0.2, c.endT = 0.9;
    cases.push_back(c);
  }
  {
    RampCase c{"light with both fades", 2, 0};
    c.distanceFade = 0.2, c.angleFade = 0.5, c.startT = 0.1;
    cases.push_back(c);
  }
  {
    RampCase c{"wide low light, add", 2, 1, 0.5};
    c.lightZ = 0.1, c.cone = 75.0, c.angleFade = 1.0, c.midpoint = 0.2;
    c.channels[3] = 1;
    cases.push_back(c);
  }
  {
    RampCase c{"light, narrow cone, subtract", 2, 2, 0.0};
    // Start and End differ here, so the light is aimed at a slant and the sideways terms of the
    // cosine come into play.
    c.cone = 5.0, c.sx = 0.6, c.sy = 0.3, c.ex = 0.2, c.ey = 0.9;
    cases.push_back(c);
  }
  const int32_t sizes[][2] = {{37, 23}, {1, 1}, {259, 5}, {512, 3}};
  for (const RampCase& c : cases) {
    for (const auto& size : sizes) {
      auto tool = NewGradient();
      tool->Set("cTyp", c.type);
      tool->Set("cCom", c.combine);
      tool->Set("sCom", c.range);
      tool->SetPoint("oSta", c.sx, c.sy);
      tool->SetPoint("oEnd", c.ex, c.ey);
      tool->Set("sStO", c.offset);
      tool->Set("GrMi", c.midpoint);
      tool->Set("sLiD", c.lightZ);
      tool->Set("sLiC", c.cone);
      tool->Set("sLiF", c.distanceFade);
      tool->Set("sLiA", c.angleFade);
      SetColour(*tool, kStartIds, c.start);
      SetColour(*tool, kEndIds, c.end);
      tool->Set("sStT", c.startT);
      tool->Set("sEnT", c.endT);
      for (int n = 0; n < 4; ++n) tool->Set(kChannelBoxes[n], c.channels[n]);
      auto source = MakeNoise(size[0], size[1], uint32_t(size[0]));
      tool->SetImage("Image", source);
      auto out = tool->RunImage();
      ASSERT_NE(out, nullptr) << c.what;
      // Stops after five wrong pixels in an image to keep the report short.
      int failures = 0;
      for (int32_t j = 0; j < size[1] && failures < 5; ++j)
        for (int32_t i = 0; i < size[0] && failures < 5; ++i) {
          const Pixel want = DefinedPixel(c, *source, i, j);
          const Pixel got = At(*out, i, j);
          const bool same = got.Red == want.Red && got.Green == want.Green &&
                            got.Blue == want.Blue && got.Alpha == want.Alpha;
          if (!same) ++failures;
          EXPECT_TRUE(same) << c.what << ", " << size[0] << " x " << size[1] << " at (" << i << ", "
                            << j << "): got " << got.Red << " " << got.Green << " " << got.Blue
                            << " " << got.Alpha << ", defined " << want.Red << " " << want.Green
                            << " " << want.Blue << " " << want.Alpha;
        }
    }
  }
}

// The rows run in the instantiation of the request's instruction set; every set gives the
// one-pixel bytes, for every shape and combine rule, on a row that is several blocks of work
// long and ends in pixels that do not fill a vector, with colours and settings far out of range.
TEST(GradientInstructionSets, EverySetGivesTheOnePixelBytes) {
  // Remembered because the choice of instruction set is not part of a tool and would otherwise
  // carry over into later tests; the last line puts it back.
  const hostkit::Isa chosen = hostkit::ChosenIsa();
  auto source = MakeNoise(1031, 6, 5);
  struct Setting {
    const char* id;
    double value;
  };
  const std::vector<std::vector<Setting>> settings = {
      {},
      {{"sLiC", 170.0}, {"sLiD", 0.05}, {"sLiA", 1.0}, {"GrMi", 0.2}},
      {{"sLiC", 2.0}, {"sLiF", 0.6}, {"sStO", 0.4}, {"sStT", 0.3}, {"sEnT", 0.8}},
      {{"CSRd", 40.0}, {"CEGn", -30.0}, {"CSBl", 1e30}, {"sCom", 3.0}, {"sLiD", 1e20}},
  };
  for (int type = 0; type < 3; ++type)
    for (int combine = 0; combine < 3; ++combine)
      for (size_t s = 0; s < settings.size(); ++s) {
        auto tool = NewGradient();
        tool->Set("cTyp", type);
        tool->Set("cCom", combine);
        tool->Set(kChannelBoxes[s % 4], 0.0);
        // Has to follow the line that switches one channel off: settings 0 to 2 lack red, green
        // and blue in turn, while setting 3 ends with the four channels on.
        tool->Set(kChannelBoxes[3], 1.0);
        tool->SetPoint("oSta", 0.3, 0.2);
        tool->SetPoint("oEnd", 0.8, 0.9);
        for (const Setting& setting : settings[s]) tool->Set(setting.id, setting.value);
        tool->SetImage("Image", source);
        ASSERT_TRUE(hostkit::SetIsa(hostkit::Isa::kScalar));
        // The scalar run is the reference for the others; a set that SetIsa refuses is passed over
        // and not counted as a failure.
        auto want = tool->RunImage();
        for (hostkit::Isa isa : {hostkit::Isa::kSse2, hostkit::Isa::kVex}) {
          if (!hostkit::SetIsa(isa)) continue;
          EXPECT_EQ(testing_support::FirstDifference(*tool->RunImage(), *want), "")
              << hostkit::IsaName(isa) << ", type " << type << ", combine " << combine
              << ", setting " << s;
        }
      }
  hostkit::SetIsa(chosen);
}
