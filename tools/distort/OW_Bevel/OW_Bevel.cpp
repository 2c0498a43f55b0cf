// Bevel: lit relief from the alpha channel. The alpha is blurred into a height field (optionally
// reshaped by a curve), a surface normal is taken at every pixel from its eight neighbours, and
// the colour channels are multiplied by how much that normal faces a distant light
// (docs/distort.md, "Bevel").
#include <algorithm>
#include <cmath>

#include "framework/ImageTool.h"
#include "framework/LockGroup.h"
#include "framework/Sampling.h"
#include "hostkit/Lanes.h"

namespace {

constexpr fw::ToolIdentity kIdentity{"OW_Bevel", "Bevel", "Bvl", "The super bevel tool.",
                                     0x802a0022, 23000};

constexpr uint32_t kFilter = FourCC("BeFi"), kLock = FourCC("BeLo"), kSizeX = FourCC("BeSX"),
                   kSizeY = FourCC("BeSY"), kHeight = FourCC("BeHe"), kShape = FourCC("Shap"),
                   kLightType = FourCC("LiTy"), kLightStart = FourCC("LiPo");

// Drop-down position -> host filter code; positions beyond the list are held to it.
constexpr int32_t kFilterCodes[] = {BLUR_Box, BLUR_Soften, BLUR_Bartlett, BLUR_Gaussian};
// A bevel size of 1 is one pixel on an image 720 pixels wide.
constexpr double kSizeUnit = 720.0, kMaxSize = 100.0;
// The slider's range: a typed 0 would make the height scale infinite, so Height is held to the
// smallest value the slider shows (and to its limit of 1 above).
constexpr double kMinHeight = 0.0001, kMaxHeight = 1.0;
// Light positions beyond a million image widths point the light along the image plane as
// closely as single precision can tell; they are held there before any float conversion.
constexpr double kMaxLightPosition = 1e6;
// Pixels of a row lit together (see LightRow).
constexpr int kBlock = 64;
// Only a curve of one entry per alpha value reshapes the heights.
constexpr size_t kHeightCurveEntries = 65536;

struct Params {
  int32_t filter = BLUR_Soften;
  bool lit[3] = {};  // in Pixel order: blue, green, red
  float sizeX = 0.0f, sizeY = 0.0f;
  double height = 0.1;
  ::Point start{0.25, 0.25};
  std::span<const uint16_t> curve;
};

// What the rows read besides the images: the unit light, the height scale and the curve.
struct Lighting {
  float lx = 0.0f, ly = 0.0f, lz = 1.0f;
  float hs = 1.0f;
  // The z component of the sum of the eight neighbour vectors: hs added eight times, in the
  // order the vectors are added, so it is the same at every pixel.
  float sumZ = 8.0f;
  const uint16_t* curve = nullptr;  // 65536 entries, or null: heights are the alpha itself
  bool lit[3] = {};
};

// Everything the lighting of a row calls is inlined into it, so that it is built for the
// instruction set RowKernel picks (hostkit/Lanes.h); the loops are plain, and the compiler
// vectorises them.
#define BEVEL_INLINE [[gnu::always_inline]] inline

// The unit vector of (x, y, z) in single precision; a vector of length 0 is left as it is.
void MakeUnit(float& x, float& y, float& z) {
  const float length = std::sqrt(x * x + y * y + z * z);
  if (length <= 0.0f) return;
  x = x / length;
  y = y / length;
  z = z / length;
}

// m = n · l for `count` pixels whose heights, with one neighbour either side, are the three
// rows of `h`. Neighbour differences in the order (-1,-1), (0,-1), (+1,-1), (-1,0), (+1,0),
// (-1,+1), (0,+1), (+1,+1); each vector is (-dx d / k, -dy d / k, hs) with k = 65535 for the
// orthogonal neighbours and 92000 for the diagonal ones. The components that are 0 (dx or
// dy is 0) are left out of the sums: adding 0 changes no sum but the sign of a zero, which
// the result cannot show.
BEVEL_INLINE void Facing(const Lighting& l, const int32_t (&h)[3][kBlock + 2], int count,
                         float* m) {
  const float k1 = 65535.0f, k2 = 92000.0f;
  for (int i = 0; i < count; ++i) {
    const int32_t h0 = h[1][i + 1];
    const int32_t d1 = h[0][i] - h0, d2 = h[0][i + 1] - h0, d3 = h[0][i + 2] - h0,
                  d4 = h[1][i] - h0, d5 = h[1][i + 2] - h0, d6 = h[2][i] - h0,
                  d7 = h[2][i + 1] - h0, d8 = h[2][i + 2] - h0;
    float nx = float(d1) / k2;
    nx = nx + float(-d3) / k2;
    nx = nx + float(d4) / k1;
    nx = nx + float(-d5) / k1;
    nx = nx + float(d6) / k2;
    nx = nx + float(-d8) / k2;
    float ny = float(d1) / k2;
    ny = ny + float(d2) / k1;
    ny = ny + float(d3) / k2;
    ny = ny + float(-d6) / k2;
    ny = ny + float(-d7) / k1;
    ny = ny + float(-d8) / k2;
    float nz = l.sumZ;
    // MakeUnit, without a branch.
    const float length = std::sqrt(nx * nx + ny * ny + nz * nz);
    const bool unit = length > 0.0f;
    nx = unit ? nx / length : nx;
    ny = unit ? ny / length : ny;
    nz = unit ? nz / length : nz;
    m[i] = nx * l.lx + ny * l.ly + nz * l.lz;
  }
}

class OW_Bevel : public fw::ImageTool<OW_Bevel, Params> {
 public:
  OW_Bevel(Registry* registry, CArchive* archive, TagList* tags)
      : ImageTool(registry, archive, tags, kIdentity) {
    AddControlPage("Bevel");
    m_filter = fw::Choice(*this, "Bevel filter", kFilter, {"Box", "Soften", "Bartlett", "Gaussian"})
                   .Default(1.0);
    m_red = fw::CheckBox(*this, "Red", ID_ChannelRed).Default(1.0).Width(3);
    m_green = fw::CheckBox(*this, "Green", ID_ChannelGreen).Default(1.0).Width(3);
    m_blue = fw::CheckBox(*this, "Blue", ID_ChannelBlue).Default(1.0).Width(3);
    m_sizes = fw::DeclareXYSizes(*this, kLock, "Bevel size", kSizeX, "Bevel size Y", kSizeY, 5.0,
                                 kMaxSize);
    m_height = fw::Slider(*this, "Height", kHeight).Default(0.1).Shown(0.0001, {}).Limit({}, 1.0);
    AddControlPage("Shape");
    m_shape = fw::ShapeCurve(*this, "Shape", kShape);
    AddControlPage("Light");
    m_lightType = fw::Choice(*this, "Type", kLightType, {"Distant"}).Default(0.0);
    m_start = fw::Point(*this, "Start", kLightStart).View(VIEW_CrossHair).Default(0.25, 0.25);
    EndDeclarations(archive);
  }

