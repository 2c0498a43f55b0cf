// Offset: moves the pixels of the image by amounts read from a second image, the "External
// shape (optional)": one chosen channel of it (or its luminance) sets the horizontal
// displacement and another the vertical one, black giving the "Offset Black" amount and white
// the "Offset White" amount (docs/distort.md).
#include <algorithm>
#include <cstring>

#include "framework/ImageTool.h"
#include "framework/Sampling.h"

namespace {

constexpr fw::ToolIdentity kIdentity{
    "OW_Offset", "Offset",
    "Off",       "Offsets the  background based on the colors of the second source",
    0x802a0014,  13000};

constexpr uint32_t kScale = FourCC("sGlo"), kHorizontalSource = FourCC("cSoX"),
                   kHorizontalBlack = FourCC("sOXB"), kHorizontalWhite = FourCC("sOXW"),
                   kVerticalSource = FourCC("cCoY"), kVerticalBlack = FourCC("sOYB"),
                   kVerticalWhite = FourCC("sOYW"), kEdges = FourCC("cCha"),
                   kSubPixel = FourCC("cSub");

constexpr int32_t kWrapItem = 1;
// The control channel items 0..3 in memory order of a pixel (blue, green, red, alpha); any
// other item is the luminance.
constexpr int32_t kItemToChannel[4] = {2, 1, 0, 3};
constexpr int32_t kLuminance = 4;

struct Params {
  fw::ChannelFlags channels;
  float scale = 1.0f;
  int32_t horizontalSource = kLuminance, verticalSource = kLuminance;
  float hb = 0, hw = 0, vb = 0, vw = 0;
  int32_t edges = kWrapItem;
  bool subPixel = true;
  const Image* control = nullptr;
};

// What the rows read, fixed once the source's size is known.
struct Frame {
  fw::SourcePixels source, control;
  float ox = 0, kx = 0, oy = 0, ky = 0;
  int32_t horizontalChannel = kLuminance, verticalChannel = kLuminance;
  uint64_t keepBits = 0, replaceBits = 0;
};

class OW_Offset : public fw::ImageTool<OW_Offset, Params> {
 public:
  OW_Offset(Registry* registry, CArchive* archive, TagList* tags)
      : ImageTool(registry, archive, tags, kIdentity) {
    m_scale = fw::Slider(*this, "Scale", kScale).Default(1.0).Shown(0.0, {}).Limit({}, 1.0);
    m_channels = fw::DeclareChannelBoxes(*this);
    m_horizontalSource = SourceChoice("Horizontal source", kHorizontalSource);
    m_horizontalBlack = OffsetSlider("Horizontal Offset Black", kHorizontalBlack);
    m_horizontalWhite = OffsetSlider("Horizontal Offset White", kHorizontalWhite);
    m_verticalSource = SourceChoice("Vertical source", kVerticalSource);
    m_verticalBlack = OffsetSlider("Vertical Offset Black", kVerticalBlack);
    m_verticalWhite = OffsetSlider("Vertical Offset White", kVerticalWhite);
    m_edges = fw::Choice(*this, "Edges", kEdges, {"Black", "Wrap", "Duplicate"}).Default(1.0);
    m_subPixel = fw::CheckBox(*this, "Sub-pixel sampling", kSubPixel).Default(1.0).Width(1);
    EndDeclarations(archive, [&] {
      m_control = fw::ImageInput(*this, "External shape (optional)", ID_Image2).Optional();
    });
  }

  Params ReadParams(Request* request) const {
    Params p;
    p.channels = fw::ReadChannelFlags(m_channels, request);
    p.scale = fw::ReadFiniteFloat(m_scale, request);
    p.horizontalSource = fw::ReadInt(m_horizontalSource, request);
    p.hb = fw::ReadFiniteFloat(m_horizontalBlack, request);
    p.hw = fw::ReadFiniteFloat(m_horizontalWhite, request);
    p.verticalSource = fw::ReadInt(m_verticalSource, request);
    p.vb = fw::ReadFiniteFloat(m_verticalBlack, request);
    p.vw = fw::ReadFiniteFloat(m_verticalWhite, request);
    p.edges = fw::ReadInt(m_edges, request);
    p.subPixel = fw::ReadFinite(m_subPixel, request) != 0.0 && (request->GetFlags() & 1u) == 0;
    p.control = fw::ReadImage(m_control, request);
    return p;
  }

  // No control image (or one without pixels), no scale or no channel: nothing moves.
  bool IsIdentity(const Params& p) const {
    return !p.control || p.control->Width() <= 0 || p.control->Height() <= 0 || p.scale == 0.0f ||
           !p.channels.Any();
  }

