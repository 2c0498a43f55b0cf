#include "quillmere/ImageFiles.h"

#include <OpenImageIO/filesystem.h>
#include <OpenImageIO/imageio.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "hostkit/Convert.h"
#include "quillmere/Errors.h"
#include "quillmere/OutputFiles.h"

namespace quill {
namespace {

// Image files with more channels than this are refused.
constexpr int kMaxChannels = 64;
// zlib's fast levels: on rendered frames level 3 encodes about twice as fast as the default
// 6 for files a few per cent larger, and encoding is most of a render's time.
constexpr int kPngCompressionLevel = 3;
// A preview is made again at every change and read once, over the loopback interface: speed
// counts for more than size.
constexpr int kPreviewPngCompressionLevel = 1;
// Where each channel sits in a pixel of an Image (blue, green, red, alpha).
constexpr int kBlueAt = 0, kGreenAt = 1, kRedAt = 2, kAlphaAt = 3;
// The JPEG library's largest side.
constexpr int32_t kMaxJpegDimension = 65500;

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

int FindChannel(const OIIO::ImageSpec& spec, const char* name) {
  for (int c = 0; c < spec.nchannels; ++c)
    if (Lower(spec.channel_name(c)) == name) return c;
  return -1;
}

bool IsFloat(OIIO::TypeDesc type) {
  return type.basetype == OIIO::TypeDesc::FLOAT || type.basetype == OIIO::TypeDesc::HALF ||
         type.basetype == OIIO::TypeDesc::DOUBLE;
}

// For a format whose writer cannot write to memory (SGI): an anonymous file that lives in
// memory, which the writer opens by its /proc name.
class MemoryFile {
 public:
  MemoryFile() = default;
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  ~MemoryFile() {
    if (m_fd >= 0) close(m_fd);
  }

  std::string Open(const std::string& path) {
    m_fd = memfd_create("quillmere-image", MFD_CLOEXEC);
    if (m_fd < 0)
      throw QuillError(kExitFailed, "cannot write \"" + path + "\": " + std::strerror(errno));
    return "/proc/self/fd/" + std::to_string(m_fd);
  }

  std::vector<uint8_t> Bytes(const std::string& path) const {
    struct stat status {};
    std::vector<uint8_t> bytes;
    if (fstat(m_fd, &status) == 0) {
      bytes.resize(size_t(status.st_size));
      if (pread(m_fd, bytes.data(), bytes.size(), 0) == ssize_t(bytes.size())) return bytes;
    }
    throw QuillError(kExitFailed, "cannot write \"" + path + "\": " + std::strerror(errno));
  }

 private:
  int m_fd = -1;
};

}  // namespace

namespace {
std::unique_ptr<OIIO::ImageInput> OpenChecked(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error))
    throw MissingFile("image file \"" + path + "\" does not exist");
  if (std::filesystem::is_directory(path, error))
    throw BadInput("image file \"" + path + "\" is a folder");
  // Channels are taken as stored: the library would otherwise multiply colour by alpha in
  // formats that keep them apart (PNG, TIFF), and a read-write cycle would change the pixels.
  OIIO::ImageSpec config;
  config.attribute("oiio:UnassociatedAlpha", 1);
  auto in = OIIO::ImageInput::open(path, &config);
  if (!in) {
    std::string reason = OIIO::geterror();
    if (reason.empty()) reason = "not an image file this program reads";
    throw BadInput("image file \"" + path + "\" cannot be read: " + reason);
  }
  const OIIO::ImageSpec spec = in->spec();
  const int64_t pixels = int64_t(spec.width) * int64_t(spec.height);
  if (spec.width < 1 || spec.height < 1 || spec.width > kMaxImageDimension ||
      spec.height > kMaxImageDimension || pixels > kMaxImagePixels || spec.depth > 1)
    throw BadInput("image file \"" + path + "\" is " + std::to_string(spec.width) + " x " +
                   std::to_string(spec.height) + " pixels; the limit is " +
                   std::to_string(kMaxImageDimension) + " on a side and " +
                   std::to_string(kMaxImagePixels) + " pixels in all");
  if (spec.nchannels < 1 || spec.nchannels > kMaxChannels)
    throw BadInput("image file \"" + path + "\" has " + std::to_string(spec.nchannels) +
                   " channels");
  return in;
}
}  // namespace

void CheckImageFile(const std::string& path) { OpenChecked(path); }

