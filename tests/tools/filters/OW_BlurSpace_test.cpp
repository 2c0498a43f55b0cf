/*
 * Runs a blur tool through a ToolDriver and compares its images, without tolerance, with ones
 * built straight from the host's image calls. A test sets inputs by key, connects a noise image
 * and calls RunImage; Expected takes the same settings as a Call and converts, blurs and converts
 * back on its own. Both sides need the same single-precision size, or the pixels could part. The
 * later tests turn to the panel: which inputs show, how the channel switches are labelled, what is
 * declared and what a saved tool brings back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TestSupport.h"

using testing_support::FirstDifference;
using testing_support::MakeNoise;
using testing_support::Plugins;

namespace {

constexpr uint32_t kBlurSpaceId = 0x802a0021;
// Equals 1/720, so a slider size of 3 reaches the blur as about 0.0041667.
constexpr double kUnit = 0.001388888888888889;
// Keys of the channel switches in the order red, green, blue, alpha, the same order as
// Call::flags, so one index serves both.
const char* const kBoxes[] = {"0x684364d2", "0x68436ec7", "0x68436cc2", "0x68436cc1"};

std::unique_ptr<hostkit::ToolDriver> NewBlurSpace() {
  Plugins();
  return std::make_unique<hostkit::ToolDriver>(kBlurSpaceId);
}

// The defaults agree with the tool's declared ones (colour space item 0, filter item 1, four
// switches on), so a test fills in only what it changes. The sizes are the exception and have to
// be set.
struct Call {
  int32_t space = 0;
  int32_t filter = BLUR_Soften;
  int32_t flags[4] = {1, 1, 1, 1};  // red, green, blue, alpha
  double xSize = 0.0, ySize = 0.0;  // as passed to the blur
};

// What the tool must produce for a given blur call: convert, blur, convert back.
std::unique_ptr<Image> Expected(const Image& source, const Call& call) {
  // CSConvert works in place, so it runs on a copy owned here and the source stays as it was for
  // the tool's own run.
  std::unique_ptr<Image> work(source.CopyOfImage());
  if (call.space != 0) work->CSConvert(0, call.space);
  std::unique_ptr<Image> blurred(work->BlurOfImage(call.filter, call.flags[0], call.flags[1],
                                                   call.flags[2], call.flags[3], call.xSize,
                                                   call.ySize, 1.0, 1.0));
  if (call.space != 0) blurred->CSConvert(call.space, 0);
  return blurred;
}

// Rounds through single precision: a size left in double would differ in its last digits from the
// one the tool is expected to pass.
double Sized(double size) { return double(float(size * kUnit)); }

}  // namespace

TEST(BlurSpaceProcess, EachFilterItemPassesItsHostCode) {
  // The last two items are swapped against the host codes.
  const struct {
    // A double, so that the last case can show that 3.9 counts as item 3 and is not rounded up to
    // item 4, which would be Sharpen.
    double item;
    int32_t code;
  } cases[] = {{0, BLUR_Box},      {1, BLUR_Soften},  {2, BLUR_Bartlett},
               {3, BLUR_Gaussian}, {4, BLUR_Sharpen}, {3.9, BLUR_Gaussian}};
  auto source = MakeNoise(23, 17, 5);
  for (const auto& c : cases) {
    auto tool = NewBlurSpace();
    tool->Set("cBlF", c.item);
    tool->Set("sBSX", 3.0);
    tool->SetImage("Image", source);
    Call call;
    call.filter = c.code;
    call.xSize = call.ySize = Sized(3.0);
    EXPECT_EQ(FirstDifference(*tool->RunImage(), *Expected(*source, call)), "")
        << "item " << c.item;
  }
}

TEST(BlurSpaceProcess, OutOfRangeChoicesKeepThePreviousCodes) {
  auto source = MakeNoise(19, 11, 6);
  auto tool = NewBlurSpace();
  tool->SetImage("Image", source);
  tool->Set("sBSX", 4.0);
  tool->Set("cBlF", 3);  // Gaussian
  tool->Set("cSpa", 5);  // HSV
  // This run stores Gaussian and HSV as the codes to fall back on. Without it the bad values below
  // would meet the codes a new tool starts with.
  tool->RunImage();
  Call call;
  call.space = CS_HSV;
  call.filter = BLUR_Gaussian;
  call.xSize = call.ySize = Sized(4.0);
  for (double bad : {5.0, -1.0, 8.0}) {
    tool->Set("cBlF", bad);
    // 5 is beyond the filter list but is a valid colour space item (HSV), so the space gets 8 in
    // that round; -1 and 8 are outside both lists.
    tool->Set("cSpa", bad == 5.0 ? 8.0 : bad);
    EXPECT_EQ(FirstDifference(*tool->RunImage(), *Expected(*source, call)), "") << bad;
  }
}

TEST(BlurSpaceProcess, AQuickRequestUsesTheBox) {
  auto source = MakeNoise(21, 13, 7);
  auto tool = NewBlurSpace();
  tool->Set("cBlF", 4);  // Sharpen
  tool->Set("sBSX", 2.5);
  tool->SetImage("Image", source);
  Call call;
  call.filter = BLUR_Box;
  call.xSize = call.ySize = Sized(2.5);
  // The second argument marks a quick request: Box replaces the chosen Sharpen, while the size
  // stays. The full request after it must give Sharpen again, so the replacement may not be
  // remembered.
  EXPECT_EQ(FirstDifference(*tool->RunImage(0.0, 1), *Expected(*source, call)), "");
  call.filter = BLUR_Sharpen;
  EXPECT_EQ(FirstDifference(*tool->RunImage(0.0, 0), *Expected(*source, call)), "");
}

TEST(BlurSpaceProcess, LockDecidesTheVerticalSizeAndTheLimitCapsBoth) {
  auto source = MakeNoise(31, 29, 8);
  const struct {
    const char* what;
    double lock, sizeX, sizeY;
    // What reaches the blur after lock and limit: 500 and 250 are both cut to 100, about 0.139 in
    // the blur's units.
    double expectX, expectY;
  } cases[] = {
      {"locked: size Y ignored", 1, 2, 10, Sized(2), Sized(2)},
      {"unlocked: x 0 still blurs y", 0, 0, 10, 0.0, Sized(10)},
      {"unlocked: both sizes", 0, 3, 1, Sized(3), Sized(1)},
      {"limit of 100", 0, 500, 250, Sized(100), Sized(100)},
  };
  for (const auto& c : cases) {
    auto tool = NewBlurSpace();
    tool->Set("cBlF", 0);
    tool->Set("cBlL", c.lock);
    tool->Set("sBSX", c.sizeX);
    tool->Set("sBSY", c.sizeY);
    tool->SetImage("Image", source);
    Call call;
    call.filter = BLUR_Box;
    call.xSize = c.expectX;
    call.ySize = c.expectY;
    auto out = tool->RunImage();
    EXPECT_EQ(FirstDifference(*out, *Expected(*source, call)), "") << c.what;
    // Rules out a match between two unblurred images.
    EXPECT_NE(FirstDifference(*out, *source), "") << c.what;
  }
}

TEST(BlurSpaceProcess, NothingToDoGivesAPlainCopyWithoutConversion) {
  auto source = MakeNoise(17, 9, 9);
  // Round 0 switches off the four channels, round 1 sets both sizes to 0 with the lock off. Either
  // one is enough to leave out blur and conversion together.
  for (int which = 0; which < 2; ++which) {
    auto tool = NewBlurSpace();
    tool->Set("cSpa", 7);  // LAB: a conversion would not return every pixel exactly
    if (which == 0) {
      for (const char* box : kBoxes) tool->Set(box, 0.7);  // truncates to off
    } else {
      tool->Set("cBlL", 0);
      tool->Set("sBSX", 0);
      tool->Set("sBSY", 0);
    }
    tool->SetImage("Image", source);
    auto out = tool->RunImage();
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(FirstDifference(*out, *source), "") << which;
  }
}

TEST(BlurSpaceProcess, BlursTheChosenChannelsOfTheChosenSpace) {
  auto source = MakeNoise(27, 15, 10);
  auto tool = NewBlurSpace();
  tool->Set("cSpa", 1);  // HLS: blur L only
  tool->Set("cBlF", 3);
  tool->Set("sBSX", 6);
  // Leaves only box 1 on, which stands for L once the space is HLS; the same choice is made below
  // by clearing flags 0, 2 and 3.
  tool->Set(kBoxes[0], 0);
  tool->Set(kBoxes[2], 0);
  tool->Set(kBoxes[3], 0);
  tool->SetImage("Image", source);
  Call call;
  call.space = CS_HLS;
  call.filter = BLUR_Gaussian;
  call.flags[0] = call.flags[2] = call.flags[3] = 0;
  call.xSize = call.ySize = Sized(6);
  auto out = tool->RunImage();
  EXPECT_EQ(FirstDifference(*out, *Expected(*source, call)), "");
  // Alpha is never converted and not chosen: it comes through untouched.
  for (int32_t y = 0; y < 15; ++y)
    for (int32_t x = 0; x < 27; ++x) {
      Pixel a, b;
      source->GetPixel(x, y, a);
      out->GetPixel(x, y, b);
      ASSERT_EQ(a.Alpha, b.Alpha);
    }
}

TEST(BlurSpaceProcess, OneThreadGivesTheSameBytesAsAll) {
  auto source = MakeNoise(203, 97, 11);
  auto tool = NewBlurSpace();
  tool->Set("cSpa", 7);
  tool->Set("cBlF", 3);
  tool->Set("sBSX", 7.5);
  tool->SetImage("Image", source);
  EXPECT_EQ(testing_support::OneThreadVersusMany(*tool), "");
}

TEST(BlurSpaceChanges, LockShowsOrHidesTheVerticalSize) {
  auto tool = NewBlurSpace();
  Input& sizeY = tool->In("sBSY");
  EXPECT_FALSE(sizeY.Visible());
  tool->Set("cBlL", 0);
  EXPECT_TRUE(sizeY.Visible());
  tool->Set("cBlL", 1);
  EXPECT_FALSE(sizeY.Visible());
  tool->Set("cBlL", 0.5);  // any value but 0 hides it
  EXPECT_FALSE(sizeY.Visible());
}

TEST(BlurSpaceChanges, ColourSpaceRelabelsTheThreeColourSwitches) {
  auto tool = NewBlurSpace();
  auto labels = [&] {
    return tool->In(kBoxes[0]).ShownLabel() + "," + tool->In(kBoxes[1]).ShownLabel() + "," +
           tool->In(kBoxes[2]).ShownLabel() + "," + tool->In(kBoxes[3]).ShownLabel();
  };
  EXPECT_EQ(labels(), "Red,Green,Blue,Alpha");
  // The order counts: 8 and -1 come after 7 and must leave the LAB labels standing. 1.9 is cut to
  // 1 and gives HLS. Alpha keeps its name in each space.
  const struct {
    double value;
    const char* expected;
  } steps[] = {{7, "L,A,B,Alpha"},         {8, "L,A,B,Alpha"}, {-1, "L,A,B,Alpha"},
               {1.9, "H,L,S,Alpha"},       {2, "Y,U,V,Alpha"}, {3, "Y,I,Q,Alpha"},
               {4, "C,M,Y,Alpha"},         {5, "H,S,V,Alpha"}, {6, "X,Y,Z,Alpha"},
               {0, "Red,Green,Blue,Alpha"}};
  for (const auto& s : steps) {
    const uint64_t before = tool->Op().ChangeCount();
    tool->Set("cSpa", s.value);
    EXPECT_EQ(labels(), s.expected) << s.value;
    EXPECT_EQ(tool->Op().ChangeCount(), before + 1) << "the base handler runs too";
  }
}

TEST(BlurSpaceDeclarations, InputsInOrderWithTheirControls) {
  auto tool = NewBlurSpace();
  const auto& inputs = tool->Op().Inputs();
  const struct {
    const char* name;
    uint32_t id;
    uint32_t control;
    double def;
  } expected[] = {
      {"Ostrel Works", FourCC("Idnt"), CTRL_IdentityHeader, 0},
      {"Blur filter", FourCC("cBlF"), CTRL_ComboBox, 1},
      {"Color space", FourCC("cSpa"), CTRL_ComboBox, 0},
      {"Red", ID_ChannelRed, CTRL_CheckBox, 1},
      {"Green", ID_ChannelGreen, CTRL_CheckBox, 1},
      {"Blue", ID_ChannelBlue, CTRL_CheckBox, 1},
      {"Alpha", ID_ChannelAlpha, CTRL_CheckBox, 1},
      {"Lock X/Y", FourCC("cBlL"), CTRL_CheckBox, 1},
      {"Blur Size", FourCC("sBSX"), CTRL_Slider, 1},
      {"Blur Size Y", FourCC("sBSY"), CTRL_Slider, 1},
      {"Image", ID_Image1, 0, 0},
  };
  // Has to stop the test on a mismatch, since the loop below indexes expected by the number of
  // inputs. The checks with fixed positions after it rely on this order too.
  ASSERT_EQ(inputs.size(), std::size(expected));
  for (size_t i = 0; i < inputs.size(); ++i) {
    EXPECT_EQ(inputs[i]->Name(), expected[i].name) << i;
    EXPECT_EQ(inputs[i]->ID(), expected[i].id) << i;
    EXPECT_EQ(inputs[i]->Control(), expected[i].control) << i;
    if (i > 0 && i < 10) {
      EXPECT_EQ(inputs[i]->DefaultValue, expected[i].def) << i;
    }
  }
  EXPECT_EQ(inputs[1]->Items(),
            (std::vector<std::string>{"Box", "Soften", "Bartlett", "Gaussian", "Sharpen"}));
  EXPECT_EQ(inputs[2]->Items(),
            (std::vector<std::string>{"RGB", "HLS", "YUV", "YIQ", "CMY", "HSV", "XYZ", "LAB"}));
  // Colour space and lock are the inputs whose change alters other inputs on the panel, so these
  // two are declared as reacting; the filter at position 1 is not.
  for (size_t i : {2u, 7u}) {
    EXPECT_EQ(inputs[i]->Declaration().GetLong(INP_Reacts, 0), 1) << i;
    EXPECT_EQ(inputs[i]->Declaration().GetLong(INP_ReactsToo, 0), 1) << i;
  }
  EXPECT_EQ(inputs[1]->Declaration().GetLong(INP_Reacts, 0), 0);
  for (size_t i : {8u, 9u}) {
    EXPECT_EQ(inputs[i]->ShownMin, 0.0) << i;
    EXPECT_EQ(inputs[i]->LimitMax, 100.0) << i;
    EXPECT_FALSE(inputs[i]->LimitMin.has_value()) << i;
  }
  EXPECT_TRUE(inputs[8]->Visible());
  EXPECT_FALSE(inputs[9]->Visible());
  EXPECT_EQ(inputs[3]->Declaration().GetLong(INP_Width, 0), 4);
  EXPECT_EQ(tool->Op().HostFieldA, 2);
  EXPECT_EQ(tool->Op().HostFieldB, 0);
  ASSERT_EQ(tool->Op().Outputs().size(), 1u);
  EXPECT_EQ(tool->Op().Outputs()[0]->ID(), ID_Output1);
  EXPECT_EQ(tool->Op().GetRegistry()->ClassID(), kBlurSpaceId);
}

TEST(BlurSpaceSave, SavedToolComesBackWithItsSettings) {
  auto source = MakeNoise(13, 11, 12);
  auto tool = NewBlurSpace();
  tool->Set("cSpa", 2);
  tool->Set("cBlF", 2);
  tool->Set("cBlL", 0);
  tool->Set("sBSX", 3);
  tool->Set("sBSY", 5);
  // Taken before an image is connected. The last line of the test saves again after a run, so
  // connecting and running may not change the saved bytes.
  const std::vector<uint8_t> bytes = tool->Save();
  ASSERT_GE(bytes.size(), 12u);
  auto again = hostkit::ToolDriver::Load(bytes);
  // Loading must apply the stored values to the panel as well: space 2 is YUV, so the red switch
  // reads Y, and lock 0 shows size Y.
  EXPECT_EQ(again->In(kBoxes[0]).ShownLabel(), "Y");
  EXPECT_TRUE(again->In("sBSY").Visible());
  tool->SetImage("Image", source);
  again->SetImage("Image", source);
  EXPECT_EQ(FirstDifference(*again->RunImage(), *tool->RunImage()), "");
  EXPECT_EQ(again->Save(), bytes);
}
