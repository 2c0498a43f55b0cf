// A time tool in a flow that reads a numbered sequence: Smart Field Strobe gets the frames its
// input's time slots name, and a neighbour outside the sequence arrives as no image under every
// --missing setting, also through other tools; the current frame keeps the setting.
#include <gtest/gtest.h>

#include <map>

#include "AppTestSupport.h"
#include "TestSupport.h"
#include "quillmere/Errors.h"
#include "quillmere/Flow.h"
#include "quillmere/ImageFiles.h"
#include "quillmere/Render.h"

using app_testing::ScratchFolder;
using namespace quill;

namespace {

// Frame k of the test sequences is one flat grey, so that the strobe's motion is one number:
// with the selection in alpha and neutral levels, a rebuilt row's alpha is the largest colour
// difference to the neighbours there are (65535 with none), and the colour stays as it was.
int32_t Grey(long frame) { return int32_t(frame * 5000); }

void WriteSequence(const ScratchFolder& folder, const std::vector<long>& frames) {
  for (long frame : frames) {
    auto image = testing_support::MakeImage(4, 4, [&](int32_t, int32_t) {
      return testing_support::Rgb(Grey(frame), Grey(frame), Grey(frame));
    });
    WriteImageFile(*image, folder / ("seq." + std::to_string(frame) + ".png"), {"png", 16});
  }
}

// Loader -> (a Color that changes nothing, when `through`) -> Smart Field Strobe.
Flow StrobeFlow(const ScratchFolder& folder, bool through, const std::string& adjust = "") {
  testing_support::Plugins();
  const std::string source = through ? "pass" : "plate";
  return ReadJsonFlow(R"({"nodes": [
      {"name": "plate", "tool": "Loader", "inputs": {"File": ")" +
                          folder / "seq.#.png" + R"("}},
      {"name": "pass", "tool": "Color", "inputs": {"Image": {"from": "plate"},
       "0x684364d2": 0, "0x68436ec7": 0, "0x68436cc2": 0, "0x68436cc1": 0}},
      {"name": "strobe", "tool": "Smart Field Strobe", "inputs": {"Image": {"from": ")" +
                          source + R"("}, "SmOA": 1, "SmTL": 0, "SmTH": 1)" + adjust + R"(}}]})",
                      "strobe.json");
}

// The strobe's alpha on row 0 (rebuilt) and row 1 (passed through), and its colour.
struct Seen {
  int32_t motion = -1, passed = -1, colour = -1;
};

Seen Strobe(Flow& flow, MissingFrames missing, double time) {
  HostContext context;
  context.missing = missing;
  Evaluator evaluator(flow, context, 0);
  auto value = evaluator.Evaluate(*flow.Find("strobe"), ID_Output1, time);
  Seen seen;
  if (!value) return seen;
  Pixel rebuilt, passed;
  static_cast<Image&>(*value).GetPixel(2, 0, rebuilt);
  static_cast<Image&>(*value).GetPixel(2, 1, passed);
  return {rebuilt.Alpha, passed.Alpha, rebuilt.Red};
}

const MissingFrames kEverySetting[] = {MissingFrames::Error, MissingFrames::Black,
                                       MissingFrames::Hold};

}  // namespace

TEST(TimeSlots, TheStrobeGetsTheFrameBeforeAndAfterFromTheSequence) {
  ScratchFolder folder("slots");
  WriteSequence(folder, {1, 2, 3, 4, 5});
  for (const bool through : {false, true}) {
    Flow flow = StrobeFlow(folder, through);
    for (const MissingFrames missing : kEverySetting) {
      const struct {
        long frame;
        int32_t motion;
      } cases[] = {
          {3, 5000},  // both neighbours
          {1, 5000},  // the first frame: against the next one only
          {5, 5000},  // the last frame: against the previous one only
      };
      for (const auto& c : cases) {
        const Seen seen = Strobe(flow, missing, double(c.frame));
        EXPECT_EQ(seen.motion, c.motion) << "frame " << c.frame << ", through " << through;
        EXPECT_EQ(seen.passed, 0) << "frame " << c.frame;
        EXPECT_EQ(seen.colour, Grey(c.frame)) << "frame " << c.frame;
      }
    }
  }
}

TEST(TimeSlots, ASingleFrameHasNoNeighboursUnderEverySetting) {
  ScratchFolder folder("single");
  WriteSequence(folder, {7});
  for (const bool through : {false, true}) {
    Flow flow = StrobeFlow(folder, through);
    for (const MissingFrames missing : kEverySetting) {
      // Black neighbours would show as motion 35000, held ones as 0.
      const Seen seen = Strobe(flow, missing, 7.0);
      EXPECT_EQ(seen.motion, 65535) << int(missing) << ", through " << through;
      EXPECT_EQ(seen.colour, Grey(7));
    }
  }
}

