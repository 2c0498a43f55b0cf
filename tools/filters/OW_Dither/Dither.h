// Dither's per-request snapshot and the quantiser its methods share (docs/colour-tools.md).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "framework/Inputs.h"
#include "hostkit/HostKit.h"

namespace dither {

enum Method : int32_t { kNone = 0, kOrdered = 1, kSimpleError = 2, kFloydSteinberg = 3 };

// The error methods work in 64 bits: at low bit counts the repeated low bits make the levels
// beyond 0..65535 lie far apart, and the error then grows from pixel to pixel (along a row by
// at most a channel range per pixel with multipliers up to 1, doubling or more above 1). The
// value quantised is held to ±2^40, which multipliers up to 1 never reach.
constexpr int64_t kErrorBound = int64_t(1) << 40;

// The b-bit quantiser Q(a, d): keeps the top b bits of a (plus d levels) and repeats them
// through the lower bits, so that the top level is 65535 and level L of 8 bits is L × 257.
//
// From 8 bits up the repetition takes one step (none at 16); below 8 it takes up to 15, so the
// results for the levels of -131072..262143 are worked out once per request instead.
struct Quantiser {
  static constexpr int32_t kTableSize = (393216 >> 9) + 8;
  int32_t bits = 8, shift = 8;
  int64_t scale = 256;
  bool tabled = false;
  int64_t levelOffset = 0;
  uint64_t tableCount = 0;
  int64_t table[kTableSize] = {};

  void Set(int32_t b) {
    bits = b;
    shift = 16 - b;
    scale = int64_t(1) << shift;
    tabled = b < 8;
    if (!tabled) return;
    const int64_t lowest = (int64_t(-131072) >> shift) - 1;
    const int64_t highest = (int64_t(262143) >> shift) + 1;
    levelOffset = -lowest;
    tableCount = uint64_t(highest - lowest + 1);
    for (int64_t level = lowest; level <= highest; ++level)
      table[level + levelOffset] = Repeat(level);
  }
  // Arithmetic right shifts until the shifts add up to 16 - b (docs/colour-tools.md). The level
  // is scaled by multiplying, which is the left shift without its trouble on negative levels.
  [[gnu::noinline]] int64_t Repeat(int64_t level) const {
    int64_t r = level * scale, t = r;
    for (int32_t shifted = 0; shifted < shift; shifted += bits) {
      t >>= bits;
      r += t;
    }
    return r;
  }
  template <bool kTabled>
  int64_t Level(int64_t level) const {
    if constexpr (kTabled) {
      const uint64_t index = uint64_t(level + levelOffset);
      if (index < tableCount) [[likely]]
        return table[index];
      return Repeat(level);
    } else {
      const int64_t r = level * scale;
      return shift ? r + (r >> bits) : r;
    }
  }
  template <bool kTabled>
  int64_t Quantise(int64_t a, int32_t d) const {
    return Level<kTabled>((a >> shift) + d);
  }
  // Quantise(a, 0) from 8 bits up: the level times 2^shift is a with its low bits cleared.
  int64_t Nearest(int64_t a) const {
    const int64_t r = a & -scale;
    return shift ? r + (r >> bits) : r;
  }
};

inline int32_t ClampChannel(int64_t v) { return int32_t(v < 0 ? 0 : (v > 65535 ? 65535 : v)); }
// From 8 bits up, with multipliers of at most 1, the error stays within a few levels: the
// bound is never reached and need not be tested. `kContained` marks that case.
template <bool kContained>
inline int64_t Bounded(int64_t a) {
  if constexpr (kContained)
    return a;
  else
    return std::clamp(a, -kErrorBound, kErrorBound);
}

// The rounding error of one quantised value, scaled by the multiplier (in single precision,
// truncated). A multiplier of exactly 1 leaves an error below 2^24 as it is: single precision
// holds it exactly.
template <bool kUnitFactor, bool kContained>
inline int64_t Spread(int64_t error, float k) {
  if constexpr (kUnitFactor) {
    if (kContained || (error > -16777216 && error < 16777216)) return error;
  }
  return TruncToLong(double(float(error) * k));
}

// What ordered dithering does with one channel value v: its two neighbouring levels, and the
// cells that take the upper one, those whose matrix entry m has (hi - lo) × m <= (v - lo) × n²,
// that is m <= upTo with upTo = (v - lo) × n² / (hi - lo) (lo <= v < hi). The levels are held
// as written, limited to 0..65535.
struct OrderedEntry {
  uint16_t lo, hi;
  int32_t upTo;
};

struct Params {
  int32_t space = CS_RGB;
  fw::ChannelFlags channels;
  Quantiser quantiser;
  int32_t method = kFloydSteinberg;
  int32_t matrixSize = 4;
  float factor = 1.0f;
  std::vector<OrderedEntry> ordered;  // per channel value, for ordered dithering

  bool Contained() const { return !quantiser.tabled && std::fabs(factor) <= 1.0f; }
};

// Floyd & Steinberg over the whole image, rows in order on the calling thread; every pixel of
// `out` is written.
void DiffuseErrors(const Params& p, const Image& work, Image& out);

}  // namespace dither