  Params ReadParams(Request* request) const {
    Params p;
    const int32_t item = std::clamp(fw::ReadInt(m_filter, request), 0, 3);
    p.filter = request->IsQuick() ? int32_t(BLUR_Box) : kFilterCodes[item];
    p.lit[0] = fw::ReadInt(m_blue, request) != 0;
    p.lit[1] = fw::ReadInt(m_green, request) != 0;
    p.lit[2] = fw::ReadInt(m_red, request) != 0;
    // The sizes are held to their limit of 100; the host's blur leaves an axis of a negative
    // size alone, so holding them to -100 below changes nothing.
    const auto size = [&](Input* input) {
      return float(std::clamp(fw::ReadFinite(input, request), -kMaxSize, kMaxSize) / kSizeUnit);
    };
    p.sizeX = size(m_sizes.x);
    p.sizeY = fw::ReadFinite(m_sizes.lock, request) != 0.0 ? p.sizeX : size(m_sizes.y);
    p.height = std::clamp(fw::ReadFinite(m_height, request), kMinHeight, kMaxHeight);
    // "Distant" is the only light type, so every type value lights as it does. Coordinates
    // that are not finite read as the default.
    const ::Point start = fw::ReadFinitePoint(m_start, request);
    p.start = ::Point(std::clamp(start.X, -kMaxLightPosition, kMaxLightPosition),
                      std::clamp(start.Y, -kMaxLightPosition, kMaxLightPosition));
    p.curve = fw::ReadCurve(m_shape, request);
    return p;
  }

  bool IsIdentity(const Params& p) const {
    return !(p.lit[0] || p.lit[1] || p.lit[2]) || (p.sizeX == 0.0f && p.sizeY == 0.0f);
  }

