#include "hostkit/Image.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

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
}  // namespace

Image::Image(int32_t width, int32_t height, double xAspect, double yAspect)
    : XAspect(xAspect), YAspect(yAspect), m_width(width), m_height(height) {
  CheckSize(width, height);
  m_stride = (width * PixelStep() + kRowAlignChannels - 1) / kRowAlignChannels * kRowAlignChannels;
  const size_t bytes = size_t(m_stride) * size_t(height) * sizeof(uint16_t);
  if (bytes > 0) {
    m_data = static_cast<uint16_t*>(std::aligned_alloc(64, bytes));
    if (!m_data) throw std::bad_alloc();
    std::memset(m_data, 0, bytes);
  }
  m_rows.resize(size_t(height));
  for (int32_t y = 0; y < height; ++y) m_rows[size_t(y)] = m_data + size_t(y) * size_t(m_stride);
}

Image::~Image() { std::free(m_data); }

Image* Image::CopyOfImage() const {
  auto* copy = new Image(m_width, m_height, XAspect, YAspect);
  copy->YOffset = YOffset;
  copy->Owner = Owner;
  copy->Attributes = Attributes;
  if (m_data) std::memcpy(copy->m_data, m_data, size_t(m_stride) * size_t(m_height) * 2);
  return copy;
}

std::unique_ptr<Parameter> Image::Clone() const {
  return std::unique_ptr<Parameter>(CopyOfImage());
}

void Image::Recycle() { delete this; }

void Image::Fill(int32_t blue, int32_t green, int32_t red, int32_t alpha) {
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
