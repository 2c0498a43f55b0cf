// Image::BlurOfImage: box, soften, Bartlett, sharpen and Gaussian, separable, on the row threads.
//
// Every filter is a chain of one-dimensional passes along rows and then along columns. A pass
// works on a block of lines at once, gathered into a thread's scratch buffer as "lanes": for the
// horizontal pass eight rows × four channels side by side at each x, for the vertical pass a
// band of sixteen columns × four channels at each y (eight in the Gaussian's last bands). The inner
// loops then run over independent lanes, which the compiler vectorises (and which keep the
// recursive filter's chains apart), and one kernel serves both directions. A single fixed-point box
// along columns instead streams the rows in memory order through a small ring
// (VerticalStreamFixed), with the same arithmetic.
//
// The passes are built for each instruction set and run in the one hostkit::ChosenIsa names:
// kScalar without the lane code, kSse2 with it, and kVex compiled for AVX2 where the processor
// has it (the compiler then vectorises the lane loops 256 bits wide; no fused multiply-add, so
// the bytes do not depend on the machine), else as kSse2. The choice is made once per blur, at
// run time rather than by the loader, so sanitizer builds keep every version too.
//
// Cost per pixel does not depend on the size: the box family uses running sums, the Gaussian
// a recursive filter (Deriche's fourth-order approximation: two complex poles per side, run
// causally and anti-causally). Edge repeat is exact for both: running sums read the clamped
// index, and the recursive filter starts from the steady state of a constant signal equal to
// the edge pixel.
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "Isa_pvt.h"
#include "hostkit/Convert.h"
#include "hostkit/Image.h"
#include "hostkit/Isa.h"
#include "hostkit/Lanes.h"
#include "hostkit/Threads.h"

namespace {

using hostkit::Isa;
#if defined(__SSE2__)
using namespace hostkit::lanes;
#endif

// ---- Instruction sets ---------------------------------------------------------------------

// The instantiation of the passes that runs: kVex and kAvx2 are compiled for AVX2, and kVex runs
// as kSse2 on a processor with AVX but not AVX2.
enum class PassTarget { kScalar, kSse2, kAvx2 };

PassTarget ChosenTarget() {
  switch (hostkit::ChosenIsa()) {
    case Isa::kAvx2:
    case Isa::kVex:
      return hostkit::ProcessorHasAvx2() ? PassTarget::kAvx2 : PassTarget::kSse2;
    case Isa::kSse2:
      return PassTarget::kSse2;
    case Isa::kScalar:
      break;
  }
  return PassTarget::kScalar;
}

// Runs one block of a pass, `body` being a lambda templated on the instruction set (always
// inlined, and so is everything it calls per value), in the instantiation for `target`.
template <class Body>
class PassKernel {
 public:
  PassKernel(const Body& body, PassTarget target) : m_body(body), m_target(target) {}
  void operator()(long block) const {
#if defined(__SSE2__)
    if (m_target == PassTarget::kAvx2) return Avx2(m_body, block);
    if (m_target == PassTarget::kSse2) return Sse2(m_body, block);
#endif
    Scalar(m_body, block);
  }

 private:
  static void Scalar(const Body& body, long block) {
    body.template operator()<Isa::kScalar>(block);
  }
#if defined(__SSE2__)
  static void Sse2(const Body& body, long block) { body.template operator()<Isa::kSse2>(block); }
  [[gnu::target("avx2")]] static void Avx2(const Body& body, long block) {
    body.template operator()<Isa::kVex>(block);
  }
#endif

