// The archive of saved flows: little-endian 32-bit words and length-checked reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

/// Thrown when an archive ends early or holds an impossible length. The message names the
/// byte offset so that a damaged file can be looked at.
class ArchiveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A byte archive, written or read front to back. Reading never goes past the end: every read
/// checks the bytes left and throws ArchiveError.
class CArchive {
 public:
  /// An empty archive for writing.
  CArchive() = default;
  /// An archive for reading the given bytes.
  explicit CArchive(std::vector<uint8_t> bytes) : m_bytes(std::move(bytes)) {}

  bool IsLoading() const { return m_loading; }
  void SetLoading(bool loading) { m_loading = loading; }

  void WriteWord(uint32_t value);
  void WriteDouble(double value);
  void WriteString(const std::string& value);
  void WriteBytes(const void* data, size_t size);

  uint32_t ReadWord();
  double ReadDouble();
  std::string ReadString();
  void ReadBytes(void* data, size_t size);
  void Skip(size_t size);
  /// Throws unless `size` bytes are left.
  void Require(size_t size, const char* what) const;

  size_t Position() const { return m_pos; }
  size_t Size() const { return m_bytes.size(); }
  size_t Remaining() const { return m_bytes.size() - m_pos; }
  const std::vector<uint8_t>& Bytes() const { return m_bytes; }
  /// Overwrites a word already written (length prefixes filled in afterwards).
  void PatchWord(size_t offset, uint32_t value);

  /// Starts a versioned, length-prefixed block: mark, version, length (filled in by EndBlock).
  /// Returns where the length word sits.
  size_t BeginBlock(uint32_t mark, uint32_t version);
  void EndBlock(size_t lengthAt);
  /// Reads a block written by BeginBlock/EndBlock. Its bytes are taken out whole, so a damaged
  /// length inside it can never make the reader run into what follows. `what` names the block
  /// in errors; a version above `version` is refused.
  CArchive ReadBlock(uint32_t mark, uint32_t version, const char* what);

  /// The trailer every tool writes after its base data: a length word, that many bytes of a
  /// block kept for the tool (none today), then the end mark "EndC". Written with length 0.
  void WriteToolTrailer();
  /// Reads a tool trailer. Any length other than 0 is skipped whole (bounds-checked, so a
  /// longer block from another version cannot shift the reading of the tools after this one);
  /// the end mark is read and not compared. Throws ArchiveError when the bytes run out.
  void ReadToolTrailer();
  /// The last word of a tool trailer: "EndC" in memory order.
  static constexpr uint32_t kToolEndMark = 0x43646e45;

 private:
  std::vector<uint8_t> m_bytes;
  size_t m_pos = 0;
  bool m_loading = true;
};
