// Rasterize: a half-tone raster (docs/generators.md). A rotated grid of cells is laid over the
// image; each cell's level (one channel of the image at its centre) sets the size, aspect and
// angle of the shape drawn there, and the shapes are combined into an empty output by an
// overlap rule.
//
// Shapes of neighbouring grid rows overlap, and Multiply and Screen depend on the order in which
// overlapping shapes arrive, so every rule combines in one order: grid rows from the first to
// the last, and the cells of a row from its first column to its last. The threads share the
// output by bands of image rows: each band draws, in that order, the part of every cell that
// falls into its rows, so each pixel is combined by one thread in the same order whatever the
// thread and band counts.
#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>
#include <vector>

#include "framework/ImageTool.h"
#include "framework/PickCase.h"

namespace {

constexpr fw::ToolIdentity kIdentity{
    "OW_Rasterize", "Rasterize", "Ras", "Half-tone style rasterize", 0x802a001e, 6000};

constexpr uint32_t kChannel = FourCC("cCha"), kCentre = 0x746e65c3, kSize = FourCC("sSiz"),
                   kAngle = 0x6c676ec1, kAspect = FourCC("sAsp"), kSubPixel = FourCC("cSub");
constexpr uint32_t kShape = FourCC("cSha"), kSizeBlack = FourCC("sSSB"),
                   kSizeWhite = FourCC("sSSW"), kKeepHorizontal = FourCC("cSHo"),
                   kLockAngle = FourCC("cAnS"), kAngleBlack = FourCC("cAnB"),
                   kAngleWhite = FourCC("cAnW"), kLockAspect = FourCC("cAsS"),
                   kAspectBlack = FourCC("cAsB"), kAspectWhite = FourCC("cAsW");
constexpr uint32_t kColourMode = FourCC("cShC"), kOverlap = FourCC("cOve");
constexpr uint32_t kColour[4] = {FourCC("TLRd"), FourCC("TLGn"), FourCC("TLBl"), FourCC("TLAl")};

constexpr double kDegToRad = 0.017453292519943295;

enum Shape : int32_t { kCircle = 0, kBox = 1, kDiamond = 2, kExternal = 3 };
enum ColourMode : int32_t { kSolid = 0, kImageColour = 1, kShapeColour = 2 };
enum Overlap : int32_t { kMaximum = 0, kAdd = 1, kMultiply = 2, kScreen = 3 };
enum Channel : int32_t { kRed = 0, kGreen = 1, kBlue = 2, kAlpha = 3 };
constexpr int32_t kMaxSubPixel = 5;

// Everything the grid rows read, fixed for one request.
struct Params {
  bool draw = false;                  // false: nothing to draw, the output stays empty
  const Image* shapeImage = nullptr;  // the external shape, null when not connected
  int32_t channel = 4;
  float cx = 0, cy = 0;  // the grid's centre
  float sinTheta = 0, cosTheta = 1;
  int32_t samples = 1;  // sub-samples a side
  float invN2 = 1;      // 1 ÷ samples²
  int32_t shape = kCircle;
  bool keepHorizontal = true;
  int32_t colourMode = kSolid;
  int32_t overlap = kMaximum;
  Pixel solid;
  float aspect = 1;  // the image's proportion: width × pixel aspect ÷ height
  float cellWidth = 0, cellHeight = 0;
  float invW = 0, invH = 0;  // 1 ÷ cellWidth and 1 ÷ cellHeight, the grid's reach in cells
  float blackX = 0, whiteX = 0, blackY = 0, whiteY = 0;
  float blackAngle = 0, whiteAngle = 0;
  int64_t firstColumn = 0, lastColumn = -1;
  long gridRows = 0;  // chunk indexes of the grid rows, see GridRow
  float reach = 0;    // no shape's box reaches farther from its centre (in image heights)
  // Pixel positions and sub-sample offsets in image units, shared by every cell.
  std::vector<float> columnPos, rowPos;
  float offsetX[kMaxSubPixel] = {}, offsetY[kMaxSubPixel] = {};
};

class OW_Rasterize : public fw::ImageTool<OW_Rasterize, Params> {
 public:
  OW_Rasterize(Registry* registry, CArchive* archive, TagList* tags)
      : ImageTool(registry, archive, tags, kIdentity) {
    AddControlPage("Raster");
    m_channel =
        fw::Choice(*this, "Channel", kChannel, {"Red", "Green", "Blue", "Alpha", "Luminance"})
            .Default(4.0);
    m_centre = fw::Point(*this, "Center", kCentre).View(VIEW_CrossHair);
    m_size = fw::Slider(*this, "Size", kSize).Default(0.01).Shown(0.0001, {}).Limit({}, 0.1);
    m_angle = fw::Angle(*this, "Angle", kAngle, m_centre).Default(0.0).Bound(1, m_size);
    m_aspect = fw::Slider(*this, "Aspect", kAspect).Default(1.0).Shown(0.01, {}).Limit({}, 5.0);
    m_subPixel =
        fw::Choice(*this, "Sub-Pixel", kSubPixel,
                   {"1x1 (None)", "2x2 (1/4th)", "3x3 (1/9th)", "4x4 (1/16th)", "5x5 (1/25th)"})
            .Default(1.0);

    AddControlPage("Shape");
    m_shape = fw::Choice(*this, "Type", kShape, {"Circle", "Box", "Diamond", "External shape"})
                  .Default(0.0);
    m_sizeBlack =
        fw::Slider(*this, "Size black", kSizeBlack).Default(0.0).Shown(0.0, {}).Limit({}, 5.0);
    m_sizeWhite =
        fw::Slider(*this, "Size white", kSizeWhite).Default(1.0).Shown(0.0, {}).Limit({}, 5.0);
    m_keepHorizontal =
        fw::CheckBox(*this, "Keep shape horizontal", kKeepHorizontal).Default(1.0).Reacts();
    m_lockAngle =
        fw::CheckBox(*this, "Lock black/white angle.", kLockAngle).Default(1.0).Hidden().Reacts();
    m_angleBlack = fw::Angle(*this, "Angle black", kAngleBlack, m_centre).Default(0.0).Hidden();
    m_angleWhite = fw::Angle(*this, "Angle white", kAngleWhite, m_centre).Default(0.0).Hidden();
    m_lockAspect =
        fw::CheckBox(*this, "Lock black/white aspect.", kLockAspect).Default(1.0).Reacts();
    m_aspectBlack =
        fw::Slider(*this, "Aspect black", kAspectBlack).Default(1.0).Shown(0.0, {}).Limit({}, 5.0);
    m_aspectWhite = fw::Slider(*this, "Aspect white", kAspectWhite)
                        .Default(1.0)
                        .Shown(0.0, {})
                        .Limit({}, 5.0)
                        .Hidden();

    AddControlPage("Color");
    m_colourMode =
        fw::Choice(*this, "Shape color", kColourMode, {"Solid", "Image", "External shape"})
            .Default(0.0)
            .Reacts();
    m_colour = fw::DeclareColourGroup(*this, kColour, "Shape Color", 1, {1.0, 1.0, 1.0, 1.0});
    m_overlap = fw::Choice(*this, "Overlap", kOverlap, {"Maximum", "Add", "Multiply", "Screen"})
                    .Default(0.0);
    EndDeclarations(archive, [&] {
      m_shapeImage = fw::ImageInput(*this, "External shape (optional)", ID_Image2).Optional();
    });
  }

