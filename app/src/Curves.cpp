// Curves from control points: the tables the host builds for "LUT!" inputs (docs/host.md,
// "Curves").
#include "quillmere/Curves.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "quillmere/Errors.h"

namespace quill {
namespace {

// The saved-flow reader refuses longer tables, so a JSON flow may not make one either.
constexpr size_t kMaxCurveEntries = size_t(1) << 20;

// Fritsch-Butland tangents: 0 where the curve turns (or is flat on one side), else the weighted
// harmonic mean of the two neighbouring secants, which is at most three times the smaller one,
// so every segment stays monotone and between its two points' values. The ends take the slope
// of their segment.
std::vector<double> Tangents(const std::vector<CurvePoint>& p) {
  const size_t n = p.size();
  std::vector<double> tangent(n, 0.0);
  if (n < 2) return tangent;
  std::vector<double> h(n - 1), secant(n - 1);
  for (size_t k = 0; k + 1 < n; ++k) {
    h[k] = p[k + 1].x - p[k].x;
    secant[k] = (p[k + 1].y - p[k].y) / h[k];
  }
  tangent[0] = secant[0];
  tangent[n - 1] = secant[n - 2];
  for (size_t k = 1; k + 1 < n; ++k) {
    if (secant[k - 1] * secant[k] <= 0.0) continue;
    const double w1 = 2.0 * h[k] + h[k - 1], w2 = h[k] + 2.0 * h[k - 1];
    tangent[k] = (w1 + w2) / (w1 / secant[k - 1] + w2 / secant[k]);
  }
  return tangent;
}

double Number(const nlohmann::ordered_json& value, const std::string& what) {
  if (!value.is_number()) throw BadInput(what + " is not a number");
  const double v = value.get<double>();
  if (!std::isfinite(v)) throw BadInput(what + " is not a finite number");
  return v;
}

}  // namespace

std::vector<uint16_t> CurveTable(const std::vector<CurvePoint>& points, size_t entries) {
  std::vector<uint16_t> table;
  if (points.empty() || entries == 0) return table;
  table.resize(entries);
  const std::vector<double> tangent = Tangents(points);
  const CurvePoint& first = points.front();
  const CurvePoint& last = points.back();
  size_t k = 0;
  for (size_t i = 0; i < entries; ++i) {
    const double x = entries == 1 ? 0.0 : double(i) / double(entries - 1);
    double y;
    if (x <= first.x) {
      y = first.y;
    } else if (x >= last.x) {
      y = last.y;
    } else {
      while (points[k + 1].x < x) ++k;  // now points[k].x < x <= points[k + 1].x
      const CurvePoint& a = points[k];
      const CurvePoint& b = points[k + 1];
      if (x == b.x) {
        y = b.y;
      } else {
        const double h = b.x - a.x, t = (x - a.x) / h, u = 1.0 - t;
        y = (1.0 + 2.0 * t) * u * u * a.y + t * u * u * h * tangent[k] +
            t * t * (3.0 - 2.0 * t) * b.y - t * t * u * h * tangent[k + 1];
      }
    }
    // Rounding can carry a value a hair past its points; NaN cannot occur but would read 0.
    y = y > 0.0 ? (y < 1.0 ? y : 1.0) : 0.0;
    table[i] = uint16_t(std::floor(y * 65535.0 + 0.5));
  }
  return table;
}

std::vector<uint16_t> CurveFromJson(const nlohmann::ordered_json& list, const std::string& what) {
  if (!list.is_array())
    throw BadInput(what + ": \"curve\" is a list of [x, y] control points or of entries");
  if (list.empty()) return {};
  if (list[0].is_array()) {
    std::vector<CurvePoint> points;
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string at = what + ": curve point " + std::to_string(i + 1);
      const nlohmann::ordered_json& p = list[i];
      if (!p.is_array() || p.size() != 2)
        throw BadInput(at + " is not [x, y] (a curve is either control points or entries)");
      const CurvePoint point{Number(p[0], at + ": x"), Number(p[1], at + ": y")};
      if (point.x < 0.0 || point.x > 1.0 || point.y < 0.0 || point.y > 1.0)
        throw BadInput(at + ": x and y are from 0 to 1");
      if (!points.empty() && point.x <= points.back().x)
        throw BadInput(at + ": x must be greater than the previous point's");
      points.push_back(point);
    }
    return CurveTable(points);
  }
  if (list.size() > kMaxCurveEntries)
    throw BadInput(what + ": a curve has at most " + std::to_string(kMaxCurveEntries) +
                   " entries, not " + std::to_string(list.size()));
  std::vector<uint16_t> entries;
  entries.reserve(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].is_array())
      throw BadInput(what + ": curve entry " + std::to_string(i + 1) +
                     " is a list (a curve is either control points or entries)");
    const double v = Number(list[i], what + ": curve entry " + std::to_string(i + 1));
    if (v < 0 || v > 65535 || v != std::floor(v))
      throw BadInput(what + ": curve entries are whole numbers from 0 to 65535");
    entries.push_back(uint16_t(v));
  }
  return entries;
}

}  // namespace quill
