// The lane layer: the vector operations the host's and the tools' row functions are written in,
// and RowKernel, which runs a row function in the instantiation for the chosen instruction set.
//
/// Common principles of the lane layer:
/// - A lane type holds one value per lane: F32x4 four floats, I32x4 four 32-bit integers,
///   F64x2 two doubles, U16x8 eight 16-bit channel values (two pixels). Pair<T> is two groups
///   side by side: two independent chains in one instruction stream, which keeps long chains
///   of dependent operations (divisions) overlapped. The members are public, so a tool can
///   reach the SSE2 intrinsics for what the layer lacks. F32x8 and I32x8, eight lanes, exist
///   only in a file built for AVX2 (see "Eight lanes" below).
/// - Every operation gives, lane by lane, exactly what the scalar single-precision, double or
///   int32 expression written beside it gives; none fuses or reorders (the build also sets
///   -ffp-contract=off). A vector path that repeats its one-pixel code expression for
///   expression, in the same order, gives the same bytes; the tests compare the two.
/// - Min(x, y) is `x < y ? x : y` and Max(x, y) `x > y ? x : y`, for floats as for integers:
///   a NaN lane, or equal lanes such as -0 and +0, give y. Clamp(v, lo, hi) is
///   Min(Max(v, lo), hi), so NaN becomes lo.
/// - Compares give all-ones lanes for true and zero lanes for false; Pick(mask, yes, no) takes
///   yes where the mask is set. AnyLane, EveryLane and NoLane read the masks' top bits.
/// - Integer arithmetic wraps: use it where the scalar code cannot overflow. Conversions say
///   what they do with NaN and with values beyond the int32 range; CastToInt, like a plain
///   cast, is only for values inside it (others give INT32_MIN, never undefined behaviour).
/// - Pixels: LoadPixels turns four pixels into one lane per pixel of each channel (Channels,
///   blue, green, red, alpha as in memory), LoadPixel one pixel into one lane per channel.
///   Storing clamps every lane to 0..65535 as Image::WritePixel does.
/// - Everything here is always inlined, so that a row body compiled in RowKernel's VEX
///   instantiation is VEX-encoded through and through. A tool's own helpers that its row body
///   calls per pixel must be [[gnu::always_inline]] too (lambdas:
///   `__attribute__((always_inline))` after the parameter list).
/// - The lane types exist where the build targets SSE2 (every x86-64 build): guard vector
///   code with `#if defined(__SSE2__)`. Elsewhere RowKernel runs the scalar instantiation only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "hostkit/Isa.h"

#if defined(__AVX2__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace hostkit {

/// Runs a row body in its instantiation for one instruction set, chosen when the kernel is
/// made: make it once per request, before the rows, and call it for each row (or chunk). The
/// cost is one branch per call, none per pixel. `Body` is a struct or a lambda with a member
/// template
///     template <hostkit::Isa kIsa> [[gnu::always_inline]] R operator()(Args...) const
/// whose kScalar instantiation runs the one-pixel code for every pixel (keep the vector loop in
/// `if constexpr (kIsa != hostkit::Isa::kScalar)`), and whose kSse2, kVex and kAvx2
/// instantiations are the same code, compiled for SSE2, for AVX's VEX encoding and for AVX2
/// (the four-lane types stay four lanes wide there; no fused multiply-add). A set the processor
/// cannot run is replaced by kScalar. A tool keeps one as a member and assigns it in its process
/// entry:
///     m_row = hostkit::RowKernel(TintRow{&m_params});
template <class Body>
class RowKernel {
 public:
  /// The scalar instantiation of a default body, until a request assigns the real one.
  RowKernel() = default;
  explicit RowKernel(Body body, Isa isa = ChosenIsa())
      : m_body(std::move(body)), m_isa(IsaSupported(isa) ? isa : Isa::kScalar) {}

  Isa Chosen() const { return m_isa; }

  template <class... Args>
  decltype(auto) operator()(Args&&... args) const {
#if defined(__SSE2__)
    if (m_isa == Isa::kAvx2) return Avx2(m_body, std::forward<Args>(args)...);
    if (m_isa == Isa::kVex) return Vex(m_body, std::forward<Args>(args)...);
    if (m_isa == Isa::kSse2) return Sse2(m_body, std::forward<Args>(args)...);
#endif
    return Scalar(m_body, std::forward<Args>(args)...);
  }

 private:
  template <class... Args>
  static decltype(auto) Scalar(const Body& body, Args&&... args) {
    return body.template operator()<Isa::kScalar>(std::forward<Args>(args)...);
  }
#if defined(__SSE2__)
  template <class... Args>
  static decltype(auto) Sse2(const Body& body, Args&&... args) {
    return body.template operator()<Isa::kSse2>(std::forward<Args>(args)...);
  }
  template <class... Args>
  [[gnu::target("avx")]] static decltype(auto) Vex(const Body& body, Args&&... args) {
    return body.template operator()<Isa::kVex>(std::forward<Args>(args)...);
  }
  template <class... Args>
  [[gnu::target("avx2")]] static decltype(auto) Avx2(const Body& body, Args&&... args) {
    return body.template operator()<Isa::kAvx2>(std::forward<Args>(args)...);
  }
#endif

  Body m_body{};
  Isa m_isa = Isa::kScalar;
};

