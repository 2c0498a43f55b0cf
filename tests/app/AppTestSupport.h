// Helpers of the host program's tests: a scratch folder per test and small flows.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace app_testing {

/// A new empty folder, removed with the object.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& name);
  ~ScratchFolder();
  const std::filesystem::path& Path() const { return m_path; }
  std::string operator/(const std::string& name) const { return (m_path / name).string(); }
  /// The names of the files in the folder, sorted.
  std::vector<std::string> Files() const;

 private:
  std::filesystem::path m_path;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

/// What a program run by RunProgram printed and its exit status (128 + N for signal N).
struct ProgramRun {
  int code = -1;
  std::string out, err;
};

/// Runs `program` with `args` in `folder`, from an argument vector (no shell), with standard
/// input from /dev/null and `environment` ("NAME=VALUE", or "NAME" to remove it) over this
/// process's environment; waits for it and collects what it printed.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::string& folder, const std::vector<std::string>& environment = {});

/// Pattern (flat colour 0.2, 0.4, 0.6 at `width` x `height`) -> Color (only the red channel,
/// red keyframed 0 at frame 1 to 1 at frame 3) -> Saver writing `pattern` (a path with ####).
std::string SmallFlow(const std::string& pattern, int width = 5, int height = 3,
                      const std::string& frames = "1-3");

}  // namespace app_testing
