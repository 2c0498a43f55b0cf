// Smear: a one-sided directional smear. Every output pixel is a weighted sum of itself and the
// pixels behind it along its row (or column); the weights follow a curve, or fall off in a
// straight line, and add up to Normalize (docs/distort.md, "Smear").
#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/ImageTool.h"

namespace {

constexpr fw::ToolIdentity kIdentity{"OW_Smear", "Smear", "Sme", "Smears the image horizontally",
                                     0x802a0015, 16000};

constexpr uint32_t kDirection = FourCC("SmDi"), kLength = FourCC("SmLe"),
                   kNormalize = FourCC("SmNo"), kShape = FourCC("Shap");

// The sliders' limits. A connection can deliver values beyond them; they are held here so that
// the tap count stays within about half the width and single precision is never overflowed.
// Below a Normalize of 0 every replaced channel is 0 whatever the value, so -5 loses nothing.
constexpr double kMaxLength = 0.5, kMaxNormalize = 5.0;

// The sums of eight pixels of a row, or of kGroupRows rows of a column band kBandPixels wide,
// are worked out together: 32 independent double lanes, each adding its taps in tap order.
// Narrow bands let the rows of a group share the elements they read.
constexpr int kGroupPixels = 8;
constexpr int kGroup = kGroupPixels * 4;
constexpr int kBandPixels = 2;
constexpr int kGroupRows = kGroupPixels / kBandPixels;
// A chunk of the vertical smear: the bands of 64 bytes of every row.
constexpr int kBlockPixels = 8;

// The tap loop is also built for AVX2 and chosen at load time where the processor has it: the
// same operations per lane on wider vectors (no fused multiply-add), so the bytes do not depend
// on the machine. ThreadSanitizer builds keep one version (its run-time is not ready when the
// loader picks a clone).
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
#define SMEAR_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define SMEAR_WIDE_VECTORS
#endif

struct Params {
  bool replace[4] = {};  // in Pixel order: blue, green, red, alpha
  bool vertical = false;
  float length = 0.0f;  // L
  float total = 1.0f;   // N
  std::span<const uint16_t> curve;
};

// sums[k] = sum over taps i of weight[i] × line[k + i × step], from 0 in tap order; each
// product is exact in double (a single-precision weight times a 16-bit value).
SMEAR_WIDE_VECTORS void SumTaps(const double* line, ptrdiff_t step, const float* weight,
                                int32_t taps, double* sums) {
  double acc[kGroup] = {};
  for (int32_t i = 0; i < taps; ++i) {
    const double w = double(weight[i]);
    const double* s = line + ptrdiff_t(i) * step;
    for (int k = 0; k < kGroup; ++k) acc[k] += w * s[k];
  }
  for (int k = 0; k < kGroup; ++k) sums[k] = acc[k];
}

// trunc(sum held to 0..65535); NaN cannot occur (the weights are finite) but would read 0.
inline uint16_t SumToChannel(double sum) {
  const double low = 0.0 < sum ? sum : 0.0;
  return uint16_t(int32_t(low < 65535.0 ? low : 65535.0));
}

// Replaced channels from the sums, the others from the source pixel.
inline void WritePixels(const double* sums, const uint16_t* source, uint16_t* out, int count,
                        const bool (&replace)[4]) {
  for (int p = 0; p < count; ++p)
    for (int c = 0; c < 4; ++c)
      out[p * 4 + c] = replace[c] ? SumToChannel(sums[p * 4 + c]) : source[p * 4 + c];
}

// Zeroed line buffers for the row threads: a chunk takes one and gives it back, so a request
// allocates at most one per thread taking part, and a row function never allocates.
class LinePool {
 public:
  explicit LinePool(size_t doubles) : m_doubles(doubles) {}
  std::unique_ptr<double[]> Take() {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (!m_free.empty()) {
        std::unique_ptr<double[]> line = std::move(m_free.back());
        m_free.pop_back();
        return line;
      }
    }
    return std::make_unique<double[]>(m_doubles);
  }
  void Give(std::unique_ptr<double[]> line) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_free.push_back(std::move(line));
  }

 private:
  size_t m_doubles;
  std::mutex m_mutex;
  std::vector<std::unique_ptr<double[]>> m_free;
};