#if defined(__SSE2__)
namespace lanes {

#define QUILLMERE_LANE [[gnu::always_inline]] inline

struct F32x4 {
  __m128 v;
};
struct I32x4 {
  __m128i v;
};
struct F64x2 {
  __m128d v;
};
struct U16x8 {
  __m128i v;
};
template <class T>
struct Pair {
  T a, b;
};
template <class T>
struct Channels {
  T blue, green, red, alpha;
};

template <class T>
struct LaneScalar;
template <>
struct LaneScalar<F32x4> {
  using type = float;
};
template <>
struct LaneScalar<I32x4> {
  using type = int32_t;
};
template <>
struct LaneScalar<F64x2> {
  using type = double;
};
template <>
struct LaneScalar<U16x8> {
  using type = uint16_t;
};
#if defined(__AVX2__)
struct F32x8 {
  __m256 v;
};
struct I32x8 {
  __m256i v;
};
template <>
struct LaneScalar<F32x8> {
  using type = float;
};
template <>
struct LaneScalar<I32x8> {
  using type = int32_t;
};
#endif
template <class T>
struct LaneScalar<Pair<T>> {
  using type = typename LaneScalar<T>::type;
};

// ---- Making lanes ---------------------------------------------------------------------------

/// Every lane `value`: Splat<F32x4>(0.5f), Splat<Pair<F32x4>>(1.0f), Splat<I32x4>(65535).
template <class T>
QUILLMERE_LANE T Splat(typename LaneScalar<T>::type value) {
  if constexpr (std::is_same_v<T, F32x4>) {
    return {_mm_set1_ps(value)};
  } else if constexpr (std::is_same_v<T, I32x4>) {
    return {_mm_set1_epi32(value)};
  } else if constexpr (std::is_same_v<T, F64x2>) {
    return {_mm_set1_pd(value)};
  } else if constexpr (std::is_same_v<T, U16x8>) {
    return {_mm_set1_epi16(int16_t(value))};
#if defined(__AVX2__)
  } else if constexpr (std::is_same_v<T, F32x8>) {
    return {_mm256_set1_ps(value)};
  } else if constexpr (std::is_same_v<T, I32x8>) {
    return {_mm256_set1_epi32(value)};
#endif
  } else {
    using Group = decltype(T::a);
    return {Splat<Group>(value), Splat<Group>(value)};
  }
}
template <class T>
QUILLMERE_LANE T Zero() {
  return Splat<T>(0);
}
/// Lanes 0, 1, 2, 3 in that order.
QUILLMERE_LANE F32x4 SetFloats(float l0, float l1, float l2, float l3) {
  return {_mm_setr_ps(l0, l1, l2, l3)};
}
QUILLMERE_LANE I32x4 SetInts(int32_t l0, int32_t l1, int32_t l2, int32_t l3) {
  return {_mm_setr_epi32(l0, l1, l2, l3)};
}

// ---- Memory (no alignment needed) -----------------------------------------------------------

QUILLMERE_LANE F32x4 LoadFloats(const float* p) { return {_mm_loadu_ps(p)}; }
QUILLMERE_LANE void StoreFloats(float* p, F32x4 x) { _mm_storeu_ps(p, x.v); }
QUILLMERE_LANE I32x4 LoadInts(const int32_t* p) {
  return {_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))};
}
QUILLMERE_LANE void StoreInts(int32_t* p, I32x4 x) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(p), x.v);
}
QUILLMERE_LANE F64x2 LoadDoubles(const double* p) { return {_mm_loadu_pd(p)}; }
/// Eight 16-bit values: two pixels' channels.
QUILLMERE_LANE U16x8 LoadChannels(const uint16_t* p) {
  return {_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))};
}
QUILLMERE_LANE void StoreChannels(uint16_t* p, U16x8 x) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(p), x.v);
}
/// table[index] per lane (indexes must lie inside the table).
QUILLMERE_LANE F32x4 Gather(const float* table, I32x4 index) {
  alignas(16) int32_t i[4];
  _mm_store_si128(reinterpret_cast<__m128i*>(i), index.v);
  return {_mm_setr_ps(table[i[0]], table[i[1]], table[i[2]], table[i[3]])};
}

/// table[2 index] and table[2 index + 1] per lane, into first and second: two neighbouring
/// values per look-up (indexes must leave both inside the table).
QUILLMERE_LANE void GatherPairs(const float* table, I32x4 index, F32x4& first, F32x4& second) {
  alignas(16) int32_t i[4];
  _mm_store_si128(reinterpret_cast<__m128i*>(i), index.v);
  const auto pair = [table](int32_t at) __attribute__((always_inline)) {
    return reinterpret_cast<const double*>(table + 2 * ptrdiff_t(at));
  };
  const __m128 p01 = _mm_castpd_ps(_mm_loadh_pd(_mm_load_sd(pair(i[0])), pair(i[1])));
  const __m128 p23 = _mm_castpd_ps(_mm_loadh_pd(_mm_load_sd(pair(i[2])), pair(i[3])));
  first = {_mm_shuffle_ps(p01, p23, 0x88)};
  second = {_mm_shuffle_ps(p01, p23, 0xdd)};
}

// ---- Floats ---------------------------------------------------------------------------------

QUILLMERE_LANE F32x4 Add(F32x4 x, F32x4 y) { return {_mm_add_ps(x.v, y.v)}; }
QUILLMERE_LANE F32x4 Sub(F32x4 x, F32x4 y) { return {_mm_sub_ps(x.v, y.v)}; }
QUILLMERE_LANE F32x4 Mul(F32x4 x, F32x4 y) { return {_mm_mul_ps(x.v, y.v)}; }
QUILLMERE_LANE F32x4 Div(F32x4 x, F32x4 y) { return {_mm_div_ps(x.v, y.v)}; }
/// std::sqrt (correctly rounded, as the scalar square root is).
QUILLMERE_LANE F32x4 Sqrt(F32x4 x) { return {_mm_sqrt_ps(x.v)}; }
QUILLMERE_LANE F32x4 Min(F32x4 x, F32x4 y) { return {_mm_min_ps(x.v, y.v)}; }
QUILLMERE_LANE F32x4 Max(F32x4 x, F32x4 y) { return {_mm_max_ps(x.v, y.v)}; }
/// std::fabs: the sign bit cleared.
QUILLMERE_LANE F32x4 Abs(F32x4 x) { return {_mm_andnot_ps(_mm_set1_ps(-0.0f), x.v)}; }
/// -x: the sign bit flipped (so 0 becomes -0, unlike 0 - x).
QUILLMERE_LANE F32x4 Neg(F32x4 x) { return {_mm_xor_ps(_mm_set1_ps(-0.0f), x.v)}; }
QUILLMERE_LANE F32x4 CmpEq(F32x4 x, F32x4 y) { return {_mm_cmpeq_ps(x.v, y.v)}; }
/// x != y: true for NaN.
QUILLMERE_LANE F32x4 CmpNe(F32x4 x, F32x4 y) { return {_mm_cmpneq_ps(x.v, y.v)}; }
QUILLMERE_LANE F32x4 CmpLt(F32x4 x, F32x4 y) { return {_mm_cmplt_ps(x.v, y.v)}; }
QUILLMERE_LANE F32x4 CmpLe(F32x4 x, F32x4 y) { return {_mm_cmple_ps(x.v, y.v)}; }
QUILLMERE_LANE F32x4 CmpGt(F32x4 x, F32x4 y) { return {_mm_cmpgt_ps(x.v, y.v)}; }
QUILLMERE_LANE F32x4 CmpGe(F32x4 x, F32x4 y) { return {_mm_cmpge_ps(x.v, y.v)}; }
/// x == x: false for NaN only.
QUILLMERE_LANE F32x4 IsNumber(F32x4 x) { return {_mm_cmpord_ps(x.v, x.v)}; }
QUILLMERE_LANE F32x4 And(F32x4 x, F32x4 y) { return {_mm_and_ps(x.v, y.v)}; }
QUILLMERE_LANE F32x4 Or(F32x4 x, F32x4 y) { return {_mm_or_ps(x.v, y.v)}; }
QUILLMERE_LANE F32x4 Xor(F32x4 x, F32x4 y) { return {_mm_xor_ps(x.v, y.v)}; }
/// ~mask & x.
QUILLMERE_LANE F32x4 AndNot(F32x4 mask, F32x4 x) { return {_mm_andnot_ps(mask.v, x.v)}; }
QUILLMERE_LANE bool AnyLane(F32x4 mask) { return _mm_movemask_ps(mask.v) != 0; }
QUILLMERE_LANE bool EveryLane(F32x4 mask) { return _mm_movemask_ps(mask.v) == 0xf; }
QUILLMERE_LANE bool NoLane(F32x4 mask) { return _mm_movemask_ps(mask.v) == 0; }

