// Curves from flows: the table the host builds from control points, the raw-entry form, the
// refusals, and a curve taken end to end through a flow, a saved flow and back.
#include "quillmere/Curves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "TestSupport.h"
#include "hostkit/Driver.h"
#include "quillmere/Errors.h"
#include "quillmere/Flow.h"

using namespace quill;
using Json = nlohmann::ordered_json;

namespace {

// The curve as docs/host.md states it, written out independently: Hermite segments with
// tangents 0 where the neighbouring secants differ in sign (or one is 0), else
// 3 (h0 + h1) / ((2 h1 + h0) / d0 + (h1 + 2 h0) / d1), the end tangents the end secants; the
// value held at the end points outside them; each entry y × 65535, which the table rounds.
std::vector<double> DefinedValues(const std::vector<CurvePoint>& p, size_t entries) {
  // Needs at least one point, x strictly increasing and at least two entries: p[0] is read
  // unconditionally, the secants divide by the x distance and the sampling divides by entries - 1.
  const size_t n = p.size();
  // With a single point the tangents stay 0 and no segment exists, so the held value fills every
  // entry.
  std::vector<double> m(n, 0.0);
  auto secant = [&](size_t k) { return (p[k + 1].y - p[k].y) / (p[k + 1].x - p[k].x); };
  if (n >= 2) {
    m[0] = secant(0);
    m[n - 1] = secant(n - 2);
    for (size_t k = 1; k + 1 < n; ++k) {
      const double d0 = secant(k - 1), d1 = secant(k);
      const double h0 = p[k].x - p[k - 1].x, h1 = p[k + 1].x - p[k].x;
      // The sign test comes first, so a secant of 0 never reaches the divisions. For the points
      // (0, 0), (0.3, 0.8), (1, 1): d0 = 2.667, d1 = 0.286, h0 = 0.3, h1 = 0.7, which gives 3 /
      // (0.6375 + 4.55) = 0.578, much nearer the flatter secant than their plain mean of 1.476.
      m[k] = d0 * d1 <= 0.0 ? 0.0 : 3.0 * (h0 + h1) / ((2.0 * h1 + h0) / d0 + (h1 + 2.0 * h0) / d1);
    }
  }
  std::vector<double> values(entries);
  for (size_t i = 0; i < entries; ++i) {
    const double x = double(i) / double(entries - 1);
    // Starts from a held end value; the loop below replaces it when x falls inside a segment. An x
    // equal to the first point's belongs to no segment there, as each one excludes its left end,
    // and so keeps p[0].y.
    double y = x <= p[0].x ? p[0].y : p[n - 1].y;
    for (size_t k = 0; k + 1 < n; ++k) {
      if (x > p[k].x && x <= p[k + 1].x) {
        const double h = p[k + 1].x - p[k].x, t = (x - p[k].x) / h;
        const double h00 = 2 * t * t * t - 3 * t * t + 1, h10 = t * t * t - 2 * t * t + t;
        const double h01 = -2 * t * t * t + 3 * t * t, h11 = t * t * t - t * t;
        // The tangents are slopes per unit of x while t runs from 0 to 1 over the segment, hence
        // the factor h on both tangent terms.
        y = h00 * p[k].y + h10 * h * m[k] + h01 * p[k + 1].y + h11 * h * m[k + 1];
      }
    }
    // Left unrounded so that the caller can tell a value close to a half from the others.
    values[i] = std::clamp(y, 0.0, 1.0) * 65535.0;
  }
  return values;
}

}  // namespace

