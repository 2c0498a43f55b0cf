// The host's raster layer for on-screen controls: a drawing context with a mix mode (copy or
// XOR), a selected pen and brush (stock ones or the view's own) and outline shapes. It is the
// host's own and belongs to no toolkit: it RECORDS every operation in order, so that tests read
// what a control drew and the preview page replays it over the image (app/ turns the list into
// JSON). Geometry and the meaning of each operation: docs/controls.md.
#pragma once

#include <cstdint>
#include <vector>

namespace hostkit {

/// A point of a view, in whole view pixels.
struct ViewPoint {
  int32_t x = 0, y = 0;
  bool operator==(const ViewPoint&) const = default;
};

/// How a shape's pixels combine with the view: painted over (Copy), or exclusive-or'ed with
/// what is there (Xor), so that drawing the same shape twice leaves the view as it was.
enum class MixMode : uint8_t { Copy, Xor };
const char* MixModeName(MixMode mode);

/// A pen: the outline of shapes. `null` draws no outline. Colours are 0xRRGGBB.
struct Pen {
  uint32_t colour = 0x000000;
  int32_t width = 1;
  bool null = false;
  bool operator==(const Pen&) const = default;
};

/// A brush: the fill of shapes. `null` fills nothing (an outline only).
struct Brush {
  uint32_t colour = 0xffffff;
  bool null = false;
  bool operator==(const Brush&) const = default;
};

/// The stock objects every view has.
Pen StockWhitePen();
Pen StockBlackPen();
Pen StockNullPen();
Brush StockNullBrush();
Brush StockWhiteBrush();

/// One recorded operation. State operations carry the new state; shapes carry their
/// coordinates and the state they were drawn with.
struct DrawOp {
  enum class Kind : uint8_t { SetMixMode, SelectPen, SelectBrush, Rectangle, Ellipse, Line };
  Kind kind = Kind::Rectangle;
  /// Rectangle and Ellipse: the bounding box (x0, y0) .. (x1, y1), right and bottom
  /// exclusive; Line: from (x0, y0) to (x1, y1), the end point not drawn.
  int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  MixMode mix = MixMode::Copy;
  Pen pen;
  Brush brush;
  bool operator==(const DrawOp&) const = default;
};
const char* DrawOpKindName(DrawOp::Kind kind);

/// A drawing context of a view: the state shapes are drawn with and the list of operations.
/// A new context draws in Copy mode with the stock black pen and the stock white brush.
class DrawContext {
 public:
  DrawContext() = default;

  /// Sets the mix mode; returns the previous one.
  MixMode SetMixMode(MixMode mode);
  /// Selects a pen; returns the previous one.
  Pen SelectPen(const Pen& pen);
  /// Selects a brush; returns the previous one.
  Brush SelectBrush(const Brush& brush);

  /// The outline of the box (left, top) .. (right, bottom), right and bottom exclusive,
  /// filled with the brush unless it is null.
  void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom);
  /// The ellipse inscribed in the box, as Rectangle.
  void Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom);
  /// A line from the current position to (x, y), which becomes the current position.
  void MoveTo(int32_t x, int32_t y);
  void LineTo(int32_t x, int32_t y);

  MixMode GetMixMode() const { return m_mix; }
  const Pen& GetPen() const { return m_pen; }
  const Brush& GetBrush() const { return m_brush; }

  const std::vector<DrawOp>& Operations() const { return m_ops; }
  /// The shapes only (rectangles, ellipses, lines), in order.
  std::vector<DrawOp> Shapes() const;
  /// Forgets the recorded operations (the state stays).
  void ClearOperations() { m_ops.clear(); }

 private:
  DrawOp StateOp(DrawOp::Kind kind) const;
  void Shape(DrawOp::Kind kind, int32_t x0, int32_t y0, int32_t x1, int32_t y1);

  MixMode m_mix = MixMode::Copy;
  Pen m_pen = StockBlackPen();
  Brush m_brush = StockWhiteBrush();
  int32_t m_x = 0, m_y = 0;
  std::vector<DrawOp> m_ops;
};

}  // namespace hostkit
