// The lane layer against the scalar expressions it stands for, lane by lane and bit for bit, on
// values that reach the corners (NaN, both zeros, infinities, denormals, the ends of the int32
// and channel ranges) and on random ones; the pixel moves; RowKernel's dispatch.
#include "hostkit/Lanes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "hostkit/Convert.h"
#include "hostkit/Image.h"

namespace {

using hostkit::Isa;

// A body that reports the instantiation it runs in.
struct WhichIsa {
  // Returning the template argument lets the caller see which instantiation the dispatch reached,
  // and the counter, passed by reference, shows how often the body ran.
  template <Isa kIsa>
  [[gnu::always_inline]] Isa operator()(int& calls) const {
    ++calls;
    return kIsa;
  }
};

}  // namespace

// Covers the three ways a kernel gets its set: named in the constructor, left out so that
// ChosenIsa() decides, and default-constructed, which stays scalar until another kernel is
// assigned.
TEST(RowKernel, RunsTheInstantiationOfTheSetItWasMadeWith) {
  for (Isa isa : {Isa::kScalar, Isa::kSse2, Isa::kVex, Isa::kAvx2}) {
    const hostkit::RowKernel<WhichIsa> kernel(WhichIsa{}, isa);
    // A set the processor cannot run falls back to the scalar code, never to an illegal
    // instruction.
    const Isa expected = hostkit::IsaSupported(isa) ? isa : Isa::kScalar;
    int calls = 0;
    EXPECT_EQ(kernel(calls), expected) << hostkit::IsaName(isa);
    EXPECT_EQ(kernel.Chosen(), expected) << hostkit::IsaName(isa);
    // One call of the kernel must run the body exactly once; a dispatch that tried two
    // instantiations would still return a plausible set but would leave 2 here.
    EXPECT_EQ(calls, 1);
  }
  const hostkit::RowKernel<WhichIsa> chosen(WhichIsa{});
  int calls = 0;
  EXPECT_EQ(chosen(calls), hostkit::ChosenIsa());
  // As a tool's member: scalar until its process entry assigns the request's kernel.
  hostkit::RowKernel<WhichIsa> member;
  EXPECT_EQ(member(calls), Isa::kScalar);
  member = hostkit::RowKernel(WhichIsa{});
  EXPECT_EQ(member(calls), hostkit::ChosenIsa());
}

#if defined(__SSE2__)
using namespace hostkit::lanes;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();

// Gives 32 hand-picked corners and 32 random values. 2147483520 is the largest float below 2^31
// and -2147483904 the first below -2^31, so both sides of the int32 limits are present. The total
// of 64 matters: loops that step by four stop before an incomplete group, so a length that is no
// multiple of four would leave the last values untested.
std::vector<float> Floats() {
  std::vector<float> v = {
      0.0f,        -0.0f,         1.0f,          -1.0f,          0.5f,
      -0.5f,       1.0f / 3.0f,   0.1f,          65535.0f,       65535.4f,
      65535.5f,    65534.5f,      65536.0f,      -65535.0f,      32767.5f,
      16777217.0f, 2147483520.0f, 2147483648.0f, -2147483648.0f, -2147483904.0f,
      3e38f,       -3e38f,        1e-45f,        -1e-45f,        1.17549435e-38f,
      kInf,        -kInf,         kNaN,          -kNaN,          1e-3f,
      123.456f,    -7.75f};
  // The generator is rebuilt from a fixed seed on each call, so repeated calls in one program
  // return the same list and a failure can be reproduced.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> unit(-2.0f, 2.0f), channel(-100.0f, 65635.0f);
  for (int i = 0; i < 16; ++i) v.push_back(unit(rng));
  for (int i = 0; i < 16; ++i) v.push_back(channel(rng));
  return v;
}

// Gives 24 corners and 24 random values, 48 in all, which the steps of 4, 8 and 16 in the tests
// below divide without a rest. The last two corners, kIntMin + 32767 and kIntMin + 32768, lie on
// either side of the limit that the PackNonNegative check uses.
std::vector<int32_t> Ints() {
  std::vector<int32_t> v = {0,
                            1,
                            -1,
                            2,
                            7,
                            8,
                            -7,
                            -8,
                            -9,
                            65535,
                            65536,
                            -65536,
                            32767,
                            32768,
                            -32768,
                            -32769,
                            kIntMax,
                            kIntMin,
                            kIntMin + 1,
                            kIntMax - 1,
                            0x12345678,
                            -0x12345678,
                            kIntMin + 32767,
                            kIntMin + 32768};
  std::mt19937 rng(11);
  for (int i = 0; i < 24; ++i) v.push_back(int32_t(rng()));
  return v;
}

// Copies the bytes, since reading a float through an integer pointer would be undefined. The
// pattern separates values that compare equal: 0.0f gives 00000000 and -0.0f gives 80000000.
uint32_t Bits(float f) {
  uint32_t b;
  std::memcpy(&b, &f, sizeof b);
  return b;
}
// Bit for bit, except that any NaN matches any NaN (the payload is the hardware's business).
bool Same(float a, float b) { return (a != a && b != b) || Bits(a) == Bits(b); }

// Spills a vector to an array with lane 0 first, so that tests can index single lanes or compare
// all four at once.
std::array<float, 4> Out(F32x4 x) {
  std::array<float, 4> a;
  StoreFloats(a.data(), x);
  return a;
}
std::array<int32_t, 4> Out(I32x4 x) {
  std::array<int32_t, 4> a;
  StoreInts(a.data(), x);
  return a;
}
// The scalar counterpart of a lane compare, which sets all 32 bits for true and none for false.
uint32_t Mask(bool b) { return b ? 0xffffffffu : 0u; }

