// Image files at the edge of a flow, as a compositor expects them: values clipped on reading
// are reported, colour spaces and alpha conventions converted on request, the file's metadata
// kept, bit depths and formats checked, grey and RGB sources kept grey and RGB.
#include <OpenImageIO/color.h>
#include <OpenImageIO/imagebuf.h>
#include <OpenImageIO/imagebufalgo.h>
#include <OpenImageIO/imageio.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <sstream>

#include "AppTestSupport.h"
#include "TestSupport.h"
#include "quillmere/Errors.h"
#include "quillmere/Flow.h"
#include "quillmere/ImageFiles.h"
#include "quillmere/Render.h"

using app_testing::ScratchFolder;
using namespace quill;

namespace {

// Writes a file through the library directly, with the attributes given, so that what is read
// is what the file really holds.
void WriteRaw(const std::string& path, int width, int height, int channels, OIIO::TypeDesc type,
              const std::vector<float>& values, const OIIO::ImageSpec* attributes = nullptr) {
  // The library picks the writer from the path's extension and gives null when it has none. An
  // ASSERT leaves this helper alone, not the test that called it, so the caller runs on after a
  // failure here.
  auto out = OIIO::ImageOutput::create(path);
  ASSERT_TRUE(out) << path;
  OIIO::ImageSpec spec(width, height, channels, type);
  // Copies the extra attributes alone, so a caller may pass an otherwise empty spec: its size and
  // channels are not looked at. The copy replaces the whole list, so it has to come before the
  // alpha attribute is added below.
  if (attributes) spec.extra_attribs = attributes->extra_attribs;
  if (channels == 4) spec.alpha_channel = 3;
  // Declares the colour as not multiplied by alpha. Without it the PNG writer would take the
  // values as premultiplied and divide them by alpha, and the file would not hold the numbers the
  // test gave.
  spec.attribute("oiio:UnassociatedAlpha", 1);
  ASSERT_TRUE(out->open(path, spec)) << out->geterror();
  // The library takes a bare pointer and reads width x height x channels floats from it, so values
  // must hold that many: 4 x 1 x 4 = 16 for the first file below. It converts them to the file's
  // own type on the way.
  ASSERT_TRUE(out->write_image(OIIO::TypeDesc::FLOAT, values.data())) << out->geterror();
  ASSERT_TRUE(out->close());
}

// The file's pixels as floats and its header, read by the library.
struct RawFile {
  OIIO::ImageSpec spec;
  // Row by row from the top, with the channels of a pixel side by side: channel c of pixel (x, y)
  // is at (y * width + x) * channels + c.
  std::vector<float> values;
};
// Returns a value, so it cannot use ASSERT, which needs a void function. A file that does not open
// is recorded as a failure and comes back with an empty header and no values.
RawFile ReadRaw(const std::string& path) {
  RawFile file;
  // As stored: the library would otherwise multiply a PNG's colour by its alpha.
  OIIO::ImageSpec config;
  config.attribute("oiio:UnassociatedAlpha", 1);
  auto in = OIIO::ImageInput::open(path, &config);
  if (!in) {
    ADD_FAILURE() << path << ": " << OIIO::geterror();
    return file;
  }
  // Copied, because spec() refers to the reader's own header and the reader is gone when this
  // function returns.
  file.spec = in->spec();
  file.values.resize(size_t(file.spec.image_pixels()) * size_t(file.spec.nchannels));
  // The arguments pick the first subimage, its full-size level and the channels from 0 to the end,
  // which -1 stands for. The vector must already have its final size, as the library writes
  // straight into its memory.
  EXPECT_TRUE(in->read_image(0, 0, 0, -1, OIIO::TypeDesc::FLOAT, file.values.data()));
  return file;
}

// Gets the plugins in place before the text is read. The JSON comes from memory, so "test.json" is
// just the name handed over with it.
Flow Parse(const std::string& json) {
  testing_support::Plugins();
  return ReadJsonFlow(json, "test.json");
}

struct Rendered {
  int code;
  std::string out, err;
};
// Renders within the test's own process and catches both streams as text, so a test can check the
// exit code and the warnings without starting the program.
Rendered RenderFlow(const std::string& json, const std::string& frames = "1", bool quiet = false) {
  Flow flow = Parse(json);
  RenderOptions options;
  options.frames = ParseFrameSet(frames, "test");
  options.quiet = quiet;
  std::ostringstream out, err;
  // Render takes a stop flag by reference. Nothing sets it here, so no test in this group ends a
  // render early.
  std::atomic<bool> stop{false};
  const int code = Render(flow, options, out, err, stop);
  return {code, out.str(), err.str()};
}

// Loader (with its inputs) -> Saver (with its inputs), optionally through Color changing red.
std::string LoadSave(const std::string& in, const std::string& loaderInputs, const std::string& out,
                     const std::string& saverInputs, bool tint = false) {
  // The extra inputs are pasted in right after the file name's closing quote, so a fragment that
  // is not empty must begin with a comma, as in , "colorspace": "sRGB". Paths go in as they are,
  // without JSON escaping, and so must hold no quote or backslash.
  std::string json = R"({"nodes": [{"name": "load", "tool": "Loader", "inputs": {"File": ")" + in +
                     "\"" + loaderInputs + "}},";
  std::string last = "load";
  if (tint) {
    // Switches off three of the four keys that RunUnchanged below sets to 0. The fourth,
    // 0x684364d2, keeps its default, so that CSRd has an effect on the picture.
    json += R"({"name": "tint", "tool": "Color", "inputs": {"Image": {"from": "load"},
               "0x68436ec7": 0, "0x68436cc2": 0, "0x68436cc1": 0, "CSRd": 0.5}},)";
    // The Saver reads from whichever node this names, which is how the tint is spliced in between:
    // load -> save becomes load -> tint -> save.
    last = "tint";
  }
  return json + R"({"name": "save", "tool": "Saver", "inputs": {"File": ")" + out + "\"" +
         saverInputs + R"(, "Image": {"from": ")" + last + R"("}}}]})";
}

