// The direct EXR codec beside the image module: reading and encoding one 1920 x 1080 RGBA half
// zip-compressed EXR frame (a noisy photo-like picture) in memory, on one thread or all
// (argument 1: 0 for all cores), beside the plain image copy of that size. Argument 2 picks
// the path: 0 the image module, 1 the codec.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "BenchSupport.h"
#include "Codecs.h"
#include "hostkit/Threads.h"
#include "quillmere/ImageFiles.h"

namespace {

constexpr int32_t kWidth = 1920, kHeight = 1080;

// The thread count is set first because the two library calls below read it back through
// ThreadCount(), which also turns argument 0 into a real number of cores. Direct codecs are
// switched off so that ReadImageFile, WriteImageFile and EncodeImage take the image module's path;
// left on, path 0 could end up timing the codec against itself.
void UseLibraryThreads(benchmark::State& state) {
  bench::UseThreads(state, int(state.range(1)));
  quill::SetDirectCodecs(false);
  quill::SetImageLibraryThreads(hostkit::ThreadCount());
  quill::codecs::SetExrThreads(hostkit::ThreadCount());
}

const char* PathName(benchmark::State& state) { return state.range(2) ? "codec" : "image module"; }

void Copy(benchmark::State& state) { bench::TimeCopy(state, kWidth, kHeight, int(state.range(1))); }

void ReadExr(benchmark::State& state) {
  UseLibraryThreads(state);
  // The process id in the name keeps two benchmark runs at the same time from overwriting each
  // other's file.
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("quillmere-bench-" + std::to_string(getpid()) + ".exr"))
                               .string();
  auto image = bench::NaturalImage(kWidth, kHeight);
  // Written once, outside the timed loop, so both paths read a file made by the same writer.
  quill::WriteImageFile(*image, path, quill::OutputSettings("openexr", 0, "zip"));
  for (auto _ : state) {
    quill::ReadInfo info;
    auto read = state.range(2) ? quill::codecs::ReadExr(path, {}, &info)
                               : quill::ReadImageFile(path, {}, &info);
    if (!read) state.SkipWithError("the codec declined the file");
    benchmark::DoNotOptimize(read);
  }
  std::filesystem::remove(path);
  state.SetLabel(PathName(state));
  bench::CountPixels(state, int64_t(kWidth) * kHeight);
  // One item is one whole frame, so items_per_second reads as frames per second.
  state.SetItemsProcessed(state.iterations());
}

void EncodeExr(benchmark::State& state) {
  UseLibraryThreads(state);
  auto image = bench::NaturalImage(kWidth, kHeight);
  const quill::OutputSettings settings("openexr", 0, "zip");
  size_t bytes = 0;
  for (auto _ : state) {
    if (state.range(2)) {
      auto encoded = quill::codecs::EncodeExr(*image, nullptr, settings, {});
      if (!encoded) state.SkipWithError("the codec declined the picture");
      // A declined picture yields no buffer to measure, so its size counts as 0.
      bytes = encoded ? encoded->size() : 0;
    } else {
      bytes = quill::EncodeImage(*image, "x.exr", settings).size();
    }
  }
  state.SetLabel(std::string(PathName(state)) + " " + std::to_string(bytes) + " bytes");
  bench::CountPixels(state, int64_t(kWidth) * kHeight);
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

// Four runs: one width, two thread counts, two paths. The width fills argument 0, which keeps the
// thread count at range(1) and the path at range(2). Wall-clock time is used because work on other
// threads is missing from the calling thread's CPU time.
BENCHMARK(ReadExr)
    ->ArgsProduct({{kWidth}, {1, 0}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(EncodeExr)
    ->ArgsProduct({{kWidth}, {1, 0}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// Copy has no path argument, so it must not read range(2).
BENCHMARK(Copy)->ArgsProduct({{kWidth}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