// Every pair (x, y) of `values`, four pairs to a vector.
template <class S, class Check>
void ForEveryPair(const std::vector<S>& values, Check&& check) {
  // Values are paired in both orders and with themselves, which matters for operations such as Min
  // and Sub whose operands cannot be swapped.
  std::vector<S> xs, ys;
  for (S x : values)
    for (S y : values) {
      xs.push_back(x);
      ys.push_back(y);
    }
  // Fills the last vector by repeating the first value, so that check may read four elements from
  // both pointers. The 49 channel values used below make 2401 pairs, so three are added to reach
  // 2404. An empty list makes no pairs and check is not called.
  while (xs.size() % 4) {
    xs.push_back(values[0]);
    ys.push_back(values[0]);
  }
  // The pointers lead into local vectors, so check must not keep them after it returns.
  for (size_t i = 0; i < xs.size(); i += 4) check(&xs[i], &ys[i]);
}

// Prints the bits beside the value because %g cannot tell one NaN payload from another and rounds
// to six digits.
std::string Describe(float x, float y) {
  char text[96];
  std::snprintf(text, sizeof text, "x %g (bits %08x), y %g (bits %08x)", double(x), Bits(x),
                double(y), Bits(y));
  return text;
}

}  // namespace

// The scalar side fixes the corner cases too. Min is x < y ? x : y, so it yields y when the two
// are equal or either is NaN: Min(NaN, 1) is 1, Min(1, NaN) is NaN, and Min(0.0, -0.0) is -0.0.
// Swapping the operands on one side would break the match.
TEST(Lanes, FloatArithmeticIsTheScalarExpression) {
  struct Case {
    const char* name;
    F32x4 (*lanes)(F32x4, F32x4);
    float (*scalar)(float, float);
  } cases[] = {
      {"Add", [](F32x4 x, F32x4 y) { return Add(x, y); }, [](float x, float y) { return x + y; }},
      {"Sub", [](F32x4 x, F32x4 y) { return Sub(x, y); }, [](float x, float y) { return x - y; }},
      {"Mul", [](F32x4 x, F32x4 y) { return Mul(x, y); }, [](float x, float y) { return x * y; }},
      {"Div", [](F32x4 x, F32x4 y) { return Div(x, y); }, [](float x, float y) { return x / y; }},
      {"Min", [](F32x4 x, F32x4 y) { return Min(x, y); },
       [](float x, float y) { return x < y ? x : y; }},
      {"Max", [](F32x4 x, F32x4 y) { return Max(x, y); },
       [](float x, float y) { return x > y ? x : y; }},
      {"Clamp", [](F32x4 x, F32x4) { return Clamp(x, Splat<F32x4>(-1.0f), Splat<F32x4>(2.0f)); },
       [](float x, float) {
         // The order of the comparisons decides what NaN becomes: x > -1 is false, so low is -1,
         // and -1 < 2 keeps it. Clamp must therefore turn NaN into the lower bound.
         const float low = x > -1.0f ? x : -1.0f;
         return low < 2.0f ? low : 2.0f;
       }},
      {"Sqrt", [](F32x4 x, F32x4) { return Sqrt(x); }, [](float x, float) { return std::sqrt(x); }},
      {"Abs", [](F32x4 x, F32x4) { return Abs(x); }, [](float x, float) { return std::fabs(x); }},
      {"Neg", [](F32x4 x, F32x4) { return Neg(x); }, [](float x, float) { return -x; }},
      {"Pick", [](F32x4 x, F32x4 y) { return Pick(CmpLe(x, y), Sub(y, x), Mul(x, y)); },
       [](float x, float y) { return x <= y ? y - x : x * y; }},
      {"ToFloat(CastToInt)",
       [](F32x4 x, F32x4) {
         // The input is first bounded to ±1e9, because converting a float outside the int32 range
         // is undefined in the scalar expression. Max runs first with the bound as its second
         // operand, so NaN becomes -1e9 before the cast.
         return ToFloat(CastToInt(Min(Max(x, Splat<F32x4>(-1e9f)), Splat<F32x4>(1e9f))));
       },
       [](float x, float) {
         const float c = x > -1e9f ? x : -1e9f;
         return float(int32_t(c < 1e9f ? c : 1e9f));
       }},
  };
  for (const Case& c : cases) {
    // An ASSERT inside this lambda returns from the lambda alone: the rest of that group of four
    // is skipped, but the walk over the other pairs goes on.
    ForEveryPair(Floats(), [&](const float* x, const float* y) {
      const auto got = Out(c.lanes(LoadFloats(x), LoadFloats(y)));
      for (int l = 0; l < 4; ++l)
        ASSERT_TRUE(Same(got[l], c.scalar(x[l], y[l])))
            << c.name << " " << Describe(x[l], y[l]) << " gave " << got[l];
    });
  }
}

