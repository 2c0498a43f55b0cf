// Spherize (docs/distort.md): every pixel against a transcription of the regions, the profiles
// and both samplers; the named cases, the open values, the change handler and the
// declarations.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "DistortReference.h"
#include "TestSupport.h"

using distort_reference::Channels;
using testing_support::MakeNoise;
using testing_support::MakeScene;
using testing_support::Plugins;

namespace {

constexpr uint32_t kSpherizeId = 0x802a001b;
constexpr double kPi = 3.141592653589793;

// The defaults equal those InputsInOrder expects the tool to declare, so Settings{} is a freshly
// made Spherize. Choices, counts and switches are doubles like the other inputs, which lets a case
// pass values off the list, below zero or between two whole numbers.
struct Settings {
  double type = 2, algorithm = 0, iterations = 2;
  double centre[2] = {0.5, 0.5};
  double size = 1.0, lock = 1, deformation = 0.5, vertical = 0.5, subPixel = 1;
};

// Sets each input explicitly, so pixel cases depend on Settings alone and a changed declared
// default shows up in InputsInOrder instead.
std::unique_ptr<hostkit::ToolDriver> NewSpherize(const Settings& s) {
  Plugins();
  auto tool = std::make_unique<hostkit::ToolDriver>(kSpherizeId);
  tool->Set("BeTy", s.type);
  tool->Set("BeAl", s.algorithm);
  tool->Set("SpIt", s.iterations);
  tool->SetPoint("0x746e65c3", s.centre[0], s.centre[1]);
  tool->Set("SpRa", s.size);
  tool->Set("SpLo", s.lock);
  tool->Set("SpDH", s.deformation);
  tool->Set("SpDV", s.vertical);
  tool->Set("cSub", s.subPixel);
  return tool;
}

// Renders at time 0 and hands flags to the request; bit 0 is the quick request that Compare models
// by switching to whole-pixel sampling.
std::unique_ptr<Image> RunSpherize(const Settings& s, const std::shared_ptr<Image>& source,
                                   uint32_t flags = 0) {
  auto tool = NewSpherize(s);
  tool->SetImage("Image", source);
  return tool->RunImage(0.0, flags);
}

// One round of the profile, v from the distance n it started at.
double Round(int profile, double v, double n) {
  // v must lie in 0..1 for the square root and the arcsine. Callers pass only inside pixels, whose
  // n is below 1, and each profile maps 0..1 back into 0..1, so rounds can be chained. Profile 0
  // takes 0.6 to 1 - 0.8 = 0.2. Only profile 1 uses n again: k rounds give n to the power k + 1,
  // so n = 0.5 becomes 0.125 after two.
  switch (profile) {
    case 0:
      return 1 - std::sqrt(1 - v * v);
    case 1:
      return v * n;
    case 2:
      return std::sin(kPi / 2 * v);
    case 3:
      return (2 / kPi) * std::asin(v);
    default:
      return v;
  }
}

// The tool as its page states it. The iterations are held to the input's limit of 5; a Type
// beyond the list has no region.
Channels Expected(const Settings& s, const Image& source, int32_t i, int32_t j, bool subPixel) {
  const int32_t W = source.Width(), H = source.Height();
  const double A = distort_reference::Aspect(source);
  // Adding a half and truncating rounds positive values to the nearest, but negative ones go
  // towards zero: a type of -2 becomes -1, which still matches no case.
  const int shape = int(std::trunc(s.type + 0.5)), profile = int(std::trunc(s.algorithm + 0.5));
  // There is no lower clamp. A count of -3 becomes -2 and the loop below does not run, the same as
  // 0.
  const int iterations = std::min(int(std::trunc(s.iterations + 0.5)), 5);
  const double zx = s.centre[0], zy = s.centre[1] * A, r = s.size * 0.5;
  const double gx = s.deformation, gy = std::trunc(s.lock + 0.5) != 0 ? s.deformation : s.vertical;
  // A single row or column would divide by zero, so its position is taken as 0.
  const double y = H > 1 ? double(j) * A / double(H - 1) : 0.0;
  const double px = W > 1 ? double(i) / double(W - 1) : 0.0;
  const double dx = px - zx, dy = y - zy, dist = std::sqrt(dx * dx + dy * dy);
  bool inside = false;
  double nx = 0, ny = 0;
  switch (shape) {
    case 0:
      // The comparisons are strict, so a radius of zero or less is never inside. The division by r
      // may then give a meaningless value, but the early return drops it. Both bands use one
      // axis's distance for nx and ny, so the offset along the band is scaled too.
      inside = r > std::abs(dx), nx = ny = std::abs(dx) / r;
      break;
    case 1:
      inside = r > std::abs(dy), nx = ny = std::abs(dy) / r;
      break;
    case 2:
      inside = dist < r, nx = ny = dist / r;
      break;
    case 3:
      inside = std::abs(dx) < r && std::abs(dy) < r, nx = std::abs(dx) / r;
      ny = std::abs(dy) / r;
      break;
    default:
      break;
  }
  // Outside pixels are copied directly rather than sampled at their own position, so no rounding
  // can alter them.
  if (!inside) return distort_reference::PixelOf(source, i, j);
  // Starting v at n means that zero iterations still deform, with the plain distance as the
  // profile.
  double vx = nx, vy = ny;
  for (int k = 0; k < iterations; ++k) {
    vx = Round(profile, vx, nx);
    vy = Round(profile, vy, ny);
  }
  // The offset from the centre is scaled by g × v + 1 - g: 1 when g is 0, v itself when g is 1.
  // With centre 0.5, dx 0.25, n 0.5, two rounds of profile 1 and g 0.5, the factor is 0.0625 + 0.5
  // = 0.5625 and sx is 0.640625. A negative g makes the factor exceed 1, since v is below 1.
  const double sx = zx + dx * (gx * vx + 1 - gx);
  const double sy = zy + dy * (gy * vy + 1 - gy);
  // Dividing by A undoes the width units before scaling to rows.
  const double fx = (W - 1) * sx, fy = (H - 1) * (sy / A);
  return subPixel ? distort_reference::Bilinear(source, fx, fy)
                  : distort_reference::Truncated(source, fx, fy);
}

// Returns an empty string when every pixel agrees, otherwise a description of the first mismatch.
// A missing output is reported as text, so the caller's expectation fails with a message.
std::string Compare(const Settings& s, const std::shared_ptr<Image>& source, uint32_t flags = 0) {
  auto out = RunSpherize(s, source, flags);
  if (!out) return "no output";
  const bool sub = s.subPixel != 0 && (flags & 1u) == 0;
  return distort_reference::FirstMismatch(
      *out, [&](int32_t x, int32_t y) { return Expected(s, *source, x, y, sub); });
}

}  // namespace

