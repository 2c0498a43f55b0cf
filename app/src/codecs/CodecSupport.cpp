/*
 * Converts rows of pixels between the interleaved samples of a file and the host's four-channel
 * 16-bit image rows, and decides which writes need no conversion. The public row functions only
 * pick the sample type; two templates do the work, one for each direction, and branch on the
 * channel count once per row. The metadata helpers build values that the codecs report or compare
 * against. Nothing here keeps state between calls.
 */
#include "CodecSupport.h"

#include <cctype>
#include <cstring>
#include <fstream>

#include "../TextCase.h"

namespace quill::codecs {
namespace {

// The output always advances four slots a pixel, whatever the file holds, so out needs width * 4
// values.
template <typename Sample>
void ToImage(const Sample* s, int channels, int32_t width, uint16_t* out) {
  // 8-bit samples widen by 257 (0xAB becomes 0xABAB), 16-bit ones stay.
  constexpr uint32_t kScale = sizeof(Sample) == 1 ? 257u : 1u;
  switch (channels) {
    case 1:
      for (int32_t x = 0; x < width; ++x, s += 1, out += 4) {
        const uint16_t v = uint16_t(s[0] * kScale);
        out[kRedAt] = out[kGreenAt] = out[kBlueAt] = v;
        // A file without alpha gives opaque pixels, 65535 being full scale.
        out[kAlphaAt] = 65535;
      }
      break;
    case 2:
      for (int32_t x = 0; x < width; ++x, s += 2, out += 4) {
        const uint16_t v = uint16_t(s[0] * kScale);
        out[kRedAt] = out[kGreenAt] = out[kBlueAt] = v;
        out[kAlphaAt] = uint16_t(s[1] * kScale);
      }
      break;
    case 3:
      for (int32_t x = 0; x < width; ++x, s += 3, out += 4) {
        out[kRedAt] = uint16_t(s[0] * kScale);
        out[kGreenAt] = uint16_t(s[1] * kScale);
        out[kBlueAt] = uint16_t(s[2] * kScale);
        out[kAlphaAt] = 65535;
      }
      break;
    default:
      for (int32_t x = 0; x < width; ++x, s += 4, out += 4) {
        out[kRedAt] = uint16_t(s[0] * kScale);
        out[kGreenAt] = uint16_t(s[1] * kScale);
        out[kBlueAt] = uint16_t(s[2] * kScale);
        out[kAlphaAt] = uint16_t(s[3] * kScale);
      }
      break;
  }
}

// The nearest 8-bit step, as the full module's library converts 16-bit samples.
inline uint8_t Eight(uint16_t v) { return uint8_t((uint32_t(v) * 255u + 32767u) / 65535u); }
inline uint16_t Same(uint16_t v) { return v; }

template <typename Sample, Sample (*Narrow)(uint16_t)>
void ToFile(const uint16_t* in, int channels, int32_t width, Sample* o) {
  switch (channels) {
    case 1:
      for (int32_t x = 0; x < width; ++x, in += 4) *o++ = Narrow(in[kRedAt]);
      break;
    case 3:
      for (int32_t x = 0; x < width; ++x, in += 4) {
        *o++ = Narrow(in[kRedAt]);
        *o++ = Narrow(in[kGreenAt]);
        *o++ = Narrow(in[kBlueAt]);
      }
      break;
    // Every count but 1 and 3 lands here and writes four samples a pixel, so the caller's buffer
    // must have room for width * 4.
    default:
      for (int32_t x = 0; x < width; ++x, in += 4) {
        *o++ = Narrow(in[kRedAt]);
        *o++ = Narrow(in[kGreenAt]);
        *o++ = Narrow(in[kBlueAt]);
        *o++ = Narrow(in[kAlphaAt]);
      }
      break;
  }
}

}  // namespace

ImageMetadata::Attribute DefaultOrientation() {
  const int32_t one = 1;
  ImageMetadata::Attribute attribute{"Orientation", "int", std::vector<uint8_t>(sizeof one)};
  std::memcpy(attribute.value.data(), &one, sizeof one);
  return attribute;
}

bool IsPlainWrite(const Image& image, const ImageMetadata* metadata, const OutputSettings& settings,
                  const std::string& assumed, bool tagless) {
  if (!settings.colorspace.empty() || settings.alpha != AlphaMode::AsIs) return false;
  // Aspects of zero or below count as unset and pass as square.
  if (image.YAspect > 0.0 && image.XAspect > 0.0 && image.XAspect != image.YAspect) return false;
  if (!metadata) return true;
  const ImageMetadata::Attribute orientation = DefaultOrientation();
  // An empty list passes, and so does a repeated orientation; one differing attribute declines the
  // write.
  for (const ImageMetadata::Attribute& a : metadata->attributes)
    if (!(a == orientation)) return false;
  return tagless || metadata->colorSpace.empty() || SameName(metadata->colorSpace, assumed);
}

ImageMetadata PlainMetadata(int fileChannels, std::string colorSpace) {
  ImageMetadata metadata;
  metadata.colorSpace = std::move(colorSpace);
  // Grey with alpha (2) gives one colour channel and hasAlpha; RGB (3) gives three without it.
  metadata.colourChannels = fileChannels <= 2 ? 1 : 3;
  metadata.hasAlpha = fileChannels == 2 || fileChannels == 4;
  return metadata;
}

void FileRowToImage(const uint8_t* samples, int channels, int32_t width, uint16_t* out) {
  ToImage(samples, channels, width, out);
}
void FileRowToImage(const uint16_t* samples, int channels, int32_t width, uint16_t* out) {
  ToImage(samples, channels, width, out);
}
void ImageRowToFile(const uint16_t* in, int channels, int32_t width, uint16_t* samples) {
  ToFile<uint16_t, Same>(in, channels, width, samples);
}
// Rounds to nearest: 128 gives 0 and 129 gives 1. A widened 8-bit sample comes back unchanged, as
// 200 * 257 = 51400 gives 200.
void ImageRowToFile(const uint16_t* in, int channels, int32_t width, uint8_t* samples) {
  ToFile<uint8_t, Eight>(in, channels, width, samples);
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes) {
  // Opening at the end lets tellg give the size.
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return false;
  const std::streamoff size = file.tellg();
  // Empty files and a failed tellg (-1) both stop here, with bytes untouched.
  if (size <= 0) return false;
  bytes.resize(size_t(size));
  file.seekg(0);
  // A short read returns false but leaves bytes resized, so its content counts only on true.
  return bool(file.read(reinterpret_cast<char*>(bytes.data()), size));
}

}  // namespace quill::codecs
