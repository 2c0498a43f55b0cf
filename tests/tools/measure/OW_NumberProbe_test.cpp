// Probe: the value of one channel at a point or over a rectangle, mapped into the output range;
// the out-of-image value where there is no image or no pixel; the registration as a number
// modifier and the change handler (docs/measure.md).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "TestSupport.h"

using testing_support::ExpectDeclared;
using testing_support::MakeImage;
using testing_support::MakeNoise;
using testing_support::Plugins;
using testing_support::Rgb;

namespace {

// One step of a 16-bit channel, 1/65535, so that 65535 * kUnit is 1.0. The tests compare doubles
// with EXPECT_EQ, so the expected values need the same factor, not merely a close one.
constexpr uint32_t kProbeId = 0x802a0136;
constexpr double kUnit = 0.000015259021896696422;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The cases build a driver each through here, so inputs set for one case cannot leak into the
// next. Plugins() comes first, as it does in the registration test before the class id is looked
// up.
std::unique_ptr<hostkit::ToolDriver> NewProbe() {
  Plugins();
  return std::make_unique<hostkit::ToolDriver>(kProbeId);
}

// Runs the probe once at the given time and unwraps the number. A missing result or one of another
// type comes back as NaN, which equals nothing, itself included, so the caller's EXPECT_EQ fails
// as well and two broken runs can never agree.
double Value(hostkit::ToolDriver& probe, double time = 0.0) {
  const std::unique_ptr<Parameter> value = probe.Run(time);
  EXPECT_NE(value, nullptr);
  if (!value || value->DataType() != TYPE_Number) return kNaN;
  return static_cast<const Number&>(*value).Value();
}

// The channel as the probe reads it, transcribed: 0 red, 1 green, 2 blue, 3 alpha, otherwise
// the HLS lightness.
double Channel(const Image& image, int32_t x, int32_t y, int channel) {
  Pixel p;
  image.GetPixel(x, y, p);
  switch (channel) {
    case 0:
      return p.Red * kUnit;
    case 1:
      return p.Green * kUnit;
    case 2:
      return p.Blue * kUnit;
    case 3:
      return p.Alpha * kUnit;
    default:
      // Half the sum of the largest and smallest colour channel; alpha takes no part. Pure red
      // gives (65535 + 0) * kUnit * 0.5 = 0.5. The order of the multiplications matters to the
      // last bit, because results are compared exactly.
      return (std::max({p.Red, p.Green, p.Blue}) + std::min({p.Red, p.Green, p.Blue})) * kUnit *
             0.5;
  }
}

}  // namespace

TEST(ProbeRegistration, ANumberModifierGivingItsTypeTwice) {
  Plugins();
  Registry* reg = FindClass(kProbeId);
  ASSERT_NE(reg, nullptr);
  EXPECT_STREQ(reg->ClassName(), "OW_NumberProbe");
  EXPECT_STREQ(reg->DisplayName(), "Probe");
  EXPECT_EQ(reg->Type(), REGTYPE_Modifier);
  // Both entries must name the number type, and there must be exactly two. A lookup by tag would
  // not show the duplicate, so the list is walked and counted.
  int outputTypes = 0;
  for (const TagItem& item : reg->Tags().Items())
    if (item.tag == REG_OutputType) {
      ++outputTypes;
      EXPECT_EQ(item.l, long(TYPE_Number));
    }
  EXPECT_EQ(outputTypes, 2);
  EXPECT_EQ(reg->Tags().Items()[5].tag, REG_OutputType) << "right after the type";
  EXPECT_STREQ(reg->Tags().GetString(REG_Description, ""), "Probe");
  EXPECT_STREQ(reg->Tags().GetString(REG_ModifierText, ""),
               "Outputs the value of a certain pixel region");
  // A null result means the tag is absent altogether, which is different from a tag holding an
  // empty text.
  EXPECT_EQ(reg->Tags().Find(REG_Bitmap), nullptr);
  EXPECT_EQ(reg->Tags().Find(REG_ShortName), nullptr);
}

