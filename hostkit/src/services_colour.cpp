// Image::CSConvert: RGB to and from seven other colour spaces, in place, on the row threads.
//
// Each space is stored in the red, green and blue positions of a pixel (channel 1 in red,
// channel 2 in green, channel 3 in blue) as 0..65535, alpha untouched. How every component is
// scaled into that range is written next to its space below; docs/colour-spaces.md repeats it
// for users. The scalings are chosen so that every colour of the RGB cube converts without
// clipping, and so that neutral greys land on exact codes (32768 for the signed components) and
// come back unchanged.
//
// A conversion between two non-RGB spaces is exactly CSConvert(from, RGB) followed by
// CSConvert(RGB, to), done in one pass over each row.
//
// The kernels work in single precision: 24 bits of mantissa leave more than two orders of
// magnitude of headroom over 16-bit channels, and the float code is what keeps the conversions
// in the same time range as a plain copy of the image. RGB to and from each space also has a
// lane form (colour_kernels.h), four pixels wide and, in services_colour_avx2.cpp, eight, that
// repeats the one-pixel code operation for operation, so every form gives the same bytes; rows
// use it for all but their last few pixels.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "colour_kernels.h"
#include "hostkit/Convert.h"
#include "hostkit/Image.h"
#include "hostkit/Lanes.h"
#include "hostkit/Threads.h"

namespace {

using namespace hostkit::colour;

using Triple = std::array<uint16_t, 3>;  // channels 1, 2, 3 (red, green, blue positions)

// A channel value in 0..65535 units, rounded half up and clamped (NaN becomes 0).
inline uint16_t Quant(float value) { return RoundToChannel(value); }

// Signed components are stored as 32768 + c × kSignedHalf where c is the component divided by
// the largest magnitude it reaches over the RGB cube, so -1..1 maps to 1..65535 and 0 (every
// neutral grey) is the exact code 32768.
constexpr double kSignedZero = 32768.0;
constexpr double kSignedHalf = 32767.0;

// ---- Linear spaces: YUV (BT.601 analogue) and YIQ (NTSC) ----------------------------------

void Invert(const double m[3][3], double out[3][3]) {
  const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                     m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                     m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      const int r1 = (c + 1) % 3, r2 = (c + 2) % 3, c1 = (r + 1) % 3, c2 = (r + 2) % 3;
      out[r][c] = (m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1]) / det;
    }
  }
}

// `rows` act on RGB in 0..1. Row 0 (luma, 0..1 over the cube) is scaled by 65535; rows 1 and 2
// are signed and scaled by kSignedHalf over their largest magnitude on the cube's corners
// (a linear function's extremes over a cube lie on its corners).
LinearSpace MakeLinear(const double rows[3][3]) {
  double scaled[3][3];
  double offset[3] = {0.0, kSignedZero, kSignedZero};
  for (int r = 0; r < 3; ++r) {
    double scale = 1.0;
    if (r > 0) {
      double largest = 0.0;
      for (int corner = 0; corner < 8; ++corner) {
        double v = 0.0;
        for (int c = 0; c < 3; ++c) v += ((corner >> c) & 1) ? rows[r][c] : 0.0;
        largest = std::max(largest, std::fabs(v));
      }
      scale = kSignedHalf / largest;
    } else {
      scale = 65535.0;
    }
    // The matrix acts on 0..65535 RGB, hence the division.
    for (int c = 0; c < 3; ++c) scaled[r][c] = rows[r][c] * scale / 65535.0;
  }
  double inverse[3][3];
  Invert(scaled, inverse);
  LinearSpace space{};
  for (int r = 0; r < 3; ++r) {
    space.offset[r] = float(offset[r]);
    for (int c = 0; c < 3; ++c) {
      space.fwd[r][c] = float(scaled[r][c]);
      space.inv[r][c] = float(inverse[r][c]);
    }
  }
  return space;
}

// BT.601 luma.
constexpr double kLumaR = 0.299, kLumaG = 0.587, kLumaB = 0.114;