// ---- 32-bit integers ------------------------------------------------------------------------

QUILLMERE_LANE I32x4 Add(I32x4 x, I32x4 y) { return {_mm_add_epi32(x.v, y.v)}; }
QUILLMERE_LANE I32x4 Sub(I32x4 x, I32x4 y) { return {_mm_sub_epi32(x.v, y.v)}; }
/// The low 32 bits of the product: uint32_t(x) * uint32_t(y).
QUILLMERE_LANE I32x4 MulLow(I32x4 x, I32x4 y) {
  const __m128i even = _mm_mul_epu32(x.v, y.v);
  const __m128i odd = _mm_mul_epu32(_mm_srli_epi64(x.v, 32), _mm_srli_epi64(y.v, 32));
  return {_mm_unpacklo_epi32(_mm_shuffle_epi32(even, 0x08), _mm_shuffle_epi32(odd, 0x08))};
}
/// x × y for lanes holding 0..65535 (channel values): the whole product, 0..65535², read as
/// uint32_t (products from 2^31 on show as negative int32 lanes; Div65535 reads them right).
QUILLMERE_LANE I32x4 MulU16(I32x4 x, I32x4 y) {
  return {_mm_or_si128(_mm_mullo_epi16(x.v, y.v), _mm_slli_epi32(_mm_mulhi_epu16(x.v, y.v), 16))};
}
/// x / 65535 in unsigned integers, exactly, for lanes holding 0..65535² read as uint32_t (sums
/// of MulU16 products whose weights add to 65535 stay inside): (x + (x >> 16) + 1) >> 16.
QUILLMERE_LANE I32x4 Div65535(I32x4 x) {
  const __m128i sum = _mm_add_epi32(_mm_add_epi32(x.v, _mm_srli_epi32(x.v, 16)), _mm_set1_epi32(1));
  return {_mm_srli_epi32(sum, 16)};
}
/// x / 2^kBits rounded toward zero, as int32 division is (kBits 1..31).
template <int kBits>
QUILLMERE_LANE I32x4 DivPow2(I32x4 x) {
  static_assert(kBits >= 1 && kBits <= 31);
  // Negative values get 2^kBits - 1 added first.
  const __m128i bias = _mm_srli_epi32(_mm_srai_epi32(x.v, 31), 32 - kBits);
  return {_mm_srai_epi32(_mm_add_epi32(x.v, bias), kBits)};
}
/// x << bits, x >> bits (arithmetic, as int32 >> is) and uint32_t(x) >> bits, bits 0..31.
QUILLMERE_LANE I32x4 ShiftLeft(I32x4 x, int bits) { return {_mm_slli_epi32(x.v, bits)}; }
QUILLMERE_LANE I32x4 ShiftRight(I32x4 x, int bits) { return {_mm_srai_epi32(x.v, bits)}; }
QUILLMERE_LANE I32x4 ShiftRightLogical(I32x4 x, int bits) { return {_mm_srli_epi32(x.v, bits)}; }
QUILLMERE_LANE I32x4 CmpEq(I32x4 x, I32x4 y) { return {_mm_cmpeq_epi32(x.v, y.v)}; }
QUILLMERE_LANE I32x4 CmpLt(I32x4 x, I32x4 y) { return {_mm_cmplt_epi32(x.v, y.v)}; }
QUILLMERE_LANE I32x4 CmpGt(I32x4 x, I32x4 y) { return {_mm_cmpgt_epi32(x.v, y.v)}; }
QUILLMERE_LANE I32x4 And(I32x4 x, I32x4 y) { return {_mm_and_si128(x.v, y.v)}; }
QUILLMERE_LANE I32x4 Or(I32x4 x, I32x4 y) { return {_mm_or_si128(x.v, y.v)}; }
QUILLMERE_LANE I32x4 Xor(I32x4 x, I32x4 y) { return {_mm_xor_si128(x.v, y.v)}; }
/// ~mask & x.
QUILLMERE_LANE I32x4 AndNot(I32x4 mask, I32x4 x) { return {_mm_andnot_si128(mask.v, x.v)}; }
QUILLMERE_LANE bool AnyLane(I32x4 mask) { return _mm_movemask_ps(_mm_castsi128_ps(mask.v)) != 0; }
QUILLMERE_LANE bool EveryLane(I32x4 mask) {
  return _mm_movemask_ps(_mm_castsi128_ps(mask.v)) == 0xf;
}
QUILLMERE_LANE bool NoLane(I32x4 mask) { return _mm_movemask_ps(_mm_castsi128_ps(mask.v)) == 0; }

// ---- Doubles --------------------------------------------------------------------------------

