// Threshold: clips chosen channels at a threshold, with a soft band that can repeat its ramp
// (saw-tooth, or triangle with ping-pong). The value tested is one channel, the lightness or
// each channel for itself; threshold, softness and repeat are common or per channel.
#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/LockGroup.h"
#include "framework/Tool.h"

namespace {

constexpr fw::ToolIdentity kIdentity{
    "OW_Threshold", "Threshold", "Thr", "Clips the color in reference to the threshold.",
    0x802a000e,     28000};

// "Channel" items; any value outside 0..5 tests the lightness, as item 4 does.
enum TestedChannel : int32_t {
  kTestRed = 0,
  kTestGreen = 1,
  kTestBlue = 2,
  kTestAlpha = 3,
  kTestLuminance = 4,
  kTestEach = 5,
};

constexpr double kUnit = 1.0 / 65535.0;

// One output channel's clipping, with the parameters in single precision as the panel gives
// them and the ramp evaluated in double.
struct Ramp {
  float threshold = 0.5f, softness = 0.0f, half = 0.0f, repeat = 1.0f, end = 1.0f;
  int32_t pingPong = 1;
  int32_t invert = 0;
  // Channel values at or below `lowValue` give `lowResult`, at or above `highValue` give
  // `highResult`; only the values between are evaluated. Both follow from the same double
  // comparisons as the ramp itself, so the shortcut changes no result.
  int32_t lowValue = -1, highValue = 65536;
  int32_t lowResult = 0, highResult = 65535;

  double Unclipped(double x) const {
    const double t = threshold, h = half;
    double out;
    if (x <= t - h) {
      out = 0.0;
    } else if (x >= t + h) {
      out = end;
    } else {
      // Inside the band h > 0, hence softness > 0: no division by zero.
      const double m = double(repeat) * ((h + (x - t)) / double(softness));
      if (pingPong) {
        const double b = std::fmod(m, 2.0);
        out = b <= 1.0 ? b : 2.0 - b;
      } else {
        out = std::fmod(m, 1.0);
      }
    }
    return invert ? 1.0 - out : out;
  }
  int32_t Channel(double x) const { return TruncToInt(65535.0 * Unclipped(x)); }
  int32_t Channel(int32_t value) const {
    if (value <= lowValue) return lowResult;
    if (value >= highValue) return highResult;
    return Channel(double(value) * kUnit);
  }
  // Two ramps with the same inputs give the same table.
  bool SameAs(const Ramp& o) const {
    return threshold == o.threshold && softness == o.softness && repeat == o.repeat &&
           pingPong == o.pingPong && invert == o.invert;
  }

