/*
 * Records drawing calls as a list of operations instead of painting any pixels. Each operation
 * carries a copy of the mix mode, pen and brush in force when it was made, so a reader can handle
 * a shape without replaying the earlier state changes. The select calls return the previous
 * setting, which lets a caller put it back afterwards.
 */
#include "hostkit/Raster.h"

namespace hostkit {

const char* MixModeName(MixMode mode) { return mode == MixMode::Xor ? "xor" : "copy"; }

const char* DrawOpKindName(DrawOp::Kind kind) {
  switch (kind) {
    case DrawOp::Kind::SetMixMode:
      return "mix";
    case DrawOp::Kind::SelectPen:
      return "pen";
    case DrawOp::Kind::SelectBrush:
      return "brush";
    case DrawOp::Kind::Rectangle:
      return "rectangle";
    case DrawOp::Kind::Ellipse:
      return "ellipse";
    case DrawOp::Kind::Line:
      return "line";
  }
  // Reached only for a value that matches none of the cases.
  return "?";
}

Pen StockWhitePen() { return {0xffffff, 1, false}; }
Pen StockBlackPen() { return {0x000000, 1, false}; }
Pen StockNullPen() { return {0x000000, 0, true}; }
Brush StockNullBrush() { return {0x000000, true}; }
Brush StockWhiteBrush() { return {0xffffff, false}; }

DrawOp DrawContext::StateOp(DrawOp::Kind kind) const {
  DrawOp op;
  op.kind = kind;
  op.mix = m_mix;
  op.pen = m_pen;
  op.brush = m_brush;
  return op;
}

// The state changes before the operation is recorded, so the entry shows the new mode; SelectPen
// and SelectBrush work in the same order.
MixMode DrawContext::SetMixMode(MixMode mode) {
  const MixMode previous = m_mix;
  m_mix = mode;
  m_ops.push_back(StateOp(DrawOp::Kind::SetMixMode));
  return previous;
}

Pen DrawContext::SelectPen(const Pen& pen) {
  const Pen previous = m_pen;
  m_pen = pen;
  m_ops.push_back(StateOp(DrawOp::Kind::SelectPen));
  return previous;
}

Brush DrawContext::SelectBrush(const Brush& brush) {
  const Brush previous = m_brush;
  m_brush = brush;
  m_ops.push_back(StateOp(DrawOp::Kind::SelectBrush));
  return previous;
}

void DrawContext::Shape(DrawOp::Kind kind, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  DrawOp op = StateOp(kind);
  op.x0 = x0, op.y0 = y0, op.x1 = x1, op.y1 = y1;
  m_ops.push_back(op);
}

void DrawContext::Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  Shape(DrawOp::Kind::Rectangle, left, top, right, bottom);
}

void DrawContext::Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  Shape(DrawOp::Kind::Ellipse, left, top, right, bottom);
}

// Moves the current point without recording anything.
void DrawContext::MoveTo(int32_t x, int32_t y) { m_x = x, m_y = y; }

// Starts at the current point and leaves it at the end, so calls chain: MoveTo(0, 0), LineTo(10,
// 0), LineTo(10, 5) records (0, 0)-(10, 0) and (10, 0)-(10, 5).
void DrawContext::LineTo(int32_t x, int32_t y) {
  Shape(DrawOp::Kind::Line, m_x, m_y, x, y);
  m_x = x, m_y = y;
}

// Returns copies in drawing order, leaving out the state changes.
std::vector<DrawOp> DrawContext::Shapes() const {
  std::vector<DrawOp> shapes;
  for (const DrawOp& op : m_ops)
    if (op.kind == DrawOp::Kind::Rectangle || op.kind == DrawOp::Kind::Ellipse ||
        op.kind == DrawOp::Kind::Line)
      shapes.push_back(op);
  return shapes;
}

}  // namespace hostkit
