/*
 * Computes a point in two stages: the kind gives a position on or inside the unit circle, turned
 * by the angle, which is then scaled by size, stretch and surface ratio and moved to the centre.
 */
#include "Figure.h"

#include <cmath>
#include <numbers>

#include "hostkit/Convert.h"

namespace duplicate {

// The arithmetic runs in double precision on the record's single-precision fields; the point
// is rounded to single precision once, at the end.
FigurePoint Figure::PointAt(int32_t i) const {
  constexpr double kTurn = 2.0 * std::numbers::pi;
  // Stops short of 1, so the last copy on a closed figure does not land on the first.
  const double t = count == 0 ? 1.0 : double(i) / double(count);
  // Runs from 0 to 1 inclusive, so a line has copies at both ends.
  const double u = count == 1 ? 1.0 : double(i) / (double(count) - 1.0);
  const double a = angle;
  double px, py;
  switch (kind) {
    case kLine:
      if (count == 1) {
        px = 0.0, py = 0.0;
      } else {
        px = 2.0 * std::cos(a) * (u - 0.5);
        py = 2.0 * std::sin(a) * (u - 0.5);
      }
      break;
    case kPolygon: {
      // Whole part is the edge, fraction the way along it: 5 sides, 10 copies, i = 3 gives 1.5,
      // the middle of the second edge.
      const double h = t * double(sides);
      const double k = std::floor(h);
      const double f = h - k;
      const double q = sides == 0 ? 1.0 : 1.0 / double(sides);
      const double a0 = a + kTurn * k * q, a1 = a + kTurn * (k + 1.0) * q;
      px = (1.0 - f) * std::cos(a0) + f * std::cos(a1);
      py = (1.0 - f) * std::sin(a0) + f * std::sin(a1);
      break;
    }
    case kSpiral: {
      const double theta = kTurn * t;
      px = u * std::cos(a + theta);
      py = u * std::sin(a + theta);
      break;
    }
    default: {
      const double theta = kTurn * t;
      px = std::cos(a + theta);
      py = std::sin(a + theta);
      break;
    }
  }
  const double surface = std::isfinite(imageAspect) && imageAspect != 0.0f ? imageAspect : 1.0;
  const double x = 0.5 * double(size) * px;
  // Dividing by the ratio turns width units into fractions of the height.
  const double y = py * double(aspect) * (0.5 * double(size) / surface);
  return {float(x + double(centreX)), float(y + double(centreY))};
}

int32_t Figure::KindOf(double shapeValue) {
  const int32_t kind = TruncHalfUp(shapeValue);
  return kind == kLine || kind == kPolygon || kind == kSpiral ? kind : kCircle;
}

}  // namespace duplicate
