// The direct EXR codec against the image module: every file it reads gives the image module's
// pixels and ReadInfo, every file it writes reads back as the image module's own file does, and
// whatever it cannot give exactly is declined.
#include <OpenEXR/ImfChannelList.h>
#include <OpenEXR/ImfFrameBuffer.h>
#include <OpenEXR/ImfHeader.h>
#include <OpenEXR/ImfIntAttribute.h>
#include <OpenEXR/ImfMultiPartOutputFile.h>
#include <OpenEXR/ImfOutputFile.h>
#include <OpenEXR/ImfOutputPart.h>
#include <OpenEXR/ImfPartType.h>
#include <OpenEXR/ImfStandardAttributes.h>
#include <OpenEXR/ImfStringAttribute.h>
#include <OpenEXR/ImfTiledOutputFile.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>

#include "AppTestSupport.h"
#include "Codecs.h"
#include "TestSupport.h"
#include "hostkit/Threads.h"
#include "quillmere/ImageFiles.h"

using app_testing::ScratchFolder;
using namespace quill;

namespace {

constexpr int kBlueAt = 0, kGreenAt = 1, kRedAt = 2, kAlphaAt = 3;

class ExrCodec : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The reference is the image module's own reading and writing.
    SetDirectCodecs(false);
    const int threads = hostkit::ThreadCountFromEnvironment();
    SetImageLibraryThreads(threads);
    codecs::SetExrThreads(threads);
  }
};

std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  ASSERT_TRUE(out.good()) << path;
}

// Every channel of every pixel, the aspect and the size.
void ExpectSameImage(const Image& got, const Image& want, const std::string& what) {
  ASSERT_EQ(got.Width(), want.Width()) << what;
  ASSERT_EQ(got.Height(), want.Height()) << what;
  EXPECT_EQ(got.XAspect, want.XAspect) << what;
  EXPECT_EQ(got.YAspect, want.YAspect) << what;
  int64_t differing = 0;
  std::string first;
  for (int32_t y = 0; y < want.Height(); ++y) {
    const uint16_t* g = got.Row(y);
    const uint16_t* w = want.Row(y);
    for (int32_t x = 0; x < want.Width() * Image::PixelStep(); ++x)
      if (g[x] != w[x] && differing++ == 0)
        first = "pixel " + std::to_string(x / 4) + "," + std::to_string(y) + " channel " +
                std::to_string(x % 4) + ": " + std::to_string(g[x]) + " vs " + std::to_string(w[x]);
  }
  EXPECT_EQ(differing, 0) << what << ": first " << first;
}

void ExpectSameInfo(const ReadInfo& got, const ReadInfo& want, const std::string& what) {
  EXPECT_EQ(got.metadata, want.metadata)
      << what << ": colour space \"" << got.metadata.colorSpace << "\" vs \""
      << want.metadata.colorSpace << "\", " << got.metadata.colourChannels << " vs "
      << want.metadata.colourChannels << " colour channels";
  EXPECT_EQ(got.clipped.pixels, want.clipped.pixels) << what;
  EXPECT_EQ(got.clipped.notANumber, want.clipped.notANumber) << what;
  // Compared as text too, where a zero's sign would show.
  EXPECT_EQ(ClipText(got.clipped), ClipText(want.clipped)) << what;
  EXPECT_EQ(got.clipped.largest, want.clipped.largest) << what;
  EXPECT_EQ(got.clipped.smallest, want.clipped.smallest) << what;
}

// Reads `path` through the codec and the image module and expects the same; the codec must
// take the file.
void ExpectReadsAsModule(const std::string& path, const std::string& what) {
  ReadInfo want, got;
  auto reference = ReadImageFile(path, {}, &want);
  auto image = codecs::ReadExr(path, {}, &got);
  ASSERT_TRUE(image) << what << ": declined";
  // The header check takes what the reader takes, so the checks of a render stay in the codec
  // module too.
  EXPECT_TRUE(codecs::CheckExr(path)) << what;
  ExpectSameImage(*image, *reference, what);
  ExpectSameInfo(got, want, what);
}