// YUV: Y = luma; U = 0.492111 (B - Y); V = 0.877283 (R - Y). U reaches ±0.436 and V ±0.615
// over the cube; stored U = 32768 + 32767 U / 0.436..., V likewise (see kSignedHalf).
const LinearSpace& Yuv() {
  static const LinearSpace space = [] {
    const double rows[3][3] = {{kLumaR, kLumaG, kLumaB},
                               {-0.492111 * kLumaR, -0.492111 * kLumaG, 0.492111 * (1.0 - kLumaB)},
                               {0.877283 * (1.0 - kLumaR), -0.877283 * kLumaG, -0.877283 * kLumaB}};
    return MakeLinear(rows);
  }();
  return space;
}

// YIQ: the NTSC rotation of U and V by 33 degrees: I = -U sin 33° + V cos 33°,
// Q = U cos 33° + V sin 33°. I reaches ±0.596 and Q ±0.523 over the cube; stored as
// 32768 + 32767 × component / that magnitude.
const LinearSpace& Yiq() {
  static const LinearSpace space = [] {
    const double angle = 33.0 * 3.14159265358979323846 / 180.0;
    const double s = std::sin(angle), c = std::cos(angle);
    const double u[3] = {-0.492111 * kLumaR, -0.492111 * kLumaG, 0.492111 * (1.0 - kLumaB)};
    const double v[3] = {0.877283 * (1.0 - kLumaR), -0.877283 * kLumaG, -0.877283 * kLumaB};
    double rows[3][3] = {{kLumaR, kLumaG, kLumaB}, {}, {}};
    for (int k = 0; k < 3; ++k) {
      rows[1][k] = -u[k] * s + v[k] * c;
      rows[2][k] = u[k] * c + v[k] * s;
    }
    return MakeLinear(rows);
  }();
  return space;
}

inline void LinearFromRgb(const LinearSpace& s, Triple& t) {
  const float r = t[0], g = t[1], b = t[2];
  t[0] = Quant(s.fwd[0][0] * r + s.fwd[0][1] * g + s.fwd[0][2] * b + s.offset[0]);
  t[1] = Quant(s.fwd[1][0] * r + s.fwd[1][1] * g + s.fwd[1][2] * b + s.offset[1]);
  t[2] = Quant(s.fwd[2][0] * r + s.fwd[2][1] * g + s.fwd[2][2] * b + s.offset[2]);
}

inline void LinearToRgb(const LinearSpace& s, Triple& t) {
  const float a = float(t[0]) - s.offset[0], b = float(t[1]) - s.offset[1],
              c = float(t[2]) - s.offset[2];
  t[0] = Quant(s.inv[0][0] * a + s.inv[0][1] * b + s.inv[0][2] * c);
  t[1] = Quant(s.inv[1][0] * a + s.inv[1][1] * b + s.inv[1][2] * c);
  t[2] = Quant(s.inv[2][0] * a + s.inv[2][1] * b + s.inv[2][2] * c);
}

// ---- Hexcone spaces: HSV and HLS ---------------------------------------------------------

// Hue is stored as 65536 steps per turn (hue 0..1 × 65536, wrapping), so that 65535 and 0
// are neighbours: red is 0, yellow 10923, green 21845, cyan 32768, blue 43691, magenta 54613
// (kHueSteps, in colour_kernels.h with the other constants the lane kernels share).

// `sixths` is 0..6 (a hue computed from finite channels), so the cast is defined; a full turn
// wraps to 0.
inline uint16_t QuantHue(float sixths) {
  return uint16_t(int32_t(sixths * (kHueSteps / 6.0f) + 0.5f) & 0xffff);
}

// Hue in sixths of a turn (0..6) of a colour whose largest component is `hi`, smallest `lo`.
inline float HueSixths(float r, float g, float b, float hi, float lo) {
  const float d = hi - lo;
  if (d <= 0.0f) return 0.0f;
  float h;
  if (hi == r) {
    h = (g - b) / d;
    if (h < 0.0f) h += 6.0f;
  } else if (hi == g) {
    h = 2.0f + (b - r) / d;
  } else {
    h = 4.0f + (r - g) / d;
  }
  return h;
}

