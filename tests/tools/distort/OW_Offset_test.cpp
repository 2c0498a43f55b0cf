// Offset (docs/distort.md): every pixel against a transcription of the displacement, its wrap
// and clamp and both samplers; the named cases; the declarations.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "DistortReference.h"
#include "TestSupport.h"

using distort_reference::Channels;
using testing_support::MakeImage;
using testing_support::MakeNoise;
using testing_support::MakeScene;
using testing_support::Plugins;

namespace {

// Runs the tool under test on generated images and checks its output exactly against an
// independent calculation of the same pixels. A Settings value passes through NewOffset and
// RunOffset to give the tool's image, while Expected works out each pixel from the same settings,
// source and control image. Compare joins the two and returns an empty string when they agree, so
// most tests only choose settings and images. The named cases also check against positions worked
// out by hand, which do not depend on Expected. The last tests cover threading and the declared
// inputs.
constexpr uint32_t kOffsetId = 0x802a0014;
// The order red, green, blue, alpha is shared with Settings::boxes and with the memory table in
// Expected; all three must change together.
const char* const kBoxes[4] = {"0x684364d2", "0x68436ec7", "0x68436cc2", "0x68436cc1"};

// The defaults equal the tool's declared defaults, and the not-a-number case relies on this when
// it compares against Settings{}. List items and switches are doubles too, so tests can pass items
// outside the lists.
struct Settings {
  double scale = 1.0;
  double boxes[4] = {1, 1, 1, 1};  // red, green, blue, alpha
  double horizontalSource = 4, hb = 0, hw = 0;
  double verticalSource = 4, vb = 0, vw = 0;
  double edges = 1;
  double subPixel = 1;
};

// Plugins() comes before the driver is built from its id. Every setting is written, even those
// left at their defaults, so a test does not depend on what the tool starts with.
std::unique_ptr<hostkit::ToolDriver> NewOffset(const Settings& s) {
  Plugins();
  auto tool = std::make_unique<hostkit::ToolDriver>(kOffsetId);
  tool->Set("sGlo", s.scale);
  for (int i = 0; i < 4; ++i) tool->Set(kBoxes[i], s.boxes[i]);
  tool->Set("cSoX", s.horizontalSource);
  tool->Set("sOXB", s.hb);
  tool->Set("sOXW", s.hw);
  tool->Set("cCoY", s.verticalSource);
  tool->Set("sOYB", s.vb);
  tool->Set("sOYW", s.vw);
  tool->Set("cCha", s.edges);
  tool->Set("cSub", s.subPixel);
  return tool;
}

// A null control leaves the optional input unset, which is how the case without a control image is
// reached.
std::unique_ptr<Image> RunOffset(const Settings& s, const std::shared_ptr<Image>& source,
                                 const std::shared_ptr<Image>& control, uint32_t flags = 0) {
  auto tool = NewOffset(s);
  tool->SetImage("Image", source);
  if (control) tool->SetImage("External shape (optional)", control);
  return tool->RunImage(0.0, flags);
}

// The control value of a chosen source: a channel, or (max(R,G,B) + min(R,G,B)) >> 1.
uint32_t ControlValue(const Channels& c, int32_t item) {
  // Channels are held in memory order blue, green, red, alpha, so red is index 2.
  const uint32_t b = uint32_t(c.c[0]), g = uint32_t(c.c[1]), r = uint32_t(c.c[2]),
                 a = uint32_t(c.c[3]);
  switch (item) {
    case 0:
      return r;
    case 1:
      return g;
    case 2:
      return b;
    case 3:
      return a;
    default:
      // Item 4 and every item outside 0..3, negative ones included, end here. The sum is at most
      // 131070, so it cannot overflow before the shift.
      return (std::max({r, g, b}) + std::min({r, g, b})) >> 1;
  }
}

// The displacement as written: single precision throughout, the wrap by the image's width and
// height, the clamp to the image, then the chosen sampler; the channels switched off keep the
// source. A value typed beyond single precision is held to its largest value.
Channels Expected(const Settings& s, const Image& source, const Image* control, int32_t i,
                  int32_t j, bool subPixel) {
  // Converting a double outside float's range is undefined in C++, so the value is held first. Not
  // a number fails both comparisons and passes through unchanged.
  const auto single = [](double v) {
    const double m = std::numeric_limits<float>::max();
    return float(v < -m ? -m : v > m ? m : v);
  };
  const float sc = single(s.scale), hb = single(s.hb), hw = single(s.hw), vb = single(s.vb),
              vw = single(s.vw);
  const float W = float(source.Width()), H = float(source.Height());
  float sx = float(i), sy = float(j);
  // Without a control image, or beyond its edges, the position stays at the pixel itself. The
  // control is matched pixel for pixel from the top left and is never stretched to the source's
  // size.
  if (control && i < control->Width() && j < control->Height()) {
    const Channels c = distort_reference::PixelOf(*control, i, j);
    // The offset is a line through two points: control 0 gives -scale × black × W and control
    // 65535 gives -scale × white × W. With scale 1, black 0, white 0.1 and W = 20, ox is 0 and the
    // slope is -2 / 65535, so white samples 2 pixels to the left. Regrouping the factors can
    // change the single-precision rounding and so the expected pixel.
    const float ox = -sc * hb * W, kx = sc * (hb - hw) * W / 65535.0f;
    const float oy = -sc * vb * H, ky = sc * (vb - vw) * H / 65535.0f;
    sx = float(ControlValue(c, int32_t(s.horizontalSource))) * kx + ox + float(i);
    sy = float(ControlValue(c, int32_t(s.verticalSource))) * ky + oy + float(j);
    // Only item 1 wraps. Every other item goes straight to the clamp below, so Black and Duplicate
    // give the same result.
    if (int32_t(s.edges) == 1) {
      // fmod keeps the sign of its first argument, hence the added period: -2 on a width of 20
      // stays -2 and becomes 18. An infinite position turns into not a number here.
      sx = std::fmod(sx, W);
      if (sx < 0) sx += W;
      sy = std::fmod(sy, H);
      if (sy < 0) sy += H;
    }
  }
  // The clamp is needed after wrapping too: a wrapped position can lie between W - 1 and W, or
  // round up to W itself. On a width of 20, 19.5 becomes 19, so the last column is not blended
  // with the first. Not a number is tested first and becomes 0.
  sx = std::isnan(sx) ? 0.0f : std::min(std::max(sx, 0.0f), W - 1);
  sy = std::isnan(sy) ? 0.0f : std::min(std::max(sy, 0.0f), H - 1);
  const Channels sample = subPixel ? distort_reference::Bilinear(source, sx, sy)
                                   : distort_reference::Truncated(source, sx, sy);
  // Starting from the source pixel is what keeps the channels that are switched off.
  Channels out = distort_reference::PixelOf(source, i, j);
  // Boxes in reading order red, green, blue, alpha; channels in memory order.
  const int memory[4] = {2, 1, 0, 3};
  // The switch is truncated to an integer, so 0.9 counts as off. For k = 0, red, the channel
  // written is memory index 2.
  for (int k = 0; k < 4; ++k)
    if (int32_t(s.boxes[k]) != 0) out.c[memory[k]] = sample.c[memory[k]];
  return out;
}

// Returns an empty string on a match and otherwise a description, so callers compare with "" and a
// failure prints the cause.
std::string Compare(const Settings& s, const std::shared_ptr<Image>& source,
                    const std::shared_ptr<Image>& control, uint32_t flags = 0) {
  auto out = RunOffset(s, source, control, flags);
  if (!out) return "no output";
  // Bit 0 of the flags turns blending off whatever the setting says, so the expected side must
  // follow the flags as well as the switch.
  const bool sub = int32_t(s.subPixel) != 0 && (flags & 1u) == 0;
  return distort_reference::FirstMismatch(
      *out, [&](int32_t x, int32_t y) { return Expected(s, *source, control.get(), x, y, sub); });
}

}  // namespace