// Synthetic pictures, each channel a different function of the position so that a swapped or
// shifted channel shows.
using Fill = std::function<void(int32_t x, int32_t y, uint16_t* pixel)>;

std::unique_ptr<Image> MakeImage(int32_t width, int32_t height, const Fill& fill,
                                 double xAspect = 1.0) {
  auto image = std::make_unique<Image>(width, height, xAspect, 1.0);
  for (int32_t y = 0; y < height; ++y) {
    uint16_t* p = image->Row(y);
    for (int32_t x = 0; x < width; ++x, p += Image::PixelStep()) fill(x, y, p);
  }
  return image;
}

// Soft alpha over colour: every channel value, edges included, across the picture.
void SoftAlpha(int32_t x, int32_t y, uint16_t* p) {
  const uint32_t i = uint32_t(y) * 977u + uint32_t(x) * 131u;
  p[kRedAt] = uint16_t(i * 7919u);
  p[kGreenAt] = uint16_t(i * 104729u + 3u);
  p[kBlueAt] = uint16_t(65535u - uint16_t(i * 31u));
  p[kAlphaAt] = uint16_t(i * 257u + uint32_t(y));
}

// Only the channel edges: 0, 1, 65534, 65535 and the middle codes.
void Edges(int32_t x, int32_t y, uint16_t* p) {
  static const uint16_t values[] = {0, 1, 2, 32767, 32768, 65533, 65534, 65535};
  p[kRedAt] = values[size_t(x) % 8];
  p[kGreenAt] = values[size_t(x + y) % 8];
  p[kBlueAt] = values[size_t(x * 3 + y) % 8];
  p[kAlphaAt] = values[size_t(y) % 8];
}

void Opaque(int32_t x, int32_t y, uint16_t* p) {
  SoftAlpha(x, y, p);
  p[kAlphaAt] = 65535;
}

void GreyOpaque(int32_t x, int32_t y, uint16_t* p) {
  const uint16_t v = uint16_t(uint32_t(x) * 4099u + uint32_t(y) * 65521u);
  p[kRedAt] = p[kGreenAt] = p[kBlueAt] = v;
  p[kAlphaAt] = 65535;
}

// An EXR file made with the library directly: `channels` named, each value from `value`
// (channel index, x, y), of one type.
struct RawFile {
  std::vector<std::string> channels = {"R", "G", "B", "A"};
  Imf::PixelType type = Imf::HALF;
  Imf::Compression compression = Imf::ZIP_COMPRESSION;
  int width = 7, height = 5;
  bool tiled = false;
  std::function<float(int c, int x, int y)> value;
  // The values of an unsigned file.
  std::function<uint32_t(int c, int x, int y)> word;
  std::function<void(Imf::Header&)> header;
};

void WriteRawExr(const std::string& path, const RawFile& raw) {
  Imf::Header header(raw.width, raw.height);
  header.compression() = raw.compression;
  if (raw.header) raw.header(header);
  // The pixels fill the data window, which a header may have moved or resized.
  const Imath::Box2i window = header.dataWindow();
  const int width = window.max.x - window.min.x + 1, height = window.max.y - window.min.y + 1;
  const size_t n = raw.channels.size();
  std::vector<float> floats(size_t(width) * size_t(height) * n);
  std::vector<half> halves(floats.size());
  std::vector<uint32_t> words(floats.size());
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (size_t c = 0; c < n; ++c) {
        const size_t at = (size_t(y) * size_t(width) + size_t(x)) * n + c;
        if (raw.type == Imf::UINT) {
          words[at] = raw.word(int(c), x, y);
        } else {
          floats[at] = raw.value(int(c), x, y);
          halves[at] = half(floats[at]);
        }
      }
  char* base = raw.type == Imf::FLOAT  ? reinterpret_cast<char*>(floats.data())
               : raw.type == Imf::HALF ? reinterpret_cast<char*>(halves.data())
                                       : reinterpret_cast<char*>(words.data());
  const size_t size = raw.type == Imf::HALF ? sizeof(half) : sizeof(float);
  Imf::FrameBuffer frame;
  for (size_t c = 0; c < n; ++c) {
    header.channels().insert(raw.channels[c], Imf::Channel(raw.type));
    frame.insert(raw.channels[c], Imf::Slice::Make(raw.type, base + c * size, window, size * n,
                                                   size * n * size_t(width)));
  }
  if (raw.tiled) {
    header.setTileDescription(Imf::TileDescription(4, 3, Imf::ONE_LEVEL));
    Imf::TiledOutputFile out(path.c_str(), header);
    out.setFrameBuffer(frame);
    out.writeTiles(0, out.numXTiles() - 1, 0, out.numYTiles() - 1);
  } else {
    Imf::OutputFile out(path.c_str(), header);
    out.setFrameBuffer(frame);
    out.writePixels(height);
  }
}

