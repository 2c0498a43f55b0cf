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
// four-pixel SSE2 form that repeats the one-pixel code operation for operation, so both give
// the same bytes; rows use it for all but their last few pixels.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#include <xmmintrin.h>
#endif

#include "hostkit/Convert.h"
#include "hostkit/Image.h"
#include "hostkit/Threads.h"

namespace {

using Triple = std::array<uint16_t, 3>;  // channels 1, 2, 3 (red, green, blue positions)

// A channel value in 0..65535 units, rounded half up and clamped (NaN becomes 0).
inline uint16_t Quant(float value) { return RoundToChannel(value); }

// Signed components are stored as 32768 + c × kSignedHalf where c is the component divided by
// the largest magnitude it reaches over the RGB cube, so -1..1 maps to 1..65535 and 0 (every
// neutral grey) is the exact code 32768.
constexpr double kSignedZero = 32768.0;
constexpr double kSignedHalf = 32767.0;

// ---- Linear spaces: YUV (BT.601 analogue) and YIQ (NTSC) ----------------------------------

// stored = fwd · rgb + offset, rgb = inv · (stored - offset), rgb in 0..65535 units.
struct LinearSpace {
  float fwd[3][3];
  float offset[3];
  float inv[3][3];
};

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
    const double rows[3][3] = {
        {kLumaR, kLumaG, kLumaB},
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
// are neighbours: red is 0, yellow 10923, green 21845, cyan 32768, blue 43691, magenta 54613.
constexpr float kHueSteps = 65536.0f;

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
    case 0: r = hi; g = rising; b = lo; break;
    case 1: r = falling; g = hi; b = lo; break;
    case 2: r = lo; g = hi; b = rising; break;
    case 3: r = lo; g = falling; b = hi; break;
    case 4: r = rising; g = lo; b = hi; break;
    default: r = hi; g = lo; b = falling; break;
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
constexpr double kRgbToXyz[3][3] = {{0.4124, 0.3576, 0.1805},
                                    {0.2126, 0.7152, 0.0722},
                                    {0.0193, 0.1192, 0.9505}};

double SrgbDecode(double v) {
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
double SrgbEncode(double v) {
  return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
}

constexpr int kEncodeSegments = 16384;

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
constexpr float kLabEpsilon = 216.0f / 24389.0f;  // (6/29)^3
constexpr float kLabSlope = 24389.0f / 27.0f / 116.0f;  // linear part of f below epsilon
constexpr float kLabDelta = 6.0f / 29.0f;
constexpr float kLabScaleL = 65535.0f / 100.0f;
constexpr float kLabScaleAB = 256.0f;

// Cube root for kLabEpsilon < t <= ~1.1: a first guess from a table indexed by the float's
// exponent and top seven mantissa bits (within 0.13 %), refined by one Halley step, which
// triples the correct digits: exact to single precision at a fraction of the library's cost.
constexpr uint32_t kCubeRootBase = 0x3c00;  // bits >> 16 of 2^-7, below kLabEpsilon
constexpr int kCubeRootCells = 1024;        // up to bits >> 16 of 2^1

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

// ---- Dispatch ----------------------------------------------------------------------------

// CMY = 1 - RGB, exactly.
inline void Invert16(Triple& t) {
  for (auto& v : t) v = uint16_t(65535 - v);
}

// What the kernels read, copied out of the function-local statics once per conversion so the
// pixel loop has no initialisation guard in it.
#if defined(__SSE2__)
// RGB to or from YUV or YIQ, four pixels at a time: out = m · (in - a) + b per pixel, with
// exactly the operations and order of LinearFromRgb / LinearToRgb and RoundToChannel, so the
// bytes are the same as the one-pixel code (which does the last pixels of a row).
struct LinearRow {
  __m128 m[3][3];
  __m128 a[3], b[3];
};

LinearRow MakeLinearRow(const LinearSpace& s, bool forward) {
  LinearRow row;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) row.m[r][c] = _mm_set1_ps(forward ? s.fwd[r][c] : s.inv[r][c]);
    row.a[r] = _mm_set1_ps(forward ? 0.0f : s.offset[r]);
    row.b[r] = _mm_set1_ps(forward ? s.offset[r] : 0.0f);
  }
  return row;
}

inline __m128 RoundChannels(__m128 v) {
  v = _mm_min_ps(_mm_max_ps(v, _mm_setzero_ps()), _mm_set1_ps(65535.0f));
  return _mm_cvtepi32_ps(_mm_cvttps_epi32(_mm_add_ps(v, _mm_set1_ps(0.5f))));
}

inline __m128 Gather(const float* table, __m128i index) {
  alignas(16) int32_t i[4];
  _mm_store_si128(reinterpret_cast<__m128i*>(i), index);
  return _mm_setr_ps(table[i[0]], table[i[1]], table[i[2]], table[i[3]]);
}

inline __m128 Select(__m128 mask, __m128 yes, __m128 no) {
  return _mm_or_ps(_mm_and_ps(mask, yes), _mm_andnot_ps(mask, no));
}

// Runs `kernel` over the row four pixels at a time: in[0..2] are channels 1..3 (red, green,
// blue positions) as floats, out[0..2] the rounded results; alpha goes back untouched.
// Returns the number of pixels done (a multiple of four); the caller does the rest.
template <typename Kernel>
int32_t RowSse(const Kernel& kernel, uint16_t* p, int32_t width) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i bias = _mm_set1_epi32(32768);
  const __m128i flip = _mm_set1_epi16(int16_t(0x8000));
  int32_t x = 0;
  for (; x + 4 <= width; x += 4, p += 16) {
    const __m128i lo = _mm_load_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i hi = _mm_load_si128(reinterpret_cast<const __m128i*>(p + 8));
    // Two rounds of 16-bit interleaving sort the four pixels' channels into runs:
    // bg = b0 b1 b2 b3 g0 g1 g2 g3, ra = r0 r1 r2 r3 a0 a1 a2 a3.
    const __m128i t0 = _mm_unpacklo_epi16(lo, hi), t1 = _mm_unpackhi_epi16(lo, hi);
    const __m128i bg = _mm_unpacklo_epi16(t0, t1), ra = _mm_unpackhi_epi16(t0, t1);
    const __m128 in[3] = {_mm_cvtepi32_ps(_mm_unpacklo_epi16(ra, zero)),
                          _mm_cvtepi32_ps(_mm_unpackhi_epi16(bg, zero)),
                          _mm_cvtepi32_ps(_mm_unpacklo_epi16(bg, zero))};
    __m128 out[3];
    kernel(in, out);
    // 0..65535 into unsigned 16 bits with the signed pack: shift by 32768 and back.
    auto biased = [&](__m128 v) { return _mm_sub_epi32(_mm_cvttps_epi32(v), bias); };
    const __m128i newBg = _mm_xor_si128(_mm_packs_epi32(biased(out[2]), biased(out[1])), flip);
    const __m128i red = biased(out[0]);
    const __m128i newRa = _mm_unpacklo_epi64(_mm_xor_si128(_mm_packs_epi32(red, red), flip),
                                             _mm_srli_si128(ra, 8));
    // And back: b r b r ..., g a g a ..., then b g r a per pixel.
    const __m128i br = _mm_unpacklo_epi16(newBg, newRa), ga = _mm_unpackhi_epi16(newBg, newRa);
    _mm_store_si128(reinterpret_cast<__m128i*>(p), _mm_unpacklo_epi16(br, ga));
    _mm_store_si128(reinterpret_cast<__m128i*>(p + 8), _mm_unpackhi_epi16(br, ga));
  }
  return x;
}

