// Text: draws a text over an image, for burn-ins such as a frame counter made with Formula or a
// title typed on with Write (docs/text.md). The glyphs come from FreeType, the font file from
// fontconfig; the layout, the coverage and the blend are defined there, so that a burn-in can be
// checked pixel for pixel.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BITMAP_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "HostNode.h"
#include "hostkit/Utf8.h"
#include "quillmere/Errors.h"

namespace quill {
namespace {

enum Anchor { kLeft = 0, kCentre = 1, kRight = 2 };

// A position further off the image than this is as good as infinitely far: held here before
// any conversion to an integer.
constexpr double kFarOff = double(1 << 24);

double ReadFinite(Input* input, Request* request) {
  Parameter* value = input->GetValue(request, 0);
  const double number = value && value->DataType() == TYPE_Number
                            ? double(*static_cast<Number*>(value))
                            : input->DefaultValue;
  return std::isfinite(number) ? number : input->DefaultValue;
}

std::string ReadText(Input* input, Request* request) {
  Parameter* value = input->GetValue(request, 0);
  return value && value->DataType() == TYPE_Text ? static_cast<Text*>(value)->Value() : "";
}

::Point ReadFinitePoint(Input* input, Request* request) {
  Parameter* value = input->GetValue(request, 0);
  ::Point point(input->DefaultX, input->DefaultY);
  if (value && value->DataType() == TYPE_Point) point = *static_cast<::Point*>(value);
  if (!std::isfinite(point.X)) point.X = input->DefaultX;
  if (!std::isfinite(point.Y)) point.Y = input->DefaultY;
  return point;
}

int64_t FloorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// A 26.6 fixed-point length (FreeType's unit, 1/64 pixel) in whole pixels, halves rounded up.
int64_t Pixels(int64_t length) { return FloorDiv(length + 32, 64); }

std::string FreeTypeError(const char* what, FT_Error error) {
  return std::string(what) + " (FreeType error " + std::to_string(error) + ")";
}

// The three generic names fontconfig's configuration maps to installed families; any other name
// must be a family that is installed, so that a flow never renders in a font it did not ask for.
bool IsGenericFamily(const std::string& family) {
  return family == "sans-serif" || family == "serif" || family == "monospace";
}

struct FontFile {
  std::string path;
  int index = 0;
};

// The font file fontconfig chooses for `name` (a family, with a style if wanted:
// "DejaVu Sans:bold"). Throws naming the font when fontconfig has none of that family.
FontFile FindFont(const std::string& name) {
  const std::string what = "input \"TxFo\" (Font): ";
  if (!FcInit()) throw BadInput(what + "fontconfig cannot read its configuration");
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
  if (!pattern) throw BadInput(what + "\"" + name + "\" is no font name fontconfig can read");
  FcChar8* asked = nullptr;
  const std::string family = FcPatternGetString(pattern, FC_FAMILY, 0, &asked) == FcResultMatch
                                 ? reinterpret_cast<const char*>(asked)
                                 : "";
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  FcChar8* file = nullptr;
  if (!match || FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch) {
    if (match) FcPatternDestroy(match);
    throw MissingFile(what + "no font \"" + name +
                      "\" is installed, and fontconfig finds no font at all (Debian's "
                      "fonts-dejavu-core gives \"" +
                      kDefaultFont + "\")");
  }
  bool found = family.empty() || IsGenericFamily(family);
  std::string offered;
  FcChar8* candidate = nullptr;
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &candidate) == FcResultMatch; ++i) {
    if (i == 0) offered = reinterpret_cast<const char*>(candidate);
    if (FcStrCmpIgnoreCase(candidate, reinterpret_cast<const FcChar8*>(family.c_str())) == 0)
      found = true;
  }
  FontFile font;
  font.path = reinterpret_cast<const char*>(file);
  int index = 0;
  if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) font.index = index;
  FcPatternDestroy(match);
  if (!found)
    throw MissingFile(what + "no font of the family \"" + family +
                      "\" is installed (fontconfig would put \"" + offered +
                      "\" in its place; name that, or install the font)");
  return font;
}

// One glyph of the font at the request's size: its advance, the box its outline covers and,
// once it is drawn somewhere on the picture, its coverage bitmap.
struct Glyph {
  FT_Pos advance = 0;
  // The outline's box in whole pixels, one pixel wider on every side than the bitmap can be.
  int64_t boxLeft = 0, boxRight = 0, boxTop = 0, boxBottom = 0;
  bool rendered = false;
  int32_t left = 0, top = 0, width = 0, rows = 0;
  std::vector<uint8_t> coverage;
};