TEST(CurveTable, FollowsTheMonotoneCubicThroughThePoints) {
  const struct {
    const char* what;
    std::vector<CurvePoint> points;
  } cases[] = {
      {"two points: a straight line", {{0.0, 0.0}, {1.0, 1.0}}},
      {"a falling line", {{0.0, 1.0}, {1.0, 0.25}}},
      {"a soft shoulder", {{0.0, 0.0}, {0.3, 0.8}, {1.0, 1.0}}},
      {"a bump: flat tangent at the top", {{0.0, 0.1}, {0.4, 0.9}, {1.0, 0.2}}},
      {"uneven spacing, a plateau", {{0.0, 0.0}, {0.05, 0.5}, {0.6, 0.5}, {0.7, 1.0}, {1.0, 0.0}}},
      {"points inside the range: held outside", {{0.2, 0.3}, {0.5, 0.6}, {0.8, 0.4}}},
  };
  for (const auto& c : cases) {
    // Two entries sample only x = 0 and x = 1, the smallest size the division by entries - 1
    // allows; five sample the quarters.
    for (size_t entries : {size_t(2), size_t(5), size_t(256), kCurveEntries}) {
      const std::vector<uint16_t> table = CurveTable(c.points, entries);
      const std::vector<double> defined = DefinedValues(c.points, entries);
      ASSERT_EQ(table.size(), entries) << c.what;
      for (size_t i = 0; i < entries; ++i) {
        // The two transcriptions group the cubic's terms differently, so a value within
        // rounding of a half (lines through round numbers hit halves often) may round either
        // way; every other entry is the rounded value.
        const double v = defined[i] + 0.5;
        // A value ending in .5 makes v whole: 32767.5 gives v = 32768, at distance 0 from its
        // rounding, so the table may differ by one there. With 32767.2, v is 32767.7, no tie, and
        // only 32767 passes.
        const bool tie = std::fabs(v - std::round(v)) < 1e-6;
        EXPECT_NEAR(double(table[i]), std::floor(v), tie ? 1.0 : 0.0) << c.what << " entry " << i;
      }
    }
  }
}

TEST(CurveTable, NeverOvershootsAndHitsItsPointsAndEnds) {
  const std::vector<CurvePoint> zigzag = {
      {0.0, 0.0}, {0.25, 1.0}, {0.5, 0.0}, {0.75, 1.0}, {1.0, 0.0}};
  // Five entries sit exactly on the points.
  EXPECT_EQ(CurveTable(zigzag, 5), (std::vector<uint16_t>{0, 65535, 0, 65535, 0}));
  // Between two points the curve stays between their values, and rises or falls with them.
  const std::vector<CurvePoint> shape = {
      {0.0, 0.0}, {0.1, 0.95}, {0.2, 1.0}, {0.6, 0.3}, {1.0, 0.35}};
  const std::vector<uint16_t> table = CurveTable(shape);
  for (size_t k = 0; k + 1 < shape.size(); ++k) {
    // Rounding the start up and the end down keeps to entries whose x lies within the segment. The
    // point at x = 0.1 falls at 6553.5, so segment 0 ends at entry 6553 and segment 1 begins at
    // 6554.
    const size_t from = size_t(std::ceil(shape[k].x * 65535.0)),
                 to = size_t(shape[k + 1].x * 65535.0);
    // The bounds are rounded half up like the table's entries. The value 0.95 is 62258.25
    // unrounded, and an entry of 62258 beside that point would wrongly count as below it.
    const int lo = int(std::floor(std::min(shape[k].y, shape[k + 1].y) * 65535.0 + 0.5));
    const int hi = int(std::floor(std::max(shape[k].y, shape[k + 1].y) * 65535.0 + 0.5));
    // No two neighbouring points of this shape share a y, so "not rising" means falling. Equal
    // neighbouring entries pass either way, since rounding can make them so.
    const bool rising = shape[k + 1].y > shape[k].y;
    for (size_t i = from; i <= to; ++i) {
      EXPECT_GE(table[i], lo) << "segment " << k << " entry " << i;
      EXPECT_LE(table[i], hi) << "segment " << k << " entry " << i;
      // The first entry of a segment is skipped: its predecessor belongs to the segment before,
      // which may run the other way, and for entry 0 there is none.
      if (i > from) {
        if (rising)
          EXPECT_GE(table[i], table[i - 1]) << "entry " << i;
        else
          EXPECT_LE(table[i], table[i - 1]) << "entry " << i;
      }
    }
  }
  EXPECT_EQ(table.front(), 0);
  // (1, 0.35): 0.35 × 65535 = 22937.25.
  EXPECT_EQ(table.back(), 22937);
}