struct LinearKernel {
  LinearRow k;
  void operator()(const __m128 in[3], __m128 out[3]) const {
    const __m128 x1 = _mm_sub_ps(in[0], k.a[0]);
    const __m128 x2 = _mm_sub_ps(in[1], k.a[1]);
    const __m128 x3 = _mm_sub_ps(in[2], k.a[2]);
    for (int r = 0; r < 3; ++r) {
      __m128 v = _mm_add_ps(_mm_mul_ps(k.m[r][0], x1), _mm_mul_ps(k.m[r][1], x2));
      v = _mm_add_ps(v, _mm_mul_ps(k.m[r][2], x3));
      out[r] = RoundChannels(_mm_add_ps(v, k.b[r]));
    }
  }
};

// The sRGB spaces, four pixels at a time, step for step as NormXyzFromRgb, RgbFromNormXyz,
// LabF and LabFInverse above (table look-ups one value at a time, the arithmetic in vectors).
inline void NormXyzSse(const SrgbTables& s, const __m128 in[3], __m128 xyz[3]) {
  const __m128 r = Gather(s.decode.data(), _mm_cvttps_epi32(in[0]));
  const __m128 g = Gather(s.decode.data(), _mm_cvttps_epi32(in[1]));
  const __m128 b = Gather(s.decode.data(), _mm_cvttps_epi32(in[2]));
  for (int k = 0; k < 3; ++k) {
    __m128 v = _mm_add_ps(_mm_mul_ps(_mm_set1_ps(s.toNormXyz[k][0]), r),
                          _mm_mul_ps(_mm_set1_ps(s.toNormXyz[k][1]), g));
    xyz[k] = _mm_add_ps(v, _mm_mul_ps(_mm_set1_ps(s.toNormXyz[k][2]), b));
  }
}