// Turns a refusal into text that can be searched. An action that succeeds gives "(no error)",
// which tests compare with to show that settings were accepted. An exception of another type is
// not caught and fails the test.
std::string Message(const std::function<void()>& action) {
  try {
    action();
  } catch (const QuillError& e) {
    return e.what();
  }
  return "(no error)";
}

// Rounds to the nearest 16-bit code, halves away from zero: 0.5 gives 32767.5 and so 32768, and 1
// gives 65535. It does not clip, so the argument must lie in 0..1 to give a valid channel value.
int32_t Code(float unit) { return int32_t(std::lround(double(unit) * 65535.0)); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Values clipped on reading

TEST(ClippedValues, AReadCountsThePixelsOutsideTheRangeWithTheirExtremes) {
  ScratchFolder folder("clip-count");
  // Four RGBA pixels: in range; red 3.5; green -0.25 and blue 1.5; a NaN.
  WriteRaw(folder / "hot.exr", 4, 1, 4, OIIO::TypeDesc::FLOAT,
           {0.5f, 0.5f, 0.5f, 1.0f, 3.5f, 0.0f, 0.0f, 1.0f, 0.2f, -0.25f, 1.5f, 1.0f, NAN, 0.1f,
            0.1f, 1.0f});
  ReadInfo info;
  auto image = ReadImageFile(folder / "hot.exr", {}, &info);
  // Pixels are counted, not channels: the third pixel has two values outside the range and adds
  // one. The NaN pixel adds one here as well as to notANumber, which makes 3 of the 4.
  EXPECT_EQ(info.clipped.pixels, 3);
  EXPECT_EQ(info.clipped.notANumber, 1);
  // The extremes are those of the real numbers, with the NaN left out. Both 3.5 and -0.25 are
  // exact in binary, so they can be compared without a tolerance.
  EXPECT_DOUBLE_EQ(info.clipped.largest, 3.5);
  EXPECT_DOUBLE_EQ(info.clipped.smallest, -0.25);
  const std::string text = ClipText(info.clipped);
  EXPECT_NE(text.find("3 pixels"), std::string::npos) << text;
  EXPECT_NE(text.find("largest 3.5"), std::string::npos) << text;
  EXPECT_NE(text.find("smallest -0.25"), std::string::npos) << text;
  // The pixels themselves are clipped as before.
  Pixel p;
  image->GetPixel(1, 0, p);
  EXPECT_EQ(p.Red, 65535);
  image->GetPixel(2, 0, p);
  EXPECT_EQ(p.Green, 0);

  // Nothing outside: nothing to say; only values above 1: no smallest named.
  WriteRaw(folder / "calm.exr", 2, 1, 3, OIIO::TypeDesc::HALF, {0, 0.5f, 1, 1, 0.25f, 0});
  // The same info is passed again on purpose. A read must replace the counts of the file before,
  // not add to them, so the 3 pixels of hot.exr have to become 0.
  ReadImageFile(folder / "calm.exr", {}, &info);
  EXPECT_EQ(info.clipped.pixels, 0);
  EXPECT_EQ(ClipText(info.clipped), "");
  WriteRaw(folder / "bright.exr", 2, 1, 3, OIIO::TypeDesc::HALF, {2, 0.5f, 1, 1, 0.25f, 0});
  ReadImageFile(folder / "bright.exr", {}, &info);
  // The first pixel counts for its 2. The second holds 1, 0.25 and 0, and the ends of the range
  // belong to it, so it does not count.
  EXPECT_EQ(info.clipped.pixels, 1);
  EXPECT_EQ(ClipText(info.clipped).find("smallest"), std::string::npos);
}

TEST(ClippedValues, ARenderWarnsOncePerFileAndFrameUnlessQuiet) {
  ScratchFolder folder("clip-render");
  // Frame 1 gets one pixel outside the range and frame 2 gets two, the second with a -1. That way
  // each warning can be told by its count and extremes as well as by its file name.
  for (const char* frame : {"1", "2"})
    WriteRaw(folder / (std::string("hot.") + frame + ".exr"), 2, 1, 3, OIIO::TypeDesc::FLOAT,
             {2.0f, 0.5f, 0.5f, 0.5f, 0.5f, frame[0] == '1' ? 0.5f : -1.0f});
  // The # in both paths stands for the frame number, so frame 2 reads hot.2.exr and writes its own
  // picture.
  const std::string json = LoadSave(folder / "hot.#.exr", "", folder / "out.#.png", "");
  Rendered r = RenderFlow(json, "1-2");
  ASSERT_EQ(r.code, kExitOk) << r.err;
  std::vector<std::string> warnings;
  std::istringstream lines(r.err);
  // Keeps the lines that speak of clipping and passes over whatever else the render reports. Their
  // order is checked below too: frame 1 comes before frame 2.
  for (std::string line; std::getline(lines, line);)
    if (line.find("clipped") != std::string::npos) warnings.push_back(line);
  ASSERT_EQ(warnings.size(), 2u) << r.err;
  EXPECT_NE(warnings[0].find("node \"load\", frame 1"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[0].find("hot.1.exr"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[0].find("1 pixel had"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("hot.2.exr"), std::string::npos) << warnings[1];
  EXPECT_NE(warnings[1].find("2 pixels had"), std::string::npos) << warnings[1];
  EXPECT_NE(warnings[1].find("smallest -1"), std::string::npos) << warnings[1];

  r = RenderFlow(json, "1-2", /*quiet=*/true);
  ASSERT_EQ(r.code, kExitOk) << r.err;
  EXPECT_EQ(r.err.find("clipped"), std::string::npos) << r.err;

  // A still image read for many frames is read, and reported, once.
  WriteRaw(folder / "still.exr", 1, 1, 3, OIIO::TypeDesc::FLOAT, {5.0f, 0.0f, 0.0f});
  r = RenderFlow(LoadSave(folder / "still.exr", "", folder / "s.#.png", ""), "1-3");
  ASSERT_EQ(r.code, kExitOk) << r.err;
  // The first and the last place of the word being the same means it occurs at most once. Two
  // searches that find nothing are equal as well, so the next check is needed to show that the one
  // warning is there.
  EXPECT_EQ(r.err.find("clipped"), r.err.rfind("clipped")) << r.err;
  EXPECT_NE(r.err.find("largest 5"), std::string::npos) << r.err;
}

// ---------------------------------------------------------------------------------------------
// Colour spaces

TEST(ColorSpaces, TheLoaderConvertsAsTheLibraryDoes) {
  ScratchFolder folder("cs-load");
  std::vector<float> values;
  // Red rises, green falls and blue repeats a ramp of five steps, so swapped channels would show.
  // Alpha is 1 throughout, which keeps the two alpha conventions the same and leaves colour as the
  // one thing under test.
  for (int i = 0; i < 16; ++i)
    values.insert(values.end(), {i / 15.0f, 1.0f - i / 15.0f, (i % 5) / 4.0f, 1.0f});
  WriteRaw(folder / "srgb.png", 16, 1, 4, OIIO::TypeDesc::UINT16, values);
  ReadInfo info;
  auto image = ReadImageFile(folder / "srgb.png", {"sRGB", AlphaMode::AsIs}, &info);
  // The same pixels converted by the library itself.
  OIIO::ImageBuf source(folder / "srgb.png");
  OIIO::ImageBuf linear = OIIO::ImageBufAlgo::colorconvert(source, "sRGB", "linear", false);
  ASSERT_FALSE(linear.has_error()) << linear.geterror();
  for (int x = 0; x < 16; ++x) {
    float expected[4];
    linear.getpixel(x, 0, expected, 4);
    Pixel p;
    image->GetPixel(x, 0, p);
    EXPECT_EQ(p.Red, Code(expected[0])) << x;
    EXPECT_EQ(p.Green, Code(expected[1])) << x;
    EXPECT_EQ(p.Blue, Code(expected[2])) << x;
    EXPECT_EQ(p.Alpha, 65535) << x;
  }
  // Mid grey is darker in linear light: a conversion happened, in the right direction.
  Pixel mid;
  image->GetPixel(8, 0, mid);
  // 8/15 is code 34952, and in linear light it is about 0.246, near code 16100. That is well below
  // the bound of 24952, while an unconverted value, or one converted the wrong way and so made
  // brighter, would be above it.
  EXPECT_LT(mid.Red, Code(8 / 15.0f) - 10000);
  EXPECT_EQ(info.metadata.colorSpace, "linear");
}

TEST(ColorSpaces, TheSaverConvertsAndTagsTruthfully) {
  ScratchFolder folder("cs-save");
  auto image = testing_support::MakeNoise(9, 4, 3);
  OutputSettings settings;
  settings.format = "png";
  settings.colorspace = "sRGB";
  WriteImageFile(*image, folder / "out.png", settings);
  const RawFile written = ReadRaw(folder / "out.png");
  // The lookup below steps through the values four to a pixel, so the test has to stop here if the
  // file has another number of channels.
  ASSERT_EQ(written.spec.nchannels, 4);
  EXPECT_EQ(written.spec.get_string_attribute("oiio:ColorSpace"), "sRGB");
  for (int32_t y = 0; y < 4; ++y)
    for (int32_t x = 0; x < 9; ++x) {
      Pixel p;
      image->GetPixel(x, y, p);
      float pixel[4] = {p.Red / 65535.0f, p.Green / 65535.0f, p.Blue / 65535.0f,
                        p.Alpha / 65535.0f};
      // Works out the expected colour by converting this one pixel in place, from linear to sRGB.
      // The last argument, false, keeps alpha out of it: the colour is not divided by alpha before
      // the conversion.
      ASSERT_TRUE(OIIO::ImageBufAlgo::colorconvert(
          OIIO::span<float>(pixel, 4),
          OIIO::ColorConfig().createColorProcessor("linear", "sRGB").get(), false));
      const float* got = &written.values[size_t(y * 9 + x) * 4];
      for (int c = 0; c < 3; ++c)
        EXPECT_EQ(Code(got[c]), Code(pixel[c])) << x << "," << y << " channel " << c;
      // Compared with the image itself, not with the converted pixel: a colour conversion must
      // leave alpha as it was, to the exact code.
      EXPECT_EQ(Code(got[3]), p.Alpha);
    }

  // Unconverted linear values keep their tag in a PNG; the PNG's own default is left unsaid.
  WriteRaw(folder / "lin.exr", 2, 1, 3, OIIO::TypeDesc::HALF, {0.2f, 0.4f, 0.6f, 0.1f, 0.1f, 0});
  Rendered r = RenderFlow(LoadSave(folder / "lin.exr", "", folder / "lin.png", ""));
  ASSERT_EQ(r.code, kExitOk) << r.err;
  EXPECT_EQ(ReadRaw(folder / "lin.png").spec.get_string_attribute("oiio:ColorSpace"), "Linear");
  r = RenderFlow(
      LoadSave(folder / "lin.exr", "", folder / "conv.png", R"(, "colorspace": "sRGB")"));
  ASSERT_EQ(r.code, kExitOk) << r.err;
  EXPECT_EQ(ReadRaw(folder / "conv.png").spec.get_string_attribute("oiio:ColorSpace"), "sRGB");
  // Through the Loader and the Saver and back: linear -> sRGB -> linear within a code.
  r = RenderFlow(
      LoadSave(folder / "conv.png", R"(, "colorspace": "sRGB")", folder / "back.tif", ""));
  ASSERT_EQ(r.code, kExitOk) << r.err;
  auto original = ReadImageFile(folder / "lin.exr");
  auto back = ReadImageFile(folder / "back.tif");
  for (int32_t x = 0; x < 2; ++x) {
    Pixel a, b;
    original->GetPixel(x, 0, a);
    back->GetPixel(x, 0, b);
    // Both pictures start from the half floats of lin.exr, so rounding to half cancels out. What
    // is left is the rounding of two conversions and two files. An 8-bit file on the way, with
    // steps of 257 codes, would be far too coarse for a tolerance of 2.
    EXPECT_NEAR(a.Red, b.Red, 2) << x;
    EXPECT_NEAR(a.Green, b.Green, 2) << x;
    EXPECT_NEAR(a.Blue, b.Blue, 2) << x;
  }
}

TEST(ColorSpaces, UnknownNamesAreRefusedBeforeAnythingIsWritten) {
  ScratchFolder folder("cs-bad");
  WriteRaw(folder / "in.png", 1, 1, 3, OIIO::TypeDesc::UINT8, {0.5f, 0.5f, 0.5f});
  struct Case {
    const char* what;
    // Fragments for LoadSave. Each row puts the unknown name on one node and leaves the other as
    // it is, so the node named in the message shows which side was checked.
    std::string loader, saver;
  } cases[] = {
      {"Loader", R"(, "colorspace": "Nonesuch")", ""},
      {"Saver", "", R"(, "colorspace": "Nonesuch")"},
  };
  for (const Case& c : cases) {
    const Rendered r =
        RenderFlow(LoadSave(folder / "in.png", c.loader, folder / "out.png", c.saver));
    EXPECT_EQ(r.code, kExitBadInput) << c.what;
    EXPECT_NE(r.err.find("unknown colour space \"Nonesuch\""), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("sRGB"), std::string::npos) << "the known names are listed: " << r.err;
    EXPECT_NE(r.err.find(c.what[0] == 'L' ? "node \"load\"" : "node \"save\""), std::string::npos)
        << r.err;
    // A refusal that came after the output had been opened would leave out.png behind. The folder
    // is shared by both rows, so such a file would fail the next row as well.
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"in.png"}) << c.what;
  }
}

// ---------------------------------------------------------------------------------------------
// Alpha

TEST(Alpha, SoftAlphaIsConvertedBetweenTheConventions) {
  ScratchFolder folder("alpha");
  // A straight PNG: colour 40000, 20000, 65535 over alpha 30000; and a transparent pixel.
  const float a = 30000 / 65535.0f;
  // The second pixel has colour under an alpha of 0. Multiplying turns that colour into 0 for
  // good, which is why later checks of a round trip look at the first pixel.
  WriteRaw(folder / "straight.png", 2, 1, 4, OIIO::TypeDesc::UINT16,
           {40000 / 65535.0f, 20000 / 65535.0f, 1.0f, a, 0.5f, 0.25f, 0.125f, 0.0f});
  auto asIs = ReadImageFile(folder / "straight.png");
  auto premultiplied = ReadImageFile(folder / "straight.png", {"", AlphaMode::Premultiplied});
  auto straight = ReadImageFile(folder / "straight.png", {"", AlphaMode::Straight});
  Pixel p;
  premultiplied->GetPixel(0, 0, p);
  EXPECT_EQ(p.Red, 18311);  // 40000 x 30000 / 65535 = 18310.8
  // 20000 x 30000 / 65535 = 9155.4. Blue is at full scale, so it becomes the alpha value itself.
  EXPECT_EQ(p.Green, 9155);
  EXPECT_EQ(p.Blue, 30000);
  EXPECT_EQ(p.Alpha, 30000);
  premultiplied->GetPixel(1, 0, p);
  EXPECT_EQ(p.Red, 0);
  EXPECT_EQ(testing_support::FirstDifference(*straight, *asIs), "")
      << "a straight file read as straight is unchanged";

  // EXR stores premultiplied colour: read as straight it is divided, as-is it is not.
  WriteRaw(folder / "premult.exr", 1, 1, 4, OIIO::TypeDesc::FLOAT, {0.15f, 0.3f, 0.45f, 0.5f});
  auto divided = ReadImageFile(folder / "premult.exr", {"", AlphaMode::Straight});
  divided->GetPixel(0, 0, p);
  // 0.15 / 0.5 = 0.3, and likewise 0.6 and 0.9 for the other two. Alpha itself is not changed by
  // the division.
  EXPECT_EQ(p.Red, Code(0.3f));
  EXPECT_EQ(p.Green, Code(0.6f));
  EXPECT_EQ(p.Blue, Code(0.9f));
  EXPECT_EQ(p.Alpha, Code(0.5f));
  ReadImageFile(folder / "premult.exr")->GetPixel(0, 0, p);
  EXPECT_EQ(p.Red, UnitToChannel(0.15f));

  // A straight image written as EXR is multiplied on the way, and read back as straight it is
  // the same picture (32-bit float holds every code exactly).
  OutputSettings exr;
  exr.format = "openexr";
  exr.bits = 32;
  // The setting says how the image in memory is to be understood, not what the file should hold.
  // Straight here makes the EXR writer multiply, and Premultiplied for the PNG further down makes
  // that one divide.
  exr.alpha = AlphaMode::Straight;
  WriteImageFile(*asIs, folder / "out.exr", exr);
  const RawFile raw = ReadRaw(folder / "out.exr");
  // 40000 / 65535 x 30000 / 65535 is about 0.2794. Value 7 in the next check is the alpha of the
  // second pixel, whose four values start at index 4.
  EXPECT_NEAR(raw.values[0], 40000 / 65535.0 * a, 1e-6);
  EXPECT_EQ(raw.values[7], 0.0f);
  auto roundTrip = ReadImageFile(folder / "out.exr", {"", AlphaMode::Straight});
  roundTrip->GetPixel(0, 0, p);
  EXPECT_EQ(p.Red, 40000);
  EXPECT_EQ(p.Green, 20000);
  EXPECT_EQ(p.Blue, 65535);
  EXPECT_EQ(p.Alpha, 30000);

  // A premultiplied image written as PNG is divided; as-is it is written as it is.
  OutputSettings png;
  png.format = "png";
  png.alpha = AlphaMode::Premultiplied;
  WriteImageFile(*premultiplied, folder / "out.png", png);
  auto unpremultiplied = ReadImageFile(folder / "out.png");
  unpremultiplied->GetPixel(0, 0, p);
  // The premultiplied image was already rounded to whole codes, and dividing by 0.458 magnifies
  // that loss: green comes back as 9155 x 65535 / 30000 = 19999.1. An error of half a code grows
  // to about 1.1, hence the tolerance. Blue equals alpha, so its quotient is exactly 1.
  EXPECT_NEAR(p.Red, 40000, 2);
  EXPECT_NEAR(p.Green, 20000, 2);
  EXPECT_EQ(p.Blue, 65535);
  // With no alpha convention named, the numbers go to the file untouched, and reading them as they
  // are must give back every code, the transparent pixel included.
  WriteImageFile(*premultiplied, folder / "kept.png", {"png", 16});
  EXPECT_EQ(testing_support::FirstDifference(*ReadImageFile(folder / "kept.png"), *premultiplied),
            "");

  EXPECT_NE(Message([] {
              ParseAlphaMode("multiplied", "input \"alpha\"");
            }).find("input \"alpha\": alpha \"multiplied\" is not straight"),
            std::string::npos);
  const Rendered r =
      RenderFlow(LoadSave(folder / "straight.png", R"(, "alpha": "both")", folder / "x.png", ""));
  EXPECT_EQ(r.code, kExitBadInput);
  EXPECT_NE(r.err.find("node \"load\""), std::string::npos) << r.err;
}

// ---------------------------------------------------------------------------------------------
// Metadata

TEST(Metadata, WhatALoaderReadTravelsThroughToolsToTheSaver) {
  ScratchFolder folder("metadata");
  // A JPEG with an ICC profile and EXIF, and an EXR with chromaticities and a timecode.
  std::vector<uint8_t> profile(200);
  // Steps of 7 do not repeat a byte within 256 entries, so all 200 bytes differ, and a profile
  // that was cut short, shifted or reordered on its way would not compare equal.
  for (size_t i = 0; i < profile.size(); ++i) profile[i] = uint8_t(i * 7 + 3);
  OIIO::ImageSpec jpegAttributes;
  jpegAttributes.attribute("ICCProfile", OIIO::TypeDesc(OIIO::TypeDesc::UINT8, int(profile.size())),
                           profile.data());
  jpegAttributes.attribute("ExposureTime", 0.004f);
  WriteRaw(folder / "in.jpg", 4, 2, 3, OIIO::TypeDesc::UINT8, std::vector<float>(24, 0.5f),
           &jpegAttributes);
  const float chromaticities[8] = {0.708f, 0.292f, 0.17f, 0.797f, 0.131f, 0.046f, 0.3127f, 0.329f};
  OIIO::ImageSpec exrAttributes;
  exrAttributes.attribute("chromaticities", OIIO::TypeDesc(OIIO::TypeDesc::FLOAT, 8),
                          chromaticities);
  WriteRaw(folder / "in.exr", 4, 2, 4, OIIO::TypeDesc::HALF, std::vector<float>(32, 0.5f),
           &exrAttributes);

  // The last argument puts the Color tool in between, so the metadata has to pass through a tool
  // that changes pixels, not just from a Loader straight to a Saver.
  Rendered r = RenderFlow(LoadSave(folder / "in.jpg", "", folder / "out.jpg", "", true));
  ASSERT_EQ(r.code, kExitOk) << r.err;
  r = RenderFlow(LoadSave(folder / "in.jpg", "", folder / "out.tif", "", true));
  ASSERT_EQ(r.code, kExitOk) << r.err;
  r = RenderFlow(LoadSave(folder / "in.exr", "", folder / "out.exr", "", true));
  ASSERT_EQ(r.code, kExitOk) << r.err;
  for (const char* name : {"out.jpg", "out.tif"}) {
    const RawFile out = ReadRaw(folder / name);
    const OIIO::ParamValue* icc = out.spec.find_attribute("ICCProfile");
    ASSERT_TRUE(icc) << name;
    const auto* bytes = static_cast<const uint8_t*>(icc->data());
    // The attribute is one array value, so its type's size is the length of the whole profile in
    // bytes, 200 here.
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + icc->type().size()), profile) << name;
  }
  // EXIF where the format takes it (the TIFF writer cannot write it to memory).
  EXPECT_FLOAT_EQ(ReadRaw(folder / "out.jpg").spec.get_float_attribute("ExposureTime"), 0.004f);
  const RawFile exr = ReadRaw(folder / "out.exr");
  const OIIO::ParamValue* written = exr.spec.find_attribute("chromaticities");
  ASSERT_TRUE(written);
  // Has to stop the test on a mismatch, since the loop below reads the data as eight floats.
  ASSERT_EQ(written->type(), OIIO::TypeDesc(OIIO::TypeDesc::FLOAT, 8));
  for (int i = 0; i < 8; ++i)
    EXPECT_FLOAT_EQ(static_cast<const float*>(written->data())[i], chromaticities[i]) << i;

  // A grey file's profile stays with a grey picture, and is left out of one a tool made colour.
  WriteRaw(folder / "grey.jpg", 4, 2, 1, OIIO::TypeDesc::UINT8, std::vector<float>(8, 0.5f),
           &jpegAttributes);
  r = RenderFlow(LoadSave(folder / "grey.jpg", "", folder / "grey-out.jpg", ""));
  ASSERT_EQ(r.code, kExitOk) << r.err;
  r = RenderFlow(LoadSave(folder / "grey.jpg", "", folder / "tinted.jpg", "", true));
  ASSERT_EQ(r.code, kExitOk) << r.err;
  const RawFile greyOut = ReadRaw(folder / "grey-out.jpg");
  EXPECT_EQ(greyOut.spec.nchannels, 1);
  EXPECT_TRUE(greyOut.spec.find_attribute("ICCProfile"));
  const RawFile tinted = ReadRaw(folder / "tinted.jpg");
  EXPECT_EQ(tinted.spec.nchannels, 3);
  // A grey profile describes a single channel and would be wrong for three. The exposure time says
  // nothing about channels, so it stays.
  EXPECT_FALSE(tinted.spec.find_attribute("ICCProfile"));
  EXPECT_FLOAT_EQ(tinted.spec.get_float_attribute("ExposureTime"), 0.004f);

  // A source tool makes a new picture: none of it.
  r = RenderFlow(R"({"nodes": [{"name": "p", "tool": "Pattern", "size": [4, 2]},
      {"name": "s", "tool": "Saver", "inputs": {"File": ")" +
                 folder / "pattern.tif" + R"(", "Image": {"from": "p"}}}]})");
  ASSERT_EQ(r.code, kExitOk) << r.err;
  const RawFile pattern = ReadRaw(folder / "pattern.tif");
  EXPECT_FALSE(pattern.spec.find_attribute("ICCProfile"));
  EXPECT_FALSE(pattern.spec.find_attribute("ExposureTime"));
}

