// The line pattern of Lines: the request's line sets and the row functions that draw them
// (docs/generators.md).
#pragma once

#include <vector>

#include "hostkit/Convert.h"
#include "hostkit/Image.h"

namespace lines {

// The declared limit of "Number of line sets"; typed or connected values are held to 1..15.
constexpr int32_t kMaxSets = 15;
constexpr int32_t kMaxSubPixel = 5;

enum Overlap : int32_t { kMaximum = 0, kAdd = 1, kMultiply = 2, kScreen = 3 };

// One family of soft bands (the lines, or the dashes along them), lengths in output pixels.
struct Band {
  float spacing = 0;
  float half = 0, halfIncrease = 0;  // the half width of band 0 and its growth per band
  float softness = 0, softnessIncrease = 0;
  bool solid = false;  // covers everything: no gap between the bands
};

// One line set.
struct LineSet {
  double centreX = 0, centreY = 0;
  float angle = 0;  // radians
  Band lines, dots;
  Pixel colour;
  double alongX = 1, alongY = 0;    // (cos α, −sin α)
  double acrossX = 0, acrossY = 1;  // (sin α, cos α)
};

// Everything the rows read, fixed for one request.
struct Params {
  std::vector<LineSet> sets;
  int32_t samples = 1;  // sub-samples a side
  float aspect = 1.0f;  // x aspect ÷ y aspect of the frame
  int32_t overlap = kMaximum;
  float subStart = 0.0f;  // the first sub-sample's offset from the pixel, and each one's step
  float subStep[kMaxSubPixel] = {};
};

using RowFunction = void (*)(const Params&, Image&, int32_t);
// The row function of an overlap rule and a sub-sample count; rules beyond the list keep the
// first set's sample.
RowFunction PickRow(int32_t rule, int32_t samples);

}  // namespace lines