inline __m128 EncodeSse(const SrgbTables& s, __m128 linear) {
  linear = _mm_min_ps(_mm_max_ps(linear, _mm_setzero_ps()), _mm_set1_ps(1.0f));
  const __m128 position = _mm_mul_ps(linear, _mm_set1_ps(float(kEncodeSegments)));
  const __m128i i = _mm_cvttps_epi32(position);
  const __m128 f = _mm_sub_ps(position, _mm_cvtepi32_ps(i));
  const __m128 lo = Gather(s.encode.data(), i);
  const __m128 hi = Gather(s.encode.data(), _mm_add_epi32(i, _mm_set1_epi32(1)));
  return RoundChannels(_mm_add_ps(lo, _mm_mul_ps(_mm_sub_ps(hi, lo), f)));
}

inline void RgbFromNormXyzSse(const SrgbTables& s, const __m128 xyz[3], __m128 out[3]) {
  for (int k = 0; k < 3; ++k) {
    __m128 v = _mm_add_ps(_mm_mul_ps(_mm_set1_ps(s.fromNormXyz[k][0]), xyz[0]),
                          _mm_mul_ps(_mm_set1_ps(s.fromNormXyz[k][1]), xyz[1]));
    out[k] = EncodeSse(s, _mm_add_ps(v, _mm_mul_ps(_mm_set1_ps(s.fromNormXyz[k][2]), xyz[2])));
  }
}

inline __m128 LabFSse(const CubeRootTable& table, __m128 t) {
  __m128i cell = _mm_srli_epi32(_mm_castps_si128(t), 16);
  // Clamp to the table (signed compares are fine: the values are below 2^16).
  const __m128i base = _mm_set1_epi32(int32_t(kCubeRootBase));
  const __m128i top = _mm_set1_epi32(int32_t(kCubeRootBase + 1023u));
  cell = _mm_or_si128(_mm_and_si128(_mm_cmpgt_epi32(cell, base), cell),
                      _mm_andnot_si128(_mm_cmpgt_epi32(cell, base), base));
  cell = _mm_or_si128(_mm_and_si128(_mm_cmplt_epi32(cell, top), cell),
                      _mm_andnot_si128(_mm_cmplt_epi32(cell, top), top));
  const __m128 y = Gather(table.guess, _mm_sub_epi32(cell, base));
  const __m128 two = _mm_set1_ps(2.0f);
  const __m128 y3 = _mm_mul_ps(_mm_mul_ps(y, y), y);
  const __m128 root = _mm_div_ps(_mm_mul_ps(y, _mm_add_ps(y3, _mm_mul_ps(two, t))),
                                 _mm_add_ps(_mm_mul_ps(two, y3), t));
  const __m128 linear = _mm_add_ps(_mm_mul_ps(_mm_set1_ps(kLabSlope), t),
                                   _mm_set1_ps(4.0f / 29.0f));
  return Select(_mm_cmpgt_ps(t, _mm_set1_ps(kLabEpsilon)), root, linear);
}

