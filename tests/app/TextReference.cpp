/*
 * Draws text onto an image with plain FreeType calls, giving the expected picture for comparison
 * with the Text node. Fontconfig turns a family name into a font file, the text is split into
 * lines, and each line is measured before its glyphs are placed. Glyphs first go into a coverage
 * map the size of the whole frame, and a second pass blends the text colour through that map into
 * a copy of the source. A field therefore shares the frame's layout and merely picks its own rows
 * from the map.
 */
#include "TextReference.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <stdexcept>
#include <vector>

namespace text_reference {
namespace {

// The characters of a valid UTF-8 text (the tests write only valid ones) and the line breaks.
std::vector<std::u32string> Lines(const std::string& text) {
  // Starting with one line means an empty text yields one empty line, and a trailing break adds
  // another.
  std::vector<std::u32string> lines(1);
  for (size_t i = 0; i < text.size();) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length, and the mask keeps its payload. For c3 a9, n is 2, c3 & 1f =
    // 3, and 3 << 6 | 29 gives e9, the letter é.
    const int n = b < 0x80 ? 1 : b < 0xe0 ? 2 : b < 0xf0 ? 3 : 4;
    char32_t c = n == 1 ? b : b & (0xff >> (n + 1));
    for (int k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
    i += size_t(n);
    // The CR of a CR LF pair is dropped and the LF makes the single break.
    if (c == U'\r' && i < text.size() && text[i] == '\n') continue;
    if (c == U'\n' || c == U'\r')
      lines.emplace_back();
    else if (c >= 0x20 && c != 0x7f)
      lines.back() += c;
  }
  return lines;
}

// Halves go up for negative values too: -2.5 gives -2, where std::lround would give -3.
long Round(double v) { return long(std::floor(v + 0.5)); }

}  // namespace

// Fontconfig offers the closest font when the family is not installed, so a wrong name does not
// fail here but yields a substitute.
std::string FontFile(const std::string& family) {
  FcInit();
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  FcChar8* file = nullptr;
  if (!match || FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch)
    throw std::runtime_error("no font for " + family);
  // Copied before the match is destroyed, because `file` points into that pattern.
  std::string path = reinterpret_cast<const char*>(file);
  FcPatternDestroy(match);
  return path;
}

long GlyphTop(const std::string& font, double size, char32_t c) {
  FT_Library library;
  FT_Face face;
  if (FT_Init_FreeType(&library) || FT_New_Face(library, FontFile(font).c_str(), 0, &face))
    throw std::runtime_error("font " + font);
  // The size is in 1/64 units, and at 72 dpi one point is one pixel: 16 becomes 1024.
  FT_Set_Char_Size(face, 0, FT_F26Dot6(std::trunc(size * 64.0)), 72, 72);
  FT_Load_Glyph(face, FT_Get_Char_Index(face, c), FT_LOAD_DEFAULT);
  FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL);
  const long top = face->glyph->bitmap_top;
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return top;
}

