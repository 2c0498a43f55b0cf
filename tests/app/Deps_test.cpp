// `quillmere check` and `quillmere deps` on a Loader sequence with a gap: what a render would
// refuse or make up, and every file it would read and write, found without rendering.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "AppTestSupport.h"
#include "TestSupport.h"
#include "quillmere/ImageFiles.h"

using app_testing::ProgramRun;
using app_testing::ScratchFolder;
using app_testing::WriteFile;

namespace {

// The program runs with the scratch folder as its working directory, so flows and expected output
// can use relative names and be compared to the letter.
ProgramRun Quillmere(const std::vector<std::string>& args, const ScratchFolder& folder) {
  return app_testing::RunProgram(QUILLMERE_PROGRAM, args, folder.Path().string());
}

// plates/p.0001.png to p.0005.png without p.0003.png, read by "plate" and written by "out" as
// o.####.png.
void MakeShot(const ScratchFolder& folder) {
  std::filesystem::create_directories(folder.Path() / "plates");
  Image plate(4, 3);
  for (int frame : {1, 2, 4, 5}) {
    plate.Fill(uint16_t(1000 * frame), 0, 0, 65535);
    // The fixed "000" pads single-digit frames only; a frame 10 would come out as p.00010.png and
    // miss the four-digit pattern.
    quill::WriteImageFile(plate, folder / ("plates/p.000" + std::to_string(frame) + ".png"),
                          {"png", 16});
  }
  // The flow's own range, 1-5, includes the missing frame 3, so a run without --frames meets the
  // gap.
  WriteFile(folder / "shot.json", R"({"frames": "1-5", "nodes": [
      {"name": "plate", "tool": "Loader", "inputs": {"File": "plates/p.####.png"}},
      {"name": "out", "tool": "Saver", "inputs": {"File": "o.####.png", "Image": {"from": "plate"}}}]})");
}

}  // namespace

TEST(CheckAndDeps, AGapInASequenceIsRefusedAsTheRenderRefusesIt) {
  ScratchFolder folder("deps-gap");
  MakeShot(folder);
  const std::vector<std::string> before = folder.Files();
  const std::string message =
      "quillmere: error: shot.json: node \"plate\", input \"LdFi\" (File), frame 3: image file "
      "\"plates/p.0003.png\" does not exist (--missing black or hold renders past it)\n";
  // With render in the loop, the folder comparison at the end also demands that it leaves no
  // output for frames 1 and 2, though their plates can be read.
  for (const char* command : {"render", "check", "deps"}) {
    const ProgramRun r = Quillmere({command, "shot.json"}, folder);
    EXPECT_EQ(r.code, 3) << command;
    EXPECT_EQ(r.err, message) << command;
    EXPECT_EQ(r.out, "") << command;
  }
  // Frames around the gap are fine.
  const ProgramRun r = Quillmere({"check", "shot.json", "--frames", "4-5"}, folder);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "checked frames=2 files=2 inputs=2\n");
  EXPECT_EQ(folder.Files(), before) << "check or deps wrote a file";
}