inline __m128 LabFInverseSse(__m128 f) {
  const __m128 cube = _mm_mul_ps(_mm_mul_ps(f, f), f);
  const __m128 linear = _mm_mul_ps(_mm_sub_ps(f, _mm_set1_ps(4.0f / 29.0f)),
                                   _mm_set1_ps(1.0f / kLabSlope));
  return Select(_mm_cmpgt_ps(f, _mm_set1_ps(kLabDelta)), cube, linear);
}

struct XyzFromRgbKernel {
  const SrgbTables* s;
  void operator()(const __m128 in[3], __m128 out[3]) const {
    __m128 xyz[3];
    NormXyzSse(*s, in, xyz);
    for (int k = 0; k < 3; ++k) out[k] = RoundChannels(_mm_mul_ps(xyz[k], _mm_set1_ps(65535.0f)));
  }
};

struct XyzToRgbKernel {
  const SrgbTables* s;
  void operator()(const __m128 in[3], __m128 out[3]) const {
    const __m128 unit = _mm_set1_ps(1.0f / 65535.0f);
    const __m128 xyz[3] = {_mm_mul_ps(in[0], unit), _mm_mul_ps(in[1], unit),
                           _mm_mul_ps(in[2], unit)};
    RgbFromNormXyzSse(*s, xyz, out);
  }
};

struct LabFromRgbKernel {
  const SrgbTables* s;
  const CubeRootTable* roots;
  void operator()(const __m128 in[3], __m128 out[3]) const {
    __m128 xyz[3];
    NormXyzSse(*s, in, xyz);
    const __m128 fx = LabFSse(*roots, xyz[0]), fy = LabFSse(*roots, xyz[1]),
                 fz = LabFSse(*roots, xyz[2]);
    const __m128 mid = _mm_set1_ps(32768.0f), ab = _mm_set1_ps(kLabScaleAB);
    out[0] = RoundChannels(_mm_mul_ps(_mm_sub_ps(_mm_mul_ps(_mm_set1_ps(116.0f), fy),
                                                 _mm_set1_ps(16.0f)),
                                      _mm_set1_ps(kLabScaleL)));
    out[1] = RoundChannels(_mm_add_ps(
        _mm_mul_ps(_mm_mul_ps(_mm_set1_ps(500.0f), _mm_sub_ps(fx, fy)), ab), mid));
    out[2] = RoundChannels(_mm_add_ps(
        _mm_mul_ps(_mm_mul_ps(_mm_set1_ps(200.0f), _mm_sub_ps(fy, fz)), ab), mid));
  }
};

struct LabToRgbKernel {
  const SrgbTables* s;
  void operator()(const __m128 in[3], __m128 out[3]) const {
    const __m128 mid = _mm_set1_ps(32768.0f);
    const __m128 l = _mm_mul_ps(in[0], _mm_set1_ps(1.0f / kLabScaleL));
    const __m128 a = _mm_mul_ps(_mm_sub_ps(in[1], mid), _mm_set1_ps(1.0f / kLabScaleAB));
    const __m128 b = _mm_mul_ps(_mm_sub_ps(in[2], mid), _mm_set1_ps(1.0f / kLabScaleAB));
    const __m128 fy = _mm_mul_ps(_mm_add_ps(l, _mm_set1_ps(16.0f)), _mm_set1_ps(1.0f / 116.0f));
    const __m128 xyz[3] = {
        LabFInverseSse(_mm_add_ps(fy, _mm_mul_ps(a, _mm_set1_ps(1.0f / 500.0f)))),
        LabFInverseSse(fy),
        LabFInverseSse(_mm_sub_ps(fy, _mm_mul_ps(b, _mm_set1_ps(1.0f / 200.0f))))};
    RgbFromNormXyzSse(*s, xyz, out);
  }
};
// The hexcones, four pixels at a time, step for step as HueSixths, QuantHue, FromHue and the
// HSV and HLS functions above, with the branches turned into selections.
inline __m128 HueSixthsSse(__m128 r, __m128 g, __m128 b, __m128 hi, __m128 lo) {
  // One division: the numerator of the branch HueSixths takes, then its offset. Adding 0 to
  // the red quotient changes nothing (it is never -0: g - b is +0 when g == b).
  const __m128 d = _mm_sub_ps(hi, lo);
  const __m128 isRed = _mm_cmpeq_ps(hi, r), isGreen = _mm_cmpeq_ps(hi, g);
  const __m128 numerator =
      Select(isRed, _mm_sub_ps(g, b), Select(isGreen, _mm_sub_ps(b, r), _mm_sub_ps(r, g)));
  const __m128 q = _mm_div_ps(numerator, d);
  const __m128 redOffset = _mm_and_ps(_mm_cmplt_ps(q, _mm_setzero_ps()), _mm_set1_ps(6.0f));
  const __m128 offset =
      Select(isRed, redOffset, Select(isGreen, _mm_set1_ps(2.0f), _mm_set1_ps(4.0f)));
  const __m128 h = _mm_add_ps(q, offset);
  return Select(_mm_cmpgt_ps(d, _mm_setzero_ps()), h, _mm_setzero_ps());
}

