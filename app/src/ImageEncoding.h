// What the encoder needs of an output's settings, worked out without the image library so that
// a render's checks can refuse bad settings before the image module is loaded.
#pragma once

#include <string>

#include "quillmere/ImageFiles.h"

namespace quill {

/// The compression an encoder is given: the library's name for it ("" for the format's own
/// default), and for PNG the zlib level and the row filter (libpng's filter bits; 0 for its
/// adaptive choice).
struct EncoderCompression {
  std::string name;
  int pngLevel = -1;
  int pngFilter = 0;
};

/// `settings.compression` checked against `settings.format`; throws QuillError (exit 2) naming
/// the path and the valid choices.
EncoderCompression CompressionFor(const std::string& path, const OutputSettings& settings);

}  // namespace quill
