// Bend: lays the whole image into a curved band along a circular arc, its width along the arc
// and its height across it, so rows become concentric arcs and columns radii. The arc passes
// through three points, or has a centre, a radius and two angles; three points on one line
// place the image straight along it instead (docs/distort.md).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "framework/ImageTool.h"
#include "framework/Sampling.h"

namespace {

constexpr fw::ToolIdentity kIdentity{"OW_Bend", "Bend", "Bnd", "Bends an image", 0x802a001a, 2000};

constexpr uint32_t kType = FourCC("BeTy"), kStart = FourCC("BeSt"), kMidpoint = FourCC("BeMi"),
                   kEnd = FourCC("BeEn"), kRadius = FourCC("BeRa"), kStartAngle = FourCC("BeAS"),
                   kEndAngle = FourCC("BeAE"), kScaleHorizontal = FourCC("BeSH"),
                   kScaleVertical = FourCC("BeSV"), kSubPixel = FourCC("BeSu");

// π and 2π as the nearest doubles.
constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;

struct Vec {
  double x = 0, y = 0;
};
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator*(double k, Vec a) { return {k * a.x, k * a.y}; }
Vec operator/(Vec a, double k) { return {a.x / k, a.y / k}; }
bool operator==(Vec a, Vec b) { return a.x == b.x && a.y == b.y; }
double Length(Vec a) { return std::sqrt(a.x * a.x + a.y * a.y); }

// The angle of p seen from z: the arc cosine of the unit direction's x, negative unless the
// direction points down (y > 0). p = z gives −π/2.
double AngleSeenFrom(Vec p, Vec z) {
  const Vec d = p - z;
  const double length = Length(d);
  const Vec n = length == 0.0 ? d : d / length;
  const double a = std::atan2(std::sqrt((1.0 + n.x) * (1.0 - n.x)), n.x);
  return n.y > 0.0 ? a : -a;
}

// Greater than 0 when P, Q, T run counter-clockwise.
double Orientation(Vec p, Vec q, Vec t) {
  return p.x * q.y - p.y * q.x + q.x * t.y - q.y * t.x + t.x * p.y - t.y * p.x;
}

struct Params {
  int32_t mode = 0;          // 0 three points, any other value centre and radius
  Vec start, midpoint, end;  // as read: fractions of the width and height
  double radius = 0.5;
  double startAngle = 180.0, endAngle = 0.0;  // degrees, held to 0..360
  double scaleHorizontal = 1.0, scaleVertical = 1.0;
  bool subPixel = true;
};

// The placement of one request, in width units (y scaled by the picture's aspect).
struct Geometry {
  bool straight = false;
  bool flip = false;
  bool empty = false;  // the band has no length or no thickness: nothing of the image shows
  Vec origin, u, v;    // straight placement: q = (U · (p − O), V · (p − O))
  Vec centre;          // arc
  double sweep = 0, middle = 0, inner = 0, thickness = 0;
};

class OW_Bend : public fw::ImageTool<OW_Bend, Params> {
 public:
  OW_Bend(Registry* registry, CArchive* archive, TagList* tags)
      : ImageTool(registry, archive, tags, kIdentity) {
    AddControlPage("Bend");
    m_type = fw::Choice(*this, "Type", kType, {"Three points", "Center point and radius"})
                 .Default(0.0)
                 .Reacts();
    m_start = fw::Point(*this, "Start", kStart).View(VIEW_CrossHair).Default(0.0, 0.5);
    m_midpoint = fw::Point(*this, "Midpoint", kMidpoint)
                     .View(VIEW_Point)
                     .Default(0.5, 0.5)
                     .Bound(0, m_start);
    m_end = fw::Point(*this, "End", kEnd).View(VIEW_Point).Default(1.0, 0.5).Bound(0, m_midpoint);
    m_radius = fw::Slider(*this, "Radius", kRadius).Default(0.5).Shown(0.0, {}).Limit({}, 1.0);
    m_startAngle =
        fw::Angle(*this, "Start angle", kStartAngle, m_start).Default(180.0).Bound(1, m_radius);
    m_endAngle = fw::Angle(*this, "End angle", kEndAngle, m_start).Default(0.0).Bound(1, m_radius);
    m_scaleHorizontal = ScaleSlider("Scale horizontal", kScaleHorizontal);
    m_scaleVertical = ScaleSlider("Scale vertical", kScaleVertical);
    m_subPixel = fw::CheckBox(*this, "Sub-pixel sampling", kSubPixel).Default(1.0);
    EndDeclarations(archive);
  }