// Compares here yield bit masks rather than numbers, and the bitwise operations are checked
// against the same operations on the raw patterns. With NaN on either side CmpNe is the one
// compare that gives all ones. AndNot inverts its first operand, ~x & y, so its arguments are not
// interchangeable.
TEST(Lanes, FloatComparesAndBitsAreTheScalarOnes) {
  struct Case {
    const char* name;
    F32x4 (*lanes)(F32x4, F32x4);
    uint32_t (*scalar)(float, float);
  } cases[] = {
      {"CmpEq", [](F32x4 x, F32x4 y) { return CmpEq(x, y); },
       [](float x, float y) { return Mask(x == y); }},
      {"CmpNe", [](F32x4 x, F32x4 y) { return CmpNe(x, y); },
       [](float x, float y) { return Mask(x != y); }},
      {"CmpLt", [](F32x4 x, F32x4 y) { return CmpLt(x, y); },
       [](float x, float y) { return Mask(x < y); }},
      {"CmpLe", [](F32x4 x, F32x4 y) { return CmpLe(x, y); },
       [](float x, float y) { return Mask(x <= y); }},
      {"CmpGt", [](F32x4 x, F32x4 y) { return CmpGt(x, y); },
       [](float x, float y) { return Mask(x > y); }},
      {"CmpGe", [](F32x4 x, F32x4 y) { return CmpGe(x, y); },
       [](float x, float y) { return Mask(x >= y); }},
      {"IsNumber", [](F32x4 x, F32x4) { return IsNumber(x); },
       [](float x, float) { return Mask(x == x); }},
      {"And", [](F32x4 x, F32x4 y) { return And(x, y); },
       [](float x, float y) { return Bits(x) & Bits(y); }},
      {"Or", [](F32x4 x, F32x4 y) { return Or(x, y); },
       [](float x, float y) { return Bits(x) | Bits(y); }},
      {"Xor", [](F32x4 x, F32x4 y) { return Xor(x, y); },
       [](float x, float y) { return Bits(x) ^ Bits(y); }},
      {"AndNot", [](F32x4 x, F32x4 y) { return AndNot(x, y); },
       [](float x, float y) { return ~Bits(x) & Bits(y); }},
  };
  for (const Case& c : cases) {
    ForEveryPair(Floats(), [&](const float* x, const float* y) {
      // The result is read as integers because a mask of all ones is a NaN when taken as a float,
      // and a float comparison could not verify its bits.
      const auto got = Out(BitsToInt(c.lanes(LoadFloats(x), LoadFloats(y))));
      for (int l = 0; l < 4; ++l)
        ASSERT_EQ(uint32_t(got[l]), c.scalar(x[l], y[l])) << c.name << " " << Describe(x[l], y[l]);
    });
  }
}

// The scalar sides of Add, Sub, MulLow and ShiftLeft go through uint32_t, since signed overflow is
// undefined while the lanes must wrap: kIntMax + 1 becomes kIntMin. DivPow2 must round toward zero
// as / does, unlike ShiftRight: -7 / 8 is 0 while -7 >> 3 is -1. DivPow2<31> is computed in
// int64_t because 2^31 does not fit an int32_t; kIntMin gives -1 there.
TEST(Lanes, IntegerOperationsAreTheScalarOnesWithWrapping) {
  struct Case {
    const char* name;
    I32x4 (*lanes)(I32x4, I32x4);
    int32_t (*scalar)(int32_t, int32_t);
  } cases[] = {
      {"Add", [](I32x4 x, I32x4 y) { return Add(x, y); },
       [](int32_t x, int32_t y) { return int32_t(uint32_t(x) + uint32_t(y)); }},
      {"Sub", [](I32x4 x, I32x4 y) { return Sub(x, y); },
       [](int32_t x, int32_t y) { return int32_t(uint32_t(x) - uint32_t(y)); }},
      {"MulLow", [](I32x4 x, I32x4 y) { return MulLow(x, y); },
       [](int32_t x, int32_t y) { return int32_t(uint32_t(x) * uint32_t(y)); }},
      {"Min", [](I32x4 x, I32x4 y) { return Min(x, y); },
       [](int32_t x, int32_t y) { return x < y ? x : y; }},
      {"Max", [](I32x4 x, I32x4 y) { return Max(x, y); },
       [](int32_t x, int32_t y) { return x > y ? x : y; }},
      {"Clamp", [](I32x4 x, I32x4) { return Clamp(x, Zero<I32x4>(), Splat<I32x4>(65535)); },
       [](int32_t x, int32_t) { return int32_t(Image::ClampChannel(x)); }},
      {"CmpEq", [](I32x4 x, I32x4 y) { return CmpEq(x, y); },
       [](int32_t x, int32_t y) { return int32_t(Mask(x == y)); }},
      {"CmpLt", [](I32x4 x, I32x4 y) { return CmpLt(x, y); },
       [](int32_t x, int32_t y) { return int32_t(Mask(x < y)); }},
      {"CmpGt", [](I32x4 x, I32x4 y) { return CmpGt(x, y); },
       [](int32_t x, int32_t y) { return int32_t(Mask(x > y)); }},
      {"And", [](I32x4 x, I32x4 y) { return And(x, y); },
       [](int32_t x, int32_t y) { return x & y; }},
      {"Or", [](I32x4 x, I32x4 y) { return Or(x, y); }, [](int32_t x, int32_t y) { return x | y; }},
      {"Xor", [](I32x4 x, I32x4 y) { return Xor(x, y); },
       [](int32_t x, int32_t y) { return x ^ y; }},
      {"AndNot", [](I32x4 x, I32x4 y) { return AndNot(x, y); },
       [](int32_t x, int32_t y) { return ~x & y; }},
      {"Pick", [](I32x4 x, I32x4 y) { return Pick(CmpGt(x, y), x, Sub(y, Splat<I32x4>(1))); },
       [](int32_t x, int32_t y) { return x > y ? x : int32_t(uint32_t(y) - 1u); }},
      {"ShiftLeft 5", [](I32x4 x, I32x4) { return ShiftLeft(x, 5); },
       [](int32_t x, int32_t) { return int32_t(uint32_t(x) << 5); }},
      {"ShiftRight 3", [](I32x4 x, I32x4) { return ShiftRight(x, 3); },
       [](int32_t x, int32_t) { return x >> 3; }},
      {"ShiftRight 31", [](I32x4 x, I32x4) { return ShiftRight(x, 31); },
       [](int32_t x, int32_t) { return x >> 31; }},
      {"ShiftRightLogical 16", [](I32x4 x, I32x4) { return ShiftRightLogical(x, 16); },
       [](int32_t x, int32_t) { return int32_t(uint32_t(x) >> 16); }},
      {"DivPow2<1>", [](I32x4 x, I32x4) { return DivPow2<1>(x); },
       [](int32_t x, int32_t) { return x / 2; }},
      {"DivPow2<3>", [](I32x4 x, I32x4) { return DivPow2<3>(x); },
       [](int32_t x, int32_t) { return x / 8; }},
      {"DivPow2<16>", [](I32x4 x, I32x4) { return DivPow2<16>(x); },
       [](int32_t x, int32_t) { return x / 65536; }},
      {"DivPow2<31>", [](I32x4 x, I32x4) { return DivPow2<31>(x); },
       [](int32_t x, int32_t) { return int32_t(int64_t(x) / (int64_t(1) << 31)); }},
  };
  for (const Case& c : cases) {
    ForEveryPair(Ints(), [&](const int32_t* x, const int32_t* y) {
      const auto got = Out(c.lanes(LoadInts(x), LoadInts(y)));
      for (int l = 0; l < 4; ++l)
        ASSERT_EQ(got[l], c.scalar(x[l], y[l])) << c.name << " x " << x[l] << " y " << y[l];
    });
  }
  // A shift count known only at run time (as a tool's bit depth is).
  volatile int bits = 7;
  const I32x4 v = SetInts(-1000, 1000, kIntMin, kIntMax);
  // The count comes from a volatile, so the compiler cannot treat it as a constant. The shift
  // rounds down, with the sign filled in: -1000 >> 7 is -8 and 1000 >> 7 is 7.
  EXPECT_EQ(Out(ShiftRight(v, bits)),
            (std::array<int32_t, 4>{-1000 >> 7, 1000 >> 7, kIntMin >> 7, kIntMax >> 7}));
}