// ---- Every pixel against the transcription ----

TEST(SpherizePixels, EveryShapeAndProfileOnWidthsAcrossTheBlocks) {
  Settings s;
  // Off-centre and smaller than the image, so wider images hold both copied and deformed pixels,
  // with unequal margins left and right.
  s.centre[0] = 0.45, s.centre[1] = 0.55, s.size = 0.8, s.deformation = 0.8;
  // The widths sit just below, on and just above multiples of four, and 130 leaves two pixels
  // after 128. Width 1 and height 1 reach the division guards.
  for (const int32_t width : {1, 3, 4, 5, 8, 9, 17, 130})
    for (const int32_t height : {1, 2, 7}) {
      auto source = MakeScene(width, height, uint32_t(width + 5 * height));
      for (const double shape : {0.0, 1.0, 2.0, 3.0})
        for (const double profile : {0.0, 1.0, 2.0, 3.0}) {
          s.type = shape;
          s.algorithm = profile;
          EXPECT_EQ(Compare(s, source), "")
              << "shape " << shape << " profile " << profile << " on " << width << " x " << height;
        }
    }
}

TEST(SpherizePixels, IterationsLocksCentresAndSampling) {
  const struct {
    const char* what;
    Settings s;
  } cases[] = {
      {"defaults", Settings{}},
      {"no iterations",
       [] {
         Settings s;
         s.iterations = 0;
         return s;
       }()},
      {"five iterations of sinusoid",
       [] {
         Settings s;
         s.iterations = 5;
         s.algorithm = 3;
         return s;
       }()},
      {"iterations beyond the limit count as five",
       [] {
         Settings s;
         s.iterations = 40;
         // With this profile five rounds give n to the sixth, 0.015625 at n = 0.5, while forty
         // would give practically zero, so a missing limit would show.
         s.algorithm = 1;
         return s;
       }()},
      {"negative iterations: none",
       [] {
         Settings s;
         s.iterations = -3;
         return s;
       }()},
      {"unlocked, separate vertical deformation",
       [] {
         Settings s;
         s.lock = 0;
         s.deformation = 0.9;
         s.vertical = 0.2;
         // The rectangle keeps nx and ny apart, so both the distances and the deformations differ
         // between the axes here.
         s.type = 3;
         return s;
       }()},
      {"locked ignores the vertical deformation",
       [] {
         Settings s;
         s.deformation = 0.3;
         // Far from the 0.3 above, so reading this input while locked would change the pixels.
         s.vertical = 1.0;
         return s;
       }()},
      {"negative deformation pushes outwards",
       [] {
         Settings s;
         s.deformation = -0.7;
         s.algorithm = 2;
         return s;
       }()},
      {"centre in a corner",
       [] {
         Settings s;
         s.centre[0] = 0.1;
         s.centre[1] = 0.9;
         s.size = 0.6;
         return s;
       }()},
      {"centre off the image",
       [] {
         Settings s;
         // The radius of 0.5 still reaches in to about x = 0.7. Offsets shrink towards a centre
         // beyond the edge, so some sample positions fall outside the image and exercise the
         // samplers' edge handling.
         s.centre[0] = 1.2;
         s.centre[1] = -0.1;
         return s;
       }()},
      {"whole pixels",
       [] {
         Settings s;
         s.subPixel = 0;
         s.deformation = 1;
         return s;
       }()},
      {"an algorithm beyond the list has no profile",
       [] {
         Settings s;
         // The unknown profile returns v unchanged, so the factor is n itself at full deformation.
         s.algorithm = 7;
         s.deformation = 1;
         return s;
       }()},
      {"horizontal band, full",
       [] {
         Settings s;
         s.type = 0;
         s.deformation = 1;
         return s;
       }()},
  };
  // One landscape and one portrait size, so A is tested both below and above 1.
  for (const auto& size : {std::pair{31, 17}, std::pair{16, 24}}) {
    auto source = MakeNoise(size.first, size.second, 12);
    for (const auto& c : cases) EXPECT_EQ(Compare(c.s, source), "") << c.what;
  }
  // Pixels that are not square change the proportion, and a quick request samples whole pixels.
  auto wide = MakeScene(27, 15, 3);
  wide->YAspect = 1.7;
  EXPECT_EQ(Compare(Settings{}, wide), "");
  EXPECT_EQ(Compare(Settings{}, wide, 1u), "");
  Settings whole;
  whole.subPixel = 0;
  // Compares two tool outputs directly: a quick request with sub-pixel sampling on must equal a
  // normal request with it off.
  EXPECT_TRUE(
      testing_support::SameImage(*RunSpherize(Settings{}, wide, 1u), *RunSpherize(whole, wide)));
}

