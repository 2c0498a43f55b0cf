// Audio's image at 1920 x 1080 against the plain image copy.
//
// Argument 0 is the thread count (0: all cores). Argument 1 is what is drawn: 0 the spectrum
// (the default), 1 dots, 2 the spectrum with the value trace (one window of a frame's samples
// per column). The sound is ten seconds of 44.1 kHz 16-bit stereo written by the benchmark;
// the file is cached, so each run reads it once.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchSupport.h"

namespace {

constexpr int32_t kWidth = 1920;
constexpr int32_t kHeight = 1080;
constexpr int64_t kPixels = int64_t(kWidth) * kHeight;

void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

// Two tones swelling in turn, as a plain 16-bit stereo wave file.
const std::string& SoundFile() {
  static const std::string path = [] {
    const uint32_t rate = 44100, frames = rate * 10;
    std::vector<uint8_t> data;
    for (uint32_t i = 0; i < frames; ++i) {
      const double t = double(i) / rate;
      Put(data, uint32_t(int32_t(20000 * std::sin(2 * M_PI * 220 * t) * std::sin(M_PI * t))), 2);
      Put(data, uint32_t(int32_t(15000 * std::sin(2 * M_PI * 330 * t) * std::cos(M_PI * t))), 2);
    }
    std::vector<uint8_t> file;
    for (char c : std::string("RIFF")) file.push_back(uint8_t(c));
    Put(file, uint32_t(36 + data.size()), 4);
    for (char c : std::string("WAVEfmt ")) file.push_back(uint8_t(c));
    Put(file, 16, 4);
    Put(file, 1, 2);
    Put(file, 2, 2);
    Put(file, rate, 4);
    Put(file, rate * 4, 4);
    Put(file, 4, 2);
    Put(file, 16, 2);
    for (char c : std::string("data")) file.push_back(uint8_t(c));
    Put(file, uint32_t(data.size()), 4);
    file.insert(file.end(), data.begin(), data.end());
    const std::string name = (std::filesystem::temp_directory_path() /
                              ("quillmere-bench-audio-" + std::to_string(getpid()) + ".wav"))
                                 .string();
    std::FILE* f = std::fopen(name.c_str(), "wb");
    std::fwrite(file.data(), 1, file.size(), f);
    std::fclose(f);
    std::atexit([] { std::filesystem::remove(SoundFile()); });
    return name;
  }();
  return path;
}

void Copy(benchmark::State& state) { bench::TimeCopy(state, kWidth, kHeight, int(state.range(0))); }

void Audio(benchmark::State& state) {
  bench::LoadPlugins();
  bench::UseThreads(state, int(state.range(0)));
  hostkit::ToolDriver tool("Audio");
  tool.Set("SrcW", kWidth);
  tool.Set("SrcH", kHeight);
  tool.SetText("FiNa", SoundFile());
  const int64_t drawn = state.range(1);
  tool.Set("ViTy", drawn == 1 ? 1 : 2);
  tool.Set("NuVi", drawn == 2 ? 1 : 0);
  double time = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tool.RunImage(time));
    time = time < 200 ? time + 1 : 0;
  }
  bench::CountPixels(state, kPixels);
}

}  // namespace

BENCHMARK(Copy)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Audio)->ArgsProduct({{1, 0}, {0, 1, 2}})->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
