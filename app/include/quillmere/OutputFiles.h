// Every file the host writes (rendered frames, `run -o`, converted flows) goes through here: the
// bytes go to a temporary name beside the target, every write is checked, the file is synced to
// the disk and closed, and only then renamed over the target. A file with the final name is
// therefore always whole, and a failed write (a full disk, a file size limit) leaves nothing.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quill {

/// The file a write to `path` replaces: `path` itself, or the file a symbolic link (or a chain
/// of them) points to, so that the link stays and its target gets the bytes. Throws QuillError
/// (exit 2) naming `path` when that is no regular file: a folder, a device, a named pipe, a
/// socket, or a loop of links. A target that does not exist yet is fine.
std::string ResolveOutputPath(const std::string& path);

/// True when both paths name one existing file (through links, other spellings, hard links).
bool IsSameFile(const std::string& a, const std::string& b);

/// The temporary name beside `target`: ".NAME.quillmere-HOST-PID.tmp" in the target's folder,
/// with this machine's host name and this process's ID (or `pid`), so that whoever finds it
/// can tell whether its writer still runs.
std::string TemporaryNameFor(const std::string& target);
std::string TemporaryNameFor(const std::string& target, long pid);

/// Removes the temporary files of this program in `folder` whose writer is gone (a crash or a
/// `kill -9` before the rename): names ".NAME.quillmere-HOST-PID.tmp" of regular files with
/// this machine's host name and the ID of no running process. Files of writers on other
/// machines (a shared disk), of running writers, and every other file are left alone. Returns
/// the names removed.
std::vector<std::string> RemoveStaleTemporaryFiles(const std::string& folder);

/// A file written to its temporary name and waiting to be renamed over its target. Dropping it
/// without Commit removes the temporary file.
class PendingFile {
 public:
  /// Writes the bytes to the temporary name beside ResolveOutputPath(path), syncs and closes
  /// it. Throws QuillError naming `path` and the reason when any step fails (exit 2 for a
  /// target that is no regular file, 1 otherwise); nothing is left behind then.
  PendingFile(const std::string& path, const void* data, size_t size);
  ~PendingFile();
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  /// Renames the temporary file over the target. Throws QuillError (exit 1, and removes the
  /// temporary file) when the rename fails.
  void Commit();
  /// The path as the caller named it.
  const std::string& Path() const { return m_path; }

 private:
  std::string m_path;
  std::string m_target;
  std::string m_temporary;
  bool m_committed = false;
};

/// Writes the bytes to `path` through a temporary file and renames it into place.
void WriteFileAtomically(const std::string& path, const void* data, size_t size);

/// For tests of what a full disk does: from now on every file written fails with "No space
/// left on device" once `bytes` bytes of it are written. kNoWriteFault switches it off.
constexpr size_t kNoWriteFault = size_t(-1);
void FailWritesAfterForTesting(size_t bytes);

}  // namespace quill
