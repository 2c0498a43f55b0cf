// The pattern generators against the plain image copy at 1920 x 1080.
//
// Argument 0 is the thread count (0: all cores). Compare each tool's time with Copy at the same
// thread count: Gradient (each shape), Lines at its defaults, Rasterize at its defaults on a
// natural image and with 5 x 5 sub-pixel sampling.
#include "BenchSupport.h"

namespace {

constexpr int32_t kWidth = 1920;
constexpr int32_t kHeight = 1080;
constexpr int64_t kPixels = int64_t(kWidth) * kHeight;

void Copy(benchmark::State& state) { bench::TimeCopy(state, kWidth, kHeight, int(state.range(0))); }

// Argument 1: 0 Linear, 1 Radial, 2 Light.
void Gradient(benchmark::State& state) {
  bench::LoadPlugins();
  bench::UseThreads(state, int(state.range(0)));
  hostkit::ToolDriver tool("Gradient");
  tool.Set("cTyp", double(state.range(1)));
  tool.Set("sLiF", 0.2);
  tool.Set("sLiA", 0.5);
  tool.SetImage(ID_Image1, bench::NaturalImage(kWidth, kHeight));
  for (auto _ : state) benchmark::DoNotOptimize(tool.RunImage());
  bench::CountPixels(state, kPixels);
}

void Lines(benchmark::State& state) {
  bench::LoadPlugins();
  bench::UseThreads(state, int(state.range(0)));
  hostkit::ToolDriver tool("Lines");
  tool.Set("SrcW", kWidth);
  tool.Set("SrcH", kHeight);
  for (auto _ : state) benchmark::DoNotOptimize(tool.RunImage());
  bench::CountPixels(state, kPixels);
}

// Argument 1: the Sub-Pixel item (1 is the default 2 x 2, 4 is 5 x 5).
void Rasterize(benchmark::State& state) {
  bench::LoadPlugins();
  bench::UseThreads(state, int(state.range(0)));
  hostkit::ToolDriver tool("Rasterize");
  tool.Set("cSub", double(state.range(1)));
  tool.SetImage(ID_Image1, bench::NaturalImage(kWidth, kHeight));
  for (auto _ : state) benchmark::DoNotOptimize(tool.RunImage());
  bench::CountPixels(state, kPixels);
}

}  // namespace

BENCHMARK(Copy)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Gradient)->ArgsProduct({{1, 0}, {0, 1, 2}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Lines)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Rasterize)->ArgsProduct({{1, 0}, {1, 4}})->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
