// Analyzer: every pixel of the histogram image against a direct count in this file, on odd
// sizes, sample fractions and widths; the values the definition leaves open (sizes and
// fractions below 1, an image without pixels); declarations and threads (docs/measure.md).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "TestSupport.h"

using testing_support::ExpectDeclared;
using testing_support::FirstDifference;
using testing_support::MakeImage;
using testing_support::MakeNoise;
using testing_support::MakeScene;
using testing_support::Plugins;
using testing_support::Rgb;

namespace {

constexpr uint32_t kAnalyzerId = 0x802a003c;
constexpr double kUnit = 0.000015259021896696422;

std::unique_ptr<hostkit::ToolDriver> NewAnalyzer() {
  Plugins();
  return std::make_unique<hostkit::ToolDriver>(kAnalyzerId);
}

// The histogram transcribed: counts of every F-th row, bar tops, lit pixels below the tops.
// `bins`, `rows` and `step` are the values the tool uses after holding them to its ranges.
std::shared_ptr<Image> Histogram(const Image& source, int32_t bins, int32_t rows, int32_t step,
                                 double scale) {
  std::vector<int64_t> counts[4];  // red, green, blue, alpha
  for (auto& c : counts) c.assign(size_t(bins), 0);
  const double binScale = bins * kUnit;
  for (int32_t a = 0; a < source.Height() / step; ++a)
    for (int32_t x = 0; x < source.Width(); ++x) {
      Pixel p;
      source.GetPixel(x, a * step, p);
      const int32_t values[4] = {p.Red, p.Green, p.Blue, p.Alpha};
      for (int c = 0; c < 4; ++c)
        ++counts[c][size_t(std::min(int32_t(values[c] * binScale), bins - 1))];
    }
  const double pixels = double(source.Width()) * source.Height();
  const double barScale = pixels > 0 ? rows * double(step) * 100.0 * scale / pixels : 0.0;
  return MakeImage(bins, rows, [&](int32_t x, int32_t y) {
    int32_t lit[4];
    for (int c = 0; c < 4; ++c) {
      const int64_t top = int64_t(rows - barScale * double(counts[c][size_t(x)]));
      lit[c] = y > top ? 65535 : 0;
    }
    return Rgb(lit[0], lit[1], lit[2], lit[3]);
  });
}

std::unique_ptr<Image> Analyze(const std::shared_ptr<Image>& source, double width, double height,
                               double fraction, double scale) {
  auto analyzer = NewAnalyzer();
  // The declared limits hold typed values; a connection may deliver any value.
  for (const char* id : {"AnWi", "AnHe", "AnSc", "AnFr"}) analyzer->In(id).LimitMax.reset();
  analyzer->Set("AnWi", width);
  analyzer->Set("AnHe", height);
  analyzer->Set("AnFr", fraction);
  analyzer->Set("AnSc", scale);
  analyzer->SetImage("Image", source);
  return analyzer->RunImage();
}

}  // namespace

TEST(AnalyzerDeclarations, InputsInOrderOnTheirPages) {
  auto analyzer = NewAnalyzer();
  const auto& in = analyzer->Op().Inputs();
  ASSERT_EQ(in.size(), 7u);
  EXPECT_EQ(in[0]->ID(), FourCC("Idnt"));
  ExpectDeclared(*in[1], "Width", "AnWi", CTRL_Slider, 256.0);
  ExpectDeclared(*in[2], "Height", "AnHe", CTRL_Slider, 256.0);
  ExpectDeclared(*in[3], "Type", "Type", CTRL_ComboBox, 0.0);
  ExpectDeclared(*in[4], "Vertical scale", "AnSc", CTRL_Slider, 1.0);
  ExpectDeclared(*in[5], "Sample fraction (one out of ...)", "AnFr", CTRL_Slider, 10.0);
  EXPECT_EQ(in[6]->Name(), "Image");
  EXPECT_EQ(in[6]->ID(), ID_Image1);
  EXPECT_EQ(in[6]->Type(), TYPE_Image);
  EXPECT_FALSE(in[6]->IsOptional());
  EXPECT_EQ(analyzer->Op().Pages(), (std::vector<std::string>{"Image", "Type"}));
  EXPECT_EQ(in[1]->Page(), 0);
  EXPECT_EQ(in[2]->Page(), 0);
  for (size_t i = 3; i <= 6; ++i) EXPECT_EQ(in[i]->Page(), 1) << in[i]->Name();
  for (size_t i : {1, 2}) {
    EXPECT_EQ(in[i]->ShownMin, 2.0);
    EXPECT_EQ(in[i]->LimitMax, 1000.0);
    EXPECT_TRUE(in[i]->IsInteger());
  }
  EXPECT_EQ(in[3]->Items(), std::vector<std::string>{"Histogram"});
  EXPECT_EQ(in[4]->ShownMin, 0.0);
  EXPECT_EQ(in[4]->LimitMax, 2.0);
  EXPECT_EQ(in[5]->ShownMin, 1.0);
  EXPECT_EQ(in[5]->LimitMax, 50.0);
  EXPECT_TRUE(in[5]->IsInteger());
  ASSERT_EQ(analyzer->Op().Outputs().size(), 1u);
  EXPECT_EQ(analyzer->Op().Outputs()[0]->Type(), TYPE_Image);
  EXPECT_NE(dynamic_cast<SourceOperator*>(&analyzer->Op()), nullptr);
  EXPECT_EQ(FindClass(kAnalyzerId)->Tags().GetLong(REG_SourceFlag, 0), 1);
}

