// Bend (docs/distort.md): every pixel against a transcription of the placement (straight, arc
// through three points, centre and radius) and both samplers; the named cases, the open values,
// the change handler and the declarations.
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

constexpr uint32_t kBendId = 0x802a001a;
constexpr double kPi = 3.141592653589793;

// The defaults equal the tool's declared ones wherever BendDeclarations checks them, so Settings{}
// doubles as the untouched tool. Points are fractions of the picture's width and height, and
// angles are degrees.
struct Settings {
  double type = 0;
  double start[2] = {0.0, 0.5}, mid[2] = {0.5, 0.5}, end[2] = {1.0, 0.5};
  double radius = 0.5, startAngle = 180, endAngle = 0;
  double sh = 1, sv = 1, subPixel = 1;
};

// Plugins() runs before the driver is built, as in the declarations test. Every input is then set
// explicitly, so a case never leans on a declared default.
std::unique_ptr<hostkit::ToolDriver> NewBend(const Settings& s) {
  Plugins();
  auto tool = std::make_unique<hostkit::ToolDriver>(kBendId);
  tool->Set("BeTy", s.type);
  tool->SetPoint("BeSt", s.start[0], s.start[1]);
  tool->SetPoint("BeMi", s.mid[0], s.mid[1]);
  tool->SetPoint("BeEn", s.end[0], s.end[1]);
  tool->Set("BeRa", s.radius);
  tool->Set("BeAS", s.startAngle);
  tool->Set("BeAE", s.endAngle);
  tool->Set("BeSH", s.sh);
  tool->Set("BeSV", s.sv);
  tool->Set("BeSu", s.subPixel);
  return tool;
}

// Bit 0 of flags marks a quick request. The result may be null, which Compare reports as text
// instead of dereferencing it.
std::unique_ptr<Image> RunBend(const Settings& s, const std::shared_ptr<Image>& source,
                               uint32_t flags = 0) {
  auto tool = NewBend(s);
  tool->SetImage("Image", source);
  return tool->RunImage(0.0, flags);
}

// Positions and directions measured in picture widths on both axes, so lengths and angles come out
// undistorted.
struct V {
  double x, y;
};
V Sub(V a, V b) { return {a.x - b.x, a.y - b.y}; }
double Len(V a) { return std::sqrt(a.x * a.x + a.y * a.y); }

// Angle of p seen from z, in −π..π with y growing downwards. The square root is the absolute sine,
// so atan2 gives 0..π and the sign comes from n.y. With n.y equal to 0 the negative branch is
// taken: a point straight to the left gives −π, not π. When p equals z the vector stays (0, 0) and
// the result is −π/2 instead of a division by zero.
double AngleOf(V p, V z) {
  const V d = Sub(p, z);
  const double l = Len(d);
  const V n = l == 0 ? d : V{d.x / l, d.y / l};
  const double a = std::atan2(std::sqrt((1 + n.x) * (1 - n.x)), n.x);
  return n.y > 0 ? a : -a;
}

