// The host's share of a render: evaluating the demo flow's main Saver ("out": the colour bars
// through seven tools) for one frame at 1920 x 1080, and writing that frame as a 16-bit PNG,
// beside the plain image copy of the same size; and the preview page's 8-bit PNG of a 640 x 360
// frame (EncodePreviewPng) beside the 8-bit file encoding and the copy of that size. Frames per
// second are the `items_per_second` column; argument 1 is the thread count (0: all cores).
//
// Encode: one 1920 x 1080 picture encoded in memory, handed to the library one row at a time
// or in whole blocks (argument 4: rows at once, 0 for the whole picture), for each format and
// compression of kEncodings (argument 2) on the demo frame or a noisy photo-like picture
// (argument 3: 0 demo, 1 natural).
#include <unistd.h>

#include <filesystem>

#include "BenchSupport.h"
#include "hostkit/Threads.h"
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
  const int32_t width = int32_t(state.range(0));
  bench::TimeCopy(state, width, width * 9 / 16, int(state.range(1)));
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
  for (auto _ : state)
    benchmark::DoNotOptimize(quill::EncodeImage(*source, "f.png", quill::OutputSettings("png", 8)));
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
  for (auto _ : state) quill::WriteImageFile(*image, path, {"png", 16});
  std::filesystem::remove(path);
  bench::CountPixels(state, int64_t(kWidth) * kHeight);
  state.SetItemsProcessed(state.iterations());
}

struct Encoding {
  const char* path;
  const char* format;
  const char* compression;
};
const Encoding kEncodings[] = {
    {"x.exr", "openexr", "zip"}, {"x.exr", "openexr", "piz"},    {"x.tif", "tiff", "zip"},
    {"x.tif", "tiff", "lzw"},    {"x.png", "png", "3:none"},     {"x.png", "png", "3:adaptive"},
    {"x.png", "png", "1:none"},  {"x.png", "png", "6:adaptive"},
};

void Encode(benchmark::State& state) {
  bench::UseThreads(state, int(state.range(1)));
  quill::SetImageLibraryThreads(hostkit::ThreadCount());
  const Encoding& encoding = kEncodings[state.range(2)];
  std::shared_ptr<Image> image;
  if (state.range(3) == 0) {
    quill::Flow flow = DemoFlow();
    quill::Evaluator evaluator(flow, quill::HostContext{}, 0);
    image = evaluator.SaverImage(*flow.Find("out"), 12);
  } else {
    image = bench::NaturalImage(kWidth, kHeight);
  }
  const quill::OutputSettings settings(encoding.format, 16, encoding.compression);
  const quill::EncodeWork work{0, int32_t(state.range(4))};
  size_t bytes = 0;
  for (auto _ : state) bytes = quill::EncodeImage(*image, encoding.path, settings, work).size();
  state.SetLabel(std::string(encoding.format) + " " + encoding.compression +
                 (state.range(3) ? " natural" : " demo") + " " + std::to_string(bytes) + " bytes");
  bench::CountPixels(state, int64_t(kWidth) * kHeight);
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(Encode)
    ->ArgsProduct({{kWidth}, {0}, {0, 1, 2, 3, 4, 5, 6, 7}, {0, 1}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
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
