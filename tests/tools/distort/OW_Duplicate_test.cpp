// Duplicate (docs/distort.md): the figure points, the panel and its change handler, the cases
// the definition singles out, and every pixel of small images against a transcription of the
// definition written here.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Figure.h"
#include "TestSupport.h"

using duplicate::Figure;
using duplicate::FigurePoint;
using testing_support::At;
using testing_support::ExpectDeclared;
using testing_support::FirstDifference;
using testing_support::MakeImage;
using testing_support::MakeNoise;
using testing_support::MakeScene;
using testing_support::Plugins;
using testing_support::Rgb;
using testing_support::Show;

namespace {

constexpr uint32_t kDuplicateId = 0x802a0019;
constexpr uint32_t kFigureControlClass = 0x802a0096;
// Listed in red, green, blue, alpha order to match Settings::channels, because Apply pairs the two
// arrays by index.
const char* const kBoxes[4] = {"0x684364d2", "0x68436ec7", "0x68436cc2", "0x68436cc1"};

// ---- Settings, as typed into the panel ----

struct ShapeSettings {
  double shape = 0;  // 0 Circle, 1 Line, 2 Polygon, 3 Spiral
  // RefFigureOf truncates this, so 6.9 gives 6 sides. It has an effect only when shape is 2, since
  // the other kinds do not read it.
  double sides = 6;
  // The full width of the figure in image widths, not a radius: 0.5 on an image 40 pixels wide
  // spans 20 pixels, 10 either side of the centre.
  double size = 0.1;
  // Fractions of the image, with 0.5 as the middle. RefFigureOf subtracts 0.5, so a centred figure
  // has an offset of zero.
  double cx = 0.5, cy = 0.5;
  double angle = 0;  // degrees
  double aspect = 1;
};

// Apart from the centres, the defaults equal the values that InputsComeInTheirOrderOnTheirPages
// expects the panel to declare, so a test needs to set just what it is about.
struct Settings {
  ShapeSettings first, second;
  double count = 16;
  double morph = 0;
  // The numbers 0, 1 and 2 follow the order of the names here. Reference treats a value other than
  // 1 or 2 as Black.
  double edges = 0;    // Black, Wrap, Duplicate
  double combine = 0;  // Average, Maximum, Minimum
  double subPixel = 1;
  // Reference divides this by 720 before it reaches BlurOfImage, so 20 becomes about 0.028. Zero
  // or less means no blur.
  double blur = 0;
  double channels[4] = {1, 1, 1, 1};  // red, green, blue, alpha
};

// Writes every setting, defaults included, so a run depends on the Settings passed in and not on
// what the panel declares.
void Apply(hostkit::ToolDriver& tool, const Settings& s) {
  const ShapeSettings* shapes[2] = {&s.first, &s.second};
  // Both rows list shape, sides, size, centre, angle and aspect, because the loop below picks the
  // meaning by column. Column 3 is a point and has to go through SetPoint.
  const char* const ids[2][6] = {{"ShS1", "PSS1", "OfS1", "CeS1", "AnS1", "AsS1"},
                                 {"ThS1", "QSS1", "PfS1", "DeS1", "BnS1", "BsS1"}};
  for (int i = 0; i < 2; ++i) {
    tool.Set(ids[i][0], shapes[i]->shape);
    tool.Set(ids[i][1], shapes[i]->sides);
    tool.Set(ids[i][2], shapes[i]->size);
    tool.SetPoint(ids[i][3], shapes[i]->cx, shapes[i]->cy);
    tool.Set(ids[i][4], shapes[i]->angle);
    tool.Set(ids[i][5], shapes[i]->aspect);
  }
  for (int c = 0; c < 4; ++c) tool.Set(kBoxes[c], s.channels[c]);
  tool.Set("DuSa", s.count);
  tool.Set("DuSM", s.morph);
  tool.Set("DuEd", s.edges);
  tool.Set("DuCo", s.combine);
  tool.Set("DuSu", s.subPixel);
  tool.Set("sBSX", s.blur);
}

std::unique_ptr<hostkit::ToolDriver> NewDuplicate() {
  Plugins();
  return std::make_unique<hostkit::ToolDriver>(kDuplicateId);
}

// Runs a new driver on each call, so no setting carries over between runs. The source is shared,
// which lets the caller keep its pointer and compare the result with the source afterwards.
std::unique_ptr<Image> RunDuplicate(const Settings& s, std::shared_ptr<Image> source,
                                    bool quick = false) {
  auto tool = NewDuplicate();
  Apply(*tool, s);
  tool->SetImage("Image", std::move(source));
  return tool->RunImage(0.0, quick ? 1u : 0u);
}

// ---- The definition, transcribed ----

struct RefFigure {
  // RefFigureOf fills these fields by position, so their order must match its initialiser list.
  // The kind has already been reduced to 0 to 3 there.
  int32_t kind;
  // The centre is an offset from the image middle, the angle is in radians, and imageAspect is
  // height over width.
  float cx, cy, size, angle, aspect, imageAspect;
  int32_t sides, count;
};

// The figure point rule, in double precision on the single-precision fields.
std::pair<float, float> RefPoint(const RefFigure& f, int32_t i) {
  const double turn = 2.0 * std::numbers::pi;
  // Closed shapes step by i / count, which stops one step short of a full turn so that the last
  // copy does not land on the first. With 5 copies t is 0, 0.2, 0.4, 0.6, 0.8. A count of 0 would
  // divide by zero and is set to 1.
  const double t = f.count == 0 ? 1.0 : double(i) / double(f.count);
  // Open shapes step by i / (count - 1) and do reach their end: with 5 copies u is 0, 0.25, 0.5,
  // 0.75, 1. One copy would give 0 / 0 and is set to 1.
  const double u = f.count == 1 ? 1.0 : double(i) / (double(f.count) - 1.0);
  const double a = f.angle;
  double px, py;
  if (f.kind == 1) {
    // Taking 0.5 from u makes the line run from -1 to 1 through the centre. A single copy has u =
    // 1, which would put it at the far end, so it is placed on the centre explicitly.
    px = f.count == 1 ? 0.0 : 2.0 * std::cos(a) * (u - 0.5);
    py = f.count == 1 ? 0.0 : 2.0 * std::sin(a) * (u - 0.5);
  } else if (f.kind == 2) {
    // h counts sides walked, k is the corner just passed and fr the part of the way to the next
    // one. Copy 3 of 8 on a square has t = 0.375 and h = 1.5, so it lies halfway between corners 1
    // and 2. A negative side count gives the same points as its positive twin: floor keeps fr
    // within 0 to 1, and the signs of k and q cancel.
    const double h = t * f.sides, k = std::floor(h), fr = h - k;
    // With no sides h is 0, so k and fr are 0 too and every copy sits on corner 0. Any finite q
    // would do there; 1 avoids the division by zero.
    const double q = f.sides == 0 ? 1.0 : 1.0 / f.sides;
    px = (1.0 - fr) * std::cos(a + turn * k * q) + fr * std::cos(a + turn * (k + 1.0) * q);
    py = (1.0 - fr) * std::sin(a + turn * k * q) + fr * std::sin(a + turn * (k + 1.0) * q);
  } else if (f.kind == 3) {
    // The radius grows with u while the angle turns with t, so the spiral reaches full radius at
    // the last copy although the turn is not complete.
    px = u * std::cos(a + turn * t);
    py = u * std::sin(a + turn * t);
  } else {
    px = std::cos(a + turn * t);
    py = std::sin(a + turn * t);
  }
  const double x = 0.5 * f.size * px;
  // Size is measured in image widths but y in image heights, hence the division. On a 40 x 20
  // image a size of 0.5 has a radius of 0.25 widths, which is 10 pixels; divided by 0.5 it becomes
  // 0.5 heights, also 10 pixels.
  const double y = py * f.aspect * (0.5 * f.size / f.imageAspect);
  // Rounds to float once, after the centre has been added. Images are compared exactly, so
  // rounding earlier could change a weight and with it a pixel value.
  return {float(x + f.cx), float(y + f.cy)};
}

// Rounds to the nearest kind with halves going up, so 1.6 gives 2. Results outside 1 to 3 fall
// back to 0, the circle.
int32_t RefKind(double shape) {
  const int32_t k = int32_t(std::trunc(shape + 0.5));
  return k >= 1 && k <= 3 ? k : 0;
}

// Turns panel units into figure units. The angle is negated because y grows downwards in the
// image: 30 degrees becomes about -0.524 radians and turns the figure counter-clockwise as seen.
RefFigure RefFigureOf(const ShapeSettings& s, float imageAspect, int32_t count) {
  return {RefKind(s.shape),
          float(s.cx - 0.5),
          float(s.cy - 0.5),
          float(s.size),
          float(-s.angle * std::numbers::pi / 180.0),
          float(s.aspect),
          imageAspect,
          int32_t(std::trunc(s.sides)),
          count};
}

// The % operator keeps the sign of p, so negative remainders need n added: -3 with n = 12 gives -3
// and then 9. The result lies in 0 to n - 1 for a positive n.
int64_t Wrapped(int64_t p, int64_t n) {
  const int64_t r = p % n;
  return r < 0 ? r + n : r;
}

// The source column (row) that p + offset reads under the edge mode, -1 when Black puts it
// outside.
int64_t Reads(int64_t p, double offset, int64_t n, int edges) {
  // fmod shortens the offset to less than one image length before the cast, so even offsets of
  // millions of pixels fit. For p = 2, offset -15 and n = 12 it leaves -3, and 2 - 3 = -1 wraps to
  // column 11. Callers pass whole offsets, so the cast drops nothing.
  if (edges == 1) return Wrapped(p + int64_t(std::fmod(offset, double(n))), n);
  // The bounds are tested in double and the cast follows only for a position inside the image, so
  // a far offset cannot overflow the integer.
  const double at = double(p) + offset;
  if (edges == 2) return at < 0 ? 0 : at >= double(n) ? n - 1 : int64_t(at);
  return at >= 0 && at < double(n) ? int64_t(at) : -1;
}

// Channels in reading order: red, green, blue, alpha.
std::array<int64_t, 4> Channels(const Image& image, int64_t x, int64_t y) {
  // The coordinates must lie inside the image. Reference filters out the -1 that Reads returns
  // before it calls this.
  Pixel p;
  image.GetPixel(int32_t(x), int32_t(y), p);
  return {p.Red, p.Green, p.Blue, p.Alpha};
}

// Works out one offset and one set of weights per copy, then gathers each output pixel by reading
// the source once or four times per copy. The tests compare its result exactly, so the types and
// the order of the arithmetic are part of the definition and should not be tidied up.
std::unique_ptr<Image> Reference(const Settings& s, const Image& source, bool quick = false) {
  const int32_t w = source.Width(), h = source.Height();
  // Switches are truncated, not rounded, so 0.9 counts as off.
  const bool on[4] = {std::trunc(s.channels[0]) != 0, std::trunc(s.channels[1]) != 0,
                      std::trunc(s.channels[2]) != 0, std::trunc(s.channels[3]) != 0};
  const int32_t n = int32_t(std::trunc(s.count));
  const float m = float(s.morph);
  const int edges = int(std::trunc(s.edges)), combine = int(std::trunc(s.combine));
  // A quick request samples whole pixels whatever the sub-pixel switch says.
  const bool fine = s.subPixel != 0 && !quick;
  // Height over width as displayed, with pixel proportions included: 40 x 9 pixels with aspects 2
  // and 1 give 9 / 80 = 0.1125.
  const float a = float(double(h) * source.YAspect / (double(w) * source.XAspect));
  // Both figures get the same count, so that point i of one pairs with point i of the other when
  // they are morphed.
  const RefFigure f1 = RefFigureOf(s.first, a, n), f2 = RefFigureOf(s.second, a, n);
  struct Copy {
    // Offsets in pixels from an output pixel to the place it reads in the source, the reverse of
    // the direction in which the copy moves.
    float dx, dy;
    // Weights of the four neighbours as parts of 65536. The first letter stands for the column and
    // the second for the row: l is the floor of the offset, h its ceiling.
    uint32_t ll, lh, hl, hh;
  };
  std::vector<Copy> copies;
  for (int32_t i = 0; i < n; ++i) {
    const auto p1 = RefPoint(f1, i), p2 = RefPoint(f2, i);
    const float px = (1.0f - m) * p1.first + m * p2.first;
    const float py = (1.0f - m) * p1.second + m * p2.second;
    Copy c;
    // Negated because pixels are gathered: a copy moved 4 columns right shows at x what the source
    // holds at x - 4.
    c.dx = -px * float(w);
    c.dy = -py * float(h);
    // The distance to the ceiling is the share of the floor neighbour. An offset of 2.25 gives
    // 0.75, so the column 2 away counts three quarters. A whole offset gives 0, and all the weight
    // goes to the ceiling, which is then the same column as the floor.
    const float fx = std::ceil(c.dx) - c.dx, fy = std::ceil(c.dy) - c.dy;
    // Each weight is cut to an integer, so the four may add up to slightly less than 65536. With
    // fx = 1/3 and fy = 0 they are 0, 21845, 0 and 43690, together 65535, and a value of 65535
    // comes out as 65534.
    c.ll = uint32_t(int32_t(fx * fy * 65536.0f));
    c.lh = uint32_t(int32_t(fx * (1.0f - fy) * 65536.0f));
    c.hl = uint32_t(int32_t((1.0f - fx) * fy * 65536.0f));
    c.hh = uint32_t(int32_t((1.0f - fx) * (1.0f - fy) * 65536.0f));
    copies.push_back(c);
  }
  // Starting from a copy of the source means that skipping the loop below already gives the right
  // picture for a count below 1 or for all channels switched off.
  std::unique_ptr<Image> out(source.CopyOfImage());
  if ((on[0] || on[1] || on[2] || on[3]) && n >= 1) {
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < w; ++x) {
        std::array<int64_t, 4> acc;
        // Minimum has to start at the top of the range, or no sample could lower it. Starting at 0
        // suits both the maximum and the sum.
        acc.fill(combine == 2 ? 65535 : 0);
        for (const Copy& c : copies) {
          // A copy that misses the image under Black still takes part as zeros, alpha included. It
          // darkens an average and forces a minimum to 0.
          std::array<int64_t, 4> sample{0, 0, 0, 0};
          if (fine) {
            const int64_t x0 = Reads(x, std::floor(c.dx), w, edges);
            const int64_t x1 = Reads(x, std::ceil(c.dx), w, edges);
            const int64_t y0 = Reads(y, std::floor(c.dy), h, edges);
            const int64_t y1 = Reads(y, std::ceil(c.dy), h, edges);
            // Under Black one missing neighbour blanks the whole sample; there is no partial blend
            // at the border. With a width of 16 and an offset of 0.5, column 15 would read 15 and
            // 16, so it becomes black.
            if (x0 >= 0 && x1 >= 0 && y0 >= 0 && y1 >= 0) {
              const auto s00 = Channels(source, x0, y0), s01 = Channels(source, x0, y1),
                         s10 = Channels(source, x1, y0), s11 = Channels(source, x1, y1);
              // The sum fits in 32 unsigned bits: weights adding up to 65536 times a value of
              // 65535 make 4294901760, just under 2 to the power 32.
              for (int k = 0; k < 4; ++k)
                sample[k] = int64_t((uint32_t(s11[k]) * c.hh + uint32_t(s10[k]) * c.hl +
                                     uint32_t(s01[k]) * c.lh + uint32_t(s00[k]) * c.ll) >>
                                    16);
            }
          } else {
            // Whole-pixel sampling cuts towards zero: an offset of 2.5 reads 2 pixels on and -2.5
            // reads 2 pixels back.
            const int64_t sx = Reads(x, std::trunc(c.dx), w, edges);
            const int64_t sy = Reads(y, std::trunc(c.dy), h, edges);
            if (sx >= 0 && sy >= 0) sample = Channels(source, sx, sy);
          }
          for (int k = 0; k < 4; ++k)
            acc[k] = combine == 1   ? std::max(acc[k], sample[k])
                     : combine == 2 ? std::min(acc[k], sample[k])
                                    : acc[k] + sample[k];
        }
        // The sum is multiplied by a float reciprocal and truncated, not divided as integers, so
        // the result can fall one step below the exact average. Samples of 3 and 4 give 7 x 0.5 =
        // 3.5, stored as 3.
        if (combine != 1 && combine != 2)
          for (int k = 0; k < 4; ++k)
            acc[k] = int64_t(std::trunc(float(acc[k]) * (1.0f / float(n))));
        // Begins with the source pixel so that channels switched off keep their own values while
        // the others are replaced.
        auto rgba = Channels(source, x, y);
        for (int k = 0; k < 4; ++k)
          if (on[k]) rgba[k] = acc[k];
        out->PutPixel(x, y,
                      Rgb(int32_t(rgba[0]), int32_t(rgba[1]), int32_t(rgba[2]), int32_t(rgba[3])));
      }
  }
  // The blur stands outside the test for copies, so it also applies when nothing was duplicated.
  // The division is done in float, and tests that build their own expected blur repeat it that
  // way.
  const float blur = float(s.blur) / 720.0f;
  if (blur > 0.0f)
    out.reset(out->BlurOfImage(quick ? BLUR_Box : BLUR_Gaussian, 1, 1, 1, 1, double(blur),
                               double(blur), 1.0, 1.0));
  return out;
}

