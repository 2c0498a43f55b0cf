// Replace Color: selects a soft range of colours in a chosen colour space and shifts the
// selected colours by a correction, then mixes the corrected image with the source by the
// selection weight. Buttons derive the correction from a source and a destination colour and
// the free ranges from the source colour. The weight and the mix are defined on the tool's page,
// docs/colour-tools.md.
#include <algorithm>
#include <cstdio>

#include "Selection.h"
#include "framework/ColourSpace.h"
#include "framework/ImageTool.h"
#include "framework/LockGroup.h"

namespace {

using replace_color::Params;
using replace_color::Pass;

constexpr fw::ToolIdentity kIdentity{
    "OW_ReplaceColor",
    "Replace Color",
    "Rpl",
    "This color correcting tool replaces a certain color range with another",
    0x802a000c,
    20000};

constexpr uint32_t kSpace = FourCC("CoSp"), kMatch = FourCC("CoMa"), kType = FourCC("SeTy"),
                   kRangeLock = FourCC("SeLR"), kSoftnessLock = FourCC("SeLS"),
                   kCommonSoftness = FourCC("SeSo"), kInvert = FourCC("SeIn"),
                   kAlphaOutput = FourCC("SeAl"), kAroundButton = FourCC("SeSb"),
                   kWidth = FourCC("SeWi"), kFullButton = FourCC("SeFb");
constexpr uint32_t kCorrection[4] = {FourCC("CoRe"), FourCC("CoGr"), FourCC("CoBl"),
                                     FourCC("CoAl")};
constexpr uint32_t kSourceColour[4] = {FourCC("CoSR"), FourCC("CoSG"), FourCC("CoSB"),
                                       FourCC("CoSA")};
constexpr uint32_t kDestinationColour[4] = {FourCC("CoDR"), FourCC("CoDG"), FourCC("CoDB"),
                                            FourCC("CoDA")};
// Per channel of the chosen space: low and high end of the free range, range, softness.
constexpr uint32_t kLow[3] = {FourCC("SeRL"), FourCC("SeGL"), FourCC("SeBL")};
constexpr uint32_t kHigh[3] = {FourCC("SeRH"), FourCC("SeGH"), FourCC("SeBH")};
constexpr uint32_t kRange[3] = {FourCC("SeRR"), FourCC("SeGR"), FourCC("SeBR")};
constexpr uint32_t kSoftness[3] = {FourCC("SeRS"), FourCC("SeGS"), FourCC("SeBS")};
constexpr const char* kChannelLabels[3][3] = {{"Red low", "Red range", "Red softness"},
                                              {"Green low", "Green range", "Green Softness"},
                                              {"Blue low", "Blue range", "Blue softness"}};

class OW_ReplaceColor : public fw::ImageTool<OW_ReplaceColor, Params> {
 public:
  OW_ReplaceColor(Registry* registry, CArchive* archive, TagList* tags)
      : ImageTool(registry, archive, tags, kIdentity) {
    AddControlPage("Correction", TAG_DONE);
    m_space = fw::SpaceChoice(*this, "Color space", kSpace).Default(0.0).Reacts();
    m_channels = fw::DeclareChannelBoxes(*this);
    // Only the first correction is unlimited; the others stop at 1.
    m_correction[0] =
        fw::Slider(*this, "Red Correction", kCorrection[0]).Default(0.0).Shown(-1.0, 1.0);
    const char* corrections[4] = {nullptr, "Green Correction", "Blue Correction",
                                  "Alpha Correction"};
    for (int i = 1; i < 4; ++i)
      m_correction[i] = fw::Slider(*this, corrections[i], kCorrection[i])
                            .Default(0.0)
                            .Shown(-1.0, {})
                            .Limit({}, 1.0);
    m_match = fw::Button(*this, "Match source to destination", kMatch).Reacts();
    const double white[4] = {1.0, 1.0, 1.0, 1.0};
    m_sourceColour = fw::DeclareColourGroup(*this, kSourceColour, "Source Color", 1, white, true);
    m_destinationColour =
        fw::DeclareColourGroup(*this, kDestinationColour, "Destination Color", 2, white, true);

    AddControlPage("Selection", TAG_DONE);
    m_type = fw::Choice(*this, "Type", kType, {"Around source color", "Free range"})
                 .Default(0.0)
                 .Reacts();
    m_rangeLock =
        fw::CheckBox(*this, "Lock range for all channels", kRangeLock).Default(1.0).Reacts();
    m_softnessLock =
        fw::CheckBox(*this, "Lock softness for all channels", kSoftnessLock).Default(1.0).Reacts();
    for (int i = 0; i < 3; ++i) {
      const long group = 10 + i;
      m_low[i] = fw::RangeEnd(*this, kChannelLabels[i][0], kLow[i])
                     .Default(0.0)
                     .Shown(0.0, 1.0)
                     .Member(group, 0);
      m_high[i] =
          fw::RangeEnd(*this, "high", kHigh[i]).Default(1.0).Shown(0.0, 1.0).Member(group, 1);
      m_range[i] = fw::Slider(*this, kChannelLabels[i][1], kRange[i]).Default(0.1).Shown(0.0, 1.0);
      m_softness[i] = fw::Slider(*this, kChannelLabels[i][2], kSoftness[i])
                          .Default(0.1)
                          .Shown(0.0, {})
                          .Limit({}, 0.5);
    }
    m_commonSoftness =
        fw::Slider(*this, "Softness", kCommonSoftness).Default(0.1).Shown(0.0, {}).Limit({}, 0.5);
    m_invert = fw::CheckBox(*this, "Invert selection", kInvert).Default(0.0);
    m_alphaOutput =
        fw::Choice(*this, "Alpha output", kAlphaOutput, {"Processed alpha", "Selection"})
            .Default(0.0);
    m_aroundButton = fw::Button(*this, "Set selection around source color", kAroundButton).Reacts();
    m_width = fw::Slider(*this, "Selection width on setting with button above", kWidth)
                  .Default(0.1)
                  .Shown(0.0, 1.0)
                  .Limit({}, 0.5)
                  .Reacts();
    m_fullButton = fw::Button(*this, "Set selection to full range", kFullButton).Reacts();
    EndDeclarations(archive);

    m_rangeGroup = {m_rangeLock,
                    {{m_range[0], "Range", m_captions[kRangeCaption]}},
                    {m_range[1], m_range[2]},
                    {}};
    m_softnessGroup = {
        m_softnessLock, {}, {m_softness[0], m_softness[1], m_softness[2]}, {m_commonSoftness}};
    fw::SelectSpace(m_chosenSpace, CS_RGB);
    WriteCaptions();
    // Every input is declared shown; bring the panel into the state its start values ask for
    // (around the source colour, ranges and softness locked), as a change of each would.
    ShowType();
    m_softnessGroup.Apply(true);
  }

