#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "TestSupport.h"

using testing_support::At;
using testing_support::FirstDifference;
using testing_support::MakeImage;
using testing_support::MakeNoise;
using testing_support::Plugins;
using testing_support::Rgb;

namespace {

constexpr uint32_t kSmearId = 0x802a0015;
const char* const kBoxes[4] = {"0x684364d2", "0x68436ec7", "0x68436cc2", "0x68436cc1"};

std::unique_ptr<hostkit::ToolDriver> NewSmear() {
  Plugins();
  return std::make_unique<hostkit::ToolDriver>(kSmearId);
}

void SetCurve(hostkit::ToolDriver& tool, std::vector<uint16_t> entries) {
  Lut curve(std::move(entries));
  tool.In("Shap").SetValue(&curve, 0.0);
}

std::shared_ptr<Image> Flat(int32_t width, int32_t height, int32_t value) {
  return MakeImage(width, height,
                   [&](int32_t, int32_t) { return Rgb(value, value, value, value); });
}

// One setting of the tool, as its inputs are given.
struct SmearCase {
  const char* what;
  double direction = 0.0;
  double length = 0.1;
  double normalize = 1.0;
  double channels[4] = {1, 1, 1, 1};  // red, green, blue, alpha
  std::vector<uint16_t> curve = {};
};

void Apply(hostkit::ToolDriver& tool, const SmearCase& c) {
  tool.Set("SmDi", c.direction);
  tool.Set("SmLe", c.length);
  tool.Set("SmNo", c.normalize);
  for (int i = 0; i < 4; ++i) tool.Set(kBoxes[i], c.channels[i]);
  if (!c.curve.empty()) SetCurve(tool, c.curve);
}

// The weights as the tool's page defines them: the trail Lp = L × W and the tap count
// n = trunc(ceil(|Lp| + 1)) in single precision; the curve read from its last entry towards
// its first at steps of (Q - 1) / n (in double), or the straight falloff (|Lp| + 1) - i; then
// scaled by N / sum in single precision. Empty when the weights add up to 0.
std::vector<float> DefinedWeights(const SmearCase& c, int32_t width) {
  const float length = float(std::clamp(c.length, -0.5, 0.5));
  const float total = float(std::clamp(c.normalize, -5.0, 5.0));
  const float lp = length * float(width);
  const int n = int(std::ceil(std::fabs(lp) + 1.0f));
  std::vector<float> w(static_cast<size_t>(n));
  const size_t q = c.curve.size();
  for (int i = 0; i < n; ++i) {
    if (q) {
      const double step = double(q - 1) / double(n);
      const int k = int(double(q - 1) - double(i) * step);
      w[size_t(i)] = float(c.curve.at(size_t(k))) / float(q);
    } else {
      w[size_t(i)] = (std::fabs(lp) + 1.0f) - float(i);
    }
  }
  float sum = 0.0f;
  for (float v : w) sum += v;
  if (sum == 0.0f) return {};
  for (float& v : w) v = total * (v * (1.0f / sum));
  return w;
}

// The whole output as defined: per pixel and channel a double sum of weight × channel over the
// taps that stay on the image, in tap order, then truncated after holding it to 0..65535.
std::unique_ptr<Image> DefinedSmear(const SmearCase& c, const Image& source) {
  const int32_t width = source.Width(), height = source.Height();
  auto out = std::make_unique<Image>(width, height);
  const std::vector<float> w = DefinedWeights(c, width);
  const bool identity =
      c.length == 0.0 || w.empty() ||
      !(int(c.channels[0]) || int(c.channels[1]) || int(c.channels[2]) || int(c.channels[3]));
  const bool vertical = int(c.direction + 0.5) != 0;
  const float lp = float(std::clamp(c.length, -0.5, 0.5)) * float(width);
  const int n = int(w.size());
  for (int32_t j = 0; j < height; ++j)
    for (int32_t x = 0; x < width; ++x) {
      Pixel p = At(source, x, j);
      if (!identity) {
        int taps;
        if (!vertical)
          taps = lp > 0 ? std::min(n, x + 1) : std::min(n, width - x);
        else
          taps = lp > 0 ? std::min(n, j + 1) : std::min(n, height - j);
        double sum[4] = {0, 0, 0, 0};  // red, green, blue, alpha
        for (int i = 0; i < taps; ++i) {
          int32_t tx = x, ty = j;
          if (!vertical)
            tx = lp > 0 ? x - i : x + i;
          else
            ty = lp > 0 ? j - i : j + i;
          const Pixel t = At(source, tx, ty);
          sum[0] += double(w[size_t(i)]) * double(uint32_t(t.Red));
          sum[1] += double(w[size_t(i)]) * double(uint32_t(t.Green));
          sum[2] += double(w[size_t(i)]) * double(uint32_t(t.Blue));
          sum[3] += double(w[size_t(i)]) * double(uint32_t(t.Alpha));
        }
        int32_t* channel[4] = {&p.Red, &p.Green, &p.Blue, &p.Alpha};
        for (int ch = 0; ch < 4; ++ch)
          if (int(c.channels[ch])) *channel[ch] = int32_t(std::clamp(sum[ch], 0.0, 65535.0));
      }
      out->PutPixel(x, j, p);
    }
  return out;
}

std::vector<uint16_t> Ramp(size_t count, uint16_t from, uint16_t to) {
  std::vector<uint16_t> table(count);
  for (size_t i = 0; i < count; ++i)
    table[i] =
        uint16_t(from + (double(to) - from) * double(i) / double(std::max<size_t>(1, count - 1)));
  return table;
}

}  // namespace

