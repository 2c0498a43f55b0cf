// Bases of panel controls and on-screen controls, and the view transform the on-screen ones
// draw through. Panel controls build child windows of the host's window layer
// (hostkit/Window.h); on-screen controls draw with its raster layer (hostkit/Raster.h). Both
// layers record what the controls do. Geometry and formulas: docs/controls.md.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hostkit/Object.h"
#include "hostkit/Raster.h"
#include "hostkit/Window.h"

class Input;

using ControlRect = hostkit::WindowRect;

/// Base of panel controls (the identity header). The host creates one from its registration,
/// sets its label and layout, opens it in the panel window and later closes and destroys it.
class InputControl : public Object, public hostkit::MessageTarget {
 public:
  InputControl() = default;
  /// Closes the control's own window (and with it whatever a control left in it).
  ~InputControl() override;

  /// Creates the control's own window inside `parent` at `rect` and routes its messages to
  /// HandleMsg. Returns 0, creating nothing, without a parent, when already open, or when the
  /// layout divisor is below 1 (the width a control divides by it would mean nothing).
  virtual int Open(hostkit::Window* parent, ControlRect& rect);
  /// The base handles no message and answers 0.
  long HandleMsg(uint32_t message, uintptr_t first, intptr_t second) override;
  /// Takes the label (INP_Label) and the layout divisor (kTagLayoutDivisor) when given; 1.
  int SetAttrsTagList(const TagList& tags) override;
  /// Paints the control's bevel; the base draws nothing of its own.
  virtual void DrawBevel(hostkit::DrawContext* dc, const ControlRect& rect);
  /// The operation after DrawBevel: paints a part of the control (context, rectangle, part
  /// number, state). The host's default draws nothing either.
  virtual void DrawPart(hostkit::DrawContext* dc, const ControlRect& rect, long part, long state);

  /// Forgets the control's own window when it is destroyed from outside (with the panel).
  void WindowDestroyed(hostkit::Window* window) override;

  /// The control's own window: made by Open, null before (and after it was destroyed). Its children
  /// are the control's.
  hostkit::Window* ControlWindow() const { return m_window; }

  /// The attribute tag that sets LayoutDivisor.
  static constexpr uint32_t kTagLayoutDivisor = 0x10040101;

  uint32_t ClassID = 0;
  std::string Label;
  /// How many columns the host lays the panel out in; open divides its width by it.
  int32_t LayoutDivisor = 1;
  /// The panel's font; null when the host uses its default.
  const hostkit::Font* Font = nullptr;
  bool IsOpen() const { return m_window != nullptr; }

 private:
  hostkit::Window* m_window = nullptr;
};

/// The document a view shows: its current time ("tick"), at which on-screen controls read the
/// inputs they follow.
class FlowDocument {
 public:
  double GetTickCount() const { return m_tick; }
  void SetTickCount(double tick) { m_tick = tick; }

 private:
  double m_tick = 0.0;
};

/// Maps image coordinates to view coordinates for on-screen controls. An image of
/// ImageWidth × ImageHeight pixels is shown with Zoom view pixels per image pixel, its top-left
/// corner at (OriginX, OriginY) of the view. Image coordinates run 0..1 across the width (x) and
/// down the height (y), as Point values do. View coordinates are whole pixels: a transformed
/// value is truncated toward zero, NaN giving 0 and values beyond the int32 range its ends.
class PreviewInfo {
 public:
  int32_t ImageWidth = 1, ImageHeight = 1;
  double PixelAspectX = 1.0, PixelAspectY = 1.0;
  double Zoom = 1.0;
  double OriginX = 0.0, OriginY = 0.0;
  /// The pen the view draws its own controls with.
  hostkit::Pen ViewPen{0x00ff00, 1, false};

