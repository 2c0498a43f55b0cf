// Audio's wave file reader: our own reader of the RIFF structure of an uncompressed PCM wave
// file, which keeps the whole "data" chunk in memory under the file's name, decodes one sample
// frame by index into a left and a right value between −1 and 1, and turns seconds into sample
// indexes. The rules it follows (which chunks are searched where, what loads, how samples read)
// are on Audio's page, docs/measure.md.
//
// Every length the file states is checked against the bytes the file really holds before
// anything is allocated or read, so a header that claims more than the file has fails cleanly.
#pragma once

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
  /// The valid indexes are 0 to FrameCount() − 1.
  int64_t FrameCount() const { return m_frameCount; }

  /// The format as last read; a release keeps it.
  const WaveFormat& Format() const { return m_format; }
  uint32_t DataSize() const { return m_dataSize; }

 private:
  int Fail(std::string reason);
  double Decode(const uint8_t* at) const;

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
