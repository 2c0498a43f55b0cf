// Rasterize: a half-tone raster. A rotated grid of cells is laid over the image; each cell's
// level (one channel of the image at its centre) sets the size, aspect and angle of the shape
// drawn there, and the shapes are combined into an empty output by an overlap rule.
//
// The chunks handed to the row threads are grid rows, not image rows, and the shapes of
// neighbouring grid rows overlap, so every combine into the output is one atomic
// compare-and-swap of the whole 64-bit pixel.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <vector>

#include "framework/Tool.h"

namespace {

constexpr fw::ToolIdentity kIdentity{"OW_Rasterize", "Rasterize", "Ras",
                                     "Half-tone style rasterize", 0x802a001e, 6000};

constexpr double kDegToRad = 0.017453292519943295;

enum Shape : int32_t { kCircle = 0, kBox = 1, kDiamond = 2, kExternal = 3 };
enum ColourMode : int32_t { kSolid = 0, kImageColour = 1, kShapeColour = 2 };
enum Overlap : int32_t { kMaximum = 0, kAdd = 1, kMultiply = 2, kScreen = 3 };
enum Channel : int32_t { kRed = 0, kGreen = 1, kBlue = 2, kAlpha = 3 };
constexpr int32_t kMaxSubPixel = 5;

// Everything the grid rows read, fixed by the process entry for one request.
struct Params {
  int32_t channel = 4;
  float cx = 0, cy = 0;
  float sinTheta = 0, cosTheta = 1;
  int32_t n = 1;
  float invN2 = 1;
  int32_t shape = kCircle;
  int32_t colourMode = kSolid;
  Pixel solid;
  float af = 1;
  float w = 0, h = 0;
  float invW = 0, invH = 0;  // 1 ÷ w and 1 ÷ h, the grid's reach in cells
  float blackX = 0, whiteX = 0, blackY = 0, whiteY = 0;
  float blackAngle = 0, whiteAngle = 0;
  int64_t firstColumn = 0, lastColumn = -1;
};

class OW_Rasterize : public ThreadedOperator {
 public:
  OW_Rasterize(Registry* registry, CArchive* archive, TagList* tags)
      : ThreadedOperator(registry, archive, tags) {
    fw::DeclareIdentityHeader(*this);
    AddControlPage("Raster");
    m_channel = ComboBox("Channel", FourCC("cCha"),
                         {"Red", "Green", "Blue", "Alpha", "Luminance"}, 4.0, false);
    m_centre = AddInput("Center", TYPE_Point, 0x746e65c3, INP_Control, long(CTRL_Offset),
                        INP_ViewControl, long(VIEW_CrossHair), TAG_DONE);
    m_size = AddInput("Size", TYPE_Number, FourCC("sSiz"), INP_Control, long(CTRL_Slider),
                      INP_Default, 0.01, INP_ShownMin, 0.0001, INP_LimitMax, 0.1, TAG_DONE);
    m_angle = fw::Angle(*this, "Angle", 0x6c676ec1, m_centre).Default(0.0).Bound(1, m_size);
    m_aspect = AddInput("Aspect", TYPE_Number, FourCC("sAsp"), INP_Control, long(CTRL_Slider),
                        INP_Default, 1.0, INP_ShownMin, 0.01, INP_LimitMax, 5.0, TAG_DONE);
    m_subPixel = ComboBox("Sub-Pixel", FourCC("cSub"),
                          {"1x1 (None)", "2x2 (1/4th)", "3x3 (1/9th)", "4x4 (1/16th)",
                           "5x5 (1/25th)"},
                          1.0, false);

    AddControlPage("Shape");
    m_shape = ComboBox("Type", FourCC("cSha"), {"Circle", "Box", "Diamond", "External shape"},
                       0.0, false);
    m_sizeBlack = Slider("Size black", FourCC("sSSB"), 0.0, true);
    m_sizeWhite = Slider("Size white", FourCC("sSSW"), 1.0, true);
    m_keepHorizontal = CheckBox("Keep shape horizontal", FourCC("cSHo"), true);
    m_lockAngle = CheckBox("Lock black/white angle.", FourCC("cAnS"), false);
    m_angleBlack = fw::Angle(*this, "Angle black", FourCC("cAnB"), m_centre).Default(0.0).Hidden();
    m_angleWhite = fw::Angle(*this, "Angle white", FourCC("cAnW"), m_centre).Default(0.0).Hidden();
    m_lockAspect = CheckBox("Lock black/white aspect.", FourCC("cAsS"), true);
    m_aspectBlack = Slider("Aspect black", FourCC("cAsB"), 1.0, true);
    m_aspectWhite = Slider("Aspect white", FourCC("cAsW"), 1.0, false);

    AddControlPage("Color");
    m_colourMode = ComboBox("Shape color", FourCC("cShC"), {"Solid", "Image", "External shape"},
                            0.0, true);
    m_colour = fw::DeclareColourGroup(
        *this, {FourCC("TLRd"), FourCC("TLGn"), FourCC("TLBl"), FourCC("TLAl")}, "Shape Color", 1,
        {1.0, 1.0, 1.0, 1.0});
    m_overlap = ComboBox("Overlap", FourCC("cOve"), {"Maximum", "Add", "Multiply", "Screen"}, 0.0,
                         false);
    m_image = AddInput("Image", TYPE_Image, ID_Image1, INP_MainImage, -1, TAG_DONE);
    m_shapeImage = AddInput("External shape (optional)", TYPE_Image, ID_Image2, INP_Required, 0,
                            INP_MainImage, -1, TAG_DONE);
    m_output = AddOutput("Image", TYPE_Image, ID_Output1, TAG_DONE);
    fw::ReadTrailer(archive);
  }