// ---- The named cases ----

TEST(SpherizeCases, ZeroDeformationIsTheSourceUpToOneStep) {
  Settings s;
  // Both must be zero, because the unlocked pass reads the vertical value. The factor is then 1,
  // but z + d and the scaling back to pixels can round slightly off the pixel, hence the tolerance
  // of one step. Compare still demands an exact match with the reference.
  s.deformation = 0, s.vertical = 0;
  for (const double lock : {1.0, 0.0}) {
    s.lock = lock;
    auto source = MakeScene(33, 21, 9);
    auto out = RunSpherize(s, source);
    for (int32_t y = 0; y < 21; ++y)
      for (int32_t x = 0; x < 33; ++x) {
        const Channels got = distort_reference::PixelOf(*out, x, y),
                       was = distort_reference::PixelOf(*source, x, y);
        for (int c = 0; c < 4; ++c) EXPECT_LE(std::abs(got.c[c] - was.c[c]), 1) << x << ", " << y;
      }
    EXPECT_EQ(Compare(s, source), "");
  }
}

TEST(SpherizeCases, OutsideTheCircleIsCopiedAndTheCentreSamplesItself) {
  // Default sphere: a circle as wide as the image. Its centre pixel (odd sizes put one on the
  // centre) samples the centre exactly, for every profile.
  auto source = MakeScene(41, 23, 5);
  for (const double profile : {0.0, 1.0, 2.0, 3.0}) {
    Settings s;
    s.algorithm = profile;
    auto out = RunSpherize(s, source);
    // Pixel 20 of 41 lies at 20 / 40 = 0.5 and row 11 of 23 at 11 / 22 = 0.5, so both offsets are
    // zero and the factor has no effect.
    EXPECT_EQ(distort_reference::PixelOf(*out, 20, 11), distort_reference::PixelOf(*source, 20, 11))
        << profile;
    const double A = 23.0 / 41.0;
    for (int32_t y = 0; y < 23; ++y)
      for (int32_t x = 0; x < 41; ++x) {
        const double dx = x / 40.0 - 0.5, dy = y * A / 22.0 - 0.5 * A;
        // A distance equal to the radius counts as outside, matching the strict test in Expected.
        if (std::sqrt(dx * dx + dy * dy) >= 0.5) {
          EXPECT_EQ(distort_reference::PixelOf(*out, x, y),
                    distort_reference::PixelOf(*source, x, y))
              << x << ", " << y;
        }
      }
  }
}

