/*
 * Runs the halftone tool registered under kRasterizeId through hostkit::ToolDriver and checks what
 * it draws. The helpers build a driver with flat or generated images; a test then overrides inputs
 * by ID, calls RunImage and compares single pixels with values worked out by hand, or whole images
 * through FirstDifference. Many tests start from WhiteGrid, whose round numbers keep that
 * arithmetic short, so changing its size, centre or image shifts their expected values. The thread
 * tests change hostkit's thread count, which outlives the driver, and put the former value back.
 * The last two tests draw nothing and look at input visibility, labels, declarations and the saved
 * bytes.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "TestSupport.h"

using testing_support::At;
using testing_support::MakeImage;
using testing_support::MakeNoise;
using testing_support::Plugins;

namespace {

// Selects the tool when a driver is built, and is also expected as the first four bytes of a saved
// tool.
constexpr uint32_t kRasterizeId = 0x802a001e;

std::unique_ptr<hostkit::ToolDriver> NewRasterize() {
  Plugins();
  return std::make_unique<hostkit::ToolDriver>(kRasterizeId);
}

// Alpha gets the same value as the colours, so Flat(w, h, 0) is transparent black and Flat(w, h,
// 65535) opaque white.
std::shared_ptr<Image> Flat(int32_t width, int32_t height, int32_t value) {
  return MakeImage(width, height, [value](int32_t, int32_t) {
    Pixel p;
    p.Red = p.Green = p.Blue = p.Alpha = value;
    return p;
  });
}

bool AllZero(const Image& image) {
  for (int32_t y = 0; y < image.Height(); ++y)
    for (int32_t x = 0; x < image.Width(); ++x) {
      const Pixel p = At(image, x, y);
      // The OR is 0 only if all four channels are 0, so a pixel with nothing but alpha counts as
      // drawn.
      if (p.Red | p.Green | p.Blue | p.Alpha) return false;
    }
  return true;
}

void SetColour(hostkit::ToolDriver& tool, double value) {
  for (const char* id : {"TLRd", "TLGn", "TLBl", "TLAl"}) tool.Set(id, value);
}

// A 101 × 101 white image (pixel positions col ÷ 100) with a grid of 0.2 around the centre
// (0.5, 0.5): cell centres at 0.1, 0.3, 0.5, 0.7, 0.9 on both axes, one sample per pixel.
std::unique_ptr<hostkit::ToolDriver> WhiteGrid() {
  auto tool = NewRasterize();
  tool->SetPoint("0x746e65c3", 0.5, 0.5);
  // The grid step is twice this value, and a shape at size 1 has this value as its radius.
  tool->Set("sSiz", 0.1);
  // The default is 1, which takes 2 × 2 samples and would leave partly covered pixels on the
  // edges.
  tool->Set("cSub", 0);
  tool->SetImage("Image", Flat(101, 101, 65535));
  return tool;
}

}  // namespace

TEST(RasterizeDefaults, BlackDrawsNothingWhiteDrawsTouchingCircles) {
  auto tool = NewRasterize();
  tool->SetPoint("0x746e65c3", 0.5, 0.5);
  tool->SetImage("Image", Flat(64, 48, 0));
  auto black = tool->RunImage();
  ASSERT_NE(black, nullptr);
  EXPECT_TRUE(AllZero(*black));

  auto white = WhiteGrid();
  auto out = white->RunImage();
  // Size white 1: circles of radius 0.1 on a grid of 0.2, each reaching its neighbours.
  EXPECT_EQ(At(*out, 50, 50).Red, 65535);  // a centre
  // Columns 59 and 61 lie 0.09 from the centres at 0.5 and 0.7, inside the radius of 0.1. Column
  // 60 is the touching point itself, where rounding would decide, so it is left out.
  EXPECT_EQ(At(*out, 59, 50).Red, 65535);  // either side of where two circles touch
  EXPECT_EQ(At(*out, 61, 50).Red, 65535);
  // The distance to each of the four centres is √(0.1² + 0.1²) ≈ 0.141, more than the radius of
  // 0.1.
  EXPECT_EQ(At(*out, 60, 60).Red, 0);  // between four circles
  EXPECT_EQ(At(*out, 50, 50).Alpha, 65535);
}

TEST(RasterizeGrid, CellsOnTheBorderAreDrawnCellsOutsideAreSkipped) {
  // Each pixel is near enough to be covered if its cell is drawn: column 2 is 0.03 from a centre
  // at −0.01, within the radius of 0.05. The next cell, at 0.19, reaches only to 0.14, so a 0
  // there means the outside cell was skipped. A centre exactly on 0 or 1 still counts as inside.
  const struct {
    const char* what;
    double cx, cy;
    int32_t x, y;
    int32_t expected;
  } cases[] = {
      {"centre on the left border", 0.0, 0.5, 2, 50, 65535},
      {"centre just left of the image", -0.01, 0.5, 2, 50, 0},
      {"centre on the bottom border", 0.5, 1.0, 50, 98, 65535},
      {"centre just below the image", 0.5, 1.01, 50, 98, 0},
      {"centre on the top-left corner", 0.0, 0.0, 0, 0, 65535},
  };
  for (const auto& c : cases) {
    auto tool = WhiteGrid();
    tool->SetPoint("0x746e65c3", c.cx, c.cy);
    tool->Set("sSSW", 0.5);  // radius 0.05: the cell outside would still reach into the image
    auto out = tool->RunImage();
    EXPECT_EQ(At(*out, c.x, c.y).Red, c.expected) << c.what;
  }
}

TEST(RasterizeGrid, GridRowZeroIsDrawnOnce) {
  // Aspect 0.9 makes 1 ÷ h fractional, so two chunk indexes truncate to grid row 0; with Add a
  // second drawing would double the cell.
  auto tool = WhiteGrid();
  tool->Set("sAsp", 0.9);
  tool->Set("sSSW", 0.5);
  tool->Set("cOve", 1);
  // Full white would saturate under Add and hide a second drawing. At 0.25 one drawing gives
  // 16383.75, cut to 16383, and two would give about twice that.
  SetColour(*tool, 0.25);
  auto out = tool->RunImage();
  EXPECT_EQ(At(*out, 50, 50).Red, 16383);
}

TEST(RasterizeSampling, TwoByTwoHalfCoveredPixelGetsHalfAndQuickGetsOneSample) {
  auto tool = WhiteGrid();
  tool->Set("cSha", 1);    // box
  tool->Set("sSSW", 0.5);  // half width 0.05: the edge at 0.45 runs through column 45
  tool->Set("cSub", 1);
  auto out = tool->RunImage();
  const Pixel edge = At(*out, 45, 50);
  // Two of the four samples fall inside the box, so the pixel gets 65535 ÷ 2 = 32767.5, cut to
  // 32767. Coverage scales alpha in the same way as the colours.
  EXPECT_EQ(edge.Red, 32767);
  EXPECT_EQ(edge.Green, 32767);
  EXPECT_EQ(edge.Blue, 32767);
  EXPECT_EQ(edge.Alpha, 32767);
  EXPECT_EQ(At(*out, 50, 50).Red, 65535);
  EXPECT_EQ(At(*out, 44, 50).Red, 0);

  // A quick request takes one sample per pixel whatever Sub-Pixel says.
  tool->Set("cSub", 4);
  // The second argument, 1, makes this the quick request; cSub is 4 here so that ignoring it makes
  // a visible difference.
  auto quick = tool->RunImage(0.0, 1);
  tool->Set("cSub", 0);
  auto single = tool->RunImage();
  EXPECT_EQ(testing_support::FirstDifference(*quick, *single), "");
  // Equality with the cSub 0 run does not show that either took one sample. With a white shape
  // colour, one sample can only give 0 or 65535, while several would leave values between them on
  // the edges.
  for (int32_t y = 0; y < 101; ++y)
    for (int32_t x = 0; x < 101; ++x) {
      const int32_t v = At(*quick, x, y).Red;
      EXPECT_TRUE(v == 0 || v == 65535) << x << ", " << y;
    }
}

TEST(RasterizeOverlap, RulesWhereTwoShapesOverlap) {
  // Radius 0.15 on a grid of 0.2: (60, 50) lies in two circles, (50, 50) in one.
  const struct {
    const char* what;
    int rule;
    int32_t overlap, single;
  } cases[] = {
      {"Maximum", 0, 39321, 39321},
      {"Add saturates", 1, 65535, 39321},
      {"Multiply is the absolute difference", 2, 0, 39321},
      {"Screen", 3, 55050, 39321},
  };
  for (const auto& c : cases) {
    auto tool = WhiteGrid();
    tool->Set("sSSW", 1.5);
    tool->Set("cOve", c.rule);
    SetColour(*tool, 0.6);
    auto out = tool->RunImage();
    EXPECT_EQ(At(*out, 60, 50).Red, c.overlap) << c.what;
    EXPECT_EQ(At(*out, 60, 50).Alpha, c.overlap) << c.what;
    EXPECT_EQ(At(*out, 50, 50).Red, c.single) << c.what;
  }
}

TEST(RasterizeShapes, ExternalShapeFallsBackWithoutAShapeImage) {
  // Builds a new driver for each combination, so the runs differ only in shape and colour mode.
  // Size 0.8 gives a radius of 0.08, and 0.7 a channel value of 45874.
  auto reference = [](int shape, int colourMode) {
    auto tool = WhiteGrid();
    tool->Set("cSha", shape);
    tool->Set("cShC", colourMode);
    tool->Set("sSSW", 0.8);
    SetColour(*tool, 0.7);
    return tool;
  };
  auto circle = reference(0, 0)->RunImage();
  EXPECT_EQ(testing_support::FirstDifference(*reference(3, 0)->RunImage(), *circle), "")
      << "External shape without a shape image";
  EXPECT_EQ(testing_support::FirstDifference(*reference(0, 2)->RunImage(), *circle), "")
      << "colour mode External shape without a shape image";

  // With a white shape image connected the whole cell square is covered, corners included.
  auto square = reference(3, 0);
  square->SetImage("0x02706ec9", Flat(5, 5, 65535));
  auto out = square->RunImage();
  // (57, 57) is 0.07 from the centre on both axes: inside the square, outside the circle.
  EXPECT_EQ(At(*circle, 57, 57).Red, 0);
  // The shape image supplies only the coverage here; the colour is still the tool's own, 0.7 ×
  // 65535 = 45874.5, cut to 45874.
  EXPECT_EQ(At(*out, 57, 57).Red, 45874);
  // In colour mode External shape the shape image's own colour is drawn.
  auto own = reference(3, 2);
  // Green is not set, so the check for 0 below relies on Pixel starting at zero. A red of exactly
  // 1000 also shows that the 0.7 colour is not multiplied in.
  own->SetImage("0x02706ec9", MakeImage(5, 5, [](int32_t, int32_t) {
                  Pixel p;
                  p.Red = 1000;
                  p.Blue = 3000;
                  p.Alpha = 65535;
                  return p;
                }));
  auto coloured = own->RunImage();
  EXPECT_EQ(At(*coloured, 50, 50).Red, 1000);
  EXPECT_EQ(At(*coloured, 50, 50).Green, 0);
  EXPECT_EQ(At(*coloured, 50, 50).Blue, 3000);
}

TEST(RasterizeShapes, ImageColourModeDrawsTheColourAtTheCellCentre) {
  auto tool = WhiteGrid();
  tool->Set("cShC", 1);
  tool->SetImage("Image", MakeImage(101, 101, [](int32_t, int32_t) {
                   Pixel p;
                   // Three different values make swapped channels show. Only the largest and the
                   // smallest enter the luminance used below; green does not.
                   p.Red = 40000;
                   p.Green = 20000;
                   p.Blue = 10000;
                   p.Alpha = 65535;
                   return p;
                 }));
  auto out = tool->RunImage();
  const Pixel centre = At(*out, 50, 50);
  EXPECT_EQ(centre.Red, 40000);
  EXPECT_EQ(centre.Green, 20000);
  EXPECT_EQ(centre.Blue, 10000);
  EXPECT_EQ(centre.Alpha, 65535);
  // Luminance (40000 + 10000) ÷ 131070 ≈ 0.38 of the white size: radius about 0.038.
  EXPECT_EQ(At(*out, 53, 50).Red, 40000);
  EXPECT_EQ(At(*out, 55, 50).Red, 0);
}

TEST(RasterizeShapes, KeepHorizontalKeepsBoxesSquareOnARotatedGrid) {
  auto tool = WhiteGrid();
  tool->Set("cSha", 1);
  tool->Set("sSSW", 0.5);
  // cSHo is still at its default, on, so the angle turns the grid but not the boxes.
  tool->Set("0x6c676ec1", 45);
  auto out = tool->RunImage();
  // The cell at the centre: its box spans 0.45..0.55 along both image axes.
  EXPECT_EQ(At(*out, 54, 54).Red, 65535);
  EXPECT_EQ(At(*out, 54, 46).Red, 65535);
  tool->Set("cSHo", 0);
  auto turned = tool->RunImage();
  // Turned with the grid, the box's corner no longer reaches (54, 54).
  EXPECT_EQ(At(*turned, 54, 54).Red, 0);
  EXPECT_EQ(At(*turned, 50, 56).Red, 65535);
}

TEST(RasterizeThreads, MaximumAndAddGiveTheSameBytesOnOneAndOnManyThreads) {
  auto source = MakeNoise(241, 157, 5);
  for (int rule : {0, 1}) {
    auto tool = NewRasterize();
    tool->SetPoint("0x746e65c3", 0.4, 0.6);
    tool->Set("sSiz", 0.02);
    tool->Set("0x6c676ec1", 30);
    tool->Set("cSHo", 0);
    tool->Set("cAnS", 0);
    tool->Set("cAnB", 10);
    tool->Set("cAnW", 70);
    // Shapes grow to 2.5 × 0.02 = 0.05 on a grid of 0.04, so neighbours overlap and the rule is
    // put to work. Maximum and saturating Add give the same result in whatever order the shapes
    // arrive.
    tool->Set("sSSW", 2.5);
    tool->Set("cShC", 1);
    tool->Set("cOve", rule);
    tool->SetImage("Image", source);
    const int before = hostkit::ThreadCount();
    hostkit::SetThreadCount(1);
    auto single = tool->RunImage();
    hostkit::SetThreadCount(0);
    auto all = tool->RunImage();
    hostkit::SetThreadCount(16);
    auto many = tool->RunImage();
    // The count must be restored on every path, or later tests run with 16 threads. An ASSERT
    // between the change and this line would return from the test early and skip it.
    hostkit::SetThreadCount(before);
    // Two empty images would compare equal, so the comparisons below mean something only if shapes
    // were drawn.
    EXPECT_FALSE(AllZero(*single));
    EXPECT_EQ(testing_support::FirstDifference(*single, *all), "") << "rule " << rule;
    EXPECT_EQ(testing_support::FirstDifference(*single, *many), "") << "rule " << rule;
  }
  // Multiply and Screen where no shapes overlap: cells of radius 0.015 on a grid of 0.04 (the
  // test below has shapes that overlap).
  for (int rule : {2, 3}) {
    auto tool = NewRasterize();
    tool->Set("sSiz", 0.02);
    tool->Set("0x6c676ec1", 30);
    tool->Set("cSHo", 0);
    tool->Set("sSSW", 0.75);
    tool->Set("cOve", rule);
    tool->SetImage("Image", source);
    const int before = hostkit::ThreadCount();
    hostkit::SetThreadCount(1);
    auto single = tool->RunImage();
    hostkit::SetThreadCount(16);
    auto many = tool->RunImage();
    hostkit::SetThreadCount(before);
    EXPECT_FALSE(AllZero(*single));
    EXPECT_EQ(testing_support::FirstDifference(*single, *many), "") << "rule " << rule;
  }
}

TEST(RasterizeThreads, LargeRotatedOverlappingShapesGiveTheSameBytesUnderEveryRule) {
  // Shapes of three times the cell size, turned against a rotated grid, overlap many rows of
  // their neighbours; Multiply and Screen depend on the order in which those arrive, so this
  // is where threads that race show.
  auto source = MakeNoise(200, 150, 11);
  // The absolute difference depends on order: 1, 2, 4 applied in turn to 0 end at 3, but 4, 2, 1
  // end at 1. Screen depends on it only through the rounding at each step.
  const struct {
    const char* what;
    int rule, shape;
    double size, angle;
  } cases[] = {
      {"Multiply, circles", 2, 0, 0.05, 30}, {"Screen, circles", 3, 0, 0.05, 30},
      {"Multiply, boxes", 2, 1, 0.03, 75},   {"Screen, diamonds", 3, 2, 0.04, 140},
      {"Maximum, boxes", 0, 1, 0.03, 75},    {"Add, diamonds", 1, 2, 0.04, 140},
  };
  for (const auto& c : cases) {
    auto tool = NewRasterize();
    tool->SetPoint("0x746e65c3", 0.45, 0.55);
    tool->Set("sSiz", c.size);
    tool->Set("0x6c676ec1", c.angle);
    tool->Set("cSha", c.shape);
    tool->Set("cSHo", 0);
    tool->Set("cAnS", 0);
    tool->Set("cAnB", 20);
    tool->Set("cAnW", 110);
    // Equal sizes for black and white keep every shape at full size whatever the noise is, while
    // the separate angles above let the rotation vary from cell to cell.
    tool->Set("sSSB", 3);
    tool->Set("sSSW", 3);
    tool->Set("cShC", 1);
    tool->Set("cOve", c.rule);
    tool->SetImage("Image", source);
    const int before = hostkit::ThreadCount();
    hostkit::SetThreadCount(1);
    auto single = tool->RunImage();
    EXPECT_FALSE(AllZero(*single)) << c.what;
    hostkit::SetThreadCount(16);
    // A race need not show in one run, so the run on 16 threads is repeated. The first difference
    // ends only this inner loop, so the thread count is still restored below.
    for (int run = 0; run < 20; ++run) {
      auto many = tool->RunImage();
      const std::string difference = testing_support::FirstDifference(*single, *many);
      EXPECT_EQ(difference, "") << c.what << ", run " << run;
      if (!difference.empty()) break;
    }
    hostkit::SetThreadCount(before);
  }
}

TEST(RasterizeEdges, DegenerateSettingsGiveDefinedResults) {
  auto drawn = WhiteGrid()->RunImage();
  // Each case changes one input of WhiteGrid. The grid step comes from Size, so 0 or less leaves
  // no usable step. An unknown overlap rule leaves the output as it started, all 0, which is why
  // it counts as empty.
  const struct {
    const char* what;
    const char* input;
    double value;
    bool empty;       // the output stays all 0
    bool sameAsGrid;  // or equals the plain grid's output
  } cases[] = {
      {"Size 0", "sSiz", 0.0, true, false},
      {"negative size", "sSiz", -0.1, true, false},
      {"Aspect 0", "sAsp", 0.0, true, false},
      {"Size white 0", "sSSW", 0.0, true, false},
      {"a Sub-Pixel below the list is one sample", "cSub", -7.0, false, true},
      {"an unknown shape type draws nothing", "cSha", 9.0, true, false},
      {"an unknown overlap rule changes nothing", "cOve", 6.0, true, false},
  };
  for (const auto& c : cases) {
    auto tool = WhiteGrid();
    tool->Set(c.input, c.value);
    auto out = tool->RunImage();
    ASSERT_NE(out, nullptr) << c.what;
    if (c.empty) {
      EXPECT_TRUE(AllZero(*out)) << c.what;
    }
    if (c.sameAsGrid) {
      EXPECT_EQ(testing_support::FirstDifference(*out, *drawn), "") << c.what;
    }
  }
  // A Sub-Pixel past the list samples 5 × 5, not more.
  auto five = WhiteGrid();
  // A value of n samples (n + 1) × (n + 1) points: 0 gives one, 1 gives 2 × 2, and 4, the last
  // entry, gives 5 × 5.
  five->Set("cSub", 4);
  auto past = WhiteGrid();
  past->Set("cSub", 1e9);
  EXPECT_EQ(testing_support::FirstDifference(*past->RunImage(), *five->RunImage()), "");

  // One-pixel and empty images: no span to divide by.
  for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 7}, std::pair{0, 0}, std::pair{5, 0}}) {
    auto tool = NewRasterize();
    tool->SetImage("Image", Flat(w, h, 65535));
    auto out = tool->RunImage();
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->Width(), w);
    if (w == 1 && h == 1) {
      EXPECT_EQ(At(*out, 0, 0).Red, 65535);
    }
  }
}

TEST(RasterizeChanges, LocksAndColourModeShowHideAndRelabel) {
  auto tool = NewRasterize();
  // With Keep horizontal on by default, the shape angle has no use, and its lock and values are
  // hidden.
  EXPECT_FALSE(tool->In("cAnS").Visible());
  EXPECT_FALSE(tool->In("cAnB").Visible());
  EXPECT_FALSE(tool->In("cAsW").Visible());
  tool->Set("cSHo", 0);
  EXPECT_TRUE(tool->In("cAnS").Visible());
  EXPECT_TRUE(tool->In("cAnB").Visible());
  tool->Set("cAnS", 0);
  EXPECT_TRUE(tool->In("cAnW").Visible());
  EXPECT_EQ(tool->In("cAnB").ShownLabel(), "Angle black");
  // With the lock on, cAnB serves black and white alike, so it drops "black" from its label and
  // cAnW disappears.
  tool->Set("cAnS", 1);
  EXPECT_FALSE(tool->In("cAnW").Visible());
  EXPECT_EQ(tool->In("cAnB").ShownLabel(), "Angle");
  // Unlocks again first, so that cAnW is visible and the next step has something to hide.
  tool->Set("cAnS", 0);
  tool->Set("cSHo", 1);
  EXPECT_FALSE(tool->In("cAnS").Visible());
  EXPECT_FALSE(tool->In("cAnB").Visible());
  EXPECT_FALSE(tool->In("cAnW").Visible());

  tool->Set("cAsS", 0);
  EXPECT_TRUE(tool->In("cAsW").Visible());
  EXPECT_EQ(tool->In("cAsB").Caption(), "Aspect black");
  tool->Set("cAsS", 1);
  EXPECT_FALSE(tool->In("cAsW").Visible());
  EXPECT_EQ(tool->In("cAsB").Caption(), "Aspect");
  // For the aspect only Caption follows the lock; ShownLabel keeps "Aspect black". For the angle
  // above it is ShownLabel that changes.
  EXPECT_EQ(tool->In("cAsB").ShownLabel(), "Aspect black");

  // Ends on 0 so that the colour inputs are seen coming back after being hidden, not only going
  // away.
  for (double mode : {1.0, 2.0, 0.0}) {
    tool->Set("cShC", mode);
    EXPECT_EQ(tool->In("TLRd").Visible(), mode == 0.0) << mode;
  }
}

TEST(RasterizeDeclarations, InputsInOrderAndSaveRoundTrip) {
  auto tool = NewRasterize();
  const uint32_t ids[] = {
      FourCC("Idnt"), FourCC("cCha"), 0x746e65c3,     FourCC("sSiz"), 0x6c676ec1,
      FourCC("sAsp"), FourCC("cSub"), FourCC("cSha"), FourCC("sSSB"), FourCC("sSSW"),
      FourCC("cSHo"), FourCC("cAnS"), FourCC("cAnB"), FourCC("cAnW"), FourCC("cAsS"),
      FourCC("cAsB"), FourCC("cAsW"), FourCC("cShC"), FourCC("TLRd"), FourCC("TLGn"),
      FourCC("TLBl"), FourCC("TLAl"), FourCC("cOve"), ID_Image1,      ID_Image2};
  const auto& inputs = tool->Op().Inputs();
  // Must stop the test on a mismatch, since the loop below indexes ids by the number of inputs.
  ASSERT_EQ(inputs.size(), std::size(ids));
  for (size_t i = 0; i < inputs.size(); ++i) EXPECT_EQ(inputs[i]->ID(), ids[i]) << i;
  const Input& angle = tool->In("0x6c676ec1");
  // Compares addresses: the angle control must refer to this tool's own centre and size inputs,
  // not to equal copies.
  EXPECT_EQ(angle.Declaration().GetPointer(INP_Bound0, nullptr), &tool->In("0x746e65c3"));
  EXPECT_EQ(angle.Declaration().GetPointer(INP_Bound0 + 1, nullptr), &tool->In("sSiz"));
  EXPECT_EQ(angle.Declaration().GetLong(INP_Steps, 0), 3601);
  EXPECT_EQ(angle.Declaration().GetLong(INP_Option0, 0), 451);
  EXPECT_TRUE(tool->In("0x02706ec9").IsOptional());
  EXPECT_EQ(tool->In("cCha").Items().size(), 5u);
  EXPECT_EQ(tool->In("cSub").DefaultValue, 1.0);
  EXPECT_EQ(tool->Op().Pages(), (std::vector<std::string>{"Raster", "Shape", "Color"}));

  // Moves two inputs off their defaults so that the round trip has something to lose. Unlocking
  // the aspect also makes cAsW visible.
  tool->Set("cAsS", 0);
  tool->Set("sSiz", 0.05);
  const std::vector<uint8_t> bytes = tool->Save();
  uint32_t first;
  // Copies the bytes out because the buffer holds uint8_t and need not be aligned for a uint32_t;
  // the ID is read in the machine's own byte order.
  std::memcpy(&first, bytes.data(), 4);
  EXPECT_EQ(first, kRasterizeId);
  EXPECT_EQ(std::string(bytes.end() - 4, bytes.end()), "EndC");
  auto again = hostkit::ToolDriver::Load(bytes);
  // Saving the loaded tool must give identical bytes, so a value dropped or altered while loading
  // shows here.
  EXPECT_EQ(again->Save(), bytes);
  // Loading must also bring back the visibility that follows from cAsS, not just the stored value.
  EXPECT_TRUE(again->In("cAsW").Visible());
}