// The bar scale is chosen near one row per counted pixel where the limits allow, so that a
// count off by one shows in the picture.
TEST(AnalyzerCounts, EveryPixelAgainstADirectCount) {
  const struct {
    const char* what;
    int32_t sourceWidth, sourceHeight;
    double width, height, fraction;
  } cases[] = {
      {"every row, 256 bins", 37, 23, 256, 1000, 1},
      {"every 3rd row of an odd size", 61, 47, 256, 1000, 3},
      {"the default tenth", 129, 101, 256, 800, 10},
      {"one bin", 17, 9, 1, 300, 1},
      {"three bins", 33, 19, 3, 1000, 2},
      {"17 bins", 33, 19, 17, 1000, 1},
      {"1000 bins", 45, 31, 1000, 500, 1},
      {"one source pixel", 1, 1, 256, 10, 1},
      {"one source column", 1, 57, 9, 200, 4},
      {"a fraction that leaves the last rows out", 20, 29, 64, 600, 7},
      {"a fraction equal to the height counts row 0", 20, 29, 64, 600, 29},
  };
  for (const auto& c : cases) {
    for (const uint32_t seed : {1u, 2u}) {
      auto source = seed == 1 ? MakeNoise(c.sourceWidth, c.sourceHeight, 3)
                              : MakeScene(c.sourceWidth, c.sourceHeight, 4);
      const double pixels = double(c.sourceWidth) * c.sourceHeight;
      const double scale = std::min(2.0, pixels / (c.height * c.fraction * 100.0));
      const auto expected =
          Histogram(*source, int32_t(c.width), int32_t(c.height), int32_t(c.fraction), scale);
      const auto got = Analyze(source, c.width, c.height, c.fraction, scale);
      ASSERT_NE(got, nullptr) << c.what;
      EXPECT_EQ(FirstDifference(*got, *expected), "") << c.what << ", seed " << seed;
      EXPECT_EQ(got->XAspect, 1.0);
      EXPECT_EQ(got->YAspect, 1.0);
    }
  }
}

TEST(AnalyzerCounts, UniformMidGreyFillsOneBinPerChannel) {
  auto grey = MakeImage(64, 40, [](int32_t, int32_t) { return Rgb(32768, 32768, 32768); });
  auto got = Analyze(grey, 256, 256, 10, 1);
  ASSERT_NE(got, nullptr);
  for (int32_t y = 0; y < 256; ++y)
    for (int32_t x = 0; x < 256; ++x) {
      Pixel p;
      got->GetPixel(x, y, p);
      const int32_t colour = x == 128 ? 65535 : 0, alpha = x == 255 ? 65535 : 0;
      ASSERT_EQ(p.Red, colour) << x << "," << y;
      ASSERT_EQ(p.Green, colour) << x << "," << y;
      ASSERT_EQ(p.Blue, colour) << x << "," << y;
      ASSERT_EQ(p.Alpha, alpha) << x << "," << y;
    }
}

TEST(AnalyzerCounts, SaturatedValuesCountInTheLastBinAndLowBarsDrawNothing) {
  // Half the pixels full red, half black, counted whole: 100 rows at scale 0.01 over 100
  // pixels make one row of bar per pixel.
  auto halves = MakeImage(
      10, 10, [](int32_t x, int32_t) { return x < 5 ? Rgb(65535, 0, 0, 0) : Rgb(0, 0, 0, 0); });
  auto got = Analyze(halves, 4, 100, 1, 0.01);
  ASSERT_NE(got, nullptr);
  // Red: bin 3 (full) and bin 0 (black) hold 50 % each: 50 × 0.01 × 100 rows = 50 rows, top
  // 50, rows 51..99 lit. Green, blue and alpha: bin 0 holds all: top 0, rows 1..99.
  for (int32_t y = 0; y < 100; ++y) {
    Pixel first, last, middle;
    got->GetPixel(0, y, first);
    got->GetPixel(3, y, last);
    got->GetPixel(1, y, middle);
    EXPECT_EQ(last.Red, y > 50 ? 65535 : 0) << y;
    EXPECT_EQ(first.Red, y > 50 ? 65535 : 0) << y;
    EXPECT_EQ(first.Green, y > 0 ? 65535 : 0) << y;
    EXPECT_EQ(first.Alpha, y > 0 ? 65535 : 0) << y;
    EXPECT_EQ(last.Green, 0) << y;
    EXPECT_EQ(middle.Red, 0) << y;
  }
  // A bin whose top is H − 1 or more draws nothing: 1 pixel of 400 at scale 0.01 and 100
  // rows rises 0.25 rows, top 99.75 → 99.
  auto speck = MakeImage(20, 20, [](int32_t x, int32_t y) {
    return x == 0 && y == 0 ? Rgb(65535, 0, 0) : Rgb(0, 0, 0);
  });
  got = Analyze(speck, 4, 100, 1, 0.01);
  ASSERT_NE(got, nullptr);
  for (int32_t y = 0; y < 100; ++y) {
    Pixel p;
    got->GetPixel(3, y, p);
    EXPECT_EQ(p.Red, 0) << y;
  }
}