// A glyph placed on the picture: its origin on the baseline, in frame pixels.
struct Placed {
  const Glyph* glyph;
  int64_t x, y;
};

// The text's coverage (0..255) over a rectangle of frame pixels.
struct Coverage {
  int64_t left = 0, top = 0;
  int32_t columns = 0, rows = 0;
  std::vector<uint8_t> values;
};

// Straight-colour "over" of the text colour with coverage `c` (0..255) and alpha `alpha` on a
// pixel, each result rounded half up: with a = alpha × c out of S = 65535 × 255,
//   out alpha = a + As × (S − a) / S, out colour = (C × a + Cs × As × (S − a) / 65535) / out
//   alpha (scaled), all in exact integers (docs/text.md).
void Blend(uint16_t* pixel, const uint16_t (&colour)[3], int64_t alpha, int64_t c) {
  constexpr int64_t kFull = 65535 * 255;
  const int64_t a = alpha * c;
  if (a == 0) return;
  const int64_t sourceAlpha = pixel[3];
  const int64_t rest = sourceAlpha * (kFull - a);
  const int64_t denominator = a * 65535 + rest;
  for (int channel = 0; channel < 3; ++channel) {
    const int64_t numerator = int64_t(colour[channel]) * a * 65535 + int64_t(pixel[channel]) * rest;
    pixel[channel] = uint16_t((2 * numerator + denominator) / (2 * denominator));
  }
  pixel[3] = uint16_t((2 * denominator + kFull) / (2 * kFull));
}

class TextNode : public ThreadedOperator, public HostNode {
 public:
  TextNode(Registry* registry, CArchive* archive, TagList* tags)
      : ThreadedOperator(registry, archive, tags) {
    m_text = AddInput("Text", TYPE_Text, ID_TextText, INP_Control, long(CTRL_TextEdit),
                      INP_TextDefault, "", TAG_DONE);
    m_font = AddInput("Font", TYPE_Text, ID_TextFont, INP_Control, long(CTRL_TextEdit),
                      INP_TextDefault, kDefaultFont, TAG_DONE);
    m_size = AddInput("Size", TYPE_Number, ID_TextSize, INP_Control, long(CTRL_Slider), INP_Default,
                      32.0, INP_ShownMin, 4.0, INP_ShownMax, 256.0, INP_LimitMin, 1.0, INP_LimitMax,
                      kMaxFontSize, TAG_DONE);
    m_position = AddInput("Position", TYPE_Point, ID_TextPosition, INP_Control, long(CTRL_Offset),
                          INP_ViewControl, long(VIEW_CrossHair), INP_DefaultX, 0.05, INP_DefaultY,
                          0.9, TAG_DONE);
    auto colour = [this](const char* label, uint32_t id, int member) {
      return AddInput(label, TYPE_Number, id, INP_Control, long(CTRL_Colour), INP_Default, 1.0,
                      INP_ShownMin, 0.0, INP_ShownMax, 1.0, INP_Group, 1, INP_Member, member,
                      TAG_DONE);
    };
    m_red = colour("Red", ID_TextRed, 0);
    m_green = colour("Green", ID_TextGreen, 1);
    m_blue = colour("Blue", ID_TextBlue, 2);
    m_alpha = colour("Alpha", ID_TextAlpha, 3);
    m_anchor =
        AddInput("Anchor", TYPE_Number, ID_TextAnchor, INP_Control, long(CTRL_ComboBox), INP_Item,
                 "Left", INP_Item, "Centre", INP_Item, "Right", INP_Default, 0.0, TAG_DONE);
    m_image = AddInput("Image", TYPE_Image, ID_Image1, INP_MainImage, -1, TAG_DONE);
    m_output = AddOutput("Image", TYPE_Image, ID_Output1, TAG_DONE);
    if (archive) archive->ReadToolTrailer();
  }

  ~TextNode() override { CloseFont(); }