bool Same(const Pixel& a, const Pixel& b) {
  return a.Blue == b.Blue && a.Green == b.Green && a.Red == b.Red && a.Alpha == b.Alpha;
}

// A single copy placed by a line of one point: its point is the figure centre, so the copy
// shows the source moved by (cx - 0.5, cy - 0.5) in image units.
Settings OneCopyMovedBy(double dxUnits, double dyUnits) {
  Settings s;
  // With one point on a line the figure contributes nothing beyond its centre, so size, angle and
  // aspect need no values here.
  s.first.shape = 1;
  s.count = 1;
  s.first.cx = 0.5 + dxUnits;
  s.first.cy = 0.5 + dyUnits;
  return s;
}

}  // namespace

// ---- The figure ----

TEST(FigurePoints, SquareOfEightCopiesSitsOnCornersAndMidpointsFromTheAngle) {
  for (const double degrees : {0.0, 30.0}) {
    Figure f;
    f.kind = Figure::kPolygon;
    f.sides = 4;
    f.count = 8;
    f.size = 2.0f;  // unit radius
    f.angle = float(degrees * std::numbers::pi / 180.0);
    const double a = f.angle;
    for (int32_t i = 0; i < 8; ++i) {
      // Eight copies on four sides put two on each side: even copies fall on a corner and odd ones
      // halfway to the next.
      const int32_t corner = i / 2;
      const double c0 = a + std::numbers::pi / 2 * corner, c1 = c0 + std::numbers::pi / 2;
      const double x = i % 2 == 0 ? std::cos(c0) : 0.5 * (std::cos(c0) + std::cos(c1));
      const double y = i % 2 == 0 ? std::sin(c0) : 0.5 * (std::sin(c0) + std::sin(c1));
      const FigurePoint p = f.PointAt(i);
      EXPECT_NEAR(p.x, x, 1e-6) << "copy " << i << " at " << degrees;
      EXPECT_NEAR(p.y, y, 1e-6) << "copy " << i << " at " << degrees;
    }
  }
}

