// OpenEXR files on the OpenEXR library: single-part scanline and tiled files of half, float or
// unsigned channels named R, G, B (and A) or Y (and A), read and written as the image module does
// (docs/image-files.md, "Two modules"). Whatever else a file holds or a write asks for
// is declined, and the image module takes it.
#include <Imath/half.h>
#include <OpenEXR/IlmThreadPool.h>
#include <OpenEXR/ImfChannelList.h>
#include <OpenEXR/ImfCompression.h>
#include <OpenEXR/ImfFloatAttribute.h>
#include <OpenEXR/ImfFrameBuffer.h>
#include <OpenEXR/ImfHeader.h>
#include <OpenEXR/ImfIO.h>
#include <OpenEXR/ImfInputFile.h>
#include <OpenEXR/ImfIntAttribute.h>
#include <OpenEXR/ImfOutputFile.h>
#include <OpenEXR/ImfStringAttribute.h>
#include <OpenEXR/ImfThreading.h>
#include <OpenEXR/ImfVersion.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>

#include "../ClipCounter.h"
#include "../TextCase.h"
#include "CodecSupport.h"
#include "Codecs.h"
#include "hostkit/Convert.h"

namespace quill::codecs {
namespace {

// The most bytes of float rows read at once when the rows are not read straight into the
// image: a block is still many line groups, which the library decompresses on its threads.
constexpr size_t kReadBlockBytes = size_t(16) << 20;
constexpr int32_t kReadBlockAlign = 32;
// The colour space the image module reports for an EXR file without a colour-space tag, and
// the tag's attribute name in the file.
constexpr const char* kUntaggedColorSpace = "Linear";
constexpr const char* kColorSpaceAttribute = "oiio:ColorSpace";
// An orientation the image module reads and writes as the host's Orientation attribute: a
// picture from a TIFF file of orientation 1 carries it, and its EXR file holds it.
constexpr const char* kOrientationAttribute = "Orientation";

// The library's worker pool, one per core until the host sets it.
std::mutex g_threadsMutex;
bool g_threadsSet = false;

int CoreCount() { return std::max(1, int(std::thread::hardware_concurrency())); }

void EnsureThreads() {
  std::lock_guard<std::mutex> lock(g_threadsMutex);
  if (g_threadsSet) return;
  Imf::setGlobalThreadCount(CoreCount());
  g_threadsSet = true;
}

// ---------------------------------------------------------------------------------------------
// Reading

// The header attributes of a file this codec reads: the library's own, the date the image
// module writes (empty) and its colour-space tag. Any other attribute may be one the host carries
// to the file it writes (the image module maps "owner" to Copyright, "xDensity" to a resolution,
// and passes unknown names through), so a file with one is left to the image module.
bool IsPlainAttribute(const std::string& name) {
  static const char* const plain[] = {"channels",
                                      "compression",
                                      "dataWindow",
                                      "displayWindow",
                                      "lineOrder",
                                      "pixelAspectRatio",
                                      "screenWindowCenter",
                                      "screenWindowWidth",
                                      "tiles",
                                      "dwaCompressionLevel",
                                      "capDate"};
  for (const char* p : plain)
    if (name == p) return true;
  return false;
}

// The library's worker threads (0 when it works on the calling thread alone).
int PoolThreads() { return IlmThread::ThreadPool::globalThreadPool().numThreads(); }

// Runs rows(first, count, part) over `height` rows cut into `parts` bands, on the library's
// worker threads, and returns when every band is done. `rows` must not throw.
template <typename Rows>
void RunInBands(int32_t height, int parts, const Rows& rows) {
  class Band : public IlmThread::Task {
   public:
    Band(IlmThread::TaskGroup* group, const Rows& rows, int32_t first, int32_t count, int part)
        : Task(group), m_rows(rows), m_first(first), m_count(count), m_part(part) {}
    void execute() override { m_rows(m_first, m_count, m_part); }

   private:
    const Rows& m_rows;
    int32_t m_first, m_count;
    int m_part;
  };
  if (parts <= 1) {
    rows(0, height, 0);
    return;
  }
  // Waits, when it goes, for every band handed out.
  IlmThread::TaskGroup group;
  for (int part = 0; part < parts; ++part) {
    const int32_t first = int32_t(int64_t(height) * part / parts);
    const int32_t end = int32_t(int64_t(height) * (part + 1) / parts);
    IlmThread::ThreadPool::addGlobalTask(new Band(&group, rows, first, end - first, part));
  }
}

// Bands for `height` rows on `threads` threads: one each, none of fewer than a few rows.
int BandsFor(int32_t height, int threads) {
  constexpr int32_t kMinBandRows = 8;
  return std::max(1, std::min(threads, int(height / kMinBandRows)));
}

// A float read from the file as a channel value: clamped to 0..1 (NaN is 0), times 65535,
// truncated.
uint16_t FloatToChannel(float v) {
  return uint16_t(UnitToChannel(std::isnan(v) ? 0.0 : std::clamp(double(v), 0.0, 1.0)));
}

// FloatToChannel of every half value, by its bits.
const uint16_t* HalfToChannelTable() {
  static const std::vector<uint16_t> table = [] {
    std::vector<uint16_t> t(65536);
    for (uint32_t bits = 0; bits < 65536; ++bits)
      t[bits] = FloatToChannel(imath_half_to_float(uint16_t(bits)));
    return t;
  }();
  return table.data();
}

// What the file holds, when it is one this codec reads.
struct Layout {
  bool grey = false;
  bool alpha = false;
  // The channels' one type, or FLOAT for a mix of half and float.
  Imf::PixelType type = Imf::HALF;
};

bool LayoutOf(const Imf::ChannelList& list, Layout& layout) {
  std::string names;
  bool half = false, full = false, whole = false;
  for (auto c = list.begin(); c != list.end(); ++c) {
    const Imf::Channel& channel = c.channel();
    if (channel.xSampling != 1 || channel.ySampling != 1) return false;
    half = half || channel.type == Imf::HALF;
    full = full || channel.type == Imf::FLOAT;
    whole = whole || channel.type == Imf::UINT;
    names += std::string(c.name()) + ",";
  }
  // Unsigned channels beside float ones: which conversion the image module applies then is its
  // own affair.
  if (whole && (half || full)) return false;
  layout.type = whole ? Imf::UINT : full ? Imf::FLOAT : Imf::HALF;
  // The library lists channels by name.
  if (names == "A,B,G,R,")
    layout.alpha = true;
  else if (names == "A,Y,")
    layout.grey = layout.alpha = true;
  else if (names == "Y,")
    layout.grey = true;
  else if (names != "B,G,R,")
    return false;
  return true;
}

// Half channels read into the image's own channel slots (a half is as wide as a channel),
// converted there: rows [first, first + rows).
void ConvertHalfRows(Image& image, int32_t first, int32_t rows, const Layout& layout,
                     ClipCounter& clip) {
  const uint16_t* table = HalfToChannelTable();
  const int count = layout.alpha ? 4 : 3;
  for (int32_t y = first; y < first + rows; ++y) {
    uint16_t* p = image.Row(y);
    for (int32_t x = 0; x < image.Width(); ++x, p += Image::PixelStep()) {
      const uint16_t r = p[kRedAt];
      const uint16_t g = layout.grey ? r : p[kGreenAt];
      const uint16_t b = layout.grey ? r : p[kBlueAt];
      const uint16_t a = p[kAlphaAt];
      const float values[4] = {imath_half_to_float(r), imath_half_to_float(g),
                               imath_half_to_float(b), imath_half_to_float(a)};
      clip.Pixel(values, count);
      p[kRedAt] = table[r];
      p[kGreenAt] = table[g];
      p[kBlueAt] = table[b];
      p[kAlphaAt] = layout.alpha ? table[a] : 65535;
    }
  }
}

// Float rows [first, first + count) (red, green, blue, alpha floats a pixel; grey in red, the
// first row at `block`) into the image.
void ConvertFloatRows(const float* block, int32_t first, int32_t count, const Layout& layout,
                      Image& image, ClipCounter& clip) {
  const int used = layout.alpha ? 4 : 3;
  for (int32_t y = first; y < first + count; ++y) {
    uint16_t* p = image.Row(y);
    for (int32_t x = 0; x < image.Width(); ++x, p += Image::PixelStep(), block += 4) {
      const float r = block[0];
      const float values[4] = {r, layout.grey ? r : block[1], layout.grey ? r : block[2], block[3]};
      clip.Pixel(values, used);
      p[kRedAt] = FloatToChannel(values[0]);
      p[kGreenAt] = FloatToChannel(values[1]);
      p[kBlueAt] = FloatToChannel(values[2]);
      p[kAlphaAt] = layout.alpha ? FloatToChannel(values[3]) : 65535;
    }
  }
}

// An unsigned 32-bit sample as the image module scales it to 16 bits (in float, rounded; the
// same as its conversion for every one of the 2^32 values).
uint16_t UintToChannel(uint32_t v) {
  constexpr float kScale = 1.0f / 4294967295.0f * 65535.0f;
  return uint16_t(float(v) * kScale + 0.5f);
}

// Unsigned rows as ConvertFloatRows takes float ones; the image module reports no clipping for
// integer files.
void ConvertUintRows(const uint32_t* block, int32_t first, int32_t count, const Layout& layout,
                     Image& image, ClipCounter&) {
  for (int32_t y = first; y < first + count; ++y) {
    uint16_t* p = image.Row(y);
    for (int32_t x = 0; x < image.Width(); ++x, p += Image::PixelStep(), block += 4) {
      const uint16_t r = UintToChannel(block[0]);
      p[kRedAt] = r;
      p[kGreenAt] = layout.grey ? r : UintToChannel(block[1]);
      p[kBlueAt] = layout.grey ? r : UintToChannel(block[2]);
      p[kAlphaAt] = layout.alpha ? UintToChannel(block[3]) : 65535;
    }
  }
}

void ConvertRows(const float* block, int32_t first, int32_t count, const Layout& layout,
                 Image& image, ClipCounter& clip) {
  ConvertFloatRows(block, first, count, layout, image, clip);
}
void ConvertRows(const uint32_t* block, int32_t first, int32_t count, const Layout& layout,
                 Image& image, ClipCounter& clip) {
  ConvertUintRows(block, first, count, layout, image, clip);
}

// Reads the picture in blocks of rows as `Sample`s (float or unsigned; red, green, blue, alpha
// a pixel, grey in red) and converts each block into the image.
template <typename Sample>
void ReadBlocks(Imf::InputFile& file, const Imath::Box2i& window, const Layout& layout,
                const char* const* names, Image& image, ClipCounter& clip) {
  const Imf::PixelType type = std::is_same_v<Sample, float> ? Imf::FLOAT : Imf::UINT;
  const int32_t width = image.Width(), height = image.Height();
  const size_t rowSamples = size_t(width) * 4;
  int32_t rows = int32_t(std::min<size_t>(
      size_t(height), std::max<size_t>(1, kReadBlockBytes / (rowSamples * sizeof(Sample)))));
  if (rows < height) rows = std::max(kReadBlockAlign, rows / kReadBlockAlign * kReadBlockAlign);
  rows = std::min(rows, height);
  std::vector<Sample> block(rowSamples * size_t(rows));
  for (int32_t first = 0; first < height; first += rows) {
    const int32_t count = std::min(rows, height - first);
    Imf::FrameBuffer frame;
    const Imath::V2i origin(window.min.x, window.min.y + first);
    for (int c = 0; c < 4; ++c)
      if (names[c] && (c < 3 || layout.alpha))
        frame.insert(names[c], Imf::Slice::Make(type, block.data() + c, origin, width, count,
                                                sizeof(Sample) * 4, sizeof(Sample) * rowSamples));
    file.setFrameBuffer(frame);
    file.readPixels(origin.y, origin.y + count - 1);
    const int bands = BandsFor(count, PoolThreads());
    std::vector<ClipCounter> clips(static_cast<size_t>(bands));
    RunInBands(count, bands, [&](int32_t from, int32_t bandRows, int part) {
      ConvertRows(block.data() + size_t(from) * rowSamples, first + from, bandRows, layout, image,
                  clips[size_t(part)]);
    });
    for (const ClipCounter& band : clips) clip.Append(band);
  }
}

// True when the image's rows follow each other at RowStride(), so that the library can be
// given the whole picture as one slice.
bool RowsEvenlySpaced(Image& image) {
  uint16_t* first = image.Row(0);
  for (int32_t y = 1; y < image.Height(); ++y)
    if (image.Row(y) != first + size_t(y) * size_t(image.RowStride())) return false;
  return true;
}

// What ReadExr needs of a file it takes.
struct Taken {
  Layout layout;
  std::string colorSpace = kUntaggedColorSpace;
  bool oriented = false;
  Imath::Box2i window;
  int32_t width = 0, height = 0;
};

// True when `file` is one this codec reads (as the image module does) and within the host's
// limits.
bool Takes(Imf::InputFile& file, Taken& taken) {
  if (Imf::isMultiPart(file.version()) || Imf::isNonImage(file.version()) || !file.isComplete())
    return false;
  const Imf::Header& header = file.header();
  for (auto a = header.begin(); a != header.end(); ++a) {
    const std::string name = a.name();
    if (name == kColorSpaceAttribute) {
      const auto* tag = dynamic_cast<const Imf::StringAttribute*>(&a.attribute());
      if (!tag || tag->value().empty()) return false;
      taken.colorSpace = tag->value();
    } else if (name == kOrientationAttribute) {
      const auto* orientation = dynamic_cast<const Imf::IntAttribute*>(&a.attribute());
      if (!orientation || orientation->value() != 1) return false;
      taken.oriented = true;
    } else if (!IsPlainAttribute(name)) {
      return false;
    }
  }
  // The picture is the data window, wherever it lies against the display window, as the image
  // module reads it.
  taken.window = header.dataWindow();
  const int64_t width = int64_t(taken.window.max.x) - taken.window.min.x + 1;
  const int64_t height = int64_t(taken.window.max.y) - taken.window.min.y + 1;
  if (!FitsImage(width, height)) return false;
  taken.width = int32_t(width);
  taken.height = int32_t(height);
  return LayoutOf(header.channels(), taken.layout);
}

std::unique_ptr<Image> Read(const std::string& path, const InputSettings& settings,
                            ReadInfo* info) {
  if (!IsPlainRead(settings)) return nullptr;
  EnsureThreads();
  Imf::InputFile file(path.c_str(), Imf::globalThreadCount());
  Taken taken;
  if (!Takes(file, taken)) return nullptr;
  const Imf::Header& header = file.header();
  const Layout& layout = taken.layout;
  const Imath::Box2i& window = taken.window;
  const int32_t width = taken.width, height = taken.height;
  const std::string& colorSpace = taken.colorSpace;

  double aspect = header.pixelAspectRatio();
  if (!std::isfinite(aspect) || aspect <= 0.0) aspect = 1.0;
  auto image = std::make_unique<Image>(width, height, aspect, 1.0);
  ClipCounter clip;

  const char* const grey[] = {"Y", nullptr, nullptr, "A"};
  const char* const colour[] = {"R", "G", "B", "A"};
  const char* const* names = layout.grey ? grey : colour;
  if (layout.type == Imf::HALF && RowsEvenlySpaced(*image)) {
    // Straight into the image: each half lands in the slot of its channel.
    const int at[4] = {kRedAt, kGreenAt, kBlueAt, kAlphaAt};
    auto* base = reinterpret_cast<char*>(image->Row(0));
    const size_t xStride = sizeof(uint16_t) * Image::PixelStep();
    const size_t yStride = sizeof(uint16_t) * size_t(image->RowStride());
    Imf::FrameBuffer frame;
    for (int c = 0; c < 4; ++c)
      if (names[c] && (c < 3 || layout.alpha))
        frame.insert(names[c], Imf::Slice::Make(Imf::HALF, base + sizeof(uint16_t) * at[c], window,
                                                xStride, yStride));
    file.setFrameBuffer(frame);
    file.readPixels(window.min.y, window.max.y);
    const int bands = BandsFor(image->Height(), PoolThreads());
    std::vector<ClipCounter> clips(static_cast<size_t>(bands));
    RunInBands(image->Height(), bands, [&](int32_t first, int32_t rows, int part) {
      ConvertHalfRows(*image, first, rows, layout, clips[size_t(part)]);
    });
    for (const ClipCounter& band : clips) clip.Append(band);
  } else if (layout.type == Imf::UINT) {
    ReadBlocks<uint32_t>(file, window, layout, names, *image, clip);
  } else {
    ReadBlocks<float>(file, window, layout, names, *image, clip);
  }

  if (info) {
    info->metadata = PlainMetadata((layout.grey ? 1 : 3) + (layout.alpha ? 1 : 0), colorSpace);
    if (taken.oriented) info->metadata.attributes.push_back(DefaultOrientation());
    info->clipped = clip.Report();
  }
  return image;
}

// ---------------------------------------------------------------------------------------------
// Writing

// The file made in memory.
class MemoryStream : public Imf::OStream {
 public:
  MemoryStream() : Imf::OStream("memory") {}
  void write(const char c[], int n) override {
    const size_t end = m_at + size_t(n);
    if (end > m_bytes.size()) m_bytes.resize(end);
    std::memcpy(m_bytes.data() + m_at, c, size_t(n));
    m_at = end;
  }
  uint64_t tellp() override { return m_at; }
  void seekp(uint64_t pos) override { m_at = size_t(pos); }
  std::vector<uint8_t>& Bytes() { return m_bytes; }