// Inputs are checked by index because their order is part of the declaration. Adding or moving one
// shifts every index below, including the page ranges and the width and height pair at 5 and 6.
TEST(ProbeDeclarations, InputsInOrderOnTheirPages) {
  auto probe = NewProbe();
  const auto& in = probe->Op().Inputs();
  ASSERT_EQ(in.size(), 11u);
  EXPECT_EQ(in[0]->ID(), FourCC("Idnt"));
  ExpectDeclared(*in[1], "Image to probe", "PsIm", CTRL_ImageCtl, 0.0);
  ExpectDeclared(*in[2], "Probe channel", "PpCh", CTRL_ComboBox, 4.0);
  ExpectDeclared(*in[3], "Probe position", "0x746e65c3", CTRL_Offset, 0.0);
  ExpectDeclared(*in[4], "Probe rectangle", "CuSh", CTRL_CheckBox, 0.0);
  ExpectDeclared(*in[5], "Probe width", "PpWi", CTRL_Slider, 0.1);
  ExpectDeclared(*in[6], "Probe height", "PpHe", CTRL_Slider, 0.1);
  ExpectDeclared(*in[7], "Evaluation", "PpEv", CTRL_ComboBox, 0.0);
  ExpectDeclared(*in[8], "Minimum value", "PpMi", CTRL_Slider, 0.0);
  ExpectDeclared(*in[9], "Maximum value", "PpMa", CTRL_Slider, 1.0);
  ExpectDeclared(*in[10], "Out of image value", "PpOI", CTRL_Slider, 0.0);
  EXPECT_EQ(probe->Op().Pages(), (std::vector<std::string>{"Probe", "Value"}));
  // Starts at 1: the page of the leading "Idnt" input is not checked.
  for (size_t i = 1; i <= 7; ++i) EXPECT_EQ(in[i]->Page(), 0) << in[i]->Name();
  for (size_t i = 8; i <= 10; ++i) EXPECT_EQ(in[i]->Page(), 1) << in[i]->Name();

  EXPECT_EQ(in[1]->Type(), TYPE_Image);
  EXPECT_TRUE(in[1]->IsOptional());
  // The fallback of 0 differs from the expected -1, so a missing tag cannot pass for a declared
  // one. The other GetLong checks choose their fallbacks the same way.
  EXPECT_EQ(in[1]->Declaration().GetLong(INP_MainImage, 0), -1);
  EXPECT_EQ(in[2]->Items(),
            (std::vector<std::string>{"Red", "Green", "Blue", "Alpha", "Luminance"}));
  EXPECT_EQ(in[3]->Type(), TYPE_Point);
  EXPECT_EQ(in[3]->ViewControl(), VIEW_CrossHair);
  EXPECT_EQ(in[4]->Declaration().GetLong(INP_Reacts, 0), 1);
  EXPECT_EQ(in[4]->Declaration().GetLong(INP_ReactsToo, 0), 1);
  // Width and height start hidden because the rectangle check box starts at 0. Both are bound to
  // the position input itself, compared by pointer, and share one view role; only the axis tells
  // them apart: 5 - 5 = 0 for width, 6 - 5 = 1 for height.
  for (size_t i : {5, 6}) {
    EXPECT_EQ(in[i]->ViewControl(), VIEW_Rectangle) << in[i]->Name();
    EXPECT_FALSE(in[i]->Visible()) << in[i]->Name();
    EXPECT_EQ(in[i]->ShownMin, 0.0);
    EXPECT_EQ(in[i]->LimitMax, 1.0);
    EXPECT_EQ(in[i]->Declaration().GetPointer(INP_Bound0, nullptr), in[3].get()) << in[i]->Name();
    EXPECT_EQ(in[i]->Declaration().GetLong(INP_ViewAxis, -1), long(i - 5)) << in[i]->Name();
    EXPECT_EQ(in[i]->Declaration().GetLong(INP_ViewRole, 0), 1) << in[i]->Name();
  }
  EXPECT_FALSE(in[7]->Visible());
  EXPECT_EQ(in[7]->Items(), (std::vector<std::string>{"Average", "Minimum", "Maximum"}));
  for (size_t i = 8; i <= 10; ++i) {
    EXPECT_EQ(in[i]->LimitMin, 0.0) << in[i]->Name();
    EXPECT_EQ(in[i]->LimitMax, 1.0) << in[i]->Name();
  }
  ASSERT_EQ(probe->Op().Outputs().size(), 1u);
  EXPECT_EQ(probe->Op().Outputs()[0]->Name(), "Number");
  EXPECT_EQ(probe->Op().Outputs()[0]->Type(), TYPE_Number);
  EXPECT_EQ(probe->Op().Outputs()[0]->ID(), ID_Output1);
}

