// The codec module against the full image module: every file of a table reads the same through
// both, every write of the codecs reads back through the full module as the full module's own
// write does (PNG files byte for byte), what the codecs decline keeps what the full module
// gives (metadata, errors), and a PNG render never loads the full module.
#include <gtest/gtest.h>
#include <png.h>
#include <tiffio.h>

#include <cmath>
#include <csetjmp>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "TestSupport.h"
#include "quillmere/Errors.h"
#include "quillmere/ImageFiles.h"

using app_testing::ScratchFolder;
using namespace quill;

namespace {

// Turns the codec module off for the life of the object.
class FullModuleOnly {
 public:
  // The destructor turns the codecs on whatever the state was before, so these objects must not be
  // nested. ReadThrough also ends with the codecs on, and a call to it inside such a scope would
  // end the effect early.
  FullModuleOnly() { SetDirectCodecs(false); }
  ~FullModuleOnly() { SetDirectCodecs(true); }
};

// A sample of `bits` bits for position `i` of a fixture: every value range is visited, the
// extremes included.
uint32_t Sample(uint32_t i, int bits, uint32_t seed) {
  // Shifting a 32-bit value by 32 is undefined, so a full-width request takes its mask from the
  // constant.
  const uint32_t max = bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1u;
  // This test comes first, so position 0 gives 0 and position 89 gives the maximum, while 8633, a
  // multiple of both 97 and 89, gives 0.
  if (i % 97 == 0) return 0;
  if (i % 89 == 0) return max;
  // Unsigned arithmetic wraps, so the result depends on position and seed alone and is the same on
  // every run. The multiplications bind tighter than the exclusive or.
  uint32_t h = (i + 1) * 2654435761u ^ seed * 40503u;
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  return h & max;
}

// A PNG file written with libpng: colour type, depth, interlacing, and ancillary chunks by name
// (gAMA, sRGB, iCCP, tRNS, pHYs, tEXt, oFFs with a non-zero offset).
struct PngFixture {
  // Serves as the file's stem and as the label in failure messages.
  const char* name;
  int width, height, colour, bits;
  // The tables fill these members by position, so an entry that lists chunks has to spell out this
  // flag first.
  bool interlaced = false;
  std::vector<std::string> chunks = {};
};

// Gives the stored samples per pixel, which the row size is worked out from. A palette image
// stores one index per pixel, so it counts as one channel; RGB with alpha falls to the default.
int PngChannels(int colour) {
  switch (colour) {
    case PNG_COLOR_TYPE_GRAY:
    case PNG_COLOR_TYPE_PALETTE:
      return 1;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
      return 2;
    case PNG_COLOR_TYPE_RGB:
      return 3;
    default:
      return 4;
  }
}

// Reports success through `ok`, which stays false when libpng fails. The rows and the profile
// belong to the caller, and the locals here need no destructor, so a jump out of libpng skips no
// cleanup.
void WritePngRows(FILE* file, const PngFixture& f, std::vector<png_bytep>& rows,
                  const std::vector<uint8_t>& profile, bool* ok) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // With no error handler given, libpng reports an error by jumping back to this point, where
  // setjmp then returns non-zero. It has to stand before the first call that can fail.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, f.width, f.height, f.bits, f.colour,
               f.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Sixteen entries, each a different colour: entry 3 is (48, 207, 21). WritePng keeps 8-bit
  // indices below 16 to match.
  png_color palette[16];
  for (int i = 0; i < 16; ++i)
    palette[i] = {png_byte(i * 16), png_byte(255 - i * 16), png_byte(i * 7)};
  if (f.colour == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette, 16);
  png_text text{};
  // The text structure takes pointers to non-const characters, hence arrays instead of string
  // literals.
  char key[] = "Comment", value[] = "a fixture";
  // These calls only record the chunks in the info structure. They must come before
  // png_write_info, which puts them into the file ahead of the image data.
  for (const std::string& chunk : f.chunks) {
    if (chunk == "gAMA") png_set_gAMA(png, info, 0.45455);
    if (chunk == "sRGB") png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    if (chunk == "iCCP")
      png_set_iCCP(png, info, "fixture", 0, profile.data(), png_uint_32(profile.size()));
    if (chunk == "tRNS") {
      // For a grey or RGB image, tRNS names a single transparent colour instead of a list of alpha
      // values, so the list is null with length 0. The colour here is black.
      png_color_16 transparent{};
      png_set_tRNS(png, info, nullptr, 0, &transparent);
    }
    // Pixels per metre: 2835 × 0.0254 is about 72 per inch. Both directions are equal, so the
    // pixels stay square.
    if (chunk == "pHYs") png_set_pHYs(png, info, 2835, 2835, PNG_RESOLUTION_METER);
    if (chunk == "tEXt") {
      text.compression = PNG_TEXT_COMPRESSION_NONE;
      text.key = key;
      text.text = value;
      png_set_text(png, info, &text, 1);
    }
    if (chunk == "oFFs") png_set_oFFs(png, info, 3, 4, PNG_OFFSET_PIXEL);
  }
  png_write_info(png, info);
  if (f.interlaced) png_set_interlace_handling(png);
  // Takes complete rows of the full picture and makes the Adam7 passes itself, so the same row
  // pointers serve interlaced and plain files.
  png_write_image(png, rows.data());
  png_write_end(png, info);
  // Reached only when no libpng call has jumped back to setjmp, which is why success is recorded
  // after it.
  png_destroy_write_struct(&png, &info);
  *ok = true;
}