// Values a float file may hold that a 16-bit image cannot: above 1, below 0, NaN, infinite,
// tiny and negative zero, among ordinary ones.
float Awkward(int c, int x, int y) {
  static const float values[] = {0.25f,
                                 1.5f,
                                 -0.25f,
                                 std::numeric_limits<float>::quiet_NaN(),
                                 std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity(),
                                 1.0f,
                                 0.0f,
                                 -0.0f,
                                 65504.0f,
                                 1e-7f,
                                 0.99999f,
                                 1.0000001f,
                                 0.5f};
  return values[size_t(c * 5 + x + y * 3) % (sizeof(values) / sizeof(values[0]))];
}

float Ordinary(int c, int x, int y) { return float((c + 1) * 37 + x * 11 + y * 5) / 400.0f; }

const char* const kCompressions[] = {"", "zip", "zips", "piz", "dwaa", "none"};

}  // namespace

// Files the image module writes, from pictures of every kind, in every compression and depth:
// the codec reads each as the image module does, and what it writes of the same picture reads
// back through the image module as the image module's own file.
TEST_F(ExrCodec, ReadsAndWritesAsTheImageModule) {
  ScratchFolder folder("exr-codec");
  struct Source {
    const char* name;
    int32_t width, height;
    Fill fill;
    double xAspect;
    // What the source file says of itself: a colour-space tag, an orientation.
    std::function<void(Imf::Header&)> header;
  };
  const auto tagged = [](const char* space) {
    return [space](Imf::Header& h) { h.insert("oiio:ColorSpace", Imf::StringAttribute(space)); };
  };
  const Source sources[] = {
      {"soft-alpha", 67, 45, SoftAlpha, 1.0, nullptr},
      {"edges", 16, 9, Edges, 1.0, nullptr},
      {"opaque", 33, 17, Opaque, 1.0, nullptr},
      {"grey", 19, 23, GreyOpaque, 1.0, nullptr},
      {"one-pixel", 1, 1, SoftAlpha, 1.0, nullptr},
      {"wide-pixels", 9, 40, SoftAlpha, 2.0, nullptr},
      {"tall-pixels", 5, 3, Opaque, 0.5, nullptr},
      {"srgb-tag", 8, 6, SoftAlpha, 1.0, tagged("sRGB")},
      {"other-tag", 8, 6, Opaque, 1.0, tagged("ACEScg")},
      {"oriented", 7, 5, SoftAlpha, 1.0,
       [](Imf::Header& h) { h.insert("Orientation", Imf::IntAttribute(1)); }},
  };
  for (const Source& source : sources) {
    const auto made = MakeImage(source.width, source.height, source.fill, source.xAspect);
    // The grey and RGB ones come from files that were so, as a Loader's image does: the
    // image module keeps a file's layout only for an image it read.
    std::unique_ptr<Image> picture;
    ReadInfo sourceInfo;
    const std::string sourceName = std::string(source.name) + "-source.exr";
    {
      RawFile raw;
      raw.width = source.width;
      raw.height = source.height;
      raw.type = Imf::FLOAT;
      const bool grey = std::string(source.name) == "grey";
      const bool opaque = grey || std::string(source.name).find("opaque") != std::string::npos ||
                          std::string(source.name) == "tall-pixels";
      raw.channels = grey     ? std::vector<std::string>{"Y"}
                     : opaque ? std::vector<std::string>{"R", "G", "B"}
                              : std::vector<std::string>{"R", "G", "B", "A"};
      static constexpr int kFrom[4] = {kRedAt, kGreenAt, kBlueAt, kAlphaAt};
      const Image& m = *made;
      raw.value = [&m](int c, int x, int y) {
        // A quarter step above the code, so that the image module's truncation gives it back.
        return float((m.Row(y)[size_t(x) * 4 + size_t(kFrom[c])] + 0.25) / 65535.0);
      };
      raw.header = [&source](Imf::Header& h) {
        h.pixelAspectRatio() = float(source.xAspect);
        if (source.header) source.header(h);
      };
      WriteRawExr(folder / sourceName, raw);
      picture = ReadImageFile(folder / sourceName, {}, &sourceInfo);
      ExpectSameImage(*picture, *made, sourceName);
      // The picture carries what its file said, so the writes below are given it.
      EXPECT_EQ(sourceInfo.metadata.attributes.size(),
                std::string(source.name) == "oriented" ? 1u : 0u)
          << sourceName;
    }
    for (const char* compression : kCompressions)
      for (int bits : {0, 16, 32}) {
        const std::string what = std::string(source.name) + " compression \"" + compression +
                                 "\" bits " + std::to_string(bits);
        const std::string name =
            std::string(source.name) + "-" + compression + "-" + std::to_string(bits);
        OutputSettings settings("openexr", bits, compression);
        const std::vector<uint8_t> moduleBytes =
            EncodeImage(*picture, folder / (name + ".exr"), settings);
        WriteBytes(folder / (name + ".exr"), moduleBytes);
        ExpectReadsAsModule(folder / (name + ".exr"), "reading " + what);

        const auto codecBytes = codecs::EncodeExr(*picture, &sourceInfo.metadata, settings, {});
        ASSERT_TRUE(codecBytes) << "writing " << what << ": declined";
        // The same file to the byte, so that a render writes the same files with the codec
        // module or without it.
        EXPECT_TRUE(*codecBytes == moduleBytes)
            << "writing " << what << ": " << codecBytes->size() << " bytes, the image module's "
            << moduleBytes.size();
        WriteBytes(folder / (name + "-codec.exr"), *codecBytes);
        ReadInfo want, got;
        auto reference = ReadImageFile(folder / (name + ".exr"), {}, &want);
        auto back = ReadImageFile(folder / (name + "-codec.exr"), {}, &got);
        ExpectSameImage(*back, *reference, "writing " + what);
        ExpectSameInfo(got, want, "writing " + what);
        // And the codec reads its own file as the image module does.
        ExpectReadsAsModule(folder / (name + "-codec.exr"), "reading back " + what);
      }
  }
}

