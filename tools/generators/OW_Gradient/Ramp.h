// The ramp of Gradient: the request's values and the row functions that draw them
// (docs/generators.md).
#pragma once

#include <limits>
#include <vector>

#include "framework/Inputs.h"
#include "hostkit/Isa.h"

namespace ramp {

enum Shape : int32_t { kLinear = 0, kRadial = 1, kLight = 2 };
enum Combine : int32_t { kMerge = 0, kAdd = 1, kSubtract = 2 };

// The ramp's values, fixed for one request.
struct Ramp {
  fw::ChannelFlags channels;
  int32_t shape = kLinear;
  int32_t combine = kMerge;
  float aspect = 1.0f;
  float sx = 0, sy = 0, ex = 0, ey = 0;
  float offset = 0, midpoint = 0.5f;
  float lightZ = 0, coneAngle = 0, distanceFade = 0, angleFade = 0;
  Pixel start, end;
  float startT = 0, endT = 0;
  float length = 0, length2 = 0;
  // Add and Subtract move the source by (colour − addOffset) × addScale.
  float addScale = 1;
  int32_t addOffset = 0;
  // Derived once so that no pixel repeats them.
  float span = 0.00001f;       // h, floored
  float startRun = 0.00001f;   // l = 1 - start offset, floored
  float z2 = 0;                // Z²
  float rootV = 0;             // √v of the light's axis
  bool endEverywhere = false;  // a linear ramp of length 0
  float endLimit = 0;          // g beyond this takes the end: L², or -inf when endEverywhere
  // Light: a cosine below this puts the ray's angle (by far more than the angle's error)
  // past the cone's edge; -inf where no cosine can.
  double outsideCosine = -std::numeric_limits<double>::infinity();
};

// Start and end colours and channel switches in memory order: blue, green, red, alpha.
struct ChannelTable {
  float start[4], end[4];
  uint16_t keep[4];  // 0xffff where the channel is written, 0 where the source stays
};

struct Params;
using RowFunction = void (*)(const Params&, const Image& source, Image& out, int32_t y);

// Everything the rows read, fixed for one request.
struct Params {
  Ramp ramp;
  std::vector<float> columns;  // x = i ÷ width of every column
  ChannelTable table{};
  RowFunction row = nullptr;                 // the row of the request's shape and combine rule
  hostkit::Isa isa = hostkit::Isa::kScalar;  // the instruction set of the request's rows
};

// The row function of a shape and a combine rule. Unknown shapes evaluate to g = 0 and unknown
// combine rules leave the source as it is.
RowFunction PickRow(int32_t shape, int32_t combine);

}  // namespace ramp
