// The colour tools (Threshold, Hue/Saturation, Replace Color) and Dither at 1920 x 1080, on
// one thread and on all cores (argument 1: 0 means all), beside the plain image copy.
//
// Each tool run reports MPix/s and "x copy": its time per image over the time of the plain
// copy of the same image on the same threads, measured in the same run just before it.
#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "BenchSupport.h"

namespace {

constexpr int32_t kWidth = 1920, kHeight = 1080;

using Clock = std::chrono::steady_clock;

// Median of several timed copies: steadier than one.
double CopySeconds(const Image& source) {
  Image target(source.Width(), source.Height());
  bench::CopyImage(source, target);
  std::vector<double> times;
  for (int i = 0; i < 15; ++i) {
    const auto start = Clock::now();
    bench::CopyImage(source, target);
    times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
  }
  std::nth_element(times.begin(), times.begin() + 7, times.end());
  return times[7];
}

void Copy(benchmark::State& state) { bench::TimeCopy(state, kWidth, kHeight, int(state.range(1))); }

void RunTool(benchmark::State& state, const char* tool,
             const std::function<void(hostkit::ToolDriver&)>& settings) {
  bench::LoadPlugins();
  bench::UseThreads(state, int(state.range(1)));
  auto source = bench::NaturalImage(kWidth, kHeight);
  hostkit::ToolDriver driver(tool);
  settings(driver);
  driver.SetImage(ID_Image1, source);
  const double copy = CopySeconds(*source);
  const auto start = Clock::now();
  for (auto _ : state) benchmark::DoNotOptimize(driver.RunImage());
  const double each = std::chrono::duration<double>(Clock::now() - start).count() /
                      double(std::max<benchmark::IterationCount>(state.iterations(), 1));
  bench::CountPixels(state, int64_t(kWidth) * kHeight);
  state.counters["x copy"] = each / copy;
}

void ThresholdHard(benchmark::State& state) {
  RunTool(state, "Threshold", [](hostkit::ToolDriver&) {});
}
void ThresholdSoftEach(benchmark::State& state) {
  RunTool(state, "Threshold", [](hostkit::ToolDriver& t) {
    t.Set("ThCh", 5);
    t.Set("SoRe", 0.6);
    t.Set("ReRe", 2.5);
  });
}
void HueSaturation(benchmark::State& state) {
  RunTool(state, "Hue/Saturation", [](hostkit::ToolDriver& t) {
    t.Set("sHue", 0.3);
    t.Set("sSaM", 0.2);
    t.Set("sLig", 0.05);
  });
}
void ReplaceColorSettings(hostkit::ToolDriver& t) {
  t.Set("CoSR", 0.6);
  t.Set("CoSG", 0.4);
  t.Set("CoSB", 0.3);
  t.Set("SeRR", 0.25);
  t.Set("CoRe", 0.2);
  t.Set("CoGr", -0.1);
}
void ReplaceColorRGB(benchmark::State& state) {
  RunTool(state, "Replace Color", ReplaceColorSettings);
}
void ReplaceColorLAB(benchmark::State& state) {
  RunTool(state, "Replace Color", [](hostkit::ToolDriver& t) {
    ReplaceColorSettings(t);
    t.Set("CoSp", 7);
  });
}
void ReplaceColorHLS(benchmark::State& state) {
  RunTool(state, "Replace Color", [](hostkit::ToolDriver& t) {
    ReplaceColorSettings(t);
    t.Set("CoSp", 1);
  });
}
// None costs next to nothing per pixel: the frame every method shares (output image, reads).
void DitherNone(benchmark::State& state) {
  RunTool(state, "Dither", [](hostkit::ToolDriver& t) { t.Set("cMet", 0); });
}
void DitherOrdered(benchmark::State& state) {
  RunTool(state, "Dither", [](hostkit::ToolDriver& t) {
    t.Set("cMet", 1);
    t.Set("sBit", 4);
  });
}
void DitherSimpleError(benchmark::State& state) {
  RunTool(state, "Dither", [](hostkit::ToolDriver& t) {
    t.Set("cMet", 2);
    t.Set("sBit", 4);
  });
}
// Floyd & Steinberg runs on the calling thread whatever the thread count.
void DitherFloydSteinberg(benchmark::State& state) {
  RunTool(state, "Dither", [](hostkit::ToolDriver&) {});
}
void DitherFloydSteinbergOneBit(benchmark::State& state) {
  RunTool(state, "Dither", [](hostkit::ToolDriver& t) { t.Set("sBit", 1); });
}

}  // namespace

#define QUILLMERE_HD_BENCH(fn) \
  BENCHMARK(fn)->ArgsProduct({{kWidth}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime()

QUILLMERE_HD_BENCH(Copy);
QUILLMERE_HD_BENCH(ThresholdHard);
QUILLMERE_HD_BENCH(ThresholdSoftEach);
QUILLMERE_HD_BENCH(HueSaturation);
QUILLMERE_HD_BENCH(ReplaceColorRGB);
QUILLMERE_HD_BENCH(ReplaceColorHLS);
QUILLMERE_HD_BENCH(ReplaceColorLAB);
QUILLMERE_HD_BENCH(DitherNone);
QUILLMERE_HD_BENCH(DitherOrdered);
QUILLMERE_HD_BENCH(DitherSimpleError);
QUILLMERE_HD_BENCH(DitherFloydSteinberg);
QUILLMERE_HD_BENCH(DitherFloydSteinbergOneBit);

BENCHMARK_MAIN();