// Six copies make the last one u = 5 / 5 = 1, the full radius of 0.25, at t = 5 / 6 of a turn. The
// first has u = 0, so the centre is expected exactly and without a tolerance.
TEST(FigurePoints, SpiralStartsOnTheCentreAndEndsAtFullRadiusOneStepShortOfATurn) {
  Figure f;
  f.kind = Figure::kSpiral;
  f.count = 6;
  f.size = 0.5f;
  f.centreX = 0.25f;
  f.centreY = -0.125f;
  f.angle = 0.3f;
  const FigurePoint first = f.PointAt(0), last = f.PointAt(5);
  EXPECT_EQ(first.x, 0.25f);
  EXPECT_EQ(first.y, -0.125f);
  const double angle = 0.3f + 2.0 * std::numbers::pi * 5.0 / 6.0;
  EXPECT_NEAR(last.x, 0.25 + 0.25 * std::cos(angle), 1e-7);
  EXPECT_NEAR(last.y, -0.125 + 0.25 * std::sin(angle), 1e-7);
}

// With a size of 0.5 the radius is 0.25, and three copies at u = 0, 0.5 and 1 land at -0.25, 0 and
// 0.25. The angle of 90 degrees moves this onto the y axis.
TEST(FigurePoints, LineRunsAlongADiameterAndOnePointSitsOnTheCentre) {
  Figure f;
  f.kind = Figure::kLine;
  f.count = 3;
  f.size = 0.5f;
  f.angle = float(std::numbers::pi / 2);
  EXPECT_NEAR(f.PointAt(0).y, -0.25, 1e-7);
  EXPECT_NEAR(f.PointAt(1).y, 0.0, 1e-7);
  EXPECT_NEAR(f.PointAt(2).y, 0.25, 1e-7);
  f.count = 1;
  EXPECT_EQ(f.PointAt(0).x, 0.0f);
  EXPECT_EQ(f.PointAt(0).y, 0.0f);
}

TEST(FigurePoints, AspectsStretchVerticallySoAspectOneIsRoundOnTheSurface) {
  // A quarter turn round a circle of size 0.5 on a surface half as high as wide: a radius of
  // 0.25 widths is 0.5 heights; the figure's own aspect of 2 doubles that.
  const struct {
    float aspect, imageAspect;
    double y;
  } cases[] = {{1.0f, 1.0f, 0.25},
               {1.0f, 0.5f, 0.5},
               {2.0f, 0.5f, 1.0},
               // An image aspect of 0 counts as 1.
               {1.0f, 0.0f, 0.25}};
  // Copy 1 of 4 is a quarter turn on, where the whole radius lies in y. Copy 0 lies wholly in x,
  // which neither aspect may change.
  for (const auto& c : cases) {
    Figure f;
    f.count = 4;
    f.size = 0.5f;
    f.aspect = c.aspect;
    f.imageAspect = c.imageAspect;
    EXPECT_NEAR(f.PointAt(1).y, c.y, 1e-7) << c.aspect << " " << c.imageAspect;
    EXPECT_NEAR(f.PointAt(0).x, 0.25, 1e-7);
  }
}

