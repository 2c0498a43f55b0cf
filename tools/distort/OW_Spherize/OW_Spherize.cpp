// Spherize: bulges the image inside a circle, a square or a band around a centre, as if it
// were wrapped over a sphere or seen through a lens: every pixel inside takes the colour of a
// source position pulled towards the centre by a radial profile (docs/distort.md).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "framework/ImageTool.h"
#include "framework/LockGroup.h"
#include "framework/Sampling.h"

namespace {

constexpr fw::ToolIdentity kIdentity{"OW_Spherize", "Spherize", "Sph",
                                     "Spherize",    0x802a001b, 3000};

constexpr uint32_t kType = FourCC("BeTy"), kAlgorithm = FourCC("BeAl"),
                   kIterations = FourCC("SpIt"), kCenter = 0x746e65c3, kSize = FourCC("SpRa"),
                   kLock = FourCC("SpLo"), kDeformation = FourCC("SpDH"),
                   kDeformationVertical = FourCC("SpDV"), kSubPixel = FourCC("cSub");

enum Shape : int32_t { kHorizontal = 0, kVertical = 1, kSphere = 2, kRectangle = 3 };
enum Profile : int32_t { kSpherize = 0, kSoftInOut = 1, kSmoothEdges = 2, kSinusoid = 3 };

constexpr double kHalfPi = 1.5707963267948966;
constexpr double kTwoOverPi = 0.6366197723675814;

struct Params {
  int32_t shape = kSphere;
  int32_t profile = kSpherize;
  int32_t iterations = 2;  // held to at most 5, the input's limit
  double centreX = 0.5, centreY = 0.5;
  double radius = 0.5;
  double gx = 0.5, gy = 0.5;
  bool subPixel = true;
};

// What the rows read, fixed once the source's size is known: the centre in width units and the
// column positions.
struct Frame {
  const Params* p = nullptr;
  fw::SourcePixels source;
  double aspect = 1.0;
  double zx = 0, zy = 0;
  const double* columns = nullptr;
};

class OW_Spherize : public fw::ImageTool<OW_Spherize, Params> {
 public:
  OW_Spherize(Registry* registry, CArchive* archive, TagList* tags)
      : ImageTool(registry, archive, tags, kIdentity) {
    AddControlPage("Bend");
    m_type = fw::Choice(*this, "Type", kType,
                        {"Horizontal only", "Vertical only", "Sphere", "Rectangle"})
                 .Default(2.0);
    m_algorithm = fw::Choice(*this, "Algorithm", kAlgorithm,
                             {"Spherize", "Soft in and out", "Smooth edges", "Sinusoid"})
                      .Default(0.0);
    m_iterations = fw::Slider(*this, "Iterations", kIterations)
                       .Default(2.0)
                       .Shown(1.0, {})
                       .Limit({}, 5.0)
                       .Integer();
    m_center = fw::Point(*this, "Center", kCenter).View(VIEW_CrossHair).Default(0.5, 0.5);
    m_size = fw::Slider(*this, "Size", kSize)
                 .View(VIEW_Circle)
                 .Default(1.0)
                 .Shown(0.0, {})
                 .Limit({}, 1.0)
                 .Bound(0, m_center);
    m_lock = fw::CheckBox(*this, "Lock horizontal/vertical", kLock).Default(1.0).Reacts();
    m_deformation =
        fw::Slider(*this, "Deformation", kDeformation).Default(0.5).Shown(0.0, {}).Limit({}, 1.0);
    m_deformationVertical = fw::Slider(*this, "Deformation vertical", kDeformationVertical)
                                .Default(0.5)
                                .Shown(0.0, {})
                                .Limit({}, 1.0);
    m_subPixel = fw::CheckBox(*this, "Sub-pixel sampling", kSubPixel).Default(1.0).Width(1);
    EndDeclarations(archive);
    m_lockGroup.lock = m_lock;
    m_lockGroup.leads = {{m_deformation, "Deformation", "Deformation horizontal"}};
    m_lockGroup.perChannel = {m_deformationVertical};
  }