// ---------------------------------------------------------------------------------------------
// Bit depths and formats

TEST(OutputDepths, ADepthTheFormatCannotHoldIsRefusedWithTheDepthsItCan) {
  struct Case {
    const char* path;
    const char* format;
    int bits;
    const char* message;
  } cases[] = {
      {"a.png", "", 32, "PNG files hold 8 or 16 bits per channel, not 32"},
      {"a.dpx", "", 32, "DPX files hold 8, 10 or 16 bits per channel, not 32"},
      {"a.jpg", "", 16, "JPEG files hold 8 bits per channel, not 16"},
      {"a.bmp", "", 16, "BMP files hold 8 bits per channel, not 16"},
      {"a.tga", "", 16, "TGA files hold 8 bits per channel, not 16"},
      {"a.exr", "", 8, "EXR files hold 16 or 32 bits per channel, not 8"},
      {"a.tif", "", 10, "TIFF files hold 8, 16 or 32 bits per channel, not 10"},
      {"a.png", "exr", 0, "the format \"exr\" contradicts the file's extension \".png\""},
      {"a.tif", "jpeg", 8, "contradicts the file's extension \".tif\""},
  };
  for (const Case& c : cases) {
    // The error may come from choosing the format or from checking the depth, so both calls run
    // inside the action. The last two rows are about a format that disagrees with the extension,
    // whatever the depth.
    const std::string message = Message([&] {
      OutputSettings settings;
      settings.format = OutputFormatFor(c.path, c.format);
      settings.bits = c.bits;
      CheckOutputSettings(c.path, settings);
    });
    // The table holds the part of the message that matters, and the path is looked for separately,
    // so the wording around them is free to change.
    EXPECT_NE(message.find(c.message), std::string::npos) << c.path << ": " << message;
    EXPECT_NE(message.find(c.path), std::string::npos) << message;
  }
  // What the formats hold is taken, the same format by another name too.
  EXPECT_EQ(OutputFormatFor("a.tif", "tiff"), "tiff");
  // Other spellings end up as one name: "jpg" gives "jpeg", and it does not contradict the
  // extension .jpeg.
  EXPECT_EQ(OutputFormatFor("a.jpeg", "jpg"), "jpeg");
  for (const auto& [path, bits] : std::vector<std::pair<std::string, int>>{
           {"a.png", 8}, {"a.png", 16}, {"a.dpx", 10}, {"a.exr", 32}, {"a.tif", 32}})
    EXPECT_EQ(Message([&] {
                CheckOutputSettings(path, {OutputFormatFor(path, ""), bits});
              }),
              "(no error)")
        << path << " " << bits;
}

