// Wave files the measurement suites write themselves: RIFF chunks put together byte by byte,
// so that a fixture can hold exactly the fault it shows (a wrong size, a missing pad byte, a
// chunk in the wrong place), and a scratch folder to write them into.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace wave_fixtures {

using Bytes = std::vector<uint8_t>;

inline void Put16(Bytes& out, uint32_t value) {
  out.push_back(uint8_t(value));
  out.push_back(uint8_t(value >> 8));
}
inline void Put24(Bytes& out, uint32_t value) {
  Put16(out, value);
  out.push_back(uint8_t(value >> 16));
}
inline void Put32(Bytes& out, uint32_t value) {
  Put16(out, value);
  Put16(out, value >> 16);
}
inline void PutCode(Bytes& out, const char* code) { out.insert(out.end(), code, code + 4); }

/// One chunk: its identifier, its contents and, when it should lie, the size its header states.
/// Odd contents get their pad byte unless `pad` is false.
struct Chunk {
  std::string id;
  Bytes body;
  std::optional<uint32_t> statedSize = std::nullopt;
  bool pad = true;
};

inline Bytes ChunkBytes(const Chunk& chunk) {
  Bytes out;
  PutCode(out, chunk.id.c_str());
  Put32(out, chunk.statedSize.value_or(uint32_t(chunk.body.size())));
  out.insert(out.end(), chunk.body.begin(), chunk.body.end());
  if (chunk.pad && chunk.body.size() % 2 == 1) out.push_back(0);
  return out;
}

/// The contents of a "fmt " chunk: the 16-byte format, then `extra` bytes (an extensible
/// format's tail). A block alignment of -1 is computed from the channels and bits.
inline Bytes FormatBody(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits,
                        int blockAlign = -1, size_t extra = 0) {
  const uint16_t align =
      blockAlign >= 0 ? uint16_t(blockAlign) : uint16_t(channels * ((bits + 7) / 8));
  Bytes out;
  Put16(out, tag);
  Put16(out, channels);
  Put32(out, rate);
  Put32(out, rate * align);
  Put16(out, align);
  Put16(out, bits);
  if (extra >= 2) Put16(out, uint32_t(extra - 2));
  while (out.size() < 16 + extra) out.push_back(0x5a);
  return out;
}

/// A RIFF file of form `form` holding the chunks in order; the RIFF size is the true one
/// unless given.
inline Bytes Riff(const std::vector<Chunk>& chunks, std::optional<uint32_t> riffSize = {},
                  const char* form = "WAVE") {
  Bytes body;
  PutCode(body, form);
  for (const Chunk& chunk : chunks) {
    const Bytes bytes = ChunkBytes(chunk);
    body.insert(body.end(), bytes.begin(), bytes.end());
  }
  Bytes out;
  PutCode(out, "RIFF");
  Put32(out, riffSize.value_or(uint32_t(body.size())));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

/// Samples of the given width, little-endian (8 bits: unsigned bytes as given).
inline Bytes Samples(int bits, const std::vector<int32_t>& values) {
  Bytes out;
  for (int32_t v : values) {
    if (bits == 8) out.push_back(uint8_t(v));
    if (bits == 16) Put16(out, uint32_t(v));
    if (bits == 24) Put24(out, uint32_t(v));
    if (bits == 32) Put32(out, uint32_t(v));
  }
  return out;
}

/// The plain PCM file: "fmt " then "data".
inline Bytes PcmWave(uint16_t channels, uint32_t rate, uint16_t bits,
                     const std::vector<int32_t>& samples) {
  return Riff({{"fmt ", FormatBody(1, channels, rate, bits)}, {"data", Samples(bits, samples)}});
}

/// A folder of its own for one test program run (the suites run twice at once, on one thread
/// and on all), removed with the object.
class Scratch {
 public:
  explicit Scratch(const std::string& name)
      : m_path(std::filesystem::temp_directory_path() /
               ("quillmere-" + name + "-" + std::to_string(getpid()))) {
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
  }
  ~Scratch() {
    std::error_code error;
    std::filesystem::remove_all(m_path, error);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  const std::filesystem::path& Path() const { return m_path; }

  /// Writes the bytes to the file `name` in the folder and gives its path.
  std::string Write(const std::string& name, const Bytes& bytes) const {
    const std::string path = (m_path / name).string();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
  }

 private:
  std::filesystem::path m_path;
};

}  // namespace wave_fixtures