// Checks the probe's own change handler: the check box alone decides whether width, height and
// evaluation are shown, and the operator's change count must not move while it does so.
TEST(ProbeChanges, TheRectangleShowsItsInputsWithoutTheBaseHandler) {
  auto probe = NewProbe();
  Input& width = probe->In("PpWi");
  Input& height = probe->In("PpHe");
  Input& evaluation = probe->In("PpEv");
  // Taken before the first Set, so the comparison at the end covers the check box changes as well
  // as the channel change.
  const uint64_t before = probe->Op().ChangeCount();
  // The check box value is cut to a whole number and then tested against zero: 0.99 becomes 0 and
  // hides the inputs, while 2.0 and -1.0 show them. The last row hides them again, which the
  // channel check after the loop relies on.
  const struct {
    double value;
    bool shown;
  } cases[] = {{1.0, true}, {0.0, false}, {0.99, false}, {2.0, true}, {-1.0, true}, {0.0, false}};
  for (const auto& c : cases) {
    probe->Set("CuSh", c.value);
    EXPECT_EQ(width.Visible(), c.shown) << c.value;
    EXPECT_EQ(width.ViewVisible(), c.shown) << c.value;
    EXPECT_EQ(height.Visible(), c.shown) << c.value;
    EXPECT_EQ(evaluation.Visible(), c.shown) << c.value;
  }
  // The value 1.0 would show the inputs if it came from the check box. Coming from the channel it
  // must leave them hidden.
  probe->Set("PpCh", 1.0);
  EXPECT_FALSE(width.Visible()) << "other inputs change nothing";
  EXPECT_EQ(probe->Op().ChangeCount(), before) << "the base handler is not called";
}

TEST(ProbePoint, TheChannelAtThePixelUnderThePoint) {
  // Each pixel's channels tell where it is.
  auto positions = MakeImage(720, 576, [](int32_t x, int32_t y) {
    // The factors keep every channel within 16 bits: 719 * 90 = 64710, 575 * 113 = 64975 and (719
    // + 575) * 50 = 64700. Red changes with each column and green with each row, so a neighbouring
    // pixel gives another value.
    return Rgb(x * 90, y * 113, 65535 - x * 90, (x + y) * 50);
  });
  // A position is a fraction of the image size, multiplied and then truncated toward zero: 0.1 *
  // 576 = 57.6 is row 57. Truncation makes the left and top edges lenient by almost one pixel:
  // -0.0001 * 720 = -0.072 is still column 0, but -0.002 * 720 = -1.44 is column -1 and outside.
  // On the far side 1.0 * 720 = 720 is already past the last column, 719.
  const struct {
    const char* what;
    double px, py;
    int channel;
    int32_t x, y;  // -1: outside
  } cases[] = {
      {"the middle is column 360, row 288", 0.5, 0.5, 0, 360, 288},
      {"green", 0.25, 0.75, 1, 180, 432},
      {"blue", 0.1, 0.1, 2, 72, 57},
      {"alpha", 0.9, 0.3, 3, 648, 172},
      {"luminance by default", 0.3, 0.6, 4, 216, 345},
      {"channel 7 is luminance too", 0.3, 0.6, 7, 216, 345},
      {"channel -1 is luminance too", 0.3, 0.6, -1, 216, 345},
      {"px 1.0 is column W: outside", 1.0, 0.5, 0, -1, -1},
      {"py 1.0 is row H: outside", 0.5, 1.0, 0, -1, -1},
      {"px -0.0001 truncates to column 0", -0.0001, 0.5, 0, 0, 288},
      {"py -0.0015 truncates to row 0", 0.5, -0.0015, 1, 360, 0},
      {"px -0.002 is more than a pixel left", -0.002, 0.5, 0, -1, -1},
      {"the last pixel", 0.9999, 0.9999, 1, 719, 575},
      {"a point that is not a number lies nowhere", kNaN, 0.5, 0, -1, -1},
      {"a point far out", 1e300, -1e300, 0, -1, -1},
  };
  for (const auto& c : cases) {
    auto probe = NewProbe();
    probe->SetImage("PsIm", positions);
    probe->Set("PpCh", c.channel);
    probe->SetPoint("0x746e65c3", c.px, c.py);
    // Chosen so that mapping it by mistake would show: 0.375 sent through the range 0.25 to 0.75
    // would come out as 0.4375.
    probe->Set("PpOI", 0.375);
    probe->Set("PpMi", 0.25);
    probe->Set("PpMa", 0.75);
    const double v = c.x < 0 ? 0.0 : Channel(*positions, c.x, c.y, c.channel);
    // Written as a blend of both ends, since lo + v * (hi - lo) may round differently and the
    // comparison is exact. The out-of-image value bypasses the blend.
    const double expected = c.x < 0 ? 0.375 : (1.0 - v) * 0.25 + v * 0.75;
    EXPECT_EQ(Value(*probe), expected) << c.what;
  }
}

