// The per-module resource table: each tool file's bitmaps, found by module and number.
#pragma once

#include <cstddef>
#include <cstdint>

namespace hostkit {

struct BitmapInfo {
  int32_t width = 0;
  int32_t height = 0;
  int32_t bitsPerPixel = 0;
  bool compressed = false;
};

/// Adds a bitmap (a whole BMP file in memory) under (module, number); called by the static
/// registrar in each tool file while the file loads.
void AddResource(void* module, int32_t number, const uint8_t* data, size_t size);
void RemoveResource(void* module, int32_t number);
/// The bytes of bitmap `number` of `module`; null when absent.
const uint8_t* FindResource(void* module, int32_t number, size_t* size);
/// Reads the header of a BMP file; false when it is not one.
bool ReadBitmapInfo(const uint8_t* data, size_t size, BitmapInfo& info);

}  // namespace hostkit
