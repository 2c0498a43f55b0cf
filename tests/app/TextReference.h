// An independent drawing of a Text node's burn-in, for the tests: the layout, coverage and blend
// of docs/text.md written out again straight from FreeType, every glyph drawn into a coverage
// of the whole frame and clipped only there.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "hostkit/HostKit.h"

namespace text_reference {

struct Settings {
  std::string text;
  std::string font = "DejaVu Sans";
  double size = 32.0;  // pixels, already scaled for a proxy
  double x = 0.05, y = 0.9;
  double red = 1.0, green = 1.0, blue = 1.0, alpha = 1.0;
  int anchor = 0;  // 0 left, 1 centre, 2 right
};

/// What a drawing covered, so that a test can tell that its case reaches what it means to.
struct Stats {
  long covered = 0;   // frame pixels with some coverage
  long partly = 0;    // ... with coverage strictly between 0 and 255
  long offFrame = 0;  // glyph pixels with coverage that fell outside the frame
};

/// The file fontconfig gives for a family name (the same file the node opens).
std::string FontFile(const std::string& family);

/// How far above the baseline the bitmap of `c` reaches at `size` pixels.
long GlyphTop(const std::string& font, double size, char32_t c);

/// `source` with the text drawn over it. For a field, `parity` is 0 or 1 and `frameHeight` the
/// height of the frame the field belongs to; the field's row y is the frame's row 2y + parity.
std::unique_ptr<Image> BurnIn(const Image& source, const Settings& settings, Stats* stats = nullptr,
                              int parity = -1, long frameHeight = 0);

}  // namespace text_reference
