// The distortion tools against the plain image copy at 1920 x 1080, four channels of 16 bits,
// and beside OpenCV's remap (bilinear, 16-bit four channels, its map computed once beforehand,
// so that only the sampling is timed) when OpenCV is there.
//
// Argument 0 is the thread count (0: all cores); OpenCV runs with the same count. Spherize, Bend
// and Offset compute their source positions inline, pixel by pixel, and sample between pixels
// (their defaults); compare them with Remap at the same thread count. Duplicate's target is set
// against Copy at the same thread count.
#include <cmath>
#include <vector>

#include "BenchSupport.h"

#ifdef QUILLMERE_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int32_t kWidth = 1920;
constexpr int32_t kHeight = 1080;
constexpr int64_t kPixels = int64_t(kWidth) * kHeight;

const std::shared_ptr<Image>& Source() {
  static std::shared_ptr<Image> image = bench::NaturalImage(kWidth, kHeight);
  return image;
}

void Threads(benchmark::State& state) {
  bench::UseThreads(state, int(state.range(0)));
#ifdef QUILLMERE_HAVE_OPENCV
  cv::setNumThreads(hostkit::ThreadCount());
#endif
}

void Run(benchmark::State& state, hostkit::ToolDriver& tool) {
  tool.SetImage(ID_Image1, Source());
  for (auto _ : state) benchmark::DoNotOptimize(tool.RunImage());
  bench::CountPixels(state, kPixels);
}

void Copy(benchmark::State& state) {
  Threads(state);
  Image target(kWidth, kHeight);
  for (auto _ : state) bench::CopyImage(*Source(), target);
  bench::CountPixels(state, kPixels);
}

// The default sphere: a circle as wide as the image, two rounds of the Spherize profile.
void Spherize(benchmark::State& state) {
  bench::LoadPlugins();
  Threads(state);
  hostkit::ToolDriver tool("Spherize");
  Run(state, tool);
}

// Argument 1: 0 the default straight placement, 1 an arc through a raised midpoint, 2 the
// straight placement with whole-pixel samples (the cost of everything but the blend).
void Bend(benchmark::State& state) {
  bench::LoadPlugins();
  Threads(state);
  hostkit::ToolDriver tool("Bend");
  if (state.range(1) == 1) tool.SetPoint("BeMi", 0.5, 0.25);
  if (state.range(1) == 2) tool.Set("BeSu", 0);
  Run(state, tool);
}

// Displacement of up to 1% of the image each way by a second, smooth image.
void Offset(benchmark::State& state) {
  bench::LoadPlugins();
  Threads(state);
  hostkit::ToolDriver tool("Offset");
  tool.Set("sOXB", -0.01);
  tool.Set("sOXW", 0.01);
  tool.Set("sOYB", 0.01);
  tool.Set("sOYW", -0.01);
  tool.SetImage(ID_Image2, bench::NaturalImage(kWidth, kHeight));
  Run(state, tool);
}

// 16 copies on a circle around the picture's centre. Argument 1: 0 the defaults (Average,
// Black edges, sub-pixel sampling, a figure a tenth of the width across), 1 whole pixels,
// 2 Maximum, 3 Wrap with a figure half the width across, 4 Duplicate edges likewise.
void Duplicate(benchmark::State& state) {
  bench::LoadPlugins();
  Threads(state);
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
  Run(state, tool);
}

BENCHMARK(Copy)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Spherize)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Bend)->ArgsProduct({{1, 0}, {0, 1, 2}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Offset)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Duplicate)
    ->ArgsProduct({{1, 0}, {0, 1, 2, 3, 4}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

#ifdef QUILLMERE_HAVE_OPENCV
// Bilinear remap through a lens-like map (the source pulled towards the centre inside a
// circle), the map made once before timing.
void Remap(benchmark::State& state) {
  Threads(state);
  const Image& image = *Source();
  const cv::Mat source(kHeight, kWidth, CV_16UC4, const_cast<uint16_t*>(image.Row(0)),
                       size_t(image.RowStride()) * sizeof(uint16_t));
  cv::Mat mapX(kHeight, kWidth, CV_32FC1), mapY(kHeight, kWidth, CV_32FC1);
  const float cx = kWidth / 2.0f, cy = kHeight / 2.0f, radius = kWidth / 2.0f;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const float dx = x - cx, dy = y - cy, n = std::sqrt(dx * dx + dy * dy) / radius;
      const float g = n < 1.0f ? 0.5f + 0.5f * n * n : 1.0f;
      mapX.at<float>(y, x) = cx + dx * g;
      mapY.at<float>(y, x) = cy + dy * g;
    }
  cv::Mat target;
  for (auto _ : state) cv::remap(source, target, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_CONSTANT);
  bench::CountPixels(state, kPixels);
}
BENCHMARK(Remap)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace

BENCHMARK_MAIN();
