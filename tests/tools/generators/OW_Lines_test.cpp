#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "TestSupport.h"

using testing_support::At;
using testing_support::Plugins;

namespace {

constexpr uint32_t kLinesId = 0x802a0033;

// A Lines tool making a `width` × `height` image; settings through the driver, the source
// settings (proxy, fields, pixel aspect) straight on the base as the host sets them.
struct LinesTool {
  std::unique_ptr<hostkit::ToolDriver> driver;
  SourceOperator& Base() { return static_cast<SourceOperator&>(driver->Op()); }
  hostkit::ToolDriver* operator->() { return driver.get(); }
};

LinesTool NewLines(int32_t width = 100, int32_t height = 80) {
  Plugins();
  LinesTool tool{std::make_unique<hostkit::ToolDriver>(kLinesId)};
  tool->Set("SrcW", width);
  tool->Set("SrcH", height);
  return tool;
}

void ExpectGrey(const Pixel& p, int32_t value, const std::string& what) {
  EXPECT_EQ(p.Red, value) << what;
  EXPECT_EQ(p.Green, value) << what;
  EXPECT_EQ(p.Blue, value) << what;
  EXPECT_EQ(p.Alpha, value) << what;
}

void OneSet(LinesTool& tool) { tool->Set("LiNu", 1); }

uint32_t Code(const char* text) {
  uint32_t code;
  EXPECT_TRUE(ParseFourCC(text, code)) << text;
  return code;
}

}  // namespace

TEST(LinesDefaults, AWhiteGridOnBlack) {
  auto tool = NewLines();
  auto out = tool->RunImage();
  ASSERT_NE(out, nullptr);
  ASSERT_EQ(out->Width(), 100);
  ASSERT_EQ(out->Height(), 80);
  // Spacing 10 pixels, half thickness 1, softness 0.5: on a line white, two or more pixels
  // off every line black.
  for (int32_t y = 0; y < 80; ++y)
    for (int32_t x = 0; x < 100; ++x) {
      const std::string where = std::to_string(x) + ", " + std::to_string(y);
      const int32_t mx = x % 10, my = y % 10;
      if (mx == 0 || my == 0) ExpectGrey(At(*out, x, y), 65535, where);
      if (mx >= 2 && mx <= 8 && my >= 2 && my <= 8) ExpectGrey(At(*out, x, y), 0, where);
    }
}

TEST(LinesSets, OneSetUsesOnlyTheFirstPage) {
  auto reference = NewLines();
  OneSet(reference);
  auto expected = reference->RunImage();
  // Horizontal lines only.
  ExpectGrey(At(*expected, 5, 0), 65535, "on a horizontal line");
  ExpectGrey(At(*expected, 0, 5), 0, "where the vertical set would be");

  for (double count : {1.0, 0.0, -3.0, 1.9}) {
    auto tool = NewLines();
    tool->Set("LiNu", count);
    tool->Set("LLAn", 45);
    tool->Set("LLSp", 0.3);
    tool->Set("LLCR", 0.0);
    auto out = tool->RunImage();
    EXPECT_EQ(testing_support::FirstDifference(*out, *expected), "") << "count " << count;
  }
}

TEST(LinesSets, SolidSetsCoverEverythingOrOnlyTheirDots) {
  const struct {
    const char* what;
    double thickness, spacing, dotLength, dotSpacing;
    bool dashedColumns;  // covered at x % 10 == 0 only, whatever y
  } cases[] = {
      {"thickness 0.5 is solid", 0.5, 0.1, 0.5, 0.1, false},
      {"spacing 0 leaves no gap", 0.1, 0.0, 0.5, 0.1, false},
      {"solid lines keep only the dot coverage", 0.5, 0.1, 0.1, 0.1, true},
      {"dot spacing 0 makes the dots solid", 0.5, 0.1, 0.1, 0.0, false},
  };
  for (const auto& c : cases) {
    auto tool = NewLines();
    OneSet(tool);
    tool->Set("LFTh", c.thickness);
    tool->Set("LFSp", c.spacing);
    tool->Set("LfTh", c.dotLength);
    tool->Set("LfSp", c.dotSpacing);
    const double colour[4] = {0.2, 0.4, 0.6, 0.8};
    const char* ids[4] = {"LFCR", "LFCG", "LFCB", "LFCA"};
    for (int i = 0; i < 4; ++i) tool->Set(ids[i], colour[i]);
    auto out = tool->RunImage();
    for (int32_t y = 0; y < 80; y += 7)
      for (int32_t x = 0; x < 100; ++x) {
        const Pixel p = At(*out, x, y);
        const bool covered = !c.dashedColumns || x % 10 == 0;
        const bool dark = c.dashedColumns && x % 10 >= 2 && x % 10 <= 8;
        if (covered) {
          EXPECT_EQ(p.Red, 13107) << c.what << " at " << x << ", " << y;
          EXPECT_EQ(p.Green, 26214) << c.what;
          EXPECT_EQ(p.Blue, 39321) << c.what;
          EXPECT_EQ(p.Alpha, 52428) << c.what;
        }
        if (dark) ExpectGrey(p, 0, std::string(c.what) + " at " + std::to_string(x));
      }
  }
}

