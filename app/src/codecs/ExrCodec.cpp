// OpenEXR files on the OpenEXR library. Placeholder on the base branch: declines everything.
#include "Codecs.h"

namespace quill::codecs {

std::unique_ptr<Image> ReadExr(const std::string&, const InputSettings&, ReadInfo*) {
  return nullptr;
}

std::optional<std::vector<uint8_t>> EncodeExr(const Image&, const ImageMetadata*,
                                              const OutputSettings&, const EncodeWork&) {
  return std::nullopt;
}

void SetExrThreads(int) {}

}  // namespace quill::codecs