// The colour of hue `stored` with largest component hi and smallest lo (0..65535 units).
inline void FromHue(uint16_t stored, float hi, float lo, Triple& t) {
  float h = float(stored) * (6.0f / kHueSteps);
  // A sixth of a turn is not a whole number of codes; the code nearest each boundary (the
  // primaries and secondaries) decodes to the boundary itself, so pure colours come back pure.
  const float boundary = float(int(h + 0.5f));
  if (std::fabs(h - boundary) < 3.0f / kHueSteps) h = boundary;
  int sector = int(h);  // 0..6: stored is below a full turn, 6 only by the snap above
  if (sector > 5) {
    sector = 0;
    h = 0.0f;
  }
  const float f = h - float(sector);
  const float rising = lo + (hi - lo) * f;
  const float falling = hi - (hi - lo) * f;
  float r, g, b;
  switch (sector) {
    case 0:
      r = hi;
      g = rising;
      b = lo;
      break;
    case 1:
      r = falling;
      g = hi;
      b = lo;
      break;
    case 2:
      r = lo;
      g = hi;
      b = rising;
      break;
    case 3:
      r = lo;
      g = falling;
      b = hi;
      break;
    case 4:
      r = rising;
      g = lo;
      b = hi;
      break;
    default:
      r = hi;
      g = lo;
      b = falling;
      break;
  }
  t[0] = Quant(r);
  t[1] = Quant(g);
  t[2] = Quant(b);
}

// HSV: H as above; S = (max - min) / max (0 for black) × 65535; V = max.
inline void HsvFromRgb(Triple& t) {
  const float r = t[0], g = t[1], b = t[2];
  const float hi = std::max(r, std::max(g, b)), lo = std::min(r, std::min(g, b));
  const float h = HueSixths(r, g, b, hi, lo);
  t[0] = QuantHue(h);
  t[1] = hi > 0.0f ? Quant((hi - lo) / hi * 65535.0f) : 0;
  t[2] = uint16_t(hi);
}

inline void HsvToRgb(Triple& t) {
  const float v = t[2];
  const float lo = v * (1.0f - float(t[1]) * (1.0f / 65535.0f));
  FromHue(t[0], v, lo, t);
}

// HLS: H as above; L = (max + min) / 2; S = (max - min) / (1 - |2L - 1|) × 65535 (0 for the
// greys, where the denominator is 0).
inline void HlsFromRgb(Triple& t) {
  const float r = t[0], g = t[1], b = t[2];
  const float hi = std::max(r, std::max(g, b)), lo = std::min(r, std::min(g, b));
  const float h = HueSixths(r, g, b, hi, lo);
  const float sum = hi + lo;  // 2L in 0..65535 units
  const float room = sum <= 65535.0f ? sum : 2.0f * 65535.0f - sum;
  t[0] = QuantHue(h);
  t[1] = Quant(sum * 0.5f);
  t[2] = room > 0.0f ? Quant((hi - lo) / room * 65535.0f) : 0;
}

inline void HlsToRgb(Triple& t) {
  const float l = t[1], s = float(t[2]) * (1.0f / 65535.0f);
  const float chroma = (65535.0f - std::fabs(2.0f * l - 65535.0f)) * s;
  FromHue(t[0], l + chroma * 0.5f, l - chroma * 0.5f, t);
}

// ---- sRGB-based spaces: XYZ and LAB ------------------------------------------------------

// The sRGB primaries with D65 white (IEC 61966-2-1). The white point is the row sums, so that
// RGB white is exactly the reference white.
constexpr double kRgbToXyz[3][3] = {
    {0.4124, 0.3576, 0.1805}, {0.2126, 0.7152, 0.0722}, {0.0193, 0.1192, 0.9505}};

double SrgbDecode(double v) {
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
double SrgbEncode(double v) {
  return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
}

struct SrgbTables {
  std::vector<float> decode;  // 16-bit code -> linear light 0..1
  std::vector<float> encode;  // linear light at i / kEncodeSegments -> code in 0..65535 units
  // Linear RGB to X/Xn, Y, Z/Zn (each 0..1 over the cube) and back.
  float toNormXyz[3][3];
  float fromNormXyz[3][3];
};

const SrgbTables& Srgb() {
  static const SrgbTables tables = [] {
    SrgbTables t;
    t.decode.resize(65536);
    for (int i = 0; i < 65536; ++i) t.decode[size_t(i)] = float(SrgbDecode(i / 65535.0));
    t.encode.resize(kEncodeSegments + 2);
    for (int i = 0; i <= kEncodeSegments; ++i) {
      t.encode[size_t(i)] = float(SrgbEncode(double(i) / kEncodeSegments) * 65535.0);
    }
    t.encode[kEncodeSegments + 1] = t.encode[kEncodeSegments];
    double norm[3][3];
    for (int r = 0; r < 3; ++r) {
      const double white = kRgbToXyz[r][0] + kRgbToXyz[r][1] + kRgbToXyz[r][2];
      for (int c = 0; c < 3; ++c) norm[r][c] = kRgbToXyz[r][c] / white;
    }
    double inverse[3][3];
    Invert(norm, inverse);
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) {
        t.toNormXyz[r][c] = float(norm[r][c]);
        t.fromNormXyz[r][c] = float(inverse[r][c]);
      }
    }
    return t;
  }();
  return tables;
}

