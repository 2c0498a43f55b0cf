// Image files: the conversions to and from the 16-bit image, and the refusals.
#include "quillmere/ImageFiles.h"

#include <OpenImageIO/imageio.h>
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "TestSupport.h"
#include "quillmere/Errors.h"

using app_testing::ScratchFolder;
using namespace quill;

namespace {

// Writes a file through the library directly, so the reader is checked against what the file
// really holds rather than against our own writer.
void WriteRaw(const std::string& path, int width, int height, int channels, OIIO::TypeDesc type,
              const std::vector<float>& values, float pixelAspect = 1.0f) {
  auto out = OIIO::ImageOutput::create(path);
  ASSERT_TRUE(out);
  OIIO::ImageSpec spec(width, height, channels, type);
  if (pixelAspect != 1.0f) spec.attribute("PixelAspectRatio", pixelAspect);
  ASSERT_TRUE(out->open(path, spec));
  ASSERT_TRUE(out->write_image(OIIO::TypeDesc::FLOAT, values.data()));
  ASSERT_TRUE(out->close());
}

}  // namespace

TEST(ImageFiles, ReadingScalesEachDepthToSixteenBits) {
  ScratchFolder folder("read");
  // 8-bit: 0, 1/255 and 1 -> 0, 257, 65535; grey without alpha -> alpha 65535.
  WriteRaw(folder / "grey8.png", 3, 1, 1, OIIO::TypeDesc::UINT8, {0.0f, 1.0f / 255.0f, 1.0f});
  auto grey = ReadImageFile(folder / "grey8.png");
  const int32_t greys[] = {0, 257, 65535};
  for (int x = 0; x < 3; ++x) {
    Pixel p;
    grey->GetPixel(x, 0, p);
    EXPECT_EQ(p.Red, greys[x]);
    EXPECT_EQ(p.Green, greys[x]);
    EXPECT_EQ(p.Blue, greys[x]);
    EXPECT_EQ(p.Alpha, 65535);
  }
  // Float: clamped to 0..1 then scaled by 65535 and truncated; channels keep their places.
  WriteRaw(folder / "f.exr", 2, 1, 4, OIIO::TypeDesc::FLOAT,
           {-0.5f, 0.25f, 2.0f, 0.5f, 1.0f, 0.0f, 0.75f, 1.0f}, 2.0f);
  auto floats = ReadImageFile(folder / "f.exr");
  Pixel a, b;
  floats->GetPixel(0, 0, a);
  floats->GetPixel(1, 0, b);
  EXPECT_EQ(a.Red, 0);
  EXPECT_EQ(a.Green, UnitToChannel(0.25));
  EXPECT_EQ(a.Blue, 65535);
  EXPECT_EQ(a.Alpha, UnitToChannel(0.5));
  EXPECT_EQ(b.Red, 65535);
  EXPECT_EQ(b.Blue, UnitToChannel(0.75));
  EXPECT_DOUBLE_EQ(floats->XAspect, 2.0);
  EXPECT_DOUBLE_EQ(floats->YAspect, 1.0);
}

TEST(ImageFiles, SixteenBitFormatsRoundTripExactly) {
  ScratchFolder folder("roundtrip");
  auto noise = testing_support::MakeNoise(9, 4, 7);
  for (const char* name : {"n.png", "n.tif"}) {
    WriteImageFile(*noise, folder / name, {OutputFormatFor(name, ""), 0});
    auto back = ReadImageFile(folder / name);
    EXPECT_TRUE(testing_support::SameImage(*back, *noise))
        << name << ": " << testing_support::FirstDifference(*back, *noise);
  }
  // 8 bits on request: each channel rounded to the nearest of 256 levels, read back times 257.
  WriteImageFile(*noise, folder / "n8.png", {"png", 8});
  auto eight = ReadImageFile(folder / "n8.png");
  Pixel in, out;
  noise->GetPixel(3, 2, in);
  eight->GetPixel(3, 2, out);
  EXPECT_EQ(out.Red % 257, 0);
  EXPECT_LE(std::abs(out.Red - in.Red), 129);
  // EXR is written as half float: close to the value, within half precision.
  WriteImageFile(*noise, folder / "n.exr", {"openexr", 0});
  auto half = ReadImageFile(folder / "n.exr");
  half->GetPixel(3, 2, out);
  EXPECT_LE(std::abs(out.Green - in.Green), 40);
  auto spec = OIIO::ImageInput::open(folder / "n.exr")->spec();
  EXPECT_EQ(spec.format, OIIO::TypeDesc::HALF);
}

TEST(ImageFiles, BadFilesAreRefusedWithTheirName) {
  ScratchFolder folder("bad");
  app_testing::WriteFile(folder / "text.png", "this is not a picture");
  app_testing::WriteFile(folder / "empty.tif", "");
  // A real PNG one pixel wider than the limit: refused before its pixels are read.
  WriteRaw(folder / "wide.png", kMaxImageDimension + 1, 1, 1, OIIO::TypeDesc::UINT8,
           std::vector<float>(size_t(kMaxImageDimension) + 1, 0.0f));
  struct Case {
    std::string path;
    int code;
    const char* message;
  } cases[] = {
      {folder / "none.png", kExitMissingFile, "does not exist"},
      {folder / "text.png", kExitBadInput, "cannot be read"},
      {folder / "empty.tif", kExitBadInput, "cannot be read"},
      {folder.Path().string(), kExitBadInput, "is a folder"},
      {folder / "wide.png", kExitBadInput, "the limit is 65536"},
  };
  for (const Case& c : cases) {
    try {
      ReadImageFile(c.path);
      ADD_FAILURE() << c.path << " was read";
    } catch (const QuillError& e) {
      EXPECT_EQ(e.ExitCode(), c.code) << c.path;
      EXPECT_NE(std::string(e.what()).find(c.path), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(OutputFormatFor("a.xyz", ""), QuillError);
  EXPECT_EQ(OutputFormatFor("a.EXR", ""), "openexr");
  EXPECT_EQ(OutputFormatFor("a", "tif"), "tiff");
}

TEST(ImageFiles, TheSamePictureGivesTheSameBytesWheneverAndWhereverItIsWritten) {
  // Files carry no time of writing and no temporary name, so that a frame rendered twice, in
  // chunks or on other machines, has the same bytes (a farm's manifest of hashes relies on it).
  ScratchFolder a("same-bytes-a"), b("same-bytes-b");
  std::filesystem::create_directories(b.Path() / "deeper");
  auto noise = testing_support::MakeNoise(9, 4, 11);
  for (const char* name : {"n.png", "n.tif", "n.exr", "n.dpx", "n.jpg"}) {
    const std::string format = OutputFormatFor(name, "");
    WriteImageFile(*noise, a / name, {format, 0});
    WriteImageFile(*noise, b / (std::string("deeper/") + name), {format, 0});
    EXPECT_TRUE(app_testing::ReadFile(a / name) ==
                app_testing::ReadFile(b / (std::string("deeper/") + name)))
        << name << " differs";
    auto in = OIIO::ImageInput::open(a / name);
    ASSERT_TRUE(in) << name;
    EXPECT_EQ(in->spec().find_attribute("DateTime"), nullptr)
        << name << " holds the time " << in->spec().get_string_attribute("DateTime");
  }
}