TEST(LinesCoverage, ThePointMidwayBetweenLinesIsHalfASpacingAway) {
  // Spacing 10, half thickness 4, softness 2: g = 5 midway is halfway down the soft edge.
  auto tool = NewLines();
  OneSet(tool);
  tool->Set("LFTh", 0.4);
  tool->Set("LFSo", 0.2);
  auto out = tool->RunImage();
  for (int32_t x = 0; x < 100; x += 9) {
    ExpectGrey(At(*out, x, 5), 32767, "midway");
    ExpectGrey(At(*out, x, 4), 65535, "at the half thickness");
    ExpectGrey(At(*out, x, 6), 65535, "at the half thickness on the other side");
  }
}

TEST(LinesCoverage, ThicknessGrowsWithTheLineIndex) {
  // Centre row 40; spacing 10, half thickness 1, softness 0.5. With an increase of 0.1 of the
  // spacing per line, points of line index 1 (e from 10 to 20) get half thickness 2: e = 12 is
  // then on the line, e = 8 (index 0, 2 from the line at 10) is still off it.
  for (double increase : {0.0, 0.1}) {
    auto tool = NewLines();
    OneSet(tool);
    tool->SetPoint("0x746e65c3", 0.0, 0.5);
    tool->Set("LFTI", increase);
    auto out = tool->RunImage();
    ExpectGrey(At(*out, 3, 52), increase > 0 ? 65535 : 0, "index 1, 2 past its line");
    ExpectGrey(At(*out, 3, 28), increase > 0 ? 65535 : 0, "index -1, 2 past its line");
    ExpectGrey(At(*out, 3, 48), 0, "index 0, 2 before the line at 10");
    ExpectGrey(At(*out, 3, 40), 65535, "the centre line");
  }
}

TEST(LinesCoverage, SubPixelSamplesAndQuickRequests) {
  auto tool = NewLines();
  OneSet(tool);
  tool->Set("LFSo", 0.0);  // hard edge at g = 1
  tool->Set("LiSu", 1);    // 2 × 2: rows sampled at y − 0.25 and y + 0.25
  auto out = tool->RunImage();
  ExpectGrey(At(*out, 3, 1), 32767, "half the samples on the line");
  ExpectGrey(At(*out, 3, 0), 65535, "every sample on the line");
  ExpectGrey(At(*out, 3, 5), 0, "no sample on the line");

  tool->Set("LiSu", 4);
  auto quick = tool->RunImage(0.0, 1);
  tool->Set("LiSu", 0);
  auto single = tool->RunImage();
  EXPECT_EQ(testing_support::FirstDifference(*quick, *single), "");
  // Sub-Pixel values past the list are held to it.
  tool->Set("LiSu", 1e9);
  auto past = tool->RunImage();
  tool->Set("LiSu", 4);
  EXPECT_EQ(testing_support::FirstDifference(*past, *tool->RunImage()), "");
}

TEST(LinesOverlap, RulesAndSetsWithoutCoverageSkipped) {
  // First set horizontal in 39321, last set vertical in 26214.
  const struct {
    const char* what;
    int rule;
    int32_t onFirstOnly, onLastOnly, onBoth;
  } cases[] = {
      {"Maximum", 0, 39321, 26214, 39321},
      {"Add", 1, 39321, 26214, 65535},
      {"Multiply does not darken where the last set has no coverage", 2, 39321, 0, 15728},
      {"Screen", 3, 39321, 26214, 49807},
  };
  for (const auto& c : cases) {
    auto tool = NewLines();
    tool->Set("LiOv", c.rule);
    for (const char* id : {"LFCR", "LFCG", "LFCB", "LFCA"}) tool->Set(id, 0.6);
    for (const char* id : {"LLCR", "LLCG", "LLCB", "LLCA"}) tool->Set(id, 0.4);
    auto out = tool->RunImage();
    ExpectGrey(At(*out, 5, 0), c.onFirstOnly, c.what);
    ExpectGrey(At(*out, 0, 5), c.onLastOnly, c.what);
    ExpectGrey(At(*out, 0, 0), c.onBoth, c.what);
  }
}