QUILLMERE_LANE F64x2 Add(F64x2 x, F64x2 y) { return {_mm_add_pd(x.v, y.v)}; }
QUILLMERE_LANE F64x2 Sub(F64x2 x, F64x2 y) { return {_mm_sub_pd(x.v, y.v)}; }
QUILLMERE_LANE F64x2 Mul(F64x2 x, F64x2 y) { return {_mm_mul_pd(x.v, y.v)}; }
QUILLMERE_LANE F64x2 Div(F64x2 x, F64x2 y) { return {_mm_div_pd(x.v, y.v)}; }
QUILLMERE_LANE F64x2 Min(F64x2 x, F64x2 y) { return {_mm_min_pd(x.v, y.v)}; }
QUILLMERE_LANE F64x2 Max(F64x2 x, F64x2 y) { return {_mm_max_pd(x.v, y.v)}; }
/// std::fabs: the sign bit cleared.
QUILLMERE_LANE F64x2 Abs(F64x2 x) { return {_mm_andnot_pd(_mm_set1_pd(-0.0), x.v)}; }
QUILLMERE_LANE F64x2 CmpEq(F64x2 x, F64x2 y) { return {_mm_cmpeq_pd(x.v, y.v)}; }
QUILLMERE_LANE F64x2 CmpLt(F64x2 x, F64x2 y) { return {_mm_cmplt_pd(x.v, y.v)}; }
QUILLMERE_LANE F64x2 CmpGt(F64x2 x, F64x2 y) { return {_mm_cmpgt_pd(x.v, y.v)}; }
/// std::signbit, as a mask: set for negative values, -0 and NaNs whose sign bit is set.
QUILLMERE_LANE F64x2 SignSet(F64x2 x) {
  // The top 32-bit half of each lane, shifted to all ones or zeros and copied to its other half.
  return {_mm_castsi128_pd(_mm_shuffle_epi32(_mm_srai_epi32(_mm_castpd_si128(x.v), 31), 0xf5))};
}
QUILLMERE_LANE F64x2 And(F64x2 x, F64x2 y) { return {_mm_and_pd(x.v, y.v)}; }
QUILLMERE_LANE F64x2 Or(F64x2 x, F64x2 y) { return {_mm_or_pd(x.v, y.v)}; }
/// ~mask & x.
QUILLMERE_LANE F64x2 AndNot(F64x2 mask, F64x2 x) { return {_mm_andnot_pd(mask.v, x.v)}; }
/// double(x) of lanes 0, 1 and of lanes 2, 3 (exact).
QUILLMERE_LANE F64x2 WidenLow(F32x4 x) { return {_mm_cvtps_pd(x.v)}; }
QUILLMERE_LANE F64x2 WidenHigh(F32x4 x) { return {_mm_cvtps_pd(_mm_movehl_ps(x.v, x.v))}; }

/// float(x) of the doubles low (lanes 0, 1) and high (lanes 2, 3), rounded to nearest as the
/// scalar conversion.
QUILLMERE_LANE F32x4 NarrowToFloat(F64x2 low, F64x2 high) {
  return {_mm_movelh_ps(_mm_cvtpd_ps(low.v), _mm_cvtpd_ps(high.v))};
}
/// Two double masks as one float mask: low's lanes give lanes 0, 1 and high's lanes 2, 3.
QUILLMERE_LANE F32x4 NarrowMask(F64x2 low, F64x2 high) {
  return {_mm_shuffle_ps(_mm_castpd_ps(low.v), _mm_castpd_ps(high.v), 0x88)};
}

// ---- 16-bit channel values ------------------------------------------------------------------

/// The eight values widened to int32: the first pixel's four and the second's.
QUILLMERE_LANE I32x4 WidenLow(U16x8 x) { return {_mm_unpacklo_epi16(x.v, _mm_setzero_si128())}; }
QUILLMERE_LANE I32x4 WidenHigh(U16x8 x) { return {_mm_unpackhi_epi16(x.v, _mm_setzero_si128())}; }
/// Eight channel values from two groups of four, each lane clamped to 0..65535 as
/// Image::ClampChannel does, for every int32 value.
QUILLMERE_LANE U16x8 PackChannels(I32x4 low, I32x4 high) {
  // The pack saturates signed, so the values travel shifted down by 32768; negative lanes are
  // made 0 first, so the shift never wraps.
  const __m128i zero = _mm_setzero_si128(), bias = _mm_set1_epi32(32768);
  const __m128i l = _mm_sub_epi32(_mm_and_si128(low.v, _mm_cmpgt_epi32(low.v, zero)), bias);
  const __m128i h = _mm_sub_epi32(_mm_and_si128(high.v, _mm_cmpgt_epi32(high.v, zero)), bias);
  return {_mm_xor_si128(_mm_packs_epi32(l, h), _mm_set1_epi16(int16_t(0x8000)))};
}
/// PackChannels for lanes of -2147450880 (INT32_MIN + 32768) and above, which takes in every
/// non-negative value: two operations fewer per four lanes, for hot loops whose values cannot be
/// that low (lanes below it give 65535).
QUILLMERE_LANE U16x8 PackNonNegative(I32x4 low, I32x4 high) {
  const __m128i bias = _mm_set1_epi32(32768);
  return {_mm_xor_si128(_mm_packs_epi32(_mm_sub_epi32(low.v, bias), _mm_sub_epi32(high.v, bias)),
                        _mm_set1_epi16(int16_t(0x8000)))};
}
QUILLMERE_LANE U16x8 And(U16x8 x, U16x8 y) { return {_mm_and_si128(x.v, y.v)}; }
QUILLMERE_LANE U16x8 Or(U16x8 x, U16x8 y) { return {_mm_or_si128(x.v, y.v)}; }
QUILLMERE_LANE U16x8 Xor(U16x8 x, U16x8 y) { return {_mm_xor_si128(x.v, y.v)}; }
/// ~mask & x.
QUILLMERE_LANE U16x8 AndNot(U16x8 mask, U16x8 x) { return {_mm_andnot_si128(mask.v, x.v)}; }

// ---- Conversions ----------------------------------------------------------------------------