// Every pixel against the definition, on widths that end a group of eight pixels early, late
// and at one pixel, in both directions and with both signs, with and without curves.
TEST(SmearDefinition, EveryPixelIsTheWeightedSumOfItsTrail) {
  std::vector<SmearCase> cases;
  cases.push_back({"defaults"});
  cases.push_back({"long trail to the left", 0, 0.5});
  cases.push_back({"trail to the right, brightened", 0, -0.45, 2.5});
  cases.push_back({"vertical from above", 1, 0.3});
  cases.push_back({"vertical from below, darkened", 1, -0.5, 0.6});
  cases.push_back({"direction 0.5 counts as vertical", 0.5, 0.35});
  cases.push_back({"direction 0.49 counts as horizontal", 0.49, 0.35});
  cases.push_back({"red and alpha only", 0, 0.4, 1.0, {1, 0, 0, 1}});
  cases.push_back({"green and blue only, vertical", 1, -0.3, 1.7, {0, 1, 1, 0}});
  cases.push_back({"normalize 0 clears the replaced channels", 0, 0.2, 0.0});
  cases.push_back({"a negative normalize clears them too", 1, 0.2, -1.5});
  {
    SmearCase c{"a rising 256-entry curve", 0, 0.4};
    c.curve = Ramp(256, 0, 65535);
    cases.push_back(c);
  }
  {
    SmearCase c{"a falling 65536-entry curve, vertical, to below", 1, -0.4, 1.3};
    c.curve = Ramp(65536, 65535, 1);
    cases.push_back(c);
  }
  {
    SmearCase c{"a three-entry curve read many times", 0, -0.5};
    c.curve = {4000, 65535, 20};
    cases.push_back(c);
  }
  {
    SmearCase c{"a one-entry curve weighs every tap alike", 1, 0.5, 1.0, {1, 1, 0, 1}};
    c.curve = {777};
    cases.push_back(c);
  }
  const int32_t widths[] = {1, 3, 4, 5, 8, 9, 17, 40};
  for (const SmearCase& c : cases)
    for (int32_t width : widths)
      for (int32_t height : {1, 6, 11}) {
        auto source = MakeNoise(width, height, uint32_t(width * 31 + height));
        auto tool = NewSmear();
        Apply(*tool, c);
        tool->SetImage("Image", source);
        auto out = tool->RunImage();
        ASSERT_NE(out, nullptr) << c.what;
        EXPECT_EQ(FirstDifference(*out, *DefinedSmear(c, *source)), "")
            << c.what << " on " << width << " x " << height;
      }
}