TEST(CurveTable, OnePointIsConstantAndNoPointIsNoCurve) {
  const std::vector<uint16_t> flat = CurveTable({{0.4, 0.5}});
  ASSERT_EQ(flat.size(), kCurveEntries);
  for (uint16_t v : flat) ASSERT_EQ(v, 32768);  // 32767.5 rounds up
  EXPECT_TRUE(CurveTable({}).empty());
  // The identity line gives every entry its own index.
  const std::vector<uint16_t> identity = CurveTable({{0.0, 0.0}, {1.0, 1.0}});
  // Entry i samples x = i / 65535, and y = x scaled by 65535 is i again.
  for (size_t i = 0; i < identity.size(); ++i) ASSERT_EQ(identity[i], i);
}

TEST(CurveJson, PointsEntriesAndTheEmptyList) {
  // A list of plain numbers is the table itself: three entries stay three and are not stretched to
  // kCurveEntries, unlike the control points below.
  EXPECT_EQ(CurveFromJson(Json::parse("[0, 1024, 65535]"), "c"),
            (std::vector<uint16_t>{0, 1024, 65535}));
  EXPECT_TRUE(CurveFromJson(Json::parse("[]"), "c").empty());
  const std::vector<uint16_t> points = CurveFromJson(Json::parse("[[0, 1], [1, 0]]"), "c");
  ASSERT_EQ(points.size(), kCurveEntries);
  EXPECT_EQ(points.front(), 65535);
  EXPECT_EQ(points.back(), 0);
  EXPECT_EQ(points, CurveTable({{0.0, 1.0}, {1.0, 0.0}}));
}

TEST(CurveJson, RefusesWhatIsNotACurveNamingThePlace) {
  Json tooLong = Json::array();
  // The <= makes 1048577 entries, one beyond the limit. Each is a valid 1, so only the length can
  // be the reason for the refusal.
  for (size_t i = 0; i <= (size_t(1) << 20); ++i) tooLong.push_back(1);
  // Each message is a fragment looked for anywhere in the error text. Points and entries are
  // counted from 1 in them.
  const struct {
    const char* what;
    Json list;
    const char* message;
  } cases[] = {
      {"a number", Json::parse("3"), "is a list of [x, y] control points or of entries"},
      {"a point of three numbers", Json::parse("[[0, 0, 1]]"), "curve point 1 is not [x, y]"},
      {"a point then an entry", Json::parse("[[0, 0], 5]"), "curve point 2 is not [x, y]"},
      {"an entry then a point", Json::parse("[5, [0, 0]]"), "curve entry 2 is a list"},
      {"x beyond 1", Json::parse("[[0, 0], [1.5, 1]]"), "curve point 2: x and y are from 0 to 1"},
      {"negative y", Json::parse("[[0, -0.1]]"), "curve point 1: x and y are from 0 to 1"},
      {"x not increasing", Json::parse("[[0, 0], [0.5, 1], [0.5, 0]]"),
       "curve point 3: x must be greater than the previous point's"},
      {"a text coordinate", Json::parse(R"([[0, "up"]])"), "curve point 1: y is not a number"},
      {"an infinite coordinate", Json::array({Json::array({HUGE_VAL, 0})}),
       "curve point 1: x is not a finite number"},
      {"a fractional entry", Json::parse("[1, 2.5]"), "whole numbers from 0 to 65535"},
      {"an entry beyond 65535", Json::parse("[65536]"), "whole numbers from 0 to 65535"},
      {"a text entry", Json::parse(R"(["a"])"), "curve entry 1 is not a number"},
      {"more entries than a saved flow holds", tooLong, "at most 1048576 entries, not 1048577"},
  };
  for (const auto& c : cases) {
    try {
      CurveFromJson(c.list, "f.json: node \"b\", input \"Shap\" (Shape)");
      // Reached only when nothing was thrown. ADD_FAILURE records it and lets the remaining cases
      // run.
      ADD_FAILURE() << c.what << " was accepted";
    } catch (const QuillError& e) {
      EXPECT_EQ(e.ExitCode(), kExitBadInput) << c.what;
      const std::string message = e.what();
      // The place given by the caller must open the message unchanged, followed by a colon and a
      // space.
      EXPECT_EQ(message.rfind("f.json: node \"b\", input \"Shap\" (Shape): ", 0), 0u) << message;
      EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
    }
  }
}