TEST(OutputDepths, DpxIsWrittenAtTenBits) {
  ScratchFolder folder("dpx10");
  auto image = testing_support::MakeNoise(8, 3, 4);
  WriteImageFile(*image, folder / "ten.dpx", {"dpx", 10});
  const RawFile raw = ReadRaw(folder / "ten.dpx");
  EXPECT_EQ(raw.spec.get_int_attribute("oiio:BitsPerSample"), 10);
  auto back = ReadImageFile(folder / "ten.dpx");
  for (int32_t x = 0; x < 8; ++x) {
    Pixel a, b;
    image->GetPixel(x, 1, a);
    back->GetPixel(x, 1, b);
    // A step of ten bits is 65535 / 1023, about 64 codes, and rounding is off by at most half of
    // it. In whole numbers the bound is 64 / 2 + 1 = 33.
    EXPECT_NEAR(a.Red, b.Red, 65535 / 1023 / 2 + 1) << x;
  }
  WriteImageFile(*image, folder / "sixteen.dpx", {"dpx", 16});
  // The header could claim ten bits while the samples take up sixteen. The smaller file shows that
  // they really are stored more tightly.
  EXPECT_LT(app_testing::ReadFile(folder / "ten.dpx").size(),
            app_testing::ReadFile(folder / "sixteen.dpx").size());
}