// The whole tool as its page states it: the placement for the request, then per pixel the
// source coordinates and the sample. Placements with no length or no thickness give black.
class Reference {
 public:
  // Turns the settings into one of two placements: an origin with two axes when straight, or a
  // centre, sweep and inner radius when curved. The source is held by reference, so it must
  // outlive this object.
  Reference(const Settings& s, const Image& source, bool subPixel)
      : m_source(source), m_subPixel(subPixel) {
    m_aspect = distort_reference::Aspect(source);
    // Multiplying y by the aspect puts both axes in picture widths. On a 200 x 100 picture of
    // square pixels A is 0.5, so a start of (0, 0.5) becomes (0, 0.25).
    const double A = m_aspect;
    const V S{s.start[0], s.start[1] * A}, M{s.mid[0], s.mid[1] * A};
    V E{s.end[0], s.end[1] * A};
    // The vertical scale takes the aspect too, so a scale of 1 makes the band exactly one picture
    // height thick.
    const double sh = s.sh, sv = s.sv * A;
    m_sv = sv;
    double R = 0, ts = 0, te = 0;
    // Adding 0.5 and truncating towards zero selects the mode: 0.49 and −0.6 both give 0 and mean
    // three points, while 0.5, 2 and −1.6 give something else and mean centre and radius.
    if (std::trunc(s.type + 0.5) != 0) {
      m_z = S;
      // Angles are negated because y grows downwards. The default 180 to 0 becomes −π to 0, which
      // passes over the top of the centre.
      ts = -s.startAngle * kPi / 180;
      te = -s.endAngle * kPi / 180;
      R = s.radius;
      // An arc whose angle grows has its outer edge at the top of the source, so At turns the rows
      // over for it.
      m_flip = te > ts;
    } else {
      const auto same = [](V a, V b) { return a.x == b.x && a.y == b.y; };
      bool straight = same(S, E) || same(S, M) || same(M, E);
      // Three points on one line have no circle through them. All on one row is tested first
      // because the ratios below divide by the y differences; when just one difference is 0 the
      // points cannot be collinear.
      const V d1 = Sub(S, M), d2 = Sub(S, E);
      if (d1.y == 0 && d2.y == 0) straight = true;
      if (d1.y != 0 && d2.y != 0 && std::abs(d1.x / d1.y - d2.x / d2.y) < 0.00001) straight = true;
      if (straight) {
        // Without this nudge the line would have no length and the divisions by Len(v) below would
        // fail. The midpoint plays no part in a straight placement.
        if (same(S, E)) E.x = S.x + 0.000001;
        const V v = Sub(E, S);
        V n{-v.y, v.x};
        if (Len(n) != 0) n = {n.x / Len(n), n.y / Len(n)};
        // Origin of the band, where source position (0, 0) lands: the line's middle, less half the
        // scaled line, less half the thickness along the normal. With the defaults and A = 0.5
        // that is ((0 + 1 − 1) / 2, (0.5 − 0.5) / 2) = (0, 0).
        m_o = {((S.x + E.x) - sh * v.x - sv * n.x) / 2, ((S.y + E.y) - sh * v.y - sv * n.y) / 2};
        // The axes are scaled so that a dot product with them runs from 0 to 1 across the band. A
        // scale of 0 makes them infinite, which does no harm because m_black stops At before it
        // reads them.
        const double k = 1 / Len(v) / sh;
        m_u = {v.x / Len(v) * k, v.y / Len(v) * k};
        m_v = {n.x * (1 / sv), n.y * (1 / sv)};
        m_straight = true;
        m_black = sh == 0 || sv == 0;
        // Leaving here is required: the arc code at the end would find a sweep of 0 and mark every
        // straight placement black.
        return;
      }
      // The centre is where the perpendicular bisectors of S–M and E–M cross. p1 and p2 are the
      // bisectors' directions, and t is the distance along p1 from the middle of S–M, found by
      // eliminating the other unknown.
      const V h{(S.x - E.x) / 2, (S.y - E.y) / 2};
      const V p1{-(S.y - M.y), S.x - M.x}, p2{-(E.y - M.y), E.x - M.x};
      double t;
      if (p2.y != 0) {
        // For S (0, 0.5), M (0.5, 0.2), E (1, 0.5) and A = 1: r = −0.6 and t = −0.5 / −0.6 =
        // 0.833, giving the centre (0.5, 0.767) and a radius of 0.567.
        const double r = p2.x / p2.y;
        t = (p1.x - p1.y * r) == 0 ? 0 : (h.x - r * h.y) / (p1.x - p1.y * r);
      } else {
        // Midpoint and end share x, so the ratio above would divide by zero. p1.y cannot be 0 as
        // well, since three points with one x were already taken as straight.
        t = h.y / p1.y;
      }
      m_z = {(S.x + M.x) / 2 - t * p1.x, (S.y + M.y) / 2 - t * p1.y};
      R = Len(Sub(m_z, M));
      // Twice the signed area of the triangle S, M, E. Its sign tells which way round the arc
      // passes through the midpoint; a midpoint raised above the default line gives a positive
      // value.
      const double orientation =
          S.x * M.y - S.y * M.x + M.x * E.y - M.y * E.x + E.x * S.y - E.y * S.x;
      m_flip = orientation > 0;
      ts = AngleOf(S, m_z);
      te = AngleOf(E, m_z);
      // Both angles lie in −π..π, so the end is moved by whole turns until the sweep runs in the
      // direction that passes the midpoint. Comparisons with NaN are false, so overflowed geometry
      // leaves the loops at once.
      if (m_flip)
        while (ts > te) te += 2 * kPi;
      else
        while (ts < te) te -= 2 * kPi;
    }
    // The horizontal scale shortens the sweep about the middle angle, and the thickness is split
    // evenly about the radius. The sweep keeps its sign, which makes the source run from start to
    // end in either direction.
    m_sweep = sh * (te - ts);
    m_middle = (te + ts) / 2;
    m_inner = R - sv / 2;
    m_black = m_sweep == 0 || sv == 0;
  }

