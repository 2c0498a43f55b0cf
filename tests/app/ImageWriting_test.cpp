// Writing image files: the picture handed to the library in blocks gives the bytes of one row at
// a time; compression settings are checked by name and reach the file; the rule that bounds the
// frames a render keeps in flight by memory.
#include <OpenImageIO/imageio.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "TestSupport.h"
#include "quillmere/Errors.h"
#include "quillmere/ImageFiles.h"
#include "quillmere/Render.h"

using app_testing::ScratchFolder;
using namespace quill;

namespace {

struct WriteCase {
  const char* name;
  const char* format;
  int bits;
  const char* compression;
};

// Every format the writer hands rows to, at its depths and compressions.
const WriteCase kWriteCases[] = {
    {"a.exr", "openexr", 0, ""},       {"b.exr", "openexr", 32, ""},
    {"c.exr", "openexr", 0, "zips"},   {"d.exr", "openexr", 0, "piz"},
    {"e.exr", "openexr", 0, "dwaa"},   {"f.exr", "openexr", 0, "none"},
    {"g.tif", "tiff", 0, ""},          {"h.tif", "tiff", 0, "lzw"},
    {"i.tif", "tiff", 0, "none"},      {"j.tif", "tiff", 32, "zip"},
    {"k.tif", "tiff", 8, ""},          {"l.png", "png", 0, ""},
    {"m.png", "png", 8, "6:adaptive"}, {"n.png", "png", 0, "1:paeth"},
    {"o.dpx", "dpx", 0, ""},           {"p.jpg", "jpeg", 0, ""},
};

std::string CompressionInFile(const std::string& path) {
  auto in = OIIO::ImageInput::open(path);
  if (!in) return "(unreadable)";
  return in->spec().get_string_attribute("compression");
}

}  // namespace

TEST(ImageWriting, BlocksOfRowsGiveTheBytesAndPixelsOfOneRowAtATime) {
  ScratchFolder folder("image-writing-blocks");
  // Neither side a multiple of the library's line groups or strips, so that the last block
  // is a short one.
  auto noise = testing_support::MakeNoise(203, 77, 11);
  for (const WriteCase& c : kWriteCases) {
    const OutputSettings settings(c.format, c.bits, c.compression);
    const std::string path = folder / c.name;
    const std::vector<uint8_t> rows = EncodeImage(*noise, path, settings, EncodeWork{1, 1});
    const std::string rowsPath = folder / (std::string("rows-") + c.name);
    app_testing::WriteFile(rowsPath, std::string(rows.begin(), rows.end()));
    for (const EncodeWork work : {EncodeWork{0, 0}, EncodeWork{4, 16}, EncodeWork{3, 7}}) {
      const std::vector<uint8_t> blocks = EncodeImage(*noise, path, settings, work);
      EXPECT_TRUE(blocks == rows) << c.name << ": " << work.blockRows << " rows at once, "
                                  << work.threads << " threads";
      app_testing::WriteFile(path, std::string(blocks.begin(), blocks.end()));
      EXPECT_EQ(testing_support::FirstDifference(*ReadImageFile(path), *ReadImageFile(rowsPath)),
                "")
          << c.name << ": " << work.blockRows << " rows at once";
    }
  }
}