// An image that never came from a file is written RGBA, however opaque or grey it is; one
// that came from an RGB file but gained alpha is written RGBA too; RGBA asked for is RGBA.
TEST_F(ExrCodec, WritesTheChannelsTheImageModuleWrites) {
  ScratchFolder folder("exr-codec-channels");
  const auto grey = MakeImage(6, 4, GreyOpaque);
  auto withAlpha = MakeImage(6, 4, GreyOpaque);
  withAlpha->Row(2)[kAlphaAt] = 100;
  ImageMetadata greyFile;
  greyFile.colourChannels = 1;
  greyFile.hasAlpha = false;
  greyFile.colorSpace = "Linear";
  ImageMetadata rgbFile = greyFile;
  rgbFile.colourChannels = 3;
  struct Case {
    const char* name;
    const Image* image;
    const ImageMetadata* metadata;
    int channels;
    int wantColour;
    bool wantAlpha;
  };
  const Case cases[] = {
      {"no-file", grey.get(), nullptr, 0, 3, true},
      {"grey-file", grey.get(), &greyFile, 0, 1, false},
      {"grey-file-rgba", grey.get(), &greyFile, 4, 3, true},
      {"grey-file-alpha", withAlpha.get(), &greyFile, 0, 3, true},
      {"rgb-file", grey.get(), &rgbFile, 0, 3, false},
      {"rgb-file-rgba", grey.get(), &rgbFile, 4, 3, true},
  };
  for (const Case& c : cases) {
    OutputSettings settings("openexr");
    settings.channels = c.channels;
    const auto bytes = codecs::EncodeExr(*c.image, c.metadata, settings, {});
    ASSERT_TRUE(bytes) << c.name;
    WriteBytes(folder / (std::string(c.name) + ".exr"), *bytes);
    ReadInfo info;
    auto back = ReadImageFile(folder / (std::string(c.name) + ".exr"), {}, &info);
    EXPECT_EQ(info.metadata.colourChannels, c.wantColour) << c.name;
    EXPECT_EQ(info.metadata.hasAlpha, c.wantAlpha) << c.name;
    EXPECT_EQ(info.metadata.colorSpace, "Linear") << c.name;
    // Half holds 16-bit codes to within its precision; the alpha edit survives.
    EXPECT_EQ(back->Row(2)[kAlphaAt] < 65535, c.image == withAlpha.get()) << c.name;
  }
}

