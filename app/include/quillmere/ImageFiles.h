// Image files through OpenImageIO, converted to and from the host's 16-bit images.
//
// Reading: 8-bit files are scaled by 257, 16-bit files taken as they are, other integer depths
// scaled by the library to 16 bits; float and half files are clamped to 0..1 and scaled by 65535
// (truncated). One channel is grey, two are grey and alpha, three or more are red, green, blue
// and alpha by channel name where the file names them. No alpha means alpha 65535. The pixel
// aspect of the file becomes the image's x aspect.
//
// Writing: PNG, TIFF and DPX at 16 bits by default, EXR as half float, JPEG at 8 bits (no alpha);
// 8 bits on request, 32-bit float for EXR and TIFF on request. PNG uses zlib level 3.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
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

/// Checks what can be checked of an output before its picture exists: the bit depth (0, 8, 16
/// or 32) and that the format takes it. Throws QuillError (exit 2) naming the path.
void CheckOutputSettings(const std::string& path, const std::string& format, int bits);

/// The bytes of the file `path` in `format` (an OutputFormatFor result) at `bits` per channel
/// (0 for the format's default), made in memory: no library writes to the disk, so a full disk
/// is met only by the caller's own checked writes. Throws QuillError naming the path: exit 2
/// for settings or a picture the format cannot take, 1 when the encoder fails.
std::vector<uint8_t> EncodeImage(const Image& image, const std::string& path,
                                 const std::string& format, int bits);

/// An 8-bit PNG of `image` for the preview page (each channel rounded to the nearest of 256
/// steps, with alpha), made in memory. Throws QuillError (exit 1) when the encoder fails.
std::vector<uint8_t> EncodePreviewPng(const Image& image);

/// Encodes `image` and writes it to `path` through WriteFileAtomically.
void WriteImageFile(const Image& image, const std::string& path, const std::string& format,
                    int bits);

}  // namespace quill

namespace quill {
/// Opens an image file's header only and applies the checks of ReadImageFile that need no
/// pixels (exists, is an image, within the size limits).
void CheckImageFile(const std::string& path);
}  // namespace quill
