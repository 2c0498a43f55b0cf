// The JSON form of the control layers' recordings, as `info` prints it and the preview page
// receives it, and opening a panel control from its registration.
#include "quillmere/Controls.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TestSupport.h"

using nlohmann::json;

namespace {

TEST(ControlJson, AWindowTreeGivesEveryWindowWithItsKindIdRectTextAndChildren) {
  hostkit::Window panel({0, 0, 120, 40}, "panel");
  hostkit::Window* button =
      panel.CreateChild(hostkit::WindowKind::Button, 7, {100, 0, 120, 30}, "Go");
  // The C++ literal "a\"b" is a, a quote, b. Unless the writer escapes that quote, json::parse
  // throws before anything is compared.
  hostkit::Window* text =
      panel.CreateChild(hostkit::WindowKind::TextView, 8, {5, 15, 95, 30}, "a\"b");
  // Setting the font is the text window's only change, so its count of 1 below comes from SetFont
  // alone.
  text->SetFont({"serif", 12});
  // Invalidated twice so that the expected 2 shows a running count and not a yes/no flag.
  button->Invalidate();
  button->Invalidate();
  const json tree = json::parse(quill::WindowTreeJson(panel));
  EXPECT_EQ(tree["kind"], "panel");
  EXPECT_EQ(tree["text"], "panel");
  EXPECT_EQ(tree["rect"], json::array({0, 0, 120, 40}));
  EXPECT_TRUE(tree["bitmap"].is_null());
  // An ASSERT, because the lines below index both children and may not do so in a shorter array.
  ASSERT_EQ(tree["children"].size(), 2u);
  const json& b = tree["children"][0];
  EXPECT_EQ(b["kind"], "button");
  EXPECT_EQ(b["id"], 7);
  EXPECT_EQ(b["rect"], json::array({100, 0, 120, 30}));
  EXPECT_EQ(b["text"], "Go");
  EXPECT_EQ(b["invalidations"], 2);
  EXPECT_TRUE(b["font"].is_null());
  const json& t = tree["children"][1];
  EXPECT_EQ(t["kind"], "text");
  EXPECT_EQ(t["text"], "a\"b");
  EXPECT_EQ(t["font"], (json{{"family", "serif"}, {"size", 12}}));
  EXPECT_EQ(t["invalidations"], 1) << "setting a font with redraw repaints";
}

TEST(ControlJson, TextThatIsNoUtf8StillGivesValidJson) {
  hostkit::Window panel({0, 0, 10, 10}, std::string("bad \xff byte"));
  // Declared outside the macro, which runs its statement in a block of its own; the parsed tree is
  // needed after it.
  json tree;
  ASSERT_NO_THROW(tree = json::parse(quill::WindowTreeJson(panel)));
  ASSERT_TRUE(tree["text"].is_string());
  // rfind with position 0 matches only at the start. What stands in for the byte 0xff, which no
  // UTF-8 text holds, is left open.
  EXPECT_EQ(tree["text"].get<std::string>().rfind("bad ", 0), 0u) << "the valid part is kept";
}

TEST(ControlJson, ADrawingListKeepsTheOrderAndTheStateOfEveryShape) {
  hostkit::DrawContext dc;
  dc.SetMixMode(hostkit::MixMode::Xor);
  dc.SelectPen(hostkit::StockWhitePen());
  dc.SelectBrush(hostkit::StockNullBrush());
  dc.Rectangle(1, 2, 4, 5);
  dc.MoveTo(0, 0);
  dc.LineTo(9, 3);
  dc.Ellipse(-3, -3, 3, 3);
  const json ops = json::parse(quill::DrawingJson(dc.Operations()));
  // Seven calls give six entries: MoveTo adds none and shows only as the "from" of the line.
  ASSERT_EQ(ops.size(), 6u);
  EXPECT_EQ(ops[0], (json{{"op", "mix"}, {"mix", "xor"}}));
  EXPECT_EQ(ops[1]["pen"], (json{{"colour", "#ffffff"}, {"width", 1}, {"null", false}}));
  EXPECT_EQ(ops[2]["brush"]["null"], true);
  EXPECT_EQ(ops[3]["op"], "rectangle");
  EXPECT_EQ(ops[3]["from"], json::array({1, 2}));
  EXPECT_EQ(ops[3]["to"], json::array({4, 5}));
  // The rectangle's own entry repeats the mix mode and pen selected before it, so a reader can
  // draw it without replaying the earlier entries.
  EXPECT_EQ(ops[3]["mix"], "xor");
  EXPECT_EQ(ops[3]["pen"]["colour"], "#ffffff");
  EXPECT_EQ(ops[4]["op"], "line");
  EXPECT_EQ(ops[4]["from"], json::array({0, 0}));
  EXPECT_EQ(ops[4]["to"], json::array({9, 3}));
  EXPECT_EQ(ops[5]["op"], "ellipse");
  EXPECT_EQ(ops[5]["from"], json::array({-3, -3}));
}

TEST(PanelControls, TheIdentityHeaderOpensFromItsRegistration) {
  testing_support::Plugins();
  auto opened = quill::OpenPanelControl(CTRL_IdentityHeader, "Ostrel Works", 300);
  ASSERT_NE(opened, nullptr);
  // The 300 passed in comes back as the width; the height of 30 is not passed in.
  EXPECT_EQ(opened->rect, (ControlRect{0, 0, 300, 30}));
  EXPECT_EQ(opened->control->ControlWindow()->Rect(), opened->rect);
  ASSERT_EQ(opened->panel->Children().size(), 1u);
  EXPECT_EQ(opened->control->ControlWindow()->Children().size(), 3u);
}

TEST(PanelControls, NoPanelControlOfThatClassGivesNone) {
  testing_support::Plugins();
  EXPECT_EQ(quill::OpenPanelControl(0x12345678, "x", 300), nullptr);
  // A class that is registered but is no panel control.
  EXPECT_EQ(quill::OpenPanelControl(0x802a0096, "x", 300), nullptr);
}

}  // namespace