  // A render also keeps the space and the two colours as it read them, for the buttons; a
  // request without an image reads nothing, so they stay as they were.
  Params ReadParams(Request* request) {
    Params p;
    if (!fw::ReadImage(m_image, request)) return p;
    fw::SelectSpace(m_chosenSpace, fw::SpaceCode(fw::ReadFinite(m_space, request)));
    p.space = m_chosenSpace.code;
    p.cyclicHue = m_chosenSpace.cyclic[0];
    p.channels = fw::ReadChannelFlags(m_channels, request);
    m_sourceValue = fw::ReadFiniteColour(m_sourceColour, request);
    m_destinationValue = fw::ReadFiniteColour(m_destinationColour, request);
    Pixel source = m_sourceValue, destination = m_destinationValue;
    fw::ConvertColours(m_chosenSpace, this, source, destination);
    const int32_t centre[3] = {source.Red, source.Green, source.Blue};

    // The three switches are compared with 0 as read, not truncated.
    const bool freeRange = fw::ReadFinite(m_type, request) != 0.0;
    const bool rangeLocked = fw::ReadFinite(m_rangeLock, request) != 0.0;
    const bool softnessLocked = fw::ReadFinite(m_softnessLock, request) != 0.0;
    const float range0 = fw::ReadFiniteFloat(m_range[0], request);
    const int64_t commonSoftness = UnitToChannel(fw::ReadFinite(m_commonSoftness, request));
    for (int i = 0; i < 3; ++i) {
      replace_color::ChannelSelection& c = p.select[i];
      if (freeRange) {
        c.low = UnitToChannel(fw::ReadFinite(m_low[i], request));
        c.high = UnitToChannel(fw::ReadFinite(m_high[i], request));
      } else {
        const float r = i == 0 || rangeLocked ? range0 : fw::ReadFiniteFloat(m_range[i], request);
        c.low = TruncToInt(double(centre[i]) - 65535.0 * r);
        c.high = TruncToInt(65535.0 * r + double(centre[i]));
      }
      c.softness =
          softnessLocked ? commonSoftness : UnitToChannel(fw::ReadFinite(m_softness[i], request));
      c.wrapLow = (c.low + c.high - 65535) / 2;
      c.wrapHigh = (c.low + c.high + 65535) / 2;
    }
    p.invert = fw::ReadInt(m_invert, request) != 0;
    p.selectionAlpha = fw::ReadInt(m_alphaOutput, request) != 0;
    for (int i = 0; i < 4; ++i) {
      const int32_t correction = UnitToChannel(fw::ReadFinite(m_correction[i], request));
      p.anyCorrection |= correction != 0;
      if (i == 3) break;
      const int32_t turn = correction % 65536;
      p.shift[i] = p.cyclicHue && i == 0 ? (turn < 0 ? turn + 65536 : turn)
                                         : std::clamp(correction, -65536, 65536);
    }
    if (IsIdentity(p)) return p;

    p.toSpace = hostkit::CSRowConversion(CS_RGB, p.space);
    p.fromSpace = hostkit::CSRowConversion(p.space, CS_RGB);

    replace_color::SetLaneBounds(p);
    const hostkit::Isa isa = hostkit::ChosenIsa();
    p.isa = hostkit::IsaSupported(isa) ? isa : hostkit::Isa::kScalar;
    if (replace_color::NeedsTables(p)) {
      p.steps.resize(size_t(3) * replace_color::kValues);
      DoMultiProcess(request, 3 * replace_color::kTableChunks,
                     [&](long chunk) { replace_color::FillSteps(p, int32_t(chunk)); });
    }
    return p;
  }