 private:
  std::vector<uint8_t> m_bytes;
  size_t m_at = 0;
};

// The image module's compression names ("" is zip, the image module's default for EXR).
bool CompressionOf(const std::string& name, Imf::Compression& compression) {
  const std::string given = Lower(name);
  if (given.empty() || given == "zip")
    compression = Imf::ZIP_COMPRESSION;
  else if (given == "zips")
    compression = Imf::ZIPS_COMPRESSION;
  else if (given == "piz")
    compression = Imf::PIZ_COMPRESSION;
  else if (given == "dwaa")
    compression = Imf::DWAA_COMPRESSION;
  else if (given == "none")
    compression = Imf::NO_COMPRESSION;
  else
    return false;
  return true;
}

// The half nearest each channel value's 0..1 float, as the image module hands it.
const half* ChannelToHalfTable() {
  static const std::vector<half> table = [] {
    std::vector<half> t(65536);
    for (uint32_t v = 0; v < 65536; ++v) t[v] = half(float(v) / 65535.0f);
    return t;
  }();
  return table.data();
}

// The first `channels` of R, G, B, A interleaved (R alone for grey), rows [first, first +
// rows) into `pixels` (which holds the whole picture).
template <typename Value>
void ConvertRows(const Image& image, int channels, int32_t first, int32_t rows, Value* pixels) {
  static constexpr int kAt[4] = {kRedAt, kGreenAt, kBlueAt, kAlphaAt};
  const half* halves = ChannelToHalfTable();
  Value* o = pixels + size_t(first) * size_t(image.Width()) * size_t(channels);
  for (int32_t y = first; y < first + rows; ++y) {
    const uint16_t* in = image.Row(y);
    for (int32_t x = 0; x < image.Width(); ++x, in += Image::PixelStep())
      for (int c = 0; c < channels; ++c) {
        if constexpr (std::is_same_v<Value, float>)
          *o++ = float(in[kAt[c]]) / 65535.0f;
        else
          *o++ = halves[in[kAt[c]]];
      }
  }
}

template <typename Value>
void WritePixels(Imf::OutputFile& file, const Image& image, int channels, int threads) {
  static const char* const kNames[4] = {"R", "G", "B", "A"};
  // Every value is written before the library reads it.
  const auto pixels = std::make_unique_for_overwrite<Value[]>(
      size_t(image.Width()) * size_t(image.Height()) * size_t(channels));
  RunInBands(image.Height(), BandsFor(image.Height(), threads),
             [&](int32_t first, int32_t rows, int) {
               ConvertRows(image, channels, first, rows, pixels.get());
             });
  const Imf::PixelType type = std::is_same_v<Value, float> ? Imf::FLOAT : Imf::HALF;
  const size_t xStride = sizeof(Value) * size_t(channels);
  Imf::FrameBuffer frame;
  for (int c = 0; c < channels; ++c)
    frame.insert(channels == 1 ? "Y" : kNames[c],
                 Imf::Slice(type, reinterpret_cast<char*>(pixels.get() + c), xStride,
                            xStride * size_t(image.Width())));
  file.setFrameBuffer(frame);
  file.writePixels(image.Height());
}

std::optional<std::vector<uint8_t>> Encode(const Image& image, const ImageMetadata* metadata,
                                           const OutputSettings& settings, const EncodeWork& work) {
  Imf::Compression compression;
  if (settings.format != "openexr" ||
      (settings.bits != 0 && settings.bits != 16 && settings.bits != 32) ||
      (settings.channels != 0 && settings.channels != 4) || !settings.colorspace.empty() ||
      settings.alpha != AlphaMode::AsIs || !CompressionOf(settings.compression, compression))
    return std::nullopt;
  // The image module's EXR writer keeps no colour-space tag, so any tag gives the same file; of
  // the attributes, only an orientation of 1 is written here.
  bool oriented = false;
  if (metadata)
    for (const ImageMetadata::Attribute& a : metadata->attributes) {
      if (!(a == DefaultOrientation())) return std::nullopt;
      oriented = true;
    }
  EnsureThreads();

  const int channels = ChannelsToWrite(image, metadata, settings);

  // The image module writes a single channel zip-compressed where DWAA is asked for.
  if (channels == 1 && compression == Imf::DWAA_COMPRESSION) compression = Imf::ZIP_COMPRESSION;
  const bool full = settings.bits == 32;
  Imf::Header header(image.Width(), image.Height());
  header.compression() = compression;
  // What the image module's writer adds: an empty date (so that the same picture always gives
  // the same bytes) and, for DWAA, the library's default level written out. The files are then
  // the image module's to the byte.
  header.insert("capDate", Imf::StringAttribute(""));
  if (compression == Imf::DWAA_COMPRESSION)
    header.insert("dwaCompressionLevel", Imf::FloatAttribute(header.dwaCompressionLevel()));
  if (oriented) header.insert(kOrientationAttribute, Imf::IntAttribute(1));
  if (image.YAspect > 0.0 && image.XAspect > 0.0 && image.XAspect != image.YAspect)
    header.pixelAspectRatio() = float(image.XAspect / image.YAspect);
  static const char* const kNames[4] = {"R", "G", "B", "A"};
  for (int c = 0; c < channels; ++c)
    header.channels().insert(channels == 1 ? "Y" : kNames[c],
                             Imf::Channel(full ? Imf::FLOAT : Imf::HALF));

  MemoryStream stream;
  {
    const int threads = work.threads > 0 ? std::min(work.threads, PoolThreads()) : PoolThreads();
    Imf::OutputFile file(stream, header, threads);
    if (full)
      WritePixels<float>(file, image, channels, threads);
    else
      WritePixels<half>(file, image, channels, threads);
  }
  return std::move(stream.Bytes());
}

}  // namespace

std::unique_ptr<Image> ReadExr(const std::string& path, const InputSettings& settings,
                               ReadInfo* info) {
  // Any failure of the library (a damaged or truncated file, memory) declines: the image module
  // then reads the file or says what is wrong with it.
  try {
    return Read(path, settings, info);
  } catch (...) {
    return nullptr;
  }
}

std::optional<std::vector<uint8_t>> EncodeExr(const Image& image, const ImageMetadata* metadata,
                                              const OutputSettings& settings,
                                              const EncodeWork& work) {
  try {
    return Encode(image, metadata, settings, work);
  } catch (...) {
    return std::nullopt;
  }
}

bool CheckExr(const std::string& path) {
  try {
    // The header and the chunk table only: no pixel is read, so no worker thread is needed.
    Imf::InputFile file(path.c_str(), 0);
    Taken taken;
    return Takes(file, taken);
  } catch (...) {
    return false;
  }
}

void SetExrThreads(int threads) {
  try {
    std::lock_guard<std::mutex> lock(g_threadsMutex);
    Imf::setGlobalThreadCount(threads > 0 ? threads : CoreCount());
    g_threadsSet = true;
  } catch (...) {
    // The pool keeps its size; the files are still read and written, on fewer threads.
  }
}

}  // namespace quill::codecs
