// The window and raster layers and the control bases: what they record, how messages travel,
// the view transform, and how inputs and on-screen controls stay linked (docs/controls.md).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "hostkit/HostKit.h"

namespace {

// ---- Window layer ----

struct Recorder : hostkit::MessageTarget {
  uint32_t message = 0;
  uintptr_t first = 0;
  // Starts at -1 so that the 0 expected after a click shows that the handler was given a 0, not
  // that the field was left untouched.
  intptr_t second = -1;
  int calls = 0;
  long HandleMsg(uint32_t m, uintptr_t f, intptr_t s) override {
    message = m, first = f, second = s, ++calls;
    // A value no default would give: when Click() returns 42, the target's result has come back
    // through the window layer to the caller.
    return 42;
  }
};

TEST(WindowLayer, AButtonClickReachesTheNearestTargetWithItsIdInTheLowWord) {
  hostkit::Window root({0, 0, 100, 100});
  Recorder outer, inner;
  root.SetMessageTarget(&outer);
  hostkit::Window* own = root.CreateChild(hostkit::WindowKind::Panel, 0, {0, 0, 100, 30});
  hostkit::Window* button = own->CreateChild(hostkit::WindowKind::Button, 0x12345, {0, 0, 10, 10});
  // The button and its parent have no target of their own, so the search climbs to the root and
  // finds outer there.
  EXPECT_EQ(button->Click(), 42);
  EXPECT_EQ(outer.calls, 1);
  EXPECT_EQ(outer.message, hostkit::kMsgButtonClicked);
  EXPECT_EQ(outer.first, 0x2345u) << "only the low 16 bits carry the ID; the high ones are 0";
  EXPECT_EQ(outer.second, 0);
  // The middle window now has a target, which is nearer to the button than the root's. The next
  // click stops there, so outer stays at one call.
  own->SetMessageTarget(&inner);
  button->Click();
  EXPECT_EQ(inner.calls, 1);
  EXPECT_EQ(outer.calls, 1);
  hostkit::Window* text = own->CreateChild(hostkit::WindowKind::TextView, 3, {0, 0, 1, 1});
  EXPECT_EQ(text->Click(), 0) << "a text view is no button";
  EXPECT_EQ(inner.calls, 1);
}

TEST(WindowLayer, DestroyingAChildTakesItAndItsChildrenOut) {
  hostkit::Window root;
  hostkit::Window* a = root.CreateChild(hostkit::WindowKind::Panel, 1, {});
  a->CreateChild(hostkit::WindowKind::Button, 2, {});
  hostkit::Window* b = root.CreateChild(hostkit::WindowKind::TextView, 3, {});
  EXPECT_EQ(root.FindChild(3), b);
  EXPECT_FALSE(a->DestroyChild(b)) << "b is not a's child";
  EXPECT_TRUE(root.DestroyChild(a));
  // Must be an ASSERT, since the next line indexes the list. From here on a points to a destroyed
  // window and may not be used.
  ASSERT_EQ(root.Children().size(), 1u);
  EXPECT_EQ(root.Children()[0].get(), b);
  EXPECT_EQ(root.FindChild(1), nullptr);
  EXPECT_FALSE(root.DestroyChild(nullptr));
}

TEST(WindowLayer, ABitmapViewShowsOnlyABitmapThatExists) {
  hostkit::Window root;
  hostkit::Window* view = root.CreateChild(hostkit::WindowKind::BitmapView, 1, {});
  // Only the address of this variable counts: together with the ID it forms the key under which
  // resources are added, found and removed.
  int module = 0;
  EXPECT_FALSE(view->SetBitmap(&module, 99));
  EXPECT_EQ(view->Bitmap(), nullptr);
  // A 2 × 1, 24-bit bitmap file.
  const uint8_t bmp[] = {'B', 'M', 62, 0, 0, 0, 0, 0,  0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 2, 0, 0,
                         0,   1,   0,  0, 0, 1, 0, 24, 0, 0, 0,  0, 0, 8, 0,  0, 0, 0, 0, 0, 0,
                         0,   0,   0,  0, 0, 0, 0, 0,  0, 0, 0,  0, 1, 2, 3,  4, 5, 6, 0, 0};
  hostkit::AddResource(&module, 99, bmp, sizeof bmp);
  EXPECT_TRUE(view->SetBitmap(&module, 99));
  ASSERT_NE(view->Bitmap(), nullptr);
  EXPECT_EQ(view->Bitmap()->width, 2);
  EXPECT_EQ(view->Bitmap()->height, 1);
  EXPECT_EQ(view->Bitmap()->bitsPerPixel, 24);
  const uint8_t notABitmap[] = {'X', 'Y', 0, 0};
  hostkit::AddResource(&module, 100, notABitmap, sizeof notABitmap);
  EXPECT_FALSE(view->SetBitmap(&module, 100));
  // A failed SetBitmap also drops the bitmap shown before, so the view doesn't keep displaying
  // number 99 after being asked for number 100.
  EXPECT_EQ(view->Bitmap(), nullptr);
  // The key is the address of a local variable, which a later test could reuse, so both entries
  // are taken out before it goes out of scope.
  hostkit::RemoveResource(&module, 99);
  hostkit::RemoveResource(&module, 100);
}

// ---- Raster layer ----

TEST(RasterLayer, EveryOperationIsRecordedWithTheStateItWasDrawnWith) {
  hostkit::DrawContext dc;
  dc.Rectangle(0, 0, 3, 3);
  // Each setter returns the value it replaces, so these three lines also check the starting state:
  // copy mode, black pen and white brush.
  EXPECT_EQ(dc.SetMixMode(hostkit::MixMode::Xor), hostkit::MixMode::Copy);
  EXPECT_EQ(dc.SelectPen(hostkit::StockWhitePen()), hostkit::StockBlackPen());
  EXPECT_EQ(dc.SelectBrush(hostkit::StockNullBrush()), hostkit::StockWhiteBrush());
  dc.Rectangle(5, 6, 8, 9);
  dc.MoveTo(1, 1);
  dc.LineTo(4, 1);
  dc.LineTo(4, 7);
  const auto shapes = dc.Shapes();
  // Two rectangles and two lines. Shapes() leaves out the state changes and the MoveTo, so indexes
  // 2 and 3 are the lines.
  ASSERT_EQ(shapes.size(), 4u);
  EXPECT_EQ(shapes[0].mix, hostkit::MixMode::Copy);
  EXPECT_EQ(shapes[0].pen, hostkit::StockBlackPen());
  EXPECT_EQ(shapes[1].mix, hostkit::MixMode::Xor);
  EXPECT_EQ(shapes[1].pen, hostkit::StockWhitePen());
  EXPECT_TRUE(shapes[1].brush.null);
  EXPECT_EQ((std::array{shapes[1].x0, shapes[1].y0, shapes[1].x1, shapes[1].y1}),
            (std::array{5, 6, 8, 9}));
  EXPECT_EQ((std::array{shapes[3].x0, shapes[3].y0, shapes[3].x1, shapes[3].y1}),
            (std::array{4, 1, 4, 7}))
      << "a line starts where the last one ended";
  EXPECT_EQ(dc.Operations().size(), 7u);
  // Unlike Shapes(), this list holds state changes too, in call order: the mix mode was set right
  // after the first rectangle.
  EXPECT_EQ(dc.Operations()[1].kind, hostkit::DrawOp::Kind::SetMixMode);
  dc.ClearOperations();
  EXPECT_TRUE(dc.Operations().empty());
  EXPECT_EQ(dc.GetMixMode(), hostkit::MixMode::Xor) << "clearing the list keeps the state";
}

// ---- View transform ----

TEST(PreviewInfo, MapsImageCoordinatesToWholeViewPixels) {
  PreviewInfo info;
  // Width, height, zoom and origin all differ, so a mixed-up axis shows. For 0.5, x is 10 + 0.5 ×
  // 200 × 1.5 = 160 and y is -4 + 0.5 × 100 × 1.5 = 71; the pixel aspect plays no part in these
  // positions.
  info.ImageWidth = 200, info.ImageHeight = 100, info.Zoom = 1.5, info.OriginX = 10.0;
  info.OriginY = -4.0, info.PixelAspectX = 2.0, info.PixelAspectY = 1.0;
  const struct {
    double v;
    int32_t x, y;
  } cases[] = {{0.0, 10, -4},
               {0.5, 160, 71},
               {1.0, 310, 146},
               {0.001, 10, -3},  // 10.3 and −3.85 truncate toward zero
               {-0.1, -20, -19},
               {std::nan(""), 0, 0},
               {1e300, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()},
               {-1e300, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(info.TransformXOut(c.v), c.x);
    EXPECT_EQ(info.TransformYOut(c.v), c.y);
  }
  // height × y aspect over width × x aspect: 100 × 1 ÷ (200 × 2).
  EXPECT_DOUBLE_EQ(info.AspectScaleXOut(1.0) / info.AspectScaleYOut(1.0), 0.25);
  // Each axis is scaled by the other one's size and aspect, times the zoom: 2 × 100 × 1 × 1.5 =
  // 300 for x, and 1 × 200 × 2 × 1.5 = 600 for y.
  EXPECT_DOUBLE_EQ(info.AspectScaleXOut(2.0), 300.0);
  EXPECT_DOUBLE_EQ(info.AspectScaleYOut(1.0), 600.0);
}

// ---- Inputs and on-screen controls ----

struct Watching : PreviewControl {
  int told = 0;
  int removed = 0;
  double last = 0.0;
  void NotifyChanged(Input* input, Parameter* value) override {
    ++told;
    // The value arrives as a plain Parameter and may be null, so its type is checked before the
    // cast; other types count in told but leave last alone.
    if (value && value->DataType() == TYPE_Number) last = static_cast<Number*>(value)->Value();
    // Passed on because the override would otherwise replace the base's own handling, which these
    // tests exercise as well.
    PreviewControl::NotifyChanged(input, value);
  }
  unsigned long RemoveInput(Input* input) override {
    ++removed;
    return PreviewControl::RemoveInput(input);
  }
};

TEST(InputAttachments, AnAttachedControlHearsEveryValueSetAfterTheOwner) {
  Input input(nullptr, "Size", TYPE_Number, FourCC("Size"), 0,
              TagList::Make(INP_LimitMax, 2.0, TAG_DONE));
  Watching control;
  input.AttachControl(&control, 0, 0);
  // Attaching twice makes one link, so the single SetValue below is reported once, not twice.
  input.AttachControl(&control, 0, 0);
  EXPECT_EQ(input.AttachedControls().size(), 1u);
  Number five(5.0);
  // The input's maximum is 2.0, so 5.0 is limited before the control is told.
  input.SetValue(&five, 0.0);
  EXPECT_EQ(control.told, 1);
  EXPECT_EQ(control.last, 2.0) << "the control sees the value as the input keeps it";
  EXPECT_EQ(control.PendingUpdates, 1);
  input.DetachControl(&control);
  input.SetValue(&five, 0.0);
  EXPECT_EQ(control.told, 1);
  // Detaching from the input's side clears the control's list too; the link is kept at both ends.
  EXPECT_TRUE(control.AttachedInputs().empty());
}

TEST(InputAttachments, AnInputThatGoesTellsItsControlsAndAControlThatGoesDetaches) {
  // Declared outside the block so that it outlives the input, whose destructor must call
  // RemoveInput on it exactly once.
  Watching control;
  {
    Input input(nullptr, "A", TYPE_Number, FourCC("AAAA"), 0, TagList());
    input.AttachControl(&control);
    EXPECT_EQ(control.AttachedInputs().size(), 1u);
  }
  EXPECT_EQ(control.removed, 1);
  EXPECT_TRUE(control.AttachedInputs().empty());

  Input input(nullptr, "B", TYPE_Number, FourCC("BBBB"), 0, TagList());
  {
    Watching shortLived;
    input.AttachControl(&shortLived);
  }
  EXPECT_TRUE(input.AttachedControls().empty());
  Number one(1.0);
  input.SetValue(&one, 0.0);  // would reach a destroyed control if it were still attached
}

TEST(PreviewView, RefreshDrawsOnlyControlsThatAskedAndRepaintDrawsAll) {
  struct Drawn : PreviewControl {
    int draws = 0;
    // Neither 0 nor 1, the two values checked below, so a control that was never drawn can be told
    // apart.
    int lastErase = -1;
    void Draw(hostkit::DrawContext*, PreviewInfo*, int erase) override {
      ++draws, lastErase = erase;
    }
  } a, b;
  hostkit::PreviewView view;
  view.Add(&a);
  view.Add(&b);
  // Adding the same control again is ignored; otherwise Repaint would draw it twice.
  view.Add(&a);
  EXPECT_EQ(view.Controls().size(), 2u);
  EXPECT_EQ(a.Document, &view.Document);
  a.UpdateDisplay();
  // Refresh returns how many controls it drew and uses up their requests, which is why the second
  // call returns 0. It passes erase as 1, while Repaint passes 0.
  EXPECT_EQ(view.Refresh(), 1);
  EXPECT_EQ(a.draws, 1);
  EXPECT_EQ(a.lastErase, 1);
  EXPECT_EQ(b.draws, 0);
  EXPECT_EQ(view.Refresh(), 0);
  view.Repaint();
  EXPECT_EQ(a.draws, 2);
  EXPECT_EQ(b.draws, 1);
  EXPECT_EQ(b.lastErase, 0);
}

TEST(ControlBases, TheInteractionStateFollowsPressMoveAndRelease) {
  PreviewControl control;
  hostkit::DrawContext dc;
  PreviewInfo info;
  control.ControlMove(&dc, &info, {1, 1});
  EXPECT_EQ(control.InteractionState, 0) << "moving without a press is no drag";
  // The state runs 0 for idle, 1 for pressed and 2 for dragging; only a move that follows a press
  // gets to 2, and release returns to 0 from there.
  EXPECT_EQ(control.ControlDown(&dc, &info, {1, 1}), 1u);
  EXPECT_EQ(control.InteractionState, 1);
  control.ControlMove(&dc, &info, {2, 1});
  EXPECT_EQ(control.InteractionState, 2);
  control.ControlUp(&dc, &info, {2, 1});
  EXPECT_EQ(control.InteractionState, 0);
}

TEST(ControlBases, APanelControlTakesItsLabelAndDivisorAndRefusesToOpenTwice) {
  InputControl control;
  EXPECT_EQ(control.SetAttrs(INP_Label, "Header", InputControl::kTagLayoutDivisor, 3, TAG_DONE), 1);
  EXPECT_EQ(control.Label, "Header");
  EXPECT_EQ(control.LayoutDivisor, 3);
  hostkit::Window panel;
  ControlRect rect{0, 0, 90, 30};
  // Must be an ASSERT, because the lines after it dereference the window that Open creates.
  ASSERT_EQ(control.Open(&panel, rect), 1);
  EXPECT_EQ(control.ControlWindow()->Rect(), rect);
  // The control is its window's message target, so clicks on buttons inside that window reach it
  // by the upward search.
  EXPECT_EQ(control.ControlWindow()->GetMessageTarget(), &control);
  // The refused call returns 0 and adds no second window to the panel.
  EXPECT_EQ(control.Open(&panel, rect), 0);
  EXPECT_EQ(panel.Children().size(), 1u);
}

}  // namespace