class OW_Smear : public fw::ImageTool<OW_Smear, Params> {
 public:
  OW_Smear(Registry* registry, CArchive* archive, TagList* tags)
      : ImageTool(registry, archive, tags, kIdentity) {
    AddControlPage("Smear");
    m_channels = fw::DeclareChannelBoxes(*this);
    m_direction =
        fw::Choice(*this, "Direction", kDirection, {"Horizontal", "Vertical"}).Default(0.0);
    m_length = fw::Slider(*this, "Length", kLength).Default(0.1).Limit(-kMaxLength, kMaxLength);
    m_normalize =
        fw::Slider(*this, "Normalize", kNormalize).Default(1.0).Shown(0.0, {}).Limit({}, 5.0);
    AddControlPage("Shape");
    m_shape = fw::Curve(*this, "Shape", kShape)
                  .Shown(0.0, 255.0)
                  .Limit(0.0, 255.0)
                  .Word(INP_SplineKind, long(FourCC("LtBz")))
                  .Member(1, 0)
                  .Word(INP_Option1, 0xff8f00)
                  .Word(INP_Option2, 1);
    EndDeclarations(archive);
  }

  Params ReadParams(Request* request) const {
    const fw::ChannelFlags on = fw::ReadChannelFlags(m_channels, request);
    Params p;
    p.replace[0] = on.blue != 0;
    p.replace[1] = on.green != 0;
    p.replace[2] = on.red != 0;
    p.replace[3] = on.alpha != 0;
    p.vertical = TruncHalfUp(fw::ReadFinite(m_direction, request)) != 0;
    p.length = float(std::clamp(fw::ReadFinite(m_length, request), -kMaxLength, kMaxLength));
    p.total =
        float(std::clamp(fw::ReadFinite(m_normalize, request), -kMaxNormalize, kMaxNormalize));
    p.curve = fw::ReadCurve(m_shape, request);
    return p;
  }

  bool IsIdentity(const Params& p) const {
    return p.length == 0.0f || !(p.replace[0] || p.replace[1] || p.replace[2] || p.replace[3]);
  }

  fw::OwnedImage Render(Request* request, const Params& p, const Image& source) {
    const int32_t width = source.Width();
    // The trail is measured in image widths along either direction.
    const float trail = p.length * float(width);
    const int32_t taps = TruncToInt(std::ceil(std::fabs(trail) + 1.0f));
    const std::vector<float> weights = Weights(p, trail, taps);
    if (weights.empty()) return fw::OwnedImage(source.CopyOfImage());

    fw::OwnedImage result(NewImage(IMG_Template, &source, TAG_DONE));
    // A positive length smears from the left (from above): tap i reads i pixels back.
    const bool back = trail > 0.0f;
    if (p.vertical) {
      VerticalBands(request, p, weights, back, source, *result);
    } else {
      Rows(request, p, weights, back, source, *result);
    }
    return result;
  }

 private:
  // The weights as defined, scaled to add up to N; empty when they add up to 0 (a curve that is
  // 0 everywhere it is read), which leaves the image unchanged.
  static std::vector<float> Weights(const Params& p, float trail, int32_t taps) {
    std::vector<float> w(static_cast<size_t>(taps));
    const size_t count = p.curve.size();
    if (count != 0) {
      // Tap 0 reads the curve's last entry; later taps move towards its first.
      const double last = double(count - 1), step = last / double(taps);
      for (int32_t i = 0; i < taps; ++i) {
        const int32_t k = std::clamp(TruncToInt(last - double(i) * step), 0, int32_t(count - 1));
        w[size_t(i)] = float(p.curve[size_t(k)]) / float(count);
      }
    } else {
      const float start = std::fabs(trail) + 1.0f;
      for (int32_t i = 0; i < taps; ++i) w[size_t(i)] = start - float(i);
    }
    float sum = 0.0f;
    for (float v : w) sum += v;
    if (sum == 0.0f) return {};
    const float scale = 1.0f / sum;
    for (float& v : w) v = p.total * (v * scale);
    return w;
  }

