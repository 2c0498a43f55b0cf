// Output formats and their settings: checked by name, with no image library loaded.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

#include "ImageEncoding.h"
#include "quillmere/Errors.h"
#include "quillmere/ImageFiles.h"

namespace quill {
namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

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

}  // namespace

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

void CheckOutputSettings(const std::string& path, const OutputSettings& settings) {
  const std::string& format = settings.format;
  const int bits = settings.bits;
  if (bits != 0 && bits != 8 && bits != 16 && bits != 32)
    throw BadInput("\"" + path + "\": bit depth " + std::to_string(bits) + " is not 8, 16 or 32");
  if (format == "openexr" && bits == 8)
    throw BadInput("\"" + path + "\": EXR files are written as half or 32-bit float");
  CompressionFor(path, settings);
}

}  // namespace quill
