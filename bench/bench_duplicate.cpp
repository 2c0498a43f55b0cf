// Duplicate against the plain image copy at 1920 x 1080, four 16-bit channels.
//
// Argument 0 is the thread count (0: all cores); argument 1 the setting, all at 16 copies on a
// circle around the picture's centre: 0 the defaults (Average, Black edges, sub-pixel
// sampling, size 0.1), 1 whole pixels, 2 Maximum, 3 Wrap with a figure half the picture wide,
// 4 Duplicate edges likewise. Compare each time with Copy at the same thread count; the target
// for setting 0 is at most 16 times the copy.
#include "BenchSupport.h"

namespace {

constexpr int32_t kWidth = 1920;
constexpr int32_t kHeight = 1080;
constexpr int64_t kPixels = int64_t(kWidth) * kHeight;

void Copy(benchmark::State& state) {
  bench::UseThreads(state, int(state.range(0)));
  auto source = bench::NaturalImage(kWidth, kHeight);
  Image target(kWidth, kHeight);
  for (auto _ : state) bench::CopyImage(*source, target);
  bench::CountPixels(state, kPixels);
}

void Duplicate(benchmark::State& state) {
  bench::LoadPlugins();
  bench::UseThreads(state, int(state.range(0)));
  hostkit::ToolDriver tool("Duplicate");
  tool.Set("DuSa", 16);
  for (const char* centre : {"CeS1", "DeS1"}) tool.SetPoint(centre, 0.5, 0.5);
  switch (state.range(1)) {
    case 1:
      tool.Set("DuSu", 0);
      break;
    case 2:
      tool.Set("DuCo", 1);
      break;
    case 3:
      tool.Set("DuEd", 1);
      tool.Set("OfS1", 0.5);
      break;
    case 4:
      tool.Set("DuEd", 2);
      tool.Set("OfS1", 0.5);
      break;
    default:
      break;
  }
  tool.SetImage(ID_Image1, bench::NaturalImage(kWidth, kHeight));
  for (auto _ : state) benchmark::DoNotOptimize(tool.RunImage());
  bench::CountPixels(state, kPixels);
}

}  // namespace

BENCHMARK(Copy)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Duplicate)
    ->ArgsProduct({{1, 0}, {0, 1, 2, 3, 4}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
