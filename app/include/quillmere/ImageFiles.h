// Image files through OpenImageIO, converted to and from the host's 16-bit images.
//
// Reading: 8-bit files are scaled by 257, 16-bit files taken as they are, other integer depths
// scaled by the library to 16 bits; float and half files are clamped to 0..1 and scaled by 65535
// (truncated). One channel is grey, two are grey and alpha, three or more are red, green, blue
// and alpha by channel name where the file names them. No alpha means alpha 65535. The pixel
// aspect of the file becomes the image's x aspect.
//
// Writing: PNG, TIFF and DPX at 16 bits by default, EXR as half float, JPEG at 8 bits (no alpha);
// 8 bits on request, 32-bit float for EXR and TIFF on request. EXR and TIFF are zip-compressed
// unless told otherwise; PNG uses zlib level 3 with libpng's adaptive row filter.
//
// The functions that touch pixels run in the image module (quillmere-images.so beside the
// program), loaded when the first of them is called, so that commands which read and write no
// image never load the image libraries.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "hostkit/Image.h"

namespace quill {

/// Reads the first picture of an image file. Throws QuillError: exit 3 when the file does not
/// exist, 2 when it cannot be read, is not an image, or is larger than kMaxImageDimension on a
/// side or kMaxImagePixels in all.
std::unique_ptr<Image> ReadImageFile(const std::string& path);

/// The output format for a file name and an optional format name ("" takes the extension):
/// "png", "tiff", "openexr", "jpeg", "dpx", ... Throws QuillError (exit 2) when unknown.
std::string OutputFormatFor(const std::string& path, const std::string& format);

/// How an output file is written.
struct OutputSettings {
  OutputSettings(std::string format = "", int bits = 0, std::string compression = "")
      : format(std::move(format)), bits(bits), compression(std::move(compression)) {}

  /// An OutputFormatFor result: "png", "tiff", "openexr", ...
  std::string format;
  /// Bits per channel: 0 for the format's default, 8, 16 or 32.
  int bits = 0;
  /// The format's compression by name, "" for the format's default.
  std::string compression;
};

/// Checks what can be checked of an output before its picture exists: the bit depth (0, 8, 16
/// or 32) and that the format takes it, and the compression by name. Throws QuillError (exit 2)
/// naming the path and, for a compression, the valid choices.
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

/// Encodes `image` and writes it to `path` through WriteFileAtomically.
void WriteImageFile(const Image& image, const std::string& path, const OutputSettings& settings);

}  // namespace quill

namespace quill {
/// Loads the image module now (QuillError, exit 1, when it cannot be loaded). A command that
/// will write pictures calls it before it starts its threads: mapping the libraries into a
/// process that already runs many threads costs several times as long.
void LoadImageModule();
/// True once the image module is loaded (for the tests that check which commands load it).
bool ImageModuleLoaded();

/// Opens an image file's header only and applies the checks of ReadImageFile that need no
/// pixels (exists, is an image, within the size limits).
void CheckImageFile(const std::string& path);
}  // namespace quill
