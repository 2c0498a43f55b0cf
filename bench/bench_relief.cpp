// Smear and Bevel against the plain image copy at 1920 x 1080, four channels of 16 bits.
//
// Argument 0 is the thread count (0: all cores). Smear runs at its default length (0.1 of the
// width: 193 taps per pixel) in both directions, with the straight falloff and with a curve;
// Bevel at its defaults, with the Gaussian blur of the same image at the same size (all four
// channels, the host's BlurOfImage) as the second baseline, and the alpha-only soften blur
// that Bevel itself runs. Compare each time with Copy and Gaussian at the same thread count.
#include <algorithm>
#include <cmath>
#include <vector>

#include "BenchSupport.h"

namespace {

constexpr int32_t kWidth = 1920;
constexpr int32_t kHeight = 1080;
constexpr int64_t kPixels = int64_t(kWidth) * kHeight;
// Bevel's default size: 5 pixels on an image 720 pixels wide.
constexpr double kBevelSize = 5.0 / 720.0;

const std::shared_ptr<Image>& Source() {
  static std::shared_ptr<Image> image = bench::NaturalImage(kWidth, kHeight);
  return image;
}

// A picture more like footage: smooth colour fields and a soft disc under a fine grain. The
// straight falloff sums a pixel tap by tap only where its estimate lands next to a whole
// number; ramps that are exactly straight (as in Source) do so more often than grainy ones.
const std::shared_ptr<Image>& Grainy() {
  static std::shared_ptr<Image> image = [] {
    auto picture = std::make_shared<Image>(kWidth, kHeight);
    uint32_t state = 12345;
    for (int32_t y = 0; y < kHeight; ++y)
      for (int32_t x = 0; x < kWidth; ++x) {
        auto grain = [&state] {
          state ^= state << 13;
          state ^= state >> 17;
          state ^= state << 5;
          return double(state % 1025) - 512.0;
        };
        const double u = (x + 0.5) / kWidth, v = (y + 0.5) / kHeight;
        const double disc = std::exp(-((u - 0.6) * (u - 0.6) + (v - 0.4) * (v - 0.4)) * 20.0);
        auto channel = [&](double unit) {
          return int32_t(std::clamp(unit * 65535.0 + grain(), 0.0, 65535.0));
        };
        Pixel p;
        p.Red = channel((0.5 + 0.4 * std::sin(6.1 * u + 1.3 * v)) * (1 - disc) + 0.95 * disc);
        p.Green = channel((0.5 + 0.4 * std::cos(4.3 * v - 2.2 * u)) * (1 - disc) + 0.9 * disc);
        p.Blue = channel(0.5 + 0.45 * std::sin(3.1 * (u + v)) * std::cos(5.3 * u));
        p.Alpha = channel(0.6 + 0.35 * u * v);
        picture->PutPixel(x, y, p);
      }
    return picture;
  }();
  return image;
}

void Copy(benchmark::State& state) {
  bench::UseThreads(state, int(state.range(0)));
  Image target(kWidth, kHeight);
  for (auto _ : state) bench::CopyImage(*Source(), target);
  bench::CountPixels(state, kPixels);
}

// Argument 1: 0 horizontal, 1 vertical; argument 2: 1 with a rising 256-entry curve;
// argument 3: 0 the synthetic image, 1 the grainy picture.
void Smear(benchmark::State& state) {
  bench::LoadPlugins();
  bench::UseThreads(state, int(state.range(0)));
  hostkit::ToolDriver tool("Smear");
  tool.Set("SmDi", double(state.range(1)));
  if (state.range(2)) {
    std::vector<uint16_t> ramp(256);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = uint16_t(i * 257);
    Lut curve(std::move(ramp));
    tool.In("Shap").SetValue(&curve, 0.0);
  }
  tool.SetImage(ID_Image1, state.range(3) ? Grainy() : Source());
  for (auto _ : state) benchmark::DoNotOptimize(tool.RunImage());
  bench::CountPixels(state, kPixels);
}

// Argument 1: 1 with a 65536-entry curve reshaping the heights.
void Bevel(benchmark::State& state) {
  bench::LoadPlugins();
  bench::UseThreads(state, int(state.range(0)));
  hostkit::ToolDriver tool("Bevel");
  if (state.range(1)) {
    std::vector<uint16_t> table(65536);
    for (size_t i = 0; i < table.size(); ++i) table[i] = uint16_t(65535 - i);
    Lut curve(std::move(table));
    tool.In("Shap").SetValue(&curve, 0.0);
  }
  tool.SetImage(ID_Image1, Source());
  for (auto _ : state) benchmark::DoNotOptimize(tool.RunImage());
  bench::CountPixels(state, kPixels);
}

// Argument 1: the filter; argument 2: 1 for alpha only.
void Blur(benchmark::State& state) {
  bench::UseThreads(state, int(state.range(0)));
  const int32_t filter = int32_t(state.range(1));
  const int32_t colour = state.range(2) ? 0 : 1;
  for (auto _ : state) {
    Image* blurred =
        Source()->BlurOfImage(filter, colour, colour, colour, 1, kBevelSize, kBevelSize, 1, 1);
    benchmark::DoNotOptimize(blurred);
    DeleteImage(blurred);
  }
  bench::CountPixels(state, kPixels);
}

}  // namespace

BENCHMARK(Copy)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Smear)
    ->ArgsProduct({{1, 0}, {0, 1}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(Bevel)->ArgsProduct({{1, 0}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();
// Gaussian of all four channels (the baseline), and Bevel's own alpha-only soften.
BENCHMARK(Blur)
    ->Args({1, BLUR_Gaussian, 0})
    ->Args({0, BLUR_Gaussian, 0})
    ->Args({1, BLUR_Soften, 1})
    ->Args({0, BLUR_Soften, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
