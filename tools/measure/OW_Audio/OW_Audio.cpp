// Audio: a wave file lined up with the flow's time line by a frame rate and a delay, giving a
// loudness number ("Volume": average or peak of a window of samples, clipped and mapped) and
// an image of the waveform near the current time (docs/measure.md). A source tool: the frame
// comes from the base's size, proxy and field settings.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "WaveFile.h"
#include "framework/SourceTool.h"

namespace {

constexpr fw::ToolIdentity kIdentity{"OW_Audio", "Audio", "Aud", "Audio import",
                                     0x802a005a, 14000,   1};

constexpr uint32_t kFile = FourCC("FiNa"), kDelay = FourCC("FiDe"), kRate = FourCC("FiFS"),
                   kCache = FourCC("FiCa"), kReload = FourCC("FiRe");
constexpr uint32_t kType = FourCC("ViTy"), kLeftPosition = FourCC("LiLP"),
                   kRightPosition = FourCC("LiRP"), kHorizontal = FourCC("ViHS"),
                   kVertical = FourCC("ViVS");
constexpr uint32_t kLeftColour[4] = {FourCC("ViLR"), FourCC("ViLG"), FourCC("ViLB"),
                                     FourCC("ViLA")};
constexpr uint32_t kRightColour[4] = {FourCC("ViRR"), FourCC("ViRG"), FourCC("ViRB"),
                                      FourCC("ViRA")};
constexpr uint32_t kMode = FourCC("NuMo"), kChannel = FourCC("NuCh"), kSpread = FourCC("NuSS"),
                   kClipLow = FourCC("NuCL"), kClipHigh = FourCC("NuCH"),
                   kOutputLow = FourCC("NuOL"), kOutputHigh = FourCC("NuOH"),
                   kShowValue = FourCC("NuVi");

enum Visual : int32_t { kNoVisual = 0, kDots = 1, kSpectrum = 2 };
enum Mode : int32_t { kAverage = 1, kPeak = 2 };
enum Channel : int32_t { kBoth = 0, kLeft = 1, kRight = 2 };

// Columns whose value windows one chunk of the value trace takes.
constexpr int32_t kTraceColumns = 16;

// Everything one request reads, fixed before any sample is touched.
struct Params {
  std::string file;
  double time = 0;
  double frameRate = 25, delay = 0;
  bool cache = true;
  int32_t visual = kSpectrum;
  double leftX = 0.5, leftY = 0.25, rightX = 0.5, rightY = 0.75;
  uint64_t leftColour = 0, rightColour = 0;  // as stored pixels
  double horizontalScale = 1, verticalScale = 0.5;
  int32_t mode = kAverage, channel = kBoth;
  double spread = 1;
  double clipLow = 0, clipHigh = 1, outputLow = 0, outputHigh = 1;
  bool showValue = false;
};

// What each column of the image shows, one entry a column: the rows of the left and the right
// trace (the first, and how many from there: 0 for none) and the row of the value trace (-1
// for none). Later marks cover earlier ones: the right trace the left, the value trace both.
struct ColumnMarks {
  explicit ColumnMarks(int32_t width)
      : leftFrom(size_t(width)),
        leftRows(size_t(width)),
        rightFrom(size_t(width)),
        rightRows(size_t(width)),
        valueRow(size_t(width), -1) {}
  std::vector<int32_t> leftFrom, leftRows, rightFrom, rightRows, valueRow;
};

// A colour as a stored pixel, clamped as a pixel write clamps it.
uint64_t StoredPixel(const Pixel& colour) {
  uint16_t stored[4];
  Image::WritePixel(stored, colour);
  uint64_t bits;
  std::memcpy(&bits, stored, sizeof bits);
  return bits;
}

class OW_Audio : public fw::SourceTool<OW_Audio, Params> {
 public:
  OW_Audio(Registry* registry, CArchive* archive, TagList* tags)
      : SourceTool(registry, archive, tags, kIdentity) {
    AddControlPage("File");
    m_file =
        fw::FileName(*this, "Filename", kFile).String(INP_Option0, "Audio (*.wav)|*.wav").Reacts();
    m_delay = fw::Slider(*this, "Delay (in frames)", kDelay).Default(0).Shown(0, {}).Limit({}, 100);
    m_rate =
        fw::Slider(*this, "Frames per second", kRate).Default(25).Shown(0.000001, {}).Limit({}, 30);
    m_cache = fw::CheckBox(*this, "Cache file in memory", kCache).Default(1).Reacts();
    m_reload = fw::Button(*this, "Reload file now", kReload).Reacts();

    AddControlPage("Visual output");
    m_type = fw::Choice(*this, "Type", kType, {"None", "Dots", "Spectrum"}).Default(2);
    m_leftPosition =
        fw::Point(*this, "Position Left", kLeftPosition).View(VIEW_CrossHair).Default(0.5, 0.25);
    m_leftColour = fw::DeclareColourGroup(*this, kLeftColour, "Color Left", 1, {1, 0, 0, 1});
    m_rightPosition =
        fw::Point(*this, "Position Right", kRightPosition).View(VIEW_CrossHair).Default(0.5, 0.75);
    m_rightColour = fw::DeclareColourGroup(*this, kRightColour, "Color Right", 2, {0, 0, 1, 1});
    m_horizontal = fw::Slider(*this, "Horizontal scale", kHorizontal)
                       .Default(1)
                       .Shown(0.00001, {})
                       .Limit({}, 50);
    m_vertical =
        fw::Slider(*this, "Vertical scale", kVertical).Default(0.5).Shown(0, {}).Limit({}, 2);

    AddControlPage("Numeric output");
    m_mode = fw::Choice(*this, "Mode", kMode, {"None", "Average", "Peak"}).Default(1);
    m_channel =
        fw::Choice(*this, "Use channel", kChannel, {"Average of both", "Left", "Right"}).Default(0);
    m_spread = fw::Slider(*this, "Sample spread", kSpread).Default(1).Shown(0, {}).Limit({}, 10);
    m_clipLow = fw::RangeEnd(*this, "Clip low", kClipLow).Default(0).Shown(0, 1).Member(10, 0);
    m_clipHigh = fw::RangeEnd(*this, "high", kClipHigh).Default(1).Shown(0, 1).Member(10, 1);
    m_outputLow = fw::Slider(*this, "Output low value", kOutputLow).Default(0).Limit(0, 1);
    m_outputHigh = fw::Slider(*this, "Output high value", kOutputHigh).Default(1).Limit(0, 1);
    m_showValue = fw::CheckBox(*this, "Show value in image", kShowValue).Default(0);
    EndDeclarations(archive);
    // The second output, after the image the source frame declares.
    m_volume = AddOutput("Volume", TYPE_Number, ID_Output2, TAG_DONE);
  }