/// float(x): exact up to 2^24, rounded to nearest beyond, as the scalar conversion.
QUILLMERE_LANE F32x4 ToFloat(I32x4 x) { return {_mm_cvtepi32_ps(x.v)}; }
/// int32_t(x), truncated toward zero, for lanes inside the int32 range; NaN and lanes beyond
/// it give INT32_MIN (where the scalar cast is undefined).
QUILLMERE_LANE I32x4 CastToInt(F32x4 x) { return {_mm_cvttps_epi32(x.v)}; }
/// TruncFloatToInt of Convert.h, for every float: NaN becomes 0, values beyond the int32 range
/// its nearest end (2147483520 is the largest float below 2^31), the rest truncate.
QUILLMERE_LANE I32x4 TruncFloatToInt(F32x4 x) {
  __m128 v = _mm_and_ps(x.v, _mm_cmpord_ps(x.v, x.v));
  v = _mm_min_ps(_mm_max_ps(v, _mm_set1_ps(-2147483648.0f)), _mm_set1_ps(2147483520.0f));
  return {_mm_cvttps_epi32(v)};
}
/// RoundToChannel of Convert.h: clamped to 0..65535 (NaN to 0), then + 0.5 truncated.
QUILLMERE_LANE I32x4 RoundToChannel(F32x4 x) {
  const __m128 v = _mm_min_ps(_mm_max_ps(x.v, _mm_setzero_ps()), _mm_set1_ps(65535.0f));
  return {_mm_cvttps_epi32(_mm_add_ps(v, _mm_set1_ps(0.5f)))};
}
/// TruncToInt of Convert.h for the four doubles low (lanes 0, 1) and high (lanes 2, 3): NaN
/// becomes 0, values beyond the int32 range its nearest end, the rest truncate.
QUILLMERE_LANE I32x4 TruncToInt(F64x2 low, F64x2 high) {
  const __m128d lowest = _mm_set1_pd(-2147483648.0), highest = _mm_set1_pd(2147483647.0);
  const __m128d l = _mm_and_pd(low.v, _mm_cmpord_pd(low.v, low.v));
  const __m128d h = _mm_and_pd(high.v, _mm_cmpord_pd(high.v, high.v));
  return {_mm_unpacklo_epi64(_mm_cvttpd_epi32(_mm_min_pd(_mm_max_pd(l, lowest), highest)),
                             _mm_cvttpd_epi32(_mm_min_pd(_mm_max_pd(h, lowest), highest)))};
}
/// RoundToChannel(double) of Convert.h for the four doubles low and high.
QUILLMERE_LANE I32x4 RoundToChannel(F64x2 low, F64x2 high) {
  const __m128d zero = _mm_setzero_pd(), top = _mm_set1_pd(65535.0), half = _mm_set1_pd(0.5);
  const __m128d l = _mm_add_pd(_mm_min_pd(_mm_max_pd(low.v, zero), top), half);
  const __m128d h = _mm_add_pd(_mm_min_pd(_mm_max_pd(high.v, zero), top), half);
  return {_mm_unpacklo_epi64(_mm_cvttpd_epi32(l), _mm_cvttpd_epi32(h))};
}
/// The same bits seen as the other type (for masks).
QUILLMERE_LANE I32x4 BitsToInt(F32x4 x) { return {_mm_castps_si128(x.v)}; }
QUILLMERE_LANE F32x4 BitsToFloat(I32x4 x) { return {_mm_castsi128_ps(x.v)}; }

// ---- Pixels ---------------------------------------------------------------------------------

/// Four pixels (16 values from p) as one lane per pixel of each channel, widened to int32.
QUILLMERE_LANE Channels<I32x4> LoadPixels(const uint16_t* p) {
  const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8));
  // Two rounds of 16-bit interleaving sort the channels into runs:
  // bg = b0 b1 b2 b3 g0 g1 g2 g3, ra = r0 r1 r2 r3 a0 a1 a2 a3.
  const __m128i t0 = _mm_unpacklo_epi16(first, second), t1 = _mm_unpackhi_epi16(first, second);
  const __m128i bg = _mm_unpacklo_epi16(t0, t1), ra = _mm_unpackhi_epi16(t0, t1);
  const __m128i zero = _mm_setzero_si128();
  return {{_mm_unpacklo_epi16(bg, zero)},
          {_mm_unpackhi_epi16(bg, zero)},
          {_mm_unpacklo_epi16(ra, zero)},
          {_mm_unpackhi_epi16(ra, zero)}};
}
/// The inverse of LoadPixels, every lane clamped to 0..65535 as Image::WritePixel does.
QUILLMERE_LANE void StorePixels(uint16_t* p, const Channels<I32x4>& c) {
  const __m128i bg = PackChannels(c.blue, c.green).v, ra = PackChannels(c.red, c.alpha).v;
  // b r b r ..., g a g a ..., then b g r a per pixel.
  const __m128i br = _mm_unpacklo_epi16(bg, ra), ga = _mm_unpackhi_epi16(bg, ra);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_unpacklo_epi16(br, ga));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 8), _mm_unpackhi_epi16(br, ga));
}
QUILLMERE_LANE Channels<F32x4> ToFloat(const Channels<I32x4>& c) {
  return {ToFloat(c.blue), ToFloat(c.green), ToFloat(c.red), ToFloat(c.alpha)};
}
/// One pixel as four lanes: blue, green, red, alpha.
QUILLMERE_LANE I32x4 LoadPixel(const uint16_t* p) {
  return {_mm_unpacklo_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)),
                             _mm_setzero_si128())};
}
/// The inverse of LoadPixel, each lane clamped to 0..65535 as Image::WritePixel does.
QUILLMERE_LANE void StorePixel(uint16_t* p, I32x4 x) {
  _mm_storel_epi64(reinterpret_cast<__m128i*>(p), PackChannels(x, x).v);
}
/// A mask over the channels of one pixel (I32x4) or of two (U16x8), in memory order: all ones
/// for the channels given true.
template <class T>
QUILLMERE_LANE T ChannelMask(bool blue, bool green, bool red, bool alpha) {
  if constexpr (std::is_same_v<T, I32x4>) {
    return {_mm_setr_epi32(-int32_t(blue), -int32_t(green), -int32_t(red), -int32_t(alpha))};
  } else {
    static_assert(std::is_same_v<T, U16x8>, "a channel mask is I32x4 or U16x8");
    const auto m = [](bool on) { return int16_t(on ? -1 : 0); };
    return {
        _mm_setr_epi16(m(blue), m(green), m(red), m(alpha), m(blue), m(green), m(red), m(alpha))};
  }
}