TEST(LinesSource, ProxyFieldsAndTheirAttributes) {
  const struct {
    const char* what;
    int proxy, field, dominance;
    int32_t width, height;
    int32_t outWidth, outHeight;
    long fullWidth, fullHeight;  // -1: not recorded
    long dominanceAttr;          // -1: not recorded
    double yAspect, yOffset;
  } cases[] = {
      {"full size frame", 1, 0, 0, 100, 80, 100, 80, -1, -1, -1, 1.0, 0.0},
      {"proxy 2", 2, 0, 0, 101, 81, 50, 40, 101, 81, -1, 1.0, 0.0},
      {"field, dominance 0", 1, 1, 0, 100, 81, 100, 40, -1, -1, 0, 2.0, 0.0},
      {"field, dominance 1", 1, 1, 1, 100, 80, 100, 40, -1, -1, 1, 2.0, 1.0 / 80},
      {"proxy 4 of a field", 4, 1, 1, 100, 80, 25, 10, 100, 40, 1, 2.0, 1.0 / 80},
      {"a one-line field", 1, 1, 1, 3, 1, 3, 1, -1, -1, 1, 2.0, 0.5},
      {"a proxy divisor of 0 is full size", 0, 0, 0, 30, 20, 30, 20, -1, -1, -1, 1.0, 0.0},
  };
  for (const auto& c : cases) {
    auto tool = NewLines(c.width, c.height);
    tool.Base().ProxyDivisor = c.proxy;
    tool.Base().FieldFlag = c.field;
    tool.Base().FieldDominance = c.dominance;
    auto out = tool->RunImage();
    ASSERT_NE(out, nullptr) << c.what;
    EXPECT_EQ(out->Width(), c.outWidth) << c.what;
    EXPECT_EQ(out->Height(), c.outHeight) << c.what;
    EXPECT_EQ(out->Attributes.GetLong(IMG_FullWidth, -1), c.fullWidth) << c.what;
    EXPECT_EQ(out->Attributes.GetLong(IMG_FullHeight, -1), c.fullHeight) << c.what;
    EXPECT_EQ(out->Attributes.GetLong(IMG_FieldDominance, -1), c.dominanceAttr) << c.what;
    EXPECT_DOUBLE_EQ(out->YAspect, c.yAspect) << c.what;
    EXPECT_DOUBLE_EQ(out->YOffset, c.yOffset) << c.what;
    EXPECT_EQ(out->Owner, &tool->Op()) << c.what;
    // The field flag holds for one request only.
    EXPECT_EQ(tool.Base().FieldFlag, 0) << c.what;
    if (c.field) {
      auto next = tool->RunImage();
      EXPECT_EQ(next->Height(), c.proxy > 1 ? c.height / c.proxy : c.height) << c.what;
      EXPECT_EQ(next->Attributes.Find(IMG_FieldDominance), nullptr) << c.what;
    }
  }
}

TEST(LinesSource, ARefusedImageSizeStillEndsTheFieldRequest) {
  auto tool = NewLines(65536, 65536);
  tool.Base().FieldFlag = 1;
  tool.Base().ProxyDivisor = 1;
  // Even as one field, 65536 × 32768 pixels is beyond what an image may hold.
  EXPECT_THROW(tool->RunImage(), ImageError);
  EXPECT_EQ(tool.Base().FieldFlag, 0);
}

TEST(LinesSource, PixelAspectStretchesTheVerticalSpacing) {
  auto tool = NewLines();
  OneSet(tool);
  tool.Base().PixelAspectX = 2.0f;
  auto out = tool->RunImage();
  EXPECT_EQ(out->XAspect, 2.0);
  // y ÷ r is what the lines are spaced in: with r = 2 they fall every 20 rows.
  ExpectGrey(At(*out, 3, 20), 65535, "row 20");
  ExpectGrey(At(*out, 3, 10), 0, "row 10");
  // A pixel aspect of 0 has no proportion and draws as square pixels.
  auto square = NewLines();
  OneSet(square);
  square.Base().PixelAspectY = 0.0f;
  square.Base().PixelAspectX = 1.0f;
  auto flat = square->RunImage();
  ExpectGrey(At(*flat, 3, 10), 65535, "zero aspect, row 10");
  ExpectGrey(At(*flat, 3, 5), 0, "zero aspect, row 5");
}