// Products of two channels need the full unsigned 32 bits: 65535 * 65535 is 4294836225, which
// reads as -131071 in an int32 lane. That is why results are cast to uint32_t before they are
// compared.
TEST(Lanes, ChannelProductsAndTheirDivisionBy65535AreExact) {
  std::vector<int32_t> channels = {0, 1, 2, 255, 256, 32767, 32768, 65534, 65535};
  std::mt19937 rng(3);
  for (int i = 0; i < 40; ++i) channels.push_back(int32_t(rng() & 0xffff));
  ForEveryPair(channels, [&](const int32_t* x, const int32_t* y) {
    const auto product = Out(MulU16(LoadInts(x), LoadInts(y)));
    for (int l = 0; l < 4; ++l)
      ASSERT_EQ(uint32_t(product[l]), uint32_t(x[l]) * uint32_t(y[l])) << x[l] << " " << y[l];
  });
  // A mix by weight h of o and s, as a tool mixes two images: (h o + (65535 - h) s) / 65535.
  for (int i = 0; i < 100000; i += 4) {
    int32_t h[4], o[4], s[4];
    for (int l = 0; l < 4; ++l) {
      h[l] = int32_t(rng() & 0xffff);
      o[l] = int32_t(rng() & 0xffff);
      s[l] = int32_t(rng() & 0xffff);
    }
    // The two weights h and 65535 - h add up to 65535, so the sum of the products is at most 65535
    // * 65535 and cannot overflow 32 unsigned bits. With h = 65535 the mix is exactly o, and with
    // h = 0 exactly s.
    const I32x4 hv = LoadInts(h);
    const auto mixed = Out(
        Div65535(Add(MulU16(hv, LoadInts(o)), MulU16(Sub(Splat<I32x4>(65535), hv), LoadInts(s)))));
    for (int l = 0; l < 4; ++l) {
      const uint32_t want =
          (uint32_t(h[l]) * uint32_t(o[l]) + (65535u - uint32_t(h[l])) * uint32_t(s[l])) / 65535u;
      ASSERT_EQ(uint32_t(mixed[l]), want) << h[l] << " " << o[l] << " " << s[l];
    }
  }
}

// Div65535 is (x + (x >> 16) + 1) >> 16, which never decreases as x grows. Over each run of
// 65535 values that x / 65535 maps to k it is therefore right everywhere when it is right at
// the run's two ends: checking every run's ends covers the whole domain 0..65535².
TEST(Lanes, Div65535IsExactOverItsWholeDomain) {
  // One vector holds the ends of two neighbouring runs, hence the step of 2; the last pass has k =
  // 65534 and next = 65535. At the border between runs 0 and 1, 65534 gives (65534 + 0 + 1) >> 16
  // = 0 and 65535 gives (65535 + 0 + 1) >> 16 = 1.
  for (uint32_t k = 0; k <= 65535; k += 2) {
    const uint32_t next = std::min(k + 1, 65535u);
    // A run goes from k * 65535 to k * 65535 + 65534, for k = 1 from 65535 to 131069. Run 65535
    // consists of its first value alone, because the domain ends there, so both of its ends are
    // the same number.
    const uint32_t ends[4] = {k * 65535u, k == 65535 ? k * 65535u : k * 65535u + 65534u,
                              next * 65535u,
                              next == 65535 ? next * 65535u : next * 65535u + 65534u};
    int32_t in[4];
    // Ends above 2^31 - 1 do not fit an int32_t by value, so the bit patterns are copied as they
    // are.
    std::memcpy(in, ends, sizeof in);
    const auto got = Out(Div65535(LoadInts(in)));
    for (int l = 0; l < 4; ++l) ASSERT_EQ(uint32_t(got[l]), ends[l] / 65535u) << ends[l];
  }
}