  fw::OwnedImage Render(Request* request, const Params& p, const Image& source) {
    fw::OwnedImage result(NewImage(IMG_Template, &source, TAG_DONE));
    if (source.Width() <= 0 || source.Height() <= 0) return result;
    Frame f;
    f.source = fw::SourcePixels(source);
    f.control = fw::SourcePixels(*p.control);
    // Single precision, as the displacement is defined: a control value c moves the sample
    // to c × k + o + position.
    const float width = float(source.Width()), height = float(source.Height());
    f.ox = -p.scale * p.hb * width;
    f.kx = p.scale * (p.hb - p.hw) * width / 65535.0f;
    f.oy = -p.scale * p.vb * height;
    f.ky = p.scale * (p.vb - p.vw) * height / 65535.0f;
    f.horizontalChannel = ChannelOf(p.horizontalSource);
    f.verticalChannel = ChannelOf(p.verticalSource);
    const uint16_t replace[4] = {Mask(p.channels.blue), Mask(p.channels.green),
                                 Mask(p.channels.red), Mask(p.channels.alpha)};
    std::memcpy(&f.replaceBits, replace, sizeof f.replaceBits);
    f.keepBits = ~f.replaceBits;

    const bool wrap = p.edges == kWrapItem;
    auto rows = wrap ? (p.subPixel ? &Rows<true, true> : &Rows<true, false>)
                     : (p.subPixel ? &Rows<false, true> : &Rows<false, false>);
    Image& out = *result;
    DoMultiProcess(request, source.Height(), [&](long y) { rows(f, out, int32_t(y)); });
    return result;
  }

 private:
  static uint16_t Mask(int32_t on) { return on ? 0xffff : 0; }
  static int32_t ChannelOf(int32_t item) {
    return item >= 0 && item < 4 ? kItemToChannel[item] : kLuminance;
  }

  Input* SourceChoice(const char* label, uint32_t id) {
    return fw::Choice(*this, label, id, {"Red", "Green", "Blue", "Alpha", "Luminance"})
        .Default(4.0);
  }
  Input* OffsetSlider(const char* label, uint32_t id) {
    return fw::Slider(*this, label, id).Default(0.0).Limit(-1.0, 1.0);
  }

  // Pixels per block of a row: a block's positions are worked out together and then sampled
  // as one run.
  static constexpr int32_t kBlock = 128;

  // Row j. Pixels beyond the control image's width or height are not moved, so they keep the
  // source pixel.
  template <bool Wrap, bool SubPixel>
  static void Rows(const Frame& f, Image& out, int32_t j) {
    const fw::SourcePixels source = f.source;
    const int32_t width = source.width;
    const uint16_t* in = source.At(0, j);
    uint16_t* row = out.OverwriteRow(j);
    const int32_t moved = j < f.control.height ? std::min(width, f.control.width) : 0;
    const float lastX = float(width - 1), lastY = float(source.height - 1);
    const float periodX = float(width), periodY = float(source.height);
    const float rowY = float(j);
    double sx[kBlock], sy[kBlock];
    uint16_t samples[kBlock * 4];
    for (int32_t start = 0; start < moved; start += kBlock) {
      const int32_t count = std::min(kBlock, moved - start);
      const uint16_t* control = f.control.At(start, j);
      for (int32_t k = 0; k < count; ++k) {
        const uint16_t* c = control + size_t(k) * Image::PixelStep();
        const uint32_t high = std::max({c[0], c[1], c[2]}), low = std::min({c[0], c[1], c[2]});
        const uint32_t luminance = (high + low) >> 1;
        const uint32_t h = f.horizontalChannel == kLuminance ? luminance : c[f.horizontalChannel];
        const uint32_t v = f.verticalChannel == kLuminance ? luminance : c[f.verticalChannel];
        float x = float(h) * f.kx + f.ox + float(start + k);
        float y = float(v) * f.ky + f.oy + rowY;
        if constexpr (Wrap) {
          x = fw::WrapCoordinate(x, periodX);
          y = fw::WrapCoordinate(y, periodY);
        }
        // Held to the image (this is also the "Black" item's rule); a position that is not a
        // number, from scales beyond single precision, counts as 0.
        x = x > 0.0f ? x : 0.0f;
        y = y > 0.0f ? y : 0.0f;
        sx[k] = x < lastX ? x : lastX;
        sy[k] = y < lastY ? y : lastY;
      }
      if constexpr (SubPixel) {
        fw::BilinearInDoubles(source, sx, sy, count, samples);
      } else {
        fw::TruncatedPixels(source, sx, sy, count, samples);
      }
      const uint16_t* kept = in + size_t(start) * Image::PixelStep();
      uint16_t* written = row + size_t(start) * Image::PixelStep();
      for (int32_t k = 0; k < count; ++k) {
        uint64_t pixel, sample;
        std::memcpy(&pixel, kept + size_t(k) * Image::PixelStep(), sizeof pixel);
        std::memcpy(&sample, samples + size_t(k) * Image::PixelStep(), sizeof sample);
        pixel = (pixel & f.keepBits) | (sample & f.replaceBits);
        std::memcpy(written + size_t(k) * Image::PixelStep(), &pixel, sizeof pixel);
      }
    }
    std::memcpy(row + size_t(moved) * Image::PixelStep(), in + size_t(moved) * Image::PixelStep(),
                size_t(width - moved) * Image::PixelStep() * sizeof(uint16_t));
  }

  fw::ChannelBoxes m_channels;
  Input* m_scale;
  Input* m_horizontalSource;
  Input* m_horizontalBlack;
  Input* m_horizontalWhite;
  Input* m_verticalSource;
  Input* m_verticalBlack;
  Input* m_verticalWhite;
  Input* m_edges;
  Input* m_subPixel;
  Input* m_control = nullptr;
};

fw::ToolRegistration<OW_Offset> gRegistration(kIdentity);

}  // namespace
