#include "quillmere/OutputFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "quillmere/Errors.h"
#include "quillmere/LogText.h"

namespace quill {
namespace {

// Large writes go in pieces: Linux writes at most about 2 GB in one call.
constexpr size_t kLargestWrite = size_t(1) << 30;
// As the kernel's own limit on links followed in one path name.
constexpr int kMostLinksFollowed = 40;

std::atomic<size_t> g_failWritesAfter{kNoWriteFault};

// A temporary name: "." NAME kTemporaryMark HOST "-" PID kTemporaryEnd.
constexpr const char* kTemporaryMark = ".quillmere-";
constexpr const char* kTemporaryEnd = ".tmp";
constexpr size_t kLongestHostName = 64;
// Process IDs on Linux stay below 2^22 (seven digits); more digits are no ID of a writer.
constexpr size_t kMostProcessIdDigits = 9;

// This machine's name as it goes into temporary names: letters, digits, '.', '_' and '-'.
const std::string& HostName() {
  static const std::string name = [] {
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) != 0 || !host[0]) return std::string("localhost");
    std::string clean;
    for (const char* c = host; *c && clean.size() < kLongestHostName; ++c)
      clean += std::isalnum(static_cast<unsigned char>(*c)) || *c == '.' || *c == '-' ? *c : '_';
    return clean;
  }();
  return name;
}

QuillError CannotWrite(const std::string& path, const std::string& reason) {
  return {kExitFailed, "cannot write \"" + path + "\": " + reason};
}

void RemoveQuietly(const std::string& path) {
  std::error_code error;
  std::filesystem::remove(path, error);
}

// write(2) with the test's fault: past the fault's byte count the disk is "full".
ssize_t WriteSome(int fd, const char* data, size_t size, size_t offset) {
  const size_t faultAt = g_failWritesAfter.load();
  if (faultAt != kNoWriteFault) {
    if (offset >= faultAt) {
      errno = ENOSPC;
      return -1;
    }
    size = std::min(size, faultAt - offset);
  }
  return write(fd, data, std::min(size, kLargestWrite));
}

}  // namespace

void FailWritesAfterForTesting(size_t bytes) { g_failWritesAfter.store(bytes); }

std::string ResolveOutputPath(const std::string& path) {
  // A line break in a file name would break, or forge, the lines a farm reads.
  if (HasControlCharacter(path))
    throw BadInput("\"" + OneLine(path) +
                   "\" holds a control character (a line break, a tab, ...); file names written "
                   "may not");
  std::filesystem::path at(path);
  for (int links = 0;; ++links) {
    struct stat status {};
    // A name that cannot be looked at (missing, or a folder on the way cannot be read) is
    // left to the write, which reports why.
    if (lstat(at.c_str(), &status) != 0) return at.string();
    if (S_ISREG(status.st_mode)) return at.string();
    const auto refuse = [&](const char* kind) {
      return BadInput("\"" + path + "\" " + kind + "; only regular files are written");
    };
    if (S_ISDIR(status.st_mode)) throw refuse("is a folder");
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) throw refuse("is a device");
    if (S_ISFIFO(status.st_mode)) throw refuse("is a named pipe");
    if (S_ISSOCK(status.st_mode)) throw refuse("is a socket");
    if (!S_ISLNK(status.st_mode)) throw refuse("is not a regular file");
    if (links == kMostLinksFollowed) throw refuse("leads through too many symbolic links");
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(at, error);
    if (error) return at.string();
    at = target.is_absolute() ? target : at.parent_path() / target;
  }
}

bool IsSameFile(const std::string& a, const std::string& b) {
  struct stat first {};
  struct stat second {};
  return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

std::string TemporaryNameFor(const std::string& target) {
  return TemporaryNameFor(target, getpid());
}

std::string TemporaryNameFor(const std::string& target, long pid) {
  const std::filesystem::path p(target);
  // Built by appending: GCC 12 warns falsely about "." + a temporary string.
  std::string name = ".";
  name += p.filename().string();
  name += kTemporaryMark + HostName() + "-" + std::to_string(pid) + kTemporaryEnd;
  return (p.parent_path() / name).string();
}

std::vector<std::string> RemoveStaleTemporaryFiles(const std::string& folder) {
  std::vector<std::string> removed;
  const std::string mine = std::string(kTemporaryMark) + HostName() + "-";
  const std::string end = kTemporaryEnd;
  std::error_code error;
  std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error), last;
  for (; !error && it != last; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.size() < 1 + mine.size() + end.size() || name[0] != '.' ||
        name.compare(name.size() - end.size(), end.size(), end) != 0)
      continue;
    const size_t mark = name.rfind(mine);
    if (mark == std::string::npos || mark == 0) continue;
    const std::string digits =
        name.substr(mark + mine.size(), name.size() - end.size() - mark - mine.size());
    if (digits.empty() || digits.size() > kMostProcessIdDigits ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    const pid_t pid = pid_t(std::stol(digits));
    // Gone is only what the system says does not exist; a process of another user is alive.
    if (pid <= 0 || kill(pid, 0) == 0 || errno != ESRCH) continue;
    struct stat status {};
    if (lstat(it->path().c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
    if (unlink(it->path().c_str()) == 0) removed.push_back(name);
  }
  return removed;
}

PendingFile::PendingFile(const std::string& path, const void* data, size_t size)
    : m_path(path), m_target(ResolveOutputPath(path)), m_temporary(TemporaryNameFor(m_target)) {
  // O_NOFOLLOW: a link planted under the temporary name is not followed.
  const int fd =
      open(m_temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) throw CannotWrite(m_path, std::strerror(errno));
  auto fail = [&](const std::string& reason) {
    close(fd);
    RemoveQuietly(m_temporary);
    return CannotWrite(m_path, reason);
  };
  const auto* bytes = static_cast<const char*>(data);
  size_t written = 0;
  while (written < size) {
    const ssize_t n = WriteSome(fd, bytes + written, size - written, written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      throw fail(std::string(n < 0 ? std::strerror(errno) : "the system wrote nothing") +
                 " (after " + std::to_string(written) + " of " + std::to_string(size) + " bytes)");
    written += size_t(n);
  }
  // The rename must not reach the disk before the bytes do, or a crash could leave a file
  // with the final name and no content.
  if (fsync(fd) != 0) throw fail(std::string("cannot sync the file: ") + std::strerror(errno));
  // Some file systems (NFS) report a failed write only when the file is closed.
  if (close(fd) != 0 && errno != EINTR) {
    const int error = errno;
    RemoveQuietly(m_temporary);
    throw CannotWrite(m_path, std::string("cannot close the file: ") + std::strerror(error));
  }
}

PendingFile::~PendingFile() {
  if (!m_committed) RemoveQuietly(m_temporary);
}

void PendingFile::Commit() {
  m_committed = true;
  if (rename(m_temporary.c_str(), m_target.c_str()) != 0) {
    const int error = errno;
    RemoveQuietly(m_temporary);
    throw CannotWrite(m_path, std::strerror(error));
  }
}

void WriteFileAtomically(const std::string& path, const void* data, size_t size) {
  PendingFile(path, data, size).Commit();
}

}  // namespace quill
