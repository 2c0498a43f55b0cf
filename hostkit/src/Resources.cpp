/*
 * Maps a module and a number to a block of bytes, under a mutex for each access, and reads the
 * basic fields of a bitmap header. Only the pointer and size are stored, so the data must stay
 * alive as long as its entry or any pointer obtained from it is in use.
 */
#include "hostkit/Resources.h"

#include <map>
#include <mutex>
#include <utility>

namespace hostkit {
namespace {
struct Entry {
  const uint8_t* data;
  size_t size;
};
std::mutex& TableMutex() {
  static std::mutex mutex;
  return mutex;
}
std::map<std::pair<void*, int32_t>, Entry>& Table() {
  static std::map<std::pair<void*, int32_t>, Entry> table;
  return table;
}
// Builds the value byte by byte, so it depends on neither the alignment of p nor the byte order of
// the machine.
uint32_t Le32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
}  // namespace

// Adding the same module and number again replaces the earlier entry.
void AddResource(void* module, int32_t number, const uint8_t* data, size_t size) {
  std::lock_guard<std::mutex> lock(TableMutex());
  Table()[{module, number}] = Entry{data, size};
}

void RemoveResource(void* module, int32_t number) {
  std::lock_guard<std::mutex> lock(TableMutex());
  Table().erase({module, number});
}

// On a miss size is left untouched, so test the returned pointer first.
const uint8_t* FindResource(void* module, int32_t number, size_t* size) {
  std::lock_guard<std::mutex> lock(TableMutex());
  auto found = Table().find({module, number});
  if (found == Table().end()) return nullptr;
  if (size) *size = found->second.size;
  return found->second.data;
}

// The 54 bytes are the 14-byte file header plus the 40-byte info header of a BMP. The height keeps
// its sign, as a negative one marks rows stored from the top down. On failure info is not changed.
bool ReadBitmapInfo(const uint8_t* data, size_t size, BitmapInfo& info) {
  if (!data || size < 54 || data[0] != 'B' || data[1] != 'M') return false;
  info.width = int32_t(Le32(data + 18));
  info.height = int32_t(Le32(data + 22));
  info.bitsPerPixel = int32_t(uint32_t(data[28]) | uint32_t(data[29]) << 8);
  info.compressed = Le32(data + 30) != 0;
  return true;
}

}  // namespace hostkit