  // Works backwards from an output pixel to source coordinates. A picture one pixel wide or high
  // has position 0 on that axis, avoiding a division by zero.
  Channels At(int32_t i, int32_t j) const {
    if (m_black) return Channels{};
    const int32_t W = m_source.Width(), H = m_source.Height();
    const double x = W > 1 ? double(i) / double(W - 1) : 0.0;
    const double y = H > 1 ? double(j) * m_aspect / double(H - 1) : 0.0;
    double qx, qy;
    if (m_straight) {
      qx = m_u.x * (x - m_o.x) + m_u.y * (y - m_o.y);
      qy = m_v.x * (x - m_o.x) + m_v.y * (y - m_o.y);
    } else {
      // Measured from the arc's middle and brought into −π..π, which puts the jump opposite the
      // arc. For a sweep from −π to 0 the middle is −π/2: a pixel at angle 3 gives 4.57, then
      // −1.71, and qx is about −0.05, just off the first column.
      double a = AngleOf({x, y}, m_z) - m_middle;
      while (a < -kPi) a += 2 * kPi;
      while (a > kPi) a -= 2 * kPi;
      qx = a / m_sweep + 0.5;
      qy = (Len(Sub({x, y}, m_z)) - m_inner) / m_sv;
    }
    const double sx = (W - 1) * qx;
    double sy = (H - 1) * qy;
    if (m_flip) sy = (H - 1) - sy;
    // Positions outside the band fall off the source here, and both samplers return black for them
    // and for coordinates that are not finite.
    return m_subPixel ? distort_reference::Bilinear(m_source, sx, sy)
                      : distort_reference::Truncated(m_source, sx, sy);
  }

  bool Straight() const { return m_straight; }
  bool Flip() const { return m_flip; }

 private:
  const Image& m_source;
  bool m_subPixel;
  double m_aspect = 1;
  // When m_black is set the other placement values may be infinite or NaN and must not be used.
  bool m_straight = false, m_flip = false, m_black = false;
  V m_o{0, 0}, m_u{0, 0}, m_v{0, 0}, m_z{0, 0};
  double m_sweep = 0, m_middle = 0, m_inner = 0, m_sv = 0;
};

// Empty text means every pixel agrees. The reference samples between pixels only if the setting is
// on and the request is not quick.
std::string Compare(const Settings& s, const std::shared_ptr<Image>& source, uint32_t flags = 0) {
  auto out = RunBend(s, source, flags);
  if (!out) return "no output";
  const Reference reference(s, *source, s.subPixel != 0 && (flags & 1u) == 0);
  return distort_reference::FirstMismatch(*out,
                                          [&](int32_t x, int32_t y) { return reference.At(x, y); });
}

Settings With(void (*change)(Settings&)) {
  Settings s;
  change(s);
  return s;
}

}  // namespace

// ---- Every pixel against the transcription ----

