// PNG files on libpng. The writer makes the very bytes of the full module's PNG writer: the
// same chunks (IHDR, a zero oFFs, IDAT in libpng's 8 KiB pieces, IEND), the zlib level and row
// filter of the output's compression, zlib's default strategy. The reader takes the files whose
// every chunk it knows the full module reads to nothing the host keeps.
//
// libpng reports errors by longjmp: the functions that call it hold no object with a
// destructor of their own, only pointers to objects their callers own.
#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstring>

#include "../ImageEncoding.h"
#include "CodecSupport.h"
#include "Codecs.h"

namespace quill::codecs {
namespace {

// The colour space the full module reports for a PNG file without gAMA, sRGB or iCCP chunks.
constexpr const char* kPngColorSpace = "sRGB";

uint32_t BigEndian32(const uint8_t* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// True when the file is a sequence of well-formed chunks, IHDR first and IEND last, of no kind
// but IHDR, IDAT, IEND and an oFFs chunk of offset zero (which the full module reads as the
// data window's origin, which the host does not use).
bool HasOnlyPlainChunks(const std::vector<uint8_t>& file) {
  size_t at = 8;
  bool first = true, ended = false;
  while (at + 12 <= file.size() && !ended) {
    const uint32_t length = BigEndian32(&file[at]);
    if (length > file.size() - at - 12) return false;
    const char* type = reinterpret_cast<const char*>(&file[at + 4]);
    const uint8_t* data = &file[at + 8];
    if (first != (std::memcmp(type, "IHDR", 4) == 0)) return false;
    if (std::memcmp(type, "oFFs", 4) == 0) {
      if (length != 9) return false;
      for (uint32_t i = 0; i < 8; ++i)
        if (data[i] != 0) return false;
    } else if (std::memcmp(type, "IEND", 4) == 0) {
      ended = true;
    } else if (std::memcmp(type, "IHDR", 4) != 0 && std::memcmp(type, "IDAT", 4) != 0) {
      return false;
    }
    first = false;
    at += 12 + size_t(length);
  }
  return ended;
}

struct PngState {
  png_structp png = nullptr;
  png_infop info = nullptr;
  bool warned = false;
  // Reading: the file and how far libpng has read it.
  const std::vector<uint8_t>* file = nullptr;
  size_t at = 0;
  // Writing: the file so far.
  std::vector<uint8_t>* out = nullptr;
};

void OnError(png_structp png, png_const_charp) { std::longjmp(png_jmpbuf(png), 1); }

void OnWarning(png_structp png, png_const_charp) {
  static_cast<PngState*>(png_get_error_ptr(png))->warned = true;
}

void ReadBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* state = static_cast<PngState*>(png_get_io_ptr(png));
  if (length > state->file->size() - state->at) png_error(png, "truncated");
  std::memcpy(data, state->file->data() + state->at, length);
  state->at += length;
}

void WriteBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* state = static_cast<PngState*>(png_get_io_ptr(png));
  bool ok = true;
  try {
    state->out->insert(state->out->end(), data, data + length);
  } catch (...) {
    ok = false;
  }
  if (!ok) png_error(png, "out of memory");
}

void FlushNothing(png_structp) {}

// The header of a file ReadPng takes: 8 or 16 bits, grey, grey and alpha, RGB or RGBA, not
// interlaced, within the host's limits.
struct PngHeader {
  png_uint_32 width = 0, height = 0;
  int bits = 0, channels = 0;
};

bool TakesHeader(PngState& state, PngHeader& header) {
  png_uint_32 width = 0, height = 0;
  int bits = 0, colour = 0, interlace = 0;
  png_get_IHDR(state.png, state.info, &width, &height, &bits, &colour, &interlace, nullptr,
               nullptr);
  if (interlace != PNG_INTERLACE_NONE || (bits != 8 && bits != 16)) return false;
  if (!FitsImage(width, height)) return false;
  switch (colour) {
    case PNG_COLOR_TYPE_GRAY:
      header.channels = 1;
      break;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
      header.channels = 2;
      break;
    case PNG_COLOR_TYPE_RGB:
      header.channels = 3;
      break;
    case PNG_COLOR_TYPE_RGB_ALPHA:
      header.channels = 4;
      break;
    default:
      return false;
  }
  header.width = width;
  header.height = height;
  header.bits = bits;
  return true;
}

bool StartReading(PngState& state) {
  state.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, OnError, OnWarning);
  if (!state.png) return false;
  state.info = png_create_info_struct(state.png);
  if (!state.info) return false;
  png_set_read_fn(state.png, &state, ReadBytes);
  return true;
}

// Reads the header; false when it is not one ReadPng takes or libpng fails.
bool ReadHeader(PngState& state, PngHeader& header) {
  if (setjmp(png_jmpbuf(state.png))) return false;
  png_read_info(state.png, state.info);
  return !state.warned && TakesHeader(state, header);
}

// Decodes every row into `samples` (rows of width * channels samples, 16-bit ones in the
// machine's order) and reads the file to its end: false on any error or warning.
bool ReadRows(PngState& state, const PngHeader& header, uint8_t* samples, size_t rowBytes) {
  if (setjmp(png_jmpbuf(state.png))) return false;
  if (header.bits == 16) png_set_swap(state.png);
  png_read_update_info(state.png, state.info);
  if (png_get_rowbytes(state.png, state.info) != rowBytes) return false;
  for (png_uint_32 y = 0; y < header.height; ++y)
    png_read_row(state.png, samples + size_t(y) * rowBytes, nullptr);
  png_read_end(state.png, nullptr);
  return !state.warned;
}