  Params ReadParams(Request* request) const {
    Params p;
    p.mode = TruncHalfUp(fw::ReadFinite(m_type, request));
    p.start = ReadVec(m_start, request);
    p.midpoint = ReadVec(m_midpoint, request);
    p.end = ReadVec(m_end, request);
    p.radius = fw::ReadFinite(m_radius, request);
    // Held to the inputs' limits also when a connection delivers more, so that the angle of
    // every pixel comes back into −π..π in a step or two.
    p.startAngle = std::clamp(fw::ReadFinite(m_startAngle, request), 0.0, 360.0);
    p.endAngle = std::clamp(fw::ReadFinite(m_endAngle, request), 0.0, 360.0);
    p.scaleHorizontal = fw::ReadFinite(m_scaleHorizontal, request);
    p.scaleVertical = fw::ReadFinite(m_scaleVertical, request);
    p.subPixel = fw::ReadFinite(m_subPixel, request) != 0.0 && !request->IsQuick();
    return p;
  }

  fw::OwnedImage Render(Request* request, const Params& p, const Image& source) {
    fw::OwnedImage result(NewImage(IMG_Template, &source, TAG_DONE));
    const int32_t width = source.Width(), height = source.Height();
    if (width <= 0 || height <= 0) return result;
    const double aspect = fw::PictureAspect(source);
    const Geometry g = Place(p, aspect);
    // A new image is transparent black already.
    if (g.empty) return result;

    std::vector<double> columns(static_cast<size_t>(width));
    for (int32_t i = 0; i < width; ++i) columns[size_t(i)] = fw::UnitPosition(i, width);
    const fw::SourcePixels pixels(source);
    auto rows = g.straight ? (p.subPixel ? &Rows<true, true> : &Rows<true, false>)
                           : (p.subPixel ? &Rows<false, true> : &Rows<false, false>);
    Image& out = *result;
    DoMultiProcess(request, height, [&](long j) {
      const double y = height > 1 ? double(j) * aspect / double(height - 1) : 0.0;
      rows(g, pixels, columns.data(), y, out.OverwriteRow(int32_t(j)));
    });
    return result;
  }

  void NotifyChanged(Input* input, Parameter* value, double time) override {
    if (value && input == m_type) {
      const int32_t d = TruncHalfUp(fw::FiniteValue(input, value));
      const long threePoints = d == 0 ? 1 : 0, centre = d == 1 ? 1 : 0;
      for (Input* point : {m_midpoint, m_end})
        point->SetAttrs(INP_Visible, threePoints, INP_ViewVisible, threePoints, TAG_DONE);
      m_radius->SetAttrs(INP_Visible, centre, TAG_DONE);
      for (Input* angle : {m_startAngle, m_endAngle})
        angle->SetAttrs(INP_Visible, centre, INP_ViewVisible, centre, TAG_DONE);
    }
    ImageTool::NotifyChanged(input, value, time);
  }

 private:
  Input* ScaleSlider(const char* label, uint32_t id) {
    return fw::Slider(*this, label, id).Default(1.0).Shown(0.0, {}).Limit({}, 1.0);
  }
  static Vec ReadVec(Input* input, Request* request) {
    const ::Point point = fw::ReadFinitePoint(input, request);
    return {point.X, point.Y};
  }

  // The arc or the straight placement, as the tool's page defines them.
  static Geometry Place(const Params& p, double aspect) {
    Geometry g;
    const Vec s{p.start.x, p.start.y * aspect}, m{p.midpoint.x, p.midpoint.y * aspect};
    Vec e{p.end.x, p.end.y * aspect};
    const double sh = p.scaleHorizontal, sv = p.scaleVertical * aspect;
    g.thickness = sv;
    double radius = 0, thetaS = 0, thetaE = 0;
    if (p.mode != 0) {
      g.centre = s;
      thetaS = -p.startAngle * kPi / 180.0;
      thetaE = -p.endAngle * kPi / 180.0;
      radius = p.radius;
      g.flip = thetaE > thetaS;
    } else if (InOneLine(s, m, e)) {
      if (s == e) e.x = s.x + 0.000001;
      const Vec v = e - s;
      Vec n{-v.y, v.x};
      const double nLength = Length(n);
      if (nLength != 0.0) n = n / nLength;
      const double length = Length(v);
      g.origin = ((s + e) - sh * v - sv * n) / 2.0;
      g.u = (1.0 / length / sh) * (v / length);
      g.v = (1.0 / sv) * n;
      g.straight = true;
      g.empty = sh == 0.0 || sv == 0.0;
      return g;
    } else {
      const Vec h = (s - e) / 2.0;
      const Vec sm = s - m, em = e - m;
      const Vec p1{-sm.y, sm.x}, p2{-em.y, em.x};
      double t;
      if (p2.y != 0.0) {
        const double r = p2.x / p2.y;
        const double divisor = p1.x - p1.y * r;
        t = divisor == 0.0 ? 0.0 : (h.x - r * h.y) / divisor;
      } else {
        t = h.y / p1.y;
      }
      g.centre = (s + m) / 2.0 - t * p1;
      radius = Length(g.centre - m);
      g.flip = Orientation(s, m, e) > 0.0;
      thetaS = AngleSeenFrom(s, g.centre);
      thetaE = AngleSeenFrom(e, g.centre);
      // Both angles lie in −π..π, so each loop runs at most once.
      if (g.flip) {
        while (thetaS > thetaE) thetaE += kTwoPi;
      } else {
        while (thetaS < thetaE) thetaE -= kTwoPi;
      }
    }
    g.sweep = sh * (thetaE - thetaS);
    g.middle = (thetaE + thetaS) / 2.0;
    g.inner = radius - sv / 2.0;
    g.empty = g.sweep == 0.0 || sv == 0.0;
    return g;
  }

