#include "quillmere/ImageFiles.h"

#include <OpenImageIO/color.h>
#include <OpenImageIO/filesystem.h>
#include <OpenImageIO/imagebuf.h>
#include <OpenImageIO/imagebufalgo.h>
#include <OpenImageIO/imageio.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <system_error>
#include <type_traits>
#include <vector>

#include "ClipCounter.h"
#include "ImageEncoding.h"
#include "ImageModule.h"
#include "TextCase.h"
#include "hostkit/Convert.h"
#include "quillmere/Errors.h"

namespace quill {
namespace {

// Image files with more channels than this are refused.
constexpr int kMaxChannels = 64;
// The most bytes of converted rows handed to the library at once (a 1920 x 1080 frame as
// floats fits whole), and the row multiple a block keeps to: EXR compresses 16 or 32 lines
// together, TIFF strips are a few tens of rows.
constexpr size_t kEncodeBlockBytes = size_t(64) << 20;
constexpr size_t kEncodeBlockAlign = 256;
// A preview is made again at every change and read once, over the loopback interface: speed
// counts for more than size.
constexpr int kPreviewPngCompressionLevel = 1;
// Where each channel sits in a pixel of an Image (blue, green, red, alpha).
// The JPEG library's largest side.
constexpr int32_t kMaxJpegDimension = 65500;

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

// ---------------------------------------------------------------------------------------------
// Alpha and colour spaces

namespace {

// One configuration for the program: OpenColorIO's $OCIO, else the library's built-in spaces.
// Its conversions may be asked for from several threads at once (frames are written together);
// its error, which reading would clear, is read once here.
struct ColorSetup {
  OIIO::ColorConfig config;
  std::string error;
  ColorSetup() : error(config.has_error() ? config.geterror() : "") {}
};

const ColorSetup& Colors() {
  static const ColorSetup setup;
  return setup;
}

OIIO::ColorProcessorHandle Converter(const std::string& from, const std::string& to,
                                     const std::string& what) {
  const ColorSetup& colors = Colors();
  const char* configFile = std::getenv("OCIO");
  const bool ownConfig = configFile && *configFile;
  if (ownConfig && !colors.error.empty())
    throw BadInput(what + ": the colour configuration \"" + std::string(configFile) +
                   "\" named by $OCIO cannot be read: " + colors.error);
  OIIO::ColorProcessorHandle processor = colors.config.createColorProcessor(from, to);
  if (!processor) {
    const std::vector<std::string> names = colors.config.getColorSpaceNames();
    const std::vector<std::string> roles = colors.config.getRoles();
    auto known = [&](const std::string& name) {
      for (const auto* list : {&names, &roles})
        for (const std::string& n : *list)
          if (SameName(n, name)) return true;
      return false;
    };
    std::string list;
    for (size_t i = 0; i < names.size() && i < 40; ++i) list += (i ? ", " : "") + names[i];
    const std::string source =
        ownConfig ? "the configuration \"" + std::string(configFile) + "\" of $OCIO"
                  : std::string("the built-in configuration (no $OCIO)");
    if (!known(from) || !known(to))
      throw BadInput(what + ": unknown colour space \"" + (known(from) ? to : from) + "\"; " +
                     source + " knows " + list);
    throw BadInput(what + ": " + source + " cannot convert \"" + from + "\" to \"" + to + "\"");
  }
  return processor;
}

// True when the format stores colour multiplied by alpha: EXR always, TIFF when its file says
// so (the library reports separate alpha, which it was asked to keep, as unassociated).
bool StoresPremultiplied(const std::string& format, const OIIO::ImageSpec& spec) {
  if (format == "openexr") return true;
  if (format == "tiff") return spec.get_int_attribute("oiio:UnassociatedAlpha", 0) == 0;
  return false;
}

// The colour space a reader takes a file of the format to be in when the file names none: a
// tag equal to it need not be written (and is not, so that such files keep their bytes).
std::string AssumedColorSpace(const std::string& format) {
  if (format == "png" || format == "jpeg") return "sRGB";
  if (format == "openexr") return "linear";
  return "";
}

// Converts RGBA floats in place: colour space `from` to `to` (nothing when either is empty or
// they are the same), then the alpha convention. `premultiplied` says how the colour is stored
// before the conversion; the colour space conversion works on colour apart from alpha.
void Convert(float* rgba, int32_t width, int32_t height, const std::string& from,
             const std::string& to, bool premultiplied, bool premultiply, bool unpremultiply,
             const std::string& what) {
  OIIO::ImageSpec spec(width, height, 4, OIIO::TypeDesc::FLOAT);
  spec.alpha_channel = 3;
  OIIO::ImageBuf buffer(spec, rgba);
  bool ok = true;
  if (!from.empty() && !to.empty() && !SameName(from, to)) {
    OIIO::ColorProcessorHandle processor = Converter(from, to, what);
    ok = OIIO::ImageBufAlgo::colorconvert(buffer, buffer, processor.get(), premultiplied);
  }
  if (ok && premultiply) ok = OIIO::ImageBufAlgo::premult(buffer, buffer);
  if (ok && unpremultiply) ok = OIIO::ImageBufAlgo::unpremult(buffer, buffer);
  if (!ok) throw BadInput(what + ": cannot convert the pixels: " + buffer.geterror());
}

}  // namespace

void CheckColorSpace(const std::string& name, const std::string& what) {
  if (!name.empty()) Converter(name, kWorkingColorSpace, what);
}

// ---------------------------------------------------------------------------------------------
// Metadata

namespace {

// What the host keeps of a file's attributes. The rest describes the file rather than the
// picture (compression, layout, software, dates) and is the writer's to set.
bool IsCarried(const std::string& name) {
  static const char* const exact[] = {
      "ICCProfile",     "XResolution",   "YResolution", "ResolutionUnit", "chromaticities",
      "smpte:TimeCode", "smpte:KeyCode", "Orientation", "Make",           "Model",
      "ExposureTime",   "FNumber",       "Artist",      "Copyright"};
  for (const char* e : exact)
    if (name == e) return true;
  return name.rfind("Exif:", 0) == 0 || name.rfind("GPS:", 0) == 0;
}

ImageMetadata MetadataFromSpec(const OIIO::ImageSpec& spec) {
  ImageMetadata metadata;
  // A resolution without a unit says only how wide a pixel is, which the image's aspect
  // carries (and a tool may change).
  const std::string unit = Lower(spec.get_string_attribute("ResolutionUnit", ""));
  const bool aspectOnly = unit.empty() || unit == "none";
  for (const OIIO::ParamValue& p : spec.extra_attribs) {
    const std::string name = p.name().string();
    if (!IsCarried(name) || p.nvalues() != 1) continue;
    if (aspectOnly && (name == "XResolution" || name == "YResolution" || name == "ResolutionUnit"))
      continue;
    ImageMetadata::Attribute attribute{name, p.type().c_str(), {}};
    if (p.type().basetype == OIIO::TypeDesc::STRING) {
      if (p.type().arraylen != 0) continue;
      const std::string text = p.get_string();
      attribute.value.assign(text.begin(), text.end());
    } else {
      const auto* data = static_cast<const uint8_t*>(p.data());
      attribute.value.assign(data, data + p.type().size());
    }
    metadata.attributes.push_back(std::move(attribute));
  }
  metadata.colorSpace = spec.get_string_attribute("oiio:ColorSpace", "");
  return metadata;
}

void MetadataToSpec(const ImageMetadata& metadata, OIIO::ImageSpec& spec) {
  for (const ImageMetadata::Attribute& a : metadata.attributes) {
    const OIIO::TypeDesc type(a.type.c_str());
    if (type.basetype == OIIO::TypeDesc::STRING)
      spec.attribute(a.name, std::string(a.value.begin(), a.value.end()));
    else if (type.basetype != OIIO::TypeDesc::UNKNOWN && type.size() == a.value.size())
      spec.attribute(a.name, type, a.value.data());
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Reading

namespace {

// The channel value nearest to a 0..1 value (clamped; NaN is 0), the product taken in double
// so that a value on a step's edge is not moved by the float product's own rounding.
uint16_t NearestChannel(float unit) {
  if (!(unit > 0.0f)) return 0;
  if (unit >= 1.0f) return 65535;
  return uint16_t(std::floor(double(unit) * 65535.0 + 0.5));
}

}  // namespace

std::unique_ptr<Image> images::ReadFile(const std::string& path, const InputSettings& settings,
                                        ReadInfo* info) {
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

  const std::string what = "image file \"" + path + "\"";
  const bool premultiplied = alpha >= 0 && StoresPremultiplied(in->format_name(), spec);
  const bool unpremultiply = premultiplied && settings.alpha == AlphaMode::Straight;
  const bool premultiply =
      alpha >= 0 && !premultiplied && settings.alpha == AlphaMode::Premultiplied;
  const bool convertColour =
      !settings.colorspace.empty() && !SameName(settings.colorspace, kWorkingColorSpace);
  const bool converts = convertColour || unpremultiply || premultiply;
  if (!settings.colorspace.empty()) CheckColorSpace(settings.colorspace, what);

  const bool isFloat = IsFloat(spec.format);
  const bool readFloats = isFloat || converts;
  const size_t count = size_t(pixels) * size_t(spec.nchannels);
  std::vector<float> floats;
  std::vector<uint16_t> words;
  bool ok;
  if (readFloats) {
    floats.resize(count);
    ok = in->read_image(0, 0, 0, spec.nchannels, OIIO::TypeDesc::FLOAT, floats.data());
  } else {
    words.resize(count);
    ok = in->read_image(0, 0, 0, spec.nchannels, OIIO::TypeDesc::UINT16, words.data());
  }
  if (!ok) throw BadInput(what + " cannot be read: " + in->geterror());

  double aspect = spec.get_float_attribute("PixelAspectRatio", 1.0f);
  if (!std::isfinite(aspect) || aspect <= 0.0) aspect = 1.0;
  auto image = std::make_unique<Image>(spec.width, spec.height, aspect, 1.0);
  const size_t step = size_t(spec.nchannels);
  ClipCounter clip;

  if (converts) {
    // Into red, green, blue, alpha first, where the library converts them.
    std::vector<float> rgba(size_t(pixels) * 4);
    for (size_t i = 0, at = 0; i < size_t(pixels); ++i, at += step) {
      rgba[i * 4 + 0] = floats[at + size_t(red)];
      rgba[i * 4 + 1] = floats[at + size_t(green)];
      rgba[i * 4 + 2] = floats[at + size_t(blue)];
      rgba[i * 4 + 3] = alpha >= 0 ? floats[at + size_t(alpha)] : 1.0f;
    }
    Convert(rgba.data(), spec.width, spec.height, convertColour ? settings.colorspace : "",
            kWorkingColorSpace, premultiplied, premultiply, unpremultiply, what);
    const float* from = rgba.data();
    for (int32_t y = 0; y < spec.height; ++y) {
      uint16_t* out = image->Row(y);
      for (int32_t x = 0; x < spec.width; ++x, from += 4, out += Image::PixelStep()) {
        clip.Pixel(from, 4);
        // Rounded: a conversion's result is a measure, not a stored code.
        out[kRedAt] = NearestChannel(from[0]);
        out[kGreenAt] = NearestChannel(from[1]);
        out[kBlueAt] = NearestChannel(from[2]);
        out[kAlphaAt] = NearestChannel(from[3]);
      }
    }
  } else {
    auto channel = [&](size_t at, int c) -> int32_t {
      if (isFloat) {
        const float v = floats[at + size_t(c)];
        // NaN reads as 0; the clamp keeps the product inside the channel range.
        return UnitToChannel(std::isnan(v) ? 0.0 : std::clamp(double(v), 0.0, 1.0));
      }
      return words[at + size_t(c)];
    };
    const int used[4] = {red, green, blue, alpha};
    const int usedCount = alpha >= 0 ? 4 : 3;
    for (int32_t y = 0; y < spec.height; ++y) {
      uint16_t* out = image->Row(y);
      size_t at = size_t(y) * size_t(spec.width) * step;
      for (int32_t x = 0; x < spec.width; ++x, at += step, out += Image::PixelStep()) {
        if (isFloat) {
          float values[4];
          for (int c = 0; c < usedCount; ++c) values[c] = floats[at + size_t(used[c])];
          clip.Pixel(values, usedCount);
        }
        Pixel p;
        p.Red = channel(at, red);
        p.Green = channel(at, green);
        p.Blue = channel(at, blue);
        p.Alpha = alpha >= 0 ? channel(at, alpha) : 65535;
        Image::WritePixel(out, p);
      }
    }
  }

  ImageMetadata metadata = MetadataFromSpec(spec);
  // Given a colour space, the Loader knows better than the file's tag what the values are.
  if (!settings.colorspace.empty()) metadata.colorSpace = kWorkingColorSpace;
  metadata.colourChannels = spec.nchannels <= 2 ? 1 : 3;
  metadata.hasAlpha = alpha >= 0;
  // The host attaches the metadata to the image: an image read here may be written by the
  // codec module.
  info->metadata = std::move(metadata);
  info->clipped = clip.Report();
  return image;
}

// ---------------------------------------------------------------------------------------------
// Writing

namespace {

// The DPX writer keeps the top ten bits of a 16-bit value, which is up to a whole step low;
// handed the nearest ten-bit code widened to 16 bits, it keeps exactly that code.
uint16_t NearestTenBitCode(uint16_t value) {
  const uint32_t code = (uint32_t(value) * 1023u + 32767u) / 65535u;
  return uint16_t((code << 6) | (code >> 4));
}

// Converts rows [first, first + count) into `block` as the library takes them: the first
// `channels` of R, G, B, A interleaved (R alone for grey), as floats 0..1 or as 16-bit words.
// `converted` (RGBA floats of the whole picture, or null) replaces the image's own values;
// `tenBits` hands each word as its nearest ten-bit code.
template <typename Value>
void ConvertRows(const Image& image, const float* converted, bool tenBits, int32_t first,
                 int32_t count, int channels, std::vector<Value>& block) {
  static constexpr int kAt[4] = {kRedAt, kGreenAt, kBlueAt, kAlphaAt};
  const size_t width = size_t(image.Width());
  Value* o = block.data();
  for (int32_t y = first; y < first + count; ++y) {
    const uint16_t* in = image.Row(y);
    if constexpr (std::is_same_v<Value, float>) {
      if (converted) {
        const float* from = converted + size_t(y) * width * 4;
        for (size_t x = 0; x < width; ++x, from += 4)
          for (int c = 0; c < channels; ++c) *o++ = from[c];
        continue;
      }
      for (size_t x = 0; x < width; ++x, in += Image::PixelStep())
        for (int c = 0; c < channels; ++c) *o++ = float(in[kAt[c]]) / 65535.0f;
    } else if (channels == 4 && !tenBits) {
      for (size_t x = 0; x < width; ++x, in += Image::PixelStep()) {
        *o++ = in[kRedAt];
        *o++ = in[kGreenAt];
        *o++ = in[kBlueAt];
        *o++ = in[kAlphaAt];
      }
    } else {
      for (size_t x = 0; x < width; ++x, in += Image::PixelStep())
        for (int c = 0; c < channels; ++c)
          *o++ = tenBits ? NearestTenBitCode(in[kAt[c]]) : in[kAt[c]];
    }
  }
}

// Hands the picture to the library in blocks of rows: the library compresses the chunks of a
// block on its own threads (EXR line groups, TIFF strips), which a row at a time never allows.
template <typename Value>
bool WriteBlocks(OIIO::ImageOutput& out, const Image& image, const float* converted, bool tenBits,
                 int channels, int32_t blockRows) {
  const OIIO::TypeDesc type =
      std::is_same_v<Value, float> ? OIIO::TypeDesc::FLOAT : OIIO::TypeDesc::UINT16;
  const size_t rowValues = size_t(image.Width()) * size_t(channels);
  int32_t rows = blockRows;
  if (rows <= 0) {
    // The whole picture, or as many rows as fit in kEncodeBlockBytes, rounded to a multiple of
    // kEncodeBlockAlign so that no compression chunk is split between two blocks.
    const size_t fit = std::max<size_t>(1, kEncodeBlockBytes / (rowValues * sizeof(Value)));
    rows = fit >= size_t(image.Height())
               ? image.Height()
               : int32_t(std::max<size_t>(kEncodeBlockAlign,
                                          fit / kEncodeBlockAlign * kEncodeBlockAlign));
  }
  rows = std::min(rows, image.Height());
  std::vector<Value> block(rowValues * size_t(rows));
  for (int32_t first = 0; first < image.Height(); first += rows) {
    const int32_t count = std::min(rows, image.Height() - first);
    ConvertRows(image, converted, tenBits, first, count, channels, block);
    if (!out.write_scanlines(first, first + count, 0, type, block.data())) return false;
  }
  return true;
}

}  // namespace

void SetImageLibraryThreads(int threads) {
  // One pool for the library's own work and one for the EXR codec: both as large as the host's
  // row threads, so that one large frame in flight encodes on every core; with several frames
  // in flight each file asks for its share (EncodeWork::threads).
  OIIO::attribute("threads", threads);
  OIIO::attribute("exr_threads", threads);
}

std::vector<uint8_t> images::EncodeFile(const Image& image, const ImageMetadata* metadata,
                                        const std::string& path, const OutputSettings& settings,
                                        const EncodeWork& work) {
  CheckOutputSettings(path, settings);
  const EncoderCompression compression = CompressionFor(path, settings);
  const std::string& format = settings.format;
  const int bits = settings.bits;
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
  else if (bits == 32)
    type = OIIO::TypeDesc::FLOAT;

  const bool premultipliedFile = exr;
  const bool premultiply = premultipliedFile && settings.alpha == AlphaMode::Straight;
  const bool unpremultiply = !premultipliedFile && settings.alpha == AlphaMode::Premultiplied;
  const bool convertColour =
      !settings.colorspace.empty() && !SameName(settings.colorspace, kWorkingColorSpace);

  const int channels = ChannelsToWrite(image, metadata, settings, !jpeg);

  // The file is made in memory and written by the caller, who checks every byte: a full disk
  // then never reaches a library (the JPEG library would end the process). Declared before the
  // writer, which may still use it while it is destroyed.
  OIIO::Filesystem::IOVecOutput memory;
  MemoryFile memoryFile;
  auto out = OIIO::ImageOutput::create(format);
  if (!out) throw BadInput("\"" + path + "\": no writer for format \"" + format + "\"");
  if (work.threads > 0) out->threads(work.threads);
  OIIO::ImageSpec spec(image.Width(), image.Height(), channels, type);
  if (channels == 1)
    spec.channelnames = {"Y"};
  else
    spec.channelnames = {"R", "G", "B"};
  if (channels == 4) {
    spec.channelnames.push_back("A");
    spec.alpha_channel = 3;
  }
  if (metadata) {
    MetadataToSpec(*metadata, spec);
    // A grey file's profile describes grey: a picture a tool made colour of goes without.
    if (metadata->colourChannels == 1 && channels != 1) spec.erase_attribute("ICCProfile");
  }
  spec.attribute("oiio:UnassociatedAlpha", 1);
  if (bits == 10) spec.attribute("oiio:BitsPerSample", 10);
  // The colour space the values are in, where the format's readers would not take it so.
  const std::string colorSpace = !settings.colorspace.empty() ? settings.colorspace
                                 : metadata                   ? metadata->colorSpace
                                                              : "";
  if (!colorSpace.empty() && !SameName(colorSpace, AssumedColorSpace(format)))
    spec.attribute("oiio:ColorSpace", colorSpace);
  // The TIFF writer damages its file when it writes an EXIF directory (which it also makes for
  // a colour-space tag) through a proxy, so TIFF files go without: ICC profile, resolution and
  // the camera's name are TIFF tags of their own and stay.
  if (format == "tiff")
    for (auto p = spec.extra_attribs.begin(); p != spec.extra_attribs.end();) {
      const std::string attribute = p->name().string();
      if (attribute.rfind("Exif:", 0) == 0 || attribute.rfind("GPS:", 0) == 0 ||
          attribute == "ExposureTime" || attribute == "FNumber" || attribute == "oiio:ColorSpace")
        p = spec.extra_attribs.erase(p);
      else
        ++p;
    }
  // TIFF and EXR writers stamp the time of writing unless given one; an empty one leaves it
  // out, so that the same picture always gives the same bytes.
  spec.attribute("DateTime", "");
  if (!compression.name.empty()) spec.attribute("compression", compression.name);
  if (format == "png") {
    spec.attribute("png:compressionLevel", compression.pngLevel);
    if (compression.pngFilter != 0) spec.attribute("png:filter", compression.pngFilter);
  }
  if (work.threads > 0) spec.attribute("oiio:threads", work.threads);
  if (image.YAspect > 0.0 && image.XAspect > 0.0 && image.XAspect != image.YAspect)
    spec.attribute("PixelAspectRatio", float(image.XAspect / image.YAspect));

  // Converted pixels are made whole first, where the library converts them.
  std::vector<float> converted;
  if (convertColour || premultiply || unpremultiply) {
    converted.resize(size_t(image.Width()) * size_t(image.Height()) * 4);
    float* to = converted.data();
    for (int32_t y = 0; y < image.Height(); ++y) {
      const uint16_t* in = image.Row(y);
      for (int32_t x = 0; x < image.Width(); ++x, in += Image::PixelStep(), to += 4) {
        to[0] = float(in[kRedAt]) / 65535.0f;
        to[1] = float(in[kGreenAt]) / 65535.0f;
        to[2] = float(in[kBlueAt]) / 65535.0f;
        to[3] = float(in[kAlphaAt]) / 65535.0f;
      }
    }
    const bool premultipliedNow = settings.alpha == AlphaMode::Premultiplied ||
                                  (settings.alpha == AlphaMode::AsIs && premultipliedFile);
    Convert(converted.data(), image.Width(), image.Height(), kWorkingColorSpace,
            convertColour ? settings.colorspace : "", premultipliedNow, premultiply, unpremultiply,
            "\"" + path + "\"");
  }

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
  const bool ok =
      IsFloat(type) || !converted.empty()
          ? WriteBlocks<float>(*out, image, converted.empty() ? nullptr : converted.data(), false,
                               channels, work.blockRows)
          : WriteBlocks<uint16_t>(*out, image, nullptr, bits == 10, channels, work.blockRows);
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

}  // namespace quill