TEST(ImageWriting, CompressionReachesTheFileAndKeepsThePixels) {
  ScratchFolder folder("image-writing-compression");
  auto noise = testing_support::MakeNoise(64, 40, 3);
  struct Case {
    const char* name;
    const char* format;
    const char* compression;
    const char* inFile;
  };
  const Case cases[] = {
      {"zip.exr", "openexr", "", "zip"},    {"zips.exr", "openexr", "zips", "zips"},
      {"piz.exr", "openexr", "piz", "piz"}, {"none.exr", "openexr", "none", "none"},
      {"zip.tif", "tiff", "", "zip"},       {"lzw.tif", "tiff", "LZW", "lzw"},
      {"none.tif", "tiff", "none", "none"},
  };
  for (const Case& c : cases) {
    WriteImageFile(*noise, folder / c.name, {c.format, 0, c.compression});
    EXPECT_EQ(CompressionInFile(folder / c.name), c.inFile) << c.name;
  }
  // Lossless choices give back the pixels of the default; the files differ.
  for (const char* name : {"zips.exr", "piz.exr", "none.exr"}) {
    EXPECT_EQ(testing_support::FirstDifference(*ReadImageFile(folder / name),
                                               *ReadImageFile(folder / "zip.exr")),
              "")
        << name;
    EXPECT_NE(app_testing::ReadFile(folder / name), app_testing::ReadFile(folder / "zip.exr"))
        << name;
  }
  for (const char* name : {"lzw.tif", "none.tif"})
    EXPECT_EQ(testing_support::FirstDifference(*ReadImageFile(folder / name),
                                               *ReadImageFile(folder / "zip.tif")),
              "")
        << name;
  // A PNG level and filter change the bytes, never the pixels.
  const std::vector<uint8_t> fast = EncodeImage(*noise, "x.png", {"png", 16, "1:none"});
  const std::vector<uint8_t> small = EncodeImage(*noise, "x.png", {"png", 16, "9:paeth"});
  EXPECT_NE(fast, small);
  app_testing::WriteFile(folder / "fast.png", std::string(fast.begin(), fast.end()));
  app_testing::WriteFile(folder / "small.png", std::string(small.begin(), small.end()));
  EXPECT_EQ(testing_support::FirstDifference(*ReadImageFile(folder / "fast.png"), *noise), "");
  EXPECT_EQ(testing_support::FirstDifference(*ReadImageFile(folder / "small.png"), *noise), "");
}

TEST(ImageWriting, CompressionIsCheckedByNameWithTheValidChoicesInTheMessage) {
  struct Case {
    const char* format;
    const char* compression;
    const char* refusal;  // "" when taken
  };
  const Case cases[] = {
      {"openexr", "zip", ""},
      {"openexr", "ZIPS", ""},
      {"openexr", "piz", ""},
      {"openexr", "dwaa", ""},
      {"openexr", "lzw", "(use zip, zips, piz, dwaa or none)"},
      {"openexr", "zip ", "(use zip, zips, piz, dwaa or none)"},
      {"tiff", "lzw", ""},
      {"tiff", "none", ""},
      {"tiff", "piz", "(use zip, lzw or none)"},
      {"png", "0", ""},
      {"png", "9:up", ""},
      {"png", "3:adaptive", ""},
      {"png", "10", "a zlib level 0 to 9"},
      {"png", "-1", "a zlib level 0 to 9"},
      {"png", "3:", "a zlib level 0 to 9"},
      {"png", "3:best", "a zlib level 0 to 9"},
      {"png", ":none", "a zlib level 0 to 9"},
      {"png", "zip", "a zlib level 0 to 9"},
      {"jpeg", "zip", "jpeg files take no compression setting"},
      {"dpx", "none", "dpx files take no compression setting"},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.format) + " \"" + c.compression + "\"";
    try {
      CheckOutputSettings("out/x", {c.format, 0, c.compression});
      EXPECT_STREQ(c.refusal, "") << what << " was taken";
    } catch (const QuillError& e) {
      EXPECT_EQ(e.ExitCode(), kExitBadInput) << what;
      const std::string message = e.what();
      EXPECT_NE(std::string(c.refusal), "") << what << ": " << message;
      EXPECT_NE(message.find(c.refusal), std::string::npos) << what << ": " << message;
      EXPECT_NE(message.find("\"out/x\""), std::string::npos) << message;
    }
  }
  // The encoder refuses what the check refuses.
  auto noise = testing_support::MakeNoise(4, 4, 1);
  EXPECT_THROW(EncodeImage(*noise, "x.exr", {"openexr", 0, "b44x"}), QuillError);
}