inline __m128 QuantHueSse(__m128 sixths) {
  const __m128i code = _mm_cvttps_epi32(
      _mm_add_ps(_mm_mul_ps(sixths, _mm_set1_ps(kHueSteps / 6.0f)), _mm_set1_ps(0.5f)));
  return _mm_cvtepi32_ps(_mm_and_si128(code, _mm_set1_epi32(0xffff)));
}

inline void FromHueSse(__m128 stored, __m128 hi, __m128 lo, __m128 out[3]) {
  __m128 h = _mm_mul_ps(stored, _mm_set1_ps(6.0f / kHueSteps));
  const __m128 boundary =
      _mm_cvtepi32_ps(_mm_cvttps_epi32(_mm_add_ps(h, _mm_set1_ps(0.5f))));
  const __m128 distance =
      _mm_andnot_ps(_mm_set1_ps(-0.0f), _mm_sub_ps(h, boundary));  // |h - boundary|
  h = Select(_mm_cmplt_ps(distance, _mm_set1_ps(3.0f / kHueSteps)), boundary, h);
  __m128i sector = _mm_cvttps_epi32(h);
  const __m128 wrap = _mm_castsi128_ps(_mm_cmpgt_epi32(sector, _mm_set1_epi32(5)));
  h = _mm_andnot_ps(wrap, h);
  sector = _mm_andnot_si128(_mm_castps_si128(wrap), sector);
  const __m128 f = _mm_sub_ps(h, _mm_cvtepi32_ps(sector));
  const __m128 span = _mm_sub_ps(hi, lo);
  const __m128 rising = _mm_add_ps(lo, _mm_mul_ps(span, f));
  const __m128 falling = _mm_sub_ps(hi, _mm_mul_ps(span, f));
  // Each output channel is hi, lo or the sector's moving value (rising in the even sectors,
  // falling in the odd ones); rounding commutes with the choice, so each is rounded once.
  __m128 in[6];
  for (int i = 0; i < 6; ++i) {
    in[i] = _mm_castsi128_ps(_mm_cmpeq_epi32(sector, _mm_set1_epi32(i)));
  }
  const __m128 odd = _mm_or_ps(_mm_or_ps(in[1], in[3]), in[5]);
  const __m128 top = RoundChannels(hi), bottom = RoundChannels(lo),
               moving = RoundChannels(Select(odd, falling, rising));
  auto pick = [&](__m128 isTop, __m128 isBottom) {
    return _mm_or_ps(_mm_or_ps(_mm_and_ps(isTop, top), _mm_and_ps(isBottom, bottom)),
                     _mm_andnot_ps(_mm_or_ps(isTop, isBottom), moving));
  };
  out[0] = pick(_mm_or_ps(in[0], in[5]), _mm_or_ps(in[2], in[3]));
  out[1] = pick(_mm_or_ps(in[1], in[2]), _mm_or_ps(in[4], in[5]));
  out[2] = pick(_mm_or_ps(in[3], in[4]), _mm_or_ps(in[0], in[1]));
}