  Body m_body;
  PassTarget m_target;
};

// Runs `body` for blocks 0..count-1 on the row threads in the instantiation for `target`.
template <class Body>
void RunPass(long count, PassTarget target, const Body& body) {
  const PassKernel<Body> kernel(body, target);
  hostkit::ParallelFor(count, [&kernel](long block) { kernel(block); });
}

// ---- Plans ------------------------------------------------------------------------------

// One box of half width k + f: full weight on |i| <= k, weight f on |i| = k + 1. As f goes
// from 0 to 1 the kernel moves smoothly from the box of half width k to that of k + 1.
struct BoxPass {
  long k = 0;
  double f = 0.0;
  double norm = 1.0;  // 1 / (2k + 1 + 2f)
};

BoxPass MakeBox(double halfWidth) {
  BoxPass box;
  box.k = TruncToLong(halfWidth);
  box.f = halfWidth - double(box.k);
  box.norm = 1.0 / (2.0 * double(box.k) + 1.0 + 2.0 * box.f);
  return box;
}

// The recursive Gaussian as two complex one-pole filters per side (Deriche's fourth-order fit):
// causal   w[n] = beta (w[n-1]) + A x[n],            y+[n] = Re w[n]
// anti     v[n] = beta (v[n+1] + A x[n+1]),          y-[n] = Re v[n]
// This rotation ("coupled") form keeps single precision accurate even for poles close to 1
// (large sigma), where the equivalent real second-order recursions lose digits. A is scaled so
// that all four parts together have unit gain (flat stays flat).
struct Pole {
  float ar, ai;            // A
  float br, bi;            // beta
  float causalR, causalI;  // A / (1 - beta): the causal state of a constant 1
  float antiR, antiI;      // A beta / (1 - beta): the anti-causal state of a constant 1
};

struct GaussPlan {
  Pole p[2];
};

// Deriche's fit of the Gaussian as a sum of two damped cosines per side:
// h(x) = sum of (a cos(w x / sigma) + c sin(w x / sigma)) exp(-b x / sigma), x >= 0.
GaussPlan MakeGauss(double sigma) {
  static constexpr double a[2] = {1.680, -0.6803};
  static constexpr double c[2] = {3.735, -0.2598};
  static constexpr double w[2] = {0.6318, 1.997};
  static constexpr double b[2] = {1.783, 1.723};
  std::complex<double> amplitude[2], pole[2];
  double total = 0.0;
  for (int k = 0; k < 2; ++k) {
    amplitude[k] = std::complex<double>(a[k], -c[k]);
    pole[k] = std::exp(std::complex<double>(-b[k], w[k]) / sigma);
    total += (amplitude[k] * (1.0 + pole[k]) / (1.0 - pole[k])).real();
  }
  GaussPlan plan{};
  for (int k = 0; k < 2; ++k) {
    const std::complex<double> A = amplitude[k] / total;
    const std::complex<double> causal = A / (1.0 - pole[k]);
    const std::complex<double> anti = A * pole[k] / (1.0 - pole[k]);
    plan.p[k] = Pole{float(A.real()),       float(A.imag()),      float(pole[k].real()),
                     float(pole[k].imag()), float(causal.real()), float(causal.imag()),
                     float(anti.real()),    float(anti.imag())};
  }
  return plan;
}

// What one axis does.
struct AxisPlan {
  enum Kind { kNone, kBoxes, kGauss } kind = kNone;
  int passes = 0;
  BoxPass box;
  GaussPlan gauss{};
};

// ---- Line kernels -------------------------------------------------------------------------
// `in` and `out` hold n positions of L values each; position i of lane l is at i * L + l. Lanes
// are independent; L is a compile-time constant so the lane loops vectorise. The box family
// works in double precision, whose running sums stay exact to far below a code step at any
// radius; the Gaussian in single precision (see the pole form above). They are inlined into
// each instantiation of the passes, so that the AVX2 one vectorises them 256 bits wide.

template <int L>
[[gnu::always_inline]] inline void BoxLines(const float* in, float* out, long n,
                                            const BoxPass& box) {
  double sum[L];
  const long last = n - 1;
  auto at = [&](long i) __attribute__((always_inline)) { return in + std::clamp(i, 0L, last) * L; };
  // Window [-k, k] around position 0 of the edge-repeated line.
  const long inside = std::min(box.k, last);
  const double left = double(box.k + 1), right = double(box.k - inside);
  for (int l = 0; l < L; ++l) sum[l] = left * in[l] + right * in[last * L + l];
  for (long i = 1; i <= inside; ++i) {
    for (int l = 0; l < L; ++l) sum[l] += in[i * L + l];
  }
  const double f = box.f, norm = box.norm;
  for (long x = 0; x < n; ++x) {
    const float* before = at(x - box.k - 1);
    const float* after = at(x + box.k + 1);
    const float* leaving = at(x - box.k);
    float* o = out + x * L;
    for (int l = 0; l < L; ++l) {
      o[l] = float((sum[l] + f * (double(before[l]) + double(after[l]))) * norm);
      sum[l] += double(after[l]) - double(leaving[l]);
    }
  }
}

// The box in fixed point: values are 16ths of a channel step in int32, so the running sums are
// exact integers (no drift at any length) and the lanes stay four to a vector. Used while
// (2k + 3) × 65535 × 16 fits in 31 bits (k up to 1022); larger boxes take the float kernel.
constexpr int32_t kFixedOne = 16;
constexpr long kMaxFixedHalfWidth = 1022;

template <int L>
[[gnu::always_inline]] inline void BoxLinesFixed(const int32_t* in, int32_t* out, long n,
                                                 const BoxPass& box) {
  int32_t sum[L];
  const long last = n - 1;
  auto at = [&](long i) __attribute__((always_inline)) { return in + std::clamp(i, 0L, last) * L; };
  const long inside = std::min(box.k, last);
  const int32_t left = int32_t(box.k + 1), right = int32_t(box.k - inside);
  for (int l = 0; l < L; ++l) sum[l] = left * in[l] + right * in[last * L + l];
  for (long i = 1; i <= inside; ++i) {
    for (int l = 0; l < L; ++l) sum[l] += in[i * L + l];
  }
  const float f = float(box.f), norm = float(box.norm);
  for (long x = 0; x < n; ++x) {
    const int32_t* before = at(x - box.k - 1);
    const int32_t* after = at(x + box.k + 1);
    const int32_t* leaving = at(x - box.k);
    int32_t* o = out + x * L;
    for (int l = 0; l < L; ++l) {
      // Non-negative and below 2^21, so the conversion is defined.
      o[l] = int32_t((float(sum[l]) + f * float(before[l] + after[l])) * norm + 0.5f);
      sum[l] += after[l] - leaving[l];
    }
  }
}

// The Gaussian's two complex first-order recursions over L lanes: the starts and the steps of
// both directions, shared by GaussLines and GaussSweep so that the two give the same bytes.
template <int L>
struct PolePair {
  float pr[L], pi[L], qr[L], qi[L];
  // The steady state of x repeated to the left (causal) or to the right (anti-causal).
  [[gnu::always_inline]] void Start(const Pole& P, const Pole& Q, const float* x, bool causal) {
    const float pR = causal ? P.causalR : P.antiR, pI = causal ? P.causalI : P.antiI;
    const float qR = causal ? Q.causalR : Q.antiR, qI = causal ? Q.causalI : Q.antiI;
    for (int l = 0; l < L; ++l) {
      pr[l] = pR * x[l];
      pi[l] = pI * x[l];
      qr[l] = qR * x[l];
      qi[l] = qI * x[l];
    }
  }
  // v[i] = beta v[i-1] + A x[i]
  [[gnu::always_inline]] void Causal(const Pole& P, const Pole& Q, const float* x) {
    for (int l = 0; l < L; ++l) {
      const float r1 = P.br * pr[l] - P.bi * pi[l] + P.ar * x[l];
      const float i1 = P.br * pi[l] + P.bi * pr[l] + P.ai * x[l];
      const float r2 = Q.br * qr[l] - Q.bi * qi[l] + Q.ar * x[l];
      const float i2 = Q.br * qi[l] + Q.bi * qr[l] + Q.ai * x[l];
      pr[l] = r1;
      pi[l] = i1;
      qr[l] = r2;
      qi[l] = i2;
    }
  }
  // v[i-1] = beta (v[i] + A x[i])
  [[gnu::always_inline]] void Anti(const Pole& P, const Pole& Q, const float* x) {
    for (int l = 0; l < L; ++l) {
      const float sr1 = pr[l] + P.ar * x[l], si1 = pi[l] + P.ai * x[l];
      const float sr2 = qr[l] + Q.ar * x[l], si2 = qi[l] + Q.ai * x[l];
      pr[l] = P.br * sr1 - P.bi * si1;
      pi[l] = P.br * si1 + P.bi * sr1;
      qr[l] = Q.br * sr2 - Q.bi * si2;
      qi[l] = Q.br * si2 + Q.bi * sr2;
    }
  }
};

// `finished(i, o)` is called with each position i once the way back has finished it (o its
// L values), from the last position to the first.
template <int L, class Finished>
[[gnu::always_inline]] inline void GaussLines(const float* in, float* out, long n,
                                              const GaussPlan& plan, const Finished& finished) {
  const Pole& P = plan.p[0];
  const Pole& Q = plan.p[1];
  PolePair<L> v;
  // Causal, started from the steady state of the first value repeated to the left.
  v.Start(P, Q, in, true);
  for (long i = 0; i < n; ++i) {
    float* o = out + i * L;
    if (i > 0) v.Causal(P, Q, in + i * L);
    for (int l = 0; l < L; ++l) o[l] = v.pr[l] + v.qr[l];
  }
  // Anti-causal, started from the steady state of the last value repeated to the right.
  v.Start(P, Q, in + (n - 1) * L, false);
  for (long i = n - 1; i >= 0; --i) {
    float* o = out + i * L;
    for (int l = 0; l < L; ++l) o[l] += v.pr[l] + v.qr[l];
    finished(i, o);
    if (i == 0) break;
    v.Anti(P, Q, in + i * L);
  }
}

constexpr int kRowLanes = 32;     // horizontal pass: 8 rows × 4 channels
constexpr int kColumnLanes = 64;  // vertical pass: 16 columns × 4 channels (two cache lines)

// Per-thread scratch, grown on demand and kept, so passes do not allocate once warm.
template <typename T>
struct Scratch {
  std::vector<T> a, b;
  void Reserve(size_t values) {
    if (a.size() < values) {
      a.resize(values);
      b.resize(values);
    }
  }
};
template <typename T>
Scratch<T>& ThreadScratch() {
  thread_local Scratch<T> scratch;
  return scratch;
}

// Runs an axis plan over scratch a (input) using b; returns the buffer holding the result.
template <int L>
[[gnu::always_inline]] inline const int32_t* RunPlan(const AxisPlan& plan, int32_t* a, int32_t* b,
                                                     long n) {
  for (int pass = 0; pass < plan.passes; ++pass) {
    BoxLinesFixed<L>(a, b, n, plan.box);
    std::swap(a, b);
  }
  return a;
}
template <int L>
[[gnu::always_inline]] inline const float* RunPlan(const AxisPlan& plan, float* a, float* b,
                                                   long n) {
  if (plan.kind == AxisPlan::kGauss) {
    GaussLines<L>(a, b, n, plan.gauss, [](long, const float*) __attribute__((always_inline)){});
    return b;
  }
  for (int pass = 0; pass < plan.passes; ++pass) {
    BoxLines<L>(a, b, n, plan.box);
    std::swap(a, b);
  }
  return a;
}

struct Flags {
  bool channel[4];  // in Pixel order: blue, green, red, alpha
};

// RoundToChannel over n values (n a multiple of 4), in lanes where the compiler does not
// vectorise the clamped conversion by itself.
template <Isa kIsa>
[[gnu::always_inline]] inline void RoundLanes(const double* in, int32_t* out, int n) {
#if defined(__SSE2__)
  if constexpr (kIsa != Isa::kScalar) {
    for (int i = 0; i < n; i += 4)
      StoreInts(out + i, RoundToChannel(LoadDoubles(in + i), LoadDoubles(in + i + 2)));
    return;
  }
#endif
  for (int i = 0; i < n; ++i) out[i] = RoundToChannel(in[i]);
}
template <Isa kIsa>
[[gnu::always_inline]] inline void RoundLanes(const int32_t* in, int32_t* out, int n) {
  for (int i = 0; i < n; ++i) out[i] = std::clamp((in[i] + kFixedOne / 2) / kFixedOne, 0, 65535);
}
template <Isa kIsa>
[[gnu::always_inline]] inline void RoundLanes(const float* in, int32_t* out, int n) {
#if defined(__SSE2__)
  if constexpr (kIsa != Isa::kScalar) {
    for (int i = 0; i < n; i += 4) StoreInts(out + i, RoundToChannel(LoadFloats(in + i)));
    return;
  }
#endif
  for (int i = 0; i < n; ++i) out[i] = RoundToChannel(in[i]);
}

// One channel step in the lane type.
template <typename T>
constexpr T Unit() {
  return std::is_integral_v<T> ? T(kFixedOne) : T(1);
}

// Whether an instantiation moves the lanes (fixed point or float) eight 16-bit values at a time
// in its gather, rounding and write-back.
template <typename T, Isa kIsa>
constexpr bool kLaneMoves = kIsa != Isa::kScalar &&
                            (std::is_same_v<T, int32_t> || std::is_same_v<T, float>);

#if defined(__SSE2__)
// The fixed-point lanes' gather and write-back, eight 16-bit values at a time: the same
// results as Unit<int32_t>() scaling and RoundLanes (values are 16ths, so (v + 8) / 16 is
// (v + 8) >> 4 wherever the clamp does not decide), then the mask blend of the channels not
// chosen.
static_assert(kFixedOne == 16, "the shifts below assume 16ths");

[[gnu::always_inline]] inline void SpreadFixed(const uint16_t* p, int32_t* first, int32_t* second) {
  const U16x8 v = LoadChannels(p);
  StoreInts(first, ShiftLeft(WidenLow(v), 4));
  StoreInts(second, ShiftLeft(WidenHigh(v), 4));
}

[[gnu::always_inline]] inline U16x8 RoundFixed(const int32_t* first, const int32_t* second) {
  const I32x4 half = Splat<I32x4>(kFixedOne / 2);
  // The sums are never negative.
  return PackNonNegative(ShiftRight(Add(LoadInts(first), half), 4),
                         ShiftRight(Add(LoadInts(second), half), 4));
}

[[gnu::always_inline]] inline void BlendStore(uint16_t* out, const uint16_t* source, U16x8 blurred,
                                              U16x8 keep) {
  StoreChannels(out, Pick(keep, LoadChannels(source), blurred));
}

// The float lanes' gather and write-back, eight 16-bit values at a time: float(v) (exact), and
// RoundToChannel (whose results, 0..65535, pack unchanged) before the same blend.
[[gnu::always_inline]] inline void SpreadFloat(const uint16_t* p, float* first, float* second) {
  const U16x8 v = LoadChannels(p);
  StoreFloats(first, ToFloat(WidenLow(v)));
  StoreFloats(second, ToFloat(WidenHigh(v)));
}

[[gnu::always_inline]] inline U16x8 RoundFloat(const float* first, const float* second) {
  return PackNonNegative(RoundToChannel(LoadFloats(first)), RoundToChannel(LoadFloats(second)));
}

// Both lane types' forms, chosen by the type.
[[gnu::always_inline]] inline void Spread(const uint16_t* p, int32_t* first, int32_t* second) {
  SpreadFixed(p, first, second);
}
[[gnu::always_inline]] inline void Spread(const uint16_t* p, float* first, float* second) {
  SpreadFloat(p, first, second);
}
[[gnu::always_inline]] inline U16x8 Round(const int32_t* first, const int32_t* second) {
  return RoundFixed(first, second);
}
[[gnu::always_inline]] inline U16x8 Round(const float* first, const float* second) {
  return RoundFloat(first, second);
}
#endif

// Filters rows [y0, y0 + count) of `in` along x into `out` (which may be `in`); channels not
// chosen are copied.
template <typename T, Isa kIsa>
[[gnu::always_inline]] inline void HorizontalBlock(const Image& in, Image& out, int32_t y0,
                                                   int count, const AxisPlan& plan,
                                                   const Flags& flags) {
  constexpr int L = kRowLanes;
  const long n = in.Width();
  Scratch<T>& s = ThreadScratch<T>();
  s.Reserve(size_t(n) * L);
  T* a = s.a.data();
  for (int r = 0; r < L / 4; ++r) {
    if (r < count) {
      const uint16_t* row = in.Row(y0 + r);
      long x = 0;
#if defined(__SSE2__)
      if constexpr (kLaneMoves<T, kIsa>) {
        for (; x + 2 <= n; x += 2) Spread(row + x * 4, a + x * L + r * 4, a + (x + 1) * L + r * 4);
      }
#endif
      for (; x < n; ++x) {
        for (int c = 0; c < 4; ++c) a[x * L + r * 4 + c] = T(row[x * 4 + c]) * Unit<T>();
      }
    } else {
      for (long x = 0; x < n; ++x) {
        for (int c = 0; c < 4; ++c) a[x * L + r * 4 + c] = T(0);
      }
    }
  }
  // With every channel chosen the source is not read again: its rows have left the cache by
  // now, and at 15 threads reading them back cost more than the blend.
  [[maybe_unused]] const bool every =
      flags.channel[0] && flags.channel[1] && flags.channel[2] && flags.channel[3];
#if defined(__SSE2__)
  if constexpr (kLaneMoves<T, kIsa> && std::is_same_v<T, float>) {
    if (every && plan.kind == AxisPlan::kGauss) {
      // Each pair of positions is rounded and written as soon as the way back has finished
      // it, while it is still in L1, rather than in a pass over the whole line afterwards:
      // the same values and rounding as the write-back below.
      uint16_t* rows[L / 4];
      for (int r = 0; r < count; ++r)
        rows[r] = &out == &in ? out.Row(y0 + r) : out.OverwriteRow(y0 + r);
      const auto write = [&](long x, const float* o) __attribute__((always_inline)) {
        if (x % 2 == 0 && x + 1 < n) {
          for (int r = 0; r < count; ++r)
            StoreChannels(rows[r] + x * 4, Round(o + r * 4, o + L + r * 4));
        } else if (x == n - 1 && n % 2 == 1) {
          // The last position of an odd width, alone.
          for (int r = 0; r < count; ++r) {
            int32_t blurred[4];
            RoundLanes<kIsa>(o + r * 4, blurred, 4);
            for (int c = 0; c < 4; ++c) rows[r][x * 4 + c] = uint16_t(blurred[c]);
          }
        }
      };
      GaussLines<L>(a, s.b.data(), n, plan.gauss, write);
      return;
    }
  }
#endif
  const T* result = RunPlan<L>(plan, a, s.b.data(), n);
  // Channels not chosen keep their bits: a mask blend, so the loop stays branch-free.
  uint16_t keep[4];
  for (int c = 0; c < 4; ++c) keep[c] = flags.channel[c] ? 0 : 0xffff;
  for (int r = 0; r < count; ++r) {
    const uint16_t* source = in.Row(y0 + r);
    uint16_t* row = &out == &in ? out.Row(y0 + r) : out.OverwriteRow(y0 + r);
    long x = 0;
#if defined(__SSE2__)
    if constexpr (kLaneMoves<T, kIsa>) {
      if (every) {
        for (; x + 2 <= n; x += 2)
          StoreChannels(row + x * 4, Round(result + x * L + r * 4, result + (x + 1) * L + r * 4));
      } else {
        const U16x8 keepMask = ChannelMask<U16x8>(keep[0], keep[1], keep[2], keep[3]);
        for (; x + 2 <= n; x += 2) {
          BlendStore(row + x * 4, source + x * 4,
                     Round(result + x * L + r * 4, result + (x + 1) * L + r * 4), keepMask);
        }
      }
    }
#endif
    for (; x < n; ++x) {
      int32_t blurred[4];
      RoundLanes<kIsa>(result + x * L + r * 4, blurred, 4);
      for (int c = 0; c < 4; ++c) {
        row[x * 4 + c] = uint16_t((source[x * 4 + c] & keep[c]) | (blurred[c] & ~keep[c]));
      }
    }
  }
}

// Filters columns [x0, x0 + count) of `in` along y into `out` (which may be `in`); channels
// not chosen are copied.
template <typename T, Isa kIsa>
[[gnu::always_inline]] inline void VerticalBlock(const Image& in, Image& out, int32_t x0, int count,
                                                 const AxisPlan& plan, const Flags& flags) {
  constexpr int L = kColumnLanes;
  const long n = in.Height();
  const int used = count * 4;
  Scratch<T>& s = ThreadScratch<T>();
  s.Reserve(size_t(n) * L);
  T* a = s.a.data();
  // The band's rows are a page apart, beyond what the hardware prefetcher follows.
  constexpr long kAhead = 16;
  for (long y = 0; y < n; ++y) {
    if (y + kAhead < n) __builtin_prefetch(in.Row(int32_t(y + kAhead)) + size_t(x0) * 4);
    const uint16_t* p = in.Row(int32_t(y)) + size_t(x0) * 4;
    T* d = a + y * L;
    if (used == L) {
#if defined(__SSE2__)
      if constexpr (kLaneMoves<T, kIsa>) {
        for (int l = 0; l < L; l += 8) Spread(p + l, d + l, d + l + 4);
        continue;
      }
#endif
      for (int l = 0; l < L; ++l) d[l] = T(p[l]) * Unit<T>();
    } else {
      for (int l = 0; l < L; ++l) d[l] = l < used ? T(p[l]) * Unit<T>() : T(0);
    }
  }
  const T* result = RunPlan<L>(plan, a, s.b.data(), n);
  // Channels not chosen (and lanes past the image's right edge) keep their bits: a mask
  // blend, so the loop stays branch-free.
  uint16_t keep[L];
  for (int l = 0; l < L; ++l) keep[l] = flags.channel[l & 3] ? 0 : 0xffff;
  for (long y = 0; y < n; ++y) {
    if (y + kAhead < n) __builtin_prefetch(in.Row(int32_t(y + kAhead)) + size_t(x0) * 4);
    const uint16_t* s = in.Row(int32_t(y)) + size_t(x0) * 4;
    // Into a new image every band writes its own columns of every row: no row is cleared.
    uint16_t* p =
        (&out == &in ? out.Row(int32_t(y)) : out.OverwriteRow(int32_t(y))) + size_t(x0) * 4;
    const T* d = result + y * L;
    int32_t blurred[L];
#if defined(__SSE2__)
    if constexpr (kLaneMoves<T, kIsa>) {
      if (used == L) {
        const U16x8 keepMask = ChannelMask<U16x8>(keep[0], keep[1], keep[2], keep[3]);
        for (int l = 0; l < L; l += 8) BlendStore(p + l, s + l, Round(d + l, d + l + 4), keepMask);
        continue;
      }
    }
#endif
    if (used == L) {
      RoundLanes<kIsa>(d, blurred, L);
      for (int l = 0; l < L; ++l) p[l] = uint16_t((s[l] & keep[l]) | (blurred[l] & ~keep[l]));
    } else {
      RoundLanes<kIsa>(d, blurred, used);
      for (int l = 0; l < used; ++l) p[l] = uint16_t((s[l] & keep[l]) | (blurred[l] & ~keep[l]));
    }
  }
}

// One row step of the fixed-point box over a band's lanes: exactly BoxLinesFixed's arithmetic.
[[gnu::always_inline]] inline void BoxStepFixed(const int32_t* before, const int32_t* after,
                                                const int32_t* leaving, int32_t* sum, int32_t* o,
                                                int lanes, float f, float norm) {
  for (int l = 0; l < lanes; ++l) {
    o[l] = int32_t((float(sum[l]) + f * float(before[l] + after[l])) * norm + 0.5f);
    sum[l] += after[l] - leaving[l];
  }
}

constexpr int kStreamColumns = 16;  // band width: enough bands to spread over the row threads
constexpr long kMaxStreamHalfWidth = 512;  // ring of 2k + 3 rows stays small

// A single fixed-point box along columns [x0, x0 + count), reading the rows top to bottom
// (the order memory is laid out in) instead of gathering the band: the rows in the window are
// kept converted in a ring of 2k + 3, which also lets `out` be `in`. Needs k + 1 < height.
template <Isa kIsa>
[[gnu::always_inline]] inline void VerticalStreamFixed(const Image& in, Image& out, int32_t x0,
                                                       int count, const BoxPass& box,
                                                       const Flags& flags) {
  const int lanes = count * 4;
  const long n = in.Height(), last = n - 1, k = box.k;
  const long ringRows = 2 * k + 3;
  Scratch<int32_t>& s = ThreadScratch<int32_t>();
  s.Reserve(size_t(ringRows + 2) * size_t(lanes));
  int32_t* ring = s.a.data();
  int32_t* sum = s.b.data();
  int32_t* o = sum + lanes;
  auto slot = [&](long i) __attribute__((always_inline)) {
    return ring + (std::clamp(i, 0L, last) % ringRows) * lanes;
  };
  long next = 0;  // next row to convert into the ring
  // A plain loop, which the compiler vectorises: as fast as SpreadFixed with AVX2, and twice as
  // fast with SSE2 alone (measured on the 1920 x 1080 box of bench_services).
  auto load = [&](long i) __attribute__((always_inline)) {
    const uint16_t* p = in.Row(int32_t(i)) + size_t(x0) * 4;
    int32_t* d = ring + (i % ringRows) * lanes;
    for (int l = 0; l < lanes; ++l) d[l] = int32_t(p[l]) * kFixedOne;
  };
  for (; next <= k; ++next) load(next);
  const int32_t left = int32_t(k + 1);
  for (int l = 0; l < lanes; ++l) sum[l] = left * ring[l];
  for (long i = 1; i <= k; ++i) {
    for (int l = 0; l < lanes; ++l) sum[l] += ring[i * lanes + l];
  }
  uint16_t keep[4];
  for (int c = 0; c < 4; ++c) keep[c] = flags.channel[c] ? 0 : 0xffff;
#if defined(__SSE2__)
  const U16x8 keepMask = ChannelMask<U16x8>(keep[0], keep[1], keep[2], keep[3]);
#endif
  const float f = float(box.f), norm = float(box.norm);
  for (long x = 0; x < n; ++x) {
    for (; next <= std::min(x + k + 1, last); ++next) load(next);
    BoxStepFixed(slot(x - k - 1), slot(x + k + 1), slot(x - k), sum, o, lanes, f, norm);
    const uint16_t* source = in.Row(int32_t(x)) + size_t(x0) * 4;
    uint16_t* p =
        (&out == &in ? out.Row(int32_t(x)) : out.OverwriteRow(int32_t(x))) + size_t(x0) * 4;
    int l = 0;
#if defined(__SSE2__)
    if constexpr (kIsa != Isa::kScalar) {
      for (; l + 8 <= lanes; l += 8)
        BlendStore(p + l, source + l, RoundFixed(o + l, o + l + 4), keepMask);
    }
#endif
    for (; l < lanes; l += 4) {
      int32_t blurred[4];
      RoundLanes<kIsa>(o + l, blurred, 4);
      for (int c = 0; c < 4; ++c)
        p[l + c] = uint16_t((source[l + c] & keep[c]) | (blurred[c] & ~keep[c]));
    }
  }
}

// ---- The Gaussian in one sweep per direction ------------------------------------------------
// GaussLines needs the whole line of lanes gathered and a second line for its output, which for
// a band of columns (two of 1080 x 64 floats) is more than a core's L2 holds. GaussSweep
// gathers a few positions at a time into a buffer that stays in L1, keeps only the causal sums
// for the whole line, and gathers again on the way back, where each finished chunk is rounded
// and written at once. The arithmetic is GaussLines's, operation for operation, so the bytes are
// the same. Along columns it is faster at every thread count; along rows it was faster on one
// thread but slower on 4 and 8 (1920 x 1080, bench_services), so rows keep HorizontalBlock.
constexpr long kSweepChunk = 16;  // positions gathered at a time

// `load(i0, m, x, forward)` fills x with positions [i0, i0 + m) (m <= kSweepChunk), `forward`
// telling which way the sweep goes (for prefetching); `store(i0, m, values)` writes them out.
// `line` holds n positions of L lanes.
template <int L, class Load, class Store>
[[gnu::always_inline]] inline void GaussSweep(long n, const GaussPlan& plan, float* line,
                                              const Load& load, const Store& store) {
  // Copies, so that the stores into the line cannot alias them and the lane loops vectorise.
  const Pole P = plan.p[0];
  const Pole Q = plan.p[1];
  alignas(64) float x[kSweepChunk * L];
  PolePair<L> v;
  // Causal, started from the steady state of the first value repeated to the left.
  for (long i0 = 0; i0 < n; i0 += kSweepChunk) {
    const long m = std::min(kSweepChunk, n - i0);
    load(i0, m, x, true);
    long j = 0;
    if (i0 == 0) {
      v.Start(P, Q, x, true);
      for (int l = 0; l < L; ++l) line[l] = v.pr[l] + v.qr[l];
      j = 1;
    }
    for (; j < m; ++j) {
      float* o = line + (i0 + j) * L;
      v.Causal(P, Q, x + j * L);
      for (int l = 0; l < L; ++l) o[l] = v.pr[l] + v.qr[l];
    }
  }
  // Anti-causal, started from the steady state of the last value repeated to the right.
  const long lastChunk = (n - 1) / kSweepChunk * kSweepChunk;
  for (long i0 = lastChunk; i0 >= 0; i0 -= kSweepChunk) {
    const long m = std::min(kSweepChunk, n - i0);
    load(i0, m, x, false);
    if (i0 == lastChunk) v.Start(P, Q, x + (m - 1) * L, false);
    for (long j = m - 1; j >= 0; --j) {
      float* o = line + (i0 + j) * L;
      for (int l = 0; l < L; ++l) o[l] += v.pr[l] + v.qr[l];
      if (i0 + j == 0) break;
      v.Anti(P, Q, x + j * L);
    }
    store(i0, m, line + i0 * L);
  }
}

// Per thread, grown on demand and kept: the causal sums of one line of lanes, and the band's
// values packed.
struct SweepScratch {
  std::vector<float> line;
  std::vector<uint16_t> band;
};
SweepScratch& ThreadSweepScratch(size_t values) {
  thread_local SweepScratch scratch;
  if (scratch.line.size() < values) scratch.line.resize(values);
  if (scratch.band.size() < values) scratch.band.resize(values);
  return scratch;
}

constexpr int kSweepColumnLanes = 64;  // 16 columns × 4 channels

// The Gaussian along y over columns [x0, x0 + count) of `in` into `out` (which may be `in`);
// channels not chosen are copied. The causal sweep reads the band from the image once and
// keeps a packed copy of it: the band's rows are a row stride apart, a multiple of 1 KiB for
// most widths, so in the image they fall into a few cache sets and would not stay cached for
// the way back.
template <Isa kIsa, int L>
[[gnu::always_inline]] inline void GaussColumnBlock(const Image& in, Image& out, int32_t x0,
                                                    int count, const GaussPlan& plan,
                                                    const Flags& flags) {
  const long n = in.Height();
  const int used = count * 4;
  const size_t first = size_t(x0) * 4;
  uint16_t keep[L];
  for (int l = 0; l < L; ++l) keep[l] = flags.channel[l & 3] ? 0 : 0xffff;
  SweepScratch& scratch = ThreadSweepScratch(size_t(n) * L);
  uint16_t* band = scratch.band.data();
  // Into a new image every band writes its own columns of every row: no row is cleared.
  const auto target = [&](long y) __attribute__((always_inline)) {
    return (&out == &in ? out.Row(int32_t(y)) : out.OverwriteRow(int32_t(y))) + first;
  };
  // The band's rows are too far apart for the hardware prefetcher: the rows of the next chunk
  // are fetched while this one is worked on, every cache line of each, on the way down to be
  // read and on the way back up to be written.
  static_assert(L % 32 == 0, "a band row is whole cache lines");
  const auto fetch = [&](const uint16_t* p, bool write) __attribute__((always_inline)) {
    for (int l = 0; l < L; l += 32) {
      if (write)
        __builtin_prefetch(p + l, 1);
      else
        __builtin_prefetch(p + l);
    }
  };
  const auto load = [&](long i0, long m, float* x, bool forward) __attribute__((always_inline)) {
    for (long j = 0; j < m; ++j) {
      uint16_t* b = band + (i0 + j) * L;
      if (!forward && i0 >= kSweepChunk) fetch(target(i0 - kSweepChunk + j), true);
      if (forward) {
        if (i0 + kSweepChunk + j < n) fetch(in.Row(int32_t(i0 + kSweepChunk + j)) + first, false);
        const uint16_t* p = in.Row(int32_t(i0 + j)) + first;
        if (used == L) {
          std::memcpy(b, p, sizeof(uint16_t) * L);
        } else {
          for (int l = 0; l < L; ++l) b[l] = l < used ? p[l] : 0;
        }
      }
      float* d = x + j * L;
#if defined(__SSE2__)
      if constexpr (kIsa != Isa::kScalar) {
        for (int l = 0; l < L; l += 8) SpreadFloat(b + l, d + l, d + l + 4);
        continue;
      }
#endif
      for (int l = 0; l < L; ++l) d[l] = float(b[l]);
    }
  };
  const auto store = [&](long i0, long m, const float* values) __attribute__((always_inline)) {
    for (long j = 0; j < m; ++j) {
      const int32_t y = int32_t(i0 + j);
      const uint16_t* s = band + (i0 + j) * L;
      uint16_t* p = target(y);
      const float* d = values + j * L;
#if defined(__SSE2__)
      if constexpr (kIsa != Isa::kScalar) {
        if (used == L) {
          const U16x8 keepMask = ChannelMask<U16x8>(keep[0], keep[1], keep[2], keep[3]);
          for (int l = 0; l < L; l += 8)
            BlendStore(p + l, s + l, RoundFloat(d + l, d + l + 4), keepMask);
          continue;
        }
      }
#endif
      int32_t blurred[L];
      RoundLanes<kIsa>(d, blurred, used);
      for (int l = 0; l < used; ++l) p[l] = uint16_t((s[l] & keep[l]) | (blurred[l] & ~keep[l]));
    }
  };
  GaussSweep<L>(n, plan, scratch.line.data(), load, store);
}

// Runs the two axes from `source` into `result`, which the first pass run fills completely.
template <typename T>
void RunAxes(const Image& source, Image& result, const AxisPlan& xPlan, const AxisPlan& yPlan,
             const Flags& flags) {
  const int32_t width = source.Width(), height = source.Height();
  const PassTarget target = ChosenTarget();
  const Image* from = &source;
  if constexpr (std::is_same_v<T, float>) {
  }
  if (xPlan.kind != AxisPlan::kNone) {
    constexpr int rows = kRowLanes / 4;
    RunPass((height + rows - 1) / rows,
            target, [&]<Isa kIsa>(long block) __attribute__((always_inline)) {
              const int32_t y0 = int32_t(block * rows);
              HorizontalBlock<T, kIsa>(source, result, y0, std::min(rows, height - y0), xPlan,
                                       flags);
            });
    from = &result;
  }
  if (yPlan.kind == AxisPlan::kNone) return;
  if constexpr (std::is_same_v<T, int32_t>) {
    if (yPlan.passes == 1 && yPlan.box.k <= kMaxStreamHalfWidth && yPlan.box.k + 1 < height) {
      RunPass((width + kStreamColumns - 1) / kStreamColumns,
              target, [&]<Isa kIsa>(long block) __attribute__((always_inline)) {
                const int32_t x0 = int32_t(block * kStreamColumns);
                VerticalStreamFixed<kIsa>(*from, result, x0, std::min(kStreamColumns, width - x0),
                                          yPlan.box, flags);
              });
      return;
    }
  }
  if constexpr (std::is_same_v<T, float>) {
    if (yPlan.kind == AxisPlan::kGauss) {
      // Bands are handed out left to right, so the last ones are what the threads finish on.
      // The columns of as many wide bands as there are threads go in bands of half the width
      // (which cost the same per column), so that the threads finish within half a wide
      // band of each other rather than a whole one: at 15 threads a thread that is held up
      // no longer leaves the others a whole band to wait for.
      constexpr int wide = kSweepColumnLanes / 4, narrow = wide / 2;
      const int32_t narrowColumns = hostkit::ThreadCount() * wide;
      const int32_t narrowFrom = std::max(0, width - narrowColumns) / wide * wide;
      const long wideBands = narrowFrom / wide;
      const long bands = wideBands + (width - narrowFrom + narrow - 1) / narrow;
      RunPass(
          bands, target, [&]<Isa kIsa>(long band) __attribute__((always_inline)) {
            if (band < wideBands) {
              const int32_t x0 = int32_t(band * wide);
              GaussColumnBlock<kIsa, kSweepColumnLanes>(*from, result, x0, wide, yPlan.gauss,
                                                        flags);
            } else {
              const int32_t x0 = narrowFrom + int32_t(band - wideBands) * narrow;
              GaussColumnBlock<kIsa, kSweepColumnLanes / 2>(
                  *from, result, x0, std::min(narrow, width - x0), yPlan.gauss, flags);
            }
          });
      return;
    }
  }
  constexpr int columns = kColumnLanes / 4;
  RunPass((width + columns - 1) / columns,
          target, [&]<Isa kIsa>(long block) __attribute__((always_inline)) {
            const int32_t x0 = int32_t(block * columns);
            VerticalBlock<T, kIsa>(*from, result, x0, std::min(columns, width - x0), yPlan, flags);
          });
}

// A size in pixels: non-finite or negative sizes leave the axis alone, and sizes are capped
// where a larger one could no longer change the result visibly but would cost precision.
double PixelSize(double size, long lineLength) {
  if (!std::isfinite(size) || size <= 0.0) return 0.0;
  return std::min(size, 4.0 * double(std::max(lineLength, 4L)));
}

AxisPlan MakePlan(int32_t filter, double size) {
  AxisPlan plan;
  if (size <= 0.0) return plan;
  switch (filter) {
    case BLUR_Box:
      plan.kind = AxisPlan::kBoxes;
      plan.passes = 1;
      plan.box = MakeBox(size);
      break;
    case BLUR_Soften:
      plan.kind = AxisPlan::kBoxes;
      plan.passes = 3;
      plan.box = MakeBox(size / 3.0);
      break;
    case BLUR_Bartlett:
      plan.kind = AxisPlan::kBoxes;
      plan.passes = 2;
      plan.box = MakeBox(size / 2.0);
      break;
    case BLUR_Sharpen:
    case BLUR_Gaussian:
      // Below a thousandth of a pixel the neighbours' weights are 0 in any precision; the
      // poles' exponents would overflow long before.
      if (size < 1e-3) break;
      plan.kind = AxisPlan::kGauss;
      plan.gauss = MakeGauss(size);
      break;
    default:
      break;
  }
  return plan;
}

}  // namespace