  bool IsIdentity(const Params& p) const {
    return (!p.channels.Any() || !p.anyCorrection) && !p.selectionAlpha;
  }

  fw::OwnedImage Render(Request* request, const Params& p, const Image& source) {
    // In RGB the selection and the mix meet pixel by pixel; in another space each row is
    // converted, selected, converted back and mixed in one go. Either way one pass over the
    // source writes every output pixel.
    fw::OwnedImage result(NewImage(IMG_Template, &source, TAG_DONE));
    RunPass(request, p.space == CS_RGB ? Pass::kFused : Pass::kInSpace, p, source, *result);
    return result;
  }

 private:
  void RunPass(Request* request, Pass pass, const Params& p, const Image& source, Image& out) {
    const auto row = replace_color::PassRows(pass, p, source, out);
    DoMultiProcess(request, out.Height(), [&](long y) { row(int32_t(y)); });
  }

 public:
  void NotifyChanged(Input* input, Parameter* value, double time) override {
    if (value) Changed(input, fw::FiniteValue(input, value), time);
    ImageTool::NotifyChanged(input, value, time);
  }

 private:
  void Changed(Input* input, double v, double time) {
    if (KeepChannel(m_sourceColour, input, v, m_sourceValue) ||
        KeepChannel(m_destinationColour, input, v, m_destinationValue))
      return;
    if (input == m_match || input == m_aroundButton || input == m_fullButton) {
      if (v == 0.0) return;
      Pixel source = m_sourceValue, destination = m_destinationValue;
      fw::ConvertColours(m_chosenSpace, this, source, destination);
      if (input == m_match) {
        Store(m_correction[0], (destination.Red - source.Red) / 65535.0, time);
        Store(m_correction[1], (destination.Green - source.Green) / 65535.0, time);
        Store(m_correction[2], (destination.Blue - source.Blue) / 65535.0, time);
      } else if (input == m_aroundButton) {
        const int32_t centre[3] = {source.Red, source.Green, source.Blue};
        for (int i = 0; i < 3; ++i) {
          Store(m_low[i], centre[i] / 65535.0 - double(m_selectionWidth), time);
          Store(m_high[i], centre[i] / 65535.0 + double(m_selectionWidth), time);
        }
      } else {
        for (int i = 0; i < 3; ++i) {
          Store(m_low[i], 0.0, time);
          Store(m_high[i], 1.0, time);
        }
        for (int i = 0; i < 3; ++i) Store(m_range[i], 1.0, time);
      }
      return;
    }
    if (input == m_type) {
      m_typeChoice = TruncToInt(v);
      return ShowType();
    }
    if (input == m_space) {
      fw::SelectSpace(m_chosenSpace, fw::SpaceCode(v));
      WriteCaptions();
      fw::RelabelChannels(m_chosenSpace.code, m_channels.red, m_channels.green, m_channels.blue);
      for (int i = 0; i < 3; ++i) {
        m_correction[i]->SetAttrs(INP_Option1, m_captions[kCorrectionCaption + i], TAG_DONE);
        m_low[i]->SetAttrs(INP_Option2, m_captions[kLowCaption + i], TAG_DONE);
        m_softness[i]->SetAttrs(INP_Option1, m_captions[kSoftnessCaption + i], TAG_DONE);
      }
      m_range[1]->SetAttrs(INP_Option1, m_captions[kRangeCaption + 1], TAG_DONE);
      m_range[2]->SetAttrs(INP_Option1, m_captions[kRangeCaption + 2], TAG_DONE);
      m_rangeGroup.Apply(m_rangeLockState != 0, m_typeChoice == 0);
      return;
    }
    if (input == m_width) {
      m_selectionWidth = float(v);
      return;
    }
    if (m_rangeGroup.Watches(input)) {
      m_rangeLockState = TruncToInt(v);
      m_rangeGroup.Apply(m_rangeLockState != 0, m_typeChoice == 0);
      return;
    }
    if (m_softnessGroup.Watches(input)) m_softnessGroup.Apply(TruncToInt(v) != 0);
  }

