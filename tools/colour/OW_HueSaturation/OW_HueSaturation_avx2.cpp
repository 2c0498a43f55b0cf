// Hue/Saturation's row eight lanes wide: this file alone is built for AVX2 (no fused
// multiply-add, and the build's -ffp-contract=off), and is reached only when the chosen
// instruction set is avx2. It holds templates of its own lane types and one function, so no
// AVX2 code can stand in for an inline function of the tool's other file.
#include "HueSaturationLanes.h"

namespace hue_saturation {

int32_t LanesRowAvx2(const Params& p, const uint16_t* in, uint16_t* out, int32_t width) {
  return LanesRow<hostkit::lanes::F32x8>(p, in, out, width);
}

}  // namespace hue_saturation