// Linear light (clamped to 0..1) to an sRGB code, by linear interpolation in a table fine
// enough that the interpolation error stays below a hundredth of a code step.
inline uint16_t Encode(const SrgbTables& s, float linear) {
  linear = std::min(1.0f, std::max(0.0f, linear));
  const float position = linear * float(kEncodeSegments);
  const int i = int(position);  // 0..kEncodeSegments after the clamp
  const float f = position - float(i);
  const float lo = s.encode[size_t(i)], hi = s.encode[size_t(i) + 1];
  return Quant(lo + (hi - lo) * f);
}

inline void NormXyzFromRgb(const SrgbTables& s, const Triple& t, float xyz[3]) {
  const float r = s.decode[t[0]], g = s.decode[t[1]], b = s.decode[t[2]];
  for (int k = 0; k < 3; ++k) {
    xyz[k] = s.toNormXyz[k][0] * r + s.toNormXyz[k][1] * g + s.toNormXyz[k][2] * b;
  }
}

inline void RgbFromNormXyz(const SrgbTables& s, const float xyz[3], Triple& t) {
  for (int k = 0; k < 3; ++k) {
    t[size_t(k)] = Encode(s, s.fromNormXyz[k][0] * xyz[0] + s.fromNormXyz[k][1] * xyz[1] +
                                 s.fromNormXyz[k][2] * xyz[2]);
  }
}

// XYZ: stored X = X / Xn × 65535, Y = Y × 65535, Z = Z / Zn × 65535 (Xn = 0.9505, Zn = 1.089,
// the D65 white), so the reference white is (65535, 65535, 65535) and no colour of the cube
// clips. The components are linear light, so dark colours get few codes.
inline void XyzFromRgb(const SrgbTables& s, Triple& t) {
  float xyz[3];
  NormXyzFromRgb(s, t, xyz);
  for (int k = 0; k < 3; ++k) t[size_t(k)] = Quant(xyz[k] * 65535.0f);
}

inline void XyzToRgb(const SrgbTables& s, Triple& t) {
  const float xyz[3] = {t[0] * (1.0f / 65535.0f), t[1] * (1.0f / 65535.0f),
                        t[2] * (1.0f / 65535.0f)};
  RgbFromNormXyz(s, xyz, t);
}

// CIE L*a*b* from the XYZ above (D65). Stored L = L* / 100 × 65535; a = 32768 + 256 a*,
// b = 32768 + 256 b* (a* and b* stay within about -108..99 for the cube, far inside ±128).

// Cube root for kLabEpsilon < t <= ~1.1: a first guess from a table indexed by the float's
// exponent and top seven mantissa bits (within 0.13 %), refined by one Halley step, which
// triples the correct digits: exact to single precision at a fraction of the library's cost.
// The table spans kCubeRootCells cells from kCubeRootBase (colour_kernels.h).
struct CubeRootTable {
  float guess[kCubeRootCells];
  CubeRootTable() {
    for (int i = 0; i < kCubeRootCells; ++i) {
      // The middle of the cell: the upper 16 bits given, the lower ones half way.
      const uint32_t bits = ((kCubeRootBase + uint32_t(i)) << 16) | 0x8000u;
      float t;
      std::memcpy(&t, &bits, sizeof t);
      guess[i] = float(std::cbrt(double(t)));
    }
  }
};

const CubeRootTable& CubeRoots() {
  static const CubeRootTable table;
  return table;
}

inline float CubeRoot(const CubeRootTable& table, float t) {
  uint32_t bits;
  std::memcpy(&bits, &t, sizeof bits);
  const uint32_t cell = std::min(std::max(bits >> 16, kCubeRootBase), kCubeRootBase + 1023u);
  const float y = table.guess[cell - kCubeRootBase];
  const float y3 = y * y * y;
  return y * (y3 + 2.0f * t) / (2.0f * y3 + t);
}

