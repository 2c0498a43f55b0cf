// libFuzzer target: random bytes into Audio's wave file reader, from memory and through a file.
// Every input must load or fail with a reason, both ways must give the same answer, and every
// frame the reader calls valid must decode from bytes inside the data: no crash, no read past
// the end, no allocation larger than the input.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "WaveFile.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// Reads the frames at both ends of the data and at indexes and times taken from the input.
void ReadFrames(const wave::WaveClip& clip, const uint8_t* data, size_t size) {
  const int64_t count = clip.FrameCount();
  for (int64_t i = -2; i < 66; ++i)
    for (int64_t index : {i, count - 1 - i}) {
      const wave::WaveFrame frame = clip.SampleAt(index);
      Check(frame.valid == (index >= 0 && index < count));
      Check(frame.left >= -1.0 && frame.left < 1.0 && frame.right >= -1.0 && frame.right < 1.0);
    }
  // A run of frames gives what SampleAt gives for each valid index of it.
  const int64_t first = count > 40 ? count / 3 : -3, last = first + 40;
  int64_t index = std::max<int64_t>(first, 0);
  clip.ForEachFrame(first, last, [&](double left, double right) {
    const wave::WaveFrame frame = clip.SampleAt(index++);
    Check(frame.valid && frame.left == left && frame.right == right);
  });
  Check(index == std::max<int64_t>(std::min(last + 1, count), std::max<int64_t>(first, 0)) ||
        count == 0);
  for (size_t at = 0; at + 8 <= size && at < 256; at += 8) {
    double seconds;
    __builtin_memcpy(&seconds, data + at, sizeof seconds);
    const int64_t index = clip.IndexAtTime(seconds);
    Check(std::isfinite(double(clip.Format().sampleRate) * seconds) || index == wave::kNoIndex);
    const wave::WaveFrame frame = clip.SampleAtTime(seconds);
    Check(frame.valid == (index >= 0 && index < count));
  }
}

const std::string& ScratchFile() {
  static const std::string path = "/tmp/quillmere-fuzz-wave-" + std::to_string(getpid()) + ".wav";
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  wave::WaveClip clip;
  wave::MemorySource memory(data, size);
  const int loaded = clip.LoadFrom(memory);
  Check(loaded == 0 || loaded == 1);
  Check(loaded == 1 ? clip.Failure().empty() : !clip.Failure().empty());
  Check(loaded == 1 ? clip.DataSize() > 0 && clip.DataSize() <= size : clip.DataSize() == 0);
  ReadFrames(clip, data, size);

  // The same bytes as a file give the same answer.
  if (std::FILE* file = std::fopen(ScratchFile().c_str(), "wb")) {
    const bool written = std::fwrite(data, 1, size, file) == size;
    if (std::fclose(file) == 0 && written) {
      wave::WaveClip fromFile;
      fromFile.SetCurrentName(ScratchFile());
      Check(fromFile.Load() == loaded);
      Check(fromFile.Failure() == clip.Failure());
      Check(fromFile.DataSize() == clip.DataSize());
      Check(fromFile.FrameCount() == clip.FrameCount());
      if (loaded) Check(fromFile.SampleAt(0).left == clip.SampleAt(0).left);
    }
  }
  return 0;
}
