/*
 * Links tool inputs with the preview controls that show them, and ties an input control to its
 * panel window. Input and PreviewControl each list the other; AttachControl and DetachControl
 * change both lists together, and each destructor drops the links from its side. A change reported
 * through NotifyChanged only raises counters; drawing waits until PreviewView runs Refresh, for
 * controls with pending updates, or Repaint, for every control it holds.
 */
#include "hostkit/Controls.h"

#include <algorithm>

#include "hostkit/Convert.h"
#include "hostkit/Operator.h"

// ---------------------------------------------------------------------------------------------
// InputControl

InputControl::~InputControl() {
  // m_window is null when no window was opened or the window went first. Otherwise the target is
  // cleared before DestroyChild, so the window no longer points at this half-destroyed object.
  if (!m_window) return;
  m_window->SetMessageTarget(nullptr);
  if (m_window->Parent()) m_window->Parent()->DestroyChild(m_window);
}

void InputControl::WindowDestroyed(hostkit::Window* window) {
  if (window == m_window) m_window = nullptr;
}

int InputControl::Open(hostkit::Window* parent, ControlRect& rect) {
  // A missing parent, a window already open or a divisor below 1 makes Open return 0 and change
  // nothing. After WindowDestroyed has cleared m_window it can open again.
  if (!parent || m_window || LayoutDivisor < 1) return 0;
  m_window = parent->CreateChild(hostkit::WindowKind::Panel, 0, rect);
  m_window->SetMessageTarget(this);
  return 1;
}

long InputControl::HandleMsg(uint32_t, uintptr_t, intptr_t) { return 0; }

int InputControl::SetAttrsTagList(const TagList& tags) {
  if (const TagItem* label = tags.Find(INP_Label);
      label && label->kind == TagItem::Kind::String && label->s)
    Label = label->s;
  // A tag of another kind leaves the old value. A long may be wider than 32 bits, so it is clamped
  // before the cast: 5000000000 becomes 2147483647. Zero and negatives are stored, and Open then
  // refuses.
  if (const TagItem* divisor = tags.Find(kTagLayoutDivisor);
      divisor && divisor->kind == TagItem::Kind::Long)
    LayoutDivisor = int32_t(std::clamp<long>(divisor->l, INT32_MIN, INT32_MAX));
  return 1;
}

void InputControl::DrawBevel(hostkit::DrawContext*, const ControlRect&) {}

void InputControl::DrawPart(hostkit::DrawContext*, const ControlRect&, long, long) {}

// ---------------------------------------------------------------------------------------------
// PreviewInfo

int32_t PreviewInfo::TransformXOut(double x) const {
  // x is a fraction of the image width: with OriginX 10, ImageWidth 200 and Zoom 0.5, x = 0.25
  // gives 10 + 25 = 35.
  return TruncToInt(OriginX + x * double(ImageWidth) * Zoom);
}

int32_t PreviewInfo::TransformYOut(double y) const {
  return TruncToInt(OriginY + y * double(ImageHeight) * Zoom);
}

double PreviewInfo::AspectScaleXOut(double v) const {
  return v * double(ImageHeight) * PixelAspectY * Zoom;
}

double PreviewInfo::AspectScaleYOut(double v) const {
  return v * double(ImageWidth) * PixelAspectX * Zoom;
}

// ---------------------------------------------------------------------------------------------
// PreviewControl

PreviewControl::~PreviewControl() {
  // DetachControl erases this control's entries from m_attached, so the loop walks a copy.
  const std::vector<Input*> attached = m_attached;
  for (Input* input : attached) input->DetachControl(this);
}

int PreviewControl::SetAttrsTagList(const TagList&) { return 1; }

unsigned long PreviewControl::RemoveInput(Input* input) {
  if (input) input->DetachControl(this);
  return 1;
}

void PreviewControl::NotifyChanged(Input* input, Parameter*) { UpdateDisplay(input); }

void PreviewControl::UpdateDisplay(Input*) {
  ++PendingUpdates;
  ++DisplayUpdates;
}

void PreviewControl::SetInactive(int inactive) { Inactive = inactive != 0; }

void PreviewControl::Draw(hostkit::DrawContext*, PreviewInfo*, int) {}

unsigned long PreviewControl::ControlDown(hostkit::DrawContext*, PreviewInfo*, hostkit::ViewPoint) {
  InteractionState = 1;
  return 1;
}

void PreviewControl::ControlMove(hostkit::DrawContext*, PreviewInfo*, hostkit::ViewPoint) {
  // A move without a ControlDown before it leaves the state at 0; after one, 1 becomes 2 until
  // ControlUp.
  if (InteractionState != 0) InteractionState = 2;
}

void PreviewControl::ControlUp(hostkit::DrawContext*, PreviewInfo*, hostkit::ViewPoint) {
  InteractionState = 0;
}

void PreviewControl::ControlCommand(hostkit::DrawContext*, PreviewInfo*, unsigned long, void*) {}

// ---------------------------------------------------------------------------------------------
// Input attachments

Input::~Input() {
  // RemoveInput detaches, so the list is taken first and each control told once.
  const std::vector<PreviewControl*> controls = std::move(m_controls);
  // Must be empty before the loop: DetachControl, reached through RemoveInput, then finds nothing
  // and returns, which is why the loop erases the back link itself.
  m_controls.clear();
  for (PreviewControl* control : controls) {
    auto& back = control->m_attached;
    back.erase(std::remove(back.begin(), back.end(), this), back.end());
    control->RemoveInput(this);
  }
}

void Input::AttachControl(PreviewControl* control, long, long) {
  if (!control || std::find(m_controls.begin(), m_controls.end(), control) != m_controls.end())
    return;
  m_controls.push_back(control);
  control->m_attached.push_back(this);
}

void Input::DetachControl(PreviewControl* control) {
  auto found = std::find(m_controls.begin(), m_controls.end(), control);
  // A null control also ends here, since AttachControl never stores null, so it is not
  // dereferenced below.
  if (found == m_controls.end()) return;
  m_controls.erase(found);
  auto& back = control->m_attached;
  back.erase(std::remove(back.begin(), back.end(), this), back.end());
}

// ---------------------------------------------------------------------------------------------
// PreviewView

namespace hostkit {

void PreviewView::Add(PreviewControl* control) {
  if (!control || std::find(m_controls.begin(), m_controls.end(), control) != m_controls.end())
    return;
  control->Document = &Document;
  m_controls.push_back(control);
}

void PreviewView::Remove(PreviewControl* control) {
  m_controls.erase(std::remove(m_controls.begin(), m_controls.end(), control), m_controls.end());
}

int PreviewView::Refresh() {
  int drawn = 0;
  for (PreviewControl* control : m_controls) {
    if (control->PendingUpdates == 0) continue;
    // Cleared before Draw, so an update requested while drawing waits for the next Refresh. Three
    // updates since the last draw still cost one Draw.
    control->PendingUpdates = 0;
    control->Draw(&Context, &Info, 1);
    ++drawn;
  }
  return drawn;
}

void PreviewView::Repaint() {
  for (PreviewControl* control : m_controls) {
    control->PendingUpdates = 0;
    control->Draw(&Context, &Info, 0);
  }
}

}  // namespace hostkit