TEST(ProbePoint, PureRedIsHalfBrightByDefault) {
  auto probe = NewProbe();
  // The channel is left untouched, so this also pins the default: red alone would read 1.0 and
  // green 0.0, while lightness reads 0.5.
  probe->SetImage("PsIm", MakeImage(4, 4, [](int32_t, int32_t) { return Rgb(65535, 0, 0); }));
  probe->SetPoint("0x746e65c3", 0.5, 0.5);
  EXPECT_EQ(Value(*probe), 0.5);
}

TEST(ProbeValues, NoImageAndTheMappingOfTheValue) {
  auto white = MakeImage(3, 3, [](int32_t, int32_t) { return Rgb(65535, 65535, 65535); });
  auto grey = MakeImage(3, 3, [](int32_t, int32_t) { return Rgb(16384, 16384, 16384); });
  // Equals the lightness of the grey pixel exactly, because doubling 16384 and halving the product
  // again loses no bits.
  const double g = 16384 * kUnit;
  // The second row is the one that tells whether the out-of-image value is mapped: with the range
  // inverted, a mapped 0.25 would come out as 0.75. In the first row the range 0 to 1 would hide
  // the difference. A minimum above the maximum is allowed and simply reverses the result.
  const struct {
    const char* what;
    std::shared_ptr<Image> image;
    double lo, hi, outside;
    double expected;
  } cases[] = {
      {"no image gives the out-of-image value", nullptr, 0.0, 1.0, 0.625, 0.625},
      {"unmapped, even with the range inverted", nullptr, 1.0, 0.0, 0.25, 0.25},
      {"white at the defaults is 1", white, 0.0, 1.0, 0.0, 1.0},
      {"lo 1, hi 0 inverts", white, 1.0, 0.0, 0.0, 0.0},
      {"inverted grey", grey, 1.0, 0.0, 0.0, (1.0 - g) * 1.0 + g * 0.0},
      {"a narrower range", grey, 0.2, 0.6, 0.0, (1.0 - g) * 0.2 + g * 0.6},
  };
  for (const auto& c : cases) {
    auto probe = NewProbe();
    // A null entry leaves the optional image input unset.
    if (c.image) probe->SetImage("PsIm", c.image);
    probe->SetPoint("0x746e65c3", 0.5, 0.5);
    probe->Set("PpMi", c.lo);
    probe->Set("PpMa", c.hi);
    probe->Set("PpOI", c.outside);
    EXPECT_EQ(Value(*probe), c.expected) << c.what;
  }
}

