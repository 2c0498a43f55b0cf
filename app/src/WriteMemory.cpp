// How many frames a render keeps in flight: bounded by count and by memory, so that a large
// picture size cannot take the machine's memory with eight frames' pictures and files at once.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "quillmere/Errors.h"
#include "quillmere/Render.h"

namespace quill {
namespace {

// The converted rows the encoder gets at once (ImageFiles.cpp's block).
constexpr uint64_t kEncodeBlockBytes = uint64_t(64) << 20;

std::string ReadSmallFile(const char* path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Digits only, below 2^64; false otherwise.
bool ParseCount(const std::string& text, uint64_t& value) {
  if (text.empty() || text.size() > 19) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + uint64_t(c - '0');
  }
  return true;
}

std::string Trimmed(const std::string& text) {
  size_t begin = 0, end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(begin, end - begin);
}

}  // namespace

size_t FramesInFlight(uint64_t frameBytes, uint64_t memoryBudget, size_t countLimit) {
  const size_t byCount = std::max<size_t>(countLimit, 1);
  if (frameBytes == 0 || memoryBudget == 0) return byCount;
  const uint64_t byMemory = std::max<uint64_t>(memoryBudget / frameBytes, 1);
  return size_t(std::min<uint64_t>(byCount, byMemory));
}

uint64_t FrameWriteBytes(const std::vector<uint64_t>& filePixels) {
  uint64_t total = 0;
  for (uint64_t pixels : filePixels)
    total += pixels * 8 + std::min<uint64_t>(pixels * 16, kEncodeBlockBytes) + pixels * 8;
  return total;
}

uint64_t AvailableMemoryFrom(const std::string& meminfo, const std::string& cgroupLimit,
                             const std::string& cgroupUsage) {
  uint64_t available = 0;
  std::istringstream lines(meminfo);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("MemAvailable:", 0) != 0) continue;
    std::istringstream fields(line.substr(13));
    std::string number, unit;
    fields >> number >> unit;
    uint64_t kib = 0;
    if (ParseCount(number, kib) && kib < (uint64_t(1) << 53)) available = kib * 1024;
  }
  uint64_t limit = 0, usage = 0;
  if (ParseCount(Trimmed(cgroupLimit), limit)) {
    ParseCount(Trimmed(cgroupUsage), usage);
    const uint64_t left = usage < limit ? limit - usage : 0;
    // A limit that leaves less than the machine has bounds the process; v1 reports "no limit"
    // as a number near 2^63, above any machine's memory.
    if (available == 0 || left < available) available = left;
  }
  return available;
}

uint64_t AvailableMemory() {
  const std::string meminfo = ReadSmallFile("/proc/meminfo");
  std::string limit = ReadSmallFile("/sys/fs/cgroup/memory.max");
  std::string usage = ReadSmallFile("/sys/fs/cgroup/memory.current");
  if (limit.empty()) {
    limit = ReadSmallFile("/sys/fs/cgroup/memory/memory.limit_in_bytes");
    usage = ReadSmallFile("/sys/fs/cgroup/memory/memory.usage_in_bytes");
  }
  return AvailableMemoryFrom(meminfo, limit, usage);
}

uint64_t ParseMemorySize(const std::string& text, const std::string& what) {
  const auto refuse = [&]() {
    return BadInput(what + ": \"" + text +
                    "\" is not a memory size (bytes, or a whole number with K, M, G or T)");
  };
  std::string digits = text;
  int shift = 0;
  if (!digits.empty()) {
    switch (std::toupper(static_cast<unsigned char>(digits.back()))) {
      case 'K':
        shift = 10;
        break;
      case 'M':
        shift = 20;
        break;
      case 'G':
        shift = 30;
        break;
      case 'T':
        shift = 40;
        break;
      default:
        break;
    }
    if (shift) digits.pop_back();
  }
  uint64_t value = 0;
  if (!ParseCount(digits, value) || value == 0) throw refuse();
  if (value > (std::numeric_limits<uint64_t>::max() >> shift)) throw refuse();
  return value << shift;
}

}  // namespace quill