// Files the image module does not write but reads: float and half values outside 0..1 (NaN,
// infinite), grey with alpha, tiled files, a pixel aspect, a colour-space tag.
TEST_F(ExrCodec, ReadsOtherFilesAsTheImageModule) {
  ScratchFolder folder("exr-codec-raw");
  struct Case {
    const char* name;
    RawFile raw;
  };
  std::vector<Case> cases;
  for (Imf::PixelType type : {Imf::HALF, Imf::FLOAT})
    for (Imf::Compression compression :
         {Imf::NO_COMPRESSION, Imf::ZIP_COMPRESSION, Imf::PIZ_COMPRESSION, Imf::RLE_COMPRESSION,
          Imf::B44_COMPRESSION, Imf::DWAB_COMPRESSION})
      for (bool tiled : {false, true}) {
        RawFile raw;
        raw.type = type;
        raw.compression = compression;
        raw.tiled = tiled;
        raw.value = Awkward;
        raw.width = 23;
        raw.height = 11;
        cases.push_back({"awkward", raw});
      }
  RawFile rgb;
  rgb.channels = {"R", "G", "B"};
  rgb.value = Awkward;
  cases.push_back({"rgb", rgb});
  RawFile greyAlpha;
  greyAlpha.channels = {"Y", "A"};
  greyAlpha.value = Awkward;
  cases.push_back({"grey-alpha", greyAlpha});
  RawFile grey = greyAlpha;
  grey.channels = {"Y"};
  grey.type = Imf::FLOAT;
  grey.tiled = true;
  cases.push_back({"grey", grey});
  RawFile nanOnly;
  nanOnly.value = [](int, int, int) { return std::numeric_limits<float>::quiet_NaN(); };
  cases.push_back({"nan-only", nanOnly});
  RawFile zeros;
  zeros.channels = {"R", "G", "B"};
  zeros.value = [](int c, int x, int) { return (c + x) % 2 ? -0.0f : -0.5f * float(x % 3 == 0); };
  cases.push_back({"negative-zeros", zeros});
  RawFile aspect;
  aspect.value = Ordinary;
  aspect.header = [](Imf::Header& h) { h.pixelAspectRatio() = 1.25f; };
  cases.push_back({"aspect", aspect});
  RawFile tagged;
  tagged.value = Ordinary;
  tagged.header = [](Imf::Header& h) { h.insert("oiio:ColorSpace", Imf::StringAttribute("sRGB")); };
  cases.push_back({"colour-space", tagged});
  RawFile origin;
  origin.value = Ordinary;
  origin.header = [](Imf::Header& h) {
    h.dataWindow() = h.displayWindow() = Imath::Box2i({3, -2}, {9, 2});
  };
  cases.push_back({"moved-window", origin});
  // Data windows apart from the display window: the image module reads the data window alone.
  for (const Imath::Box2i& data : {Imath::Box2i({1, 1}, {4, 3}), Imath::Box2i({-2, -1}, {9, 6}),
                                   Imath::Box2i({10, 12}, {14, 13})})
    for (bool tiled : {false, true}) {
      RawFile window;
      window.value = Awkward;
      window.tiled = tiled;
      window.header = [data](Imf::Header& h) { h.dataWindow() = data; };
      cases.push_back({"data-window", window});
    }
  int index = 0;
  for (const Case& c : cases) {
    const std::string path = folder / (std::to_string(index++) + "-" + c.name + ".exr");
    WriteRawExr(path, c.raw);
    ExpectReadsAsModule(path, path);
  }
}

