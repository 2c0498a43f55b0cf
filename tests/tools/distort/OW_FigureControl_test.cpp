// The figure control of the Duplicate file, driven as the host's view drives it: bound through
// a Duplicate tool's carrier input, told of changes by the tool's inputs, and drawn into the
// raster layer's recording (docs/controls.md, "Figure control"). Expected markers come from the
// shared figure record's point rule and the view transform's definition.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Figure.h"
#include "TestSupport.h"
#include "hostkit/HostKit.h"

using duplicate::Figure;
using testing_support::Plugins;

namespace {

constexpr uint32_t kControlClass = 0x802a0096;

// Returns null when the class is not registered, has no factory, or its factory makes something
// that is not a PreviewControl. The caller owns the result.
std::unique_ptr<PreviewControl> MakeControl() {
  Plugins();
  Registry* registry = FindClass(kControlClass);
  if (!registry || !registry->ControlFactoryFn()) return nullptr;
  Object* made = registry->ControlFactoryFn()(registry, nullptr, nullptr);
  auto* control = dynamic_cast<PreviewControl*>(made);
  // Nobody else holds an object of the wrong type, so it is deleted here. If the factory returned
  // null, the cast gives null too and the delete does nothing.
  if (!control) delete made;
  return std::unique_ptr<PreviewControl>(control);
}

// The pointer is borrowed: the operator owns its inputs, so the result dies with the operator.
// Null means no input has that name.
Input* ByName(Operator& op, const std::string& name) {
  for (const auto& input : op.Inputs())
    if (input->Name() == name) return input.get();
  return nullptr;
}

// The first figure's inputs as the carrier binds them.
struct Bound {
  Input* count;
  // A number that selects the kind: 0 circle, 1 line, 2 polygon, 3 spiral.
  Input* shape;
  Input* sides;
  Input* centre;
  Input* size;
  // In degrees, while Figure holds the angle in radians with the sign turned round.
  Input* angle;
  Input* aspect;
};

// Reads seven consecutive pointer tags, starting at INP_Bound0, from the carrier's declaration.
// The position is the meaning: tag INP_Bound0 + 3 is the centre, for example. The fields of Bound
// are filled in that same order, so the two must change together. A tag that is not there gives
// null.
Bound BoundInputs(const Input& carrier) {
  auto at = [&](int k) {
    return static_cast<Input*>(
        const_cast<void*>(carrier.Declaration().GetPointer(INP_Bound0 + uint32_t(k), nullptr)));
  };
  return {at(0), at(1), at(2), at(3), at(4), at(5), at(6)};
}

void SetNumber(Input* input, double value) {
  Number n(value);
  input->SetValue(&n, 0.0);
}

void SetPoint(Input* input, double x, double y) {
  Point p(x, y);
  input->SetValue(&p, 0.0);
}

// A Duplicate tool and a figure control on a view, bound to the first figure, with every input
// of that figure set to a known value. The view shows a 200 × 100 image at zoom 2 from (10, 20).
struct Fixture {
  std::unique_ptr<Operator> tool;
  std::unique_ptr<PreviewControl> control;
  hostkit::PreviewView view;
  Input* carrier = nullptr;
  Bound in{};
  Figure expected;  // the figure the inputs describe