// A grey ICC profile: a valid header with no tags, then bytes of no meaning (libpng drops an
// iCCP chunk shorter than about 92 bytes, so the profile must not compress to less).
std::vector<uint8_t> GreyProfile() {
  // The layout is a 128-byte header, a four-byte tag count left at zero, then filler from byte
  // 132.
  std::vector<uint8_t> profile(400, 0);
  // Noise hardly compresses, which keeps the stored profile above the minimum length. The fixed
  // seed makes each call return the same bytes, so a test can compare a profile read back with a
  // fresh one.
  for (size_t i = 132; i < profile.size(); ++i) profile[i] = uint8_t(Sample(uint32_t(i), 8, 77));
  const uint32_t size = uint32_t(profile.size());
  // The profile's own length goes first, most significant byte first: 400 is 0x190, stored as 0,
  // 0, 1, 0x90.
  for (int i = 0; i < 4; ++i) profile[size_t(i)] = uint8_t(size >> (24 - 8 * i));
  // Three four-character fields in a row: a display profile, grey device colour, and XYZ as the
  // connection space. libpng refuses a grey profile on a colour image, so the iCCP fixtures are
  // grey.
  std::memcpy(&profile[12], "mntrGRAYXYZ ", 12);
  profile[8] = 2;  // version 2.1
  profile[9] = 0x10;
  // The signature every ICC profile carries at byte 36; libpng rejects a profile without it.
  std::memcpy(&profile[36], "acsp", 4);
  // The D50 illuminant libpng insists on: X 0.9642, Y 1, Z 0.8249 as s15Fixed16 numbers.
  const uint8_t d50[12] = {0, 0, 0xF6, 0xD6, 0, 1, 0, 0, 0, 0, 0xD3, 0x2D};
  std::memcpy(&profile[68], d50, 12);
  return profile;
}

// Fills the rows with repeatable noise and writes the file. The assertions leave only this
// function, so a failure here is recorded but the calling test goes on.
void WritePng(const std::string& path, const PngFixture& f, uint32_t seed) {
  const int channels = PngChannels(f.colour);
  // Rounds up to whole bytes, since PNG pads each row. Nine pixels at 4 bits are 36 bits, so (36 +
  // 7) / 8 gives 5 bytes; at 1 bit they take 2.
  const size_t rowBytes = (size_t(f.width) * size_t(channels) * size_t(f.bits) + 7) / 8;
  // The pointers in `rows` lead into these vectors, so the vectors must not be resized or released
  // before the file is written.
  std::vector<std::vector<uint8_t>> data(size_t(f.height), std::vector<uint8_t>(rowBytes));
  std::vector<png_bytep> rows;
  uint32_t i = 0;
  for (auto& row : data) {
    // The counter runs on across the rows, so they differ from one another. Samples are made byte
    // by byte, also for 16-bit files.
    for (auto& byte : row) byte = uint8_t(Sample(i++, 8, seed));
    // The palette has 16 entries, so an 8-bit index is cut to 0 to 15. At 4 bits or fewer no index
    // can go beyond that.
    if (f.colour == PNG_COLOR_TYPE_PALETTE)
      for (auto& byte : row) byte &= f.bits == 8 ? 0x0F : 0xFF;
    rows.push_back(row.data());
  }
  FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_TRUE(file) << path;
  bool ok = false;
  WritePngRows(file, f, rows, GreyProfile(), &ok);
  // Closed before the result is tested, because a failed assertion returns at once.
  std::fclose(file);
  ASSERT_TRUE(ok) << path;
}

// A TIFF file written with libtiff.
struct TiffFixture {
  const char* name;
  // A depth of 32 means floating-point samples; 8 and 16 mean unsigned integers.
  int width, height, channels, bits;
  uint16_t compression = COMPRESSION_ADOBE_DEFLATE;
  // Positional initialisers depend on this order: the artist fixture gives three flags to reach
  // `resolution`.
  bool tiled = false, separate = false, resolution = false, secondPage = false;
  int orientation = 1;  // 0: no tag
  // Used only with 2 or 4 channels, where the last channel is an extra sample.
  int extra = EXTRASAMPLE_UNASSALPHA;
  // Has no effect on a tiled file.
  int rowsPerStrip = 16;
};

