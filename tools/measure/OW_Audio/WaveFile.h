// Audio's wave file reader: our own reader of the RIFF structure of an uncompressed PCM wave
// file, which keeps the whole "data" chunk in memory under the file's name, decodes one sample
// frame by index into a left and a right value between −1 and 1, and turns seconds into sample
// indexes. The rules it follows (which chunks are searched where, what loads, how samples read)
// are on Audio's page, docs/measure.md.
//
// Every length the file states is checked against the bytes the file really holds before
// anything is allocated or read, so a header that claims more than the file has fails cleanly.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace wave {

/// The leading 16 bytes of a "fmt " chunk, as the file holds them (little-endian).
struct WaveFormat {
  uint16_t formatTag = 0;
  uint16_t channels = 0;
  uint32_t sampleRate = 0;
  uint32_t byteRate = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
};

/// One decoded sample frame; an invalid frame carries 0.0 in both values.
struct WaveFrame {
  int valid = 0;
  double left = 0.0;
  double right = 0.0;
};

/// The bytes a clip reads: an open file, or memory (the fuzzer's inputs).
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual uint64_t Size() const = 0;
  /// Copies `count` bytes from `offset`, which the caller keeps within Size(); false when the
  /// bytes cannot be read.
  virtual bool Read(uint64_t offset, void* to, size_t count) = 0;
};

class MemorySource : public ByteSource {
 public:
  MemorySource(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
  uint64_t Size() const override { return m_size; }
  bool Read(uint64_t offset, void* to, size_t count) override;

 private:
  const uint8_t* m_data;
  size_t m_size;
};

/// An index that no sample frame has: what IndexAtTime gives for a time whose index is not a
/// number (a frame rate of 0 makes every time infinite or NaN).
constexpr int64_t kNoIndex = INT64_MIN;

class WaveClip {
 public:
  /// The loaded name after every release: never the name of a loaded file.
  static constexpr const char* kNone = "[none]";

  /// The file to read, set by the tool before every Load.
  void SetCurrentName(const std::string& name) { m_currentName = name; }
  const std::string& CurrentName() const { return m_currentName; }
  const std::string& LoadedName() const { return m_loadedName; }
  /// Makes the next Load read the file again; the data stays until then.
  void Invalidate() {
    m_loadedName = kNone;
    m_loaded = false;
  }

  /// 1 when the data of the current name is in memory (read now, or kept from an earlier
  /// Load of the same name), 0 otherwise. An empty name loads nothing and is no failure
  /// (Failure() is then empty); any other 0 leaves the reason in Failure().
  int Load();
  /// Load's read steps on bytes already open, as if they were the current name's file.
  int LoadFrom(ByteSource& source);
  /// Frees the data; the loaded name becomes kNone.
  void Release();

  /// Why the last Load gave 0, as the end of a sentence about the file ("is not a RIFF WAVE
  /// file"); empty after a success or when no name was given.
  const std::string& Failure() const { return m_failure; }

  /// sample rate × seconds truncated toward zero; kNoIndex when that is not a finite number.
  /// Finite products beyond ±2^62 are held there: indexes that no frame has either.
  int64_t IndexAtTime(double seconds) const;
  WaveFrame SampleAt(int64_t index) const;
  WaveFrame SampleAtTime(double seconds) const { return SampleAt(IndexAtTime(seconds)); }
  /// Calls visit(left, right) for the valid frames from index first to index last, in order,
  /// with the values SampleAt gives; the decoding is chosen once for the whole run.
  template <typename Visit>
  void ForEachFrame(int64_t first, int64_t last, Visit&& visit) const {
    first = std::max<int64_t>(first, 0);
    last = std::min(last, m_frameCount - 1);
    if (first > last) return;
    switch (m_sampleBytes) {
      case 1:
        return VisitFrames<1>(first, last, visit);
      case 3:
        return VisitFrames<3>(first, last, visit);
      case 4:
        return VisitFrames<4>(first, last, visit);
      default:
        return VisitFrames<2>(first, last, visit);
    }
  }
  /// The valid indexes are 0 to FrameCount() − 1.
  int64_t FrameCount() const { return m_frameCount; }

  /// The format as last read; a release keeps it.
  const WaveFormat& Format() const { return m_format; }
  uint32_t DataSize() const { return m_dataSize; }

 private:
  int Fail(std::string reason);

  // One sample of the given width: 8 bits unsigned, the others signed little-endian.
  template <int Bytes>
  static double Decode(const uint8_t* at) {
    if constexpr (Bytes == 1) {
      return (double(at[0]) - 128.0) / 128.0;
    } else if constexpr (Bytes == 2) {
      return double(int16_t(uint16_t(at[0] | at[1] << 8))) / 32768.0;
    } else if constexpr (Bytes == 3) {
      // The three bytes as the top of a 32-bit word keep the sign; the division is exact.
      const int32_t word =
          int32_t(uint32_t(at[0]) << 8 | uint32_t(at[1]) << 16 | uint32_t(at[2]) << 24);
      return double(word / 256) / 8388608.0;
    } else {
      return double(int32_t(uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 |
                            uint32_t(at[3]) << 24)) /
             2147483648.0;
    }
  }
  template <int Bytes>
  WaveFrame FrameAt(const uint8_t* at) const {
    WaveFrame frame;
    frame.valid = 1;
    frame.left = Decode<Bytes>(at);
    frame.right = m_rightOffset == 0 ? frame.left : Decode<Bytes>(at + Bytes);
    return frame;
  }
  template <int Bytes, typename Visit>
  void VisitFrames(int64_t first, int64_t last, Visit& visit) const {
    const uint8_t* at = m_data.get() + uint64_t(first) * m_format.blockAlign;
    for (int64_t i = first; i <= last; ++i, at += m_format.blockAlign) {
      const double left = Decode<Bytes>(at);
      visit(left, m_rightOffset == 0 ? left : Decode<Bytes>(at + Bytes));
    }
  }

  std::string m_currentName;
  std::string m_loadedName;
  bool m_loaded = false;
  std::string m_failure;
  WaveFormat m_format;
  std::unique_ptr<uint8_t[]> m_data;
  uint32_t m_dataSize = 0;
  // How frames decode, fixed at load: bytes per sample, the right sample's offset in a frame
  // (0 for mono: right repeats left), the bytes a frame's two reads need, and the frame count.
  uint32_t m_sampleBytes = 2;
  uint32_t m_rightOffset = 0;
  int64_t m_frameCount = 0;
};

}  // namespace wave
