// Threshold: clips chosen channels at a threshold, with a soft band that can repeat its ramp
// (saw-tooth, or triangle with ping-pong). The value tested is one channel, the lightness or
// each channel for itself; threshold, softness and repeat are common or per channel. The ramp
// and the end value above the band are defined in docs/colour-tools.md.
#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/ImageTool.h"
#include "framework/LockGroup.h"

namespace {

constexpr fw::ToolIdentity kIdentity{
    "OW_Threshold", "Threshold", "Thr", "Clips the color in reference to the threshold.",
    0x802a000e,     28000};

constexpr uint32_t kChannel = FourCC("ThCh"), kInvert = FourCC("Inve");
// The lock boxes; then per group the common (red) control first, then green, blue, alpha.
constexpr uint32_t kThresholdLock = FourCC("ThLo"), kSoftnessLock = FourCC("SoLo"),
                   kRepeatLock = FourCC("ReLo");
constexpr uint32_t kThreshold[4] = {FourCC("ThRe"), FourCC("ThGr"), FourCC("ThBl"), FourCC("ThAl")};
constexpr uint32_t kSoftness[4] = {FourCC("SoRe"), FourCC("SoGr"), FourCC("SoBl"), FourCC("SoAl")};
constexpr uint32_t kRepeat[4] = {FourCC("ReRe"), FourCC("ReGr"), FourCC("ReBl"), FourCC("ReAl")};
constexpr uint32_t kPingPong[4] = {FourCC("RePR"), FourCC("RePG"), FourCC("RePB"), FourCC("RePA")};
constexpr const char* kThresholdLabels[4] = {"Threshold", "Threshold Green", "Threshold Blue",
                                             "Threshold Alpha"};
constexpr const char* kSoftnessLabels[4] = {"Softness", "Softness Green", "Softness Blue",
                                            "Softness Alpha"};
constexpr const char* kRepeatLabels[4] = {"Repeat", "Repeat Green", "Repeat Blue", "Repeat Alpha"};
constexpr const char* kPingPongLabels[4] = {"Ping-pong", "Ping-pong Green", "Ping-pong Blue",
                                            "Ping-pong Alpha"};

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
// Each output channel is looked up in a table of its result for every channel value, built
// on the row threads in blocks.
constexpr int32_t kTableSize = 65536, kTableChunks = 16;

// One output channel's clipping, with the parameters in single precision as the panel gives
// them and the ramp evaluated in double.
struct Ramp {
  float threshold = 0.5f, softness = 0.0f, half = 0.0f, repeat = 1.0f, end = 1.0f;
  int32_t pingPong = 1;
  int32_t invert = 0;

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
  // Two ramps with the same inputs give the same table.
  bool SameAs(const Ramp& other) const {
    return threshold == other.threshold && softness == other.softness && repeat == other.repeat &&
           pingPong == other.pingPong && invert == other.invert;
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

struct Params {
  fw::ChannelFlags channels;
  int32_t tested = kTestLuminance;
  Ramp ramps[4];
  // Channels with the same ramp share one table: `tableOf` is each channel's table,
  // `rampOf` the channel whose ramp fills each of the `tableCount` tables.
  int32_t tableCount = 0;
  int32_t tableOf[4] = {};
  int32_t rampOf[4] = {};
};

// The channel tables of one request, in one block.
struct Tables {
  std::vector<uint16_t> store;
  const uint16_t* channel[4] = {};
};

class OW_Threshold : public fw::ImageTool<OW_Threshold, Params> {
 public:
  OW_Threshold(Registry* registry, CArchive* archive, TagList* tags)
      : ImageTool(registry, archive, tags, kIdentity) {
    m_channels = fw::DeclareChannelBoxes(*this);
    m_tested = fw::Choice(*this, "Channel", kChannel,
                          {"Red", "Green", "Blue", "Alpha", "Luminance", "Each color its own"})
                   .Default(4.0);
    m_invert = fw::CheckBox(*this, "Invert", kInvert).Default(0.0);
    // The per-channel controls are declared hidden; the first of each kind stays shown.
    m_thresholdLock = fw::CheckBox(*this, "Lock threshold for all color channels", kThresholdLock)
                          .Default(1.0)
                          .Reacts();
    for (int i = 0; i < 4; ++i)
      m_threshold[i] = fw::Slider(*this, kThresholdLabels[i], kThreshold[i])
                           .Default(0.5)
                           .Limit(0.0, 1.0)
                           .Word(INP_Visible, i == 0 ? 1 : 0);
    m_softnessLock = fw::CheckBox(*this, "Lock Softness for all color channels", kSoftnessLock)
                         .Default(1.0)
                         .Reacts();
    for (int i = 0; i < 4; ++i)
      m_softness[i] = fw::Slider(*this, kSoftnessLabels[i], kSoftness[i])
                          .Default(0.0)
                          .Shown(0.0, {})
                          .Limit({}, 1.0)
                          .Word(INP_Visible, i == 0 ? 1 : 0);
    m_repeatLock = fw::CheckBox(*this, "Lock Repeat for all color channels", kRepeatLock)
                       .Default(1.0)
                       .Reacts();
    for (int i = 0; i < 4; ++i) {
      m_repeat[i] = fw::Slider(*this, kRepeatLabels[i], kRepeat[i])
                        .Default(1.0)
                        .Shown(0.0, {})
                        .Limit({}, 5.0)
                        .Word(INP_Visible, i == 0 ? 1 : 0);
      m_pingPong[i] = fw::CheckBox(*this, kPingPongLabels[i], kPingPong[i])
                          .Default(1.0)
                          .Word(INP_Visible, i == 0 ? 1 : 0);
    }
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
    EndDeclarations(archive);
  }

  // The rendering truncates the lock boxes (the panel switches at 0.5, see LockGroup).
  Params ReadParams(Request* request) const {
    Params p;
    p.channels = fw::ReadChannelFlags(m_channels, request);
    p.tested = TruncHalfUp(fw::ReadFinite(m_tested, request));
    const bool lockThreshold = fw::ReadInt(m_thresholdLock, request) != 0;
    const bool lockSoftness = fw::ReadInt(m_softnessLock, request) != 0;
    const bool lockRepeat = fw::ReadInt(m_repeatLock, request) != 0;
    const int32_t invert = fw::ReadInt(m_invert, request);
    for (int i = 0; i < 4; ++i) {
      Ramp& ramp = p.ramps[i];
      ramp.threshold = float(fw::ReadFinite(m_threshold[lockThreshold ? 0 : i], request));
      ramp.softness = float(fw::ReadFinite(m_softness[lockSoftness ? 0 : i], request));
      ramp.half = 0.5f * ramp.softness;
      ramp.repeat = float(fw::ReadFinite(m_repeat[lockRepeat ? 0 : i], request));
      ramp.pingPong = fw::ReadInt(m_pingPong[lockRepeat ? 0 : i], request);
      ramp.end = EndValue(ramp.repeat, ramp.pingPong);
      ramp.invert = invert;
    }
    for (int i = 0; i < 4; ++i) {
      p.tableOf[i] = p.tableCount;
      for (int j = 0; j < i; ++j)
        if (p.ramps[j].SameAs(p.ramps[i])) {
          p.tableOf[i] = p.tableOf[j];
          break;
        }
      if (p.tableOf[i] == p.tableCount) p.rampOf[p.tableCount++] = i;
    }
    return p;
  }

  bool IsIdentity(const Params& p) const { return !p.channels.Any(); }

  // Two passes: the tables, then the rows in the variant of the tested channel.
  fw::OwnedImage Render(Request* request, const Params& p, const Image& source) {
    Tables tables;
    tables.store.resize(size_t(p.tableCount) * kTableSize);
    DoMultiProcess(request, p.tableCount * kTableChunks,
                   [&](long chunk) { FillTable(p, tables.store.data(), int32_t(chunk)); });
    for (int i = 0; i < 4; ++i)
      tables.channel[i] = tables.store.data() + size_t(p.tableOf[i]) * kTableSize;

    fw::OwnedImage result(NewImage(IMG_Template, &source, TAG_DONE));
    Image& out = *result;
    const auto row = RowFor(p.tested);
    DoMultiProcess(request, source.Height(),
                   [&](long y) { row(p.channels, tables, source, out, int32_t(y)); });
    return result;
  }

  // One block of one table: the clipped result for each channel value. The write would clamp
  // the result to 0..65535, so the table holds it clamped.
  static void FillTable(const Params& p, uint16_t* store, int32_t chunk) {
    const int32_t table = chunk / kTableChunks, block = chunk % kTableChunks;
    const Ramp& ramp = p.ramps[p.rampOf[table]];
    uint16_t* out = store + size_t(table) * kTableSize;
    const int32_t begin = block * (kTableSize / kTableChunks);
    const int32_t end = begin + kTableSize / kTableChunks;
    for (int32_t v = begin; v < end; ++v)
      out[v] = Image::ClampChannel(ramp.Channel(double(v) * kUnit));
  }

  using RowFunction = void (*)(const fw::ChannelFlags&, const Tables&, const Image&, Image&,
                               int32_t);
  static RowFunction RowFor(int32_t tested) {
    constexpr RowFunction kRows[] = {&Row<kTestRed>,   &Row<kTestGreen>,     &Row<kTestBlue>,
                                     &Row<kTestAlpha>, &Row<kTestLuminance>, &Row<kTestEach>};
    return tested >= 0 && tested < int32_t(std::size(kRows)) ? kRows[tested] : &Row<kTestLuminance>;
  }

  template <TestedChannel kTested>
  static void Row(const fw::ChannelFlags& flags, const Tables& tables, const Image& source,
                  Image& result, int32_t y) {
    const uint16_t* in = source.Row(y);
    uint16_t* out = result.OverwriteRow(y);  // every pixel is written
    const uint16_t *red = tables.channel[0], *green = tables.channel[1], *blue = tables.channel[2],
                   *alpha = tables.channel[3];
    Pixel p;
    for (int32_t x = 0, width = source.Width(); x < width; ++x) {
      Image::ReadPixel(in, p);
      // The one tested value, unless each channel tests itself.
      const int32_t v =
          kTested == kTestRed     ? p.Red
          : kTested == kTestGreen ? p.Green
          : kTested == kTestBlue  ? p.Blue
          : kTested == kTestAlpha
              ? p.Alpha
              : (std::min({p.Red, p.Green, p.Blue}) + std::max({p.Red, p.Green, p.Blue})) / 2;
      constexpr bool kEach = kTested == kTestEach;
      if (flags.red) p.Red = red[kEach ? p.Red : v];
      if (flags.green) p.Green = green[kEach ? p.Green : v];
      if (flags.blue) p.Blue = blue[kEach ? p.Blue : v];
      if (flags.alpha) p.Alpha = alpha[kEach ? p.Alpha : v];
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
    ImageTool::NotifyChanged(input, value, time);
  }

 private:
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
  fw::LockGroup m_thresholdGroup, m_softnessGroup, m_repeatGroup;
};

fw::ToolRegistration<OW_Threshold> gRegistration(kIdentity);

}  // namespace