Image* Image::BlurOfImage(int32_t filter, int32_t red, int32_t green, int32_t blue, int32_t alpha,
                          double xSize, double ySize, double xScale, double yScale) const {
  const Flags flags{{blue != 0, green != 0, red != 0, alpha != 0}};
  const bool anyChannel =
      flags.channel[0] || flags.channel[1] || flags.channel[2] || flags.channel[3];
  if (!anyChannel || filter < BLUR_Box || filter > BLUR_Gaussian || m_width == 0 || m_height == 0) {
    return CopyOfImage();
  }
  // Both sizes are fractions of the width; a pixel is YAspect / XAspect as tall as it is wide
  // on screen, so the vertical size in pixels is divided by that to blur round.
  double pixelShape = XAspect / YAspect;
  if (!std::isfinite(pixelShape) || pixelShape <= 0.0) pixelShape = 1.0;
  const double xPixels = PixelSize(xSize * xScale * double(m_width), m_width);
  const double yPixels = PixelSize(ySize * yScale * double(m_width) * pixelShape, m_height);
  const AxisPlan xPlan = MakePlan(filter, xPixels);
  const AxisPlan yPlan = MakePlan(filter, yPixels);
  if (xPlan.kind == AxisPlan::kNone && yPlan.kind == AxisPlan::kNone) return CopyOfImage();

  // Every pixel of the result is written by the first pass, on the row threads.
  // Held until it is returned: a pass that throws (a thread's scratch buffer that cannot be
  // had) frees it.
  std::unique_ptr<Image, void (*)(Image*)> result(NewImage(IMG_Template, this, TAG_DONE),
                                                  &DeleteImage);
  const auto fixed = [](const AxisPlan& plan) {
    return plan.kind != AxisPlan::kGauss && plan.box.k <= kMaxFixedHalfWidth;
  };
  if (fixed(xPlan) && fixed(yPlan)) {
    RunAxes<int32_t>(*this, *result, xPlan, yPlan, flags);
  } else {
    RunAxes<float>(*this, *result, xPlan, yPlan, flags);
  }
  if (filter == BLUR_Sharpen) {
    // Unsharp mask of amount 1: the image plus its difference from the blurred image.
    hostkit::ParallelFor(m_height, [&](long y) {
      const uint16_t* in = Row(int32_t(y));
      uint16_t* out = result->Row(int32_t(y));
      for (int32_t i = 0; i < m_width * 4; ++i) {
        if (flags.channel[i & 3]) out[i] = ClampChannel(2 * int32_t(in[i]) - int32_t(out[i]));
      }
    });
  }
  return result.release();
}