// Compares the vector conversions with the overloads that take a single value, so the scalar
// functions define what happens for NaN, infinities and values out of range. CastToInt is the
// exception and has its expected value worked out in the loop.
TEST(Lanes, ConversionsFollowConvertH) {
  const std::vector<float> floats = Floats();
  for (size_t i = 0; i + 4 <= floats.size(); i += 4) {
    const F32x4 x = LoadFloats(&floats[i]);
    const auto defined = Out(TruncFloatToInt(x));
    const auto rounded = Out(RoundToChannel(x));
    const auto cast = Out(CastToInt(x));
    double low[2], high[2];
    _mm_storeu_pd(low, WidenLow(x).v);
    _mm_storeu_pd(high, WidenHigh(x).v);
    // WidenLow supplies lanes 0 and 1, WidenHigh lanes 2 and 3; putting them together in this
    // order lets one index serve all the checks.
    const double widened[4] = {low[0], low[1], high[0], high[1]};
    for (int l = 0; l < 4; ++l) {
      const float f = floats[i + size_t(l)];
      EXPECT_EQ(defined[l], TruncFloatToInt(f)) << f;
      EXPECT_EQ(rounded[l], RoundToChannel(f)) << f;
      // int32_t(f) is defined only inside this range, so it is evaluated only there. Elsewhere
      // CastToInt must give kIntMin: 2147483648.0f does, and so does NaN, which fails both
      // comparisons.
      const bool inside = f >= -2147483648.0f && f < 2147483648.0f;
      EXPECT_EQ(cast[l], inside ? int32_t(f) : kIntMin) << f;
      EXPECT_TRUE(widened[l] == double(f) || (f != f && widened[l] != widened[l])) << f;
    }
  }
  const std::vector<int32_t> ints = Ints();
  for (size_t i = 0; i + 4 <= ints.size(); i += 4) {
    const auto got = Out(ToFloat(LoadInts(&ints[i])));
    // Large integers have no exact float and must round as the scalar conversion does: kIntMax
    // becomes 2147483648.0f.
    for (int l = 0; l < 4; ++l) EXPECT_EQ(Bits(got[l]), Bits(float(ints[i + size_t(l)])));
  }
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const double doubles[] = {0.0,          -0.0,          0.5,          -0.5,          3.9,
                            -3.9,         65534.5,       65535.49,     65535.5,       1e300,
                            -1e300,       inf,           -inf,         nan,           -nan,
                            2147483647.9, -2147483648.9, 2147483646.5, -2147483647.5, 1e-310};
  // The loop below takes four doubles at a time with no handling of a remainder, so a value added
  // to the table must come with enough others to keep its length a multiple of four.
  static_assert(sizeof doubles / sizeof doubles[0] % 4 == 0);
  for (size_t i = 0; i < sizeof doubles / sizeof doubles[0]; i += 4) {
    // A double vector has two lanes, so it takes two of them to fill one result: low gives lanes 0
    // and 1, high gives lanes 2 and 3.
    const F64x2 low = LoadDoubles(&doubles[i]), high = LoadDoubles(&doubles[i + 2]);
    const auto truncated = Out(TruncToInt(low, high));
    const auto rounded = Out(RoundToChannel(low, high));
    for (int l = 0; l < 4; ++l) {
      EXPECT_EQ(truncated[l], TruncToInt(doubles[i + size_t(l)])) << doubles[i + size_t(l)];
      EXPECT_EQ(rounded[l], RoundToChannel(doubles[i + size_t(l)])) << doubles[i + size_t(l)];
    }
  }
}