  Params ReadParams(Request* request, const Image&) const {
    auto number = [request](Input* input) { return fw::ReadFinite(input, request); };
    Params p;
    if (Parameter* file = m_file->GetValue(request, 0); file && file->DataType() == TYPE_Text)
      p.file = static_cast<Text*>(file)->Value();
    p.time = request->Time;
    p.frameRate = number(m_rate);
    p.cache = number(m_cache) > 0.5;
    p.delay = number(m_delay);
    p.visual = TruncHalfUp(number(m_type));
    ReadPosition(m_leftPosition, request, p.leftX, p.leftY);
    ReadPosition(m_rightPosition, request, p.rightX, p.rightY);
    p.leftColour = StoredPixel(fw::ReadColour(m_leftColour, request));
    p.rightColour = StoredPixel(fw::ReadColour(m_rightColour, request));
    p.horizontalScale = number(m_horizontal);
    p.verticalScale = number(m_vertical);
    p.mode = TruncHalfUp(number(m_mode));
    p.channel = TruncHalfUp(number(m_channel));
    p.spread = number(m_spread);
    p.clipLow = number(m_clipLow);
    p.clipHigh = number(m_clipHigh);
    p.outputLow = number(m_outputLow);
    p.outputHigh = number(m_outputHigh);
    p.showValue = number(m_showValue) > 0.5;
    return p;
  }

