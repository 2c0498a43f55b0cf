// TIFF files on libtiff, through memory on both sides: the reader decodes a file read whole,
// the writer encodes into a buffer the host writes out. The writer's files hold the tags the
// full module's writer sets (orientation 1, the predictor it uses for each sample type,
// unassociated alpha, an empty date) but not its software tag, so their bytes differ from that
// writer's; what they read back as does not. The reader takes strips of contiguous grey, grey
// and alpha, RGB or RGBA samples whose every tag it knows the full module reads to nothing the
// host keeps.
#include <tiffio.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>

#include "../ClipCounter.h"
#include "../ImageEncoding.h"
#include "CodecSupport.h"
#include "Codecs.h"
#include "hostkit/Convert.h"

namespace quill::codecs {
namespace {

std::atomic<int> g_threads{0};

// Strips of about this many bytes of samples.
constexpr size_t kStripBytes = size_t(256) << 10;

// A file in memory that libtiff reads or writes through the procedures below.
struct MemoryFile {
  std::vector<uint8_t>* bytes = nullptr;
  uint64_t at = 0;
  bool failed = false;
};

tmsize_t ReadProc(thandle_t handle, void* data, tmsize_t size) {
  auto* file = static_cast<MemoryFile*>(handle);
  if (size < 0 || file->at > file->bytes->size()) return 0;
  const uint64_t count = std::min<uint64_t>(uint64_t(size), file->bytes->size() - file->at);
  std::memcpy(data, file->bytes->data() + file->at, count);
  file->at += count;
  return tmsize_t(count);
}

tmsize_t WriteProc(thandle_t handle, void* data, tmsize_t size) {
  auto* file = static_cast<MemoryFile*>(handle);
  if (size < 0) return -1;
  try {
    const uint64_t end = file->at + uint64_t(size);
    if (end > file->bytes->size()) file->bytes->resize(end);
    std::memcpy(file->bytes->data() + file->at, data, size_t(size));
    file->at = end;
  } catch (...) {
    file->failed = true;
    return -1;
  }
  return size;
}

toff_t SeekProc(thandle_t handle, toff_t offset, int whence) {
  auto* file = static_cast<MemoryFile*>(handle);
  uint64_t base = 0;
  if (whence == SEEK_CUR) base = file->at;
  if (whence == SEEK_END) base = file->bytes->size();
  file->at = base + offset;
  return file->at;
}

int CloseProc(thandle_t) { return 0; }
toff_t SizeProc(thandle_t handle) { return static_cast<MemoryFile*>(handle)->bytes->size(); }
int MapProc(thandle_t, void**, toff_t*) { return 0; }
void UnmapProc(thandle_t, void*, toff_t) {}

// Any error or warning of libtiff's declines the file or the write.
int OnMessage(TIFF*, void* user, const char*, const char*, va_list) {
  *static_cast<bool*>(user) = true;
  return 1;
}

// A libtiff handle on a memory file, closed with it.
class TiffHandle {
 public:
  TiffHandle(MemoryFile& file, const char* mode) {
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    if (!options) return;
    TIFFOpenOptionsSetErrorHandlerExtR(options, OnMessage, &m_complained);
    TIFFOpenOptionsSetWarningHandlerExtR(options, OnMessage, &m_complained);
    m_tif = TIFFClientOpenExt("memory", mode, &file, ReadProc, WriteProc, SeekProc, CloseProc,
                              SizeProc, MapProc, UnmapProc, options);
    TIFFOpenOptionsFree(options);
  }
  TiffHandle(const TiffHandle&) = delete;
  TiffHandle& operator=(const TiffHandle&) = delete;
  ~TiffHandle() { Close(); }
  void Close() {
    if (m_tif) TIFFClose(m_tif);
    m_tif = nullptr;
  }
  TIFF* get() const { return m_tif; }
  bool Complained() const { return m_complained; }