  void Process(Request* request) override {
    m_source = fw::ReadImage(m_image, request);
    if (!m_source) return;
    m_shapeSource = fw::ReadImage(m_shapeImage, request);
    // A shape image without pixels has nothing to sample: it counts as not connected.
    if (m_shapeSource && (m_shapeSource->Width() < 1 || m_shapeSource->Height() < 1))
      m_shapeSource = nullptr;
    // Held until published, so a failing request leaves nothing behind.
    std::unique_ptr<Image> result(NewImage(IMG_Template, m_source, TAG_DONE));
    m_result = result.get();
    const float size = float(fw::ReadNumber(m_size, request));
    // Size 0 draws nothing, and so do cells of no height (aspect 0 or less) or an image
    // without pixels: the output stays empty.
    if (size != 0.0f && ReadParams(request, size)) {
      MakeTables();
      m_cell = PickCell(m_p.shape, m_keep, TruncToInt(fw::ReadNumber(m_overlap, request)));
      m_rowZeroDone.store(false);
      DoMultiProcess(request, TruncToLong(2.0f / m_p.h));
      std::vector<float>().swap(m_columnPos);
      std::vector<float>().swap(m_rowPos);
    }
    m_output->Set(request, result.release());
  }

  // One grid row.
  void ProcessChunk(Request*, long index) override {
    const Params& p = m_p;
    const int32_t j = TruncToInt(float(index) - p.invH);
    // Two indexes truncate to grid row 0; only the first to get here draws it.
    if (j == 0 && m_rowZeroDone.exchange(true)) return;
    const float rowX = float(j) * p.h * p.sinTheta / p.af;
    const float rowY = float(j) * p.h * p.cosTheta;
    for (int64_t i = p.firstColumn; i <= p.lastColumn; ++i) {
      const float fi = float(i);
      const float X = p.cx + fi * p.w * p.cosTheta + rowX;
      const float Y = p.cy + rowY - fi * p.w * p.af * p.sinTheta;
      if (!(X >= 0.0f && X <= 1.0f && Y >= 0.0f && Y <= 1.0f)) continue;
      (this->*m_cell)(X, Y);
    }
  }

  void NotifyChanged(Input* input, Parameter* value, double time) override {
    // Only number inputs are watched; points and images that change pass straight to the base.
    if (value && value->DataType() == TYPE_Number) {
      const double v = double(*static_cast<Number*>(value));
      if (input == m_keepHorizontal) {
        const int shown = v == 0.0 ? 1 : 0;
        m_lockAngle->SetAttrs(INP_Visible, shown, TAG_DONE);
        m_angleBlack->SetAttrs(INP_Visible, shown, TAG_DONE);
        if (!shown) m_angleWhite->SetAttrs(INP_Visible, 0, TAG_DONE);
      } else if (input == m_lockAngle) {
        const bool unlocked = v == 0.0;
        m_angleWhite->SetAttrs(INP_Visible, unlocked ? 1 : 0, TAG_DONE);
        m_angleBlack->SetAttrs(INP_Label, unlocked ? "Angle black" : "Angle", TAG_DONE);
      } else if (input == m_lockAspect) {
        const bool unlocked = v == 0.0;
        m_aspectWhite->SetAttrs(INP_Visible, unlocked ? 1 : 0, TAG_DONE);
        m_aspectBlack->SetAttrs(INP_Option1, unlocked ? "Aspect black" : "Aspect", TAG_DONE);
      } else if (input == m_colourMode) {
        m_colour.red->SetAttrs(INP_Visible, v == 0.0 ? 1 : 0, TAG_DONE);
      }
    }
    ThreadedOperator::NotifyChanged(input, value, time);
  }

