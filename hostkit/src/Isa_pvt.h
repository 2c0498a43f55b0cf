// HostKit's own view of the chosen instruction set.
#pragma once

namespace hostkit {
// Whether the processor has AVX2 as well as AVX: the blurs' line kernels use its 256-bit
// vectors when the chosen set is kVex.
bool ProcessorHasAvx2();
}  // namespace hostkit