TEST(BendPixels, EveryPlacementOnWidthsAcrossTheBlocks) {
  // Each row steers the reference into a particular branch or scale. The row whose midpoint and
  // end share x reaches the separate formula for t, and 90 to 270 gives a falling angle, so its
  // rows are not turned over.
  const struct {
    const char* what;
    Settings s;
  } cases[] = {
      {"defaults: straight along the middle", Settings{}},
      {"arc through a raised midpoint", With([](Settings& s) { s.mid[1] = 0.2; })},
      {"arc through a lowered midpoint", With([](Settings& s) { s.mid[1] = 0.9; })},
      {"arc through three scattered points", With([](Settings& s) {
         s.start[0] = 0.1, s.start[1] = 0.8, s.mid[0] = 0.3, s.mid[1] = 0.2, s.end[0] = 0.9,
         s.end[1] = 0.4;
       })},
      {"midpoint and end share x", With([](Settings& s) {
         s.start[0] = 0.1, s.mid[0] = 0.7, s.mid[1] = 0.2, s.end[0] = 0.7, s.end[1] = 0.9;
       })},
      {"slanted straight line", With([](Settings& s) {
         s.start[0] = 0.1, s.start[1] = 0.1, s.mid[0] = 0.5, s.mid[1] = 0.5, s.end[0] = 0.9,
         s.end[1] = 0.9;
       })},
      {"start on the midpoint: straight",
       With([](Settings& s) { s.mid[0] = 0.0, s.end[0] = 0.8, s.end[1] = 0.2; })},
      {"scaled arc", With([](Settings& s) { s.mid[1] = 0.3, s.sh = 0.5, s.sv = 0.4; })},
      {"scaled straight", With([](Settings& s) { s.sh = 0.6, s.sv = 0.5; })},
      {"whole pixels on an arc", With([](Settings& s) { s.mid[1] = 0.25, s.subPixel = 0; })},
      {"centre and radius, half circle",
       With([](Settings& s) { s.type = 1, s.start[0] = 0.5, s.radius = 0.3; })},
      {"centre and radius, 90 to 270", With([](Settings& s) {
         s.type = 1, s.start[0] = 0.4, s.start[1] = 0.6, s.radius = 0.35, s.startAngle = 90,
         s.endAngle = 270, s.sh = 0.5, s.sv = 0.5;
       })},
      {"centre and radius, 30 to 300", With([](Settings& s) {
         s.type = 1, s.start[0] = 0.5, s.radius = 0.25, s.startAngle = 30, s.endAngle = 300;
       })},
      {"centre and a negative radius",
       With([](Settings& s) { s.type = 1, s.start[0] = 0.5, s.radius = -0.2; })},
      {"a type beyond the list is centre and radius",
       With([](Settings& s) { s.type = 2, s.start[0] = 0.5, s.radius = 0.4, s.subPixel = 0; })},
  };
  // A size of 1 covers the zero position of a single column or row.
  for (const int32_t width : {1, 3, 4, 5, 8, 9, 17, 130})
    for (const int32_t height : {1, 2, 7}) {
      auto source = MakeScene(width, height, uint32_t(3 * width + height));
      for (const auto& c : cases)
        EXPECT_EQ(Compare(c.s, source), "") << c.what << " on " << width << " x " << height;
    }
}

TEST(BendPixels, NonSquarePixelsAndQuickRequests) {
  auto source = MakeNoise(21, 13, 5);
  source->XAspect = 1.5;
  const Settings arc = With([](Settings& s) { s.mid[1] = 0.1, s.end[1] = 0.7; });
  EXPECT_EQ(Compare(arc, source), "");
  EXPECT_EQ(Compare(arc, source, 1u), "");
  Settings whole = arc;
  whole.subPixel = 0;
  // A quick request with sub-pixel sampling on must match a full request with it off.
  EXPECT_TRUE(testing_support::SameImage(*RunBend(arc, source, 1u), *RunBend(whole, source)));
}

// ---- The named cases ----

TEST(BendCases, DefaultsPlaceTheImageStraightAsItIsUpToOneStep) {
  auto source = MakeScene(37, 19, 4);
  auto out = RunBend(Settings{}, source);
  const Reference reference(Settings{}, *source, true);
  EXPECT_TRUE(reference.Straight());
  EXPECT_FALSE(reference.Flip());
  for (int32_t y = 0; y < 19; ++y)
    for (int32_t x = 0; x < 37; ++x) {
      const Channels got = distort_reference::PixelOf(*out, x, y);
      const Channels was = distort_reference::PixelOf(*source, x, y);
      // One step is allowed because a coordinate that rounding leaves a hair below or above a
      // whole number is blended with weights just short of 1, and the truncation can then lose
      // one.
      for (int c = 0; c < 4; ++c) EXPECT_LE(std::abs(got.c[c] - was.c[c]), 1) << x << ", " << y;
    }
}

