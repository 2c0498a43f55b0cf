// What the PNG and TIFF codecs share: the settings and metadata they take, the channels the
// full module would write, and the conversion of rows between files and the host's images.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "../ImageEncoding.h"
#include "quillmere/ImageFiles.h"

namespace quill::codecs {

// Default read settings: the values as stored, no conversion.
inline bool IsPlainRead(const InputSettings& settings) {
  return settings.colorspace.empty() && settings.alpha == AlphaMode::AsIs;
}

// Within the host's limits (larger files are the full module's to refuse, in its words).
inline bool FitsImage(int64_t width, int64_t height) {
  return width >= 1 && height >= 1 && width <= kMaxImageDimension && height <= kMaxImageDimension &&
         width * height <= kMaxImagePixels;
}

// A write the codecs can make exactly as the full module does: no conversion, square pixels,
// no attribute to carry but an orientation of 1 (which a TIFF file's reader reports and which
// says no more than its absence), and a colour-space tag (if any) that the full module would
// not write: one the format's readers assume anyway (`assumed`), or any when `tagless` (the
// full module writes TIFF files without one).
bool IsPlainWrite(const Image& image, const ImageMetadata* metadata, const OutputSettings& settings,
                  const std::string& assumed, bool tagless);

// The orientation attribute the full module reports for a TIFF file of orientation 1.
ImageMetadata::Attribute DefaultOrientation();

// The metadata the full module reports for a file with no attribute the host keeps.
ImageMetadata PlainMetadata(int fileChannels, std::string colorSpace);

// One file row of `channels` interleaved samples (1 grey, 2 grey and alpha, 3 RGB, 4 RGBA) into
// an image row: 8-bit samples scaled by 257, 16-bit taken as they are.
void FileRowToImage(const uint8_t* samples, int channels, int32_t width, uint16_t* out);
void FileRowToImage(const uint16_t* samples, int channels, int32_t width, uint16_t* out);

// An image row into `channels` interleaved samples (1 takes red): 16-bit as they are, 8-bit as
// the nearest of 256 steps.
void ImageRowToFile(const uint16_t* in, int channels, int32_t width, uint16_t* samples);
void ImageRowToFile(const uint16_t* in, int channels, int32_t width, uint8_t* samples);

// The whole file, or false when it cannot be read.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes);

}  // namespace quill::codecs
