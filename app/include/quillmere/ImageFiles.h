// Image files through OpenImageIO, converted to and from the host's 16-bit images.
//
// Reading: 8-bit files are scaled by 257, 16-bit files taken as they are, other integer depths
// scaled by the library to 16 bits; float and half files are clamped to 0..1 and scaled by 65535
// (truncated; a read that converts colour space or alpha rounds instead). One channel is grey,
// two are grey and alpha, three or more are red, green, blue and alpha by channel name where the
// file names them. No alpha means alpha 65535. The pixel aspect of the file becomes the image's x
// aspect. What the file says about itself (ImageMetadata) travels with the image to the Saver.
//
// Writing: PNG, TIFF and DPX at 16 bits by default, EXR as half float, JPEG at 8 bits (no alpha);
// 8 bits on request, 10 for DPX, 32-bit float for EXR and TIFF. EXR and TIFF are zip-compressed
// unless told otherwise; PNG uses zlib level 3 with libpng's adaptive row filter. A grey or RGB
// file read without alpha is written grey or RGB again while the alpha stays opaque (and the
// picture grey), unless RGBA is asked for. See docs/image-files.md.
//
// The functions that touch pixels run in the image modules beside the program, loaded when the
// first of them is called, so that commands which read and write no image never load the image
// libraries: PNG, TIFF and OpenEXR files go to the codec module (quillmere-codecs.so, on the
// format libraries alone) first, and whatever it declines to the full module
// (quillmere-images.so, on OpenImageIO). Both give the same pixels, metadata and errors.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "hostkit/Image.h"

namespace quill {

/// What the alpha of the host's image means against the file's own convention (PNG, TIFF and
/// most formats store colour apart from alpha, EXR stores colour multiplied by alpha). AsIs
/// takes and writes the channel values as stored; Straight and Premultiplied say what the
/// host's image holds, and the values are converted to or from the file's convention.
enum class AlphaMode { AsIs, Straight, Premultiplied };

/// "as-is", "straight" or "premultiplied" ("" is as-is). Throws QuillError (exit 2) naming
/// `what` for anything else.
AlphaMode ParseAlphaMode(const std::string& text, const std::string& what);

/// The colour space the tools work in when a Loader or Saver converts.
constexpr const char* kWorkingColorSpace = "linear";

/// Throws QuillError (exit 2) naming `what` when `name` is not empty and the colour
/// configuration (OpenColorIO's $OCIO, else the built-in linear, sRGB and Rec709) cannot
/// convert between it and the working space, or $OCIO names a configuration that cannot be read.
void CheckColorSpace(const std::string& name, const std::string& what);

/// How a file is read.
struct InputSettings {
  /// The file's colour space, converted to kWorkingColorSpace; "" takes the values as stored.
  std::string colorspace;
  AlphaMode alpha = AlphaMode::AsIs;
};

/// What a file says about itself that the host keeps for the file it writes: ICC profile, EXIF
/// and GPS, resolution, chromaticities, timecode, orientation and camera, its colour-space tag
/// and whether it was grey or colour and had alpha.
struct ImageMetadata {
  struct Attribute {
    std::string name;
    std::string type;  // an OpenImageIO type name ("float[8]", "string", ...)
    std::vector<uint8_t> value;
    bool operator==(const Attribute&) const = default;
  };
  std::vector<Attribute> attributes;
  /// The colour space the values are in ("" when unknown).
  std::string colorSpace;
  /// 1 for a grey file, 3 for colour.
  int colourChannels = 3;
  bool hasAlpha = true;
  bool operator==(const ImageMetadata&) const = default;
};

/// Pixels a read clipped to 0..1 (a float file's values above 1 or below 0, or values made so
/// by a conversion).
struct ClipReport {
  int64_t pixels = 0;      // pixels with a channel outside 0..1 or not a number
  int64_t notANumber = 0;  // of those, pixels with a channel that is not a number
  double largest = 0.0;    // the largest value read
  double smallest = 0.0;   // the smallest value read
};

/// What ReadImageFile found besides the pixels.
struct ReadInfo {
  ImageMetadata metadata;
  ClipReport clipped;
};

/// "12 pixels had values outside 0..1 and were clipped (largest 4.5, smallest -0.25)", "" when
/// none was.
std::string ClipText(const ClipReport& clipped);

/// Reads the first picture of an image file. Throws QuillError: exit 3 when the file does not
/// exist, 2 when it cannot be read, is not an image, is larger than kMaxImageDimension on a
/// side or kMaxImagePixels in all, or cannot be converted as `settings` ask.
std::unique_ptr<Image> ReadImageFile(const std::string& path, const InputSettings& settings = {},
                                     ReadInfo* info = nullptr);

/// The output format for a file name and an optional format name ("" takes the extension):
/// "png", "tiff", "openexr", "jpeg", "dpx", ... Throws QuillError (exit 2) when unknown, or when
/// a format is given that contradicts a known extension of the file name.
std::string OutputFormatFor(const std::string& path, const std::string& format);

/// How a file is written.
struct OutputSettings {
  OutputSettings(std::string format = "", int bits = 0, std::string compression = "")
      : format(std::move(format)), bits(bits), compression(std::move(compression)) {}