TEST(FigurePoints, PolygonOfNoSidesAndCountsOfZeroStayDefined) {
  Figure f;
  f.kind = Figure::kPolygon;
  f.sides = 0;
  f.count = 3;
  f.size = 2.0f;
  // With no sides every point is corner 0: h = t × 0.
  for (int32_t i = 0; i < 3; ++i) EXPECT_NEAR(f.PointAt(i).x, 1.0, 1e-7) << i;
  f.kind = Figure::kCircle;
  f.count = 0;
  EXPECT_NEAR(f.PointAt(0).x, 1.0, 1e-7);  // t = 1: a full turn
}

// Halves round up, so 2.5 is a spiral and 3.5 becomes 4, which is no kind and falls back to the
// circle. NaN and 1e300 have no int32_t value, so they check that such input still yields a kind.
TEST(FigurePoints, ShapeValuesRoundToAKindAndAnythingElseIsACircle) {
  const struct {
    double value;
    int32_t kind;
  } cases[] = {{0, 0}, {0.49, 0}, {0.5, 1}, {1, 1},    {1.6, 2}, {2.49, 2},         {2.5, 3},
               {3, 3}, {3.5, 0},  {4, 0},   {-0.4, 0}, {-1, 0},  {std::nan(""), 0}, {1e300, 0}};
  for (const auto& c : cases) EXPECT_EQ(Figure::KindOf(c.value), c.kind) << c.value;
}

// ---- The panel ----

TEST(DuplicateDeclarations, InputsComeInTheirOrderOnTheirPages) {
  auto tool = NewDuplicate();
  const auto& inputs = tool->Op().Inputs();
  const struct {
    const char* name;
    const char* id;
    uint32_t control;
    double value;
    // A null page skips the page check for the header and the image input.
    const char* page;
  } expected[] = {
      {"Ostrel Works", "Idnt", CTRL_IdentityHeader, 0, nullptr},
      {"Shape", "ShS1", CTRL_ComboBox, 0, "First shape"},
      {"Shape sides", "PSS1", CTRL_Slider, 6, "First shape"},
      {"Shape size", "OfS1", CTRL_Slider, 0.1, "First shape"},
      {"Centre", "CeS1", CTRL_Offset, 0, "First shape"},
      {"Angle", "AnS1", CTRL_Scroll, 0, "First shape"},
      {"Aspect", "AsS1", CTRL_Slider, 1, "First shape"},
      {"Shape", "ThS1", CTRL_ComboBox, 0, "Second shape"},
      {"Shape sides", "QSS1", CTRL_Slider, 6, "Second shape"},
      {"Shape size", "PfS1", CTRL_Slider, 0.1, "Second shape"},
      {"Centre", "DeS1", CTRL_Offset, 0, "Second shape"},
      {"Angle", "BnS1", CTRL_Scroll, 0, "Second shape"},
      {"Aspect", "BsS1", CTRL_Slider, 1, "Second shape"},
      {"Red", "0x684364d2", CTRL_CheckBox, 1, "Duplicates"},
      {"Green", "0x68436ec7", CTRL_CheckBox, 1, "Duplicates"},
      {"Blue", "0x68436cc2", CTRL_CheckBox, 1, "Duplicates"},
      {"Alpha", "0x68436cc1", CTRL_CheckBox, 1, "Duplicates"},
      {"Number of duplicates", "DuSa", CTRL_Slider, 16, "Duplicates"},
      {"Shape morph", "DuSM", CTRL_Slider, 0, "Duplicates"},
      {"Edges", "DuEd", CTRL_ComboBox, 0, "Duplicates"},
      {"Combine", "DuCo", CTRL_ComboBox, 0, "Duplicates"},
      {"Sub-pixel sampling", "DuSu", CTRL_CheckBox, 1, "Duplicates"},
      {"Blur Size", "sBSX", CTRL_Slider, 0, "Duplicates"},
      {"Dummy", "Dumm", CTRL_Slider, 0, "First shape"},
      {"Dummy", "Eumm", CTRL_Slider, 0, "Second shape"},
      {"Image", "0x01706ec9", 0, 0, nullptr},
  };
  // Stops the test here if the sizes differ, because the loop indexes expected with the position
  // of each input.
  ASSERT_EQ(inputs.size(), std::size(expected));
  for (size_t i = 0; i < inputs.size(); ++i) {
    const auto& e = expected[i];
    ExpectDeclared(*inputs[i], e.name, e.id, e.control, e.value);
    if (e.page) {
      // Page() is used as an index on the next line, so a negative value has to end the test
      // first.
      ASSERT_GE(inputs[i]->Page(), 0) << e.id;
      EXPECT_EQ(tool->Op().Pages()[size_t(inputs[i]->Page())], e.page) << e.id;
    }
  }
  // The second shape's IDs are the first's plus one.
  for (size_t i = 1; i <= 6; ++i) EXPECT_EQ(inputs[i + 6]->ID(), inputs[i]->ID() + 1);
  EXPECT_EQ(tool->Op().Pages(),
            (std::vector<std::string>{"First shape", "Second shape", "Duplicates"}));
  ASSERT_EQ(tool->Op().Outputs().size(), 1u);
  EXPECT_EQ(tool->Op().Outputs()[0]->ID(), ID_Output1);
}

TEST(DuplicateDeclarations, RangesItemsAndControlsAreTheDeclaredOnes) {
  auto tool = NewDuplicate();
  const struct {
    const char* id;
    // An empty optional is a demand as well: that bound must not be declared. DuSa, for instance,
    // has a shown minimum of 1 but no lower limit.
    std::optional<double> shownMin, limitMin, limitMax;
    bool integer;
  } ranges[] = {{"PSS1", 2.0, {}, 20.0, true},   {"OfS1", 0.0, {}, 1.0, false},
                {"AnS1", {}, 0.0, 360.0, false}, {"AsS1", 0.01, {}, 5.0, false},
                {"DuSa", 1.0, {}, 50.0, true},   {"DuSM", {}, 0.0, 1.0, false},
                {"sBSX", 0.0, {}, 100.0, false}, {"Dumm", 0.0, {}, 1.0, false}};
  for (const auto& r : ranges) {
    const Input& in = tool->In(r.id);
    EXPECT_EQ(in.ShownMin, r.shownMin) << r.id;
    EXPECT_EQ(in.LimitMin, r.limitMin) << r.id;
    EXPECT_EQ(in.LimitMax, r.limitMax) << r.id;
    EXPECT_EQ(in.IsInteger(), r.integer) << r.id;
  }
  EXPECT_EQ(tool->In("ShS1").Items(),
            (std::vector<std::string>{"Circle", "Line", "Polygon", "Spiral"}));
  EXPECT_EQ(tool->In("DuEd").Items(), (std::vector<std::string>{"Black", "Wrap", "Duplicate"}));
  EXPECT_EQ(tool->In("DuCo").Items(), (std::vector<std::string>{"Average", "Maximum", "Minimum"}));
  EXPECT_EQ(tool->In("ShS1").Declaration().GetLong(INP_Reacts, 0), 1);
  EXPECT_EQ(tool->In("ThS1").Declaration().GetLong(INP_ReactsToo, 0), 1);
  EXPECT_EQ(tool->In("CeS1").ViewControl(), VIEW_CrossHair);
  EXPECT_EQ(tool->In("AnS1").ViewControl(), VIEW_Angle);
  // Compares addresses, so the second angle must be tied to the second centre itself and not to
  // the first shape's.
  EXPECT_EQ(tool->In("BnS1").Declaration().GetPointer(INP_Bound0, nullptr), &tool->In("DeS1"));
  EXPECT_EQ(tool->In("AnS1").Declaration().GetLong(INP_Steps, 0), 3601);
  EXPECT_EQ(tool->In("DuSu").Declaration().GetLong(INP_Width, 0), 1);
  EXPECT_EQ(tool->In("0x684364d2").Declaration().GetLong(INP_Width, 0), 4);
}