  void Render(Request* request, const Params& p, Image& frame) {
    const int32_t width = frame.Width(), height = frame.Height();
    double volume = 0.0;
    m_clip.SetCurrentName(p.file);
    if (!m_clip.Load()) {
      // No file name is no sound; a file that does not load stops the render with its name.
      if (!m_clip.Failure().empty())
        throw std::runtime_error("input \"FiNa\" (Filename): \"" + p.file + "\" " +
                                 m_clip.Failure());
    } else {
      const double x = (p.time - p.delay) / p.frameRate;
      ColumnMarks marks(width);
      if (p.visual != kNoVisual) MarkWaveform(p, x, width, height, marks);
      volume = WindowValue(p, (p.time - p.delay - p.spread / 2.0) / p.frameRate,
                           (p.time - p.delay + p.spread / 2.0) / p.frameRate);
      if (p.showValue) MarkValueTrace(request, p, x, width, height, marks);
      if (!p.cache) m_clip.Release();
      if (p.visual != kNoVisual || p.showValue)
        DoMultiProcess(request, height, [&](long y) { Row(p, marks, width, frame, int32_t(y)); });
    }
    m_volume->Set(request, new Number(volume));
  }

  void NotifyChanged(Input* input, Parameter* value, double) override {
    if (!value) return;
    if (input == m_file || input == m_reload) {
      m_clip.Invalidate();
    } else if (input == m_cache) {
      m_clip.Invalidate();
      m_reload->SetAttrs(INP_Visible, fw::FiniteValue(input, value) > 0.5 ? 1 : 0, TAG_DONE);
    }
  }

 private:
  // A point coordinate that is not a number (a connection may deliver one) is the default's.
  static void ReadPosition(Input* input, Request* request, double& x, double& y) {
    const ::Point point = fw::ReadPoint(input, request);
    x = std::isfinite(point.X) ? point.X : input->DefaultX;
    y = std::isfinite(point.Y) ? point.Y : input->DefaultY;
  }

  // The horizontal place of column j: 0 at the first column, 1 at the last.
  static double ColumnPlace(int32_t j, int32_t width) {
    return width == 1 ? 0.0 : double(j) / double(width - 1);
  }

  // The rows a trace covers at a sample s: one dot, or a bar of half height 0.5 × scale × |s|
  // around the position, held to the image.
  static void MarkTrace(int32_t visual, double positionY, double scale, double s, int32_t height,
                        int32_t& from, int32_t& rows) {
    if (visual == kDots) {
      const int32_t row = TruncToInt(height * (positionY - 0.5 * scale * s));
      if (row >= 0 && row < height) {
        from = row;
        rows = 1;
      }
      return;
    }
    if (visual != kSpectrum) return;
    auto held = [height](double edge) {
      edge = std::min(edge, double(height));
      return edge > 0.0 ? TruncToInt(edge) : 0;
    };
    from = held(height * (positionY - 0.5 * scale * std::fabs(s)));
    rows = std::max(held(height * (positionY + 0.5 * scale * std::fabs(s))) - from, 0);
  }

  // Two sample frames a column: the left trace's and the right trace's, each at its own time.
  void MarkWaveform(const Params& p, double x, int32_t width, int32_t height,
                    ColumnMarks& marks) const {
    for (int32_t j = 0; j < width; ++j) {
      const double u = ColumnPlace(j, width);
      const wave::WaveFrame left =
          m_clip.SampleAtTime(x + p.horizontalScale * (u - p.leftX) / p.frameRate);
      const wave::WaveFrame right =
          m_clip.SampleAtTime(x + p.horizontalScale * (u - p.rightX) / p.frameRate);
      if (left.valid)
        MarkTrace(p.visual, p.leftY, p.verticalScale, left.left, height, marks.leftFrom[j],
                  marks.leftRows[j]);
      if (right.valid)
        MarkTrace(p.visual, p.rightY, p.verticalScale, right.right, height, marks.rightFrom[j],
                  marks.rightRows[j]);
    }
  }

  // The window statistic from a to b seconds, clipped and mapped (docs/measure.md). Indexes
  // outside the data are invalid frames and count for nothing, so only the frames the data has
  // are visited; a window with an end that has no index holds no frame.
  double WindowValue(const Params& p, double a, double b) const {
    const int64_t i0 = m_clip.IndexAtTime(a), i1 = m_clip.IndexAtTime(b);
    double left = 0.0, right = 0.0;
    int64_t n = 0;
    if (i0 != wave::kNoIndex && i1 != wave::kNoIndex) {
      if (p.mode == kAverage) {
        m_clip.ForEachFrame(i0, i1, [&](double l, double r) {
          left += std::fabs(l);
          right += std::fabs(r);
          ++n;
        });
      } else if (p.mode == kPeak) {
        m_clip.ForEachFrame(i0, i1, [&](double l, double r) {
          left = std::max(left, std::fabs(l));
          right = std::max(right, std::fabs(r));
          ++n;
        });
      }
    }
    if (p.mode == kAverage && n > 0) {
      left /= double(n);
      right /= double(n);
    }
    double v = p.channel == kBoth    ? (left + right) * 0.5
               : p.channel == kLeft  ? left
               : p.channel == kRight ? right
                                     : 0.0;
    v = std::max(v, p.clipLow);
    v = std::min(v, p.clipHigh);
    const double r = p.clipHigh > p.clipLow ? (v - p.clipLow) / (p.clipHigh - p.clipLow) : 0.0;
    return p.outputLow + r * (p.outputHigh - p.outputLow);
  }

