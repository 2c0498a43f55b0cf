/*
 * Pins down how doubles become integers: truncated toward zero, NaN as 0, and out-of-range values
 * held at the nearest limit, where a plain C++ cast would be undefined.
 */
#include "hostkit/Convert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(TruncToInt, IsDefinedForEveryDouble) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double in;
    int32_t out;
  } cases[] = {
      {3.9, 3},
      {-3.9, -3},
      {0.5 * 65535.0, 32767},
      {nan, 0},
      {-nan, 0},
      {inf, std::numeric_limits<int32_t>::max()},
      {-inf, std::numeric_limits<int32_t>::min()},
      {1e300, std::numeric_limits<int32_t>::max()},
      {-1e300, std::numeric_limits<int32_t>::min()},
      {2147483647.9, std::numeric_limits<int32_t>::max()},
      {-2147483648.9, std::numeric_limits<int32_t>::min()},
      {2147483646.5, 2147483646},
  };
  for (const Case& c : cases) EXPECT_EQ(TruncToInt(c.in), c.out) << "for " << c.in;
}

TEST(TruncToLong, IsDefinedForEveryDouble) {
  EXPECT_EQ(TruncToLong(std::nan("")), 0);
  EXPECT_EQ(TruncToLong(1e30), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(TruncToLong(-1e30), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(TruncToLong(-5.5), -5);
}

TEST(UnitToChannel, MultipliesBy65535AndTruncates) {
  EXPECT_EQ(UnitToChannel(1.0), 65535);
  EXPECT_EQ(UnitToChannel(0.5), 32767);
  // 1.5 × 65535 is 98302.5, truncated to 98302. The result is not clamped to 65535, so callers
  // must expect values above the channel range.
  EXPECT_EQ(UnitToChannel(1.5), 98302);
  // 4.6 + 0.5 = 5.1, which truncates to 5.
  EXPECT_EQ(TruncHalfUp(4.6), 5);
}