// ---- Every pixel against the transcription ----

TEST(OffsetPixels, EveryPixelOfEveryBranchOnWidthsAcrossTheBlocks) {
  struct Case {
    const char* what;
    Settings s;
  };
  // Applies a change to a fresh default Settings, so each case below lists only what differs from
  // the defaults.
  const auto with = [](auto change) {
    Settings s;
    change(s);
    return s;
  };
  const Case cases[] = {
      {"defaults (no offset)", Settings{}},
      {"luminance both ways, wrap, sub-pixel",
       with([](Settings& s) { s.hb = -0.2, s.hw = 0.3, s.vb = 0.15, s.vw = -0.35; })},
      {"duplicate edges, whole pixels", with([](Settings& s) {
         s.hb = -0.4, s.hw = 0.45, s.vb = 0.5, s.vw = -0.25, s.edges = 2, s.subPixel = 0;
       })},
      {"black edges hold to the image like duplicate",
       with([](Settings& s) { s.hb = 0.6, s.hw = -0.7, s.vb = -0.3, s.vw = 0.9, s.edges = 0; })},
      {"red across, alpha down, half scale", with([](Settings& s) {
         s.horizontalSource = 0, s.verticalSource = 3, s.scale = 0.5, s.hw = 1.0, s.vb = -1.0;
       })},
      {"green across, blue down, negative scale", with([](Settings& s) {
         s.horizontalSource = 1, s.verticalSource = 2, s.scale = -0.75, s.hb = 0.1, s.vw = 0.2;
       })},
      {"wrap over several periods", with([](Settings& s) {
         // Across, black moves the sample by 40 × 0.7 = 28 widths and white by -36 widths, so fmod
         // has to remove many periods of either sign.
         s.scale = -40.0, s.hb = 0.7, s.hw = -0.9, s.vb = 0.35, s.vw = 1.0;
       })},
      {"some channels only",
       with([](Settings& s) { s.boxes[0] = 0, s.boxes[3] = 0, s.hw = 0.25, s.vw = 0.25; })},
      {"a source item beyond the list is the luminance", with([](Settings& s) {
         s.horizontalSource = 9, s.verticalSource = -2, s.hw = 0.3, s.vb = 0.3;
       })},
      {"an edges item beyond the list holds to the image",
       with([](Settings& s) { s.edges = 5, s.hw = -0.3, s.vw = 0.6; })},
  };
  // A width or height of 1 makes the upper clamp limit 0, the smallest range the position can
  // have.
  for (const int32_t width : {1, 3, 4, 5, 8, 9, 17, 130})
    for (const int32_t height : {1, 2, 7}) {
      auto source = MakeNoise(width, height, uint32_t(width * 7 + height));
      auto control = MakeScene(width, height, uint32_t(width + height));
      for (const Case& c : cases)
        EXPECT_EQ(Compare(c.s, source, control), "")
            << c.what << " on " << width << " x " << height;
    }
}