// Sets the tags, writes the samples, then closes the directory. Each call therefore leaves one
// finished page, and a second call on the same handle appends another.
void WriteTiffPage(TIFF* tif, const TiffFixture& f, uint32_t seed) {
  const bool isFloat = f.bits == 32;
  TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, uint32_t(f.width));
  TIFFSetField(tif, TIFFTAG_IMAGELENGTH, uint32_t(f.height));
  TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, uint16_t(f.bits));
  TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, uint16_t(f.channels));
  TIFFSetField(tif, TIFFTAG_COMPRESSION, f.compression);
  TIFFSetField(tif, TIFFTAG_PHOTOMETRIC,
               f.channels >= 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK);
  TIFFSetField(tif, TIFFTAG_PLANARCONFIG, f.separate ? PLANARCONFIG_SEPARATE : PLANARCONFIG_CONTIG);
  TIFFSetField(tif, TIFFTAG_SAMPLEFORMAT, isFloat ? SAMPLEFORMAT_IEEEFP : SAMPLEFORMAT_UINT);
  if (f.orientation) TIFFSetField(tif, TIFFTAG_ORIENTATION, uint16_t(f.orientation));
  // Two channels are grey plus one extra sample, four are RGB plus one. The tag tells a reader
  // whether that sample is alpha and, if so, whether colour is already multiplied by it.
  if (f.channels == 2 || f.channels == 4) {
    const uint16_t extra = uint16_t(f.extra);
    TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, uint16_t(1), &extra);
  }
  // The predictor tag belongs to the compression codec, so the compression has to be set earlier.
  // Integers are stored as differences from the neighbouring pixel, floats through the
  // floating-point variant.
  if (f.compression != COMPRESSION_NONE)
    TIFFSetField(tif, TIFFTAG_PREDICTOR, isFloat ? PREDICTOR_FLOATINGPOINT : PREDICTOR_HORIZONTAL);
  // Brings an artist tag along with the resolution, so such a fixture also carries a text
  // attribute.
  if (f.resolution) {
    TIFFSetField(tif, TIFFTAG_XRESOLUTION, 300.0f);
    TIFFSetField(tif, TIFFTAG_YRESOLUTION, 300.0f);
    TIFFSetField(tif, TIFFTAG_RESOLUTIONUNIT, uint16_t(RESUNIT_INCH));
    TIFFSetField(tif, TIFFTAG_ARTIST, "fixture");
  }
  // Separate planes hold one channel each. For a 12-pixel-wide RGB picture that means three planes
  // of 12 values per row, against one plane of 36 when the channels are interleaved.
  const int planes = f.separate ? f.channels : 1;
  const int perPixel = f.separate ? 1 : f.channels;
  const size_t rowValues = size_t(f.width) * size_t(perPixel);
  // Every value of a float fixture: in range, beyond it, negative, infinite and NaN.
  const float specials[] = {0.5f,
                            1.5f,
                            -0.25f,
                            std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN(),
                            1.0f,
                            0.0f};
  // Builds `values` samples in the file's own depth. Content follows from `start` and the seed
  // alone, not from earlier calls.
  auto fill = [&](std::vector<uint8_t>& buffer, size_t values, uint32_t start) {
    buffer.assign(values * size_t(f.bits / 8), 0);
    for (size_t v = 0; v < values; ++v) {
      const uint32_t i = start + uint32_t(v);
      if (isFloat) {
        // Scales a 16-bit sample to the range 0 to 1.
        float x = float(Sample(i, 16, seed)) / 65535.0f;
        // Every 53rd position gets a special value: position 7 takes 0.5, position 60 takes NaN
        // (60 % 7 is 4), position 113 takes 1.5. As 53 and 7 share no factor, a long enough run
        // reaches all seven.
        if (i % 53 == 7) x = specials[i % 7];
        std::memcpy(&buffer[v * 4], &x, 4);
      } else if (f.bits == 16) {
        const uint16_t x = uint16_t(Sample(i, 16, seed));
        std::memcpy(&buffer[v * 2], &x, 2);
      } else {
        buffer[v] = uint8_t(Sample(i, 8, seed));
      }
    }
  };
  std::vector<uint8_t> buffer;
  if (f.tiled) {
    // TIFF wants tile sides in multiples of 16. Both must be set before the tiles are counted; a
    // 40x30 picture then has 3 × 2 = 6 tiles.
    TIFFSetField(tif, TIFFTAG_TILEWIDTH, uint32_t(16));
    TIFFSetField(tif, TIFFTAG_TILELENGTH, uint32_t(16));
    for (uint32_t t = 0; t < TIFFNumberOfTiles(tif); ++t) {
      // A tile is written whole even where it reaches past the picture's edge. Three channels take
      // 768 values, so starts 1000 apart never overlap.
      fill(buffer, size_t(16 * 16 * perPixel), t * 1000);
      TIFFWriteEncodedTile(tif, t, buffer.data(), tmsize_t(buffer.size()));
    }
  } else {
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, uint32_t(f.rowsPerStrip));
    // Scanlines of a compressed strip have to be written in order, so each plane is finished from
    // top to bottom before the next one begins.
    for (int plane = 0; plane < planes; ++plane)
      for (int y = 0; y < f.height; ++y) {
        // Numbers the values through the whole file: in a separate 12x10 picture, plane 1 row 0
        // starts at (1 × 10 + 0) × 12 = 120. Filling afresh for each row also matters because a
        // predictor may change the buffer in place.
        fill(buffer, rowValues, uint32_t((plane * f.height + y) * rowValues));
        TIFFWriteScanline(tif, buffer.data(), uint32_t(y), uint16_t(plane));
      }
  }
  // Flushes the page's data, writes its tags and leaves the handle ready for a new page.
  TIFFWriteDirectory(tif);
}