 private:
  TIFF* m_tif = nullptr;
  bool m_complained = false;
};

// The tags of a file the reader takes, each with the values it takes (none listed: any value).
// Tags that carry what the host keeps (resolution, camera, artist, ICC profile, EXIF) or that
// change how the pixels read (colour maps, tiles, planes, ...) are not among them.
bool KnownTag(uint16_t tag) {
  static const uint16_t kTags[] = {
      254,                      // NewSubfileType
      256, 257, 258, 259, 262,  // size, bits, compression, photometric
      269, 270,                 // document name, description
      273, 274, 277, 278, 279,  // strips, orientation, samples, rows per strip
      284, 305, 306, 317,       // planar configuration, software, date, predictor
      338, 339,                 // extra samples, sample format
  };
  return std::find(std::begin(kTags), std::end(kTags), tag) != std::end(kTags);
}

uint16_t Get16(const uint8_t* p, bool little) {
  return little ? uint16_t(p[0] | p[1] << 8) : uint16_t(p[0] << 8 | p[1]);
}
uint32_t Get32(const uint8_t* p, bool little) {
  return little
             ? uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24
             : uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// True when the file has one directory and every tag in it is one KnownTag lists.
bool HasOnlyKnownTags(const std::vector<uint8_t>& file) {
  if (file.size() < 8) return false;
  const bool little = file[0] == 'I';
  const uint32_t directory = Get32(&file[4], little);
  if (directory < 8 || size_t(directory) + 2 > file.size()) return false;
  const uint16_t count = Get16(&file[directory], little);
  const size_t end = size_t(directory) + 2 + size_t(count) * 12;
  if (end + 4 > file.size()) return false;
  for (uint16_t i = 0; i < count; ++i)
    if (!KnownTag(Get16(&file[size_t(directory) + 2 + size_t(i) * 12], little))) return false;
  return Get32(&file[end], little) == 0;
}

// What the reader takes of a file's layout.
struct TiffLayout {
  uint32_t width = 0, height = 0;
  int bits = 0, channels = 0;
  bool isFloat = false;
  bool namesOrientation = false;
};

bool TakesLayout(TIFF* tif, TiffLayout& layout) {
  uint32_t width = 0, height = 0, subfile = 0;
  uint16_t bits = 1, samples = 1, photometric = 0, planar = PLANARCONFIG_CONTIG,
           format = SAMPLEFORMAT_UINT, compression = COMPRESSION_NONE, orientation = 1;
  if (TIFFIsTiled(tif) || !TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width) ||
      !TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height) ||
      !TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &photometric))
    return false;
  TIFFGetField(tif, TIFFTAG_BITSPERSAMPLE, &bits);
  TIFFGetField(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
  TIFFGetField(tif, TIFFTAG_PLANARCONFIG, &planar);
  TIFFGetField(tif, TIFFTAG_SAMPLEFORMAT, &format);
  TIFFGetField(tif, TIFFTAG_COMPRESSION, &compression);
  const bool namesOrientation = TIFFGetField(tif, TIFFTAG_ORIENTATION, &orientation) != 0;
  TIFFGetField(tif, TIFFTAG_SUBFILETYPE, &subfile);
  if (subfile != 0 || orientation != 1 || planar != PLANARCONFIG_CONTIG) return false;
  if (compression != COMPRESSION_NONE && compression != COMPRESSION_LZW &&
      compression != COMPRESSION_ADOBE_DEFLATE && compression != COMPRESSION_DEFLATE)
    return false;
  const bool grey = photometric == PHOTOMETRIC_MINISBLACK && (samples == 1 || samples == 2);
  const bool colour = photometric == PHOTOMETRIC_RGB && (samples == 3 || samples == 4);
  if (!grey && !colour) return false;
  const bool integer = format == SAMPLEFORMAT_UINT && (bits == 8 || bits == 16);
  const bool isFloat = format == SAMPLEFORMAT_IEEEFP && bits == 32;
  if (!integer && !isFloat) return false;
  if (!FitsImage(width, height)) return false;
  layout = {width, height, int(bits), int(samples), isFloat, namesOrientation};
  return true;
}

// A float sample as a channel: clamped to 0..1 (NaN is 0), scaled by 65535 and truncated.
uint16_t FloatChannel(float v) {
  return uint16_t(UnitToChannel(std::isnan(v) ? 0.0 : std::clamp(double(v), 0.0, 1.0)));
}

void FloatRowToImage(const float* s, int channels, int32_t width, uint16_t* out,
                     ClipCounter& clip) {
  for (int32_t x = 0; x < width; ++x, s += channels, out += 4) {
    const bool grey = channels <= 2;
    const bool alpha = channels == 2 || channels == 4;
    // The channels as the full module follows them: grey counts as red, green and blue.
    float values[4] = {s[0], grey ? s[0] : s[1], grey ? s[0] : s[2],
                       alpha ? s[channels - 1] : 1.0f};
    clip.Pixel(values, alpha ? 4 : 3);
    out[kRedAt] = FloatChannel(values[0]);
    out[kGreenAt] = FloatChannel(values[1]);
    out[kBlueAt] = FloatChannel(values[2]);
    out[kAlphaAt] = alpha ? FloatChannel(values[3]) : 65535;
  }
}

// Decodes the whole picture, strip by strip, into `samples`: false on any failure.
bool ReadStrips(TIFF* tif, const TiffLayout& layout, std::vector<uint8_t>& samples) {
  const size_t rowBytes = size_t(layout.width) * size_t(layout.channels) * size_t(layout.bits / 8);
  uint32_t rowsPerStrip = layout.height;
  TIFFGetFieldDefaulted(tif, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
  rowsPerStrip = std::clamp<uint32_t>(rowsPerStrip, 1, layout.height);
  const uint32_t strips = TIFFNumberOfStrips(tif);
  if (strips != (layout.height + rowsPerStrip - 1) / rowsPerStrip) return false;
  if (TIFFScanlineSize64(tif) != rowBytes) return false;
  samples.resize(rowBytes * layout.height);
  for (uint32_t strip = 0; strip < strips; ++strip) {
    const uint32_t first = strip * rowsPerStrip;
    const size_t want = size_t(std::min(rowsPerStrip, layout.height - first)) * rowBytes;
    const tmsize_t got =
        TIFFReadEncodedStrip(tif, strip, samples.data() + size_t(first) * rowBytes, tmsize_t(want));
    if (got < 0 || size_t(got) != want) return false;
  }
  return true;
}

// The tags and strips of a whole picture, written with libtiff.
struct TiffWrite {
  int32_t width = 0, height = 0;
  int bits = 16, channels = 4;
  uint16_t compression = COMPRESSION_ADOBE_DEFLATE;
};

// libtiff's horizontal predictor on one row of `count` samples of `channels` each: every sample
// less the same channel's sample of the pixel before (modulo the sample's range).
template <typename Sample>
void HorizontalDifference(Sample* row, size_t count, size_t channels) {
  for (size_t i = count; i-- > channels;) row[i] = Sample(row[i] - row[i - channels]);
}

// libtiff's floating-point predictor on one row of `count` 32-bit samples: the bytes regrouped
// by significance (most significant bytes of every sample first), then each byte less the byte
// `channels` before it. `scratch` holds a row.
void FloatDifference(uint8_t* row, size_t count, size_t channels, uint8_t* scratch) {
  const size_t bytes = count * 4;
  std::memcpy(scratch, row, bytes);
  for (size_t i = 0; i < count; ++i)
    for (size_t b = 0; b < 4; ++b) row[(3 - b) * count + i] = scratch[4 * i + b];
  for (size_t i = bytes; i-- > channels;) row[i] = uint8_t(row[i] - row[i - channels]);
}

// Zip strips compressed on several threads, then handed to libtiff as they are: libtiff
// compresses one strip at a time. Every buffer is made before the threads start, so that they
// only read and write memory of their own.
struct ZipStrips {
  size_t rowBytes = 0;
  uint32_t rowsPerStrip = 0, strips = 0;
  std::vector<std::vector<uint8_t>> out;
  std::vector<size_t> sizes;
  std::atomic<uint32_t> next{0};
  std::atomic<bool> failed{false};
};

void CompressStrips(const TiffWrite& write, uint8_t* samples, ZipStrips& zip, uint8_t* scratch) {
  const size_t rowCount = size_t(write.width) * size_t(write.channels);
  const size_t channels = size_t(write.channels);
  for (uint32_t strip = zip.next++; strip < zip.strips; strip = zip.next++) {
    const uint32_t first = strip * zip.rowsPerStrip;
    const uint32_t rows = std::min(zip.rowsPerStrip, uint32_t(write.height) - first);
    uint8_t* data = samples + size_t(first) * zip.rowBytes;
    for (uint32_t r = 0; r < rows; ++r) {
      uint8_t* row = data + size_t(r) * zip.rowBytes;
      if (write.bits == 32)
        FloatDifference(row, rowCount, channels, scratch);
      else if (write.bits == 16)
        HorizontalDifference(reinterpret_cast<uint16_t*>(row), rowCount, channels);
      else
        HorizontalDifference(row, rowCount, channels);
    }
    uLongf size = uLongf(zip.out[strip].size());
    if (compress2(zip.out[strip].data(), &size, data, uLong(size_t(rows) * zip.rowBytes),
                  Z_DEFAULT_COMPRESSION) != Z_OK)
      zip.failed = true;
    zip.sizes[strip] = size_t(size);
  }
}

bool WriteStrips(TIFF* tif, const TiffWrite& write, std::vector<uint8_t>& samples, int threads) {
  const size_t rowBytes = size_t(write.width) * size_t(write.channels) * size_t(write.bits / 8);
  const uint32_t rowsPerStrip =
      uint32_t(std::clamp<size_t>(kStripBytes / rowBytes, 1, size_t(write.height)));
  const bool isFloat = write.bits == 32;
  TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, uint32_t(write.width));
  TIFFSetField(tif, TIFFTAG_IMAGELENGTH, uint32_t(write.height));
  TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, uint16_t(write.bits));
  TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, uint16_t(write.channels));
  TIFFSetField(tif, TIFFTAG_COMPRESSION, write.compression);
  TIFFSetField(tif, TIFFTAG_PHOTOMETRIC,
               write.channels >= 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK);
  TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
  TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, rowsPerStrip);
  TIFFSetField(tif, TIFFTAG_SAMPLEFORMAT, isFloat ? SAMPLEFORMAT_IEEEFP : SAMPLEFORMAT_UINT);
  if (write.channels == 2 || write.channels == 4) {
    const uint16_t extra = EXTRASAMPLE_UNASSALPHA;
    TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, uint16_t(1), &extra);
  }
  if (write.compression != COMPRESSION_NONE)
    TIFFSetField(tif, TIFFTAG_PREDICTOR, isFloat ? PREDICTOR_FLOATINGPOINT : PREDICTOR_HORIZONTAL);
  const uint32_t strips = (uint32_t(write.height) + rowsPerStrip - 1) / rowsPerStrip;

  if (write.compression == COMPRESSION_ADOBE_DEFLATE) {
    ZipStrips zip;
    zip.rowBytes = rowBytes;
    zip.rowsPerStrip = rowsPerStrip;
    zip.strips = strips;
    zip.out.resize(strips);
    zip.sizes.assign(strips, 0);
    for (uint32_t strip = 0; strip < strips; ++strip) {
      const uint32_t rows = std::min(rowsPerStrip, uint32_t(write.height) - strip * rowsPerStrip);
      zip.out[strip].resize(compressBound(uLong(size_t(rows) * rowBytes)));
    }
    const size_t workers = std::clamp<size_t>(size_t(threads), 1, strips);
    std::vector<std::vector<uint8_t>> scratch(workers, std::vector<uint8_t>(rowBytes));
    std::vector<std::thread> pool;
    try {
      for (size_t w = 1; w < workers; ++w)
        pool.emplace_back(CompressStrips, std::cref(write), samples.data(), std::ref(zip),
                          scratch[w].data());
    } catch (...) {
      // Fewer threads than asked for: the ones running and this one do the work.
    }
    CompressStrips(write, samples.data(), zip, scratch[0].data());
    for (std::thread& t : pool) t.join();
    if (zip.failed) return false;
    for (uint32_t strip = 0; strip < strips; ++strip)
      if (TIFFWriteRawStrip(tif, strip, zip.out[strip].data(), tmsize_t(zip.sizes[strip])) < 0)
        return false;
    return TIFFWriteDirectory(tif) != 0;
  }

  for (uint32_t strip = 0; strip < strips; ++strip) {
    const uint32_t first = strip * rowsPerStrip;
    const size_t bytes = size_t(std::min(rowsPerStrip, uint32_t(write.height) - first)) * rowBytes;
    // libtiff's predictor works in place: the buffer is the caller's and used once.
    if (TIFFWriteEncodedStrip(tif, strip, samples.data() + size_t(first) * rowBytes,
                              tmsize_t(bytes)) < 0)
      return false;
  }
  return TIFFWriteDirectory(tif) != 0;
}

}  // namespace