  void Prepare() {
    const double t = threshold, h = half;
    // x(v) = v / 65535 grows with v, so each edge test flips once over 0..65535.
    lowValue = LastBelow([&](int32_t v) { return double(v) * kUnit <= t - h; });
    highValue = LastBelow([&](int32_t v) { return !(double(v) * kUnit >= t + h); }) + 1;
    lowResult = lowValue >= 0 ? Channel(double(lowValue) * kUnit) : 0;
    // Above the band only the values that also pass the low test take the end value.
    const int32_t firstHigh = std::max(highValue, lowValue + 1);
    highResult = firstHigh <= 65535 ? Channel(double(firstHigh) * kUnit) : 0;
  }
  // The largest v in 0..65535 for which `holds` is true (-1 when none), `holds` being true
  // up to some point and false after it.
  template <typename F>
  static int32_t LastBelow(F holds) {
    int32_t lo = -1, hi = 65536;  // holds(lo) taken true, holds(hi) taken false
    while (hi - lo > 1) {
      const int32_t mid = lo + (hi - lo) / 2;
      if (holds(mid))
        lo = mid;
      else
        hi = mid;
    }
    return lo;
  }
};

// The end of the ramp above the band: whole positive repeats end at 1, repeat 0 at 0.
float EndValue(float repeat, int32_t pingPong) {
  if (pingPong) {
    const double b = std::fmod(double(repeat), 2.0);
    return float(b <= 1.0 ? b : 2.0 - b);
  }
  const double r = std::fmod(double(repeat), 1.0);
  return float(r == 0.0 && repeat > 0.0f ? 1.0 : r);
}

class OW_Threshold : public ThreadedOperator {
 public:
  OW_Threshold(Registry* registry, CArchive* archive, TagList* tags)
      : ThreadedOperator(registry, archive, tags) {
    fw::DeclareIdentityHeader(*this);
    m_channels = fw::DeclareChannelBoxes(*this);
    m_tested =
        AddInput("Channel", TYPE_Number, FourCC("ThCh"), INP_Control, long(CTRL_ComboBox), INP_Item,
                 "Red", INP_Item, "Green", INP_Item, "Blue", INP_Item, "Alpha", INP_Item,
                 "Luminance", INP_Item, "Each color its own", INP_Default, 4.0, TAG_DONE);
    m_invert = AddInput("Invert", TYPE_Number, FourCC("Inve"), INP_Control, long(CTRL_CheckBox),
                        INP_Default, 0.0, TAG_DONE);

    m_thresholdLock = LockBox("Lock threshold for all color channels", FourCC("ThLo"));
    const uint32_t thresholdIds[4] = {FourCC("ThRe"), FourCC("ThGr"), FourCC("ThBl"),
                                      FourCC("ThAl")};
    const char* thresholdNames[4] = {"Threshold", "Threshold Green", "Threshold Blue",
                                     "Threshold Alpha"};
    for (int i = 0; i < 4; ++i)
      m_threshold[i] = AddInput(thresholdNames[i], TYPE_Number, thresholdIds[i], INP_Control,
                                long(CTRL_Slider), INP_Default, 0.5, INP_LimitMin, 0.0,
                                INP_LimitMax, 1.0, INP_Visible, i == 0 ? 1 : 0, TAG_DONE);

    m_softnessLock = LockBox("Lock Softness for all color channels", FourCC("SoLo"));
    const uint32_t softnessIds[4] = {FourCC("SoRe"), FourCC("SoGr"), FourCC("SoBl"),
                                     FourCC("SoAl")};
    const char* softnessNames[4] = {"Softness", "Softness Green", "Softness Blue",
                                    "Softness Alpha"};
    for (int i = 0; i < 4; ++i)
      m_softness[i] = AddInput(softnessNames[i], TYPE_Number, softnessIds[i], INP_Control,
                               long(CTRL_Slider), INP_Default, 0.0, INP_ShownMin, 0.0, INP_LimitMax,
                               1.0, INP_Visible, i == 0 ? 1 : 0, TAG_DONE);

    m_repeatLock = LockBox("Lock Repeat for all color channels", FourCC("ReLo"));
    const uint32_t repeatIds[4] = {FourCC("ReRe"), FourCC("ReGr"), FourCC("ReBl"), FourCC("ReAl")};
    const uint32_t pingPongIds[4] = {FourCC("RePR"), FourCC("RePG"), FourCC("RePB"),
                                     FourCC("RePA")};
    const char* repeatNames[4] = {"Repeat", "Repeat Green", "Repeat Blue", "Repeat Alpha"};
    const char* pingPongNames[4] = {"Ping-pong", "Ping-pong Green", "Ping-pong Blue",
                                    "Ping-pong Alpha"};
    for (int i = 0; i < 4; ++i) {
      m_repeat[i] = AddInput(repeatNames[i], TYPE_Number, repeatIds[i], INP_Control,
                             long(CTRL_Slider), INP_Default, 1.0, INP_ShownMin, 0.0, INP_LimitMax,
                             5.0, INP_Visible, i == 0 ? 1 : 0, TAG_DONE);
      m_pingPong[i] =
          AddInput(pingPongNames[i], TYPE_Number, pingPongIds[i], INP_Control, long(CTRL_CheckBox),
                   INP_Default, 1.0, INP_Visible, i == 0 ? 1 : 0, TAG_DONE);
    }

    m_image = AddInput("Image", TYPE_Image, ID_Image1, INP_MainImage, -1, TAG_DONE);
    m_output = AddOutput("Image", TYPE_Image, ID_Output1, TAG_DONE);

    m_thresholdGroup = {m_thresholdLock,
                        {{m_threshold[0], "Threshold", "Threshold Red"}},
                        {m_threshold[1], m_threshold[2], m_threshold[3]},
                        {}};
    m_softnessGroup = {m_softnessLock,
                       {{m_softness[0], "Softness", "Softness Red"}},
                       {m_softness[1], m_softness[2], m_softness[3]},
                       {}};
    m_repeatGroup = {
        m_repeatLock,
        {{m_repeat[0], "Repeat", "Repeat Red"}, {m_pingPong[0], "Ping-pong", "Ping-pong Red"}},
        {m_repeat[1], m_repeat[2], m_repeat[3], m_pingPong[1], m_pingPong[2], m_pingPong[3]},
        {}};
    fw::ReadTrailer(archive);
  }

