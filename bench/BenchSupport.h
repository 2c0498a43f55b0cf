// Shared pieces of the benchmarks: loading the plug-ins, test images, the copy baseline and the
// thread-count argument (0 means all cores).
#pragma once

#include <benchmark/benchmark.h>

#include <memory>

#include "hostkit/Driver.h"
#include "hostkit/HostKit.h"
#include "hostkit/Loader.h"

namespace bench {

/// Loads the build's plug-in folder once.
void LoadPlugins();
/// A 4-channel 16-bit image with varied content.
std::shared_ptr<Image> NaturalImage(int32_t width, int32_t height);
/// Sets the row threads from the benchmark's range(0) argument and labels the run.
void UseThreads(benchmark::State& state, int threads);
/// Records megapixels per second for `pixels` per iteration.
void CountPixels(benchmark::State& state, int64_t pixels);
/// The plain copy every figure is compared with: one row memcpy per row, threaded like a tool.
void CopyImage(const Image& source, Image& target);
/// The body of every file's Copy benchmark: CopyImage of a natural image of this size on
/// `threads` row threads, timed per iteration.
void TimeCopy(benchmark::State& state, int32_t width, int32_t height, int threads);

}  // namespace bench

/// Registers a benchmark over the usual sizes and thread counts (1 and all cores).
#define QUILLMERE_IMAGE_BENCH(fn) \
  BENCHMARK(fn)->ArgsProduct({{1920, 3840}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime()
