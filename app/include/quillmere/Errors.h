// The host program's errors and the exit status each one ends the program with.
#pragma once

#include <stdexcept>
#include <string>

namespace quill {

/// Exit statuses of the `quillmere` program.
enum Exit : int {
  kExitOk = 0,
  kExitFailed = 1,       // a render failed part-way
  kExitBadInput = 2,     // bad usage, a bad flow, a bad image file
  kExitMissingFile = 3,  // an input file that does not exist
  kExitInterrupted = 130,
};

/// An error the user has to fix; the message names the file, node, input and frame it is about.
class QuillError : public std::runtime_error {
 public:
  QuillError(int exitCode, const std::string& message)
      : std::runtime_error(message), m_exitCode(exitCode) {}
  int ExitCode() const { return m_exitCode; }

 private:
  int m_exitCode;
};

inline QuillError BadInput(const std::string& message) { return {kExitBadInput, message}; }
inline QuillError MissingFile(const std::string& message) { return {kExitMissingFile, message}; }

}  // namespace quill