  // Leaves early when the tool's class, the control or the carrier cannot be had, with the
  // remaining members still null. Every test therefore asserts Ready() before it touches anything
  // else.
  Fixture() {
    Plugins();
    Registry* reg = FindClassByName("OW_Duplicate");
    if (!reg) return;
    tool = hostkit::CreateOperator(*reg);
    control = MakeControl();
    carrier = ByName(*tool, "Dummy");
    if (!control || !carrier) return;
    in = BoundInputs(*carrier);
    // The image is not square, the zoom is not 1 and the origin is not 0, so a view transform that
    // drops or swaps a term puts the markers elsewhere.
    view.Info.ImageWidth = 200;
    view.Info.ImageHeight = 100;
    view.Info.Zoom = 2.0;
    view.Info.OriginX = 10.0;
    view.Info.OriginY = 20.0;
    view.Info.ViewPen = {0x00ff00, 1, false};
    view.Add(control.get());
    // This tag list carries the seven bindings and attaches the control to the inputs. The values
    // are set only afterwards, so they reach the control as change notifications.
    control->SetAttrsTagList(carrier->Declaration());
    SetNumber(in.count, 7);
    SetNumber(in.shape, 0);
    SetNumber(in.sides, 5);
    SetNumber(in.size, 0.3);
    SetPoint(in.centre, 0.4, 0.6);
    SetNumber(in.angle, 30.0);
    SetNumber(in.aspect, 1.5);
    expected.kind = Figure::kCircle;
    expected.count = 7;
    expected.sides = 5;
    expected.size = 0.3f;
    expected.centreX = 0.4f;
    expected.centreY = 0.6f;
    // Degrees to radians, negated: 30 gives about -0.5236. The factor is a float widened to double
    // and the product is rounded to float once, because the markers are later compared for exact
    // equality.
    expected.angle = float(30.0 * double(-0.017453292f));
    expected.aspect = 1.5f;
    // AspectScaleXOut(1) ÷ AspectScaleYOut(1) = (100 × 1) ÷ (200 × 1).
    expected.imageAspect = 0.5f;
    // Uses up the redraws asked for during set-up and empties the recording, so that a test sees
    // only the drawing it causes itself.
    view.Repaint();
    view.Context.ClearOperations();
  }
  // Without this body the members would go in reverse order of declaration, the view first. Here
  // the control goes while both the view and the tool still exist, and the tool with its inputs
  // follows.
  ~Fixture() {
    control.reset();
    tool.reset();
  }
  // Checks the first and the last bound input as a sample of the seven.
  bool Ready() const { return tool && control && carrier && in.count && in.aspect; }
};

// The boxes the view shows for `figure`: 3 × 3 around each point after the view transform.
std::vector<hostkit::DrawOp> Markers(const Figure& figure, const PreviewInfo& info,
                                     const hostkit::Pen& pen, hostkit::MixMode mix) {
  std::vector<hostkit::DrawOp> boxes;
  for (int32_t i = 0; i < figure.count; ++i) {
    const duplicate::FigurePoint p = figure.PointAt(i);
    // Truncates towards zero. With the fixture's view a point at (0.4, 0.6) lands on x = 10 + 0.4
    // × 200 × 2 = 170 and y = 20 + 0.6 × 100 × 2 = 140.
    const auto x = int32_t(std::trunc(info.OriginX + double(p.x) * info.ImageWidth * info.Zoom));
    const auto y = int32_t(std::trunc(info.OriginY + double(p.y) * info.ImageHeight * info.Zoom));
    hostkit::DrawOp op;
    op.kind = hostkit::DrawOp::Kind::Rectangle;
    // The right and bottom edges are exclusive: x = 170 gives 169..172, which is three pixels wide
    // with 170 in the middle.
    op.x0 = x - 1, op.y0 = y - 1, op.x1 = x + 2, op.y1 = y + 2;
    op.mix = mix;
    op.pen = pen;
    op.brush = hostkit::StockNullBrush();
    boxes.push_back(op);
  }
  return boxes;
}

std::vector<hostkit::DrawOp> Plain(const Figure& f, const Fixture& fx) {
  return Markers(f, fx.view.Info, fx.view.Info.ViewPen, hostkit::MixMode::Copy);
}

std::string Show(const std::vector<hostkit::DrawOp>& ops) {
  std::string text;
  for (const auto& op : ops)
    text += std::string(hostkit::DrawOpKindName(op.kind)) + " " + std::to_string(op.x0) + "," +
            std::to_string(op.y0) + ".." + std::to_string(op.x1) + "," + std::to_string(op.y1) +
            " " + hostkit::MixModeName(op.mix) + "; ";
  return text;
}

// Redraws what changed and hands back the shapes drawn.
std::vector<hostkit::DrawOp> Redraw(Fixture& fx) {
  fx.view.Context.ClearOperations();
  // Refresh draws only when a redraw was asked for, unlike Repaint. An empty result therefore
  // means that the control saw no change worth drawing.
  fx.view.Refresh();
  return fx.view.Context.Shapes();
}

TEST(FigureControl, RegistersAnOnScreenControlWithItsClassId) {
  std::unique_ptr<PreviewControl> control = MakeControl();
  ASSERT_NE(control, nullptr) << "no on-screen control of class 0x802a0096 in the plug-in folder";
  EXPECT_EQ(control->ClassID, kControlClass);
  // MakeControl can only have succeeded if FindClass knows the class, so its result is used here
  // without a null check.
  EXPECT_EQ(FindClass(kControlClass)->Type(), REGTYPE_ViewControl);
  EXPECT_STREQ(FindClass(kControlClass)->ClassName(), "OW_FigureControl");
  EXPECT_EQ(reinterpret_cast<void*>(FindClass(kControlClass)->GetData(REG_ModuleHandle)),
            reinterpret_cast<void*>(FindClassByName("OW_Duplicate")->GetData(REG_ModuleHandle)))
      << "the control is not registered by the Duplicate file";
}

TEST(FigureControl, UnboundItDrawsTheInitialFigure) {
  std::unique_ptr<PreviewControl> control = MakeControl();
  ASSERT_NE(control, nullptr);
  PreviewInfo info;
  info.ImageWidth = 100;
  info.ImageHeight = 100;
  hostkit::DrawContext dc;
  // Drawn directly, without a view or a tag list, so the figure can only come from the control's
  // own starting values.
  control->Draw(&dc, &info, 0);
  Figure initial;
  initial.kind = Figure::kCircle, initial.count = 5, initial.sides = 5, initial.size = 0.1f;
  initial.centreX = 0.0f, initial.centreY = 0.0f, initial.angle = 0.0f, initial.aspect = 1.0f;
  initial.imageAspect = 1.0f;
  EXPECT_EQ(dc.Shapes(), Markers(initial, info, info.ViewPen, hostkit::MixMode::Copy))
      << Show(dc.Shapes());
}

TEST(FigureControl, PlainDrawingUsesCopyModeTheViewPenAndNoFill) {
  Fixture fx;
  ASSERT_TRUE(fx.Ready());
  fx.view.Repaint();
  const auto& ops = fx.view.Context.Operations();
  // Fatal on purpose, since the lines below index the first three operations. Operations()
  // includes the mode, pen and brush settings that Shapes() leaves out.
  ASSERT_GE(ops.size(), 3u);
  EXPECT_EQ(ops[0].kind, hostkit::DrawOp::Kind::SetMixMode);
  EXPECT_EQ(ops[0].mix, hostkit::MixMode::Copy);
  EXPECT_EQ(ops[1].kind, hostkit::DrawOp::Kind::SelectPen);
  EXPECT_EQ(ops[1].pen, fx.view.Info.ViewPen);
  EXPECT_EQ(ops[2].kind, hostkit::DrawOp::Kind::SelectBrush);
  EXPECT_EQ(ops[2].brush, hostkit::StockNullBrush());
}

TEST(FigureControl, MarkersSitWhereThePointRuleAndTheViewTransformPutThem) {
  const struct {
    const char* what;
    double shape;
    int32_t kind;
  } kinds[] = {{"circle", 0, Figure::kCircle},
               {"line", 1, Figure::kLine},
               {"polygon", 2, Figure::kPolygon},
               {"spiral", 3, Figure::kSpiral}};
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.what);
    // A new fixture for each kind, so no shape or expected figure carries over from the previous
    // round.
    Fixture fx;
    ASSERT_TRUE(fx.Ready());
    SetNumber(fx.in.shape, k.shape);
    fx.expected.kind = k.kind;
    fx.view.Context.ClearOperations();
    // A full repaint is needed here: for the circle the shape stays 0, which asks for no redraw,
    // and Refresh would leave the recording empty.
    fx.view.Repaint();
    const auto drawn = fx.view.Context.Shapes();
    EXPECT_EQ(drawn, Plain(fx.expected, fx)) << Show(drawn);
    // Each kind puts its points somewhere else: the comparison would catch a wrong kind.
    Figure circle = fx.expected;
    circle.kind = Figure::kCircle;
    if (k.kind != Figure::kCircle) {
      EXPECT_NE(drawn, Plain(circle, fx));
    }
  }
}

