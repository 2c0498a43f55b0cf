#include "WaveFile.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <optional>
#include <system_error>

namespace wave {
namespace {

constexpr uint32_t Code(const char (&text)[5]) {
  return uint32_t(uint8_t(text[0])) | uint32_t(uint8_t(text[1])) << 8 |
         uint32_t(uint8_t(text[2])) << 16 | uint32_t(uint8_t(text[3])) << 24;
}
constexpr uint32_t kRiff = Code("RIFF"), kWave = Code("WAVE"), kFmt = Code("fmt "),
                   kData = Code("data");
constexpr uint16_t kPcm = 1;
constexpr size_t kFormatBytes = 16;

uint16_t Word16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
uint32_t Word32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// A file opened for reading, with its size taken once when opened.
class FileSource : public ByteSource {
 public:
  ~FileSource() override {
    if (m_file) std::fclose(m_file);
  }
  // False with the reason when the name is not a readable file.
  bool Open(const std::string& name, std::string& reason) {
    std::error_code error;
    const auto status = std::filesystem::status(name, error);
    if (status.type() == std::filesystem::file_type::not_found) {
      reason = "does not exist";
      return false;
    }
    if (error) {
      reason = "cannot be opened: " + error.message();
      return false;
    }
    // Only a plain file has a size to check the chunks against (no folders, pipes or devices).
    if (status.type() != std::filesystem::file_type::regular) {
      reason = "is not a file";
      return false;
    }
    m_size = std::filesystem::file_size(name, error);
    if (!error) m_file = std::fopen(name.c_str(), "rb");
    if (error || !m_file) {
      reason = "cannot be opened: " + (error ? error.message() : std::string(std::strerror(errno)));
      return false;
    }
    return true;
  }
  uint64_t Size() const override { return m_size; }
  bool Read(uint64_t offset, void* to, size_t count) override {
    if (offset > uint64_t(INT64_MAX)) return false;
    if (std::fseek(m_file, long(offset), SEEK_SET) != 0) return false;
    return std::fread(to, 1, count, m_file) == count;
  }