// ---- Eight lanes (AVX2) ---------------------------------------------------------------------
//
// F32x8 and I32x8: the four-lane operations above, eight lanes wide, with the same lane-by-lane
// results. They exist only in a file built for AVX2 (-mavx2, never -mfma: the build's
// -ffp-contract=off keeps every multiply and add apart), which HostKit calls when the chosen
// set is kAvx2; code written over a lane type F (Add(F, F), Splat<F>, IntsOf<F>) then serves both
// widths.
/// The integer lanes of a float lane type: IntsOf<F32x4> is I32x4 (IntsOf<F32x8> I32x8).
template <class F>
struct IntLanes;
template <>
struct IntLanes<F32x4> {
  using type = I32x4;
};
#if defined(__AVX2__)
template <>
struct IntLanes<F32x8> {
  using type = I32x8;
};
#endif
template <class F>
using IntsOf = typename IntLanes<F>::type;

#if defined(__AVX2__)
QUILLMERE_LANE F32x8 Add(F32x8 x, F32x8 y) { return {_mm256_add_ps(x.v, y.v)}; }
QUILLMERE_LANE F32x8 Sub(F32x8 x, F32x8 y) { return {_mm256_sub_ps(x.v, y.v)}; }
QUILLMERE_LANE F32x8 Mul(F32x8 x, F32x8 y) { return {_mm256_mul_ps(x.v, y.v)}; }
QUILLMERE_LANE F32x8 Div(F32x8 x, F32x8 y) { return {_mm256_div_ps(x.v, y.v)}; }
QUILLMERE_LANE F32x8 Sqrt(F32x8 x) { return {_mm256_sqrt_ps(x.v)}; }
QUILLMERE_LANE F32x8 Min(F32x8 x, F32x8 y) { return {_mm256_min_ps(x.v, y.v)}; }
QUILLMERE_LANE F32x8 Max(F32x8 x, F32x8 y) { return {_mm256_max_ps(x.v, y.v)}; }
QUILLMERE_LANE F32x8 Abs(F32x8 x) { return {_mm256_andnot_ps(_mm256_set1_ps(-0.0f), x.v)}; }
QUILLMERE_LANE F32x8 Neg(F32x8 x) { return {_mm256_xor_ps(_mm256_set1_ps(-0.0f), x.v)}; }
// The ordered, non-signalling predicates SSE's compares use (and unordered for !=).
QUILLMERE_LANE F32x8 CmpEq(F32x8 x, F32x8 y) { return {_mm256_cmp_ps(x.v, y.v, _CMP_EQ_OQ)}; }
QUILLMERE_LANE F32x8 CmpNe(F32x8 x, F32x8 y) { return {_mm256_cmp_ps(x.v, y.v, _CMP_NEQ_UQ)}; }
QUILLMERE_LANE F32x8 CmpLt(F32x8 x, F32x8 y) { return {_mm256_cmp_ps(x.v, y.v, _CMP_LT_OS)}; }
QUILLMERE_LANE F32x8 CmpLe(F32x8 x, F32x8 y) { return {_mm256_cmp_ps(x.v, y.v, _CMP_LE_OS)}; }
QUILLMERE_LANE F32x8 CmpGt(F32x8 x, F32x8 y) { return {_mm256_cmp_ps(x.v, y.v, _CMP_GT_OS)}; }
QUILLMERE_LANE F32x8 CmpGe(F32x8 x, F32x8 y) { return {_mm256_cmp_ps(x.v, y.v, _CMP_GE_OS)}; }
QUILLMERE_LANE F32x8 IsNumber(F32x8 x) { return {_mm256_cmp_ps(x.v, x.v, _CMP_ORD_Q)}; }
QUILLMERE_LANE F32x8 And(F32x8 x, F32x8 y) { return {_mm256_and_ps(x.v, y.v)}; }
QUILLMERE_LANE F32x8 Or(F32x8 x, F32x8 y) { return {_mm256_or_ps(x.v, y.v)}; }
QUILLMERE_LANE F32x8 Xor(F32x8 x, F32x8 y) { return {_mm256_xor_ps(x.v, y.v)}; }
QUILLMERE_LANE F32x8 AndNot(F32x8 mask, F32x8 x) { return {_mm256_andnot_ps(mask.v, x.v)}; }
QUILLMERE_LANE bool AnyLane(F32x8 mask) { return _mm256_movemask_ps(mask.v) != 0; }
QUILLMERE_LANE bool EveryLane(F32x8 mask) { return _mm256_movemask_ps(mask.v) == 0xff; }
QUILLMERE_LANE bool NoLane(F32x8 mask) { return _mm256_movemask_ps(mask.v) == 0; }
/// table[index] per lane (indexes must lie inside the table). Eight loads rather than the AVX2
/// gather instruction, which some processors run far slower than the loads.
QUILLMERE_LANE F32x8 Gather(const float* table, I32x8 index) {
  alignas(32) int32_t i[8];
  _mm256_store_si256(reinterpret_cast<__m256i*>(i), index.v);
  const __m128 lo = _mm_setr_ps(table[i[0]], table[i[1]], table[i[2]], table[i[3]]);
  const __m128 hi = _mm_setr_ps(table[i[4]], table[i[5]], table[i[6]], table[i[7]]);
  return {_mm256_insertf128_ps(_mm256_castps128_ps256(lo), hi, 1)};
}
/// GatherPairs, eight lanes wide.
QUILLMERE_LANE void GatherPairs(const float* table, I32x8 index, F32x8& first, F32x8& second) {
  alignas(32) int32_t i[8];
  _mm256_store_si256(reinterpret_cast<__m256i*>(i), index.v);
  const auto pairs = [ table, &i ](int a, int b) __attribute__((always_inline)) {
    const double* p = reinterpret_cast<const double*>(table + 2 * ptrdiff_t(i[a]));
    const double* q = reinterpret_cast<const double*>(table + 2 * ptrdiff_t(i[b]));
    return _mm_castpd_ps(_mm_loadh_pd(_mm_load_sd(p), q));
  };
  // Pixels 0, 1 | 4, 5 and 2, 3 | 6, 7, so that the shuffles put every lane back in its place.
  const __m256 x = _mm256_insertf128_ps(_mm256_castps128_ps256(pairs(0, 1)), pairs(4, 5), 1);
  const __m256 y = _mm256_insertf128_ps(_mm256_castps128_ps256(pairs(2, 3)), pairs(6, 7), 1);
  first = {_mm256_shuffle_ps(x, y, 0x88)};
  second = {_mm256_shuffle_ps(x, y, 0xdd)};
}