// ---------------------------------------------------------------------------------------------
// Grey and RGB sources

TEST(Channels, GreyAndRgbSourcesStaySoWhileAlphaIsOpaque) {
  ScratchFolder folder("channels");
  WriteRaw(folder / "grey.png", 3, 2, 1, OIIO::TypeDesc::UINT16, {0, 0.2f, 0.4f, 0.6f, 0.8f, 1});
  WriteRaw(folder / "rgb.tif", 2, 1, 3, OIIO::TypeDesc::UINT16, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0});
  WriteRaw(folder / "rgba.png", 1, 1, 4, OIIO::TypeDesc::UINT16, {0.1f, 0.2f, 0.3f, 1.0f});
  struct Case {
    std::string in, loader, out, saver;
    bool tint;
    int channels;
  } cases[] = {
      {"grey.png", "", "g.png", "", false, 1},
      {"grey.png", "", "g4.png", R"(, "channels": 4)", false, 4},
      {"grey.png", "", "gt.png", "", true, 3},  // red changed: no longer grey
      {"grey.png", "", "g.jpg", "", false, 1},
      {"rgb.tif", "", "c.tif", "", false, 3},
      {"rgb.tif", "", "c.exr", "", true, 3},
      {"rgba.png", "", "a.png", "", false, 4},  // an alpha channel is kept, opaque or not
  };
  for (const Case& c : cases) {
    const Rendered r =
        RenderFlow(LoadSave(folder / c.in, c.loader, folder / c.out, c.saver, c.tint));
    ASSERT_EQ(r.code, kExitOk) << c.out << ": " << r.err;
    EXPECT_EQ(ReadRaw(folder / c.out).spec.nchannels, c.channels) << c.out;
  }
  // The values survive: the grey file read back is the grey file.
  EXPECT_EQ(testing_support::FirstDifference(*ReadImageFile(folder / "g.png"),
                                             *ReadImageFile(folder / "grey.png")),
            "");
  // A picture with no source file (a pattern, here at half alpha) is written RGBA.
  const Rendered r = RenderFlow(R"({"nodes": [{"name": "p", "tool": "Pattern", "size": [2, 2],
      "inputs": {"Pattern": 3, "PaAl": 0.5}},
      {"name": "s", "tool": "Saver", "inputs": {"File": ")" +
                                folder / "p.png" + R"(", "Image": {"from": "p"}}}]})");
  ASSERT_EQ(r.code, kExitOk) << r.err;
  EXPECT_EQ(ReadRaw(folder / "p.png").spec.nchannels, 4);
  // Asking for 3 is refused, although a file can end up with three channels when the count is left
  // to the program, as gt.png does above.
  EXPECT_NE(Message([] {
              OutputSettings three("png");
              three.channels = 3;
              CheckOutputSettings("a.png", three);
            }).find("channels 3 is not 0"),
            std::string::npos);
}