// What the definition leaves open: sizes below 1 keep one column or row, connected sizes above
// the limit are held to 1000, a fraction below 1 counts every row, a fraction beyond the
// height counts none, an image without pixels shows no bar.
TEST(AnalyzerOpenValues, SizesAndFractionsOutsideTheirRanges) {
  auto source = MakeNoise(23, 17, 8);
  const struct {
    const char* what;
    double width, height, fraction;
    int32_t bins, rows, step;  // as the tool takes them; step 0: nothing counted
  } cases[] = {
      {"width 0 keeps one column", 0, 50, 1, 1, 50, 1},
      {"a negative width keeps one column", -7, 50, 1, 1, 50, 1},
      {"width 1.9 truncates to 1", 1.9, 50, 1, 1, 50, 1},
      {"height 0 keeps one row", 16, 0, 1, 16, 1, 1},
      {"a width that is not a number is the default 256", std::nan(""), 20, 1, 256, 20, 1},
      {"a connected width beyond the limit is 1000", 5000, 20, 1, 1000, 20, 1},
      {"fraction 0 counts every row", 16, 60, 0, 16, 60, 1},
      {"a negative fraction counts every row", 16, 60, -3, 16, 60, 1},
      {"fraction 0.5 counts every row", 16, 60, 0.5, 16, 60, 1},
      {"a fraction beyond the height counts nothing", 16, 60, 18, 16, 60, 18},
      {"a huge fraction counts nothing", 16, 60, 1e12, 16, 60, 2147483647},
  };
  for (const auto& c : cases) {
    const auto got = Analyze(source, c.width, c.height, c.fraction, 0.5);
    ASSERT_NE(got, nullptr) << c.what;
    EXPECT_EQ(FirstDifference(*got, *Histogram(*source, c.bins, c.rows, c.step, 0.5)), "")
        << c.what;
  }
  // Nothing counted: every column empty.
  const auto none = Analyze(source, 16, 60, 18, 0.5);
  for (int32_t y = 0; y < 60; ++y)
    for (int32_t x = 0; x < 16; ++x) {
      Pixel p;
      none->GetPixel(x, y, p);
      ASSERT_EQ(p.Red | p.Green | p.Blue | p.Alpha, 0) << x << "," << y;
    }
  for (const auto& empty : {std::make_shared<Image>(0, 9), std::make_shared<Image>(9, 0)}) {
    const auto got = Analyze(empty, 8, 8, 1, 1);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->Width(), 8);
    EXPECT_EQ(FirstDifference(*got, *Histogram(*empty, 8, 8, 1, 1)), "");
  }
}

TEST(AnalyzerProcess, NoImageGivesNoOutputAndTheFlowSizeIsNotUsed) {
  auto analyzer = NewAnalyzer();
  EXPECT_EQ(analyzer->RunImage(), nullptr);
  analyzer->Set("SrcW", 64);
  analyzer->Set("SrcH", 32);
  analyzer->Set("AnWi", 40);
  analyzer->Set("AnHe", 30);
  analyzer->SetImage("Image", MakeNoise(10, 10));
  auto& source = static_cast<SourceOperator&>(analyzer->Op());
  source.ProxyDivisor = 2;
  source.FieldFlag = 1;
  source.FieldParity = 0;
  const auto got = analyzer->RunImage();
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->Width(), 40);
  EXPECT_EQ(got->Height(), 30);
  EXPECT_EQ(got->YAspect, 1.0);
  EXPECT_EQ(got->Attributes.Find(IMG_FullWidth), nullptr);
  EXPECT_EQ(got->Attributes.Find(IMG_FieldDominance), nullptr);
  EXPECT_EQ(source.FieldFlag, 0);
}

TEST(AnalyzerThreads, OneThreadGivesTheSameBytesAsAll) {
  for (const double fraction : {1.0, 3.0, 10.0}) {
    auto analyzer = NewAnalyzer();
    analyzer->Set("AnFr", fraction);
    analyzer->Set("AnSc", 2.0);
    analyzer->SetImage("Image", MakeScene(641, 363, 5));
    EXPECT_EQ(testing_support::OneThreadVersusMany(*analyzer), "") << fraction;
  }
}