TEST(ProbeRectangle, AverageMinimumAndMaximumOverTheClippedRectangle) {
  auto noise = MakeNoise(37, 23, 5);
  const double W = 37, H = 23;
  const struct {
    const char* what;
    double px, py, w, h;
  } rectangles[] = {
      {"inside", 0.5, 0.5, 0.1, 0.1},
      {"partly beyond the left and top edges", 0.05, 0.1, 0.2, 0.3},
      {"partly beyond the right and bottom edges", 0.9, 0.95, 0.3, 0.2},
      {"larger than the image", 0.5, 0.5, 2.0, 2.0},
      {"one column", 0.5, 0.5, 0.0, 0.3},
      {"one pixel", 0.2, 0.7, 0.0, 0.0},
      {"ending less than a pixel beyond the first column stays on it", -0.02, 0.5, 0.0, 0.1},
  };
  for (const auto& r : rectangles) {
    // Width and height reach out to both sides of the position, so they are half the size of the
    // rectangle, and both end pixels belong to it. For "inside", 0.4 * 37 = 14.8 and 0.6 * 37 =
    // 22.2 give columns 14 to 22, and 9.2 and 13.8 give rows 9 to 13: 45 pixels. Each end is
    // truncated first and clipped afterwards, so -0.02 * 37 = -0.74 ends on column 0.
    const int64_t x0 = std::max<int64_t>(int64_t((r.px - r.w) * W), 0);
    const int64_t x1 = std::min<int64_t>(int64_t((r.px + r.w) * W), 36);
    const int64_t y0 = std::max<int64_t>(int64_t((r.py - r.h) * H), 0);
    const int64_t y1 = std::min<int64_t>(int64_t((r.py + r.h) * H), 22);
    // An empty rectangle would make n zero or meaningless and leave the starting values of least
    // and greatest standing. Those cases have a test of their own.
    ASSERT_LE(x0, x1) << r.what;
    ASSERT_LE(y0, y1) << r.what;
    for (const int channel : {0, 1, 2, 3, 4}) {
      // Channel values lie between 0 and 1, so starting the minimum at the top and the maximum at
      // the bottom lets the first pixel replace both.
      double sum = 0.0, least = 1.0, greatest = 0.0;
      // Columns outside, rows inside: adding doubles in another order can change the last bit of
      // the sum, which the exact comparison would report.
      for (int64_t x = x0; x <= x1; ++x)
        for (int64_t y = y0; y <= y1; ++y) {
          const double v = Channel(*noise, int32_t(x), int32_t(y), channel);
          sum += v;
          least = std::min(least, v);
          greatest = std::max(greatest, v);
        }
      const double n = double((x1 - x0 + 1) * (y1 - y0 + 1));
      // Evaluation 3 is beyond the list: it adds the values as the average does, but does not
      // divide.
      const double expected[] = {sum / n, least, greatest, sum};
      for (int evaluation = 0; evaluation < 4; ++evaluation) {
        auto probe = NewProbe();
        probe->SetImage("PsIm", noise);
        probe->Set("CuSh", 1);
        probe->Set("PpCh", channel);
        probe->Set("PpEv", evaluation);
        probe->SetPoint("0x746e65c3", r.px, r.py);
        probe->Set("PpWi", r.w);
        probe->Set("PpHe", r.h);
        // The mapping does not hold its result to the range. The undivided sum of evaluation 3 may
        // be far above 1, and a sum of 20 maps to 0.125 + 20 * 0.75 = 15.125.
        probe->Set("PpMi", 0.125);
        probe->Set("PpMa", 0.875);
        const double e = expected[evaluation];
        EXPECT_EQ(Value(*probe), (1.0 - e) * 0.125 + e * 0.875)
            << r.what << ", channel " << channel << ", evaluation " << evaluation;
      }
    }
  }
}

TEST(ProbeRectangle, RectanglesWithNoPixelGiveTheOutOfImageValue) {
  auto grey = MakeImage(20, 10, [](int32_t, int32_t) { return Rgb(30000, 30000, 30000); });
  // A rectangle is empty when, after truncation and clipping, its first column or row lies behind
  // its last. On 20 columns, -0.2 + 0.1 ends at column -2, before column 0; a width of -0.2 puts
  // the start near column 14 and the end near column 6. A top edge at -0.05 * 10 = -0.5 still
  // truncates to row 0.
  const struct {
    const char* what;
    double px, py, w, h;
    bool outside;
  } cases[] = {
      {"a pixel or more beyond the left edge", -0.2, 0.5, 0.1, 0.1, true},
      {"a pixel or more beyond the right edge", 1.2, 0.5, 0.1, 0.1, true},
      {"a pixel or more above the top edge", 0.5, -0.5, 0.1, 0.2, true},
      {"a pixel or more below the bottom edge", 0.5, 1.5, 0.1, 0.2, true},
      {"a negative width", 0.5, 0.5, -0.2, 0.1, true},
      {"a negative height", 0.5, 0.5, 0.1, -0.2, true},
      {"a position that is not a number", kNaN, 0.5, 0.1, 0.1, true},
      {"huge sizes reach over the whole image", 0.5, 0.5, 1e300, 1e300, false},
      {"less than a pixel above the top edge stays on row 0", 0.5, -0.05, 0.0, 0.0, false},
  };
  for (const auto& c : cases) {
    auto probe = NewProbe();
    probe->SetImage("PsIm", grey);
    probe->Set("CuSh", 1);
    probe->SetPoint("0x746e65c3", c.px, c.py);
    probe->Set("PpWi", c.w);
    probe->Set("PpHe", c.h);
    probe->Set("PpOI", 0.75);
    // The inverted range turns the grey v into 1 - v, about 0.542, well apart from the
    // out-of-image value 0.75 and from 0.25, which that value would become if it were mapped.
    probe->Set("PpMi", 1.0);
    probe->Set("PpMa", 0.0);
    // The minimum of one grey is that grey exactly (an average of many need not be).
    probe->Set("PpEv", 1);
    // The limits hold the typed sizes; a connection could deliver any value.
    probe->In("PpWi").LimitMax.reset();
    probe->In("PpHe").LimitMax.reset();
    // Set again because the first calls ran while the limits were still in force; only now does a
    // size such as 1e300 arrive whole.
    probe->Set("PpWi", c.w);
    probe->Set("PpHe", c.h);
    const double v = 30000 * kUnit;
    EXPECT_EQ(Value(*probe), c.outside ? 0.75 : 1.0 - v) << c.what;
  }
}