TEST(CurveFlow, PointsInAFlowBecomeTheToolsTableAndSurviveSavedFlows) {
  testing_support::Plugins();
  const std::string json = R"({"nodes": [
      {"name": "p", "tool": "Pattern"},
      {"name": "b", "tool": "Bevel",
       "inputs": {"Image": {"from": "p"}, "Shap": {"curve": [[0, 0], [0.5, 0.8], [1, 1]]}}}]})";
  Flow flow = ReadJsonFlow(json, "f.json");
  const auto* lut =
      dynamic_cast<const Lut*>(flow.Find("b")->op->FindInput(FourCC("Shap"))->StaticValue());
  // dynamic_cast gives null both for no value and for a value of another type, so this stops the
  // test before lut is used.
  ASSERT_NE(lut, nullptr);
  EXPECT_EQ(lut->Table(), CurveTable({{0.0, 0.0}, {0.5, 0.8}, {1.0, 1.0}}));

  // Saved and back, the table is the same; JSON written from it lists the entries, which read
  // back as the same table.
  const std::vector<uint8_t> saved = WriteSavedFlow(flow);
  Flow again = ReadSavedFlow(saved, "f.qmf");
  const auto* reloaded =
      dynamic_cast<const Lut*>(again.Find("b")->op->FindInput(FourCC("Shap"))->StaticValue());
  ASSERT_NE(reloaded, nullptr);
  EXPECT_EQ(reloaded->Table(), lut->Table());
  const std::string written = WriteJsonFlow(again);
  // Comparing the bytes of a second save covers the whole flow, not just the curve: saved form to
  // flow, to JSON, to flow, to saved form.
  EXPECT_EQ(WriteSavedFlow(ReadJsonFlow(written, "g.json")), saved);

  try {
    // The flow names the input only as "Shap", yet the message expected below also carries
    // "(Shape)". The refusal has to come from reading, as nothing else is called on this flow.
    ReadJsonFlow(
        R"({"nodes": [{"name": "b", "tool": "Bevel", "inputs": {"Shap": {"curve": [[0, 2]]}}}]})",
        "f.json");
    ADD_FAILURE() << "a point beyond 1 was accepted";
  } catch (const QuillError& e) {
    EXPECT_NE(
        std::string(e.what()).find("f.json: node \"b\", input \"Shap\" (Shape): curve point 1"),
        std::string::npos)
        << e.what();
  }
}

TEST(CurveCommandLine, SetGivesTheEntriesAsTheyStand) {
  testing_support::Plugins();
  hostkit::ToolDriver tool("Bevel");
  const Input& shape = tool.In("Shap");
  const std::unique_ptr<Parameter> value = ParseInputValue(shape, "0,32768,65535", "--set Shap");
  // lut only borrows from value, which owns the parameter and has to outlive it.
  const auto* lut = dynamic_cast<const Lut*>(value.get());
  ASSERT_NE(lut, nullptr);
  EXPECT_EQ(lut->Table(), (std::vector<uint16_t>{0, 32768, 65535}));
  // In order: a fraction, a number above 65535, a negative one, a missing entry between two
  // commas, and no number at all.
  for (const char* bad : {"1.5", "70000", "-1", "1,,2", "a"}) {
    try {
      ParseInputValue(shape, bad, "--set Shap");
      ADD_FAILURE() << bad << " was accepted";
    } catch (const QuillError& e) {
      EXPECT_EQ(e.ExitCode(), kExitBadInput) << bad;
      EXPECT_EQ(std::string(e.what()).rfind("--set Shap: ", 0), 0u) << e.what();
    }
  }
}