void WriteTiff(const std::string& path, const TiffFixture& f, uint32_t seed) {
  TIFF* tif = TIFFOpen(path.c_str(), "w");
  ASSERT_TRUE(tif) << path;
  WriteTiffPage(tif, f, seed);
  // The other seed makes the second page's pixels differ from the first page's.
  if (f.secondPage) WriteTiffPage(tif, f, seed + 1);
  TIFFClose(tif);
}

// The outcome of one read: either an image with its info, or an error text with its exit code.
struct Read {
  std::unique_ptr<Image> image;
  ReadInfo info;
  std::string error;
  int code = 0;
};

// Reads with the codecs on or off and turns a QuillError into data, so that two failures can be
// compared like two pictures. The codecs are on again when it returns.
Read ReadThrough(const std::string& path, bool direct) {
  SetDirectCodecs(direct);
  Read read;
  try {
    read.image = ReadImageFile(path, {}, &read.info);
  } catch (const QuillError& e) {
    read.error = e.what();
    read.code = e.ExitCode();
  }
  SetDirectCodecs(true);
  return read;
}

// Lists attributes by name, type and size, not by value, so equal descriptions do not prove equal
// metadata.
std::string Describe(const ImageMetadata& m) {
  std::string text = "colorSpace=" + m.colorSpace + " colour=" + std::to_string(m.colourChannels) +
                     " alpha=" + std::to_string(m.hasAlpha) + " [";
  for (const auto& a : m.attributes)
    text += a.name + ":" + a.type + ":" + std::to_string(a.value.size()) + " ";
  return text + "]";
}

// Empty when both reads gave the same: error and exit code, or pixels, aspect and ReadInfo.
std::string CompareReads(const Read& a, const Read& b) {
  // Errors are compared first, so past this point both reads failed alike or neither failed.
  if (a.error != b.error || a.code != b.code)
    return "errors differ: \"" + a.error + "\" (" + std::to_string(a.code) + ") against \"" +
           b.error + "\" (" + std::to_string(b.code) + ")";
  // Two missing images count as equal, because their errors have already matched.
  if (!a.image || !b.image) return a.image || b.image ? "one read made no image" : "";
  const std::string pixels = testing_support::FirstDifference(*a.image, *b.image);
  if (!pixels.empty()) return pixels;
  if (a.image->XAspect != b.image->XAspect || a.image->YAspect != b.image->YAspect)
    return "pixel aspects differ";
  if (!(a.info.metadata == b.info.metadata))
    return "metadata differ: " + Describe(a.info.metadata) + " against " +
           Describe(b.info.metadata);
  const ClipReport &x = a.info.clipped, &y = b.info.clipped;
  // The extremes are compared exactly, without a tolerance.
  if (x.pixels != y.pixels || x.notANumber != y.notANumber || x.largest != y.largest ||
      x.smallest != y.smallest)
    return "clip reports differ: " + std::to_string(x.pixels) + "/" + std::to_string(y.pixels);
  return "";
}

// Reads `path` both ways and checks they agree and whether the codec module took the read.
void ExpectSameRead(const std::string& path, bool taken, const std::string& what) {
  // The counter is read around the direct read alone, so the full read that follows cannot affect
  // the result.
  const int64_t before = CodecModuleUses();
  const Read direct = ReadThrough(path, true);
  EXPECT_EQ(CodecModuleUses() - before, taken ? 1 : 0) << what << ": taken by the codecs?";
  const Read full = ReadThrough(path, false);
  EXPECT_EQ(CompareReads(direct, full), "") << what;
  // Without this, two identical failures would pass as agreement on a file that is meant to be
  // readable.
  if (taken) {
    EXPECT_TRUE(direct.image) << what;
  }
}

}  // namespace