TEST(Lanes, DoubleOperationsAreTheScalarOnes) {
  // Every float as a double (all are exact), and doubles no float reaches.
  std::vector<double> values;
  for (float f : Floats()) values.push_back(double(f));
  // 4503599627370497 is 2^52 + 1, which needs all 53 bits of a double's precision; an operation
  // that passed through float on the way would lose its last bit.
  for (double d : {1e300, -1e300, 1e-310, -1e-310, 0.1, 1.0 / 3.0, 4503599627370497.0})
    values.push_back(d);
  const auto bits = [](double d) {
    uint64_t b;
    std::memcpy(&b, &d, sizeof b);
    return b;
  };
  const auto mask = [](bool b) { return b ? ~uint64_t(0) : uint64_t(0); };
  struct Case {
    const char* name;
    F64x2 (*lanes)(F64x2, F64x2);
    double (*scalar)(double, double);
  };
  const Case cases[] = {
      {"Add", [](F64x2 x, F64x2 y) { return Add(x, y); }, [](double x, double y) { return x + y; }},
      {"Sub", [](F64x2 x, F64x2 y) { return Sub(x, y); }, [](double x, double y) { return x - y; }},
      {"Mul", [](F64x2 x, F64x2 y) { return Mul(x, y); }, [](double x, double y) { return x * y; }},
      {"Div", [](F64x2 x, F64x2 y) { return Div(x, y); }, [](double x, double y) { return x / y; }},
      {"Min", [](F64x2 x, F64x2 y) { return Min(x, y); },
       [](double x, double y) { return x < y ? x : y; }},
      {"Max", [](F64x2 x, F64x2 y) { return Max(x, y); },
       [](double x, double y) { return x > y ? x : y; }},
      {"Abs", [](F64x2 x, F64x2) { return Abs(x); }, [](double x, double) { return std::fabs(x); }},
      {"Pick", [](F64x2 x, F64x2 y) { return Pick(CmpLt(x, y), Sub(y, x), Mul(x, y)); },
       [](double x, double y) { return x < y ? y - x : x * y; }},
  };
  // Carries no scalar function: the expected bits come from maskOf, which knows an entry by its
  // position in masks.
  struct MaskCase {
    const char* name;
    F64x2 (*lanes)(F64x2, F64x2);
  };
  const MaskCase masks[] = {
      {"CmpEq", [](F64x2 x, F64x2 y) { return CmpEq(x, y); }},
      {"CmpLt", [](F64x2 x, F64x2 y) { return CmpLt(x, y); }},
      {"CmpGt", [](F64x2 x, F64x2 y) { return CmpGt(x, y); }},
      {"SignSet", [](F64x2 x, F64x2) { return SignSet(x); }},
      {"And", [](F64x2 x, F64x2 y) { return And(x, y); }},
      {"Or", [](F64x2 x, F64x2 y) { return Or(x, y); }},
      {"AndNot", [](F64x2 x, F64x2 y) { return AndNot(x, y); }},
  };
  // The case numbers follow the order of masks, with the default standing for AndNot, the last
  // entry. Reordering or extending that table means changing this switch and the bound of 7 in the
  // loop that uses it.
  const auto maskOf = [&](int which, double x, double y) -> uint64_t {
    switch (which) {
      case 0:
        return mask(x == y);
      case 1:
        return mask(x < y);
      case 2:
        return mask(x > y);
      case 3:
        // signbit reads the sign itself, so -0.0 and a NaN with its sign set count as set,
        // although x < 0 is false for both.
        return mask(std::signbit(x));
      case 4:
        return bits(x) & bits(y);
      case 5:
        return bits(x) | bits(y);
      default:
        return ~bits(x) & bits(y);
    }
  };
  for (double x : values)
    for (double y : values) {
      // Lane 0 holds (x, y) and lane 1 (y, x), so both lanes are read.
      const double xs[2] = {x, y}, ys[2] = {y, x};
      const F64x2 lx = LoadDoubles(xs), ly = LoadDoubles(ys);
      for (const Case& c : cases) {
        double got[2];
        _mm_storeu_pd(got, c.lanes(lx, ly).v);
        for (int l = 0; l < 2; ++l) {
          // Bit for bit, but that any NaN matches any NaN.
          const double wanted = c.scalar(xs[l], ys[l]);
          const bool same = (wanted != wanted && got[l] != got[l]) || bits(got[l]) == bits(wanted);
          ASSERT_TRUE(same) << c.name << " of " << xs[l] << " and " << ys[l] << " gave " << got[l];
        }
      }
      for (int which = 0; which < 7; ++which) {
        uint64_t got[2];
        // Stored through an integer register so that the 64 mask bits are compared exactly; all
        // ones would be a NaN as a double.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(got),
                         _mm_castpd_si128(masks[which].lanes(lx, ly).v));
        for (int l = 0; l < 2; ++l)
          ASSERT_EQ(got[l], maskOf(which, xs[l], ys[l]))
              << masks[which].name << " of " << xs[l] << " and " << ys[l];
      }
    }
  // Narrowing: four doubles to four floats rounded as the scalar conversion, and two double
  // masks to one float mask, in lane order.
  for (size_t i = 0; i + 4 <= values.size(); i += 4) {
    const F64x2 low = LoadDoubles(&values[i]), high = LoadDoubles(&values[i + 2]);
    const auto narrowed = Out(NarrowToFloat(low, high));
    // The compare with zero is false for -0.0 and for NaN, so those lanes must stay clear.
    const auto picked =
        Out(BitsToInt(NarrowMask(CmpLt(low, Zero<F64x2>()), CmpLt(high, Zero<F64x2>()))));
    for (int l = 0; l < 4; ++l) {
      const double v = values[i + size_t(l)];
      // Same compares bits, so the sign of a vanished value counts: -1e-310 is too small for a
      // float and must become -0.0f, while its lane in picked is still set because the double is
      // below zero.
      EXPECT_TRUE(Same(narrowed[l], float(v))) << v << " gave " << narrowed[l];
      EXPECT_EQ(uint32_t(picked[l]), Mask(v < 0.0)) << v;
    }
  }
}

TEST(Lanes, PixelsUnpackByChannelAndStoreClampedAsTheWrite) {
  std::mt19937 rng(5);
  // Four pixels of four values, plus three more so that p can start 6 bytes past a 16-byte
  // boundary and still have 16 values to read.
  alignas(16) uint16_t pixels[16 + 3];
  for (uint16_t& v : pixels) v = uint16_t(rng());
  // Unaligned on purpose: rows are aligned but a tool may start anywhere.
  const uint16_t* p = pixels + 3;
  const Channels<I32x4> c = LoadPixels(p);
  // LoadPixels turns four pixels stored one after another into one vector per channel, so lane x
  // of channel ch must equal p[x * 4 + ch]. The order in memory is blue, green, red, alpha; red of
  // pixel 2 is p[10].
  const std::array<int32_t, 4> lanes[4] = {Out(c.blue), Out(c.green), Out(c.red), Out(c.alpha)};
  for (int x = 0; x < 4; ++x)
    for (int ch = 0; ch < 4; ++ch) ASSERT_EQ(lanes[ch][x], p[x * 4 + ch]) << x << " " << ch;
  const Channels<F32x4> f = ToFloat(c);
  EXPECT_EQ(Out(f.red)[2], float(p[2 * 4 + 2]));
  uint16_t back[16];
  StorePixels(back, c);
  EXPECT_EQ(0, std::memcmp(back, p, sizeof back));

  // Storing clamps every int32 to 0..65535, the ends of the range included.
  const std::vector<int32_t> ints = Ints();
  for (size_t i = 0; i + 16 <= ints.size(); i += 16) {
    // Each channel takes four consecutive integers, so the value for pixel x and channel ch is
    // ints[i + ch * 4 + x], while the stored one is at x * 4 + ch. For x = 1 and ch = 2 that is
    // ints[i + 9] against out[6].
    const Channels<I32x4> wild{LoadInts(&ints[i]), LoadInts(&ints[i + 4]), LoadInts(&ints[i + 8]),
                               LoadInts(&ints[i + 12])};
    uint16_t out[16];
    StorePixels(out, wild);
    for (int x = 0; x < 4; ++x)
      for (int ch = 0; ch < 4; ++ch)
        ASSERT_EQ(out[x * 4 + ch], Image::ClampChannel(ints[i + size_t(ch * 4 + x)]))
            << ints[i + size_t(ch * 4 + x)];
  }
  for (size_t i = 0; i + 8 <= ints.size(); i += 8) {
    uint16_t out[8];
    StoreChannels(out, PackChannels(LoadInts(&ints[i]), LoadInts(&ints[i + 4])));
    for (int l = 0; l < 8; ++l) ASSERT_EQ(out[l], Image::ClampChannel(ints[i + size_t(l)]));
    StoreChannels(out, PackNonNegative(LoadInts(&ints[i]), LoadInts(&ints[i + 4])));
    for (int l = 0; l < 8; ++l) {
      const int32_t v = ints[i + size_t(l)];
      // PackNonNegative clamps like PackChannels from kIntMin + 32768 upwards, which includes most
      // negative values. Below that limit it gives 65535 instead of 0: kIntMin + 32767 becomes
      // white, kIntMin + 32768 becomes 0. Callers must not hand it values that low.
      ASSERT_EQ(out[l], v >= kIntMin + 32768 ? Image::ClampChannel(v) : 65535) << v;
    }
    uint16_t one[4];
    StorePixel(one, LoadInts(&ints[i]));
    for (int l = 0; l < 4; ++l) ASSERT_EQ(one[l], Image::ClampChannel(ints[i + size_t(l)]));
  }

  // One pixel, two pixels, and the channel masks that keep some of them.
  EXPECT_EQ(Out(LoadPixel(p + 4)), (std::array<int32_t, 4>{p[4], p[5], p[6], p[7]}));
  const U16x8 two = LoadChannels(p);
  EXPECT_EQ(Out(WidenLow(two)), (std::array<int32_t, 4>{p[0], p[1], p[2], p[3]}));
  EXPECT_EQ(Out(WidenHigh(two)), (std::array<int32_t, 4>{p[4], p[5], p[6], p[7]}));
  const U16x8 white = Splat<U16x8>(65535);
  // Bit n of m switches channel n, so all 16 combinations are tried. The eight-lane mask repeats
  // its four flags for both pixels, hence l % 4 below: m = 5 turns channels 0 and 2 of both pixels
  // to 65535 and leaves the others alone.
  for (int m = 0; m < 16; ++m) {
    const bool on[4] = {bool(m & 1), bool(m & 2), bool(m & 4), bool(m & 8)};
    uint16_t mixed[8];
    StoreChannels(mixed, Pick(ChannelMask<U16x8>(on[0], on[1], on[2], on[3]), white, two));
    for (int l = 0; l < 8; ++l) ASSERT_EQ(mixed[l], on[l % 4] ? 65535 : p[l]) << m;
    const auto mask = Out(ChannelMask<I32x4>(on[0], on[1], on[2], on[3]));
    for (int l = 0; l < 4; ++l) ASSERT_EQ(uint32_t(mask[l]), Mask(on[l])) << m;
  }
}

