// The image libraries are loaded with the first picture read or written, not before: in this
// process (which links none of them) and in the program, whose loaded libraries the dynamic
// loader reports (LD_DEBUG=files) as it maps them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "AppTestSupport.h"
#include "TestSupport.h"
#include "quillmere/Errors.h"
#include "quillmere/ImageFiles.h"

using app_testing::ScratchFolder;

namespace {

bool Mapped(const std::string& library) {
  std::ifstream maps("/proc/self/maps");
  std::stringstream text;
  text << maps.rdbuf();
  return text.str().find(library) != std::string::npos;
}

// The libraries the program loaded, as the dynamic loader reports them on standard error.
std::string LoadedBy(const std::vector<std::string>& args, const ScratchFolder& folder,
                     int* code = nullptr) {
  const app_testing::ProgramRun run =
      app_testing::RunProgram(QUILLMERE_PROGRAM, args, folder.Path().string(), {"LD_DEBUG=files"});
  if (code) *code = run.code;
  return run.err;
}

}  // namespace

TEST(ImageModule, IsLoadedByTheFirstPictureNotByTheChecks) {
  ScratchFolder folder("image-module-self");
  ASSERT_FALSE(Mapped("libOpenImageIO")) << "the test itself links the image library";
  // Names, formats and compressions are checked without it.
  EXPECT_EQ(quill::OutputFormatFor("a/b.exr", ""), "openexr");
  quill::CheckOutputSettings("a/b.exr", {"openexr", 32, "piz"});
  EXPECT_THROW(quill::CheckOutputSettings("a/b.tif", {"tiff", 0, "piz"}), quill::QuillError);
  quill::SetImageLibraryThreads(2);
  EXPECT_FALSE(quill::ImageModuleLoaded());
  EXPECT_FALSE(Mapped("libOpenImageIO"));

  auto noise = testing_support::MakeNoise(9, 5, 2);
  quill::WriteImageFile(*noise, folder / "n.png", {"png", 16});
  EXPECT_TRUE(quill::ImageModuleLoaded());
  EXPECT_TRUE(Mapped("libOpenImageIO"));
  EXPECT_EQ(testing_support::FirstDifference(*quill::ReadImageFile(folder / "n.png"), *noise), "");
}

TEST(ImageModule, CommandsThatTouchNoPictureDoNotLoadTheImageLibraries) {
  ScratchFolder folder("image-module-commands");
  app_testing::WriteFile(folder / "f.json", app_testing::SmallFlow("out/f.####.png"));
  const std::vector<std::vector<std::string>> none = {
      {"--help"},          {"list"},           {"info", "Color"},
      {"check", "f.json"}, {"deps", "f.json"}, {"convert", "f.json", "f.flow"}};
  for (const auto& args : none) {
    int code = -1;
    const std::string loaded = LoadedBy(args, folder, &code);
    EXPECT_EQ(code, 0) << args[0] << ": " << loaded.substr(0, 2000);
    // The loader did report what it loaded, so that its silence about the image libraries
    // means something.
    EXPECT_NE(loaded.find("libhostkit"), std::string::npos) << args[0];
    EXPECT_EQ(loaded.find("libOpenImageIO"), std::string::npos) << args[0];
    EXPECT_EQ(loaded.find("quillmere-images.so"), std::string::npos) << args[0];
  }
  // A command that writes a picture loads them.
  int code = -1;
  const std::string loaded = LoadedBy({"render", "f.json", "--frames", "1"}, folder, &code);
  EXPECT_EQ(code, 0);
  EXPECT_NE(loaded.find("quillmere-images.so"), std::string::npos);
  EXPECT_NE(loaded.find("libOpenImageIO"), std::string::npos);
}
