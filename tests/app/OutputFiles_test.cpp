// The host's file writer: every byte checked, nothing half-written, nothing left behind.
#include "quillmere/OutputFiles.h"

#include <gtest/gtest.h>

#include <sstream>

#include "AppTestSupport.h"
#include "TestSupport.h"
#include "quillmere/Errors.h"
#include "quillmere/Flow.h"
#include "quillmere/ImageFiles.h"
#include "quillmere/Render.h"

using app_testing::ReadFile;
using app_testing::ScratchFolder;
using namespace quill;

namespace {

// Makes every file written fail once `bytes` of it are written, for as long as it lives.
class DiskFullAfter {
 public:
  explicit DiskFullAfter(size_t bytes) { FailWritesAfterForTesting(bytes); }
  ~DiskFullAfter() { FailWritesAfterForTesting(kNoWriteFault); }
};

std::string NoiseFlow(const std::string& plate, const std::string& output) {
  return R"({"nodes": [{"name": "plate", "tool": "Loader", "inputs": {"File": ")" + plate +
         R"("}}, {"name": "out", "tool": "Saver", "inputs": {"File": ")" + output +
         R"(", "Image": {"from": "plate"}}}]})";
}

int RenderFlow(const std::string& json, const std::string& frames, std::string& out,
               std::string& err) {
  testing_support::Plugins();
  Flow flow = ReadJsonFlow(json, "test.json");
  RenderOptions options;
  options.frames = ParseFrameSet(frames, "test");
  std::ostringstream outText, errText;
  std::atomic<bool> stop{false};
  const int code = Render(flow, options, outText, errText, stop);
  out = outText.str();
  err = errText.str();
  return code;
}

}  // namespace

TEST(OutputFiles, ADiskThatFillsAnywhereInTheFileFailsTheFrameInEveryFormat) {
  ScratchFolder plates("writer-plates");
  WriteImageFile(*testing_support::MakeNoise(33, 21, 3), plates / "noise.png", "png", 16);
  // SGI's writer cannot write to memory; it writes to an anonymous file in memory instead.
  for (const char* extension : {"png", "tif", "exr", "dpx", "jpg", "sgi"}) {
    ScratchFolder folder(std::string("writer-") + extension);
    const std::string output = folder / (std::string("o.#.") + extension);
    const std::string json = NoiseFlow(plates / "noise.png", output);
    std::string out, err;
    ASSERT_EQ(RenderFlow(json, "1", out, err), kExitOk) << err;
    const size_t size = ReadFile(folder / (std::string("o.1.") + extension)).size();
    std::filesystem::remove(folder / (std::string("o.1.") + extension));
    // Nothing, one byte, inside the header, the middle, inside the last block.
    for (size_t limit : {size_t(0), size_t(1), size_t(12), size / 2, size - 1}) {
      const std::string what = std::string(extension) + " full after " + std::to_string(limit) +
                               " of " + std::to_string(size) + " bytes";
      DiskFullAfter full(limit);
      EXPECT_EQ(RenderFlow(json, "1-2", out, err), kExitFailed) << what << ": " << err;
      EXPECT_NE(
          err.find("test.json: node \"out\", frame 1: cannot write \"" +
                   folder / (std::string("o.1.") + extension) + "\": No space left on device"),
          std::string::npos)
          << what << ": " << err;
      EXPECT_EQ(out.find("wrote="), std::string::npos) << what << ": " << out;
      EXPECT_EQ(out.find("rendered"), std::string::npos) << what << ": " << out;
      EXPECT_TRUE(folder.Files().empty()) << what;
    }
    DiskFullAfter roomForAll(size);
    EXPECT_EQ(RenderFlow(json, "1-2", out, err), kExitOk) << extension << ": " << err;
    EXPECT_EQ(ReadFile(folder / (std::string("o.2.") + extension)).size(), size) << extension;
  }
}

TEST(OutputFiles, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  ScratchFolder folder("writer-keep");
  const std::string path = folder / "flow.json";
  const std::string before = "the old content";
  WriteFileAtomically(path, before.data(), before.size());
  const std::string after(10000, 'x');
  {
    DiskFullAfter full(4096);
    try {
      WriteFileAtomically(path, after.data(), after.size());
      ADD_FAILURE() << "a write past a full disk succeeded";
    } catch (const QuillError& e) {
      EXPECT_EQ(e.ExitCode(), kExitFailed);
      EXPECT_NE(std::string(e.what()).find("(after 4096 of 10000 bytes)"), std::string::npos)
          << e.what();
    }
  }
  EXPECT_EQ(ReadFile(path), before);
  EXPECT_EQ(folder.Files(), (std::vector<std::string>{"flow.json"}));
  WriteFileAtomically(path, after.data(), after.size());
  EXPECT_EQ(ReadFile(path), after);
  EXPECT_EQ(folder.Files(), (std::vector<std::string>{"flow.json"}));
}

TEST(OutputFiles, PicturesAFormatCannotHoldAreRefusedBeforeTheLibrarySeesThem) {
  // The JPEG library would end the process on a side above 65500 pixels.
  ScratchFolder folder("writer-jpeg");
  Image wide(65501, 1);
  try {
    WriteImageFile(wide, folder / "wide.jpg", "jpeg", 0);
    ADD_FAILURE() << "a JPEG wider than 65500 pixels was written";
  } catch (const QuillError& e) {
    EXPECT_EQ(e.ExitCode(), kExitBadInput);
    EXPECT_NE(std::string(e.what()).find("at most 65500 pixels on a side"), std::string::npos)
        << e.what();
  }
  EXPECT_TRUE(folder.Files().empty());
}
