// Images and the host's image services.
//
/// Common principles of the image services:
/// - An image holds four unsigned 16-bit channels per pixel, interleaved in `Pixel` order
///   (blue, green, red, alpha). Rows start 64-byte aligned and are found through a row table;
///   pixel x of row y is at Row(y) + x * PixelStep().
/// - Reading a pixel widens the channels to 32-bit integers. Writing a pixel clamps each channel
///   to 0..65535: this is the host's answer to values a tool computes outside the range (a colour
///   of 1.5 becomes 65535, a negative value 0).
/// - Every channel of a new image starts at 0.
/// - Services that visit every row (colour conversion, blurs, levels) run on the host's row
///   threads; one thread gives the same bytes as many. Their vector paths run in the
///   instruction set hostkit::ChosenIsa names (Isa.h); every set gives the same bytes.
/// - Blurs repeat the edge pixel beyond the image.
/// - An image is at most kMaxImageDimension pixels on either side and kMaxImagePixels in all;
///   asking for more throws ImageError.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "hostkit/Object.h"

/// One pixel as tools see it: blue, green, red, alpha, each a signed 32-bit integer; 0 is none
/// and 65535 full.
struct Pixel {
  int32_t Blue = 0;
  int32_t Green = 0;
  int32_t Red = 0;
  int32_t Alpha = 0;
};

/// The codes of `Image::CSConvert`.
enum ColourSpace : int32_t {
  CS_RGB = 0,
  CS_HLS = 1,
  CS_YUV = 2,
  CS_YIQ = 3,
  CS_CMY = 4,
  CS_HSV = 5,
  CS_XYZ = 6,
  CS_LAB = 7,
};

/// Filter codes of `Image::BlurOfImage`.
enum BlurFilter : int32_t {
  BLUR_Box = 0,
  BLUR_Soften = 1,
  BLUR_Bartlett = 2,
  BLUR_Sharpen = 3,
  BLUR_Gaussian = 4,
};

constexpr int32_t kMaxImageDimension = 65536;
constexpr int64_t kMaxImagePixels = int64_t(1) << 28;

class ImageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Image : public Parameter {
 public:
  /// A blank image. Prefer NewImage, which takes the usual tags.
  Image(int32_t width, int32_t height, double xAspect = 1.0, double yAspect = 1.0);
  ~Image() override;
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  int32_t Width() const { return m_width; }
  int32_t Height() const { return m_height; }
  /// Start of row y (0 <= y < Height()).
  uint16_t* Row(int32_t y) {
    PrepareRow(y);
    return m_rows[size_t(y)];
  }
  const uint16_t* Row(int32_t y) const {
    PrepareRow(y);
    return m_rows[size_t(y)];
  }
  /// Start of row y for a row function that writes every pixel of the row before it reads any
  /// of it: the row is not cleared first, which saves a pass over reused memory.
  uint16_t* OverwriteRow(int32_t y) {
    if (m_rowState) m_rowState[size_t(y)].store(kRowReady, std::memory_order_release);
    return m_rows[size_t(y)];
  }
  /// Added to a pixel position to reach the next pixel of a row.
  static constexpr int32_t PixelStep() { return 4; }
  /// Distance between the starts of two rows, in channel units.
  int32_t RowStride() const { return m_stride; }

  static void ReadPixel(const uint16_t* position, Pixel& pixel) {
    pixel.Blue = position[0];
    pixel.Green = position[1];
    pixel.Red = position[2];
    pixel.Alpha = position[3];
  }
  static void WritePixel(uint16_t* position, const Pixel& pixel) {
    position[0] = ClampChannel(pixel.Blue);
    position[1] = ClampChannel(pixel.Green);
    position[2] = ClampChannel(pixel.Red);
    position[3] = ClampChannel(pixel.Alpha);
  }
  static uint16_t ClampChannel(int32_t value) {
    return uint16_t(std::clamp<int32_t>(value, 0, 65535));
  }
  void GetPixel(int32_t x, int32_t y, Pixel& pixel) const {
    ReadPixel(Row(y) + size_t(x) * PixelStep(), pixel);
  }
  void PutPixel(int32_t x, int32_t y, const Pixel& pixel) {
    WritePixel(Row(y) + size_t(x) * PixelStep(), pixel);
  }