TEST(FigureControl, EveryBoundInputMovesTheMarkers) {
  const struct {
    const char* what;
    // Changes the input and the expected figure together. Both halves must describe the same
    // value, or the comparison fails for the wrong reason.
    void (*change)(Bound&, Figure&);
  } cases[] = {
      {"count", [](Bound& b, Figure& f) { SetNumber(b.count, 12), f.count = 12; }},
      {"sides (polygon)",
       [](Bound& b, Figure& f) {
         // The fixture starts as a circle, so the shape is switched to a polygon as well and the
         // number of sides is tested on that.
         SetNumber(b.shape, 2), f.kind = Figure::kPolygon;
         SetNumber(b.sides, 3), f.sides = 3;
       }},
      {"size", [](Bound& b, Figure& f) { SetNumber(b.size, 0.5), f.size = 0.5f; }},
      {"centre",
       [](Bound& b, Figure& f) {
         SetPoint(b.centre, 0.25, 0.75), f.centreX = 0.25f, f.centreY = 0.75f;
       }},
      {"angle",
       [](Bound& b, Figure& f) {
         SetNumber(b.angle, 100.0), f.angle = float(100.0 * double(-0.017453292f));
       }},
      {"aspect", [](Bound& b, Figure& f) { SetNumber(b.aspect, 0.5), f.aspect = 0.5f; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture fx;
    ASSERT_TRUE(fx.Ready());
    c.change(fx.in, fx.expected);
    const auto drawn = Redraw(fx);
    EXPECT_EQ(drawn, Plain(fx.expected, fx)) << Show(drawn);
  }
}

TEST(FigureControl, ACountOf0DrawsNothing) {
  Fixture fx;
  ASSERT_TRUE(fx.Ready());
  SetNumber(fx.in.count, 0);
  fx.view.Context.ClearOperations();
  // Repaint forces the drawing, so an empty recording comes from the count and not from a redraw
  // that was never asked for.
  fx.view.Repaint();
  EXPECT_TRUE(fx.view.Context.Shapes().empty()) << Show(fx.view.Context.Shapes());
}

TEST(FigureControl, AShapeThatRoundsToCircleAgainDoesNotRedraw) {
  Fixture fx;
  ASSERT_TRUE(fx.Ready());
  // 0.4 rounds to 0, the circle. 4.0 lies beyond the last kind, -0.6 rounds to -1, and the last is
  // no number at all; these three must count as a circle too.
  Number nearCircle(0.4), outOfRange(4.0), negative(-0.6), notANumber(std::nan(""));
  for (Number* value : {&nearCircle, &outOfRange, &negative, &notANumber}) {
    SCOPED_TRACE(value->Value());
    // Told to the control directly, so the value arrives as it is and the input keeps its own 0.
    fx.control->NotifyChanged(fx.in.shape, value);
    EXPECT_TRUE(Redraw(fx).empty());
  }
  // The counter-check: a real change through the same call does redraw, so the empty results above
  // are not due to a deaf control.
  Number line(1.0);
  fx.control->NotifyChanged(fx.in.shape, &line);
  fx.expected.kind = Figure::kLine;
  const auto drawn = Redraw(fx);
  EXPECT_EQ(drawn, Plain(fx.expected, fx)) << Show(drawn);
}

TEST(FigureControl, ChangesWithin0Point00001RedrawNothing) {
  const struct {
    const char* what;
    void (*tiny)(Bound&);
    void (*real)(Bound&, Figure&);
  } cases[] = {
      {"centre", [](Bound& b) { SetPoint(b.centre, 0.400004, 0.599992); },
       [](Bound& b, Figure& f) { SetPoint(b.centre, 0.41, 0.6), f.centreX = 0.41f; }},
      {"size", [](Bound& b) { SetNumber(b.size, 0.300008); },
       [](Bound& b, Figure& f) { SetNumber(b.size, 0.31), f.size = 0.31f; }},
      {"aspect", [](Bound& b) { SetNumber(b.aspect, 1.499991); },
       [](Bound& b, Figure& f) { SetNumber(b.aspect, 1.6), f.aspect = 1.6f; }},
      // 0.0005 degrees is 8.7e-6 radians.
      {"angle", [](Bound& b) { SetNumber(b.angle, 30.0005); },
       [](Bound& b, Figure& f) {
         SetNumber(b.angle, 31.0), f.angle = float(31.0 * double(-0.017453292f));
       }},
      {"count (the same whole number)", [](Bound& b) { SetNumber(b.count, 7); },
       [](Bound& b, Figure& f) { SetNumber(b.count, 8), f.count = 8; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture fx;
    ASSERT_TRUE(fx.Ready());
    const long updates = fx.control->DisplayUpdates;
    c.tiny(fx.in);
    EXPECT_TRUE(Redraw(fx).empty());
    // The control must not even have asked for an update, which an empty recording alone would not
    // show.
    EXPECT_EQ(fx.control->DisplayUpdates, updates);
    // A change above the limit must still come through on the same input, which rules out a lost
    // binding as the cause of the silence.
    c.real(fx.in, fx.expected);
    const auto drawn = Redraw(fx);
    EXPECT_EQ(drawn, Plain(fx.expected, fx)) << Show(drawn);
  }
}

TEST(FigureControl, AViewWithoutVerticalAspectScaleDrawsWithImageAspect1) {
  Fixture fx;
  ASSERT_TRUE(fx.Ready());
  // The image aspect would now be a division by 0, and the control is expected to fall back to 1.
  fx.view.Info.PixelAspectX = 0.0;  // AspectScaleYOut(1) becomes 0
  fx.view.Context.ClearOperations();
  fx.view.Repaint();
  fx.expected.imageAspect = 1.0f;
  const auto drawn = fx.view.Context.Shapes();
  EXPECT_EQ(drawn, Plain(fx.expected, fx)) << Show(drawn);
  // Shows that an aspect of 0.5 would have given other markers, so the comparison above can tell
  // the fallback from the earlier ratio.
  Figure withHalf = fx.expected;
  withHalf.imageAspect = 0.5f;
  EXPECT_NE(drawn, Plain(withHalf, fx));
}

TEST(FigureControl, ATagListWithoutBindingsKeepsThem) {
  Fixture fx;
  ASSERT_TRUE(fx.Ready());
  EXPECT_EQ(fx.control->AttachedInputs().size(), 7u);
  // Neither tag names a binding. A binding tag that is absent leaves the binding alone, whereas
  // one that is present with a null pointer removes it.
  fx.control->SetAttrs(INP_Label, "Dummy", INP_Visible, 1, TAG_DONE);
  EXPECT_EQ(fx.control->AttachedInputs().size(), 7u);
  SetNumber(fx.in.count, 3);
  fx.expected.count = 3;
  const auto drawn = Redraw(fx);
  EXPECT_EQ(drawn, Plain(fx.expected, fx)) << Show(drawn);
}

TEST(FigureControl, ABindingSetToNoneIsDetached) {
  Fixture fx;
  ASSERT_TRUE(fx.Ready());
  // Only the count's tag is given, so the other six bindings stay. The link must be gone at both
  // ends: in the input's list of controls and in the control's list of inputs.
  fx.control->SetAttrs(INP_Bound0, nullptr, TAG_DONE);
  EXPECT_TRUE(fx.in.count->AttachedControls().empty());
  EXPECT_EQ(fx.control->AttachedInputs().size(), 6u);
  SetNumber(fx.in.count, 3);      // no longer followed
  const auto drawn = Redraw(fx);  // the tag list itself asked for one redraw
  // The expected figure still has a count of 7, the last value the control was told before it was
  // detached.
  EXPECT_EQ(drawn, Plain(fx.expected, fx)) << Show(drawn);
}

TEST(FigureControl, DraggingDrawsInXorAndErasesThePreviousMarkers) {
  Fixture fx;
  ASSERT_TRUE(fx.Ready());
  hostkit::DrawContext& dc = fx.view.Context;
  PreviewInfo& info = fx.view.Info;
  // A copy, because the expected figure is about to take the new centre while the old markers are
  // still needed for the erasing pass.
  const Figure before = fx.expected;
  fx.control->ControlDown(&dc, &info, {0, 0});
  SetPoint(fx.in.centre, 0.5, 0.5);
  fx.expected.centreX = 0.5f, fx.expected.centreY = 0.5f;
  // Cleared after the centre has changed, so the recording holds only what the move itself draws.
  dc.ClearOperations();
  fx.control->ControlMove(&dc, &info, {1, 1});
  // The state is 2 during a drag and returns to 0 on release.
  ASSERT_EQ(fx.control->InteractionState, 2);
  const auto& ops = dc.Operations();
  ASSERT_GE(ops.size(), 3u);
  EXPECT_EQ(ops[0].mix, hostkit::MixMode::Xor);
  EXPECT_EQ(ops[1].pen, hostkit::StockWhitePen());
  EXPECT_EQ(ops[2].brush, hostkit::StockNullBrush());
  auto xorred = [&](const Figure& f) {
    return Markers(f, info, hostkit::StockWhitePen(), hostkit::MixMode::Xor);
  };
  // Drawing the same boxes twice in XOR restores the pixels beneath. The seven old boxes must
  // therefore come first, in the same pen and mode as before, followed by the seven new ones.
  std::vector<hostkit::DrawOp> wanted = xorred(before);
  for (const auto& op : xorred(fx.expected)) wanted.push_back(op);
  EXPECT_EQ(dc.Shapes(), wanted) << Show(dc.Shapes());

  // Releasing: the drag's markers are XOR'ed away and redrawn, then drawn plainly.
  dc.ClearOperations();
  fx.control->ControlUp(&dc, &info, {1, 1});
  EXPECT_EQ(fx.control->InteractionState, 0);
  // Three passes over the same seven boxes, 21 in all: XOR to erase, XOR again, then the plain
  // drawing with the view's pen in copy mode.
  wanted = xorred(fx.expected);
  for (const auto& op : xorred(fx.expected)) wanted.push_back(op);
  for (const auto& op : Plain(fx.expected, fx)) wanted.push_back(op);
  EXPECT_EQ(dc.Shapes(), wanted) << Show(dc.Shapes());
}

TEST(FigureControl, AMoveWithoutThePressDrawsNothing) {
  Fixture fx;
  ASSERT_TRUE(fx.Ready());
  fx.view.Context.ClearOperations();
  fx.control->ControlMove(&fx.view.Context, &fx.view.Info, {4, 4});
  // Looks at all operations, not just shapes: without a press the control must not even set a mix
  // mode or a pen.
  EXPECT_TRUE(fx.view.Context.Operations().empty());
}

TEST(FigureControl, RemovedOrDestroyedInputsLeaveNoBinding) {
  Fixture fx;
  ASSERT_TRUE(fx.Ready());
  // The result is the number of bindings removed. The input itself lives on and can still be set,
  // but the control no longer follows it.
  EXPECT_EQ(fx.control->RemoveInput(fx.in.size), 1u);
  EXPECT_TRUE(fx.in.size->AttachedControls().empty());
  SetNumber(fx.in.size, 0.9);
  EXPECT_TRUE(Redraw(fx).empty()) << "a removed input still drives the control";
  // The tool goes with all its inputs; the control keeps drawing its last figure.
  fx.tool.reset();
  EXPECT_TRUE(fx.control->AttachedInputs().empty());
  fx.view.Context.ClearOperations();
  fx.view.Repaint();
  EXPECT_EQ(fx.view.Context.Shapes(), Plain(fx.expected, fx));
}

TEST(FigureControl, DestroyingTheControlDetachesItFromEveryInput) {
  Fixture fx;
  ASSERT_TRUE(fx.Ready());
  fx.view.Remove(fx.control.get());
  fx.control.reset();
  // The tool is still alive, so the inputs can be asked. None may keep a pointer to the destroyed
  // control.
  for (Input* input :
       {fx.in.count, fx.in.shape, fx.in.sides, fx.in.centre, fx.in.size, fx.in.angle, fx.in.aspect})
    EXPECT_TRUE(input->AttachedControls().empty()) << input->Name();
  // Has no assertion: a binding left behind would make this call reach a destroyed object.
  SetNumber(fx.in.count, 9);  // nothing is told any more
}

TEST(FigureControl, ExtremeValuesDrawWithinTheViewRange) {
  Fixture fx;
  ASSERT_TRUE(fx.Ready());
  // 1e300 fits neither a float nor an int32_t. Markers cannot supply the expected boxes here,
  // because its cast to int32_t is undefined for such values.
  Number huge(1e300), nan(std::nan(""));
  Point far(1e300, -1e300);
  fx.control->NotifyChanged(fx.in.size, &huge);
  fx.control->NotifyChanged(fx.in.centre, &far);
  fx.control->NotifyChanged(fx.in.aspect, &nan);
  fx.view.Context.ClearOperations();
  fx.view.Repaint();
  const auto drawn = fx.view.Context.Shapes();
  // No marker may be dropped, however far out it lies: the count is still 7.
  ASSERT_EQ(drawn.size(), 7u);
  for (const auto& op : drawn) {
    // A coordinate at the top of the integer range would wrap round when the box edge is added,
    // leaving the right edge below the left one.
    EXPECT_LE(op.x0, op.x1);
    EXPECT_LE(op.y0, op.y1);
  }
}

}  // namespace