  // Start, Midpoint and End count as one line when two coincide or when the slopes from Start
  // agree to 0.00001.
  static bool InOneLine(Vec s, Vec m, Vec e) {
    if (s == e || s == m || m == e) return true;
    const Vec d1 = s - m, d2 = s - e;
    if (d1.y == 0.0 && d2.y == 0.0) return true;
    return d1.y != 0.0 && d2.y != 0.0 && std::abs(d1.x / d1.y - d2.x / d2.y) < 0.00001;
  }

  // Pixels per block of a row: the positions of a block are worked out together (loops the
  // compiler vectorises), then sampled.
  static constexpr int32_t kBlock = 128;

  // One output row at height y (width units): every pixel is the source sampled at the
  // position the placement maps it back to.
  template <bool Straight, bool SubPixel>
  static void Rows(const Geometry& g, const fw::SourcePixels& pixels, const double* columns,
                   double y, uint16_t* row) {
    const fw::SourcePixels source = pixels;
    const double lastX = double(source.width - 1), lastY = double(source.height - 1);
    const double height = double(source.height);
    double sx[kBlock], sy[kBlock], cosine[kBlock], sine[kBlock], down[kBlock];
    for (int32_t start = 0; start < source.width; start += kBlock) {
      const int32_t count = std::min(kBlock, source.width - start);
      const double* x = columns + start;
      if constexpr (Straight) {
        // U · (p − O) and V · (p − O), the row's share of each computed once.
        const double uRow = g.u.y * (y - g.origin.y), vRow = g.v.y * (y - g.origin.y);
        for (int32_t k = 0; k < count; ++k) {
          const double dx = x[k] - g.origin.x;
          sx[k] = lastX * (g.u.x * dx + uRow);
          const double qy = g.v.x * dx + vRow;
          sy[k] = g.flip ? lastY - lastY * qy : lastY * qy;
        }
      } else {
        const double dy = y - g.centre.y;
        for (int32_t k = 0; k < count; ++k) {
          const double dx = x[k] - g.centre.x;
          const double distance = std::sqrt(dx * dx + dy * dy);
          const double nx = distance == 0.0 ? dx : dx / distance;
          down[k] = distance == 0.0 ? dy : dy / distance;
          cosine[k] = nx;
          sine[k] = std::sqrt((1.0 + nx) * (1.0 - nx));
          sx[k] = -1.0;  // black unless the angle below places it
          const double qy = (distance - g.inner) / g.thickness;
          sy[k] = g.flip ? lastY - lastY * qy : lastY * qy;
        }
        // The angle only where the row of the band is on the source: elsewhere the sample is
        // black whatever the angle.
        for (int32_t k = 0; k < count; ++k) {
          if (!(sy[k] > -1.0 && sy[k] < height)) continue;
          double a = std::atan2(sine[k], cosine[k]);
          a = (down[k] > 0.0 ? a : -a) - g.middle;
          while (a < -kPi) a += kTwoPi;
          while (a > kPi) a -= kTwoPi;
          sx[k] = lastX * (a / g.sweep + 0.5);
        }
      }
      uint16_t* out = row + size_t(start) * Image::PixelStep();
      if constexpr (SubPixel) {
        fw::BilinearInDoubles(source, sx, sy, count, out);
      } else {
        fw::TruncatedPixels(source, sx, sy, count, out);
      }
    }
  }

  Input* m_type;
  Input* m_start;
  Input* m_midpoint;
  Input* m_end;
  Input* m_radius;
  Input* m_startAngle;
  Input* m_endAngle;
  Input* m_scaleHorizontal;
  Input* m_scaleVertical;
  Input* m_subPixel;
};

fw::ToolRegistration<OW_Bend> gRegistration(kIdentity);

}  // namespace