// The straight falloff is worked out through an estimate that is summed tap by tap only where
// it lands next to a whole number; straight ramps (whose smear is often exactly whole), flat
// stretches, steps and grain reach every way out of it. Every pixel must still be the sum as
// defined.
TEST(SmearDefinition, StraightFalloffOnRampsFlatsAndGrainIsTheDefinedSum) {
  const int32_t width = 301, height = 9;
  const struct {
    const char* what;
    std::function<Pixel(int32_t, int32_t)> fill;
  } images[] = {
      {"ramps",
       [](int32_t x, int32_t y) {
         return Rgb(x * 97 % 65536, y * 6000, (x * 200 + y * 7) % 65536, 65535 - x * 100);
       }},
      {"flat stretches and steps",
       [](int32_t x, int32_t y) {
         const int32_t step = (x / 60) * 9000 + y;
         return Rgb(step, 20000, x < 150 ? 65535 : 0, (x / 7) % 2 ? 40000 : 40001);
       }},
      {"grain",
       [](int32_t x, int32_t y) {
         const int32_t grain = int32_t((uint32_t(x * 2654435761u) ^ uint32_t(y * 40503u)) % 512);
         return Rgb(30000 + x * 90 + grain, 50000 - grain * 3, grain * 100, 65535 - grain);
       }},
  };
  const struct {
    double direction, length, normalize;
  } settings[] = {{0, 0.5, 1.0},   {0, -0.5, 2.5}, {0, 0.17, 5.0}, {1, 0.3, 1.0},
                  {1, -0.45, 0.7}, {0, 0.4, -0.5}, {1, 0.2, 0.0}};
  for (const auto& image : images) {
    auto source = MakeImage(width, height, image.fill);
    auto tall = MakeImage(height, width, [&](int32_t x, int32_t y) { return image.fill(y, x); });
    for (const auto& s : settings) {
      SmearCase c{image.what, s.direction, s.length, s.normalize};
      // Vertical smears run down the tall copy, whose columns are the rows of the wide one;
      // the trail there is measured in its (short) width, so the length is scaled up.
      const bool vertical = s.direction != 0.0;
      if (vertical) c.length = std::clamp(s.length * 20.0, -0.5, 0.5);
      const auto& picture = vertical ? tall : source;
      auto tool = NewSmear();
      Apply(*tool, c);
      tool->SetImage("Image", picture);
      auto out = tool->RunImage();
      ASSERT_NE(out, nullptr);
      EXPECT_EQ(FirstDifference(*out, *DefinedSmear(c, *picture)), "")
          << image.what << ", direction " << s.direction << ", length " << c.length
          << ", normalize " << s.normalize;
    }
  }
}

TEST(SmearFlat, NormalizeScalesAFlatImageAwayFromTheEdges) {
  // Away from the edge every pixel adds all n taps: the weights sum to Normalize up to single
  // precision, so the result is the scaled value or one below it (truncation).
  const struct {
    const char* what;
    double normalize;
    int32_t value, expected;
  } cases[] = {
      {"Normalize 1 leaves grey unchanged", 1.0, 20000, 20000},
      {"Normalize 1 leaves white unchanged", 1.0, 65535, 65535},
      {"Normalize 2 doubles grey", 2.0, 20000, 40000},
      {"Normalize 2 clamps white", 2.0, 65535, 65535},
      {"Normalize 0.5 halves grey", 0.5, 20000, 10000},
  };
  for (const auto& c : cases)
    for (double direction : {0.0, 1.0}) {
      auto tool = NewSmear();
      tool->Set("SmNo", c.normalize);
      tool->Set("SmDi", direction);
      tool->SetImage("Image", Flat(60, 60, c.value));
      auto out = tool->RunImage();
      // Length 0.1 of 60 pixels: n = 7 taps, so from index 6 on every pixel has all of them.
      for (int32_t j = 0; j < 60; ++j)
        for (int32_t x = 0; x < 60; ++x) {
          if ((direction == 0.0 ? x : j) < 6) continue;
          const Pixel p = At(*out, x, j);
          for (int32_t v : {p.Red, p.Green, p.Blue, p.Alpha}) {
            EXPECT_LE(v, c.expected) << c.what << " at " << x << ", " << j;
            EXPECT_GE(v, c.expected == 65535 ? 65535 : c.expected - 1)
                << c.what << " at " << x << ", " << j;
          }
        }
    }
}