  uint32_t Save(CArchive* archive, TagList* tags) override {
    return fw::SaveTool<ThreadedOperator>(this, kIdentity.classId, archive, tags);
  }

 private:
  using CellFunction = void (OW_Rasterize::*)(float, float);

  Input* ComboBox(const char* label, uint32_t id, std::initializer_list<const char*> items,
                  double value, bool reacts) {
    TagList tags = TagList::Make(INP_Control, long(CTRL_ComboBox), TAG_DONE);
    for (const char* item : items) tags.SetString(INP_Item, item, 0);
    tags.SetDouble(INP_Default, value, 0);
    if (reacts) {
      tags.Set(INP_Reacts, 1, 0);
      tags.Set(INP_ReactsToo, 1, 0);
    }
    return AddInputTagList(label, TYPE_Number, id, tags);
  }
  Input* Slider(const char* label, uint32_t id, double value, bool visible) {
    TagList tags = TagList::Make(INP_Control, long(CTRL_Slider), INP_Default, value, INP_ShownMin,
                                 0.0, INP_LimitMax, 5.0, TAG_DONE);
    if (!visible) tags.Set(INP_Visible, 0, 0);
    return AddInputTagList(label, TYPE_Number, id, tags);
  }
  Input* CheckBox(const char* label, uint32_t id, bool visible) {
    TagList tags = TagList::Make(INP_Control, long(CTRL_CheckBox), INP_Default, 1.0, TAG_DONE);
    if (!visible) tags.Set(INP_Visible, 0, 0);
    tags.Set(INP_Reacts, 1, 0);
    tags.Set(INP_ReactsToo, 1, 0);
    return AddInputTagList(label, TYPE_Number, id, tags);
  }

  // Returns false when there is nothing to draw.
  bool ReadParams(Request* request, float size) {
    Params& p = m_p;
    const int32_t width = m_source->Width(), height = m_source->Height();
    if (width < 1 || height < 1) return false;
    p.channel = TruncToInt(fw::ReadNumber(m_channel, request));
    Parameter* centre = m_centre->GetValue(request, 0);
    const Point c = centre && centre->DataType() == TYPE_Point ? *static_cast<Point*>(centre)
                                                                : Point();
    p.cx = float(c.X);
    p.cy = float(c.Y);
    const float theta = float(fw::ReadNumber(m_angle, request) * kDegToRad);
    p.sinTheta = std::sin(theta);
    p.cosTheta = std::cos(theta);
    const float aspect = float(fw::ReadNumber(m_aspect, request));
    // Item i of the list gives i + 1 samples a side; typed values beyond the list are held to
    // its ends, so a sample count is never 0 and never unbounded.
    p.n = request->IsQuick()
              ? 1
              : std::clamp(TruncToInt(fw::ReadNumber(m_subPixel, request) + 1.0), 1, kMaxSubPixel);
    p.invN2 = 1.0f / float(p.n * p.n);
    p.shape = TruncToInt(fw::ReadNumber(m_shape, request));
    if (p.shape == kExternal && !m_shapeSource) p.shape = kCircle;
    m_keep = TruncToInt(fw::ReadNumber(m_keepHorizontal, request)) != 0;
    const float angleBlack = float(fw::ReadNumber(m_angleBlack, request) * kDegToRad) + theta;
    p.blackAngle = angleBlack;
    p.whiteAngle = fw::ReadNumber(m_lockAngle, request) != 0.0
                       ? angleBlack
                       : float(fw::ReadNumber(m_angleWhite, request) * kDegToRad) + theta;
    const float aspectBlack = float(fw::ReadNumber(m_aspectBlack, request));
    const float aspectWhite = fw::ReadNumber(m_lockAspect, request) != 0.0
                                  ? aspectBlack
                                  : float(fw::ReadNumber(m_aspectWhite, request));
    p.colourMode = TruncToInt(fw::ReadNumber(m_colourMode, request));
    if (p.colourMode == kShapeColour && !m_shapeSource) p.colourMode = kSolid;
    // Colours beyond 0..1 are held to the channel range so that the overlap rules, which read
    // channels as unsigned, never see a wrapped negative value.
    const Pixel solid = fw::ReadColour(m_colour, request);
    p.solid.Red = Image::ClampChannel(solid.Red);
    p.solid.Green = Image::ClampChannel(solid.Green);
    p.solid.Blue = Image::ClampChannel(solid.Blue);
    p.solid.Alpha = Image::ClampChannel(solid.Alpha);

    p.af = float(width * (m_source->XAspect / m_source->YAspect) / height);
    if (!std::isfinite(p.af) || p.af <= 0.0f) p.af = 1.0f;
    p.w = 2.0f * size;
    p.h = 2.0f * size * aspect * p.af;
    if (!(p.h > 0.0f) || !std::isfinite(p.h)) return false;
    p.invW = 1.0f / p.w;
    p.invH = 1.0f / p.h;
    p.firstColumn = TruncToLong(-p.invW);
    p.lastColumn = TruncToLong(std::floor(p.invW));
    const float sizeBlack = float(fw::ReadNumber(m_sizeBlack, request));
    const float sizeWhite = float(fw::ReadNumber(m_sizeWhite, request));
    p.blackX = size * sizeBlack;
    p.whiteX = size * sizeWhite;
    p.blackY = size * aspectBlack * sizeBlack * aspect * p.af;
    p.whiteY = size * aspectWhite * sizeWhite * aspect * p.af;
    return true;
  }

