/*
 * Checks the bevel tool, which lights a picture with normals taken from its blurred alpha, against
 * a single-precision model of the same calculation. Most cases flow the same way: a generated
 * source and a set of inputs go into a fresh driver, and the output is compared either with
 * DefinedBevel or with a second run that must give the same pixels. Float operations in the model
 * follow a fixed order, because the comparison is exact and a regrouped sum could change a
 * truncated channel. Further tests cover flat pictures, light direction, the curve, out-of-range
 * input, visibility, declarations and saving.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "TestSupport.h"

using testing_support::At;
using testing_support::FirstDifference;
using testing_support::MakeImage;
using testing_support::Plugins;
using testing_support::Rgb;

namespace {

constexpr uint32_t kBevelId = 0x802a0022;
// The order matches BevelCase::channels, since Apply pairs the two by index.
const char* const kBoxes[3] = {"0x684364d2", "0x68436ec7", "0x68436cc2"};  // red, green, blue

std::unique_ptr<hostkit::ToolDriver> NewBevel() {
  Plugins();
  return std::make_unique<hostkit::ToolDriver>(kBevelId);
}

// The entry count is left to the caller because the tool must ignore tables that do not have 65536
// entries.
void SetCurve(hostkit::ToolDriver& tool, std::vector<uint16_t> entries) {
  Lut curve(std::move(entries));
  tool.In("Shap").SetValue(&curve, 0.0);
}

// Colour noise over an alpha of soft discs and hard transparent holes, so the relief has
// slopes in every direction, flat tops and pixels that are skipped.
std::shared_ptr<Image> Shapes(int32_t width, int32_t height, uint32_t seed = 1) {
  // A xorshift generator whose state depends on the seed alone, so the same seed and size give the
  // same picture again; the pixel proportions test relies on that.
  uint32_t state = seed * 2654435761u + 3;
  auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return int32_t(state & 0xffff);
  };
  return MakeImage(width, height, [&](int32_t x, int32_t y) {
    const double u = (x + 0.5) / width, v = (y + 0.5) / height;
    const double d = std::hypot(u - 0.4, (v - 0.6) * height / width);
    // Opaque up to a distance of 0.133 picture widths from (0.4, 0.6), then falling to 0 at about
    // 0.467.
    int32_t alpha = int32_t(std::clamp(1.4 - 3.0 * d, 0.0, 1.0) * 65535.0);
    // Order matters: the opaque pattern is applied after the holes and wins where both match. At
    // (11, 0) the first test gives 77 % 11 = 0 and the second 11 % 5 = 1, so the pixel ends up
    // opaque.
    if ((x * 7 + y * 3) % 11 == 0) alpha = 0;
    if ((x + 2 * y) % 5 == 1) alpha = 65535;
    return Rgb(next(), next(), next(), alpha);
  });
}

std::shared_ptr<Image> Flat(int32_t width, int32_t height, int32_t value, double yAspect = 1.0) {
  auto image = MakeImage(width, height, [&](int32_t, int32_t) { return Rgb(value, value, value); });
  image->YAspect = yAspect;
  return image;
}

// Cases are filled in by position and leave out trailing fields, so a field inserted in the middle
// would silently shift the values of the rows below. An empty curve means that none is set, and
// quick is a request flag that Apply does not handle.
struct BevelCase {
  const char* what;
  double filter = 1.0;
  double channels[3] = {1, 1, 1};  // red, green, blue
  double lock = 1.0;
  double sizeX = 5.0, sizeY = 5.0;
  double height = 0.1;
  double lightX = 0.25, lightY = 0.25;
  std::vector<uint16_t> curve = {};
  bool quick = false;
};

// Leaves the Shape input untouched for an empty curve, so the tool runs with its own default
// there.
void Apply(hostkit::ToolDriver& tool, const BevelCase& c) {
  tool.Set("BeFi", c.filter);
  for (int i = 0; i < 3; ++i) tool.Set(kBoxes[i], c.channels[i]);
  tool.Set("BeLo", c.lock);
  tool.Set("BeSX", c.sizeX);
  tool.Set("BeSY", c.sizeY);
  tool.Set("BeHe", c.height);
  tool.SetPoint("LiPo", c.lightX, c.lightY);
  if (!c.curve.empty()) SetCurve(tool, c.curve);
}

// A zero vector stays zero instead of becoming NaN. The arithmetic stays in float, since the
// expected values must match to the last truncated step.
void Unit(float& x, float& y, float& z) {
  const float length = std::sqrt(x * x + y * y + z * z);
  if (length > 0.0f) {
    x = x / length;
    y = y / length;
    z = z / length;
  }
}

// The whole output as defined: the height image is the host's blur of the alpha alone; at each
// inner pixel whose alpha is not 0 the eight neighbour vectors (-dx d / k, -dy d / k, hs) are
// added from the zero vector in the order of the page, made unit length, and each lit channel
// becomes trunc(channel × (n · l)) held to 0..65535; everything in single precision.
std::unique_ptr<Image> DefinedBevel(const BevelCase& c, const Image& source) {
  const int32_t width = source.Width(), height = source.Height();
  // Check boxes are truncated to whole numbers, so 0.7 counts as off.
  const bool lit[3] = {int(c.channels[0]) != 0, int(c.channels[1]) != 0, int(c.channels[2]) != 0};
  // Sizes are held to ±100 and divided by 720 to become the blur's size: the default 5 gives about
  // 0.0069. Any lock value other than exactly 0 makes the vertical size follow the horizontal one,
  // so 0.5 still locks.
  const float sx = float(std::clamp(c.sizeX, -100.0, 100.0) / 720.0);
  const float sy = c.lock != 0.0 ? sx : float(std::clamp(c.sizeY, -100.0, 100.0) / 720.0);
  // With no channel lit, or both sizes exactly 0, the picture is copied. A negative size is not 0,
  // so it still goes on to the lighting.
  if (!(lit[0] || lit[1] || lit[2]) || (sx == 0.0f && sy == 0.0f))
    return std::unique_ptr<Image>(source.CopyOfImage());
  const int32_t codes[] = {BLUR_Box, BLUR_Soften, BLUR_Bartlett, BLUR_Gaussian};
  // The filter is held to the list's ends: 9 becomes 3, Gaussian, and −2 becomes 0, Box. A quick
  // request uses the box whatever was chosen.
  const int32_t filter = c.quick ? BLUR_Box : codes[std::clamp(int(c.filter), 0, 3)];
  std::unique_ptr<Image> heights(
      source.BlurOfImage(filter, 0, 0, 0, 1, double(sx), double(sy), 1.0, 1.0));
  const float a = float(double(height) * source.YAspect / (double(width) * source.XAspect));
  // The light point 0..1 becomes −1..1 about the centre, with y scaled by the aspect. Since z is
  // fixed at 0.2 the vector is never zero, and a point of (0.5, 0.5) becomes (0, 0, 1), straight
  // above.
  float lx = float(2.0 * c.lightX - 1.0), ly = float((2.0 * c.lightY - 1.0) * double(a)), lz = 0.2f;
  Unit(lx, ly, lz);
  // The upright part each neighbour adds. A Height of 0.1 on a width of 40 gives 72 / 40 = 1.8; a
  // larger Height makes it smaller, so slopes tilt the normal more. The lower bound keeps the
  // division finite.
  const float hs = float((7.2 / std::clamp(c.height, 0.0001, 1.0)) / double(width));
  // The curve is applied to the blurred alpha, as a lookup by its 16-bit value. Any other entry
  // count leaves the height as it is.
  auto heightAt = [&](int32_t x, int32_t y) {
    const int32_t alpha = At(*heights, x, y).Alpha;
    return c.curve.size() == 65536 ? int32_t(c.curve[size_t(alpha)]) : alpha;
  };
  auto out = std::make_unique<Image>(width, height);
  for (int32_t j = 0; j < height; ++j)
    for (int32_t x = 0; x < width; ++x) {
      // Starts from the source pixel, so borders, transparent pixels, unlit channels and alpha
      // pass through unchanged. Pictures under three pixels wide or high have no inner pixel and
      // come out as copies.
      Pixel p = At(source, x, j);
      if (x > 0 && x < width - 1 && j > 0 && j < height - 1 && p.Alpha != 0) {
        const int32_t h0 = heightAt(x, j);
        float nx = 0.0f, ny = 0.0f, nz = 0.0f;
        // Float addition is not associative, so this order of neighbours is part of the result.
        const int offsets[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                   {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
        for (const auto& o : offsets) {
          // A higher neighbour on the right has d > 0 and an offset of 1, so nx goes down: the
          // normal leans away from the rise, to the left. Diagonals use a larger divisor and so
          // count for less per step of height.
          const int32_t d = heightAt(x + o[0], j + o[1]) - h0;
          const float k = o[0] == 0 || o[1] == 0 ? 65535.0f : 92000.0f;
          nx += float(-o[0] * d) / k;
          ny += float(-o[1] * d) / k;
          nz += hs;
        }
        Unit(nx, ny, nz);
        // Negative when the surface faces away from the light; the clamp below then makes the
        // channel 0.
        const float m = nx * lx + ny * ly + nz * lz;
        // Alpha is left out of the list, so lighting cannot change it.
        int32_t* channel[3] = {&p.Red, &p.Green, &p.Blue};
        for (int ch = 0; ch < 3; ++ch)
          if (lit[ch]) *channel[ch] = int32_t(std::clamp(float(*channel[ch]) * m, 0.0f, 65535.0f));
      }
      out->PutPixel(x, j, p);
    }
  return out;
}

// Builds a curve by calling f for each index from 0 to count − 1; callers vary the count to test
// curves that must be ignored.
std::vector<uint16_t> Table(size_t count, uint16_t (*f)(size_t)) {
  std::vector<uint16_t> table(count);
  for (size_t i = 0; i < count; ++i) table[i] = f(i);
  return table;
}

}  // namespace

// Every pixel against the definition, on widths and heights that end a block of work early,
// late and at one pixel, through every filter and both kinds of curve.
TEST(BevelDefinition, EveryPixelIsLitByItsNormal) {
  std::vector<BevelCase> cases;
  cases.push_back({"defaults"});
  cases.push_back({"wide soften", 1, {1, 1, 1}, 1, 60});
  cases.push_back({"box", 0, {1, 1, 1}, 1, 40});
  cases.push_back({"Bartlett, red only", 2, {1, 0, 0}, 1, 70});
  cases.push_back({"Gaussian, green and blue", 3, {0, 1, 1}, 1, 25});
  cases.push_back({"a filter beyond the list is Gaussian", 9, {1, 1, 1}, 1, 25});
  cases.push_back({"a negative filter is box", -2, {1, 1, 1}, 1, 40});
  cases.push_back(
      {"a quick request blurs with the box", 3, {1, 1, 1}, 1, 40, 5, 0.1, 0.25, 0.25, {}, true});
  cases.push_back({"lock off: its own vertical size", 1, {1, 1, 1}, 0, 10, 90});
  cases.push_back({"lock off, no horizontal blur", 1, {1, 1, 1}, 0, 0, 50});
  cases.push_back({"lock 0.5 counts as locked", 1, {1, 1, 1}, 0.5, 30, 90});
  cases.push_back({"a negative size blurs nothing but still lights", 1, {1, 1, 1}, 1, -20});
  cases.push_back({"steep relief", 1, {1, 1, 1}, 1, 30, 5, 1.0, 0.9, 0.1});
  cases.push_back({"nearly flat relief", 1, {1, 1, 1}, 1, 30, 5, 0.0001, 0.5, 0.8});
  cases.push_back({"a light far outside the image", 1, {1, 1, 1}, 1, 30, 5, 0.3, -40.0, 7.0});
  cases.push_back({"a light straight above", 3, {1, 1, 1}, 1, 45, 5, 0.05, 0.5, 0.5});
  {
    BevelCase c{"a 65536-entry curve reshapes the heights", 1, {1, 1, 1}, 1, 40};
    c.curve = Table(65536, [](size_t i) {
      // Rises from 0 at the first entry to about 65535 in the middle and falls back to 0. Clear
      // and opaque areas therefore get the same height, which a curve that only rises could not
      // show.
      return uint16_t(32767.5 - 32767.5 * std::cos(double(i) / 65535.0 * 3.14159265358979 * 2));
    });
    cases.push_back(c);
  }
  {
    BevelCase c{"a curve of another count is not used", 1, {1, 1, 1}, 1, 40};
    // Falls from 65535 to 65535 − 4095 × 16 = 15 without wrapping. It would invert the relief if
    // the tool used it.
    c.curve = Table(4096, [](size_t i) { return uint16_t(65535 - i * 16); });
    cases.push_back(c);
  }
  // Sizes 1 and 2 have no inner pixel and 3 has a single inner column, so the border rule is
  // tested on its own as well as beside lit pixels.
  const int32_t sizes[] = {1, 2, 3, 4, 5, 8, 9, 17};
  for (const BevelCase& c : cases)
    for (int32_t width : sizes)
      for (int32_t height : {1, 2, 3, 6, 13}) {
        auto source = Shapes(width, height, uint32_t(width * 13 + height));
        // Tall pixels at one height only, which brings the aspect into the light: 17 x 6 gives 12
        // / 17.
        if (height == 6) source->YAspect = 2.0;
        auto tool = NewBevel();
        Apply(*tool, c);
        tool->SetImage("Image", source);
        auto out = tool->RunImage(0.0, c.quick ? 1u : 0u);
        ASSERT_NE(out, nullptr) << c.what;
        EXPECT_EQ(FirstDifference(*out, *DefinedBevel(c, *source)), "")
            << c.what << " on " << width << " x " << height;
      }
}

TEST(BevelFlat, AnOpaqueFlatImageIsScaledByTheLightsHeight) {
  // Flat: every normal is (0, 0, 1), so every inner pixel is multiplied by the unit light's z;
  // the outermost rows and columns are copied. The default light point (0.25, 0.25) on a 4:3
  // picture is (-0.5, -0.375, 0.2) before it is made unit length.
  auto unitZ = [](float x, float y) {
    float z = 0.2f;
    Unit(x, y, z);
    return z;
  };
  const struct {
    const char* what;
    int32_t width, height;
    double yAspect, lightX, lightY;
    float factor;
  } cases[] = {
      {"centred light: unchanged", 40, 30, 1.0, 0.5, 0.5, 1.0f},
      {"centred light on a tall picture", 12, 40, 1.0, 0.5, 0.5, 1.0f},
      {"default light, 4:3 square pixels", 40, 30, 1.0, 0.25, 0.25, unitZ(-0.5f, -0.375f)},
      {"default light, 4:3 picture of tall pixels", 40, 15, 2.0, 0.25, 0.25, unitZ(-0.5f, -0.375f)},
      {"default light, 16:9", 48, 27, 1.0, 0.25, 0.25, unitZ(-0.5f, -0.28125f)},
      {"light at the upper right corner of a square", 20, 20, 1.0, 1.0, 0.0, unitZ(1.0f, -1.0f)},
  };
  for (const auto& c : cases) {
    auto tool = NewBevel();
    tool->SetPoint("LiPo", c.lightX, c.lightY);
    auto source = Flat(c.width, c.height, 50000, c.yAspect);
    tool->SetImage("Image", source);
    auto out = tool->RunImage();
    // Truncated rather than rounded, as in the definition.
    const int32_t lit = int32_t(50000.0f * c.factor);
    for (int32_t y = 0; y < c.height; ++y)
      for (int32_t x = 0; x < c.width; ++x) {
        // Pixels next to the border read heights from it, so equality there also requires that
        // blurring a constant alpha leaves it constant up to the edge.
        const bool border = x == 0 || y == 0 || x == c.width - 1 || y == c.height - 1;
        const Pixel p = At(*out, x, y);
        const int32_t expected = border ? 50000 : lit;
        EXPECT_EQ(p.Red, expected) << c.what << " at " << x << ", " << y;
        EXPECT_EQ(p.Green, expected) << c.what << " at " << x << ", " << y;
        EXPECT_EQ(p.Blue, expected) << c.what << " at " << x << ", " << y;
        EXPECT_EQ(p.Alpha, 65535) << c.what;
      }
  }
}

TEST(BevelLight, SlopesFacingTheLightBrightenInProportionToItsDirection) {
  // Ramps of alpha along x and along y with the same slope, under the default light on a 4:3
  // picture: a ramp rising to the right faces left, towards the light, and brightens; one
  // rising to the left darkens. The x and y ramps move the brightness in the ratio of the
  // light's x and y components, 0.5 : 0.375.
  const int32_t width = 40, height = 30;
  // Brightness at one inner pixel for a ramp along the given axis (0 for x, 1 for y), rising with
  // a sign of 1 and falling with −1.
  auto lightOf = [&](int axis, int sign) {
    auto source = MakeImage(width, height, [&](int32_t x, int32_t y) {
      const int32_t along = axis == 0 ? x : y;
      // Alpha stays within 21000..44400 along x, and so within 16 bits and above 0, which means no
      // pixel is clipped or skipped.
      return Rgb(40000, 40000, 40000, 30000 + sign * 600 * (along - 15));
    });
    auto tool = NewBevel();
    tool->Set("BeSX", 0.5);  // next to no blur: the ramps stay straight inside
    // The largest Height makes the tilt easy to measure: the eight upright parts add up to 1.44
    // against a sideways part of about 0.044. At the default 0.1 they would add up to 14.4 and the
    // effect would be about ten times weaker.
    tool->Set("BeHe", 1.0);
    tool->SetImage("Image", source);
    auto out = tool->RunImage();
    return At(*out, 20, 15).Red;
  };
  auto flat = NewBevel();
  flat->SetImage("Image", Flat(width, height, 40000));
  // The flat picture has the same colour, so its value is the brightness with no tilt at all.
  const double level = At(*flat->RunImage(), 20, 15).Red;
  const double rightUp = lightOf(0, 1), leftUp = lightOf(0, -1);
  const double downUp = lightOf(1, 1), upUp = lightOf(1, -1);
  EXPECT_GT(rightUp, level);
  EXPECT_LT(leftUp, level);
  EXPECT_GT(downUp, level);
  EXPECT_LT(upUp, level);
  // Equal slopes give equal normals but for the axis, so the differences from flat are
  // 0.5 : 0.375 up to the truncation of each value.
  EXPECT_NEAR((rightUp - leftUp) / (downUp - upUp), 0.5 / 0.375, 0.01);
}

TEST(BevelCurve, OnlyA65536EntryCurveReshapesTheHeights) {
  auto source = Shapes(30, 20, 4);
  // An empty table sets no curve at all, which gives the plain picture the others are compared
  // with.
  auto run = [&](const std::vector<uint16_t>& curve) {
    auto tool = NewBevel();
    tool->Set("BeSX", 40.0);
    if (!curve.empty()) SetCurve(*tool, curve);
    tool->SetImage("Image", source);
    return tool->RunImage();
  };
  auto plain = run({});
  const struct {
    const char* what;
    std::vector<uint16_t> curve;
    bool same;
  } cases[] = {
      {"the identity curve", Table(65536, [](size_t i) { return uint16_t(i); }), true},
      {"a constant curve of 65535 entries", std::vector<uint16_t>(65535, 30000), true},
      {"a constant curve of 256 entries", std::vector<uint16_t>(256, 30000), true},
      {"an inverting curve", Table(65536, [](size_t i) { return uint16_t(65535 - i); }), false},
  };
  // The constant tables of the wrong count would flatten the relief if they were used, so equality
  // with the plain run shows that they were ignored. The inverting curve shows that a full table
  // does take effect.
  for (const auto& c : cases)
    EXPECT_EQ(FirstDifference(*run(c.curve), *plain) == "", c.same) << c.what;

  // A constant 65536-entry curve flattens every height: each lit inner pixel is scaled by the
  // light's z as on a flat image, whatever its alpha.
  auto flattened = run(std::vector<uint16_t>(65536, 30000));
  // The default light on a 3:2 picture: (-0.5, -0.5 × 2/3, 0.2) made unit length.
  float lx = -0.5f, ly = float(-0.5 * double(float(20.0 / 30.0))), unitZ = 0.2f;
  // The ratio 20 / 30 is rounded to float before it is widened again, as in DefinedBevel; a plain
  // double could give a different last bit.
  Unit(lx, ly, unitZ);
  for (int32_t y = 1; y < 19; ++y)
    for (int32_t x = 1; x < 29; ++x) {
      const Pixel in = At(*source, x, y), got = At(*flattened, x, y);
      // Skipping goes by the pixel's own alpha, not by the height from the curve, which here is
      // 30000 everywhere.
      if (in.Alpha == 0) {
        EXPECT_EQ(testing_support::Show(got), testing_support::Show(in));
        continue;
      }
      EXPECT_EQ(got.Red, int32_t(float(in.Red) * unitZ)) << x << ", " << y;
      EXPECT_EQ(got.Blue, int32_t(float(in.Blue) * unitZ)) << x << ", " << y;
    }
}

TEST(BevelIdentity, SettingsThatLeaveTheImageUnchanged) {
  // The last row is the counterpart that must change: with the lock off, a vertical size of 40 is
  // enough to light the picture although the horizontal size is 0.
  const struct {
    const char* what;
    double channels[3];
    double lock, sizeX, sizeY;
    bool transparent, same;
  } cases[] = {
      {"red, green and blue off", {0, 0, 0}, 1, 5, 5, false, true},
      {"check boxes of 0.7 are off", {0.7, 0.7, 0.7}, 1, 5, 5, false, true},
      {"size 0 with the sizes locked", {1, 1, 1}, 1, 0, 40, false, true},
      {"both sizes 0, unlocked", {1, 1, 1}, 0, 0, 0, false, true},
      {"a fully transparent image", {1, 1, 1}, 1, 30, 5, true, true},
      {"size 0 but its own vertical size", {1, 1, 1}, 0, 0, 40, false, false},
  };
  for (const auto& c : cases) {
    auto source = Shapes(19, 11, 6);
    // Colours differ from pixel to pixel under an alpha of 0, so the comparison would notice a
    // tool that lit or cleared transparent pixels.
    if (c.transparent)
      source =
          MakeImage(19, 11, [](int32_t x, int32_t y) { return Rgb(x * 3000, y * 5000, 7, 0); });
    auto tool = NewBevel();
    for (int i = 0; i < 3; ++i) tool->Set(kBoxes[i], c.channels[i]);
    tool->Set("BeLo", c.lock);
    tool->Set("BeSX", c.sizeX);
    tool->Set("BeSY", c.sizeY);
    tool->SetImage("Image", source);
    auto out = tool->RunImage();
    ASSERT_NE(out, nullptr) << c.what;
    EXPECT_EQ(FirstDifference(*out, *source) == "", c.same) << c.what;
  }
}

TEST(BevelValues, HeightsAndLightsOutsideTheirRangesAreHeld) {
  // A Height of 0 would make the height scale infinite: Height is held to the slider's shown
  // 0.0001 (and to its limit 1); NaN reads as the default. Light points that are not finite
  // read as the default point, huge ones are held to a million image widths.
  const double inf = std::numeric_limits<double>::infinity();
  // x and y are what is typed in; sameX and sameY are the values the tool must treat them as. The
  // y values matter for the light point only.
  const struct {
    const char* what;
    const char* input;
    double x, y, sameX, sameY;
  } cases[] = {
      {"Height 0 is 0.0001", "BeHe", 0.0, 0, 0.0001, 0},
      {"a negative Height is 0.0001", "BeHe", -3.0, 0, 0.0001, 0},
      {"an infinite Height reads as the default, as every input does", "BeHe", -inf, 0, 0.1, 0},
      {"NaN Height is the default", "BeHe", std::nan(""), 0, 0.1, 0},
      {"Height beyond 1 is 1", "BeHe", 40.0, 0, 1.0, 0},
      {"NaN size is the default 5", "BeSX", std::nan(""), 0, 5.0, 0},
      {"a huge negative size is -100", "BeSX", -1e300, 0, -100.0, 0},
      {"NaN lock is the default: locked", "BeLo", std::nan(""), 0, 1.0, 0},
      {"a NaN light point is the default", "LiPo", std::nan(""), std::nan(""), 0.25, 0.25},
      {"an infinite light x is the default x", "LiPo", inf, 0.7, 0.25, 0.7},
      {"huge light points are held to a million", "LiPo", 1e300, -1e300, 1e6, -1e6},
  };
  auto source = Shapes(21, 14, 8);
  for (const auto& c : cases) {
    // Two drivers get identical settings apart from the input under test, and their outputs must
    // match. This pins how a value is read without depending on the model.
    auto typed = NewBevel();
    auto held = NewBevel();
    for (auto* tool : {typed.get(), held.get()}) {
      tool->Set("BeSX", 30.0);
      // Unlocked with different sizes, so that the lock row means something: if NaN were read as
      // unlocked, the vertical size would stay 10 instead of following 30.
      tool->Set("BeLo", 0.0);
      tool->Set("BeSY", 10.0);
      tool->SetImage("Image", source);
    }
    if (std::string(c.input) == "LiPo") {
      typed->SetPoint("LiPo", c.x, c.y);
      held->SetPoint("LiPo", c.sameX, c.sameY);
    } else {
      typed->Set(c.input, c.x);
      held->Set(c.input, c.sameX);
    }
    auto a = typed->RunImage();
    auto b = held->RunImage();
    ASSERT_NE(a, nullptr) << c.what;
    EXPECT_EQ(FirstDifference(*a, *b), "") << c.what;
  }
}

TEST(BevelValues, PixelProportionsWithoutAFiniteRatioCountAsSquarePixels) {
  auto square = Shapes(24, 18, 3);
  auto tool = NewBevel();
  tool->Set("BeSX", 30.0);
  tool->SetImage("Image", square);
  auto expected = tool->RunImage();
  const struct {
    double x, y;
  } aspects[] = {{0.0, 1.0}, {1.0, 0.0}, {std::nan(""), 1.0}, {-2.0, 1.0}, {1.0, HUGE_VAL}};
  for (const auto& a : aspects) {
    // The same seed and size as the square picture, so any difference in the output comes from the
    // pixel proportions.
    auto odd = Shapes(24, 18, 3);
    odd->XAspect = a.x;
    odd->YAspect = a.y;
    tool->SetImage("Image", odd);
    // The light's direction takes A = H ÷ W, and the host's blur counts such pixels as square
    // too, so the whole output is the square-pixel image's.
    auto out = tool->RunImage();
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(FirstDifference(*out, *expected), "") << "aspect " << a.x << " x " << a.y;
  }
}

TEST(BevelChanges, LockXYShowsTheVerticalSizeOnlyAtExactlyZero) {
  auto tool = NewBevel();
  // The lock is on by default, so the vertical size starts hidden.
  EXPECT_FALSE(tool->In("BeSY").Visible());
  const struct {
    double lock;
    // The steps return to 0 between the other values, so each hiding step starts from a visible
    // input and cannot pass merely because it was hidden already. NaN reads as the default 1 and
    // hides it too.
    bool shown;
  } steps[] = {{0.0, true}, {1.0, false},  {0.0, true}, {0.5, false},
               {0.0, true}, {-1.0, false}, {0.0, true}, {std::nan(""), false}};
  for (const auto& s : steps) {
    tool->Set("BeLo", s.lock);
    EXPECT_EQ(tool->In("BeSY").Visible(), s.shown) << "lock " << s.lock;
  }
  // Other inputs do not change the visibility.
  tool->Set("BeLo", 0.0);
  tool->Set("BeSX", 2.0);
  EXPECT_TRUE(tool->In("BeSY").Visible());
}

TEST(BevelImages, EmptyImagesNoImageAndOneThreadVersusMany) {
  // An empty picture must give an empty picture of the same size, not null; null is the answer
  // when no image is connected.
  for (auto [w, h] : {std::pair{0, 4}, std::pair{6, 0}}) {
    auto tool = NewBevel();
    tool->SetImage("Image", std::make_shared<Image>(w, h));
    auto out = tool->RunImage();
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->Width(), w);
    EXPECT_EQ(out->Height(), h);
  }
  EXPECT_EQ(NewBevel()->RunImage(), nullptr);

  auto tool = NewBevel();
  tool->Set("BeSX", 20.0);
  tool->SetPoint("LiPo", 0.8, 0.3);
  // Entries run from 10000 to 42767, inside 16 bits, so the threaded run covers the curve along
  // with a wide blur and an off-centre light.
  SetCurve(*tool, Table(65536, [](size_t i) { return uint16_t(i / 2 + 10000); }));
  tool->SetImage("Image", Shapes(211, 97));
  EXPECT_EQ(testing_support::OneThreadVersusMany(*tool), "");
}

TEST(BevelDeclarations, InputsInOrderWithTheirControlsAndRanges) {
  auto tool = NewBevel();
  const auto& inputs = tool->Op().Inputs();
  // The order is part of what is checked, since each declared input is compared with the ID at the
  // same index.
  const uint32_t ids[] = {FourCC("Idnt"), FourCC("BeFi"), ID_ChannelRed,  ID_ChannelGreen,
                          ID_ChannelBlue, FourCC("BeLo"), FourCC("BeSX"), FourCC("BeSY"),
                          FourCC("BeHe"), FourCC("Shap"), FourCC("LiTy"), FourCC("LiPo"),
                          ID_Image1};
  ASSERT_EQ(inputs.size(), std::size(ids));
  for (size_t i = 0; i < inputs.size(); ++i) EXPECT_EQ(inputs[i]->ID(), ids[i]) << i;
  testing_support::ExpectDeclared(tool->In("BeFi"), "Bevel filter", "BeFi", CTRL_ComboBox, 1.0);
  EXPECT_EQ(tool->In("BeFi").Items(),
            (std::vector<std::string>{"Box", "Soften", "Bartlett", "Gaussian"}));
  const char* names[] = {"Red", "Green", "Blue"};
  for (int i = 0; i < 3; ++i) {
    testing_support::ExpectDeclared(tool->In(kBoxes[i]), names[i], kBoxes[i], CTRL_CheckBox, 1.0);
    EXPECT_EQ(tool->In(kBoxes[i]).Declaration().GetLong(INP_Width, 0), 3);
  }
  testing_support::ExpectDeclared(tool->In("BeLo"), "Lock X/Y", "BeLo", CTRL_CheckBox, 1.0);
  EXPECT_EQ(tool->In("BeLo").Declaration().GetLong(INP_Reacts, 0), 1);
  EXPECT_EQ(tool->In("BeLo").Declaration().GetLong(INP_ReactsToo, 0), 1);
  for (const char* id : {"BeSX", "BeSY"}) {
    EXPECT_EQ(tool->In(id).DefaultValue, 5.0) << id;
    EXPECT_EQ(tool->In(id).ShownMin, 0.0) << id;
    // No lower limit is declared for the sizes, so negative values reach the tool; holding them at
    // −100 is checked in the values test.
    EXPECT_FALSE(tool->In(id).LimitMin.has_value()) << id;
    EXPECT_EQ(tool->In(id).LimitMax, 100.0) << id;
  }
  testing_support::ExpectDeclared(tool->In("BeSX"), "Bevel size", "BeSX", CTRL_Slider, 5.0);
  testing_support::ExpectDeclared(tool->In("BeSY"), "Bevel size Y", "BeSY", CTRL_Slider, 5.0);
  // The fallback is 1, so reading 0 proves that the tag is really there and hides the input at
  // first.
  EXPECT_EQ(tool->In("BeSY").Declaration().GetLong(INP_Visible, 1), 0);
  testing_support::ExpectDeclared(tool->In("BeHe"), "Height", "BeHe", CTRL_Slider, 0.1);
  EXPECT_EQ(tool->In("BeHe").ShownMin, 0.0001);
  EXPECT_EQ(tool->In("BeHe").LimitMax, 1.0);

  const Input& shape = tool->In("Shap");
  EXPECT_EQ(shape.Name(), "Shape");
  EXPECT_EQ(shape.Type(), TYPE_Lut);
  EXPECT_EQ(shape.Control(), CTRL_Spline);
  EXPECT_EQ(shape.ShownMin, 0.0);
  EXPECT_EQ(shape.ShownMax, 255.0);
  EXPECT_EQ(shape.LimitMin, 0.0);
  EXPECT_EQ(shape.LimitMax, 255.0);
  EXPECT_EQ(uint32_t(shape.Declaration().GetLong(INP_SplineKind, 0)), FourCC("LtBz"));
  EXPECT_EQ(shape.Declaration().GetLong(INP_Group, 0), 1);
  // The fallback of −1 separates a declared member of 0 from a missing tag.
  EXPECT_EQ(shape.Declaration().GetLong(INP_Member, -1), 0);
  EXPECT_EQ(shape.Declaration().GetLong(INP_Option1, 0), 0xff8f00);
  EXPECT_EQ(shape.Declaration().GetLong(INP_Option2, 0), 1);

  testing_support::ExpectDeclared(tool->In("LiTy"), "Type", "LiTy", CTRL_ComboBox, 0.0);
  EXPECT_EQ(tool->In("LiTy").Items(), (std::vector<std::string>{"Distant"}));
  const Input& start = tool->In("LiPo");
  EXPECT_EQ(start.Name(), "Start");
  EXPECT_EQ(start.Type(), TYPE_Point);
  EXPECT_EQ(start.Control(), CTRL_Offset);
  EXPECT_EQ(start.ViewControl(), VIEW_CrossHair);
  EXPECT_EQ(start.DefaultX, 0.25);
  EXPECT_EQ(start.DefaultY, 0.25);

  EXPECT_EQ(tool->Op().Pages(), (std::vector<std::string>{"Bevel", "Shape", "Light"}));
  // Pages are counted from 0, so the curve sits on Shape and the light point on Light.
  EXPECT_EQ(shape.Page(), 1);
  EXPECT_EQ(start.Page(), 2);
  const Registry* reg = tool->Op().GetRegistry();
  EXPECT_STREQ(reg->ClassName(), "OW_Bevel");
  EXPECT_STREQ(reg->Tags().GetString(REG_DisplayName, ""), "Bevel");
  EXPECT_STREQ(reg->Tags().GetString(REG_ShortName, ""), "Bvl");
  EXPECT_STREQ(reg->Tags().GetString(REG_Description, ""), "The super bevel tool.");
  EXPECT_EQ(reg->Tags().GetLong(REG_Bitmap, 0), 23000);
}

TEST(BevelSave, ReloadKeepsTheCurveTheLockAndTheImage) {
  auto tool = NewBevel();
  tool->Set("BeLo", 0.0);
  tool->Set("BeSY", 30.0);
  tool->SetPoint("LiPo", 0.7, 0.2);
  const std::vector<uint16_t> curve = Table(65536, [](size_t i) { return uint16_t(65535 - i); });
  SetCurve(*tool, curve);
  const std::vector<uint8_t> bytes = tool->Save();
  uint32_t first;
  // Copied out byte by byte because the buffer need not be aligned for a 32-bit read. The saved
  // data opens with the tool's ID.
  std::memcpy(&first, bytes.data(), 4);
  EXPECT_EQ(first, kBevelId);
  EXPECT_EQ(std::string(bytes.end() - 4, bytes.end()), "EndC");
  auto again = hostkit::ToolDriver::Load(bytes);
  // Saving the reloaded tool must reproduce the same bytes, so nothing may be lost, added or
  // reordered on the way.
  EXPECT_EQ(again->Save(), bytes);
  // The saved lock is 0, and the vertical size is hidden by default, so loading has to bring the
  // visibility in line with the lock.
  EXPECT_TRUE(again->In("BeSY").Visible());
  // The cast gives null for another value type, and the assertion stops the test before the table
  // is read.
  const auto* table = dynamic_cast<const Lut*>(again->In("Shap").StaticValue());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->Table(), curve);
  auto source = Shapes(33, 21);
  tool->SetImage("Image", source);
  again->SetImage("Image", source);
  // The images are connected after saving, so equal pixels show that the reloaded inputs alone
  // reproduce the result.
  EXPECT_EQ(FirstDifference(*tool->RunImage(), *again->RunImage()), "");
}