TEST(LinesThreads, OneThreadGivesTheBytesOfAll) {
  auto tool = NewLines(211, 97);
  tool->Set("LiNu", 5);
  tool->Set("LiOv", 2);
  tool->Set("LiSu", 2);
  tool->Set("LfTh", 0.2);
  tool->Set("LLTI", 0.03);
  tool->Set("LLSI", -0.02);
  tool->SetPoint("0x746e65c3", 0.5, 0.5);
  EXPECT_EQ(testing_support::OneThreadVersusMany(*tool.driver), "");
}

TEST(LinesDeclarations, PagesInputsRegistrationAndSave) {
  auto tool = NewLines();
  const char* first[] = {"LFSp", "LFTh", "LFTI", "LFSo", "LFSI", "LfSp", "LfTh",
                         "LfTI", "LfSo", "LfSI", "LFCR", "LFCG", "LFCB", "LFCA"};
  const char* last[] = {"LLSp", "LLTh", "LLTI", "LLSo", "LLSI", "LlSp", "LlTh",
                        "LlTI", "LlSo", "LlSI", "LLCR", "LLCG", "LLCB", "LLCA"};
  std::vector<uint32_t> ids = {FourCC("Idnt"), 0x746e65c3, 0x6c676ec1};
  for (const char* id : first) ids.push_back(Code(id));
  ids.push_back(FourCC("LLCe"));
  ids.push_back(FourCC("LLAn"));
  for (const char* id : last) ids.push_back(Code(id));
  for (const char* id : {"LiNu", "LiOv", "LiSu"}) ids.push_back(Code(id));
  const auto& inputs = tool->Op().Inputs();
  ASSERT_EQ(inputs.size(), ids.size());
  for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(inputs[i]->ID(), ids[i]) << i;
  EXPECT_EQ(tool->Op().Pages(), (std::vector<std::string>{"First lines", "Last lines", "Options"}));
  EXPECT_EQ(tool->In("LLAn").DefaultValue, 90.0);
  EXPECT_EQ(tool->In("LLAn").Declaration().GetPointer(INP_Bound0, nullptr), &tool->In("LLCe"));
  EXPECT_EQ(tool->In("LLCR").Declaration().GetLong(INP_Group, 0), 2);
  EXPECT_EQ(tool->In("LLCR").ShownLabel(), "Color");
  EXPECT_EQ(tool->In("LFTI").LimitMin.value_or(0), -0.1);
  EXPECT_TRUE(tool->In("LiNu").IsInteger());
  EXPECT_EQ(tool->In("LiOv").Declaration().Find(INP_Default), nullptr);

  // Registration flags in the host's order, after the display name.
  const auto& tags = tool->Op().GetRegistry()->Tags().Items();
  ASSERT_GE(tags.size(), 4u);
  const uint32_t flags[] = {REG_Flag2A, REG_Flag2B, REG_Flag2C, REG_SourceFlag};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(tags[tags.size() - 4 + i].tag, flags[i]);
    EXPECT_EQ(tags[tags.size() - 4 + i].l, 1);
  }
  EXPECT_EQ(tags[tags.size() - 5].tag, REG_DisplayName);

  tool.Base().ProxyDivisor = 3;
  tool->Set("LiNu", 4);
  const std::vector<uint8_t> bytes = tool->Save();
  uint32_t id;
  std::memcpy(&id, bytes.data(), 4);
  EXPECT_EQ(id, kLinesId);
  EXPECT_EQ(std::string(bytes.end() - 4, bytes.end()), "EndC");
  auto again = hostkit::ToolDriver::Load(bytes);
  EXPECT_EQ(again->Save(), bytes);
  EXPECT_EQ(static_cast<SourceOperator&>(again->Op()).ProxyDivisor, 3);
  EXPECT_EQ(testing_support::FirstDifference(*again->RunImage(), *tool->RunImage()), "");
}

