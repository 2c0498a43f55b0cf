// Every file the host writes (rendered frames, `run -o`, converted flows) goes through here: the
// bytes go to a temporary name beside the target and are renamed over it only when complete, so
// a file with the final name is always whole.
#pragma once

#include <functional>
#include <string>

namespace quill {

/// The temporary name beside `target`: ".NAME.quillmere-PID.tmp" in the target's folder.
std::string TemporaryNameFor(const std::string& target);

/// A file written to its temporary name and waiting to be renamed over its target. Dropping it
/// without Commit removes the temporary file.
class PendingFile {
 public:
  /// Calls `write` with the temporary name of `path`. When it throws, the temporary file is
  /// removed and the error goes on.
  PendingFile(const std::string& path, const std::function<void(const std::string&)>& write);
  ~PendingFile();
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  /// Renames the temporary file over the target. Throws QuillError (and removes the temporary
  /// file) when the rename fails.
  void Commit();
  /// The path as the caller named it.
  const std::string& Path() const { return m_path; }

 private:
  std::string m_path;
  std::string m_temporary;
  bool m_committed = false;
};

/// Writes a file through its temporary name and renames it into place.
void WriteFileAtomically(const std::string& path,
                         const std::function<void(const std::string&)>& write);

}  // namespace quill