TEST(DuplicateDeclarations, EachShapeCarriesAHiddenFigureControlBoundToItsSevenInputs) {
  auto tool = NewDuplicate();
  // The position in each list is the binding number added to INP_Bound0, so the order matters. It
  // differs from the panel, with the centre ahead of the size. Both carriers share DuSa as binding
  // 0.
  const struct {
    const char* carrier;
    const char* bound[7];
  } carriers[] = {{"Dumm", {"DuSa", "ShS1", "PSS1", "CeS1", "OfS1", "AnS1", "AsS1"}},
                  {"Eumm", {"DuSa", "ThS1", "QSS1", "DeS1", "PfS1", "BnS1", "BsS1"}}};
  for (const auto& c : carriers) {
    const Input& carrier = tool->In(c.carrier);
    EXPECT_EQ(carrier.ViewControl(), kFigureControlClass) << c.carrier;
    EXPECT_FALSE(carrier.Visible()) << c.carrier;
    for (uint32_t k = 0; k < 7; ++k)
      EXPECT_EQ(carrier.Declaration().GetPointer(INP_Bound0 + k, nullptr), &tool->In(c.bound[k]))
          << c.carrier << " binding " << k;
  }
}

// Each shape input must control the sides input of its own page and leave the other one alone.
TEST(DuplicateVisibility, ShapeSidesShowOnlyForAPolygonOfTheirOwnShape) {
  const struct {
    double value;
    // The band that shows the sides is open at both ends: 1.6 and 2.4 show them, 1.5 and 2.5 hide
    // them.
    bool shown;
  } cases[] = {{2, true},  {1.6, true}, {2.4, true}, {1.5, false}, {2.5, false},
               {0, false}, {1, false},  {3, false},  {-2, false},  {std::nan(""), false}};
  for (const char* shape : {"ShS1", "ThS1"}) {
    const char* sides = shape[0] == 'S' ? "PSS1" : "QSS1";
    const char* other = shape[0] == 'S' ? "QSS1" : "PSS1";
    for (const auto& c : cases) {
      auto tool = NewDuplicate();
      // Both shapes are first made polygons, so both sides inputs should be visible. A handler
      // that hid the wrong one, or both, would then fail the check on the other shape.
      tool->Set(shape, 2);
      tool->Set(shape[0] == 'S' ? "ThS1" : "ShS1", 2);
      tool->Set(shape, c.value);
      EXPECT_EQ(tool->In(sides).Visible(), c.shown) << shape << " = " << c.value;
      EXPECT_TRUE(tool->In(other).Visible()) << shape << " = " << c.value;
    }
  }
}

// ---- The cases the definition singles out ----

TEST(DuplicateCopies, AllChannelSwitchesOffGiveTheSourceBlurredWhenAsked) {
  auto source = MakeNoise(13, 7, 2);
  for (const double blur : {0.0, 20.0}) {
    Settings s;
    // A figure this wide would spread the copies clearly, so a channel left on by mistake would
    // show in the comparison.
    s.first.size = 0.6;
    for (double& c : s.channels) c = 0.9;  // truncates to off
    s.blur = blur;
    auto out = RunDuplicate(s, source);
    ASSERT_NE(out, nullptr);
    std::unique_ptr<Image> expected(
        blur > 0 ? source->BlurOfImage(BLUR_Gaussian, 1, 1, 1, 1, double(float(blur) / 720.0f),
                                       double(float(blur) / 720.0f), 1.0, 1.0)
                 : source->CopyOfImage());
    EXPECT_EQ(FirstDifference(*out, *expected), "") << "blur " << blur;
  }
}

// With offset 0 the whole weight of 65536 falls on one pixel, and v x 65536 >> 16 is v again. One
// sample is also its own average, maximum and minimum, so the output must equal the source
// exactly.
TEST(DuplicateCopies, OneCopyOfALineAtTheCentreIsTheSource) {
  auto source = MakeScene(11, 6, 3);
  for (const double combine : {0, 1, 2})
    for (const double edges : {0, 1, 2})
      for (const double subPixel : {0, 1}) {
        Settings s = OneCopyMovedBy(0, 0);
        s.combine = combine;
        s.edges = edges;
        s.subPixel = subPixel;
        EXPECT_EQ(FirstDifference(*RunDuplicate(s, source), *source), "")
            << "combine " << combine << " edges " << edges << " sub-pixel " << subPixel;
      }
}

TEST(DuplicateCopies, SizeZeroStacksEveryCopyOnTheSource) {
  auto source = MakeNoise(9, 5, 4);
  for (const double count : {1, 3, 7, 16, 49})
    for (const double combine : {0, 1, 2}) {
      Settings s;
      // At size 0 the polygon shrinks to its centre, so every copy reads the pixel it is written
      // to.
      s.first.size = 0;
      s.first.shape = 2;
      s.count = count;
      s.combine = combine;
      auto out = RunDuplicate(s, source);
      for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 9; ++x) {
          const Pixel got = At(*out, x, y), v = At(*source, x, y);
          const std::string where = "count " + std::to_string(count) + " combine " +
                                    std::to_string(combine) + " at " + std::to_string(x) + ", " +
                                    std::to_string(y);
          if (combine != 0) {
            EXPECT_TRUE(Same(got, v)) << where;
            continue;
          }
          // Average gives trunc(N v × (1 / N)): v, or one step below it.
          const auto average = [&](int32_t c) {
            // The product is at most 49 x 65535 = 3211215, which a float holds exactly. The
            // possible loss of one step comes from the reciprocal and the multiplication.
            return int32_t(std::trunc(float(int32_t(count) * c) * (1.0f / float(count))));
          };
          EXPECT_EQ(got.Red, average(v.Red)) << where;
          EXPECT_EQ(got.Alpha, average(v.Alpha)) << where;
          EXPECT_LE(v.Blue - got.Blue, 1) << where;
          EXPECT_GE(v.Blue - got.Blue, 0) << where;
        }
    }
}

TEST(DuplicateCopies, MaximumAndMinimumOfCopiesOfAFlatImageKeepItsValue) {
  // The extremes of the range: the accumulators start at 0 and at 65535. Whole pixels, as
  // fractional weights may take a step off a flat area.
  for (const int32_t v : {0, 65535, 1234})
    for (const double combine : {1, 2}) {
      auto flat = MakeImage(6, 4, [&](int32_t, int32_t) { return Rgb(v, v, v, v); });
      Settings s;
      s.first.size = 0.5;
      s.count = 5;
      // Black would feed zeros from outside the image into the minimum and spoil the flat value.
      // Repeating the edge keeps every sample equal to v.
      s.edges = 2;
      s.combine = combine;
      s.subPixel = 0;
      auto out = RunDuplicate(s, flat);
      for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 6; ++x)
          EXPECT_TRUE(Same(At(*out, x, y), Rgb(v, v, v, v)))
              << v << " combine " << combine << " at " << x << ", " << y;
    }
}

