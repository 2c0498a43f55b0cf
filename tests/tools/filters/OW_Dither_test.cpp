/*
 * Checks a dithering tool against its arithmetic written out a second time. Q and Q64 give the
 * output level of a single value, ReferenceSimple and ReferenceFloyd add the error carried between
 * pixels, and Reds flattens the tool's image into the same row order so that whole vectors can be
 * compared. NewDither sets method and bits and leaves the other inputs at their defaults, which a
 * test may change before it connects an image and runs the tool. Later tests cover channel
 * switches, colour spaces, saving and the controls the panel shows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TestSupport.h"

using testing_support::MakeImage;
using testing_support::MakeNoise;
using testing_support::Plugins;

namespace {

constexpr uint32_t kDitherId = 0x802a0020;
const char* const kBoxes[] = {"0x684364d2", "0x68436ec7", "0x68436cc2", "0x68436cc1"};
// The values are the item positions of the "cMet" list, so they can be set as they are.
enum { kNone = 0, kOrdered = 1, kSimple = 2, kFloyd = 3 };

std::unique_ptr<hostkit::ToolDriver> NewDither(int method, int bits) {
  Plugins();
  auto tool = std::make_unique<hostkit::ToolDriver>(kDitherId);
  tool->Set("cMet", method);
  tool->Set("sBit", bits);
  return tool;
}

std::shared_ptr<Image> Flat(int32_t width, int32_t height, int32_t v) {
  return MakeImage(width, height, [v](int32_t, int32_t) { return Pixel{v, v, v, v}; });
}

// Each 16-bit value appears once in red, value v at column v % 256 and row v / 256. Green runs the
// other way, so a mix-up of channels shows.
std::shared_ptr<Image> AllValues() {
  return MakeImage(256, 256, [](int32_t x, int32_t y) {
    const int32_t v = y * 256 + x;
    return Pixel{v, 65535 - v, v, v};
  });
}

// The quantiser, written from its definition.
int32_t Q(int32_t a, int32_t d, int32_t b) {
  const int32_t s = 16 - b;
  // d moves the result by whole levels and may make the number negative, as may a, so the shift
  // back up is written as a multiplication.
  int32_t r = ((a >> s) + d) * (1 << s);
  int32_t t = r;
  // Repeats the top b bits down through the s low bits that were cut off. For 2 bits and 16384, s
  // is 14, r starts as 16384, and 4096, 1024, 256, 64, 16, 4 and 1 are added, which gives 21845.
  // At 16 bits s is 0 and the value passes unchanged.
  for (int32_t shifted = 0; shifted < s; shifted += b) {
    t >>= b;
    r += t;
  }
  return r;
}

// Floyd & Steinberg over one channel (red), written from its definition.
std::vector<int32_t> ReferenceFloyd(const Image& image, int32_t b, float k) {
  const int32_t w = image.Width(), h = image.Height();
  // below holds one row of errors: entry x carries what the row above sent until pixel x has read
  // it, and is then overwritten with the share for the row beneath.
  std::vector<int32_t> out(size_t(w) * size_t(h)), below(size_t(w), 0);
  for (int32_t y = 0; y < h; ++y) {
    // Both start at 0 in each row, so no error wraps from the end of one row to the start of the
    // next.
    int32_t right = 0, diagonal = 0;
    for (int32_t x = 0; x < w; ++x) {
      Pixel p;
      image.GetPixel(x, y, p);
      const int32_t a = p.Red + right + below[size_t(x)];
      const int32_t r = Q(a, 0, b);
      // r is used before clamping, so a value driven beyond 0..65535 still passes on its true
      // distance. The product is cut towards zero.
      const int32_t u = int32_t(float(a - r) * k);
      right = 3 * u / 8;
      // diagonal still holds the quarter from pixel x - 1, so this line has to come before
      // diagonal is renewed. An error u of 8000 sends 3000 right, 3000 down and 2000 down-right.
      below[size_t(x)] = diagonal + 3 * u / 8;
      diagonal = u / 4;
      out[size_t(y) * size_t(w) + size_t(x)] = std::clamp(r, 0, 65535);
    }
  }
  return out;
}

// Simple error distribution over red. In 64 bits, with the value quantised held to ±2^40: at
// low bit counts the error grows along the row (and without end for multipliers above 1).
int64_t Q64(int64_t a, int32_t b) {
  const int32_t s = 16 - b;
  // The shift rounds down for negative values too. At 1 bit, -1 becomes -32768 and with the
  // repeated bits -65535, so a value just below 0 leaves an error of 65534.
  int64_t r = (a >> s) * (int64_t(1) << s), t = r;
  for (int32_t shifted = 0; shifted < s; shifted += b) {
    t >>= b;
    r += t;
  }
  return r;
}

std::vector<int32_t> ReferenceSimple(const Image& image, int32_t b, float k) {
  const int32_t w = image.Width(), h = image.Height();
  const int64_t bound = int64_t(1) << 40;
  std::vector<int32_t> out(size_t(w) * size_t(h));
  for (int32_t y = 0; y < h; ++y) {
    int64_t e = 0;
    for (int32_t x = 0; x < w; ++x) {
      Pixel p;
      image.GetPixel(x, y, p);
      const int64_t a = std::clamp(p.Red + e, -bound, bound);
      const int64_t r = Q64(a, b);
      // The product is taken in single precision, whose rounding belongs to the expected result.
      // With a held to ±2^40 and multipliers up to 5 the error stays far inside 64 bits.
      e = int64_t(float(a - r) * k);
      out[size_t(y) * size_t(w) + size_t(x)] = int32_t(std::clamp<int64_t>(r, 0, 65535));
    }
  }
  return out;
}

std::vector<int32_t> Reds(const Image& image) {
  std::vector<int32_t> out;
  for (int32_t y = 0; y < image.Height(); ++y)
    for (int32_t x = 0; x < image.Width(); ++x) {
      Pixel p;
      image.GetPixel(x, y, p);
      out.push_back(p.Red);
    }
  return out;
}

}  // namespace

TEST(DitherQuantiser, LevelsRepeatThroughTheLowBits) {
  // At 15 bits only the lowest bit is cut, and the top bit is repeated into it: 12345 has a top
  // bit of 0 and becomes 12344. At 1 bit the step lies between 32767 and 32768.
  const struct {
    int32_t bits, value, expected;
  } cases[] = {
      {8, 1000, 771},  // level 3 × 257
      {8, 65535, 65535}, {8, 255, 0},     {8, 256, 257},      {1, 32767, 0},      {1, 32768, 65535},
      {1, 65535, 65535}, {1, 1, 0},       {2, 16383, 0},      {2, 16384, 21845},  {2, 32768, 43690},
      {2, 49152, 65535}, {4, 4096, 4369}, {16, 12345, 12345}, {15, 12345, 12344}, {3, 65535, 65535},
  };
  for (const auto& c : cases) {
    auto tool = NewDither(kNone, c.bits);
    tool->SetImage("Image", Flat(1, 1, c.value));
    Pixel p;
    tool->RunImage()->GetPixel(0, 0, p);
    EXPECT_EQ(p.Red, c.expected) << c.bits << " bits, " << c.value;
    EXPECT_EQ(p.Alpha, c.expected) << c.bits << " bits, " << c.value;
  }
  // Every value at 8 bits: (v >> 8) × 257.
  auto tool = NewDither(kNone, 8);
  tool->SetImage("Image", AllValues());
  auto out = tool->RunImage();
  for (int32_t v = 0; v < 65536; ++v) {
    Pixel p;
    out->GetPixel(v % 256, v / 256, p);
    ASSERT_EQ(p.Red, (v >> 8) * 257) << v;
    ASSERT_EQ(p.Green, ((65535 - v) >> 8) * 257) << v;
  }
}

TEST(DitherQuantiser, SixteenBitsLeaveTheImageUnchangedWithEveryMethod) {
  auto source = MakeNoise(37, 11, 5);
  for (int method : {kNone, kOrdered, kSimple, kFloyd}) {
    auto tool = NewDither(method, 16);
    tool->SetImage("Image", source);
    EXPECT_EQ(testing_support::FirstDifference(*tool->RunImage(), *source), "") << method;
  }
}

TEST(DitherQuantiser, BitsAndMatrixSizesOutsideTheirRangeAreHeldToIt) {
  auto source = MakeNoise(23, 9, 6);
  const struct {
    int method;
    // bits and matrix are what the inputs receive, equalBits and equalMatrix the settings they
    // must act like: bits held to 1..16, matrix size to 3..5, fractions dropped, so 3.9 bits work
    // as 3.
    double bits, matrix;
    double equalBits, equalMatrix;
  } cases[] = {
      {kNone, 0, 4, 1, 4},        {kNone, -7, 4, 1, 4},   {kNone, 17, 4, 16, 4},
      {kNone, 1e9, 4, 16, 4},     {kFloyd, 0, 4, 1, 4},   {kOrdered, 2, 2, 2, 3},
      {kOrdered, 2, -1, 2, 3},    {kOrdered, 2, 6, 2, 5}, {kOrdered, 2, 100, 2, 5},
      {kOrdered, 3.9, 4.9, 3, 4},
  };
  for (const auto& c : cases) {
    auto tool = NewDither(c.method, 8);
    tool->Set("sBit", c.bits);
    tool->Set("sMet", c.matrix);
    tool->SetImage("Image", source);
    auto reference = NewDither(c.method, int(c.equalBits));
    reference->Set("sMet", c.equalMatrix);
    reference->SetImage("Image", source);
    EXPECT_EQ(testing_support::FirstDifference(*tool->RunImage(), *reference->RunImage()), "")
        << "bits " << c.bits << " matrix " << c.matrix;
  }
  // A method beyond the list is held to it as well: 7 dithers as Floyd & Steinberg, -2 as
  // None.
  for (const auto& [value, equal] : {std::pair{7.0, kFloyd}, std::pair{-2.0, kNone}}) {
    auto tool = NewDither(kNone, 3);
    tool->Set("cMet", value);
    tool->SetImage("Image", source);
    auto reference = NewDither(equal, 3);
    reference->SetImage("Image", source);
    EXPECT_EQ(testing_support::FirstDifference(*tool->RunImage(), *reference->RunImage()), "")
        << value;
  }
}

TEST(DitherOrdered, OneBitAtHalfGreyLightsSevenCellsOfSixteen) {
  auto tool = NewDither(kOrdered, 1);
  tool->SetImage("Image", Flat(8, 8, 32767));
  auto out = tool->RunImage();
  // A cell of 8 just fails: 65535 × 8 is 524280, while 32767 × 16 is 524272. The 8 × 8 image holds
  // four tiles of this matrix.
  const int matrix[4][4] = {{1, 9, 3, 11}, {13, 5, 15, 7}, {4, 12, 2, 10}, {16, 8, 14, 6}};
  int white = 0;
  for (int32_t y = 0; y < 8; ++y)
    for (int32_t x = 0; x < 8; ++x) {
      Pixel p;
      out->GetPixel(x, y, p);
      // 65535 × m <= 32767 × 16 exactly for m <= 7.
      EXPECT_EQ(p.Red, matrix[y % 4][x % 4] <= 7 ? 65535 : 0) << x << "," << y;
      EXPECT_TRUE(p.Red == 0 || p.Red == 65535);
      white += p.Red == 65535;
    }
  EXPECT_EQ(white, 4 * 7);
}

TEST(DitherOrdered, EachMatrixSizeUsesItsOwnTable) {
  // 1 bit at v: a cell lights where 65535 × m <= v × n². One flat value per size with the
  // count of lit cells in one tile.
  const struct {
    int n;
    // The fractions are cut so that the next cell just misses: 65535 × 2 / 9 is 14563, and 14563 ×
    // 9 is 131067, short of the 131070 that m = 2 needs, so only one cell lights. In the last case
    // 23 cells light and not 24 for the same reason.
    int32_t value;
    int lit;
  } cases[] = {{3, 32767, 4}, {3, 65535 * 2 / 9, 1}, {5, 32767, 12}, {5, 65535 * 24 / 25, 23}};
  for (const auto& c : cases) {
    auto tool = NewDither(kOrdered, 1);
    tool->Set("sMet", c.n);
    tool->SetImage("Image", Flat(c.n, c.n, c.value));
    int lit = 0;
    for (int32_t v : Reds(*tool->RunImage())) lit += v == 65535;
    EXPECT_EQ(lit, c.lit) << "n " << c.n << " value " << c.value;
  }
}

TEST(DitherOrdered, ExactLevelsStayEverywhere) {
  for (int32_t bits : {1, 3, 8, 12}) {
    auto tool = NewDither(kOrdered, bits);
    const int32_t level = Q(40000, 0, bits);
    tool->SetImage("Image", Flat(10, 10, level));
    for (int32_t v : Reds(*tool->RunImage())) ASSERT_EQ(v, level) << bits;
  }
  // Between two levels the cells pick one of the two neighbours only.
  auto tool = NewDither(kOrdered, 3);
  tool->SetImage("Image", AllValues());
  auto out = tool->RunImage();
  for (int32_t v = 0; v < 65536; v += 7) {
    Pixel p;
    out->GetPixel(v % 256, v / 256, p);
    // The level of v can lie above v because of the repeated bits: at 3 bits 8192 gives 9362. Its
    // neighbours are then 0 and 9362; otherwise they are the level itself and the next one up.
    const int32_t lo = Q(v, 0, 3) > v ? Q(v, -1, 3) : Q(v, 0, 3);
    const int32_t hi = Q(v, 0, 3) > v ? Q(v, 0, 3) : Q(v, 1, 3);
    // One level above the top would be 74898 at 3 bits, which the output can only show as 65535.
    EXPECT_TRUE(p.Red == lo || p.Red == std::min(hi, 65535)) << v << " gave " << p.Red;
  }
}

TEST(DitherErrors, SimpleErrorCarriesAlongTheRowOnly) {
  auto source = MakeNoise(41, 13, 7);
  for (const auto& [bits, k] :
       {std::pair{1, 1.0f}, std::pair{3, 0.6f}, std::pair{8, 5.0f}, std::pair{5, -0.75f}}) {
    auto tool = NewDither(kSimple, bits);
    // k is a float widened to double, so that the tool can get back exactly the multiplier the
    // reference used; 0.6 written as a double would be another number.
    tool->Set("sFac", double(k));
    tool->SetImage("Image", source);
    EXPECT_EQ(Reds(*tool->RunImage()), ReferenceSimple(*source, bits, k))
        << bits << " bits, multiplier " << k;
  }
}

TEST(DitherErrors, GrowingErrorsOnLongRowsStayDefined) {
  // At 1 bit the levels beyond 0..65535 lie twice as far apart as the values: the carried
  // error grows along the row, past single precision's whole numbers with multiplier 1 and
  // to the ±2^40 bound with multiplier 2.
  auto source = MakeNoise(3000, 2, 13);
  for (float k : {1.0f, 2.0f, 5.0f, -5.0f}) {
    auto tool = NewDither(kSimple, 1);
    tool->Set("sFac", double(k));
    tool->SetImage("Image", source);
    EXPECT_EQ(Reds(*tool->RunImage()), ReferenceSimple(*source, 1, k)) << "multiplier " << k;
  }
  // The 32-bit reference has no room for errors that grow without end, so only the two possible
  // output levels are checked here.
  for (float k : {2.0f, 5.0f}) {
    auto tool = NewDither(kFloyd, 1);
    tool->Set("sFac", double(k));
    tool->SetImage("Image", source);
    for (int32_t v : Reds(*tool->RunImage())) ASSERT_TRUE(v == 0 || v == 65535) << k;
  }
}

TEST(DitherErrors, FloydSteinbergMatchesItsDefinitionAtEveryWidth) {
  // One column has no pixel to the right, two have no middle pixel, three have one: the edge cases
  // of carrying errors sideways.
  for (int32_t width : {1, 2, 3, 64}) {
    auto source = MakeNoise(width, 17, uint32_t(width));
    for (const auto& [bits, k] : {std::pair{1, 1.0f}, std::pair{2, 0.8f}, std::pair{8, 1.0f},
                                  std::pair{4, 3.5f}, std::pair{8, 0.5f}, std::pair{11, -0.7f}}) {
      auto tool = NewDither(kFloyd, bits);
      tool->Set("sFac", double(k));
      tool->SetImage("Image", source);
      EXPECT_EQ(Reds(*tool->RunImage()), ReferenceFloyd(*source, bits, k))
          << "width " << width << ", " << bits << " bits, multiplier " << k;
    }
  }
}

TEST(DitherErrors, FloydSteinbergAtWidthOneDropsTheDiagonal) {
  // A column of 25000 at 1 bit: only 3/8 of each error reaches the row below; the diagonal
  // 1/4 has nowhere to go, and the right carry leaves the row at once.
  auto tool = NewDither(kFloyd, 1);
  tool->SetImage("Image", Flat(1, 120, 25000));
  const std::vector<int32_t> column = Reds(*tool->RunImage());
  int32_t waiting = 0, firstWhite = -1;
  for (int32_t y = 0; y < 120; ++y) {
    const int32_t a = 25000 + waiting;
    // At most 12287 is carried, so a stays between 12713 and 37287 and only two levels occur,
    // split at 32768. Row 0 gives 0 and passes on 9375; row 1 reaches 34375, turns white and
    // passes on -11685.
    const int32_t r = a >= 32768 ? 65535 : 0;
    waiting = 3 * (a - r) / 8;
    if (r && firstWhite < 0) firstWhite = y;
    EXPECT_EQ(column[size_t(y)], r) << y;
  }
  EXPECT_GT(firstWhite, 0);
}

TEST(DitherErrors, DiffusionKeepsTheAverageAndMultiplierZeroIsNone) {
  auto flat = Flat(64, 64, 20000);
  auto tool = NewDither(kFloyd, 1);
  tool->SetImage("Image", flat);
  int64_t sum = 0;
  for (int32_t v : Reds(*tool->RunImage())) sum += v;
  // 3/8 + 3/8 + 1/4 passes the whole error on, less what truncation and the edges drop.
  EXPECT_NEAR(double(sum) / (64 * 64), 20000.0, 1000.0);
  EXPECT_GT(sum, 0);

  auto source = MakeNoise(29, 19, 8);
  auto none = NewDither(kNone, 2);
  none->SetImage("Image", source);
  auto plain = none->RunImage();
  for (int method : {kSimple, kFloyd}) {
    auto zero = NewDither(method, 2);
    // A multiplier of 0 wipes out each error, so both methods reduce to plain quantising.
    zero->Set("sFac", 0.0);
    zero->SetImage("Image", source);
    EXPECT_EQ(testing_support::FirstDifference(*zero->RunImage(), *plain), "") << method;
  }
}

TEST(DitherChannels, SwitchedOffChannelsAreUntouchedAndIndependent) {
  auto source = MakeNoise(33, 21, 9);
  // The same settings with the four channels on give the values that green and blue must keep when
  // red and alpha are off.
  auto all = NewDither(kFloyd, 2);
  all->SetImage("Image", source);
  auto both = all->RunImage();
  auto some = NewDither(kFloyd, 2);
  some->Set(kBoxes[0], 0);
  some->Set(kBoxes[3], 0);
  some->SetImage("Image", source);
  auto out = some->RunImage();
  for (int32_t y = 0; y < 21; ++y)
    for (int32_t x = 0; x < 33; ++x) {
      Pixel in, got, full;
      source->GetPixel(x, y, in);
      out->GetPixel(x, y, got);
      both->GetPixel(x, y, full);
      EXPECT_EQ(got.Red, in.Red);
      EXPECT_EQ(got.Alpha, in.Alpha);
      EXPECT_EQ(got.Green, full.Green);  // each channel diffuses its own error
      EXPECT_EQ(got.Blue, full.Blue);
    }
  // No switch on: a copy, even in another colour space.
  auto none = NewDither(kFloyd, 1);
  none->Set("cSpa", 7);
  for (const char* box : kBoxes) none->Set(box, 0);
  none->SetImage("Image", source);
  auto copy = none->RunImage();
  EXPECT_NE(copy.get(), source.get());
  EXPECT_EQ(testing_support::FirstDifference(*copy, *source), "");
}

TEST(DitherChannels, OtherSpacesConvertThereAndBack) {
  auto source = MakeNoise(19, 7, 10);
  auto expectLab = [&](hostkit::ToolDriver& tool, const char* what) {
    Image roundTrip(19, 7);
    for (int32_t y = 0; y < 7; ++y)
      for (int32_t x = 0; x < 19; ++x) {
        Pixel p;
        source->GetPixel(x, y, p);
        roundTrip.PutPixel(x, y, p);
      }
    roundTrip.CSConvert(CS_RGB, CS_LAB);
    roundTrip.CSConvert(CS_LAB, CS_RGB);
    tool.SetImage("Image", source);
    EXPECT_EQ(testing_support::FirstDifference(*tool.RunImage(), roundTrip), "") << what;
  };
  // 16 bits change nothing in LAB, so the output is the round trip through LAB.
  auto tool = NewDither(kOrdered, 16);
  tool->Set("cSpa", 7);
  expectLab(*tool, "LAB");
  // A value that is no code keeps the code of the last request.
  tool->Set("cSpa", 8);
  expectLab(*tool, "8 after LAB");
  tool->Set("cSpa", -1);
  expectLab(*tool, "-1 after LAB");
  auto fresh = NewDither(kOrdered, 16);
  fresh->Set("cSpa", 8);
  fresh->SetImage("Image", source);
  EXPECT_EQ(testing_support::FirstDifference(*fresh->RunImage(), *source), "");
}

TEST(DitherChannels, NotANumberReadsAsTheDefault) {
  auto source = MakeNoise(16, 16, 11);
  // Uses the declared defaults (Floyd & Steinberg, 8 bits, RGB, multiplier 1), so a NaN read as
  // the default must give the same image for each key.
  auto reference = NewDither(kFloyd, 8);
  reference->SetImage("Image", source);
  auto expected = reference->RunImage();
  for (const char* key : {"cSpa", "sBit", "cMet", "sFac"}) {
    auto tool = NewDither(kFloyd, 8);
    tool->Set(key, std::nan(""));
    tool->SetImage("Image", source);
    EXPECT_EQ(testing_support::FirstDifference(*tool->RunImage(), *expected), "") << key;
  }
  // A far negative multiplier is held at -5, with defined results, also one beyond the range
  // of single precision.
  auto held = NewDither(kFloyd, 1);
  held->Set("sFac", -5.0);
  held->SetImage("Image", source);
  auto atFive = held->RunImage();
  // The input declares an upper limit of 5 but no lower one. -1e300 lies beyond the largest
  // single-precision number, about 3.4e38 in size.
  for (double far : {-1e30, -1e300}) {
    auto tool = NewDither(kFloyd, 1);
    tool->Set("sFac", far);
    tool->SetImage("Image", source);
    EXPECT_EQ(testing_support::FirstDifference(*tool->RunImage(), *atFive), "") << far;
  }
}

TEST(DitherChannels, OneThreadGivesTheSameBytesAsAll) {
  auto source = MakeNoise(203, 77, 12);
  // Floyd & Steinberg hands errors from row to row, so its rows depend on each other; simple
  // distribution and the matrix leave them independent.
  for (int method : {kOrdered, kSimple, kFloyd}) {
    auto tool = NewDither(method, 3);
    tool->Set("cSpa", 2);
    tool->SetImage("Image", source);
    EXPECT_EQ(testing_support::OneThreadVersusMany(*tool), "") << method;
  }
}

TEST(DitherChanges, TheMethodShowsItsControls) {
  Plugins();
  // Built directly and not with NewDither, which sets the method and would hide how a new tool
  // looks.
  hostkit::ToolDriver tool(kDitherId);
  // New: Floyd & Steinberg, so the multiplier shows and the matrix size does not.
  EXPECT_FALSE(tool.In("sMet").Visible());
  EXPECT_TRUE(tool.In("sFac").Visible());
  // Fractions are cut (1.5 is Ordered), values beyond the list are held to its ends (9 shows what
  // 3 shows, -1 what 0 shows), and NaN counts as the default, 3.
  const struct {
    double method;
    bool matrix, multiplier;
  } cases[] = {{0, false, false},  {1, true, false}, {2, false, true},   {3, false, true},
               {1.5, true, false}, {9, false, true}, {-1, false, false}, {NAN, false, true}};
  for (const auto& c : cases) {
    tool.Set("cMet", c.method);
    EXPECT_EQ(tool.In("sMet").Visible(), c.matrix) << c.method;
    EXPECT_EQ(tool.In("sFac").Visible(), c.multiplier) << c.method;
  }
}

TEST(DitherChanges, TheColourSpaceRelabelsTheChannelSwitches) {
  Plugins();
  hostkit::ToolDriver tool(kDitherId);
  const struct {
    double code;
    const char* names[3];
  } cases[] = {{7, {"L", "A", "B"}},         {8, {"L", "A", "B"}},   {-1, {"L", "A", "B"}},
               {3, {"Y", "I", "Q"}},         {4.7, {"C", "M", "Y"}}, {6, {"X", "Y", "Z"}},
               {0, {"Red", "Green", "Blue"}}};
  for (const auto& c : cases) {
    tool.Set("cSpa", c.code);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tool.In(kBoxes[i]).ShownLabel(), c.names[i]) << c.code;
    EXPECT_EQ(tool.In(kBoxes[3]).ShownLabel(), "Alpha");
  }
  const uint64_t before = tool.Op().ChangeCount();
  tool.Set("sBit", 4);
  EXPECT_EQ(tool.Op().ChangeCount(), before + 1);
  // Reloading applies the saved values through the handler: the panel comes back.
  tool.Set("cSpa", 5);
  tool.Set("cMet", 1);
  auto again = hostkit::ToolDriver::Load(tool.Save());
  EXPECT_EQ(again->In(kBoxes[1]).ShownLabel(), "S");
  EXPECT_TRUE(again->In("sMet").Visible());
  EXPECT_FALSE(again->In("sFac").Visible());
}

TEST(DitherDeclarations, InputsInOrderWithTheirDefaultsAndRanges) {
  Plugins();
  hostkit::ToolDriver tool(kDitherId);
  const auto& inputs = tool.Op().Inputs();
  // Stands for "not declared" in the table, through value_or below; -99 lies outside the ranges
  // listed. It hides the enumerator kNone within this test.
  const double kNone = -99;
  const struct {
    const char* name;
    const char* id;
    uint32_t control;
    double def, shownMin, shownMax, limitMax;
    long steps;
    bool reacts;
  } expected[] = {
      {"Ostrel Works", "Idnt", CTRL_IdentityHeader, 0, kNone, kNone, kNone, 0, false},
      {"Color space", "cSpa", CTRL_ComboBox, 0, kNone, kNone, kNone, 0, true},
      {"Red", "0x684364d2", CTRL_CheckBox, 1, kNone, kNone, kNone, 0, false},
      {"Green", "0x68436ec7", CTRL_CheckBox, 1, kNone, kNone, kNone, 0, false},
      {"Blue", "0x68436cc2", CTRL_CheckBox, 1, kNone, kNone, kNone, 0, false},
      {"Alpha", "0x68436cc1", CTRL_CheckBox, 1, kNone, kNone, kNone, 0, false},
      {"Output bits for each channel", "sBit", CTRL_Slider, 8, 1, 16, kNone, 17, false},
      {"Dither method", "cMet", CTRL_ComboBox, 3, kNone, kNone, kNone, 0, true},
      {"Matrix size", "sMet", CTRL_Slider, 4, 3, 5, kNone, 3, false},
      {"Multiplier", "sFac", CTRL_Slider, 1, 0, kNone, 5, 0, false},
      {"Image", "0x01706ec9", 0, 0, kNone, kNone, kNone, 0, false},
  };
  ASSERT_EQ(inputs.size(), std::size(expected));
  for (size_t i = 0; i < inputs.size(); ++i) {
    const Input& in = *inputs[i];
    const auto& e = expected[i];
    testing_support::ExpectDeclared(in, e.name, e.id, e.control, e.def);
    EXPECT_EQ(in.ShownMin.value_or(kNone), e.shownMin) << e.name;
    EXPECT_EQ(in.ShownMax.value_or(kNone), e.shownMax) << e.name;
    EXPECT_EQ(in.LimitMax.value_or(kNone), e.limitMax) << e.name;
    EXPECT_FALSE(in.LimitMin.has_value()) << e.name;
    EXPECT_EQ(in.Declaration().GetLong(INP_Steps, 0), e.steps) << e.name;
    EXPECT_EQ(in.IsInteger(), e.steps != 0) << e.name;
    EXPECT_EQ(in.Declaration().GetLong(INP_Reacts, 0), e.reacts ? 1 : 0) << e.name;
    // Visibility is not part of the declaration, although a new tool hides the matrix size.
    EXPECT_EQ(in.Declaration().Find(INP_Visible), nullptr) << e.name;
  }
  EXPECT_EQ(inputs[7]->Items(),
            (std::vector<std::string>{"None", "Ordered dithering", "Simple error distribution",
                                      "Floyd & Steinberg dithering"}));
  EXPECT_EQ(inputs[1]->Items().size(), 8u);
  EXPECT_TRUE(tool.Op().Pages().empty() || tool.Op().Pages().size() == 1u);
  EXPECT_EQ(tool.Op().HostFieldA, 2);
  EXPECT_EQ(tool.Op().HostFieldB, 0);
  const std::vector<uint8_t> bytes = tool.Save();
  // Puts the bytes together with the lowest first, so the check does not depend on the machine's
  // byte order; the top byte is widened before its shift to stay clear of the sign bit.
  const uint32_t first = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t(bytes[3]) << 24;
  EXPECT_EQ(first, kDitherId);
  EXPECT_EQ(std::string(bytes.end() - 4, bytes.end()), "EndC");
}
