// The identity header control, driven through the host's window layer: what it builds when
// opened, what the button and a label change do to the recorded window tree, and that closing
// leaves nothing behind (docs/controls.md, "Identity header").
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "TestSupport.h"
#include "hostkit/HostKit.h"

using testing_support::Plugins;

namespace {

constexpr uint32_t kClassId = 0x802a0001;

// Makes a closed control through the factory of the registered class, as a host would. The result
// is null if the class or its factory is missing or the object is not an InputControl, so callers
// check it before use.
std::unique_ptr<InputControl> MakeHeader() {
  // Called for its effect, ahead of the class lookup that follows.
  Plugins();
  Registry* registry = FindClass(kClassId);
  if (!registry || !registry->ControlFactoryFn()) return nullptr;
  Object* made = registry->ControlFactoryFn()(registry, nullptr, nullptr);
  auto* control = dynamic_cast<InputControl*>(made);
  // The factory hands over a raw object. If it is of the wrong type nobody else owns it, so it is
  // deleted here; otherwise the unique_ptr below takes it.
  if (!control) delete made;
  return std::unique_ptr<InputControl>(control);
}

// A header opened in a panel of the given width; the control goes first when it is destroyed.
struct OpenHeader {
  std::unique_ptr<hostkit::Window> panel;
  std::unique_ptr<InputControl> control;
  // Passed to Open by reference: it goes in as the offered area and comes back as the covered one.
  ControlRect rect;
  int opened = 0;

  explicit OpenHeader(ControlRect offered, int32_t divisor = 1, const char* label = "Ostrel Works",
                      const hostkit::Font* font = nullptr)
      : panel(std::make_unique<hostkit::Window>(hostkit::WindowRect{0, 0, 600, 400})),
        control(MakeHeader()),
        rect(offered) {
    // With no control, opened stays 0, so the tests stop at their first assertion on it.
    if (!control) return;
    // Label, divisor and font are set before Open because Open builds the child windows from them.
    control->SetAttrs(INP_Label, label, TAG_DONE);
    control->LayoutDivisor = divisor;
    control->Font = font;
    opened = control->Open(panel.get(), rect);
  }
  // The control has to let go of its window while the panel still exists.
  ~OpenHeader() { control.reset(); }