inline float LabF(const CubeRootTable& table, float t) {
  return t > kLabEpsilon ? CubeRoot(table, t) : kLabSlope * t + 4.0f / 29.0f;
}
inline float LabFInverse(float f) {
  return f > kLabDelta ? f * f * f : (f - 4.0f / 29.0f) * (1.0f / kLabSlope);
}

inline void LabFromRgb(const SrgbTables& s, const CubeRootTable& roots, Triple& t) {
  float xyz[3];
  NormXyzFromRgb(s, t, xyz);
  const float fx = LabF(roots, xyz[0]), fy = LabF(roots, xyz[1]), fz = LabF(roots, xyz[2]);
  t[0] = Quant((116.0f * fy - 16.0f) * kLabScaleL);
  t[1] = Quant(500.0f * (fx - fy) * kLabScaleAB + 32768.0f);
  t[2] = Quant(200.0f * (fy - fz) * kLabScaleAB + 32768.0f);
}

inline void LabToRgb(const SrgbTables& s, Triple& t) {
  const float l = float(t[0]) * (1.0f / kLabScaleL);
  const float a = (float(t[1]) - 32768.0f) * (1.0f / kLabScaleAB);
  const float b = (float(t[2]) - 32768.0f) * (1.0f / kLabScaleAB);
  const float fy = (l + 16.0f) * (1.0f / 116.0f);
  const float xyz[3] = {LabFInverse(fy + a * (1.0f / 500.0f)), LabFInverse(fy),
                        LabFInverse(fy - b * (1.0f / 200.0f))};
  RgbFromNormXyz(s, xyz, t);
}

// CMY = 1 - RGB, exactly.
inline void Invert16(Triple& t) {
  for (auto& v : t) v = uint16_t(65535 - v);
}

// ---- Dispatch ----------------------------------------------------------------------------

// What the kernels read, copied out of the function-local statics once per conversion so the
// pixel loop has no initialisation guard in it.
struct Context {
  KernelTables k;
  const SrgbTables* srgb;
  const CubeRootTable* roots;
  EightLaneRow eight;  // where the chosen set is kAvx2
#if defined(__SSE2__)
  LinearRow<F32x4> row;
#endif
};

template <int Code>
inline void ToRgb(const Context& c, Triple& t) {
  if constexpr (Code == CS_HLS)
    HlsToRgb(t);
  else if constexpr (Code == CS_YUV)
    LinearToRgb(c.k.yuv, t);
  else if constexpr (Code == CS_YIQ)
    LinearToRgb(c.k.yiq, t);
  else if constexpr (Code == CS_CMY)
    Invert16(t);
  else if constexpr (Code == CS_HSV)
    HsvToRgb(t);
  else if constexpr (Code == CS_XYZ)
    XyzToRgb(*c.srgb, t);
  else if constexpr (Code == CS_LAB)
    LabToRgb(*c.srgb, t);
}

template <int Code>
inline void FromRgb(const Context& c, Triple& t) {
  if constexpr (Code == CS_HLS)
    HlsFromRgb(t);
  else if constexpr (Code == CS_YUV)
    LinearFromRgb(c.k.yuv, t);
  else if constexpr (Code == CS_YIQ)
    LinearFromRgb(c.k.yiq, t);
  else if constexpr (Code == CS_CMY)
    Invert16(t);
  else if constexpr (Code == CS_HSV)
    HsvFromRgb(t);
  else if constexpr (Code == CS_XYZ)
    XyzFromRgb(*c.srgb, t);
  else if constexpr (Code == CS_LAB)
    LabFromRgb(*c.srgb, *c.roots, t);
}

// The pixels of one row from `x` on, one at a time.
template <int From, int To>
[[gnu::always_inline]] inline void OnePixelAtATime(const Context& c, uint16_t* p, int32_t x,
                                                   int32_t width) {
  for (p += size_t(x) * Image::PixelStep(); x < width; ++x, p += Image::PixelStep()) {
    Triple t{p[2], p[1], p[0]};
    ToRgb<From>(c, t);
    FromRgb<To>(c, t);
    p[2] = t[0];
    p[1] = t[1];
    p[0] = t[2];
  }
}