TEST(DuplicateCopies, BlackEdgesBlankTheColumnsACopyMovedTenPixelsRightLeaves) {
  // Two copies on a line 20 pixels long: one moved 10 pixels left, one 10 pixels right.
  auto source = MakeNoise(40, 3, 5);
  for (const double subPixel : {0, 1}) {
    Settings s;
    s.first.shape = 1;
    s.count = 2;
    // Half of 20 pixels puts the two ends 10 pixels either side of the centre.
    s.first.size = 20.0 / 40.0;
    s.subPixel = subPixel;
    for (const double combine : {0, 2}) {
      s.combine = combine;
      auto out = RunDuplicate(s, source);
      for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 40; ++x) {
          const Pixel got = At(*out, x, y);
          const std::string where = "combine " + std::to_string(combine) + " at " +
                                    std::to_string(x) + ", " + std::to_string(y);
          // The copy moved left reads x + 10, which leaves the 40 columns from x = 30 on. The copy
          // moved right reads x - 10, which is negative below x = 10.
          const bool leftCopyOff = x >= 30, rightCopyOff = x < 10;
          const Pixel left = leftCopyOff ? Pixel{0, 0, 0, 0} : At(*source, x + 10, y);
          const Pixel right = rightCopyOff ? Pixel{0, 0, 0, 0} : At(*source, x - 10, y);
          if (combine == 2) {
            if (leftCopyOff || rightCopyOff) {
              EXPECT_TRUE(Same(got, Pixel{0, 0, 0, 0})) << where << ": " << Show(got);
            }
            EXPECT_EQ(got.Red, std::min(left.Red, right.Red)) << where;
          } else {
            // Two copies divide by 2, and 0.5 is exact in float, so the expected value is simply
            // the truncated half of the sum.
            EXPECT_EQ(got.Red, int32_t(float(left.Red + right.Red) * 0.5f)) << where;
            EXPECT_EQ(got.Alpha, int32_t(float(left.Alpha + right.Alpha) * 0.5f)) << where;
          }
        }
    }
  }
}

TEST(DuplicateCopies, WrapMovesByWholeImageWidthsLeaveTheCopyUnmoved) {
  auto source = MakeNoise(12, 5, 6);
  // Includes moves of several widths and negative ones: -3 widths of 12 columns is an offset of
  // 36, which fmod reduces to 0.
  const struct { double dx, dy; } moves[] = {{1, 0}, {-1, 0}, {2, 0}, {0, 1}, {-3, 2}};
  for (const auto& move : moves)
    for (const double subPixel : {0, 1}) {
      Settings s = OneCopyMovedBy(move.dx, move.dy);
      s.edges = 1;
      s.subPixel = subPixel;
      EXPECT_EQ(FirstDifference(*RunDuplicate(s, source), *source), "")
          << move.dx << ", " << move.dy << " sub-pixel " << subPixel;
    }
  // A move of 3 columns of 12 wraps them round.
  Settings s = OneCopyMovedBy(0.25, 0);
  s.edges = 1;
  auto out = RunDuplicate(s, source);
  // Column x shows column x - 3, written as x + 9 to keep the remainder positive: column 0 reads
  // column 9 and column 3 reads column 0.
  for (int32_t x = 0; x < 12; ++x)
    EXPECT_TRUE(Same(At(*out, x, 2), At(*source, (x + 9) % 12, 2))) << x;
}

TEST(DuplicateCopies, DuplicateEdgesRepeatTheEdgePixelBeyondTheImage) {
  auto source = MakeNoise(16, 4, 7);
  // Moved 4 columns right and 1 row down: the first 4 columns repeat column 0, row 0 repeats
  // row 0.
  for (const double subPixel : {0, 1}) {
    Settings s = OneCopyMovedBy(4.0 / 16.0, 1.0 / 4.0);
    s.edges = 2;
    s.subPixel = subPixel;
    auto out = RunDuplicate(s, source);
    for (int32_t y = 0; y < 4; ++y)
      for (int32_t x = 0; x < 16; ++x)
        EXPECT_TRUE(Same(At(*out, x, y), At(*source, std::max(x - 4, 0), std::max(y - 1, 0))))
            << x << ", " << y;
  }
  // Moved 2.5 columns left: the last columns blend the edge pixel with itself.
  Settings s = OneCopyMovedBy(-2.5 / 16.0, 0);
  s.edges = 2;
  auto out = RunDuplicate(s, source);
  // Column 14 reads 16 and 17, both held to 15. The two weights are 32768 each and add up to
  // exactly 65536, so the edge value comes back without loss.
  for (int32_t x = 14; x < 16; ++x) EXPECT_TRUE(Same(At(*out, x, 0), At(*source, 15, 0))) << x;
  // Column 13 reads columns 15 and 16, the second held to 15.
  EXPECT_TRUE(Same(At(*out, 13, 1), At(*source, 15, 1)));
  // Column 12 blends 14 and 15, both inside the image, so it must not equal the edge pixel. This
  // shows that the repetition starts no earlier than it should.
  EXPECT_FALSE(Same(At(*out, 12, 1), At(*source, 15, 1)));
}

TEST(DuplicateCopies, AQuickRequestSamplesWholePixelsAndBlursWithTheBox) {
  auto source = MakeScene(23, 9, 8);
  Settings s;
  s.first.size = 0.37;
  s.count = 5;
  s.blur = 15;
  auto quick = RunDuplicate(s, source, true);
  Settings whole = s;
  // The reference already drops sub-pixel sampling for a quick request; the switch is cleared for
  // the full request further down.
  whole.subPixel = 0;
  EXPECT_EQ(FirstDifference(*quick, *Reference(whole, *source, true)), "");
  // The same as whole pixels in a full request, blurred with the box instead of the Gaussian.
  whole.blur = 0;
  std::unique_ptr<Image> unblurred = RunDuplicate(whole, source);
  const double b = double(float(15.0) / 720.0f);
  std::unique_ptr<Image> boxed(unblurred->BlurOfImage(BLUR_Box, 1, 1, 1, 1, b, b, 1.0, 1.0));
  EXPECT_EQ(FirstDifference(*quick, *boxed), "");
  // Guards the two checks above: if a full request gave the same picture, they could not show that
  // the quick flag changes anything.
  EXPECT_NE(FirstDifference(*RunDuplicate(s, source), *quick), "");
}

TEST(DuplicateCopies, WholePixelOffsetsSampleTheSameWithSubPixelSamplingOn) {
  // A line of 5 copies 8 pixels apart on a 32-pixel-wide image: offsets -16, -8, 0, 8, 16.
  auto source = MakeNoise(32, 6, 9);
  for (const double edges : {0, 1, 2})
    for (const double combine : {0, 1, 2}) {
      Settings s;
      s.first.shape = 1;
      s.count = 5;
      // A size of 1 gives a radius of 16 pixels, and steps of 0.25 in u along a diameter of 32
      // make 8 pixels each.
      s.first.size = 1.0;
      s.edges = edges;
      s.combine = combine;
      // For whole offsets floor and ceiling name the same pixel, so even the Black rule that needs
      // all four neighbours inside blanks the same pixels in both modes.
      auto fine = RunDuplicate(s, source);
      s.subPixel = 0;
      EXPECT_EQ(FirstDifference(*fine, *RunDuplicate(s, source)), "")
          << "edges " << edges << " combine " << combine;
    }
}