namespace {

// One page's settings, as typed (lengths in units of the width, the angle in degrees).
struct LinePage {
  double cx, cy, angle, spacing, thickness, thicknessIncrease, softness, softnessIncrease;
  double dotSpacing, dotLength, dotLengthIncrease, dotSoftness, dotSoftnessIncrease;
  double colour[4];  // red, green, blue, alpha
};

// The band coverage of the definition: modf's split of e ÷ s, the distance to the nearest
// line, the line's own half width and softness, then the hard or soft edge.
uint32_t DefinedBand(double e, float s, float o0, float o1, float t0, float t1) {
  double ip;
  const double fr = std::modf(e / s, &ip);
  double g = std::fabs(fr * s);
  if (g >= s - g) g = s - g;
  const double mi = std::fabs(ip);
  const float o = float(mi * o1 + o0), t = float(mi * t1 + t0);
  if (g < o) return 65535u;
  if (g > o + t) return 0u;
  if (t == 0.0f) return 65535u;
  return uint32_t(std::clamp(int32_t((1.0 - (g - o) / t) * 65535.0), 0, 65535));
}

uint32_t Blend16(uint32_t a, uint32_t b) {
  const uint32_t z = a * b + 32768u;
  return (z + (z >> 16)) >> 16;
}

// The sample of a set made from one page alone at pixel (i, j), one sample a pixel, square
// pixels; `coverage` gets its coverage.
Pixel DefinedSample(const LinePage& p, int32_t width, int32_t height, int32_t i, int32_t j,
                    uint32_t& coverage) {
  // The page's values in double, each length rounded to single precision once.
  const double W = width, S = p.spacing, T = p.thickness, D = p.dotSpacing, P = p.dotLength;
  const float s = float(W * S), o0 = float(W * S * T), o1 = float(p.thicknessIncrease * S * W);
  const float t0 = float(p.softness * S * W), t1 = float(p.softnessIncrease * S * W);
  const float d = float(W * D), p0 = float(W * D * P), p1 = float(p.dotLengthIncrease * D * W);
  const float q0 = float(p.dotSoftness * D * W), q1 = float(p.dotSoftnessIncrease * D * W);
  const double alpha = double(float(p.angle * 0.017453292519943295));
  const double cosA = std::cos(alpha), sinA = std::sin(alpha);
  const double qx = double(float(i)) - p.cx * width, qy = double(float(j)) - p.cy * height;
  uint32_t cov = 65535u;
  if (!((T >= 0.5 && o1 >= 0.0f) || s == 0.0f))
    cov = DefinedBand(qx * sinA + qy * cosA, s, o0, o1, t0, t1);
  if (cov != 0 && !((P >= 0.5 && p1 >= 0.0f) || d == 0.0f))
    cov = Blend16(cov, DefinedBand(qx * cosA - qy * sinA, d, p0, p1, q0, q1));
  coverage = cov;
  auto channel = [&](double c) {
    return int32_t(Blend16(cov, uint32_t(std::clamp(int32_t(c * 65535.0), 0, 65535))));
  };
  Pixel out;
  out.Red = channel(p.colour[0]);
  out.Green = channel(p.colour[1]);
  out.Blue = channel(p.colour[2]);
  out.Alpha = channel(p.colour[3]);
  return out;
}

void SetPage(LinesTool& tool, const char* centre, const char* angle, const char* const (&ids)[14],
             const LinePage& p) {
  tool->SetPoint(centre, p.cx, p.cy);
  tool->Set(angle, p.angle);
  const double values[10] = {
      p.spacing,    p.thickness, p.thicknessIncrease, p.softness,    p.softnessIncrease,
      p.dotSpacing, p.dotLength, p.dotLengthIncrease, p.dotSoftness, p.dotSoftnessIncrease};
  for (int n = 0; n < 10; ++n) tool->Set(ids[n], values[n]);
  for (int n = 0; n < 4; ++n) tool->Set(ids[10 + n], p.colour[n]);
}

}  // namespace