// ---------------------------------------------------------------------------------------------
// The command line

namespace {

app_testing::ProgramRun Quillmere(const std::vector<std::string>& args, const ScratchFolder& folder,
                                  const std::vector<std::string>& environment = {}) {
  // The program runs with the scratch folder as its working directory, so the tests below can give
  // plain file names. Entries of environment have the form NAME=value.
  return app_testing::RunProgram(QUILLMERE_PROGRAM, args, folder.Path().string(), environment);
}

// Color with every channel switched off: the picture as it came.
std::vector<std::string> RunUnchanged(const std::string& in, const std::vector<std::string>& more) {
  // The further options go after these, so a caller adds the output and its settings without
  // repeating the switches. With nothing changed, a grey picture stays grey and values can be
  // compared with the source.
  std::vector<std::string> args = {
      "run",   "Color",        in,      "--set",       "0x684364d2=0", "--set", "0x68436ec7=0",
      "--set", "0x68436cc2=0", "--set", "0x68436cc1=0"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

}  // namespace

TEST(CommandLine, RunWarnsOfClippedValuesUnlessQuiet) {
  ScratchFolder folder("cli-clip");
  WriteRaw(folder / "hot.exr", 2, 1, 3, OIIO::TypeDesc::FLOAT, {2, 0.5f, 0.5f, 0.5f, -1, 0.5f});
  auto r = Quillmere({"run", "Color", "hot.exr", "-o", "out.png"}, folder);
  ASSERT_EQ(r.code, 0) << r.err;
  // The two pixels are out of range at opposite ends, which gives both extremes in one message.
  // The run command reports its input as node "image 1" at frame 0, while render below reports the
  // flow's own node name and frame 1.
  EXPECT_NE(r.err.find("warning: node \"image 1\", frame 0: image file \"hot.exr\": 2 pixels had "
                       "values outside 0..1 and were clipped (largest 2, smallest -1)"),
            std::string::npos)
      << r.err;
  r = Quillmere({"run", "Color", "hot.exr", "-o", "quiet.png", "--quiet"}, folder);
  ASSERT_EQ(r.code, 0) << r.err;
  // Stricter than the check for render below: a quiet run that succeeds must print nothing at all
  // to the error stream.
  EXPECT_EQ(r.err, "");
  // render takes it too, and so do the commands that pass render's options on.
  app_testing::WriteFile(folder / "f.json", LoadSave("hot.exr", "", "r.png", ""));
  r = Quillmere({"render", "f.json"}, folder);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.err.find("f.json: node \"load\", frame 1: image file \"hot.exr\": 2 pixels"),
            std::string::npos)
      << r.err;
  r = Quillmere({"render", "f.json", "--quiet"}, folder);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err.find("clipped"), std::string::npos) << r.err;
}

