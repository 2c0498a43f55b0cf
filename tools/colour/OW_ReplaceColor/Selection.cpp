#include "Selection.h"

#include <algorithm>
#include <cstring>

#include "SelectionLanes.h"

namespace replace_color {
namespace {

// What Select does with one channel's value, worked out for every value (see Params::steps).
template <bool kCyclic>
void FillStepsOf(Params& p, int32_t chunk) {
  const int i = chunk / kTableChunks;
  const ChannelSelection& s = p.select[i];
  float* table = p.steps.data() + size_t(i) * kValues;
  const float k = float(s.softness);
  const int32_t begin = (chunk % kTableChunks) * (kValues / kTableChunks);
  for (int32_t value = begin; value < begin + kValues / kTableChunks; ++value) {
    int64_t v = value;
    if (kCyclic && i == 0) {
      if (v < s.wrapLow)
        v += 65535;
      else if (v > s.wrapHigh)
        v -= 65535;
    }
    const bool below = v < s.low;
    const bool above = v > s.high;
    const int64_t d = below ? v - s.low + s.softness : s.high + s.softness - v;
    float entry;
    if (!below && !above)
      entry = i == 0 ? 1.0f : kInside;
    else if (d < 0)
      entry = i == 0 ? 0.0f : kBeyond;
    else
      entry = i == 0 ? float(d) / k : float(d);
    table[value] = entry;
  }
}

// Select for one pixel: the lanes' table steps and float operations, one pixel at a time.
template <bool kCyclic>
void Select(const Params& p, Pixel& pixel) {
  const int32_t c[3] = {pixel.Red, pixel.Green, pixel.Blue};
  const float* steps = p.steps.data();
  float w = steps[c[0]];
  for (int i = 1; i < 3; ++i) {
    const float f = steps[size_t(i) * kValues + size_t(c[i])];
    w = f == kInside ? w : (f == kBeyond ? 0.0f : f * (w / float(p.select[i].softness)));
  }
  if (p.invert) w = 1.0f - w;

  int32_t* const channels[3] = {&pixel.Red, &pixel.Green, &pixel.Blue};
  const int32_t flags[3] = {p.channels.red, p.channels.green, p.channels.blue};
  for (int i = 0; i < 3; ++i) {
    if (!flags[i]) continue;
    const int32_t t = *channels[i] + p.shift[i];
    *channels[i] = kCyclic && i == 0 ? t & 65535 : std::clamp(t, 0, 65535);
  }
  pixel.Alpha = std::clamp(TruncToInt(double(w) * 65535.0), 0, 65535);
}

// Every term is 0..65535, so each sum stays below 65535 × 65535 + 1: unsigned 32 bits hold
// it.
void Mix(const Params& p, const Pixel& s, Pixel& o) {
  const uint32_t h = uint32_t(o.Alpha), g = 65535u - h;
  o.Red = int32_t((h * uint32_t(o.Red) + g * uint32_t(s.Red)) / 65535u);
  o.Green = int32_t((h * uint32_t(o.Green) + g * uint32_t(s.Green)) / 65535u);
  o.Blue = int32_t((h * uint32_t(o.Blue) + g * uint32_t(s.Blue)) / 65535u);
  if (p.selectionAlpha)
    o.Alpha = int32_t(h);
  else if (p.channels.alpha)
    o.Alpha = int32_t((h * h + g * uint32_t(s.Alpha)) / 65535u);
  else
    o.Alpha = s.Alpha;
}

// One step over `width` pixels: groups of eight under avx2, then of four in the lanes (the
// vector sets), and the rest, or every pixel (scalar), one by one.
template <Step kStep, bool kCyclic, bool kInLanes, hostkit::Isa kIsa>
[[gnu::always_inline]] inline void StepPixels(const Params& p, const uint16_t* in, uint16_t* to,
                                              int32_t width) {
  int32_t x = 0;
#if defined(__SSE2__)
  if constexpr (kIsa != hostkit::Isa::kScalar) {
#if defined(QUILLMERE_TOOL_AVX2)
    if constexpr (kIsa == hostkit::Isa::kAvx2)
      x = StepAvx2(kStep, kCyclic, kInLanes, p, in, to, width);
#endif
    x += lanes_of::StepLanes<kStep, kCyclic, kInLanes, hostkit::lanes::F32x4>(
        p, in + size_t(x) * Image::PixelStep(), to + size_t(x) * Image::PixelStep(), width - x);
    in += size_t(x) * Image::PixelStep();
    to += size_t(x) * Image::PixelStep();
    if constexpr (kInLanes && kStep != Step::kMix) {
      // The last pixels (fewer than four) as one group of four, padded: the lanes need no
      // tables, which a request that works its selection out in lanes does not fill.
      if (x < width) {
        constexpr int32_t kGroup = 4 * Image::PixelStep();
        const size_t used = size_t(width - x) * Image::PixelStep();
        uint16_t from[kGroup] = {}, into[kGroup] = {};
        std::memcpy(from, in, used * sizeof(uint16_t));
        std::memcpy(into, to, used * sizeof(uint16_t));
        lanes_of::StepLanes<kStep, kCyclic, true, hostkit::lanes::F32x4>(p, from,
                                                                         in == to ? from : into, 4);
        std::memcpy(to, in == to ? from : into, used * sizeof(uint16_t));
      }
      return;
    }
  }
#endif
  Pixel s, o;
  for (; x < width; ++x, in += Image::PixelStep(), to += Image::PixelStep()) {
    Image::ReadPixel(in, s);
    if constexpr (kStep == Step::kMix) {
      Image::ReadPixel(to, o);
    } else {
      o = s;
      Select<kCyclic>(p, o);
    }
    if constexpr (kStep != Step::kSelect) Mix(p, s, o);
    Image::WritePixel(to, o);
  }
}

// Converts back the pixels of a selected row that carry a weight. A pixel of weight 0 mixes
// to its source pixel whatever its corrected colour, so runs of such pixels (in groups of
// eight, the widest the conversion takes at once) are left in the chosen space.
inline void ConvertWeighted(const hostkit::CSRowConversion& back, uint16_t* row, int32_t width) {
  constexpr int32_t kRun = 8;
  constexpr int32_t kStep = Image::PixelStep();
  int32_t start = -1;  // the first pixel of the weighted span not yet converted
  for (int32_t x = 0; x < width; x += kRun) {
    const uint16_t* alpha = row + size_t(x) * kStep + 3;
    const int32_t n = std::min(kRun, width - x);
    uint32_t weights = 0;
    for (int32_t k = 0; k < n; ++k) weights |= alpha[k * kStep];
    if (weights != 0) {
      if (start < 0) start = x;
    } else if (start >= 0) {
      back.Convert(row + size_t(start) * kStep, x - start);
      start = -1;
    }
  }
  if (start >= 0) back.Convert(row + size_t(start) * kStep, width - start);
}

template <Pass kPass, bool kCyclic, bool kInLanes>
struct PassRow {
  const Params* p;
  const Image* source;
  Image* out;