TEST(Codecs, EveryPngFileReadsAsTheFullModuleReadsIt) {
  ScratchFolder folder("codecs-png-read");
  const PngFixture fixtures[] = {
      {"grey8", 13, 7, PNG_COLOR_TYPE_GRAY, 8},
      {"grey16", 13, 7, PNG_COLOR_TYPE_GRAY, 16},
      {"greyalpha8", 5, 9, PNG_COLOR_TYPE_GRAY_ALPHA, 8},
      {"greyalpha16", 5, 9, PNG_COLOR_TYPE_GRAY_ALPHA, 16},
      {"rgb8", 31, 3, PNG_COLOR_TYPE_RGB, 8},
      {"rgb16", 31, 3, PNG_COLOR_TYPE_RGB, 16},
      {"rgba8", 1, 1, PNG_COLOR_TYPE_RGB_ALPHA, 8},
      {"rgba16", 17, 11, PNG_COLOR_TYPE_RGB_ALPHA, 16},
      {"large", 1920, 1080, PNG_COLOR_TYPE_RGB, 16},
      // Declined, read by the full module.
      {"palette", 9, 4, PNG_COLOR_TYPE_PALETTE, 8},
      {"grey4", 9, 4, PNG_COLOR_TYPE_GRAY, 4},
      {"grey1", 9, 4, PNG_COLOR_TYPE_GRAY, 1},
      {"interlaced", 19, 13, PNG_COLOR_TYPE_RGB, 8, true},
      {"gamma", 6, 6, PNG_COLOR_TYPE_RGB, 8, false, {"gAMA"}},
      {"srgb", 6, 6, PNG_COLOR_TYPE_RGB, 16, false, {"sRGB"}},
      {"icc", 6, 6, PNG_COLOR_TYPE_GRAY, 8, false, {"iCCP"}},
      {"transparent", 6, 6, PNG_COLOR_TYPE_RGB, 8, false, {"tRNS"}},
      {"resolution", 6, 6, PNG_COLOR_TYPE_RGB, 8, false, {"pHYs"}},
      {"text", 6, 6, PNG_COLOR_TYPE_RGB_ALPHA, 8, false, {"tEXt"}},
      {"offset", 6, 6, PNG_COLOR_TYPE_RGB, 8, false, {"oFFs"}},
  };
  // The first nine entries are those the codecs must take. The table's order carries this, so a
  // new accepted file goes before the declined ones and raises this number.
  const size_t kTaken = 9;
  for (size_t i = 0; i < std::size(fixtures); ++i) {
    const PngFixture& f = fixtures[i];
    const std::string path = folder / (std::string(f.name) + ".png");
    WritePng(path, f, uint32_t(i + 1));
    ExpectSameRead(path, i < kTaken, f.name);
  }
}

TEST(Codecs, EveryTiffFileReadsAsTheFullModuleReadsIt) {
  ScratchFolder folder("codecs-tiff-read");
  // Not const, because options far down the member list are set by index below.
  TiffFixture fixtures[] = {
      {"grey8", 13, 7, 1, 8},
      {"grey16", 13, 7, 1, 16, COMPRESSION_LZW},
      {"greyalpha16", 5, 9, 2, 16, COMPRESSION_NONE},
      {"rgb8", 31, 33, 3, 8, COMPRESSION_LZW},
      {"rgb16", 31, 33, 3, 16},
      {"rgba16", 17, 11, 4, 16, COMPRESSION_NONE},
      {"rgba8", 1, 1, 4, 8},
      {"greyfloat", 23, 9, 1, 32},
      {"greyalphafloat", 23, 9, 2, 32, COMPRESSION_LZW},
      {"rgbfloat", 23, 9, 3, 32, COMPRESSION_NONE},
      {"rgbafloat", 23, 19, 4, 32},
      {"associated", 8, 8, 4, 16},
      {"unspecifiedextra", 8, 8, 4, 8},
      {"noorientation", 8, 8, 3, 16},
      {"onestrip", 40, 30, 3, 16},
      // Declined, read by the full module.
      {"tiled", 40, 30, 3, 16},
      {"separate", 12, 10, 3, 16},
      {"resolution", 12, 10, 3, 16},
      {"twopages", 12, 10, 3, 8},
      {"rotated", 12, 10, 3, 8},
      {"packbits", 12, 10, 3, 8, COMPRESSION_PACKBITS},
  };
  // Entries 0 to 14 are taken by the codecs, and the rest must be declined.
  const size_t kTaken = 15;
  // These indices refer to positions in the table: 11 is "associated", 19 is "rotated". Inserting
  // or moving an entry means renumbering them along with the count above.
  fixtures[11].extra = EXTRASAMPLE_ASSOCALPHA;
  fixtures[12].extra = EXTRASAMPLE_UNSPECIFIED;
  fixtures[13].orientation = 0;
  // Equal to the picture's height, so all rows share one strip. With the default of 16, the 33-row
  // pictures take three strips of 16, 16 and 1 rows.
  fixtures[14].rowsPerStrip = 30;
  fixtures[15].tiled = true;
  fixtures[16].separate = true;
  fixtures[17].resolution = true;
  fixtures[18].secondPage = true;
  fixtures[19].orientation = 3;
  for (size_t i = 0; i < std::size(fixtures); ++i) {
    const TiffFixture& f = fixtures[i];
    const std::string path = folder / (std::string(f.name) + ".tif");
    WriteTiff(path, f, uint32_t(i + 1));
    ExpectSameRead(path, i < kTaken, f.name);
  }
}

