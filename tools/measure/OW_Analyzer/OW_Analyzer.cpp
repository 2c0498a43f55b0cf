// Analyzer: the colour distribution of an image as a histogram image of its own size, one
// column per value bin, the red, green, blue and alpha bars drawn in their own channels so
// that overlapping bars mix to white. Only every n-th row is counted (docs/measure.md).
#include <algorithm>
#include <vector>

#include "framework/SourceTool.h"

namespace {

constexpr fw::ToolIdentity kIdentity{"OW_Analyzer",    "Analyzer", "Anl",
                                     "Image analysis", 0x802a003c, 30000};

constexpr uint32_t kWidth = FourCC("AnWi"), kHeight = FourCC("AnHe"), kType = FourCC("Type"),
                   kScale = FourCC("AnSc"), kFraction = FourCC("AnFr");

// The declared upper limit of "Width" and "Height"; connected values are held to 1..1000 too.
constexpr int32_t kMaxSide = 1000;
// The double nearest 1 / 65535.
constexpr double kUnit = 0.000015259021896696422;
constexpr int kChannels = 4;  // in stored order: blue, green, red, alpha

struct Params {
  const Image* source = nullptr;
  int32_t bins = 1;       // W: one per output column
  int32_t rowStep = 1;    // F: every F-th source row is counted
  double binScale = 0.0;  // W / 65535
  double barScale = 0.0;  // rows of bar per counted pixel
  int32_t sampledRows = 0;
};

// The bin of every channel value, bin = trunc(value × W / 65535) held to W − 1, made once per
// request so that counting a pixel is four look-ups.
using BinTable = std::vector<uint16_t>;

// The counts of the rows one block of the counting pass covers, in 32-bit counters (no block
// holds more than an image's 2^28 pixels), two sets that alternate pixel by pixel so that a run
// of equal values does not wait on one counter.
class BlockCounts {
 public:
  explicit BlockCounts(int32_t bins) : m_bins(bins), m_counts(size_t(2 * kChannels) * bins) {}

  void CountRow(const uint16_t* row, int32_t width, const BinTable& binOf) {
    const size_t bins = size_t(m_bins);
    uint32_t* even[kChannels];
    uint32_t* odd[kChannels];
    for (int c = 0; c < kChannels; ++c) {
      even[c] = m_counts.data() + size_t(c) * bins;
      odd[c] = even[c] + size_t(kChannels) * bins;
    }
    const uint16_t* bin = binOf.data();
    const uint16_t* end = row + size_t(width) * Image::PixelStep();
    for (; end - row >= 2 * Image::PixelStep(); row += 2 * Image::PixelStep()) {
      for (int c = 0; c < kChannels; ++c) ++even[c][bin[row[c]]];
      for (int c = 0; c < kChannels; ++c) ++odd[c][bin[row[Image::PixelStep() + c]]];
    }
    if (row < end)
      for (int c = 0; c < kChannels; ++c) ++even[c][bin[row[c]]];
  }

  void AddTo(std::vector<int64_t>& totals) const {
    const size_t half = size_t(kChannels) * m_bins;
    for (size_t i = 0; i < half; ++i) totals[i] += int64_t(m_counts[i]) + m_counts[half + i];
  }

 private:
  int32_t m_bins;
  std::vector<uint32_t> m_counts;
};

class OW_Analyzer : public fw::SourceTool<OW_Analyzer, Params> {
 public:
  static constexpr bool kFollowsFields = false;

  OW_Analyzer(Registry* registry, CArchive* archive, TagList* tags)
      : SourceTool(registry, archive, tags, kIdentity) {
    AddControlPage("Image");
    m_width = Side("Width", kWidth);
    m_height = Side("Height", kHeight);
    AddControlPage("Type");
    // The one item, the histogram, is all there is: the input is declared, never read.
    static_cast<Input*>(fw::Choice(*this, "Type", kType, {"Histogram"}).Default(0.0));
    m_scale =
        fw::Slider(*this, "Vertical scale", kScale).Default(1.0).Shown(0.0, {}).Limit({}, 2.0);
    m_fraction = fw::Slider(*this, "Sample fraction (one out of ...)", kFraction)
                     .Default(10.0)
                     .Shown(1.0, {})
                     .Limit({}, 50.0)
                     .Integer();
    m_image = fw::ImageInput(*this, "Image", ID_Image1);
    EndDeclarations(archive);
  }