TEST(FramesInFlight, AreBoundedByCountAndByMemory) {
  struct Case {
    uint64_t frameBytes, budget;
    size_t countLimit, expected;
  };
  const uint64_t GiB = uint64_t(1) << 30;
  const Case cases[] = {
      {100, 1000, 8, 8},  // memory for ten: the count bounds
      {100, 350, 8, 3},   // memory for three and a half
      {100, 99, 8, 1},    // not even one fits: one still goes
      {0, 1000, 5, 5},    // nothing to hold
      {100, 0, 6, 6},     // memory unknown: the count bounds
      {100, 1000, 0, 1},  // a count of 0 is one
      {640 * (uint64_t(1) << 20), 4 * GiB, 8, 6},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FramesInFlight(c.frameBytes, c.budget, c.countLimit), c.expected)
        << c.frameBytes << " bytes a frame, budget " << c.budget << ", count " << c.countLimit;
}

TEST(FramesInFlight, AFrameHoldsItsPicturesRowsAndFiles) {
  // 1920 x 1080: picture 8 bytes a pixel, rows 16 (under the 64 MiB block), file 8.
  const uint64_t hd = 1920 * 1080;
  EXPECT_EQ(FrameWriteBytes({hd}), hd * 32);
  // 7680 x 4320: the rows are one 64 MiB block.
  const uint64_t uhd = 7680 * 4320;
  EXPECT_EQ(FrameWriteBytes({uhd}), uhd * 16 + (uint64_t(64) << 20));
  EXPECT_EQ(FrameWriteBytes({hd, uhd}), hd * 32 + uhd * 16 + (uint64_t(64) << 20));
  EXPECT_EQ(FrameWriteBytes({}), 0u);
  // An 8K render on a machine that leaves 8 GiB (a budget of half) keeps fewer than eight.
  EXPECT_LT(FramesInFlight(FrameWriteBytes({uhd}), (uint64_t(8) << 30) / 2, 8), 8u);
}

TEST(FramesInFlight, AvailableMemoryIsTheSmallerOfTheMachinesAndTheControlGroups) {
  const std::string meminfo =
      "MemTotal:       32000000 kB\nMemFree:         1000000 kB\nMemAvailable:   16000000 kB\n";
  struct Case {
    const char* meminfo;
    const char* limit;
    const char* usage;
    uint64_t expected;
  };
  const Case cases[] = {
      {meminfo.c_str(), "", "", 16000000ull * 1024},
      {meminfo.c_str(), "max\n", "123\n", 16000000ull * 1024},
      {meminfo.c_str(), "4294967296\n", "1073741824\n", 3221225472ull},
      {meminfo.c_str(), "1000\n", "5000\n", 0},  // over its limit already
      {meminfo.c_str(), "9223372036854771712\n", "100\n", 16000000ull * 1024},  // v1's no limit
      {"MemTotal: 5 kB\n", "", "", 0},
      {"MemAvailable: lots kB\n", "", "", 0},
      {"", "2147483648", "0", 2147483648ull},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AvailableMemoryFrom(c.meminfo, c.limit, c.usage), c.expected)
        << "limit \"" << c.limit << "\" usage \"" << c.usage << "\"";
}

TEST(FramesInFlight, MemorySizesAreReadStrictly) {
  EXPECT_EQ(ParseMemorySize("4G", "--max-memory"), uint64_t(4) << 30);
  EXPECT_EQ(ParseMemorySize("512m", "--max-memory"), uint64_t(512) << 20);
  EXPECT_EQ(ParseMemorySize("64K", "--max-memory"), uint64_t(64) << 10);
  EXPECT_EQ(ParseMemorySize("1T", "--max-memory"), uint64_t(1) << 40);
  EXPECT_EQ(ParseMemorySize("1000000", "--max-memory"), 1000000u);
  for (const char* bad : {"", "0", "0G", "G", "4GB", "-1G", "1.5G", " 4G", "4 G",
                          "99999999999999999999", "20000000000000T"}) {
    try {
      ParseMemorySize(bad, "--max-memory");
      ADD_FAILURE() << "\"" << bad << "\" was taken";
    } catch (const QuillError& e) {
      EXPECT_EQ(e.ExitCode(), kExitBadInput);
      EXPECT_NE(std::string(e.what()).find("--max-memory: \"" + std::string(bad) + "\""),
                std::string::npos)
          << e.what();
    }
  }
}
