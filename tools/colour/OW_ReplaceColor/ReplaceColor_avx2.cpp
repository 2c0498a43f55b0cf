// Replace Color's steps eight lanes wide: this file alone is built for AVX2 (no fused
// multiply-add, and the build's -ffp-contract=off), and is reached only when the chosen
// instruction set is avx2. It instantiates the lane templates for its own lane type only and
// defines one function, so no AVX2 code can stand in for code of the tool's other files.
#include "SelectionLanes.h"

namespace replace_color {

namespace {
using hostkit::lanes::F32x8;
using lanes_of::StepLanes;

template <bool kCyclic, bool kInLanes>
int32_t StepOf(Step step, const Params& p, const uint16_t* in, uint16_t* to, int32_t width) {
  switch (step) {
    case Step::kSelect:
      return StepLanes<Step::kSelect, kCyclic, kInLanes, F32x8>(p, in, to, width);
    case Step::kMix:
      return StepLanes<Step::kMix, false, false, F32x8>(p, in, to, width);
    case Step::kFused:
      return StepLanes<Step::kFused, kCyclic, kInLanes, F32x8>(p, in, to, width);
  }
  return 0;
}
}  // namespace

int32_t StepAvx2(Step step, bool cyclic, bool inLanes, const Params& p, const uint16_t* in,
                 uint16_t* to, int32_t width) {
  if (cyclic)
    return inLanes ? StepOf<true, true>(step, p, in, to, width)
                   : StepOf<true, false>(step, p, in, to, width);
  return inLanes ? StepOf<false, true>(step, p, in, to, width)
                 : StepOf<false, false>(step, p, in, to, width);
}

}  // namespace replace_color