// Unsigned files are scaled to 16 bits as the image module scales them: the edges of every
// rounding step among other values, in each layout.
TEST_F(ExrCodec, ReadsUnsignedFilesAsTheImageModule) {
  ScratchFolder folder("exr-codec-unsigned");
  static const uint32_t kEdges[] = {0u,          1u,          32767u,      32768u,
                                    65535u,      65536u,      98303u,      98304u,
                                    0x7FFF7FFFu, 0x7FFF8000u, 0x80000000u, 0x80008000u,
                                    0xFFFF7FFFu, 0xFFFF8000u, 0xFFFFFFFEu, 0xFFFFFFFFu};
  int index = 0;
  for (const auto& channels : std::vector<std::vector<std::string>>{
           {"R", "G", "B", "A"}, {"R", "G", "B"}, {"Y"}, {"Y", "A"}})
    for (bool tiled : {false, true}) {
      RawFile raw;
      raw.channels = channels;
      raw.type = Imf::UINT;
      raw.tiled = tiled;
      raw.width = 61;
      raw.height = 9;
      raw.word = [](int c, int x, int y) {
        const uint32_t i = uint32_t(y * 61 + x) * 4u + uint32_t(c);
        return i < 64u ? kEdges[i % 16] + (i / 16 == 1 ? 0x10000u : 0u) : i * 2654435761u;
      };
      const std::string path = folder / ("unsigned-" + std::to_string(index++) + ".exr");
      WriteRawExr(path, raw);
      ExpectReadsAsModule(path, path);
    }
}

// The half values one by one: every bit pattern of a half, as a 256 x 256 file.
TEST_F(ExrCodec, ReadsEveryHalfValueAsTheImageModule) {
  ScratchFolder folder("exr-codec-halves");
  RawFile all;
  all.width = all.height = 256;
  all.channels = {"R", "G", "B", "A"};
  all.value = [](int c, int x, int y) {
    half value;
    value.setBits(uint16_t((y * 256 + x + c * 4099) & 0xFFFF));
    return float(value);
  };
  WriteRawExr(folder / "halves.exr", all);
  ExpectReadsAsModule(folder / "halves.exr", "every half");
}