TEST(TimeSlots, AdjustedTimesReadTheFramesTheyName) {
  ScratchFolder folder("adjusted");
  WriteSequence(folder, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  // Time Speed 2 at time 3 is frame 6 against 5 and 7; Time Stretch 4.7 is frame 4; Time
  // Stretch to the first frame has the next one only.
  const struct {
    const char* adjust;
    double time;
    int32_t colour;
  } cases[] = {{R"(, "TiAd": 1, "TiSp": 2)", 3.0, Grey(6)},
               {R"(, "TiAd": 2, "TiSo": 4.7)", 9.0, Grey(4)},
               {R"(, "TiAd": 2, "TiSo": 1)", 9.0, Grey(1)}};
  for (const auto& c : cases) {
    Flow flow = StrobeFlow(folder, true, c.adjust);
    const Seen seen = Strobe(flow, MissingFrames::Error, c.time);
    EXPECT_EQ(seen.colour, c.colour) << c.adjust;
    EXPECT_EQ(seen.motion, 5000) << c.adjust;
  }
}

TEST(TimeSlots, TheCurrentFrameAndGapsInsideTheSequenceKeepTheMissingSetting) {
  ScratchFolder folder("gaps");
  WriteSequence(folder, {1, 2, 4, 5});
  Flow flow = StrobeFlow(folder, true);
  // Frame 2's next frame is a gap inside the sequence: black is made up (motion 10000 against
  // black), hold takes frame 2 itself (the earlier on a tie; motion 5000 against frame 1 stays),
  // and error stops.
  EXPECT_EQ(Strobe(flow, MissingFrames::Black, 2.0).motion, Grey(2));
  EXPECT_EQ(Strobe(flow, MissingFrames::Hold, 2.0).motion, 5000);
  EXPECT_THROW(Strobe(flow, MissingFrames::Error, 2.0), QuillError);
  // Frame 6 is past the last file: held as frame 5 it is measured against frame 5 (no motion);
  // its next frame, 7, lies outside the sequence and is none.
  const Seen held = Strobe(flow, MissingFrames::Hold, 6.0);
  EXPECT_EQ(held.colour, Grey(5));
  EXPECT_EQ(held.motion, 0);
  // Black as the current frame: measured against frame 5 only.
  const Seen black = Strobe(flow, MissingFrames::Black, 6.0);
  EXPECT_EQ(black.colour, 0);
  EXPECT_EQ(black.motion, Grey(5));
}

TEST(TimeSlots, ANodeReadAsCurrentAndAsNeighbourInOneFrameGivesEachItsAnswer) {
  ScratchFolder folder("both");
  WriteSequence(folder, {1, 2, 3});
  testing_support::Plugins();
  // "late" reads frame 4 (beyond the sequence: made up black) as its current frame; "early" at
  // the same time reads it as a neighbour of frame 3, where it is none.
  Flow flow = ReadJsonFlow(R"({"nodes": [
      {"name": "plate", "tool": "Loader", "inputs": {"File": ")" +
                               folder / "seq.#.png" + R"("}},
      {"name": "late", "tool": "Smart Field Strobe", "inputs": {"Image": {"from": "plate"},
       "SmOA": 1, "SmTL": 0, "SmTH": 1, "TiAd": 2, "TiSo": 4}},
      {"name": "early", "tool": "Smart Field Strobe", "inputs": {"Image": {"from": "plate"},
       "SmOA": 1, "SmTL": 0, "SmTH": 1, "TiAd": 2, "TiSo": 3}}]})",
                           "both.json");
  HostContext context;
  context.missing = MissingFrames::Black;
  Evaluator evaluator(flow, context, 0);
  for (const bool lateFirst : {true, false}) {
    auto evaluate = [&](const char* name) {
      return evaluator.Evaluate(*flow.Find(name), ID_Output1, 1.0);
    };
    std::shared_ptr<Parameter> late, early;
    if (lateFirst) {
      late = evaluate("late");
      early = evaluate("early");
    } else {
      early = evaluate("early");
      late = evaluate("late");
    }
    ASSERT_TRUE(late && early);
    Pixel p;
    static_cast<Image&>(*late).GetPixel(0, 0, p);
    EXPECT_EQ(p.Red, 0) << "made up black";
    EXPECT_EQ(p.Alpha, Grey(3)) << "black against frame 3";
    static_cast<Image&>(*early).GetPixel(0, 0, p);
    EXPECT_EQ(p.Alpha, 5000) << "against frame 2 only: frame 4 is none as a neighbour, "
                             << (lateFirst ? "late" : "early") << " first";
    evaluator.EndFrame();
  }
}
