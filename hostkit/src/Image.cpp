#include "hostkit/Image.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <new>
#include <string>
#include <thread>

#include "hostkit/Threads.h"

namespace {
constexpr int32_t kRowAlignChannels = 32;  // 64 bytes of 16-bit channels

void CheckSize(int64_t width, int64_t height) {
  if (width < 0 || height < 0 || width > kMaxImageDimension || height > kMaxImageDimension ||
      width * height > kMaxImagePixels) {
    throw ImageError("image size " + std::to_string(width) + " x " + std::to_string(height) +
                     " is beyond the limit of " + std::to_string(kMaxImageDimension) +
                     " pixels a side and " + std::to_string(kMaxImagePixels) + " pixels in all");
  }
}
// Image memory. Large buffers come straight from the kernel (already zero) and are kept for
// reuse when their image is freed, so rendering frame after frame of one size neither maps
// nor faults in fresh pages each time. Reused buffers hold old pixels: the image clears them
// row by row on first touch.
constexpr size_t kMappedFrom = size_t(1) << 20;
constexpr size_t kPoolBytes = size_t(1) << 30;
constexpr size_t kPoolBuffers = 24;

struct Buffer {
  void* data;
  size_t bytes;
  bool mapped;
};

// Large buffers are mapped on 2 MiB boundaries, rounded up to whole 2 MiB, and marked for
// transparent huge pages where the kernel offers them (where it does not, they are ordinary
// pages). A pass down the columns of a full-HD image touches a new 4 KiB page at every row;
// with huge pages its reads and writes stop missing the TLB, which made the Gaussian of
// bench_services 2-8 % faster on one thread and on fifteen alike (its pass down the columns
// alone about 10 % on fifteen). The rounding costs address space only: pages past the image
// are never touched.
constexpr size_t kHugePage = size_t(2) << 20;
constexpr size_t kHugeFrom = size_t(4) << 20;

size_t MappedBytes(size_t bytes) {
  return bytes >= kHugeFrom ? (bytes + kHugePage - 1) / kHugePage * kHugePage : bytes;
}

// Null when the kernel refuses the mapping.
void* MapBuffer(size_t bytes) {
  if (bytes < kHugeFrom) {
    void* data = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return data == MAP_FAILED ? nullptr : data;
  }
  // One huge page more than needed, then the ends cut off so that what is left is aligned.
  const size_t mapped = MappedBytes(bytes);
  const size_t area = mapped + kHugePage;
  void* data = mmap(nullptr, area, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (data == MAP_FAILED) return nullptr;
  const uintptr_t start = reinterpret_cast<uintptr_t>(data);
  const uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
  if (aligned > start) munmap(data, aligned - start);
  munmap(reinterpret_cast<void*>(aligned + mapped), start + area - (aligned + mapped));
  madvise(reinterpret_cast<void*>(aligned), mapped, MADV_HUGEPAGE);
  return reinterpret_cast<void*>(aligned);
}

void Release(const Buffer& buffer) {
  if (buffer.mapped)
    munmap(buffer.data, MappedBytes(buffer.bytes));
  else
    std::free(buffer.data);
}

class BufferPool {
 public:
  // Returns a buffer of exactly `bytes`; `clear` tells whether it is known to be all zero.
  Buffer Take(size_t bytes, bool& clear) {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      for (auto it = m_free.begin(); it != m_free.end(); ++it)
        if (it->bytes == bytes) {
          Buffer buffer = *it;
          m_free.erase(it);
          m_total -= bytes;
          clear = false;
          return buffer;
        }
    }
    clear = true;
    if (bytes >= kMappedFrom) {
      void* data = MapBuffer(bytes);
      if (!data) throw std::bad_alloc();
      return {data, bytes, true};
    }
    void* data = std::aligned_alloc(64, (bytes + 63) / 64 * 64);
    if (!data) throw std::bad_alloc();
    std::memset(data, 0, bytes);
    return {data, bytes, false};
  }

  void Give(const Buffer& buffer) {
    if (!buffer.mapped) {
      Release(buffer);
      return;
    }
    std::deque<Buffer> evicted;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_free.push_back(buffer);
      m_total += buffer.bytes;
      while (!m_free.empty() && (m_total > kPoolBytes || m_free.size() > kPoolBuffers)) {
        evicted.push_back(m_free.front());
        m_total -= m_free.front().bytes;
        m_free.pop_front();
      }
    }
    for (const Buffer& old : evicted) Release(old);
  }

  void Trim() {
    std::deque<Buffer> all;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      all.swap(m_free);
      m_total = 0;
    }
    for (const Buffer& old : all) Release(old);
  }

 private:
  std::mutex m_mutex;
  std::deque<Buffer> m_free;
  size_t m_total = 0;
};