  // The histogram has its own size, square pixels, and no proxy or field form; without a
  // source image there is no histogram.
  fw::OwnedImage MakeFrame(Request* request) {
    if (!fw::ReadImage(m_image, request)) return nullptr;
    return fw::OwnedImage(NewImage(IMG_Owner, OwnerRef, IMG_Width, ReadSide(m_width, request),
                                   IMG_Height, ReadSide(m_height, request), IMG_Channel, 2,
                                   IMG_Channel, 1, IMG_Channel, 0, IMG_Channel, 3, IMG_XAspect, 1.0,
                                   IMG_YAspect, 1.0, TAG_DONE));
  }

  Params ReadParams(Request* request, const Image& frame) const {
    Params p;
    p.source = fw::ReadImage(m_image, request);
    p.bins = frame.Width();
    // A fraction below 1 counts every row, as 1 does.
    p.rowStep = std::max(fw::ReadInt(m_fraction, request), 1);
    p.binScale = p.bins * kUnit;
    const double pixels = double(p.source->Width()) * double(p.source->Height());
    // An image without pixels has nothing to show: no bar rises.
    p.barScale = pixels > 0.0 ? double(frame.Height()) * double(p.rowStep) * 100.0 *
                                    fw::ReadFinite(m_scale, request) / pixels
                              : 0.0;
    p.sampledRows = p.source->Height() / p.rowStep;
    return p;
  }

  // Counting in blocks of rows, each with counts of its own, added up after the pass: exact on
  // any number of threads, with no shared counter touched per pixel.
  void Render(Request* request, const Params& p, Image& frame) {
    constexpr long kTableChunks = 16, kTableChunk = 65536 / kTableChunks;
    BinTable binOf(65536);
    const int32_t last = p.bins - 1;
    DoMultiProcess(request, kTableChunks, [&](long chunk) {
      for (long v = chunk * kTableChunk; v < (chunk + 1) * kTableChunk; ++v)
        // At most 65535 × 1000 / 65535: the conversion is always in range.
        binOf[size_t(v)] = uint16_t(std::min(int32_t(double(v) * p.binScale), last));
    });
    const long blocks = std::min<long>(p.sampledRows, 2L * hostkit::ThreadCount());
    std::vector<BlockCounts> counts(size_t(blocks), BlockCounts(p.bins));
    const Image& source = *p.source;
    DoMultiProcess(request, blocks, [&](long block) {
      const long first = block * p.sampledRows / blocks, end = (block + 1) * p.sampledRows / blocks;
      for (long a = first; a < end; ++a)
        counts[size_t(block)].CountRow(source.Row(int32_t(a * p.rowStep)), source.Width(), binOf);
    });
    std::vector<int64_t> totals(size_t(kChannels) * p.bins, 0);
    for (const BlockCounts& block : counts) block.AddTo(totals);

    // A bar's top row: rows below it light up; the top is truncated toward zero as a 64-bit
    // value (huge products are held to the 64-bit range).
    std::vector<int64_t> tops(totals.size());
    const double height = frame.Height();
    for (size_t i = 0; i < totals.size(); ++i)
      tops[i] = TruncToLong(height - p.barScale * double(totals[i]));
    DoMultiProcess(request, frame.Height(), [&](long y) { DrawRow(tops, p.bins, frame, y); });
  }

 private:
  Input* Side(const char* label, uint32_t id) {
    return fw::Slider(*this, label, id)
        .Default(256.0)
        .Shown(2.0, {})
        .Limit({}, double(kMaxSide))
        .Integer();
  }

  // Below 1 the histogram keeps one column or row (an image has at least one pixel).
  static int32_t ReadSide(Input* input, Request* request) {
    return std::clamp(fw::ReadInt(input, request), 1, kMaxSide);
  }

  static void DrawRow(const std::vector<int64_t>& tops, int32_t bins, Image& frame, long y) {
    uint16_t* out = frame.OverwriteRow(int32_t(y));
    for (int32_t x = 0; x < bins; ++x)
      for (int c = 0; c < kChannels; ++c)
        out[size_t(x) * Image::PixelStep() + size_t(c)] =
            y > tops[size_t(c) * size_t(bins) + size_t(x)] ? 65535 : 0;
  }

  Input* m_width;
  Input* m_height;
  Input* m_scale;
  Input* m_fraction;
  Input* m_image;
};

fw::ToolRegistration<OW_Analyzer> gRegistration(kIdentity, fw::kRegSource);

}  // namespace