std::unique_ptr<Image> ReadImageFile(const std::string& path) {
  auto in = OpenChecked(path);
  const OIIO::ImageSpec spec = in->spec();
  const int64_t pixels = int64_t(spec.width) * int64_t(spec.height);

  int red = 0, green = 0, blue = 0, alpha = -1;
  if (spec.nchannels >= 3) {
    red = FindChannel(spec, "r");
    green = FindChannel(spec, "g");
    blue = FindChannel(spec, "b");
    if (red < 0 || green < 0 || blue < 0) red = 0, green = 1, blue = 2;
    alpha = spec.alpha_channel >= 0 ? spec.alpha_channel : FindChannel(spec, "a");
    if (alpha < 0 && spec.nchannels >= 4) alpha = 3;
  } else if (spec.nchannels == 2) {
    alpha = 1;
  }

  const bool isFloat = IsFloat(spec.format);
  const size_t count = size_t(pixels) * size_t(spec.nchannels);
  std::vector<float> floats;
  std::vector<uint16_t> words;
  bool ok;
  if (isFloat) {
    floats.resize(count);
    ok = in->read_image(0, 0, 0, spec.nchannels, OIIO::TypeDesc::FLOAT, floats.data());
  } else {
    words.resize(count);
    ok = in->read_image(0, 0, 0, spec.nchannels, OIIO::TypeDesc::UINT16, words.data());
  }
  if (!ok) throw BadInput("image file \"" + path + "\" cannot be read: " + in->geterror());

  double aspect = spec.get_float_attribute("PixelAspectRatio", 1.0f);
  if (!std::isfinite(aspect) || aspect <= 0.0) aspect = 1.0;
  auto image = std::make_unique<Image>(spec.width, spec.height, aspect, 1.0);
  const size_t step = size_t(spec.nchannels);
  auto channel = [&](size_t at, int c) -> int32_t {
    if (isFloat) {
      const float v = floats[at + size_t(c)];
      // NaN reads as 0; the clamp keeps the product inside the channel range.
      return UnitToChannel(std::isnan(v) ? 0.0 : std::clamp(double(v), 0.0, 1.0));
    }
    return words[at + size_t(c)];
  };
  for (int32_t y = 0; y < spec.height; ++y) {
    uint16_t* out = image->Row(y);
    size_t at = size_t(y) * size_t(spec.width) * step;
    for (int32_t x = 0; x < spec.width; ++x, at += step, out += Image::PixelStep()) {
      Pixel p;
      p.Red = channel(at, red);
      p.Green = channel(at, green);
      p.Blue = channel(at, blue);
      p.Alpha = alpha >= 0 ? channel(at, alpha) : 65535;
      Image::WritePixel(out, p);
    }
  }
  return image;
}

std::string OutputFormatFor(const std::string& path, const std::string& format) {
  std::string name = Lower(format);
  if (name.empty()) {
    name = Lower(std::filesystem::path(path).extension().string());
    if (!name.empty() && name[0] == '.') name.erase(0, 1);
  }
  if (name == "tif") name = "tiff";
  if (name == "exr") name = "openexr";
  if (name == "jpg") name = "jpeg";
  static const char* const known[] = {"png", "tiff",  "openexr", "jpeg", "dpx",
                                      "bmp", "targa", "sgi",     "pnm"};
  if (name == "tga") name = "targa";
  if (name == "ppm" || name == "pgm") name = "pnm";
  for (const char* k : known)
    if (name == k) return name;
  throw BadInput("\"" + path + "\": unknown image format \"" + (format.empty() ? name : format) +
                 "\" (use png, tiff, exr, jpeg or dpx)");
}

void CheckOutputSettings(const std::string& path, const std::string& format, int bits) {
  if (bits != 0 && bits != 8 && bits != 16 && bits != 32)
    throw BadInput("\"" + path + "\": bit depth " + std::to_string(bits) + " is not 8, 16 or 32");
  if (format == "openexr" && bits == 8)
    throw BadInput("\"" + path + "\": EXR files are written as half or 32-bit float");
}