  // Pixel positions and sub-sample offsets in image units, shared by every cell.
  void MakeTables() {
    const int32_t width = m_source->Width(), height = m_source->Height();
    // A one-pixel side has no span to divide by: its only pixel sits at 0.
    const float spanX = float(width - 1), spanY = float(height - 1);
    m_columnPos.resize(size_t(width));
    for (int32_t i = 0; i < width; ++i) m_columnPos[size_t(i)] = width > 1 ? float(i) / spanX : 0;
    m_rowPos.resize(size_t(height));
    for (int32_t i = 0; i < height; ++i) m_rowPos[size_t(i)] = height > 1 ? float(i) / spanY : 0;
    const int32_t n = m_p.n;
    for (int32_t k = 0; k < n; ++k) {
      const float step = float(k) / float(n) + 0.5f / float(n) - 0.5f;
      m_offsetX[k] = width > 1 ? step / spanX : 0.0f;
      m_offsetY[k] = height > 1 ? step / spanY : 0.0f;
    }
  }

  float Level(const Pixel& s) const {
    switch (m_p.channel) {
      case kRed: return float(s.Red) / 65535.0f;
      case kGreen: return float(s.Green) / 65535.0f;
      case kBlue: return float(s.Blue) / 65535.0f;
      case kAlpha: return float(s.Alpha) / 65535.0f;
      // Luminance, also for channel values beyond the list.
      default:
        return float(std::max({s.Red, s.Green, s.Blue}) + std::min({s.Red, s.Green, s.Blue})) /
               131070.0f;
    }
  }

  // One cell's shape, with everything the samples share.
  struct Cell {
    float X, Y;
    float hx, hy, divU, divV;
    float cosPhi, sinPhi;
    Pixel colour;
  };

