// The host's image services beside OpenCV on the same 1920 x 1080 four-channel 16-bit image:
// Gaussian blur (sigma 5 and 50 pixels), box and soften against cv::blur, RGB -> LAB -> RGB
// against OpenCV's 16-bit -> float -> Lab -> RGB -> 16-bit chain, and each other colour space
// each way; with the plain copy of the same image as the baseline.
//
// Argument 0 is the blur size or the colour-space code, argument 1 the thread count (0: all
// cores). OpenCV runs with the same thread count. Without OpenCV only the HostKit side runs.
#include <thread>

#include "BenchSupport.h"

#ifdef QUILLMERE_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int32_t kWidth = 1920;
constexpr int32_t kHeight = 1080;
constexpr int64_t kPixels = int64_t(kWidth) * kHeight;

const Image& Source() {
  static std::shared_ptr<Image> image = bench::NaturalImage(kWidth, kHeight);
  return *image;
}

void Threads(benchmark::State& state) {
  bench::UseThreads(state, int(state.range(1)));
#ifdef QUILLMERE_HAVE_OPENCV
  cv::setNumThreads(hostkit::ThreadCount());
#endif
}

void Copy(benchmark::State& state) {
  Threads(state);
  Image target(kWidth, kHeight);
  for (auto _ : state) bench::CopyImage(Source(), target);
  bench::CountPixels(state, kPixels);
}
// Thread counts 1, 2, 4, 8 and all cores, for the scaling of the Gaussian below.
BENCHMARK(Copy)->ArgsProduct({{0}, {1, 2, 4, 8, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();

// A new image with the source's pixels: the part of every blur that does not filter.
void CopyOfImage(benchmark::State& state) {
  Threads(state);
  for (auto _ : state) {
    Image* copy = Source().CopyOfImage();
    benchmark::DoNotOptimize(copy);
    DeleteImage(copy);
  }
  bench::CountPixels(state, kPixels);
}
BENCHMARK(CopyOfImage)->ArgsProduct({{0}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();

// Blur sizes are given in pixels here; BlurOfImage takes fractions of the width.
void HostBlur(benchmark::State& state, int32_t filter) {
  Threads(state);
  const double size = double(state.range(0)) / kWidth;
  for (auto _ : state) {
    Image* blurred = Source().BlurOfImage(filter, 1, 1, 1, 1, size, size, 1.0, 1.0);
    benchmark::DoNotOptimize(blurred);
    DeleteImage(blurred);
  }
  bench::CountPixels(state, kPixels);
}
void GaussianHost(benchmark::State& state) { HostBlur(state, BLUR_Gaussian); }
void BoxHost(benchmark::State& state) { HostBlur(state, BLUR_Box); }
void SoftenHost(benchmark::State& state) { HostBlur(state, BLUR_Soften); }
void BartlettHost(benchmark::State& state) { HostBlur(state, BLUR_Bartlett); }
void SharpenHost(benchmark::State& state) { HostBlur(state, BLUR_Sharpen); }
BENCHMARK(GaussianHost)
    ->ArgsProduct({{5, 50}, {1, 2, 4, 8, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One axis of the Gaussian alone: range(2) 0 blurs along rows, 1 along columns. The two passes'
// shares of GaussianHost, and how each scales with the thread count.
void GaussianAxisHost(benchmark::State& state) {
  Threads(state);
  const double size = double(state.range(0)) / kWidth;
  const bool columns = state.range(2) != 0;
  for (auto _ : state) {
    Image* blurred = Source().BlurOfImage(BLUR_Gaussian, 1, 1, 1, 1, columns ? 0.0 : size,
                                          columns ? size : 0.0, 1.0, 1.0);
    benchmark::DoNotOptimize(blurred);
    DeleteImage(blurred);
  }
  bench::CountPixels(state, kPixels);
}
BENCHMARK(GaussianAxisHost)
    ->ArgsProduct({{5, 50}, {1, 2, 4, 8, 0}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BoxHost)
    ->ArgsProduct({{2, 10, 50}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(SoftenHost)
    ->ArgsProduct({{2, 10, 50}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BartlettHost)->ArgsProduct({{10}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SharpenHost)->ArgsProduct({{5}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();

// A conversion into the space given by range(0), applied again and again to one image (the
// pixels drift but stay ordinary values, so the cost per pixel is that of the first pass);
// "Back" times the conversion from that space to RGB the same way.
void ConvertTo(benchmark::State& state) {
  Threads(state);
  const int32_t code = int32_t(state.range(0));
  std::unique_ptr<Image> work(Source().CopyOfImage());
  for (auto _ : state) work->CSConvert(CS_RGB, code);
  bench::CountPixels(state, kPixels);
}
void ConvertBack(benchmark::State& state) {
  Threads(state);
  const int32_t code = int32_t(state.range(0));
  std::unique_ptr<Image> work(Source().CopyOfImage());
  work->CSConvert(CS_RGB, code);
  for (auto _ : state) work->CSConvert(code, CS_RGB);
  bench::CountPixels(state, kPixels);
}
BENCHMARK(ConvertTo)
    ->ArgsProduct({{CS_HLS, CS_YUV, CS_YIQ, CS_CMY, CS_HSV, CS_XYZ, CS_LAB}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(ConvertBack)
    ->ArgsProduct({{CS_HLS, CS_YUV, CS_YIQ, CS_CMY, CS_HSV, CS_XYZ, CS_LAB}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void LabRoundTripHost(benchmark::State& state) {
  Threads(state);
  std::unique_ptr<Image> work(Source().CopyOfImage());
  for (auto _ : state) {
    work->CSConvert(CS_RGB, CS_LAB);
    work->CSConvert(CS_LAB, CS_RGB);
  }
  bench::CountPixels(state, kPixels);
}
BENCHMARK(LabRoundTripHost)
    ->ArgsProduct({{0}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// RGB -> space -> RGB in place for the space given by range(0): what RoundTripOpenCV times
// for OpenCV's float chain.
void RoundTripHost(benchmark::State& state) {
  Threads(state);
  const int32_t code = int32_t(state.range(0));
  std::unique_ptr<Image> work(Source().CopyOfImage());
  for (auto _ : state) {
    work->CSConvert(CS_RGB, code);
    work->CSConvert(code, CS_RGB);
  }
  bench::CountPixels(state, kPixels);
}
BENCHMARK(RoundTripHost)
    ->ArgsProduct({{CS_HLS, CS_YUV, CS_YIQ, CS_HSV, CS_XYZ, CS_LAB}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

#ifdef QUILLMERE_HAVE_OPENCV
cv::Mat Wrap(const Image& image) {
  return cv::Mat(image.Height(), image.Width(), CV_16UC4, const_cast<uint16_t*>(image.Row(0)),
                 size_t(image.RowStride()) * sizeof(uint16_t));
}

void GaussianOpenCV(benchmark::State& state) {
  Threads(state);
  const cv::Mat source = Wrap(Source());
  cv::Mat target;
  const double sigma = double(state.range(0));
  for (auto _ : state)
    cv::GaussianBlur(source, target, cv::Size(0, 0), sigma, sigma, cv::BORDER_REPLICATE);
  bench::CountPixels(state, kPixels);
}
BENCHMARK(GaussianOpenCV)
    ->ArgsProduct({{5, 50}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// cv::blur with the box of the same half width.
void BoxOpenCV(benchmark::State& state) {
  Threads(state);
  const cv::Mat source = Wrap(Source());
  cv::Mat target;
  const int side = int(2 * state.range(0) + 1);
  for (auto _ : state)
    cv::blur(source, target, cv::Size(side, side), cv::Point(-1, -1), cv::BORDER_REPLICATE);
  bench::CountPixels(state, kPixels);
}
BENCHMARK(BoxOpenCV)
    ->ArgsProduct({{2, 10, 50}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void LabRoundTripOpenCV(benchmark::State& state) {
  Threads(state);
  const cv::Mat source = Wrap(Source());
  cv::Mat unit, lab, rgb, target;
  for (auto _ : state) {
    source.convertTo(unit, CV_32F, 1.0 / 65535.0);
    cv::cvtColor(unit, lab, cv::COLOR_RGBA2RGB);
    cv::cvtColor(lab, lab, cv::COLOR_RGB2Lab);
    cv::cvtColor(lab, rgb, cv::COLOR_Lab2RGB);
    rgb.convertTo(target, CV_16U, 65535.0);
  }
  bench::CountPixels(state, kPixels);
}
BENCHMARK(LabRoundTripOpenCV)
    ->ArgsProduct({{0}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same chain for the spaces OpenCV has (no YIQ): 16-bit -> float -> space -> RGB -> 16-bit.
void RoundTripOpenCV(benchmark::State& state) {
  Threads(state);
  int forward = 0, back = 0;
  switch (state.range(0)) {
    case CS_HLS:
      forward = cv::COLOR_RGB2HLS, back = cv::COLOR_HLS2RGB;
      break;
    case CS_HSV:
      forward = cv::COLOR_RGB2HSV, back = cv::COLOR_HSV2RGB;
      break;
    case CS_YUV:
      forward = cv::COLOR_RGB2YUV, back = cv::COLOR_YUV2RGB;
      break;
    case CS_XYZ:
      forward = cv::COLOR_RGB2XYZ, back = cv::COLOR_XYZ2RGB;
      break;
    default:
      forward = cv::COLOR_RGB2Lab, back = cv::COLOR_Lab2RGB;
      break;
  }
  const cv::Mat source = Wrap(Source());
  cv::Mat unit, space, rgb, target;
  for (auto _ : state) {
    source.convertTo(unit, CV_32F, 1.0 / 65535.0);
    cv::cvtColor(unit, space, cv::COLOR_RGBA2RGB);
    cv::cvtColor(space, space, forward);
    cv::cvtColor(space, rgb, back);
    rgb.convertTo(target, CV_16U, 65535.0);
  }
  bench::CountPixels(state, kPixels);
}
BENCHMARK(RoundTripOpenCV)
    ->ArgsProduct({{CS_HLS, CS_YUV, CS_HSV, CS_XYZ, CS_LAB}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
#endif

}  // namespace

BENCHMARK_MAIN();
