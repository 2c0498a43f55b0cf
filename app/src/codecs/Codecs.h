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

}  // namespace quill::codecs
