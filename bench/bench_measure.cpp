// The measurement and time tools against the plain image copy at 1920 x 1080.
//
// Argument 0 is the thread count (0: all cores). Analyzer counts every row (sample fraction 1)
// into 256 bins; beside it the same count with one set of shared atomic counters (the other way
// to keep the counts exact on many threads), and OpenCV's calcHist over the four channels of
// the same image with 256 bins each, run with the same thread count (when OpenCV is there).
// Smart Field Strobe rebuilds one frame against its two neighbours (moved sideways), without
// and with a Gaussian blur of 5, at the default levels and at neutral ones (no levels pass);
// Probe averages a rectangle of a fifth of the image on a side.
#include <atomic>
#include <map>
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

const std::shared_ptr<Image>& Frame(int which) {
  static std::map<int, std::shared_ptr<Image>> frames;
  auto& frame = frames[which];
  if (!frame) {
    frame = bench::NaturalImage(kWidth + which * 8, kHeight);
    // The same picture moved sideways by a few pixels per frame.
    auto moved = std::make_shared<Image>(kWidth, kHeight);
    for (int32_t y = 0; y < kHeight; ++y)
      std::copy_n(frame->Row(y) + size_t(which) * 8 * Image::PixelStep(),
                  size_t(kWidth) * Image::PixelStep(), moved->Row(y));
    frame = moved;
  }
  return frame;
}

void Threads(benchmark::State& state) {
  bench::UseThreads(state, int(state.range(0)));
#ifdef QUILLMERE_HAVE_OPENCV
  cv::setNumThreads(hostkit::ThreadCount());
#endif
}

void Copy(benchmark::State& state) {
  Threads(state);
  Image target(kWidth, kHeight);
  for (auto _ : state) bench::CopyImage(*Frame(0), target);
  bench::CountPixels(state, kPixels);
}

void Analyzer(benchmark::State& state) {
  bench::LoadPlugins();
  Threads(state);
  hostkit::ToolDriver tool("Analyzer");
  tool.Set("AnFr", 1.0);
  tool.SetImage(ID_Image1, Frame(0));
  for (auto _ : state) benchmark::DoNotOptimize(tool.RunImage());
  bench::CountPixels(state, kPixels);
}

// The counting pass alone with shared 64-bit atomic counters, one increment per channel and
// pixel, and the same bin arithmetic as the tool's.
void AtomicCounts(benchmark::State& state) {
  Threads(state);
  const Image& source = *Frame(0);
  constexpr int32_t kBins = 256;
  const double binScale = kBins * 0.000015259021896696422;
  std::vector<std::atomic<int64_t>> counts(4 * kBins);
  for (auto _ : state) {
    for (auto& c : counts) c.store(0, std::memory_order_relaxed);
    hostkit::ParallelFor(source.Height(), [&](long y) {
      const uint16_t* row = source.Row(int32_t(y));
      for (int32_t x = 0; x < source.Width(); ++x)
        for (int c = 0; c < 4; ++c) {
          const int32_t bin = std::min(int32_t(row[4 * x + c] * binScale), kBins - 1);
          counts[size_t(c * kBins + bin)].fetch_add(1, std::memory_order_relaxed);
        }
    });
    benchmark::DoNotOptimize(counts.data());
  }
  bench::CountPixels(state, kPixels);
}

#ifdef QUILLMERE_HAVE_OPENCV
void CalcHistOpenCV(benchmark::State& state) {
  Threads(state);
  const Image& source = *Frame(0);
  cv::Mat mat(kHeight, kWidth, CV_16UC4);
  for (int32_t y = 0; y < kHeight; ++y)
    std::copy_n(source.Row(y), size_t(kWidth) * 4, mat.ptr<uint16_t>(y));
  const int bins = 256;
  const float range[] = {0.0f, 65536.0f};
  const float* ranges[] = {range};
  cv::Mat hist;
  for (auto _ : state) {
    for (int channel = 0; channel < 4; ++channel) {
      cv::calcHist(&mat, 1, &channel, cv::Mat(), hist, 1, &bins, ranges);
      benchmark::DoNotOptimize(hist.data);
    }
  }
  bench::CountPixels(state, kPixels);
}
#endif

// A host that holds three frames of a sequence for the input's time slots.
class Sequence : public hostkit::ToolDriver {
 public:
  explicit Sequence(const char* tool) : ToolDriver(std::string(tool)) {}
  std::shared_ptr<Parameter> Fetch(Request& request, Input& input, long slot,
                                   double time) override {
    if (input.Type() != TYPE_Image) return ToolDriver::Fetch(request, input, slot, time);
    return time >= 0 && time <= 2 ? Frame(int(time)) : nullptr;
  }
};

// Argument 1: the blur (0 is the default, none); argument 2: 1 for neutral levels.
void SmartFieldStrobe(benchmark::State& state) {
  bench::LoadPlugins();
  Threads(state);
  Sequence tool("Smart Field Strobe");
  tool.Set("SmBl", double(state.range(1)));
  if (state.range(2)) {
    tool.Set("SmTL", 0.0);
    tool.Set("SmTH", 1.0);
  }
  for (auto _ : state) benchmark::DoNotOptimize(tool.RunImage(1.0));
  bench::CountPixels(state, kPixels);
}

// The probe runs on the calling thread: one thread count is enough.
void ProbeRectangle(benchmark::State& state) {
  bench::LoadPlugins();
  Threads(state);
  hostkit::ToolDriver tool("Probe");
  tool.SetImage("PsIm", Frame(0));
  tool.SetPoint("0x746e65c3", 0.5, 0.5);
  tool.Set("CuSh", 1);
  tool.Set("PpWi", 0.1);
  tool.Set("PpHe", 0.1);
  for (auto _ : state) benchmark::DoNotOptimize(tool.Run());
  bench::CountPixels(state, kPixels / 25);
}

}  // namespace

BENCHMARK(Copy)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Analyzer)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(AtomicCounts)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
#ifdef QUILLMERE_HAVE_OPENCV
BENCHMARK(CalcHistOpenCV)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif
BENCHMARK(SmartFieldStrobe)
    ->ArgsProduct({{1, 0}, {0, 5}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(ProbeRectangle)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
