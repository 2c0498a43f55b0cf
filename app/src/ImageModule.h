// The image module's table of functions: the one symbol the module exports, so that the host
// program reaches the image libraries only through it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "quillmere/ImageFiles.h"

namespace quill {

/// Changes whenever the table or a type it passes changes: a module of another build is
/// refused rather than called.
constexpr uint32_t kImageModuleVersion = 3;

struct ImageModuleTable {
  uint32_t version;
  uint32_t size;
  std::unique_ptr<Image> (*readImageFile)(const std::string& path, const InputSettings& settings,
                                          ReadInfo* info);
  void (*checkColorSpace)(const std::string& name, const std::string& what);
  void (*checkImageFile)(const std::string& path);
  std::vector<uint8_t> (*encodeImage)(const Image& image, const std::string& path,
                                      const OutputSettings& settings, const EncodeWork& work);
  void (*setThreads)(int threads);
  std::vector<uint8_t> (*encodePreviewPng)(const Image& image);
};

}  // namespace quill

/// The module's entry point, looked up by this name.
extern "C" const quill::ImageModuleTable* quillmere_image_module();
constexpr const char* kImageModuleEntry = "quillmere_image_module";
/// The module's file name, in the program's folder.
constexpr const char* kImageModuleFile = "quillmere-images.so";