QUILLMERE_LANE I32x8 Add(I32x8 x, I32x8 y) { return {_mm256_add_epi32(x.v, y.v)}; }
QUILLMERE_LANE I32x8 Sub(I32x8 x, I32x8 y) { return {_mm256_sub_epi32(x.v, y.v)}; }
QUILLMERE_LANE I32x8 MulLow(I32x8 x, I32x8 y) { return {_mm256_mullo_epi32(x.v, y.v)}; }
QUILLMERE_LANE I32x8 ShiftLeft(I32x8 x, int bits) { return {_mm256_slli_epi32(x.v, bits)}; }
QUILLMERE_LANE I32x8 ShiftRight(I32x8 x, int bits) { return {_mm256_srai_epi32(x.v, bits)}; }
QUILLMERE_LANE I32x8 ShiftRightLogical(I32x8 x, int bits) { return {_mm256_srli_epi32(x.v, bits)}; }
QUILLMERE_LANE I32x8 CmpEq(I32x8 x, I32x8 y) { return {_mm256_cmpeq_epi32(x.v, y.v)}; }
QUILLMERE_LANE I32x8 CmpGt(I32x8 x, I32x8 y) { return {_mm256_cmpgt_epi32(x.v, y.v)}; }
QUILLMERE_LANE I32x8 CmpLt(I32x8 x, I32x8 y) { return {_mm256_cmpgt_epi32(y.v, x.v)}; }
QUILLMERE_LANE I32x8 And(I32x8 x, I32x8 y) { return {_mm256_and_si256(x.v, y.v)}; }
QUILLMERE_LANE I32x8 Or(I32x8 x, I32x8 y) { return {_mm256_or_si256(x.v, y.v)}; }
QUILLMERE_LANE I32x8 Xor(I32x8 x, I32x8 y) { return {_mm256_xor_si256(x.v, y.v)}; }
QUILLMERE_LANE I32x8 AndNot(I32x8 mask, I32x8 x) { return {_mm256_andnot_si256(mask.v, x.v)}; }
/// `x < y ? x : y` and `x > y ? x : y`, as I32x4's Min and Max.
QUILLMERE_LANE I32x8 Min(I32x8 x, I32x8 y) { return {_mm256_min_epi32(x.v, y.v)}; }
QUILLMERE_LANE I32x8 Max(I32x8 x, I32x8 y) { return {_mm256_max_epi32(x.v, y.v)}; }
QUILLMERE_LANE bool AnyLane(I32x8 mask) { return _mm256_movemask_epi8(mask.v) != 0; }
QUILLMERE_LANE bool EveryLane(I32x8 mask) { return _mm256_movemask_epi8(mask.v) == -1; }
QUILLMERE_LANE bool NoLane(I32x8 mask) { return _mm256_movemask_epi8(mask.v) == 0; }

QUILLMERE_LANE F32x8 ToFloat(I32x8 x) { return {_mm256_cvtepi32_ps(x.v)}; }
QUILLMERE_LANE I32x8 CastToInt(F32x8 x) { return {_mm256_cvttps_epi32(x.v)}; }
QUILLMERE_LANE I32x8 TruncFloatToInt(F32x8 x) {
  __m256 v = _mm256_and_ps(x.v, _mm256_cmp_ps(x.v, x.v, _CMP_ORD_Q));
  v = _mm256_min_ps(_mm256_max_ps(v, _mm256_set1_ps(-2147483648.0f)),
                    _mm256_set1_ps(2147483520.0f));
  return {_mm256_cvttps_epi32(v)};
}
QUILLMERE_LANE I32x8 RoundToChannel(F32x8 x) {
  const __m256 v = _mm256_min_ps(_mm256_max_ps(x.v, _mm256_setzero_ps()), _mm256_set1_ps(65535.0f));
  return {_mm256_cvttps_epi32(_mm256_add_ps(v, _mm256_set1_ps(0.5f)))};
}
QUILLMERE_LANE I32x8 BitsToInt(F32x8 x) { return {_mm256_castps_si256(x.v)}; }
QUILLMERE_LANE F32x8 BitsToFloat(I32x8 x) { return {_mm256_castsi256_ps(x.v)}; }

/// Eight pixels (32 values from p) as one lane per pixel of each channel, widened to int32,
/// for code that treats every pixel alike: the lanes hold the pixels in the order 0, 1, 4, 5,
/// 2, 3, 6, 7, which StorePixels8 undoes (two shuffles fewer each way than pixel order).
QUILLMERE_LANE Channels<I32x8> LoadPixels8(const uint16_t* p) {
  // Each pixel is two 32-bit words, blue | green << 16 and red | alpha << 16.
  const __m256 first = _mm256_castsi256_ps(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)));
  const __m256 second =
      _mm256_castsi256_ps(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 16)));
  const __m256i bg = _mm256_castps_si256(_mm256_shuffle_ps(first, second, 0x88));
  const __m256i ra = _mm256_castps_si256(_mm256_shuffle_ps(first, second, 0xdd));
  const __m256i low = _mm256_set1_epi32(0xffff);
  return {{_mm256_and_si256(bg, low)},
          {_mm256_srli_epi32(bg, 16)},
          {_mm256_and_si256(ra, low)},
          {_mm256_srli_epi32(ra, 16)}};
}
/// The inverse of LoadPixels8, every lane clamped to 0..65535 as Image::WritePixel does (the
/// unsigned saturating pack is that clamp for every int32 value).
QUILLMERE_LANE void StorePixels8(uint16_t* p, const Channels<I32x8>& c) {
  // Per 128-bit half: b b b b r r r r and g g g g a a a a, then b g ... and r a ..., then
  // whole pixels, back in memory order.
  const __m256i br = _mm256_packus_epi32(c.blue.v, c.red.v);
  const __m256i ga = _mm256_packus_epi32(c.green.v, c.alpha.v);
  const __m256i bg = _mm256_unpacklo_epi16(br, ga), ra = _mm256_unpackhi_epi16(br, ga);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), _mm256_unpacklo_epi32(bg, ra));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + 16), _mm256_unpackhi_epi32(bg, ra));
}
#endif