TEST(DuplicateCopies, MorphMovesEachCopyFromTheFirstFigureToTheSecond) {
  auto source = MakeNoise(16, 4, 10);
  // First figure: one copy moved 4 pixels right; second: 8 pixels right.
  Settings s = OneCopyMovedBy(4.0 / 16.0, 0);
  // The count of 1 applies to both figures, so the second is also a line reduced to its centre and
  // the morph blends two plain shifts.
  s.second.shape = 1;
  s.second.cx = 0.5 + 8.0 / 16.0;
  s.second.cy = 0.5;
  const struct {
    double morph;
    // The blend is linear, so a morph of 0.5 between shifts of 4 and 8 gives 6 columns.
    int32_t shift;
  } cases[] = {{0, 4}, {0.5, 6}, {1, 8}};
  for (const auto& c : cases) {
    s.morph = c.morph;
    auto out = RunDuplicate(s, source);
    for (int32_t x = 0; x < 16; ++x) {
      const Pixel expected = x < c.shift ? Pixel{0, 0, 0, 0} : At(*source, x - c.shift, 1);
      EXPECT_TRUE(Same(At(*out, x, 1), expected)) << "morph " << c.morph << " at " << x;
    }
  }
  // At 1 the first figure does not matter at all.
  Settings a, b;
  // With a morph of 1 the first figure has weight 0. The two first figures differ in all but one
  // of their values or more, so any trace of them in the output would make the pictures differ.
  a.morph = b.morph = 1;
  a.second = b.second = ShapeSettings{3, 6, 0.7, 0.4, 0.6, 20, 1.5};
  a.first = ShapeSettings{2, 5, 0.2, 0.3, 0.3, 45, 0.5};
  b.first = ShapeSettings{0, 6, 0.9, 0.8, 0.1, 0, 2};
  EXPECT_EQ(FirstDifference(*RunDuplicate(a, source), *RunDuplicate(b, source)), "");
}

TEST(DuplicateCopies, ASquareOfEightCopiesOfOnePointLightsCornersAndMidpoints) {
  // One white pixel in the middle of a black 40 x 40 image; the brightest of eight copies on a
  // square 20 pixels across, corners on the axes (angle 0), whole pixels.
  auto dot = MakeImage(40, 40, [](int32_t x, int32_t y) {
    return x == 20 && y == 20 ? Rgb(65535, 65535, 65535) : Rgb(0, 0, 0);
  });
  Settings s;
  s.first.shape = 2;
  s.first.sides = 4;
  s.first.size = 0.5;
  s.count = 8;
  // Maximum keeps each white dot at full value, where an average over eight copies would dim it to
  // an eighth.
  s.combine = 1;
  s.subPixel = 0;
  auto out = RunDuplicate(s, dot);
  // Listed in copy order. Copy 0 is at angle 0, 10 pixels right of the centre; copy 1 is halfway
  // between (30, 20) and (20, 30), which is (25, 25).
  const std::vector<std::pair<int32_t, int32_t>> lit = {{30, 20}, {25, 25}, {20, 30}, {15, 25},
                                                        {10, 20}, {15, 15}, {20, 10}, {25, 15}};
  for (int32_t y = 0; y < 40; ++y)
    for (int32_t x = 0; x < 40; ++x) {
      const bool white = std::find(lit.begin(), lit.end(), std::make_pair(x, y)) != lit.end();
      EXPECT_EQ(At(*out, x, y).Red, white ? 65535 : 0) << x << ", " << y;
    }
}

TEST(DuplicateCopies, FewerThanOneCopyLeavesTheSourceBlurredWhenAsked) {
  auto source = MakeNoise(10, 6, 11);
  // The count is truncated, so 0.9 means no copies, just like 0 and the negative values.
  for (const double count : {0.0, 0.9, -3.0, -1e9})
    for (const double blur : {0.0, 10.0}) {
      auto tool = NewDuplicate();
      tool->SetImage("Image", source);
      // Spreads the figure, so a copy made by mistake would not fall back onto the source and go
      // unnoticed.
      tool->Set("OfS1", 0.5);
      tool->Set("DuSa", count);
      tool->Set("sBSX", blur);
      auto out = tool->RunImage();
      ASSERT_NE(out, nullptr);
      const double b = double(float(blur) / 720.0f);
      std::unique_ptr<Image> expected(
          blur > 0 ? source->BlurOfImage(BLUR_Gaussian, 1, 1, 1, 1, b, b, 1.0, 1.0)
                   : source->CopyOfImage());
      EXPECT_EQ(FirstDifference(*out, *expected), "") << "count " << count << " blur " << blur;
    }
}

TEST(DuplicateCopies, CombineAndEdgesBeyondTheirListsActAsTheFirstItem) {
  auto source = MakeScene(17, 5, 12);
  Settings s;
  s.first.size = 0.5;
  s.count = 6;
  const auto first = RunDuplicate(s, source);
  // Covers values above and below the list. Just 1 and 2 select another mode, so the rest must
  // give Black and Average.
  for (const double beyond : {3.0, -1.0, 7.0}) {
    Settings t = s;
    t.combine = beyond;
    t.edges = beyond;
    EXPECT_EQ(FirstDifference(*RunDuplicate(t, source), *first), "") << beyond;
  }
}

TEST(DuplicateCopies, ValuesThatAreNotNumbersOrFarOutStayDefined) {
  auto source = MakeNoise(9, 7, 13);
  // NaN reads as each input's default: the same picture as the defaults.
  const char* numbers[] = {"ShS1", "PSS1", "OfS1", "AnS1", "AsS1", "DuSa",
                           "DuSM", "DuEd", "DuCo", "DuSu", "sBSX"};
  auto defaults = NewDuplicate();
  defaults->SetImage("Image", source);
  defaults->SetPoint("CeS1", 0.5, 0.5);
  const auto expected = defaults->RunImage();
  for (const char* id : numbers) {
    auto tool = NewDuplicate();
    tool->SetImage("Image", source);
    tool->SetPoint("CeS1", 0.5, 0.5);
    tool->Set(id, std::nan(""));
    EXPECT_EQ(FirstDifference(*tool->RunImage(), *expected), "") << id;
  }
  // Infinite and huge values: centre coordinates that are not finite read as 0; far ones and
  // sizes and aspects far below the sliders are held to a million image widths.
  const struct {
    const char* what;
    double cx, size, aspect;
    // What the tool is expected to use in place of the raw values. Reference does no limiting
    // itself, so it has to be given these.
    double heldCx, heldSize, heldAspect;
  } cases[] = {
      {"infinite centre", INFINITY, 0.1, 1, 0.0, 0.1, 1},
      {"huge centre", 1e300, 0.1, 1, 1e6, 0.1, 1},
      {"huge negative size", 0.5, -1e300, 1, 0.5, -1e6, 1},
      {"huge negative aspect", 0.5, 0.3, -1e300, 0.5, 0.3, -1e6},
  };
  for (const auto& c : cases)
    for (const double edges : {0, 1, 2}) {
      Settings s;
      s.count = 5;
      s.edges = edges;
      s.first.cx = c.cx;
      s.first.size = c.size;
      s.first.aspect = c.aspect;
      Settings held = s;
      // An infinite centre turns into 0, the left edge of the image, and not into 0.5, the middle.
      held.first.cx = c.heldCx;
      held.first.size = c.heldSize;
      held.first.aspect = c.heldAspect;
      auto out = RunDuplicate(s, source);
      ASSERT_NE(out, nullptr) << c.what;
      EXPECT_EQ(FirstDifference(*out, *Reference(held, *source)), "")
          << c.what << " edges " << edges;
    }
}