TEST(CommandLine, RunRefusesSettingsBeforeWritingAnything) {
  ScratchFolder folder("cli-refuse");
  WriteRaw(folder / "in.png", 2, 1, 3, OIIO::TypeDesc::UINT8, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f});
  // Options added to a plain run, variables for its environment, and a part of the message
  // expected. The row with OCIO asks for sRGB, a name that is otherwise known, so the refusal can
  // only be due to the configuration.
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> environment;
    std::string message;
  } cases[] = {
      {{"-o", "out.png", "--bits", "32"}, {}, "\"out.png\": PNG files hold 8 or 16 bits"},
      {{"-o", "out.dpx", "--bits", "32"}, {}, "DPX files hold 8, 10 or 16 bits per channel"},
      {{"-o", "out.jpg", "--bits", "16"}, {}, "JPEG files hold 8 bits per channel, not 16"},
      {{"-o", "out.png", "--format", "exr"}, {}, "contradicts the file's extension \".png\""},
      {{"-o", "out.png", "--out-colorspace", "Nonesuch"}, {}, "unknown colour space \"Nonesuch\""},
      {{"-o", "out.png", "--in-colorspace", "Nonesuch"},
       {},
       "--in-colorspace: unknown colour space \"Nonesuch\""},
      {{"-o", "out.png", "--in-colorspace", "sRGB"},
       {"OCIO=/nonexistent/config.ocio"},
       "the colour configuration \"/nonexistent/config.ocio\" named by $OCIO cannot be read"},
      {{"-o", "out.png", "--channels", "3"}, {}, "channels 3 is not 0"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"run", "Color", "in.png"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto r = Quillmere(args, folder, c.environment);
    EXPECT_EQ(r.code, kExitBadInput) << c.message << "\n" << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // No row may leave a file behind, even a partial one. Since all rows share the folder, in.png
    // has to be the sole entry after each of them.
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"in.png"}) << c.message;
  }
}

