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

// Searches the text of this process's own memory map, so part of a file name is enough to match. A
// map that could not be read would give false as well, which makes the checks that expect true a
// needed counterpart to those that expect false.
bool Mapped(const std::string& library) {
  std::ifstream maps("/proc/self/maps");
  std::stringstream text;
  text << maps.rdbuf();
  return text.str().find(library) != std::string::npos;
}

// The libraries the program loaded, as the dynamic loader reports them on standard error.
std::string LoadedBy(const std::vector<std::string>& args, const ScratchFolder& folder,
                     int* code = nullptr) {
  // The folder is the child's working directory, so arguments such as f.json can be relative.
  const app_testing::ProgramRun run =
      app_testing::RunProgram(QUILLMERE_PROGRAM, args, folder.Path().string(), {"LD_DEBUG=files"});
  if (code) *code = run.code;
  return run.err;
}

}  // namespace

// The steps run from least loaded to most: settings checks, then the codec module, then the full
// one. Each check that something is absent holds only while nothing earlier in this process has
// loaded it, so a new step that touches a picture must come after the absence checks it would
// upset.
TEST(ImageModule, IsLoadedByTheFirstPictureNotByTheChecks) {
  ScratchFolder folder("image-module-self");
  // Stops the test here, since with the library already mapped the later absence checks could tell
  // nothing about when it is loaded.
  ASSERT_FALSE(Mapped("libOpenImageIO")) << "the test itself links the image library";
  // Names, formats and compressions are checked without it.
  EXPECT_EQ(quill::OutputFormatFor("a/b.exr", ""), "openexr");
  // The pair of calls shows that the check depends on the format: piz passes for openexr and
  // throws for tiff.
  quill::CheckOutputSettings("a/b.exr", {"openexr", 32, "piz"});
  EXPECT_THROW(quill::CheckOutputSettings("a/b.tif", {"tiff", 0, "piz"}), quill::QuillError);
  // Setting the thread count must not pull the library in either, which the next two checks
  // confirm.
  quill::SetImageLibraryThreads(2);
  EXPECT_FALSE(quill::ImageModuleLoaded());
  EXPECT_FALSE(Mapped("libOpenImageIO"));

  EXPECT_FALSE(quill::CodecModuleLoaded());

  // A PNG file is written and read by the codec module, on libpng alone.
  auto noise = testing_support::MakeNoise(9, 5, 2);
  // Written at 16 bits, the image's own depth, so the picture read back can be compared exactly.
  quill::WriteImageFile(*noise, folder / "n.png", {"png", 16});
  EXPECT_TRUE(quill::CodecModuleLoaded());
  EXPECT_TRUE(Mapped("quillmere-codecs.so"));
  EXPECT_EQ(testing_support::FirstDifference(*quill::ReadImageFile(folder / "n.png"), *noise), "");
  EXPECT_FALSE(quill::ImageModuleLoaded());
  EXPECT_FALSE(Mapped("libOpenImageIO"));

  // Preparing for an output the codecs write loads nothing more; for one they do not write
  // (another format), the full module.
  quill::PrepareImageModuleFor({"tiff", 32, "lzw"});
  EXPECT_FALSE(quill::ImageModuleLoaded());
  // The load happens at preparation, before any DPX file is written.
  quill::PrepareImageModuleFor({"dpx", 16});
  EXPECT_TRUE(quill::ImageModuleLoaded());
  EXPECT_TRUE(Mapped("libOpenImageIO"));
  quill::WriteImageFile(*noise, folder / "n.dpx", {"dpx", 16});
  EXPECT_TRUE(Mapped("libOpenImageIO"));
  EXPECT_EQ(testing_support::FirstDifference(*quill::ReadImageFile(folder / "n.dpx"), *noise), "");
}