  /// OriginX + x × ImageWidth × Zoom, truncated.
  int32_t TransformXOut(double x) const;
  /// OriginY + y × ImageHeight × Zoom, truncated.
  int32_t TransformYOut(double y) const;
  /// v × ImageHeight × PixelAspectY × Zoom: the view length of v image heights, laid across.
  double AspectScaleXOut(double v) const;
  /// v × ImageWidth × PixelAspectX × Zoom: the view length of v image widths, laid down.
  /// AspectScaleXOut(1) ÷ AspectScaleYOut(1) is the image's height in units of its width.
  double AspectScaleYOut(double v) const;
  /// The view's current pen.
  const hostkit::Pen& GetCurrentPen() const { return ViewPen; }
};

/// Base of on-screen controls (the figure control). The view creates one from its
/// registration, passes it the carrier input's attributes and calls Draw whenever the control
/// asked for a redraw (UpdateDisplay) and the mouse operations while the user drags.
class PreviewControl : public Object {
 public:
  PreviewControl() = default;
  /// Detaches from every input the control is still attached to.
  ~PreviewControl() override;

  int SetAttrsTagList(const TagList& tags) override;
  /// The host removes an input the control may be bound to; 1.
  virtual unsigned long RemoveInput(Input* input);
  /// An attached input changed (value is host-owned, null when absent): the base asks for a
  /// redraw.
  virtual void NotifyChanged(Input* input, Parameter* value);
  /// Asks the view to redraw the control; `input` is the input whose change caused it, if any.
  virtual void UpdateDisplay(Input* input = nullptr);
  virtual void SetInactive(int inactive);
  /// Draws the control. With erasePrevious the control first removes what it drew last.
  virtual void Draw(hostkit::DrawContext* dc, PreviewInfo* info, int erasePrevious);
  /// Mouse button pressed at `where` (view coordinates): the interaction starts (state 1); 1.
  virtual unsigned long ControlDown(hostkit::DrawContext* dc, PreviewInfo* info,
                                    hostkit::ViewPoint where);
  /// Mouse moved: while an interaction runs, it becomes a drag (state 2).
  virtual void ControlMove(hostkit::DrawContext* dc, PreviewInfo* info, hostkit::ViewPoint where);
  /// Mouse button released: the interaction ends (state 0).
  virtual void ControlUp(hostkit::DrawContext* dc, PreviewInfo* info, hostkit::ViewPoint where);
  /// A view command; the base does nothing.
  virtual void ControlCommand(hostkit::DrawContext* dc, PreviewInfo* info, unsigned long command,
                              void* data);

  /// The document the control belongs to; null reads time 0.
  FlowDocument* Document = nullptr;
  double CurrentTime() const { return Document ? Document->GetTickCount() : 0.0; }

  uint32_t ClassID = 0;
  /// 0 when idle, 1 while the mouse button is down, 2 while dragging.
  int InteractionState = 0;
  bool Inactive = false;
  /// Redraw requests since the view last drew the control (the view clears it).
  long PendingUpdates = 0;
  /// Every redraw request ever made.
  long DisplayUpdates = 0;

  /// The inputs this control is attached to (kept by Input::AttachControl/DetachControl).
  const std::vector<Input*>& AttachedInputs() const { return m_attached; }

 private:
  friend class Input;
  std::vector<Input*> m_attached;
};

namespace hostkit {

/// A view that shows on-screen controls: its transform, its drawing context and the controls
/// on it (not owned). Refresh draws every control that asked for a redraw, as the host's image
/// view does after a change; the drawing context records what they drew.
class PreviewView {
 public:
  PreviewInfo Info;
  DrawContext Context;
  FlowDocument Document;

  /// Puts `control` on the view (its Document becomes this view's).
  void Add(PreviewControl* control);
  void Remove(PreviewControl* control);
  /// Draws each control with a pending redraw request (erasePrevious 1); how many were drawn.
  int Refresh();
  /// Draws every control afresh (erasePrevious 0), as after the view itself was repainted.
  void Repaint();
  const std::vector<PreviewControl*>& Controls() const { return m_controls; }

 private:
  std::vector<PreviewControl*> m_controls;
};

}  // namespace hostkit