// Never destroyed: images may be freed during static destruction.
BufferPool& Pool() {
  static BufferPool* pool = new BufferPool;
  return *pool;
}
}  // namespace

namespace hostkit {
void TrimImageMemory() { Pool().Trim(); }
}  // namespace hostkit

Image::Image(int32_t width, int32_t height, double xAspect, double yAspect)
    : XAspect(xAspect), YAspect(yAspect), m_width(width), m_height(height) {
  CheckSize(width, height);
  m_stride = (width * PixelStep() + kRowAlignChannels - 1) / kRowAlignChannels * kRowAlignChannels;
  m_bytes = size_t(m_stride) * size_t(height) * sizeof(uint16_t);
  if (m_bytes > 0) {
    bool clear = false;
    const Buffer buffer = Pool().Take(m_bytes, clear);
    m_data = static_cast<uint16_t*>(buffer.data);
    m_mapped = buffer.mapped;
    if (!clear) m_rowState.reset(new std::atomic<uint8_t>[size_t(height)]());
  }
  m_rows.resize(size_t(height));
  for (int32_t y = 0; y < height; ++y) m_rows[size_t(y)] = m_data + size_t(y) * size_t(m_stride);
}

Image::~Image() {
  if (m_data) Pool().Give({m_data, m_bytes, m_mapped});
}

// A plain store loop rather than memset: for rows of a few kilobytes that are written again
// at once it measured twice as fast here, the library's string instruction being slow to start.
__attribute__((optimize("no-tree-loop-distribute-patterns"))) static void ClearChannels(
    uint16_t* row, size_t channels) {
  uint64_t* words = reinterpret_cast<uint64_t*>(row);
  for (size_t i = 0; i < channels / 4; ++i) words[i] = 0;
}

void Image::ClearRow(int32_t y) const {
  std::atomic<uint8_t>& state = m_rowState[size_t(y)];
  uint8_t expected = 0;
  if (state.compare_exchange_strong(expected, 1, std::memory_order_acq_rel)) {
    ClearChannels(m_rows[size_t(y)], size_t(m_stride));
    state.store(kRowReady, std::memory_order_release);
    return;
  }
  while (state.load(std::memory_order_acquire) != kRowReady) std::this_thread::yield();
}

Image* Image::CopyOfImage() const {
  auto* copy = new Image(m_width, m_height, XAspect, YAspect);
  copy->YOffset = YOffset;
  copy->Owner = Owner;
  copy->Attributes = Attributes;
  copy->MarkAllRowsReady();
  const size_t rowBytes = size_t(m_stride) * sizeof(uint16_t);
  // An image without columns has no row memory to copy (its rows are null pointers).
  if (rowBytes == 0) return copy;
  hostkit::ParallelFor(
      m_height, [&](long y) { std::memcpy(copy->m_rows[size_t(y)], Row(int32_t(y)), rowBytes); });
  return copy;
}

std::unique_ptr<Parameter> Image::Clone() const {
  return std::unique_ptr<Parameter>(CopyOfImage());
}

void Image::Recycle() { delete this; }

void Image::Fill(int32_t blue, int32_t green, int32_t red, int32_t alpha) {
  MarkAllRowsReady();
  const Pixel pixel{blue, green, red, alpha};
  for (int32_t y = 0; y < m_height; ++y) {
    uint16_t* position = Row(y);
    for (int32_t x = 0; x < m_width; ++x, position += PixelStep()) WritePixel(position, pixel);
  }
}

Image* NewImageTagList(const TagList& tags) {
  const auto* templ = static_cast<const Image*>(tags.GetPointer(IMG_Template, nullptr));
  long width = templ ? templ->Width() : 0;
  long height = templ ? templ->Height() : 0;
  double xAspect = templ ? templ->XAspect : 1.0;
  double yAspect = templ ? templ->YAspect : 1.0;
  width = tags.GetLong(IMG_Width, width);
  height = tags.GetLong(IMG_Height, height);
  xAspect = tags.GetDouble(IMG_XAspect, xAspect);
  yAspect = tags.GetDouble(IMG_YAspect, yAspect);
  CheckSize(width, height);
  auto* image = new Image(int32_t(width), int32_t(height), xAspect, yAspect);
  if (templ) {
    image->YOffset = templ->YOffset;
    image->Owner = templ->Owner;
    image->Attributes = templ->Attributes;
  }
  image->Owner = tags.GetPointer(IMG_Owner, image->Owner);
  return image;
}

void DeleteImage(Image* image) { delete image; }