// Whatever the codec cannot give exactly goes to the image module: carried attributes, layouts
// and types it does not read, files that are not whole, settings it does not apply.
TEST_F(ExrCodec, DeclinesWhatItDoesNotReadExactly) {
  ScratchFolder folder("exr-codec-declines");
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
    InputSettings settings;
  };
  auto raw = [](std::function<void(RawFile&)> change) {
    return [change](const std::string& path) {
      RawFile file;
      file.value = Ordinary;
      change(file);
      WriteRawExr(path, file);
    };
  };
  const auto plain = raw([](RawFile&) {});
  InputSettings srgb;
  srgb.colorspace = "sRGB";
  InputSettings straight;
  straight.alpha = AlphaMode::Straight;
  const std::vector<Case> cases = {
      {"chromaticities",
       raw([](RawFile& f) {
         f.header = [](Imf::Header& h) { Imf::addChromaticities(h, Imf::Chromaticities()); };
       }),
       {}},
      {"timecode",
       raw([](RawFile& f) {
         f.header = [](Imf::Header& h) { Imf::addTimeCode(h, Imf::TimeCode(1, 2, 3, 4)); };
       }),
       {}},
      {"owner",
       raw([](RawFile& f) { f.header = [](Imf::Header& h) { Imf::addOwner(h, "someone"); }; }),
       {}},
      {"density",
       raw([](RawFile& f) { f.header = [](Imf::Header& h) { Imf::addXDensity(h, 300.0f); }; }),
       {}},
      {"orientation-2",
       raw([](RawFile& f) {
         f.header = [](Imf::Header& h) { h.insert("Orientation", Imf::IntAttribute(2)); };
       }),
       {}},
      {"camera",
       raw([](RawFile& f) {
         f.header = [](Imf::Header& h) { h.insert("Make", Imf::StringAttribute("x")); };
       }),
       {}},
      {"depth-channel",
       raw([](RawFile& f) {
         f.channels = {"R", "G", "B", "A", "Z"};
       }),
       {}},
      {"layer-names",
       raw([](RawFile& f) {
         f.channels = {"a.R", "a.G", "a.B"};
       }),
       {}},
      {"unsigned-beside-half",
       raw([](RawFile& f) {
         // Written as zeros: the library fills a channel the frame buffer lacks.
         f.channels = {"R", "G", "B"};
         f.header = [](Imf::Header& h) { h.channels().insert("A", Imf::Channel(Imf::UINT)); };
       }),
       {}},
      {"colour-space-setting", plain, srgb},
      {"alpha-setting", plain, straight},
      {"multi-part",
       [](const std::string& path) {
         std::vector<Imf::Header> headers(2, Imf::Header(4, 3));
         std::vector<half> pixels(12, half(0.5f));
         for (size_t i = 0; i < headers.size(); ++i) {
           headers[i].setName("part" + std::to_string(i));
           headers[i].setType(Imf::SCANLINEIMAGE);
           headers[i].channels().insert("R", Imf::Channel(Imf::HALF));
           headers[i].channels().insert("G", Imf::Channel(Imf::HALF));
           headers[i].channels().insert("B", Imf::Channel(Imf::HALF));
         }
         Imf::MultiPartOutputFile out(path.c_str(), headers.data(), int(headers.size()));
         for (int part = 0; part < 2; ++part) {
           Imf::OutputPart writer(out, part);
           Imf::FrameBuffer frame;
           for (const char* name : {"R", "G", "B"})
             frame.insert(name, Imf::Slice(Imf::HALF, reinterpret_cast<char*>(pixels.data()),
                                           sizeof(half), sizeof(half) * 4));
           writer.setFrameBuffer(frame);
           writer.writePixels(3);
         }
       },
       {}},
      {"truncated",
       [&](const std::string& path) {
         RawFile file;
         file.value = Awkward;
         file.width = 64;
         file.height = 64;
         WriteRawExr(path, file);
         std::vector<uint8_t> bytes = ReadBytes(path);
         bytes.resize(bytes.size() * 2 / 3);
         WriteBytes(path, bytes);
       },
       {}},
      {"not-exr",
       [](const std::string& path) {
         std::ofstream out(path);
         out << "not an image";
       },
       {}},
      {"missing", [](const std::string&) {}, {}},
  };
  for (const Case& c : cases) {
    const std::string path = folder / (std::string(c.name) + ".exr");
    c.make(path);
    ReadInfo info;
    info.metadata.colorSpace = "untouched";
    EXPECT_EQ(codecs::ReadExr(path, c.settings, &info), nullptr) << c.name;
    EXPECT_EQ(info.metadata.colorSpace, "untouched") << c.name;
    // The header check declines the same files, but for those whose header is one it takes:
    // the settings are the reader's alone, and a file cut short past its header is found out
    // by reading it (as the full module's check, which also reads no pixel, passes it).
    const bool headerTaken = !c.settings.colorspace.empty() ||
                             c.settings.alpha != AlphaMode::AsIs ||
                             std::string(c.name) == "truncated";
    EXPECT_EQ(codecs::CheckExr(path), headerTaken) << c.name << " checked";
  }
  // The plain file itself is taken: the declines above are for what each case changed.
  plain(folder / "plain.exr");
  EXPECT_NE(codecs::ReadExr(folder / "plain.exr", {}, nullptr), nullptr);
}