// Every command runs in a new process, so what one loads cannot affect the result of the next. The
// flow names a PNG output, yet checking it, listing its dependencies or converting it must not
// load even the codec module.
TEST(ImageModule, CommandsThatTouchNoPictureDoNotLoadTheImageLibraries) {
  ScratchFolder folder("image-module-commands");
  app_testing::WriteFile(folder / "f.json", app_testing::SmallFlow("out/f.####.png"));
  const std::vector<std::vector<std::string>> none = {
      {"--help"},          {"list"},           {"info", "Color"},
      {"check", "f.json"}, {"deps", "f.json"}, {"convert", "f.json", "f.flow"}};
  for (const auto& args : none) {
    int code = -1;
    const std::string loaded = LoadedBy(args, folder, &code);
    // The captured text includes the loader's whole report, so a failure shows its first 2000
    // characters.
    EXPECT_EQ(code, 0) << args[0] << ": " << loaded.substr(0, 2000);
    // The loader did report what it loaded, so that its silence about the image libraries
    // means something.
    EXPECT_NE(loaded.find("libhostkit"), std::string::npos) << args[0];
    EXPECT_EQ(loaded.find("libOpenImageIO"), std::string::npos) << args[0];
    EXPECT_EQ(loaded.find("quillmere-images.so"), std::string::npos) << args[0];
    EXPECT_EQ(loaded.find("quillmere-codecs.so"), std::string::npos) << args[0];
  }
  // A render that writes PNG files loads the codec module and not the full one.
  int code = -1;
  std::string loaded = LoadedBy({"render", "f.json", "--frames", "1"}, folder, &code);
  EXPECT_EQ(code, 0);
  EXPECT_NE(loaded.find("quillmere-codecs.so"), std::string::npos);
  EXPECT_NE(loaded.find("libpng"), std::string::npos);
  EXPECT_EQ(loaded.find("quillmere-images.so"), std::string::npos);
  EXPECT_EQ(loaded.find("libOpenImageIO"), std::string::npos);
  // One that writes JPEG files loads the full module.
  app_testing::WriteFile(folder / "j.json", app_testing::SmallFlow("out/j.####.jpg"));
  loaded = LoadedBy({"render", "j.json", "--frames", "1"}, folder, &code);
  EXPECT_EQ(code, 0);
  EXPECT_NE(loaded.find("quillmere-images.so"), std::string::npos);
  EXPECT_NE(loaded.find("libOpenImageIO"), std::string::npos);
}

namespace {

// The compression an EXR file's header names (the library's numbering: 0 none, 2 zips, 3 zip,
// 4 piz, 8 dwaa), or -1.
int ExrCompression(const std::string& bytes) {
  // An EXR header stores an attribute as its name, its type name, a four-byte little-endian size
  // and then the value. Here the name and the type are both "compression", 12 bytes each with the
  // closing null, and the size is 1: 12 + 12 + 4 = 28. The length is given explicitly because the
  // string would otherwise end at its first null.
  static const std::string key("compression\0compression\0\x01\0\0\0", 28);
  const size_t at = bytes.find(key);
  // The value is the byte just after the key, so a file that ends with the key has none to read.
  if (at == std::string::npos || at + key.size() >= bytes.size()) return -1;
  // Read as unsigned, a value lies in 0 to 255 and cannot be confused with -1.
  return static_cast<unsigned char>(bytes[at + key.size()]);
}

app_testing::ProgramRun Program(const std::vector<std::string>& args, const ScratchFolder& folder) {
  return app_testing::RunProgram(QUILLMERE_PROGRAM, args, folder.Path().string());
}

// Both arguments are pasted into the JSON unescaped, so they must hold no quotes or backslashes.
std::string SaverFlow(const std::string& file, const std::string& compression) {
  return R"({"frames": "1-3", "size": [40, 24], "nodes": [
    {"name": "bars", "tool": "Pattern", "inputs": {}},
    {"name": "out", "tool": "Saver", "inputs": {"File": ")" +
         file + R"(", "Compression": ")" + compression + R"(", "Image": {"from": "bars"}}}]})";
}

}  // namespace

TEST(OutputCompression, RunAndSaverCompressionReachTheFile) {
  ScratchFolder folder("output-compression");
  struct Case {
    std::vector<std::string> args;
    const char* file;
    int inHeader;
  };
  // ZIPS in capitals must give the same header value, 2, as the lower-case name would, and leaving
  // the option out gives zip, 3.
  const Case cases[] = {
      {{"run", "Pattern", "-o", "default.exr", "--size", "40x24"}, "default.exr", 3},
      {{"run", "Pattern", "-o", "piz.exr", "--size", "40x24", "--compression", "piz"},
       "piz.exr",
       4},
      {{"run", "Pattern", "-o", "zips.exr", "--size", "40x24", "--compression", "ZIPS"},
       "zips.exr",
       2},
      {{"run", "Pattern", "-o", "none.exr", "--size", "40x24", "--compression", "none"},
       "none.exr",
       0},
  };
  for (const Case& c : cases) {
    const app_testing::ProgramRun run = Program(c.args, folder);
    ASSERT_EQ(run.code, 0) << c.file << ": " << run.err;
    EXPECT_EQ(ExrCompression(app_testing::ReadFile(folder / c.file)), c.inHeader) << c.file;
  }
  // The single # becomes the frame number without padding, so frames 1-3 give s.1.exr to s.3.exr.
  app_testing::WriteFile(folder / "f.json", SaverFlow("s.#.exr", "dwaa"));
  const app_testing::ProgramRun render = Program({"render", "f.json"}, folder);
  ASSERT_EQ(render.code, 0) << render.err;
  for (const char* name : {"s.1.exr", "s.2.exr", "s.3.exr"})
    EXPECT_EQ(ExrCompression(app_testing::ReadFile(folder / name)), 8) << name;
  // The input survives a saved flow.
  ASSERT_EQ(Program({"convert", "f.json", "f.flow"}, folder).code, 0);
  ASSERT_EQ(Program({"convert", "f.flow", "back.json"}, folder).code, 0);
  // The quotes are part of the search, so dwaa must come back as a complete JSON string.
  EXPECT_NE(app_testing::ReadFile(folder / "back.json").find("\"dwaa\""), std::string::npos);
}

