// What the encoder needs of an output's settings, worked out without the image library so that
// a render's checks can refuse bad settings before the image module is loaded.
#pragma once

#include <string>

#include "quillmere/ImageFiles.h"

namespace quill {

/// Where each channel sits in a pixel of an Image.
constexpr int kBlueAt = 0, kGreenAt = 1, kRedAt = 2, kAlphaAt = 3;

/// The channels a file is written with: 1 (grey), 3 (RGB) or 4 (RGBA). A grey or RGB source
/// stays so while its alpha is opaque (and, for grey, while the picture is grey); RGBA when
/// `settings.channels` asks for it or the source had alpha or is not known. A format that
/// cannot hold alpha (`holdsAlpha` false: JPEG) gets 1 or 3 alike.
int ChannelsToWrite(const Image& image, const ImageMetadata* metadata,
                    const OutputSettings& settings, bool holdsAlpha = true);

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
