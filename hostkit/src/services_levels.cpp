// DoLevels: a levels curve applied in place to a run of channels, through a 65536-entry table.
//
// The curve, for a channel value v, in unit terms:
//   t = (v - low) / (high - low), clamped to 0..1         input range
//   t = t ^ (1 / gamma)                                     gamma (above 1 brightens)
//   contract / expand c in -1..1:
//     c > 0 (expand):   t = min(1, t / (1 - c))             everything above 1 - c becomes full
//     c < 0 (contract): t = max(0, (t + c) / (1 + c))       everything below -c becomes none
//   result = t × 65535, rounded half up.
// At |c| = 1 the ramp becomes a step: expand keeps only 0 at 0, contract only full at full.
// When high <= low the input range is a step at low: values above low are full, the rest none.
// A gamma that is not a positive number counts as 1, a contract/expand that is NaN as 0.
// The neutral settings (contract 0, gamma 1, low 0, high 65535) leave the image unchanged.
#include <algorithm>
#include <cmath>
#include <vector>

#include "hostkit/Convert.h"
#include "hostkit/Image.h"
#include "hostkit/Threads.h"

namespace {

double Curve(double v, double contract, double inverseGamma, int low, int high) {
  double t;
  if (high <= low) {
    t = v > double(low) ? 1.0 : 0.0;
  } else {
    t = std::clamp((v - double(low)) / (double(high) - double(low)), 0.0, 1.0);
  }
  if (inverseGamma != 1.0 && t > 0.0 && t < 1.0) t = std::pow(t, inverseGamma);
  if (contract > 0.0) {
    const double room = 1.0 - contract;
    t = room > 0.0 ? std::min(1.0, t / room) : (t > 0.0 ? 1.0 : 0.0);
  } else if (contract < 0.0) {
    const double room = 1.0 + contract;
    t = room > 0.0 ? std::max(0.0, (t + contract) / room) : (t >= 1.0 ? 1.0 : 0.0);
  }
  return t * 65535.0;
}

}  // namespace

void DoLevels(Image* image, double contract, double gamma, int low, int high, long firstChannel,
              long lastChannel) {
  if (!image || image->Width() == 0 || image->Height() == 0) return;
  const long first = std::max(firstChannel, 0L);
  const long last = std::min(lastChannel, 3L);
  if (first > last) return;
  if (!(gamma > 0.0) || !std::isfinite(gamma)) gamma = 1.0;
  if (!(contract == contract)) contract = 0.0;
  contract = std::clamp(contract, -1.0, 1.0);
  if (contract == 0.0 && gamma == 1.0 && low == 0 && high == 65535) return;

  std::vector<uint16_t> table(65536);
  const double inverseGamma = 1.0 / gamma;
  constexpr long kTableChunk = 4096;
  hostkit::ParallelFor(65536 / kTableChunk, [&](long chunk) {
    for (long v = chunk * kTableChunk; v < (chunk + 1) * kTableChunk; ++v) {
      table[size_t(v)] = RoundToChannel(Curve(double(v), contract, inverseGamma, low, high));
    }
  });

  bool chosen[4];
  for (long c = 0; c < 4; ++c) chosen[c] = c >= first && c <= last;
  const int32_t width = image->Width();
  const uint16_t* lut = table.data();
  hostkit::ParallelFor(image->Height(), [&](long y) {
    uint16_t* p = image->Row(int32_t(y));
    for (int32_t x = 0; x < width; ++x, p += Image::PixelStep()) {
      for (int c = 0; c < 4; ++c) {
        if (chosen[c]) p[c] = lut[p[c]];
      }
    }
  });
}