namespace {

// An image with the metadata a read of a file of `channels` (1 grey, 3 RGB, 4 RGBA) gives: the
// full module writes grey or RGB again for such sources.
std::unique_ptr<Image> Source(const ScratchFolder& folder, int width, int height, int channels,
                              uint32_t seed) {
  auto noise = testing_support::MakeNoise(width, height, seed);
  for (int32_t y = 0; y < height; ++y) {
    uint16_t* p = noise->Row(y);
    for (int32_t x = 0; x < width; ++x, p += 4) {
      // Equal colour values make the pixel grey.
      if (channels == 1) p[0] = p[1] = p[2];
      // Grey and RGB sources are made fully opaque; only four channels keep the noise in alpha.
      if (channels != 4) p[3] = 65535;
    }
  }
  // Written and read by the full module so that it carries the metadata of such a file.
  const std::string path = folder / ("source" + std::to_string(channels) + ".png");
  // Lasts until the function returns, covering both the write and the read.
  FullModuleOnly full;
  WriteImageFile(*noise, path, {"png", 16});
  return ReadImageFile(path);
}

struct Write {
  std::string format;
  int bits;
  std::string compression;
};

}  // namespace

// Writes each picture with each setting through both modules, then crosses the two files with the
// two readers, so a mismatch points to the writer or to the reader.
TEST(Codecs, EveryCodecWriteReadsBackAsTheFullModulesWrite) {
  ScratchFolder folder("codecs-write");
  struct Picture {
    int width, height, channels;
  };
  const Picture pictures[] = {{1, 1, 4},  {1, 1, 1},    {13, 7, 4},     {13, 7, 3},
                              {13, 7, 1}, {333, 17, 3}, {1920, 1080, 4}};
  const Write writes[] = {
      {"png", 0, ""},           {"png", 8, ""},           {"png", 16, "0"},     {"png", 16, "9"},
      {"png", 8, "6:paeth"},    {"png", 16, "1:none"},    {"png", 8, "2:sub"},  {"png", 16, "4:up"},
      {"png", 16, "5:average"}, {"png", 8, "3:adaptive"}, {"tiff", 0, ""},      {"tiff", 8, "lzw"},
      {"tiff", 16, "none"},     {"tiff", 32, "zip"},      {"tiff", 32, "none"}, {"tiff", 8, "zip"},
      {"tiff", 16, "lzw"},      {"tiff", 32, "lzw"},
  };
  uint32_t seed = 1;
  for (const Picture& p : pictures) {
    // A new seed for each picture, and the same image for all its writes.
    auto image = Source(folder, p.width, p.height, p.channels, seed++);
    for (const Write& w : writes) {
      // The large picture once per format is enough.
      if (p.width > 1000 && w.compression != "") continue;
      const std::string what = std::to_string(p.width) + "x" + std::to_string(p.height) + "x" +
                               std::to_string(p.channels) + " " + w.format + " " +
                               std::to_string(w.bits) + " " + w.compression;
      const std::string extension = w.format == "png" ? ".png" : ".tif";
      // Both names are reused, so each setting overwrites the files of the one before.
      const std::string ours = folder / ("ours" + extension),
                        theirs = folder / ("theirs" + extension);
      OutputSettings settings(w.format, w.bits, w.compression);
      const int64_t before = CodecModuleUses();
      WriteImageFile(*image, ours, settings);
      // Exactly one use is expected; zero would mean that the full module wrote the file and the
      // comparisons below prove nothing.
      EXPECT_EQ(CodecModuleUses() - before, 1) << what << ": not written by the codecs";
      {
        // The inner scope ends right after the write, so the codecs are on again for what follows.
        FullModuleOnly full;
        WriteImageFile(*image, theirs, settings);
      }
      // Only PNG is held to identical bytes. TIFF files are compared by what they read back as.
      if (w.format == "png") {
        EXPECT_TRUE(app_testing::ReadFile(ours) == app_testing::ReadFile(theirs))
            << what << ": the PNG bytes differ";
      }
      // The full module reads both files here, so a difference comes from the writers. The next
      // two checks keep the file fixed and change the reader instead.
      EXPECT_EQ(CompareReads(ReadThrough(ours, false), ReadThrough(theirs, false)), "") << what;
      EXPECT_EQ(CompareReads(ReadThrough(ours, true), ReadThrough(ours, false)), "") << what;
      EXPECT_EQ(CompareReads(ReadThrough(theirs, true), ReadThrough(theirs, false)), "") << what;
      // However many threads compress it, a file has the same bytes.
      if (w.format == "tiff") {
        const std::string written = app_testing::ReadFile(ours);
        // EncodeImage returns a byte vector, so the file's text is converted once for all the
        // thread counts.
        const std::vector<uint8_t> bytes(written.begin(), written.end());
        for (int threads : {1, 3, 16})
          EXPECT_TRUE(EncodeImage(*image, ours, settings, {threads, 0}) == bytes)
              << what << ", " << threads << " threads";
      }
    }
  }
}