TEST(Lanes, GatherReadsTheTableAtEachLanesIndex) {
  float table[100];
  // The entries all differ and are exact multiples of a quarter, so a wrong index cannot go
  // unnoticed; table[42] is 7.5. The gathered indices include both ends of the table and are not
  // in ascending order.
  for (int i = 0; i < 100; ++i) table[i] = float(i) * 0.25f - 3.0f;
  const auto got = Out(Gather(table, SetInts(0, 99, 42, 7)));
  EXPECT_EQ(got, (std::array<float, 4>{table[0], table[99], table[42], table[7]}));
  EXPECT_EQ(Out(SetFloats(1.0f, 2.0f, 3.0f, 4.0f)), (std::array<float, 4>{1.0f, 2.0f, 3.0f, 4.0f}));
}

TEST(Lanes, AnyEveryAndNoLaneReadEachLane) {
  // The low four bits of m describe one group and the high four the other, which covers all 256
  // states of a pair. For m = 31 the first group is full and the second has one lane set, so
  // EveryLane holds for f but not for the pair.
  for (int m = 0; m < 256; ++m) {
    const int low = m & 15, high = m >> 4;
    // Bit 0 goes to lane 0, and -1 sets all 32 bits of a lane, the form the compares produce.
    auto mask = [](int bits) {
      return SetInts(bits & 1 ? -1 : 0, bits & 2 ? -1 : 0, bits & 4 ? -1 : 0, bits & 8 ? -1 : 0);
    };
    const I32x4 i = mask(low);
    const F32x4 f = BitsToFloat(i);
    EXPECT_EQ(AnyLane(i), low != 0);
    EXPECT_EQ(EveryLane(i), low == 15);
    EXPECT_EQ(NoLane(i), low == 0);
    EXPECT_EQ(AnyLane(f), low != 0);
    EXPECT_EQ(EveryLane(f), low == 15);
    EXPECT_EQ(NoLane(f), low == 0);
    const Pair<F32x4> pair{f, BitsToFloat(mask(high))};
    EXPECT_EQ(AnyLane(pair), m != 0);
    EXPECT_EQ(EveryLane(pair), m == 255);
    EXPECT_EQ(NoLane(pair), m == 0);
  }
}

namespace {
// One formula through most of the generic forms, for one group or a pair of groups.
template <class T>
[[gnu::always_inline]] inline T Formula(T x, T y) {
  // Pick chooses between two values that have both been computed, so each side must be harmless in
  // lanes that do not use it. Abs(x) + 1 is never zero, which keeps the division from having a
  // zero divisor.
  const T one = Splat<T>(1.0f);
  T v = Pick(CmpLt(x, y), Div(Sub(x, y), Add(Abs(x), one)), Max(Mul(x, y), Min(x, Neg(y))));
  // The AndNot term selects lanes where v is NaN and y >= 0. With x = -infinity and y = 123.456
  // the quotient is -infinity / infinity, a NaN, so v becomes Sqrt(Abs(x)), infinity; the clamp is
  // skipped since y > 1, and the last line flips the sign to -infinity.
  v = Pick(Or(CmpEq(x, y), AndNot(IsNumber(v), CmpGe(y, Zero<T>()))), Sqrt(Abs(x)), v);
  v = Pick(And(CmpNe(x, Zero<T>()), CmpLe(y, one)), Clamp(v, Neg(one), one), v);
  return Pick(CmpGt(v, Splat<T>(1e30f)), Xor(v, Splat<T>(-0.0f)), v);
}
}  // namespace

