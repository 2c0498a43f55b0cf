// Blur in Space: blurs (or sharpens) chosen channels of an image in a chosen colour space by
// converting into the space, blurring there with the host's blur, and converting back. All
// pixel work is the host's; the tool only picks the operations and their arguments.
#include "framework/ColourSpace.h"
#include "framework/Tool.h"

namespace {

constexpr fw::ToolIdentity kIdentity{
    "OW_BlurSpace", "Blur in Space", "BSp",
    "A mere re-packaging of two basic host tools: color space swapping and blur. All credits go "
    "to the host's makers here.",
    0x802a0021, 15000};

// Drop-down position -> host filter code: the last two items are listed the other way round.
constexpr int32_t kFilterCodes[] = {BLUR_Box, BLUR_Soften, BLUR_Bartlett, BLUR_Gaussian,
                                    BLUR_Sharpen};
// A size of 1 is one pixel on an image 720 pixels wide.
constexpr double kSizeUnit = 0.001388888888888889;

class OW_BlurSpace : public ThreadedOperator {
 public:
  OW_BlurSpace(Registry* registry, CArchive* archive, TagList* tags)
      : ThreadedOperator(registry, archive, tags) {
    fw::DeclareIdentityHeader(*this);
    m_filter = AddInput("Blur filter", TYPE_Number, FourCC("cBlF"), INP_Control,
                        long(CTRL_ComboBox), INP_Item, "Box", INP_Item, "Soften", INP_Item,
                        "Bartlett", INP_Item, "Gaussian", INP_Item, "Sharpen", INP_Default, 1.0,
                        TAG_DONE);
    m_space = AddInput("Color space", TYPE_Number, FourCC("cSpa"), INP_Control,
                       long(CTRL_ComboBox), INP_Item, fw::kSpaceItems[0], INP_Item,
                       fw::kSpaceItems[1], INP_Item, fw::kSpaceItems[2], INP_Item,
                       fw::kSpaceItems[3], INP_Item, fw::kSpaceItems[4], INP_Item,
                       fw::kSpaceItems[5], INP_Item, fw::kSpaceItems[6], INP_Item,
                       fw::kSpaceItems[7], INP_Default, 0.0, INP_Reacts, 1, INP_ReactsToo, 1,
                       TAG_DONE);
    m_channels = fw::DeclareChannelBoxes(*this);
    m_lock = AddInput("Lock X/Y", TYPE_Number, FourCC("cBlL"), INP_Control, long(CTRL_CheckBox),
                      INP_Default, 1.0, INP_Reacts, 1, INP_ReactsToo, 1, TAG_DONE);
    m_sizeX = AddInput("Blur Size", TYPE_Number, FourCC("sBSX"), INP_Control, long(CTRL_Slider),
                       INP_Default, 1.0, INP_ShownMin, 0.0, INP_LimitMax, 100.0, TAG_DONE);
    m_sizeY = AddInput("Blur Size Y", TYPE_Number, FourCC("sBSY"), INP_Control,
                       long(CTRL_Slider), INP_Default, 1.0, INP_ShownMin, 0.0, INP_LimitMax,
                       100.0, INP_Visible, 0, TAG_DONE);
    m_image = AddInput("Image", TYPE_Image, ID_Image1, INP_MainImage, -1, TAG_DONE);
    m_output = AddOutput("Image", TYPE_Image, ID_Output1, TAG_DONE);
    HostFieldA = 2;
    HostFieldB = 0;
    fw::ReadTrailer(archive);
  }

  void Process(Request* request) override {
    // Out-of-range drop-down values keep the previous request's codes.
    const int32_t space = fw::SpaceCode(fw::ReadNumber(m_space, request));
    if (fw::IsSpaceCode(space)) m_spaceCode = space;
    const fw::ChannelFlags flags = fw::ReadChannelFlags(m_channels, request);
    const int32_t item = TruncToInt(fw::ReadNumber(m_filter, request));
    if (item >= 0 && item < int32_t(std::size(kFilterCodes))) m_filterCode = kFilterCodes[item];
    const int32_t filter = request->IsQuick() ? int32_t(BLUR_Box) : m_filterCode;
    const float xSize = float(fw::ReadNumber(m_sizeX, request) * kSizeUnit);
    const float ySize = fw::ReadNumber(m_lock, request) != 0.0
                            ? xSize
                            : float(fw::ReadNumber(m_sizeY, request) * kSizeUnit);

    Image* source = fw::ReadImage(m_image, request);
    if (!source) return;  // the host always feeds this input; nothing to blur without it
    if (!flags.Any() || (xSize == 0.0f && ySize == 0.0f)) {
      m_output->Set(request, source->CopyOfImage());
      return;
    }
    Image* work = source->CopyOfImage();
    if (m_spaceCode != CS_RGB) work->CSConvert(CS_RGB, m_spaceCode);
    Image* blurred = work->BlurOfImage(filter, flags.red, flags.green, flags.blue, flags.alpha,
                                       double(xSize), double(ySize), 1.0, 1.0);
    DeleteImage(work);
    if (m_spaceCode != CS_RGB) blurred->CSConvert(m_spaceCode, CS_RGB);
    m_output->Set(request, blurred);
  }

  void NotifyChanged(Input* input, Parameter* value, double time) override {
    if (value && value->DataType() == TYPE_Number) {
      const double number = double(*static_cast<Number*>(value));
      if (input == m_lock) {
        m_sizeY->SetAttrs(INP_Visible, number == 0.0 ? 1 : 0, TAG_DONE);
      } else if (input == m_space) {
        fw::RelabelChannels(fw::SpaceCode(number), m_channels.red, m_channels.green,
                            m_channels.blue);
      }
    }
    ThreadedOperator::NotifyChanged(input, value, time);
  }

  uint32_t Save(CArchive* archive, TagList* tags) override {
    return fw::SaveTool<ThreadedOperator>(this, kIdentity.classId, archive, tags);
  }

 private:
  Input* m_filter;
  Input* m_space;
  fw::ChannelBoxes m_channels;
  Input* m_lock;
  Input* m_sizeX;
  Input* m_sizeY;
  Input* m_image;
  Output* m_output;

  int32_t m_spaceCode = CS_RGB;
  int32_t m_filterCode = BLUR_Soften;
};

Registry gRegistry(&ClassRegistry, kIdentity.className,
                   fw::ToolTags(&fw::Factory<OW_BlurSpace>, kIdentity));

}  // namespace