std::unique_ptr<Image> ReadTiff(const std::string& path, const InputSettings& settings,
                                ReadInfo* info) {
  if (!IsPlainRead(settings)) return nullptr;
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes) || !HasOnlyKnownTags(bytes)) return nullptr;
  MemoryFile file{&bytes};
  TiffHandle tif(file, "rm");
  TiffLayout layout;
  std::vector<uint8_t> samples;
  if (!tif.get() || !TakesLayout(tif.get(), layout) || !ReadStrips(tif.get(), layout, samples) ||
      tif.Complained())
    return nullptr;
  tif.Close();

  auto image = std::make_unique<Image>(int32_t(layout.width), int32_t(layout.height), 1.0, 1.0);
  const size_t rowBytes = size_t(layout.width) * size_t(layout.channels) * size_t(layout.bits / 8);
  ClipCounter clip;
  for (int32_t y = 0; y < image->Height(); ++y) {
    const uint8_t* row = samples.data() + size_t(y) * rowBytes;
    uint16_t* out = image->Row(y);
    if (layout.isFloat)
      FloatRowToImage(reinterpret_cast<const float*>(row), layout.channels, image->Width(), out,
                      clip);
    else if (layout.bits == 16)
      FileRowToImage(reinterpret_cast<const uint16_t*>(row), layout.channels, image->Width(), out);
    else
      FileRowToImage(row, layout.channels, image->Width(), out);
  }
  info->metadata = PlainMetadata(layout.channels, "");
  // The full module reports the orientation a file names (the reader takes only 1).
  if (layout.namesOrientation) info->metadata.attributes.push_back(DefaultOrientation());
  info->clipped = clip.Report();
  return image;
}

