// The figure control: an on-screen control that draws a 3 × 3 marker at every copy position of
// one Duplicate figure over the image view, following the seven inputs of that figure that the
// carrier input binds. It changes no input itself. Geometry and drawing: docs/controls.md,
// "Figure control"; the point rule: docs/distort.md, "Figure points".
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "Figure.h"
#include "framework/Tool.h"
#include "hostkit/HostKit.h"

namespace {

using duplicate::Figure;

constexpr uint32_t kClassId = 0x802a0096;
// A change smaller than this is no change: the figure is not redrawn for it.
constexpr double kTolerance = 0.00001;
// Degrees to radians, negated: the angle input turns clockwise on the view.
constexpr float kDegreesToRadians = -0.017453292f;

enum Binding : int { kCount, kShape, kSides, kCentre, kSize, kAngle, kAspect, kBindings };
// The order the bindings are taken from a tag list and tried on a change.
constexpr int kBindOrder[kBindings] = {kCount, kShape, kSides, kSize, kCentre, kAngle, kAspect};
constexpr int kNotifyOrder[kBindings] = {kCount, kShape, kSides, kSize, kCentre, kAspect, kAngle};

// The initial figure: a circle of 5 points, size 0.1, at (0, 0), square on a square image.
Figure InitialFigure() {
  Figure f;
  f.kind = Figure::kCircle;
  f.centreX = 0.0f;
  f.centreY = 0.0f;
  f.size = 0.1f;
  f.angle = 0.0f;
  f.aspect = 1.0f;
  f.imageAspect = 1.0f;
  f.sides = 5;
  f.count = 5;
  return f;
}

bool Differs(double value, float current) {
  return std::fabs(value - double(current)) > kTolerance;
}

// A view coordinate moved by `by` without leaving the int32 range.
int32_t Moved(int32_t at, int32_t by) {
  return int32_t(std::clamp<int64_t>(int64_t(at) + by, INT32_MIN, INT32_MAX));
}

class OW_FigureControl : public PreviewControl {
 public:
  OW_FigureControl() : m_current(InitialFigure()), m_previous(InitialFigure()) {
    ClassID = kClassId;
  }

  ~OW_FigureControl() override {
    for (Input*& bound : m_bound)
      if (bound) bound->DetachControl(this);
  }

  int SetAttrsTagList(const TagList& tags) override {
    for (int k : kBindOrder) Bind(tags, INP_Bound0 + uint32_t(k), k);
    UpdateDisplay(nullptr);
    return PreviewControl::SetAttrsTagList(tags);
  }

  unsigned long RemoveInput(Input* input) override {
    for (Input*& bound : m_bound)
      if (bound == input) bound = nullptr;
    return PreviewControl::RemoveInput(input);
  }

  void NotifyChanged(Input* input, Parameter* value) override {
    if (!value) return;
    for (int k : kNotifyOrder) {
      if (!input || m_bound[k] != input) continue;
      if (Follow(k, *value)) PreviewControl::NotifyChanged(input, value);
      return;
    }
    PreviewControl::NotifyChanged(input, value);
  }

  void Draw(hostkit::DrawContext* dc, PreviewInfo* info, int erasePrevious) override {
    if (!dc || !info) return;
    if (InteractionState != 0) {
      dc->SetMixMode(hostkit::MixMode::Xor);
      dc->SelectPen(hostkit::StockWhitePen());
      dc->SelectBrush(hostkit::StockNullBrush());
      // XOR drawing the last figure again removes its markers.
      if (erasePrevious) DrawFigure(dc, *info, m_previous);
    } else {
      dc->SetMixMode(hostkit::MixMode::Copy);
      dc->SelectPen(info->GetCurrentPen());
      dc->SelectBrush(hostkit::StockNullBrush());
    }
    DrawFigure(dc, *info, m_current);
    m_previous = m_current;
  }

  unsigned long ControlDown(hostkit::DrawContext* dc, PreviewInfo* info,
                            hostkit::ViewPoint where) override {
    return PreviewControl::ControlDown(dc, info, where);
  }

  void ControlMove(hostkit::DrawContext* dc, PreviewInfo* info, hostkit::ViewPoint where) override {
    PreviewControl::ControlMove(dc, info, where);
    if (InteractionState == 2) Draw(dc, info, 1);
  }