TEST(SmearFlat, TheTrailRunsOutOfPixelsAtTheEdgeItPointsTo) {
  // On a flat image the sum near the edge covers fewer weights: it darkens towards the edge
  // the trail points to, rises over n - 1 pixels and is flat beyond them.
  const struct {
    const char* what;
    double direction, length;
    bool vertical, fromStart;  // darkened edge at index 0 (left, top) or at the far end
  } cases[] = {
      {"positive horizontal: the left edge", 0, 0.2, false, true},
      {"negative horizontal: the right edge", 0, -0.2, false, false},
      {"positive vertical: the top edge", 1, 0.2, true, true},
      {"negative vertical: the bottom edge", 1, -0.2, true, false},
  };
  const int32_t size = 50, taps = 11;  // 0.2 × 50 = 10 pixels: 11 taps
  for (const auto& c : cases) {
    auto tool = NewSmear();
    tool->Set("SmDi", c.direction);
    tool->Set("SmLe", c.length);
    tool->SetImage("Image", Flat(size, size, 40000));
    auto out = tool->RunImage();
    for (int32_t across = 0; across < size; across += 7) {
      std::vector<int32_t> line;
      for (int32_t along = 0; along < size; ++along) {
        const int32_t index = c.fromStart ? along : size - 1 - along;
        line.push_back(c.vertical ? At(*out, across, index).Green : At(*out, index, across).Green);
      }
      // line[0] is at the darkened edge: only tap 0 (the largest weight, 11 of 66) is summed.
      EXPECT_EQ(line[0], int32_t(40000.0 * (11.0f * (1.0f / 66.0f)))) << c.what;
      for (int32_t k = 1; k < taps; ++k) EXPECT_GT(line[size_t(k)], line[size_t(k - 1)]) << c.what;
      for (int32_t k = taps; k < size; ++k) EXPECT_EQ(line[size_t(k)], line[taps - 1]) << c.what;
    }
  }
}

TEST(SmearDirection, ADotIsDraggedAlongTheTrailAndNowhereElse) {
  // A white dot on opaque black: the pixels that gather it are those whose trail reaches it, n
  // of them on the dot's line; the tap count comes from the image width in both directions.
  const struct {
    const char* what;
    double direction, length;
    int32_t width, height, dotX, dotY;
    int32_t dx, dy;  // where the smeared dot goes, one step at a time
    int32_t taps;
  } cases[] = {
      {"positive length: to the right of the dot", 0, 0.25, 40, 9, 12, 4, 1, 0, 11},
      {"negative length: to the left of the dot", 0, -0.25, 40, 9, 30, 4, -1, 0, 11},
      // 20 wide and 60 high: 0.25 × 20 = 5 pixels, 6 taps, not the 16 the height would give.
      {"vertical, tall image: 6 taps from the width", 1, 0.25, 20, 60, 10, 30, 0, 1, 6},
      {"vertical to above, tall image", 1, -0.25, 20, 60, 10, 30, 0, -1, 6},
      // 60 wide and 20 high: 16 taps, more than fit above the dot.
      {"vertical, wide image: 16 taps, cut by the edge", 1, 0.25, 60, 20, 7, 8, 0, 1, 12},
  };
  for (const auto& c : cases) {
    auto tool = NewSmear();
    tool->Set("SmDi", c.direction);
    tool->Set("SmLe", c.length);
    tool->Set(kBoxes[3], 0.0);  // alpha is left alone
    tool->SetImage("Image", MakeImage(c.width, c.height, [&](int32_t x, int32_t y) {
                     const int32_t v = x == c.dotX && y == c.dotY ? 65535 : 0;
                     return Rgb(v, v, v, 65535);
                   }));
    auto out = tool->RunImage();
    int32_t lit = 0;
    for (int32_t y = 0; y < c.height; ++y)
      for (int32_t x = 0; x < c.width; ++x) {
        const int32_t steps = c.dx ? (x - c.dotX) * c.dx : (y - c.dotY) * c.dy;
        const bool onLine = c.dx ? y == c.dotY : x == c.dotX;
        const bool inTrail = onLine && steps >= 0 && steps < c.taps;
        const int32_t red = At(*out, x, y).Red;
        EXPECT_EQ(red > 0, inTrail) << c.what << " at " << x << ", " << y;
        EXPECT_EQ(At(*out, x, y).Alpha, 65535) << c.what;
        lit += red > 0;
      }
    EXPECT_EQ(lit, c.taps) << c.what;
  }
}