  // The colour of one sample at (sx, sy); false when it is not covered.
  template <int ShapeType, bool Keep>
  bool Sample(const Cell& cell, float sx, float sy, Pixel& out) const {
    float dx = sx - cell.X, dy = sy - cell.Y;
    if constexpr (!Keep) {
      const float rx = dx * cell.cosPhi + (dy / m_p.af) * cell.sinPhi;
      const float ry = dy * cell.cosPhi - dx * m_p.af * cell.sinPhi;
      dx = rx;
      dy = ry;
    }
    const float u = dx / cell.divU, v = dy / cell.divV;
    if constexpr (ShapeType == kCircle) {
      if (!(u * u + v * v <= 1.0f)) return false;
    } else if constexpr (ShapeType == kBox) {
      if (!(std::fabs(u) <= 1.0f && std::fabs(v) <= 1.0f)) return false;
    } else if constexpr (ShapeType == kDiamond) {
      if (!(std::fabs(u) + std::fabs(v) <= 1.0f)) return false;
    } else if constexpr (ShapeType == kExternal) {
      const Image& shape = *m_shapeSource;
      const int32_t ex = TruncToInt((u + 1.0f) * 0.5f * float(shape.Width() - 1));
      const int32_t ey = TruncToInt((v + 1.0f) * 0.5f * float(shape.Height() - 1));
      if (ex < 0 || ex >= shape.Width() || ey < 0 || ey >= shape.Height()) return false;
      Pixel s;
      shape.GetPixel(ex, ey, s);
      if (m_p.colourMode == kShapeColour) {
        out = s;
      } else {
        const int64_t m =
            (std::max({s.Red, s.Green, s.Blue}) + std::min({s.Red, s.Green, s.Blue})) / 2;
        out.Red = int32_t(m * cell.colour.Red / 65535);
        out.Green = int32_t(m * cell.colour.Green / 65535);
        out.Blue = int32_t(m * cell.colour.Blue / 65535);
        // The shape's alpha scales the cell's, as its own colour mode takes it directly.
        out.Alpha = int32_t(int64_t(s.Alpha) * cell.colour.Alpha / 65535);
      }
      return true;
    } else {
      return false;
    }
    out = cell.colour;
    return true;
  }

  template <int Rule>
  static uint32_t CombineChannel(uint32_t out, uint32_t s) {
    if constexpr (Rule == kMaximum) return std::max(out, s);
    else if constexpr (Rule == kAdd) return std::min(out + s, 65535u);
    else if constexpr (Rule == kMultiply) return out > s ? out - s : s - out;
    else if constexpr (Rule == kScreen) return 65535u - (65535u - s) * (65535u - out) / 65535u;
    else return out;
  }

  // Read, combine and write one output pixel as one atomic step: neighbouring grid rows may be
  // combining into the same pixel at the same time.
  template <int Rule>
  static void CombineInto(uint16_t* position, const Pixel& s) {
    std::atomic_ref<uint64_t> word(*reinterpret_cast<uint64_t*>(position));
    uint64_t old = word.load(std::memory_order_relaxed);
    uint64_t next;
    do {
      next = uint64_t(CombineChannel<Rule>(uint32_t(old & 0xffff), uint32_t(s.Blue))) |
             uint64_t(CombineChannel<Rule>(uint32_t(old >> 16 & 0xffff), uint32_t(s.Green)))
                 << 16 |
             uint64_t(CombineChannel<Rule>(uint32_t(old >> 32 & 0xffff), uint32_t(s.Red)))
                 << 32 |
             uint64_t(CombineChannel<Rule>(uint32_t(old >> 48), uint32_t(s.Alpha))) << 48;
    } while (next != old &&
             !word.compare_exchange_weak(old, next, std::memory_order_relaxed));
  }