std::unique_ptr<Image> BurnIn(const Image& source, const Settings& s, Stats* stats, int parity,
                              long frameHeight) {
  const long width = source.Width();
  const long frame = parity >= 0 ? frameHeight : source.Height();
  std::vector<int> coverage(size_t(width * frame), 0);

  FT_Library library;
  FT_Face face;
  if (FT_Init_FreeType(&library)) throw std::runtime_error("FreeType");
  if (FT_New_Face(library, FontFile(s.font).c_str(), 0, &face))
    throw std::runtime_error("font " + s.font);
  FT_Set_Char_Size(face, 0, FT_F26Dot6(std::trunc(s.size * 64.0)), 72, 72);

  const long anchorX = Round(s.x * double(width));
  long baseline = Round(s.y * double(frame));
  const long lineHeight = Round(double(face->size->metrics.height) / 64.0);
  Stats counted;
  for (const std::u32string& line : Lines(s.text)) {
    // Pen positions stay in 1/64 pixel and are rounded per glyph only when placed, so rounding
    // errors do not add up along the line.
    std::vector<std::pair<FT_UInt, long>> pens;
    long pen = 0;
    FT_UInt before = 0;
    for (char32_t c : line) {
      const FT_UInt glyph = FT_Get_Char_Index(face, c);
      if (FT_HAS_KERNING(face) && before != 0 && glyph != 0) {
        FT_Vector kern;
        FT_Get_Kerning(face, before, glyph, FT_KERNING_DEFAULT, &kern);
        pen += kern.x;
      }
      pens.emplace_back(glyph, pen);
      FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT);
      pen += face->glyph->advance.x;
      before = glyph;
    }
    const long advance = Round(double(pen) / 64.0);
    long start = anchorX;
    // Integer halving: an advance of 15 moves the start left by 7.
    if (s.anchor == 1) start -= advance / 2;
    if (s.anchor == 2) start -= advance;
    for (const auto& [glyph, at] : pens) {
      FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT);
      FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL);
      const FT_Bitmap& bitmap = face->glyph->bitmap;
      const long left = start + Round(double(at) / 64.0) + face->glyph->bitmap_left;
      const long top = baseline - face->glyph->bitmap_top;
      for (unsigned r = 0; r < bitmap.rows; ++r)
        for (unsigned c = 0; c < bitmap.width; ++c) {
          const int value = bitmap.buffer[r * unsigned(bitmap.pitch) + c];
          const long x = left + long(c), y = top + long(r);
          if (value == 0) continue;
          if (x < 0 || x >= width || y < 0 || y >= frame) {
            ++counted.offFrame;
            continue;
          }
          int& here = coverage[size_t(y * width + x)];
          // Overlapping glyphs keep the larger coverage instead of adding up: 100 and 180 give
          // 180.
          if (value > here) here = value;
        }
    }
    baseline += lineHeight;
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);

  // Straight colour over: out alpha = a + As (1 - a), out colour = (C a + Cs As (1 - a)) / out
  // alpha, with a = alpha × coverage / 255, each result rounded half up.
  auto channel = [](double unit) { return std::min(65535L, std::max(0L, long(unit * 65535.0))); };
  // Blue, green, red matches channels 0 to 2 of a pixel, with alpha at 3. Channel values are cut,
  // not rounded: 0.5 becomes 32767.
  const __int128 textColour[3] = {channel(s.blue), channel(s.green), channel(s.red)};
  const __int128 textAlpha = channel(s.alpha);
  const __int128 full = 65535 * 255;
  auto out = std::unique_ptr<Image>(source.CopyOfImage());
  for (long y = 0; y < source.Height(); ++y) {
    // Row 12 of a field with parity 1 is frame row 25.
    const long frameRow = parity >= 0 ? 2 * y + parity : y;
    if (frameRow >= frame) continue;
    for (long x = 0; x < width; ++x) {
      const int c = coverage[size_t(frameRow * width + x)];
      if (c == 0) continue;
      ++counted.covered;
      if (c < 255) ++counted.partly;
      uint16_t* p = out->Row(int32_t(y)) + x * Image::PixelStep();
      const __int128 a = textAlpha * c;
      // With zero text alpha over a transparent pixel, `total` would be 0 and the division below
      // would fail. The pixel has already been counted as covered.
      if (a == 0) continue;
      const __int128 below = __int128(p[3]) * (full - a);  // As × (1 - a), scaled
      const __int128 total = a * 65535 + below;            // out alpha, scaled by full × 65535
      for (int k = 0; k < 3; ++k) {
        const __int128 sum = textColour[k] * a * 65535 + __int128(p[k]) * below;
        // Adding half the divisor, with both sides doubled, rounds half up in whole numbers.
        p[k] = uint16_t((sum * 2 + total) / (total * 2));
      }
      p[3] = uint16_t((total * 2 + full) / (full * 2));
    }
  }
  if (stats) *stats = counted;
  return out;
}

}  // namespace text_reference