TEST(SmearIdentity, SettingsThatLeaveTheImageUnchanged) {
  const struct {
    const char* what;
    double length;
    double channels[4];
    std::vector<uint16_t> curve;
  } cases[] = {
      {"length 0", 0.0, {1, 1, 1, 1}, {}},
      {"every channel off", 0.3, {0, 0, 0, 0}, {}},
      {"check boxes of 0.9 are off", 0.3, {0.9, 0.9, 0.9, 0.9}, {}},
      {"a curve of zeros", 0.3, {1, 1, 1, 1}, {0, 0, 0, 0, 0, 0}},
      // 20 pixels at 0.05: one pixel, 2 taps, reading entries 4 and 2 of these five.
      {"a curve that is 0 wherever it is read", 0.05, {1, 1, 1, 1}, {9, 9, 0, 9, 0}},
  };
  auto source = MakeNoise(20, 7, 5);
  for (const auto& c : cases) {
    auto tool = NewSmear();
    tool->Set("SmLe", c.length);
    for (int i = 0; i < 4; ++i) tool->Set(kBoxes[i], c.channels[i]);
    if (!c.curve.empty()) SetCurve(*tool, c.curve);
    tool->SetImage("Image", source);
    auto out = tool->RunImage();
    ASSERT_NE(out, nullptr) << c.what;
    EXPECT_EQ(FirstDifference(*out, *source), "") << c.what;
  }
  // Non-zero at one entry that is read: tap 0 weighs 0, tap 1 everything, so each pixel takes
  // its left neighbour.
  auto tool = NewSmear();
  tool->Set("SmLe", 0.05);
  SetCurve(*tool, {9, 9, 5, 9, 0});
  tool->SetImage("Image", source);
  auto out = tool->RunImage();
  for (int32_t y = 0; y < 7; ++y)
    for (int32_t x = 1; x < 20; ++x)
      EXPECT_EQ(testing_support::Show(At(*out, x, y)),
                testing_support::Show(At(*source, x - 1, y)));
}

TEST(SmearValues, ValuesBeyondTheLimitsAreHeldAndNaNReadsTheDefault) {
  // Set applies the declared limits; values typed far outside them, or NaN, give the result of
  // the value they are held to.
  const struct {
    const char* what;
    const char* input;
    double value, same;
  } cases[] = {
      {"NaN length is the default 0.1", "SmLe", std::nan(""), 0.1},
      {"a huge length is 0.5", "SmLe", 1e300, 0.5},
      {"a huge negative length is -0.5", "SmLe", -1e300, -0.5},
      {"infinite normalize is 5", "SmNo", std::numeric_limits<double>::infinity(), 5.0},
      {"a huge negative normalize clears like -1", "SmNo", -1e300, -1.0},
      {"NaN normalize is the default 1", "SmNo", std::nan(""), 1.0},
      {"NaN direction is horizontal", "SmDi", std::nan(""), 0.0},
      {"a huge direction is vertical", "SmDi", 1e300, 1.0},
  };
  auto source = MakeNoise(23, 9, 2);
  for (const auto& c : cases) {
    auto typed = NewSmear();
    auto held = NewSmear();
    typed->Set("SmLe", 0.3);
    held->Set("SmLe", 0.3);
    typed->Set(c.input, c.value);
    held->Set(c.input, c.same);
    typed->SetImage("Image", source);
    held->SetImage("Image", source);
    auto a = typed->RunImage();
    auto b = held->RunImage();
    ASSERT_NE(a, nullptr) << c.what;
    EXPECT_EQ(FirstDifference(*a, *b), "") << c.what;
  }
}

TEST(SmearImages, EmptyImagesNoImageAndOneThreadVersusMany) {
  for (auto [w, h] : {std::pair{0, 3}, std::pair{5, 0}}) {
    for (double direction : {0.0, 1.0}) {
      auto tool = NewSmear();
      tool->Set("SmDi", direction);
      tool->SetImage("Image", std::make_shared<Image>(w, h));
      auto out = tool->RunImage();
      ASSERT_NE(out, nullptr);
      EXPECT_EQ(out->Width(), w);
      EXPECT_EQ(out->Height(), h);
    }
  }
  EXPECT_EQ(NewSmear()->RunImage(), nullptr);

  for (double direction : {0.0, 1.0})
    for (double length : {0.3, -0.2}) {
      auto tool = NewSmear();
      tool->Set("SmDi", direction);
      tool->Set("SmLe", length);
      tool->SetImage("Image", MakeNoise(197, 61));
      EXPECT_EQ(testing_support::OneThreadVersusMany(*tool), "")
          << "direction " << direction << ", length " << length;
    }
}