TEST(OffsetPixels, QuickRequestsSampleWholePixels) {
  Settings s;
  s.hb = -0.23, s.hw = 0.31, s.vb = 0.17, s.vw = -0.41;
  auto source = MakeNoise(23, 9, 4);
  auto control = MakeScene(23, 9, 5);
  EXPECT_EQ(Compare(s, source, control, 1u), "");
  // The quick result is the whole-pixel one, and differs from the blended one.
  Settings whole = s;
  whole.subPixel = 0;
  EXPECT_TRUE(testing_support::SameImage(*RunOffset(s, source, control, 1u),
                                         *RunOffset(whole, source, control)));
  // Guards the check above: if the switch had no effect, both would match. Offsets such as 0.31 ×
  // 23 = 7.13 pixels are not whole, so blending has to show.
  EXPECT_FALSE(testing_support::SameImage(*RunOffset(s, source, control),
                                          *RunOffset(whole, source, control)));
}

// ---- The named cases ----

TEST(OffsetCases, UnchangedCopies) {
  auto source = MakeNoise(11, 6, 8);
  auto control = MakeScene(11, 6, 9);
  Settings moving;
  // This offset would move pixels by itself, so each case below shows that its own condition is
  // what stops the movement.
  moving.hw = 0.3;
  Settings noScale = moving;
  noScale.scale = 0;
  Settings noChannels = moving;
  for (double& box : noChannels.boxes) box = 0;
  const struct {
    const char* what;
    Settings s;
    std::shared_ptr<Image> control;
  } cases[] = {
      {"no control image", moving, nullptr},
      {"scale 0", noScale, control},
      {"all channel switches off", noChannels, control},
      {"a control image without pixels", moving, std::make_shared<Image>(0, 6)},
  };
  for (const auto& c : cases) {
    auto out = RunOffset(c.s, source, c.control);
    // Stops the test on a missing image, because the next line dereferences it.
    ASSERT_NE(out, nullptr) << c.what;
    EXPECT_TRUE(testing_support::SameImage(*out, *source)) << c.what;
  }
}

