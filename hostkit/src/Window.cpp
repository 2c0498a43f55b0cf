/*
 * Keeps a tree of windows in which a parent owns its children, and carries messages up that tree
 * to a handler. Callers hold plain pointers from CreateChild, valid until the child or an ancestor
 * is destroyed. A button click enters the message route one level up, at its parent.
 */
#include "hostkit/Window.h"

#include <algorithm>

#include "hostkit/Resources.h"

namespace hostkit {

const char* WindowKindName(WindowKind kind) {
  switch (kind) {
    case WindowKind::Panel:
      return "panel";
    case WindowKind::BitmapView:
      return "bitmap";
    case WindowKind::TextView:
      return "text";
    case WindowKind::Button:
      return "button";
  }
  return "?";
}

Window::Window(WindowRect rect, std::string text) : m_rect(rect), m_text(std::move(text)) {}

Window::Window(Window* parent, WindowKind kind, int32_t id, WindowRect rect, std::string text)
    : m_parent(parent), m_kind(kind), m_id(id), m_rect(rect), m_text(std::move(text)) {}

// The target hears of a parent before its children, which are destroyed after this body has run.
Window::~Window() {
  if (m_target) m_target->WindowDestroyed(this);
}

Window* Window::CreateChild(WindowKind kind, int32_t id, WindowRect rect, std::string text) {
  m_children.push_back(std::unique_ptr<Window>(new Window(this, kind, id, rect, std::move(text))));
  return m_children.back().get();
}

bool Window::DestroyChild(Window* child) {
  auto found = std::find_if(m_children.begin(), m_children.end(),
                            [&](const std::unique_ptr<Window>& c) { return c.get() == child; });
  if (found == m_children.end()) return false;
  // Taken out of the list first, so that nothing reaches it through the tree while it goes.
  std::unique_ptr<Window> gone = std::move(*found);
  m_children.erase(found);
  return true;
}

// Searches direct children only; with duplicate ids the earliest created wins.
Window* Window::FindChild(int32_t id) const {
  for (const auto& child : m_children)
    if (child->m_id == id) return child.get();
  return nullptr;
}

void Window::SetFont(const Font& font, bool redraw) {
  m_font = std::make_unique<Font>(font);
  if (redraw) Invalidate();
}

bool Window::SetBitmap(const void* module, int32_t number) {
  // Cleared first, so a failed load leaves no bitmap rather than the previous one.
  m_bitmap = {};
  size_t size = 0;
  const uint8_t* data = FindResource(const_cast<void*>(module), number, &size);
  BitmapInfo info;
  if (!data || !ReadBitmapInfo(data, size, info)) return false;
  m_bitmap = {module, number, info.width, info.height, info.bitsPerPixel};
  return true;
}

long Window::Send(uint32_t message, uintptr_t first, intptr_t second) {
  // The nearest target, starting with this window's own, takes the message and ends the climb,
  // even if it returns 0.
  for (Window* w = this; w; w = w->m_parent)
    if (w->m_target) return w->m_target->HandleMsg(message, first, second);
  return 0;
}

long Window::Click() {
  if (m_kind != WindowKind::Button || !m_parent) return 0;
  // Only the low 16 bits of the id are sent: -1 arrives as 65535, 70000 as 4464.
  return m_parent->Send(kMsgButtonClicked, uintptr_t(uint32_t(m_id) & 0xffffu), 0);
}

}  // namespace hostkit
