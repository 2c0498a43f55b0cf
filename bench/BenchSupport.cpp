/*
 * Gives the benchmarks their setup, test image and copy baseline. TimeCopy shows the order needed:
 * set hostkit's shared thread count, build the images, run the timed loop, then record the rate.
 */
#include "BenchSupport.h"

#include <cstring>
#include <string>
#include <thread>

namespace bench {

void LoadPlugins() {
  // The static initialiser runs once however many benchmarks call this; the set is never deleted,
  // so it outlives them all.
  static hostkit::PluginSet* plugins = [] {
    auto* set = new hostkit::PluginSet;
    set->LoadFolder(QUILLMERE_BENCH_PLUGIN_DIR);
    return set;
  }();
  (void)plugins;
}

std::shared_ptr<Image> NaturalImage(int32_t width, int32_t height) {
  auto image = std::make_shared<Image>(width, height);
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) {
      Pixel p;
      // Scales 0..width-1 onto 0..65535; a width of 1 divides by 1, not 0.
      p.Red = (x * 65535) / (width > 1 ? width - 1 : 1);
      p.Green = (y * 65535) / (height > 1 ? height - 1 : 1);
      p.Blue = ((x ^ y) * 97) & 0xffff;
      // The mask caps the subtraction at 16383, keeping alpha within 49152..65535.
      p.Alpha = 65535 - ((x * y) & 0x3fff);
      image->PutPixel(x, y, p);
    }
  return image;
}

void UseThreads(benchmark::State& state, int threads) {
  hostkit::SetThreadCount(threads);
  state.SetLabel(std::to_string(hostkit::ThreadCount()) + " threads of " +
                 std::to_string(std::thread::hardware_concurrency()) + " cores");
}

void CountPixels(benchmark::State& state, int64_t pixels) {
  // Needs the final iteration count, so call it after the loop; kIsRate divides by elapsed time.
  state.counters["MPix/s"] = benchmark::Counter(double(pixels) * double(state.iterations()) / 1e6,
                                                benchmark::Counter::kIsRate);
}

void CopyImage(const Image& source, Image& target) {
  // Target must be at least as large as source.
  const size_t bytes = size_t(source.Width()) * Image::PixelStep() * sizeof(uint16_t);
  hostkit::ParallelFor(source.Height(), [&](long y) {
    std::memcpy(target.Row(int32_t(y)), source.Row(int32_t(y)), bytes);
  });
}

void TimeCopy(benchmark::State& state, int32_t width, int32_t height, int threads) {
  UseThreads(state, threads);
  auto source = NaturalImage(width, height);
  Image target(width, height);
  for (auto _ : state) CopyImage(*source, target);
  CountPixels(state, int64_t(width) * height);
}

}  // namespace bench
