// The tables of functions of the two image modules: the one symbol each module exports, so that
// the host program reaches the image libraries only through them. The full module
// (quillmere-images.so) reads and writes every format; the codec module (quillmere-codecs.so)
// reads and writes the commonest files on their format libraries alone, and declines the rest.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "quillmere/ImageFiles.h"

namespace quill {

/// Changes whenever the table or a type it passes changes: a module of another build is
/// refused rather than called.
constexpr uint32_t kImageModuleVersion = 4;

struct ImageModuleTable {
  uint32_t version;
  uint32_t size;
  /// Fills `info` (never null): the host attaches info->metadata to the image.
  std::unique_ptr<Image> (*readImageFile)(const std::string& path, const InputSettings& settings,
                                          ReadInfo* info);
  void (*checkColorSpace)(const std::string& name, const std::string& what);
  void (*checkImageFile)(const std::string& path);
  /// `metadata`: what the image carries from its file, nullptr for none.
  std::vector<uint8_t> (*encodeImage)(const Image& image, const ImageMetadata* metadata,
                                      const std::string& path, const OutputSettings& settings,
                                      const EncodeWork& work);
  void (*setThreads)(int threads);
  std::vector<uint8_t> (*encodePreviewPng)(const Image& image);
};

/// Changes whenever CodecModuleTable or a type it passes changes.
constexpr uint32_t kCodecModuleVersion = 1;

/// Every function declines (nullptr, std::nullopt, false) what it cannot do exactly as the full
/// module does, and never throws: the host then asks the full module.
struct CodecModuleTable {
  uint32_t version;
  uint32_t size;
  /// Fills `info` (never null) when it reads the file.
  std::unique_ptr<Image> (*readImageFile)(const std::string& path, const InputSettings& settings,
                                          ReadInfo* info);
  /// True when the file's header shows a file the full module's check passes too.
  bool (*checkImageFile)(const std::string& path);
  std::optional<std::vector<uint8_t>> (*encodeImage)(const Image& image,
                                                     const ImageMetadata* metadata,
                                                     const OutputSettings& settings,
                                                     const EncodeWork& work);
  void (*setThreads)(int threads);
};

/// The full module's own reader and writer behind its table (ImageFiles.cpp).
namespace images {
std::unique_ptr<Image> ReadFile(const std::string& path, const InputSettings& settings,
                                ReadInfo* info);
std::vector<uint8_t> EncodeFile(const Image& image, const ImageMetadata* metadata,
                                const std::string& path, const OutputSettings& settings,
                                const EncodeWork& work);
}  // namespace images

}  // namespace quill

/// The modules' entry points, looked up by these names, and their file names in the program's
/// folder.
extern "C" const quill::ImageModuleTable* quillmere_image_module();
constexpr const char* kImageModuleEntry = "quillmere_image_module";
constexpr const char* kImageModuleFile = "quillmere-images.so";
extern "C" const quill::CodecModuleTable* quillmere_codec_module();
constexpr const char* kCodecModuleEntry = "quillmere_codec_module";
constexpr const char* kCodecModuleFile = "quillmere-codecs.so";