TEST(Lanes, APairDoesOnEachGroupWhatOneGroupDoes) {
  const std::vector<float> values = Floats();
  std::vector<float> xs, ys;
  for (float x : values)
    for (float y : values) {
      xs.push_back(x);
      ys.push_back(y);
    }
  for (size_t i = 0; i + 8 <= xs.size(); i += 8) {
    const F32x4 xa = LoadFloats(&xs[i]), xb = LoadFloats(&xs[i + 4]);
    const F32x4 ya = LoadFloats(&ys[i]), yb = LoadFloats(&ys[i + 4]);
    // Runs the formula once on eight lanes, then on either half alone. A mix-up of the halves in
    // any pair overload would show up as a difference in a or b.
    const Pair<F32x4> both = Formula(Pair<F32x4>{xa, xb}, Pair<F32x4>{ya, yb});
    const auto a = Out(Formula(xa, ya)), b = Out(Formula(xb, yb));
    const auto pa = Out(both.a), pb = Out(both.b);
    for (int l = 0; l < 4; ++l) {
      ASSERT_TRUE(Same(pa[l], a[l])) << Describe(xs[i + size_t(l)], ys[i + size_t(l)]);
      ASSERT_TRUE(Same(pb[l], b[l])) << Describe(xs[i + 4 + size_t(l)], ys[i + 4 + size_t(l)]);
    }
    const auto rounded = RoundToChannel(both), cast = TruncFloatToInt(both);
    EXPECT_EQ(Out(rounded.b), Out(RoundToChannel(Formula(xb, yb))));
    EXPECT_EQ(Out(cast.a), Out(TruncFloatToInt(Formula(xa, ya))));
    EXPECT_EQ(Out(ToFloat(cast).a), Out(ToFloat(TruncFloatToInt(Formula(xa, ya)))));
  }
}

namespace {
// A tool's row function as the layer means it to be written: the one-pixel formula, and the
// same formula four pixels at a time for all but the last few pixels, in one body for the three
// instruction sets.
inline uint16_t OnePixel(uint16_t r, uint16_t g, uint16_t b) {
  // The + 1 keeps the divisor above zero when b is 0. The order of operations is part of the
  // contract with GlowRow, as regrouping could change the rounding. With r = 100, g = 400, b = 99:
  // 200 / 100 * 300 = 600, not below 400, so the result is 400 - 150 = 250. With b = 199 it is
  // 300, taken as it is.
  const float lit = std::sqrt(float(r) * float(g)) / (float(b) + 1.0f) * 300.0f;
  return RoundToChannel(lit < float(g) ? lit : float(g) - lit * 0.25f);
}

// Replaces red by the formula and copies the other three channels. In the vector instantiations
// the first loop takes whole groups of four and the second finishes the row; x, in and out advance
// together, so the second starts where the first stopped.
struct GlowRow {
  template <Isa kIsa>
  [[gnu::always_inline]] void operator()(const uint16_t* in, uint16_t* out, int32_t width) const {
    int32_t x = 0;
    // Decided at compile time: the scalar instantiation contains no vector loop, and its one-pixel
    // loop covers the whole row.
    if constexpr (kIsa != Isa::kScalar) {
      for (; x + 4 <= width; x += 4, in += 16, out += 16) {
        // Blue, green and alpha stay in c as integers, so StorePixels writes them back unchanged.
        Channels<I32x4> c = LoadPixels(in);
        const F32x4 r = ToFloat(c.red), g = ToFloat(c.green), b = ToFloat(c.blue);
        const F32x4 lit =
            Mul(Div(Sqrt(Mul(r, g)), Add(b, Splat<F32x4>(1.0f))), Splat<F32x4>(300.0f));
        // The compare is strict, as in OnePixel, so that lit equal to g takes the darker branch in
        // both versions.
        c.red = RoundToChannel(Pick(CmpLt(lit, g), lit, Sub(g, Mul(lit, Splat<F32x4>(0.25f)))));
        StorePixels(out, c);
      }
    }
    for (; x < width; ++x, in += 4, out += 4) {
      out[0] = in[0];
      out[1] = in[1];
      out[2] = OnePixel(in[2], in[1], in[0]);
      out[3] = in[3];
    }
  }
};
}  // namespace

// The scalar instantiation provides the expected bytes and the vector ones must reproduce them
// exactly, in the groups of four as well as in the rest: 1003 pixels are 250 groups and 3 single
// pixels.
TEST(RowKernel, EveryInstantiationOfARowGivesTheOnePixelBytes) {
  std::mt19937 rng(9);
  constexpr int32_t kWidth = 1003;  // not a multiple of four: the last pixels go one by one
  std::vector<uint16_t> in(size_t(kWidth) * 4);
  // About one value in five is forced to 0 or 65535, which random channels would rarely hit; they
  // bring in zero products, b = 0 and results that need clamping.
  for (uint16_t& v : in) v = uint16_t(rng() % 5 == 0 ? (rng() & 1) * 65535 : rng());
  std::vector<uint16_t> want(in.size());
  hostkit::RowKernel<GlowRow>(GlowRow{}, Isa::kScalar)(in.data(), want.data(), kWidth);
  for (Isa isa : {Isa::kSse2, Isa::kVex, Isa::kAvx2}) {
    // A kernel made with an unsupported set falls back to the scalar code, so running it would
    // merely compare that code with itself.
    if (!hostkit::IsaSupported(isa)) continue;
    std::vector<uint16_t> got(in.size());
    hostkit::RowKernel<GlowRow>(GlowRow{}, isa)(in.data(), got.data(), kWidth);
    for (size_t i = 0; i < in.size(); ++i)
      ASSERT_EQ(got[i], want[i]) << hostkit::IsaName(isa) << " value " << i;
  }
}
#endif
