// Curves ("LUT!" values): the table a tool reads, built by the host from the control points a
// flow gives. Tools never see the points; they read the table (docs/host.md, "Curves").
#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace quill {

/// One control point of a curve. Both coordinates are 0..1: x runs along the table (0 is its
/// first entry, 1 its last) and y is the entry's value (1 is 65535).
struct CurvePoint {
  double x = 0.0;
  double y = 0.0;
};

/// The entries of a table built from control points: one per 16-bit value, so a curve that
/// maps channel values (Bevel's heights) has an entry for each of them.
constexpr size_t kCurveEntries = 65536;

/// The table of `entries` entries through `points` (x strictly increasing, both coordinates
/// within 0..1; the caller checks): a monotone piecewise cubic, held at the first and last
/// point's value outside them, each entry round(y × 65535). No points give an empty table.
std::vector<uint16_t> CurveTable(const std::vector<CurvePoint>& points,
                                 size_t entries = kCurveEntries);

/// The table of a flow's `{"curve": [...]}` list: `[x, y]` control points make a table of
/// kCurveEntries entries; whole numbers 0..65535 are the entries themselves; an empty list is
/// no curve. Throws QuillError (exit 2) naming `what` for anything else.
std::vector<uint16_t> CurveFromJson(const nlohmann::ordered_json& list, const std::string& what);

}  // namespace quill
