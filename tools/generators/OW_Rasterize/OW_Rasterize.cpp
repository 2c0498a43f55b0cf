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

#include "Raster.h"
#include "framework/ImageTool.h"

namespace {

using raster::Params, raster::kMaxSubPixel, raster::kCircle, raster::kExternal, raster::kSolid,
    raster::kShapeColour;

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
    const raster::CellFunction cell = raster::PickCell(p);
    const int32_t height = source.Height();
    const int32_t bands = std::clamp(4 * hostkit::ThreadCount(), 1, height);
    DoMultiProcess(request, bands, [&](long band) {
      const int32_t first = int32_t(int64_t(height) * band / bands);
      const int32_t last = int32_t(int64_t(height) * (band + 1) / bands) - 1;
      raster::DrawBand(p, source, out, cell, first, last);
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