// ---- Generic forms ------------------------------------------------------------------------

/// mask ? yes : no, lane by lane.
template <class T>
QUILLMERE_LANE T Pick(const T& mask, const T& yes, const T& no) {
  return Or(And(mask, yes), AndNot(mask, no));
}
template <class T>
QUILLMERE_LANE T Clamp(const T& x, const T& lo, const T& hi) {
  return Min(Max(x, lo), hi);
}

// Integer Min and Max after Pick (SSE2 has no 32-bit integer min or max).
QUILLMERE_LANE I32x4 Min(I32x4 x, I32x4 y) { return Pick(CmpLt(x, y), x, y); }
QUILLMERE_LANE I32x4 Max(I32x4 x, I32x4 y) { return Pick(CmpGt(x, y), x, y); }

// Two groups side by side: each operation applied to both.
template <class T>
QUILLMERE_LANE Pair<T> Add(const Pair<T>& x, const Pair<T>& y) {
  return {Add(x.a, y.a), Add(x.b, y.b)};
}
template <class T>
QUILLMERE_LANE Pair<T> Sub(const Pair<T>& x, const Pair<T>& y) {
  return {Sub(x.a, y.a), Sub(x.b, y.b)};
}
template <class T>
QUILLMERE_LANE Pair<T> Mul(const Pair<T>& x, const Pair<T>& y) {
  return {Mul(x.a, y.a), Mul(x.b, y.b)};
}
template <class T>
QUILLMERE_LANE Pair<T> Div(const Pair<T>& x, const Pair<T>& y) {
  return {Div(x.a, y.a), Div(x.b, y.b)};
}
template <class T>
QUILLMERE_LANE Pair<T> Min(const Pair<T>& x, const Pair<T>& y) {
  return {Min(x.a, y.a), Min(x.b, y.b)};
}
template <class T>
QUILLMERE_LANE Pair<T> Max(const Pair<T>& x, const Pair<T>& y) {
  return {Max(x.a, y.a), Max(x.b, y.b)};
}
template <class T>
QUILLMERE_LANE Pair<T> CmpEq(const Pair<T>& x, const Pair<T>& y) {
  return {CmpEq(x.a, y.a), CmpEq(x.b, y.b)};
}
template <class T>
QUILLMERE_LANE Pair<T> CmpNe(const Pair<T>& x, const Pair<T>& y) {
  return {CmpNe(x.a, y.a), CmpNe(x.b, y.b)};
}
template <class T>
QUILLMERE_LANE Pair<T> CmpLt(const Pair<T>& x, const Pair<T>& y) {
  return {CmpLt(x.a, y.a), CmpLt(x.b, y.b)};
}
template <class T>
QUILLMERE_LANE Pair<T> CmpLe(const Pair<T>& x, const Pair<T>& y) {
  return {CmpLe(x.a, y.a), CmpLe(x.b, y.b)};
}
template <class T>
QUILLMERE_LANE Pair<T> CmpGt(const Pair<T>& x, const Pair<T>& y) {
  return {CmpGt(x.a, y.a), CmpGt(x.b, y.b)};
}
template <class T>
QUILLMERE_LANE Pair<T> CmpGe(const Pair<T>& x, const Pair<T>& y) {
  return {CmpGe(x.a, y.a), CmpGe(x.b, y.b)};
}
template <class T>
QUILLMERE_LANE Pair<T> And(const Pair<T>& x, const Pair<T>& y) {
  return {And(x.a, y.a), And(x.b, y.b)};
}
template <class T>
QUILLMERE_LANE Pair<T> Or(const Pair<T>& x, const Pair<T>& y) {
  return {Or(x.a, y.a), Or(x.b, y.b)};
}
template <class T>
QUILLMERE_LANE Pair<T> Xor(const Pair<T>& x, const Pair<T>& y) {
  return {Xor(x.a, y.a), Xor(x.b, y.b)};
}
template <class T>
QUILLMERE_LANE Pair<T> AndNot(const Pair<T>& mask, const Pair<T>& x) {
  return {AndNot(mask.a, x.a), AndNot(mask.b, x.b)};
}
template <class T>
QUILLMERE_LANE Pair<T> Sqrt(const Pair<T>& x) {
  return {Sqrt(x.a), Sqrt(x.b)};
}
template <class T>
QUILLMERE_LANE Pair<T> Abs(const Pair<T>& x) {
  return {Abs(x.a), Abs(x.b)};
}
template <class T>
QUILLMERE_LANE Pair<T> Neg(const Pair<T>& x) {
  return {Neg(x.a), Neg(x.b)};
}
template <class T>
QUILLMERE_LANE Pair<T> IsNumber(const Pair<T>& x) {
  return {IsNumber(x.a), IsNumber(x.b)};
}
template <class T>
QUILLMERE_LANE bool AnyLane(const Pair<T>& mask) {
  return AnyLane(mask.a) || AnyLane(mask.b);
}
template <class T>
QUILLMERE_LANE bool EveryLane(const Pair<T>& mask) {
  return EveryLane(mask.a) && EveryLane(mask.b);
}
template <class T>
QUILLMERE_LANE bool NoLane(const Pair<T>& mask) {
  return NoLane(mask.a) && NoLane(mask.b);
}
QUILLMERE_LANE Pair<F32x4> ToFloat(const Pair<I32x4>& x) { return {ToFloat(x.a), ToFloat(x.b)}; }
QUILLMERE_LANE Pair<I32x4> CastToInt(const Pair<F32x4>& x) {
  return {CastToInt(x.a), CastToInt(x.b)};
}
QUILLMERE_LANE Pair<I32x4> TruncFloatToInt(const Pair<F32x4>& x) {
  return {TruncFloatToInt(x.a), TruncFloatToInt(x.b)};
}
QUILLMERE_LANE Pair<I32x4> RoundToChannel(const Pair<F32x4>& x) {
  return {RoundToChannel(x.a), RoundToChannel(x.b)};
}

#undef QUILLMERE_LANE

}  // namespace lanes
#endif

}  // namespace hostkit
