// The instruction set the vector paths of the host and the tools run on.
#pragma once

namespace hostkit {

/// The instruction sets every vector path is built for, in increasing order. All give the same
/// bytes: the vector paths repeat their one-pixel code operation for operation (see Lanes.h).
/// - kScalar: the one-pixel code only (what a processor without SSE2 runs).
/// - kSse2: four lanes with the SSE2 instructions every x86-64 processor has.
/// - kVex: the same 128-bit operations in the VEX encoding (three operands, fewer register
///   copies), where the processor has AVX. The blurs' line kernels, which the compiler
///   vectorises itself, use AVX2's 256-bit vectors there when the processor has AVX2 too.
/// - kAvx2: AVX2, where the processor has it: paths with an eight-lane form (the colour-space
///   conversions) run it, built with AVX2 but without fused multiply-add; every other path runs
///   as under kVex.
enum class Isa : int { kScalar = 0, kSse2 = 1, kVex = 2, kAvx2 = 3 };

/// The instruction set the vector paths use: the best this processor runs, or the one the
/// environment variable QUILLMERE_ISA names (`scalar`, `sse2`, `vex` or `avx2`), so that a test
/// can run every path on one machine. Chosen once, when HostKit is loaded. A value that is not
/// one of the four stops the process there with a message on standard error and status 2; a set
/// this processor cannot run (vex without AVX, avx2 without AVX2) stops it with status 77, which
/// CTest counts as a
/// skipped test. Refusing, rather than falling back, keeps a test run from passing on another
/// path than the one it names.
Isa ChosenIsa();
/// Whether this build and processor can run `isa` (kScalar always).
bool IsaSupported(Isa isa);
/// Makes `isa` the chosen set for what starts after the call: for tests and benchmarks that
/// compare the sets in one process, between requests. Returns false, and changes nothing, for a
/// set IsaSupported refuses.
bool SetIsa(Isa isa);
/// "scalar", "sse2", "vex" or "avx2".
const char* IsaName(Isa isa);

}  // namespace hostkit