TEST(OffsetCases, WrapWithZeroOffsetsSamplesEveryPixelAtItsOwnPlace) {
  // The periods are the width and the height, so the last column stays the last column.
  for (const int32_t width : {1, 2, 5, 17})
    for (const double sub : {0.0, 1.0}) {
      // With all offsets 0 the position is the pixel's own index. A period of W - 1 would show
      // here: on a width of 5, column 4 would wrap to 0.
      Settings s;
      s.subPixel = sub;
      auto source = MakeNoise(width, 4, uint32_t(width));
      auto out = RunOffset(s, source, MakeScene(width, 4, 3));
      EXPECT_EQ(testing_support::FirstDifference(*out, *source), "")
          << "width " << width << " sub-pixel " << sub;
    }
}

TEST(OffsetCases, WhiteControlWithWhiteOffsetOfATenthMovesTheContentRight) {
  // 0.1 × 20 = 2 pixels: every pixel samples two to its left. At the left edge the first
  // column repeats under Duplicate and Black, and the image wraps under Wrap.
  auto source = MakeNoise(20, 3, 6);
  auto white = MakeImage(20, 3, [](int32_t, int32_t) { return Pixel{65535, 65535, 65535, 65535}; });
  for (const int32_t edges : {0, 1, 2})
    for (const double sub : {0.0, 1.0}) {
      Settings s;
      // The vertical offsets stay 0, so rows do not move and the check below compares within the
      // same row.
      s.hw = 0.1;
      s.edges = edges;
      s.subPixel = sub;
      auto out = RunOffset(s, source, white);
      for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 20; ++x) {
          // Columns 0 and 1 would sample -2 and -1: Wrap turns these into 18 and 19, the other two
          // items hold both at column 0.
          const int32_t from = x >= 2 ? x - 2 : edges == 1 ? x + 18 : 0;
          EXPECT_EQ(distort_reference::PixelOf(*out, x, y),
                    distort_reference::PixelOf(*source, from, y))
              << "edges " << edges << " sub " << sub << " at " << x << ", " << y;
        }
    }
}

TEST(OffsetCases, PixelsBeyondASmallerControlImageStayInPlace) {
  auto source = MakeNoise(12, 8, 2);
  auto control = MakeScene(5, 3, 7);
  Settings s;
  s.hb = 0.2, s.hw = -0.3, s.vb = -0.1, s.vw = 0.4;
  auto out = RunOffset(s, source, control);
  for (int32_t y = 0; y < 8; ++y)
    for (int32_t x = 0; x < 12; ++x)
      if (x >= 5 || y >= 3) {
        EXPECT_EQ(distort_reference::PixelOf(*out, x, y), distort_reference::PixelOf(*source, x, y))
            << x << ", " << y;
      }
  // The loop above skips the 5 × 3 corner that the control does cover; this checks the whole
  // image.
  EXPECT_EQ(Compare(s, source, control), "");
  // A larger control image is read only where it covers the source.
  EXPECT_EQ(Compare(s, source, MakeScene(30, 20, 7)), "");
}

TEST(OffsetCases, LuminanceOfPureRedIsHalfWayRoundedDown) {
  // (65535 + 0) >> 1 = 32767. With White at −0.5 on a 10-pixel row, a control value v moves the
  // sample v × 5 ÷ 65535 pixels right: 32767 gives 2.49996 (32768 would give 2.50004), which
  // over a red ramp of 1000 per pixel blends to 2499 rather than 2500.
  auto ramp =
      MakeImage(10, 1, [](int32_t x, int32_t) { return testing_support::Rgb(1000 * x, 0, 0); });
  auto red = MakeImage(10, 1, [](int32_t, int32_t) { return testing_support::Rgb(65535, 0, 0); });
  Settings s;
  s.hw = -0.5;
  s.edges = 2;
  auto out = RunOffset(s, ramp, red);
  Pixel p;
  out->GetPixel(0, 0, p);
  EXPECT_EQ(p.Red, 2499);
  // Column 3 samples at 5.49996, between 5000 and 6000, which shows that the pixel's own column is
  // added to the offset.
  out->GetPixel(3, 0, p);
  EXPECT_EQ(p.Red, 5499);
}