  /// An OutputFormatFor result: "png", "tiff", "openexr", ...
  std::string format;
  /// Bits per channel: 0 for the format's default, 8, 10 (DPX), 16 or 32.
  int bits = 0;
  /// The format's compression by name, "" for the format's default.
  std::string compression;
  /// The colour space to write in, converted from kWorkingColorSpace; "" writes the values as
  /// they are, tagged with the colour space of the file they came from.
  std::string colorspace;
  AlphaMode alpha = AlphaMode::AsIs;
  /// 0: grey or RGB when the source file was and alpha is opaque, RGBA otherwise; 4: RGBA.
  int channels = 0;
};

/// Checks what can be checked of an output before its picture exists: the bit depth against
/// the format, the channel count, the compression by name, the colour space. Throws QuillError
/// (exit 2) naming the path and, for a compression, the valid choices.
void CheckOutputSettings(const std::string& path, const OutputSettings& settings);

/// The compression names `format` takes, as a message lists them ("" when it takes none).
std::string CompressionChoices(const std::string& format);

/// How an encoding uses the machine; the bytes it makes do not depend on it.
struct EncodeWork {
  /// The library's threads for this file: 0 for the whole pool (SetImageLibraryThreads).
  int threads = 0;
  /// Rows handed to the library at once: 0 for the whole picture (or as many rows as fit a
  /// bounded buffer), 1 for one row at a time.
  int32_t blockRows = 0;
};

/// The size of the image library's own thread pools (0: one per core). Taken when the image
/// module loads if it is not loaded yet.
void SetImageLibraryThreads(int threads);

/// The bytes of the file `path` written with `settings`, made in memory: no library writes to
/// the disk, so a full disk is met only by the caller's own checked writes. Throws QuillError
/// naming the path: exit 2 for settings or a picture the format cannot take, 1 when the encoder
/// fails.
std::vector<uint8_t> EncodeImage(const Image& image, const std::string& path,
                                 const OutputSettings& settings, const EncodeWork& work = {});

/// An 8-bit PNG of `image` for the preview page (each channel rounded to the nearest of 256
/// steps, with alpha), made in memory. Throws QuillError (exit 1) when the encoder fails.
std::vector<uint8_t> EncodePreviewPng(const Image& image);

/// Encodes `image` and writes it to `path` through WriteFileAtomically.
void WriteImageFile(const Image& image, const std::string& path, const OutputSettings& settings);

}  // namespace quill

namespace quill {
/// Loads the image modules now (QuillError, exit 1, when the full module is needed and cannot
/// be loaded). A command that will write pictures calls it before it starts its threads:
/// mapping the libraries into a process that already runs many threads costs several times as
/// long. With the codec module in use only it is loaded here; the full module follows with the
/// first file the codecs decline.
void LoadImageModule();
/// Loads the full image module now (QuillError, exit 1, when it cannot be loaded) if files
/// written with `settings` are surely not the codec module's (another format, a colour-space or
/// alpha conversion): a render or run calls it for its outputs before its threads start, as
/// LoadImageModule says why.
void PrepareImageModuleFor(const OutputSettings& settings);
/// True once the full image module is loaded (for the tests that check which commands load it).
bool ImageModuleLoaded();
/// True once the codec module is loaded.
bool CodecModuleLoaded();
/// How many reads, writes and header checks the codec module has taken (rather than declined)
/// in this process, for the tests that check which files it takes.
int64_t CodecModuleUses();
/// Whether PNG, TIFF and OpenEXR files go to the codec module first (the default) or straight
/// to the full module, for tests and comparisons. Without a call, the environment's
/// QUILLMERE_DIRECT_CODECS=0 turns the codec module off.
void SetDirectCodecs(bool direct);

/// Opens an image file's header only and applies the checks of ReadImageFile that need no
/// pixels (exists, is an image, within the size limits).
void CheckImageFile(const std::string& path);
}  // namespace quill