TEST_F(ExrCodec, DeclinesWritesItDoesNotMakeExactly) {
  const auto image = MakeImage(5, 4, SoftAlpha);
  ImageMetadata withAttribute;
  withAttribute.attributes.push_back({"Copyright", "string", {'m', 'e'}});
  // An orientation other than 1, beside one that is.
  ImageMetadata turned;
  turned.attributes.push_back({"Orientation", "int", {2, 0, 0, 0}});
  ImageMetadata orientedAndOwned = withAttribute;
  orientedAndOwned.attributes.push_back({"Orientation", "int", {1, 0, 0, 0}});
  ImageMetadata tagged;
  tagged.colorSpace = "sRGB";
  struct Case {
    const char* name;
    OutputSettings settings;
    const ImageMetadata* metadata;
  };
  OutputSettings colourSpace("openexr");
  colourSpace.colorspace = "sRGB";
  OutputSettings alpha("openexr");
  alpha.alpha = AlphaMode::Premultiplied;
  OutputSettings channels("openexr");
  channels.channels = 3;
  const Case cases[] = {
      {"png", OutputSettings("png"), nullptr},
      {"tiff", OutputSettings("tiff"), nullptr},
      {"8 bits", OutputSettings("openexr", 8), nullptr},
      {"unknown compression", OutputSettings("openexr", 0, "b44"), nullptr},
      {"colour space setting", colourSpace, nullptr},
      {"alpha setting", alpha, nullptr},
      {"channels 3", channels, nullptr},
      {"attribute", OutputSettings("openexr"), &withAttribute},
      {"orientation 2", OutputSettings("openexr"), &turned},
      {"orientation and attribute", OutputSettings("openexr"), &orientedAndOwned},
  };
  for (const Case& c : cases)
    EXPECT_FALSE(codecs::EncodeExr(*image, c.metadata, c.settings, {})) << c.name;
  // The settings the cases changed are otherwise taken, and a colour-space tag (which the
  // image module's EXR files do not hold) does not matter.
  EXPECT_TRUE(codecs::EncodeExr(*image, &tagged, OutputSettings("openexr", 0, "ZIP"), {}));
  EXPECT_TRUE(codecs::EncodeExr(*image, nullptr, OutputSettings("openexr"), {}));
}

// A whole run on EXR files: the program reads and writes them in the codec module without
// loading OpenImageIO, and writes the bytes the full module writes.
TEST_F(ExrCodec, ARunOnExrFilesLeavesOpenImageIOUnloaded) {
  ScratchFolder folder("exr-codec-run");
  RawFile raw;
  raw.width = 40;
  raw.height = 30;
  raw.value = Ordinary;
  WriteRawExr(folder / "in.exr", raw);
  std::string outputs[2];
  for (int direct = 0; direct < 2; ++direct) {
    const std::string out = direct ? "direct.exr" : "module.exr";
    const app_testing::ProgramRun run = app_testing::RunProgram(
        QUILLMERE_PROGRAM, {"run", "Color", "in.exr", "-o", out}, folder.Path().string(),
        {"LD_DEBUG=files", direct ? "QUILLMERE_DIRECT_CODECS=1" : "QUILLMERE_DIRECT_CODECS=0"});
    ASSERT_EQ(run.code, 0) << run.err.substr(0, 2000);
    EXPECT_NE(run.err.find("libhostkit"), std::string::npos) << "the loader said nothing";
    EXPECT_EQ(run.err.find("libOpenImageIO") == std::string::npos, direct == 1) << out;
    outputs[direct] = app_testing::ReadFile(folder / out);
  }
  EXPECT_FALSE(outputs[1].empty());
  EXPECT_TRUE(outputs[0] == outputs[1]) << "the two modules wrote different files";
}

// A file written with a given thread count, or one row block at a time, is the same file.
TEST_F(ExrCodec, WritesTheSameBytesOnAnyThreadCount) {
  const auto image = MakeImage(301, 97, SoftAlpha);
  for (const char* compression : kCompressions) {
    const OutputSettings settings("openexr", 0, compression);
    const auto all = codecs::EncodeExr(*image, nullptr, settings, {});
    const auto one = codecs::EncodeExr(*image, nullptr, settings, {1, 0});
    const auto three = codecs::EncodeExr(*image, nullptr, settings, {3, 1});
    ASSERT_TRUE(all && one && three) << compression;
    EXPECT_EQ(*all, *one) << compression;
    EXPECT_EQ(*all, *three) << compression;
  }
}
