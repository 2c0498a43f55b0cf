// Blur in Space: blurs (or sharpens) chosen channels of an image in a chosen colour space by
// converting into the space, blurring there with the host's blur, and converting back. All
// pixel work is the host's; the tool only picks the operations and their arguments.
#include "framework/ColourSpace.h"
#include "framework/ImageTool.h"
#include "framework/LockGroup.h"

namespace {

constexpr fw::ToolIdentity kIdentity{
    "OW_BlurSpace",
    "Blur in Space",
    "BSp",
    "A mere re-packaging of two basic host tools: color space swapping and blur. All credits go "
    "to the host's makers here.",
    0x802a0021,
    15000};

// Drop-down position -> host filter code: the last two items are listed the other way round.
constexpr int32_t kFilterCodes[] = {BLUR_Box, BLUR_Soften, BLUR_Bartlett, BLUR_Gaussian,
                                    BLUR_Sharpen};
// A size of 1 is one pixel on an image 720 pixels wide.
constexpr double kSizeUnit = 0.001388888888888889;

constexpr uint32_t kFilter = FourCC("cBlF"), kSpace = FourCC("cSpa"), kLock = FourCC("cBlL"),
                   kSizeX = FourCC("sBSX"), kSizeY = FourCC("sBSY");

struct Params {
  int32_t space = CS_RGB;
  int32_t filter = BLUR_Soften;
  fw::ChannelFlags channels;
  float xSize = 0.0f, ySize = 0.0f;
};

class OW_BlurSpace : public fw::ImageTool<OW_BlurSpace, Params> {
 public:
  OW_BlurSpace(Registry* registry, CArchive* archive, TagList* tags)
      : ImageTool(registry, archive, tags, kIdentity) {
    m_filter = fw::Choice(*this, "Blur filter", kFilter,
                          {"Box", "Soften", "Bartlett", "Gaussian", "Sharpen"})
                   .Default(1.0);
    m_space = fw::SpaceChoice(*this, "Color space", kSpace).Default(0.0).Reacts();
    m_channels = fw::DeclareChannelBoxes(*this);
    m_sizes =
        fw::DeclareXYSizes(*this, kLock, "Blur Size", kSizeX, "Blur Size Y", kSizeY, 1.0, 100.0);
    EndDeclarations(archive);
    // Two opaque host fields, set as the tool has always set them; the host passes them on.
    HostFieldA = 2;
    HostFieldB = 0;
  }

  // Out-of-range drop-down values keep the previous request's codes.
  Params ReadParams(Request* request) {
    const int32_t space = fw::SpaceCode(fw::ReadNumber(m_space, request));
    if (fw::IsSpaceCode(space)) m_spaceCode = space;
    const int32_t item = TruncToInt(fw::ReadNumber(m_filter, request));
    if (item >= 0 && item < int32_t(std::size(kFilterCodes))) m_filterCode = kFilterCodes[item];
    Params p;
    p.space = m_spaceCode;
    p.filter = request->IsQuick() ? int32_t(BLUR_Box) : m_filterCode;
    p.channels = fw::ReadChannelFlags(m_channels, request);
    p.xSize = float(fw::ReadNumber(m_sizes.x, request) * kSizeUnit);
    p.ySize = fw::ReadNumber(m_sizes.lock, request) != 0.0
                  ? p.xSize
                  : float(fw::ReadNumber(m_sizes.y, request) * kSizeUnit);
    return p;
  }

  bool IsIdentity(const Params& p) const {
    return !p.channels.Any() || (p.xSize == 0.0f && p.ySize == 0.0f);
  }

  // All pixel work is the host's: into the space, the blur there, and back.
  fw::OwnedImage Render(Request*, const Params& p, const Image& source) {
    fw::OwnedImage work(source.CopyOfImage());
    if (p.space != CS_RGB) work->CSConvert(CS_RGB, p.space);
    fw::OwnedImage blurred(work->BlurOfImage(p.filter, p.channels.red, p.channels.green,
                                             p.channels.blue, p.channels.alpha, double(p.xSize),
                                             double(p.ySize), 1.0, 1.0));
    if (p.space != CS_RGB) blurred->CSConvert(p.space, CS_RGB);
    return blurred;
  }

  void NotifyChanged(Input* input, Parameter* value, double time) override {
    if (value && value->DataType() == TYPE_Number) {
      const double number = double(*static_cast<Number*>(value));
      if (input == m_sizes.lock) {
        m_sizes.ShowY(number);
      } else if (input == m_space) {
        fw::RelabelChannels(fw::SpaceCode(number), m_channels.red, m_channels.green,
                            m_channels.blue);
      }
    }
    ImageTool::NotifyChanged(input, value, time);
  }

 private:
  Input* m_filter;
  Input* m_space;
  fw::ChannelBoxes m_channels;
  fw::XYSizes m_sizes;

  int32_t m_spaceCode = CS_RGB;
  int32_t m_filterCode = BLUR_Soften;
};

fw::ToolRegistration<OW_BlurSpace> gRegistration(kIdentity);

}  // namespace
