// Direct readers and writers for the commonest files (PNG, TIFF, OpenEXR) on the format
// libraries themselves. They live in the small codec module (quillmere-codecs.so), so that a
// render that reads and writes only such files never loads the full image module, whose
// libraries take longer to start than a 1080p frame takes to render.
//
// Each codec takes a file or a write only when it can give exactly what the full module gives:
// the same pixels, the same ReadInfo, a file that reads back the same. For anything else it
// declines (nullptr, std::nullopt) without throwing, and the caller goes to the full module,
// which reads it or reports what is wrong with it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "quillmere/ImageFiles.h"

namespace quill::codecs {

/// Reads `path` if this codec reads it whole and exactly as the full module does (pixels,
/// pixel aspect, metadata.colorSpace, colourChannels, hasAlpha and the clip report), when the
/// file carries no attribute the host keeps (ICC profile, EXIF, resolution with a unit, ...)
/// and `settings` are the defaults. nullptr declines.
std::unique_ptr<Image> ReadExr(const std::string& path, const InputSettings& settings,
                               ReadInfo* info);

/// The bytes of the file the full module would write for `image` with `settings` (`metadata`:
/// what the image carries from its file, nullptr for none): the same pixels and the same
/// attributes when read back. std::nullopt declines.
std::optional<std::vector<uint8_t>> EncodeExr(const Image& image, const ImageMetadata* metadata,
                                              const OutputSettings& settings,
                                              const EncodeWork& work);

/// The codec's own worker threads (0: one per core).
void SetExrThreads(int threads);

/// True when the file's header is one ReadExr takes and within the host's limits; false
/// declines (the full module checks the file).
bool CheckExr(const std::string& path);

/// PNG files on libpng: 8 and 16 bits, grey, grey and alpha, RGB and RGBA, not interlaced, with
/// no chunk the host would keep. Reads as ReadExr does.
std::unique_ptr<Image> ReadPng(const std::string& path, const InputSettings& settings,
                               ReadInfo* info);

/// The same bytes as the full module's PNG writer, or std::nullopt (as EncodeExr).
std::optional<std::vector<uint8_t>> EncodePng(const Image& image, const ImageMetadata* metadata,
                                              const OutputSettings& settings,
                                              const EncodeWork& work);

/// True when the file's header is one ReadPng takes and within the host's limits; false
/// declines (the full module checks the file).
bool CheckPng(const std::string& path);

/// TIFF files on libtiff: 8 and 16-bit integer and 32-bit float, contiguous grey, grey and
/// alpha, RGB and RGBA in strips, compressed with zip, LZW or nothing. Reads as ReadExr does.
std::unique_ptr<Image> ReadTiff(const std::string& path, const InputSettings& settings,
                                ReadInfo* info);

/// A file that the full module reads back as it reads its own (the bytes differ: tags such as
/// the writing software are not the same), or std::nullopt.
std::optional<std::vector<uint8_t>> EncodeTiff(const Image& image, const ImageMetadata* metadata,
                                               const OutputSettings& settings,
                                               const EncodeWork& work);

/// As CheckPng, for TIFF files.
bool CheckTiff(const std::string& path);

/// The threads a TIFF encoding compresses its strips on (0: one per core).
void SetTiffThreads(int threads);

}  // namespace quill::codecs