struct HsvFromRgbKernel {
  void operator()(const __m128 in[3], __m128 out[3]) const {
    const __m128 r = in[0], g = in[1], b = in[2];
    const __m128 hi = _mm_max_ps(r, _mm_max_ps(g, b)), lo = _mm_min_ps(r, _mm_min_ps(g, b));
    out[0] = QuantHueSse(HueSixthsSse(r, g, b, hi, lo));
    const __m128 saturation =
        RoundChannels(_mm_mul_ps(_mm_div_ps(_mm_sub_ps(hi, lo), hi), _mm_set1_ps(65535.0f)));
    out[1] = Select(_mm_cmpgt_ps(hi, _mm_setzero_ps()), saturation, _mm_setzero_ps());
    out[2] = hi;
  }
};

struct HsvToRgbKernel {
  void operator()(const __m128 in[3], __m128 out[3]) const {
    const __m128 v = in[2];
    const __m128 lo = _mm_mul_ps(
        v, _mm_sub_ps(_mm_set1_ps(1.0f), _mm_mul_ps(in[1], _mm_set1_ps(1.0f / 65535.0f))));
    FromHueSse(in[0], v, lo, out);
  }
};

struct HlsFromRgbKernel {
  void operator()(const __m128 in[3], __m128 out[3]) const {
    const __m128 r = in[0], g = in[1], b = in[2];
    const __m128 hi = _mm_max_ps(r, _mm_max_ps(g, b)), lo = _mm_min_ps(r, _mm_min_ps(g, b));
    const __m128 full = _mm_set1_ps(65535.0f);
    const __m128 sum = _mm_add_ps(hi, lo);
    const __m128 room = Select(_mm_cmple_ps(sum, full), sum,
                               _mm_sub_ps(_mm_mul_ps(_mm_set1_ps(2.0f), full), sum));
    out[0] = QuantHueSse(HueSixthsSse(r, g, b, hi, lo));
    out[1] = RoundChannels(_mm_mul_ps(sum, _mm_set1_ps(0.5f)));
    const __m128 saturation =
        RoundChannels(_mm_mul_ps(_mm_div_ps(_mm_sub_ps(hi, lo), room), full));
    out[2] = Select(_mm_cmpgt_ps(room, _mm_setzero_ps()), saturation, _mm_setzero_ps());
  }
};

struct HlsToRgbKernel {
  void operator()(const __m128 in[3], __m128 out[3]) const {
    const __m128 l = in[1];
    const __m128 s = _mm_mul_ps(in[2], _mm_set1_ps(1.0f / 65535.0f));
    const __m128 full = _mm_set1_ps(65535.0f);
    const __m128 distance = _mm_andnot_ps(
        _mm_set1_ps(-0.0f), _mm_sub_ps(_mm_mul_ps(_mm_set1_ps(2.0f), l), full));
    const __m128 chroma = _mm_mul_ps(_mm_sub_ps(full, distance), s);
    const __m128 half = _mm_mul_ps(chroma, _mm_set1_ps(0.5f));
    FromHueSse(in[0], _mm_add_ps(l, half), _mm_sub_ps(l, half), out);
  }
};
#endif

struct Context {
  LinearSpace yuv, yiq;
  const SrgbTables* srgb;
  const CubeRootTable* roots;
#if defined(__SSE2__)
  LinearRow row;
#endif
};

// RGB to or from YUV or YIQ: the conversions with a four-pixel row function.
template <int From, int To>
constexpr bool Linear() {
  return (From == CS_RGB && (To == CS_YUV || To == CS_YIQ)) ||
         (To == CS_RGB && (From == CS_YUV || From == CS_YIQ));
}

template <int Code>
inline void ToRgb(const Context& c, Triple& t) {
  if constexpr (Code == CS_HLS) HlsToRgb(t);
  else if constexpr (Code == CS_YUV) LinearToRgb(c.yuv, t);
  else if constexpr (Code == CS_YIQ) LinearToRgb(c.yiq, t);
  else if constexpr (Code == CS_CMY) Invert16(t);
  else if constexpr (Code == CS_HSV) HsvToRgb(t);
  else if constexpr (Code == CS_XYZ) XyzToRgb(*c.srgb, t);
  else if constexpr (Code == CS_LAB) LabToRgb(*c.srgb, t);
}