  // A colour channel the handler is given, kept for the buttons.
  static bool KeepChannel(const fw::ColourGroup& group, const Input* input, double v,
                          Pixel& colour) {
    const Input* const members[4] = {group.red, group.green, group.blue, group.alpha};
    int32_t* const channels[4] = {&colour.Red, &colour.Green, &colour.Blue, &colour.Alpha};
    for (int i = 0; i < 4; ++i)
      if (input == members[i]) {
        *channels[i] = UnitToChannel(v);
        return true;
      }
    return false;
  }

  // Around the source colour, ranges and the range lock are shown; with free range the range
  // controls and the button that sets them.
  void ShowType() {
    const long freeRange = m_typeChoice != 0 ? 1 : 0;
    for (int i = 0; i < 3; ++i) {
      m_low[i]->SetAttrs(INP_Visible, freeRange, TAG_DONE);
      m_high[i]->SetAttrs(INP_Visible, freeRange, TAG_DONE);
    }
    m_aroundButton->SetAttrs(INP_Visible, freeRange, TAG_DONE);
    m_width->SetAttrs(INP_Visible, freeRange, TAG_DONE);
    m_rangeLock->SetAttrs(INP_Visible, 1 - freeRange, TAG_DONE);
    m_range[0]->SetAttrs(INP_Visible, 1 - freeRange, TAG_DONE);
    m_rangeGroup.Apply(m_rangeLockState != 0, !freeRange);
  }

  void WriteCaptions() {
    for (int i = 0; i < 3; ++i) {
      // A copy outside the object, so that no caption buffer can be taken for the name.
      const std::string copy = m_chosenSpace.names[i];
      const char* name = copy.c_str();
      std::snprintf(m_captions[kCorrectionCaption + i], kCaptionSize, "%s correction", name);
      std::snprintf(m_captions[kLowCaption + i], kCaptionSize, "%s low", name);
      std::snprintf(m_captions[kRangeCaption + i], kCaptionSize, "%s range", name);
      std::snprintf(m_captions[kSoftnessCaption + i], kCaptionSize, "%s softness", name);
    }
  }

  // A value set by a button, stored at the handler's time as a change by hand would be.
  void Store(Input* input, double value, double time) {
    AutoNumber number(value);
    input->SetValue(&number, time, 0);
  }

  // The caption buffers, in groups of three channels.
  enum { kCorrectionCaption = 0, kLowCaption = 3, kRangeCaption = 6, kSoftnessCaption = 9 };
  static constexpr int kCaptionSize = 50;

  Input* m_space;
  fw::ChannelBoxes m_channels;
  Input* m_correction[4];
  Input* m_match;
  fw::ColourGroup m_sourceColour, m_destinationColour;
  Input* m_type;
  Input* m_rangeLock;
  Input* m_softnessLock;
  Input* m_low[3];
  Input* m_high[3];
  Input* m_range[3];
  Input* m_softness[3];
  Input* m_commonSoftness;
  Input* m_invert;
  Input* m_alphaOutput;
  Input* m_aroundButton;
  Input* m_width;
  Input* m_fullButton;
  fw::LockGroup m_rangeGroup, m_softnessGroup;

  // Kept between calls: the chosen space, the colours as last read or changed, the panel's
  // switches and the captions the panel shows.
  fw::ChannelState m_chosenSpace;
  Pixel m_sourceValue{65535, 65535, 65535, 65535};
  Pixel m_destinationValue{65535, 65535, 65535, 65535};
  int32_t m_rangeLockState = 1;
  int32_t m_typeChoice = 0;
  float m_selectionWidth = 0.1f;
  char m_captions[12][kCaptionSize] = {};
};

fw::ToolRegistration<OW_ReplaceColor> gRegistration(kIdentity);

}  // namespace