  void Process(Request* request) override {
    m_flags = fw::ReadChannelFlags(m_channels, request);
    m_choice = TruncHalfUp(fw::ReadFinite(m_tested, request));

    const bool lockThreshold = TruncToInt(fw::ReadFinite(m_thresholdLock, request)) != 0;
    const bool lockSoftness = TruncToInt(fw::ReadFinite(m_softnessLock, request)) != 0;
    const bool lockRepeat = TruncToInt(fw::ReadFinite(m_repeatLock, request)) != 0;
    const int32_t invert = TruncToInt(fw::ReadFinite(m_invert, request));
    for (int i = 0; i < 4; ++i) {
      Ramp& ramp = m_ramps[i];
      ramp.threshold = float(fw::ReadFinite(m_threshold[lockThreshold ? 0 : i], request));
      ramp.softness = float(fw::ReadFinite(m_softness[lockSoftness ? 0 : i], request));
      ramp.half = 0.5f * ramp.softness;
      ramp.repeat = float(fw::ReadFinite(m_repeat[lockRepeat ? 0 : i], request));
      ramp.pingPong = TruncToInt(fw::ReadFinite(m_pingPong[lockRepeat ? 0 : i], request));
      ramp.end = EndValue(ramp.repeat, ramp.pingPong);
      ramp.invert = invert;
      ramp.Prepare();
    }

    m_source = fw::ReadImage(m_image, request);
    if (!m_source) return;
    if (!m_flags.Any()) {
      m_output->Set(request, m_source->CopyOfImage());
      return;
    }
    // The tested values are channel values, so each output channel is one table of 65536
    // results; channels with the same ramp share theirs. The tables live for this request.
    int32_t tableCount = 0;
    int32_t tableOf[4];
    for (int i = 0; i < 4; ++i) {
      tableOf[i] = tableCount;
      for (int j = 0; j < i; ++j)
        if (m_ramps[j].SameAs(m_ramps[i])) {
          tableOf[i] = tableOf[j];
          break;
        }
      if (tableOf[i] == tableCount) m_tableRamp[tableCount++] = i;
    }
    std::vector<uint16_t> tables(size_t(tableCount) * kTableSize);
    for (int i = 0; i < 4; ++i) m_table[i] = tables.data() + size_t(tableOf[i]) * kTableSize;
    m_tableStore = tables.data();
    m_pass = kBuildTables;
    DoMultiProcess(request, tableCount * kTableChunks);

    m_result = NewImage(IMG_Template, m_source, TAG_DONE);
    m_pass = kRows;
    DoMultiProcess(request, m_source->Height());
    m_tableStore = nullptr;
    std::fill(std::begin(m_table), std::end(m_table), nullptr);
    m_output->Set(request, m_result);
  }

  void ProcessChunk(Request*, long index) override {
    if (m_pass == kBuildTables) return FillTable(int32_t(index));
    switch (m_choice) {
      case kTestRed:
        return Row<kTestRed>(int32_t(index));
      case kTestGreen:
        return Row<kTestGreen>(int32_t(index));
      case kTestBlue:
        return Row<kTestBlue>(int32_t(index));
      case kTestAlpha:
        return Row<kTestAlpha>(int32_t(index));
      case kTestEach:
        return Row<kTestEach>(int32_t(index));
      default:
        return Row<kTestLuminance>(int32_t(index));
    }
  }