TEST(BendCases, HalfCircleCoversTheUpperHalfOnly) {
  // Start angle 180 and end angle 0: from −π to 0 seen from the centre, which with y growing
  // downwards is the half above the centre; below it nothing of the image shows (rows just
  // below the centre row may blend with the image's first or last column).
  Settings s;
  // On 41 x 41 the centre is pixel (20, 20) and the band spans radii 0.175 to 0.425, or 7 to 17
  // pixels. One source column covers π/40, about 1.3 pixels at the outer edge, so blending fades
  // out well before row 24.
  s.type = 1, s.start[0] = 0.5, s.start[1] = 0.5, s.radius = 0.3, s.sv = 0.25;
  auto source = MakeScene(41, 41, 6);
  auto out = RunBend(s, source);
  int32_t shownAbove = 0;
  for (int32_t y = 0; y < 41; ++y)
    for (int32_t x = 0; x < 41; ++x) {
      const bool black = distort_reference::PixelOf(*out, x, y) == Channels{};
      if (y >= 24) {
        EXPECT_TRUE(black) << x << ", " << y;
      }
      if (y < 20 && !black) ++shownAbove;
    }
  EXPECT_GT(shownAbove, 100);
  EXPECT_EQ(Compare(s, source), "");
}

TEST(BendCases, CoincidentStartAndEndGiveAHairline) {
  // The line is 0.000001 long: only a column that lands exactly on it shows anything.
  Settings s;
  // Column 15 of 31 sits exactly at x = 0.5, where the line starts. Its neighbours are 1/30 away,
  // tens of thousands of line lengths off, so at most one column of 9 rows can show.
  s.start[0] = 0.5, s.end[0] = 0.5, s.mid[1] = 0.2;
  auto source = MakeScene(31, 9, 2);
  auto out = RunBend(s, source);
  int32_t shown = 0;
  for (int32_t y = 0; y < 9; ++y)
    for (int32_t x = 0; x < 31; ++x)
      shown += distort_reference::PixelOf(*out, x, y) == Channels{} ? 0 : 1;
  EXPECT_LE(shown, 9);
  EXPECT_EQ(Compare(s, source), "");
}

TEST(BendCases, NoLengthOrNoThicknessShowsNothing) {
  const struct {
    const char* what;
    Settings s;
  } cases[] = {
      {"equal angles", With([](Settings& s) { s.type = 1, s.startAngle = 90, s.endAngle = 90; })},
      {"arc scaled to no length", With([](Settings& s) { s.mid[1] = 0.2, s.sh = 0; })},
      {"arc scaled to no thickness", With([](Settings& s) { s.mid[1] = 0.2, s.sv = 0; })},
      {"straight scaled to no length", With([](Settings& s) { s.sh = 0; })},
      {"straight scaled to no thickness", With([](Settings& s) { s.sv = 0; })},
      {"centre and radius with no thickness", With([](Settings& s) { s.type = 1, s.sv = 0; })},
  };
  auto source = MakeScene(19, 11, 7);
  for (const auto& c : cases) {
    auto out = RunBend(c.s, source);
    ASSERT_NE(out, nullptr) << c.what;
    // Compared with plain zeros, alpha included, so the rule does not rest on the reference's own
    // m_black.
    for (int32_t y = 0; y < 11; ++y)
      for (int32_t x = 0; x < 19; ++x)
        EXPECT_EQ(distort_reference::PixelOf(*out, x, y), Channels{}) << c.what;
  }
}