  Params ReadParams(Request* request) const {
    Params p;
    p.shape = TruncHalfUp(fw::ReadFinite(m_type, request));
    p.profile = TruncHalfUp(fw::ReadFinite(m_algorithm, request));
    p.iterations = std::min(TruncHalfUp(fw::ReadFinite(m_iterations, request)), 5);
    const ::Point centre = fw::ReadFinitePoint(m_center, request);
    p.centreX = centre.X;
    p.centreY = centre.Y;
    p.radius = fw::ReadFinite(m_size, request) * 0.5;
    const bool locked = TruncHalfUp(fw::ReadFinite(m_lock, request)) != 0;
    p.gx = fw::ReadFinite(m_deformation, request);
    p.gy = locked ? p.gx : fw::ReadFinite(m_deformationVertical, request);
    p.subPixel = fw::ReadFinite(m_subPixel, request) != 0.0 && !request->IsQuick();
    return p;
  }

  // No pixel is inside a region of radius 0 or less, nor inside a Type beyond the list.
  bool IsIdentity(const Params& p) const {
    return !(p.radius > 0.0) || p.shape < kHorizontal || p.shape > kRectangle;
  }

  fw::OwnedImage Render(Request* request, const Params& p, const Image& source) {
    fw::OwnedImage result(NewImage(IMG_Template, &source, TAG_DONE));
    const int32_t width = source.Width(), height = source.Height();
    if (width <= 0 || height <= 0) return result;
    Frame f;
    f.p = &p;
    f.source = fw::SourcePixels(source);
    f.aspect = fw::PictureAspect(source);
    f.zx = p.centreX;
    f.zy = p.centreY * f.aspect;
    std::vector<double> columns(static_cast<size_t>(width));
    for (int32_t i = 0; i < width; ++i) columns[size_t(i)] = fw::UnitPosition(i, width);
    f.columns = columns.data();
    const RowFunction rows = PickRows(p.shape, p.profile, p.subPixel);
    Image& out = *result;
    DoMultiProcess(request, height,
                   [&](long j) { rows(f, int32_t(j), out.OverwriteRow(int32_t(j))); });
    return result;
  }

  void NotifyChanged(Input* input, Parameter* value, double time) override {
    if (value && m_lockGroup.Watches(input))
      m_lockGroup.Apply(fw::IsLocked(fw::FiniteValue(input, value)));
    ImageTool::NotifyChanged(input, value, time);
  }

 private:
  using RowFunction = void (*)(const Frame&, int32_t, uint16_t*);

  // The profile applied once to v, n being the normalised distance it started from. Every
  // profile maps 0..1 onto 0..1, so iterating never leaves the domain of the next step.
  template <int P>
  static double Apply(double v, double n) {
    if constexpr (P == kSpherize)
      return 1.0 - std::sqrt(1.0 - v * v);
    else if constexpr (P == kSoftInOut)
      return v * n;
    else if constexpr (P == kSmoothEdges)
      return std::sin(kHalfPi * v);
    else if constexpr (P == kSinusoid)
      return kTwoOverPi * std::asin(v);
    else
      return v;  // an Algorithm beyond the list: no profile
  }
  // Pixels per block of a row: a block's positions are worked out together, in loops the
  // compiler vectorises, and then sampled as one run.
  static constexpr int32_t kBlock = 128;

