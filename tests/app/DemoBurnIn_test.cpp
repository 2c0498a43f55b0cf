// The demo flow's burn-ins: frames rendered by the render loop into files, read back, and
// compared pixel for pixel with the picture under the burn-ins and the expected texts drawn
// over it independently (TextReference): a title typed on by Write and "frame N" made by
// Formula from the Frame node.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <sstream>

#include "AppTestSupport.h"
#include "TestSupport.h"
#include "TextReference.h"
#include "quillmere/Errors.h"
#include "quillmere/Flow.h"
#include "quillmere/ImageFiles.h"
#include "quillmere/Render.h"

using app_testing::ScratchFolder;
using namespace quill;

namespace {

double NumberAt(const Node& node, const char* key, double frame) {
  auto value = hostkit::FindInputByKey(*node.op, key)->ValueAt(frame);
  return static_cast<Number&>(*value).Value();
}

// The settings of one of the flow's Text nodes at `frame`, with the text it should receive.
text_reference::Settings SettingsOf(const Flow& flow, const char* name, double frame,
                                    const std::string& text) {
  const Node* node = flow.Find(name);
  EXPECT_NE(node, nullptr) << name;
  text_reference::Settings s;
  s.text = text;
  s.font = static_cast<Text&>(*hostkit::FindInputByKey(*node->op, "TxFo")->ValueAt(frame)).Value();
  s.size = NumberAt(*node, "TxSz", frame);
  auto position = hostkit::FindInputByKey(*node->op, "TxPo")->ValueAt(frame);
  s.x = static_cast<Point&>(*position).X;
  s.y = static_cast<Point&>(*position).Y;
  s.red = NumberAt(*node, "TxRd", frame);
  s.green = NumberAt(*node, "TxGn", frame);
  s.blue = NumberAt(*node, "TxBl", frame);
  s.alpha = NumberAt(*node, "TxAl", frame);
  s.anchor = int(NumberAt(*node, "TxAn", frame));
  return s;
}

}  // namespace

TEST(DemoBurnIn, TheFramesShowTheTypedTitleAndTheirFrameNumber) {
  testing_support::Plugins();
  ScratchFolder folder("demo-burn-in");
  Flow flow = LoadFlowFile(QUILLMERE_DEMO_FLOW);
  for (auto& node : flow.nodes)
    if (IsSaver(*node->op)) {
      Input* file = hostkit::FindInputByKey(*node->op, "SvFi");
      const std::string pattern = static_cast<Text&>(*file->ValueAt(0)).Value();
      Text redirected(folder / std::filesystem::path(pattern).filename().string());
      file->SetValue(&redirected, 0.0);
    }
  flow.ApplySourceSettings();
  flow.Validate();

  // The title is "Quillmere" typed on over frames 1 to 16, with the cursor.
  const struct {
    long frame;
    const char* title;
  } frames[] = {{1, "_"}, {9, "Quill_"}, {16, "Quillmere_"}, {24, "Quillmere_"}};
  RenderOptions options;
  for (const auto& f : frames) options.frames.push_back(f.frame);
  std::ostringstream out, err;
  std::atomic<bool> stop{false};
  ASSERT_EQ(Render(flow, options, out, err, stop), kExitOk) << err.str();

  for (const auto& f : frames) {
    SCOPED_TRACE("frame " + std::to_string(f.frame));
    const double time = double(f.frame);
    Evaluator evaluator(flow, HostContext{}, 0);
    auto text = [&](const char* node) {
      auto value = evaluator.Evaluate(*flow.Find(node), ID_Output1, time);
      return value && value->DataType() == TYPE_Text ? static_cast<Text&>(*value).Value() : "";
    };
    const std::string stamp = "frame " + std::to_string(f.frame);
    EXPECT_EQ(text("typed"), f.title);
    EXPECT_EQ(text("count"), stamp);

    auto under = evaluator.Evaluate(*flow.Find("crush"), ID_Output1, time);
    ASSERT_NE(under, nullptr);
    const Image& picture = static_cast<Image&>(*under);
    auto shadowed = text_reference::BurnIn(picture, SettingsOf(flow, "shadow", time, f.title));
    auto titled = text_reference::BurnIn(*shadowed, SettingsOf(flow, "title", time, f.title));
    text_reference::Stats stats;
    auto expected = text_reference::BurnIn(*titled, SettingsOf(flow, "stamp", time, stamp), &stats);
    EXPECT_GT(stats.partly, 0);
    EXPECT_EQ(stats.offFrame, 0);

    char name[32];
    std::snprintf(name, sizeof name, "demo.%04ld.png", f.frame);
    auto written = ReadImageFile(folder / name);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(testing_support::FirstDifference(*written, *expected), "");
    EXPECT_FALSE(testing_support::SameImage(*written, picture));
  }
}