TEST(CommandLine, RunWritesTheDepthFormatChannelsAndColourSpaceAskedFor) {
  ScratchFolder folder("cli-write");
  WriteRaw(folder / "grey.png", 3, 1, 1, OIIO::TypeDesc::UINT16, {0.1f, 0.5f, 0.9f});
  struct Case {
    std::vector<std::string> args;
    std::string file;
    int channels;
    // The type the library hands out and the depth in the file are separate things: ten-bit DPX
    // samples are delivered as UINT16. That is why the table has both.
    OIIO::TypeDesc type;
    int bits;
  } cases[] = {
      {{"-o", "g.png"}, "g.png", 1, OIIO::TypeDesc::UINT16, 16},
      {{"-o", "g4.png", "--channels", "4"}, "g4.png", 4, OIIO::TypeDesc::UINT16, 16},
      {{"-o", "g8.tif", "--bits", "8"}, "g8.tif", 1, OIIO::TypeDesc::UINT8, 8},
      {{"-o", "g.exr", "--bits", "32", "--format", "exr"}, "g.exr", 1, OIIO::TypeDesc::FLOAT, 32},
      {{"-o", "g10.dpx", "--bits", "10"}, "g10.dpx", 1, OIIO::TypeDesc::UINT16, 10},
  };
  for (const Case& c : cases) {
    const auto r = Quillmere(RunUnchanged("grey.png", c.args), folder);
    ASSERT_EQ(r.code, 0) << c.file << ": " << r.err;
    const RawFile raw = ReadRaw(folder / c.file);
    EXPECT_EQ(raw.spec.nchannels, c.channels) << c.file;
    EXPECT_EQ(raw.spec.format, c.type) << c.file;
    // Where the reader gives no depth of its own, the size of the sample type is used: 2 bytes
    // make 16 bits, 4 bytes make 32.
    EXPECT_EQ(raw.spec.get_int_attribute("oiio:BitsPerSample", int(raw.spec.format.size()) * 8),
              c.bits)
        << c.file;
  }
  // In and out through sRGB: the picture comes back within the library's precision (its
  // transfer curves are fast approximations, good to about 1e-4).
  auto r = Quillmere(
      RunUnchanged("grey.png", {"-o", "lin.exr", "--in-colorspace", "sRGB", "--bits", "32"}),
      folder);
  ASSERT_EQ(r.code, 0) << r.err;
  r = Quillmere(RunUnchanged("lin.exr", {"-o", "back.png", "--out-colorspace", "sRGB"}), folder);
  ASSERT_EQ(r.code, 0) << r.err;
  const RawFile linear = ReadRaw(folder / "lin.exr");
  // The picture is grey with one channel, so value 1 is the middle pixel. Its 0.5 in sRGB is about
  // 0.214 in linear light.
  EXPECT_LT(linear.values[1], 0.25f) << "mid grey is darker in linear light";
  auto back = ReadImageFile(folder / "back.png");
  auto grey = ReadImageFile(folder / "grey.png");
  for (int32_t x = 0; x < 3; ++x) {
    Pixel a, b;
    back->GetPixel(x, 0, a);
    grey->GetPixel(x, 0, b);
    // 12 codes are about 1.8e-4 of the range, room for the error of two conversions, in and out.
    // Red and blue must still agree exactly, as both went through the same steps from the same
    // grey value.
    EXPECT_NEAR(a.Red, b.Red, 12) << x;
    EXPECT_EQ(a.Red, a.Blue) << x;
  }
}