TEST(DuplicateCopies, PixelProportionsWithoutAFiniteRatioCountAsSquarePixels) {
  Settings s;
  s.first = {0, 6, 0.5, 0.5, 0.5, 0, 1};
  s.count = 6;
  auto square = MakeScene(24, 10, 16);
  const auto expected = RunDuplicate(s, square);
  const struct {
    // The pairs give an infinite, a zero, a negative, a NaN and again an infinite ratio. All of
    // them have to fall back to square pixels.
    double x, y;
  } aspects[] = {{0, 1}, {1, 0}, {-1, 1}, {std::nan(""), 1}, {1, INFINITY}};
  for (const auto& a : aspects) {
    // Built again with the same arguments, so the proportions set below are the one thing that
    // differs from the square image.
    auto odd = MakeScene(24, 10, 16);
    odd->XAspect = a.x;
    odd->YAspect = a.y;
    EXPECT_EQ(FirstDifference(*RunDuplicate(s, odd), *expected), "") << a.x << " " << a.y;
  }
}

// ---- Every pixel ----

TEST(DuplicatePixels, EveryPixelFollowsTheDefinitionOnEveryBranch) {
  struct Case {
    const char* what;
    Settings s;
  };
  std::vector<Case> cases;
  {
    Settings s;  // the defaults, centred
    cases.push_back({"circle of 16, Black, Average", s});
  }
  {
    Settings s;
    // The values go in by position: shape, sides, size, centre x, centre y, angle, aspect.
    s.first = {1, 6, 0.6, 0.45, 0.55, 30, 1};
    s.count = 5;
    s.edges = 1;
    s.combine = 1;
    cases.push_back({"line, Wrap, Maximum", s});
  }
  {
    Settings s;
    s.first = {2, 3, 0.9, 0.5, 0.5, 100, 0.5};
    s.second = {3, 6, 0.4, 0.7, 0.2, 10, 2};
    s.morph = 0.3;
    s.count = 7;
    s.edges = 2;
    s.combine = 2;
    cases.push_back({"triangle to spiral, Duplicate, Minimum", s});
  }
  {
    Settings s;
    s.first = {3, 6, 1.0, 0.5, 0.5, 200, 2};
    s.count = 9;
    s.edges = 1;
    s.subPixel = 0;
    cases.push_back({"spiral, Wrap, whole pixels", s});
  }
  {
    Settings s;
    s.first = {0, 6, 0.4, 0.2, 0.7, 0, 1};
    s.count = 3;
    s.edges = 2;
    // Channels 1 and 2 are green and blue, which must come through from the source untouched.
    s.channels[1] = 0;
    s.channels[2] = 0;
    cases.push_back({"circle off centre, red and alpha only", s});
  }
  {
    Settings s;
    s.first = {2, 0, 0.8, 0.5, 0.5, 45, 1};
    // For copy 1 of 4, -3 sides give h = -0.75, so k = -1 and fr = 0.25. That is three quarters of
    // the way from corner 0 to the next, the same point that 3 sides give.
    s.second = {2, -3, 0.8, 0.5, 0.5, 45, 1};
    s.morph = 0.5;
    s.count = 4;
    s.combine = 1;
    s.subPixel = 0;
    cases.push_back({"polygons of 0 and -3 sides, Maximum, whole pixels", s});
  }
  {
    // On a width of 8 the column offset is about -1.096, so columns 2 and 1 to the left are
    // blended with weights near 0.1 and 0.9.
    Settings s = OneCopyMovedBy(0.137, -0.291);
    s.edges = 2;
    s.combine = 2;
    cases.push_back({"one copy at a fractional offset, Duplicate", s});
  }
  {
    Settings s;
    // A negative size mirrors every point through the centre, which runs the line backwards. Fifty
    // is the declared upper limit of the count.
    s.first = {1, 6, -0.7, 0.5, 0.5, 330, 3};
    s.count = 50;
    s.edges = 1;
    s.channels[3] = 0;
    cases.push_back({"50 copies on a reversed line, Wrap, alpha kept", s});
  }
  {
    Settings s;
    // The centre lies beyond the right and top borders, so many reads fall outside and take the
    // Black path.
    s.first = {0, 6, 1.0, 1.3, -0.4, 0, 5};
    s.count = 8;
    s.blur = 30;
    cases.push_back({"circle mostly outside, Black, blurred", s});
  }
  for (const Case& c : cases)
    for (const int32_t width : {1, 3, 4, 5, 8, 9, 17})
      for (const int32_t height : {1, 2, 7}) {
        // The heights stay below 13, so each size gets a seed of its own: 3 x 2 gives 41 and 4 x 1
        // gives 53.
        auto source = MakeNoise(width, height, uint32_t(width * 13 + height));
        auto out = RunDuplicate(c.s, source);
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(FirstDifference(*out, *Reference(c.s, *source)), "")
            << c.what << " on " << width << " x " << height;
      }
}

TEST(DuplicatePixels, RowsLongerThanATileAndPixelsThatAreNotSquare) {
  const struct {
    int32_t width, height;
    // The widths lie just below, on and just above 256, and 600 is 256 + 256 + 88. The last two
    // images have displayed ratios of 0.1125 and about 0.18, so the vertical scaling of the figure
    // is tested too.
    double xAspect, yAspect;
  } images[] = {{255, 3, 1, 1}, {256, 2, 1, 1}, {257, 3, 1, 1},
                {600, 2, 1, 1}, {40, 9, 2, 1},  {33, 12, 1, 0.5}};
  Settings s;
  s.first = {0, 6, 0.3, 0.5, 0.5, 10, 1};
  s.second = {2, 5, 0.6, 0.5, 0.4, 0, 0.7};
  s.morph = 0.6;
  s.count = 12;
  for (const auto& image : images)
    for (const double edges : {0, 1, 2}) {
      auto source = MakeScene(image.width, image.height, 14);
      source->XAspect = image.xAspect;
      source->YAspect = image.yAspect;
      s.edges = edges;
      EXPECT_EQ(FirstDifference(*RunDuplicate(s, source), *Reference(s, *source)), "")
          << image.width << " x " << image.height << " edges " << edges;
    }
}

// Each output pixel depends on the source and the settings alone, so dividing the work among
// threads must not change a single byte.
TEST(DuplicateThreads, OneThreadGivesTheSameBytesAsMany) {
  auto source = MakeScene(301, 97, 15);
  for (const double edges : {0, 1, 2})
    for (const double combine : {0, 1, 2}) {
      auto tool = NewDuplicate();
      Settings s;
      s.first = {2, 5, 0.4, 0.45, 0.5, 20, 1.2};
      s.edges = edges;
      s.combine = combine;
      // The driver has to be fully set up before it is handed over, since the helper gets no
      // settings or image of its own.
      Apply(*tool, s);
      tool->SetImage("Image", source);
      EXPECT_EQ(testing_support::OneThreadVersusMany(*tool), "")
          << "edges " << edges << " combine " << combine;
    }
}