  // One block of one table: the clipped result for each channel value. The write would clamp
  // the result to 0..65535, so the table holds it clamped.
  void FillTable(int32_t chunk) {
    const int32_t table = chunk / kTableChunks, block = chunk % kTableChunks;
    const Ramp& ramp = m_ramps[m_tableRamp[table]];
    uint16_t* out = m_tableStore + size_t(table) * kTableSize;
    const int32_t begin = block * (kTableSize / kTableChunks);
    const int32_t end = begin + kTableSize / kTableChunks;
    for (int32_t v = begin; v < end; ++v) out[v] = Image::ClampChannel(ramp.Channel(v));
  }

  template <TestedChannel kTested>
  void Row(int32_t y) {
    const uint16_t* in = m_source->Row(y);
    uint16_t* out = m_result->OverwriteRow(y);  // every pixel is written
    const fw::ChannelFlags flags = m_flags;
    const uint16_t *red = m_table[0], *green = m_table[1], *blue = m_table[2], *alpha = m_table[3];
    Pixel p;
    for (int32_t x = 0, width = m_source->Width(); x < width; ++x) {
      Image::ReadPixel(in, p);
      int32_t tr, tg, tb, ta;
      if constexpr (kTested == kTestEach) {
        tr = p.Red, tg = p.Green, tb = p.Blue, ta = p.Alpha;
      } else {
        int32_t v;
        if constexpr (kTested == kTestRed)
          v = p.Red;
        else if constexpr (kTested == kTestGreen)
          v = p.Green;
        else if constexpr (kTested == kTestBlue)
          v = p.Blue;
        else if constexpr (kTested == kTestAlpha)
          v = p.Alpha;
        else
          v = (std::min({p.Red, p.Green, p.Blue}) + std::max({p.Red, p.Green, p.Blue})) / 2;
        tr = tg = tb = ta = v;
      }
      if (flags.red) p.Red = red[tr];
      if (flags.green) p.Green = green[tg];
      if (flags.blue) p.Blue = blue[tb];
      if (flags.alpha) p.Alpha = alpha[ta];
      Image::WritePixel(out, p);
      in += Image::PixelStep();
      out += Image::PixelStep();
    }
  }

  void NotifyChanged(Input* input, Parameter* value, double time) override {
    if (value) {
      for (const fw::LockGroup* group : {&m_thresholdGroup, &m_softnessGroup, &m_repeatGroup})
        if (group->Watches(input)) {
          group->Apply(fw::IsLocked(fw::FiniteValue(input, value)));
          break;
        }
    }
    ThreadedOperator::NotifyChanged(input, value, time);
  }

  uint32_t Save(CArchive* archive, TagList* tags) override {
    return fw::SaveTool<ThreadedOperator>(this, kIdentity.classId, archive, tags);
  }

 private:
  Input* LockBox(const char* label, uint32_t id) {
    return AddInput(label, TYPE_Number, id, INP_Control, long(CTRL_CheckBox), INP_Default, 1.0,
                    INP_Reacts, 1, INP_ReactsToo, 1, TAG_DONE);
  }

  fw::ChannelBoxes m_channels;
  Input* m_tested;
  Input* m_invert;
  Input* m_thresholdLock;
  Input* m_threshold[4];
  Input* m_softnessLock;
  Input* m_softness[4];
  Input* m_repeatLock;
  Input* m_repeat[4];
  Input* m_pingPong[4];
  Input* m_image;
  Output* m_output;
  fw::LockGroup m_thresholdGroup, m_softnessGroup, m_repeatGroup;

  Image* m_source = nullptr;
  Image* m_result = nullptr;
  fw::ChannelFlags m_flags;
  int32_t m_choice = kTestLuminance;
  Ramp m_ramps[4];
  enum Pass { kBuildTables, kRows } m_pass = kRows;
  static constexpr int32_t kTableSize = 65536, kTableChunks = 16;
  uint16_t* m_tableStore = nullptr;
  const uint16_t* m_table[4] = {};
  int32_t m_tableRamp[4] = {};
};

fw::ToolRegistration<OW_Threshold> gRegistration(kIdentity);

}  // namespace