TEST(BendCases, PointsThatAreNotNumbersOrHugeStayDefined) {
  auto source = MakeScene(15, 9, 3);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Not a number reads as the point's default.
  Settings defaults;
  Settings notANumber;
  // The start's x falls back to 0 and the end's y to 0.5, so the whole picture must equal the
  // default one.
  notANumber.start[0] = nan, notANumber.end[1] = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(testing_support::SameImage(*RunBend(notANumber, source), *RunBend(defaults, source)));
  // Far-away points overflow the geometry; whatever is left of the band is sampled as defined
  // and nothing is converted that should not be.
  const Settings huge[] = {
      With([](Settings& s) { s.mid[1] = 1e300; }),
      With([](Settings& s) { s.start[0] = -1e308, s.end[0] = 1e308, s.mid[1] = 0.3; }),
      With([](Settings& s) { s.type = 1, s.start[0] = 1e200, s.radius = -1e300; }),
  };
  // With a midpoint at 1e300 the squared lengths overflow, infinity minus infinity makes the row
  // coordinate NaN, and the sample is black.
  for (const Settings& s : huge) EXPECT_EQ(Compare(s, source), "");
}

// ---- Change handler, threads, declarations ----

TEST(BendChangeHandler, TypeShowsThePointsOrTheCentreInputs) {
  // Visibility is stricter than the pixels: types 2 and −1.6 round to neither list entry, so both
  // groups hide, although the picture is still drawn from centre and radius.
  const struct {
    double type;
    bool points, centre;
  } cases[] = {{0, true, false},  {1, false, true},    {0.49, true, false}, {0.5, false, true},
               {2, false, false}, {-0.6, true, false}, {-1.6, false, false}};
  for (const auto& c : cases) {
    auto tool = NewBend(Settings{});
    tool->Set("BeTy", c.type);
    for (const char* id : {"BeMi", "BeEn"}) {
      EXPECT_EQ(tool->In(id).Visible(), c.points) << c.type << " " << id;
      EXPECT_EQ(tool->In(id).ViewVisible(), c.points) << c.type << " " << id;
    }
    EXPECT_EQ(tool->In("BeRa").Visible(), c.centre) << c.type;
    // Radius has no on-screen control of its own: only its panel visibility changes.
    EXPECT_TRUE(tool->In("BeRa").ViewVisible()) << c.type;
    for (const char* id : {"BeAS", "BeAE"}) {
      EXPECT_EQ(tool->In(id).Visible(), c.centre) << c.type << " " << id;
      EXPECT_EQ(tool->In(id).ViewVisible(), c.centre) << c.type << " " << id;
    }
    EXPECT_TRUE(tool->In("BeSt").Visible()) << c.type;
  }
  // Other inputs change nothing, and the base handler still counts every change.
  auto tool = NewBend(Settings{});
  tool->Set("BeTy", 1);
  // Read after the type change, so the difference counts the scale change alone.
  const uint64_t before = tool->Op().ChangeCount();
  tool->Set("BeSH", 0.5);
  EXPECT_FALSE(tool->In("BeMi").Visible());
  EXPECT_EQ(tool->Op().ChangeCount(), before + 1);
  // Loading a saved tool runs the handler for its saved type.
  auto again = hostkit::ToolDriver::Load(tool->Save());
  EXPECT_FALSE(again->In("BeMi").Visible());
  EXPECT_TRUE(again->In("BeAS").Visible());
}

TEST(BendThreads, OneThreadGivesTheBytesOfMany) {
  Settings s;
  s.mid[1] = 0.3;
  auto tool = NewBend(s);
  // Both sides are prime, so the rows cannot be shared out evenly between two or more threads.
  tool->SetImage("Image", MakeScene(257, 131, 8));
  EXPECT_EQ(testing_support::OneThreadVersusMany(*tool), "");
}