  fw::OwnedImage Render(Request* request, const Params& p, const Image& source) {
    const int32_t width = source.Width(), height = source.Height();
    const Lighting light = MakeLighting(p, source);
    fw::OwnedImage heights(
        source.BlurOfImage(p.filter, 0, 0, 0, 1, double(p.sizeX), double(p.sizeY), 1.0, 1.0));
    fw::OwnedImage result(NewImage(IMG_Template, &source, TAG_DONE));
    Image& out = *result;
    const Image& field = *heights;
    const hostkit::RowKernel<LightRow> kernel(LightRow{&light});
    DoMultiProcess(request, height, [&](long row) {
      const int32_t y = int32_t(row);
      const uint16_t* in = source.Row(y);
      uint16_t* written = out.OverwriteRow(y);
      if (y == 0 || y == height - 1) {
        std::copy(in, in + size_t(width) * 4, written);
        return;
      }
      kernel(in, field.Row(y - 1), field.Row(y), field.Row(y + 1), width, written);
    });
    return result;
  }

  void NotifyChanged(Input* input, Parameter* value, double time) override {
    if (value && input == m_sizes.lock) m_sizes.ShowY(fw::FiniteValue(m_sizes.lock, value));
    ImageTool::NotifyChanged(input, value, time);
  }

 private:
  // One inner row: the first and last pixel and transparent pixels are copied, the others lit.
  // The row goes in blocks: the heights of the block's three rows first, then the lighting of
  // every pixel of the block in one loop without branches (which vectorises), then the pixels.
  struct LightRow {
    const Lighting* lighting;
    template <hostkit::Isa kIsa>
    [[gnu::always_inline]] void operator()(const uint16_t* in, const uint16_t* above,
                                           const uint16_t* here, const uint16_t* below,
                                           int32_t width, uint16_t* out) const {
      const Lighting& l = *lighting;
      std::copy(in, in + size_t(std::min(width, 1)) * 4, out);
      if (width < 2) return;
      const size_t last = size_t(width - 1) * 4;
      std::copy(in + last, in + last + 4, out + last);
      for (int32_t x0 = 1; x0 < width - 1; x0 += kBlock) {
        const int count = std::min(kBlock, width - 1 - x0);
        int32_t heights[3][kBlock + 2];
        const uint16_t* rows[3] = {above, here, below};
        for (int r = 0; r < 3; ++r) {
          const uint16_t* alpha = rows[r] + size_t(x0 - 1) * 4 + 3;
          if (l.curve) {
            for (int i = 0; i < count + 2; ++i) heights[r][i] = l.curve[alpha[size_t(i) * 4]];
          } else {
            for (int i = 0; i < count + 2; ++i) heights[r][i] = alpha[size_t(i) * 4];
          }
        }
        float m[kBlock];
        Facing(l, heights, count, m);
        const uint16_t* pixels = in + size_t(x0) * 4;
        uint16_t* target = out + size_t(x0) * 4;
        for (int i = 0; i < count; ++i) {
          const uint16_t* pixel = pixels + size_t(i) * 4;
          const bool opaque = pixel[3] != 0;
          for (int c = 0; c < 4; ++c) {
            const float v = float(int32_t(pixel[c])) * m[i];
            const float low = 0.0f < v ? v : 0.0f;
            const uint16_t lit = uint16_t(int32_t(low < 65535.0f ? low : 65535.0f));
            target[size_t(i) * 4 + c] = opaque && c < 3 && l.lit[c] ? lit : pixel[c];
          }
        }
      }
    }
  };

  static Lighting MakeLighting(const Params& p, const Image& source) {
    const int32_t width = source.Width();
    // The picture's height in units of its width, as every tool of the group takes it.
    const float a = float(fw::PictureAspect(source));
    Lighting light;
    light.lx = float(2.0 * p.start.X - 1.0);
    light.ly = float((2.0 * p.start.Y - 1.0) * double(a));
    light.lz = 0.2f;
    MakeUnit(light.lx, light.ly, light.lz);
    light.hs = float((7.2 / p.height) / double(std::max(width, 1)));
    float z = 0.0f;
    for (int i = 0; i < 8; ++i) z += light.hs;
    light.sumZ = z;
    light.curve = p.curve.size() == kHeightCurveEntries ? p.curve.data() : nullptr;
    std::copy(std::begin(p.lit), std::end(p.lit), light.lit);
    return light;
  }

  Input* m_filter;
  Input* m_red;
  Input* m_green;
  Input* m_blue;
  fw::XYSizes m_sizes;
  Input* m_height;
  Input* m_shape;
  Input* m_lightType;
  Input* m_start;
};

fw::ToolRegistration<OW_Bevel> gRegistration(kIdentity);

}  // namespace