  // One window a column, centred on the left trace's time there; output low lies on the last
  // row, output high on row 0. The columns are independent, so their windows run on the row
  // threads in chunks.
  void MarkValueTrace(Request* request, const Params& p, double x, int32_t width, int32_t height,
                      ColumnMarks& marks) {
    const double halfWindow = p.spread / (2.0 * p.frameRate);
    const double bottom = double(height - 1);
    DoMultiProcess(request, (width + kTraceColumns - 1) / kTraceColumns, [&](long chunk) {
      const int32_t end = std::min(width, int32_t(chunk + 1) * kTraceColumns);
      for (int32_t j = int32_t(chunk) * kTraceColumns; j < end; ++j) {
        const double b = x + p.horizontalScale * (ColumnPlace(j, width) - p.leftX) / p.frameRate;
        const double v = WindowValue(p, b - halfWindow, b + halfWindow);
        const int32_t row =
            p.outputHigh == p.outputLow
                ? height - 1
                : TruncToInt(bottom - bottom * (v - p.outputLow) / (p.outputHigh - p.outputLow));
        if (row >= 0 && row < height) marks.valueRow[size_t(j)] = row;
      }
    });
  }

  // One row: each pixel the colour of the last mark covering it, transparent black elsewhere.
  void Row(const Params& p, const ColumnMarks& marks, int32_t width, Image& frame,
           int32_t y) const {
    uint16_t* out = frame.OverwriteRow(y);
    const int32_t* leftFrom = marks.leftFrom.data();
    const int32_t* leftRows = marks.leftRows.data();
    const int32_t* rightFrom = marks.rightFrom.data();
    const int32_t* rightRows = marks.rightRows.data();
    const int32_t* valueRow = marks.valueRow.data();
    const uint64_t leftColour = p.leftColour, rightColour = p.rightColour;
    // Each mark as a mask of all ones where it covers the pixel, so the loop has no branch.
    for (int32_t j = 0; j < width; ++j) {
      // from <= y < from + rows, in one unsigned compare.
      const uint64_t onLeft = -uint64_t(uint32_t(y - leftFrom[j]) < uint32_t(leftRows[j]));
      const uint64_t onRight = -uint64_t(uint32_t(y - rightFrom[j]) < uint32_t(rightRows[j]));
      const uint64_t onValue = -uint64_t(y == valueRow[j]);
      uint64_t pixel = leftColour & onLeft;
      pixel = (pixel & ~onRight) | (rightColour & onRight);
      pixel |= onValue;  // white
      std::memcpy(out + size_t(j) * Image::PixelStep(), &pixel, sizeof pixel);
    }
  }

  wave::WaveClip m_clip;
  Input* m_file;
  Input* m_delay;
  Input* m_rate;
  Input* m_cache;
  Input* m_reload;
  Input* m_type;
  Input* m_leftPosition;
  fw::ColourGroup m_leftColour;
  Input* m_rightPosition;
  fw::ColourGroup m_rightColour;
  Input* m_horizontal;
  Input* m_vertical;
  Input* m_mode;
  Input* m_channel;
  Input* m_spread;
  Input* m_clipLow;
  Input* m_clipHigh;
  Input* m_outputLow;
  Input* m_outputHigh;
  Input* m_showValue;
  Output* m_volume;
};

fw::ToolRegistration<OW_Audio> gRegistration(kIdentity, fw::kRegFlag2A | fw::kRegFlag2B |
                                                            fw::kRegFlag2C | fw::kRegSource |
                                                            fw::kRegFlag22);

}  // namespace
