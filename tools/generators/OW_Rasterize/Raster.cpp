// The arithmetic of the raster: the cells' levels, shapes and overlap rules, and the order in
// which a band of image rows draws them (docs/generators.md).
#include "Raster.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>

#include "framework/PickCase.h"

namespace raster {
namespace {

// The grid row of chunk index `index`: the indexes count up from the grid's first row.
int32_t GridRow(const Params& p, long index) { return TruncToInt(float(index) - p.invH); }
// The centre of cell i of a grid row, in image units.
float CentreY(const Params& p, int64_t i, float rowY) {
  return p.cy + rowY - float(i) * p.cellWidth * p.aspect * p.sinTheta;
}

float Level(const Params& p, const Pixel& s) {
  // Luminance, also for channel values beyond the list.
  if (p.channel < kRed || p.channel > kAlpha)
    return float(std::max({s.Red, s.Green, s.Blue}) + std::min({s.Red, s.Green, s.Blue})) /
           131070.0f;
  const int32_t channels[4] = {s.Red, s.Green, s.Blue, s.Alpha};
  return float(channels[p.channel]) / 65535.0f;
}

// One cell's shape, with everything the samples share.
struct Cell {
  float centreX, centreY;
  float halfX, halfY, divU, divV;
  float cosPhi, sinPhi;
  Pixel colour;
};

// The colour of one sample at (sx, sy); false when it is not covered.
template <int ShapeType, bool Keep>
bool Sample(const Params& p, const Cell& cell, float sx, float sy, Pixel& out) {
  float dx = sx - cell.centreX, dy = sy - cell.centreY;
  if constexpr (!Keep) {
    const float rx = dx * cell.cosPhi + (dy / p.aspect) * cell.sinPhi;
    const float ry = dy * cell.cosPhi - dx * p.aspect * cell.sinPhi;
    dx = rx;
    dy = ry;
  }
  const float u = dx / cell.divU, v = dy / cell.divV;
  if constexpr (ShapeType == kCircle) {
    if (!(u * u + v * v <= 1.0f)) return false;
  } else if constexpr (ShapeType == kBox) {
    if (!(std::fabs(u) <= 1.0f && std::fabs(v) <= 1.0f)) return false;
  } else if constexpr (ShapeType == kDiamond) {
    if (!(std::fabs(u) + std::fabs(v) <= 1.0f)) return false;
  } else if constexpr (ShapeType == kExternal) {
    const Image& shape = *p.shapeImage;
    const int32_t ex = TruncToInt((u + 1.0f) * 0.5f * float(shape.Width() - 1));
    const int32_t ey = TruncToInt((v + 1.0f) * 0.5f * float(shape.Height() - 1));
    if (ex < 0 || ex >= shape.Width() || ey < 0 || ey >= shape.Height()) return false;
    Pixel s;
    shape.GetPixel(ex, ey, s);
    if (p.colourMode == kShapeColour) {
      out = s;
    } else {
      const int64_t m =
          (std::max({s.Red, s.Green, s.Blue}) + std::min({s.Red, s.Green, s.Blue})) / 2;
      out.Red = int32_t(m * cell.colour.Red / 65535);
      out.Green = int32_t(m * cell.colour.Green / 65535);
      out.Blue = int32_t(m * cell.colour.Blue / 65535);
      // The shape's alpha scales the cell's, as its own colour mode takes it directly.
      out.Alpha = int32_t(int64_t(s.Alpha) * cell.colour.Alpha / 65535);
    }
    return true;
  } else {
    return false;
  }
  out = cell.colour;
  return true;
}

template <int Rule>
uint32_t CombineChannel(uint32_t out, uint32_t s) {
  return Rule == kMaximum    ? std::max(out, s)
         : Rule == kAdd      ? std::min(out + s, 65535u)
         : Rule == kMultiply ? (out > s ? out - s : s - out)
         : Rule == kScreen   ? 65535u - (65535u - s) * (65535u - out) / 65535u
                             : out;
}

// Only the band's thread writes the pixel.
template <int Rule>
void CombineInto(uint16_t* position, const Pixel& s) {
  position[0] = uint16_t(CombineChannel<Rule>(position[0], uint32_t(s.Blue)));
  position[1] = uint16_t(CombineChannel<Rule>(position[1], uint32_t(s.Green)));
  position[2] = uint16_t(CombineChannel<Rule>(position[2], uint32_t(s.Red)));
  position[3] = uint16_t(CombineChannel<Rule>(position[3], uint32_t(s.Alpha)));
}

template <int ShapeType, bool Keep, int Rule>
void DrawCell(const Params& p, const Image& source, Image& result, float X, float Y, int32_t first,
              int32_t last) {
  const int32_t width = source.Width(), height = source.Height();
  Pixel centre;
  source.GetPixel(TruncToInt(float(width - 1) * X), TruncToInt(float(height - 1) * Y), centre);
  const float t = Level(p, centre);
  Cell cell;
  cell.centreX = X;
  cell.centreY = Y;
  cell.colour = p.colourMode == kImageColour ? centre : p.solid;
  cell.halfX = p.blackX + t * (p.whiteX - p.blackX);
  cell.halfY = p.blackY + t * (p.whiteY - p.blackY);
  const float phi = -(p.blackAngle + t * (p.whiteAngle - p.blackAngle));
  if (cell.halfX == 0.0f || cell.halfY == 0.0f) return;
  const bool black = cell.colour.Red == 0 && cell.colour.Green == 0 && cell.colour.Blue == 0 &&
                     cell.colour.Alpha == 0;
  if (black && !(ShapeType == kExternal && p.colourMode == kShapeColour)) return;
  cell.divU = std::max(cell.halfX, 0.00001f);
  cell.divV = std::max(cell.halfY, 0.00001f);
  const float bx = Keep ? cell.halfX : 1.5f * std::max(cell.halfX, cell.halfY);
  const float by = Keep ? cell.halfY : 1.5f * std::max(cell.halfX, cell.halfY);
  const float spanX = float(width - 1), spanY = float(height - 1);
  // NaN bounds truncate to 0, so the box always lies inside the image.
  const int32_t c0 = TruncToInt(std::max((X - bx) * spanX - 1.0f, 0.0f));
  const int32_t c1 = TruncToInt(std::min((X + bx) * spanX + 1.0f, spanX));
  // Of the box's rows, the band's.
  const int32_t r0 = std::max(TruncToInt(std::max((Y - by) * spanY - 1.0f, 0.0f)), first);
  const int32_t r1 = std::min(TruncToInt(std::min((Y + by) * spanY + 1.0f, spanY)), last);
  if (r0 > r1) return;
  cell.cosPhi = std::cos(phi);
  cell.sinPhi = std::sin(phi);
  const int32_t n = p.samples;
  Pixel colour;
  for (int32_t row = r0; row <= r1; ++row) {
    const float py = p.rowPos[size_t(row)];
    uint16_t* out = result.Row(row);
    for (int32_t col = c0; col <= c1; ++col) {
      const float px = p.columnPos[size_t(col)];
      if (n == 1) {
        if (!Sample<ShapeType, Keep>(p, cell, px, py, colour)) continue;
      } else {
        int32_t red = 0, green = 0, blue = 0, alpha = 0;
        for (int32_t k = 0; k < n; ++k)
          for (int32_t l = 0; l < n; ++l) {
            Pixel s;
            if (!Sample<ShapeType, Keep>(p, cell, px + p.offsetX[k], py + p.offsetY[l], s))
              continue;
            red += s.Red;
            green += s.Green;
            blue += s.Blue;
            alpha += s.Alpha;
          }
        colour.Red = TruncToInt(float(red) * p.invN2);
        colour.Green = TruncToInt(float(green) * p.invN2);
        colour.Blue = TruncToInt(float(blue) * p.invN2);
        colour.Alpha = TruncToInt(float(alpha) * p.invN2);
      }
      // An uncovered sample combines as zero, which no rule changes anything with.
      if ((colour.Red | colour.Green | colour.Blue | colour.Alpha) == 0) continue;
      CombineInto<Rule>(out + size_t(col) * Image::PixelStep(), colour);
    }
  }
}

template <bool Keep>
CellFunction PickCellOf(int32_t shape, int32_t rule) {
  return fw::PickCase<4>(shape, [rule](auto s) {
    return fw::PickCase<4>(
        rule, [](auto r) -> CellFunction { return &DrawCell<decltype(s)::value, Keep, r.value>; });
  });
}

}  // namespace

CellFunction PickCell(const Params& p) {
  return p.keepHorizontal ? PickCellOf<true>(p.shape, p.overlap)
                          : PickCellOf<false>(p.shape, p.overlap);
}

// Image rows first..last of every cell, in the one order of all rules. Along a grid row the
// centres' y changes monotonically, so the cells that can reach the band's rows (widened by
// the farthest reach of any box and its one-pixel margin) are one run of columns, found by
// bisection; each cell draws only the band's rows.
void DrawBand(const Params& p, const Image& source, Image& out, CellFunction cell, int32_t first,
              int32_t last) {
  const float spanY = float(source.Height() - 1);
  const float margin = p.reach * 1.001f + 4.0f / std::max(spanY, 1.0f);
  const float low = float(first) / std::max(spanY, 1.0f) - margin;
  const float high = float(last) / std::max(spanY, 1.0f) + margin;
  // Two indexes truncate to grid row 0; the first of them draws it.
  bool rowZeroDrawn = false;
  for (long index = 0; index < p.gridRows; ++index) {
    const int32_t j = GridRow(p, index);
    if (j == 0 && std::exchange(rowZeroDrawn, true)) continue;
    const float rowX = float(j) * p.cellHeight * p.sinTheta / p.aspect;
    const float rowY = float(j) * p.cellHeight * p.cosTheta;
    int64_t from = p.firstColumn, to = p.lastColumn;
    const float y0 = CentreY(p, from, rowY), y1 = CentreY(p, to, rowY);
    if (std::isfinite(margin) && std::isfinite(y0) && std::isfinite(y1)) {
      const bool rising = y0 <= y1;
      // The first column from which on `after` holds, given that it holds from some column on.
      const auto columns = std::views::iota(p.firstColumn, p.lastColumn + 1);
      const auto firstWhere = [&](auto after) {
        return p.firstColumn +
               (std::ranges::partition_point(
                    columns, [&](int64_t i) { return !after(CentreY(p, i, rowY)); }) -
                columns.begin());
      };
      if (rising) {
        from = firstWhere([&](float y) { return y >= low; });
        to = firstWhere([&](float y) { return y > high; }) - 1;
      } else {
        from = firstWhere([&](float y) { return y <= high; });
        to = firstWhere([&](float y) { return y < low; }) - 1;
      }
    }
    for (int64_t i = from; i <= to; ++i) {
      const float fi = float(i);
      const float X = p.cx + fi * p.cellWidth * p.cosTheta + rowX;
      const float Y = CentreY(p, i, rowY);
      if (!(X >= 0.0f && X <= 1.0f && Y >= 0.0f && Y <= 1.0f)) continue;
      cell(p, source, out, X, Y, first, last);
    }
  }
}

}  // namespace raster
