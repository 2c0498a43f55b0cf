// The identity header: the panel control every tool shows first, a strip 30 pixels high with
// the product's logo, the version text over its lower half and a small button at the right end
// that shows the control's label. Geometry: docs/controls.md, "Identity header".
#include <algorithm>
#include <cstdint>

#include "framework/Tool.h"
#include "hostkit/HostKit.h"

namespace fw {
extern const uint8_t kLogoBitmap[];
extern const size_t kLogoBitmapSize;
extern const uint8_t kLogoGreyBitmap[];
extern const size_t kLogoGreyBitmapSize;
}  // namespace fw

namespace {

// The control class the tools' first input names (CTRL_IdentityHeader).
constexpr uint32_t kClassId = 0x802a0001;
constexpr int32_t kLogoBitmap = 24000;
// Kept in the file beside the logo; nothing loads it.
constexpr int32_t kLogoGreyBitmap = 24001;

constexpr int32_t kBitmapViewId = 1001;
constexpr int32_t kButtonId = 1002;
constexpr int32_t kTextViewId = 1003;

constexpr int32_t kHeight = 30;
constexpr int32_t kButtonWidth = 20;
constexpr int32_t kTextInset = 5;
constexpr int32_t kTextTop = 15;
constexpr const char* kVersionText = "Quillmere v2.2o";

ControlRect Union(const ControlRect& a, const ControlRect& b) {
  const auto empty = [](const ControlRect& r) { return r.right <= r.left || r.bottom <= r.top; };
  if (empty(a)) return b;
  if (empty(b)) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

void* Module();

class OW_IdentityInput : public InputControl {
 public:
  OW_IdentityInput() { ClassID = kClassId; }

  ~OW_IdentityInput() override {
    if (hostkit::Window* own = ControlWindow()) {
      own->DestroyChild(m_button);
      own->DestroyChild(m_textView);
      own->DestroyChild(m_bitmapView);
    }
  }

  int SetAttrsTagList(const TagList& tags) override {
    InputControl::SetAttrsTagList(tags);
    if (m_bitmapView) {
      if (tags.Find(INP_Label)) m_textView->SetText(Label);
      ControlWindow()->Invalidate();
    }
    return 1;
  }

  // The button blanks the version text, leaving the logo alone.
  long HandleMsg(uint32_t message, uintptr_t first, intptr_t second) override {
    if (message == hostkit::kMsgButtonClicked && uint32_t(first) == uint32_t(kButtonId) &&
        m_textView) {
      m_textView->SetText("");
      ControlWindow()->Invalidate();
      return 0;
    }
    return InputControl::HandleMsg(message, first, second);
  }

  int Open(hostkit::Window* parent, ControlRect& rect) override {
    if (!InputControl::Open(parent, rect)) return 0;
    // The base refuses a divisor below 1, so this division is defined.
    const int32_t w = int32_t((int64_t(rect.right) - int64_t(rect.left)) / LayoutDivisor);
    hostkit::Window* own = ControlWindow();
    m_button = own->CreateChild(hostkit::WindowKind::Button, kButtonId,
                                {w - kButtonWidth, 0, w, kHeight}, Label);
    m_bitmapView = own->CreateChild(hostkit::WindowKind::BitmapView, kBitmapViewId,
                                    {0, 0, w - kButtonWidth, kHeight});
    m_bitmapView->SetBitmap(Module(), kLogoBitmap);
    m_textView = own->CreateChild(hostkit::WindowKind::TextView, kTextViewId,
                                  {kTextInset, kTextTop, w - kTextInset, kHeight}, kVersionText);
    if (Font) m_textView->SetFont(*Font, true);
    rect = Union(rect, {0, 0, w, kHeight});
    return 1;
  }

  // The panel went first, taking the control's window and the three views with it.
  void WindowDestroyed(hostkit::Window* window) override {
    InputControl::WindowDestroyed(window);
    if (!ControlWindow()) m_bitmapView = m_textView = m_button = nullptr;
  }

  // The part painter does nothing: the header's child windows paint themselves.
  void DrawPart(hostkit::DrawContext*, const ControlRect&, long, long) override {}

 private:
  hostkit::Window* m_bitmapView = nullptr;
  hostkit::Window* m_textView = nullptr;
  hostkit::Window* m_button = nullptr;
};

Registry gRegistration(&ClassRegistry, "OW_IdentityInput",
                       fw::ControlTags(&fw::ControlFactoryOf<OW_IdentityInput>, kClassId,
                                       REGTYPE_PanelControl));
fw::BitmapRegistrar gLogo(kLogoBitmap, fw::kLogoBitmap, fw::kLogoBitmapSize);
fw::BitmapRegistrar gLogoGrey(kLogoGreyBitmap, fw::kLogoGreyBitmap, fw::kLogoGreyBitmapSize);

// The file the logo is found in: the module the registration recorded.
void* Module() { return reinterpret_cast<void*>(gRegistration.GetData(REG_ModuleHandle)); }

}  // namespace