  // Size 0 draws nothing, and so do cells of no height (aspect 0 or less) or an image without
  // pixels: the output stays empty.
  Params ReadParams(Request* request) const {
    Params p;
    const Image* source = fw::ReadImage(m_image, request);
    if (!source) return p;
    p.shapeImage = fw::ReadImage(m_shapeImage, request);
    // A shape image without pixels has nothing to sample: it counts as not connected.
    if (p.shapeImage && (p.shapeImage->Width() < 1 || p.shapeImage->Height() < 1))
      p.shapeImage = nullptr;
    const float size = float(fw::ReadNumber(m_size, request));
    const int32_t width = source->Width(), height = source->Height();
    if (size == 0.0f || width < 1 || height < 1) return p;
    p.channel = TruncToInt(fw::ReadNumber(m_channel, request));
    const Point centre = fw::ReadPoint(m_centre, request);
    p.cx = float(centre.X);
    p.cy = float(centre.Y);
    const float theta = float(fw::ReadNumber(m_angle, request) * kDegToRad);
    p.sinTheta = std::sin(theta);
    p.cosTheta = std::cos(theta);
    const float aspect = float(fw::ReadNumber(m_aspect, request));
    // Item i of the list gives i + 1 samples a side; typed values beyond the list are held to
    // its ends, so a sample count is never 0 and never unbounded.
    p.samples =
        request->IsQuick()
            ? 1
            : std::clamp(TruncToInt(fw::ReadNumber(m_subPixel, request) + 1.0), 1, kMaxSubPixel);
    p.invN2 = 1.0f / float(p.samples * p.samples);
    p.shape = TruncToInt(fw::ReadNumber(m_shape, request));
    if (p.shape == kExternal && !p.shapeImage) p.shape = kCircle;
    p.keepHorizontal = TruncToInt(fw::ReadNumber(m_keepHorizontal, request)) != 0;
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
    if (p.colourMode == kShapeColour && !p.shapeImage) p.colourMode = kSolid;
    // Colours beyond 0..1 are held to the channel range so that the overlap rules, which read
    // channels as unsigned, never see a wrapped negative value.
    const Pixel solid = fw::ReadColour(m_colour, request);
    p.solid.Red = Image::ClampChannel(solid.Red);
    p.solid.Green = Image::ClampChannel(solid.Green);
    p.solid.Blue = Image::ClampChannel(solid.Blue);
    p.solid.Alpha = Image::ClampChannel(solid.Alpha);
    p.overlap = TruncToInt(fw::ReadNumber(m_overlap, request));

    p.aspect = float(width * (source->XAspect / source->YAspect) / height);
    if (!std::isfinite(p.aspect) || p.aspect <= 0.0f) p.aspect = 1.0f;
    p.cellWidth = 2.0f * size;
    p.cellHeight = 2.0f * size * aspect * p.aspect;
    if (!(p.cellHeight > 0.0f) || !std::isfinite(p.cellHeight)) return p;
    p.invW = 1.0f / p.cellWidth;
    p.invH = 1.0f / p.cellHeight;
    p.firstColumn = TruncToLong(-p.invW);
    p.lastColumn = TruncToLong(std::floor(p.invW));
    const float sizeBlack = float(fw::ReadNumber(m_sizeBlack, request));
    const float sizeWhite = float(fw::ReadNumber(m_sizeWhite, request));
    p.blackX = size * sizeBlack;
    p.whiteX = size * sizeWhite;
    p.blackY = size * aspectBlack * sizeBlack * aspect * p.aspect;
    p.whiteY = size * aspectWhite * sizeWhite * aspect * p.aspect;
    p.gridRows = TruncToLong(2.0f / p.cellHeight);
    // A cell's half sizes lie between its black and white ends; a turned shape's box is 1.5
    // times the larger.
    p.reach = 1.5f * std::max({std::fabs(p.blackX), std::fabs(p.whiteX), std::fabs(p.blackY),
                               std::fabs(p.whiteY)});

    // A one-pixel side has no span to divide by: its only pixel sits at 0.
    const float spanX = float(width - 1), spanY = float(height - 1);
    p.columnPos.resize(size_t(width));
    for (int32_t i = 0; i < width; ++i) p.columnPos[size_t(i)] = width > 1 ? float(i) / spanX : 0;
    p.rowPos.resize(size_t(height));
    for (int32_t i = 0; i < height; ++i) p.rowPos[size_t(i)] = height > 1 ? float(i) / spanY : 0;
    for (int32_t k = 0; k < p.samples; ++k) {
      const float step = float(k) / float(p.samples) + 0.5f / float(p.samples) - 0.5f;
      p.offsetX[k] = width > 1 ? step / spanX : 0.0f;
      p.offsetY[k] = height > 1 ? step / spanY : 0.0f;
    }
    p.draw = true;
    return p;
  }