TEST(Codecs, WritesTheCodecsDeclineAreTheFullModules) {
  ScratchFolder folder("codecs-write-declined");
  auto image = Source(folder, 9, 5, 4, 7);
  // Each case changes one thing that sends the write to the full module: a named colour space,
  // premultiplied alpha, or pixels that are not square.
  OutputSettings colour("png", 16, "");
  colour.colorspace = "sRGB";
  OutputSettings straight("png", 16, "");
  straight.alpha = AlphaMode::Premultiplied;
  OutputSettings tiffColour("tiff", 16, "zip");
  tiffColour.colorspace = "Rec709";
  auto wide = Source(folder, 9, 5, 3, 8);
  wide->XAspect = 2.0;
  // Holds plain pointers; `image` and `wide` own the pictures and outlive the loop.
  const struct {
    const char* name;
    const Image* picture;
    OutputSettings settings;
  } cases[] = {{"colour.png", image.get(), colour},
               {"premultiplied.png", image.get(), straight},
               {"colour.tif", image.get(), tiffColour},
               {"wide.png", wide.get(), {"png", 16, ""}},
               {"wide.tif", wide.get(), {"tiff", 16, ""}}};
  for (const auto& c : cases) {
    const int64_t before = CodecModuleUses();
    const std::vector<uint8_t> ours = EncodeImage(*c.picture, folder / c.name, c.settings);
    // An unchanged counter shows that the codecs left the write alone, even though they were
    // switched on.
    EXPECT_EQ(CodecModuleUses(), before) << c.name << " was taken by the codecs";
    // Lives to the end of the iteration, so the next case starts with the codecs on again.
    FullModuleOnly full;
    EXPECT_TRUE(ours == EncodeImage(*c.picture, folder / c.name, c.settings)) << c.name;
  }
}

TEST(Codecs, WhatTheHostKeepsOfAFileTravelsThroughTheFullModule) {
  ScratchFolder folder("codecs-metadata");
  WritePng(folder / "gamma.png", {"gamma", 7, 5, PNG_COLOR_TYPE_RGB, 8, false, {"gAMA"}}, 3);
  WritePng(folder / "icc.png", {"icc", 7, 5, PNG_COLOR_TYPE_GRAY, 16, false, {"iCCP"}}, 3);
  // The last flag is `resolution`, which also writes the artist tag.
  WriteTiff(folder / "artist.tif", {"artist", 7, 5, 3, 16, COMPRESSION_LZW, false, false, true}, 4);
  const struct {
    const char* from;
    const char* to;
    OutputSettings settings;
  } cases[] = {{"gamma.png", "gamma-out.png", {"png", 8, ""}},
               {"icc.png", "icc-out.png", {"png", 16, ""}},
               {"artist.tif", "artist-out.tif", {"tiff", 16, "lzw"}}};
  for (const auto& c : cases) {
    // The codecs are switched on here and for the write below, so the whole trip runs as it would
    // by default.
    const Read read = ReadThrough(folder / c.from, true);
    ASSERT_TRUE(read.image) << read.error;
    // The fixtures carry something the host keeps: a colour-space tag other than the format's
    // own, or attributes.
    EXPECT_TRUE(!read.info.metadata.attributes.empty() ||
                (!read.info.metadata.colorSpace.empty() && read.info.metadata.colorSpace != "sRGB"))
        << c.from << ": " << Describe(read.info.metadata);
    const int64_t before = CodecModuleUses();
    WriteImageFile(*read.image, folder / c.to, c.settings);
    EXPECT_EQ(CodecModuleUses(), before) << c.to << " was written by the codecs";
    const Read back = ReadThrough(folder / c.to, true);
    ASSERT_TRUE(back.image) << back.error;
    // Describe gives a readable message but leaves out the attribute values; the equality check
    // after it covers those.
    EXPECT_EQ(Describe(back.info.metadata), Describe(read.info.metadata)) << c.to;
    EXPECT_TRUE(back.info.metadata == read.info.metadata) << c.to;
    // Compares the profile with the bytes originally embedded, since agreement between the two
    // reads would not show a loss in the first one.
    if (std::string(c.from) == "icc.png") {
      std::vector<uint8_t> profile;
      for (const auto& a : back.info.metadata.attributes)
        if (a.name == "ICCProfile") profile = a.value;
      EXPECT_EQ(profile, GreyProfile()) << "the profile was not kept";
    }
    // Each output uses its source's depth, 8 bits for the gamma file and 16 for the others, so the
    // pixels must match exactly.
    EXPECT_EQ(testing_support::FirstDifference(*back.image, *read.image), "") << c.to;
  }
}

