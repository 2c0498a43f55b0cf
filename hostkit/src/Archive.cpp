/*
 * Encodes values into a growing byte buffer and decodes them from a read position, lowest byte
 * first whatever the machine's own order. The typed writers all end in WriteBytes, which appends;
 * the readers check the bytes left, throw ArchiveError when there are too few, then advance m_pos.
 * A block is written between BeginBlock and EndBlock, which needs the offset BeginBlock returned,
 * and comes back from ReadBlock as an archive of its own.
 */
#include "hostkit/Archive.h"

#include <cstring>

namespace {
constexpr size_t kMaxStringBytes = size_t(1) << 24;
}

void CArchive::WriteWord(uint32_t value) {
  const uint8_t bytes[4] = {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16),
                            uint8_t(value >> 24)};
  WriteBytes(bytes, 4);
}

void CArchive::WriteDouble(double value) {
  uint64_t bits;
  // The bit pattern is kept exactly, low word first: 1.0 becomes the words 0 and 0x3ff00000.
  // ReadDouble relies on this order.
  std::memcpy(&bits, &value, sizeof bits);
  WriteWord(uint32_t(bits));
  WriteWord(uint32_t(bits >> 32));
}

void CArchive::WriteString(const std::string& value) {
  WriteWord(uint32_t(value.size()));
  WriteBytes(value.data(), value.size());
}

void CArchive::WriteBytes(const void* data, size_t size) {
  m_loading = false;
  const auto* bytes = static_cast<const uint8_t*>(data);
  m_bytes.insert(m_bytes.end(), bytes, bytes + size);
}

void CArchive::Require(size_t size, const char* what) const {
  // Comparing with what is left, instead of adding size to m_pos, keeps a huge size from wrapping
  // round and passing.
  if (size > Remaining()) {
    throw ArchiveError("saved data ends at byte " + std::to_string(m_bytes.size()) +
                       " while reading " + what + " at byte " + std::to_string(m_pos) + " (needs " +
                       std::to_string(size) + " bytes)");
  }
}

uint32_t CArchive::ReadWord() {
  Require(4, "a word");
  const uint8_t* b = m_bytes.data() + m_pos;
  m_pos += 4;
  // Each byte is widened before its shift, since a plain b[3] << 24 would be done in signed int.
  return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

double CArchive::ReadDouble() {
  // Asking for both words at once leaves m_pos unmoved when only half a number remains.
  Require(8, "a number");
  const uint64_t low = ReadWord();
  const uint64_t high = ReadWord();
  const uint64_t bits = low | high << 32;
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

std::string CArchive::ReadString() {
  const size_t at = m_pos;
  const uint32_t size = ReadWord();
  // Tested before the string is built, so a corrupt length cannot trigger a huge allocation.
  if (size > kMaxStringBytes || size > Remaining()) {
    throw ArchiveError("text at byte " + std::to_string(at) + " claims " + std::to_string(size) +
                       " bytes but only " + std::to_string(Remaining()) + " are left");
  }
  std::string value(reinterpret_cast<const char*>(m_bytes.data() + m_pos), size);
  m_pos += size;
  return value;
}

void CArchive::ReadBytes(void* data, size_t size) {
  Require(size, "a block");
  // An empty block may come with a null destination (an empty vector's data()), which memcpy
  // must not be given even for zero bytes.
  if (size == 0) return;
  std::memcpy(data, m_bytes.data() + m_pos, size);
  m_pos += size;
}

void CArchive::Skip(size_t size) {
  Require(size, "a block");
  m_pos += size;
}

void CArchive::PatchWord(size_t offset, uint32_t value) {
  if (offset + 4 > m_bytes.size()) throw ArchiveError("patch beyond the end of the archive");
  for (int i = 0; i < 4; ++i) m_bytes[offset + size_t(i)] = uint8_t(value >> (8 * i));
}

size_t CArchive::BeginBlock(uint32_t mark, uint32_t version) {
  WriteWord(mark);
  WriteWord(version);
  const size_t lengthAt = Size();
  WriteWord(0);
  return lengthAt;
}

// The length leaves out its own word: with lengthAt 8 and 22 bytes written, 22 - 8 - 4 stores 10.
void CArchive::EndBlock(size_t lengthAt) { PatchWord(lengthAt, uint32_t(Size() - lengthAt - 4)); }

CArchive CArchive::ReadBlock(uint32_t mark, uint32_t version, const char* what) {
  const size_t at = Position();
  if (ReadWord() != mark)
    throw ArchiveError(std::string(what) + " at byte " + std::to_string(at) + " has a wrong mark");
  const uint32_t savedVersion = ReadWord();
  if (savedVersion == 0 || savedVersion > version)
    throw ArchiveError(std::string(what) + " has version " + std::to_string(savedVersion) +
                       ", newer than this program reads");
  const uint32_t length = ReadWord();
  if (length > Remaining())
    throw ArchiveError(std::string(what) + " at byte " + std::to_string(at) + " claims " +
                       std::to_string(length) + " bytes but only " + std::to_string(Remaining()) +
                       " are left");
  // The contents are copied out and this archive moves past the whole block, so a caller that
  // reads only part of it does not disturb what follows.
  std::vector<uint8_t> bytes(length);
  ReadBytes(bytes.data(), length);
  return CArchive(std::move(bytes));
}

void CArchive::WriteToolTrailer() {
  WriteWord(0);
  WriteWord(kToolEndMark);
}

void CArchive::ReadToolTrailer() {
  const uint32_t length = ReadWord();
  // WriteToolTrailer stores 0 here, but a non-zero length is stepped over too, so the next word
  // read is the one after that data.
  if (length != 0) Skip(length);
  ReadWord();
}