std::vector<uint8_t> EncodeImage(const Image& image, const std::string& path,
                                 const std::string& format, int bits) {
  CheckOutputSettings(path, format, bits);
  const bool exr = format == "openexr";
  const bool jpeg = format == "jpeg";
  // The JPEG library ends the process on a picture it cannot encode, so none may reach it.
  if (jpeg && (image.Width() > kMaxJpegDimension || image.Height() > kMaxJpegDimension))
    throw BadInput("\"" + path + "\": a JPEG file holds at most " +
                   std::to_string(kMaxJpegDimension) + " pixels on a side, not " +
                   std::to_string(image.Width()) + " x " + std::to_string(image.Height()));
  OIIO::TypeDesc type = OIIO::TypeDesc::UINT16;
  if (exr)
    type = bits == 32 ? OIIO::TypeDesc::FLOAT : OIIO::TypeDesc::HALF;
  else if (jpeg || bits == 8)
    type = OIIO::TypeDesc::UINT8;
  else if (bits == 32 && format == "tiff")
    type = OIIO::TypeDesc::FLOAT;

  // The file is made in memory and written by the caller, who checks every byte: a full disk
  // then never reaches a library (the JPEG library would end the process). Declared before the
  // writer, which may still use it while it is destroyed.
  OIIO::Filesystem::IOVecOutput memory;
  MemoryFile memoryFile;
  auto out = OIIO::ImageOutput::create(format);
  if (!out) throw BadInput("\"" + path + "\": no writer for format \"" + format + "\"");
  const int channels = jpeg ? 3 : 4;
  OIIO::ImageSpec spec(image.Width(), image.Height(), channels, type);
  spec.channelnames = {"R", "G", "B"};
  if (channels == 4) {
    spec.channelnames.push_back("A");
    spec.alpha_channel = 3;
  }
  spec.attribute("oiio:UnassociatedAlpha", 1);
  // TIFF and EXR writers stamp the time of writing unless given one; an empty one leaves it
  // out, so that the same picture always gives the same bytes.
  spec.attribute("DateTime", "");
  if (format == "png") spec.attribute("png:compressionLevel", kPngCompressionLevel);
  if (image.YAspect > 0.0 && image.XAspect > 0.0 && image.XAspect != image.YAspect)
    spec.attribute("PixelAspectRatio", float(image.XAspect / image.YAspect));

  // DPX files record the name they were written under: the final one, without its folder, so
  // that the same frame gives the same bytes wherever it is written.
  std::string name = std::filesystem::path(path).filename().string();
  const bool toProxy = out->supports("ioproxy");
  if (toProxy)
    out->set_ioproxy(&memory);
  else
    name = memoryFile.Open(path);
  if (!out->open(name, spec))
    throw QuillError(kExitFailed, "cannot write \"" + path + "\": " + out->geterror());
  const size_t width = size_t(image.Width());
  bool ok = true;
  if (IsFloat(type)) {
    std::vector<float> row(width * size_t(channels));
    for (int32_t y = 0; y < image.Height() && ok; ++y) {
      const uint16_t* in = image.Row(y);
      for (size_t x = 0; x < width; ++x, in += Image::PixelStep()) {
        row[x * 4 + 0] = float(in[kRedAt]) / 65535.0f;
        row[x * 4 + 1] = float(in[kGreenAt]) / 65535.0f;
        row[x * 4 + 2] = float(in[kBlueAt]) / 65535.0f;
        row[x * 4 + 3] = float(in[kAlphaAt]) / 65535.0f;
      }
      ok = out->write_scanline(y, 0, OIIO::TypeDesc::FLOAT, row.data());
    }
  } else {
    std::vector<uint16_t> row(width * size_t(channels));
    for (int32_t y = 0; y < image.Height() && ok; ++y) {
      const uint16_t* in = image.Row(y);
      uint16_t* o = row.data();
      for (size_t x = 0; x < width; ++x, in += Image::PixelStep()) {
        *o++ = in[kRedAt];
        *o++ = in[kGreenAt];
        *o++ = in[kBlueAt];
        if (channels == 4) *o++ = in[kAlphaAt];
      }
      ok = out->write_scanline(y, 0, OIIO::TypeDesc::UINT16, row.data());
    }
  }
  if (!ok || !out->close())
    throw QuillError(kExitFailed, "cannot write \"" + path + "\": " + out->geterror());
  return toProxy ? std::move(memory.buffer()) : memoryFile.Bytes(path);
}

std::vector<uint8_t> EncodePreviewPng(const Image& image) {
  // The rows are brought to 8 bits here, rounded to the nearest step: handing the library
  // 16-bit rows for an 8-bit file made its conversion cost ten times the encoding.
  OIIO::Filesystem::IOVecOutput memory;
  auto out = OIIO::ImageOutput::create("png");
  if (!out || !out->supports("ioproxy"))
    throw QuillError(kExitFailed, "the preview image cannot be made: no PNG writer");
  OIIO::ImageSpec spec(image.Width(), image.Height(), 4, OIIO::TypeDesc::UINT8);
  spec.channelnames = {"R", "G", "B", "A"};
  spec.alpha_channel = 3;
  spec.attribute("oiio:UnassociatedAlpha", 1);
  spec.attribute("png:compressionLevel", kPreviewPngCompressionLevel);
  out->set_ioproxy(&memory);
  if (!out->open("preview.png", spec))
    throw QuillError(kExitFailed, "the preview image cannot be made: " + out->geterror());
  const size_t width = size_t(image.Width());
  std::vector<uint8_t> row(width * 4);
  auto eight = [](uint16_t v) { return uint8_t((uint32_t(v) * 255u + 32767u) / 65535u); };
  bool ok = true;
  for (int32_t y = 0; y < image.Height() && ok; ++y) {
    const uint16_t* in = image.Row(y);
    uint8_t* o = row.data();
    for (size_t x = 0; x < width; ++x, in += Image::PixelStep()) {
      *o++ = eight(in[kRedAt]);
      *o++ = eight(in[kGreenAt]);
      *o++ = eight(in[kBlueAt]);
      *o++ = eight(in[kAlphaAt]);
    }
    ok = out->write_scanline(y, 0, OIIO::TypeDesc::UINT8, row.data());
  }
  if (!ok || !out->close())
    throw QuillError(kExitFailed, "the preview image cannot be made: " + out->geterror());
  return std::move(memory.buffer());
}

void WriteImageFile(const Image& image, const std::string& path, const std::string& format,
                    int bits) {
  const std::vector<uint8_t> bytes = EncodeImage(image, path, format, bits);
  WriteFileAtomically(path, bytes.data(), bytes.size());
}

}  // namespace quill