  // Bands of image rows on the row threads. Their number follows the thread count for speed
  // only: no pixel's result depends on it.
  fw::OwnedImage Render(Request* request, const Params& p, const Image& source) {
    fw::OwnedImage result(NewImage(IMG_Template, &source, TAG_DONE));
    if (!p.draw) return result;
    Image& out = *result;
    const CellFunction cell =
        p.keepHorizontal ? PickCell<true>(p.shape, p.overlap) : PickCell<false>(p.shape, p.overlap);
    const int32_t height = source.Height();
    const int32_t bands = std::clamp(4 * hostkit::ThreadCount(), 1, height);
    DoMultiProcess(request, bands, [&](long band) {
      const int32_t first = int32_t(int64_t(height) * band / bands);
      const int32_t last = int32_t(int64_t(height) * (band + 1) / bands) - 1;
      DrawBand(p, source, out, cell, first, last);
    });
    return result;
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
    ImageTool::NotifyChanged(input, value, time);
  }

 private:
  using CellFunction = void (OW_Rasterize::*)(const Params&, const Image&, Image&, float, float,
                                              int32_t, int32_t) const;

  // The grid row of chunk index `index`: the indexes count up from the grid's first row.
  static int32_t GridRow(const Params& p, long index) { return TruncToInt(float(index) - p.invH); }
  // The centre of cell i of a grid row, in image units.
  static float CentreY(const Params& p, int64_t i, float rowY) {
    return p.cy + rowY - float(i) * p.cellWidth * p.aspect * p.sinTheta;
  }