// Along a side of length 1 every position ends at index 0, wrapped or not, since the clamp's upper
// limit is 0.
TEST(OffsetCases, OnePixelWideOrHighImagesMoveOnlyAlongTheirLength) {
  for (const auto& size : {std::pair{1, 6}, std::pair{6, 1}, std::pair{1, 1}}) {
    Settings s;
    s.hb = 0.3, s.hw = -0.2, s.vb = -0.45, s.vw = 0.25;
    auto source = MakeNoise(size.first, size.second, 3);
    auto control = MakeScene(size.first, size.second, 4);
    for (const double edges : {0.0, 1.0, 2.0}) {
      s.edges = edges;
      EXPECT_EQ(Compare(s, source, control), "")
          << size.first << " x " << size.second << " edges " << edges;
    }
  }
}

TEST(OffsetCases, ScalesBeyondSinglePrecisionGiveDefinedPositions) {
  // A scale held to the largest float makes the slope infinite: a control value above 0 moves
  // the sample to the last column (held to the image), a value of 0 gives "not a number",
  // which counts as column 0. Under Wrap every such position is not a number: column 0.
  auto source = MakeNoise(8, 3, 5);
  auto control = MakeImage(8, 3, [](int32_t x, int32_t) {
    const int32_t v = x < 4 ? 0 : 40000;
    return Pixel{v, v, v, 65535};
  });
  for (const double edges : {1.0, 2.0}) {
    Settings s;
    // The scale is held to the largest negative float; times (0 - 1) and then the width 8 it
    // overflows to infinity. The vertical offsets are both 0, so their products stay 0 and the
    // rows keep their places.
    s.scale = -1e300;
    s.hw = 1.0;
    s.edges = edges;
    auto out = RunOffset(s, source, control);
    for (int32_t y = 0; y < 3; ++y)
      for (int32_t x = 0; x < 8; ++x) {
        const int32_t from = edges == 1.0 || x < 4 ? 0 : 7;
        EXPECT_EQ(distort_reference::PixelOf(*out, x, y),
                  distort_reference::PixelOf(*source, from, y))
            << "edges " << edges << " at " << x << ", " << y;
      }
    EXPECT_EQ(Compare(s, source, control), "") << "edges " << edges;
  }
  // Not a number typed into an input reads as its default.
  Settings nan;
  // Compare is not used for this case: Expected would carry the not-a-number through to column 0
  // instead of replacing it with the defaults.
  nan.scale = std::numeric_limits<double>::quiet_NaN();
  nan.hw = std::numeric_limits<double>::quiet_NaN();
  auto out = RunOffset(nan, source, control);
  EXPECT_TRUE(testing_support::SameImage(*out, *RunOffset(Settings{}, source, control)));
}

// ---- Threads and declarations ----

TEST(OffsetThreads, OneThreadGivesTheBytesOfMany) {
  Settings s;
  s.hb = -0.3, s.hw = 0.2, s.vb = 0.1, s.vw = -0.2;
  auto tool = NewOffset(s);
  tool->SetImage("Image", MakeScene(301, 97, 2));
  tool->SetImage("External shape (optional)", MakeScene(301, 97, 3));
  EXPECT_EQ(testing_support::OneThreadVersusMany(*tool), "");
}