  // Row j: pixels outside the region copy the source; inside they sample the source at the
  // position pulled towards the centre.
  template <int S, int P, bool SubPixel>
  static void Rows(const Frame& f, int32_t j, uint16_t* row) {
    const Params& p = *f.p;
    const fw::SourcePixels source = f.source;
    const int32_t width = source.width, height = source.height;
    const uint16_t* in = source.At(0, j);
    const double y = height > 1 ? double(j) * f.aspect / double(height - 1) : 0.0;
    const double dy = y - f.zy, ady = std::abs(dy), r = p.radius;
    // The vertical band and the square are decided per row.
    if ((S == kVertical && !(r > ady)) || (S == kRectangle && !(ady < r))) {
      std::memcpy(row, in, size_t(width) * Image::PixelStep() * sizeof(uint16_t));
      return;
    }
    const double lastX = double(width - 1), lastY = double(height - 1), rowY = double(j);
    const double zx = f.zx, zy = f.zy, aspect = f.aspect, gx = p.gx, gy = p.gy;
    const int32_t iterations = p.iterations;
    double dxs[kBlock], nx[kBlock], ny[kBlock], vx[kBlock], vy[kBlock], fx[kBlock], fy[kBlock];
    // 1 inside the region, 0 outside: doubles, so the loops over the block stay vectorised.
    double inside[kBlock];
    for (int32_t start = 0; start < width; start += kBlock) {
      const int32_t count = std::min(kBlock, width - start);
      const double* columns = f.columns + start;
      for (int32_t k = 0; k < count; ++k) {
        const double dx = columns[k] - zx, adx = std::abs(dx);
        dxs[k] = dx;
        if constexpr (S == kHorizontal) {
          inside[k] = r > adx ? 1.0 : 0.0;
          nx[k] = adx / r;
        } else if constexpr (S == kVertical) {
          inside[k] = 1.0;
          nx[k] = ady / r;
        } else if constexpr (S == kSphere) {
          const double distance = std::sqrt(dx * dx + dy * dy);
          inside[k] = distance < r ? 1.0 : 0.0;
          nx[k] = distance / r;
        } else {
          inside[k] = adx < r ? 1.0 : 0.0;
          nx[k] = adx / r;
          ny[k] = ady / r;
        }
      }
      // Only the square pulls the two axes by different amounts.
      Profile<P>(nx, vx, inside, count, iterations);
      const double* pullY = vx;
      if constexpr (S == kRectangle) {
        Profile<P>(ny, vy, inside, count, iterations);
        pullY = vy;
      }
      for (int32_t k = 0; k < count; ++k) {
        const double sx = zx + dxs[k] * (gx * vx[k] + 1.0 - gx);
        const double sy = zy + dy * (gy * pullY[k] + 1.0 - gy);
        fx[k] = lastX * sx;
        fy[k] = lastY * (sy / aspect);
      }
      // Pixels outside sample their own whole position, which is the source pixel exactly.
      for (int32_t k = 0; k < count; ++k) {
        if (inside[k] != 0.0) continue;
        fx[k] = double(start + k);
        fy[k] = rowY;
      }
      uint16_t* out = row + size_t(start) * Image::PixelStep();
      if constexpr (SubPixel) {
        fw::BilinearInDoubles(source, fx, fy, count, out);
      } else {
        fw::TruncatedPixels(source, fx, fy, count, out);
      }
    }
  }

  // v = the profile applied `iterations` times to n. The two profiles of plain arithmetic run
  // over the whole block (values outside the region are not used); the two that call the
  // library's sine and arc sine only where they are needed.
  template <int P>
  static void Profile(const double* n, double* v, const double* inside, int32_t count,
                      int32_t iterations) {
    for (int32_t k = 0; k < count; ++k) v[k] = n[k];
    for (int32_t round = 0; round < iterations; ++round) {
      if constexpr (P == kSpherize || P == kSoftInOut) {
        for (int32_t k = 0; k < count; ++k) v[k] = Apply<P>(v[k], n[k]);
      } else {
        for (int32_t k = 0; k < count; ++k)
          if (inside[k] != 0.0) v[k] = Apply<P>(v[k], n[k]);
      }
    }
  }

  template <int S, int P>
  static RowFunction PickSampling(bool subPixel) {
    return subPixel ? &Rows<S, P, true> : &Rows<S, P, false>;
  }
  template <int S>
  static RowFunction PickProfile(int32_t profile, bool subPixel) {
    switch (profile) {
      case kSpherize:
        return PickSampling<S, kSpherize>(subPixel);
      case kSoftInOut:
        return PickSampling<S, kSoftInOut>(subPixel);
      case kSmoothEdges:
        return PickSampling<S, kSmoothEdges>(subPixel);
      case kSinusoid:
        return PickSampling<S, kSinusoid>(subPixel);
      default:
        return PickSampling<S, -1>(subPixel);
    }
  }
  static RowFunction PickRows(int32_t shape, int32_t profile, bool subPixel) {
    switch (shape) {
      case kHorizontal:
        return PickProfile<kHorizontal>(profile, subPixel);
      case kVertical:
        return PickProfile<kVertical>(profile, subPixel);
      case kRectangle:
        return PickProfile<kRectangle>(profile, subPixel);
      default:
        return PickProfile<kSphere>(profile, subPixel);
    }
  }

  Input* m_type;
  Input* m_algorithm;
  Input* m_iterations;
  Input* m_center;
  Input* m_size;
  Input* m_lock;
  Input* m_deformation;
  Input* m_deformationVertical;
  Input* m_subPixel;
  fw::LockGroup m_lockGroup;
};

fw::ToolRegistration<OW_Spherize> gRegistration(kIdentity);

}  // namespace
