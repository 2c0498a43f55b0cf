// atan2 in single precision, our own, in one-pixel and in lane form: the two give the same bits
// for every pair of floats, on every instruction set, and both are within one unit in the last
// place of the library's atan2f (the formula and its error bound: docs/generators.md, "The
// light's angle").
//
// The arguments are widened to double, where every step below is exact or rounded once at
// about 2^-53: with a = |y|, b = |x|, n = min(a, b), d = max(a, b), the ratio n ÷ d in 0..1
// is folded to s = (n − d) ÷ (n + d) above tan(π/8) (adding π/4), so that |s| ≤ tan(π/8);
// atan(s) = s + s·z·P(z), z = s², with P of degree 8 fitted to within 4·10^-15 (relative) on
// that range; then π/2 − r where a > b, π − r where x's sign is set, and y's sign. The one
// rounding to single precision at the end makes the result the correctly rounded atan2 but
// for values within about 10^-14 (relative) of halfway between two floats.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#include "hostkit/Lanes.h"

namespace fw {

namespace atan2_detail {

// P(z) = c0 + c1·z + ... + c8·z⁸.
constexpr double kC[9] = {-0.3333333333333093, 0.19999999997724888,  -0.14285713930378566,
                          0.11111089649211055, -0.09090255952690657, 0.07681045202742948,
                          -0.0655090730756309, 0.05168834935919362,  -0.02723288406057488};
constexpr double kTanEighthPi = 0.41421356237309503;
// kHuge lies beyond every float, kTiny below every float but 0.
constexpr double kHuge = 1e300, kTiny = 1e-300;
constexpr double kQuarterPi = 0.7853981633974483, kHalfPi = 1.5707963267948966,
                 kPi = 3.141592653589793;

// P(z) in pairs of terms (Estrin's order), whose short dependency chains keep the vector
// units busy: ((c0 + c1·z) + (c2 + c3·z)·z²) + ((c4 + c5·z) + (c6 + c7·z)·z²)·z⁴ + c8·z⁸.
[[gnu::always_inline]] inline double Polynomial(double z) {
  const double z2 = z * z, z4 = z2 * z2, z8 = z4 * z4;
  const double q0 = kC[0] + kC[1] * z, q1 = kC[2] + kC[3] * z;
  const double q2 = kC[4] + kC[5] * z, q3 = kC[6] + kC[7] * z;
  const double r0 = q0 + q1 * z2, r1 = q2 + q3 * z2;
  return (r0 + r1 * z4) + kC[8] * z8;
}

#if defined(__SSE2__)
// Polynomial on two lanes, step for step.
[[gnu::always_inline]] inline hostkit::lanes::F64x2 Polynomial(hostkit::lanes::F64x2 z) {
  using namespace hostkit::lanes;
  const auto c = [](int k) __attribute__((always_inline)) { return Splat<F64x2>(kC[k]); };
  const F64x2 z2 = Mul(z, z), z4 = Mul(z2, z2), z8 = Mul(z4, z4);
  const F64x2 q0 = Add(c(0), Mul(c(1), z)), q1 = Add(c(2), Mul(c(3), z));
  const F64x2 q2 = Add(c(4), Mul(c(5), z)), q3 = Add(c(6), Mul(c(7), z));
  const F64x2 r0 = Add(q0, Mul(q1, z2)), r1 = Add(q2, Mul(q3, z2));
  return Add(Add(r0, Mul(r1, z4)), Mul(c(8), z8));
}
#endif

}  // namespace atan2_detail

/// atan2(y, x) in single precision (see above). NaN in either argument gives the NaN whose bits
/// are all set; zeros and infinities give the library's values (atan2(±0, −0) = ±π,
/// atan2(±∞, ±∞) = ±π/4, ±3π/4).
[[gnu::always_inline]] inline float Atan2(float y, float x) {
  using namespace atan2_detail;
  if (x != x || y != y) return std::bit_cast<float>(~uint32_t(0));
  const double a = std::fabs(double(y)), b = std::fabs(double(x));
  // Infinite sides are held to a huge finite value: beside a finite side the ratio is then
  // (as near as makes no difference) 0, and two infinite sides have the ratio 1. A ratio 0 ÷ 0
  // divides by a tiny value instead.
  double n = a < b ? a : b, d = a > b ? a : b;
  n = n < kHuge ? n : kHuge;
  d = d < kHuge ? d : kHuge;
  const bool folded = n > kTanEighthPi * d;
  // n − 0 and d + 0 are n and d: the fold adds what it needs without a select.
  const double num = n - (folded ? d : 0.0);
  double den = d + (folded ? n : 0.0);
  den = den > kTiny ? den : kTiny;
  const double s = num / den, z = s * s;
  const double p = Polynomial(z);
  double r = (folded ? kQuarterPi : 0.0) + (s + s * z * p);
  r = a > b ? kHalfPi - r : r;
  r = std::signbit(x) ? kPi - r : r;
  return std::copysign(float(r), y);
}

#if defined(__SSE2__)
/// Atan2 on four lanes: the same operations in the same order, so the same bits.
[[gnu::always_inline]] inline hostkit::lanes::F32x4 Atan2(hostkit::lanes::F32x4 y,
                                                          hostkit::lanes::F32x4 x) {
  using namespace hostkit::lanes;
  using namespace atan2_detail;
  const auto half = [](F64x2 yd, F64x2 xd) __attribute__((always_inline)) {
    const F64x2 a = Abs(yd), b = Abs(xd), huge = Splat<F64x2>(kHuge);
    const F64x2 n = Min(Min(a, b), huge), d = Min(Max(a, b), huge);
    const F64x2 folded = CmpGt(n, Mul(Splat<F64x2>(kTanEighthPi), d));
    const F64x2 num = Sub(n, And(folded, d));
    const F64x2 den = Max(Add(d, And(folded, n)), Splat<F64x2>(kTiny));
    const F64x2 s = Div(num, den), z = Mul(s, s);
    const F64x2 p = Polynomial(z);
    F64x2 r = Add(And(folded, Splat<F64x2>(kQuarterPi)), Add(s, Mul(Mul(s, z), p)));
    r = Pick(CmpGt(a, b), Sub(Splat<F64x2>(kHalfPi), r), r);
    return Pick(SignSet(xd), Sub(Splat<F64x2>(kPi), r), r);
  };
  const F32x4 r = NarrowToFloat(half(WidenLow(y), WidenLow(x)), half(WidenHigh(y), WidenHigh(x)));
  // r is +0 or above, so one Or gives it y's sign, and another sets every bit (a NaN) where
  // an argument is NaN.
  return Or(Or(r, And(Splat<F32x4>(-0.0f), y)), Or(CmpNe(x, x), CmpNe(y, y)));
}
#endif

}  // namespace fw