TEST(SmearDeclarations, InputsInOrderWithTheirControlsAndRanges) {
  auto tool = NewSmear();
  const auto& inputs = tool->Op().Inputs();
  const uint32_t ids[] = {FourCC("Idnt"),  ID_ChannelRed,  ID_ChannelGreen, ID_ChannelBlue,
                          ID_ChannelAlpha, FourCC("SmDi"), FourCC("SmLe"),  FourCC("SmNo"),
                          FourCC("Shap"),  ID_Image1};
  ASSERT_EQ(inputs.size(), std::size(ids));
  for (size_t i = 0; i < inputs.size(); ++i) EXPECT_EQ(inputs[i]->ID(), ids[i]) << i;
  const char* names[] = {"Red", "Green", "Blue", "Alpha"};
  for (int i = 0; i < 4; ++i) {
    testing_support::ExpectDeclared(tool->In(kBoxes[i]), names[i], kBoxes[i], CTRL_CheckBox, 1.0);
    EXPECT_EQ(tool->In(kBoxes[i]).Declaration().GetLong(INP_Width, 0), 4);
  }
  testing_support::ExpectDeclared(tool->In("SmDi"), "Direction", "SmDi", CTRL_ComboBox, 0.0);
  EXPECT_EQ(tool->In("SmDi").Items(), (std::vector<std::string>{"Horizontal", "Vertical"}));
  testing_support::ExpectDeclared(tool->In("SmLe"), "Length", "SmLe", CTRL_Slider, 0.1);
  EXPECT_EQ(tool->In("SmLe").LimitMin, -0.5);
  EXPECT_EQ(tool->In("SmLe").LimitMax, 0.5);
  testing_support::ExpectDeclared(tool->In("SmNo"), "Normalize", "SmNo", CTRL_Slider, 1.0);
  EXPECT_EQ(tool->In("SmNo").ShownMin, 0.0);
  EXPECT_FALSE(tool->In("SmNo").ShownMax.has_value());
  EXPECT_FALSE(tool->In("SmNo").LimitMin.has_value());
  EXPECT_EQ(tool->In("SmNo").LimitMax, 5.0);

  const Input& shape = tool->In("Shap");
  EXPECT_EQ(shape.Name(), "Shape");
  EXPECT_EQ(shape.Type(), TYPE_Lut);
  EXPECT_EQ(shape.Control(), CTRL_Spline);
  EXPECT_EQ(shape.ShownMin, 0.0);
  EXPECT_EQ(shape.ShownMax, 255.0);
  EXPECT_EQ(shape.LimitMin, 0.0);
  EXPECT_EQ(shape.LimitMax, 255.0);
  const TagList& tags = shape.Declaration();
  EXPECT_EQ(uint32_t(tags.GetLong(INP_SplineKind, 0)), FourCC("LtBz"));
  EXPECT_EQ(tags.GetLong(INP_Group, 0), 1);
  EXPECT_EQ(tags.GetLong(INP_Member, -1), 0);
  EXPECT_EQ(tags.GetLong(INP_Option1, 0), 0xff8f00);
  EXPECT_EQ(tags.GetLong(INP_Option2, 0), 1);

  EXPECT_EQ(tool->Op().Pages(), (std::vector<std::string>{"Smear", "Shape"}));
  EXPECT_EQ(shape.Page(), 1);
  const Registry* reg = tool->Op().GetRegistry();
  EXPECT_STREQ(reg->ClassName(), "OW_Smear");
  EXPECT_STREQ(reg->Tags().GetString(REG_DisplayName, ""), "Smear");
  EXPECT_STREQ(reg->Tags().GetString(REG_ShortName, ""), "Sme");
  EXPECT_STREQ(reg->Tags().GetString(REG_Description, ""), "Smears the image horizontally");
  EXPECT_EQ(reg->Tags().GetLong(REG_Bitmap, 0), 16000);
}

TEST(SmearChanges, TheBaseHandlerLeavesEveryInputShown) {
  auto tool = NewSmear();
  tool->Set("SmDi", 1.0);
  tool->Set("SmLe", -0.2);
  SetCurve(*tool, {1, 2, 3});
  for (const auto& input : tool->Op().Inputs()) EXPECT_TRUE(input->Visible()) << input->Name();
}

TEST(SmearSave, ReloadKeepsTheCurveAndGivesTheSameImage) {
  auto tool = NewSmear();
  tool->Set("SmLe", -0.3);
  tool->Set("SmDi", 1.0);
  SetCurve(*tool, Ramp(300, 65535, 100));
  const std::vector<uint8_t> bytes = tool->Save();
  uint32_t first;
  std::memcpy(&first, bytes.data(), 4);
  EXPECT_EQ(first, kSmearId);
  EXPECT_EQ(std::string(bytes.end() - 4, bytes.end()), "EndC");
  auto again = hostkit::ToolDriver::Load(bytes);
  EXPECT_EQ(again->Save(), bytes);
  const auto* curve = dynamic_cast<const Lut*>(again->In("Shap").StaticValue());
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(curve->Table(), Ramp(300, 65535, 100));
  auto source = MakeNoise(31, 17);
  tool->SetImage("Image", source);
  again->SetImage("Image", source);
  EXPECT_EQ(FirstDifference(*tool->RunImage(), *again->RunImage()), "");
}