  void Process(Request* request) override {
    Parameter* value = m_image->GetValue(request, 0);
    if (!value || value->DataType() != TYPE_Image) return;
    const Image& source = *static_cast<Image*>(value);
    const std::string text = ReadText(m_text, request);
    const int64_t alpha = std::clamp(UnitToChannel(ReadFinite(m_alpha, request)), 0, 65535);
    if (text.empty() || alpha == 0 || source.Width() == 0 || source.Height() == 0) {
      m_output->Set(request, source.CopyOfImage());
      return;
    }
    uint16_t colour[3];  // blue, green, red: the stored order
    Input* channels[3] = {m_blue, m_green, m_red};
    for (int i = 0; i < 3; ++i)
      colour[i] = uint16_t(std::clamp(UnitToChannel(ReadFinite(channels[i], request)), 0, 65535));

    // Fields: the text is laid out on the whole frame and each field takes its own rows of it.
    const int parity = Context.fieldParity;
    int64_t frameHeight = source.Height();
    if (parity >= 0) {
      frameHeight = source.Attributes.GetLong(IMG_FrameHeight, 0);
      if (frameHeight <= 0) frameHeight = 2 * int64_t(source.Height());
    }
    // A proxy shows the same picture smaller: the size is in pixels of the full-size frame.
    const long fullWidth = source.Attributes.GetLong(IMG_FullWidth, 0);
    const double scale = fullWidth > 0 ? double(source.Width()) / double(fullWidth) : 1.0;
    const double size = std::clamp(ReadFinite(m_size, request), 1.0, kMaxFontSize) * scale;
    const ::Point at = ReadFinitePoint(m_position, request);
    const int64_t anchorX =
        int64_t(std::floor(std::clamp(at.X * source.Width(), -kFarOff, kFarOff) + 0.5));
    const int64_t anchorY =
        int64_t(std::floor(std::clamp(at.Y * double(frameHeight), -kFarOff, kFarOff) + 0.5));
    const int32_t anchor = TruncToInt(ReadFinite(m_anchor, request));

    const std::string font = ReadText(m_font, request);
    OpenFont(font.empty() ? kDefaultFont : font);
    const FT_F26Dot6 charSize = std::max<FT_F26Dot6>(1, FT_F26Dot6(TruncToLong(size * 64.0)));
    if (charSize != m_charSize) {
      if (const FT_Error error = FT_Set_Char_Size(m_face, 0, charSize, 72, 72))
        throw BadInput(FreeTypeError(
            ("input \"TxSz\" (Size): the font \"" + m_fontName + "\" cannot be set to this size")
                .c_str(),
            error));
      // Glyphs of another size are kept for no other request.
      m_glyphs.clear();
      m_charSize = charSize;
    }
    const Coverage coverage = Lay(text, anchorX, anchorY, anchor, source.Width(), frameHeight);
    if (coverage.values.empty()) {
      m_output->Set(request, source.CopyOfImage());
      return;
    }

    OwnedImage result(NewImage(IMG_Template, &source, TAG_DONE));
    Image& out = *result;
    const int32_t width = source.Width();
    DoMultiProcess(request, source.Height(), [&](long index) {
      const int32_t y = int32_t(index);
      uint16_t* row = out.OverwriteRow(y);
      std::copy_n(source.Row(y), size_t(width) * Image::PixelStep(), row);
      const int64_t frameRow = parity >= 0 ? 2 * int64_t(y) + parity : y;
      const int64_t maskRow = frameRow - coverage.top;
      if (maskRow < 0 || maskRow >= coverage.rows) return;
      const uint8_t* mask = coverage.values.data() + size_t(maskRow) * size_t(coverage.columns);
      uint16_t* pixel = row + size_t(coverage.left) * Image::PixelStep();
      for (int32_t x = 0; x < coverage.columns; ++x, pixel += Image::PixelStep())
        if (mask[x]) Blend(pixel, colour, alpha, mask[x]);
    });
    m_output->Set(request, result.release());
  }

  uint32_t Save(CArchive* archive, TagList* tags) override {
    return SaveHostNode<ThreadedOperator>(this, kTextClassId, archive, tags);
  }

 private:
  struct ImageDeleter {
    void operator()(Image* image) const { DeleteImage(image); }
  };
  using OwnedImage = std::unique_ptr<Image, ImageDeleter>;

  void OpenFont(const std::string& name) {
    if (m_face && name == m_fontName) return;
    CloseFont();
    const FontFile file = FindFont(name);
    if (const FT_Error error = FT_Init_FreeType(&m_library)) {
      m_library = nullptr;
      throw BadInput(FreeTypeError("FreeType cannot start", error));
    }
    if (const FT_Error error = FT_New_Face(m_library, file.path.c_str(), file.index, &m_face)) {
      m_face = nullptr;
      throw BadInput(FreeTypeError(("input \"TxFo\" (Font): the font file \"" + file.path +
                                    "\" of \"" + name + "\" cannot be read")
                                       .c_str(),
                                   error));
    }
    m_fontName = name;
  }

