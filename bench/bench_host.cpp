// The host's share of a render: evaluating the demo flow's main Saver ("out": the colour bars
// through seven tools) for one frame at 1920 x 1080, and writing that frame as a 16-bit PNG,
// beside the plain image copy of the same size; and the preview page's 8-bit PNG of a 640 x 360
// frame (EncodePreviewPng) beside the 8-bit file encoding and the copy of that size. Frames per
// second are the `items_per_second` column; argument 1 is the thread count (0: all cores).
#include <unistd.h>

#include <filesystem>

#include "BenchSupport.h"
#include "quillmere/Flow.h"
#include "quillmere/ImageFiles.h"
#include "quillmere/Render.h"

namespace {

constexpr int32_t kWidth = 1920, kHeight = 1080;
constexpr int32_t kPreviewWidth = 640;

quill::Flow DemoFlow() {
  bench::LoadPlugins();
  quill::Flow flow = quill::LoadFlowFile(QUILLMERE_DEMO_FLOW);
  flow.defaults.width = kWidth;
  flow.defaults.height = kHeight;
  flow.ApplySourceSettings();
  return flow;
}

void Copy(benchmark::State& state) {
  bench::UseThreads(state, int(state.range(1)));
  const int32_t width = int32_t(state.range(0)), height = width * 9 / 16;
  auto source = bench::NaturalImage(width, height);
  Image target(width, height);
  for (auto _ : state) bench::CopyImage(*source, target);
  bench::CountPixels(state, int64_t(width) * height);
}

// Argument 0 is the width; the height is 9/16 of it.
void PreviewPng(benchmark::State& state) {
  const int32_t width = int32_t(state.range(0)), height = width * 9 / 16;
  auto source = bench::NaturalImage(width, height);
  for (auto _ : state) benchmark::DoNotOptimize(quill::EncodePreviewPng(*source));
  bench::CountPixels(state, int64_t(width) * height);
}

void EightBitPngFile(benchmark::State& state) {
  const int32_t width = int32_t(state.range(0)), height = width * 9 / 16;
  auto source = bench::NaturalImage(width, height);
  for (auto _ : state) benchmark::DoNotOptimize(quill::EncodeImage(*source, "f.png", "png", 8));
  bench::CountPixels(state, int64_t(width) * height);
}

void DemoEvaluate(benchmark::State& state) {
  bench::UseThreads(state, int(state.range(1)));
  quill::Flow flow = DemoFlow();
  quill::Evaluator evaluator(flow, quill::HostContext{}, 0);
  long frame = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(evaluator.SaverImage(*flow.Find("out"), frame));
    evaluator.EndFrame();
    frame = frame % 24 + 1;
  }
  bench::CountPixels(state, int64_t(kWidth) * kHeight);
  state.SetItemsProcessed(state.iterations());
}

void DemoPngWrite(benchmark::State& state) {
  bench::UseThreads(state, int(state.range(1)));
  quill::Flow flow = DemoFlow();
  quill::Evaluator evaluator(flow, quill::HostContext{}, 0);
  auto image = evaluator.SaverImage(*flow.Find("out"), 12);
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("quillmere-bench-" + std::to_string(getpid()) + ".png"))
                               .string();
  for (auto _ : state) quill::WriteImageFile(*image, path, "png", 16);
  std::filesystem::remove(path);
  bench::CountPixels(state, int64_t(kWidth) * kHeight);
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(Copy)
    ->ArgsProduct({{kWidth, kPreviewWidth}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(PreviewPng)->Arg(kPreviewWidth)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EightBitPngFile)->Arg(kPreviewWidth)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DemoEvaluate)
    ->ArgsProduct({{kWidth}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(DemoPngWrite)
    ->ArgsProduct({{kWidth}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_MAIN();