TEST(BendDeclarations, InputsInOrder) {
  Plugins();
  hostkit::ToolDriver tool(kBendId);
  const auto& inputs = tool.Op().Inputs();
  // Stands for an absent range value; no declared range uses it, so a missing limit and a limit of
  // 0 stay distinct.
  constexpr double kNone = -12345;
  const struct {
    const char* name;
    const char* id;
    uint32_t control, view;
    double def, shownMin, limitMin, limitMax;
    bool reacts;
  } expected[] = {
      {"Ostrel Works", "Idnt", CTRL_IdentityHeader, 0, 0, kNone, kNone, kNone, false},
      {"Type", "BeTy", CTRL_ComboBox, 0, 0, kNone, kNone, kNone, true},
      {"Start", "BeSt", CTRL_Offset, VIEW_CrossHair, 0, kNone, kNone, kNone, false},
      {"Midpoint", "BeMi", CTRL_Offset, VIEW_Point, 0, kNone, kNone, kNone, false},
      {"End", "BeEn", CTRL_Offset, VIEW_Point, 0, kNone, kNone, kNone, false},
      {"Radius", "BeRa", CTRL_Slider, 0, 0.5, 0, kNone, 1, false},
      {"Start angle", "BeAS", CTRL_Scroll, VIEW_Angle, 180, kNone, 0, 360, false},
      {"End angle", "BeAE", CTRL_Scroll, VIEW_Angle, 0, kNone, 0, 360, false},
      {"Scale horizontal", "BeSH", CTRL_Slider, 0, 1, 0, kNone, 1, false},
      {"Scale vertical", "BeSV", CTRL_Slider, 0, 1, 0, kNone, 1, false},
      {"Sub-pixel sampling", "BeSu", CTRL_CheckBox, 0, 1, kNone, kNone, kNone, false},
      {"Image", "0x01706ec9", 0, 0, 0, kNone, kNone, kNone, false},
  };
  // Stops the test on a wrong count, since the loop indexes both lists together.
  ASSERT_EQ(inputs.size(), std::size(expected));
  for (size_t i = 0; i < inputs.size(); ++i) {
    const Input& in = *inputs[i];
    const auto& e = expected[i];
    testing_support::ExpectDeclared(in, e.name, e.id, e.control, e.def);
    EXPECT_EQ(in.ViewControl(), e.view) << e.name;
    EXPECT_EQ(in.ShownMin.value_or(kNone), e.shownMin) << e.name;
    EXPECT_FALSE(in.ShownMax.has_value()) << e.name;
    EXPECT_EQ(in.LimitMin.value_or(kNone), e.limitMin) << e.name;
    EXPECT_EQ(in.LimitMax.value_or(kNone), e.limitMax) << e.name;
    EXPECT_EQ(in.Declaration().GetLong(INP_Reacts, 0), e.reacts ? 1 : 0) << e.name;
    EXPECT_EQ(in.Declaration().Find(INP_Visible), nullptr) << e.name << " is declared shown";
    EXPECT_EQ(in.Declaration().GetLong(INP_Width, 0), 0) << e.name;
  }
  EXPECT_EQ(tool.Op().Pages(), (std::vector<std::string>{"Bend"}));
  EXPECT_EQ(inputs[1]->Items(),
            (std::vector<std::string>{"Three points", "Center point and radius"}));
  EXPECT_EQ(inputs[2]->DefaultX, 0.0);
  EXPECT_EQ(inputs[2]->DefaultY, 0.5);
  EXPECT_EQ(inputs[3]->DefaultX, 0.5);
  EXPECT_EQ(inputs[4]->DefaultX, 1.0);
  // The on-screen bindings: Midpoint to Start, End to Midpoint, the angles to Start and Radius.
  const auto bound = [&](size_t i, int n) {
    const TagItem* item = inputs[i]->Declaration().Find(INP_Bound0 + uint32_t(n));
    return item ? static_cast<const void*>(item->p) : nullptr;
  };
  EXPECT_EQ(bound(3, 0), inputs[2].get());
  EXPECT_EQ(bound(4, 0), inputs[3].get());
  for (size_t angle : {size_t(6), size_t(7)}) {
    EXPECT_EQ(bound(angle, 0), inputs[2].get());
    EXPECT_EQ(bound(angle, 1), inputs[5].get());
    EXPECT_EQ(inputs[angle]->Declaration().GetLong(INP_Steps, 0), 3601);
    EXPECT_EQ(inputs[angle]->Declaration().GetLong(INP_Option0, 0), 451);
  }
}