  // Image rows first..last of every cell, in the one order of all rules. Along a grid row the
  // centres' y changes monotonically, so the cells that can reach the band's rows (widened by
  // the farthest reach of any box and its one-pixel margin) are one run of columns, found by
  // bisection; each cell draws only the band's rows.
  void DrawBand(const Params& p, const Image& source, Image& out, CellFunction cell, int32_t first,
                int32_t last) const {
    const float spanY = float(source.Height() - 1);
    const float margin = p.reach * 1.001f + 4.0f / std::max(spanY, 1.0f);
    const float low = float(first) / std::max(spanY, 1.0f) - margin;
    const float high = float(last) / std::max(spanY, 1.0f) + margin;
    // Two indexes truncate to grid row 0; the first of them draws it.
    bool rowZeroDrawn = false;
    for (long index = 0; index < p.gridRows; ++index) {
      const int32_t j = GridRow(p, index);
      if (j == 0 && std::exchange(rowZeroDrawn, true)) continue;
      const float rowX = float(j) * p.cellHeight * p.sinTheta / p.aspect;
      const float rowY = float(j) * p.cellHeight * p.cosTheta;
      int64_t from = p.firstColumn, to = p.lastColumn;
      const float y0 = CentreY(p, from, rowY), y1 = CentreY(p, to, rowY);
      if (std::isfinite(margin) && std::isfinite(y0) && std::isfinite(y1)) {
        const bool rising = y0 <= y1;
        // The first column from which on `after` holds, given that it holds from some column on.
        const auto columns = std::views::iota(p.firstColumn, p.lastColumn + 1);
        const auto firstWhere = [&](auto after) {
          return p.firstColumn +
                 (std::ranges::partition_point(
                      columns, [&](int64_t i) { return !after(CentreY(p, i, rowY)); }) -
                  columns.begin());
        };
        if (rising) {
          from = firstWhere([&](float y) { return y >= low; });
          to = firstWhere([&](float y) { return y > high; }) - 1;
        } else {
          from = firstWhere([&](float y) { return y <= high; });
          to = firstWhere([&](float y) { return y < low; }) - 1;
        }
      }
      for (int64_t i = from; i <= to; ++i) {
        const float fi = float(i);
        const float X = p.cx + fi * p.cellWidth * p.cosTheta + rowX;
        const float Y = CentreY(p, i, rowY);
        if (!(X >= 0.0f && X <= 1.0f && Y >= 0.0f && Y <= 1.0f)) continue;
        (this->*cell)(p, source, out, X, Y, first, last);
      }
    }
  }

  static float Level(const Params& p, const Pixel& s) {
    // Luminance, also for channel values beyond the list.
    if (p.channel < kRed || p.channel > kAlpha)
      return float(std::max({s.Red, s.Green, s.Blue}) + std::min({s.Red, s.Green, s.Blue})) /
             131070.0f;
    const int32_t channels[4] = {s.Red, s.Green, s.Blue, s.Alpha};
    return float(channels[p.channel]) / 65535.0f;
  }

  // One cell's shape, with everything the samples share.
  struct Cell {
    float centreX, centreY;
    float halfX, halfY, divU, divV;
    float cosPhi, sinPhi;
    Pixel colour;
  };

