// Color: replaces the chosen channels of every pixel with the channels of one colour
// (docs/colour-tools.md).
#include <cstring>

#include "framework/ImageTool.h"

namespace {

constexpr fw::ToolIdentity kIdentity{"OW_Color", "Color",
                                     "Col",      "Simple tool for easy fading to a certain color.",
                                     0x802a000d, 26000};

constexpr uint32_t kColour[4] = {FourCC("CSRd"), FourCC("CSGn"), FourCC("CSBl"), FourCC("CSAl")};

// The replacement is the same for every pixel, so it is prepared once as a stored pixel: the
// channels to keep as a mask and the new channels already clamped as a write clamps them.
struct Params {
  uint64_t keepBits = 0;
  uint64_t fillBits = 0;
};

class OW_Color : public fw::ImageTool<OW_Color, Params> {
 public:
  OW_Color(Registry* registry, CArchive* archive, TagList* tags)
      : ImageTool(registry, archive, tags, kIdentity) {
    m_channels = fw::DeclareChannelBoxes(*this);
    m_colour = fw::DeclareColourGroup(*this, kColour, "Colour", 1, {1.0, 1.0, 1.0, 1.0});
    EndDeclarations(archive);
  }

  Params ReadParams(Request* request) const {
    const Pixel colour = fw::ReadColour(m_colour, request);
    const fw::ChannelFlags on = fw::ReadChannelFlags(m_channels, request);
    Pixel fill;
    fill.Red = on.red ? colour.Red : 0;
    fill.Green = on.green ? colour.Green : 0;
    fill.Blue = on.blue ? colour.Blue : 0;
    fill.Alpha = on.alpha ? colour.Alpha : 0;
    uint16_t stored[4];
    Image::WritePixel(stored, fill);
    const uint16_t keep[4] = {uint16_t(on.blue ? 0 : 0xffff), uint16_t(on.green ? 0 : 0xffff),
                              uint16_t(on.red ? 0 : 0xffff), uint16_t(on.alpha ? 0 : 0xffff)};
    Params p;
    std::memcpy(&p.fillBits, stored, sizeof p.fillBits);
    std::memcpy(&p.keepBits, keep, sizeof p.keepBits);
    return p;
  }

  // Each pixel is one 64-bit word of four channels: kept channels pass through the mask, the
  // replaced ones come from the prepared pixel.
  void Row(const Params& p, const Image& source, Image& result, int32_t y) const {
    const uint16_t* in = source.Row(y);
    uint16_t* out = result.OverwriteRow(y);
    for (int32_t x = 0, width = source.Width(); x < width; ++x) {
      uint64_t pixel;
      std::memcpy(&pixel, in + size_t(x) * Image::PixelStep(), sizeof pixel);
      pixel = (pixel & p.keepBits) | p.fillBits;
      std::memcpy(out + size_t(x) * Image::PixelStep(), &pixel, sizeof pixel);
    }
  }

 private:
  fw::ChannelBoxes m_channels;
  fw::ColourGroup m_colour;
};

fw::ToolRegistration<OW_Color> gRegistration(kIdentity);

}  // namespace