  // Horizontal: each row is widened to doubles in a line with `taps - 1` zeros on the trail's
  // side, so every pixel adds all its taps; a zero tap adds exactly nothing, so this is the
  // trail that stops at the image edge. Seven more zeros let the last group run past the end.
  void Rows(Request* request, const Params& p, const std::vector<float>& weights, bool back,
            const Image& source, Image& result) {
    const int32_t width = source.Width();
    const int32_t taps = int32_t(weights.size());
    const size_t pad = size_t(taps - 1);
    const size_t first = back ? pad : 0;  // element of pixel 0
    LinePool pool((size_t(width) + pad + kGroupPixels - 1) * 4);
    DoMultiProcess(request, source.Height(), [&](long row) {
      const int32_t y = int32_t(row);
      std::unique_ptr<double[]> line = pool.Take();
      const uint16_t* in = source.Row(y);
      double* pixels = line.get() + first * 4;
      for (size_t i = 0; i < size_t(width) * 4; ++i) pixels[i] = double(in[i]);
      uint16_t* out = result.OverwriteRow(y);
      const ptrdiff_t step = back ? -4 : 4;
      double sums[kGroup];
      for (int32_t x = 0; x < width; x += kGroupPixels) {
        SumTaps(pixels + size_t(x) * 4, step, weights.data(), taps, sums);
        const int count = std::min(kGroupPixels, width - x);
        WritePixels(sums, in + size_t(x) * 4, out + size_t(x) * 4, count, p.replace);
      }
      pool.Give(std::move(line));
    });
  }

  // Vertical: the image is cut into bands kBandPixels wide; a band's columns are widened to
  // doubles, one element of kBandPixels × 4 values per row, with `taps - 1` zero rows on the
  // trail's side (and zero rows after the last, for the last group), and each group is
  // kGroupRows output rows of the band. A chunk is a column block of whole cache lines, so no
  // two threads write into one line. Every pixel of every row is written by its band, so the
  // rows are marked written up front instead of cleared.
  void VerticalBands(Request* request, const Params& p, const std::vector<float>& weights,
                     bool back, const Image& source, Image& result) {
    const int32_t width = source.Width(), height = source.Height();
    const int32_t taps = int32_t(weights.size());
    const size_t pad = size_t(taps - 1);
    const size_t first = back ? pad : 0;  // element of row 0
    constexpr int lanes = kBandPixels * 4;
    for (int32_t y = 0; y < height; ++y) result.OverwriteRow(y);
    LinePool pool((size_t(height) + pad + kGroupRows - 1) * lanes);
    const long blocks = (long(width) + kBlockPixels - 1) / kBlockPixels;
    DoMultiProcess(request, blocks, [&](long block) {
      std::unique_ptr<double[]> line = pool.Take();
      double* rows = line.get() + first * lanes;
      const ptrdiff_t step = back ? -lanes : lanes;
      double sums[kGroup];
      for (int32_t x0 = int32_t(block) * kBlockPixels;
           x0 < std::min(width, int32_t(block + 1) * kBlockPixels); x0 += kBandPixels) {
        const int count = std::min(kBandPixels, width - x0);
        for (int32_t y = 0; y < height; ++y) {
          const uint16_t* in = source.Row(y) + size_t(x0) * 4;
          double* element = rows + size_t(y) * lanes;
          for (int i = 0; i < count * 4; ++i) element[i] = double(in[i]);
          for (int i = count * 4; i < lanes; ++i) element[i] = 0.0;
        }
        const size_t at = size_t(x0) * 4;
        for (int32_t y = 0; y < height; y += kGroupRows) {
          SumTaps(rows + size_t(y) * lanes, step, weights.data(), taps, sums);
          for (int r = 0; r < std::min(kGroupRows, height - y); ++r)
            WritePixels(sums + r * lanes, source.Row(y + r) + at, result.OverwriteRow(y + r) + at,
                        count, p.replace);
        }
      }
      pool.Give(std::move(line));
    });
  }

  fw::ChannelBoxes m_channels;
  Input* m_direction;
  Input* m_length;
  Input* m_normalize;
  Input* m_shape;
};

fw::ToolRegistration<OW_Smear> gRegistration(kIdentity);

}  // namespace