  /// A new image with the same attributes and pixels, the caller's.
  Image* CopyOfImage() const;
  /// Converts every pixel from colour space `from` to `to` (ColourSpace codes), in place.
  /// Channel 1 of a space is held in the red position, channel 2 in green, channel 3 in blue;
  /// alpha is never touched. Between two non-RGB spaces the result is exactly that of going to
  /// RGB and on. Equal codes, or a code outside 0..7, change nothing. Scalings into 0..65535:
  /// hue 65536 steps per turn (0 red, 65535 next to it); S, L, V, Y, C, M × 65535; U, V, I, Q
  /// as 32768 + 32767 × component / its largest magnitude over the RGB cube; X / Xn, Y, Z / Zn
  /// (D65) × 65535; L* / 100 × 65535 and a*, b* as 32768 + 256 × value. XYZ and LAB use the
  /// sRGB primaries and transfer function. See docs/colour-spaces.md.
  void CSConvert(int32_t from, int32_t to);
  /// A new blurred image, the caller's. `filter` is a BlurFilter code; the four flags choose
  /// the channels filtered (the others are copied). Sizes are fractions of the image width on
  /// both axes, each multiplied by its scale (1.0 usually); the vertical one is also
  /// multiplied by XAspect / YAspect so that equal sizes blur round on screen. In pixels the
  /// size is the half width for box (a uniform window of 2 size + 1 pixels), the half width of
  /// the support for soften (three boxes of size / 3) and Bartlett (a triangle: two boxes of
  /// size / 2), and sigma for the Gaussian. Sharpen adds to the image its difference from the
  /// Gaussian of sigma size (an unsharp mask of amount 1). Fractional sizes blend smoothly
  /// between whole kernels; a size of 0 (or negative, or not finite) leaves that axis alone;
  /// sizes beyond four times the image's side act as that. Edges repeat the edge pixel.
  /// An unknown filter code returns a plain copy. See docs/blurs.md.
  Image* BlurOfImage(int32_t filter, int32_t red, int32_t green, int32_t blue, int32_t alpha,
                     double xSize, double ySize, double xScale, double yScale) const;
  /// Sets every pixel to the channel values given in Pixel order (blue, green, red, alpha).
  void Fill(int32_t blue, int32_t green, int32_t red, int32_t alpha);

  uint32_t DataType() const override { return TYPE_Image; }
  std::unique_ptr<Parameter> Clone() const override;
  void Recycle() override;

  /// Proportions: the picture is Height × YAspect ÷ (Width × XAspect) of its width high.
  double XAspect = 1.0;
  double YAspect = 1.0;
  /// Vertical offset of the picture, in units of its height (the second field of a source tool).
  double YOffset = 0.0;
  /// The creator, as given with IMG_Owner.
  const void* Owner = nullptr;
  /// Image attributes: IMG_FullWidth, IMG_FullHeight, IMG_FieldDominance.
  TagList Attributes;

 private:
  int32_t m_width;
  int32_t m_height;
  int32_t m_stride;
  // Memory reused from an earlier image is cleared row by row on first touch, by the thread
  // that touches it, so a new image costs no serial clearing pass and the cleared row is still
  // in cache when the tool writes it. Null when every row is known to be clear.
  static constexpr uint8_t kRowReady = 2;
  void PrepareRow(int32_t y) const {
    if (m_rowState && m_rowState[size_t(y)].load(std::memory_order_acquire) != kRowReady)
      ClearRow(y);
  }
  void ClearRow(int32_t y) const;
  void MarkAllRowsReady() { m_rowState.reset(); }

  uint16_t* m_data = nullptr;
  size_t m_bytes = 0;
  bool m_mapped = false;
  std::vector<uint16_t*> m_rows;
  mutable std::unique_ptr<std::atomic<uint8_t>[]> m_rowState;
};

namespace hostkit {
/// Frees the image memory the host keeps for reuse.
void TrimImageMemory();

/// Image::CSConvert(from, to) for rows a tool's own row function holds, with the same bytes
/// pixel for pixel: for a tool that converts a row, works on it and converts it back while it
/// is still in cache, instead of passing over the whole image for each step. Made once per
/// request (the tables and the instruction set are picked then); Convert may then run on any
/// number of threads at once.
class CSRowConversion {
 public:
  /// Equal codes, or a code outside 0..7, make a conversion that changes nothing.
  CSRowConversion(int32_t from, int32_t to);
  /// Converts the `width` pixels from `pixels` on (PixelStep() apart) in place; alpha is never
  /// touched.
  void Convert(uint16_t* pixels, int32_t width) const {
    if (m_convert && width > 0) m_convert(m_state.get(), pixels, width);
  }

 private:
  using RowFunction = void (*)(const void* state, uint16_t* pixels, int32_t width);
  RowFunction m_convert = nullptr;
  std::shared_ptr<const void> m_state;
};
}  // namespace hostkit

/// Makes a new image from tags: IMG_Template (same size, aspect, attributes), IMG_Owner,
/// IMG_Width, IMG_Height, IMG_Channel (four times), IMG_XAspect, IMG_YAspect. Every channel
/// starts at 0. The image is the caller's until given to Output::Set or freed.
Image* NewImageTagList(const TagList& tags);
template <typename... Args>
Image* NewImage(Args&&... args) {
  return NewImageTagList(TagList::Make(std::forward<Args>(args)...));
}

/// Frees an image the tool made and did not output.
void DeleteImage(Image* image);

/// Levels, in place, on the channels firstChannel..lastChannel in Pixel order (0 blue, 1 green,
/// 2 red, 3 alpha; so 3, 3 remaps alpha alone and 0, 3 every channel; values outside 0..3 are
/// clamped to it, and first > last changes nothing). Each chosen value v goes through the input
/// range t = (v - low) / (high - low) clamped to 0..1, then t^(1/gamma), then contract/expand c
/// in -1..1 (c > 0: t / (1 - c), c < 0: (t + c) / (1 + c), clamped to 0..1), then × 65535
/// rounded. high <= low makes the input range a step at low. Gamma that is not a positive
/// number counts as 1; NaN contract as 0. Contract 0, gamma 1, low 0, high 65535 leave the
/// image unchanged. A null image is ignored.
void DoLevels(Image* image, double contract, double gamma, int low, int high, long firstChannel,
              long lastChannel);