TEST(Codecs, ADamagedFileGivesTheFullModulesErrorAndExitCode) {
  ScratchFolder folder("codecs-damaged");
  WritePng(folder / "good.png", {"good", 40, 30, PNG_COLOR_TYPE_RGB, 16}, 5);
  WriteTiff(folder / "good.tif", {"good", 40, 30, 3, 16}, 5);
  const std::string png = app_testing::ReadFile(folder / "good.png");
  const std::string tiff = app_testing::ReadFile(folder / "good.tif");
  std::string badCrc = png;
  // The four type letters come first, so this is byte 6 of the chunk's data. Flipping bits there
  // breaks the chunk's checksum, while the header stays readable.
  badCrc[png.find("IDAT") + 10] ^= 0x55;
  std::string badTiffData = tiff;
  // Leaves the eight-byte file header alone and overwrites compressed data of the first strip, so
  // the tags can still be read.
  for (size_t i = 20; i < 200; ++i) badTiffData[i] = char(0xA5);
  // The cuts fall at chosen places: 20 bytes of PNG end after the width inside IHDR, the last 12
  // bytes are the whole IEND chunk, and 10 bytes of TIFF hold the header but no directory.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"truncated.png", png.substr(0, png.size() / 2)},
      {"header.png", png.substr(0, 20)},
      {"crc.png", badCrc},
      {"noend.png", png.substr(0, png.size() - 12)},
      {"truncated.tif", tiff.substr(0, tiff.size() / 2)},
      {"header.tif", tiff.substr(0, 10)},
      {"data.tif", badTiffData},
      {"empty.png", ""},
  };
  for (const auto& c : cases) {
    const std::string path = folder / c.name;
    app_testing::WriteFile(path, c.bytes);
    const Read direct = ReadThrough(path, true), full = ReadThrough(path, false);
    // Asks only that both ways agree, whether a given file fails or still yields a picture.
    EXPECT_EQ(CompareReads(direct, full), "") << c.name;
    // Header checks agree too.
    auto check = [&](bool codecs) -> std::string {
      SetDirectCodecs(codecs);
      std::string error = "passed";
      try {
        CheckImageFile(path);
      } catch (const QuillError& e) {
        error = std::string(e.what()) + " " + std::to_string(e.ExitCode());
      }
      SetDirectCodecs(true);
      return error;
    };
    EXPECT_EQ(check(true), check(false)) << c.name;
  }
  // The program's message and exit status stay the same.
  for (const char* name : {"truncated.png", "header.tif"}) {
    // Runs in the scratch folder with a relative file name, so both runs get the same arguments
    // and differ only in the environment variable.
    const auto run = [&](const char* direct) {
      return app_testing::RunProgram(QUILLMERE_PROGRAM, {"run", "Color", name, "-o", "x.png"},
                                     folder.Path().string(),
                                     {std::string("QUILLMERE_DIRECT_CODECS=") + direct});
    };
    const app_testing::ProgramRun a = run("1"), b = run("0");
    // Two successful runs would also match each other, so failure is required on its own.
    EXPECT_NE(a.code, 0) << name;
    EXPECT_EQ(a.code, b.code) << name;
    EXPECT_EQ(a.err, b.err) << name;
  }
}

TEST(Codecs, APngRenderNeverLoadsTheFullModule) {
  ScratchFolder folder("codecs-render");
  WritePng(folder / "in.png", {"in", 64, 48, PNG_COLOR_TYPE_RGB_ALPHA, 16}, 9);
  WriteTiff(folder / "in.tif", {"in", 64, 48, 3, 16}, 9);
  // The order matters: both runs write out.png, and the PNG input comes last, so the file left
  // behind is the one compared with off.png below.
  for (const char* input : {"in.tif", "in.png"}) {
    // LD_DEBUG=files makes the dynamic loader report each library it opens on the error stream,
    // where the checks below search for the names.
    const app_testing::ProgramRun run =
        app_testing::RunProgram(QUILLMERE_PROGRAM, {"run", "Color", input, "-o", "out.png"},
                                folder.Path().string(), {"LD_DEBUG=files"});
    EXPECT_EQ(run.code, 0) << run.err.substr(0, 2000);
    // Finding this name also proves that the loader's report was captured; without it the two
    // absence checks below would pass on an empty text.
    EXPECT_NE(run.err.find("quillmere-codecs.so"), std::string::npos) << input;
    EXPECT_EQ(run.err.find("quillmere-images.so"), std::string::npos) << input;
    EXPECT_EQ(run.err.find("libOpenImageIO"), std::string::npos) << input;
  }
  // Turned off, the same render goes to the full module.
  const app_testing::ProgramRun off = app_testing::RunProgram(
      QUILLMERE_PROGRAM, {"run", "Color", "in.png", "-o", "off.png"}, folder.Path().string(),
      {"LD_DEBUG=files", "QUILLMERE_DIRECT_CODECS=0"});
  EXPECT_EQ(off.code, 0);
  // Shows that the library does appear in the report when it is loaded, which gives the absence
  // checks above their meaning.
  EXPECT_NE(off.err.find("libOpenImageIO"), std::string::npos);
  EXPECT_EQ(app_testing::ReadFile(folder / "out.png"), app_testing::ReadFile(folder / "off.png"));
}
