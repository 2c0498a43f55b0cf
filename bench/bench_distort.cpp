// The distortion tools against the plain image copy at 1920 x 1080, four channels of 16 bits,
// and beside OpenCV's remap (bilinear, 16-bit four channels, its map computed once beforehand,
// so that only the sampling is timed) when OpenCV is there.
//
// Argument 0 is the thread count (0: all cores); OpenCV runs with the same count. Spherize, Bend
// and Offset compute their source positions inline, pixel by pixel, and sample between pixels
// (their defaults); compare them with Remap at the same thread count. Duplicate's and Smear's
// targets are set against Copy at the same thread count, Bevel's against Blur (the host's
// Gaussian blur of the same image, all four channels, at Bevel's default size).
#include <algorithm>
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

// A picture more like footage: smooth colour fields and a soft disc under a fine grain. Smear's
// straight falloff sums a pixel tap by tap only where its estimate lands next to a whole
// number; ramps that are exactly straight (as in Source) do so more often than grainy ones.
const std::shared_ptr<Image>& Grainy() {
  static std::shared_ptr<Image> image = [] {
    auto picture = std::make_shared<Image>(kWidth, kHeight);
    uint32_t state = 12345;
    auto grain = [&state] {
      state ^= state << 13;
      state ^= state >> 17;
      state ^= state << 5;
      return double(state % 1025) - 512.0;
    };
    auto channel = [&](double unit) {
      return int32_t(std::clamp(unit * 65535.0 + grain(), 0.0, 65535.0));
    };
    for (int32_t y = 0; y < kHeight; ++y)
      for (int32_t x = 0; x < kWidth; ++x) {
        const double u = (x + 0.5) / kWidth, v = (y + 0.5) / kHeight;
        const double disc = std::exp(-((u - 0.6) * (u - 0.6) + (v - 0.4) * (v - 0.4)) * 20.0);
        Pixel p;
        p.Red = channel((0.5 + 0.4 * std::sin(6.1 * u + 1.3 * v)) * (1 - disc) + 0.95 * disc);
        p.Green = channel((0.5 + 0.4 * std::cos(4.3 * v - 2.2 * u)) * (1 - disc) + 0.9 * disc);
        p.Blue = channel(0.5 + 0.45 * std::sin(3.1 * (u + v)) * std::cos(5.3 * u));
        p.Alpha = channel(0.6 + 0.35 * u * v);
        picture->PutPixel(x, y, p);
      }
    return picture;
  }();
  return image;
}

// Smear at its default length (0.1 of the width: 193 taps). Argument 1: 0 horizontal,
// 1 vertical; argument 2: 1 with a rising 256-entry curve; argument 3: 0 Source, 1 Grainy.
void Smear(benchmark::State& state) {
  bench::LoadPlugins();
  Threads(state);
  hostkit::ToolDriver tool("Smear");
  tool.Set("SmDi", double(state.range(1)));
  if (state.range(2)) {
    std::vector<uint16_t> ramp(256);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = uint16_t(i * 257);
    Lut curve(std::move(ramp));
    tool.In("Shap").SetValue(&curve, 0.0);
  }
  tool.SetImage(ID_Image1, state.range(3) ? Grainy() : Source());
  for (auto _ : state) benchmark::DoNotOptimize(tool.RunImage());
  bench::CountPixels(state, kPixels);
}

// Bevel at its defaults. Argument 1: 1 with a 65536-entry curve reshaping the heights.
void Bevel(benchmark::State& state) {
  bench::LoadPlugins();
  Threads(state);
  hostkit::ToolDriver tool("Bevel");
  if (state.range(1)) {
    std::vector<uint16_t> table(65536);
    for (size_t i = 0; i < table.size(); ++i) table[i] = uint16_t(65535 - i);
    Lut curve(std::move(table));
    tool.In("Shap").SetValue(&curve, 0.0);
  }
  Run(state, tool);
}

// The host's blur at Bevel's default size (5 pixels of an image 720 wide). Argument 1: the
// filter; argument 2: 1 for alpha alone (what Bevel runs), 0 for all four channels.
void Blur(benchmark::State& state) {
  Threads(state);
  constexpr double kBevelSize = 5.0 / 720.0;
  const int32_t filter = int32_t(state.range(1));
  const int32_t colour = state.range(2) ? 0 : 1;
  for (auto _ : state) {
    Image* blurred =
        Source()->BlurOfImage(filter, colour, colour, colour, 1, kBevelSize, kBevelSize, 1, 1);
    benchmark::DoNotOptimize(blurred);
    DeleteImage(blurred);
  }
  bench::CountPixels(state, kPixels);
}

BENCHMARK(Copy)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Spherize)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Bend)->ArgsProduct({{1, 0}, {0, 1, 2}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Offset)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Duplicate)
    ->ArgsProduct({{1, 0}, {0, 1, 2, 3, 4}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(Smear)
    ->ArgsProduct({{1, 0}, {0, 1}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(Bevel)->ArgsProduct({{1, 0}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();
// The Gaussian of all four channels (Bevel's baseline), and Bevel's own alpha-only soften.
BENCHMARK(Blur)
    ->Args({1, BLUR_Gaussian, 0})
    ->Args({0, BLUR_Gaussian, 0})
    ->Args({1, BLUR_Soften, 1})
    ->Args({0, BLUR_Soften, 1})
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