TEST(CheckAndDeps, WithHoldTheGapIsAWarningAndTheHeldFileIsAnInput) {
  ScratchFolder folder("deps-hold");
  MakeShot(folder);
  const std::vector<std::string> before = folder.Files();
  const std::string warning =
      "quillmere: warning: shot.json: node \"plate\", input \"LdFi\" (File): no image file for "
      "frame 3 of the sequence \"plates/p.####.png\"; held from the nearest frame\n";

  ProgramRun r = Quillmere({"check", "shot.json", "--missing", "hold"}, folder);
  EXPECT_EQ(r.code, 0) << r.err;
  // A held frame leaves the exit code at 0, and the warning goes to the error stream, so the
  // output holds nothing but results.
  EXPECT_EQ(r.err, warning);
  // Five frames give five output files but only four inputs, since the plate held for frame 3 is
  // counted once.
  EXPECT_EQ(r.out, "checked frames=5 files=5 inputs=4\n");

  r = Quillmere({"deps", "shot.json", "--missing", "hold"}, folder);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, warning);
  // Files come in frame order, inputs before outputs, and p.0002.png appears once although frames
  // 2 and 3 both use it.
  EXPECT_EQ(r.out,
            "flow=shot.json\ninput=plates/p.0001.png\ninput=plates/p.0002.png\n"
            "input=plates/p.0004.png\ninput=plates/p.0005.png\noutput=o.0001.png\n"
            "output=o.0002.png\noutput=o.0003.png\noutput=o.0004.png\noutput=o.0005.png\n");

  // Frame 3 alone reads the frame it is held from (the earlier of two as near), which the
  // frame set does not name.
  r = Quillmere({"deps", "shot.json", "--missing", "black", "--frames", "3", "--json"}, folder);
  // Stops here on a failed run, whose output need not be JSON and could make the parse below
  // throw.
  ASSERT_EQ(r.code, 0) << r.err;
  const auto json = nlohmann::json::parse(r.out);
  EXPECT_EQ(json["flow"], "shot.json");
  EXPECT_EQ(json["frames"], "3");
  // Just the one plate is listed: p.0004.png is as near to frame 3 but is not read.
  ASSERT_EQ(json["inputs"].size(), 1u) << r.out;
  EXPECT_EQ(json["inputs"][0]["path"], "plates/p.0002.png");
  EXPECT_EQ(json["inputs"][0]["node"], "plate");
  EXPECT_EQ(json["inputs"][0]["frames"], "3");
  ASSERT_EQ(json["outputs"].size(), 1u);
  EXPECT_EQ(json["outputs"][0]["path"], "o.0003.png");
  EXPECT_EQ(json["outputs"][0]["node"], "out");
  // An output's frame is a number, as each entry stands for one written frame. An input's "frames"
  // is a text, because one file can serve several.
  EXPECT_EQ(json["outputs"][0]["frame"], 3);
  ASSERT_EQ(json["warnings"].size(), 1u);

  r = Quillmere({"deps", "shot.json", "--missing", "hold", "--frames", "2-4", "--json"}, folder);
  ASSERT_EQ(r.code, 0) << r.err;
  const auto held = nlohmann::json::parse(r.out);
  // Three frames but two inputs: frame 3 is held from p.0002.png, which therefore serves "2-3",
  // and p.0004.png serves only its own frame.
  ASSERT_EQ(held["inputs"].size(), 2u) << r.out;
  EXPECT_EQ(held["inputs"][0]["path"], "plates/p.0002.png");
  EXPECT_EQ(held["inputs"][0]["frames"], "2-3");
  EXPECT_EQ(held["inputs"][1]["path"], "plates/p.0004.png");
  EXPECT_EQ(held["inputs"][1]["frames"], "4");
  EXPECT_EQ(folder.Files(), before) << "check or deps wrote a file";
}

TEST(CheckAndDeps, NamesThatWouldBreakALineArePrintedAsInTheLog) {
  ScratchFolder folder("deps-names");
  Image plate(2, 2);
  // The picture's content does not matter here, but the file must exist, as a missing input is
  // refused.
  quill::WriteImageFile(plate, folder / "my plate.png", {"png", 16});
  WriteFile(folder / "f.json", R"({"nodes": [
      {"name": "plate", "tool": "Loader", "inputs": {"File": "my plate.png"}},
      {"name": "out", "tool": "Saver", "inputs": {"File": "a=b.png", "Image": {"from": "plate"}}}]})");
  const ProgramRun r = Quillmere({"deps", "f.json"}, folder);
  EXPECT_EQ(r.code, 0) << r.err;
  // The space in one name and the equals sign in the other each bring quotes, which keep a
  // name=value line readable in one way only; f.json needs none and stays bare.
  EXPECT_EQ(r.out, "flow=f.json\ninput=\"my plate.png\"\noutput=\"a=b.png\"\n");
}
