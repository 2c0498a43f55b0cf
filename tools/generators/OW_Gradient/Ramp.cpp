// The arithmetic of the ramp: the start weight of every pixel, then the channels combined with
// the background (docs/generators.md). Each row runs in the instantiation for the instruction
// set of its request; the vector sets take the light's angle and the combination four pixels
// at a time in lanes, with the one-pixel operations in the same order, so every set
// gives the same bytes.
#include "Ramp.h"

#include <algorithm>
#include <cmath>

#include "framework/Atan2.h"
#include "framework/PickCase.h"
#include "hostkit/Lanes.h"

namespace ramp {
namespace {

using hostkit::Isa;

// Pixels per block of the two passes of a row; the block's weights live on the stack.
constexpr int32_t kBlock = 256;

// The parts of g that depend only on the row.
struct RowTerms {
  float linear, radial, lightDy2, lightC;
};

// The start weight m from the raw coordinate g (inside the ramp), before the light's fades.
template <int Shape>
[[gnu::always_inline]] inline float StartWeight(const Ramp& p, float g) {
  const float u = Shape == kLinear   ? (p.length == 0.0f ? 1000000.0f : g / p.length)
                  : Shape == kRadial ? (g == 0.0f ? 0.0f : std::sqrt(g))
                  : Shape == kLight  ? g
                                     : 0.0f;
  const float raw = (1.0f - u / p.span) / p.startRun;
  const float bent = 2.0f * (1.0f - p.midpoint) * raw + (2.0f * p.midpoint - 1.0f) * raw * raw;
  return raw > 1.0f ? 1.0f : (p.midpoint != 0.5f ? bent : raw);
}

// The angles of the light's rays from their cosines cs, in place. Well outside the cone the
// angle only decides that the pixel takes the end: any value past the cone's edge does the
// same, so such rays get +inf without the angle.
template <Isa kIsa>
[[gnu::always_inline]] inline void RayAngles(const Ramp& p, float* gs, int32_t count) {
  constexpr float kOutside = std::numeric_limits<float>::infinity();
  int32_t i = 0;
#if defined(__SSE2__)
  if constexpr (kIsa != Isa::kScalar) {
    using namespace hostkit::lanes;
    const F64x2 edge = Splat<F64x2>(p.outsideCosine);
    const F32x4 one = Splat<F32x4>(1.0f), outside = Splat<F32x4>(kOutside);
    for (; i + 4 <= count; i += 4) {
      const F32x4 cs = LoadFloats(gs + i);
      const F32x4 outLanes = NarrowMask(CmpLt(WidenLow(cs), edge), CmpLt(WidenHigh(cs), edge));
      if (EveryLane(outLanes)) {
        StoreFloats(gs + i, outside);
        continue;
      }
      const F32x4 g = fw::Atan2(Sqrt(Mul(Add(one, cs), Sub(one, cs))), cs);
      StoreFloats(gs + i, Pick(outLanes, outside, g));
    }
  }
#endif
  for (; i < count; ++i) {
    const float cs = gs[i];
    gs[i] = double(cs) < p.outsideCosine ? kOutside
                                         : fw::Atan2(std::sqrt((1.0f + cs) * (1.0f - cs)), cs);
  }
}

// The start weight of each pixel of a block of one row. Before the ramp the weight is 1 and
// past it 0, which makes the colour and transparency blends below give exactly the start or
// the end values; so every pixel takes the same branch-free path.
template <int Shape, Isa kIsa>
[[gnu::always_inline]] inline void Weights(const Params& params, int32_t first, int32_t count,
                                           const RowTerms& row, float* weights) {
  // A copy of its own, so the compiler knows the stores below cannot change it and keeps
  // the values in registers: that is what lets these loops vectorise.
  const Ramp p = params.ramp;
  const float* xs = params.columns.data() + first;
  // The raw coordinate g (and for Light the distance d) first, then the weights.
  float gs[kBlock], ds[kBlock];
  for (int32_t i = 0; i < count; ++i) {
    const float x = xs[i];
    if constexpr (Shape == kLinear) {
      gs[i] = (p.ex - p.sx) * (x - p.sx) + row.linear;
    } else if constexpr (Shape == kRadial) {
      gs[i] = (x - p.sx) * (x - p.sx) + row.radial;
    } else if constexpr (Shape == kLight) {
      const float dxE = x - p.ex;
      // Summed in the order of docs/generators.md, Z² + (x − ex)² + (y − ey)²: in single
      // precision another order differs in the last bit on some pixels.
      float r = p.z2 + dxE * dxE + row.lightDy2;
      r = r <= 0.00001f ? 0.00001f : r;
      const float d = std::sqrt(r);
      float cs = (p.z2 + dxE * (p.sx - p.ex) + row.lightC) / (p.rootV * d);
      cs = cs < -1.0f ? -1.0f : (cs > 1.0f ? 1.0f : cs);
      ds[i] = d;
      gs[i] = cs;  // the cosine for now; its angle below
    } else {
      gs[i] = 0.0f;
    }
  }
  if constexpr (Shape == kLight) RayAngles<kIsa>(p, gs, count);
  for (int32_t i = 0; i < count; ++i) {
    const float g = gs[i];
    weights[i] = StartWeight<Shape>(p, g < 0.0f ? 0.0f : g);
  }
  if constexpr (Shape == kLight) {
    // The fades, in this order, each a loop of its own so that neither holds up the other.
    if (p.distanceFade > 0.00001f) {
      // d is at least √0.00001, so a reach of 0 gives 0 before its division matters.
      const float reach = 1.0f / p.distanceFade - 1.0f;
      for (int32_t i = 0; i < count; ++i) {
        const float d = ds[i];
        weights[i] = d > reach ? 0.0f : weights[i] * (1.0f - d / reach);
      }
    }
    if (p.angleFade != 0.0f)
      for (int32_t i = 0; i < count; ++i) {
        const float d = ds[i];
        const float a = d == 0.0f ? 1000000.0f : p.lightZ / d;
        weights[i] = weights[i] * ((a - 1.0f) * p.angleFade + 1.0f);
      }
  }
  for (int32_t i = 0; i < count; ++i) {
    const float g = gs[i];
    weights[i] = g > p.endLimit ? 0.0f : (g < 0.0f ? 1.0f : weights[i]);
  }
}

// The four channels of a pixel are combined side by side (blue, green, red, alpha, as they
// lie in memory); a channel whose switch is off keeps the source value.
template <int Mode>
[[gnu::always_inline]] inline void CombinePixels(const Params& p, uint16_t* out, const uint16_t* in,
                                                 int32_t count, const float* weights,
                                                 const float* transparency) {
  const ChannelTable& table = p.table;
  const float k = p.ramp.addScale;
  const int32_t q = p.ramp.addOffset;
  for (int32_t i = 0; i < count; ++i) {
    const float m = weights[i], t = transparency[i];
    for (int c = 0; c < 4; ++c) {
      const int32_t colour = TruncFloatToInt(table.end[c] * (1.0f - m) + table.start[c] * m);
      const uint16_t raw = in[4 * i + c];
      const float source = float(raw);
      float v;
      if constexpr (Mode == kMerge) {
        v = float(colour) * (1.0f - t) + source * t;
      } else {
        // The difference in float: exact for every channel value, and no integer overflow
        // for colours typed far out of range.
        const float delta = (float(colour) - float(q)) * (k * (1.0f - t));
        v = Mode == kAdd ? source + delta : source - delta;
      }
      // Add and Subtract clamp by definition; Merge is clamped here as the host clamps any
      // channel on write.
      v = v < 0.0f ? 0.0f : (v > 65535.0f ? 65535.0f : v);
      const uint16_t value = uint16_t(TruncFloatToInt(v));
      out[4 * i + c] = uint16_t((value & table.keep[c]) | (raw & ~table.keep[c]));
    }
  }
}

#if defined(__SSE2__)
// CombinePixels four pixels a step, each channel of the four in the lanes of one vector: the
// same operations in the same order on each channel, so the same bytes. The selects of the
// scalar form become Clamp, which takes NaN to 0 as the truncation does; a channel whose
// switch is off is stored as it was read. The last pixels of a block go through CombinePixels.
template <int Mode>
[[gnu::always_inline]] inline void CombinePixelsLanes(const Params& p, uint16_t* out,
                                                      const uint16_t* in, int32_t count,
                                                      const float* weights,
                                                      const float* transparency) {
  using namespace hostkit::lanes;
  const ChannelTable& table = p.table;
  const F32x4 one = Splat<F32x4>(1.0f), zero = Zero<F32x4>(), top = Splat<F32x4>(65535.0f);
  const F32x4 q = Splat<F32x4>(float(p.ramp.addOffset)), k = Splat<F32x4>(p.ramp.addScale);
  F32x4 start[4], end[4];
  bool on[4];
  for (int c = 0; c < 4; ++c) {
    start[c] = Splat<F32x4>(table.start[c]);
    end[c] = Splat<F32x4>(table.end[c]);
    on[c] = table.keep[c] != 0;
  }
  int32_t i = 0;
  for (; i + 4 <= count; i += 4) {
    const F32x4 m = LoadFloats(weights + i), t = LoadFloats(transparency + i);
    const F32x4 away = Sub(one, m), through = Sub(one, t), scale = Mul(k, through);
    Channels<I32x4> pixels = LoadPixels(in + 4 * i);
    I32x4* const channels[4] = {&pixels.blue, &pixels.green, &pixels.red, &pixels.alpha};
    for (int c = 0; c < 4; ++c) {
      if (!on[c]) continue;
      const F32x4 colour = ToFloat(TruncFloatToInt(Add(Mul(end[c], away), Mul(start[c], m))));
      const F32x4 source = ToFloat(*channels[c]);
      F32x4 v;
      if constexpr (Mode == kMerge) {
        v = Add(Mul(colour, through), Mul(source, t));
      } else {
        const F32x4 delta = Mul(Sub(colour, q), scale);
        v = Mode == kAdd ? Add(source, delta) : Sub(source, delta);
      }
      *channels[c] = CastToInt(Clamp(v, zero, top));
    }
    StorePixels(out + 4 * i, pixels);
  }
  if (i < count)
    CombinePixels<Mode>(p, out + 4 * i, in + 4 * i, count - i, weights + i, transparency + i);
}
#endif

// One row of a shape and a combine rule, for RowKernel.
template <int Shape, int Mode>
struct ShapeRow {
  template <Isa kIsa>
  [[gnu::always_inline]] void operator()(const Params& params, const Image& source, Image& result,
                                         int32_t j) const {
    const Ramp& p = params.ramp;
    const int32_t width = source.Width();
    const uint16_t* in = source.Row(j);
    uint16_t* out = result.OverwriteRow(j);
    const float y = float(j) * (p.aspect / float(source.Height()));
    RowTerms row;
    const float dyS = y - p.sy, dyE = y - p.ey;
    row.linear = (p.ey - p.sy) * dyS;
    row.radial = dyS * dyS;
    row.lightDy2 = dyE * dyE;
    row.lightC = dyE * (p.sy - p.ey);
    float weights[kBlock], transparency[kBlock];
    const float startT = p.startT, endT = p.endT;
    for (int32_t first = 0; first < width; first += kBlock) {
      const int32_t count = std::min(kBlock, width - first);
      Weights<Shape, kIsa>(params, first, count, row, weights);
      for (int32_t i = 0; i < count; ++i)
        transparency[i] = endT * (1.0f - weights[i]) + startT * weights[i];
      const size_t at = size_t(first) * Image::PixelStep();
#if defined(__SSE2__)
      if constexpr (kIsa != Isa::kScalar) {
        CombinePixelsLanes<Mode>(params, out + at, in + at, count, weights, transparency);
        continue;
      }
#endif
      CombinePixels<Mode>(params, out + at, in + at, count, weights, transparency);
    }
  }
};

// The kernel of the request's instruction set: a branch per row, none per pixel.
template <int Shape, int Mode>
void KernelRow(const Params& p, const Image& source, Image& result, int32_t j) {
  hostkit::RowKernel(ShapeRow<Shape, Mode>{}, p.isa)(p, source, result, j);
}

void CopyRow(const Params&, const Image& source, Image& result, int32_t j) {
  std::copy_n(source.Row(j), size_t(source.Width()) * Image::PixelStep(), result.OverwriteRow(j));
}

}  // namespace

RowFunction PickRow(int32_t shape, int32_t combine) {
  return fw::PickCase<3>(shape, [combine](auto s) {
    return fw::PickCase<3>(combine, [](auto c) -> RowFunction {
      if constexpr (c.value < 0)
        return &CopyRow;
      else
        return &KernelRow<decltype(s)::value, c.value>;
    });
  });
}

}  // namespace ramp
