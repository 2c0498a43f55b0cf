#include "quillmere/OutputFiles.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "quillmere/Errors.h"

namespace quill {
namespace {

void RemoveQuietly(const std::string& path) {
  std::error_code error;
  std::filesystem::remove(path, error);
}

}  // namespace

std::string TemporaryNameFor(const std::string& target) {
  const std::filesystem::path p(target);
  // Built by appending: GCC 12 warns falsely about "." + a temporary string.
  std::string name = ".";
  name += p.filename().string();
  name += ".quillmere-" + std::to_string(getpid()) + ".tmp";
  return (p.parent_path() / name).string();
}

PendingFile::PendingFile(const std::string& path,
                         const std::function<void(const std::string&)>& write)
    : m_path(path), m_temporary(TemporaryNameFor(path)) {
  try {
    write(m_temporary);
  } catch (...) {
    RemoveQuietly(m_temporary);
    throw;
  }
}

PendingFile::~PendingFile() {
  if (!m_committed) RemoveQuietly(m_temporary);
}

void PendingFile::Commit() {
  m_committed = true;
  std::error_code error;
  std::filesystem::rename(m_temporary, m_path, error);
  if (error) {
    RemoveQuietly(m_temporary);
    throw BadInput("cannot write \"" + m_path + "\": " + error.message());
  }
}

void WriteFileAtomically(const std::string& path,
                         const std::function<void(const std::string&)>& write) {
  PendingFile(path, write).Commit();
}

}  // namespace quill
