// The raster of Rasterize: the request's grid and the functions that draw its cells into
// bands of image rows (docs/generators.md).
#pragma once

#include <vector>

#include "hostkit/Convert.h"
#include "hostkit/Image.h"

namespace raster {

enum Shape : int32_t { kCircle = 0, kBox = 1, kDiamond = 2, kExternal = 3 };
enum ColourMode : int32_t { kSolid = 0, kImageColour = 1, kShapeColour = 2 };
enum Overlap : int32_t { kMaximum = 0, kAdd = 1, kMultiply = 2, kScreen = 3 };
enum Channel : int32_t { kRed = 0, kGreen = 1, kBlue = 2, kAlpha = 3 };
constexpr int32_t kMaxSubPixel = 5;

// Everything the grid rows read, fixed for one request.
struct Params {
  bool draw = false;                  // false: nothing to draw, the output stays empty
  const Image* shapeImage = nullptr;  // the external shape, null when not connected
  int32_t channel = 4;
  float cx = 0, cy = 0;  // the grid's centre
  float sinTheta = 0, cosTheta = 1;
  int32_t samples = 1;  // sub-samples a side
  float invN2 = 1;      // 1 ÷ samples²
  int32_t shape = kCircle;
  bool keepHorizontal = true;
  int32_t colourMode = kSolid;
  int32_t overlap = kMaximum;
  Pixel solid;
  float aspect = 1;  // the image's proportion: width × pixel aspect ÷ height
  float cellWidth = 0, cellHeight = 0;
  float invW = 0, invH = 0;  // 1 ÷ cellWidth and 1 ÷ cellHeight, the grid's reach in cells
  float blackX = 0, whiteX = 0, blackY = 0, whiteY = 0;
  float blackAngle = 0, whiteAngle = 0;
  int64_t firstColumn = 0, lastColumn = -1;
  long gridRows = 0;  // chunk indexes of the grid rows, see GridRow
  float reach = 0;    // no shape's box reaches farther from its centre (in image heights)
  // Pixel positions and sub-sample offsets in image units, shared by every cell.
  std::vector<float> columnPos, rowPos;
  float offsetX[kMaxSubPixel] = {}, offsetY[kMaxSubPixel] = {};
};
// Draws one cell, centred at (X, Y) in image units, into image rows first..last.
using CellFunction = void (*)(const Params&, const Image& source, Image& out, float X, float Y,
                              int32_t first, int32_t last);
// The cell function of the request's shape, overlap rule and Keep shape horizontal. Shape types
// beyond the list cover nothing; rules beyond the list change nothing.
CellFunction PickCell(const Params& p);
// Image rows first..last of every cell, in the one order of all rules.
void DrawBand(const Params& p, const Image& source, Image& out, CellFunction cell, int32_t first,
              int32_t last);

}  // namespace raster