  // The XOR markers of the drag are replaced by the plain ones once the button is up.
  void ControlUp(hostkit::DrawContext* dc, PreviewInfo* info, hostkit::ViewPoint where) override {
    Draw(dc, info, 1);
    PreviewControl::ControlUp(dc, info, where);
    Draw(dc, info, 1);
  }

  void ControlCommand(hostkit::DrawContext* dc, PreviewInfo* info, unsigned long command,
                      void* data) override {
    PreviewControl::ControlCommand(dc, info, command, data);
  }

 private:
  // The input a binding tag names: a pointer (null for none), a word 0 for none; a tag of any
  // other kind names nothing and keeps the slot as it is.
  static Input* TaggedInput(const TagList& tags, uint32_t tag, Input* current) {
    const TagItem* item = tags.Find(tag);
    if (!item) return current;
    if (item->kind == TagItem::Kind::Pointer)
      return static_cast<Input*>(const_cast<void*>(item->p));
    if (item->kind == TagItem::Kind::Long && item->l == 0) return nullptr;
    return current;
  }

  void Bind(const TagList& tags, uint32_t tag, int slot) {
    Input* current = m_bound[slot];
    Input* next = TaggedInput(tags, tag, current);
    if (next == current) return;
    if (current) current->DetachControl(this);
    m_bound[slot] = next;
    if (!next) return;
    next->AttachControl(this, 0, 0);
    std::unique_ptr<Parameter> value = next->ValueAt(CurrentTime());
    NotifyChanged(next, value.get());
    if (value) value.release()->Recycle();
  }

  static bool ReadNumber(const Parameter& value, double& number) {
    if (value.DataType() != TYPE_Number) return false;
    number = static_cast<const Number&>(value).Value();
    return true;
  }

  // Takes a bound input's new value into the current figure; true when the figure changed.
  bool Follow(int slot, const Parameter& value) {
    Figure& f = m_current;
    double v = 0.0;
    if (slot == kCentre) {
      if (value.DataType() != TYPE_Point) return false;
      const Point& p = static_cast<const Point&>(value);
      if (!Differs(p.X, f.centreX) && !Differs(p.Y, f.centreY)) return false;
      f.centreX = float(p.X);
      f.centreY = float(p.Y);
      return true;
    }
    if (!ReadNumber(value, v)) return false;
    switch (slot) {
      case kCount:
      case kSides: {
        int32_t& field = slot == kCount ? f.count : f.sides;
        const int32_t n = TruncToInt(v);
        if (n == field) return false;
        field = n;
        return true;
      }
      case kShape: {
        const int32_t kind = Figure::KindOf(v);
        if (kind == f.kind) return false;
        f.kind = kind;
        return true;
      }
      case kSize:
      case kAspect: {
        float& field = slot == kSize ? f.size : f.aspect;
        if (!Differs(v, field)) return false;
        field = float(v);
        return true;
      }
      case kAngle: {
        const double radians = v * double(kDegreesToRadians);
        if (!Differs(radians, f.angle)) return false;
        f.angle = float(radians);
        return true;
      }
      default:
        return false;
    }
  }

  // One 3 × 3 outline box, centred on each copy position of the figure as the view shows it.
  static void DrawFigure(hostkit::DrawContext* dc, const PreviewInfo& info, Figure& figure) {
    const double across = info.AspectScaleXOut(1.0), down = info.AspectScaleYOut(1.0);
    figure.imageAspect = down == 0.0 ? 1.0f : float(across / down);
    const int32_t markers = std::min(figure.count, duplicate::kMostCopies);
    for (int32_t i = 0; i < markers; ++i) {
      const duplicate::FigurePoint p = figure.PointAt(i);
      const int32_t x = info.TransformXOut(p.x), y = info.TransformYOut(p.y);
      dc->Rectangle(Moved(x, -1), Moved(y, -1), Moved(x, 2), Moved(y, 2));
    }
  }

  Input* m_bound[kBindings] = {};
  Figure m_current;
  Figure m_previous;
};

Registry gRegistration(&ClassRegistry, "OW_FigureControl",
                       fw::ControlTags(&fw::ControlFactoryOf<OW_FigureControl>, kClassId,
                                       REGTYPE_ViewControl));

}  // namespace