 private:
  std::FILE* m_file = nullptr;
  uint64_t m_size = 0;
};

struct Chunk {
  uint64_t start;  // the first byte of its contents
  uint32_t size;   // as its header states
};

// The first chunk with identifier `id` among the chunks from `from` on whose headers lie
// before `end`. Each chunk's contents are padded to an even length.
std::optional<Chunk> FindChunk(ByteSource& source, uint32_t id, uint64_t from, uint64_t end) {
  uint64_t at = from;
  while (at + 8 <= end) {
    uint8_t header[8];
    if (!source.Read(at, header, sizeof header)) return std::nullopt;
    const uint32_t size = Word32(header + 4);
    if (Word32(header) == id) return Chunk{at + 8, size};
    at += 8 + uint64_t(size) + (size & 1u);
  }
  return std::nullopt;
}

std::string FormatName(uint16_t tag) {
  switch (tag) {
    case 3:
      return "3, floating point";
    case 0xfffe:
      return "0xFFFE, extensible";
    default:
      return std::to_string(tag) + ", compressed";
  }
}

}  // namespace

bool MemorySource::Read(uint64_t offset, void* to, size_t count) {
  if (offset > m_size || count > m_size - offset) return false;
  std::memcpy(to, m_data + offset, count);
  return true;
}

void WaveClip::Release() {
  m_data.reset();
  m_dataSize = 0;
  m_frameCount = 0;
  m_loadedName = kNone;
  m_loaded = false;
}

int WaveClip::Fail(std::string reason) {
  Release();
  m_failure = std::move(reason);
  return 0;
}

int WaveClip::Load() {
  if (m_loaded && m_currentName == m_loadedName) return 1;
  Release();
  m_failure.clear();
  if (m_currentName.empty()) return 0;
  FileSource file;
  std::string reason;
  if (!file.Open(m_currentName, reason)) return Fail(reason);
  return LoadFrom(file);
}

int WaveClip::LoadFrom(ByteSource& source) {
  Release();
  m_failure.clear();
  const uint64_t size = source.Size();

  // The RIFF chunk of form WAVE among the chunks at the top of the file.
  std::optional<Chunk> riff;
  for (uint64_t at = 0; at + 8 <= size && !riff;) {
    uint8_t header[12];
    if (!source.Read(at, header, 8)) return Fail("cannot be read");
    const uint32_t chunkSize = Word32(header + 4);
    if (Word32(header) == kRiff && chunkSize >= 4 && at + 12 <= size) {
      if (!source.Read(at + 8, header + 8, 4)) return Fail("cannot be read");
      if (Word32(header + 8) == kWave) riff = Chunk{at + 12, chunkSize - 4};
    }
    at += 8 + uint64_t(chunkSize) + (chunkSize & 1u);
  }
  if (!riff) return Fail("is not a RIFF WAVE file");
  // A RIFF size beyond the file's end is common in files written as a stream; the sub-chunks
  // are searched in what the file really holds.
  const uint64_t riffEnd = std::min(riff->start + riff->size, size);

  const std::optional<Chunk> fmt = FindChunk(source, kFmt, riff->start, riffEnd);
  if (!fmt) return Fail("has no \"fmt \" chunk");
  if (fmt->size < kFormatBytes)
    return Fail("has a \"fmt \" chunk of " + std::to_string(fmt->size) +
                " bytes, too short for a format (16 bytes)");
  uint8_t format[kFormatBytes];
  if (fmt->start + kFormatBytes > size || !source.Read(fmt->start, format, sizeof format))
    return Fail("ends inside its \"fmt \" chunk");
  m_format.formatTag = Word16(format);
  m_format.channels = Word16(format + 2);
  m_format.sampleRate = Word32(format + 4);
  m_format.byteRate = Word32(format + 8);
  m_format.blockAlign = Word16(format + 12);
  m_format.bitsPerSample = Word16(format + 14);
  if (m_format.formatTag != kPcm)
    return Fail("is not uncompressed PCM (format tag " + FormatName(m_format.formatTag) + ")");

  // The samples come after the format: a "data" chunk before it is not looked for.
  const uint64_t afterFmt = fmt->start + fmt->size + (fmt->size & 1u);
  const std::optional<Chunk> data = FindChunk(source, kData, afterFmt, riffEnd);
  if (!data) return Fail("has no \"data\" chunk after its \"fmt \" chunk");
  if (data->size == 0) return Fail("has an empty \"data\" chunk");
  if (data->start > size || data->size > size - data->start)
    return Fail("is cut short: its \"data\" chunk claims " + std::to_string(data->size) +
                " bytes, the file holds " + std::to_string(size - std::min(data->start, size)));

  std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[data->size]);
  if (!buffer)
    return Fail("needs " + std::to_string(data->size) + " bytes of memory, which cannot be had");
  if (!source.Read(data->start, buffer.get(), data->size)) return Fail("cannot be read");

  m_data = std::move(buffer);
  m_dataSize = data->size;
  // 8 bits per sample read unsigned, 24 and 32 as signed samples of that width, every other
  // width as 16-bit samples; a frame's right value is its second sample unless it is mono.
  switch (m_format.bitsPerSample) {
    case 8:
      m_sampleBytes = 1;
      break;
    case 24:
      m_sampleBytes = 3;
      break;
    case 32:
      m_sampleBytes = 4;
      break;
    default:
      m_sampleBytes = 2;
      break;
  }
  m_rightOffset = m_format.channels == 1 ? 0 : m_sampleBytes;
  const uint32_t frameBytes = m_rightOffset + m_sampleBytes;
  // A frame is valid when every byte its reads take lies in the data; a block alignment of 0
  // gives frames no place of their own, so none is valid.
  m_frameCount = m_format.blockAlign == 0 || m_dataSize < frameBytes
                     ? 0
                     : int64_t((m_dataSize - frameBytes) / m_format.blockAlign) + 1;
  m_loadedName = m_currentName;
  m_loaded = true;
  return 1;
}

int64_t WaveClip::IndexAtTime(double seconds) const {
  const double product = double(m_format.sampleRate) * seconds;
  if (!std::isfinite(product)) return kNoIndex;
  constexpr double kHeld = 4611686018427387904.0;  // 2^62
  return int64_t(std::clamp(product, -kHeld, kHeld));
}

WaveFrame WaveClip::SampleAt(int64_t index) const {
  WaveFrame frame;
  if (index < 0 || index >= m_frameCount) return frame;
  const uint8_t* at = m_data.get() + uint64_t(index) * m_format.blockAlign;
  switch (m_sampleBytes) {
    case 1:
      return FrameAt<1>(at);
    case 3:
      return FrameAt<3>(at);
    case 4:
      return FrameAt<4>(at);
    default:
      return FrameAt<2>(at);
  }
}

}  // namespace wave