// One row in the instantiation for the chosen instruction set: under kAvx2 the eight-lane
// kernel first, then the four-lane kernel for all but the last few pixels, the one-pixel code
// for the rest (and for the whole row in kScalar).
template <int From, int To>
struct ConvertRow {
  const Context* context;
  template <hostkit::Isa kIsa>
  [[gnu::always_inline]] void operator()(uint16_t* p, int32_t width) const {
    const Context c = *context;
    int32_t x = 0;
#if defined(__SSE2__)
    if constexpr (kIsa != hostkit::Isa::kScalar) {
      if constexpr (kIsa == hostkit::Isa::kAvx2) {
        if (c.eight) x = c.eight(c.k, p, width);
      }
      const size_t done = size_t(x) * Image::PixelStep();
      x += KernelRow<F32x4, From, To>(c.k, c.row, p + done, width - x);
    }
#endif
    OnePixelAtATime<From, To>(c, p, x, width);
  }
};

// The tables as the kernels see them.
KernelTables Tables() {
  const SrgbTables& srgb = Srgb();
  KernelTables k{
      Yuv(), Yiq(), {srgb.decode.data(), srgb.encode.data(), {}, {}}, {CubeRoots().guess}};
  std::memcpy(k.srgb.toNormXyz, srgb.toNormXyz, sizeof k.srgb.toNormXyz);
  std::memcpy(k.srgb.fromNormXyz, srgb.fromNormXyz, sizeof k.srgb.fromNormXyz);
  return k;
}

// What a CSRowConversion holds for one pair of spaces: the context, and for the pairs with a
// kernel the row in the instantiation for the chosen instruction set, pointing at it (so the
// state is made in place, never copied).
template <int From, int To>
struct RowState {
  Context context;
  hostkit::RowKernel<ConvertRow<From, To>> kernel;

  RowState() : context{Tables(), &Srgb(), &CubeRoots(), nullptr, {}} {
    const hostkit::Isa isa = hostkit::ChosenIsa();
#if defined(__SSE2__)
    if constexpr (Linear<From, To>())
      context.row = MakeLinearRow<F32x4>(LinearOf<From, To>(context.k), From == CS_RGB);
#endif
#if defined(QUILLMERE_HAVE_AVX2_PATHS)
    if (isa == hostkit::Isa::kAvx2) context.eight = EightLaneRowFor(From, To);
#endif
    kernel = hostkit::RowKernel<ConvertRow<From, To>>(ConvertRow<From, To>{&context}, isa);
  }
  RowState(const RowState&) = delete;
  RowState& operator=(const RowState&) = delete;

  static void Convert(const void* state, uint16_t* p, int32_t width) {
    const RowState& s = *static_cast<const RowState*>(state);
    if constexpr (HasKernel<From, To>()) {
      s.kernel(p, width);
    } else {
      const Context c = s.context;
      OnePixelAtATime<From, To>(c, p, 0, width);
    }
  }
};

struct Made {
  void (*convert)(const void*, uint16_t*, int32_t) = nullptr;
  std::shared_ptr<const void> state;
};

template <int From, int To>
Made Make() {
  if constexpr (From == To) {
    return {};
  } else {
    return {&RowState<From, To>::Convert, std::make_shared<const RowState<From, To>>()};
  }
}

template <int From, int To = 0>
Made DispatchTo(int32_t to) {
  if constexpr (To < 8) {
    if (to == To) return Make<From, To>();
    return DispatchTo<From, To + 1>(to);
  } else {
    return {};
  }
}

template <int From = 0>
Made Dispatch(int32_t from, int32_t to) {
  if constexpr (From < 8) {
    if (from == From) return DispatchTo<From>(to);
    return Dispatch<From + 1>(from, to);
  } else {
    return {};
  }
}

}  // namespace

hostkit::CSRowConversion::CSRowConversion(int32_t from, int32_t to) {
  if (from == to || from < CS_RGB || from > CS_LAB || to < CS_RGB || to > CS_LAB) return;
  Made made = Dispatch(from, to);
  m_convert = made.convert;
  m_state = std::move(made.state);
}

void Image::CSConvert(int32_t from, int32_t to) {
  if (from == to || from < CS_RGB || from > CS_LAB || to < CS_RGB || to > CS_LAB) return;
  if (m_width == 0 || m_height == 0) return;
  const hostkit::CSRowConversion rows(from, to);
  const int32_t width = m_width;
  hostkit::ParallelFor(m_height,
                       [this, &rows, width](long y) { rows.Convert(Row(int32_t(y)), width); });
}