bool CheckTiff(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes) || !HasOnlyKnownTags(bytes)) return false;
  MemoryFile file{&bytes};
  TiffHandle tif(file, "rm");
  TiffLayout layout;
  return tif.get() && TakesLayout(tif.get(), layout) && !tif.Complained();
}

std::optional<std::vector<uint8_t>> EncodeTiff(const Image& image, const ImageMetadata* metadata,
                                               const OutputSettings& settings,
                                               const EncodeWork& work) {
  if (!IsPlainWrite(image, metadata, settings, "", true)) return std::nullopt;
  if (settings.bits != 0 && settings.bits != 8 && settings.bits != 16 && settings.bits != 32)
    return std::nullopt;
  const EncoderCompression compression = CompressionFor("", settings);
  TiffWrite write;
  write.width = image.Width();
  write.height = image.Height();
  write.bits = settings.bits == 0 ? 16 : settings.bits;
  write.channels = ChannelsToWrite(image, metadata, settings);
  if (compression.name == "none")
    write.compression = COMPRESSION_NONE;
  else if (compression.name == "lzw")
    write.compression = COMPRESSION_LZW;
  else if (compression.name.empty() || compression.name == "zip")
    write.compression = COMPRESSION_ADOBE_DEFLATE;
  else
    return std::nullopt;

  const size_t rowValues = size_t(write.width) * size_t(write.channels);
  const size_t rowBytes = rowValues * size_t(write.bits / 8);
  std::vector<uint8_t> samples(rowBytes * size_t(write.height));
  std::vector<uint16_t> words(write.bits == 32 ? rowValues : 0);
  for (int32_t y = 0; y < write.height; ++y) {
    uint8_t* row = samples.data() + size_t(y) * rowBytes;
    if (write.bits == 32) {
      // As the full module hands 16-bit values to its library as floats: value / 65535.
      ImageRowToFile(image.Row(y), write.channels, write.width, words.data());
      auto* f = reinterpret_cast<float*>(row);
      for (size_t i = 0; i < rowValues; ++i) f[i] = float(words[i]) / 65535.0f;
    } else if (write.bits == 16) {
      ImageRowToFile(image.Row(y), write.channels, write.width, reinterpret_cast<uint16_t*>(row));
    } else {
      ImageRowToFile(image.Row(y), write.channels, write.width, row);
    }
  }

  std::vector<uint8_t> out;
  MemoryFile file{&out};
  TiffHandle tif(file, "w");
  int threads = work.threads > 0 ? work.threads : g_threads.load();
  if (threads <= 0) threads = int(std::max(1u, std::thread::hardware_concurrency()));
  if (!tif.get() || !WriteStrips(tif.get(), write, samples, threads)) return std::nullopt;
  tif.Close();
  if (tif.Complained() || file.failed) return std::nullopt;
  return out;
}

void SetTiffThreads(int threads) { g_threads.store(threads); }

}  // namespace quill::codecs
