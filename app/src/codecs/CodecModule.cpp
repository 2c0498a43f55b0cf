// The codec module's entry point: its table sends each file to the codec of its format, found
// by the file's signature for reads and by the output format for writes. Nothing thrown leaves
// the module: whatever goes wrong declines, and the host asks the full module, which reads the
// file or reports what is wrong with it in its own words.
#include <cstring>
#include <fstream>

#include "../ImageModule.h"
#include "Codecs.h"

namespace quill::codecs {
namespace {

enum class Kind { None, Png, Tiff, Exr };

Kind KindOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  unsigned char head[8] = {};
  if (!file.read(reinterpret_cast<char*>(head), sizeof head)) return Kind::None;
  static const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  static const unsigned char exr[4] = {0x76, 0x2F, 0x31, 0x01};
  if (std::memcmp(head, png, 8) == 0) return Kind::Png;
  if (std::memcmp(head, exr, 4) == 0) return Kind::Exr;
  if (std::memcmp(head, "II*\0", 4) == 0 || std::memcmp(head, "MM\0*", 4) == 0) return Kind::Tiff;
  return Kind::None;
}

std::unique_ptr<Image> Read(const std::string& path, const InputSettings& settings,
                            ReadInfo* info) noexcept {
  try {
    switch (KindOf(path)) {
      case Kind::Png:
        return ReadPng(path, settings, info);
      case Kind::Tiff:
        return ReadTiff(path, settings, info);
      case Kind::Exr:
        return ReadExr(path, settings, info);
      case Kind::None:
        break;
    }
  } catch (...) {
  }
  return nullptr;
}

bool Check(const std::string& path) noexcept {
  try {
    switch (KindOf(path)) {
      case Kind::Png:
        return CheckPng(path);
      case Kind::Tiff:
        return CheckTiff(path);
      case Kind::Exr:
        return CheckExr(path);
      case Kind::None:
        break;
    }
  } catch (...) {
  }
  return false;
}

std::optional<std::vector<uint8_t>> Encode(const Image& image, const ImageMetadata* metadata,
                                           const OutputSettings& settings,
                                           const EncodeWork& work) noexcept {
  try {
    if (settings.format == "png") return EncodePng(image, metadata, settings, work);
    if (settings.format == "tiff") return EncodeTiff(image, metadata, settings, work);
    if (settings.format == "openexr") return EncodeExr(image, metadata, settings, work);
  } catch (...) {
  }
  return std::nullopt;
}

void SetThreads(int threads) noexcept {
  try {
    SetTiffThreads(threads);
    SetExrThreads(threads);
  } catch (...) {
  }
}

}  // namespace
}  // namespace quill::codecs

extern "C" __attribute__((visibility("default"))) const quill::CodecModuleTable*
quillmere_codec_module() {
  static const quill::CodecModuleTable table{
      quill::kCodecModuleVersion, sizeof(quill::CodecModuleTable), &quill::codecs::Read,
      &quill::codecs::Check,      &quill::codecs::Encode,          &quill::codecs::SetThreads,
  };
  return &table;
}