  // The colour of one sample at (sx, sy); false when it is not covered.
  template <int ShapeType, bool Keep>
  static bool Sample(const Params& p, const Cell& cell, float sx, float sy, Pixel& out) {
    float dx = sx - cell.centreX, dy = sy - cell.centreY;
    if constexpr (!Keep) {
      const float rx = dx * cell.cosPhi + (dy / p.aspect) * cell.sinPhi;
      const float ry = dy * cell.cosPhi - dx * p.aspect * cell.sinPhi;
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
      const Image& shape = *p.shapeImage;
      const int32_t ex = TruncToInt((u + 1.0f) * 0.5f * float(shape.Width() - 1));
      const int32_t ey = TruncToInt((v + 1.0f) * 0.5f * float(shape.Height() - 1));
      if (ex < 0 || ex >= shape.Width() || ey < 0 || ey >= shape.Height()) return false;
      Pixel s;
      shape.GetPixel(ex, ey, s);
      if (p.colourMode == kShapeColour) {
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
    return Rule == kMaximum    ? std::max(out, s)
           : Rule == kAdd      ? std::min(out + s, 65535u)
           : Rule == kMultiply ? (out > s ? out - s : s - out)
           : Rule == kScreen   ? 65535u - (65535u - s) * (65535u - out) / 65535u
                               : out;
  }

  // Only the band's thread writes the pixel.
  template <int Rule>
  static void CombineInto(uint16_t* position, const Pixel& s) {
    position[0] = uint16_t(CombineChannel<Rule>(position[0], uint32_t(s.Blue)));
    position[1] = uint16_t(CombineChannel<Rule>(position[1], uint32_t(s.Green)));
    position[2] = uint16_t(CombineChannel<Rule>(position[2], uint32_t(s.Red)));
    position[3] = uint16_t(CombineChannel<Rule>(position[3], uint32_t(s.Alpha)));
  }

  template <int ShapeType, bool Keep, int Rule>
  void DrawCell(const Params& p, const Image& source, Image& result, float X, float Y,
                int32_t first, int32_t last) const {
    const int32_t width = source.Width(), height = source.Height();
    Pixel centre;
    source.GetPixel(TruncToInt(float(width - 1) * X), TruncToInt(float(height - 1) * Y), centre);
    const float t = Level(p, centre);
    Cell cell;
    cell.centreX = X;
    cell.centreY = Y;
    cell.colour = p.colourMode == kImageColour ? centre : p.solid;
    cell.halfX = p.blackX + t * (p.whiteX - p.blackX);
    cell.halfY = p.blackY + t * (p.whiteY - p.blackY);
    const float phi = -(p.blackAngle + t * (p.whiteAngle - p.blackAngle));
    if (cell.halfX == 0.0f || cell.halfY == 0.0f) return;
    const bool black = cell.colour.Red == 0 && cell.colour.Green == 0 && cell.colour.Blue == 0 &&
                       cell.colour.Alpha == 0;
    if (black && !(ShapeType == kExternal && p.colourMode == kShapeColour)) return;
    cell.divU = std::max(cell.halfX, 0.00001f);
    cell.divV = std::max(cell.halfY, 0.00001f);
    const float bx = Keep ? cell.halfX : 1.5f * std::max(cell.halfX, cell.halfY);
    const float by = Keep ? cell.halfY : 1.5f * std::max(cell.halfX, cell.halfY);
    const float spanX = float(width - 1), spanY = float(height - 1);
    // NaN bounds truncate to 0, so the box always lies inside the image.
    const int32_t c0 = TruncToInt(std::max((X - bx) * spanX - 1.0f, 0.0f));
    const int32_t c1 = TruncToInt(std::min((X + bx) * spanX + 1.0f, spanX));
    // Of the box's rows, the band's.
    const int32_t r0 = std::max(TruncToInt(std::max((Y - by) * spanY - 1.0f, 0.0f)), first);
    const int32_t r1 = std::min(TruncToInt(std::min((Y + by) * spanY + 1.0f, spanY)), last);
    if (r0 > r1) return;
    cell.cosPhi = std::cos(phi);
    cell.sinPhi = std::sin(phi);
    const int32_t n = p.samples;
    Pixel colour;
    for (int32_t row = r0; row <= r1; ++row) {
      const float py = p.rowPos[size_t(row)];
      uint16_t* out = result.Row(row);
      for (int32_t col = c0; col <= c1; ++col) {
        const float px = p.columnPos[size_t(col)];
        if (n == 1) {
          if (!Sample<ShapeType, Keep>(p, cell, px, py, colour)) continue;
        } else {
          int32_t red = 0, green = 0, blue = 0, alpha = 0;
          for (int32_t k = 0; k < n; ++k)
            for (int32_t l = 0; l < n; ++l) {
              Pixel s;
              if (!Sample<ShapeType, Keep>(p, cell, px + p.offsetX[k], py + p.offsetY[l], s))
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

  // Shape types beyond the list cover nothing; rules beyond the list change nothing.
  template <bool Keep>
  static CellFunction PickCell(int32_t shape, int32_t rule) {
    return fw::PickCase<4>(shape, [rule](auto s) {
      return fw::PickCase<4>(rule, [](auto r) -> CellFunction {
        return &OW_Rasterize::DrawCell<decltype(s)::value, Keep, r.value>;
      });
    });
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
  Input* m_shapeImage;
};

fw::ToolRegistration<OW_Rasterize> gRegistration(kIdentity);

}  // namespace