TEST(SpherizeCases, SoftInAndOutSquaresTheDistanceInOneRound) {
  // With one round v = n², so the source position is z + d × (g n² + 1 − g): checked here with
  // the square written out rather than through the profile.
  Settings s;
  s.algorithm = 1, s.iterations = 1, s.deformation = 1;
  // A square image makes A equal 1, so the check needs no proportion. At x = 18 on the middle row,
  // dx is 0.25 and n is 0.5, giving sx = 0.5625 and a sample at 13.5, halfway between two pixels.
  auto source = MakeScene(25, 25, 4);
  auto out = RunSpherize(s, source);
  for (int32_t y = 0; y < 25; ++y)
    for (int32_t x = 0; x < 25; ++x) {
      const double dx = x / 24.0 - 0.5, dy = y / 24.0 - 0.5, n = std::sqrt(dx * dx + dy * dy) / 0.5;
      if (n >= 1) continue;
      const double sx = 0.5 + dx * (n * n), sy = 0.5 + dy * (n * n);
      EXPECT_EQ(distort_reference::PixelOf(*out, x, y),
                distort_reference::Bilinear(*source, 24 * sx, 24 * sy))
          << x << ", " << y;
    }
}

// The result is compared with the source itself, not with Expected, so a mistake shared by the
// tool and the transcription about empty regions cannot hide.
TEST(SpherizeCases, NoRegionLeavesTheImageAsItIs) {
  const struct {
    const char* what;
    Settings s;
  } cases[] = {
      {"size 0",
       [] {
         Settings s;
         s.size = 0;
         return s;
       }()},
      {"negative size",
       [] {
         Settings s;
         s.size = -0.5;
         return s;
       }()},
      {"a type beyond the list",
       [] {
         Settings s;
         s.type = 6;
         return s;
       }()},
      {"a negative type",
       [] {
         Settings s;
         s.type = -2;
         return s;
       }()},
  };
  auto source = MakeNoise(19, 12, 6);
  for (const auto& c : cases) {
    auto out = RunSpherize(c.s, source);
    ASSERT_NE(out, nullptr) << c.what;
    EXPECT_TRUE(testing_support::SameImage(*out, *source)) << c.what;
  }
}