  template <int ShapeType, bool Keep, int Rule>
  void DrawCell(float X, float Y) {
    const Params& p = m_p;
    const int32_t width = m_source->Width(), height = m_source->Height();
    Pixel centre;
    m_source->GetPixel(TruncToInt(float(width - 1) * X), TruncToInt(float(height - 1) * Y),
                       centre);
    const float t = Level(centre);
    Cell cell;
    cell.X = X;
    cell.Y = Y;
    cell.colour = p.colourMode == kImageColour ? centre : p.solid;
    cell.hx = p.blackX + t * (p.whiteX - p.blackX);
    cell.hy = p.blackY + t * (p.whiteY - p.blackY);
    const float phi = -(p.blackAngle + t * (p.whiteAngle - p.blackAngle));
    if (cell.hx == 0.0f || cell.hy == 0.0f) return;
    const bool black = cell.colour.Red == 0 && cell.colour.Green == 0 &&
                       cell.colour.Blue == 0 && cell.colour.Alpha == 0;
    if (black && !(ShapeType == kExternal && p.colourMode == kShapeColour)) return;
    cell.divU = std::max(cell.hx, 0.00001f);
    cell.divV = std::max(cell.hy, 0.00001f);
    cell.cosPhi = std::cos(phi);
    cell.sinPhi = std::sin(phi);
    const float bx = Keep ? cell.hx : 1.5f * std::max(cell.hx, cell.hy);
    const float by = Keep ? cell.hy : 1.5f * std::max(cell.hx, cell.hy);
    const float spanX = float(width - 1), spanY = float(height - 1);
    // NaN bounds truncate to 0, so the box always lies inside the image.
    const int32_t c0 = TruncToInt(std::max((X - bx) * spanX - 1.0f, 0.0f));
    const int32_t c1 = TruncToInt(std::min((X + bx) * spanX + 1.0f, spanX));
    const int32_t r0 = TruncToInt(std::max((Y - by) * spanY - 1.0f, 0.0f));
    const int32_t r1 = TruncToInt(std::min((Y + by) * spanY + 1.0f, spanY));
    const int32_t n = p.n;
    Pixel colour;
    for (int32_t row = r0; row <= r1; ++row) {
      const float py = m_rowPos[size_t(row)];
      uint16_t* out = m_result->Row(row);
      for (int32_t col = c0; col <= c1; ++col) {
        const float px = m_columnPos[size_t(col)];
        if (n == 1) {
          if (!Sample<ShapeType, Keep>(cell, px, py, colour)) continue;
        } else {
          int32_t red = 0, green = 0, blue = 0, alpha = 0;
          for (int32_t k = 0; k < n; ++k)
            for (int32_t l = 0; l < n; ++l) {
              Pixel s;
              if (!Sample<ShapeType, Keep>(cell, px + m_offsetX[k], py + m_offsetY[l], s))
                continue;
              red += s.Red;
              green += s.Green;
              blue += s.Blue;
              alpha += s.Alpha;
            }
          colour.Red = TruncToInt(float(red) * p.invN2);
          colour.Green = TruncToInt(float(green) * p.invN2);
          colour.Blue = TruncToInt(float(blue) * p.invN2);
          colour.Alpha = TruncToInt(float(alpha) * p.invN2);
        }
        // An uncovered sample combines as zero, which no rule changes anything with.
        if ((colour.Red | colour.Green | colour.Blue | colour.Alpha) == 0) continue;
        CombineInto<Rule>(out + size_t(col) * Image::PixelStep(), colour);
      }
    }
  }

  template <int ShapeType, bool Keep>
  static CellFunction PickRule(int32_t rule) {
    switch (rule) {
      case kMaximum: return &OW_Rasterize::DrawCell<ShapeType, Keep, kMaximum>;
      case kAdd: return &OW_Rasterize::DrawCell<ShapeType, Keep, kAdd>;
      case kMultiply: return &OW_Rasterize::DrawCell<ShapeType, Keep, kMultiply>;
      case kScreen: return &OW_Rasterize::DrawCell<ShapeType, Keep, kScreen>;
      default: return &OW_Rasterize::DrawCell<ShapeType, Keep, -1>;
    }
  }
  template <int ShapeType>
  static CellFunction PickKeep(bool keep, int32_t rule) {
    return keep ? PickRule<ShapeType, true>(rule) : PickRule<ShapeType, false>(rule);
  }
  // Shape types beyond the list cover nothing; rules beyond the list change nothing.
  static CellFunction PickCell(int32_t shape, bool keep, int32_t rule) {
    switch (shape) {
      case kCircle: return PickKeep<kCircle>(keep, rule);
      case kBox: return PickKeep<kBox>(keep, rule);
      case kDiamond: return PickKeep<kDiamond>(keep, rule);
      case kExternal: return PickKeep<kExternal>(keep, rule);
      default: return PickKeep<-1>(keep, rule);
    }
  }

  Input* m_channel;
  Input* m_centre;
  Input* m_size;
  Input* m_angle;
  Input* m_aspect;
  Input* m_subPixel;
  Input* m_shape;
  Input* m_sizeBlack;
  Input* m_sizeWhite;
  Input* m_keepHorizontal;
  Input* m_lockAngle;
  Input* m_angleBlack;
  Input* m_angleWhite;
  Input* m_lockAspect;
  Input* m_aspectBlack;
  Input* m_aspectWhite;
  Input* m_colourMode;
  fw::ColourGroup m_colour;
  Input* m_overlap;
  Input* m_image;
  Input* m_shapeImage;
  Output* m_output;

  Image* m_source = nullptr;
  Image* m_shapeSource = nullptr;
  Image* m_result = nullptr;
  Params m_p;
  bool m_keep = true;
  std::vector<float> m_columnPos;
  std::vector<float> m_rowPos;
  float m_offsetX[kMaxSubPixel] = {};
  float m_offsetY[kMaxSubPixel] = {};
  CellFunction m_cell = nullptr;
  std::atomic<bool> m_rowZeroDone{false};
};

fw::ToolRegistration<OW_Rasterize> gRegistration(kIdentity);

}  // namespace