void Finish(PngState& state, bool reading) {
  if (reading)
    png_destroy_read_struct(&state.png, state.info ? &state.info : nullptr, nullptr);
  else
    png_destroy_write_struct(&state.png, state.info ? &state.info : nullptr);
}

// What the writer is given besides the rows.
struct PngWrite {
  int32_t width = 0, height = 0;
  int bits = 16, channels = 4, level = 3, filter = 0;
};

// Writes the file into state.out; rows come from `rows` (the file's samples of each row, 16-bit
// ones in the machine's order).
bool WriteFile(PngState& state, const PngWrite& write, const uint8_t* rows, size_t rowBytes) {
  if (setjmp(png_jmpbuf(state.png))) return false;
  static const int kColour[5] = {0, PNG_COLOR_TYPE_GRAY, 0, PNG_COLOR_TYPE_RGB,
                                 PNG_COLOR_TYPE_RGB_ALPHA};
  png_set_write_fn(state.png, &state, WriteBytes, FlushNothing);
  png_set_IHDR(state.png, state.info, png_uint_32(write.width), png_uint_32(write.height),
               write.bits, kColour[write.channels], PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_oFFs(state.png, state.info, 0, 0, PNG_OFFSET_PIXEL);
  png_set_compression_level(state.png, write.level);
  png_set_compression_strategy(state.png, Z_DEFAULT_STRATEGY);
  if (write.filter != 0) png_set_filter(state.png, PNG_FILTER_TYPE_BASE, write.filter);
  png_write_info(state.png, state.info);
  if (write.bits == 16) png_set_swap(state.png);
  for (int32_t y = 0; y < write.height; ++y) png_write_row(state.png, rows + size_t(y) * rowBytes);
  png_write_end(state.png, state.info);
  return !state.warned;
}

}  // namespace

std::unique_ptr<Image> ReadPng(const std::string& path, const InputSettings& settings,
                               ReadInfo* info) {
  if (!IsPlainRead(settings)) return nullptr;
  std::vector<uint8_t> file;
  if (!ReadWholeFile(path, file) || !HasOnlyPlainChunks(file)) return nullptr;
  PngState state;
  state.file = &file;
  PngHeader header;
  std::vector<uint8_t> samples;
  bool ok = StartReading(state) && ReadHeader(state, header);
  size_t rowBytes = 0;
  if (ok) {
    rowBytes = size_t(header.width) * size_t(header.channels) * size_t(header.bits / 8);
    samples.resize(rowBytes * header.height);
    ok = ReadRows(state, header, samples.data(), rowBytes);
  }
  Finish(state, true);
  if (!ok) return nullptr;

  auto image = std::make_unique<Image>(int32_t(header.width), int32_t(header.height), 1.0, 1.0);
  for (int32_t y = 0; y < image->Height(); ++y) {
    const uint8_t* row = samples.data() + size_t(y) * rowBytes;
    if (header.bits == 16)
      FileRowToImage(reinterpret_cast<const uint16_t*>(row), header.channels, image->Width(),
                     image->Row(y));
    else
      FileRowToImage(row, header.channels, image->Width(), image->Row(y));
  }
  info->metadata = PlainMetadata(header.channels, kPngColorSpace);
  info->clipped = ClipReport{};
  return image;
}

bool CheckPng(const std::string& path) {
  std::vector<uint8_t> file;
  if (!ReadWholeFile(path, file) || !HasOnlyPlainChunks(file)) return false;
  PngState state;
  state.file = &file;
  PngHeader header;
  const bool ok = StartReading(state) && ReadHeader(state, header);
  Finish(state, true);
  return ok;
}

std::optional<std::vector<uint8_t>> EncodePng(const Image& image, const ImageMetadata* metadata,
                                              const OutputSettings& settings, const EncodeWork&) {
  if (!IsPlainWrite(image, metadata, settings, kPngColorSpace, false)) return std::nullopt;
  if (settings.bits != 0 && settings.bits != 8 && settings.bits != 16) return std::nullopt;
  const EncoderCompression compression = CompressionFor("", settings);
  PngWrite write;
  write.width = image.Width();
  write.height = image.Height();
  write.bits = settings.bits == 8 ? 8 : 16;
  write.channels = ChannelsToWrite(image, metadata, settings);
  write.level = compression.pngLevel;
  write.filter = compression.pngFilter;

  const size_t rowBytes = size_t(write.width) * size_t(write.channels) * size_t(write.bits / 8);
  std::vector<uint8_t> rows(rowBytes * size_t(write.height));
  for (int32_t y = 0; y < write.height; ++y) {
    uint8_t* row = rows.data() + size_t(y) * rowBytes;
    if (write.bits == 16)
      ImageRowToFile(image.Row(y), write.channels, write.width, reinterpret_cast<uint16_t*>(row));
    else
      ImageRowToFile(image.Row(y), write.channels, write.width, row);
  }

  std::vector<uint8_t> out;
  out.reserve(rows.size() / 2 + 1024);
  PngState state;
  state.out = &out;
  bool ok = false;
  state.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, OnError, OnWarning);
  if (state.png) state.info = png_create_info_struct(state.png);
  if (state.info) ok = WriteFile(state, write, rows.data(), rowBytes);
  Finish(state, false);
  if (!ok) return std::nullopt;
  return out;
}

}  // namespace quill::codecs