TEST(SpherizeCases, BandsSpanTheWholeImageAcrossTheirAxis) {
  // Horizontal only: |d.x| < r over the full height, the vertical position pulled by the
  // horizontal distance too. Vertical only likewise on the other axis.
  auto source = MakeScene(30, 20, 2);
  for (const double type : {0.0, 1.0}) {
    Settings s;
    s.type = type, s.size = 0.4, s.deformation = 1;
    auto out = RunSpherize(s, source);
    for (int32_t y = 0; y < 20; ++y)
      for (int32_t x = 0; x < 30; ++x) {
        // The vertical distance is scaled by 20 / 30 because the radius of 0.2 is in widths. The
        // horizontal band therefore deforms columns 9 to 20 and the vertical band rows 4 to 15.
        const double d =
            type == 0 ? std::abs(x / 29.0 - 0.5) : std::abs(y / 19.0 - 0.5) * (20.0 / 30.0);
        if (d >= 0.2) {
          EXPECT_EQ(distort_reference::PixelOf(*out, x, y),
                    distort_reference::PixelOf(*source, x, y))
              << type << " at " << x << ", " << y;
        }
      }
    EXPECT_EQ(Compare(s, source), "") << type;
  }
}

TEST(SpherizeCases, CentresThatAreNotNumbersReadAsTheDefault) {
  auto source = MakeScene(15, 9, 3);
  Settings nan;
  // One coordinate is NaN and the other infinite, so each kind of non-finite value must fall back
  // to 0.5.
  nan.centre[0] = std::numeric_limits<double>::quiet_NaN();
  nan.centre[1] = -std::numeric_limits<double>::infinity();
  EXPECT_TRUE(
      testing_support::SameImage(*RunSpherize(nan, source), *RunSpherize(Settings{}, source)));
  Settings far;
  // Huge but finite centres are kept as they are. Squaring the offset overflows to infinity, which
  // is not below the radius, so every pixel is copied.
  far.centre[0] = 1e300, far.centre[1] = -1e300;
  EXPECT_EQ(Compare(far, source), "");
}

// ---- Change handler, threads, declarations ----

TEST(SpherizeChangeHandler, UnlockingShowsTheVerticalDeformation) {
  const struct {
    double lock;
    bool locked;
  } cases[] = {{1, true}, {0, false}, {0.5, true}, {0.49, false}, {2, true}};
  // The cases around 0.5 pin the rounding: 0.5 + 0.5 truncates to 1 and locks, 0.49 + 0.5 to 0 and
  // unlocks. The 2 shows that any nonzero result locks.
  for (const auto& c : cases) {
    auto tool = NewSpherize(Settings{});
    tool->Set("SpLo", c.lock);
    EXPECT_EQ(tool->In("SpDV").Visible(), !c.locked) << c.lock;
    EXPECT_EQ(tool->In("SpDH").Caption(), c.locked ? "Deformation" : "Deformation horizontal")
        << c.lock;
    EXPECT_TRUE(tool->In("SpDH").Visible()) << c.lock;
  }
  auto tool = NewSpherize(Settings{});
  tool->Set("SpLo", 0);
  const uint64_t before = tool->Op().ChangeCount();
  tool->Set("SpDH", 0.25);
  EXPECT_TRUE(tool->In("SpDV").Visible());
  // Exactly one change is counted for one edit, so updating the visibility and caption must add
  // none of its own.
  EXPECT_EQ(tool->Op().ChangeCount(), before + 1);
  // A saved and reloaded tool must show the unlocked state without the lock being set again.
  auto again = hostkit::ToolDriver::Load(tool->Save());
  EXPECT_TRUE(again->In("SpDV").Visible());
  EXPECT_EQ(again->In("SpDH").Caption(), "Deformation horizontal");
}

TEST(SpherizeThreads, OneThreadGivesTheBytesOfMany) {
  Settings s;
  // The rectangle with separate distances per axis runs both profile computations on differing
  // values.
  s.type = 3, s.algorithm = 2, s.deformation = 0.9;
  auto tool = NewSpherize(s);
  tool->SetImage("Image", MakeScene(263, 149, 8));
  EXPECT_EQ(testing_support::OneThreadVersusMany(*tool), "");
}