// Guards the starting values of the search. A minimum that began at 0 would give 0.3 for white,
// and a maximum that began at 1 would give 0.8 for black.
TEST(ProbeRectangle, MinimumOfWhiteIsHighAndMaximumOfBlackIsLow) {
  auto white = MakeImage(8, 8, [](int32_t, int32_t) { return Rgb(65535, 65535, 65535); });
  auto black = MakeImage(8, 8, [](int32_t, int32_t) { return Rgb(0, 0, 0); });
  const struct {
    std::shared_ptr<Image> image;
    int evaluation;
    double expected;
  } cases[] = {{white, 1, 0.8}, {black, 2, 0.3}};
  for (const auto& c : cases) {
    auto probe = NewProbe();
    probe->SetImage("PsIm", c.image);
    probe->Set("CuSh", 1);
    probe->Set("PpEv", c.evaluation);
    probe->SetPoint("0x746e65c3", 0.5, 0.5);
    probe->Set("PpMi", 0.3);
    probe->Set("PpMa", 0.8);
    EXPECT_EQ(Value(*probe), c.expected) << c.evaluation;
  }
}

TEST(ProbeValues, AnimatedInputsAreReadAtTheRequestTime) {
  auto ramp = MakeImage(11, 1, [](int32_t x, int32_t) { return Rgb(x * 6553, 0, 0); });
  auto probe = NewProbe();
  probe->SetImage("PsIm", ramp);
  probe->Set("PpCh", 0);
  // Each key is a time followed by x and y: the point moves from the left edge at time 0 to the
  // right edge at time 10 and stays on row 0.
  probe->In("0x746e65c3").Keys() = {{0.0, 0.0, 0.0}, {10.0, 1.0, 0.0}};
  // Frame 9 reads 11 * 0.9 = 9.9, column 9. Frame 10 is left out because x would be 1.0, which is
  // column 11 and outside the image. The columns have different reds, so a value taken at the
  // wrong time would differ.
  for (int frame = 0; frame < 10; ++frame) {
    const int32_t column = int32_t(11.0 * (frame / 10.0));
    EXPECT_EQ(Value(*probe, frame), Channel(*ramp, column, 0, 0)) << frame;
  }
}

TEST(ProbeSave, SavesAndReloadsWithItsValues) {
  auto probe = NewProbe();
  probe->Set("CuSh", 1);
  probe->Set("PpEv", 2);
  probe->SetPoint("0x746e65c3", 0.25, 0.75);
  const std::vector<uint8_t> bytes = probe->Save();
  // The saved bytes begin with the class id, lowest byte first. The fourth byte is widened before
  // the shift because 0x80 shifted by 24 does not fit a signed int.
  EXPECT_EQ(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t(bytes[3]) << 24, kProbeId);
  EXPECT_EQ(std::string(bytes.end() - 4, bytes.end()), "EndC");
  auto again = hostkit::ToolDriver::Load(bytes);
  EXPECT_TRUE(again->In("PpWi").Visible()) << "loading runs the change handler";
  auto noise = MakeNoise(9, 9, 2);
  // Both probes get the image only after the first save. The second save must still match the
  // earlier bytes, so an image set this way leaves no trace in them.
  probe->SetImage("PsIm", noise);
  again->SetImage("PsIm", noise);
  EXPECT_EQ(Value(*again), Value(*probe));
  EXPECT_EQ(again->Save(), bytes);
}
