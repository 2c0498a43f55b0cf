// The eight-lane rows of Image::CSConvert, this file alone built for AVX2 (without fused
// multiply-add, and with the build's -ffp-contract=off): the kernels of colour_kernels.h over
// F32x8, which give lane for lane what their four-lane and one-pixel forms give. Nothing here
// is reached unless the chosen instruction set is kAvx2, so a processor without AVX2 never runs
// it; the file defines only templates of its own lane types and one function, so no AVX2 code
// can stand in for an inline function of another file.
#include "colour_kernels.h"

namespace hostkit::colour {
namespace {

template <int From, int To>
int32_t Row(const KernelTables& tables, uint16_t* p, int32_t width) {
  LinearRow<F32x8> row{};
  if constexpr (Linear<From, To>())
    row = MakeLinearRow<F32x8>(LinearOf<From, To>(tables), From == CS_RGB);
  return KernelRow<F32x8, From, To>(tables, row, p, width);
}

template <int Space = CS_RGB + 1>
EightLaneRow Find(int32_t from, int32_t to) {
  if constexpr (Space <= CS_LAB) {
    if constexpr (HasKernel<CS_RGB, Space>()) {
      if (from == CS_RGB && to == Space) return &Row<CS_RGB, Space>;
      if (from == Space && to == CS_RGB) return &Row<Space, CS_RGB>;
    }
    return Find<Space + 1>(from, to);
  } else {
    return nullptr;
  }
}

}  // namespace

EightLaneRow EightLaneRowFor(int32_t from, int32_t to) { return Find(from, to); }

}  // namespace hostkit::colour
