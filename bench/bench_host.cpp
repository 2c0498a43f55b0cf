// The host's share of a render: evaluating the demo flow's main Saver ("out": the colour bars
// through seven tools) for one frame at 1920 x 1080, and writing that frame as a 16-bit PNG,
// beside the plain image copy of the same size. Frames per second are the `items_per_second`
// column; argument 1 is the thread count (0: all cores).
#include <unistd.h>

#include <filesystem>

#include "BenchSupport.h"
#include "quillmere/Flow.h"
#include "quillmere/ImageFiles.h"
#include "quillmere/Render.h"

namespace {

constexpr int32_t kWidth = 1920, kHeight = 1080;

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
  auto source = bench::NaturalImage(kWidth, kHeight);
  Image target(kWidth, kHeight);
  for (auto _ : state) bench::CopyImage(*source, target);
  bench::CountPixels(state, int64_t(kWidth) * kHeight);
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
  for (auto _ : state) quill::WriteImageFile(*image, path, {"png", 16});
  std::filesystem::remove(path);
  bench::CountPixels(state, int64_t(kWidth) * kHeight);
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(Copy)->ArgsProduct({{kWidth}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DemoEvaluate)
    ->ArgsProduct({{kWidth}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(DemoPngWrite)
    ->ArgsProduct({{kWidth}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_MAIN();
