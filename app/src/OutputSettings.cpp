// Output formats and their settings, alpha modes and the clipping report: checked and worded
// with no image library loaded.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ImageEncoding.h"
#include "TextCase.h"
#include "quillmere/Errors.h"
#include "quillmere/ImageFiles.h"

namespace quill {
namespace {

// libpng's row filter bits (png.h): one filter for every row, or all of them for its adaptive
// choice row by row.
struct PngFilter {
  const char* name;
  int bits;
};
constexpr PngFilter kPngFilters[] = {
    {"none", 0x08},    {"sub", 0x10},   {"up", 0x20},
    {"average", 0x40}, {"paeth", 0x80}, {"adaptive", 0xF8},
};

// PNG's default, chosen by measurement (docs/host.md, "Output compression"): zlib level 3 with
// libpng's adaptive row filter (0: the filter attribute is left unset). Without a filter a
// rendered frame of flat areas and bars encodes about 1.5 times as fast for a file of the same
// size, but a photo-like picture of gradients and grain comes out nearly six times as large and
// no faster; footage is what most renders write.
constexpr int kPngDefaultLevel = 3;
constexpr int kPngDefaultFilter = 0;

struct FormatDepths {
  const char* format;
  const char* shown;
  std::vector<int> bits;  // the depths the format holds, the default first
};

const FormatDepths& DepthsOf(const std::string& format) {
  static const FormatDepths table[] = {
      {"png", "PNG", {16, 8}}, {"tiff", "TIFF", {16, 8, 32}}, {"openexr", "EXR", {16, 32}},
      {"jpeg", "JPEG", {8}},   {"dpx", "DPX", {16, 8, 10}},   {"bmp", "BMP", {8}},
      {"targa", "TGA", {8}},   {"sgi", "SGI", {16, 8}},       {"pnm", "PNM", {16, 8}},
  };
  for (const FormatDepths& entry : table)
    if (format == entry.format) return entry;
  static const FormatDepths unknown{"", "", {16, 8}};
  return unknown;
}

std::string DepthList(std::vector<int> bits) {
  std::sort(bits.begin(), bits.end());
  std::string text;
  for (size_t i = 0; i < bits.size(); ++i)
    text += (i == 0 ? "" : i + 1 == bits.size() ? " or " : ", ") + std::to_string(bits[i]);
  return text;
}

std::string FormatName(std::string name) {
  name = Lower(name);
  if (!name.empty() && name[0] == '.') name.erase(0, 1);
  if (name == "tif") name = "tiff";
  if (name == "exr") name = "openexr";
  if (name == "jpg") name = "jpeg";
  if (name == "tga") name = "targa";
  if (name == "ppm" || name == "pgm") name = "pnm";
  return name;
}

bool IsKnownFormat(const std::string& name) {
  static const char* const known[] = {"png", "tiff",  "openexr", "jpeg", "dpx",
                                      "bmp", "targa", "sgi",     "pnm"};
  for (const char* k : known)
    if (name == k) return true;
  return false;
}

}  // namespace

std::string CompressionChoices(const std::string& format) {
  if (format == "openexr") return "zip, zips, piz, dwaa or none";
  if (format == "tiff") return "zip, lzw or none";
  if (format == "png")
    return "a zlib level 0 to 9, optionally with a row filter as LEVEL:FILTER (filter none, sub, "
           "up, average, paeth or adaptive)";
  return "";
}

EncoderCompression CompressionFor(const std::string& path, const OutputSettings& settings) {
  EncoderCompression chosen;
  const std::string& format = settings.format;
  if (format == "png") {
    chosen.pngLevel = kPngDefaultLevel;
    chosen.pngFilter = kPngDefaultFilter;
  }
  const std::string given = Lower(settings.compression);
  if (given.empty()) return chosen;
  const std::string choices = CompressionChoices(format);
  const auto refuse = [&]() -> QuillError {
    if (choices.empty())
      return BadInput("\"" + path + "\": compression \"" + settings.compression + "\" given, but " +
                      format + " files take no compression setting");
    return BadInput("\"" + path + "\": compression \"" + settings.compression + "\" is not one " +
                    format + " files take (use " + choices + ")");
  };
  if (format == "openexr" || format == "tiff") {
    static const char* const exr[] = {"zip", "zips", "piz", "dwaa", "none"};
    static const char* const tiff[] = {"zip", "lzw", "none"};
    const bool isExr = format == "openexr";
    const auto begin = isExr ? std::begin(exr) : std::begin(tiff);
    const auto end = isExr ? std::end(exr) : std::end(tiff);
    if (std::find_if(begin, end, [&](const char* name) { return given == name; }) == end)
      throw refuse();
    chosen.name = given;
    return chosen;
  }
  if (format != "png") throw refuse();
  const size_t colon = given.find(':');
  const std::string level = given.substr(0, colon);
  if (level.size() != 1 || level[0] < '0' || level[0] > '9') throw refuse();
  chosen.pngLevel = level[0] - '0';
  if (colon != std::string::npos) {
    const std::string filter = given.substr(colon + 1);
    const auto found = std::find_if(std::begin(kPngFilters), std::end(kPngFilters),
                                    [&](const PngFilter& f) { return filter == f.name; });
    if (found == std::end(kPngFilters)) throw refuse();
    chosen.pngFilter = found->bits;
  }
  return chosen;
}

std::string OutputFormatFor(const std::string& path, const std::string& format) {
  const std::string extension = std::filesystem::path(path).extension().string();
  const std::string fromExtension = FormatName(extension);
  const std::string name = format.empty() ? fromExtension : FormatName(format);
  if (!IsKnownFormat(name))
    throw BadInput("\"" + path + "\": unknown image format \"" + (format.empty() ? name : format) +
                   "\" (use png, tiff, exr, jpeg or dpx)");
  // A name that says one format and a setting that says another would leave a file that every
  // reader opens by its name and misreads.
  if (!format.empty() && IsKnownFormat(fromExtension) && fromExtension != name)
    throw BadInput("\"" + path + "\": the format \"" + format +
                   "\" contradicts the file's extension \"" + extension + "\"");
  return name;
}

void CheckOutputSettings(const std::string& path, const OutputSettings& settings) {
  const FormatDepths& depths = DepthsOf(settings.format);
  if (settings.bits != 0 &&
      std::find(depths.bits.begin(), depths.bits.end(), settings.bits) == depths.bits.end()) {
    if (*depths.shown)
      throw BadInput("\"" + path + "\": " + depths.shown + " files hold " + DepthList(depths.bits) +
                     " bits per channel, not " + std::to_string(settings.bits));
    throw BadInput("\"" + path + "\": bit depth " + std::to_string(settings.bits) +
                   " is not 8 or 16");
  }
  if (settings.channels != 0 && settings.channels != 4)
    throw BadInput("\"" + path + "\": channels " + std::to_string(settings.channels) +
                   " is not 0 (as the source) or 4 (RGBA)");
  if (settings.channels == 4 && settings.format == "jpeg")
    throw BadInput("\"" + path + "\": JPEG files hold no alpha, so cannot be written as RGBA");
  CompressionFor(path, settings);
  CheckColorSpace(settings.colorspace, "\"" + path + "\"");
}

AlphaMode ParseAlphaMode(const std::string& text, const std::string& what) {
  const std::string name = Lower(text);
  if (name.empty() || name == "as-is") return AlphaMode::AsIs;
  if (name == "straight") return AlphaMode::Straight;
  if (name == "premultiplied") return AlphaMode::Premultiplied;
  throw BadInput(what + ": alpha \"" + text + "\" is not straight, premultiplied or as-is");
}

std::string ClipText(const ClipReport& clipped) {
  if (clipped.pixels == 0) return "";
  std::ostringstream text;
  text << clipped.pixels << (clipped.pixels == 1 ? " pixel had" : " pixels had")
       << " values outside 0..1 and " << (clipped.pixels == 1 ? "was" : "were")
       << " clipped (largest " << clipped.largest;
  if (clipped.smallest < 0.0) text << ", smallest " << clipped.smallest;
  if (clipped.notANumber > 0) text << "; " << clipped.notANumber << " not a number, read as 0";
  text << ")";
  return text.str();
}

int ChannelsToWrite(const Image& image, const ImageMetadata* metadata,
                    const OutputSettings& settings, bool holdsAlpha) {
  if (!metadata || metadata->hasAlpha || settings.channels == 4) return holdsAlpha ? 4 : 3;
  // Every pixel is read once at most, far less than the encoding costs.
  bool opaque = true, grey = metadata->colourChannels == 1;
  for (int32_t y = 0; y < image.Height() && (opaque || grey); ++y) {
    const uint16_t* in = image.Row(y);
    for (int32_t x = 0; x < image.Width(); ++x, in += Image::PixelStep()) {
      opaque = opaque && in[kAlphaAt] == 65535;
      grey = grey && in[kRedAt] == in[kGreenAt] && in[kGreenAt] == in[kBlueAt];
    }
  }
  if (!opaque && holdsAlpha) return 4;
  return grey ? 1 : 3;
}

}  // namespace quill
