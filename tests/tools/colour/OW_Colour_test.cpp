/*
 * Runs the colour tool through a host driver and checks its pixels, its declared inputs and its
 * saved form. The pixel tests set check boxes and colours, connect an image, run the tool and
 * compare the output with the source or with 16-bit channel values worked out by hand. The archive
 * tests save a tool, then load the bytes whole or altered, expecting the same behaviour or an
 * exception. Each test builds its own driver, so settings don't carry over between tests.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TestSupport.h"

using testing_support::MakeImage;
using testing_support::MakeNoise;
using testing_support::Plugins;

namespace {

constexpr uint32_t kColorId = 0x802a000d;

// The result of Plugins() is discarded: it is called for its effect, before the driver is built
// from the class ID.
std::unique_ptr<hostkit::ToolDriver> NewColor() {
  Plugins();
  return std::make_unique<hostkit::ToolDriver>(kColorId);
}

struct ColourCase {
  const char* what;
  // Held as double so that a case can give a box a fraction: 0.9 truncates to 0 and counts as off.
  double flags[4];   // red, green, blue, alpha check boxes
  // The expected values are the colour times 65535 with the fraction dropped: 0.25 gives 16383.75,
  // stored as 16383.
  double colour[4];  // red, green, blue, alpha colour
  // Expected channel: -1 keeps the source channel.
  int32_t red, green, blue, alpha;
};

}  // namespace

TEST(ColorProcess, ReplacesExactlyTheChosenChannels) {
  const ColourCase cases[] = {
      {"all off leaves the source", {0, 0, 0, 0}, {1, 1, 1, 1}, -1, -1, -1, -1},
      {"alpha 0.5 truncates to 32767", {0, 0, 0, 1}, {1, 1, 1, 0.5}, -1, -1, -1, 32767},
      {"defaults fill everything", {1, 1, 1, 1}, {1, 1, 1, 1}, 65535, 65535, 65535, 65535},
      {"each channel its own value", {1, 1, 1, 0}, {0.25, 0.5, 0.75, 0}, 16383, 32767, 49151, -1},
      {"green only", {0, 1, 0, 0}, {0, 0.1, 0, 0}, -1, 6553, -1, -1},
      {"a check box of 0.9 truncates to off", {0.9, 0, 0, 0}, {0, 0, 0, 0}, -1, -1, -1, -1},
      // 1.5 gives the channel value 98302, which the host clamps to 65535 on write.
      {"1.5 is clamped when stored", {1, 0, 0, 0}, {1.5, 0, 0, 0}, 65535, -1, -1, -1},
      {"a negative colour is stored as 0", {0, 0, 1, 0}, {0, 0, -0.5, 0}, -1, -1, 0, -1},
  };
  auto source = MakeNoise(7, 5, 3);
  for (const ColourCase& c : cases) {
    auto tool = NewColor();
    // Both arrays run red, green, blue, alpha, the order of flags and colour in ColourCase,
    // because one index pairs all four.
    const char* boxes[] = {"0x684364d2", "0x68436ec7", "0x68436cc2", "0x68436cc1"};
    const char* colours[] = {"CSRd", "CSGn", "CSBl", "CSAl"};
    for (int i = 0; i < 4; ++i) {
      tool->Set(boxes[i], c.flags[i]);
      tool->Set(colours[i], c.colour[i]);
    }
    tool->SetImage("Image", source);
    auto out = tool->RunImage();
    // A fatal assertion leaves the test here, so a null image is never dereferenced below.
    ASSERT_NE(out, nullptr) << c.what;
    for (int32_t y = 0; y < 5; ++y)
      for (int32_t x = 0; x < 7; ++x) {
        Pixel in, got;
        source->GetPixel(x, y, in);
        out->GetPixel(x, y, got);
        // Any negative expectation means the source value, so an expected 0, as in the negative
        // colour case, is still compared literally.
        EXPECT_EQ(got.Red, c.red < 0 ? in.Red : c.red) << c.what;
        EXPECT_EQ(got.Green, c.green < 0 ? in.Green : c.green) << c.what;
        EXPECT_EQ(got.Blue, c.blue < 0 ? in.Blue : c.blue) << c.what;
        EXPECT_EQ(got.Alpha, c.alpha < 0 ? in.Alpha : c.alpha) << c.what;
      }
  }
}

TEST(ColorProcess, AlwaysOutputsANewImageOfTheSourceShape) {
  auto tool = NewColor();
  // With all four boxes off no channel is replaced, so the output must match the source pixel for
  // pixel while being a separate object.
  for (const char* box : {"0x684364d2", "0x68436ec7", "0x68436cc2", "0x68436cc1"})
    tool->Set(box, 0);
  auto source = MakeNoise(3, 2);
  source->YAspect = 2.0;
  tool->SetImage("Image", source);
  auto out = tool->RunImage();
  ASSERT_NE(out, nullptr);
  EXPECT_NE(out.get(), source.get());
  EXPECT_EQ(out->YAspect, 2.0);
  EXPECT_TRUE(testing_support::SameImage(*out, *source));
}

TEST(ColorProcess, EmptyImagesAndAMissingImage) {
  auto tool = NewColor();
  // A width of 0 still counts as a connected image: the tool must return an image of the same 0 by
  // 4 size, not null.
  tool->SetImage("Image", std::make_shared<Image>(0, 4));
  auto out = tool->RunImage();
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(out->Width(), 0);
  EXPECT_EQ(out->Height(), 4);
  // No image connected: the tool sets no output.
  auto bare = NewColor();
  EXPECT_EQ(bare->RunImage(), nullptr);
}

TEST(ColorProcess, AnimatedColourFollowsItsKeyframes) {
  auto tool = NewColor();
  Input& red = tool->In("CSRd");
  // Keys are time and value pairs. Frame 5 lies halfway, so red is 0.5 and 0.5 * 65535 truncates
  // to 32767; frames -5 and 20 lie outside the keys and hold the nearest key's value.
  red.Keys() = {{0.0, 0.0}, {10.0, 1.0}};
  tool->SetImage("Image", MakeNoise(2, 2));
  const struct {
    double time;
    int32_t red;
  } frames[] = {{-5, 0}, {0, 0}, {5, 32767}, {10, 65535}, {20, 65535}};
  for (const auto& f : frames) {
    auto out = tool->RunImage(f.time);
    Pixel p;
    out->GetPixel(1, 1, p);
    EXPECT_EQ(p.Red, f.red) << "frame " << f.time;
  }
}

TEST(ColorProcess, OneThreadGivesTheSameBytesAsAll) {
  auto source = MakeNoise(257, 131, 9);
  auto tool = NewColor();
  tool->Set("CSGn", 0.3);
  // Turning alpha off makes the run mix copied and filled channels.
  tool->Set("0x68436cc1", 0);
  tool->SetImage("Image", source);
  EXPECT_EQ(testing_support::OneThreadVersusMany(*tool), "");
}

TEST(ColorDeclarations, InputsInOrderWithTheirControls) {
  auto tool = NewColor();
  const auto& inputs = tool->Op().Inputs();
  const struct {
    const char* name;
    uint32_t id;
    uint32_t control;
  } expected[] = {
      {"Ostrel Works", FourCC("Idnt"), CTRL_IdentityHeader},
      {"Red", ID_ChannelRed, CTRL_CheckBox},
      {"Green", ID_ChannelGreen, CTRL_CheckBox},
      {"Blue", ID_ChannelBlue, CTRL_CheckBox},
      {"Alpha", ID_ChannelAlpha, CTRL_CheckBox},
      {"Red", FourCC("CSRd"), CTRL_Colour},
      {"Green", FourCC("CSGn"), CTRL_Colour},
      {"Blue", FourCC("CSBl"), CTRL_Colour},
      {"Alpha", FourCC("CSAl"), CTRL_Colour},
      {"Image", ID_Image1, 0},
  };
  // Must be fatal: the loop indexes expected by the input count, and the checks after it use fixed
  // positions up to 8.
  ASSERT_EQ(inputs.size(), std::size(expected));
  for (size_t i = 0; i < inputs.size(); ++i) {
    EXPECT_EQ(inputs[i]->Name(), expected[i].name) << i;
    EXPECT_EQ(inputs[i]->ID(), expected[i].id) << i;
    EXPECT_EQ(inputs[i]->Control(), expected[i].control) << i;
  }
  // Positions follow the table above: 5 is the red colour, 1 the red check box and 8 the alpha
  // colour, whose member number 3 fits counting from red as 0.
  EXPECT_EQ(inputs[5]->ShownLabel(), "Colour");
  EXPECT_EQ(inputs[1]->Declaration().GetLong(INP_Width, 0), 4);
  EXPECT_EQ(inputs[8]->Declaration().GetLong(INP_Member, -1), 3);
  // The identity header's tags in their order.
  const uint32_t header[] = {INP_Control, INP_Tag30017, INP_Tag30001, INP_Bound0, INP_Tag40008};
  ASSERT_EQ(inputs[0]->Declaration().Items().size(), std::size(header));
  for (size_t i = 0; i < std::size(header); ++i)
    EXPECT_EQ(inputs[0]->Declaration().Items()[i].tag, header[i]);
  ASSERT_EQ(tool->Op().Outputs().size(), 1u);
  EXPECT_EQ(tool->Op().Outputs()[0]->ID(), ID_Output1);
}

TEST(ColorChanges, SettingAnInputCallsTheBaseHandler) {
  auto tool = NewColor();
  // Read after construction, so only the change made by the single Set below is counted.
  const uint64_t before = tool->Op().ChangeCount();
  tool->Set("CSRd", 0.5);
  EXPECT_EQ(tool->Op().ChangeCount(), before + 1);
}

TEST(ColorSave, ClassIdFirstAndEndMarkLast) {
  auto tool = NewColor();
  tool->Set("CSBl", 0.125);
  const std::vector<uint8_t> bytes = tool->Save();
  ASSERT_GE(bytes.size(), 12u);
  // The word is stored low byte first. The top byte is 0x80, so it is cast to unsigned before the
  // shift; as a promoted int it would reach the sign bit.
  const uint32_t first = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t(bytes[3]) << 24;
  EXPECT_EQ(first, kColorId);
  EXPECT_EQ(std::string(bytes.end() - 4, bytes.end()), "EndC");
  // Length word 0 right before the end mark.
  EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 8, bytes.end() - 4), std::vector<uint8_t>(4, 0));

  auto again = hostkit::ToolDriver::Load(bytes);
  EXPECT_EQ(again->Op().GetRegistry()->ClassID(), kColorId);
  again->SetImage("Image", MakeNoise(2, 2));
  auto out = again->RunImage();
  Pixel p;
  out->GetPixel(0, 0, p);
  // The blue of 0.125 must survive loading: 0.125 * 65535 is 8191.875, which truncates to 8191.
  EXPECT_EQ(p.Blue, 8191);
  // Saving after an image was connected and a render was run must still give identical bytes, so
  // neither may leak into the archive.
  EXPECT_EQ(again->Save(), bytes);
}

TEST(ColorSave, ATrailerOfLengthFourLoads) {
  auto tool = NewColor();
  tool->Set("CSRd", 0.0);
  std::vector<uint8_t> bytes = tool->Save();
  // Replace the trailer (length 0, "EndC") with length 4, one ignored word, "EndC".
  ASSERT_GE(bytes.size(), 8u);
  bytes.erase(bytes.end() - 8, bytes.end());
  const uint8_t longer[] = {4, 0, 0, 0, 0xde, 0xad, 0xbe, 0xef, 'E', 'n', 'd', 'C'};
  bytes.insert(bytes.end(), std::begin(longer), std::end(longer));
  auto again = hostkit::ToolDriver::Load(bytes);
  again->SetImage("Image", MakeNoise(1, 1));
  Pixel p;
  // The temporary image lives until the end of this statement, and p holds its own copy of the
  // pixel.
  again->RunImage()->GetPixel(0, 0, p);
  EXPECT_EQ(p.Red, 0);
}

TEST(ColorSave, ATruncatedArchiveFailsAtEveryByte) {
  auto tool = NewColor();
  tool->In("CSGn").Keys() = {{0.0, 0.1}, {4.0, 0.9}};
  const std::vector<uint8_t> bytes = tool->Save();
  // Cuts run from an empty archive to one lacking just its last byte; the full length is left out
  // because it is valid.
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    std::vector<uint8_t> part(bytes.begin(), bytes.begin() + long(cut));
    EXPECT_THROW(hostkit::ToolDriver::Load(part), std::runtime_error) << "cut at " << cut;
  }
}

TEST(ColorSave, AWrongLengthInTheHostDataFails) {
  auto tool = NewColor();
  std::vector<uint8_t> bytes = tool->Save();
  // The host data length word follows the class ID, the block mark and its version.
  bytes[12] = 0xff;
  // The class ID, block mark and version take 4 bytes each, so the length starts at offset 12.
  // Filling its three low bytes makes it at least 16777215.
  bytes[13] = 0xff;
  bytes[14] = 0xff;
  EXPECT_THROW(hostkit::ToolDriver::Load(bytes), ArchiveError);
}