  void CloseFont() {
    if (m_face) FT_Done_Face(m_face);
    if (m_library) FT_Done_FreeType(m_library);
    m_face = nullptr;
    m_library = nullptr;
    m_fontName.clear();
    m_charSize = 0;
    m_glyphs.clear();
  }

  // The glyph's advance and box, loaded once for the font and size.
  Glyph& GlyphOf(FT_UInt index) {
    auto [found, fresh] = m_glyphs.try_emplace(index);
    Glyph& glyph = found->second;
    if (!fresh) return glyph;
    if (const FT_Error error = FT_Load_Glyph(m_face, index, FT_LOAD_DEFAULT))
      throw BadInput(FreeTypeError(("glyph " + std::to_string(index) + " of the font \"" +
                                    m_fontName + "\" cannot be loaded")
                                       .c_str(),
                                   error));
    const FT_GlyphSlot slot = m_face->glyph;
    glyph.advance = slot->advance.x;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
      FT_BBox box;
      FT_Outline_Get_CBox(&slot->outline, &box);
      glyph.boxLeft = FloorDiv(box.xMin, 64) - 1;
      glyph.boxRight = FloorDiv(box.xMax + 63, 64) + 1;
      glyph.boxTop = FloorDiv(box.yMax + 63, 64) + 1;
      glyph.boxBottom = FloorDiv(box.yMin, 64) - 1;
    } else {
      glyph.boxLeft = slot->bitmap_left;
      glyph.boxRight = int64_t(slot->bitmap_left) + slot->bitmap.width;
      glyph.boxTop = slot->bitmap_top;
      glyph.boxBottom = int64_t(slot->bitmap_top) - slot->bitmap.rows;
    }
    return glyph;
  }

  // Renders a glyph that shows on the picture (each one once for the font and size).
  void Render(FT_UInt index, Glyph& glyph) {
    if (glyph.rendered) return;
    FT_Error error = FT_Load_Glyph(m_face, index, FT_LOAD_DEFAULT);
    if (!error) error = FT_Render_Glyph(m_face->glyph, FT_RENDER_MODE_NORMAL);
    if (error)
      throw BadInput(FreeTypeError(
          ("glyph " + std::to_string(index) + " of the font \"" + m_fontName + "\" cannot be drawn")
              .c_str(),
          error));
    const FT_GlyphSlot slot = m_face->glyph;
    FT_Bitmap converted;
    FT_Bitmap_Init(&converted);
    const FT_Bitmap* bitmap = &slot->bitmap;
    int levels = bitmap->num_grays;
    if (bitmap->pixel_mode != FT_PIXEL_MODE_GRAY) {
      error = FT_Bitmap_Convert(m_library, bitmap, &converted, 1);
      if (error) {
        FT_Bitmap_Done(m_library, &converted);
        throw BadInput(FreeTypeError("a glyph bitmap cannot be converted", error));
      }
      bitmap = &converted;
      levels = converted.num_grays;
    }
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = int32_t(bitmap->width);
    glyph.rows = int32_t(bitmap->rows);
    glyph.coverage.resize(size_t(glyph.width) * size_t(glyph.rows));
    const int pitch = bitmap->pitch;
    for (int32_t r = 0; r < glyph.rows; ++r) {
      const unsigned char* from =
          pitch >= 0 ? bitmap->buffer + size_t(r) * size_t(pitch)
                     : bitmap->buffer + size_t(glyph.rows - 1 - r) * size_t(-pitch);
      for (int32_t x = 0; x < glyph.width; ++x)
        glyph.coverage[size_t(r) * size_t(glyph.width) + size_t(x)] =
            levels == 256 ? from[x] : uint8_t(from[x] * 255 / std::max(levels - 1, 1));
    }
    FT_Bitmap_Done(m_library, &converted);
    glyph.rendered = true;
  }

  // Lays the text out line by line from the anchor point (on the first line's baseline) and
  // gathers the coverage of the glyphs that show on the frame (width × frameHeight pixels).
  Coverage Lay(const std::string& text, int64_t anchorX, int64_t anchorY, int32_t anchor,
               int64_t width, int64_t frameHeight) {
    const int64_t lineHeight = Pixels(m_face->size->metrics.height);
    const bool kerning = FT_HAS_KERNING(m_face);
    std::vector<Placed> shown;
    std::vector<std::pair<FT_UInt, int64_t>> line;  // glyph and pen position (26.6)
    int64_t baseline = anchorY;
    auto finishLine = [&](int64_t pen) {
      const int64_t advance = Pixels(pen);
      const int64_t start = anchorX - (anchor == kCentre  ? advance / 2
                                       : anchor == kRight ? advance
                                                          : 0);
      for (const auto& [index, at] : line) {
        Glyph& glyph = GlyphOf(index);
        const int64_t x = start + Pixels(at);
        if (x + glyph.boxRight <= 0 || x + glyph.boxLeft >= width ||
            baseline - glyph.boxBottom <= 0 || baseline - glyph.boxTop >= frameHeight)
          continue;
        Render(index, glyph);
        shown.push_back({&glyph, x, baseline});
      }
      line.clear();
      baseline += lineHeight;
    };
    int64_t pen = 0;
    FT_UInt previous = 0;
    for (size_t at = 0; at < text.size();) {
      const hostkit::Utf8Char c = hostkit::DecodeUtf8(text, at);
      at += c.bytes;
      if (c.code == '\r' && at < text.size() && text[at] == '\n') continue;
      if (c.code == '\n' || c.code == '\r') {
        finishLine(pen);
        pen = 0;
        previous = 0;
        continue;
      }
      if (c.code < 0x20 || c.code == 0x7f) continue;  // other control characters draw nothing
      const FT_UInt index = FT_Get_Char_Index(m_face, FT_ULong(c.code));
      if (kerning && previous && index) {
        FT_Vector delta;
        if (!FT_Get_Kerning(m_face, previous, index, FT_KERNING_DEFAULT, &delta)) pen += delta.x;
      }
      line.emplace_back(index, pen);
      pen += GlyphOf(index).advance;
      previous = index;
    }
    finishLine(pen);

    // The rectangle the shown glyphs cover, held to the frame.
    int64_t left = width, right = 0, top = frameHeight, bottom = 0;
    for (const Placed& p : shown) {
      if (p.glyph->width == 0 || p.glyph->rows == 0) continue;
      left = std::min(left, std::max<int64_t>(0, p.x + p.glyph->left));
      right = std::max(right, std::min(width, p.x + p.glyph->left + p.glyph->width));
      top = std::min(top, std::max<int64_t>(0, p.y - p.glyph->top));
      bottom = std::max(bottom, std::min(frameHeight, p.y - p.glyph->top + p.glyph->rows));
    }
    Coverage coverage;
    if (left >= right || top >= bottom) return coverage;
    coverage.left = left;
    coverage.top = top;
    coverage.columns = int32_t(right - left);
    coverage.rows = int32_t(bottom - top);
    coverage.values.assign(size_t(coverage.columns) * size_t(coverage.rows), 0);
    // Where glyphs overlap, the larger coverage counts.
    for (const Placed& p : shown) {
      const Glyph& g = *p.glyph;
      const int64_t x0 = p.x + g.left, y0 = p.y - g.top;
      for (int32_t r = 0; r < g.rows; ++r) {
        const int64_t y = y0 + r - top;
        if (y < 0 || y >= coverage.rows) continue;
        uint8_t* to = coverage.values.data() + size_t(y) * size_t(coverage.columns);
        const uint8_t* from = g.coverage.data() + size_t(r) * size_t(g.width);
        for (int32_t c = 0; c < g.width; ++c) {
          const int64_t x = x0 + c - left;
          if (x >= 0 && x < coverage.columns) to[x] = std::max(to[x], from[c]);
        }
      }
    }
    return coverage;
  }

  Input* m_text;
  Input* m_font;
  Input* m_size;
  Input* m_position;
  Input* m_red;
  Input* m_green;
  Input* m_blue;
  Input* m_alpha;
  Input* m_anchor;
  Input* m_image;
  Output* m_output;

  FT_Library m_library = nullptr;
  FT_Face m_face = nullptr;
  std::string m_fontName;
  FT_F26Dot6 m_charSize = 0;
  // The glyphs of the font at m_charSize, kept from request to request: a burn-in shows the
  // same few characters on every frame.
  std::unordered_map<FT_UInt, Glyph> m_glyphs;
};

}  // namespace

void RegisterTextNode() {
  static Registry text(
      &ClassRegistry, "QM_Text",
      HostTags(&MakeHostNode<TextNode>, kTextClassId, "Text", "Txt", "Draws a text over an image"));
}

}  // namespace quill