template <int Code>
inline void FromRgb(const Context& c, Triple& t) {
  if constexpr (Code == CS_HLS) HlsFromRgb(t);
  else if constexpr (Code == CS_YUV) LinearFromRgb(c.yuv, t);
  else if constexpr (Code == CS_YIQ) LinearFromRgb(c.yiq, t);
  else if constexpr (Code == CS_CMY) Invert16(t);
  else if constexpr (Code == CS_HSV) HsvFromRgb(t);
  else if constexpr (Code == CS_XYZ) XyzFromRgb(*c.srgb, t);
  else if constexpr (Code == CS_LAB) LabFromRgb(*c.srgb, *c.roots, t);
}


template <int From, int To>
void ConvertRows(Image& image) {
  Context context{Yuv(), Yiq(), &Srgb(), &CubeRoots(), {}};
#if defined(__SSE2__)
  if constexpr (Linear<From, To>()) {
    const bool yuv = From == CS_YUV || To == CS_YUV;
    context.row = MakeLinearRow(yuv ? context.yuv : context.yiq, From == CS_RGB);
  }
#endif
  const int32_t width = image.Width();
  hostkit::ParallelFor(image.Height(), [&image, &context, width](long y) {
    const Context c = context;
    uint16_t* p = image.Row(int32_t(y));
    int32_t x = 0;
#if defined(__SSE2__)
    if constexpr (Linear<From, To>()) {
      x = RowSse(LinearKernel{c.row}, p, width);
    } else if constexpr (From == CS_RGB && To == CS_XYZ) {
      x = RowSse(XyzFromRgbKernel{c.srgb}, p, width);
    } else if constexpr (From == CS_XYZ && To == CS_RGB) {
      x = RowSse(XyzToRgbKernel{c.srgb}, p, width);
    } else if constexpr (From == CS_RGB && To == CS_LAB) {
      x = RowSse(LabFromRgbKernel{c.srgb, c.roots}, p, width);
    } else if constexpr (From == CS_LAB && To == CS_RGB) {
      x = RowSse(LabToRgbKernel{c.srgb}, p, width);
    } else if constexpr (From == CS_RGB && To == CS_HSV) {
      x = RowSse(HsvFromRgbKernel{}, p, width);
    } else if constexpr (From == CS_HSV && To == CS_RGB) {
      x = RowSse(HsvToRgbKernel{}, p, width);
    } else if constexpr (From == CS_RGB && To == CS_HLS) {
      x = RowSse(HlsFromRgbKernel{}, p, width);
    } else if constexpr (From == CS_HLS && To == CS_RGB) {
      x = RowSse(HlsToRgbKernel{}, p, width);
    }
    p += size_t(x) * Image::PixelStep();
#endif
    for (; x < width; ++x, p += Image::PixelStep()) {
      Triple t{p[2], p[1], p[0]};
      ToRgb<From>(c, t);
      FromRgb<To>(c, t);
      p[2] = t[0];
      p[1] = t[1];
      p[0] = t[2];
    }
  });
}

template <int From, int To = 0>
void DispatchTo(Image& image, int32_t to) {
  if constexpr (To < 8) {
    if (to == To) return ConvertRows<From, To>(image);
    DispatchTo<From, To + 1>(image, to);
  }
}

template <int From = 0>
void Dispatch(Image& image, int32_t from, int32_t to) {
  if constexpr (From < 8) {
    if (from == From) return DispatchTo<From>(image, to);
    Dispatch<From + 1>(image, from, to);
  }
}

}  // namespace

void Image::CSConvert(int32_t from, int32_t to) {
  if (from == to || from < CS_RGB || from > CS_LAB || to < CS_RGB || to > CS_LAB) return;
  if (m_width == 0 || m_height == 0) return;
  Dispatch(*this, from, to);
}
