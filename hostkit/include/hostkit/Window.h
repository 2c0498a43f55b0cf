// The host's window layer for panel controls: a tree of child windows with IDs and rectangles,
// static bitmap and text views, push buttons, messages, invalidation and fonts. It is the
// host's own and belongs to no toolkit: it RECORDS what the controls make, so that tests read
// the tree and the preview page shows it (app/ turns it into JSON). See docs/controls.md.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace hostkit {

/// A rectangle in the coordinates of the parent window; right and bottom are exclusive.
struct WindowRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  int32_t Width() const { return right - left; }
  int32_t Height() const { return bottom - top; }
  bool operator==(const WindowRect&) const = default;
};

/// The font the host lays panels out with. The layer keeps its description only.
struct Font {
  std::string family = "sans-serif";
  int32_t pixelSize = 11;
  bool operator==(const Font&) const = default;
};

/// The kinds of window the layer makes.
enum class WindowKind : uint8_t {
  Panel,       ///< a plain container (the host's panel, a control's own window)
  BitmapView,  ///< a static view showing a bitmap resource
  TextView,    ///< a static view showing one line of text
  Button,      ///< a push button showing its caption
};
const char* WindowKindName(WindowKind kind);

/// Message numbers the layer sends.
/// A push button was clicked: sent to the nearest ancestor with a message target, with the
/// button's child ID in the low 16 bits of the first parameter (the high 16 bits are 0, the
/// "clicked" notification) and 0 as the second.
constexpr uint32_t kMsgButtonClicked = 0x207;

class Window;

/// What receives the messages of a window and its children (a panel control).
class MessageTarget {
 public:
  virtual ~MessageTarget() = default;
  virtual long HandleMsg(uint32_t message, uintptr_t first, intptr_t second) = 0;
  /// A window whose target this is is being destroyed (with its parent, say): whoever kept its
  /// address forgets it here.
  virtual void WindowDestroyed(Window*) {}
};

/// A bitmap shown by a bitmap view: the resource it came from and the size its header gives.
struct WindowBitmap {
  const void* module = nullptr;
  int32_t number = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t bitsPerPixel = 0;
};

/// One window of the tree. A window owns its children; destroying it destroys them and takes
/// it out of its parent. A window tells its message target when it is destroyed, so that a
/// control whose window went with the panel does not reach it again.
class Window {
 public:
  /// A top-level window (the host's panel): no parent, no ID.
  explicit Window(WindowRect rect = {}, std::string text = "");
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Makes a visible child of `kind` with child ID `id` at `rect` (parent coordinates), showing
  /// `text` (a caption for a button, the text of a text view). The child belongs to this window.
  Window* CreateChild(WindowKind kind, int32_t id, WindowRect rect, std::string text = "");
  /// Destroys `child` (and its own children); false when it is not a child of this window.
  bool DestroyChild(Window* child);
  /// The first child with `id`; null when none.
  Window* FindChild(int32_t id) const;

  WindowKind Kind() const { return m_kind; }
  int32_t ID() const { return m_id; }
  Window* Parent() const { return m_parent; }
  const std::vector<std::unique_ptr<Window>>& Children() const { return m_children; }

  const WindowRect& Rect() const { return m_rect; }
  void SetRect(const WindowRect& rect) { m_rect = rect; }
  const std::string& GetText() const { return m_text; }
  void SetText(std::string text) { m_text = std::move(text); }
  bool Visible() const { return m_visible; }
  void SetVisible(bool visible) { m_visible = visible; }

  /// The font the window draws its text with; none means the host's default.
  const Font* GetFont() const { return m_font ? &*m_font : nullptr; }
  /// Sets the font (copied); with `redraw` the window is invalidated.
  void SetFont(const Font& font, bool redraw = true);

  /// Shows bitmap `number` of `module` (a bitmap view). False, showing nothing, when the module
  /// has no such bitmap or its bytes are no bitmap.
  bool SetBitmap(const void* module, int32_t number);
  const WindowBitmap* Bitmap() const { return m_bitmap.number != 0 ? &m_bitmap : nullptr; }

  /// Marks the whole window for repainting. The layer counts the requests, so that tests and
  /// the preview page see when a control asked to be redrawn.
  void Invalidate() { ++m_invalidations; }
  uint64_t Invalidations() const { return m_invalidations; }

  /// Messages: the target set here receives this window's messages and those of its children
  /// that have no target of their own.
  void SetMessageTarget(MessageTarget* target) { m_target = target; }
  MessageTarget* GetMessageTarget() const { return m_target; }
  /// Sends a message to the nearest target from this window up; 0 when there is none.
  long Send(uint32_t message, uintptr_t first, intptr_t second);
  /// A click on a push button (what the host does when the user presses it): sends
  /// kMsgButtonClicked from the button's parent. Returns the target's result; 0 when this is
  /// no button.
  long Click();

 private:
  Window(Window* parent, WindowKind kind, int32_t id, WindowRect rect, std::string text);

  Window* m_parent = nullptr;
  WindowKind m_kind = WindowKind::Panel;
  int32_t m_id = 0;
  WindowRect m_rect;
  std::string m_text;
  bool m_visible = true;
  std::unique_ptr<Font> m_font;
  WindowBitmap m_bitmap;
  uint64_t m_invalidations = 0;
  MessageTarget* m_target = nullptr;
  std::vector<std::unique_ptr<Window>> m_children;
};

}  // namespace hostkit