  hostkit::Window* Own() const { return control->ControlWindow(); }
  // Gives null both for an unknown ID and for a control without a window.
  hostkit::Window* Child(int32_t id) const { return Own() ? Own()->FindChild(id) : nullptr; }
};

TEST(IdentityHeader, RegistersAPanelControlWithItsClassId) {
  std::unique_ptr<InputControl> header = MakeHeader();
  ASSERT_NE(header, nullptr) << "no panel control of class 0x802a0001 in the plug-in folder";
  EXPECT_EQ(header->ClassID, kClassId);
  EXPECT_EQ(FindClass(kClassId)->Type(), REGTYPE_PanelControl);
  EXPECT_STREQ(FindClass(kClassId)->ClassName(), "OW_IdentityInput");
  EXPECT_FALSE(header->IsOpen());
}

// Only the offered width counts for the children, not its position: 40..340 lays them out like
// 0..300. With w = 301 / 2 = 150, the button takes 130..150, the logo 0..130 and the text 5..145,
// across the lower half of both. The covered area joins the offered one with the strip: {40, 0,
// 340, 10} and {0, 0, 300, 30} give {0, 0, 340, 30}. An offered area of no height adds nothing.
TEST(IdentityHeader, OpenLaysOutTheButtonLogoAndTextFromTheDividedWidth) {
  const struct {
    const char* what;
    ControlRect offered;
    int32_t divisor;
    int32_t w;  // (right − left) ÷ divisor
    ControlRect covered;
  } cases[] = {
      {"300 wide, divisor 1", {0, 0, 300, 0}, 1, 300, {0, 0, 300, 30}},
      {"300 wide, divisor 2", {0, 0, 300, 0}, 2, 150, {0, 0, 150, 30}},
      {"301 wide, divisor 2 (integer division)", {0, 0, 301, 0}, 2, 150, {0, 0, 150, 30}},
      {"offset to the right", {40, 0, 340, 10}, 1, 300, {0, 0, 340, 30}},
      {"an empty offered area", {40, 0, 340, 0}, 1, 300, {0, 0, 300, 30}},
      {"an offered area taller than the strip", {0, 10, 300, 60}, 1, 300, {0, 0, 300, 60}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    OpenHeader h(c.offered, c.divisor);
    ASSERT_NE(h.control, nullptr);
    ASSERT_EQ(h.opened, 1);
    ASSERT_EQ(h.Own()->Children().size(), 3u);
    const hostkit::Window* button = h.Child(1002);
    const hostkit::Window* logo = h.Child(1001);
    const hostkit::Window* text = h.Child(1003);
    ASSERT_TRUE(button && logo && text);
    EXPECT_EQ(button->Kind(), hostkit::WindowKind::Button);
    EXPECT_EQ(logo->Kind(), hostkit::WindowKind::BitmapView);
    EXPECT_EQ(text->Kind(), hostkit::WindowKind::TextView);
    EXPECT_EQ(button->Rect(), (ControlRect{c.w - 20, 0, c.w, 30}));
    EXPECT_EQ(logo->Rect(), (ControlRect{0, 0, c.w - 20, 30}));
    EXPECT_EQ(text->Rect(), (ControlRect{5, 15, c.w - 5, 30}));
    // The label goes on the button, while the text view starts with the version text.
    EXPECT_EQ(button->GetText(), "Ostrel Works");
    EXPECT_EQ(text->GetText(), "Quillmere v2.2o");
    EXPECT_TRUE(button->Visible() && logo->Visible() && text->Visible());
    EXPECT_EQ(h.rect, c.covered);
  }
}

// The same layout in plain numbers, so an error in the table's own arithmetic cannot hide one in
// the control.
TEST(IdentityHeader, AParentOf300WithDivisor1PutsTheButtonAt280To300AndTheTextAt5To295) {
  OpenHeader h({0, 0, 300, 0});
  ASSERT_EQ(h.opened, 1);
  EXPECT_EQ(h.Child(1002)->Rect().left, 280);
  EXPECT_EQ(h.Child(1002)->Rect().right, 300);
  EXPECT_EQ(h.Child(1003)->Rect().left, 5);
  EXPECT_EQ(h.Child(1003)->Rect().right, 295);
}

TEST(IdentityHeader, TheLogoIsBitmap24000OfTheFileAndBitmap24001StandsBesideIt) {
  OpenHeader h({0, 0, 300, 0});
  ASSERT_EQ(h.opened, 1);
  const hostkit::WindowBitmap* shown = h.Child(1001)->Bitmap();
  ASSERT_NE(shown, nullptr) << "the bitmap view shows no bitmap";
  EXPECT_EQ(shown->number, 24000);
  EXPECT_EQ(shown->width, 276);
  EXPECT_EQ(shown->height, 30);
  EXPECT_EQ(shown->bitsPerPixel, 24);
  void* module = reinterpret_cast<void*>(FindClass(kClassId)->GetData(REG_ModuleHandle));
  // The bitmap must come from the plug-in's own module, since resource numbers are looked up per
  // module.
  EXPECT_EQ(shown->module, module);
  size_t logoSize = 0, otherSize = 0;
  const uint8_t* logo = hostkit::FindResource(module, 24000, &logoSize);
  const uint8_t* other = hostkit::FindResource(module, 24001, &otherSize);
  ASSERT_TRUE(logo && other);
  hostkit::BitmapInfo info;
  ASSERT_TRUE(hostkit::ReadBitmapInfo(other, otherSize, info));
  EXPECT_EQ(info.width, 276);
  EXPECT_EQ(info.height, 30);
  EXPECT_EQ(info.bitsPerPixel, 24);
  // Sizes are compared first, so memcmp runs only when both buffers hold logoSize bytes.
  EXPECT_FALSE(logoSize == otherSize && std::memcmp(logo, other, logoSize) == 0)
      << "bitmaps 24000 and 24001 are the same picture";
}

TEST(IdentityHeader, TheButtonBlanksTheVersionTextAndTheLogoStays) {
  OpenHeader h({0, 0, 300, 0});
  ASSERT_EQ(h.opened, 1);
  // The counter is only required to grow. How many repaints a click causes is left open.
  const uint64_t before = h.Own()->Invalidations();
  EXPECT_EQ(h.Child(1002)->Click(), 0);
  EXPECT_EQ(h.Child(1003)->GetText(), "");
  ASSERT_NE(h.Child(1001)->Bitmap(), nullptr);
  EXPECT_EQ(h.Child(1001)->Bitmap()->number, 24000);
  EXPECT_EQ(h.Child(1002)->GetText(), "Ostrel Works");
  EXPECT_GT(h.Own()->Invalidations(), before) << "the control was not repainted";
}

// The first parameter carries the child ID in its low 16 bits and the notification above it. The
// third case therefore names the right button, 1002, but with notification 1, and must be ignored.
// A new header is opened for each case, so no case sees the effects of another.
TEST(IdentityHeader, OtherMessagesLeaveTheTextToTheBase) {
  const struct {
    const char* what;
    uint32_t message;
    uintptr_t first;
  } cases[] = {
      {"another message number", 0x202, 1002},
      {"another child ID", hostkit::kMsgButtonClicked, 1001},
      {"a notification other than clicked", hostkit::kMsgButtonClicked, (1u << 16) | 1002u},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    OpenHeader h({0, 0, 300, 0});
    ASSERT_EQ(h.opened, 1);
    EXPECT_EQ(h.control->HandleMsg(c.message, c.first, 0), 0);
    EXPECT_EQ(h.Child(1003)->GetText(), "Quillmere v2.2o");
  }
}

TEST(IdentityHeader, ALabelChangeReplacesTheTextAndAnyChangeRepaints) {
  OpenHeader h({0, 0, 300, 0});
  ASSERT_EQ(h.opened, 1);
  uint64_t before = h.Own()->Invalidations();
  // After opening, a new label lands in the text view, replacing the version text.
  EXPECT_EQ(h.control->SetAttrs(INP_Label, "Colour, Ostrel Works", TAG_DONE), 1);
  EXPECT_EQ(h.Child(1003)->GetText(), "Colour, Ostrel Works");
  EXPECT_GT(h.Own()->Invalidations(), before);

  // Read again, so that the second change has to cause a repaint of its own.
  before = h.Own()->Invalidations();
  EXPECT_EQ(h.control->SetAttrs(INP_Visible, 1, TAG_DONE), 1);
  EXPECT_EQ(h.Child(1003)->GetText(), "Colour, Ostrel Works") << "a list without a label";
  EXPECT_GT(h.Own()->Invalidations(), before);
}

// Before opening there is no window to write to, so the label is only kept. Open then puts it on
// the button, and the text view still gets the version text.
TEST(IdentityHeader, AttributesBeforeOpeningOnlySetTheLabel) {
  std::unique_ptr<InputControl> header = MakeHeader();
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->SetAttrs(INP_Label, "Later", TAG_DONE), 1);
  EXPECT_FALSE(header->IsOpen());
  hostkit::Window panel({0, 0, 300, 100});
  ControlRect rect{0, 0, 300, 0};
  ASSERT_EQ(header->Open(&panel, rect), 1);
  EXPECT_EQ(header->ControlWindow()->FindChild(1002)->GetText(), "Later");
  EXPECT_EQ(header->ControlWindow()->FindChild(1003)->GetText(), "Quillmere v2.2o");
  // The panel is a local that outlives the control here, so its child list can show that the
  // control's window is gone.
  header.reset();
  EXPECT_TRUE(panel.Children().empty());
}

TEST(IdentityHeader, TheBaseFontGoesOnTheTextView) {
  // Declared before the headers and so destroyed after them, because the control is given a
  // pointer to it.
  const hostkit::Font font{"serif", 13};
  OpenHeader with({0, 0, 300, 0}, 1, "Ostrel Works", &font);
  ASSERT_EQ(with.opened, 1);
  ASSERT_NE(with.Child(1003)->GetFont(), nullptr);
  EXPECT_EQ(*with.Child(1003)->GetFont(), font);
  OpenHeader without({0, 0, 300, 0});
  ASSERT_EQ(without.opened, 1);
  EXPECT_EQ(without.Child(1003)->GetFont(), nullptr);
}

// A divisor below 1 gives no usable width, and 0 would be a division by zero. A refused Open
// returns 0, adds no window and leaves the caller's rectangle as it was.
TEST(IdentityHeader, OpenRefusedCreatesNothing) {
  const struct {
    const char* what;
    int32_t divisor;
    bool parent;
  } cases[] = {
      {"a divisor of 0", 0, true}, {"a negative divisor", -3, true}, {"no parent", 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<InputControl> header = MakeHeader();
    ASSERT_NE(header, nullptr);
    header->LayoutDivisor = c.divisor;
    hostkit::Window panel({0, 0, 300, 100});
    ControlRect rect{0, 0, 300, 0};
    EXPECT_EQ(header->Open(c.parent ? &panel : nullptr, rect), 0);
    EXPECT_TRUE(panel.Children().empty());
    EXPECT_EQ(rect, (ControlRect{0, 0, 300, 0}));
    EXPECT_FALSE(header->IsOpen());
    // A control that failed to open must still answer calls: the click does nothing and the
    // attribute change is accepted.
    EXPECT_EQ(header->HandleMsg(hostkit::kMsgButtonClicked, 1002, 0), 0);
    EXPECT_EQ(header->SetAttrs(INP_Label, "x", TAG_DONE), 1);
  }
}

TEST(IdentityHeader, ClosingDestroysTheThreeChildren) {
  hostkit::Window panel({0, 0, 300, 100});
  std::unique_ptr<InputControl> header = MakeHeader();
  ASSERT_NE(header, nullptr);
  ControlRect rect{0, 0, 300, 0};
  ASSERT_EQ(header->Open(&panel, rect), 1);
  ASSERT_EQ(panel.Children().size(), 1u);
  // The panel holds one window of the control, and the three children hang below that. This
  // pointer is not used after the reset; the final check goes through the panel instead.
  const hostkit::Window* own = header->ControlWindow();
  ASSERT_EQ(own->Children().size(), 3u);
  header.reset();
  EXPECT_TRUE(panel.Children().empty());
}

// The reverse of the usual order: destroying the panel takes the control's window with it. The
// control must notice this, report itself closed and still accept messages and attributes without
// touching the dead windows.
TEST(IdentityHeader, APanelDestroyedBeforeTheControlLeavesItHarmless) {
  auto panel = std::make_unique<hostkit::Window>(hostkit::WindowRect{0, 0, 300, 100});
  std::unique_ptr<InputControl> header = MakeHeader();
  ASSERT_NE(header, nullptr);
  ControlRect rect{0, 0, 300, 0};
  ASSERT_EQ(header->Open(panel.get(), rect), 1);
  panel.reset();
  EXPECT_FALSE(header->IsOpen());
  EXPECT_EQ(header->HandleMsg(hostkit::kMsgButtonClicked, 1002, 0), 0);
  EXPECT_EQ(header->SetAttrs(INP_Label, "After", TAG_DONE), 1);
  // The label is kept in the control itself, so it changes even with no window to show it.
  EXPECT_EQ(header->Label, "After");
  // Destroying the control last must not try to close a window that no longer exists.
  header.reset();
}

}  // namespace
