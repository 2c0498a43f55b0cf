// Color: replaces the chosen channels of every pixel with the channels of one colour.
#include <cstring>

#include "framework/Tool.h"

namespace {

constexpr fw::ToolIdentity kIdentity{
    "OW_Color", "Color", "Col", "Simple tool for easy fading to a certain color.",
    0x802a000d, 26000};

class OW_Color : public ThreadedOperator {
 public:
  OW_Color(Registry* registry, CArchive* archive, TagList* tags)
      : ThreadedOperator(registry, archive, tags) {
    fw::DeclareIdentityHeader(*this);
    m_channels = fw::DeclareChannelBoxes(*this);
    m_red = AddInput("Red", TYPE_Number, FourCC("CSRd"), INP_Control, long(CTRL_Colour),
                     INP_Default, 1.0, INP_ShownMin, 0.0, INP_ShownMax, 1.0, INP_Label, "Colour",
                     INP_Group, 1, INP_Member, 0, TAG_DONE);
    m_green = AddInput("Green", TYPE_Number, FourCC("CSGn"), INP_Control, long(CTRL_Colour),
                       INP_Default, 1.0, INP_ShownMin, 0.0, INP_ShownMax, 1.0, INP_Group, 1,
                       INP_Member, 1, TAG_DONE);
    m_blue = AddInput("Blue", TYPE_Number, FourCC("CSBl"), INP_Control, long(CTRL_Colour),
                      INP_Default, 1.0, INP_ShownMin, 0.0, INP_ShownMax, 1.0, INP_Group, 1,
                      INP_Member, 2, TAG_DONE);
    m_alpha = AddInput("Alpha", TYPE_Number, FourCC("CSAl"), INP_Control, long(CTRL_Colour),
                       INP_Default, 1.0, INP_ShownMin, 0.0, INP_ShownMax, 1.0, INP_Group, 1,
                       INP_Member, 3, TAG_DONE);
    m_image = AddInput("Image", TYPE_Image, ID_Image1, INP_MainImage, -1, TAG_DONE);
    m_output = AddOutput("Image", TYPE_Image, ID_Output1, TAG_DONE);
    fw::ReadTrailer(archive);
  }

  void Process(Request* request) override {
    m_source = fw::ReadImage(m_image, request);
    if (!m_source) return;
    m_colour.Red = UnitToChannel(fw::ReadNumber(m_red, request));
    m_colour.Green = UnitToChannel(fw::ReadNumber(m_green, request));
    m_colour.Blue = UnitToChannel(fw::ReadNumber(m_blue, request));
    m_colour.Alpha = UnitToChannel(fw::ReadNumber(m_alpha, request));
    m_flags = fw::ReadChannelFlags(m_channels, request);

    // The replacement is the same for every pixel, so it is prepared once as a stored pixel:
    // the channels to keep as a mask and the new channels already clamped as a write clamps them.
    Pixel fill;
    fill.Red = m_flags.red ? m_colour.Red : 0;
    fill.Green = m_flags.green ? m_colour.Green : 0;
    fill.Blue = m_flags.blue ? m_colour.Blue : 0;
    fill.Alpha = m_flags.alpha ? m_colour.Alpha : 0;
    uint16_t stored[4];
    Image::WritePixel(stored, fill);
    const uint16_t keep[4] = {uint16_t(m_flags.blue ? 0 : 0xffff), uint16_t(m_flags.green ? 0 : 0xffff),
                              uint16_t(m_flags.red ? 0 : 0xffff), uint16_t(m_flags.alpha ? 0 : 0xffff)};
    std::memcpy(&m_fillBits, stored, sizeof m_fillBits);
    std::memcpy(&m_keepBits, keep, sizeof m_keepBits);

    m_result = NewImage(IMG_Template, m_source, TAG_DONE);
    DoMultiProcess(request, m_source->Height());
    m_output->Set(request, m_result);
  }

  // Each pixel is one 64-bit word of four channels: kept channels pass through the mask, the
  // replaced ones come from the prepared pixel.
  void ProcessChunk(Request*, long index) override {
    const uint16_t* in = m_source->Row(int32_t(index));
    uint16_t* out = m_result->OverwriteRow(int32_t(index));
    const uint64_t keep = m_keepBits;
    const uint64_t fill = m_fillBits;
    const int32_t width = m_source->Width();
    for (int32_t x = 0; x < width; ++x) {
      uint64_t pixel;
      std::memcpy(&pixel, in + size_t(x) * Image::PixelStep(), sizeof pixel);
      pixel = (pixel & keep) | fill;
      std::memcpy(out + size_t(x) * Image::PixelStep(), &pixel, sizeof pixel);
    }
  }

  uint32_t Save(CArchive* archive, TagList* tags) override {
    return fw::SaveTool<ThreadedOperator>(this, kIdentity.classId, archive, tags);
  }

 private:
  fw::ChannelBoxes m_channels;
  Input* m_red;
  Input* m_green;
  Input* m_blue;
  Input* m_alpha;
  Input* m_image;
  Output* m_output;

  Image* m_source = nullptr;
  Image* m_result = nullptr;
  fw::ChannelFlags m_flags;
  Pixel m_colour;
  uint64_t m_keepBits = 0;
  uint64_t m_fillBits = 0;
};

Registry gRegistry(&ClassRegistry, kIdentity.className,
                   fw::ToolTags(&fw::Factory<OW_Color>, kIdentity));

}  // namespace
