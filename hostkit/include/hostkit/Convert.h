// Defined conversions from floating point to integers.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

/// Truncates toward zero. NaN becomes 0; values beyond the int32 range become its nearest end
/// (so +inf is INT32_MAX and -inf is INT32_MIN). Every conversion of a double read from an input
/// to an integer goes through here: a plain cast of such values is undefined behaviour.
inline int32_t TruncToInt(double value) {
  if (!(value == value)) return 0;
  if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return int32_t(value);
}

/// As TruncToInt, for 64-bit results.
inline int64_t TruncToLong(double value) {
  if (!(value == value)) return 0;
  if (value >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
  if (value <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return int64_t(value);
}

/// The form "truncate value + 0.5" that drop-down indexes and overlap rules use.
inline int32_t TruncHalfUp(double value) { return TruncToInt(value + 0.5); }

/// A unit value (0..1) as a channel value: value × 65535, truncated.
inline int32_t UnitToChannel(double value) { return TruncToInt(value * 65535.0); }

/// A computed channel value (0..65535 units) rounded half up and clamped to 0..65535; NaN
/// becomes 0. The clamp comes before the cast, so the cast is always defined, and there is no
/// branch, so pixel loops that use it vectorise.
inline uint16_t RoundToChannel(float value) {
  // (0 < NaN) is false, so the first step turns NaN into 0.
  const float low = 0.0f < value ? value : 0.0f;
  const float clamped = low < 65535.0f ? low : 65535.0f;
  return uint16_t(int32_t(clamped + 0.5f));
}
inline uint16_t RoundToChannel(double value) {
  const double low = 0.0 < value ? value : 0.0;
  const double clamped = low < 65535.0 ? low : 65535.0;
  return uint16_t(int32_t(clamped + 0.5));
}
