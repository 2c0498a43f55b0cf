// Replace Color's per-request snapshot and its row arithmetic: the weight of a pixel's
// selection, the correction and the mix (docs/colour-tools.md).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/Inputs.h"
#include "hostkit/HostKit.h"

namespace replace_color {

constexpr int32_t kValues = 65536, kTableChunks = 16;

// The selection of one channel of the chosen space. Bounds are 64-bit: ranges and softness
// typed far outside the sliders make them overflow 32 bits, and the sums below stay exact.
struct ChannelSelection {
  int64_t low = 0, high = 65535, softness = 0;
  int64_t wrapLow = 0, wrapHigh = 0;  // a cyclic value outside these is tested one turn over
};

struct Params {
  int32_t space = CS_RGB;
  bool cyclicHue = false;  // channel 0 of the space is an angle
  fw::ChannelFlags channels;
  ChannelSelection select[3];
  // The corrections of the three channels, reduced to amounts with the same results in 32 bits:
  // beyond ±65536 every channel clamps alike; a hue goes round the circle (65536 is one turn),
  // so it moves by the correction's remainder of a turn and the sum is taken modulo 65536.
  int32_t shift[3] = {0, 0, 0};
  bool anyCorrection = false;
  bool invert = false;
  bool selectionAlpha = false;  // "Alpha output": the weight instead of the processed alpha
  // 3 × 65536 (when NeedsTables): the per-channel steps of the weight, indexed by the stored value.
  // Channel 0 gives the weight itself; channels 1 and 2 the distance into the softness (never
  // negative) or one of the marks kInside and kBeyond. A hue has its turn folded in.
  std::vector<float> steps;
  // The same steps worked out in 32-bit lanes instead of read from the table, where every bound
  // lies within ±kLaneBound (the ranges and softness of the sliders and far beyond): the
  // distances then stay below 2^24, exact as int32 and as float. `rampLow` and `rampHigh` are
  // where the softness starts and ends; the wrap bounds are clamped to just outside 0..65535,
  // which keeps every comparison with a value.
  struct LaneBounds {
    int32_t low, high, rampLow, rampHigh, wrapLow, wrapHigh;
  };
  static constexpr int64_t kLaneBound = int64_t(1) << 23;
  bool boundsInLanes = false;
  LaneBounds bounds[3] = {};
  // The instruction set the rows run in, chosen once for the request (a set the processor
  // lacks is already replaced by kScalar): the scalar rows read the tables.
  hostkit::Isa isa = hostkit::Isa::kScalar;
  // RGB to the chosen space and back, for the rows of Pass::kInSpace.
  hostkit::CSRowConversion toSpace{CS_RGB, CS_RGB}, fromSpace{CS_RGB, CS_RGB};
};

// One of the 3 × kTableChunks blocks of Params::steps.
void FillSteps(Params& p, int32_t chunk);
// Params::bounds and boundsInLanes from Params::select.
void SetLaneBounds(Params& p);
// Whether the rows read Params::steps: the scalar rows do, and the vector rows where the bounds
// are beyond the lanes' reach. Otherwise the tables are left empty.
bool NeedsTables(const Params& p);

// The passes over the rows, each writing every pixel of `out` from the same row of `source`:
// - kFused, in RGB: the weight of the pixel's selection, the corrected channels and the mix
//   with the source by the weight, at once;
// - kInSpace, in the chosen space: the row converted to the space, the weight and the
//   corrected channels worked out there (the weight carried in alpha), the corrected colours
//   converted back and mixed with the source, all while the row is in cache.
enum class Pass { kFused, kInSpace };

// The row function of one pass, in the instantiation for the instruction set HostKit chose
// (picked here, once for the request): call it for every row of `out`.
std::function<void(int32_t)> PassRows(Pass pass, const Params& p, const Image& source, Image& out);

}  // namespace replace_color
