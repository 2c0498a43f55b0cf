#include <cstring>
#include <vector>

#include "Dither.h"
#include "hostkit/Lanes.h"

namespace dither {
namespace {

template <bool kTabled, bool kUnitFactor, int kChannels>
void DiffuseRow(const Params& p, uint16_t* row, int32_t width, const int32_t* position,
                int64_t* belowA, int64_t* belowB) {
  const Quantiser& q = p.quantiser;
  const float k = p.factor;
  const int32_t shift = q.shift, bits = q.bits;
  const int64_t mask = -q.scale;
  // Carries that would leave the right edge are dropped at the row's end.
  int64_t rightA = 0, diagonalA = 0, rightB = 0, diagonalB = 0;
  auto step = [&](uint16_t & channel, int64_t & right, int64_t & diagonal, int64_t & waiting)
      __attribute__((always_inline)) {
    // The carry from the left pixel is added last: it alone waits on the previous step.
    const int64_t a = Bounded<false>(channel + waiting + right);
    int64_t r;
    if constexpr (kTabled) {
      r = q.Quantise<kTabled>(a, 0);
    } else {
      r = a & mask;
      if (shift) r += r >> bits;
    }
    const int64_t u = Spread<kUnitFactor, false>(a - r, k);
    const int64_t share = (3 * u) / 8;
    right = share;
    waiting = diagonal + share;
    diagonal = u / 4;
    channel = uint16_t(ClampChannel(r));
  };
  uint16_t* a = row + position[0];
  uint16_t* b = kChannels == 2 ? row + position[1] : row;
  for (int32_t x = 0; x < width; ++x) {
    step(a[size_t(x) * Image::PixelStep()], rightA, diagonalA, belowA[x]);
    if constexpr (kChannels == 2)
      step(b[size_t(x) * Image::PixelStep()], rightB, diagonalB, belowB[x]);
  }
}

// The channels diffuse independently of each other, so each row is copied and then changed
// in place two channels at a time: two error chains interleave without running out of
// registers.
template <bool kTabled, bool kUnitFactor>
void Diffuse(const Params& p, const Image& work, Image& result) {
  const int32_t width = work.Width(), height = work.Height();
  // Positions within a pixel of red, green, blue and alpha (Pixel order is b, g, r, a).
  const int32_t positions[4] = {2, 1, 0, 3};
  const int32_t flags[4] = {p.channels.red, p.channels.green, p.channels.blue, p.channels.alpha};
  int32_t enabled[4], count = 0;
  for (int c = 0; c < 4; ++c)
    if (flags[c]) enabled[count++] = positions[c];
  // Element x of a channel's array waits for column x of the next row.
  std::vector<int64_t> below(size_t(width) * size_t(count), 0);
  const size_t rowBytes = size_t(width) * Image::PixelStep() * sizeof(uint16_t);
  for (int32_t y = 0; y < height; ++y) {
    uint16_t* row = result.OverwriteRow(y);  // filled by the copy, changed in place
    std::memcpy(row, work.Row(y), rowBytes);
    for (int32_t i = 0; i < count; i += 2) {
      int64_t* first = below.data() + size_t(i) * size_t(width);
      if (i + 1 < count)
        DiffuseRow<kTabled, kUnitFactor, 2>(p, row, width, &enabled[i], first, first + width);
      else
        DiffuseRow<kTabled, kUnitFactor, 1>(p, row, width, &enabled[i], first, nullptr);
    }
  }
}

// The usual case (8 bits or more, multiplier 1, every channel) in 32 bits, the four error
// chains of a pixel side by side, the errors waiting for the next row interleaved like the
// pixel's channels. Every pixel of `out` is written.
void DiffuseAllChannels(const Params& p, const uint16_t* in, uint16_t* out, int32_t width,
                        int32_t* below) {
  const int32_t bits = p.quantiser.bits, shift = p.quantiser.shift;
  const int32_t mask = int32_t(-p.quantiser.scale);
  int32_t right0 = 0, right1 = 0, right2 = 0, right3 = 0;
  int32_t diagonal0 = 0, diagonal1 = 0, diagonal2 = 0, diagonal3 = 0;
  auto step = [&](uint16_t value, uint16_t & channel, int32_t & right, int32_t & diagonal,
                  int32_t & waiting) __attribute__((always_inline)) {
    // The carry from the left pixel is added last: it alone waits on the previous step.
    const int32_t a = (value + waiting) + right;
    int32_t r = a & mask;
    if (shift) r += r >> bits;
    const int32_t u = a - r;
    const int32_t share = (3 * u) / 8;
    right = share;
    waiting = diagonal + share;
    diagonal = u / 4;
    channel = Image::ClampChannel(r);
  };
  for (int32_t x = 0; x < width; ++x, in += 4, out += 4, below += 4) {
    step(in[0], out[0], right0, diagonal0, below[0]);
    step(in[1], out[1], right1, diagonal1, below[1]);
    step(in[2], out[2], right2, diagonal2, below[2]);
    step(in[3], out[3], right3, diagonal3, below[3]);
  }
}

#if defined(__SSE2__)
// The contained case with the four channels of a pixel in the four 32-bit lanes of one
// register: each lane does DiffuseAllChannels' integer steps (and, below multiplier 1, Spread's
// single-precision product truncated), so the chains of a pixel advance together. Unticked
// channels are computed too and then left as they were. Every pixel of `out` is written.
template <bool kUnitFactor>
[[gnu::always_inline]] inline void DiffuseLanesRow(const Params& p, const uint16_t* in,
                                                   uint16_t* out, int32_t width, int32_t* below) {
  using namespace hostkit::lanes;
  const I32x4 mask = Splat<I32x4>(int32_t(-p.quantiser.scale));
  const int bits = p.quantiser.bits;
  // At 16 bits nothing is repeated: r + (r >> 16) would be wrong there.
  const I32x4 repeat = Splat<I32x4>(p.quantiser.shift ? -1 : 0);
  const I32x4 keep =
      ChannelMask<I32x4>(!p.channels.blue, !p.channels.green, !p.channels.red, !p.channels.alpha);
  const F32x4 factor = Splat<F32x4>(p.factor);
  I32x4 right = Zero<I32x4>(), diagonal = Zero<I32x4>();
  for (int32_t x = 0; x < width; ++x, in += 4, out += 4, below += 4) {
    const I32x4 value = LoadPixel(in);
    // The carry from the left pixel is added last: it alone waits on the previous step.
    const I32x4 a = Add(Add(value, LoadInts(below)), right);
    I32x4 r = And(a, mask);
    r = Add(r, And(ShiftRight(r, bits), repeat));
    I32x4 u = Sub(a, r);
    if constexpr (!kUnitFactor) u = CastToInt(Mul(ToFloat(u), factor));
    const I32x4 share = DivPow2<3>(Add(Add(u, u), u));
    right = share;
    StoreInts(below, Add(diagonal, share));
    diagonal = DivPow2<2>(u);
    StorePixel(out, Pick(keep, value, r));
  }
}
#endif

template <bool kUnitFactor>
struct ContainedDiffusion {
  template <hostkit::Isa kIsa>
  [[gnu::always_inline]] void operator()(const Params& p, const Image& work, Image& out) const {
    constexpr bool kLanes = kIsa != hostkit::Isa::kScalar;
    const fw::ChannelFlags& on = p.channels;
    if (!kLanes && !(kUnitFactor && on.red && on.green && on.blue && on.alpha))
      return Diffuse<false, kUnitFactor>(p, work, out);
    const int32_t width = work.Width();
    // Element 4x + c waits for position c of column x of the next row.
    std::vector<int32_t> below(size_t(width) * 4, 0);
    for (int32_t y = 0, height = work.Height(); y < height; ++y) {
#if defined(__SSE2__)
      if constexpr (kLanes) {
        DiffuseLanesRow<kUnitFactor>(p, work.Row(y), out.OverwriteRow(y), width, below.data());
        continue;
      }
#endif
      DiffuseAllChannels(p, work.Row(y), out.OverwriteRow(y), width, below.data());
    }
  }
};

}  // namespace

// Floyd & Steinberg: rows in order on the calling thread, each row taking the error the row
// above left for it. The contained case (from 8 bits up, multipliers up to 1) is chosen for
// the instruction set HostKit chose: the four channels of a pixel side by side in lanes, or,
// on the scalar set, the usual case in 32 bits (DiffuseAllChannels). Everything else runs
// the 64-bit rows, which give the same results in the contained case too: the error there
// stays within a few levels.
void DiffuseErrors(const Params& p, const Image& work, Image& out) {
  const bool unit = p.factor == 1.0f;
  if (p.Contained())
    return unit ? hostkit::RowKernel(ContainedDiffusion<true>{})(p, work, out)
                : hostkit::RowKernel(ContainedDiffusion<false>{})(p, work, out);
  if (p.quantiser.tabled)
    unit ? Diffuse<true, true>(p, work, out) : Diffuse<true, false>(p, work, out);
  else
    Diffuse<false, false>(p, work, out);  // |multiplier| > 1
}

}  // namespace dither
