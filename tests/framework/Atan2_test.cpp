// Our single-precision atan2: the one-pixel and lane forms give the same bits in every
// instruction set's instantiation, agree with the library's atan2f to within one unit in the
// last place and with the exact angle rounded to single precision, and keep the library's
// values at zeros and infinities.
#include "framework/Atan2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {

using hostkit::Isa;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

uint32_t Bits(float f) {
  uint32_t b;
  std::memcpy(&b, &f, sizeof b);
  return b;
}

// The distance in units in the last place between two finite floats of one sign (or zeros).
int64_t UlpsApart(float a, float b) {
  const auto ordered = [](float f) {
    const int64_t b = Bits(f) & 0x7fffffffu;
    return std::signbit(f) ? -b : b;
  };
  return std::llabs(ordered(a) - ordered(b));
}

// Pairs (y, x): the corners, random pairs of every size, and the rays of Gradient's light, whose
// angle is atan2(√((1 + c)(1 − c)), c) for a cosine c in −1..1.
struct Pairs {
  std::vector<float> y, x;
  void Add(float yy, float xx) {
    y.push_back(yy);
    x.push_back(xx);
  }
};

Pairs Corners() {
  const float values[] = {0.0f,   -0.0f,           1.0f,   -1.0f,      kInf,     -kInf,
                          1e-45f, -1e-45f,         3e38f,  -3e38f,     0.41421f, 0.41422f,
                          0.5f,   1.17549435e-38f, 1e-20f, 2.4142135f, kNaN};
  Pairs p;
  for (float y : values)
    for (float x : values) p.Add(y, x);
  return p;
}

Pairs Random(size_t count) {
  std::mt19937 rng(17);
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  std::uniform_int_distribution<int> exponent(-60, 60);
  Pairs p;
  for (size_t i = 0; i < count; ++i)
    p.Add(std::ldexp(unit(rng), exponent(rng)), std::ldexp(unit(rng), exponent(rng)));
  return p;
}

Pairs Rays(size_t count) {
  Pairs p;
  std::mt19937 rng(23);
  std::uniform_real_distribution<float> cosine(-1.0f, 1.0f);
  for (size_t i = 0; i < count; ++i) {
    // Near ±1 and 0 the angle is steepest, so those ends are sampled densely as well.
    const float c = i % 3 == 0   ? cosine(rng)
                    : i % 3 == 1 ? 1.0f - std::ldexp(float(i % 997 + 1), -int(i % 24) - 10)
                                 : std::ldexp(float(i % 991) - 495.0f, -int(i % 30) - 9);
    const float s = std::sqrt((1.0f + c) * (1.0f - c));
    p.Add(s, c);
    p.Add(s, -c);
  }
  return p;
}

// Atan2 of every pair in the instantiation of one instruction set: the lanes four at a time
// (the vector sets), then the one-pixel form for the rest (or all of them).
struct Atan2Run {
  template <Isa kIsa>
  [[gnu::always_inline]] void operator()(const Pairs& p, std::vector<float>& out) const {
    size_t i = 0;
    out.resize(p.y.size());
#if defined(__SSE2__)
    if constexpr (kIsa != Isa::kScalar) {
      using namespace hostkit::lanes;
      for (; i + 4 <= p.y.size(); i += 4)
        StoreFloats(&out[i], fw::Atan2(LoadFloats(&p.y[i]), LoadFloats(&p.x[i])));
    }
#endif
    for (; i < p.y.size(); ++i) out[i] = fw::Atan2(p.y[i], p.x[i]);
  }
};

std::vector<float> Angles(const Pairs& p, Isa isa) {
  std::vector<float> out;
  hostkit::RowKernel<Atan2Run>(Atan2Run{}, isa)(p, out);
  return out;
}

}  // namespace

TEST(Atan2, EveryInstructionSetGivesTheOnePixelBits) {
  for (const Pairs& p : {Corners(), Random(100003), Rays(100003)}) {
    const std::vector<float> want = Angles(p, Isa::kScalar);
    for (Isa isa : {Isa::kSse2, Isa::kVex}) {
      if (!hostkit::IsaSupported(isa)) continue;
      const std::vector<float> got = Angles(p, isa);
      for (size_t i = 0; i < want.size(); ++i) {
        ASSERT_EQ(Bits(got[i]), Bits(want[i]))
            << hostkit::IsaName(isa) << ": atan2(" << p.y[i] << ", " << p.x[i] << ") gave "
            << got[i] << ", one pixel " << want[i];
      }
    }
  }
}

TEST(Atan2, WithinOneUlpOfTheLibraryAndRoundedAsTheExactAngle) {
  for (const Pairs& p : {Random(300007), Rays(300007)}) {
    const std::vector<float> got = Angles(p, hostkit::ChosenIsa());
    for (size_t i = 0; i < got.size(); ++i) {
      const float library = std::atan2(p.y[i], p.x[i]);
      ASSERT_LE(UlpsApart(got[i], library), 1)
          << "atan2(" << p.y[i] << ", " << p.x[i] << ") gave " << got[i] << ", library " << library;
      // The double steps keep the angle so close that it rounds as the exact one does but
      // within about 10^-14 of halfway between two floats, which none of these samples is.
      const float exact =
          float(std::atan2(static_cast<long double>(p.y[i]), static_cast<long double>(p.x[i])));
      ASSERT_EQ(Bits(got[i]), Bits(exact))
          << "atan2(" << p.y[i] << ", " << p.x[i] << ") gave " << got[i] << ", exact " << exact;
    }
  }
}

TEST(Atan2, ZerosInfinitiesAndNaNAreTheLibrarys) {
  const Pairs p = Corners();
  for (Isa isa : {Isa::kScalar, Isa::kSse2, Isa::kVex}) {
    if (!hostkit::IsaSupported(isa)) continue;
    const std::vector<float> got = Angles(p, isa);
    for (size_t i = 0; i < got.size(); ++i) {
      const float y = p.y[i], x = p.x[i];
      const float library = std::atan2(y, x);
      if (y != y || x != x) {
        EXPECT_TRUE(got[i] != got[i]) << "atan2(" << y << ", " << x << ") gave " << got[i];
        EXPECT_EQ(Bits(got[i]), 0xffffffffu) << "atan2(" << y << ", " << x << ")";
      } else if (y == 0.0f || std::isinf(y) || std::isinf(x)) {
        // Exact values (0, ±π/4, ±π/2, ±3π/4, ±π), signs of zero included.
        EXPECT_EQ(Bits(got[i]), Bits(library))
            << hostkit::IsaName(isa) << ": atan2(" << y << ", " << x << ") gave " << got[i]
            << ", library " << library;
      } else {
        EXPECT_LE(UlpsApart(got[i], library), 1) << "atan2(" << y << ", " << x << ")";
        EXPECT_EQ(std::signbit(got[i]), std::signbit(y)) << "atan2(" << y << ", " << x << ")";
      }
    }
  }
}
