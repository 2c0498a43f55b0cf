// The figure along which Duplicate lays out its copies: a circle, a line, a regular polygon or
// a one-turn spiral, and the rule that places copy i on it (docs/distort.md, "Figure points").
// Shared by the tool, which fills two figures per request, and by the on-screen figure
// control of the same plug-in file, which keeps its own and draws their points.
#pragma once

#include <cstdint>

namespace duplicate {

/// The most copies Duplicate lays out, and so the most markers its figure control draws.
constexpr int32_t kMostCopies = 50;

struct FigurePoint {
  float x = 0.0f;
  float y = 0.0f;
};

struct Figure {
  enum Kind : int32_t { kCircle = 0, kLine = 1, kPolygon = 2, kSpiral = 3 };

  int32_t kind = kCircle;
  float centreX = 0.0f;
  float centreY = 0.0f;
  /// Diameter in units of the surface width.
  float size = 0.1f;
  /// Rotation in radians.
  float angle = 0.0f;
  /// Vertical stretch of the figure.
  float aspect = 1.0f;
  /// Height-to-width ratio of the surface the figure is drawn on; a value that is not a
  /// finite non-zero number counts as 1.
  float imageAspect = 1.0f;
  /// Polygon corners.
  int32_t sides = 5;
  /// Number of points (copies).
  int32_t count = 5;

  /// The position of point i (0..count-1), centre added: in the figure's coordinates, where a
  /// figure of aspect 1 is round on the surface and `size` across it in surface widths.
  FigurePoint PointAt(int32_t i) const;

  /// The kind a "Shape" value chooses: trunc(value + 0.5), where 1, 2 and 3 stand and every
  /// other result (NaN included) is a circle.
  static int32_t KindOf(double shapeValue);
};

}  // namespace duplicate