TEST(OffsetDeclarations, InputsInOrder) {
  Plugins();
  hostkit::ToolDriver tool(kOffsetId);
  const auto& inputs = tool.Op().Inputs();
  // Stands for an absent optional value in the table and in value_or below, so it must not equal a
  // limit that an input really declares.
  constexpr double kNone = -12345;
  const struct {
    const char* name;
    const char* id;
    uint32_t control;
    double def, shownMin, limitMin, limitMax;
    long width;
    size_t items;
  } expected[] = {
      {"Ostrel Works", "Idnt", CTRL_IdentityHeader, 0, kNone, kNone, kNone, 0, 0},
      {"Scale", "sGlo", CTRL_Slider, 1, 0, kNone, 1, 0, 0},
      {"Red", "0x684364d2", CTRL_CheckBox, 1, kNone, kNone, kNone, 4, 0},
      {"Green", "0x68436ec7", CTRL_CheckBox, 1, kNone, kNone, kNone, 4, 0},
      {"Blue", "0x68436cc2", CTRL_CheckBox, 1, kNone, kNone, kNone, 4, 0},
      {"Alpha", "0x68436cc1", CTRL_CheckBox, 1, kNone, kNone, kNone, 4, 0},
      {"Horizontal source", "cSoX", CTRL_ComboBox, 4, kNone, kNone, kNone, 0, 5},
      {"Horizontal Offset Black", "sOXB", CTRL_Slider, 0, kNone, -1, 1, 0, 0},
      {"Horizontal Offset White", "sOXW", CTRL_Slider, 0, kNone, -1, 1, 0, 0},
      {"Vertical source", "cCoY", CTRL_ComboBox, 4, kNone, kNone, kNone, 0, 5},
      {"Vertical Offset Black", "sOYB", CTRL_Slider, 0, kNone, -1, 1, 0, 0},
      {"Vertical Offset White", "sOYW", CTRL_Slider, 0, kNone, -1, 1, 0, 0},
      {"Edges", "cCha", CTRL_ComboBox, 1, kNone, kNone, kNone, 0, 3},
      {"Sub-pixel sampling", "cSub", CTRL_CheckBox, 1, kNone, kNone, kNone, 1, 0},
      {"Image", "0x01706ec9", 0, 0, kNone, kNone, kNone, 0, 0},
      {"External shape (optional)", "0x02706ec9", 0, 0, kNone, kNone, kNone, 0, 0},
  };
  // An assertion rather than an expectation, since the loop indexes the table by the tool's input
  // count.
  ASSERT_EQ(inputs.size(), std::size(expected));
  for (size_t i = 0; i < inputs.size(); ++i) {
    const Input& in = *inputs[i];
    const auto& e = expected[i];
    testing_support::ExpectDeclared(in, e.name, e.id, e.control, e.def);
    EXPECT_EQ(in.ShownMin.value_or(kNone), e.shownMin) << e.name;
    EXPECT_FALSE(in.ShownMax.has_value()) << e.name;
    EXPECT_EQ(in.LimitMin.value_or(kNone), e.limitMin) << e.name;
    EXPECT_EQ(in.LimitMax.value_or(kNone), e.limitMax) << e.name;
    EXPECT_EQ(in.Declaration().GetLong(INP_Width, 0), e.width) << e.name;
    EXPECT_EQ(in.Items().size(), e.items) << e.name;
    EXPECT_EQ(in.Declaration().Find(INP_Visible), nullptr) << e.name << " is declared shown";
    EXPECT_EQ(in.Declaration().GetLong(INP_Reacts, 0), 0) << e.name;
  }
  // Positions in these lists are the item numbers that the pixel tests pass: 4 is Luminance here,
  // and 1 is Wrap in the edges list.
  EXPECT_EQ(inputs[6]->Items(),
            (std::vector<std::string>{"Red", "Green", "Blue", "Alpha", "Luminance"}));
  EXPECT_EQ(inputs[12]->Items(), (std::vector<std::string>{"Black", "Wrap", "Duplicate"}));
  EXPECT_TRUE(inputs[15]->IsOptional());
  EXPECT_FALSE(inputs[14]->IsOptional());
  // The fallback is 0, so this passes only if -1 is really declared.
  EXPECT_EQ(inputs[15]->Declaration().GetLong(INP_MainImage, 0), -1);
  EXPECT_TRUE(tool.Op().Pages().empty());
  // No change handler of its own: the base still counts every change.
  const uint64_t before = tool.Op().ChangeCount();
  // Moves Edges from its default 1 to 2, a real change of value, which must add exactly one to the
  // count.
  tool.Set("cCha", 2);
  EXPECT_EQ(tool.Op().ChangeCount(), before + 1);
}