  template <hostkit::Isa kIsa>
  [[gnu::always_inline]] void operator()(int32_t y) const {
    uint16_t* to = out->OverwriteRow(y);
    const uint16_t* in = source->Row(y);
    const int32_t width = out->Width();
    if constexpr (kPass == Pass::kFused) {
      StepPixels<Step::kFused, false, kInLanes, kIsa>(*p, in, to, width);
    } else {
      // A piece of the row at a time, small enough that it stays in the first-level cache
      // through all four steps (a multiple of eight, the widest group the conversions take).
      constexpr int32_t kPiece = 256;
      for (int32_t x = 0; x < width; x += kPiece) {
        const int32_t n = std::min(kPiece, width - x);
        const size_t at = size_t(x) * Image::PixelStep();
        std::memcpy(to + at, in + at, size_t(n) * Image::PixelStep() * sizeof(uint16_t));
        p->toSpace.Convert(to + at, n);
        StepPixels<Step::kSelect, kCyclic, kInLanes, kIsa>(*p, to + at, to + at, n);
        ConvertWeighted(p->fromSpace, to + at, n);
        StepPixels<Step::kMix, false, false, kIsa>(*p, in + at, to + at, n);
      }
    }
  }
};

template <Pass kPass, bool kCyclic, bool kInLanes>
std::function<void(int32_t)> RowsOf(const Params& p, const Image& source, Image& out) {
  return [row = hostkit::RowKernel(PassRow<kPass, kCyclic, kInLanes>{&p, &source, &out}, p.isa)](
             int32_t y) { row(y); };
}

template <Pass kPass, bool kCyclic>
std::function<void(int32_t)> RowsOf(const Params& p, const Image& source, Image& out) {
  return p.boundsInLanes ? RowsOf<kPass, kCyclic, true>(p, source, out)
                         : RowsOf<kPass, kCyclic, false>(p, source, out);
}

}  // namespace

void FillSteps(Params& p, int32_t chunk) {
  p.cyclicHue ? FillStepsOf<true>(p, chunk) : FillStepsOf<false>(p, chunk);
}

bool NeedsTables(const Params& p) {
#if defined(__SSE2__)
  return !p.boundsInLanes || p.isa == hostkit::Isa::kScalar;
#else
  return true;
#endif
}

void SetLaneBounds(Params& p) {
  const auto fits = [](int64_t v) { return v >= -Params::kLaneBound && v <= Params::kLaneBound; };
  p.boundsInLanes = true;
  for (int i = 0; i < 3; ++i) {
    const ChannelSelection& s = p.select[i];
    const int64_t rampLow = s.low - s.softness, rampHigh = s.high + s.softness;
    p.boundsInLanes = p.boundsInLanes && fits(s.low) && fits(s.high) && fits(s.softness) &&
                      fits(rampLow) && fits(rampHigh);
    const auto limit = [](int64_t v) { return int32_t(std::clamp<int64_t>(v, -1, 65536)); };
    p.bounds[i] = {int32_t(std::clamp(s.low, -Params::kLaneBound, Params::kLaneBound)),
                   int32_t(std::clamp(s.high, -Params::kLaneBound, Params::kLaneBound)),
                   int32_t(std::clamp(rampLow, -Params::kLaneBound, Params::kLaneBound)),
                   int32_t(std::clamp(rampHigh, -Params::kLaneBound, Params::kLaneBound)),
                   limit(s.wrapLow),
                   limit(s.wrapHigh)};
  }
}

std::function<void(int32_t)> PassRows(Pass pass, const Params& p, const Image& source, Image& out) {
  // Only the chosen space can have a cyclic hue.
  if (pass == Pass::kFused) return RowsOf<Pass::kFused, false>(p, source, out);
  return p.cyclicHue ? RowsOf<Pass::kInSpace, true>(p, source, out)
                     : RowsOf<Pass::kInSpace, false>(p, source, out);
}

}  // namespace replace_color