TEST(SpherizeDeclarations, InputsInOrder) {
  Plugins();
  hostkit::ToolDriver tool(kSpherizeId);
  const auto& inputs = tool.Op().Inputs();
  // Stands for an absent optional value. No row uses it as a real number, so one comparison checks
  // both presence and value.
  constexpr double kNone = -12345;
  const struct {
    const char* name;
    const char* id;
    uint32_t control, view;
    double def, shownMin, limitMax;
    long width;
    bool reacts;
  } expected[] = {
      {"Ostrel Works", "Idnt", CTRL_IdentityHeader, 0, 0, kNone, kNone, 0, false},
      {"Type", "BeTy", CTRL_ComboBox, 0, 2, kNone, kNone, 0, false},
      {"Algorithm", "BeAl", CTRL_ComboBox, 0, 0, kNone, kNone, 0, false},
      {"Iterations", "SpIt", CTRL_Slider, 0, 2, 1, 5, 0, false},
      {"Center", "0x746e65c3", CTRL_Offset, VIEW_CrossHair, 0, kNone, kNone, 0, false},
      {"Size", "SpRa", CTRL_Slider, VIEW_Circle, 1, 0, 1, 0, false},
      {"Lock horizontal/vertical", "SpLo", CTRL_CheckBox, 0, 1, kNone, kNone, 0, true},
      {"Deformation", "SpDH", CTRL_Slider, 0, 0.5, 0, 1, 0, false},
      {"Deformation vertical", "SpDV", CTRL_Slider, 0, 0.5, 0, 1, 0, false},
      {"Sub-pixel sampling", "cSub", CTRL_CheckBox, 0, 1, kNone, kNone, 1, false},
      {"Image", "0x01706ec9", 0, 0, 0, kNone, kNone, 0, false},
  };
  // Stops the test on a size mismatch, since the loop indexes expected by the input count.
  ASSERT_EQ(inputs.size(), std::size(expected));
  for (size_t i = 0; i < inputs.size(); ++i) {
    const Input& in = *inputs[i];
    const auto& e = expected[i];
    testing_support::ExpectDeclared(in, e.name, e.id, e.control, e.def);
    EXPECT_EQ(in.ViewControl(), e.view) << e.name;
    EXPECT_EQ(in.ShownMin.value_or(kNone), e.shownMin) << e.name;
    EXPECT_FALSE(in.ShownMax.has_value()) << e.name;
    // With no lower limit, negative iterations, sizes and deformations reach the tool, which the
    // pixel cases rely on. The upper limit of 5 on Iterations is the one Expected applies.
    EXPECT_FALSE(in.LimitMin.has_value()) << e.name;
    EXPECT_EQ(in.LimitMax.value_or(kNone), e.limitMax) << e.name;
    EXPECT_EQ(in.Declaration().GetLong(INP_Width, 0), e.width) << e.name;
    EXPECT_EQ(in.Declaration().GetLong(INP_Reacts, 0), e.reacts ? 1 : 0) << e.name;
    // The initial hiding of the vertical deformation under the lock therefore does not come from
    // its declaration.
    EXPECT_EQ(in.Declaration().Find(INP_Visible), nullptr) << e.name << " is declared shown";
  }
  EXPECT_EQ(tool.Op().Pages(), (std::vector<std::string>{"Bend"}));
  EXPECT_TRUE(inputs[3]->IsInteger());
  // The order fixes the numbers that Expected switches on: Sphere is 2, the default. The algorithm
  // names below map to the cases of Round in the same way.
  EXPECT_EQ(inputs[1]->Items(),
            (std::vector<std::string>{"Horizontal only", "Vertical only", "Sphere", "Rectangle"}));
  EXPECT_EQ(inputs[2]->Items(),
            (std::vector<std::string>{"Spherize", "Soft in and out", "Smooth edges", "Sinusoid"}));
  EXPECT_EQ(inputs[4]->DefaultX, 0.5);
  EXPECT_EQ(inputs[4]->DefaultY, 0.5);
  // The bound is the address of this tool's own Center input object, so the pointer itself is
  // compared, tying the Size circle to that input.
  const TagItem* bound = inputs[5]->Declaration().Find(INP_Bound0);
  ASSERT_NE(bound, nullptr);
  EXPECT_EQ(bound->p, static_cast<const void*>(inputs[4].get()));
}