// Every pixel of two sets (the first page's and the last page's settings exactly) against the
// coverage test, for each overlap rule, on widths that end inside and beyond a block of work.
TEST(LinesDefinition, EveryPixelFollowsTheCoverageTest) {
  const char* const firstIds[14] = {"LFSp", "LFTh", "LFTI", "LFSo", "LFSI", "LfSp", "LfTh",
                                    "LfTI", "LfSo", "LfSI", "LFCR", "LFCG", "LFCB", "LFCA"};
  const char* const lastIds[14] = {"LLSp", "LLTh", "LLTI", "LLSo", "LLSI", "LlSp", "LlTh",
                                   "LlTI", "LlSo", "LlSI", "LLCR", "LLCG", "LLCB", "LLCA"};
  const struct {
    const char* what;
    LinePage first, last;
  } cases[] = {
      {"defaults",
       {0, 0, 0, 0.1, 0.1, 0, 0.05, 0, 0.1, 0.5, 0, 0, 0, {1, 1, 1, 1}},
       {0, 0, 90, 0.1, 0.1, 0, 0.05, 0, 0.1, 0.5, 0, 0, 0, {1, 1, 1, 1}}},
      {"dashed, turned, growing, coloured",
       {0.37,
        0.61,
        10,
        0.07,
        0.2,
        0.01,
        0.03,
        0.02,
        0.05,
        0.3,
        0.02,
        0.05,
        0.01,
        {0.5, 0.2, 0.9, 1}},
       {0.2,
        0.8,
        33.3,
        0.13,
        0.15,
        -0.02,
        0,
        0,
        0.09,
        0.45,
        -0.05,
        0.1,
        0.03,
        {0.1, 0.95, 0.4, 0.3}}},
      {"hard edges, solid lines with dots",
       {0.5, 0.5, 45, 0.2, 0.6, 0, 0, 0, 0.04, 0.25, 0, 0, 0, {1, 0.5, 0.25, 1}},
       {0.1, 0.3, 120, 0.05, 0.3, 0.03, 0, 0.01, 0, 0.2, 0, 0, 0, {0.3, 0.3, 0.9, 0.6}}},
  };
  const int32_t sizes[][2] = {{37, 23}, {300, 4}, {1, 1}};
  for (const auto& c : cases) {
    for (int rule = 0; rule < 4; ++rule) {
      for (const auto& size : sizes) {
        auto tool = NewLines(size[0], size[1]);
        tool->Set("LiNu", 2);
        tool->Set("LiOv", rule);
        SetPage(tool, "0x746e65c3", "0x6c676ec1", firstIds, c.first);
        SetPage(tool, "LLCe", "LLAn", lastIds, c.last);
        auto out = tool->RunImage();
        ASSERT_NE(out, nullptr) << c.what;
        int failures = 0;
        for (int32_t j = 0; j < size[1] && failures < 5; ++j)
          for (int32_t i = 0; i < size[0] && failures < 5; ++i) {
            uint32_t firstCov = 0, lastCov = 0;
            Pixel want = DefinedSample(c.first, size[0], size[1], i, j, firstCov);
            const Pixel other = DefinedSample(c.last, size[0], size[1], i, j, lastCov);
            if (lastCov != 0) {
              int32_t* a[4] = {&want.Red, &want.Green, &want.Blue, &want.Alpha};
              const int32_t b[4] = {other.Red, other.Green, other.Blue, other.Alpha};
              for (int n = 0; n < 4; ++n) {
                const uint32_t x = uint32_t(*a[n]), y = uint32_t(b[n]);
                const uint32_t combined = rule == 0   ? std::max(x, y)
                                          : rule == 1 ? std::min(x + y, 65535u)
                                          : rule == 2 ? Blend16(x, y)
                                                      : 65535u - Blend16(65535u - x, 65535u - y);
                *a[n] = int32_t(combined);
              }
            }
            const Pixel got = At(*out, i, j);
            const bool same = got.Red == want.Red && got.Green == want.Green &&
                              got.Blue == want.Blue && got.Alpha == want.Alpha;
            if (!same) ++failures;
            EXPECT_TRUE(same) << c.what << ", rule " << rule << ", " << size[0] << " x " << size[1]
                              << " at (" << i << ", " << j << "): got " << got.Red << " "
                              << got.Green << " " << got.Blue << " " << got.Alpha << ", defined "
                              << want.Red << " " << want.Green << " " << want.Blue << " "
                              << want.Alpha;
          }
      }
    }
  }
}

// The pages' values are doubles and only the set's lengths are single precision: u × F + v × L
// and the products after it are taken in double and rounded once. Where the lines are far
// finer than a pixel (set 4 of 14 here has a spacing near 0), rounding F and L first, or the
// band's index before o = index × o1 + o0, moves the band and the pixel by tens of thousands.
TEST(LinesDefinition, FirstAndLastBlendInDoubleAndRoundOnce) {
  auto tool = NewLines(2, 7);
  tool->SetPoint("0x746e65c3", 0.670385254977476, 1.140533495151905);
  tool->SetPoint("LLCe", 0.5796685184656276, 0.9294);
  tool->Set("LiOv", 0);
  tool->Set("LFSp", -0.05282015914382815);
  tool->Set("LfTh", 0.12);
  tool->Set("LLSp", 0.29232276991579936);
  tool->Set("LiNu", 14);
  auto out = tool->RunImage();
  ASSERT_NE(out, nullptr);
  ExpectGrey(At(*out, 1, 3), 37425, "pixel (1, 3)");
}
