// The plain image copy, the Color tool and the cost of handing out one DoMultiProcess chunk.
//
// Sizes 1920 x 1080 and 3840 x 2160 (argument 0 is the width; the height follows 16:9);
// argument 1 is the thread count (0: all cores). Compare Color's time with Copy at the same
// size and thread count.
#include <atomic>

#include "BenchSupport.h"

namespace {

int32_t HeightFor(int64_t width) { return int32_t(width * 9 / 16); }

void Copy(benchmark::State& state) {
  const int32_t width = int32_t(state.range(0));
  bench::TimeCopy(state, width, HeightFor(width), int(state.range(1)));
}
QUILLMERE_IMAGE_BENCH(Copy);

// The host's own copy of an image, new memory included: what a tool that passes its image
// through costs.
void CopyOfImage(benchmark::State& state) {
  bench::UseThreads(state, int(state.range(1)));
  const int32_t width = int32_t(state.range(0));
  auto source = bench::NaturalImage(width, HeightFor(width));
  for (auto _ : state) std::unique_ptr<Image>(source->CopyOfImage());
  bench::CountPixels(state, int64_t(width) * HeightFor(width));
}
QUILLMERE_IMAGE_BENCH(CopyOfImage);

void Color(benchmark::State& state) {
  bench::LoadPlugins();
  bench::UseThreads(state, int(state.range(1)));
  const int32_t width = int32_t(state.range(0));
  hostkit::ToolDriver tool("Color");
  tool.Set("CSRd", 0.25);
  tool.Set("0x68436cc1", 0.0);  // alpha kept: three channels replaced, one copied
  tool.SetImage(ID_Image1, bench::NaturalImage(width, HeightFor(width)));
  for (auto _ : state) benchmark::DoNotOptimize(tool.RunImage());
  bench::CountPixels(state, int64_t(width) * HeightFor(width));
}
QUILLMERE_IMAGE_BENCH(Color);

// Chunks that do nothing: the time per chunk is the dispatch overhead of DoMultiProcess.
class EmptyChunks : public ThreadedOperator {
 public:
  EmptyChunks() : ThreadedOperator(nullptr, nullptr, nullptr) {}
  void ProcessChunk(Request*, long) override { sink.fetch_add(1, std::memory_order_relaxed); }
  std::atomic<long> sink{0};
};

void MultiProcessPerChunk(benchmark::State& state) {
  bench::UseThreads(state, int(state.range(1)));
  EmptyChunks op;
  Request request(0.0);
  const long chunks = state.range(0);
  for (auto _ : state) op.DoMultiProcess(&request, chunks);
  state.counters["ns/chunk"] =
      benchmark::Counter(double(chunks) * double(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["ns/chunk"] =
      benchmark::Counter(double(chunks) * double(state.iterations()) / 1e9,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(MultiProcessPerChunk)->ArgsProduct({{1080, 2160}, {1, 0}})->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