TEST(OutputCompression, AnInvalidNameIsRefusedWithTheValidOnesBeforeAnythingIsWritten) {
  ScratchFolder folder("output-compression-refused");
  struct Case {
    std::vector<std::string> args;
    std::string flow;
    const char* message;
  };
  // The refusals cover run, render and check. A message about a Saver names the node, the frame
  // and the expanded file: s.#.tif at frame 1 is reported as s.1.tif.
  const Case cases[] = {
      {{"run", "Pattern", "-o", "x.exr", "--compression", "lzw"},
       "",
       "\"x.exr\": compression \"lzw\" is not one openexr files take (use zip, zips, piz, dwaa "
       "or none)"},
      {{"run", "Pattern", "-o", "x.tif", "--compression", "piz"}, "", "(use zip, lzw or none)"},
      {{"run", "Pattern", "-o", "x.png", "--compression", "12"}, "", "a zlib level 0 to 9"},
      {{"run", "Pattern", "-o", "x.jpg", "--compression", "zip"},
       "",
       "jpeg files take no compression setting"},
      {{"run", "Pattern", "--compression", "zip"}, "", "makes an image: give -o FILE"},
      {{"render", "f.json"},
       SaverFlow("s.#.tif", "piz"),
       "f.json: node \"out\", frame 1: \"s.1.tif\": compression \"piz\" is not one tiff files "
       "take (use zip, lzw or none)"},
      {{"check", "f.json"}, SaverFlow("s.#.exr", "b44"), "node \"out\", frame 1"},
      {{"render", "f.json", "--max-memory", "4GB"},
       SaverFlow("s.#.exr", ""),
       "--max-memory: \"4GB\" is not a memory size"},
      {{"render", "f.json", "--max-memory", "0"},
       SaverFlow("s.#.exr", ""),
       "--max-memory: \"0\" is not a memory size"},
  };
  for (const Case& c : cases) {
    // A fresh folder for each case means a file found afterwards can only come from that run.
    ScratchFolder own("output-compression-case");
    if (!c.flow.empty()) app_testing::WriteFile(own / "f.json", c.flow);
    const app_testing::ProgramRun run = Program(c.args, own);
    EXPECT_EQ(run.code, 2) << c.message << ": " << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // Only the flow written above may be there, so even an empty or partial output fails the case.
    for (const std::string& name : own.Files())
      EXPECT_TRUE(name == "f.json") << c.message << ": " << name << " was written";
  }
}

// A 40 by 24 frame has 960 pixels, so at 8 bytes each it takes 7680 bytes, well over 1K. The
// render must still finish when the bound is smaller than a single picture.
TEST(OutputCompression, ATightMemoryBoundKeepsOneFrameInFlightWithTheSameFiles) {
  ScratchFolder folder("output-memory");
  app_testing::WriteFile(folder / "f.json", SaverFlow("s.#.exr", ""));
  // The same flow under another output name, so the second render does not overwrite the files it
  // is compared with.
  app_testing::WriteFile(folder / "g.json", SaverFlow("t.#.exr", ""));
  const app_testing::ProgramRun wide = Program({"render", "f.json"}, folder);
  const app_testing::ProgramRun tight = Program({"render", "g.json", "--max-memory", "1K"}, folder);
  ASSERT_EQ(wide.code, 0) << wide.err;
  ASSERT_EQ(tight.code, 0) << tight.err;
  for (const char* frame : {"1", "2", "3"}) {
    const std::string a = app_testing::ReadFile(folder / ("s." + std::string(frame) + ".exr"));
    // Without this, two empty files would compare equal and pass.
    EXPECT_FALSE(a.empty()) << frame;
    // Whole files are compared, headers included, so the bytes must not depend on the output's
    // name or the memory bound.
    EXPECT_EQ(a, app_testing::ReadFile(folder / ("t." + std::string(frame) + ".exr"))) << frame;
  }
}
